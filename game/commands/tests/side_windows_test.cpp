// The windows of a side or of the game end with the waiting commands' ends: the end of
// the side's turn and the game's replacement close them (the Strategic View and the
// display options stay from one side to the next), a unit change and a save close none.

#include "game/commands/side_windows.h"

#include <gtest/gtest.h>

#include <string>

#include "game/commands/divisions_window.h"
#include "game/commands/question_window.h"
#include "game/commands/turn_sequence.h"
#include "game/commands/unit_info_window.h"
#include "game/commands/unit_panels.h"
#include "game/opponent/whole_game_tests/whole_game_fixture.h"
#include "game/screens/casualty_window.h"
#include "game/screens/debug_window.h"
#include "game/screens/force_review_window.h"
#include "game/screens/force_windows.h"
#include "game/screens/objectives_report_window.h"
#include "game/screens/screens.h"
#include "game/screens/unit_editor_window.h"
#include "game/view/display_options.h"
#include "game/view/main_window.h"
#include "game/view/map_view.h"
#include "game/view/strategic_view.h"
#include "game/world/game_state.h"
#include "game/world/unit_state.h"

namespace game {
namespace {

namespace ui = platform::ui;

// One table pairs each window with whether it outlives a change of side, and a single test walks
// that table for five ways of ending a waiting command. Before each of them the fixture loads all
// the windows again, so a case does not depend on what the one before it closed. The expected
// result is worked out from the window's flag and the case's two flags, then compared with whether
// the form is still loaded.
struct Shown {
  const char* name;
  // A function rather than a reference, so the form is looked up at each use and building the
  // table touches no window.
  ui::Form& (*form)();
  bool staysAtSideChange;
};
// These wrappers give every entry the same signature: a pointer to a function returning a derived
// form would not convert to the type the table holds.
ui::Form& Review() { return ReviewWindow(); }
ui::Form& Casualties() { return CasualtyWindow(); }
ui::Form& Report() { return ReportWindow(); }
ui::Form& Strategic() { return StrategicView(); }
ui::Form& UnitInfo() { return UnitInfoWindow(); }
ui::Form& Divisions() { return DivisionsWindow(); }
ui::Form& Options() { return DisplayOptions(); }
ui::Form& Debug() { return DebugWindow(); }
ui::Form& Editor() { return UnitEditorWindow(); }
ui::Form& Message() { return MessageWindow(); }
const Shown kWindows[] = {
    {"the force review", Review, false},      {"the casualty viewer", Casualties, false},
    {"the objectives report", Report, false}, {"the Strategic View", Strategic, true},
    {"the Unit Info window", UnitInfo, false}, {"the divisions window", Divisions, false},
    {"the display options", Options, true},   {"the debug window", Debug, false},
    {"the unit editor", Editor, false},       {"a message", Message, false},
};

class SideWindows : public testing::WholeGameFixture {
 protected:
  SideWindows() : WholeGameFixture(20261217u) {}
  // A failed assertion can leave windows loaded, so they are unloaded here, before the base
  // fixture takes down what it set up.
  void TearDown() override {
    for (const Shown& w : kWindows)
      if (w.form().IsLoaded()) w.form().Unload();
    WholeGameFixture::TearDown();
  }

  // Takes the first unit in play of the current side, as the unit info needs one. A failed
  // assertion returns from this function only, so the caller must check for it.
  void OpenEvery() {
    int u = 0;
    for (int k = 1; k <= UnitCount && u == 0; ++k)
      if (UnitData(k, UnitField::Side) == CurSide && UnitInPlay(k)) u = k;
    ASSERT_GT(u, 0);
    CurUnit = static_cast<int16_t>(u);
    ShowReviewWindow();
    ShowCasualtyWindow();
    ShowObjectivesReport();
    StrategicViewOn = -1;
    StrategicView().Show();
    Show_UnitInfo(u);
    ShowDivisionsWindow();
    DisplayOptions().Show();
    UnitEditorWindow().Show();
    ShowHoverDebugTables("hex", "objective");
    ShowMessageWindow("A message left open.", false);
    for (const Shown& w : kWindows) ASSERT_TRUE(w.form().IsLoaded()) << w.name << " did not open";
  }
};

TEST_F(SideWindows, TheSidesEndAndTheGamesCloseThemAndNothingElseDoes) {
  ASSERT_TRUE(OpenFromTitle("duel.scn", Players::People));
  // OpenEvery looks for a unit of CurSide, so a side must have its turn before the cases run.
  EndTurn();
  ASSERT_GE(CurSide, 1);
  struct Case {
    const char* name;
    void (*end)();
    bool side, game;  // closes the windows of the side, and those of the game
  };
  const Case cases[] = {
      {"a unit change", [] { EndWaitingCommand(WaitingEnd::UnitChange); }, false, false},
      {"a save", [] { EndWaitingCommand(WaitingEnd::Save); }, false, false},
      {"the side's end", [] { EndWaitingCommand(WaitingEnd::SideChange); }, true, false},
      {"another game", [] { EndWaitingCommand(WaitingEnd::GameReplaced); }, true, true},
      {"a table of units thrown away", [] { ForgetWaitingCommands(); }, true, true},
  };
  for (const Case& c : cases) {
    OpenEvery();
    if (HasFatalFailure()) return;
    c.end();
    for (const Shown& w : kWindows) {
      // For "the side's end" (side true, game false) the force review must close, while the
      // Strategic View takes the game flag and must stay loaded.
      const bool closes = w.staysAtSideChange ? c.game : c.side;
      EXPECT_EQ(w.form().IsLoaded(), !closes) << c.name << ": " << w.name;
    }
    if (c.side) EXPECT_FALSE(MainWindow().Label9.Visible()) << c.name << ": the unit info label";
    // OpenEvery set this to -1, so 0 shows that the ending itself reset it.
    if (c.game) EXPECT_EQ(StrategicViewOn, 0) << c.name;
  }
}

}  // namespace
}  // namespace game
