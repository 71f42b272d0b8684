// A person's paging keeps every stack's order. In world games against the computer, the
// units of the person's side worn down as a long war leaves them (two or three then share
// a hex), the person of the first side moves units onto hexes that hold another of
// theirs, moves a unit out of a stack and takes the move back, and then pages the window
// east and back and south and back, and east again, saves, opens the save and pages
// back. Every stack of the window lists its units in the order it listed them before:
// the counter shown on a hex, the unit a click picks there and the stack panel's order
// are the person's own doing, not the unit numbers'. The unit in hand stays in hand
// through a paging that keeps it in play, and a paging that leaves it outside the window
// drops it when the view shows its range. Over the turns every stack is one side's, no
// unit carries itself and a unit is in play only while it stands in its stack.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "game/commands/main_window_services.h"
#include "game/commands/map_clicks.h"
#include "game/opponent/whole_game_tests/whole_game_fixture.h"
#include "game/view/main_window.h"
#include "game/view/map_view.h"
#include "game/world/game_state.h"
#include "game/world/hex_geometry.h"
#include "game/world/hex_stacks.h"
#include "game/world/map_state.h"
#include "game/world/options_state.h"
#include "game/world/side_to_move.h"
#include "game/world/stack_check.h"
#include "game/world/unit_state.h"
#include "game/world/world_sectors.h"
#include "platform/ui/constants.h"

