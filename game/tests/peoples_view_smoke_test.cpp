// A person playing Germany against the computer in the duel, on the Qt back end
// (offscreen): while the computer moves Britain's units the main window shows the
// person's own units and the British ones where Germany sees them, and the person's
// next turn starts with its own labels and banner. Both pictures are kept in the test
// folder for a look.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <string>

#include "game/commands/question_window.h"
#include "game/commands/turn_sequence.h"
#include "game/opponent/opponent.h"
#include "game/tests/smoke_session.h"
#include "game/view/battle_effects.h"
#include "game/view/main_window.h"
#include "game/view/tests/hex_pictures.h"
#include "game/view/tests/sample_game.h"
#include "game/world/game_state.h"
#include "game/world/nation_state.h"
#include "platform/qt/offscreen_session.h"

namespace game {
namespace {

constexpr int kGermanSide = 1, kBritishSide = 2;

TEST(PeoplesViewSmoke, TheComputersMoveShowsThePersonsViewAndTheirTurnStartsWithTheirLabels) {
  testing::SmokeSession session;
  testing::OpenSampleScenario("duel.scn");
  SideIsAI(kBritishSide) = 1;
  for (int n = 1; n <= NationCount; ++n)
    if (NationSide(n) == kBritishSide)
      NationAI(n) = PoliticalAI(n) = StrategicAI(n) = TacticalAI(n) = 1;
  MainWindow().Show();
  session.ProcessEvents(100);

  // Some steps into Britain's turn: the main window, and the German units alone on
  // their hexes in the picture that Britain does not see.
  QImage computersMove;
  int ticks = 0, rearGermans = 0, rearGermansDrawn = 0;
  QTimer look;
  look.setInterval(15);
  QObject::connect(&look, &QTimer::timeout, [&] {
    if (!computersMove.isNull() || CurSide != kBritishSide || AITurnRunning != -1 ||
        !MainWindowLoaded())
      return;
    if (++ticks < 40) return;
    computersMove = session.Grab(MainWindow());
    for (int u = 1; u <= UnitCount; ++u) {
      if (UnitData(u, UnitField::Side) != kGermanSide || !testing::AloneOnItsHex(u) ||
          SpotMap(1, UnitData(u, UnitField::Col), UnitData(u, UnitField::Row)) == 1)
        continue;
      const testing::HexShows shows = testing::HowTheHexShows(u);
      if (shows == testing::HexShows::OutOfPicture) continue;
      ++rearGermans;
      rearGermansDrawn += shows == testing::HexShows::Unit;
    }
  });
  look.start();
  // Germany's next turn: the main window behind its banner, then the banner is closed.
  QImage sideStart;
  std::string economy, date;
  QTimer banner;
  banner.setInterval(20);
  QObject::connect(&banner, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (CurSide != kGermanSide || !MessageWindow().IsLoaded() || !modal ||
        modal != session.Backend().WindowOf(MessageWindow()))
      return;
    if (sideStart.isNull()) {
      sideStart = session.Grab(MainWindow());
      economy = MainWindow().Label2.Caption();
      date = MainWindow().Label7.Caption();
    }
    session.Backend().Deliver([] { CloseMessageWindow(); });
  });
  banner.start();
  EndTurn();
  ASSERT_EQ(CurSide, kGermanSide);
  QDir().mkpath(TRZ_TEST_TMP);
  ASSERT_FALSE(computersMove.isNull());
  ASSERT_FALSE(sideStart.isNull());
  computersMove.save(QStringLiteral(TRZ_TEST_TMP "/peoples_view_computers_move.png"));
  sideStart.save(QStringLiteral(TRZ_TEST_TMP "/peoples_view_side_start.png"));
  std::printf(
      "[ pictures ] %d of %d German units out of Britain's sight drawn while Britain moves\n",
      rearGermansDrawn, rearGermans);
  EXPECT_GT(rearGermans, 0);
  EXPECT_EQ(rearGermansDrawn, rearGermans);
  // Behind the banner: Germany's own figures and its date and turn.
  EXPECT_EQ(date, TurnBannerText());
  EXPECT_NE(economy.find("Production:"), std::string::npos);
  MainWindow().Unload();
}

}  // namespace
}  // namespace game
