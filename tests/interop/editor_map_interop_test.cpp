// Maps the map editor writes, read by the game: a new map painted through the
// editor's own windows loads with the game's map loader, hex names included, and the
// scenario settings file the editor's File window writes is one the game accepts.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "game/setup/map_loading.h"
#include "game/setup/scenario_settings.h"
#include "game/setup/scenario_state.h"
#include "game/world/game_state.h"
#include "game/world/map_state.h"
#include "game/world/work_files.h"
#include "mapeditor/document/editor_state.h"
#include "mapeditor/document/file_dialog.h"
#include "mapeditor/document/hex_names.h"
#include "mapeditor/document/main_window.h"
#include "mapeditor/document/new_map.h"
#include "mapeditor/document/tests/editor_fixture.h"
#include "platform/files/install_folder.h"
#include "platform/headless/session.h"

namespace {

namespace fs = std::filesystem;
namespace me = mapeditor;

template <typename A, typename B>
bool SameBytes(const A& a, const B& b) {
  const auto x = a.Bytes();
  const auto y = b.Bytes();
  return x.size() == y.size() && std::equal(x.begin(), x.end(), y.begin());
}

TEST(EditorMapInterop, AMapPaintedInTheEditorLoadsInTheGame) {
  const fs::path root = me::testing::MakeEditorInstallation();
  platform::headless::Session s;
  me::Form1& main = me::MainWindow();
  main.Show();
  s.OnModal<me::Form6>([&](me::Form6& f) {
    f.Text1.SetText("40");
    f.Text2.SetText("25");
    s.Click(f.Command2);
  });
  s.ClickMenu(main.menu_file_new);
  ASSERT_EQ(me::MapMaxCol, 40);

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
  me::EditMode = me::kEditControl;
  me::CurrentControlNation = 1;
  me::CurrentOriginalOwner = 2;
  me::ControlPaintFeature = me::kPrimaryObjective;
  press(7, 2);
  main.Text2.SetText("Harbour");
  s.Click(main.Command4);

  // An imported order of battle makes the next save write the scenario settings file.
  me::testing::WriteBytes(root / "game042.oob", "order of battle");
  me::ImportedOOBPath = platform::files::AppPath() + "\\game042.oob";
  me::KWSetPath = "x.set";
  s.ClickMenu(main.menu_file_save_as);
  me::LoadSave& d = me::FileDialog();
  d.Dir1.SetPath((root / "scenario").string());
  d.Text1.SetText("made");
  s.Click(d.Command2);
  ASSERT_TRUE(fs::exists(root / "scenario" / "made.map"));
  main.Unload();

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
  EXPECT_EQ(game::HexPlaceName(7, 2), "Harbour" + std::string(13, ' '));
  EXPECT_EQ(game::HexPlaceName(8, 2), "");

  ASSERT_TRUE(game::ReadScenarioSettings("\\scenario\\made.scn", error)) << error;
  EXPECT_EQ(game::MapFileName, "made.map");
  EXPECT_EQ(game::StrategicMapFile, "made.bmp");
  EXPECT_EQ(game::OobFile, "made.oob");
  EXPECT_EQ(game::ScenarioType, 0);
  EXPECT_EQ(me::testing::ReadBytes(root / "scenario" / "made.oob"), "order of battle");
}

}  // namespace
