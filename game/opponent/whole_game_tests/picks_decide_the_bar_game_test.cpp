// Every way a person picks a unit leaves the command bar decided for the unit in hand, as
// a fresh decision decides it, and a game saved after the pick opens and, the unit
// clicked, saves again as the same file. Under supply rule 0 the decision writes the
// unit's supply state, so a pick that leaves the bar undecided shows in the saved file.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "game/commands/divisions_window.h"
#include "game/commands/main_window_services.h"
#include "game/commands/turn_sequence.h"
#include "game/opponent/whole_game_tests/file_bytes.h"
#include "game/opponent/whole_game_tests/game_snapshot.h"
#include "game/opponent/whole_game_tests/whole_game_fixture.h"
#include "game/screens/force_review_window.h"
#include "game/screens/force_windows.h"
#include "game/screens/unit_editor_window.h"
#include "game/setup/saved_game_loading.h"
#include "game/view/main_window.h"
#include "game/world/game_state.h"
#include "game/world/hex_stacks.h"
#include "game/world/options_state.h"
#include "game/world/side_to_move.h"
#include "game/world/unit_state.h"
#include "platform/ui/constants.h"

namespace game {
namespace {

namespace ui = platform::ui;

using testing::FileBytes;

// Where two files first differ, for the message ("the same" when they do not).
std::string FirstDifference(const std::string& a, const std::string& b) {
  if (a == b) return "the same";
  std::size_t at = 0;
  while (at < a.size() && at < b.size() && a[at] == b[at]) ++at;
  if (at >= a.size() || at >= b.size())
    return "of " + std::to_string(a.size()) + " and " + std::to_string(b.size()) + " bytes";
  return "first apart at byte " + std::to_string(at) + ": " +
         std::to_string(static_cast<unsigned char>(a[at])) + " -> " +
         std::to_string(static_cast<unsigned char>(b[at]));
}

class PicksDecideTheBar : public testing::WholeGameFixture {
 protected:
  PicksDecideTheBar() : WholeGameFixture(20261230u) {}

  // F5 by the side to move, the save opened from the title, the unit clicked as a person
  // picks it (nothing when it is 0) and the game saved at once: the file must be the one
  // F5 wrote.
  void ExpectSavesAgainAfterAClickOn(int u, const std::string& at) {
    const int side = CurSide;
    Press(ui::vbKeyF5);
    const std::filesystem::path saved = root_ / "sav" / ("autosav" + std::to_string(side) + ".sav");
    ASSERT_TRUE(std::filesystem::exists(saved)) << at;
    std::filesystem::copy_file(saved, root_ / "sav" / "picked.sav",
                               std::filesystem::copy_options::overwrite_existing);
    const std::string file = FileBytes(root_ / "sav" / "picked.sav");
    ASSERT_TRUE(OpenSaveFromTitle("picked.sav")) << at;
    if (IsUnit(u)) {
      PickByClick(u);
      ASSERT_EQ(CurUnit, u) << at << ": the click after the load did not pick the unit";
    }
    ASSERT_TRUE(Save_Game("\\sav\\again.sav")) << at;
    const std::string again = FileBytes(root_ / "sav" / "again.sav");
    EXPECT_TRUE(again == file) << at << ": the game opened, its unit " << u
                               << " clicked and saved again is another file, "
                               << FirstDifference(file, again);
  }

  // The bar as the pick left it must be the bar a fresh decision gives for the unit in
  // hand: deciding it again changes no variable of the game, the bar's included (but the
  // count of hexes the searches walked, which only counts).
  void ExpectTheBarDecided(const std::string& at) {
    const testing::GameSnapshot before = testing::TakeGameSnapshot();
    ButtonStatus();
    for (const std::string& f :
         testing::SnapshotDifferences(before, testing::TakeGameSnapshot(), {"RingHexesWalked"}))
      ADD_FAILURE() << at << ": the bar decided again for unit " << CurUnit << " changes " << f;
  }

  // A press of a bar button as a person makes it, nothing decided for the bar beforehand.
  void RawPress(int index) {
    session_.MouseDown(MainWindow().Label5(index), ui::vbLeftButton, 0, 5, 5);
    session_.MouseUp(MainWindow().Label5(index), ui::vbLeftButton, 0, 5, 5);
  }

  // The side's units in play on the map, alive.
  static std::vector<int> UnitsInPlay() {
    std::vector<int> units;
    for (int u = 1; u <= UnitCount; ++u)
      if (UnitData(u, UnitField::Side) == CurSide && UnitInPlay(u) &&
          UnitData(u, UnitField::Strength) > 0)
        units.push_back(u);
    return units;
  }
  // The k-th of them (wrapping) that is (or is not) the top unit of its stack; 0 when
  // none is.
  static int StandingUnit(int k, bool top) {
    std::vector<int> found;
    for (int u : UnitsInPlay())
      if ((FirstUnitInStack(UnitData(u, UnitField::StackLayer), UnitData(u, UnitField::Col),
                            UnitData(u, UnitField::Row)) == u) == top)
        found.push_back(u);
    return found.empty() ? 0 : found[static_cast<std::size_t>(k) % found.size()];
  }

