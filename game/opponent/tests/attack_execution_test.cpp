// Reactions of a threatened unit, artillery positions and division support, and the
// carrying out of a chosen attack.

#include <gtest/gtest.h>

#include "game/opponent/tests/decision_fixture.h"
#include "game/world/map_predicates.h"

namespace game {
namespace {

using testing::DecisionTest;

// Each test here sets up a small board by hand, names the acting unit in CurUnit and calls one
// decision routine. It then reads the result back from the unit table, because the routines report
// mainly through positions, flags and globals. The Reactions tests go through AIGroundAttack, the
// Artillery tests call the helper routines directly, and the ExecuteAttack tests hand over a
// target and an attack hex. CurUnit has to be set before any routine that acts for a unit, and
// several tests check that it still names that unit afterwards.
class Reactions : public DecisionTest {};

TEST_F(Reactions, AnUnthreatenedUnitIsLeftAlone) {
  const int u = Ground(1, kClassInfantry, 4, 4, 1);
  Ground(2, kClassInfantry, 2, 4);
  CurUnit = static_cast<int16_t>(u);
  // A nonzero code lets the last check tell an untouched value from one reset to 0.
  AIPhaseCode = 4;
  AIGroundAttack();
  EXPECT_TRUE(At(u, 4, 4));
  EXPECT_EQ(F(u, UnitField::Moved), 0);
  EXPECT_EQ(AIPhaseCode, 4);
}

TEST_F(Reactions, AThreatenedUnitOfStrengthOneRunsAway) {
  const int u = Ground(1, kClassInfantry, 4, 4, 1);
  F(u, UnitField::Ammo) = 0;
  const int e = Ground(2, kClassInfantry, 2, 4);
  Air(2, kClassFighter, 9, 9);  // enemy aircraft reach every hex
  CurUnit = static_cast<int16_t>(u);
  AIPhaseCode = 2;
  AIGroundAttack();
  // The two units start exactly 2 hexes apart, so only a move away from the enemy passes.
  EXPECT_GT(Dist(u, e), 2);
  EXPECT_EQ(AIPhaseCode, 2);
  EXPECT_TRUE(testing::StacksAreSound());
}

TEST_F(Reactions, AStrongUnitStaysAndArtilleryDoesNothing) {
  for (const int cls : {kClassInfantry, kClassArtillery}) {
    // Each class needs a fresh board, or the infantry of the first round would still stand on the
    // hex given to the artillery.
    SetUp();
    // The artillery gets strength 1, the strength at which infantry runs, so its staying put comes
    // from its class and not from being strong.
    const int u = Ground(1, cls, 4, 4, cls == kClassArtillery ? 1 : 10);
    Ground(2, kClassInfantry, 2, 4);
    Air(2, kClassFighter, 9, 9);
    CurUnit = static_cast<int16_t>(u);
    AIGroundAttack();
    EXPECT_TRUE(At(u, 4, 4)) << cls;
  }
}

TEST_F(Reactions, AGroundUnitAtSeaStepsAshore) {
  // Layer 0 holds 0 for sea, so columns 0 to 4 are water and the unit in column 4 starts right
  // beside the shore at column 5.
  for (int c = 0; c <= MapMaxCol; ++c)
    for (int r = 0; r <= MapMaxRow; ++r) HexLayers(c, r, 0) = c < 5 ? 0 : 1;
  const int u = Ground(1, kClassInfantry, 4, 4);
  Air(2, kClassFighter, 9, 9);
  CurUnit = static_cast<int16_t>(u);
  AIGroundAttack();
  EXPECT_NE(HexLayers(F(u, UnitField::Col), F(u, UnitField::Row), 0), 0) << "on land now";
  EXPECT_TRUE(testing::StacksAreSound());
}

TEST_F(Reactions, ADamagedWarshipHeadsForAnOwnPort) {
  // Open sea with a coast on the last column and an own port on it.
  for (int c = 0; c <= MapMaxCol; ++c)
    for (int r = 0; r <= MapMaxRow; ++r) HexLayers(c, r, 0) = c == MapMaxCol ? 1 : 0;
  HexLayers(9, 4, 0) = 14;
  // The land mass ids depend on the terrain, so they are built only after the port hex has been
  // written.
  BuildLandMassIds();
  ObjectiveCount = 1;
  Objectives.Redim(basic::Dim(0, 1), basic::Dim(0, FieldNumber(ObjectiveField::Last)));
  Objectives(1, ObjectiveField::Col) = 9;
  Objectives(1, ObjectiveField::Row) = 4;
  Objectives(1, ObjectiveField::OwnerNation) = 1;
  Objectives(1, ObjectiveField::OwnerSide) = 1;
  Objectives(1, ObjectiveField::HomeNation) = 1;
  Objectives(1, ObjectiveField::TurnsHeld) = 5;
  HexOwner(9, 4, 1) = 1;
  OwnObjCount = 1;
  OwnObjList.Redim(basic::Dim(0, 1));
  OwnObjList(1) = 1;
  Air(2, kClassFighter, 0, 0);        // enemy aircraft reach every hex
  Ground(1, kClassAirDefense, 9, 3);  // the port's air defence
  // The ship starts 3 hexes from the port. At strength 5 it must end nearer than 3, while at
  // strength 10 it must not.
  for (const int strength : {5, 10}) {
    const int ship = Ground(1, kClassLtCapitalShip, 6, 4, strength);
    F(ship, UnitField::MoveMode) = testing::kNaval;
    F(ship, UnitField::TargetType) = kTargetNaval;
    F(ship, UnitField::MoveRate) = 6;
    F(ship, UnitField::Fuel) = 20;
    CurUnit = static_cast<int16_t>(ship);
    AIGroundAttack();
    // The executor takes the ship as far toward the port as its rules let it.
    EXPECT_EQ(HexDistance(F(ship, UnitField::Col), F(ship, UnitField::Row), 9, 4) < 3,
              strength < 10)
        << "strength " << strength;
    EXPECT_TRUE(testing::StacksAreSound());
    // The first ship is taken off the map and emptied, so the second round starts with (6, 4) free
    // and no leftover ship taking part.
    RemoveUnitFromHex(ship);
    F(ship, UnitField::Strength) = 0;
    F(ship, UnitField::MapPresence) = kCarried;
  }
}

class Artillery : public DecisionTest {};

// The nearer guns are all ruled out: (3, 2) and (4, 2) stand side by side as a pair, and (2, 3)
// belongs to the enemy. That leaves the gun at (7, 7), although it is the farthest.
TEST_F(Artillery, PickTakesTheNearestUnpairedArtilleryOfTheNation) {
  const int c = Ground(1, kClassArtillery, 2, 2);
  const int paired = Ground(1, kClassArtillery, 3, 2);
  Ground(1, kClassArtillery, 4, 2);  // paired with the one before
  const int lone = Ground(1, kClassArtillery, 7, 7);
  Ground(2, kClassArtillery, 2, 3);  // an enemy
  CurUnit = static_cast<int16_t>(c);
  int16_t unit = 0, distance = 0;
  AIArtilleryPick(unit, distance);
  EXPECT_EQ(unit, lone);
  EXPECT_EQ(distance, HexDistance(2, 2, 7, 7));
  EXPECT_EQ(CurUnit, c);
  (void)paired;

  // With the last candidate gone, the pick reports unit 0 and distance 100. A caller must test the
  // unit, since 100 is not a measured distance.
  F(lone, UnitField::Nation) = 2;
  AIArtilleryPick(unit, distance);
  EXPECT_EQ(unit, 0);
  EXPECT_EQ(distance, 100);
}

// All three members share the leader, but the first has no road. Of the two on a road, (3, 3) is
// nearer the leader, yet (2, 2) wins because it comes first in the table.
TEST_F(Artillery, ScanFindsTheDivisionsAntiAircraftOnTheRoadInTableOrder) {
  const int leader = Ground(1, kClassArtillery, 4, 4);
  const int offRoad = Ground(1, kClassAntiAircraft, 6, 6);
  const int onRoad = Ground(1, kClassAirDefense, 2, 2);
  const int second = Ground(1, kClassAntiAircraft, 3, 3);
  for (const int m : {offRoad, onRoad, second})
    F(m, UnitField::DivisionLeader) = static_cast<int16_t>(leader);
  testing::Link(2, 2, 1);
  testing::Link(3, 3, 1);
  int16_t result = -1;
  AIArtilleryTargetScan(leader, result);
  EXPECT_EQ(result, onRoad);
  // A DivisionLeader of 0 means no division, so a search for leader 0 must not match unattached
  // units. The result still holds the earlier find, so reading 0 proves it was overwritten.
  AIArtilleryTargetScan(0, result);
  EXPECT_EQ(result, 0) << "no division is led by the scratch row";
}

TEST_F(Artillery, HexBesideDivisionLeader) {
  // Strength 2 leaves room for another unit in the leader's hex, which is why the first call may
  // answer with that hex itself.
  const int leader = Ground(1, kClassInfantry, 5, 5, 2);
  const int u = Ground(1, kClassInfantry, 3, 5);
  F(u, UnitField::DivisionLeader) = static_cast<int16_t>(leader);
  CurUnit = static_cast<int16_t>(u);
  int16_t who = 0, col = 0, row = 0, mode = 1;
  HexBesideDivisionLeader(who, col, row, mode);
  EXPECT_EQ(who, leader);
  EXPECT_TRUE(col == 5 && row == 5) << "the leader's own hex is within reach";

  // A full leader's hex: a free hex beside it.
  F(leader, UnitField::Strength) = 10;
  HexBesideDivisionLeader(who, col, row, mode);
  EXPECT_EQ(HexDistance(col, row, 5, 5), 1);

  // A leader outside the loaded sector window: the unit leaves the division and no
  // hex is found (the scratch row is never taken for a leader).
  F(leader, UnitField::MapPresence) = kOffMapAboard;
  HexBesideDivisionLeader(who, col, row, mode);
  // A column of -1 marks that no hex was found, so it must be tested before the hex is used.
  EXPECT_EQ(col, -1);
  EXPECT_EQ(who, 0);
  EXPECT_EQ(F(u, UnitField::DivisionLeader), 0);
}

TEST_F(Artillery, APairClosesInOnlyOntoHexesNoEnemyGunCovers) {
  // The pair travels by rail along the road of row 4.
  auto road = [] {
    // The extra hex (1, 5) joins the partner's starting place to the road, so both guns can
    // travel.
    std::vector<std::pair<int, int>> hexes{{1, 5}};
    for (int c = 1; c <= 8; ++c) hexes.emplace_back(c, 4);
    testing::Road(hexes);
    // These are set together with the road because the second half begins with a new SetUp and
    // needs them again.
    AITurnRunning = -1;
    RailPoints(1) = 10;
  };
  road();
  const int a = Ground(1, kClassArtillery, 1, 4);
  const int p = Ground(1, kClassArtillery, 1, 5);
  const int e = Ground(2, kClassInfantry, 8, 4);
  F(e, UnitField::WeaponRange) = 2;
  CurUnit = static_cast<int16_t>(a);
  const int before = Dist(a, e);
  AIArtilleryTarget(p, 0, 0);
  EXPECT_EQ(CurUnit, a);
  // The gun starts 7 hexes from the enemy, whose range is 2, so it must end 3 to 6 hexes away.
  EXPECT_LT(Dist(a, e), before) << "closer to the enemy";
  EXPECT_GT(Dist(a, e), 2) << "out of its guns' range";
  EXPECT_GT(Dist(p, e), 2);
  EXPECT_EQ(Dist(a, p), 1) << "side by side";
  EXPECT_TRUE(testing::StacksAreSound());

  // With the enemy's guns covering the whole map the pair stays.
  SetUp();
  road();
  const int a2 = Ground(1, kClassArtillery, 1, 4);
  const int p2 = Ground(1, kClassArtillery, 1, 5);
  const int e2 = Ground(2, kClassInfantry, 8, 4);
  F(e2, UnitField::WeaponRange) = 20;
  CurUnit = static_cast<int16_t>(a2);
  AIArtilleryTarget(p2, 0, 0);
  EXPECT_TRUE(At(a2, 1, 4));
  EXPECT_TRUE(At(p2, 1, 5));
}

// AIExecuteAttack acts for CurUnit and takes the target, the attack hex and, last, a code. With
// the codes -2 and -3 used below, the target argument names the friendly unit on the attack hex
// instead of an enemy.
class ExecuteAttack : public DecisionTest {};

TEST_F(ExecuteAttack, NothingHappensWithoutATargetOrOffTheMap) {
  const int u = Ground(1, kClassInfantry, 4, 4);
  const int e = Ground(2, kClassInfantry, 6, 4, 2);
  CurUnit = static_cast<int16_t>(u);
  struct Case {
    int16_t target, col, row, code;
  };
  // The first two cases name no unit as target. The last two name a real enemy but give a hex off
  // the map, at -1 and at row 11. One attacker serves all four, since none may change it.
  for (const Case k :
       {Case{0, 5, 4, 0}, Case{-1, 4, 4, -1}, Case{static_cast<int16_t>(e), -1, -1, 0},
        Case{static_cast<int16_t>(e), 5, 11, 0}}) {
    AIExecuteAttack(k.target, k.col, k.row, 0, 1, 0, k.code);
    EXPECT_TRUE(At(u, 4, 4));
    EXPECT_EQ(F(u, UnitField::Fired), 0);
  }
}

TEST_F(ExecuteAttack, ArtilleryFiresFromWhereItStands) {
  const int u = Ground(1, kClassArtillery, 4, 4);
  F(u, UnitField::WeaponRange) = 3;
  const int e = Ground(2, kClassInfantry, 6, 4, 4);
  CurUnit = static_cast<int16_t>(u);
  // The attack hex is the gun's own hex, and the target 2 hexes away lies within its range of 3,
  // so no move is needed.
  AIExecuteAttack(static_cast<int16_t>(e), 4, 4, 0, 1, 0, 0);
  EXPECT_TRUE(At(u, 4, 4));
  EXPECT_EQ(F(u, UnitField::Fired), 1);
  EXPECT_EQ(CurUnit, u);
}

TEST_F(ExecuteAttack, AGroundUnitMovesToTheAttackHexAndAttacks) {
  const int u = Ground(1, kClassInfantry, 2, 4);
  const int e = Ground(2, kClassInfantry, 5, 4, 2);
  CurUnit = static_cast<int16_t>(u);
  int16_t target = 0, col = 0, row = 0, own = 0, enemy = 0, code = 0;
  double value = 0;
  // The finder's answers go straight into the attack, so the test holds whichever attack hex it
  // picks.
  AIFindTarget(AITargetUnit, col, row, own, enemy, value, code);
  target = AITargetUnit;
  ASSERT_EQ(target, e);
  AIExecuteAttack(target, col, row, own, enemy, 0, code);
  EXPECT_TRUE(At(u, col, row));
  EXPECT_EQ(F(u, UnitField::Fired), 1);
  EXPECT_TRUE(testing::StacksAreSound());
}

TEST_F(ExecuteAttack, AGarrisonLeavesItsObjectiveOnlyForAGoodFight) {
  // Funds below 25: rolls 1 to 3 keep it home; the estimate must promise half the
  // target's strength. A strong target never qualifies.
  const int u = Ground(1, kClassInfantry, 4, 4);
  HexOwner(4, 4, 1) = 1;
  F(u, UnitField::Orders) = kOrdersGuard;
  const int e = Ground(2, kClassInfantry, 6, 4, 10);
  // At strength 10 the estimate would have to reach 5, and the high defence keeps it below that.
  F(e, UnitField::GroundDefence) = 30;
  Prestige(1) = 1000;
  CurUnit = static_cast<int16_t>(u);
  AIExecuteAttack(static_cast<int16_t>(e), 5, 4, 0, 1, 0, 0);
  EXPECT_TRUE(At(u, 4, 4));
  EXPECT_EQ(F(u, UnitField::Fired), 0);
}

TEST_F(ExecuteAttack, AFiredAlliedUnitOnTheAttackHexStepsAsideAndIsMarked) {
  const int u = Ground(1, kClassInfantry, 2, 4);
  const int b = Ground(1, kClassInfantry, 4, 4);
  F(b, UnitField::Fired) = 1;
  Ground(2, kClassInfantry, 6, 4, 2);
  CurUnit = static_cast<int16_t>(u);
  AIExecuteAttack(static_cast<int16_t>(b), 4, 4, 0, 0, 0, -2);
  EXPECT_FALSE(At(b, 4, 4)) << "the blocker made room";
  EXPECT_EQ(F(b, UnitField::Moved), kMovedThisTurn);
  EXPECT_EQ(CurUnit, u);
  EXPECT_TRUE(testing::StacksAreSound());

  // Code -3: the attacker moves onto the hex anyway.
  SetUp();
  // Unit numbers from before SetUp no longer apply, so the second half places its own units.
  // Strength 2 leaves room for the attacker to stack.
  const int v = Ground(1, kClassInfantry, 2, 4);
  const int c = Ground(1, kClassInfantry, 4, 4, 2);
  F(c, UnitField::Moved) = kMovedThisTurn;
  CurUnit = static_cast<int16_t>(v);
  AIExecuteAttack(static_cast<int16_t>(c), 4, 4, 0, 0, 0, -3);
  EXPECT_TRUE(At(v, 4, 4));
}

}  // namespace
}  // namespace game
