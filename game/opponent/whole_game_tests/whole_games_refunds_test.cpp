// A whole game of the sample duel in which a person on the first side buys units of
// every size through the purchase window and places them by a click, leaves a purchase
// waiting and drops it by opening the window again, gives up a bought unit's vehicle
// to board an air transport, disbands bought units in the turn of their purchase and in
// later ones under both refund options, and saves and loads the game within a turn;
// the computer plays the other side. Every act is judged from outside, by the funds
// before and after it against what the purchase of that unit took from them: the funds
// never grow by a refund beyond what was paid for what is given back.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/commands/command_services.h"
#include "game/commands/main_window_services.h"
#include "game/commands/map_clicks.h"
#include "game/commands/orders.h"
#include "game/commands/question_window.h"
#include "game/commands/turn_sequence.h"
#include "game/commands/unit_menu.h"
#include "game/opponent/whole_game_tests/whole_game_fixture.h"
#include "game/screens/purchase_state.h"
#include "game/screens/purchase_window.h"
#include "game/screens/unit_position_check.h"
#include "game/setup/ai_options_window.h"
#include "game/setup/game_end.h"
#include "game/setup/saved_game_loading.h"
#include "game/setup/title_window.h"
#include "game/view/main_window.h"
#include "game/view/map_view.h"
#include "game/world/buying.h"
#include "game/world/game_state.h"
#include "game/world/hex_geometry.h"
#include "game/world/map_state.h"
#include "game/world/nation_state.h"
#include "game/world/options_state.h"
#include "game/world/platform_services.h"
#include "game/world/terrain_codes.h"
#include "game/world/tests/world_fixture.h"
#include "game/world/unit_state.h"
#include "platform/basic/random.h"
#include "platform/files/file_numbers.h"
#include "platform/headless/session.h"

namespace game {
namespace {

namespace ui = platform::ui;

// Makes the unit the current one, as a press on its counter in the stack panel does,
// and lights the command bar for it.
void Pick(int u) {
  CurNation = UnitData(u, UnitField::Nation);
  AirLayerOn = UnitData(u, UnitField::StackLayer) == kLayerAir ? -1 : 0;
  CurUnit = static_cast<int16_t>(u);
  PickUpStuff();
  ButtonStatus();
}

bool Alive(int u) {
  return IsUnit(u) && UnitData(u, UnitField::Strength) > 0;
}

bool OnTheMap(int u) {
  return Alive(u) && UnitData(u, UnitField::MapPresence) >= kOnMap &&
         OnMap(UnitData(u, UnitField::Col), UnitData(u, UnitField::Row));
}

// What one bought unit cost and what it has given back so far.
struct Bought {
  int turn = 0;
  int32_t paid = 0, back = 0;
  bool toTheAirfield = false;  // kept for its way to the airfield
};

// What the person did and what broke the rule.
struct Tally {
  int purchases = 0, dropped = 0, vehiclesGivenUp = 0, disbanded = 0, disbandedLater = 0,
      disbandedAfterLoad = 0;
  std::vector<std::string> faults;
  void Fault(const std::string& what) {
    if (faults.size() < 10) faults.push_back("turn " + std::to_string(TurnNumber) + ": " + what);
  }
};

class RefundsGame : public testing::WholeGameFixture {
 protected:
  RefundsGame() : WholeGameFixture(20261215u) {}
  void SetUp() override {
    WholeGameFixture::SetUp();
    if (IsSkipped()) return;
    // The questions: yes to the disband and to leaving the vehicle behind.
    AnswerEveryQuestionYes();
    // Offered an air or a naval transport: the air transport.
    session_.OnModal<Form20>([this](Form20& f) { session_.Click(f.Label1); });
    // The purchase window: the script of the moment.
    session_.OnModal<Form5>([this](Form5& w) {
      if (purchase_) purchase_(w);
      if (w.IsLoaded()) session_.Click(w.Label11);
    });
  }

