// The map editor under real Qt input (offscreen): a left click on the map paints the
// selected tile, a right click picks a tile up, an arrow key scrolls one column, and
// letters typed into the name box stay there instead of running map keys.

#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>

#include "mapeditor/document/editor_state.h"
#include "mapeditor/tests/smoke_session.h"
#include "mapeditor/windows/main_window.h"
#include "mapeditor/windows/tests/editor_fixture.h"
#include "platform/qt/offscreen_session.h"

namespace mapeditor {
namespace {

TEST(QtInput, ClicksPaintAndKeysReachTheRightPlace) {
  testing::MakeEditorInstallation();
  testing::SmokeSession session;
  Form1& window = MainWindow();
  window.Show();
  session.ProcessEvents(100);
  QWidget* view = session.Backend().WidgetOf(window.Picture1);
  ASSERT_NE(view, nullptr);

  // Hex (3, 3) lies at view pixel (3 * 45 - 45 + 20, 3 * 50 - 50 + 20): its left band.
  SelectedTile = 80;
  QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(2 * 45 + 20, 2 * 50 + 20));
  session.ProcessEvents();
  EXPECT_EQ(CurrentHexCol, 3);
  EXPECT_EQ(CurrentHexRow, 3);
  EXPECT_EQ(HexTile(3, 3), 80);

  const int16_t before = HexTile(5, 5);
  QTest::mouseClick(view, Qt::RightButton, {}, QPoint(4 * 45 + 20, 4 * 50 + 20));
  session.ProcessEvents();
  EXPECT_EQ(SelectedTile, before);

  QTest::keyClick(view, Qt::Key_Right);
  session.ProcessEvents();
  EXPECT_EQ(ViewTopLeftCol, 2);
  EXPECT_EQ(window.HScroll1.Value(), 2);

  QWidget* names = session.Backend().WidgetOf(window.Text2);
  ASSERT_NE(names, nullptr);
  QTest::mouseClick(names, Qt::LeftButton);
  QTest::keyClicks(names, "An");
  session.ProcessEvents();
  EXPECT_EQ(window.Text2.Text(), "An");
  EXPECT_EQ(AutoTileOn, kOff);
  window.Unload();
}

}  // namespace
}  // namespace mapeditor