namespace game {
namespace {

// (layer, col, row) of a stack of the window loaded.
using StackKey = std::tuple<int, int, int>;
using Stacks = std::map<StackKey, std::vector<int>>;

// Every stack of the window loaded, each as its units in chain order.
Stacks StacksOfTheWindow() {
  Stacks stacks;
  for (int layer : {kLayerSurface, kLayerAir})
    for (int c = 0; c <= MapMaxCol; ++c)
      for (int r = 0; r <= MapMaxRow; ++r) {
        const int first = FirstUnitInStack(layer, c, r);
        if (first == 0) continue;
        std::vector<int>& units = stacks[{layer, c, r}];
        WalkStack(first, [&](int u) { units.push_back(u); });
      }
  return stacks;
}

std::string Listed(const std::vector<int>& units) {
  std::string text;
  for (const int u : units) text += (text.empty() ? "" : " ") + std::to_string(u);
  return text;
}

// The stacks that list other units or their units otherwise now, described.
std::vector<std::string> StacksChanged(const Stacks& before, const Stacks& now) {
  std::vector<std::string> found;
  auto describe = [](const StackKey& key, const std::vector<int>& from,
                     const std::vector<int>& to) {
    const auto [layer, c, r] = key;
    return std::string(layer == kLayerAir ? "air" : "ground") + " stack at " + std::to_string(c) +
           "," + std::to_string(r) + ": " + Listed(from) + " -> " + Listed(to);
  };
  for (const auto& [key, units] : before) {
    const auto at = now.find(key);
    const std::vector<int> after = at == now.end() ? std::vector<int>{} : at->second;
    if (after != units) found.push_back(describe(key, units, after));
  }
  for (const auto& [key, units] : now)
    if (before.count(key) == 0) found.push_back(describe(key, {}, units));
  return found;
}

// The stacks of two units or more not listed by unit number, the highest first: those
// that a load placing the units by number would turn about.
int StacksNotByNumber(const Stacks& stacks) {
  int n = 0;
  for (const auto& [key, units] : stacks)
    n += units.size() >= 2 && !std::is_sorted(units.rbegin(), units.rend());
  return n;
}

class WorldPagingKeepsStacks : public testing::WholeGameFixture,
                               public ::testing::WithParamInterface<int> {
 protected:
  WorldPagingKeepsStacks() : WholeGameFixture(20261230u) {}
  void SetUp() override {
    WholeGameFixture::SetUp();
    if (IsSkipped()) return;
    AnswerEveryQuestionYes();
    CampaignFile.clear();
  }

  // A unit of the person's side, alive, arrived and not yet moved, in either layer.
  static bool Ready(int u) {
    return UnitData(u, UnitField::Side) == CurSide && UnitData(u, UnitField::Strength) > 0 &&
           UnitData(u, UnitField::EntryTurn) <= TurnNumber && UnitData(u, UnitField::Moved) == 0 &&
           UnitData(u, UnitField::MoveRate) > 0 &&
           (UnitInPlay(u) || UnitData(u, UnitField::MapPresence) == kOffMapAboard);
  }

  // The person brings a unit of the side outside the loaded window into view as the N
  // key walks the units of its nation (which loads the window it stands in); true when
  // it is then in hand, in play.
  bool BringIntoView(int u) {
    if (UnitInPlay(u)) return true;
    CurNation = UnitData(u, UnitField::Nation);  // as the nations list makes a nation act
    for (int i = 0; i <= UnitCount && CurUnit != u && MainWindowLoaded(); ++i) Press('N');
    return CurUnit == u && UnitInPlay(u);
  }

  // The hex of the picked unit's range that a click moves it to and that holds another
  // unit of the side in its layer, the one whose first unit has the highest number;
  // false when none.
  static bool HexOfAnotherOwnUnit(int u, int& bestCol, int& bestRow) {
    const int layer = UnitData(u, UnitField::StackLayer);
    const int col = UnitData(u, UnitField::Col), row = UnitData(u, UnitField::Row);
    const int reach = std::min<int>(UnitData(u, UnitField::MoveRate), 12) + 1;
    int best = 0;
    for (int c = std::max(0, col - reach); c <= std::min<int>(MapMaxCol, col + reach); ++c)
      for (int r = std::max(0, row - reach); r <= std::min<int>(MapMaxRow, row + reach); ++r) {
        const int there = FirstUnitInStack(layer, c, r);
        if ((c == col && r == row) || there <= best ||
            UnitData(there, UnitField::Side) != CurSide || std::as_const(MoveCostMap)(c, r) < 1)
          continue;
        int g = 0, a = 0;
        const int code = DeriveClickAction(c, r, g, a);
        if (code != kClickMoveSurface && code != kClickMoveAir) continue;
        best = there, bestCol = c, bestRow = r;
      }
    return best > 0;
  }

  // The empty hex of the picked unit's range that a click moves it to nearest another
  // unit of the side in its layer; false when none is nearer than the unit stands.
  static bool HexTowardAnotherOwnUnit(int u, int& bestCol, int& bestRow) {
    const int layer = UnitData(u, UnitField::StackLayer);
    const int col = UnitData(u, UnitField::Col), row = UnitData(u, UnitField::Row);
    std::vector<std::pair<int, int>> others;
    for (int v = 1; v <= UnitCount; ++v)
      if (v != u && UnitInPlay(v) && UnitData(v, UnitField::Side) == CurSide &&
          UnitData(v, UnitField::StackLayer) == layer)
        others.emplace_back(UnitData(v, UnitField::Col), UnitData(v, UnitField::Row));
    auto nearest = [&](int c, int r) {
      int d = 1 << 20;
      for (const auto& [oc, orow] : others) d = std::min(d, HexDistance(c, r, oc, orow));
      return d;
    };
    const int reach = std::min<int>(UnitData(u, UnitField::MoveRate), 12) + 1;
    int best = nearest(col, row);
    bool found = false;
    for (int c = std::max(0, col - reach); c <= std::min<int>(MapMaxCol, col + reach); ++c)
      for (int r = std::max(0, row - reach); r <= std::min<int>(MapMaxRow, row + reach); ++r) {
        if (FirstUnitInStack(kLayerSurface, c, r) != 0 || FirstUnitInStack(kLayerAir, c, r) != 0 ||
            std::as_const(MoveCostMap)(c, r) < 1)
          continue;
        const int d = nearest(c, r);
        if (d >= best) continue;
        int g = 0, a = 0;
        const int code = DeriveClickAction(c, r, g, a);
        if (code != kClickMoveSurface && code != kClickMoveAir) continue;
        best = d, bestCol = c, bestRow = r, found = true;
      }
    return found;
  }

  // An empty hex of the picked unit's range next to it or near, that a click moves it
  // to; false when none.
  static bool EmptyHexInRange(int u, int& hexCol, int& hexRow) {
    const int col = UnitData(u, UnitField::Col), row = UnitData(u, UnitField::Row);
    for (int c = std::max(0, col - 3); c <= std::min<int>(MapMaxCol, col + 3); ++c)
      for (int r = std::max(0, row - 3); r <= std::min<int>(MapMaxRow, row + 3); ++r) {
        if ((c == col && r == row) || FirstUnitInStack(kLayerSurface, c, r) != 0 ||
            FirstUnitInStack(kLayerAir, c, r) != 0 || std::as_const(MoveCostMap)(c, r) < 1)
          continue;
        int g = 0, a = 0;
        const int code = DeriveClickAction(c, r, g, a);
        if (code != kClickMoveSurface && code != kClickMoveAir) continue;
        hexCol = c, hexRow = r;
        return true;
      }
    return false;
  }

  // The person moves units of the side onto hexes that hold another of theirs, the lowest
  // numbered movers first; gives the number of such moves.
  int StackUnits() {
    int stacked = 0;
    for (int u = 1; u <= UnitCount && MainWindowLoaded(); ++u) {
      if (!Ready(u) || !BringIntoView(u)) continue;
      PickByClick(u);
      int c = -1, r = -1;
      if (CurUnit != u) continue;
      if (!HexOfAnotherOwnUnit(u, c, r)) {
        // Out of reach of the others: it draws near the nearest, to join it a turn later.
        if (HexTowardAnotherOwnUnit(u, c, r)) ClickHex(c, r);
        continue;
      }
      ClickHex(c, r);
      stacked += UnitData(u, UnitField::Col) == c && UnitData(u, UnitField::Row) == r &&
                 UnitInPlay(u) && FirstUnitInStack(UnitData(u, UnitField::StackLayer), c, r) == u;
    }
    return stacked;
  }

  // The person moves a unit that has not moved out of a stack of two or more of the
  // side and takes the move back by the command bar's undo; gives the number of moves
  // taken back that put the unit back into its stack.
  int MoveOutOfAStackAndUndo() {
    int undone = 0;
    for (const auto& [key, units] : StacksOfTheWindow()) {
      if (units.size() < 2 || undone >= 3) continue;
      const auto [layer, col, row] = key;
      for (const int u : units) {
        if (!Ready(u) || !UnitInPlay(u)) continue;
        PickByClick(u);
        int c = -1, r = -1;
        if (CurUnit != u || !EmptyHexInRange(u, c, r)) continue;
        ClickHex(c, r);
        if (UnitData(u, UnitField::Col) != c || UnitData(u, UnitField::Row) != r) continue;
        ButtonStatus();
        if (ButtonEnabled[1] != -1) continue;
        Button(1);
        undone += UnitInPlay(u) && UnitData(u, UnitField::Col) == col &&
                  UnitData(u, UnitField::Row) == row;
        break;
      }
    }
    return undone;
  }

  // The person drags a bar of the main view to its far end (the window pages) and back to
  // its near end (it pages back); false when either did not page. A paging keeps the unit
  // in hand while the unit stays in play; one that leaves it outside the window drops it
  // when the view shows its range.
  bool PageAndBack(platform::ui::ScrollBar& bar) {
    const int col = SectorCol, row = SectorRow;
    for (const bool away : {true, false}) {
      const int hand = CurUnit;
      const bool handInPlay = IsUnit(hand) && UnitInPlay(hand);
      const bool rangeShown = ViewMode == -1;
      session_.DragThumb(bar, away ? bar.Max() : bar.Min());
      if ((SectorCol == col && SectorRow == row) == away) return false;
      const char* when = away ? "the paging away" : "the paging back";
      if (!handInPlay) continue;
      if (UnitInPlay(hand)) {
        EXPECT_EQ(CurUnit, hand) << "the unit in hand, in play, was dropped by " << when;
        ++kept_;
      } else if (rangeShown) {
        EXPECT_EQ(CurUnit, 0) << "the unit in hand, outside the window, is in hand after " << when;
        ++dropped_;
      }
    }
    return true;
  }

  // The person picks the unit of the side in play that stands farthest east (or south),
  // the one likeliest to stay inside the window paged to.
  void PickTheFarthest(bool east) {
    int best = 0, farthest = -1;
    for (int u = 1; u <= UnitCount; ++u) {
      if (!UnitInPlay(u) || UnitData(u, UnitField::Side) != CurSide) continue;
      const int at = UnitData(u, east ? UnitField::Col : UnitField::Row);
      if (at > farthest) farthest = at, best = u;
    }
    if (best != 0) PickByClick(best);
  }

  void ExpectStacksWhole(const std::string& when) {
    const auto faults = FindStackFaults();
    EXPECT_TRUE(faults.empty()) << when << ":\n" << DescribeStackFaults(faults);
  }

  int kept_ = 0, dropped_ = 0;
};

TEST_P(WorldPagingKeepsStacks, PagingAfterMovesOntoOwnUnitsAndUndosKeepsEveryStacksOrder) {
  const int rule = GetParam();
  ASSERT_TRUE(testing::SetOptionInFile(root_, "Supply_Rules", std::to_string(rule)));
  ASSERT_TRUE(OpenFromTitle("world.scn", Players::FirstSideAPerson));
  ASSERT_EQ(SupplyRule, rule);
  MainWindow().Picture1_MouseMove(0, 0, 10, 10);  // the first move over the map starts the phase
  const int person = CurSide;
  // Worn down by the war, any two units of the side may share a hex.
  for (int u = 1; u <= UnitCount; ++u)
    if (UnitData(u, UnitField::Side) == person && UnitData(u, UnitField::Strength) > 5)
      UnitData(u, UnitField::Strength) = 5;
  int stacked = 0, undone = 0, turnedAbout = 0, pagings = 0, loads = 0;
  for (int turn = 1; turn <= 3 && GameOver == 0; ++turn) {
    ASSERT_TRUE(PersonsPhase());
    ASSERT_EQ(CurSide, person);
    const std::string where =
        "supply rule " + std::to_string(rule) + ", turn " + std::to_string(TurnNumber);
    ExpectStacksWhole(where + ", the phase's start");
    stacked += StackUnits();
    undone += MoveOutOfAStackAndUndo();
    ExpectStacksWhole(where + ", after the moves");
    Form1& f = MainWindow();
    for (platform::ui::ScrollBar* bar : {static_cast<platform::ui::ScrollBar*>(&f.HScroll1),
                                         static_cast<platform::ui::ScrollBar*>(&f.VScroll1)}) {
      const Stacks before = StacksOfTheWindow();
      turnedAbout += StacksNotByNumber(before);
      PickTheFarthest(bar == &f.HScroll1);
      if (!PageAndBack(*bar)) continue;
      ++pagings;
      for (const std::string& s : StacksChanged(before, StacksOfTheWindow()))
        ADD_FAILURE() << where << ", paging " << (bar == &f.HScroll1 ? "east" : "south")
                      << " and back changed the " << s;
      ExpectStacksWhole(where + ", after paging");
    }
    // Saved with the stacks lifted off the map, the game opened again pages back to them.
    const Stacks before = StacksOfTheWindow();
    const int col = SectorCol;
    session_.DragThumb(f.HScroll1, f.HScroll1.Max());
    ASSERT_NE(SectorCol, col) << where << ": the bar did not page";
    Press(platform::ui::vbKeyF5);
    const std::filesystem::path saved =
        root_ / "sav" / ("autosav" + std::to_string(CurSide) + ".sav");
    ASSERT_TRUE(std::filesystem::exists(saved));
    std::filesystem::copy_file(saved, root_ / "sav" / "stacks.sav",
                               std::filesystem::copy_options::overwrite_existing);
    ASSERT_TRUE(OpenSaveFromTitle("stacks.sav"));
    ++loads;
    Form1& g = MainWindow();
    session_.DragThumb(g.HScroll1, g.HScroll1.Min());
    ASSERT_EQ(SectorCol, col) << where << ": the bar did not page back after the load";
    for (const std::string& s : StacksChanged(before, StacksOfTheWindow()))
      ADD_FAILURE() << where << ", paging east, a save, its load and paging back changed the " << s;
    ExpectStacksWhole(where + ", after the load and paging back");
    Press('E');
  }
  EXPECT_GT(stacked, 0) << "no unit moved onto another";
  EXPECT_GT(undone, 0) << "no move out of a stack was taken back";
  EXPECT_GT(turnedAbout, 0) << "every stack listed its units by number";
  EXPECT_GT(pagings, 0) << "the window never paged";
  EXPECT_GT(kept_, 0) << "no unit in hand stayed in play through a paging";
  EXPECT_GT(dropped_, 0) << "no paging left the unit in hand outside the window, its range shown";
  std::printf(
      "[ game     ] supply rule %d: %d moves onto own units, %d undone, %d pagings, %d loads\n",
      rule, stacked, undone, pagings, loads);
  std::printf(
      "[ game     ] %d stacks not by number; the unit in hand kept %d times, dropped %d times\n",
      turnedAbout, kept_, dropped_);
}

INSTANTIATE_TEST_SUITE_P(SupplyRules, WorldPagingKeepsStacks, ::testing::Values(0, 1, 4),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return "SupplyRule" + std::to_string(info.param);
                         });

}  // namespace
}  // namespace game