  // Buys an infantry type at the size given (0 ten points, 1 five, 2 one), by the
  // window's own clicks, with a vehicle when `vehicle` and its page offers one. Of the
  // types and vehicles on the first pages it takes one whose price at that size leaves
  // the most to round: a tenth of a price ending in 6 to 9, half of an odd price.
  void BuyInfantry(int size, bool vehicle) {
    purchase_ = [this, size, vehicle](Form5& w) {
      session_.Select(w.List1, kClassInfantry);
      struct Choice {
        int cell = -1, transportCell = -1, score = -1;
      } best;
      const auto score = [size](int price) {
        return size == 2 ? price % 10 : size == 1 ? (price % 2) * 2 + (price / 2) % 2 : 0;
      };
      for (int c = 0; c <= 5; ++c) {
        const int row = PurchaseFirstRow + c;
        if (row > ClassRowCount(kClassInfantry) || row > ClassEntryNames.UBound()) break;
        session_.Click(w.Label18(c));
        const int cost = ChosenPurchase(EquipmentField::Cost);
        if (!vehicle || !ChosenTypeTakesTransport()) {
          if (!vehicle && score(cost) > best.score) best = {c, -1, score(cost)};
          continue;
        }
        for (int t = 0; t <= 3; ++t) {
          const int trow = TransportFirstRow + t;
          if (!w.Label19(t).Visible() || trow > w.TransportEntryNames.UBound()) break;
          // Not the train, which the page offers too: a unit riding it would count as a
          // rail transport.
          if (w.TransportEntries(EquipmentField::MoveMode, trow) == kMoveModeRail) continue;
          const int price = cost + w.TransportEntries(EquipmentField::Cost, trow);
          if (score(price) > best.score) best = {c, t, score(price)};
        }
      }
      if (best.cell < 0) return;
      session_.Click(w.Label18(best.cell));
      if (best.transportCell >= 0) session_.Click(w.Label19(best.transportCell));
      session_.Click(w.Label28(size));
      session_.Click(w.Label10);
    };
    Press('P');
    purchase_ = {};
  }

  // The nation's funds and its delayed refunds: a refund grows one or the other.
  static int64_t Holdings(int nation) {
    return static_cast<int64_t>(Prestige(nation)) + NationRefund(nation, 0) +
           NationRefund(nation, 1);
  }

