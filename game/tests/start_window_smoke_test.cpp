// The title screen and the windows around a game's start on the Qt back end
// (offscreen), on the sample installation: each shows its caption, its background
// picture and its texts.

#include <gtest/gtest.h>

#include <QDir>
#include <QWidget>

#include "game/setup/ai_options_window.h"
#include "game/setup/game_end.h"
#include "game/setup/game_options_window.h"
#include "game/setup/save_window.h"
#include "game/setup/scenario_start.h"
#include "game/setup/title_window.h"
#include "game/commands/question_window.h"
#include "game/view/tests/sample_game.h"
#include "game/tests/smoke_session.h"
#include "platform/qt/offscreen_session.h"

namespace game {
namespace {

// The test walks through the title screen, the game options, the AI options and the save window in
// turn. For each one it shows the window, lets events run, grabs a picture and checks caption and
// colour count. GrabWindow also writes the picture under TRZ_TEST_TMP, so a failed run can be
// looked at. The title screen stays loaded until the end, and a scenario is started before the
// last two windows.
QImage GrabWindow(platform::qt::OffscreenSession& session, platform::ui::Form& window, const char* file) {
  session.ProcessEvents(50);
  QImage image = session.Grab(window);
  QDir().mkpath(TRZ_TEST_TMP);
  image.save(QString(TRZ_TEST_TMP "/") + file);
  return image;
}

TEST(StartWindowSmoke, ShowsTheTitleScreenAndItsWindows) {
  testing::SmokeSession session;
  // Files are closed before the install folder changes and again at the end, so none stays open
  // from one test to the next.
  platform::files::CloseAll();
  platform::files::SetInstallFolder(testing::SampleFolder("StartWindowSmoke"));
  Form4& title = TitleScreen();
  title.Show();
  title.Label5_Click();
  // If the scenario is not in the list, the selection stays as it was.
  for (int i = 0; i < title.List1.ListCount(); ++i)
    if (title.List1.List(i) == "duel.scn") title.List1.SetListIndex(i);
  QImage image = GrabWindow(session, title, "game_start_window.png");
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(session.Backend().WindowOf(title)->windowTitle(), QStringLiteral("Start"));
  EXPECT_GE(platform::qt::DistinctColours(image), 30);  // the background picture
  EXPECT_EQ(image.width(), 612);
  EXPECT_EQ(image.height(), 260);

  Form14& options = GameOptionsWindow();
  options.Show();
  image = GrabWindow(session, options, "game_options_window.png");
  EXPECT_EQ(session.Backend().WindowOf(options)->windowTitle(), QStringLiteral("Game Options"));
  EXPECT_GE(platform::qt::DistinctColours(image), 30);
  options.Unload();

  // A failed start leaves the test here, so the AI options and save windows are not opened without
  // a scenario.
  ASSERT_TRUE(Start_Scenario("northern.scn"));
  Form2& ai = AIOptionsWindow();
  ai.Show();
  ai.List1.SetListIndex(0);
  image = GrabWindow(session, ai, "game_ai_options_window.png");
  EXPECT_EQ(session.Backend().WindowOf(ai)->windowTitle(), QStringLiteral("A I Options"));
  EXPECT_GE(platform::qt::DistinctColours(image), 30);
  ai.Unload();

  // Set before the window is shown; the caption checked below is the one for saving.
  DialogMode = kSaveWindowSave;
  Form8& save = SaveWindow();
  save.Show();
  save.Label3_Click();
  image = GrabWindow(session, save, "game_save_window.png");
  EXPECT_EQ(session.Backend().WindowOf(save)->windowTitle(), QStringLiteral("Save Game"));
  EXPECT_GE(platform::qt::DistinctColours(image), 30);
  save.Unload();
  title.Unload();
  platform::files::CloseAll();
}

}  // namespace
}  // namespace game
