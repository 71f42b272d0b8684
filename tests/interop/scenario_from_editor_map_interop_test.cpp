// A map saved by the map editor becomes a scenario the game starts: the game runs a
// sample scenario, the editor repaints that scenario's map and saves it, the game's
// debug window reloads the map data and saves the running game as a new scenario, and
// the title screen opens the new scenario with the editor's map and the game's units.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "game/commands/orders.h"
#include "game/screens/debug_window.h"
#include "game/screens/screens.h"
#include "game/setup/ai_options_window.h"
#include "game/setup/rule_tables_file.h"
#include "game/setup/scenario_start.h"
#include "game/setup/scenario_state.h"
#include "game/setup/title_window.h"
#include "game/view/bitmap_resources.h"
#include "game/view/main_window.h"
#include "game/world/game_state.h"
#include "game/world/map_state.h"
#include "game/world/nation_state.h"
#include "game/world/objective_fields.h"
#include "game/world/platform_services.h"
#include "game/world/unit_state.h"
#include "game/world/work_files.h"
#include "mapeditor/document/editor_state.h"
#include "mapeditor/document/tile_metadata.h"
#include "mapeditor/windows/file_dialog.h"
#include "mapeditor/windows/main_window.h"
#include "mapeditor/windows/view_drawing.h"
#include "platform/files/file_numbers.h"
#include "platform/files/install_folder.h"
#include "platform/headless/session.h"
#include "platform/files/tests/process_scratch.h"

