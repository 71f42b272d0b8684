// The windows a player meets in the first minutes of Border Duel, on the Qt back end
// (offscreen): a hex where an aircraft and a surface unit stand together, a unit
// picked with its panel and range, the hover readout, and the Strategic View.

#include <gtest/gtest.h>

#include <QDir>

#include "game/commands/main_window_services.h"
#include "game/commands/orders.h"
#include "game/commands/question_window.h"
#include "game/commands/unit_panels.h"
#include "game/view/main_window.h"
#include "game/view/map_view.h"
#include "game/view/strategic_picture.h"
#include "game/view/strategic_view.h"
#include "game/view/tests/sample_game.h"
#include "game/world/hex_geometry.h"
#include "game/world/hex_stacks.h"
#include "game/world/map_state.h"
#include "game/world/unit_fields.h"
#include "game/world/unit_state.h"
#include "game/tests/smoke_session.h"
#include "platform/qt/offscreen_session.h"

namespace game {
namespace {

QPoint HexCentreOnPicture(int col, int row) {
  int x = 0, y = 0;
  HexToPixel(col, row, x, y);
  return {x + HexColStep / 2 - ScrollCol * HexColStep, y + HexRowStep / 2 - ScrollRow * HexRowStep};
}

TEST(PlayViewsSmoke, BorderDuelAtTheStart) {
  testing::SmokeSession session;
  testing::OpenSampleScenario("duel.scn");
  Form1& f = MainWindow();
  f.Show();
  session.ProcessEvents(100);
  TurnNumber = 1;
  CurSide = 1;
  CurNation = 1;
  QDir().mkpath(TRZ_TEST_TMP);
  // The German airfield holds paratroops on the ground and a fighter wing above.
  const int col = 3, row = 8;
  ASSERT_GT(HexGroundUnit(col, row), 0);
  ASSERT_GT(HexAirUnit(col, row), 0);
  for (int c = 0; c <= MapMaxCol; ++c)
    for (int r = 0; r <= MapMaxRow; ++r) SpotMap(1, c, r) = 1;
  Center_Hex(col, row);
  RedrawBuffers();
  session.ProcessEvents(100);
  const auto& p = f.Picture1.FormPixels();
  int x = 0, y = 0;
  HexToPixel(col, row, x, y);
  x += p.left - ScrollCol * HexColStep;
  y += p.top - ScrollRow * HexRowStep;
  QImage main = session.Grab(f);
  main.save(QStringLiteral(TRZ_TEST_TMP "/duel_start.png"));
  main.copy(x - 120, y - 100, 300, 250).save(QStringLiteral(TRZ_TEST_TMP "/duel_air_over_ground.png"));

  // A tank picked: the unit panel and its range.
  const QPoint tank = HexCentreOnPicture(10, 4);
  f.Picture1_MouseDown(platform::ui::vbLeftButton, 0, static_cast<float>(tank.x()), static_cast<float>(tank.y()));
  f.Picture1_MouseMove(0, 0, static_cast<float>(tank.x() + HexColStep), static_cast<float>(tank.y()));
  session.ProcessEvents(100);
  session.Grab(f).save(QStringLiteral(TRZ_TEST_TMP "/duel_tank_picked.png"));

  // The fighter above the airfield chosen from the stack strip: its range shows.
  Show_Stack(col, row);
  ASSERT_EQ(StackPanelUnits(2), HexAirUnit(col, row));
  f.Picture4_MouseDown(platform::ui::vbLeftButton, 0, static_cast<float>(TileWidth + 3), 5);
  EXPECT_EQ(CurUnit, HexAirUnit(col, row));
  session.ProcessEvents(100);
  session.Grab(f).save(QStringLiteral(TRZ_TEST_TMP "/duel_strip_pick.png"));

  // The turn banner of a long description in the message window.
  ShowMessageWindow("The whole world in twenty sectors: the fronts meet twice.\rJune  1, 1941\rAxis\r Turn #  1", false);
  session.ProcessEvents(100);
  session.Grab(MessageWindow()).save(QStringLiteral(TRZ_TEST_TMP "/duel_long_message.png"));
  CloseMessageWindow();

  // The Strategic View.
  StrategicViewOn = -1;
  StrategicView().Show();
  ZoomMap();
  StrategicView().Blit18();
  session.ProcessEvents(100);
  session.Grab(StrategicView()).save(QStringLiteral(TRZ_TEST_TMP "/duel_strategic_view.png"));
  StrategicView().Unload();
  f.Unload();
}

}  // namespace
}  // namespace game
