// The debug tools on the Qt back end (offscreen) over the sample scenario: the debug
// window with its hover readout and the scenario name controls, the unit editor on a
// unit of the map, and both variants of the help window.

#include <gtest/gtest.h>

#include <QDir>

#include "game/commands/orders.h"
#include "game/commands/question_window.h"
#include "game/screens/debug_window.h"
#include "game/screens/help_window.h"
#include "game/screens/screens.h"
#include "game/screens/unit_editor_window.h"
#include "game/tests/smoke_session.h"
#include "game/view/tests/sample_game.h"
#include "platform/qt/offscreen_session.h"

namespace game {
namespace {

QImage GrabWindow(platform::qt::OffscreenSession& session, platform::ui::Form& window,
                  const char* file) {
  session.ProcessEvents(80);
  QImage image = session.Grab(window);
  QDir().mkpath(TRZ_TEST_TMP);
  image.save(QString(TRZ_TEST_TMP "/") + file);
  return image;
}

TEST(DebugToolsSmoke, DebugWindowUnitEditorAndHelp) {
  testing::SmokeSession session;
  testing::OpenSampleScenario("duel.scn");
  MainWindow().Show();
  session.ProcessEvents(50);

  DebugLevel = 11;
  LoadDebugWindow();
  ShowHoverDebugTables("Road Hexsides: 0 0 0 0 0 0\rMaze: 0\rsupply map: 3\rLM(1)",
                       "Objective Info\rObj #: 1\rPrimary\rOwner Axis");
  Form11& debug = DebugWindow();
  debug.Label20_Click();
  QImage debugImage = GrabWindow(session, debug, "debug_window.png");
  EXPECT_GE(platform::qt::DistinctColours(debugImage), 5);
  debug.Unload();

  CurUnit = 1;
  UnitEditorWindow().Show();
  QImage editor = GrabWindow(session, UnitEditorWindow(), "unit_editor.png");
  EXPECT_GE(platform::qt::DistinctColours(editor), 5);
  UnitEditorWindow().Unload();

  for (int mode : {13, 14}) {
    DialogMode = static_cast<int16_t>(mode);
    ShowHelpWindow(false);
    QImage help = GrabWindow(session, HelpWindow(),
                             mode == 13 ? "help_keyboard.png" : "help_specifications.png");
    EXPECT_GE(platform::qt::DistinctColours(help), 5);
    HelpWindow().Unload();
  }
  MainWindow().Unload();
}

}  // namespace
}  // namespace game
