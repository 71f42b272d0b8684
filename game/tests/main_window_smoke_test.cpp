// The main window on the Qt back end (offscreen, 1920 x 1080) with the large sample
// scenario opened through the game's own start: the map area is painted with varied
// tiles, and the Strategic View shows the whole map.

#include <gtest/gtest.h>

#include <QDir>
#include <QWidget>
#include <set>

#include "game/view/display_options.h"
#include "game/view/main_window.h"
#include "game/view/strategic_picture.h"
#include "game/view/strategic_view.h"
#include "game/view/tests/sample_game.h"
#include "game/world/unit_fields.h"
#include "game/world/unit_state.h"
#include "game/tests/smoke_session.h"
#include "platform/qt/offscreen_session.h"

namespace game {
namespace {

// The number of different colours among the 60 x 50 blocks' centre pixels of a region.
int VariedBlocks(const QImage& image, QRect r) {
  std::set<QRgb> seen;
  for (int y = r.top() + 25; y < r.bottom(); y += 50)
    for (int x = r.left() + 30; x < r.right(); x += 60) seen.insert(image.pixel(x, y));
  return static_cast<int>(seen.size());
}

TEST(MainWindowSmoke, ShowsTheNorthernFrontMap) {
  testing::SmokeSession session;
  testing::OpenSampleScenario("northern.scn");
  Form1& f = MainWindow();
  f.Show();
  session.ProcessEvents(100);
  // Centre on side 1's first unit on the map, so that counters and flags show.
  for (int u = 1; u <= UnitCount; ++u)
    if (UnitData(u, UnitField::Side) == 1 && UnitData(u, UnitField::MapPresence) >= 0 && UnitData(u, UnitField::Strength) > 0) {
      Center_Hex(UnitData(u, UnitField::Col), UnitData(u, UnitField::Row));
      break;
    }
  RedrawBuffers();
  session.ProcessEvents(100);
  QImage image = session.Grab(f);
  ASSERT_FALSE(image.isNull());
  QDir().mkpath(TRZ_TEST_TMP);
  image.save(QStringLiteral(TRZ_TEST_TMP "/game_main_window.png"));
  EXPECT_GE(image.width(), platform::ui::ScreenPixelWidth() - 10);
  const auto& p = f.Picture1.FormPixels();
  const QRect map(p.left, p.top, p.width, p.height);
  EXPECT_GE(VariedBlocks(image, map), 20);
  image.copy(map.center().x() - 450, map.center().y() - 300, 900, 600)
      .save(QStringLiteral(TRZ_TEST_TMP "/game_main_window_detail.png"));
  EXPECT_GE(platform::qt::DistinctColours(image), 200);

  // The Strategic View shows the strategic picture and follows the main map.
  StrategicViewOn = -1;
  StrategicView().Show();
  ZoomMap();
  StrategicView().Blit18();
  session.ProcessEvents(100);
  QImage strategic = session.Grab(StrategicView());
  strategic.save(QStringLiteral(TRZ_TEST_TMP "/game_strategic_view.png"));
  EXPECT_GE(platform::qt::DistinctColours(strategic), 5);
  StrategicView().Unload();

  // The display options window with its option labels.
  DisplayOptions().Show();
  session.ProcessEvents(100);
  QImage options = session.Grab(DisplayOptions());
  options.save(QStringLiteral(TRZ_TEST_TMP "/game_display_options.png"));
  EXPECT_GE(platform::qt::DistinctColours(options), 3);
  DisplayOptions().Unload();
  f.Unload();
}

}  // namespace
}  // namespace game
