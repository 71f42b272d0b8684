// Selecting a unit, moving it hex by hex and undoing the move.

#include <gtest/gtest.h>

#include "game/commands/tests/orders_fixture.h"
#include "game/setup/new_game.h"
#include "game/world/zones_of_control.h"
#include "platform/headless/session.h"

namespace game {
namespace {

using namespace testing;

int Pick(int unit) {
  ActionHexCol = UnitData(unit, UnitField::Col);
  ActionHexRow = UnitData(unit, UnitField::Row);
  AirLayerOn = UnitData(unit, UnitField::StackLayer) == 1 ? -1 : 0;
  Picking_Unit_Up();
  return CurUnit;
}

void MoveTo(int col, int row) {
  ActionHexCol = static_cast<int16_t>(col);
  ActionHexRow = static_cast<int16_t>(row);
  Putting_Unit_Down();
}

TEST(Selection, ShowsTheMoveRangeInTheOverlayAndTakesTheSnapshot) {
  OrdersMap({".......", ".......", "......."});
  const int u = AddMover(1, 1, 1, kFuelled, 3);
  UnitData(u, UnitField::Fuel) = 2;
  UnitData(u, UnitField::Entrenchment) = 4;
  EXPECT_EQ(Pick(u), u);
  EXPECT_EQ(MapViewMode(), -1);
  EXPECT_EQ(OverlayKind, 2);  // the fuel limits the allowance
  EXPECT_EQ(MoveCostMap(1, 1), 1);
  EXPECT_EQ(MoveCostMap(2, 1), 1);
  EXPECT_EQ(MoveCostMap(3, 1), 2);
  EXPECT_FALSE(MoveCostMap(4, 1) >= 1 && MoveCostMap(4, 1) <= OverlayKind);
  EXPECT_EQ(UndoFuel, 2);
  EXPECT_EQ(UndoEntrench, 4);

  // A unit that has moved gets no range; its snapshot is taken all the same.
  const int v = AddMover(1, 4, 2, kLeg, 3);
  UnitData(v, UnitField::Moved) = 1;
  UnitData(v, UnitField::Fuel) = 7;
  UndoBlocked = 5;
  SetMapViewMode(0);
  Pick(v);
  EXPECT_EQ(MapViewMode(), 0);
  EXPECT_EQ(UndoFuel, 7);
  EXPECT_EQ(UndoBlocked, 5);
  EXPECT_EQ(UndoState, u);
}

TEST(Movement, SpendsTheCostsAndFuelOfTheRouteAndClosesTheMove) {
  OrdersMap({"..f....", ".......", "......."});
  const int u = AddMover(1, 0, 0, kFuelled, 6);
  UnitData(u, UnitField::Fuel) = 20;
  UnitData(u, UnitField::Entrenchment) = 3;
  Pick(u);
  const int cost = MoveCostMap(3, 0);
  MoveTo(3, 0);
  EXPECT_EQ(UnitData(u, UnitField::Col), 3);
  EXPECT_EQ(UnitData(u, UnitField::Row), 0);
  const int used = UnitData(u, UnitField::MovesUsed);
  EXPECT_EQ(used, cost);  // the cheapest route, around the forest
  EXPECT_LT(used, 5);
  EXPECT_EQ(UnitData(u, UnitField::Fuel), 20 - used);
  EXPECT_EQ(UnitData(u, UnitField::Moved), 1);
  EXPECT_EQ(UnitData(u, UnitField::Entrenchment), 0);
  EXPECT_EQ(HexGroundUnit(3, 0), u);
  EXPECT_EQ(HexGroundUnit(0, 0), 0);
  EXPECT_EQ(UndoState, u);
  EXPECT_EQ(MapViewMode(), 0);
}

TEST(Movement, RefusesUnreachableTargetsWithTheirMessages) {
  platform::headless::Session session;
  OrdersMap({"...~...", "...~...", "...~..."});
  const int u = AddMover(1, 0, 1, kLeg, 1);
  Pick(u);
  const auto before = MessageBoxHistory().size();
  const struct {
    int16_t cost;
    const char* message;
  } cases[] = {{-1, "Unit can not get to that hex"}, {2, "Unit can not reach that hex this turn"}, {-2, "Invalid Location"}};
  for (const auto& c : cases) {
    Pick(u);
    MoveCostMap(2, 1) = c.cost;
    MoveTo(2, 1);
    ASSERT_GT(MessageBoxHistory().size(), before);
    EXPECT_EQ(MessageBoxHistory().back(), c.message);
  }
  EXPECT_EQ(UnitData(u, UnitField::Col), 0);
  EXPECT_EQ(UnitData(u, UnitField::MovesUsed), 0);
}

TEST(Movement, StopsInTheZoneOfAnEnemySpottedOnTheWay) {
  // A land corridor between two seas; the hidden enemy's zone covers three of its hexes.
  OrdersMap({"~~~~~~~", ".......", "~~~.~~~"});
  const int u = AddMover(1, 0, 1, kLeg, 6);
  UnitData(u, UnitField::SpottingRange) = 1;
  const int enemy = AddMover(3, 3, 2, kLeg, 3);
  Pick(u);
  ASSERT_GE(MoveCostMap(5, 1), 1);  // the enemy is unseen: the range goes past it
  MoveTo(5, 1);
  // Spotted from (2,1), the enemy's zone ends the move there.
  EXPECT_EQ(UnitData(u, UnitField::Col), 2);
  EXPECT_EQ(UnitData(u, UnitField::Row), 1);
  EXPECT_EQ(UnitData(u, UnitField::MovesUsed), 2);
  EXPECT_EQ(UnitData(u, UnitField::Moved), 1);
  EXPECT_EQ(UnitData(enemy, UnitField::Spotted), u + 10);  // the stamp of this move
  EXPECT_EQ(UndoBlocked, u + 10);
}

TEST(Movement, NonAlliedUnitsBlockAndAreSpotted) {
  OrdersMap({".......", ".......", "......."});
  const int u = AddMover(1, 0, 1, kLeg, 6);
  const int neutral = AddMover(4, 1, 1, kLeg, 3);
  Pick(u);
  MoveCostMap(1, 1) = 1;  // as if the range had let the hex in
  MoveTo(1, 1);
  EXPECT_EQ(UnitData(u, UnitField::Col), 0);
  EXPECT_EQ(UnitData(neutral, UnitField::Spotted), 1);
}

TEST(Undo, RestoresTheMovedUnitExactlyEvenAfterOtherSelections) {
  OrdersMap({".......", ".......", "......."});
  const int u = AddMover(1, 0, 1, kFuelled, 5);
  UnitData(u, UnitField::Fuel) = 30;
  UnitData(u, UnitField::Entrenchment) = 2;
  const int other = AddMover(1, 5, 2, kFuelled, 5);
  UnitData(other, UnitField::Fuel) = 3;
  UnitData(other, UnitField::Entrenchment) = 9;
  // Supplied, as a game's units stand without a supply rule: a pick decides the command
  // bar, which marks its unit supplied, and the undo gives back the unit as the move
  // found it.
  for (const int v : {u, other}) UnitData(v, UnitField::SupplyState) = kSupplied;
  const auto before = UnitData;
  Pick(u);
  MoveTo(3, 1);
  ASSERT_EQ(UnitData(u, UnitField::Col), 3);
  // Selecting the unit again, then another unit, does not change what undo restores.
  Pick(u);
  Pick(other);
  CurUnit = u;
  Pick(other);
  UndoState = static_cast<int16_t>(u);
  UndoMove();
  EXPECT_EQ(CurUnit, u);  // it stays selected
  for (int f = 0; f <= UnitFieldMax; ++f) {
    if (f == 0 || f == 28) continue;  // the stack link follows the stack; the facing stays
    EXPECT_EQ(UnitData(u, f), before(u, f)) << "field " << f;
    EXPECT_EQ(UnitData(other, f), before(other, f)) << "field " << f;
  }
  EXPECT_EQ(HexGroundUnit(0, 1), u);

  // The undo never puts back a unit that did not make the recorded move.
  Pick(other);
  Pick(u);  // UndoState := other, which has not moved
  UndoMove();
  EXPECT_EQ(UnitData(other, UnitField::Col), 5);
}

TEST(Undo, GoesBackToTheStartOfTheLastMoveOnly) {
  OrdersMap({".........", ".........", "........."});
  // A recon unit may move in parts until its allowance is spent.
  const int u = AddMover(1, 0, 1, kFuelled, 8);
  UnitData(u, UnitField::Class) = kClassRecon;
  UnitData(u, UnitField::Fuel) = 30;
  Pick(u);
  MoveTo(2, 1);
  ASSERT_EQ(UnitData(u, UnitField::Col), 2);
  ASSERT_EQ(UnitData(u, UnitField::Moved), 0);  // allowance left
  // It fires (an attack blocks the undo), then moves on, which lifts the block.
  UnitData(u, UnitField::Fired) = 1;
  UnitData(u, UnitField::Ammo) = 4;
  UndoBlocked = 1;
  const int usedBefore = UnitData(u, UnitField::MovesUsed), fuelBefore = UnitData(u, UnitField::Fuel);
  MoveTo(4, 1);
  ASSERT_EQ(UnitData(u, UnitField::Col), 4);
  UndoState = static_cast<int16_t>(u);
  UndoMove();
  // Back where the second move started: the shot and the first move stay spent.
  EXPECT_EQ(UnitData(u, UnitField::Col), 2);
  EXPECT_EQ(UnitData(u, UnitField::Row), 1);
  EXPECT_EQ(UnitData(u, UnitField::Fired), 1);
  EXPECT_EQ(UnitData(u, UnitField::MovesUsed), usedBefore);
  EXPECT_EQ(UnitData(u, UnitField::Fuel), fuelBefore);
  EXPECT_EQ(HexGroundUnit(2, 1), u);
  // A second undo has nothing left to take back.
  UndoState = static_cast<int16_t>(u);
  UndoMove();
  EXPECT_EQ(UnitData(u, UnitField::Col), 2);
}

TEST(Undo, LeavesTheUnitSelectedWithTheRangeANewSelectionShows) {
  OrdersMap({"............", "............", "............", "............"});
  // A railway along row 1, the unit beside it with no fuel.
  std::vector<std::pair<int, int>> rail;
  for (int c = 0; c <= 11; ++c) rail.push_back({c, 1});
  Road(rail, 2);
  const int u = AddMover(1, 5, 2, kLeg, 3);
  UnitData(u, UnitField::Fuel) = 0;
  Pick(u);
  MoveTo(5, 0);
  ASSERT_EQ(UnitData(u, UnitField::Row), 0);
  UndoState = static_cast<int16_t>(u);
  UndoMove();
  ASSERT_EQ(UnitData(u, UnitField::Row), 2);
  const auto lit = [] {
    std::vector<std::pair<int, int>> hexes;
    for (int c = 0; c <= MapMaxCol; ++c)
      for (int r = 0; r <= MapMaxRow; ++r)
        if (MoveCostMap(c, r) >= 1 && MoveCostMap(c, r) <= OverlayKind) hexes.push_back({c, r});
    return hexes;
  };
  EXPECT_EQ(CurUnit, u);
  EXPECT_EQ(MapViewMode(), -1);
  const auto afterUndo = lit();
  const int allowanceAfterUndo = OverlayKind;
  EXPECT_EQ(UnitData(u, UnitField::Moved), 0);

  CurUnit = 0;
  SetMapViewMode(0);
  Pick(u);
  EXPECT_EQ(MapViewMode(), -1);
  EXPECT_EQ(OverlayKind, allowanceAfterUndo);
  EXPECT_EQ(afterUndo, lit());
  EXPECT_FALSE(afterUndo.empty());
}

TEST(Undo, ANewTurnForgetsTheMove) {
  OrdersMap({".......", ".......", "......."});
  const int u = AddMover(1, 0, 1, kLeg, 5);
  Pick(u);
  MoveTo(2, 1);
  ForgetLastMove();
  UndoMove();
  EXPECT_EQ(UnitData(u, UnitField::Col), 2);
}

TEST(Undo, ANewGameForgetsTheLastGamesMove) {
  OrdersMap({".......", ".......", "......."});
  const int u = AddMover(1, 0, 1, kLeg, 5);
  Pick(u);
  MoveTo(2, 1);
  ASSERT_EQ(UnitData(u, UnitField::Col), 2);
  ResetForNewGame();
  UndoState = static_cast<int16_t>(u);
  UndoMove();
  EXPECT_EQ(UnitData(u, UnitField::Col), 2);
}

}  // namespace
}  // namespace game
