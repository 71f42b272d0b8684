// The sample's world of sectors played by the game's own readers: the start of
// world.scn (the window files built from the sector maps), the wrap at the world's
// east edge, moving the window with the units and objectives, the world objective
// tables and the capture-turn file after captures, and a world game saved, loaded and
// saved again byte for byte.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "game/opponent/opponent.h"
#include "game/setup/rule_tables_file.h"
#include "game/setup/saved_game_loading.h"
#include "game/setup/scenario_start.h"
#include "game/view/world_view.h"
#include "game/world/airfield_fields.h"
#include "game/world/airfields.h"
#include "game/world/game_state.h"
#include "game/world/hex_stacks.h"
#include "game/world/map_state.h"
#include "game/world/nation_state.h"
#include "game/world/options_state.h"
#include "game/world/platform_services.h"
#include "game/world/unit_fields.h"
#include "game/world/unit_state.h"
#include "game/world/work_files.h"
#include "game/world/world_objectives.h"
#include "game/world/world_sectors.h"
#include "platform/files/file_numbers.h"
#include "platform/files/install_folder.h"
#include "platform/files/text_output.h"
#include "sample/game_tests/fresh_installation.h"
#include "sample/generator.h"
#include "sample/world_scenario.h"
#include "platform/files/tests/process_scratch.h"

namespace {

namespace fs = std::filesystem;
using namespace game;

constexpr int W = sample::kWorldSectorWidth;
constexpr int H = sample::kWorldSectorHeight;

struct WorldPos {
  int col, row;
  bool operator==(const WorldPos&) const = default;
};

class SampleWorld : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    folder_ = trz_testing::ProcessScratchRoot() / (std::string("world_") + info->name());
    sample::testing::FreshInstallation(folder_);
    platform::files::SetInstallFolder(folder_);
    // Messages of earlier tests in the same run stay in the history.
    messages_ = MessageBoxHistory().size();
    TurnNumber = 0;
    CurSide = 1;
    CurNation = 1;
    CurUnit = 0;
    ASSERT_TRUE(BasicArrays()) << Messages();
    // Options that produce by prestige: a world still produces by objectives.
    PrestigeProduction = 0;
    ASSERT_TRUE(Start_Scenario("world.scn")) << Messages();
    for (int u = 1; u <= UnitCount; ++u) start_.push_back({UnitData(u, UnitField::Col), UnitData(u, UnitField::Row)});
  }
  void TearDown() override { platform::files::CloseAll(); }

  static std::string Messages() {
    std::string all;
    for (const auto& m : MessageBoxHistory()) all += m + "\n";
    return all;
  }

  // Where a unit stands in the world, whether it is on the window or not.
  static WorldPos WorldPosition(int u) {
    if (UnitData(u, UnitField::MapPresence) == kOffMapAboard) return {UnitData(u, UnitField::Col), UnitData(u, UnitField::Row)};
    return {WindowToWorldColumn(UnitData(u, UnitField::Col)), WindowToWorldRow(UnitData(u, UnitField::Row))};
  }
  // The unit whose name (trimmed) is name.
  static int UnitNamed(const std::string& name) {
    for (int u = 1; u <= UnitCount; ++u)
      if (ReadUnitName(u).rfind(name, 0) == 0) return u;
    return 0;
  }
  static bool InStack(int u) {
    bool found = false;
    WalkStack(FirstUnitInStack(UnitData(u, UnitField::StackLayer) == kLayerAir ? kLayerAir : kLayerSurface, UnitData(u, UnitField::Col), UnitData(u, UnitField::Row)), [&](int v) {
      found = found || v == u;
      return !found;
    });
    return found;
  }
  static std::string Bytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  static int ObjectiveRecordAt(int worldCol, int worldRow) {
    for (int n = 1; n <= WorldObjectiveCount; ++n)
      if (WorldObjectivePos(0, n) == worldCol && WorldObjectivePos(1, n) == worldRow) return n;
    return 0;
  }

  fs::path folder_;
  std::size_t messages_ = 0;
  std::vector<WorldPos> start_;
};

