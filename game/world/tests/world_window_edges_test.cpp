// A world window's column 0 and row 0 show no hex of the world: a person's move, the
// computer's move and a bought unit's placement never end there. The same hexes of a
// single map are marked and taken as any other, so each case is tried on both.

#include <gtest/gtest.h>

#include <string>

#include "game/combat/combat_records.h"
#include "game/commands/map_clicks.h"
#include "game/commands/tests/orders_fixture.h"
#include "game/opponent/ai_searches.h"
#include "game/opponent/move_executor.h"
#include "game/opponent/opponent.h"
#include "game/opponent/unit_decisions.h"
#include "game/screens/force_tables.h"
#include "game/view/main_window.h"
#include "game/world/carriers.h"
#include "game/world/engine.h"
#include "game/world/stack_check.h"
#include "game/world/world_objectives.h"
#include "game/world/world_sectors.h"
#include "platform/headless/session.h"
#include "world_windows_fixture.h"

namespace game {
namespace {

namespace ui = platform::ui;

int16_t& F(int u, UnitField f) {
  return UnitData(u, f);
}

bool OnTheEdge(int col, int row) {
  return col == 0 || row == 0;
}

class WorldWindowEdges : public ::testing::Test {
 protected:
  // Window (0, 0) of the small world (columns 0 to 12, rows 0 to 6, all clear), loaded
  // at turn 1, played as a world game or, for the comparison, as a single map. Side 1
  // (nation 1) moves, played by a person; every hex is seen and owned by nation 1.
  void Load(bool world) {
    testing::WriteSmallWorld();
    MainWindow().Load();
    testing::ResetOrders();
    ScenarioType = 2;
    TurnNumber = 1;
    ViewMode = 0;
    StrategicViewOn = 0;
    SectorCol = SectorRow = SectorColSaved = SectorRowSaved = 0;
    testing::MakeMap(3 * testing::kSmallWorld.width, 3 * testing::kSmallWorld.height);
    testing::MakeNations({1, 2});
    SideIsAI.Redim(basic::Dim(0, SideCount));
    NationAI.Redim(basic::Dim(0, NationCount));
    RailPointsUsed.Redim(basic::Dim(0, NationCount));
    RedimUnitTables(0);
    WorldObjectivePos.Erase();
    ASSERT_TRUE(LoadMapSector());
    ScenarioType = static_cast<int16_t>(world ? 2 : 1);
    testing::MakeMoveTables();
    testing::OwnAll(1);
    StackLimit = 15;
    GroundCondition = 0;
    WeatherRules = 0;
    MoveCostMapMode = 0;
    CostMapTargetCol = CostMapTargetRow = -1;
    HexGroundUnit.Redim(basic::Dim(0, MapMaxCol), basic::Dim(0, MapMaxRow));
    HexAirUnit.Redim(basic::Dim(0, MapMaxCol), basic::Dim(0, MapMaxRow));
    ZOCMap.Redim(basic::Dim(0, 1), basic::Dim(0, MapMaxCol), basic::Dim(0, MapMaxRow));
    SpotMap.Redim(basic::Dim(0, 1), basic::Dim(0, MapMaxCol), basic::Dim(0, MapMaxRow));
    for (int c = 0; c <= MapMaxCol; ++c)
      for (int r = 0; r <= MapMaxRow; ++r) SpotMap(1, c, r) = 1;
    NavalTransportAvailable.Redim(basic::Dim(0, SideCount));
    NavalTransportInUse.Redim(basic::Dim(0, SideCount));
    BuildHangarTable();
    CurSide = 1;
    CurNation = 1;
    CurUnit = 0;
    MoveBlockingUnit = AITargetUnit = 0;
    AIDelay = 0;
    NewsKind = 0;
    TargetHexMode = 0;
    DepotPlacementMode = 0;
    UnitListMode = 0;
    NewUnitPending = 0;
    HexChoosingMode = 0;
  }
  void TearDown() override {
    platform::files::CloseAll();
    ScenarioType = 1;
    AITurnRunning = 0;
  }

  // Clicks the middle of a hex of the map, as a person does.
  static void ClickHex(int col, int row) {
    int x = 0, y = 0;
    HexToPixel(col, row, x, y);
    x += HexColStep / 2;
    y += HexRowStep / 2;
    int c = 0, r = 0;
    PixelToHex(x, y, c, r);
    ASSERT_EQ(c, col);
    ASSERT_EQ(r, row);
    MainWindow().Picture1_MouseDown(ui::vbLeftButton, 0,
                                    static_cast<float>(x - ScrollCol * HexColStep),
                                    static_cast<float>(y - ScrollRow * HexRowStep));
  }
  // The hexes of column 0 and row 0 that the move-cost map marks within `low` to `high`.
  static int EdgeMarks(int low, int high) {
    int marks = 0;
    for (int c = 0; c <= MapMaxCol; ++c)
      for (int r = 0; r <= MapMaxRow; ++r)
        if (OnTheEdge(c, r) && MoveCostMap(c, r) >= low && MoveCostMap(c, r) <= high) ++marks;
    return marks;
  }