namespace {

namespace fs = std::filesystem;
namespace me = mapeditor;

template <typename A, typename B>
bool SameBytes(const A& a, const B& b) {
  const auto x = a.Bytes();
  const auto y = b.Bytes();
  return x.size() == y.size() && std::equal(x.begin(), x.end(), y.begin());
}

// One installation for both programs: the sample's folders seen through links, with
// copies of the folders that the editor or the game write into.
fs::path SharedInstallation() {
  const fs::path install = TRZ_INSTALL_DIR;
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  const fs::path root =
      trz_testing::ProcessScratchRoot() / (std::string(info->test_suite_name()) + "." + info->name());
  fs::remove_all(root);
  fs::create_directories(root);
  for (const auto& entry : fs::directory_iterator(install)) {
    const std::string n = entry.path().filename().string();
    if (n == "sav" || n == "ai" || n == "history" || n == "temp")
      fs::create_directories(root / n);
    else if (n == "scenario" || n == "mapedit")
      fs::copy(entry.path(), root / n, fs::copy_options::recursive);
    else if (entry.is_directory())
      fs::create_directory_symlink(entry.path(), root / n);
    else
      fs::copy_file(entry.path(), root / n);
  }
  platform::files::SetInstallFolder(root);
  return root;
}

struct UnitFacts {
  std::array<int, 11> f;
  std::string name;
  bool operator==(const UnitFacts&) const = default;
};

std::vector<UnitFacts> Units() {
  std::vector<UnitFacts> out;
  for (int u = 1; u <= game::UnitCount; ++u) {
    UnitFacts x{};
    int i = 0;
    for (game::UnitField k :
         {game::UnitField::Col, game::UnitField::Row, game::UnitField::Strength,
          game::UnitField::Entrenchment, game::UnitField::Side, game::UnitField::Nation,
          game::UnitField::Equipment, game::UnitField::Experience, game::UnitField::EntryTurn,
          game::UnitField::OrganicTransport, game::UnitField::CarriedByType})
      x.f[static_cast<size_t>(i++)] = game::UnitData(u, k);
    x.name = game::ReadUnitName(u);
    out.push_back(x);
  }
  return out;
}

TEST(ScenarioFromEditorMap, AMapSavedByTheEditorIsPlayedAsANewScenario) {
  const fs::path root = SharedInstallation();
  if (!fs::exists(root / "scenario" / "duel.scn")) GTEST_SKIP() << "no sample installation";
  platform::headless::Session s;

  // The game runs the duel.
  game::ClearMessageBoxHistory();
  game::CampaignMode = 0;
  game::DataSetFolder = "default";
  game::ScenarioFolder = "\\scenario\\";
  ASSERT_TRUE(game::BasicArrays());
  ASSERT_TRUE(game::Start_Scenario("duel.scn"));
  game::TurnNumber = 3;
  game::UnitData(1, game::UnitField::Experience) = 240;

  // The editor opens the duel's map, builds a city with a primary objective and a name
  // on it, and saves the map over the old one.
  me::Form1& main = me::MainWindow();
  main.Show();
  s.ClickMenu(main.menu_file_open);
  me::LoadSave& open = me::FileDialog();
  open.Dir1.SetPath((root / "scenario").string());
  open.Text1.SetText("duel.map");
  s.Click(open.Command1);
  ASSERT_EQ(me::MapMaxCol, game::MapMaxCol);
  const int objectivesBefore = me::NumObjectives;
  int city = -1;
  for (int t = me::TileCount; t >= 0 && city < 0; --t)
    if (me::TerrainOfTile(t) == me::kTerrainCity) city = t;
  ASSERT_GE(city, 0);
  // A hex with no objective yet, away from the map's edges.
  int col = -1, row = -1;
  for (int c = 3; c < me::MapMaxCol - 3 && col < 0; ++c)
    for (int r = 3; r < me::MapMaxRow - 3 && col < 0; ++r)
      if (me::HexOwner(c, r, 1) == 0 && me::TerrainOfTile(me::HexTile(c, r)) != me::kTerrainCity)
        col = c, row = r;
  ASSERT_GE(col, 0);
  me::ViewTopLeftCol = std::max(0, col - 4);
  me::ViewTopLeftRow = std::max(0, row - 4);
  auto press = [&] {
    const float x =
        static_cast<float>(me::HexPixel(col, row, 0) + 22 - me::HexColPixels * me::ViewTopLeftCol);
    const float y =
        static_cast<float>(me::HexPixel(col, row, 1) + 25 - me::HexRowPixels * me::ViewTopLeftRow);
    s.MouseDown(main.Picture1, 1, 0, x, y);
  };
  me::EditMode = me::kEditTiles;
  me::SelectedTile = static_cast<int16_t>(city);
  press();
  ASSERT_EQ(me::HexTile(col, row), city);
  me::EditMode = me::kEditControl;
  me::CurrentControlNation = 1;
  me::CurrentOriginalOwner = 1;
  me::ControlPaintFeature = me::kPrimaryObjective;
  press();
  main.Text2.SetText("Newtown");
  s.Click(main.Command4);
  s.ClickMenu(main.menu_file_save);
  ASSERT_EQ(me::NumObjectives, objectivesBefore + 1);
  main.Unload();

  // The debug window reloads the map data into the running game and writes the game
  // out as a new scenario.
  game::DebugLevel = 11;
  game::LoadDebugWindow();
  game::Form11& debug = game::DebugWindow();
  debug.Show();
  s.Click(debug.Command5);
  EXPECT_TRUE(SameBytes(game::HexLayers, me::HexLayers));
  EXPECT_TRUE(SameBytes(game::HexTile, me::HexTile));
  EXPECT_TRUE(SameBytes(game::HexOwner, me::HexOwner));
  ASSERT_EQ(game::ObjectiveCount, me::NumObjectives);
  EXPECT_EQ(game::HexPlaceName(col, row), "Newtown" + std::string(13, ' '));
  s.Click(debug.Label20);
  debug.Text6.SetText("newtown");
  s.Click(debug.Label21(0));
  ASSERT_TRUE(fs::exists(root / "scenario" / "newtown.scn"));
  ASSERT_TRUE(fs::exists(root / "scenario" / "newtown.oob"));
  s.Click(debug.Label2);
  std::vector<UnitFacts> units = Units();
  // A unit the scenario leaves to its player to place (entry turn -1) is placed on its
  // hex when the scenario opens, and enters with turn 0.
  const std::size_t entryTurn = 8;
  for (UnitFacts& x : units)
    if (x.f[entryTurn] == -1) x.f[entryTurn] = 0;
  std::vector<std::string> nations;
  for (int n = 1; n <= game::NationCount; ++n)
    nations.push_back(game::NationSide(n) ? game::NationName(n) : "");

  // A player opens the new scenario from the title screen.
  game::Form4& title = game::TitleScreen();
  title.Show();
  s.Click(title.Label5);
  int entry = -1;
  for (int i = 0; i < title.List1.ListCount(); ++i)
    if (title.List1.List(i) == "newtown.scn") entry = i;
  ASSERT_GE(entry, 0);
  s.Select(title.List1, entry);
  s.OnModal<game::Form2>([&](game::Form2& f) { s.Click(f.Label4); });
  s.Click(title.Label8);
  ASSERT_TRUE(game::MainWindowLoaded())
      << (game::MessageBoxHistory().empty() ? "" : game::MessageBoxHistory().back());
  EXPECT_EQ(game::ScenarioFile, "newtown.scn");
  EXPECT_EQ(game::MapFileName, "duel.map");
  EXPECT_TRUE(SameBytes(game::HexLayers, me::HexLayers));
  EXPECT_TRUE(SameBytes(game::HexTile, me::HexTile));
  ASSERT_EQ(game::ObjectiveCount, me::NumObjectives);
  bool newtown = false;
  for (int k = 1; k <= game::ObjectiveCount; ++k)
    newtown = newtown || (game::Objectives(k, game::ObjectiveField::Col) == col &&
                          game::Objectives(k, game::ObjectiveField::Row) == row);
  EXPECT_TRUE(newtown);
  EXPECT_EQ(Units(), units);
  for (int n = 1; n <= game::NationCount; ++n)
    EXPECT_EQ(game::NationSide(n) ? game::NationName(n) : "", nations[static_cast<size_t>(n - 1)]);
  game::MainWindow().Unload();
  platform::files::CloseAll();
}

}  // namespace