  std::function<void(Form5&)> purchase_;
};

TEST_F(RefundsGame, APersonWhoBuysAndGivesBackGetsNeverMoreThanWasPaid) {
  // The second side goes to the computer.
  ASSERT_TRUE(OpenFromTitle("duel.scn", Players::FirstSideAPerson));
  // The standard transport rule: a unit on an airfield boards an air transport of the
  // side's pool and leaves its vehicle behind.
  NavalTransport = 0;
  const int findingsBefore = UnitCheckFindingsInRun();
  std::map<int, Bought> bought;
  Tally tally;
  std::vector<std::pair<int, int>> airfields;
  for (int c = 0; c <= MapMaxCol; ++c)
    for (int r = 0; r <= MapMaxRow; ++r)
      if (HexLayers(c, r, 0) == kTerrainAirfield && NationSide.InBounds(HexOwner(c, r, 0)) &&
          NationSide(HexOwner(c, r, 0)) == 1)
        airfields.emplace_back(c, r);
  ASSERT_FALSE(airfields.empty());
  int nation = 0;

  // Opens the purchase window on a purchase that waits for its placement: the window
  // drops it and gives back what it cost, no more.
  const auto dropPending = [&](int64_t paid) {
    const int64_t before = Holdings(nation);
    Press('P');  // no script: the window opens, refunds and is cancelled
    const int64_t back = Holdings(nation) - before;
    if (back > paid)
      tally.Fault("a dropped purchase gave back " + std::to_string(back) + ", it took " +
                  std::to_string(paid));
    if (NewUnitPending == 0) ++tally.dropped;
  };

  // Buys a unit and places it on the first marked hex; the unit, or 0.
  const auto buyAndPlace = [&](int size, bool vehicle) {
    const int64_t before = Holdings(nation);
    std::set<int> alive;
    for (int u = 1; u <= UnitCount; ++u)
      if (Alive(u)) alive.insert(u);
    BuyInfantry(size, vehicle);
    const int32_t paid = static_cast<int32_t>(before - Holdings(nation));
    if (NewUnitPending != -1) return 0;
    ++tally.purchases;
    int col = -1, row = -1;
    for (int c = 0; c <= MapMaxCol && col < 0; ++c)
      for (int r = 0; r <= MapMaxRow; ++r)
        if (std::as_const(MoveCostMap)(c, r) == 1) {
          col = c;
          row = r;
          break;
        }
    if (col < 0) {
      dropPending(paid);
      return 0;
    }
    ClickHex(col, row);
    for (int u = 1; u <= UnitCount; ++u)
      if (Alive(u) && !alive.count(u) && UnitData(u, UnitField::Nation) == nation) {
        bought[u] = Bought{TurnNumber, paid};
        return u;
      }
    if (NewUnitPending == -1) dropPending(paid);
    return 0;
  };

  // Disbands the unit by the command bar and its question; checks what came back.
  const auto disband = [&](int u, const char* when) {
    Pick(u);
    if (CurUnit != u || ButtonEnabled[7] != -1) return false;
    const int64_t before = Holdings(nation);
    Button(7);
    if (Alive(u)) return false;
    const int64_t back = Holdings(nation) - before;
    const Bought& b = bought[u];
    if (back + b.back > b.paid)
      tally.Fault(std::string("unit ") + std::to_string(u) + " disbanded " + when + " gave back " +
                  std::to_string(back) + " after " + std::to_string(b.back) +
                  ", its purchase took " + std::to_string(b.paid));
    bought.erase(u);
    ++tally.disbanded;
    return true;
  };

  for (int ends = 0; GameOver == 0 && ends < 2 * (ScenarioTurns + 1); ++ends) {
    // Units destroyed in battle are no longer the person's to give back; their rows
    // may be a new unit's.
    for (auto it = bought.begin(); it != bought.end();)
      it = Alive(it->first) && UnitData(it->first, UnitField::Side) == 1 ? std::next(it)
                                                                         : bought.erase(it);
    if (CurSide == 1 && TurnNumber >= 1) {
      nation = CurNation;
      for (int n = 1; n <= NationCount; ++n)
        if (NationSide(n) == 1 && Prestige(n) > 0) nation = n;
      CurNation = static_cast<int16_t>(nation);
      // Funds enough for a few purchases each turn.
      if (Prestige(nation) < 600) Prestige(nation) = 600;
      // Two turns under the full refund, two under the half one delayed, and so on: the
      // saves fall under each.
      const int16_t option = ((TurnNumber + 1) / 2) % 2 == 1 ? 1 : 2;
      DisbandOption = option;

      // Bought units with a vehicle ride it to an airfield of the side (mounted by the
      // command bar, moved by clicks), and on the airfield board an air transport of the
      // pool, leaving the vehicle behind.
      for (const auto& [unit, b] : std::map<int, Bought>(bought)) {
        // A plain variable, not a structured binding: the lambda below uses it.
        const int u = unit;
        if (!b.toTheAirfield || !OnTheMap(u) || UnitData(u, UnitField::OrganicTransport) <= 0)
          continue;
        Pick(u);
        if (CurUnit != u) continue;
        const auto onAirfield = [u] {
          return HexLayers(UnitData(u, UnitField::Col), UnitData(u, UnitField::Row), 0) ==
                 kTerrainAirfield;
        };
        if (!onAirfield()) {
          if (UnitData(u, UnitField::Moved) != 0) continue;
          if (UnitData(u, UnitField::Mounted) == 0 && ButtonEnabled[2] == -1) {
            Button(2);
            Pick(u);
          }
          const auto [ac, ar] = airfields.front();
          int bestCol = -1, bestRow = -1;
          int best = HexDistance(UnitData(u, UnitField::Col), UnitData(u, UnitField::Row), ac, ar);
          for (int c = 0; c <= MapMaxCol; ++c)
            for (int r = 0; r <= MapMaxRow; ++r) {
              int g = 0, a = 0;
              if (std::as_const(MoveCostMap)(c, r) < 1 || HexDistance(c, r, ac, ar) >= best ||
                  DeriveClickAction(c, r, g, a) != kClickMoveSurface)
                continue;
              best = HexDistance(c, r, ac, ar);
              bestCol = c;
              bestRow = r;
            }
          if (bestCol < 0) continue;
          ClickHex(bestCol, bestRow);
          if (!OnTheMap(u) || !onAirfield()) continue;
          Pick(u);
        }
        // A mounted unit gets off its vehicle first: the air transport takes the unit.
        if (UnitData(u, UnitField::Mounted) != 0 && ButtonEnabled[2] == -1) {
          Button(2);
          Pick(u);
        }
        if (CurUnit != u || ButtonEnabled[3] != -1 || !onAirfield()) continue;
        const int64_t before = Holdings(nation);
        Button(3);
        const int64_t back = Holdings(nation) - before;
        if (UnitData(u, UnitField::OrganicTransport) != 0) continue;
        ++tally.vehiclesGivenUp;
        Bought& given = bought[u];
        given.back += static_cast<int32_t>(back);
        if (given.back > given.paid)
          tally.Fault("unit " + std::to_string(u) + " gave up its vehicle for " +
                      std::to_string(back) + ", its purchase took " + std::to_string(given.paid));
      }

      // Units bought in earlier turns are disbanded a turn or more later: all but those
      // on their way to the airfield, and those after three turns.
      for (const auto& [u, b] : std::map<int, Bought>(bought))
        if (OnTheMap(u) && b.turn < TurnNumber && (!b.toTheAirfield || b.turn + 3 <= TurnNumber) &&
            disband(u, "a turn or more later"))
          ++tally.disbandedLater;

      // Three purchases: one with a vehicle, for the airfield, at a size that changes with
      // the turn; one of a single point, with a vehicle under the full refund, left for
      // later; and one disbanded in its own turn.
      if (const int u = buyAndPlace(TurnNumber % 3, true); u > 0) bought[u].toTheAirfield = true;
      const int onePoint = buyAndPlace(2, DisbandOption == 1);
      const int sameTurn = buyAndPlace((TurnNumber + 1) % 3, false);

      // A purchase left waiting is dropped when the window opens again.
      {
        const int64_t before = Holdings(nation);
        BuyInfantry(2, true);
        if (NewUnitPending == -1) dropPending(before - Holdings(nation));
      }

      if (sameTurn > 0 && OnTheMap(sameTurn)) disband(sameTurn, "in the turn of its purchase");

      // A save and a load within the turn, then the single point bought this turn is
      // disbanded.
      if (TurnNumber % 2 == 0) {
        const std::string path = "\\sav\\refunds" + std::to_string(TurnNumber) + ".sav";
        if (!Save_Game(path) || !LoadSavedGame(path)) {
          tally.Fault("the save and load within the turn failed");
        } else {
          // The load takes the refund option from the options file again.
          DisbandOption = option;
          if (onePoint > 0 && OnTheMap(onePoint) && disband(onePoint, "after a save and a load"))
            ++tally.disbandedAfterLoad;
        }
      }
      CurUnit = 0;
    }
    EndTurn();
  }

  EXPECT_TRUE(tally.faults.empty()) << [&] {
    std::string text;
    for (const auto& f : tally.faults) text += f + "\n";
    return text;
  }();
  EXPECT_GT(tally.purchases, 0);
  EXPECT_GT(tally.dropped, 0);
  EXPECT_GT(tally.vehiclesGivenUp, 0);
  EXPECT_GT(tally.disbandedLater, 0);
  EXPECT_GT(tally.disbandedAfterLoad, 0);
  for (const std::string& m : MessageBoxHistory())
    EXPECT_EQ(m.find("rror"), std::string::npos) << m;
  EXPECT_EQ(UnitCheckFindingsInRun() - findingsBefore, 0) << [] {
    std::string text;
    for (const auto& f : FirstUnitCheckFindingsInRun()) text += f + "\n";
    return text;
  }();
  std::printf(
      "[ game     ] duel, a person buying and giving back: %d purchases, %d dropped, %d vehicles "
      "given up, "
      "%d disbanded (%d a turn or more later, %d after a load) in %d turns\n",
      tally.purchases, tally.dropped, tally.vehiclesGivenUp, tally.disbanded, tally.disbandedLater,
      tally.disbandedAfterLoad, TurnNumber - 1);
}

}  // namespace
}  // namespace game
