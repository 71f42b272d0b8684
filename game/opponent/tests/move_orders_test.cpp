// The move orders built on the executor: the step toward a target, the clearing of a
// hex, the advance toward enemy territory, the ship's move to open sea and the rail move.

#include <gtest/gtest.h>

#include "game/opponent/move_executor.h"
#include "game/opponent/opponent.h"
#include "game/opponent/tests/executor_fixture.h"
#include "game/world/engine.h"
#include "game/world/purchase_lists.h"
#include "platform/headless/session.h"
#include "platform/ui/dispatch.h"

namespace game {
namespace {

using namespace testing;

// Gives single-unit move orders on small text maps and checks where the unit ends and which of its
// fields the order leaves changed. Tests place units with AddMover, give one order and read the
// result back through this reference to a UnitData field, which they also use to write fields.
// StepTowardTarget and MoveUnitTo take the unit as an argument, while MoveToDestination and
// AdjacentHexChoice act on CurUnit, which must be set first. The rail tests add a road and rail
// settings to the same fixture.
int16_t& F(int u, UnitField f) { return UnitData(u, f); }

class MoveOrders : public ::testing::Test {
 protected:
  platform::headless::Session session_;
};

TEST_F(MoveOrders, AStepTowardTheTargetPrefersTheRoadNet) {
  ExecutorMap({"........", "........", "........", "........"});
  const int u = AddMover(1, 1, 1, kLeg, 3);
  // Of the hexes closer to (4, 1), only (2, 1) has road access.
  Link(2, 1, 2);
  // The start is 3 hexes from the target and the unit's rate is 3, yet it is expected to stop at
  // (2, 1), 2 hexes away: the order makes one step, not the whole journey.
  StepTowardTarget(u, 4, 1);
  EXPECT_EQ(F(u, UnitField::Col), 2);
  EXPECT_EQ(F(u, UnitField::Row), 1);
  EXPECT_EQ(HexDistance(2, 1, 4, 1), 2);
}

TEST_F(MoveOrders, AStepClearsAHexOfOwnComputerUnitsFirst) {
  ExecutorMap({"zzzzzzzz", "........", "zzzzzzzz"});
  // Puts nation 1 under the computer. Without this the blocker would count as a human unit and
  // stay where it is, as the next test shows.
  NationAI(1) = 1;
  const int blocker = AddMover(1, 2, 1, kLeg, 3, kTargetSoft, 0, 12);
  const int u = AddMover(1, 1, 1, kLeg, 3, kTargetSoft, 0, 8);
  StepTowardTarget(u, 4, 1);
  // Checks only that the blocker left its hex, not where it went, so the choice of its new hex
  // stays free.
  EXPECT_NE(F(blocker, UnitField::Col), 2) << "the blocker made room";
  EXPECT_EQ(F(u, UnitField::Col), 2);
  EXPECT_EQ(StackProblems(), "");
}

TEST_F(MoveOrders, OnlyTheSidesComputerUnitsAreCleared) {
  for (const bool human : {true, false}) {
    ExecutorMap({"........", "........", "........"});
    NationAI(1) = human ? 0 : 1;
    const int nation = human ? 1 : 3;  // a human unit of the side, or an enemy
    const int top = AddMover(nation, 3, 1, kLeg, 3);
    // MoveTowardHex takes this by reference, so an unchanged 77 shows that the order ended without
    // touching the points.
    int remaining = 77;
    MoveTowardHex(3, 1, 0, 0, remaining);
    EXPECT_EQ(remaining, 77);
    EXPECT_EQ(F(top, UnitField::Col), 3);
  }
}

TEST_F(MoveOrders, AdvanceHeadsForTheNearestEnemyTerritory) {
  ExecutorMap({"..........", "..........", ".........."});
  // Owning the whole column, 3 hexes from the unit and within its rate of 6, lets the check below
  // read the owner under the unit instead of fixing a row.
  for (int r = 0; r <= 2; ++r) HexOwner(6, r, 0) = 3;
  const int u = AddMover(1, 3, 1, kLeg, 6);
  CurUnit = static_cast<int16_t>(u);
  // Starts at a value other than 0, so that the 0 afterwards proves the order cleared it.
  AIPhaseCode = 4;
  MoveToDestination();
  EXPECT_EQ(HexOwner(F(u, UnitField::Col), F(u, UnitField::Row), 0), 3);
  EXPECT_EQ(AIPhaseCode, 0);
  EXPECT_EQ(F(u, UnitField::Moved), kMovedThisTurn);
}

TEST_F(MoveOrders, AShipInOpenSeaIsDoneAndOneNearLandPutsOut) {
  const std::vector<std::string> sea(9, std::string(12, '~'));
  ExecutorMap(sea);
  const int ship = AddMover(1, 6, 4, kNaval, 4, kTargetNaval);
  F(ship, UnitField::Class) = kClassLtCapitalShip;
  CurUnit = static_cast<int16_t>(ship);
  AdjacentHexChoice();
  EXPECT_EQ(F(ship, UnitField::Moved), kMovedNoGoal);
  EXPECT_EQ(F(ship, UnitField::Col), 6);

  std::vector<std::string> coast = sea;
  // The first index is the row, so the land is at (0, 4) and (1, 4), right beside the ship placed
  // at (2, 4).
  coast[4][0] = coast[4][1] = '.';
  ExecutorMap(coast);
  const int near = AddMover(1, 2, 4, kNaval, 5, kTargetNaval);
  F(near, UnitField::Class) = kClassLtCapitalShip;
  CurUnit = static_cast<int16_t>(near);
  AdjacentHexChoice();
  EXPECT_EQ(F(near, UnitField::Moved), kMovedThisTurn);
  int c = F(near, UnitField::Col), r = F(near, UnitField::Row), aux = 0, land = 0;
  // The count of land found comes back in the last argument. Three steps east, within the rate of
  // 5, bring the ship to column 5, already 4 hexes from the land at (1, 4).
  SearchHexRings(c, r, 3, 67, aux, land);
  EXPECT_EQ(land, 0) << "no land within 3 hexes of (" << F(near, UnitField::Col) << "," << F(near, UnitField::Row) << ")";
}

class RailMoves : public MoveOrders {
 protected:
  void SetUp() override {
    ExecutorMap({"..........", "..........", ".........."});
    Road({{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}, {8, 1}});
    RailMovementRule = 0;
    AITurnRunning = -1;
    // Differs from the icon 12 given to the riders, so the two cannot be confused in the checks.
    GenericIcon = 77;
  }
  // AITurnRunning is a global and outlives the fixture, so a later test would otherwise start with
  // it set.
  void TearDown() override { AITurnRunning = 0; }
};

TEST_F(RailMoves, ATrainRideCostsOneRailPointAndGivesTheUnitBack) {
  const int u = AddMover(1, 1, 1, kTracked, 4, kTargetHard);
  F(u, UnitField::Icon) = 12;
  F(u, UnitField::Fuel) = 30;
  CurUnit = 0;
  // The target is 7 hexes away and the unit's own rate is 4.
  MoveUnitTo(u, 8, 1);
  EXPECT_EQ(F(u, UnitField::Col), 8);
  EXPECT_EQ(RailPointsUsed(1), 1);
  EXPECT_EQ(F(u, UnitField::Fired), kFiredThisTurn);
  EXPECT_EQ(F(u, UnitField::MoveMode), kTracked);
  EXPECT_EQ(F(u, UnitField::MoveRate), 4);
  EXPECT_EQ(F(u, UnitField::Fuel), 30);
  EXPECT_EQ(F(u, UnitField::Icon), 12);
  EXPECT_EQ(CurUnit, 0);
  EXPECT_EQ(PendingUnitAction, 0);
}

// Whatever escapes the ride (here the program's end, asked for while the move let
// events run) still gives the unit its own move mode, rate, fuel and icon back: it never
// keeps the train's.
TEST_F(RailMoves, AnErrorDuringTheRideGivesTheUnitItsOwnFieldsBack) {
  const int u = AddMover(1, 1, 1, kTracked, 4, kTargetHard);
  F(u, UnitField::Icon) = 12;
  F(u, UnitField::Fuel) = 30;
  // A value other than 0 tells restoring the former current unit apart from merely clearing it.
  CurUnit = 5;
  session_.Post([] { NoteMainWindowUnload(); });
  EXPECT_THROW(MoveUnitTo(u, 8, 1), platform::ui::EndProgram);
  EXPECT_EQ(F(u, UnitField::MoveMode), kTracked);
  EXPECT_EQ(F(u, UnitField::MoveRate), 4);
  EXPECT_EQ(F(u, UnitField::Fuel), 30);
  EXPECT_EQ(F(u, UnitField::Icon), 12);
  EXPECT_EQ(CurUnit, 5);
  EXPECT_EQ(PendingUnitAction, 0);
}

TEST_F(RailMoves, NoRailPointForASupplyUnitANearTargetOrAnUnownedHex) {
  const int supply = AddMover(1, 1, 1, kTracked, 4, kTargetHard);
  F(supply, UnitField::Class) = kClassSupply;
  MoveUnitTo(supply, 8, 1);
  // The supply unit still arrives, so the zero below means that its ride was not charged, not that
  // it failed to move.
  EXPECT_EQ(F(supply, UnitField::Col), 8);
  EXPECT_EQ(RailPointsUsed(1), 0);

  const int near = AddMover(1, 3, 2, kTracked, 4, kTargetHard);
  MoveUnitTo(near, 4, 2);
  EXPECT_EQ(F(near, UnitField::Col), 4);
  EXPECT_EQ(RailPointsUsed(1), 0);

  // The unit starts on a hex without an owner and does not move at all; Fired staying 0 confirms
  // that no ride took place.
  HexOwner(2, 0, 0) = 0;
  const int stranded = AddMover(1, 2, 0, kTracked, 4, kTargetHard);
  MoveUnitTo(stranded, 8, 0);
  EXPECT_EQ(F(stranded, UnitField::Col), 2);
  EXPECT_EQ(F(stranded, UnitField::Fired), 0);
}

}  // namespace
}  // namespace game