TEST_F(SampleWorld, StartsOnWindowZeroWithEveryUnitInWorldCoordinates) {
  EXPECT_EQ(ScenarioType, 2);
  EXPECT_EQ(SectorsAcross, 4);
  EXPECT_EQ(SectorsDown, 3);
  EXPECT_EQ(WorldMaxCol, 5 * W);
  EXPECT_EQ(WorldMaxRow, 4 * H);
  EXPECT_EQ(MapMaxCol, 3 * W);
  EXPECT_EQ(MapMaxRow, 3 * H);
  EXPECT_EQ(SectorCol, 0);
  EXPECT_EQ(SectorRow, 0);
  EXPECT_EQ(NationCount, 10);
  // Every window of the world was built: five window columns, two window rows.
  for (int c = 0; c <= 4; ++c)
    for (int r = 0; r <= 1; ++r) EXPECT_TRUE(fs::exists(folder_ / "world" / ("s" + SectorCode(c, r) + ".map")));
  EXPECT_FALSE(fs::exists(folder_ / "world" / "s0002.map"));
  // Window (0, 0) shows world hexes at the same coordinates; column 0 is no sector's.
  EXPECT_EQ(HexLayers(20, 9, 0), kTerrainCity);
  EXPECT_EQ(HexOwner(20, 9, 0), 1);
  EXPECT_EQ(HexOwner(20, 9, 1), 2);
  EXPECT_EQ(HexPlaceName(20, 9).substr(0, 6), "Lindau");
  EXPECT_EQ(HexLayers(0, 5, 0), kTerrainSea);
  EXPECT_EQ(HexOwner(0, 5, 0), 0);
  // The build kept the order of battle's control of every side.
  ASSERT_EQ(SideIsAI.UBound(1), SideCount);
  EXPECT_EQ(SideIsAI(1), 0);
  EXPECT_EQ(SideIsAI(2), 1);
  // Reserves are kept per nation: Britain (5) has its own.
  EXPECT_EQ(PrestigeProduction, 1);
  EXPECT_EQ(FuelReserve.UBound(1), NationCount);
  EXPECT_GT(FuelReserve(5), 0);
  // The production phase's copy of the window's own hex sides.
  const uint8_t side = HexLayers(60, 27, 1);
  HexLayers(60, 27, 1) = 77;
  LoadWorldDirData();
  EXPECT_EQ(HexMoveData(60, 27, 1), side);
  EXPECT_EQ(HexMoveData(20, 9, 0), kTerrainCity);
  EXPECT_EQ(MapMaxCol, 3 * W);
  // No unit is on the map before the first turn; each keeps its world hex.
  ASSERT_GT(UnitCount, 20);
  for (int u = 1; u <= UnitCount; ++u) EXPECT_EQ(UnitData(u, UnitField::MapPresence), -2) << "unit " << u;
  EXPECT_EQ(WorldPosition(UnitNamed("Wrapton Garrison")), (WorldPos{200, 12}));
  // The objective table is the window's: Grenzdorf stands in the last column of sector 1.
  bool grenzdorf = false;
  for (int k = 1; k <= ObjectiveCount; ++k) grenzdorf |= Objectives(k, ObjectiveField::Col) == 2 * W && Objectives(k, ObjectiveField::Row) == 27;
  EXPECT_TRUE(grenzdorf);
  EXPECT_EQ(MessageBoxHistory().size(), messages_) << Messages();
}

