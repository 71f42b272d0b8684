// The general move decision of a computer unit: who never moves here, holding a
// conquered objective, fighters, the attack search's limits and the goal objectives by
// class.

#include <gtest/gtest.h>

#include "game/opponent/tests/decisions_fixture.h"

namespace game {
namespace {

using namespace testing;

class MoveDecision : public DecisionsTest {};

void Decide(int u) {
  CurUnit = static_cast<int16_t>(u);
  AIDecideUnitMove();
}

const std::vector<std::string> kLand(5, std::string(14, '.'));

TEST_F(MoveDecision, CarriersSupplyUnitsAndTheScratchRowAreNeverMoved) {
  DecisionWorld({"~~~~~~~~~~~~~~", "~~~~~~~~~~~~~~", "~~~~~~~~~~~~p~"});
  AddObjective({12, 2}, 2, 3);
  const int carrier = Unit(1, kClassCarrier, {2, 1}, kNaval, 6, kTargetNaval);
  const int supply = Unit(1, kClassSupply, {4, 1}, kNaval, 6, kTargetNaval);
  Decide(carrier);
  Decide(supply);
  EXPECT_EQ(HexOf(carrier), Hex(2, 1));
  EXPECT_EQ(HexOf(supply), Hex(4, 1));
  EXPECT_EQ(Fld(carrier, UnitField::Moved), kNotMoved);
  Fld(0, UnitField::Moved) = 0;
  Decide(0);
  EXPECT_EQ(Fld(0, UnitField::Moved), 0);
}

// Infantry on a conquered objective is held there (mark 9) when it has not moved; one
// that moved onto it keeps its moved mark, which no release of the held units frees.
TEST_F(MoveDecision, InfantryHoldsAConqueredObjective) {
  for (const int moved : {kNotMoved, kMovedThisTurn}) {
    SCOPED_TRACE(moved);
    DecisionWorld(kLand);
    AddObjective({3, 2}, 2, 1, 3);  // held by nation 1, home of nation 3 (the other side)
    AddObjective({10, 2}, 2, 3);
    const int u = Unit(1, kClassInfantry, {3, 2});
    Fld(u, UnitField::Moved) = static_cast<int16_t>(moved);
    Decide(u);
    EXPECT_EQ(Fld(u, UnitField::Moved), moved == kNotMoved ? kMovedLeftToPlayer : kMovedThisTurn);
    EXPECT_EQ(HexOf(u), Hex(3, 2));
  }
}

// Infantry able to travel by sea, with its own transport, in a port of no home objective
// of its side, with no enemy about, is held there for the phase (mark 7) when it has not
// moved; one that has moved keeps its moved mark.
TEST_F(MoveDecision, InfantryInAForeignPortIsHeldOnlyWhenItHasNotMoved) {
  for (const int moved : {kNotMoved, kMovedThisTurn}) {
    SCOPED_TRACE(moved);
    DecisionWorld({"..............", "......p.......", ".............."});
    const int u = Unit(1, kClassInfantry, {6, 1});
    Fld(u, UnitField::PassengerType) = 2;
    Fld(u, UnitField::OrganicTransport) = 40;
    Fld(u, UnitField::Moved) = static_cast<int16_t>(moved);
    Decide(u);
    EXPECT_EQ(HexOf(u), Hex(6, 1));
    EXPECT_EQ(Fld(u, UnitField::Moved), moved == kNotMoved ? kMovedCannotMove : kMovedThisTurn);
  }
}

TEST_F(MoveDecision, ADamagedFighterDoesNothingEvenBesideAnEnemyBomber) {
  DecisionWorld(kLand);
  AddAirfield({1, 1}, 1);
  const int fighter = Unit(1, kClassFighter, {5, 2}, kAir, 8, kTargetAir, 6);
  Unit(3, kClassLevelBomber, {6, 2}, kAir, 8, kTargetAir);
  Decide(fighter);
  EXPECT_EQ(HexOf(fighter), Hex(5, 2));
  EXPECT_EQ(Fld(fighter, UnitField::Moved), kNotMoved);
}

TEST_F(MoveDecision, GoalObjectivesByClass) {
  struct Case {
    const char* what;
    int cls;
    int mode;
    int targetType;
    bool targetKind7;   // an enemy primary objective on the land mass
    bool targetKind10;  // an enemy secondary objective
    bool ownObjective;  // an empty own objective
    int divisionLeader;
    Hex expectedToward;  // the goal the unit gets nearer to; (-1, -1) no move
  };
  const Case cases[] = {
      {"infantry goes for the enemy primary objective",
       kClassInfantry,
       kLeg,
       kTargetSoft,
       true,
       false,
       false,
       0,
       {12, 2}},
      {"infantry with only a secondary enemy objective takes its own",
       kClassInfantry,
       kLeg,
       kTargetSoft,
       false,
       true,
       true,
       0,
       {0, 4}},
      {"infantry with nothing to go for stays",
       kClassInfantry,
       kLeg,
       kTargetSoft,
       false,
       true,
       false,
       0,
       {-1, -1}},
      {"a tank goes for the primary objective",
       kClassTank,
       kTracked,
       kTargetHard,
       true,
       false,
       false,
       0,
       {12, 2}},
      {"anti-aircraft artillery in a division stays",
       kClassAntiAircraft,
       kLeg,
       kTargetSoft,
       true,
       false,
       true,
       1,
       {-1, -1}},
      {"anti-aircraft artillery guards its own objective",
       kClassAntiAircraft,
       kLeg,
       kTargetSoft,
       true,
       false,
       true,
       0,
       {0, 4}},
  };
  for (const Case& c : cases) {
    DecisionWorld(kLand);
    if (c.targetKind7) AddObjective({12, 2}, 2, 3);
    if (c.targetKind10) AddObjective({12, 2}, 1, 3);
    if (c.ownObjective) AddObjective({0, 4}, 1, 1);
    const int u = Unit(1, c.cls, {6, 2}, c.mode, 3, c.targetType);
    Fld(u, UnitField::DivisionLeader) = static_cast<int16_t>(c.divisionLeader);
    AIPhaseCode = 4;
    Decide(u);
    if (c.expectedToward.first < 0) {
      EXPECT_EQ(HexOf(u), Hex(6, 2)) << c.what;
    } else {
      EXPECT_LT(HexDistance(Fld(u, UnitField::Col), Fld(u, UnitField::Row), c.expectedToward.first,
                            c.expectedToward.second),
                HexDistance(6, 2, c.expectedToward.first, c.expectedToward.second))
          << c.what;
      EXPECT_EQ(AIPhaseCode, 0) << c.what << ": a goal move leaves phase 0";
    }
    EXPECT_EQ(StackProblems(), "") << c.what;
  }
}

TEST_F(MoveDecision, ArtilleryBesideACoastalGoalStaysInland) {
  DecisionWorld(kLand);
  SetTerrain({10, 1}, kTerrainRiver);  // the goal at (9, 2) borders the river
  AddObjective({9, 2}, 1, 1);
  const int gun = Unit(1, kClassArtillery, {8, 2}, kLeg, 2);
  ASSERT_EQ(HexIsCoastal(9, 2), 1);
  ASSERT_EQ(HexIsCoastal(8, 2), 0);
  Decide(gun);
  EXPECT_EQ(Fld(gun, UnitField::Moved), kMovedNoGoal);
  EXPECT_EQ(HexOf(gun), Hex(8, 2));
}

TEST_F(MoveDecision, AnEmptyOwnObjectiveGivesWayToTheNearestOwnOneWhenTheTargetIsFarOrNone) {
  // An anti-tank unit at (20, 1) of a 50 x 3 map. Own objectives: an empty one 4
  // columns east, one held by a friend 3 columns west. The empty one becomes the goal
  // when it is nearer than the target, but the distance to beat stays the target's
  // (49 + 2 without one): beyond 25 the nearest own objective of the land mass, the
  // held one, replaces it.
  struct Case {
    const char* what;
    int targetCol;  // an enemy primary objective in row 1, -1 none
    Hex toward;
  };
  const Case cases[] = {
      {"no target objective", -1, {17, 1}},
      {"a target 27 hexes away", 47, {17, 1}},
      {"a target 12 hexes away", 32, {24, 1}},
  };
  for (const Case& k : cases) {
    DecisionWorld(std::vector<std::string>(3, std::string(50, '.')));
    const int u = Unit(1, kClassAntiTank, {20, 1}, kLeg, 2);
    if (k.targetCol >= 0) AddObjective({k.targetCol, 1}, 2, 3);
    AddObjective({24, 1}, 1, 1);
    AddObjective({17, 1}, 1, 1);
    Unit(1, kClassInfantry, {17, 1});
    Decide(u);
    EXPECT_LT(HexDistance(Fld(u, UnitField::Col), Fld(u, UnitField::Row), k.toward.first,
                          k.toward.second),
              HexDistance(20, 1, k.toward.first, k.toward.second))
        << k.what;
    EXPECT_EQ(StackProblems(), "") << k.what;
  }
}

TEST_F(MoveDecision, TheAttackSearchSkipsOverusedAndNewTargets) {
  DecisionWorld(kLand);
  ClassAttackTable(kClassTank, kClassInfantry) = 1;
  const int tank = Unit(1, kClassTank, {2, 2}, kTracked, 3, kTargetHard);
  Fld(tank, UnitField::SoftAttack) = 12;
  Fld(tank, UnitField::WeaponRange) = 1;
  const int chosenThrice = Unit(3, kClassInfantry, {9, 2}, kLeg, 3, kTargetSoft, 2);
  Fld(chosenThrice, UnitField::OpponentMark) = 3;
  const int arrived = Unit(3, kClassInfantry, {10, 2}, kLeg, 3, kTargetSoft, 2);
  Fld(arrived, UnitField::EntryTurn) = static_cast<int16_t>(TurnNumber);
  for (int c = 0; c <= MapMaxCol; ++c)
    for (int r = 0; r <= MapMaxRow; ++r) SpotMap(1, c, r) = 1;
  Decide(tank);
  EXPECT_EQ(Fld(chosenThrice, UnitField::OpponentMark), 3);
  EXPECT_EQ(Fld(arrived, UnitField::OpponentMark), 0);
  // An enemy in play that has not been chosen three times is taken.
  Fld(arrived, UnitField::EntryTurn) = 0;
  Fld(tank, UnitField::Moved) = kNotMoved;
  Decide(tank);
  EXPECT_EQ(Fld(arrived, UnitField::OpponentMark), 1);
  EXPECT_EQ(StackProblems(), "");
}

}  // namespace
}  // namespace game
