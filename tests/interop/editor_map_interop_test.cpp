// Maps the map editor writes, read by the game: a new map painted through the
// editor's own windows loads with the game's map loader, hex names included, and the
// scenario settings file the editor's File window writes is one the game accepts.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "game/setup/map_loading.h"
#include "game/setup/rule_tables_file.h"
#include "game/setup/scenario_settings.h"
#include "game/setup/scenario_start.h"
#include "game/setup/scenario_state.h"
#include "game/world/game_state.h"
#include "game/world/map_state.h"
#include "game/world/nation_state.h"
#include "game/world/platform_services.h"
#include "game/world/unit_state.h"
#include "game/world/work_files.h"
#include "mapeditor/document/editor_state.h"
#include "mapeditor/document/hex_names.h"
#include "mapeditor/document/tile_metadata.h"
#include "mapeditor/windows/file_dialog.h"
#include "mapeditor/windows/main_window.h"
#include "mapeditor/windows/new_map.h"
#include "mapeditor/windows/tests/editor_fixture.h"
#include "mapeditor/windows/tests/kw_fixture.h"
#include "mapeditor/windows/tile_palette.h"
#include "mapeditor/windows/view_drawing.h"
#include "platform/files/file_numbers.h"
#include "platform/files/install_folder.h"
#include "platform/headless/session.h"

namespace {

namespace fs = std::filesystem;
namespace me = mapeditor;

// Compares two arrays by their raw bytes, so an array of the editor can be held against one of the
// game whatever their two types are. The sizes are compared first because std::equal reads as many
// bytes from y as x has.
template <typename A, typename B>
bool SameBytes(const A& a, const B& b) {
  const auto x = a.Bytes();
  const auto y = b.Bytes();
  return x.size() == y.size() && std::equal(x.begin(), x.end(), y.begin());
}

// Both programs run in this one process and keep their own globals. The editor's arrays therefore
// still hold the painted map after the save, and the game's arrays, filled from the file, are
// compared with them.
TEST(EditorMapInterop, AMapPaintedInTheEditorLoadsInTheGame) {
  const fs::path root = me::testing::MakeEditorInstallation();
  platform::headless::Session s;
  me::Form1& main = me::MainWindow();
  main.Show();
  // The handler is registered before the menu click because the size form is modal: it has to be
  // filled in and closed while the click is still being handled.
  s.OnModal<me::Form6>([&](me::Form6& f) {
    f.Text1.SetText("40");
    f.Text2.SetText("25");
    s.Click(f.Command2);
  });
  s.ClickMenu(main.menu_file_new);
  ASSERT_EQ(me::MapMaxCol, 40);

  // Turns a hex into a mouse press on the map picture. HexPixel counts from the map's origin, so
  // the scrolled-off part of the view is taken away, and the 22 and 25 move the point from the
  // hex's corner to its inside.
  auto press = [&](int c, int r) {
    const float x =
        static_cast<float>(me::HexPixel(c, r, 0) + 22 - me::HexColPixels * me::ViewTopLeftCol);
    const float y =
        static_cast<float>(me::HexPixel(c, r, 1) + 25 - me::HexRowPixels * me::ViewTopLeftRow);
    s.MouseDown(main.Picture1, 1, 0, x, y);
  };
  me::SelectedTile = 80;
  press(3, 4);
  main.Picture2_MouseDown(1, 0, 10, 10);
  press(5, 5);
  s.Click(main.Command6);
  me::CurrentControlNation = 2;
  press(6, 6);
  // The mode, the nations and the feature are globals that the press works from, so they are set
  // before it. This press makes the map's one objective, which the game must later report at
  // column 7, row 2.
  me::EditMode = me::kEditControl;
  me::CurrentControlNation = 1;
  me::CurrentOriginalOwner = 2;
  me::ControlPaintFeature = me::kPrimaryObjective;
  press(7, 2);
  // The name goes to the hex pressed last, (7, 2), so this has to follow that press directly.
  main.Text2.SetText("Harbour");
  s.Click(main.Command4);

  // An imported order of battle makes the next save write the scenario settings file.
  me::testing::WriteBytes(root / "game042.oob", "order of battle");
  me::ImportedOOBPath = platform::files::AppPath() + "\\game042.oob";
  me::KWSetPath = "x.set";
  // The name is typed without an extension. The save adds its own, giving made.map, made.scn and
  // made.oob side by side in the scenario folder.
  s.ClickMenu(main.menu_file_save_as);
  me::LoadSave& d = me::FileDialog();
  d.Dir1.SetPath((root / "scenario").string());
  d.Text1.SetText("made");
  s.Click(d.Command2);
  ASSERT_TRUE(fs::exists(root / "scenario" / "made.map"));
  main.Unload();

  // No scenario is started here, so the folder and file name that load_map works from are set by
  // hand.
  game::ScenarioFolder = "\\scenario\\";
  game::MapFileName = "made.map";
  game::CampaignMode = 0;
  std::string error;
  ASSERT_TRUE(game::load_map(error)) << error;
  EXPECT_EQ(game::MapMaxCol, 40);
  EXPECT_EQ(game::MapMaxRow, 25);
  EXPECT_TRUE(SameBytes(game::HexLayers, me::HexLayers));
  EXPECT_TRUE(SameBytes(game::HexTile, me::HexTile));
  EXPECT_TRUE(SameBytes(game::HexOwner, me::HexOwner));
  EXPECT_TRUE(SameBytes(game::HexLandmass, me::HexLandmass));
  EXPECT_EQ(game::MoveCostMap(6, 6), 2);  // the deployment hexes
  ASSERT_EQ(game::ObjectiveCount, 1);
  EXPECT_EQ(game::Objectives(1, 0), 7);
  EXPECT_EQ(game::Objectives(1, 1), 2);
  EXPECT_EQ(game::Objectives(1, 2), 1);
  EXPECT_EQ(game::Objectives(1, 4), 2);
  // A stored name comes back padded with blanks to 20 characters: the 7 of "Harbour" and 13
  // blanks. A hex without a name gives an empty string, not 20 blanks.
  EXPECT_EQ(game::HexPlaceName(7, 2), "Harbour" + std::string(13, ' '));
  EXPECT_EQ(game::HexPlaceName(8, 2), "");

  ASSERT_TRUE(game::ReadScenarioSettings("\\scenario\\made.scn", error)) << error;
  EXPECT_EQ(game::MapFileName, "made.map");
  EXPECT_EQ(game::StrategicMapFile, "made.bmp");
  EXPECT_EQ(game::OobFile, "made.oob");
  EXPECT_EQ(game::ScenarioType, 0);
  // The imported order of battle is carried over byte for byte, only under the new scenario's
  // name. Any text will do as its content, since this test never has the game parse it.
  EXPECT_EQ(me::testing::ReadBytes(root / "scenario" / "made.oob"), "order of battle");
}

}  // namespace