  // A press on the force review's row of the k-th unit of the side it lists outside the
  // loaded window (the k-th row when none stands there); the unit of the row.
  int PressReviewRow(int k) {
    ShowReviewWindow();
    review& r = ReviewWindow();
    if (r.ReviewRowCount < 1) return 0;
    std::vector<int> outside;
    for (int i = 1; i <= r.ReviewRowCount; ++i)
      if (UnitData(r.ReviewRowUnits(i), UnitField::MapPresence) == kOffMapAboard)
        outside.push_back(i);
    const int row = outside.empty() ? 1 + k % r.ReviewRowCount
                                    : outside[static_cast<std::size_t>(k) % outside.size()];
    r.ReviewFirstRow = static_cast<int16_t>(row);
    r.Label5_MouseDown(ui::vbLeftButton, 0, 5, 2);
    return r.ReviewChosenUnit;
  }

  // A press on the k-th row of the divisions window's unattached units.
  bool PressUnattachedRow(int k) {
    Form25& d = DivisionsWindow();
    d.Show();
    if (d.TroopCount < 1) return false;
    const int e = 1 + k % d.TroopCount;
    if (d.VScroll1.Visible()) d.VScroll1.SetValue(std::min<int>(e, d.VScroll1.Max()));
    const int top = std::max<int>(d.TroopTop, 1);
    d.Label1_MouseDown(ui::vbLeftButton, 0, 5, static_cast<float>((e - top) * UnitIconHeight + 10));
    return true;
  }

  // A press on the k-th unit the divisions window's group grid shows.
  bool PressGroupCell(int k) {
    Form25& d = DivisionsWindow();
    d.Show();
    const int columns = UnitIconWidth > 0 ? d.Label2.Width() / UnitIconWidth : 0;
    std::vector<std::pair<int, int>> cells;
    if (d.GroupCells.IsAllocated())
      for (int r = d.GroupCells.LBound(1); r <= d.GroupCells.UBound(1); ++r)
        for (int c = 0; c < columns && c <= d.GroupCells.UBound(2); ++c)
          if (IsUnit(d.GroupCells(r, c + d.HScroll1.Value()))) cells.emplace_back(r, c);
    if (cells.empty()) return false;
    const auto [r, c] = cells[static_cast<std::size_t>(k) % cells.size()];
    d.Label2_MouseDown(ui::vbLeftButton, 0, static_cast<float>(c * UnitIconWidth + 5),
                       static_cast<float>(r * UnitIconHeight + 10));
    return true;
  }

  // The unit editor's button (0 Prev, 1 Next, 2 Get) pressed, Get on the k-th unit of the
  // side.
  bool PressEditorButton(int button, int k) {
    Form16& e = UnitEditorWindow();
    e.Show();
    if (button == 2) {
      int u = 0;
      for (int v = 1, seen = 0; v <= UnitCount; ++v)
        if (UnitData(v, UnitField::Side) == CurSide && UnitData(v, UnitField::Strength) > 0 &&
            seen++ == k * 7)
          u = v;
      if (u == 0) return false;
      e.Text2.SetText(std::to_string(u));
    }
    session_.Click(e.Label2(button));
    return true;
  }

