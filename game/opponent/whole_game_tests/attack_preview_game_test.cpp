// A look changes nothing: the person moves the mouse over every enemy in reach of each of
// the person's units, the expected losses of an attack shown for each, over every supply
// unit the side sees, over every counter of the stack panel shown for each stack the
// side sees, and over the rows of the force review, and the game stands as it
// did, variable by variable (the view's own variables aside), under every supply rule;
// the command bar of the unit in hand is, after the looks, the bar decided for it before
// them. The duel against the computer, played from the title a few turns on (the
// person's units moving toward the enemy), so that the units have used fuel and
// ammunition and stand where supply is traced. Every look goes through the toolkit's
// input, as a person's pointer does.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "game/combat/attack.h"
#include "game/commands/main_window_services.h"
#include "game/commands/turn_sequence.h"
#include "game/commands/unit_commands.h"
#include "game/commands/unit_panels.h"
#include "game/opponent/whole_game_tests/game_snapshot.h"
#include "game/opponent/whole_game_tests/whole_game_fixture.h"
#include "game/rules/supply.h"
#include "game/screens/force_review_window.h"
#include "game/view/main_window.h"
#include "game/world/game_state.h"
#include "game/world/hex_geometry.h"
#include "game/world/map_predicates.h"
#include "game/world/map_state.h"
#include "game/world/options_state.h"
#include "game/world/unit_state.h"
#include "platform/ui/constants.h"

namespace game {
namespace {

// What a look shows and keeps for the next look: the view's own variables (the unit the
// panel last described, the stack the panel shows).
std::set<std::string> ShownOnly() {
  return testing::ViewStateNames();
}
// The farthest enemy looked at: beyond the reach of every unit of the duel but artillery's.
constexpr int kLookDistance = 4;
// The command bar's button of the force review.
constexpr int kReviewButton = 17;

class AttackPreview : public testing::WholeGameFixture, public ::testing::WithParamInterface<int> {
 protected:
  AttackPreview() : WholeGameFixture(3751u) {}
  void SetUp() override {
    WholeGameFixture::SetUp();
    if (IsSkipped()) return;
    AnswerEveryQuestionYes();
    CampaignFile.clear();
  }

  // Each unit of the side to move that may move is picked and moved to the hex of its
  // range nearest an enemy.
  void MoveTowardTheEnemy() {
    for (int u = 1; u <= UnitCount && MainWindowLoaded(); ++u) {
      if (!OnTheMap(u) || UnitData(u, UnitField::Side) != CurSide ||
          UnitData(u, UnitField::Moved) != 0 || UnitData(u, UnitField::MoveRate) <= 0)
        continue;
      PickByClick(u);
      if (CurUnit != u) continue;
      const int col = UnitData(u, UnitField::Col), row = UnitData(u, UnitField::Row);
      const int reach = std::min<int>(UnitData(u, UnitField::MoveRate), 10) + 1;
      int best = 1 << 20, bestCol = -1, bestRow = -1;
      for (int c = std::max(0, col - reach); c <= std::min<int>(MapMaxCol, col + reach); ++c)
        for (int r = std::max(0, row - reach); r <= std::min<int>(MapMaxRow, row + reach); ++r) {
          if ((c == col && r == row) || std::as_const(MoveCostMap)(c, r) < 1 ||
              HexGroundUnit(c, r) != 0 || HexAirUnit(c, r) != 0)
            continue;
          for (int e = 1; e <= UnitCount; ++e) {
            if (!OnTheMap(e) || UnitData(e, UnitField::Side) == CurSide) continue;
            const int d =
                HexDistance(c, r, UnitData(e, UnitField::Col), UnitData(e, UnitField::Row));
            if (d < best) best = d, bestCol = c, bestRow = r;
          }
        }
      if (bestCol >= 0) ClickHex(bestCol, bestRow);
    }
  }

  // The mouse over the middle of a hex of the map.
  void HoverHex(int col, int row) {
    int x = 0, y = 0;
    HexToPixel(col, row, x, y);
    session_.MouseMove(MainWindow().Picture1, 0, 0,
                       static_cast<float>(x + HexColStep / 2 - ScrollCol * HexColStep),
                       static_cast<float>(y + HexRowStep / 2 - ScrollRow * HexRowStep));
  }

  // The mouse over the hex of a unit: the look must leave the game as it was.
  void LookAt(int c, int r, const std::string& what, int rule) {
    const testing::GameSnapshot before = testing::TakeGameSnapshot();
    HoverHex(c, r);
    for (const std::string& f :
         testing::SnapshotDifferences(before, testing::TakeGameSnapshot(), ShownOnly()))
      ADD_FAILURE() << "supply rule " << rule << ", turn " << TurnNumber << ": " << what
                    << " changed " << f;
  }