// A KW set imported in the editor and saved there starts as a scenario of the game:
// the converted map and the order of battle load with the game's own readers.
TEST(EditorMapInterop, AnImportedKWSetStartsInTheGame) {
  const fs::path root = me::testing::MakeEditorInstallation();
  const fs::path install = TRZ_INSTALL_DIR;
  platform::headless::Session s;
  me::Form1& main = me::MainWindow();
  main.Show();
  int plain = -1, road = -1, city = -1;
  // Counting down and overwriting leaves the lowest matching tile number in each variable; -1
  // remains when the tile set has no such tile, and the checks below then stop the test.
  for (int t = me::TileCount; t >= 0; --t) {
    if (me::TerrainOfTile(t) == 1 && me::RoadMarkOfTile(t) == 0) plain = t;
    if (me::TerrainOfTile(t) == 1 && me::RoadMarkOfTile(t) == 1) road = t;
    if (me::TerrainOfTile(t) == me::kTerrainCity) city = t;
  }
  ASSERT_GE(plain, 0);
  ASSERT_GE(road, 0);
  ASSERT_GE(city, 0);
  // A KW map of 10 x 8 hexes: a road along row 3, a city owned by nation 1 at (4, 3)
  // and one owned by nation 2 at (7, 3).
  const int w = 9, h = 7;
  // w and h are the last column and row, not counts, so the lists have 10 x 8 = 80 entries, stored
  // row by row. Hex (c, r) is entry r x 10 + c: the cities at (4, 3) and (7, 3) are entries 34 and
  // 37.
  std::vector<int> roads((w + 1) * (h + 1)), owners(roads.size()), tiles(roads.size(), plain);
  for (int c = 0; c <= w; ++c) {
    tiles[3 * (w + 1) + c] = road;
    roads[3 * (w + 1) + c] = 1 + 16;
  }
  tiles[3 * (w + 1) + 4] = city;
  owners[3 * (w + 1) + 4] = 1;
  tiles[3 * (w + 1) + 7] = city;
  owners[3 * (w + 1) + 7] = 2;
  const fs::path kw = root / "kw";
  me::testing::WriteBytes(kw / "map42.set", me::testing::KWMapFile(w, h, roads, owners, tiles));
  // Only map42.set is chosen in the dialog below. The units written here reach the game only if
  // the import also finds this scenario file beside it.
  me::testing::WriteBytes(
      kw / "game042.scn",
      me::testing::KWScenarioFile(1, 2, 0, {4, 3, 7, 3}, {{3, 2}, {3, 4}},
                                  {{1, 0, 1, 0, 3, 2, 10, 1, 1}, {2, 0, 2, 0, 8, 5, 8, 0, 2}}));
  me::testing::WriteBytes(root / "data" / "tankgear.eqp",
                          me::testing::OlderEquipmentFile({"Rifles", "Tanks", "Guns"}));
  me::ShowFileDialog(2, ".set");
  me::LoadSave& d = me::FileDialog();
  d.Dir1.SetPath(kw.string());
  d.Text1.SetText("map42.set");
  s.Click(d.Command1);
  // The import makes the map one column wider: the last column goes from 9 to 10. The last row
  // stays 7.
  ASSERT_EQ(me::MapMaxCol, w + 1);
  s.ClickMenu(main.menu_file_save_as);
  me::LoadSave& save = me::FileDialog();
  save.Dir1.SetPath((root / "scenario").string());
  save.Text1.SetText("kwmade");
  s.Click(save.Command2);
  ASSERT_TRUE(fs::exists(root / "scenario" / "kwmade.oob"));
  main.Unload();

  // The game, on the same folder with the sample's equipment and pictures.
  for (const char* folder : {"default/equipment", "graphics", "nationtiles"})
    if (!fs::exists(root / folder)) fs::create_directory_symlink(install / folder, root / folder);
  for (const char* file : {"weather.txt", "opt_set.txt"})
    if (!fs::exists(root / file)) fs::copy_file(install / file, root / file);
  // The game gets real folders of its own here, while the sample's equipment and pictures are only
  // linked, so what it writes to these four stays in the test's folder.
  for (const char* folder : {"sav", "ai", "history", "temp"}) fs::create_directories(root / folder);
  // Emptied first, so that a message shown when the start fails comes from this run and not from
  // an earlier test.
  game::ClearMessageBoxHistory();
  game::CampaignMode = 0;
  game::DataSetFolder = "default";
  ASSERT_TRUE(game::BasicArrays());
  const bool started = game::Start_Scenario("kwmade.scn");
  ASSERT_TRUE(started) << (game::MessageBoxHistory().empty() ? "" : game::MessageBoxHistory().back());
  EXPECT_EQ(game::MapMaxCol, w + 1);
  EXPECT_EQ(game::MapMaxRow, h);
  EXPECT_EQ(game::SideCount, 2);
  ASSERT_EQ(game::UnitCount, 2);
  // The first unit was written at column 3, row 2. It stands at column 4 because the import moves
  // everything one column to the right; rows keep their numbers.
  EXPECT_EQ(game::UnitData(1, game::UnitField::Col), 4);
  EXPECT_EQ(game::UnitData(1, game::UnitField::Row), 2);
  EXPECT_EQ(game::UnitData(2, game::UnitField::Side), 2);
  EXPECT_EQ(game::UnitData(2, game::UnitField::Experience), 200);
  EXPECT_EQ(game::ObjectiveCount, 2);
  EXPECT_EQ(game::ScenarioTurns, 20);
  // File numbers are shared by the whole process, so none may stay open for the next test.
  platform::files::CloseAll();
}
