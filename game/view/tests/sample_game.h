#pragma once
// A sample scenario opened through the game's own start in a folder of its own: the
// generated sample installation's data seen through links, with fresh folders for what
// a game writes. The side to move is side 1, with its spotting built.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/setup/rule_tables_file.h"
#include "game/setup/scenario_start.h"
#include "game/view/bitmap_resources.h"
#include "game/view/main_window.h"
#include "game/view/map_view.h"
#include "game/world/game_state.h"
#include "game/world/nation_state.h"
#include "game/world/platform_services.h"
#include "game/world/spotting.h"
#include "platform/files/file_numbers.h"
#include "platform/files/install_folder.h"

namespace game::testing {

namespace fs = std::filesystem;

// A folder below the test's temporary folder that holds the sample installation:
// every folder and file of it linked, except the folders and work files a game writes.
inline fs::path SampleFolder(const std::string& name) {
  const fs::path folder = fs::path(TRZ_TEST_TMP) / name;
  fs::remove_all(folder);
  fs::create_directories(folder);
  const fs::path install(TRZ_INSTALL_DIR);
  for (const auto& entry : fs::directory_iterator(install)) {
    const std::string n = entry.path().filename().string();
    if (n == "sav" || n == "ai" || n == "history" || n == "temp") {
      fs::create_directories(folder / n);
    } else if (entry.is_directory()) {
      fs::create_directory_symlink(entry.path(), folder / n);
    } else if (entry.path().extension() == ".txt" || entry.path().extension() == ".xy") {
      fs::copy_file(entry.path(), folder / n);
    }
  }
  return folder;
}

// Opens a sample scenario with the game's own start: rule tables, bitmaps, scenario.
// Side 1 is to move, its first nation acting, with the spotting of that side.
inline void OpenSampleScenario(const std::string& scenario) {
  platform::files::CloseAll();
  platform::files::SetInstallFolder(SampleFolder(::testing::UnitTest::GetInstance()->current_test_info()->name()));
  TileWidth = 60;
  TileHeight = 50;
  UnitIconWidth = 60;
  UnitIconHeight = 50;
  ASSERT_TRUE(BasicArrays());
  DataSetFolder.clear();
  LoadGameBitmaps();
  ASSERT_TRUE(Start_Scenario(scenario));
  CurSide = 1;
  for (int n = 1; n <= NationCount; ++n)
    if (NationSide(n) == 1) {
      CurNation = static_cast<int16_t>(n);
      break;
    }
  UpdateSpotting(1);
  ViewMode = 0;
  AirLayerOn = 0;
  StrategicViewOn = 0;
}

}  // namespace game::testing