TEST_F(SampleWorld, WindowAtTheEastEdgeWrapsToTheWorldsFirstSectors) {
  SectorCol = 4;
  SectorRow = 0;
  LoadMapSector();
  ASSERT_EQ(SectorCol, 4) << Messages();
  // Sector 4 comes first, then sectors 0 and 1: Lindau (world 20,9) at window column
  // W + 20, with its place name, and Wrapton (world 200,12) at window column W.
  EXPECT_EQ(HexLayers(W + 20, 9, 0), kTerrainCity);
  EXPECT_EQ(HexPlaceName(W + 20, 9).substr(0, 6), "Lindau");
  EXPECT_EQ(HexPlaceName(W, 12).substr(0, 7), "Wrapton");
  EXPECT_EQ(HexOwner(W, 12, 0), 1);
  EXPECT_EQ(WindowToWorldColumn(W + 20), 20);
  EXPECT_EQ(WindowToWorldColumn(5), 4 * W + 5);
  // Units across the seam meet on one window from turn 1 on.
  TurnNumber = 1;
  SectorCol = 4;
  LoadMapSector();
  const int garrison = UnitNamed("Wrapton Garrison"), regiment = UnitNamed("3rd Rifle Regiment");
  ASSERT_GT(garrison, 0);
  ASSERT_GT(regiment, 0);
  EXPECT_EQ(UnitData(garrison, UnitField::MapPresence), 0);
  EXPECT_EQ(UnitData(garrison, UnitField::Col), W);
  EXPECT_EQ(UnitData(regiment, UnitField::MapPresence), 0);
  EXPECT_EQ(UnitData(regiment, UnitField::Col), W + 4);
  EXPECT_TRUE(InStack(garrison));
  EXPECT_EQ(MessageBoxHistory().size(), messages_) << Messages();
}

struct WindowMove {
  int askCol, askRow;  // the corner asked for
  int col, row;        // the window loaded
};

TEST_F(SampleWorld, MovingTheWindowKeepsUnitsAndObjectivesInTheirWorldPlaces) {
  TurnNumber = 1;
  const std::vector<WindowMove> moves = {
      {0, 0, 0, 0}, {1, 0, 1, 0}, {2, 1, 2, 1}, {4, 1, 4, 1}, {5, 1, 0, 1},
      {-1, 0, 4, 0}, {3, 5, 3, 1}, {2, -1, 2, 0}, {6, 2, 1, 1}, {0, 0, 0, 0},
  };
  const int reinforcement = UnitNamed("2nd Panzer Regiment");
  for (const WindowMove& m : moves) {
    SCOPED_TRACE("window asked " + std::to_string(m.askCol) + "," + std::to_string(m.askRow));
    SectorCol = static_cast<int16_t>(m.askCol);
    SectorRow = static_cast<int16_t>(m.askRow);
    LoadMapSector();
    ASSERT_EQ(SectorCol, m.col) << Messages();
    ASSERT_EQ(SectorRow, m.row);
    EXPECT_EQ(SectorColSaved, m.col);
    for (int u = 1; u <= UnitCount; ++u) {
      EXPECT_EQ(WorldPosition(u), start_[u - 1]) << "unit " << u;
      if (UnitData(u, UnitField::MapPresence) == kOnMap) {
        EXPECT_TRUE(InStack(u)) << "unit " << u;
        EXPECT_GE(UnitData(u, UnitField::Col), 1);
        EXPECT_GE(UnitData(u, UnitField::Row), 1);
      } else if (UnitData(u, UnitField::EntryTurn) <= TurnNumber) {
        // An arrived unit off the window lies outside the window's sectors.
        const WorldPos p = start_[u - 1];
        const int sector_col = (p.col - 1) / W, sector_row = (p.row - 1) / H;
        const int offset = (sector_col - SectorCol + SectorsAcross + 1) % (SectorsAcross + 1);
        EXPECT_TRUE(offset > 2 || sector_row < SectorRow || sector_row > SectorRow + 2) << "unit " << u;
      }
    }
    // Reinforcements of turn 3 stay off the map until they arrive.
    EXPECT_EQ(UnitData(reinforcement, UnitField::MapPresence), -2);
    // Every window objective stands on a hex with a feature of the window.
    for (int k = 1; k <= ObjectiveCount; ++k) EXPECT_NE(HexOwner(Objectives(k, ObjectiveField::Col), Objectives(k, ObjectiveField::Row), 1), 0);
  }
  EXPECT_EQ(MessageBoxHistory().size(), messages_) << Messages();
}

