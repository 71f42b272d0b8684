// The windows a person keeps open beside the map, acted in while a step of the person's
// own turn lets window events run (the game's work is under way, not the person's
// phase): the divisions window's rows and commands, the force review's rows and "Jump to
// Unit", the objectives report's lines and the debug window's edits. Watched from
// outside on the duel against the computer: each such act changes no variable of the
// game, the current unit included; the same picks made afterwards, in the person's
// phase, do take a unit up.

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "game/commands/divisions_window.h"
#include "game/opponent/whole_game_tests/game_snapshot.h"
#include "game/opponent/whole_game_tests/whole_game_fixture.h"
#include "game/screens/debug_window.h"
#include "game/screens/force_review_window.h"
#include "game/screens/objectives_report_window.h"
#include "game/view/main_window.h"
#include "game/world/engine.h"
#include "game/world/game_state.h"
#include "game/world/side_to_move.h"
#include "game/world/unit_state.h"

namespace game {
namespace {

namespace ui = platform::ui;

// What only shows the game: where the map's view lies.
const std::set<std::string> kViewOnly = {"ScrollCol", "ScrollRow", "StopwatchStart", "RingHexesWalked"};

class WindowActsInOwnWork : public testing::WholeGameFixture {
 protected:
  WindowActsInOwnWork() : WholeGameFixture(7801u) {}
  void SetUp() override {
    WholeGameFixture::SetUp();
    if (IsSkipped()) return;
    AnswerEveryQuestionYes();
  }
  void TearDown() override {
    for (ui::Form* f : std::initializer_list<ui::Form*>{&DivisionsWindow(), &ReviewWindow(), &ReportWindow(),
                                                        &DebugWindow()})
      if (f->IsLoaded()) f->Unload();
    WholeGameFixture::TearDown();
  }
};

TEST_F(WindowActsInOwnWork, ChangeNothingAndPickInThePersonsPhase) {
  ASSERT_TRUE(OpenFromTitle("duel.scn", Players::FirstSideAPerson));
  MainWindow().Picture1_MouseMove(0, 0, 10, 10);
  ASSERT_EQ(CurSide, 1);
  ASSERT_TRUE(PersonsPhase());
  // A unit of the side taken up, then every window opened beside the map.
  Press('N');
  ASSERT_GT(CurUnit, 0);
  Form25& divisions = DivisionsWindow();
  divisions.Show();
  review& forces = ReviewWindow();
  forces.Show();
  forces.Label10_Click();  // every nation's units listed
  ASSERT_FALSE(forces.RowUnits().empty());
  Form17& report = ReportWindow();
  report.Show();
  Form11& debug = DebugWindow();
  debug.Show();

  struct Case {
    const char* act;
    std::function<void()> run;
  };
  const Case cases[] = {
      {"a row of the divisions window's units",
       [&] { session_.MouseDown(divisions.Label1, ui::vbLeftButton, 0, 5, 5); }},
      {"a cell of the divisions window's groups",
       [&] { session_.MouseDown(divisions.Label2, ui::vbLeftButton, 0, 5, 5); }},
      {"a right click on the divisions window", [&] { divisions.Form_MouseDown(ui::vbRightButton, 0, 1, 1); }},
      {"the divisions window's rename",
       [&] {
         divisions.Text1.SetText("Renamed");
         session_.Click(divisions.Command1);
       }},
      {"a row of the force review", [&] { session_.MouseDown(forces.Label5, ui::vbLeftButton, 0, 5, 10); }},
      {"the force review's Jump to Unit", [&] { session_.Click(forces.Label4); }},
      {"a line of the objectives report",
       [&] {
         if (report.List1.ListCount() > 0) session_.Select(report.List1, report.List1.ListCount() - 1);
       }},
      {"the debug window's reset of the marks", [&] { session_.Click(debug.Command4); }},
      {"the debug window's save", [&] { session_.Click(debug.Label18); }},
      {"the debug window's free setup", [&] { session_.Click(debug.Command1); }},
      {"the debug window's turn box", [&] { debug.Text5.SetText("9"); }},
  };
  // The force review's row chosen in the phase, so that its Jump has a unit to go to.
  session_.MouseDown(forces.Label5, ui::vbLeftButton, 0, 5, 10);
  int watched = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.act);
    const testing::GameSnapshot before = testing::TakeGameSnapshot();
    bool ran = false;
    session_.Post([&] {
      ASSERT_TRUE(GameStepLetsEventsRun());
      ASSERT_FALSE(PersonsPhase());
      c.run();
      ran = true;
    });
    LetEventsRun();
    ASSERT_TRUE(ran) << "the act did not arrive inside the game's work";
    ++watched;
    std::string text;
    for (const std::string& d : testing::SnapshotDifferences(before, testing::TakeGameSnapshot(), kViewOnly))
      text += "\n    " + d;
    EXPECT_TRUE(text.empty()) << c.act << " inside the game's work changed the game:" << text;
  }
  EXPECT_EQ(watched, static_cast<int>(std::size(cases)));

  // In the phase the same picks act: the force review's Jump takes its row's unit up when
  // it may act, and a row of the divisions window takes its unit up.
  CurUnit = 0;
  session_.MouseDown(divisions.Label1, ui::vbLeftButton, 0, 5, 5);
  EXPECT_GT(CurUnit, 0) << "the divisions window's row took no unit up in the person's phase";
  const int chosen = forces.ReviewChosenUnit;
  if (chosen > 0 && UnitInPlay(chosen) && UnitData(chosen, UnitField::Side) == CurSide) {
    CurUnit = 0;
    session_.Click(forces.Label4);
    EXPECT_EQ(CurUnit, chosen) << "Jump to Unit took no unit up in the person's phase";
  }
}

}  // namespace
}  // namespace game
