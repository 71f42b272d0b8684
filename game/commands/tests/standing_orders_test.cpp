// Standing orders at the end of the turn, the nearby-enemy test, the group display and
// the rail move of the selected unit.

#include <gtest/gtest.h>

#include "game/commands/command_services.h"
#include "game/commands/map_clicks.h"
#include "game/commands/standing_orders.h"
#include "game/commands/tests/orders_fixture.h"
#include "game/commands/turn_sequence.h"
#include "game/setup/scenario_state.h"
#include "game/view/main_window.h"
#include "game/view/solver_labels.h"
#include "game/world/hex_stacks.h"
#include "game/world/map_state.h"
#include "game/world/objective_fields.h"
#include "game/world/road_net_distances.h"
#include "game/world/tests/world_windows_fixture.h"
#include "platform/files/file_numbers.h"
#include "platform/headless/session.h"

namespace game {
namespace {

using namespace testing;

// An empty unit table and empty hex stacks.
void FreshUnits() {
  RedimUnitTables(0);
  for (int c = 0; c <= MapMaxCol; ++c)
    for (int r = 0; r <= MapMaxRow; ++r) HexGroundUnit(c, r) = HexAirUnit(c, r) = 0;
}

class StandingOrders : public ::testing::Test {
 protected:
  void SetUp() override {
    OrdersMap({"............", "............", "............"});
    CurSide = 1;
    CurNation = 1;
  }
  // A core infantry unit of nation 1 with a standing order.
  int Ordered(int col, int row, int orders, int destCol, int destRow, int rate = 3) {
    const int u = AddMover(1, col, row, kLeg, rate);
    UnitData(u, UnitField::Orders) = static_cast<int16_t>(orders);
    UnitData(u, UnitField::DestCol) = static_cast<int16_t>(destCol);
    UnitData(u, UnitField::DestRow) = static_cast<int16_t>(destRow);
    UnitData(u, UnitField::Core) = kCoreUnit;
    return u;
  }
  // The next turn of the side: every unit may move again.
  static void NewTurn() {
    for (int u = 1; u <= UnitCount; ++u) {
      UnitData(u, UnitField::Moved) = 0;
      UnitData(u, UnitField::MovesUsed) = 0;
    }
  }
};

TEST_F(StandingOrders, GoToMovesOnLaterTurnsThenHoldsAndIsBroughtBack) {
  platform::headless::Session s;
  const int u = Ordered(1, 1, kOrdersGoTo, 10, 1);
  const size_t shown = MessageWindowHistory().size();
  std::vector<int> columns;
  for (int turn = 1; turn <= 4 && UnitData(u, UnitField::Orders) == kOrdersGoTo; ++turn) {
    NewTurn();
    StandingOrdersMove();
    columns.push_back(UnitData(u, UnitField::Col));
    EXPECT_EQ(CurUnit, 0);  // no row beyond the table stays selected
  }
  EXPECT_EQ(columns, (std::vector<int>{4, 7, 10}));
  EXPECT_EQ(UnitData(u, UnitField::Row), 1);
  EXPECT_EQ(HexGroundUnit(10, 1), u);
  ASSERT_EQ(MessageWindowHistory().size(), shown + 1);
  EXPECT_EQ(MessageWindowHistory().back(), "Unit: 1\rreached target.");
  EXPECT_FALSE(MessageWindow().IsLoaded());
  EXPECT_EQ(UnitData(u, UnitField::Orders), kOrdersHold);

  // Pushed off its hold hex, it is brought back at the end of the turn, silently.
  RemoveUnitFromHex(u);
  PutUnitInHex(8, 1, u);
  NewTurn();
  StandingOrdersMove();
  EXPECT_EQ(UnitData(u, UnitField::Col), 10);
  EXPECT_EQ(UnitData(u, UnitField::Orders), kOrdersHold);
  EXPECT_EQ(MessageWindowHistory().size(), shown + 1);
}

TEST_F(StandingOrders, WhichUnitsMoveAndWhatBecomesOfTheirOrders) {
  platform::headless::Session s;
  struct Case {
    const char* name;
    std::function<int()> setUp;
    int col, orders;  // afterwards
    bool announced;
  };
  const std::vector<Case> cases = {
      {"go-to already on its destination: skipped", [this] { return Ordered(5, 1, kOrdersGoTo, 5, 1); }, 5,
       kOrdersGoTo, false},
      {"done this turn: cleared", [this] { return Ordered(5, 1, kOrdersDone, 9, 1); }, 5, kOrdersNone, false},
      {"computer order: untouched", [this] { return Ordered(5, 1, kOrdersAttack, 9, 1); }, 5, kOrdersAttack, false},
      {"already moved: stays, order kept", [this] {
         const int u = Ordered(5, 1, kOrdersGoTo, 9, 1);
         UnitData(u, UnitField::Moved) = 1;
         return u;
       },
       5, kOrdersGoTo, false},
      {"already moved, its unset destination is where it stands: arrival announced", [this] {
         const int u = Ordered(5, 1, kOrdersGoTo, 0, 1);
         UnitData(u, UnitField::Moved) = 1;
         return u;
       },
       5, kOrdersHold, true},
      {"auxiliary unit arriving drops its order", [this] {
         const int u = Ordered(5, 1, kOrdersGoTo, 7, 1);
         UnitData(u, UnitField::Core) = kAuxiliaryUnit;
         return u;
       },
       7, kOrdersNone, true},
      {"destination off the map: cancelled", [this] { return Ordered(5, 1, kOrdersGoTo, 40, 1); }, 5, kOrdersNone,
       false},
      {"unset destination column: holds where it stands", [this] { return Ordered(5, 1, kOrdersHold, 0, 1); }, 5,
       kOrdersHold, false},
      {"no move possible: cancelled", [this] {
         const int u = Ordered(5, 1, kOrdersGoTo, 9, 1);
         UnitData(u, UnitField::MoveRate) = 0;
         return u;
       },
       5, kOrdersNone, false},
      // Outside a world game a unit off the map as a boarded one rides a train: it keeps
      // its order for when it stands on the map again.
      {"riding a train: skipped, order kept", [this] {
         const int train = AddMover(1, 5, 1, kMoveModeRail, 3);
         UnitData(train, UnitField::Class) = kClassGroundTransport;
         const int u = Ordered(5, 1, kOrdersGoTo, 9, 1);
         BoardTransport(train, u);
         return u;
       },
       5, kOrdersGoTo, false},
      {"off the map awaiting its arrival: skipped, order kept", [this] {
         const int u = Ordered(5, 1, kOrdersGoTo, 9, 1);
         RemoveUnitFromHex(u);
         UnitData(u, UnitField::MapPresence) = kOffMapAboard;
         return u;
       },
       5, kOrdersGoTo, false},
      {"other side: untouched", [this] {
         const int u = Ordered(5, 1, kOrdersGoTo, 9, 1);
         UnitData(u, UnitField::Side) = 2;
         return u;
       },
       5, kOrdersGoTo, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OrdersMap({"............", "............", "............"});
    CurSide = 1;
    CurNation = 1;
    const size_t before = MessageWindowHistory().size();
    const int u = c.setUp();
    StandingOrdersMove();
    EXPECT_EQ(UnitData(u, UnitField::Col), c.col);
    EXPECT_EQ(UnitData(u, UnitField::Orders), c.orders);
    EXPECT_EQ(MessageWindowHistory().size() > before, c.announced);
  }
}

TEST_F(StandingOrders, WorldGameDestinationsAreWorldHexes) {
  platform::headless::Session s;
  ScenarioType = 2;
  SectorCol = 1;
  SectorRow = 2;
  SectorWidth = 20;
  SectorHeight = 20;
  // World hex (29, 41) is window hex (9, 1).
  const int u = Ordered(5, 1, kOrdersGoTo, 29, 41, 6);
  // An unset row takes the unit's own world row, not row 0 of the world.
  const int v = Ordered(2, 1, kOrdersGoTo, 22, 0, 6);
  StandingOrdersMove();
  EXPECT_EQ(UnitData(u, UnitField::Col), 9);
  EXPECT_EQ(UnitData(u, UnitField::Row), 1);
  EXPECT_EQ(UnitData(v, UnitField::Orders), kOrdersHold);
  EXPECT_EQ(UnitData(v, UnitField::DestRow), 41);
  ScenarioType = 1;
  SectorCol = SectorRow = 0;
}

// A unit outside the loaded window whose world column or row is a multiple of the
// sector size: the window whose middle sector holds it shows its hex, and it moves.
// World hex (c, r) is window hex (c - 4 x sc, r - 2 x sr) of window (sc, sr).
TEST_F(StandingOrders, AWorldUnitOnASectorsEdgeIsBroughtIntoAWindowAndMoves) {
  platform::headless::Session s;
  struct Case {
    const char* what;
    int col, row;              // the unit's world hex
    int destCol, destRow;      // its destination, a world hex
    int sectorCol, sectorRow;  // the window that shows it
  };
  const Case cases[] = {
      {"a column of a sector's edge", 8, 3, 10, 3, 1, 0},
      {"a row of a sector's edge", 6, 2, 6, 4, 0, 0},
      {"a column and a row of a sector's edge", 8, 4, 9, 5, 1, 1},
      {"inside a sector", 9, 3, 11, 3, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteSmallWorld();
    OrdersMap(std::vector<std::string>(7, std::string(13, '.')));
    ScenarioType = 2;
    // Window (3, 1) is the one loaded; no unit stands in it.
    SectorCol = SectorColSaved = 3;
    SectorRow = SectorRowSaved = 1;
    CurSide = 1;
    CurNation = 1;
    for (int side = 1; side <= SideCount; ++side) SideIsAI(side) = 1;
    const int u = Ordered(1, 1, kOrdersGoTo, c.destCol, c.destRow, 6);
    RemoveUnitFromHex(u);
    UnitData(u, UnitField::MapPresence) = kOffMapAboard;
    UnitData(u, UnitField::Col) = static_cast<int16_t>(c.col);
    UnitData(u, UnitField::Row) = static_cast<int16_t>(c.row);
    const size_t before = MessageWindowHistory().size();
    StandingOrdersMove();
    EXPECT_EQ(SectorCol, c.sectorCol);
    EXPECT_EQ(SectorRow, c.sectorRow);
    EXPECT_EQ(UnitData(u, UnitField::MapPresence), kOnMap);
    EXPECT_EQ(UnitData(u, UnitField::Col), c.destCol - 4 * c.sectorCol);
    EXPECT_EQ(UnitData(u, UnitField::Row), c.destRow - 2 * c.sectorRow);
    EXPECT_EQ(UnitData(u, UnitField::Orders), kOrdersHold);
    EXPECT_EQ(MessageWindowHistory().size(), before + 1);
    platform::files::CloseAll();
  }
  ScenarioType = 1;
  SectorCol = SectorRow = SectorColSaved = SectorRowSaved = 0;
}

// In a world game a train's rider outside the window keeps its order and loads no
// window: no window's load would set it down.
TEST_F(StandingOrders, AWorldTrainsRiderLoadsNoWindow) {
  platform::headless::Session s;
  WriteSmallWorld();
  OrdersMap(std::vector<std::string>(7, std::string(13, '.')));
  ScenarioType = 2;
  SectorCol = SectorColSaved = 3;
  SectorRow = SectorRowSaved = 1;
  CurSide = 1;
  CurNation = 1;
  for (int side = 1; side <= SideCount; ++side) SideIsAI(side) = 1;
  const int train = AddMover(1, 1, 1, kMoveModeRail, 3);
  UnitData(train, UnitField::Class) = kClassGroundTransport;
  const int u = Ordered(1, 1, kOrdersGoTo, 11, 3, 6);
  BoardTransport(train, u);
  RemoveUnitFromHex(train);
  for (int k : {train, u}) {
    UnitData(k, UnitField::MapPresence) = kOffMapAboard;
    UnitData(k, UnitField::Col) = 9;
    UnitData(k, UnitField::Row) = 3;
  }
  StandingOrdersMove();
  EXPECT_EQ(SectorCol, 3);
  EXPECT_EQ(SectorRow, 1);
  EXPECT_EQ(UnitData(u, UnitField::MapPresence), kOffMapAboard);
  EXPECT_EQ(UnitData(u, UnitField::Orders), kOrdersGoTo);
  platform::files::CloseAll();
  ScenarioType = 1;
  SectorCol = SectorRow = SectorColSaved = SectorRowSaved = 0;
}

TEST_F(StandingOrders, EndTurnGoesOnWhateverTheUnitsAskedDuringThePass) {
  platform::headless::Session s;
  Ordered(1, 1, kOrdersGoTo, 3, 1);
  // The player confirmed the end of the turn; a question of the pass answered No
  // leaves LastAnswer 0 inside it, but the confirmation stands afterwards.
  LastAnswer = 1;
  StandingOrdersMove();
  EXPECT_EQ(LastAnswer, 1);
}

TEST_F(StandingOrders, EnemyNearUnitLooksOneToSixteenHexesAway) {
  OrdersMap({std::string(24, '.'), std::string(24, '.'), std::string(24, '.')});
  CurSide = 1;
  CurNation = 1;
  for (int c = 0; c <= MapMaxCol; ++c)
    for (int r = 0; r <= MapMaxRow; ++r) SpotMap(1, c, r) = 1;
  const int u = AddMover(1, 2, 1, kLeg, 3);
  CurUnit = static_cast<int16_t>(u);
  struct Case {
    int enemyCol;  // -1 none
    int16_t near;
  };
  for (const Case& c : {Case{-1, 0}, Case{2, 0}, Case{5, 1}, Case{18, 1}, Case{19, 0}}) {
    SCOPED_TRACE(c.enemyCol);
    FreshUnits();
    AddMover(1, 2, 1, kLeg, 3);
    if (c.enemyCol >= 0) AddMover(3, c.enemyCol, 1, kLeg, 3);
    int16_t near = -5;
    EnemyNearUnit(near);
    EXPECT_EQ(near, c.near);
  }
}

TEST_F(StandingOrders, GroupMarksTheDivisionOrTheHeadquartersChain) {
  // Division of artillery leader 1: units naming it as leader, of its side, in play.
  const int leader = AddMover(1, 1, 1, kLeg, 3);
  UnitData(leader, UnitField::Class) = kClassArtillery;
  const int member = AddMover(1, 3, 1, kLeg, 3);
  UnitData(member, UnitField::DivisionLeader) = static_cast<int16_t>(leader);
  const int late = AddMover(1, 5, 1, kLeg, 3);
  UnitData(late, UnitField::DivisionLeader) = static_cast<int16_t>(leader);
  UnitData(late, UnitField::EntryTurn) = 9;
  const int other = AddMover(1, 7, 1, kLeg, 3);
  CurUnit = static_cast<int16_t>(member);
  MarkGroupUnits();
  EXPECT_EQ(MoveCostMap(1, 1), 1);
  EXPECT_EQ(MoveCostMap(3, 1), 1);
  EXPECT_EQ(MoveCostMap(5, 1), 0);
  EXPECT_EQ(MoveCostMap(7, 1), 0);
  EXPECT_EQ(CurUnit, member);
  EXPECT_EQ(MapViewMode(), 0);
  EXPECT_EQ(OverlayKind, 1);

  // A unit of no division shows nothing lit but the objective it targets.
  ObjectiveCount = 1;
  Objectives.Redim(basic::Dim(0, 1), basic::Dim(0, 5));
  Objectives(1, ObjectiveField::Col) = 9;
  Objectives(1, ObjectiveField::Row) = 2;
  UnitData(other, UnitField::TargetObjective) = 1;
  CurUnit = static_cast<int16_t>(other);
  MarkGroupUnits();
  for (int c = 0; c <= MapMaxCol; ++c)
    for (int r = 0; r <= MapMaxRow; ++r) EXPECT_EQ(MoveCostMap(c, r), 0);
  EXPECT_EQ(UnitData(0, UnitField::Col), 9);
  EXPECT_EQ(UnitData(0, UnitField::Row), 2);
  EXPECT_EQ(CurUnit, other);

  // A headquarters: units under it, and under those, down the chain.
  const int hq = AddMover(1, 9, 0, kLeg, 3);
  UnitData(hq, UnitField::Class) = kClassHeadquarters;
  UnitData(leader, UnitField::DivisionLeader) = static_cast<int16_t>(hq);
  CurUnit = static_cast<int16_t>(hq);
  MarkGroupUnits();
  EXPECT_EQ(MoveCostMap(9, 0), 1);
  EXPECT_EQ(MoveCostMap(1, 1), 1);  // level 1
  EXPECT_EQ(MoveCostMap(3, 1), 1);  // level 2
  EXPECT_EQ(MoveCostMap(5, 1), 1);  // entry turn does not matter here
  EXPECT_EQ(MoveCostMap(7, 1), 0);
}

TEST_F(StandingOrders, GKeyShowsTheDivisionsFormationAndMarksIt) {
  platform::headless::Session s;
  MainWindow().Load();
  OrdersMap({"................", "................", "................"});
  CurSide = 1;
  CurNation = 1;
  const int leader = AddMover(1, 2, 1, kLeg, 3);
  UnitData(leader, UnitField::Class) = kClassArtillery;
  UnitData(leader, UnitField::DivisionLeader) = static_cast<int16_t>(leader);
  const int near = AddMover(1, 4, 1, kLeg, 3);
  UnitData(near, UnitField::DivisionLeader) = static_cast<int16_t>(leader);
  const int far = AddMover(1, 10, 1, kLeg, 3);
  UnitData(far, UnitField::DivisionLeader) = static_cast<int16_t>(leader);
  CurUnit = static_cast<int16_t>(leader);
  int key = 'G';
  MainWindow().Form_KeyDown(key, 0);
  // Both members stand within reach (12 hexes) of the leader; the mean is that of the
  // leader and all members.
  EXPECT_EQ(TraceLabelCaption(), "Formed(5,1)");
  EXPECT_EQ(MoveCostMap(2, 1), 1);
  EXPECT_EQ(MoveCostMap(4, 1), 1);
  EXPECT_EQ(MoveCostMap(10, 1), 1);
  EXPECT_EQ(CurUnit, leader);

  UnitData(near, UnitField::Col) = 15;
  UnitData(far, UnitField::Col) = 15;
  DivisionDisplay();
  EXPECT_EQ(TraceLabelCaption(), "Scattered(10,1)");
}

TEST_F(StandingOrders, RailMovePreparationByRule) {
  OwnAll(1);
  const int u = AddMover(1, 2, 1, kLeg, 3);
  Road({{2, 1}, {3, 1}, {4, 1}}, 2);
  CurUnit = static_cast<int16_t>(u);

  RailMovementRule = 0;
  AutoMoveSelected();
  EXPECT_EQ(PendingUnitAction, -1);
  EXPECT_EQ(MapViewMode(), -1);
  EXPECT_EQ(OverlayKind, kRailMoveRadius);
  EXPECT_EQ(MoveCostMap(4, 1), 3);

  // Rail units: the neighbouring free trains of the side are marked; the view is left
  // as it is.
  PendingUnitAction = 0;
  SetMapViewMode(0);
  OverlayKind = 5;
  RailMovementRule = 1;
  const int train = AddMover(1, 3, 1, 9, 10);
  UnitData(train, UnitField::Class) = kClassGroundTransport;
  const int busy = AddMover(1, 1, 1, 9, 10);
  UnitData(busy, UnitField::Class) = kClassGroundTransport;
  UnitData(busy, UnitField::Passenger) = static_cast<int16_t>(train);
  CurUnit = static_cast<int16_t>(u);
  AutoMoveSelected();
  EXPECT_EQ(PendingUnitAction, -1);
  EXPECT_EQ(MoveCostMap(3, 1), 1);
  EXPECT_EQ(MoveCostMap(1, 1), 0);
  EXPECT_EQ(MapViewMode(), 0);
  EXPECT_EQ(OverlayKind, 5);

  // Nothing for an air or naval transport.
  PendingUnitAction = 0;
  UnitData(u, UnitField::Class) = kClassNavalTransport;
  AutoMoveSelected();
  EXPECT_EQ(PendingUnitAction, 0);
}

}  // namespace
}  // namespace game