TEST_F(SampleWorld, AirfieldListAndSelectedUnitFollowTheWindow) {
  TurnNumber = 1;
  CurSide = 1;
  CurNation = 1;
  AITurnRunning = 0;
  SectorCol = 0;
  SectorRow = 0;
  LoadMapSector();
  // The Axis airfields of window (0, 0): Falkenau, Grauburg and Ferrano.
  ASSERT_EQ(OwnAirfieldList(0), 3);
  for (int i = 1; i <= 3; ++i) {
    const int a = OwnAirfieldList(i);
    EXPECT_EQ(AirfieldTable(a, AirfieldField::Side), 1);
    EXPECT_EQ(HexLayers(AirfieldTable(a, AirfieldField::Col), AirfieldTable(a, AirfieldField::Row), 0),
              kTerrainAirfield);
  }
  // With the overlay view on, the selected unit stays selected while the window shows
  // it, and is let go when the window leaves it.
  ViewMode = -1;
  // The French unit stands in sector 2, the German one in sector 0, which window (2, 0)
  // does not show.
  const int french = UnitNamed("1st Line Infantry"), german = UnitNamed("3rd Rifle Regiment");
  CurUnit = static_cast<int16_t>(french);
  SectorCol = 2;
  LoadMapSector();
  EXPECT_EQ(CurUnit, french);
  CurUnit = static_cast<int16_t>(german);
  SectorCol = 2;
  LoadMapSector();
  EXPECT_EQ(CurUnit, 0);
  ViewMode = 0;
  EXPECT_EQ(SectorLabelCaption(), "0200");
}

TEST_F(SampleWorld, SectorForHexLoadsTheWindowAroundIt) {
  // Tannenfeld (world 100,27) lies in sector (2, 1): the window (1, 0) shows it.
  LoadSectorForHex(100, 27);
  EXPECT_EQ(SectorCol, 1);
  EXPECT_EQ(SectorRow, 0);
  EXPECT_EQ(HexPlaceName(100 - W, 27).substr(0, 10), "Tannenfeld");
  // A hex of sector column 0 wraps to the last window column, one of the last sector
  // row is clamped to the last window row.
  LoadSectorForHex(3, 4 * H - 1);
  EXPECT_EQ(SectorCol, 4);
  EXPECT_EQ(SectorRow, 1);
}

