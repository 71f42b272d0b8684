// The map editor's main window on the Qt back end (offscreen): it shows its caption and
// a picture that is not blank.

#include <gtest/gtest.h>

#include <QDir>
#include <QWidget>

#include "mapeditor/document/main_window.h"
#include "platform/qt/offscreen_session.h"

namespace mapeditor {
namespace {

TEST(MainWindowSmoke, ShowsTheMainWindow) {
  platform::qt::OffscreenSession session;
  Form1& window = MainWindow();
  window.Show();
  QImage image = session.Grab(window);
  ASSERT_FALSE(image.isNull());
  QDir().mkpath(TRZ_TEST_TMP);
  image.save(QStringLiteral(TRZ_TEST_TMP "/trzatlas_main_window.png"));
  EXPECT_EQ(session.Backend().WindowOf(window)->windowTitle(), QStringLiteral("Main"));
  EXPECT_GE(platform::qt::DistinctColours(image), 3);
}

}  // namespace
}  // namespace mapeditor
