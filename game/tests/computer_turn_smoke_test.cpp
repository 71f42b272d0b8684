// A person watching the computer's turn on the Qt back end (offscreen): the main window
// shows the phase captions while the computer plays, and the program can be ended in
// the middle of the computer's turn, by closing the main window or by the quit command,
// without waiting for the turn to be played out.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <set>
#include <string>

#include "game/commands/question_window.h"
#include "game/commands/turn_sequence.h"
#include "game/opponent/opponent.h"
#include "game/tests/smoke_session.h"
#include "game/view/main_window.h"
#include "game/view/tests/sample_game.h"
#include "game/world/game_state.h"
#include "game/world/nation_state.h"
#include "platform/qt/offscreen_session.h"
#include "platform/qt/qt_backend.h"
#include "platform/ui/dispatch.h"
#include "platform/ui/input.h"

namespace game {
namespace {

// The duel with its second side handed to the computer, as the AI options window
// hands it, shown in the main window with the first side to move.
void OpenDuelAgainstTheComputer(testing::SmokeSession& session) {
  testing::OpenSampleScenario("duel.scn");
  SideIsAI(2) = 1;
  for (int n = 1; n <= NationCount; ++n)
    if (NationSide(n) == 2) {
      NationAI(n) = 1;
      PoliticalAI(n) = StrategicAI(n) = TacticalAI(n) = 1;
    }
  MainWindow().Show();
  session.ProcessEvents(100);
}

// Runs `look` every few milliseconds while the computer plays side 2 (the timers of
// the event loop run inside the waits of the computer's turn).
class ComputerTurnWatch {
 public:
  explicit ComputerTurnWatch(std::function<void()> look) {
    timer_.setInterval(15);
    QObject::connect(&timer_, &QTimer::timeout, [look = std::move(look)] {
      if (CurSide == 2 && AITurnRunning == -1 && MainWindowLoaded()) look();
    });
    timer_.start();
  }

 private:
  QTimer timer_;
};

// The person answers the banner of their side's new turn as soon as it shows.
class BannerAnswer {
 public:
  BannerAnswer() {
    timer_.setInterval(20);
    QObject::connect(&timer_, &QTimer::timeout, [] {
      if (CurSide == 1 && MessageWindow().IsLoaded() && MessageWindow().VisibleValue())
        CloseMessageWindow();
    });
    timer_.start();
  }

 private:
  QTimer timer_;
};

// Ends the turn of side 1 as the End command does once it is confirmed; true when the
// program was ended meanwhile.
bool EndTurnUntilTheProgramEnds() {
  try {
    EndTurn();
  } catch (const platform::ui::EndProgram&) {
    return true;
  }
  return false;
}

TEST(ComputerTurnSmoke, ThePhaseCaptionsShowWhileTheComputerPlays) {
  testing::SmokeSession session;
  OpenDuelAgainstTheComputer(session);
  const int turn = TurnNumber;
  BannerAnswer banner;
  std::set<std::string> captions;
  QImage picture;
  ComputerTurnWatch watch([&] {
    const std::string caption = MainWindow().Label3.Caption();
    if (caption.empty()) return;
    captions.insert(caption);
    if (picture.isNull() && captions.size() >= 2) picture = session.Grab(MainWindow());
  });
  QElapsedTimer clock;
  clock.start();
  EXPECT_FALSE(EndTurnUntilTheProgramEnds());
  std::printf("[ watch    ] the computer's turn took %lld ms, %zu captions\n", clock.elapsed(),
              captions.size());
  for (const auto& c : captions) std::printf("  %s\n", c.c_str());
  EXPECT_EQ(CurSide, 1);
  EXPECT_GT(TurnNumber, turn);
  EXPECT_GE(captions.size(), 3u);
  ASSERT_FALSE(picture.isNull());
  QDir().mkpath(TRZ_TEST_TMP);
  picture.save(QStringLiteral(TRZ_TEST_TMP "/computer_turn.png"));
  EXPECT_GE(platform::qt::DistinctColours(picture), 200);
  MainWindow().Unload();
}

TEST(ComputerTurnSmoke, ClosingTheMainWindowDuringTheComputersTurnEndsTheProgram) {
  testing::SmokeSession session;
  OpenDuelAgainstTheComputer(session);
  int turn = -1;
  bool closed = false;
  ComputerTurnWatch watch([&] {
    if (closed || MainWindow().Label3.Caption().empty()) return;
    closed = true;
    turn = TurnNumber;
    session.Backend().WindowOf(MainWindow())->close();
  });
  QElapsedTimer clock;
  clock.start();
  const bool ended = EndTurnUntilTheProgramEnds();
  std::printf("[ close    ] ended %d after %lld ms, side %d turn %d\n", ended, clock.elapsed(),
              CurSide, TurnNumber);
  ASSERT_TRUE(closed);
  EXPECT_TRUE(ended);
  EXPECT_LT(clock.elapsed(), 10000);
  // The unload released the game and ended the program at once: the computer did not
  // play on (which would have loaded the main window again for its captions).
  EXPECT_FALSE(MainWindowLoaded());
  EXPECT_EQ(UnitCount, 0);
  EXPECT_GE(turn, 1);
}

TEST(ComputerTurnSmoke, TheQuitCommandDuringTheComputersTurnEndsTheProgram) {
  testing::SmokeSession session;
  OpenDuelAgainstTheComputer(session);
  int turn = -1;
  bool asked = false;
  ComputerTurnWatch watch([&] {
    if (asked || MainWindow().Label3.Caption().empty()) return;
    asked = true;
    turn = TurnNumber;
    session.Backend().Deliver([] { platform::ui::input::KeyDown(MainWindow(), 'Q', 0); });
  });
  // The quit question is answered Yes as soon as it shows; any other box fails the test.
  session.CloseBoxesNoOneAnswers({}, [](const std::string& what) {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box && what.find("Do you want to Quit the game ?") != std::string::npos &&
        box->button(QMessageBox::Yes)) {
      box->button(QMessageBox::Yes)->click();
      return;
    }
    ADD_FAILURE() << what;
  });
  QElapsedTimer clock;
  clock.start();
  const bool ended = EndTurnUntilTheProgramEnds();
  std::printf("[ quit     ] ended %d after %lld ms, side %d turn %d\n", ended, clock.elapsed(),
              CurSide, TurnNumber);
  ASSERT_TRUE(asked);
  EXPECT_TRUE(ended);
  EXPECT_LT(clock.elapsed(), 10000);
  EXPECT_FALSE(MainWindowLoaded());
  EXPECT_GE(turn, 1);
}

}  // namespace
}  // namespace game