TEST_F(SampleWorld, WorldObjectiveTablesAndCaptureTurns) {
  std::string error;
  ASSERT_TRUE(PrepareWorldMapTables(0, error)) << error;
  EXPECT_EQ(WorldObjectiveCount, 26);
  // Each objective once, in its own sector, even those in a sector's last column or row.
  // Grenzdorf stands in the last column of sector column 1, Hedgemoor in the last row of
  // sector row 1, Wrapton in the world's last column.
  const int grenzdorf = ObjectiveRecordAt(2 * W, 27), hedgemoor = ObjectiveRecordAt(145, 2 * H),
            wrapton = ObjectiveRecordAt(5 * W, 12);
  ASSERT_GT(grenzdorf, 0);
  ASSERT_GT(hedgemoor, 0);
  ASSERT_GT(wrapton, 0);
  EXPECT_EQ(WorldObjectives(kWorldObjSectorCol, grenzdorf), 1);
  EXPECT_EQ(WorldObjectives(kWorldObjSectorRow, grenzdorf), 1);
  EXPECT_EQ(WorldObjectives(kWorldObjSectorCol, hedgemoor), 3);
  EXPECT_EQ(WorldObjectives(kWorldObjSectorRow, hedgemoor), 1);
  EXPECT_EQ(WorldObjectives(kWorldObjOwner, wrapton), 1);
  EXPECT_EQ(WorldObjectives(kWorldObjHome, wrapton), 4);
  // Objectives are counted per owning side.
  EXPECT_EQ(SideObjectiveCount(1) + SideObjectiveCount(2), 26);
  EXPECT_EQ(WorldOwner(110, 18), 4);
  EXPECT_TRUE(fs::exists(folder_ / "world" / "mobj.dat"));
  int16_t n = 0;
  SectorCol = 0;
  SectorRow = 0;
  LoadMapSector();
  ReadWorldObjectiveIndex(2 * W, 27, n);
  EXPECT_EQ(n, grenzdorf);

  // The tables read back from mobj.dat, with the owners of every world hex.
  const auto records = WorldObjectives;
  WorldObjectives.Erase();
  WorldOwner.Erase();
  ASSERT_TRUE(PrepareWorldMapTables(1, error)) << error;
  EXPECT_EQ(WorldObjectiveCount, 26);
  for (int f = 0; f <= 6; ++f) EXPECT_EQ(WorldObjectives(f, wrapton), records(f, wrapton));
  EXPECT_EQ(WorldOwner(110, 18), 4);

  // France takes Falkenau (world 100,9) in turn 5; the capture is kept for the world
  // and the earliest capture turn for the scenario.
  SectorCol = 0;
  SectorRow = 0;
  TurnNumber = 5;
  LoadMapSector();
  const int falkenau = ObjectiveRecordAt(100, 9);
  HexOwner(100, 9, 0) = 4;
  UpdateWorldOwner(100, 9);
  EXPECT_EQ(WorldOwner(100, 9), 4);
  EXPECT_EQ(WorldObjectives(kWorldObjOwner, falkenau), 4);
  EXPECT_EQ(WorldObjectives(kWorldObjTurnsHeld, falkenau), 0);
  int k = 0;
  for (int i = 1; i <= ObjectiveCount; ++i)
    if (Objectives(i, ObjectiveField::Col) == 100 && Objectives(i, ObjectiveField::Row) == 9) k = i;
  ASSERT_GT(k, 0);
  struct Capture {
    int turn, stored;
  };
  for (const Capture c : {Capture{5, 5}, Capture{7, 5}, Capture{3, 3}, Capture{9, 3}}) {
    TurnNumber = static_cast<int16_t>(c.turn);
    UpdateCaptureTurn(k);
    ASSERT_TRUE(platform::files::OpenBinary(18, CaptureTurnFilePath()));
    EXPECT_EQ(ReadAIFileWord(k), c.stored) << "capture in turn " << c.turn;
    EXPECT_EQ(ReadAIFileWord(k + 1), 0);
    platform::files::Close(18);
  }
  // From turn 2 on a window takes its owners from the world tables.
  TurnNumber = 5;
  SectorCol = 1;
  LoadMapSector();
  EXPECT_EQ(HexOwner(100 - W, 9, 0), 4);
  bool owned = false;
  for (int i = 1; i <= ObjectiveCount; ++i)
    if (Objectives(i, ObjectiveField::Col) == 100 - W && Objectives(i, ObjectiveField::Row) == 9) owned = Objectives(i, ObjectiveField::OwnerNation) == 4 && Objectives(i, ObjectiveField::OwnerSide) == 2;
  EXPECT_TRUE(owned);
  EXPECT_EQ(MessageBoxHistory().size(), messages_) << Messages();
}

