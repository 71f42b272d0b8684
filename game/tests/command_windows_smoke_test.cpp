// The command interface's windows on the Qt back end (offscreen) over the sample
// scenario: the main window with a unit picked by a map click, the question window and
// the message window.

#include <gtest/gtest.h>

#include <QDir>

#include "game/commands/question_window.h"
#include "game/view/main_window.h"
#include "game/view/map_view.h"
#include "game/view/tests/sample_game.h"
#include "game/world/hex_geometry.h"
#include "game/world/unit_fields.h"
#include "game/world/unit_state.h"
#include "game/tests/smoke_session.h"
#include "platform/qt/offscreen_session.h"

namespace game {
namespace {

// Drives one session from map to dialogs: it finds a unit of the moving side, scrolls the map to
// it, turns its hex into a pixel and hands that pixel to the picture's mouse handler. Each window
// is then shown, given time to paint, grabbed, saved as a PNG and judged by its number of distinct
// colours, so a blank window fails without any reference picture. The steps share global state
// such as CurUnit, the scroll position and DialogMode, so their order matters.
TEST(CommandWindowsSmoke, UnitPickedByAClickAndTheQuestionAndMessageWindows) {
  testing::SmokeSession session;
  testing::OpenSampleScenario("northern.scn");
  Form1& f = MainWindow();
  f.Show();
  session.ProcessEvents(100);
  int unit = 0;
  for (int u = 1; u <= UnitCount && unit == 0; ++u)
    if (UnitData(u, UnitField::Side) == CurSide && UnitData(u, UnitField::MapPresence) >= 0 &&
        UnitData(u, UnitField::Strength) > 0 && UnitData(u, UnitField::StackLayer) == 0)
      unit = u;
  // Zero means no unit matched; stopping here keeps the lines below from reading unit 0.
  ASSERT_GT(unit, 0);
  Center_Hex(UnitData(unit, UnitField::Col), UnitData(unit, UnitField::Row));
  RedrawBuffers();
  int x = 0, y = 0;
  HexToPixel(UnitData(unit, UnitField::Col), UnitData(unit, UnitField::Row), x, y);
  // The pixel moves half a step into the hex, then back by the scrolled columns and rows: with
  // ScrollCol at 3, x drops by three column steps. Center_Hex has to run first, because it settles
  // the scroll used here.
  x += HexColStep / 2 - ScrollCol * HexColStep;
  y += HexRowStep / 2 - ScrollRow * HexRowStep;
  // Cleared so that the check below can pass only if the click itself chose the unit.
  CurUnit = 0;
  f.Picture1_MouseDown(platform::ui::vbLeftButton, 0, static_cast<float>(x), static_cast<float>(y));
  EXPECT_EQ(CurUnit, unit);
  session.ProcessEvents(100);
  QDir().mkpath(TRZ_TEST_TMP);
  QImage main = session.Grab(f);
  main.save(QStringLiteral(TRZ_TEST_TMP "/game_unit_selected.png"));
  EXPECT_GE(platform::qt::DistinctColours(main), 200);

  for (int code : {kQuestionCarrierLanding, kQuestionEndTurn}) {
    // Set before Show, and the window is unloaded after each pass, so the second code does not
    // meet a window still loaded for the first.
    DialogMode = static_cast<int16_t>(code);
    QuestionWindow().Show();
    session.ProcessEvents(100);
    QImage question = session.Grab(QuestionWindow());
    question.save(QString(TRZ_TEST_TMP "/game_question_%1.png").arg(code));
    EXPECT_GE(platform::qt::DistinctColours(question), 5);
    QuestionWindow().Unload();
  }

  ShowMessageWindow("Click target hex.", false);
  session.ProcessEvents(100);
  QImage message = session.Grab(MessageWindow());
  message.save(QStringLiteral(TRZ_TEST_TMP "/game_message.png"));
  EXPECT_GE(platform::qt::DistinctColours(message), 5);
  CloseMessageWindow();
  f.Unload();
}

}  // namespace
}  // namespace game