  // Under the depot rule a supply depot made with nothing in hand (D, then a click on the
  // first hex its marks light): a supply unit with no fuel of its own, in supply.
  bool MakeADepot() {
    if (CurUnit != 0) ClickRight();
    if (CurUnit != 0) ClickRight();
    Press('D');
    if (DepotPlacementMode != 1) return false;
    for (int c = 0; c <= MapMaxCol; ++c)
      for (int r = 0; r <= MapMaxRow; ++r)
        if (std::as_const(MoveCostMap)(c, r) == 1 && GenericSupplyMayStand(c, r)) {
          ClickHex(c, r);
          return IsUnit(HexGroundUnit(c, r)) &&
                 UnitData(HexGroundUnit(c, r), UnitField::Class) == kClassSupply;
        }
    return false;
  }

  // Under the depot rule, the situation of a depot that has given its fuel away since the
  // supply phase counted it in supply: every supply unit the panel shows holds no fuel
  // and is counted in supply.
  static void SpendTheFuelOfTheSupplyUnitsShown() {
    if (SupplyRule != 4) return;
    for (int slot = 1; slot <= StackPanelUnits.UBound(); ++slot) {
      const int s = StackPanelUnits(slot);
      if (!IsUnit(s) || UnitData(s, UnitField::Class) != kClassSupply) continue;
      UnitData(s, UnitField::Fuel) = 0;
      UnitData(s, UnitField::SupplyState) = 1;
    }
  }

  // The mouse over the counter of a slot of the stack panel.
  void LookAtPanelSlot(int slot, const std::string& what, int rule) {
    const testing::GameSnapshot before = testing::TakeGameSnapshot();
    session_.MouseMove(MainWindow().Picture4, 0, 0,
                       static_cast<float>((slot - 1) * TileWidth + TileWidth / 2),
                       static_cast<float>(TileWidth / 2));
    for (const std::string& f :
         testing::SnapshotDifferences(before, testing::TakeGameSnapshot(), ShownOnly()))
      ADD_FAILURE() << "supply rule " << rule << ", turn " << TurnNumber << ": " << what
                    << " changed " << f;
  }

  // The stack panel shown for the hex of every unit the side sees, of either side (a
  // click on its hex with nothing in hand), and the mouse over each of its counters. The
  // number of looks at a supply unit's counter.
  int LookAtEveryStackInThePanel(int rule) {
    int looks = 0;
    for (int s = 1; s <= UnitCount && MainWindowLoaded() && !HasFailure(); ++s) {
      if (!OnTheMap(s)) continue;
      const int c = UnitData(s, UnitField::Col), r = UnitData(s, UnitField::Row);
      if (SpotMap(1, c, r) == 0 || (HexGroundUnit(c, r) != s && HexAirUnit(c, r) != s)) continue;
      if (CurUnit != 0) ClickRight();
      if (CurUnit != 0) ClickRight();
      ClickUnit(s);
      if (StackPanelCol != c || StackPanelRow != r) continue;
      // The click's button comes up off the map, so that the pointer goes to the panel.
      session_.MouseUp(MainWindow().Picture1, platform::ui::vbLeftButton, 0, -1, -1);
      SpendTheFuelOfTheSupplyUnitsShown();
      for (int slot = 1; slot <= StackPanelUnits.UBound(); ++slot) {
        const int shown = StackPanelUnits(slot);
        LookAtPanelSlot(slot,
                        "a look at the counter of unit " + std::to_string(shown) +
                            " in the stack panel at " + std::to_string(c) + "," + std::to_string(r),
                        rule);
        if (IsUnit(shown) && UnitData(shown, UnitField::Class) == kClassSupply) ++looks;
      }
    }
    return looks;
  }

  // The force review open (its button on the command bar), and the mouse over each of
  // its rows; closed again.
  int LookAtTheReviewRows(int rule) {
    Button(kReviewButton);
    if (!ReviewWindow().IsLoaded() || !ReviewWindow().Visible()) return 0;
    int looks = 0;
    auto& rows = ReviewWindow().Label5;
    for (int y = 2; y < rows.Pixels().height && !HasFailure(); y += 12) {
      const testing::GameSnapshot before = testing::TakeGameSnapshot();
      session_.MouseMove(rows, 0, 0, 5, static_cast<float>(y));
      for (const std::string& f :
           testing::SnapshotDifferences(before, testing::TakeGameSnapshot(), ShownOnly()))
        ADD_FAILURE() << "supply rule " << rule << ", turn " << TurnNumber
                      << ": a look at the review's row at " << y << " changed " << f;
      ++looks;
    }
    ReviewWindow().Unload();
    return looks;
  }

  // With no unit in hand, the mouse over every supply unit the side sees, of either side.
  int LookAtEverySupplyUnit(int rule) {
    if (CurUnit != 0) ClickRight();
    int looks = 0;
    for (int s = 1; s <= UnitCount && MainWindowLoaded() && !HasFailure(); ++s) {
      if (!OnTheMap(s) || UnitData(s, UnitField::Class) != kClassSupply) continue;
      const int c = UnitData(s, UnitField::Col), r = UnitData(s, UnitField::Row);
      if (SpotMap(1, c, r) == 0) continue;
      LookAt(c, r,
             "a look at supply unit " + std::to_string(s) + " at " + std::to_string(c) + "," +
                 std::to_string(r),
             rule);
      ++looks;
    }
    return looks;
  }