// Window files lost once the world is open. The world tables are made all the same:
// each sector of a lost window is read from a window beside it that holds it, so the
// tables are those of the whole world. A sector that no window left can show is left
// out, and such tables are never stored for the next game. Each lost window goes to
// the error log, nobody playing a side.
TEST_F(SampleWorld, WorldTablesWithAWindowFileLostHoldTheSectorsOtherWindowsShow) {
  using Record = std::vector<int>;  // position, then the record's fields
  auto records = [] {
    std::set<Record> all;
    for (int n = 1; n <= WorldObjectiveCount; ++n) {
      Record r = {WorldObjectivePos(0, n), WorldObjectivePos(1, n)};
      for (int f = 0; f <= 6; ++f) r.push_back(WorldObjectives(f, n));
      all.insert(r);
    }
    return all;
  };
  for (int s = 1; s <= SideCount; ++s) SideIsAI(s) = 1;
  std::string error;
  ASSERT_TRUE(PrepareWorldMapTables(1, error)) << error;
  const std::set<Record> whole = records();
  const auto owners = WorldOwner;
  ASSERT_EQ(whole.size(), 26u);
  struct Case {
    const char* lost;
    bool everySector;
    std::size_t objectives;
  } cases[] = {
      {"s0300", true, 26},  // sectors 3 and 4 of rows 0 to 2 also lie in s0100, s0200 and s0301
      // Sector (0, 0), with Lindau, lies in no other window but those wrapping round.
      {"s0000", false, 25},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lost);
    const fs::path map = folder_ / "world" / (std::string(c.lost) + ".map");
    fs::copy_file(map, folder_ / "lost.map", fs::copy_options::overwrite_existing);
    fs::remove(map);
    fs::remove(folder_ / "world" / "mobj.dat");
    fs::remove(folder_ / "errors.log");
    EXPECT_EQ(PrepareWorldMapTables(1, error), c.everySector) << error;
    EXPECT_EQ(records().size(), c.objectives);
    if (c.everySector) {
      EXPECT_TRUE(records() == whole);
      EXPECT_TRUE(WorldOwner == owners);
    } else {
      for (const Record& r : records()) EXPECT_EQ(whole.count(r), 1u);
    }
    for (int n = 1; n <= WorldObjectiveCount; ++n)
      EXPECT_EQ(WorldObjectiveAt(WorldObjectivePos(0, n), WorldObjectivePos(1, n)), n)
          << "record " << n;
    EXPECT_EQ(fs::exists(folder_ / "world" / "mobj.dat"), c.everySector);
    std::string logged;
    platform::files::ReadWholeFile("\\errors.log", logged);
    EXPECT_EQ(logged, "Turn 0, side 1: \\world\\" + std::string(c.lost) + ".map not found.\r\n");
    fs::copy_file(folder_ / "lost.map", map);
  }
  EXPECT_EQ(MessageBoxHistory().size(), messages_) << Messages();
}

TEST_F(SampleWorld, SavedWorldGameLoadsAndSavesBackByteForByte) {
  std::string error;
  ASSERT_TRUE(PrepareWorldMapTables(0, error)) << error;
  // The control levels as the AI Options dialog leaves them: computer nations play
  // at every level.
  for (int n = 1; n <= NationCount; ++n) {
    const uint8_t level = NationAI(n) == 1 ? 1 : 0;
    PoliticalAI(n) = level;
    StrategicAI(n) = level;
    TacticalAI(n) = level;
  }
  TurnNumber = 3;
  SectorCol = 3;
  SectorRow = 1;
  LoadMapSector();
  WriteBombDamage(2, 2, 7);
  ASSERT_TRUE(Save_Game("\\sav\\world1.sav")) << Messages();
  EXPECT_EQ(fs::file_size(folder_ / "world" / "control.dat"),
            static_cast<std::uintmax_t>((WorldMaxCol + 1) * (WorldMaxRow + 1)));
  const int on_map = [] {
    int n = 0;
    for (int u = 1; u <= UnitCount; ++u) n += UnitData(u, UnitField::MapPresence) == kOnMap;
    return n;
  }();
  ASSERT_GT(on_map, 0);
  SectorCol = 0;
  SectorRow = 0;
  LoadMapSector();
  ASSERT_TRUE(LoadSavedGame("\\sav\\world1.sav")) << Messages();
  EXPECT_EQ(ScenarioType, 2);
  EXPECT_EQ(SectorCol, 3);
  EXPECT_EQ(SectorRow, 1);
  EXPECT_EQ(WorldObjectiveCount, 26);
  EXPECT_EQ(ScrollState, -1);
  ReadBombDamage(2, 2);
  EXPECT_EQ(BombDamage, 7);
  for (int u = 1; u <= UnitCount; ++u) EXPECT_EQ(WorldPosition(u), start_[u - 1]) << "unit " << u;
  ASSERT_TRUE(Save_Game("\\sav\\world2.sav")) << Messages();
  const std::string first = Bytes(folder_ / "sav" / "world1.sav"), second = Bytes(folder_ / "sav" / "world2.sav");
  ASSERT_FALSE(first.empty());
  EXPECT_TRUE(first == second) << "the second save differs (" << first.size() << " and " << second.size()
                               << " bytes)";
  EXPECT_EQ(MessageBoxHistory().size(), messages_) << Messages();
}

