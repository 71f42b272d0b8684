// The unit command menu, the Name Unit window and the move range of a picked unit on
// the Qt back end (offscreen) over the sample scenario.

#include <gtest/gtest.h>

#include <QDir>

#include "game/commands/name_unit_window.h"
#include "game/commands/order_display.h"
#include "game/commands/question_window.h"
#include "game/commands/unit_menu.h"
#include "game/view/main_window.h"
#include "game/view/map_view.h"
#include "game/view/tests/sample_game.h"
#include "game/world/equipment_fields.h"
#include "game/world/hex_geometry.h"
#include "game/world/unit_fields.h"
#include "game/world/unit_state.h"
#include "game/tests/smoke_session.h"
#include "platform/qt/offscreen_session.h"

namespace game {
namespace {

TEST(UnitMenuWindowsSmoke, MoveRangeOfAPickedUnitTheUnitMenuAndTheNameWindow) {
  testing::SmokeSession session;
  testing::OpenSampleScenario("northern.scn");
  Form1& f = MainWindow();
  f.Show();
  session.ProcessEvents(100);
  // The fastest ground unit of the side, for a wide range.
  int unit = 0;
  for (int u = 1; u <= UnitCount; ++u)
    if (UnitData(u, UnitField::Side) == CurSide && UnitData(u, UnitField::MapPresence) >= 0 &&
        UnitData(u, UnitField::Strength) > 0 && UnitData(u, UnitField::StackLayer) == 0 &&
        UnitData(u, UnitField::MoveMode) != kMoveModeNaval &&
        (unit == 0 || UnitData(u, UnitField::MoveRate) > UnitData(unit, UnitField::MoveRate)))
      unit = u;
  ASSERT_GT(unit, 0);
  Center_Hex(UnitData(unit, UnitField::Col), UnitData(unit, UnitField::Row));
  RedrawBuffers();
  session.ProcessEvents(100);
  QDir().mkpath(TRZ_TEST_TMP);
  const QImage before = session.Grab(f);
  before.save(QStringLiteral(TRZ_TEST_TMP "/game_before_pick.png"));

  int x = 0, y = 0;
  HexToPixel(UnitData(unit, UnitField::Col), UnitData(unit, UnitField::Row), x, y);
  x += HexColStep / 2 - ScrollCol * HexColStep;
  y += HexRowStep / 2 - ScrollRow * HexRowStep;
  CurUnit = 0;
  f.Picture1_MouseDown(platform::ui::vbLeftButton, 0, static_cast<float>(x), static_cast<float>(y));
  ASSERT_EQ(CurUnit, unit);
  UnloadForm20();
  session.ProcessEvents(100);
  // The overlay view is on and the picture differs from the plain map: the hexes out of
  // reach are drawn dark.
  EXPECT_EQ(ViewMode, -1);
  const QImage range = session.Grab(f);
  range.save(QStringLiteral(TRZ_TEST_TMP "/game_move_range.png"));
  EXPECT_NE(range, before);

  UnitData(unit, UnitField::EngineerValue) = 2;
  UnitData(unit, UnitField::Ammo) = 5;
  for (int mode : {kMenuEngineer, kMenuAltitude}) {
    DialogMode = static_cast<int16_t>(mode);
    ShowForm20(false);
    session.ProcessEvents(100);
    QImage menu = session.Grab(UnitMenuWindow());
    menu.save(QString(TRZ_TEST_TMP "/game_unit_menu_%1.png").arg(mode));
    EXPECT_GE(platform::qt::DistinctColours(menu), 5);
    UnloadForm20();
  }

  NameUnitWindow().Show();
  session.ProcessEvents(100);
  QImage name = session.Grab(NameUnitWindow());
  name.save(QStringLiteral(TRZ_TEST_TMP "/game_name_unit.png"));
  EXPECT_GE(platform::qt::DistinctColours(name), 5);
  NameUnitWindow().Unload();
  f.Unload();
}

}  // namespace
}  // namespace game