  static void UnloadTheWindows() {
    if (ReviewWindow().IsLoaded()) ReviewWindow().Unload();
    if (DivisionsWindow().IsLoaded()) DivisionsWindow().Unload();
    if (UnitEditorWindow().IsLoaded()) UnitEditorWindow().Unload();
  }
};

// A world hot seat without supply, units disbanded for half their price: E, E, the force
// review's first row, its unit's supply state left at a distance (as the computer's
// decision chain leaves a ship's bound for a port ten hexes away), the Jump, F5. The
// save opened, the unit jumped to clicked and the game saved again is the file F5 wrote.
TEST_F(PicksDecideTheBar, AWorldSaveAfterTheReviewsJumpSavesAgainAfterAClickOnTheUnit) {
  ASSERT_TRUE(testing::SetOptionInFile(root_, "Supply_Rules", "0"));
  ASSERT_TRUE(testing::SetOptionInFile(root_, "disband options", "2"));
  AnswerEveryQuestionYes();
  ASSERT_TRUE(OpenFromTitle("world.scn", Players::People));
  ASSERT_EQ(SupplyRule, 0);
  ASSERT_EQ(DisbandOption, 2);
  EndTurn();  // the first move of the mouse over the map starts the game
  Press('E');
  Press('E');
  ShowReviewWindow();
  review& r = ReviewWindow();
  ASSERT_GE(r.ReviewRowCount, 1);
  r.Label5_MouseDown(ui::vbLeftButton, 0, 5, 2);
  const int u = r.ReviewChosenUnit;
  ASSERT_TRUE(IsUnit(u));
  UnitData(u, UnitField::SupplyState) = 10;
  r.Label4_Click();
  ASSERT_EQ(CurUnit, u) << "the Jump did not take up the row's unit";
  ExpectSavesAgainAfterAClickOn(
      u, "turn " + std::to_string(TurnNumber) + ", the Jump to unit " + std::to_string(u));
}

// Every way a person has to pick a unit or to look at one, in a world hot seat under each
// supply rule, for each side in turn: after each the bar is the one decided for the unit
// in hand, and after every second one a save opens and, that unit clicked, saves again as
// the same file.
class EveryPick : public PicksDecideTheBar, public ::testing::WithParamInterface<int> {};

TEST_P(EveryPick, DecidesTheBarAndSavesAgainAfterAClickOnTheUnit) {
  const int rule = GetParam();
  ASSERT_TRUE(testing::SetOptionInFile(root_, "Supply_Rules", std::to_string(rule)));
  AnswerEveryQuestionYes();
  ASSERT_TRUE(OpenFromTitle("world.scn", Players::People));
  ASSERT_EQ(SupplyRule, rule);
  EndTurn();  // the first move of the mouse over the map starts the game
  // Each route picks (or looks) as a person does; false when it found nothing to act on.
  // A look picks nothing: the unit in hand stays.
  struct Route {
    const char* name;
    bool picks;
    std::function<bool(int)> act;
  };
  const std::vector<Route> routes = {
      {"N", true,
       [&](int) {
         Press('N');
         return true;
       }},
      {"B", true,
       [&](int) {
         Press('B');
         return true;
       }},
      {"Space", true,
       [&](int) {
         Press(ui::vbKeySpace);
         return true;
       }},
      {"the bar's next unit", true,
       [&](int) {
         RawPress(13);
         return true;
       }},
      {"the bar's previous unit", true,
       [&](int) {
         RawPress(32);
         return true;
       }},
      {"the nations list", true,
       [&](int k) {
         Form1& f = MainWindow();
         if (f.List1.ListCount() < 1) return false;
         session_.Select(f.List1, k % f.List1.ListCount());
         return true;
       }},
      {"a force review row", false, [&](int k) { return IsUnit(PressReviewRow(k)); }},
      {"the force review's Jump", true,
       [&](int k) {
         if (!IsUnit(PressReviewRow(k))) return false;
         ReviewWindow().Label4_Click();
         return true;
       }},
      {"a row of the divisions window's unattached units", true,
       [&](int k) { return PressUnattachedRow(k); }},
      {"a unit of the divisions window's groups", true, [&](int k) { return PressGroupCell(k); }},
      {"the unit editor's Get", false, [&](int k) { return PressEditorButton(2, k); }},
      {"the unit editor's Prev", false, [&](int k) { return PressEditorButton(0, k); }},
      {"the unit editor's Next", false, [&](int k) { return PressEditorButton(1, k); }},
      {"a click on the map", true,
       [&](int k) {
         const int u = StandingUnit(k, true);
         if (u == 0) return false;
         ClickRight();
         ClickRight();
         ClickUnit(u);
         return true;
       }},
      {"a press in the stack panel", true,
       [&](int k) {
         // A unit below the top of its stack where the side has one, else a top one.
         int u = StandingUnit(k, false);
         if (u == 0) u = StandingUnit(k, true);
         return u != 0 && PressInStackPanel(u);
       }},
  };
  std::map<std::string, int> picked;
  int saves = 0, acts = 0;
  for (int round = 0; round < 4 && GameOver == 0; ++round) {
    for (const Route& route : routes) {
      if (GameOver != 0) break;
      const std::string at = "supply rule " + std::to_string(rule) + ", turn " +
                             std::to_string(TurnNumber) + ", side " + std::to_string(CurSide) +
                             ", " + route.name;
      const int before = CurUnit;
      if (!route.act(round)) continue;
      ++acts;
      if (IsUnit(CurUnit) && (route.picks || CurUnit == before)) ++picked[route.name];
      ExpectTheBarDecided(at);
      UnloadTheWindows();
      if (acts % 2 == 0) {
        ExpectSavesAgainAfterAClickOn(CurUnit, at);
        if (HasFatalFailure()) return;
        ++saves;
      }
    }
    Press('E');
  }
  for (const Route& route : routes)
    EXPECT_GT(picked[route.name], 0) << route.name << " never left a unit in hand";
  EXPECT_GE(saves, 20);
  std::printf("[ game     ] supply rule %d: %d picks and looks, %d saves opened and saved again\n",
              rule, acts, saves);
}

INSTANTIATE_TEST_SUITE_P(World, EveryPick, ::testing::Values(0, 1, 2, 3, 4),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return "SupplyRule" + std::to_string(info.param);
                         });

}  // namespace
}  // namespace game