TEST_F(SampleWorld, SavedGameNamingAWorldObjectiveHexTwiceIsRefused) {
  std::string error;
  ASSERT_TRUE(PrepareWorldMapTables(0, error)) << error;
  ASSERT_GE(WorldObjectiveCount, 2);
  // Record 2 moves onto record 1's world hex: the world would keep two owners for it.
  const int col = WorldObjectivePos(0, 1), row = WorldObjectivePos(1, 1);
  WorldObjectivePos(0, 2) = static_cast<int16_t>(col);
  WorldObjectivePos(1, 2) = static_cast<int16_t>(row);
  ASSERT_TRUE(Save_Game("\\sav\\twice.sav")) << Messages();
  EXPECT_FALSE(LoadSavedGame("\\sav\\twice.sav"));
  ASSERT_GT(MessageBoxHistory().size(), messages_);
  EXPECT_NE(MessageBoxHistory().back().find("it places two world objectives on world hex " + std::to_string(col) +
                                            "," + std::to_string(row) + "."),
            std::string::npos)
      << Messages();
}

// A world objective record off the world would never be captured while the computer's
// budget counted it: a saved game holding one is refused, as the world's objective
// file is.
TEST_F(SampleWorld, SavedGamePlacingAWorldObjectiveOffTheWorldIsRefused) {
  std::string error;
  ASSERT_TRUE(PrepareWorldMapTables(0, error)) << error;
  ASSERT_GE(WorldObjectiveCount, 2);
  const int col = WorldObjectivePos(0, 2), row = WorldObjectivePos(1, 2);
  struct Case {
    int col, row;
  } const cases[] = {{30000, row}, {-1, row}, {col, WorldMaxRow + 1}, {col, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.col) + "," + std::to_string(c.row));
    // A refused load leaves no game: each case starts the world afresh.
    ASSERT_TRUE(Start_Scenario("world.scn")) << Messages();
    ASSERT_TRUE(PrepareWorldMapTables(0, error)) << error;
    WorldObjectivePos(0, 2) = static_cast<int16_t>(c.col);
    WorldObjectivePos(1, 2) = static_cast<int16_t>(c.row);
    ASSERT_TRUE(Save_Game("\\sav\\off.sav")) << Messages();
    const std::size_t before = MessageBoxHistory().size();
    EXPECT_FALSE(LoadSavedGame("\\sav\\off.sav"));
    ASSERT_GT(MessageBoxHistory().size(), before);
    EXPECT_NE(
        MessageBoxHistory().back().find("it places world objective 2 off the world, at " +
                                        std::to_string(c.col) + "," + std::to_string(c.row) + "."),
        std::string::npos)
        << Messages();
  }
}

// The sample installation without a start: its world files are damaged first.
class DamagedWorld : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    folder_ = trz_testing::ProcessScratchRoot() / (std::string("damaged_") + info->name());
    // With its pictures, so that the only message of a refused start is the refusal.
    sample::testing::FreshInstallation(folder_);
    platform::files::SetInstallFolder(folder_);
    TurnNumber = 0;
    CurSide = 1;
    CurNation = 1;
    ASSERT_TRUE(BasicArrays());
  }
  void TearDown() override { platform::files::CloseAll(); }

  // Starts world.scn, which must fail with a message holding `message`, build no
  // window file and leave no game in memory.
  void ExpectRefused(const std::string& message) {
    const std::size_t before = MessageBoxHistory().size();
    EXPECT_FALSE(Start_Scenario("world.scn"));
    // The fixture holds the data folders without the art, so the view also reports the
    // pictures it misses; the refusal is the last message.
    ASSERT_GT(MessageBoxHistory().size(), before);
    EXPECT_NE(MessageBoxHistory().back().find(message), std::string::npos) << MessageBoxHistory().back();
    EXPECT_FALSE(fs::exists(folder_ / "world" / "s0000.map"));
    EXPECT_FALSE(fs::exists(folder_ / "world" / "s0100.map"));
    EXPECT_EQ(UnitCount, 0);
    EXPECT_FALSE(WorldOwner.IsAllocated());
  }
  void Write(const fs::path& file, const std::string& bytes) {
    std::ofstream out(folder_ / file, std::ios::binary | std::ios::trunc);
    out << bytes;
  }
  void Cut(const fs::path& file, std::uintmax_t length) { fs::resize_file(folder_ / file, length); }

  fs::path folder_;
};