  // Every unit of the side to move that may fire is picked, and the mouse goes over every
  // enemy the side sees within a few hexes. The number of looks that showed an attack
  // (the pointer a cross hair).
  int LookAtEveryAttack(int rule) {
    int previews = 0;
    for (int u = 1; u <= UnitCount && MainWindowLoaded(); ++u) {
      if (!OnTheMap(u) || UnitData(u, UnitField::Side) != CurSide ||
          UnitData(u, UnitField::Fired) != 0 || UnitData(u, UnitField::Ammo) <= 0)
        continue;
      PickByClick(u);
      if (CurUnit != u) continue;
      const std::vector<int16_t> bar(std::begin(ButtonEnabled), std::end(ButtonEnabled));
      struct BarAfterTheLooks {
        AttackPreview& test;
        const std::vector<int16_t>& bar;
        int unit, rule;
        ~BarAfterTheLooks() {
          if (CurUnit != unit) return;
          ButtonStatus();
          const std::vector<int16_t> now(std::begin(ButtonEnabled), std::end(ButtonEnabled));
          EXPECT_EQ(now, bar) << "supply rule " << rule << ", turn " << TurnNumber
                              << ": the looks changed the command bar of unit " << unit;
        }
      } decided{*this, bar, u, rule};
      for (int e = 1; e <= UnitCount; ++e) {
        if (!OnTheMap(e) || UnitData(e, UnitField::Side) == CurSide) continue;
        const int c = UnitData(e, UnitField::Col), r = UnitData(e, UnitField::Row);
        if (SpotMap(1, c, r) == 0) continue;
        if (HexDistance(UnitData(u, UnitField::Col), UnitData(u, UnitField::Row), c, r) >
            kLookDistance)
          continue;
        LookAt(c, r,
               "unit " + std::to_string(u) + " looking at the attack on unit " + std::to_string(e) +
                   " at " + std::to_string(c) + "," + std::to_string(r),
               rule);
        if (MainWindow().Picture1.MousePointerValue() == platform::ui::vbCrosshair) ++previews;
        if (HasFailure()) return previews;
      }
    }
    return previews;
  }
};

TEST_P(AttackPreview, ALookAtEveryAttackInReachChangesNoVariableOfTheGame) {
  const int rule = GetParam();
  ASSERT_TRUE(testing::SetOptionInFile(root_, "Supply_Rules", std::to_string(rule)));
  ASSERT_TRUE(OpenFromTitle("duel.scn", Players::FirstSideAPerson));
  ASSERT_EQ(SupplyRule, rule);
  ScenarioTurns = 8;
  EndTurn();  // the first move of the mouse over the map starts the game
  const int person = CurSide;
  int previews = 0, supplyLooks = 0, panelLooks = 0, reviewLooks = 0;
  for (int turn = 0; turn < 4 && GameOver == 0 && MainWindowLoaded() && !HasFailure(); ++turn) {
    ASSERT_EQ(CurSide, person);
    if (rule == 4 && turn == 0) EXPECT_TRUE(MakeADepot()) << "no depot was made";
    if (turn >= 1) previews += LookAtEveryAttack(rule);
    MoveTowardTheEnemy();
    if (turn >= 1) previews += LookAtEveryAttack(rule);
    supplyLooks += LookAtEverySupplyUnit(rule);
    panelLooks += LookAtEveryStackInThePanel(rule);
    if (turn == 1) reviewLooks += LookAtTheReviewRows(rule);
    Press('E');
  }
  std::printf(
      "[ game     ] supply rule %d: %d looks at an attack, %d at a supply unit, %d at a supply "
      "unit's counter in the stack panel, %d at a review row\n",
      rule, previews, supplyLooks, panelLooks, reviewLooks);
  EXPECT_GT(previews, 0) << "no unit of the person had an enemy in reach";
  EXPECT_GT(supplyLooks, 0) << "the person's side saw no supply unit to look at";
  EXPECT_GT(panelLooks, 0) << "the stack panel showed no supply unit to look at";
  EXPECT_GT(reviewLooks, 0) << "the force review showed no row to look at";
  // What keeping the whole game costs a look, in this build.
  constexpr int kKeepers = 200;
  const auto start = std::chrono::steady_clock::now();
  for (int k = 0; k < kKeepers; ++k) const PreviewLeavesNoTrace keep;
  const double us =
      std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() /
      kKeepers;
  std::printf("[ game     ] supply rule %d: the game kept and given back in %.1f us\n", rule, us);
}

INSTANTIATE_TEST_SUITE_P(SupplyRules, AttackPreview, ::testing::Values(0, 1, 2, 3, 4),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return "SupplyRule" + std::to_string(info.param);
                         });

}  // namespace
}  // namespace game