  platform::headless::Session session_;
};

// A unit beside column 0 and row 0 is picked by a click and shown its range; a click
// on column 0 then moves it there on a single map and nowhere in a world game.
TEST_F(WorldWindowEdges, APersonsMoveLandsOnlyOnHexesOfTheWorld) {
  struct Case {
    const char* what;
    bool world, aircraft;
    int navalAirRules;
  };
  const Case cases[] = {
      {"a land unit in a world game", true, false, 0},
      {"an aircraft in a world game", true, true, 0},
      {"an aircraft under the naval and air rules in a world game", true, true, 1},
      {"a land unit on a single map", false, false, 0},
      {"an aircraft on a single map", false, true, 0},
      {"an aircraft under the naval and air rules on a single map", false, true, 1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    ASSERT_NO_FATAL_FAILURE(Load(k.world));
    NavalAirRules = static_cast<int16_t>(k.navalAirRules);
    const int u = k.aircraft ? testing::AddMover(1, 1, 1, testing::kAir, 4, kTargetAir, kLayerAir)
                             : testing::AddMover(1, 1, 1, testing::kLeg, 4, kTargetSoft);
    ASSERT_NO_FATAL_FAILURE(ClickHex(1, 1));
    ASSERT_EQ(CurUnit, u);
    EXPECT_GE(MoveCostMap(2, 2), 1);
    EXPECT_LE(MoveCostMap(2, 2), OverlayKind);
    if (k.world)
      EXPECT_EQ(EdgeMarks(1, OverlayKind), 0);
    else
      EXPECT_GT(EdgeMarks(1, OverlayKind), 0);

    ASSERT_NO_FATAL_FAILURE(ClickHex(0, 1));
    const int col = F(u, UnitField::Col), row = F(u, UnitField::Row);
    if (k.world) {
      EXPECT_EQ(col, 1);
      EXPECT_EQ(row, 1);
      EXPECT_EQ(F(u, UnitField::MovesUsed), 0);
    } else {
      EXPECT_EQ(col, 0);
      EXPECT_EQ(row, 1);
    }
    EXPECT_EQ(FirstUnitInStack(F(u, UnitField::StackLayer), col, row), u);
    EXPECT_TRUE(FindStackFaults().empty()) << DescribeStackFaults(FindStackFaults());
  }
}

// The computer's move toward a hex of column 0 or row 0 ends beside it in a world game
// and on it on a single map, from one step away and from across the window.
TEST_F(WorldWindowEdges, TheComputersMoveLandsOnlyOnHexesOfTheWorld) {
  struct Case {
    const char* what;
    bool world;
    int fromCol, fromRow, toCol, toRow;
  };
  const Case cases[] = {
      {"one step onto column 0, world", true, 1, 2, 0, 2},
      {"a route onto row 0, world", true, 5, 4, 5, 0},
      {"a route onto the corner, world", true, 3, 3, 0, 0},
      {"one step onto column 0, single map", false, 1, 2, 0, 2},
      {"a route onto row 0, single map", false, 5, 4, 5, 0},
      {"a route onto the corner, single map", false, 3, 3, 0, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    ASSERT_NO_FATAL_FAILURE(Load(k.world));
    AITurnRunning = -1;
    const int u = testing::AddMover(1, k.fromCol, k.fromRow, testing::kLeg, 6, kTargetSoft);
    CurUnit = static_cast<int16_t>(u);
    AIMoveUnitTo(u, k.toCol, k.toRow);
    const int col = F(u, UnitField::Col), row = F(u, UnitField::Row);
    if (k.world) {
      EXPECT_FALSE(OnTheEdge(col, row)) << col << "," << row;
      EXPECT_EQ(HexDistance(col, row, k.toCol, k.toRow), 1) << col << "," << row;
    } else {
      EXPECT_EQ(col, k.toCol);
      EXPECT_EQ(row, k.toRow);
    }
    EXPECT_EQ(HexGroundUnit(col, row), u);
    EXPECT_TRUE(FindStackFaults().empty()) << DescribeStackFaults(FindStackFaults());
  }
}

// The ring searches that choose a hex for a unit (a ship's next hex, a sea hex to board
// from, the embarkation marks) offer no hex of column 0 or row 0 in a world game: there,
// as in a window built from sectors, column 0 and row 0 are sea, and so is the hex east
// of the unit at (1, 1); every other hex is clear land.
TEST_F(WorldWindowEdges, NoRingSearchOffersAHexOffTheWorld) {
  struct Case {
    const char* what;
    bool world;
    int selector;
    bool ship;  // the unit searching is a ship at sea, else a land unit
  };
  const Case cases[] = {
      {"a ship's first free hex, world", true, 0, true},
      {"the first free sea hex, world", true, 40, false},
      {"the embarkation marks, world", true, 45, false},
      {"a ship's first free hex, single map", false, 0, true},
      {"the first free sea hex, single map", false, 40, false},
      {"the embarkation marks, single map", false, 45, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    ASSERT_NO_FATAL_FAILURE(Load(k.world));
    NavalTransport = 0;
    for (int c = 0; c <= MapMaxCol; ++c)
      for (int r = 0; r <= MapMaxRow; ++r)
        HexLayers(c, r, 0) = OnTheEdge(c, r) ? kTerrainSea : kTerrainClear;
    HexLayers(2, 1, 0) = kTerrainSea;
    if (k.ship) HexLayers(1, 1, 0) = kTerrainSea;
    const int u = k.ship ? testing::AddMover(1, 1, 1, testing::kNaval, 6, kTargetNaval)
                         : testing::AddMover(1, 1, 1, testing::kLeg, 4, kTargetSoft);
    CurUnit = static_cast<int16_t>(u);
    MoveCostMap.Redim(basic::Dim(0, MapMaxCol), basic::Dim(0, MapMaxRow));
    int col = 1, row = 1, aux = 0, found = 0;
    SearchHexRings(col, row, 1, k.selector, aux, found);
    if (k.selector == 45) {
      EXPECT_EQ(MoveCostMap(2, 1), 1);  // the sea hex beside, in the world
      if (k.world)
        EXPECT_EQ(EdgeMarks(1, 1), 0);
      else
        EXPECT_GT(EdgeMarks(1, 1), 0);
    } else {
      ASSERT_EQ(found, 1);
      EXPECT_EQ(OnTheEdge(col, row), !k.world) << col << "," << row;
    }
  }
}

// A unit bought beside an objective of row 1 and column 1 (an airfield for an aircraft,
// a port on the sea for a ship, a city for a land unit) is offered the objective's
// ring: in a world game without the hexes of column 0 and row 0, which its placement
// refuses as well.
TEST_F(WorldWindowEdges, ABoughtUnitIsPlacedOnlyOnHexesOfTheWorld) {
  struct Case {
    const char* what;
    bool world;
    int cls, layer, mode;
    uint8_t objective;
  };
  const Case cases[] = {
      {"an aircraft beside an airfield, world", true, kClassFighter, kLayerAir, testing::kAir,
       kTerrainAirfield},
      {"a ship beside a port, world", true, kClassLtCapitalShip, kLayerSurface, testing::kNaval,
       kTerrainPort},
      {"a land unit beside a city, world", true, kClassInfantry, kLayerSurface, testing::kLeg,
       kTerrainCity},
      {"an aircraft beside an airfield, single map", false, kClassFighter, kLayerAir, testing::kAir,
       kTerrainAirfield},
      {"a ship beside a port, single map", false, kClassLtCapitalShip, kLayerSurface,
       testing::kNaval, kTerrainPort},
      {"a land unit beside a city, single map", false, kClassInfantry, kLayerSurface, testing::kLeg,
       kTerrainCity},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    ASSERT_NO_FATAL_FAILURE(Load(k.world));
    TurnNumber = 4;
    FreeSetupMode = 0;
    PrestigeProduction = 0;
    NewUnitPlacement = 0;
    if (k.mode == testing::kNaval)
      for (int c = 0; c <= MapMaxCol; ++c)
        for (int r = 0; r <= MapMaxRow; ++r) HexLayers(c, r, 0) = kTerrainSea;
    HexLayers(1, 1, 0) = k.objective;
    ObjectiveCount = 1;
    Objectives.Redim(basic::Dim(0, 1), basic::Dim(0, FieldNumber(ObjectiveField::Last)));
    Objectives(1, ObjectiveField::Col) = 1;
    Objectives(1, ObjectiveField::Row) = 1;
    Objectives(1, ObjectiveField::OwnerNation) = 1;
    Objectives(1, ObjectiveField::OwnerSide) = 1;
    Objectives(1, ObjectiveField::HomeNation) = 1;
    Objectives(1, ObjectiveField::TurnsHeld) = 3;
    NewUnit.Redim(basic::Dim(0, UnitFieldMax));
    NewUnit(UnitField::Nation) = 1;
    NewUnit(UnitField::Side) = 1;
    NewUnit(UnitField::Strength) = 10;
    NewUnit(UnitField::Class) = static_cast<int16_t>(k.cls);
    NewUnit(UnitField::StackLayer) = static_cast<int16_t>(k.layer);
    NewUnit(UnitField::MoveMode) = static_cast<int16_t>(k.mode);

    MarkNewUnitPlacementHexes();
    EXPECT_EQ(MoveCostMap(2, 1), 1);  // beside the objective, in the world
    if (k.world) {
      EXPECT_EQ(EdgeMarks(1, 1), 0);
      const int units = UnitCount;
      EXPECT_FALSE(NewUnitMayStandOn(0, 1));
      EXPECT_FALSE(PlaceBoughtUnit(0, 1));
      EXPECT_FALSE(PlaceBoughtUnit(1, 0));
      EXPECT_EQ(UnitCount, units);
      EXPECT_EQ(FirstUnitInStack(k.layer, 0, 1), 0);
      EXPECT_EQ(FirstUnitInStack(k.layer, 1, 0), 0);
    } else {
      EXPECT_GT(EdgeMarks(1, 1), 0);
      EXPECT_TRUE(NewUnitMayStandOn(0, 1));
    }
  }
}

}  // namespace
}  // namespace game