TEST_F(DamagedWorld, MissingWorldDescriptionIsNamed) {
  fs::remove(folder_ / "world" / "world.dat");
  ExpectRefused("\\world\\world.dat not found.");
}

TEST_F(DamagedWorld, MalformedWorldDescriptionIsRefused) {
  Write("world/world.dat", "\"across\",4\r\n\"down\",3\r\n\"width\",7\r\n\"height\",6\r\n");
  ExpectRefused("must be even");
  Write("world/world.dat", "\"across\",4\r\n");
  ExpectRefused("ends before its four sizes");
}

TEST_F(DamagedWorld, MissingOrShortSectorMapIsRefused) {
  fs::remove(folder_ / "worldsectors" / "0302.map");
  ExpectRefused("0302.map not found.");
  sample::testing::FreshInstallation(folder_);
  Cut("worldsectors/0103.map", 100);
  ExpectRefused("0103.map ends before its hex layers");
}

TEST_F(DamagedWorld, SectorMapOfAnotherSizeOrWithObjectivesOffTheMapIsRefused) {
  const fs::path sector = folder_ / "worldsectors" / "0201.map";
  std::string bytes;
  {
    std::ifstream in(sector, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  std::string wider = bytes;
  wider[10] = W + 1;  // highest column W + 1 instead of W
  Write("worldsectors/0201.map", wider);
  ExpectRefused("holds a map of " + std::to_string(W + 2) + " x " + std::to_string(H + 1) + " hexes");
  // The first objective of the sector moved to column 200.
  const std::size_t objectives = 14 + (W + 1) * (H + 1) * 15;
  std::string off = bytes;
  off[objectives + 2 + 2] = static_cast<char>(200);
  Write("worldsectors/0201.map", off);
  ExpectRefused("off the map");
}

TEST_F(DamagedWorld, OlderSavedGameOfTheWorldIsRefusedByName) {
  // The layout without a header: campaign flag, campaign, scenario and map names.
  std::string older("\0\0", 2);
  older += std::string(1, '\x08') + "Scenario" + std::string(1, '\x09') + "world.scn" + std::string(1, '\x09') +
           "s0000.map";
  Write("sav/older.sav", older);
  const std::size_t before = MessageBoxHistory().size();
  EXPECT_FALSE(LoadSavedGame("\\sav\\older.sav"));
  ASSERT_GT(MessageBoxHistory().size(), before);
  EXPECT_NE(MessageBoxHistory().back().find("older layout"), std::string::npos) << MessageBoxHistory().back();
  EXPECT_EQ(UnitCount, 0);
}

TEST_F(DamagedWorld, DamagedWindowFileKeepsTheWindowLoaded) {
  ASSERT_TRUE(Start_Scenario("world.scn"));
  Cut("world/s0200.map", 50);
  SectorCol = 2;
  SectorRow = 0;
  const std::size_t before = MessageBoxHistory().size();
  LoadMapSector();
  ASSERT_EQ(MessageBoxHistory().size(), before + 1);
  EXPECT_NE(MessageBoxHistory().back().find("s0200.map ends before its hex layers"), std::string::npos);
  EXPECT_EQ(SectorCol, 0);
  EXPECT_EQ(HexLayers(20, 9, 0), kTerrainCity);
}

}  // namespace
