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
#include "game/view/strategic_view.h"
#include "game/world/game_state.h"
#include "game/world/hex_stacks.h"
#include "game/world/map_state.h"
#include "game/world/unit_fields.h"
#include "game/world/unit_state.h"
#include "game/world/nation_state.h"
#include "game/world/platform_services.h"
#include "game/world/spotting.h"
#include "platform/files/file_numbers.h"
#include "platform/files/install_folder.h"
#include "platform/headless/session.h"
#include "platform/files/tests/process_scratch.h"

namespace game::testing {

namespace fs = std::filesystem;

// A folder below the test's temporary folder that holds the sample installation:
// every folder and file of it linked, except the folders and work files a game writes
// (those are made empty, or copied for the world's window files).
inline fs::path SampleFolder(const std::string& name) {
  const fs::path folder = trz_testing::ProcessScratchRoot() / name;
  fs::remove_all(folder);
  fs::create_directories(folder);
  const fs::path install(TRZ_INSTALL_DIR);
  for (const auto& entry : fs::directory_iterator(install)) {
    const std::string n = entry.path().filename().string();
    if (n == "sav" || n == "ai" || n == "history" || n == "temp") {
      fs::create_directories(folder / n);
    } else if (n == "world") {
      // A world game writes its window files here once.
      fs::copy(entry.path(), folder / n, fs::copy_options::recursive);
    } else if (entry.is_directory()) {
      fs::create_directory_symlink(entry.path(), folder / n);
    } else if (entry.path().extension() == ".txt" || entry.path().extension() == ".xy") {
      fs::copy_file(entry.path(), folder / n);
    }
  }
  return folder;
}

// Opens a sample scenario with the game's own start: rule tables, bitmaps, scenario.
// The units due at the start are put on their hexes; side 1 is to move, its first
// nation acting, with the spotting of that side.
inline void OpenSampleScenario(const std::string& scenario) {
  // The main window's load sizes the map view (ViewCols, ViewRows, the buffers); a
  // window an earlier test left loaded would keep the sizes that test set, so the
  // scenario opens on a window loaded afresh, as a game's first opening does.
  if (MainWindow().IsLoaded()) MainWindow().Unload();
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
  // The units due at the start stand on their hexes, as the deployment of the first
  // turn leaves them.
  for (int u = 1; u <= UnitCount; ++u)
    if (UnitData(u, UnitField::Strength) > 0 && UnitData(u, UnitField::EntryTurn) <= 0 && UnitData(u, UnitField::MapPresence) >= 0 && OnMap(UnitData(u, UnitField::Col), UnitData(u, UnitField::Row)))
      PutUnitInHex(UnitData(u, UnitField::Col), UnitData(u, UnitField::Row), u);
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
  // The Strategic View opens at its own size, not at one an earlier case closed it at.
  StrategicViewWidth = 0;
  StrategicViewHeight = 0;
}

// The share (0 to 1) of unit u's counter that the map buffer (what the map picture
// shows) holds at u's hex: the opaque pixels of its icon above the strength figure, in
// the middle band of the hex that the neighbours' counters do not reach. Near 1 where
// the counter is drawn, near 0 where it is not; -1 when the hex lies outside the part
// of the buffer that the picture shows.
inline double CounterShare(int u) {
  if (!MapBufferDC || !UnitIconsDC || !UnitIconsMaskDC || UnitIconsPerRow <= 0) return -1;
  const int col = UnitData(u, UnitField::Col), row = UnitData(u, UnitField::Row);
  if (!OnMap(col, row)) return -1;
  const int x = HexBufferX(col), y = HexBufferY(col, row);
  if (x < HexColStep || y < HexRowStep || x + UnitIconWidth > HexColStep + PictureWidth ||
      y + UnitIconHeight > HexRowStep + PictureHeight || x + UnitIconWidth > MapBufferDC->Width() ||
      y + UnitIconHeight > MapBufferDC->Height())
    return -1;
  const int icon = UnitData(u, UnitField::Icon);
  const int sx = (icon % UnitIconsPerRow) * UnitIconWidth, sy = (icon / UnitIconsPerRow) * UnitIconHeight;
  const bool mirrored = UnitData(u, UnitField::Facing) == 1;
  int opaque = 0, same = 0;
  for (int j = 0; j < 36; ++j)
    for (int i = UnitIconWidth / 4; i < UnitIconWidth * 3 / 4; ++i) {
      const int si = mirrored ? sx + UnitIconWidth - 1 - i : sx + i;
      if ((UnitIconsMaskDC->Row(sy + j)[si] & 0xFFFFFFu) != 0) continue;
      ++opaque;
      same += (MapBufferDC->Row(y + j)[x + i] & 0xFFFFFFu) == (UnitIconsDC->Row(sy + j)[si] & 0xFFFFFFu);
    }
  return opaque > 0 ? static_cast<double>(same) / opaque : -1;
}

// What the map picture shows of unit u's counter. A counter drawn on its hex matches
// its icon nearly everywhere (the flag and markers cover a few pixels), one not drawn
// nearly nowhere; anything between is a picture caught half drawn or a counter drawn
// over, which a test must not take for either.
enum class CounterOnMap { OutOfPicture, Drawn, NotDrawn, PartlyDrawn };
inline CounterOnMap ShownOnMap(int u) {
  const double share = CounterShare(u);
  if (share < 0) return CounterOnMap::OutOfPicture;
  if (share >= 0.9) return CounterOnMap::Drawn;
  if (share <= 0.1) return CounterOnMap::NotDrawn;
  return CounterOnMap::PartlyDrawn;
}
inline const char* Describe(CounterOnMap shown) {
  switch (shown) {
    case CounterOnMap::OutOfPicture: return "out of the picture";
    case CounterOnMap::Drawn: return "drawn";
    case CounterOnMap::NotDrawn: return "not drawn";
    case CounterOnMap::PartlyDrawn: return "partly drawn";
  }
  return "";
}

// True when unit u heads the surface stack of its hex with no air unit above it: the
// unit whose counter the hex shows on top.
inline bool HeadsAGroundHex(int u) {
  const int col = UnitData(u, UnitField::Col), row = UnitData(u, UnitField::Row);
  return UnitData(u, UnitField::Strength) > 0 && UnitData(u, UnitField::MapPresence) == kOnMap && OnMap(col, row) &&
         HexGroundUnit(col, row) == u && HexAirUnit(col, row) == 0;
}

}  // namespace game::testing

namespace game::testing {

// A test with the headless back end and a sample scenario shown in the main window.
class SampleView : public ::testing::Test {
 protected:
  void Open(const std::string& scenario) {
    OpenSampleScenario(scenario);
    MainWindow().Show();
  }
  void TearDown() override {
    if (MainWindow().IsLoaded()) MainWindow().Unload();
    platform::files::CloseAll();
  }
  // The first unit of a side standing on the map, 0 when none.
  static int FirstUnitOfSide(int side) {
    for (int u = 1; u <= UnitCount; ++u)
      if (UnitData(u, UnitField::Side) == side && UnitData(u, UnitField::Strength) > 0 && OnMap(UnitData(u, UnitField::Col), UnitData(u, UnitField::Row)) &&
          (HexGroundUnit(UnitData(u, UnitField::Col), UnitData(u, UnitField::Row)) == u || HexAirUnit(UnitData(u, UnitField::Col), UnitData(u, UnitField::Row)) == u))
        return u;
    return 0;
  }
  platform::headless::Session session;
};

}  // namespace game::testing
