// The move executor: moves of every move mode, the stops of the walk, the same route
// and cost as a person's move, the entry rules and the blocking-stack report.

#include <gtest/gtest.h>

#include "game/commands/orders.h"
#include "game/opponent/opponent.h"
#include "game/opponent/tests/executor_fixture.h"
#include "game/world/airfields.h"
#include "game/world/move_range.h"
#include "game/world/platform_services.h"
#include "game/world/work_files.h"
#include "platform/headless/session.h"

namespace game {
namespace {

using namespace testing;

int16_t& F(int u, UnitField f) { return UnitData(u, f); }

struct ModeCase {
  const char* name;
  int mode, rate, targetType, layer;
  std::vector<std::string> rows;
  int targetCol, targetRow;
  int fuel;  // expected fuel after the move; -1: 99 at the start, one per hex spent
};

class ExecutorModes : public ::testing::TestWithParam<ModeCase> {};

TEST_P(ExecutorModes, ReachesAReachableHex) {
  const ModeCase& k = GetParam();
  platform::headless::Session s;
  ExecutorMap(k.rows);
  const int u = AddMover(1, 1, 1, k.mode, k.rate, k.targetType, k.layer);
  if (k.mode == kAir) F(u, UnitField::Fuel) = 40;
  CurUnit = static_cast<int16_t>(u);
  AIMoveUnitTo(u, k.targetCol, k.targetRow);
  EXPECT_EQ(F(u, UnitField::Col), k.targetCol);
  EXPECT_EQ(F(u, UnitField::Row), k.targetRow);
  EXPECT_EQ(F(u, UnitField::Moved), kMovedThisTurn);
  // Every hex of these maps costs one point.
  const int hexes = HexDistance(1, 1, k.targetCol, k.targetRow);
  EXPECT_EQ(F(u, UnitField::MovesUsed), hexes);
  EXPECT_EQ(F(u, UnitField::Fuel), k.fuel >= 0 ? k.fuel : 99 - hexes);
  EXPECT_EQ(CurUnit, u);
  EXPECT_EQ(StackProblems(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Modes, ExecutorModes,
    ::testing::Values(
        ModeCase{"leg", kLeg, 5, kTargetSoft, 0, {"........", "........", "........"}, 5, 1, 99},
        ModeCase{"tracked", kTracked, 4, kTargetHard, 0, {"........", "........", "........"}, 4, 1, 99},
        // A fuel-limited mode burns what it spends.
        ModeCase{"fuelled", kFuelled, 6, kTargetHard, 0, {"........", "........", "........"}, 6, 1, -1},
        // An aircraft flying 2 hexes with rate 10 pays at least half its rate in fuel.
        ModeCase{"air", kAir, 10, kTargetAir, 1, {"........", "...a....", "........"}, 3, 1, 35},
        ModeCase{"naval", kNaval, 6, kTargetNaval, 0, {"~~~~~~~~", "~~~~~~~~", "~~~~~~~~"}, 5, 2, 99}),
    [](const ::testing::TestParamInfo<ModeCase>& info) { return std::string(info.param.name); });

class Executor : public ::testing::Test {
 protected:
  platform::headless::Session session_;
};

// The executor walks the route a person's move takes and pays what it pays.
TEST_F(Executor, SameRouteAndCostAsAPersonsMove) {
  const std::vector<std::string> rows{"..........", ".ff.fm....", "..r..f....", ".........."};
  struct Trip {
    int col, row, used, fuel;
  };
  auto run = [&](bool person) {
    ExecutorMap(rows);
    Road({{1, 2}, {2, 3}, {3, 3}, {4, 3}});
    const int u = AddMover(1, 1, 2, kFuelled, 6, kTargetHard);
    CurUnit = static_cast<int16_t>(u);
    if (person) {
      BuildMoveRange(0);
      ActionHexCol = 6;
      ActionHexRow = 2;
      Putting_Unit_Down();
    } else {
      AIMoveUnitTo(u, 6, 2);
    }
    return Trip{F(u, UnitField::Col), F(u, UnitField::Row), F(u, UnitField::MovesUsed), F(u, UnitField::Fuel)};
  };
  const Trip person = run(true);
  const Trip computer = run(false);
  EXPECT_EQ(computer.col, person.col);
  EXPECT_EQ(computer.row, person.row);
  EXPECT_EQ(computer.used, person.used);
  EXPECT_EQ(computer.fuel, person.fuel);
  EXPECT_EQ(person.col, 6);
  EXPECT_EQ(StackProblems(), "");
}

TEST_F(Executor, StopsInTheFirstZoneOfControlItEnters) {
  // A corridor along row 1; an enemy on the closed row above casts its zone on it.
  ExecutorMap({"zzzzzzzzzzzz", "............", "zzzzzzzzzzzz"});
  const int enemy = AddMover(3, 6, 0, kLeg, 3);
  const int u = AddMover(1, 1, 1, kLeg, 10);
  BuildEnemyZOC();
  CurUnit = static_cast<int16_t>(u);
  AIMoveUnitTo(u, 10, 1);
  const int col = F(u, UnitField::Col);
  EXPECT_LT(col, 10);
  EXPECT_EQ(ZOCMap(0, col, 1), 1);
  EXPECT_NE(ZOCMap(0, col - 1, 1), 1) << "it stops in the first zone hex entered";
  EXPECT_EQ(F(u, UnitField::Moved), kMovedThisTurn);
  EXPECT_EQ(F(enemy, UnitField::Col), 6);
  EXPECT_EQ(StackProblems(), "");
}

TEST_F(Executor, NeverJoinsTheStackOfAnotherSide) {
  for (const int nation : {3, 4}) {  // at war, neutral
    ExecutorMap({"........", "........", "........"}, 0);
    const int other = AddMover(nation, 3, 1, kLeg, 3);
    const int u = AddMover(1, 2, 1, kLeg, 4);
    CurUnit = static_cast<int16_t>(u);
    AIMoveUnitTo(u, 3, 1);  // one hex: a straight step, no route map in the way
    EXPECT_EQ(F(u, UnitField::Col), 2) << "nation " << nation;
    EXPECT_EQ(HexGroundUnit(3, 1), other);
    EXPECT_EQ(F(other, UnitField::NextInStack), 0);
    EXPECT_EQ(StackProblems(), "");

    // Nor does it walk through one: in a corridor it stops before the stranger's hex.
    ExecutorMap({"zzzzzzzz", "........", "zzzzzzzz"}, 0);
    AddMover(nation, 3, 1, kLeg, 3);
    const int w = AddMover(1, 1, 1, kLeg, 6);
    CurUnit = static_cast<int16_t>(w);
    AIMoveUnitTo(w, 6, 1);
    EXPECT_LT(F(w, UnitField::Col), 3) << "nation " << nation;
    EXPECT_EQ(StackProblems(), "");
  }
}

TEST_F(Executor, FuelLimitsTheWalk) {
  ExecutorMap({"..........", "..........", ".........."});
  const int u = AddMover(1, 1, 1, kFuelled, 6, kTargetHard);
  F(u, UnitField::Fuel) = 2;
  CurUnit = static_cast<int16_t>(u);
  AIMoveUnitTo(u, 7, 1);
  EXPECT_EQ(HexDistance(1, 1, F(u, UnitField::Col), F(u, UnitField::Row)), 2);
  EXPECT_EQ(F(u, UnitField::Fuel), 0);
  // With no fuel left nothing moves.
  F(u, UnitField::Moved) = 0;
  const int col = F(u, UnitField::Col);
  AIMoveUnitTo(u, 7, 1);
  EXPECT_EQ(F(u, UnitField::Col), col);
}

TEST_F(Executor, AFullFriendlyStackIsPassedButNotKept) {
  ExecutorMap({"zzzzzzzz", "........", "zzzzzzzz"});
  const int a = AddMover(1, 3, 1, kLeg, 3, kTargetSoft, 0, 7);
  const int b = AddMover(2, 3, 1, kLeg, 3, kTargetSoft, 0, 7);
  const int u = AddMover(1, 1, 1, kLeg, 2, kTargetSoft, 0, 3);
  CurUnit = static_cast<int16_t>(u);
  AIMoveUnitTo(u, 5, 1);
  // Two steps end on the full stack: the unit is put back on the hex before it.
  EXPECT_EQ(F(u, UnitField::Col), 2);
  EXPECT_EQ(F(u, UnitField::Row), 1);
  EXPECT_EQ(MoveBlockingUnit, HexGroundUnit(3, 1));
  EXPECT_EQ(SelectedCol, 3);
  EXPECT_EQ(SelectedRow, 1);
  EXPECT_EQ(F(u, UnitField::Moved), kMovedThisTurn);
  EXPECT_EQ(F(a, UnitField::Col), 3);
  EXPECT_EQ(F(b, UnitField::Col), 3);
  EXPECT_EQ(StackProblems(), "");
}

TEST_F(Executor, TheUnitItselfDecidesWhetherItMovesAndCurUnitComesBack) {
  ExecutorMap({"........", "........", "........"});
  const int moved = AddMover(1, 6, 0, kLeg, 3);
  F(moved, UnitField::Moved) = kMovedThisTurn;
  const int u = AddMover(1, 1, 1, kLeg, 3);
  // The caller's current unit has moved; the unit passed has not, and moves.
  CurUnit = static_cast<int16_t>(moved);
  AIMoveUnitTo(u, 3, 1);
  EXPECT_EQ(F(u, UnitField::Col), 3);
  EXPECT_EQ(CurUnit, moved);
  // A unit that has moved is left alone, and so is the blocking report.
  MoveBlockingUnit = 5;
  AIMoveUnitTo(moved, 7, 2);
  EXPECT_EQ(F(moved, UnitField::Col), 6);
  EXPECT_EQ(MoveBlockingUnit, 5);
}

TEST_F(Executor, ATargetOffTheMapMovesNothing) {
  ClearMessageBoxHistory();
  ExecutorMap({"........", "........", "........"});
  const int u = AddMover(1, 1, 1, kLeg, 3);
  CurUnit = static_cast<int16_t>(u);
  AIMoveUnitTo(u, 20, 1);
  EXPECT_EQ(F(u, UnitField::Col), 1);
  EXPECT_EQ(F(u, UnitField::Moved), 0);
  // A blocking report left by an earlier move marks the unit finished.
  MoveBlockingUnit = 2;
  AIMoveUnitTo(u, -1, 1);
  EXPECT_EQ(F(u, UnitField::Col), 1);
  EXPECT_EQ(F(u, UnitField::Moved), kMovedNoGoal);
  EXPECT_EQ(CurUnit, u);
  EXPECT_TRUE(MessageBoxHistory().empty());
}

TEST_F(Executor, AShipStopsBeforeTheCoastAndAFreshTransportLandsItsPassenger) {
  ExecutorMap({"~~~~....", "~~~~....", "~~~~...."});
  const int ship = AddMover(1, 1, 1, kNaval, 6, kTargetNaval);
  F(ship, UnitField::Class) = kClassLtCapitalShip;
  CurUnit = static_cast<int16_t>(ship);
  AIMoveUnitTo(ship, 6, 1);
  EXPECT_EQ(HexLayers(F(ship, UnitField::Col), F(ship, UnitField::Row), 0), kTerrainSea);
  EXPECT_EQ(StackProblems(), "");

  // A transport that has not moved this turn lands its passenger on the coast beside it.
  ExecutorMap({"~~~~....", "~~~~....", "~~~~...."});
  NavalTransportInUse(1) = NavalTransportAvailable(1) = 1;
  const int t = AddMover(1, 3, 1, kNaval, 6, kTargetNaval, 0, 6);
  F(t, UnitField::Class) = kClassNavalTransport;
  const int p = AddMover(1, 3, 1, kLeg, 3, kTargetSoft, 0, 6);
  RemoveUnitFromHex(p);
  F(p, UnitField::MapPresence) = kCarried;
  F(p, UnitField::CarriedBy) = static_cast<int16_t>(t);
  F(t, UnitField::Passenger) = static_cast<int16_t>(p);
  CurUnit = static_cast<int16_t>(t);
  AIMoveUnitTo(t, 4, 1);
  EXPECT_EQ(HexGroundUnit(4, 1), p);
  EXPECT_EQ(F(p, UnitField::MapPresence), 0);
  EXPECT_EQ(F(t, UnitField::Strength), 0);
  EXPECT_EQ(NavalTransportInUse(1), 0);
  EXPECT_EQ(StackProblems(), "");
}

TEST_F(Executor, AFreshTransportLandsNoPassengerOnWaterItsMoveTableRefuses) {
  // The transport at (3, 1) sails for (4, 1), a lake or a river beside the sea, the only
  // hex beside it that is not sea: ships may not enter it, nor may the passenger's leg
  // mode. The passenger stays aboard under both transport rules.
  for (const int rule : {0, 1}) {
    for (const char water : {'w', 'r'}) {
      const std::string what =
          std::string("terrain ") + water + ", NavalTransport " + std::to_string(rule);
      ExecutorMap({"~~~~~...", std::string("~~~~") + water + "...", "~~~~~..."});
      for (int g = 0; g <= 2; ++g)
        for (const int t : {kTerrainRiver, kTerrainLake}) MoveCostTable(t, kLeg, g) = 255;
      NavalTransport = static_cast<uint8_t>(rule);
      NavalTransportInUse(1) = NavalTransportAvailable(1) = 1;
      const int t = AddMover(1, 3, 1, kNaval, 6, kTargetNaval, 0, 6);
      F(t, UnitField::Class) = kClassNavalTransport;
      const int p = AddMover(1, 3, 1, kLeg, 3, kTargetSoft, 0, 6);
      RemoveUnitFromHex(p);
      F(p, UnitField::MapPresence) = kCarried;
      F(p, UnitField::CarriedBy) = static_cast<int16_t>(t);
      F(t, UnitField::Passenger) = static_cast<int16_t>(p);
      CurUnit = static_cast<int16_t>(t);
      AIMoveUnitTo(t, 4, 1);
      EXPECT_EQ(F(p, UnitField::MapPresence), kCarried) << what;
      EXPECT_EQ(F(t, UnitField::Passenger), p) << what;
      EXPECT_GT(F(t, UnitField::Strength), 0) << what;
      EXPECT_EQ(HexGroundUnit(4, 1), 0) << what;
      EXPECT_EQ(StackProblems(), "") << what;
    }
  }
}

TEST_F(Executor, ALandUnitSteppingIntoTheSeaBoardsATransport) {
  InstallFreighterEquipment();
  ExecutorMap({"...~~~...", "...~~~...", "...~~~..."});
  NewUnit.Redim(basic::Dim(0, UnitFieldMax));
  SideNavalTransport(1, TransportField::Equipment) = 1;
  NavalTransport = 0;
  NavalTransportAvailable(1) = 1;
  TurnNumber = 3;
  ASSERT_TRUE(OpenUnitNameFile());
  ASSERT_TRUE(OpenFreshBombFile());
  const int u = AddMover(1, 2, 1, kLeg, 3, kTargetSoft);
  CurUnit = static_cast<int16_t>(u);
  AIMoveUnitTo(u, 3, 1);
  EXPECT_EQ(F(u, UnitField::MapPresence), kCarried);
  EXPECT_EQ(F(u, UnitField::Moved), kMovedThisTurn);
  const int t = F(u, UnitField::CarriedBy);
  ASSERT_TRUE(IsUnit(t));
  EXPECT_EQ(HexGroundUnit(3, 1), t);
  EXPECT_EQ(NavalTransportInUse(1), 1);
  EXPECT_EQ(CurUnit, u);
  EXPECT_EQ(StackProblems(), "");
  platform::files::CloseAll();
}


TEST_F(Executor, MeetingAnEnemyFromAZoneOfControlHoldsTheUnit) {
  ExecutorMap({"zzzzzzzz", "........", "zzzzzzzz"});
  const int enemy = AddMover(3, 3, 1, kLeg, 3);
  const int u = AddMover(1, 2, 1, kLeg, 4);
  BuildEnemyZOC();
  ASSERT_EQ(ZOCMap(0, 2, 1), 1);
  CurUnit = static_cast<int16_t>(u);
  AIMoveUnitTo(u, 5, 1);
  EXPECT_EQ(F(u, UnitField::Col), 2);
  EXPECT_EQ(MoveBlockingUnit, -98);
  EXPECT_EQ(F(enemy, UnitField::Strength), 10) << "an owned hex is not attacked on the way";
  EXPECT_EQ(StackProblems(), "");
}

TEST_F(Executor, AUnitThatCouldNotLeaveAFullStackBehindIsMarkedFinished) {
  for (const int targetCol : {4, 6}) {  // no retry below 4 hexes; a retry that fails
    ExecutorMap({"zzzzzzzz", "........", "zzzzzzzz"});
    const int a = AddMover(1, 2, 1, kLeg, 3, kTargetSoft, 0, 8);
    AddMover(1, 2, 1, kLeg, 3, kTargetSoft, 0, 6);
    const int u = AddMover(1, 1, 1, kLeg, 1, kTargetSoft, 0, 5);
    CurUnit = static_cast<int16_t>(u);
    AIMoveUnitTo(u, targetCol, 1);
    EXPECT_EQ(F(u, UnitField::Col), 1) << targetCol;
    EXPECT_EQ(F(u, UnitField::MovesUsed), 0);
    EXPECT_EQ(F(u, UnitField::Moved), kMovedNoGoal);
    EXPECT_EQ(MoveBlockingUnit, HexGroundUnit(2, 1));
    // Each pass starts with no stack selected; the retry's pass may not reach it.
    if (targetCol == 4) {
      EXPECT_EQ(SelectedCol, 2);
    }
    EXPECT_EQ(F(a, UnitField::Col), 2);
    EXPECT_EQ(StackProblems(), "");
  }
}

TEST_F(Executor, AnAircraftStaysWhenItCouldNotFlyBackToAnAirfield) {
  for (const int airfieldCol : {13, 12}) {
    std::string row(14, '.');
    row[airfieldCol] = 'a';
    ExecutorMap({std::string(14, '.'), row, std::string(14, '.')});
    BuildAirfieldTable();
    UpdateAirfieldSides();
    BuildOwnAirfieldList();
    const int u = AddMover(1, 1, 1, kAir, 10, kTargetAir, 1);
    F(u, UnitField::Fuel) = 10;
    CurUnit = static_cast<int16_t>(u);
    AIMoveUnitTo(u, 7, 1);
    // Fuel 10 less 6 hexes must cover the way from the target to the airfield less one.
    EXPECT_EQ(F(u, UnitField::Col), airfieldCol == 13 ? 1 : 7) << "airfield in column " << airfieldCol;
    EXPECT_EQ(StackProblems(), "");
  }
}

TEST_F(Executor, WeakArtilleryKeepsOutOfReachOfEnemyAircraft) {
  for (const int strength : {1, 4}) {
    ExecutorMap({"............", "............", "............"});
    const int plane = AddMover(3, 10, 1, kAir, 10, kTargetAir, 1);
    F(plane, UnitField::Fuel) = 5;  // reaches the hexes within 4 of it
    const int u = AddMover(1, 1, 1, kLeg, 5, kTargetSoft, 0, strength);
    F(u, UnitField::Class) = kClassArtillery;
    CurUnit = static_cast<int16_t>(u);
    AIMoveUnitTo(u, 6, 1);
    if (strength == 1) {
      EXPECT_EQ(F(u, UnitField::Col), 1);
      EXPECT_EQ(F(u, UnitField::Moved), kMovedNoGoal);
    } else {
      EXPECT_EQ(F(u, UnitField::Col), 6);
    }
  }
}

}  // namespace
}  // namespace game
