// The resupply button after a person's acts is the resupply order's answer now. In the
// world game against the computer under supply rule 3, the person's units at half their
// fuel and ammunition and some reserves empty, N picks unit after unit of each nation of
// the side in two of the person's phases: every third unit is resupplied where its button
// is lit, of the others one is run through T (the computer's decision chain on it) and
// the next moves by a click on a marked hex. After each pick, T and move the button as
// the act left it drawn must light exactly where the order gives the unit fuel or
// ammunition, and a press of a lit button must give the unit something.

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <utility>

#include "game/commands/map_clicks.h"
#include "game/commands/orders.h"
#include "game/opponent/whole_game_tests/whole_game_fixture.h"
#include "game/view/main_window.h"
#include "game/world/game_state.h"
#include "game/world/hex_stacks.h"
#include "game/world/map_state.h"
#include "game/world/nation_state.h"
#include "game/world/side_to_move.h"
#include "game/world/unit_records.h"
#include "game/world/unit_state.h"
#include "platform/ui/constants.h"

namespace game {
namespace {

namespace ui = platform::ui;

constexpr int kResupplyButton = 10;

class ResupplyButtonAfterActs : public testing::WholeGameFixture {
 protected:
  ResupplyButtonAfterActs() : WholeGameFixture(20261223u) {}

  // The button as the act left it drawn against the order's answer for the unit in hand.
  void Watch(const std::string& act) {
    const int u = CurUnit;
    if (!IsUnit(u)) return;
    const bool lit = ButtonEnabled[kResupplyButton] == -1;
    const std::string refusal = SupplyOrderRefusal(u);
    EXPECT_EQ(lit, refusal.empty()) << act << ": unit " << u << " (" << refusal << ")";
    ++watched_;
    lit_ += lit;
  }

  // A marked hex near the unit that a click moves it to; false when none.
  static bool MoveHex(int u, int& col, int& row) {
    const int uc = UnitData(u, UnitField::Col), ur = UnitData(u, UnitField::Row);
    const int reach = std::min<int>(std::max<int>(UnitData(u, UnitField::MoveRate), 1), 6);
    for (int c = std::max(0, uc - reach); c <= std::min<int>(MapMaxCol, uc + reach); ++c)
      for (int r = std::max(0, ur - reach); r <= std::min<int>(MapMaxRow, ur + reach); ++r) {
        if (c == uc && r == ur) continue;
        int g = 0, a = 0;
        const int code = DeriveClickAction(c, r, g, a);
        if ((code == kClickMoveSurface || code == kClickMoveAir) &&
            std::as_const(MoveCostMap)(c, r) >= 1) {
          col = c, row = r;
          return true;
        }
      }
    return false;
  }

  // A press of a lit button gives the unit in hand something.
  void PressResupply(const std::string& who) {
    if (!IsUnit(CurUnit) || ButtonEnabled[kResupplyButton] != -1) return;
    const int v = CurUnit, fuel = UnitData(v, UnitField::Fuel), ammo = UnitData(v, UnitField::Ammo);
    session_.MouseDown(MainWindow().Label5(kResupplyButton), ui::vbLeftButton, 0, 5, 5);
    session_.MouseUp(MainWindow().Label5(kResupplyButton), ui::vbLeftButton, 0, 5, 5);
    ++pressed_;
    EXPECT_TRUE(UnitData(v, UnitField::Fuel) > fuel || UnitData(v, UnitField::Ammo) > ammo)
        << who << ": the lit button gave unit " << v << " nothing";
  }

  int watched_ = 0, lit_ = 0, pressed_ = 0;
};

TEST_F(ResupplyButtonAfterActs, TheButtonAfterAPickTAndAMoveIsTheOrdersAnswer) {
  ASSERT_TRUE(testing::SetOptionInFile(root_, "Supply_Rules", "3"));
  AnswerEveryQuestionYes();
  ASSERT_TRUE(OpenFromTitle("world.scn", testing::Players::FirstSideAPerson));
  MainWindow().Picture1_MouseMove(0, 0, 10, 10);  // the first move over the map starts the phase
  ASSERT_TRUE(PersonsPhase());
  const int side = CurSide;
  for (int u = 1; u <= UnitCount; ++u) {
    if (UnitData(u, UnitField::Side) != side) continue;
    UnitData(u, UnitField::Fuel) = static_cast<int16_t>(FuelLimit(u) / 2);
    UnitData(u, UnitField::Ammo) = static_cast<int16_t>(AmmoLimit(u) / 2);
  }
  for (int k = FuelReserve.LBound(); k <= FuelReserve.UBound(); ++k)
    if (k % 3 == 1) FuelReserve(k) = 0;
  for (int k = AmmoReserve.LBound(); k <= AmmoReserve.UBound(); ++k)
    if (k % 3 == 2) AmmoReserve(k) = 0;
  int ts = 0, moves = 0, i = 0;
  // Two of the person's phases; the second starts where the first and the computer's
  // turn left the units.
  for (int phase = 0; phase < 2 && GameOver == 0 && PersonsPhase(); ++phase) {
    std::set<int> done;
    // N walks each nation of the side through its units (loading the window that holds each).
    for (int n = 1; n <= NationCount; ++n) {
      if (NationSide(n) != side) continue;
      CurNation = static_cast<int16_t>(n);  // as the nations list makes a nation act
      int units = 0;
      for (int u = 1; u <= UnitCount; ++u) units += UnitData(u, UnitField::Nation) == n;
      for (int k = 0; k <= units && i < 80 && MainWindowLoaded() && PersonsPhase(); ++k) {
        Press('N');
        const int u = CurUnit;
        if (!IsUnit(u) || done.count(u) != 0 || UnitData(u, UnitField::Moved) != 0) continue;
        done.insert(u);
        ++i;
        const std::string who = "unit " + std::to_string(u) + " picked";
        Watch(who);
        if (i % 3 == 0) {
          // Every third unit is resupplied where its button is lit.
          PressResupply(who);
          continue;
        }
        if (i % 3 == 1) {
          Press('T');
          ++ts;
          Watch(who + ", T");
        } else {
          int col = -1, row = -1;
          if (!MoveHex(u, col, row)) continue;
          ClickHex(col, row);
          ++moves;
          if (CurUnit != u) continue;
          Watch(who + ", a move");
        }
        PressResupply(who);
      }
    }
    Press('E');
  }
  EXPECT_GT(ts, 2);
  EXPECT_GT(moves, 2);
  EXPECT_GT(pressed_, 0) << "no button was lit";
  std::printf("[ game     ] %d picks, T and moves watched (%d T, %d moves), %d lit, %d pressed\n",
              watched_, ts, moves, lit_, pressed_);
}

}  // namespace
}  // namespace game
