// A person who closes the main window while the computer plays ends the program there:
// the computer's turn stops at the event run that took the close, and plays no further
// over the game tables that the window's unload released. An unload made by the game
// itself, outside its pauses and event runs, ends nothing.

#include <gtest/gtest.h>

#include <filesystem>

#include "game/commands/turn_sequence.h"
#include "game/view/main_window.h"
#include "game/view/tests/sample_game.h"
#include "game/world/engine.h"
#include "game/world/game_state.h"
#include "game/world/nation_state.h"
#include "game/world/platform_services.h"
#include "game/world/unit_state.h"
#include "platform/ui/dispatch.h"
#include "platform/ui/input.h"

namespace game {
namespace {

class ProgramEndInComputerTurn : public testing::SampleView {
 protected:
  void OpenDuelAgainstTheComputer() {
    ClearMessageBoxHistory();
    GameOver = 0;
    Open("duel.scn");
    SideIsAI(2) = 1;
    for (int n = 1; n <= NationCount; ++n)
      if (NationSide(n) == 2) {
        NationAI(n) = 1;
        PoliticalAI(n) = StrategicAI(n) = TacticalAI(n) = 1;
      }
  }
  // Ends the turn of side 1; true when the program ended meanwhile.
  static bool EndTurnUntilTheProgramEnds() {
    try {
      EndTurn();
    } catch (const platform::ui::EndProgram&) {
      return true;
    }
    return false;
  }
};

TEST_F(ProgramEndInComputerTurn, ClosingTheMainWindowWhileTheComputerPlaysEndsTheProgramThere) {
  if (!std::filesystem::exists(std::filesystem::path(TRZ_INSTALL_DIR) / "scenario" / "duel.scn"))
    GTEST_SKIP() << "the sample installation has not been generated";
  OpenDuelAgainstTheComputer();
  int closedInSide = 0;
  // The close box is pressed while side 1's turn ends; it is taken at the first event
  // run, inside the turn of side 2 that the computer plays.
  session.Post([&] {
    closedInSide = CurSide;
    platform::ui::input::CloseBox(MainWindow());
  });
  EXPECT_TRUE(EndTurnUntilTheProgramEnds());
  EXPECT_EQ(closedInSide, 2);
  EXPECT_TRUE(session.Ended());
  EXPECT_FALSE(MainWindowLoaded()) << "the computer played on and loaded the main window again";
  EXPECT_TRUE(MessageBoxHistory().empty()) << MessageBoxHistory().front();

  // The next game of the same run ends its turns again.
  OpenDuelAgainstTheComputer();
  const int turn = TurnNumber;
  EXPECT_FALSE(EndTurnUntilTheProgramEnds());
  EXPECT_GT(TurnNumber, turn);
  EXPECT_EQ(CurSide, 1);
}

TEST_F(ProgramEndInComputerTurn, AnUnloadOutsideThePausesEndsNothing) {
  if (!std::filesystem::exists(std::filesystem::path(TRZ_INSTALL_DIR) / "scenario" / "duel.scn"))
    GTEST_SKIP() << "the sample installation has not been generated";
  OpenDuelAgainstTheComputer();
  MainWindow().Unload();
  EXPECT_NO_THROW(Pause(100));
  EXPECT_NO_THROW(LetEventsRun());
  EXPECT_FALSE(session.Ended());
}

}  // namespace
}  // namespace game
