// The three tile information windows of the map editor on the Qt back end
// (offscreen), each grabbed into a picture that is not blank.

#include <gtest/gtest.h>

#include <QDir>
#include <filesystem>

#include "mapeditor/document/editor_state.h"
#include "mapeditor/document/tile_metadata.h"
#include "mapeditor/tests/smoke_session.h"
#include "mapeditor/windows/main_window.h"
#include "mapeditor/windows/tests/editor_fixture.h"
#include "mapeditor/windows/tile_info_windows.h"
#include "mapeditor/windows/tile_palette.h"
#include "platform/qt/offscreen_session.h"

namespace mapeditor {
namespace {

// The saved picture is for looking at afterwards; the test's checks run on the image in memory.
void Save(const QImage& image, const char* name) {
  QDir().mkpath(TRZ_TEST_TMP);
  image.save(QString::fromLatin1(TRZ_TEST_TMP "/") + QString::fromLatin1(name));
}

TEST(TileWindowsSmoke, ShowTheRoadSidesPatternAndTerrainOfATile) {
  const auto root = testing::MakeEditorInstallation();
  // The two pictures are added to the temporary installation before the main window loads and runs
  // the start-up.
  for (const char* mark : {"c0.bmp", "c1.bmp"})
    std::filesystem::copy(std::filesystem::path(TRZ_INSTALL_DIR) / "bmp" / mark,
                          root / "bmp" / mark);
  testing::SmokeSession session;
  Form1& window = MainWindow();
  window.Show();
  session.ProcessEvents();
  // Pairs each window with the palette's menu handler that opens it, held as a member pointer, so
  // one loop can drive all three through the same path a user takes.
  struct Shot {
    ui::Form* form;
    void (Form2::*open)();
    int tile;
    const char* file;
  };
  const Shot shots[] = {
      {&RoadConnectionsWindow(), &Form2::mRoads_Click, 21, "trzatlas_road_connections.png"},
      {&TilePatternsWindow(), &Form2::mPatterns_Click, 1, "trzatlas_tile_pattern.png"},
      {&TerrainTypeWindow(), &Form2::mTerrain_Click, 40, "trzatlas_tile_terrain_type.png"},
  };
  for (const Shot& shot : shots) {
    SelectedTile = static_cast<int16_t>(shot.tile);
    // The road window shows a tile with road sides.
    if (shot.form == &RoadConnectionsWindow())
      while (RoadMarkOfTile(SelectedTile) != 1 && SelectedTile < TileCount) ++SelectedTile;
    (TilePalette().*shot.open)();
    session.ProcessEvents(100);
    const QImage image = session.Grab(*shot.form);
    ASSERT_FALSE(image.isNull()) << shot.file;
    Save(image, shot.file);
    // Counting distinct colours tells a drawn window from a blank one without tying the test to
    // exact pixels.
    EXPECT_GE(platform::qt::DistinctColours(image), 20) << shot.file;
    shot.form->Unload();
  }
  window.Unload();
}

}  // namespace
}  // namespace mapeditor
