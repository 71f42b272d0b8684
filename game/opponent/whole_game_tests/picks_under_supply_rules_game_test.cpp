// A person's picks on the Northern Front against the computer, under each supply rule,
// watched from outside: N and B walk the side's units, Space leaves each unit done and
// takes the next, the command bar's next-unit buttons step both ways, the force review
// jumps to each unit of its rows and the divisions window's rows are clicked. Every pick
// ends with its unit (or the unit carrying it) on the map inside the view; under supply
// rule 4 the pick's glance at the unit's supply source leaves it there too.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "game/commands/divisions_window.h"
#include "game/opponent/whole_game_tests/whole_game_fixture.h"
#include "game/rules/strategic_rules.h"
#include "game/screens/force_review_window.h"
#include "game/screens/force_windows.h"
#include "game/view/main_window.h"
#include "game/view/map_view.h"
#include "game/world/game_state.h"
#include "game/world/map_state.h"
#include "game/world/nation_state.h"
#include "game/world/options_state.h"
#include "game/world/side_to_move.h"
#include "game/world/unit_state.h"

namespace game {
namespace {

namespace ui = platform::ui;

class PicksUnderSupplyRules : public testing::WholeGameFixture,
                              public ::testing::WithParamInterface<int> {
 protected:
  PicksUnderSupplyRules() : WholeGameFixture(3752u) {}

  // Opens the Northern Front against the computer under the supply rule, the first side a
  // person's, in its phase.
  void Open(int supplyRule) {
    ASSERT_TRUE(testing::SetOptionInFile(root_, "Supply_Rules", std::to_string(supplyRule)));
    ASSERT_TRUE(OpenFromTitle("northern.scn", Players::FirstSideAPerson));
    ASSERT_EQ(SupplyRule, supplyRule);
    MainWindow().Picture1_MouseMove(0, 0, 10, 10);  // the first move over the map starts the phase
    ASSERT_TRUE(PersonsPhase());
  }

  // The pick of unit u must show the hex of the unit holding it inside the view. Under
  // supply rule 4 a pick whose supply source stands off the view is counted: the pick
  // glanced at a hex the view does not end on.
  void Watch(const std::string& how, int u) {
    if (!IsUnit(u)) return;
    int at = u;
    const int carrier = UnitData(u, UnitField::CarriedBy);
    if (UnitData(u, UnitField::MapPresence) == kCarried && IsUnit(carrier)) at = carrier;
    if (UnitData(at, UnitField::MapPresence) < kOnMap) return;
    const int col = UnitData(at, UnitField::Col), row = UnitData(at, UnitField::Row);
    ++watched_;
    if (!InView(col, row))
      ADD_FAILURE() << how << ": the pick of unit " << u << " at " << col << "," << row
                    << " leaves it off the view: columns " << ScrollCol << ".."
                    << ScrollCol + ViewCols - 1 << ", rows " << ScrollRow << ".."
                    << ScrollRow + ViewRows - 1;
    const int source = SupplySourceUnit;
    if (SupplyRule == 4 && IsUnit(source) && source != at &&
        UnitData(source, UnitField::MapPresence) >= kOnMap &&
        !InView(UnitData(source, UnitField::Col), UnitData(source, UnitField::Row)))
      ++sourcesOffTheView_;
  }

  static bool InView(int col, int row) {
    return OnMap(col, row) && col >= ScrollCol && col < ScrollCol + ViewCols && row >= ScrollRow &&
           row < ScrollRow + ViewRows;
  }

  int UnitsOfTheActingNation() const {
    int units = 0;
    for (int u = 1; u <= UnitCount; ++u) units += UnitData(u, UnitField::Nation) == CurNation;
    return units;
  }

  int watched_ = 0, sourcesOffTheView_ = 0;
};

// Northern Front against the computer under supply rule 4, seed 3752: the second nation
// of the person's side has a unit whose supply source lies more than half a view away
// (unit 164 at 35,42, its source's glance leaving rows 19..35 in view).
TEST_P(PicksUnderSupplyRules, EveryPickShowsItsUnit) {
  const int rule = GetParam();
  Open(rule);
  if (HasFatalFailure()) return;
  Form1& f = MainWindow();
  // Each nation of the side chosen in the nations list (which picks its first unit), then
  // N through all its units and once more.
  const int nations = std::max(f.List1.ListCount(), 1);
  for (int k = 0; k < nations && MainWindowLoaded(); ++k) {
    if (f.List1.ListCount() > 0) {
      session_.Select(f.List1, k);
      Watch("the nations list", CurUnit);
    }
    const int units = UnitsOfTheActingNation();
    for (int i = 0; i <= units && MainWindowLoaded(); ++i) {
      Press('N');
      Watch("N", CurUnit);
    }
    // B, the command bar's next and previous buttons and Space, a few times each.
    for (int i = 0; i < 4 && MainWindowLoaded(); ++i) {
      Press('B');
      Watch("B", CurUnit);
      Button(13);
      Watch("the command bar's next unit", CurUnit);
      Button(32);
      Watch("the command bar's previous unit", CurUnit);
      Press(ui::vbKeySpace);
      Watch("Space", CurUnit);
    }
    // The divisions window's unattached rows of the nation, each clicked.
    Form25& d = DivisionsWindow();
    d.Show();
    for (int e = 1; e <= d.TroopCount && MainWindowLoaded(); ++e) {
      if (d.VScroll1.Visible()) d.VScroll1.SetValue(std::min(e, d.VScroll1.Max()));
      const int top = std::max<int>(d.TroopTop, 1);
      d.Label1_MouseDown(ui::vbLeftButton, 0, 5,
                         static_cast<float>((e - top) * UnitIconHeight + 10));
      Watch("a divisions row", d.mTroops(e));
    }
    if (d.IsLoaded()) d.Unload();
  }
  // The force review's rows, every third jumped to: the row shows its unit, the Jump
  // picks it up for orders.
  review& r = ReviewWindow();
  r.Show();
  const int rows = r.ReviewRowCount;
  for (int i = 1; i <= rows && MainWindowLoaded(); i += 3) {
    if (!r.IsLoaded()) r.Show();
    if (r.VScroll1.Visible()) r.VScroll1.SetValue(std::min(i, r.VScroll1.Max()));
    const int first = std::max<int>(r.ReviewFirstRow, 1);
    r.Label5_MouseDown(ui::vbLeftButton, 0, 5,
                       static_cast<float>((i - first) * UnitIconHeight + 10));
    const int u = r.ReviewChosenUnit;
    if (!IsUnit(u) || r.ReviewRowUnits(i) != u) continue;
    Watch("a force review row", u);
    if (!UnitInPlay(u)) continue;
    r.Label4_Click();
    EXPECT_EQ(CurUnit, u) << "the force review's Jump to unit " << u;
    Watch("the force review's Jump", u);
  }
  if (r.IsLoaded()) r.Unload();
  EXPECT_GT(watched_, 100);
  if (rule == 4) EXPECT_GT(sourcesOffTheView_, 0) << "no pick had its supply source off the view";
  std::printf(
      "[ game     ] supply rule %d: %d picks watched, %d with the supply source off the view\n",
      rule, watched_, sourcesOffTheView_);
}

INSTANTIATE_TEST_SUITE_P(Sample, PicksUnderSupplyRules, ::testing::Values(0, 1, 2, 3, 4),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return "SupplyRule" + std::to_string(info.param);
                         });

}  // namespace
}  // namespace game
