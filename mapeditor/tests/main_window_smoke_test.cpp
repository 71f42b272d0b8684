// The map editor on the Qt back end (offscreen): the main window with the large sample
// map open, and the tile palette, each grabbed into a picture that is not blank.

#include <gtest/gtest.h>

#include <QDir>
#include <QWidget>

#include "mapeditor/document/editor_state.h"
#include "mapeditor/tests/smoke_session.h"
#include "mapeditor/windows/control_window.h"
#include "mapeditor/windows/file_dialog.h"
#include "mapeditor/windows/grid_window.h"
#include "mapeditor/windows/help_windows.h"
#include "mapeditor/windows/jump_map.h"
#include "mapeditor/windows/main_window.h"
#include "mapeditor/windows/new_map.h"
#include "mapeditor/windows/tests/editor_fixture.h"
#include "mapeditor/windows/tile_info_windows.h"
#include "mapeditor/windows/tile_palette.h"
#include "mapeditor/windows/view_drawing.h"
#include "platform/qt/offscreen_session.h"

namespace mapeditor {
namespace {

void Save(const QImage& image, const char* name) {
  QDir().mkpath(TRZ_TEST_TMP);
  image.save(QString::fromLatin1(TRZ_TEST_TMP "/") + QString::fromLatin1(name));
}

TEST(MainWindowSmoke, ShowsTheLargeSampleMapAndThePalette) {
  const auto root = testing::MakeEditorInstallation();
  testing::SmokeSession session;
  Form1& window = MainWindow();
  window.Show();
  session.ProcessEvents();
  EXPECT_EQ(session.StartUpBoxes(), 1);
  ShowFileDialog(1, ".map");
  LoadSave& dialog = FileDialog();
  dialog.Dir1.SetPath((root / "scenario").string());
  dialog.Text1.SetText("northern.map");
  dialog.Command1_Click();
  session.ProcessEvents(200);
  EXPECT_EQ(MapMaxCol, 79);
  EXPECT_EQ(session.Backend().WindowOf(window)->windowTitle(),
            QStringLiteral("Main: editing northern.map"));
  const QImage main = session.Grab(window);
  ASSERT_FALSE(main.isNull());
  Save(main, "trzatlas_main_window.png");
  EXPECT_GE(platform::qt::DistinctColours(main), 50);

  // Road and rail sides while a road piece is painted: every rail lies over the roads.
  for (int c = 3; c <= 8; ++c)
    for (int r = 3; r <= 6; ++r)
      for (int k = 1; k <= 6; ++k) HexLayers(c, r, k) = k % 2 == 0 ? kRoadLink : kRailLink;
  RoadPaintMode = 2;
  RedrawBuffers();
  session.ProcessEvents(100);
  Save(session.Grab(window), "trzatlas_rails_over_roads.png");
  RoadPaintMode = 0;

  Form2& palette = TilePalette();
  palette.Show();
  session.ProcessEvents(200);
  const QImage tiles = session.Grab(palette);
  EXPECT_GE(platform::qt::DistinctColours(tiles), 50);

  // The other windows of this part of the editor.
  ShowFileDialog(3, ".map");
  session.ProcessEvents(100);
  const QImage files = session.Grab(FileDialog());
  Save(files, "trzatlas_file_dialog.png");
  EXPECT_GE(platform::qt::DistinctColours(files), 3);
  FileDialog().Unload();
  NewMapWindow().Show();
  session.ProcessEvents(100);
  const QImage newMap = session.Grab(NewMapWindow());
  Save(newMap, "trzatlas_new_map.png");
  EXPECT_GE(platform::qt::DistinctColours(newMap), 3);
  NewMapWindow().Unload();
  SelectedTile = 40;
  TerrainTypeWindow().Show();
  session.ProcessEvents(100);
  Save(session.Grab(TerrainTypeWindow()), "trzatlas_tile_terrain.png");
  ControlWindow().Show();
  session.ProcessEvents(100);
  Save(session.Grab(ControlWindow()), "trzatlas_control.png");
  window.Unload();
}

// The map data windows: grid dimensions, the jump map with the objectives' flags, and
// the two help windows.
TEST(MainWindowSmoke, MapDataWindows) {
  const auto root = testing::MakeEditorInstallation();
  testing::SmokeSession session;
  Form1& window = MainWindow();
  window.Show();
  session.ProcessEvents();
  ShowFileDialog(1, ".map");
  LoadSave& dialog = FileDialog();
  dialog.Dir1.SetPath((root / "scenario").string());
  dialog.Text1.SetText("northern.map");
  dialog.Command1_Click();
  session.ProcessEvents(200);

  Form5& jump = JumpMap();
  window.mShowJump_Click();
  session.ProcessEvents(200);
  jump.show_objectives_Click();
  session.ProcessEvents(200);
  const QImage flags = session.Grab(jump);
  Save(flags, "trzatlas_jump_map.png");
  EXPECT_GE(platform::qt::DistinctColours(flags), 8);
  jump.showcountry_Click();
  session.ProcessEvents(100);
  Save(session.Grab(jump), "trzatlas_jump_map_nations.png");
  jump.Unload();

  KeyboardHelp().Show();
  session.ProcessEvents(100);
  const QImage keys = session.Grab(KeyboardHelp());
  Save(keys, "trzatlas_keyboard_help.png");
  EXPECT_GE(platform::qt::DistinctColours(keys), 2);
  TileHelp().Show();
  session.ProcessEvents(100);
  Save(session.Grab(TileHelp()), "trzatlas_tile_help.png");

  // The grid window, which the menu shows modally, shown here without waiting.
  GridWindow().Show();
  session.ProcessEvents(100);
  const QImage grid = session.Grab(GridWindow());
  Save(grid, "trzatlas_grid_dimensions.png");
  EXPECT_GE(platform::qt::DistinctColours(grid), 3);
  GridWindow().Command2_Click();
  EXPECT_EQ(GridLinesOn, kOff);
  window.Unload();
}

}  // namespace
}  // namespace mapeditor
