// The game's start-up window on the Qt back end (offscreen): it shows its caption and
// a picture that is not blank.

#include <gtest/gtest.h>

#include <QDir>
#include <QWidget>

#include "game/title_window_placeholder.h"
#include "platform/qt/offscreen_session.h"

namespace game {
namespace {

TEST(StartWindowSmoke, ShowsTheStartWindow) {
  platform::qt::OffscreenSession session;
  Form4& window = StartWindow();
  window.Show();
  QImage image = session.Grab(window);
  ASSERT_FALSE(image.isNull());
  QDir().mkpath(TRZ_TEST_TMP);
  image.save(QStringLiteral(TRZ_TEST_TMP "/game_start_window.png"));
  EXPECT_EQ(session.Backend().WindowOf(window)->windowTitle(), QStringLiteral("Start"));
  EXPECT_GE(platform::qt::DistinctColours(image), 3);
  EXPECT_EQ(image.width(), 480);
  EXPECT_EQ(image.height(), 300);
}

}  // namespace
}  // namespace game
