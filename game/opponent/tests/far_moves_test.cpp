// The long-distance mover and the group follow-up: the checks that hold a unit back,
// the blocked-move chain, a transport's landing, and followers of a unit that moved.

#include <gtest/gtest.h>

#include "game/opponent/tests/decisions_fixture.h"
#include "game/opponent/unit_decisions.h"

namespace game {
namespace {

using namespace testing;

class FarMoves : public DecisionsTest {};

void Send(int u, Hex target) {
  int16_t mover = static_cast<int16_t>(u);
  MoveUnitToTarget(mover, static_cast<int16_t>(target.first), static_cast<int16_t>(target.second));
}

TEST_F(FarMoves, HeldBackWhereTheTargetCannotBeReached) {
  struct Case {
    const char* what;
    std::vector<std::string> map;
    Hex target;
    int setup;  // 0 nothing, 1 a full stack on the target, 2 a neutral owner, 3 a truce with it
  };
  const std::vector<Case> cases = {
      {"across the sea with every transport in use",
       {"....~~....", "....~~....", "....~~...."},
       {8, 1},
       0},
      {"next to the unit inside a full friendly stack",
       {"..........", "..........", ".........."},
       {3, 1},
       1},
      {"in a neutral nation's territory within one move",
       {"..........", "..........", ".........."},
       {4, 1},
       2},
  };
  for (const Case& c : cases) {
    DecisionWorld(c.map);
    const int u = Unit(1, kClassInfantry, {2, 1}, kLeg, 6);
    if (c.setup == 1) {
      Unit(1, kClassInfantry, c.target, kLeg, 6, kTargetSoft, 10);
      Fld(HexGroundUnit(3, 1), UnitField::Moved) = kMovedThisTurn;
    }
    if (c.setup == 2) SetOwner(c.target, 4);
    const int16_t saved = CurUnit = 0;
    Send(u, c.target);
    EXPECT_EQ(HexOf(u), Hex(2, 1)) << c.what;
    EXPECT_EQ(Fld(u, UnitField::Moved), kNotMoved) << c.what;
    EXPECT_EQ(CurUnit, saved) << c.what;
    EXPECT_EQ(AIPhaseCode, 0) << c.what;
  }
}

TEST_F(FarMoves, ARunningTruceOpensANeutralTarget) {
  DecisionWorld({"..........", "..........", ".........."});
  const int u = Unit(1, kClassInfantry, {2, 1}, kLeg, 6);
  SetOwner({4, 1}, 4);
  TruceTurn(1, 4) = static_cast<int16_t>(TurnNumber);
  Send(u, {4, 1});
  EXPECT_EQ(HexOf(u), Hex(4, 1));
  EXPECT_EQ(StackProblems(), "");
}

TEST_F(FarMoves, AUnitWithoutMoveRateOrTheScratchRowIsNotMoved) {
  DecisionWorld({"..........", "..........", ".........."});
  const int u = Unit(1, kClassInfantry, {2, 1}, kLeg, -1);
  Send(u, {6, 1});
  EXPECT_EQ(HexOf(u), Hex(2, 1));
  const auto row0 = Fld(0, UnitField::Moved);
  Send(0, {6, 1});
  EXPECT_EQ(Fld(0, UnitField::Moved), row0);
}

TEST_F(FarMoves, AGroundUnitWithAFarTargetGetsThereAndIsMarkedMoved) {
  DecisionWorld({"...............", "...............", "..............."});
  const int u = Unit(1, kClassInfantry, {1, 1}, kLeg, 4);
  Send(u, {13, 1});
  EXPECT_GT(Fld(u, UnitField::Col), 1);
  EXPECT_EQ(Fld(u, UnitField::Moved), kMovedThisTurn);
  EXPECT_EQ(StackProblems(), "");
}

TEST_F(FarMoves, ABlockingUnitThatIsDoneDoesNotHoldTheMoverInAnEndlessChain) {
  // The mover's target lies on another land mass; the mover and a stack of units are
  // done for the turn, and the last move reported that stack as blocking. The executor
  // leaves units that are done (and the report) alone, so the blocked-move handling
  // would hand the same blocker the move again and again: it must end.
  DecisionWorld({"~~~~~~~~~~~", "....~~.....", "~~~~~~~~~~~"});
  NavalTransportAvailable(1) = 1;
  const int a = Unit(1, kClassInfantry, {2, 1}, kLeg, 3, kTargetSoft, 8);
  const int b = Unit(1, kClassInfantry, {2, 1}, kLeg, 3, kTargetSoft, 6);
  Fld(a, UnitField::Moved) = kMovedNoGoal;
  Fld(b, UnitField::Moved) = kMovedNoGoal;
  const int u = Unit(1, kClassInfantry, {1, 1}, kLeg, 2, kTargetSoft, 5);
  Fld(u, UnitField::Moved) = kMovedNoGoal;
  MoveBlockingUnit = static_cast<int16_t>(HexGroundUnit(2, 1));
  Send(u, {8, 1});
  EXPECT_EQ(StackProblems(), "");
  EXPECT_NE(Fld(u, UnitField::Moved), kMovedCannotMove);
}

TEST_F(FarMoves, ALoadedNavalTransportSailsForLandWhenEveryTransportIsInUse) {
  // The transport itself is the one in use: the check for a free transport is not its.
  DecisionWorld({".....~~~~~~~", ".....~~~~~~~", ".....~~~~~~~"});
  NavalTransportInUse(1) = 1;
  NavalTransportAvailable(1) = 1;
  const int passenger = Unit(1, kClassInfantry, {9, 1}, kLeg, 4);
  RemoveUnitFromHex(passenger);
  Fld(passenger, UnitField::MapPresence) = kCarried;
  const int t = Unit(1, kClassNavalTransport, {9, 1}, kNaval, 4, kTargetNaval);
  Fld(t, UnitField::Passenger) = static_cast<int16_t>(passenger);
  Fld(passenger, UnitField::CarriedBy) = static_cast<int16_t>(t);
  Send(t, {3, 1});
  const Hex at = Fld(passenger, UnitField::MapPresence) == kOnMap ? HexOf(passenger) : HexOf(t);
  EXPECT_LT(HexDistance(at.first, at.second, 3, 1), HexDistance(9, 1, 3, 1));
  EXPECT_EQ(StackProblems(), "");
}

TEST_F(FarMoves, ANavalTransportNeverLandsItsPassengerInColumnZero) {
  // The transport is blocked at sea; the only free land beside it lies in column 0.
  DecisionWorld({".~~~~~~~~~", ".~~~~~~~~~", ".~~~~~~~~~"});
  const int passenger = Unit(1, kClassInfantry, {1, 1}, kLeg, 4);
  RemoveUnitFromHex(passenger);
  Fld(passenger, UnitField::MapPresence) = kCarried;
  const int t = Unit(1, kClassNavalTransport, {1, 1}, kNaval, 0, kTargetNaval);
  Fld(t, UnitField::Passenger) = static_cast<int16_t>(passenger);
  Fld(t, UnitField::MoveRate) = 0;
  Send(t, {8, 1});
  EXPECT_EQ(Fld(passenger, UnitField::MapPresence), kCarried);
  EXPECT_EQ(StackProblems(), "");
}

TEST_F(FarMoves, AStuckNavalTransportLandsItsPassengerOnlyWhereItsMoveTableAdmitsIt) {
  // The transport is stuck at sea at (3, 1); beside it lie the lake at (4, 1) and, in
  // the second case, clear ground at (4, 0). The passenger's leg mode may not enter a
  // lake: it lands on the clear ground, or stays aboard.
  struct Case {
    const char* what;
    std::vector<std::string> map;
    bool lands;
  };
  const Case cases[] = {
      {"only a lake beside", {"~~~~~~~~~~", "~~~~w~~~~~", "~~~~~~~~~~"}, false},
      {"a lake and clear ground beside", {"~~~~.~~~~~", "~~~~w~~~~~", "~~~~~~~~~~"}, true},
  };
  for (const Case& k : cases) {
    DecisionWorld(k.map);
    for (int g = 0; g <= 2; ++g) MoveCostTable(kTerrainLake, kLeg, g) = 255;
    const int passenger = Unit(1, kClassInfantry, {3, 1}, kLeg, 4);
    RemoveUnitFromHex(passenger);
    Fld(passenger, UnitField::MapPresence) = kCarried;
    const int t = Unit(1, kClassNavalTransport, {3, 1}, kNaval, 0, kTargetNaval);
    Fld(t, UnitField::Passenger) = static_cast<int16_t>(passenger);
    Fld(passenger, UnitField::CarriedBy) = static_cast<int16_t>(t);
    Fld(t, UnitField::MoveRate) = 0;
    Send(t, {8, 1});
    EXPECT_EQ(HexGroundUnit(4, 1), 0) << k.what;
    if (k.lands) {
      EXPECT_EQ(Fld(passenger, UnitField::MapPresence), kOnMap) << k.what;
      EXPECT_EQ(HexOf(passenger), Hex(4, 0)) << k.what;
    } else {
      EXPECT_EQ(Fld(passenger, UnitField::MapPresence), kCarried) << k.what;
    }
    EXPECT_EQ(StackProblems(), "") << k.what;
  }
}

TEST_F(FarMoves, FollowersOfAUnitThatMoved) {
  // No unit of the same class: nothing happens.
  DecisionWorld({"..........", "..........", ".........."});
  const int lead = Unit(1, kClassTank, {5, 1}, kTracked, 4, kTargetHard);
  const int other = Unit(1, kClassInfantry, {1, 1}, kLeg, 4);
  CurUnit = static_cast<int16_t>(lead);
  AIFollowGroupLeader();
  EXPECT_EQ(HexOf(other), Hex(1, 1));
  EXPECT_EQ(CurUnit, lead);
  // A tank beside the leader stays; one three hexes off comes up and takes the orders.
  const int beside = Unit(1, kClassTank, {6, 1}, kTracked, 4, kTargetHard);
  CurUnit = static_cast<int16_t>(lead);
  AIFollowGroupLeader();
  EXPECT_EQ(HexOf(beside), Hex(6, 1));
  EXPECT_EQ(Fld(beside, UnitField::Moved), kNotMoved);
  const int far = Unit(1, kClassTank, {1, 2}, kTracked, 4, kTargetHard);
  Fld(beside, UnitField::Moved) = kMovedThisTurn;
  Fld(lead, UnitField::Orders) = kOrdersAttack;
  Fld(lead, UnitField::TargetObjective) = 3;
  CurUnit = static_cast<int16_t>(lead);
  AIFollowGroupLeader();
  EXPECT_LT(HexDistance(Fld(far, UnitField::Col), Fld(far, UnitField::Row), 5, 1), 4);
  EXPECT_EQ(Fld(far, UnitField::Orders), kOrdersAttack);
  EXPECT_EQ(Fld(far, UnitField::TargetObjective), 3);
  EXPECT_EQ(CurUnit, lead);
  EXPECT_EQ(StackProblems(), "");
}

}  // namespace
}  // namespace game
