// Cycles of a person's acts on the sample duel, judged by the funds read from outside:
// what a unit was bought for, what its replacements and its upgrade cost, what a depot,
// a vehicle given up and a disband give back, with saves and loads between. No cycle
// ends with more funds than it began. First each cycle alone, as a table; then the paid
// funds a saved game holds; then a whole game in which a person cycles turn after turn,
// pressing keys and ending turns between, against the computer.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "game/commands/command_services.h"
#include "game/commands/main_window_services.h"
#include "game/commands/map_clicks.h"
#include "game/commands/orders.h"
#include "game/commands/question_window.h"
#include "game/commands/turn_sequence.h"
#include "game/commands/unit_commands.h"
#include "game/commands/unit_menu.h"
#include "game/opponent/whole_game_tests/whole_game_fixture.h"
#include "game/rules/supply.h"
#include "game/screens/purchase_state.h"
#include "game/screens/purchase_window.h"
#include "game/screens/unit_position_check.h"
#include "game/screens/upgrade_window.h"
#include "game/setup/game_end.h"
#include "game/setup/saved_game_loading.h"
#include "game/view/main_window.h"
#include "game/view/map_view.h"
#include "game/world/buying.h"
#include "game/world/game_state.h"
#include "game/world/hex_geometry.h"
#include "game/world/map_state.h"
#include "game/world/nation_state.h"
#include "game/world/options_state.h"
#include "game/world/platform_services.h"
#include "game/world/purchase_lists.h"
#include "game/world/terrain_codes.h"
#include "game/world/tests/world_fixture.h"
#include "game/world/transports.h"
#include "game/world/unit_state.h"
#include "platform/files/paths.h"

namespace game {
namespace {

namespace ui = platform::ui;

// Makes the unit the current one, as a press on its counter in the stack panel does.
void Pick(int u) {
  CurNation = UnitData(u, UnitField::Nation);
  AirLayerOn = UnitData(u, UnitField::StackLayer) == kLayerAir ? -1 : 0;
  CurUnit = static_cast<int16_t>(u);
  PickUpStuff();
  ButtonStatus();
}

bool Alive(int u) { return IsUnit(u) && UnitData(u, UnitField::Strength) > 0; }

bool OnTheMap(int u) {
  return Alive(u) && UnitData(u, UnitField::MapPresence) >= kOnMap &&
         OnMap(UnitData(u, UnitField::Col), UnitData(u, UnitField::Row));
}

// The nation's funds and its delayed refunds: a give-back grows one or the other.
int64_t Holdings(int nation) {
  return static_cast<int64_t>(Prestige(nation)) + NationRefund(nation, 0) + NationRefund(nation, 1);
}

// The first hex MoveCostMap marks 1, preferring a city or port; false when none.
bool FirstMarkedHex(int& col, int& row, bool cityFirst) {
  col = row = -1;
  for (int pass = cityFirst ? 0 : 1; pass < 2 && col < 0; ++pass)
    for (int c = 0; c <= MapMaxCol && col < 0; ++c)
      for (int r = 0; r <= MapMaxRow; ++r) {
        if (!MoveCostMap.InBounds(c, r) || std::as_const(MoveCostMap)(c, r) != 1) continue;
        const int t = HexLayers(c, r, 0);
        if (pass == 0 && t != kTerrainCity && t != kTerrainPort) continue;
        col = c;
        row = r;
        break;
      }
  return col >= 0;
}

// The first hex the depot's marks hold where a supply column may stand; false when none.
bool FirstDepotHex(int& col, int& row) {
  col = row = -1;
  for (int c = 0; c <= MapMaxCol; ++c)
    for (int r = 0; r <= MapMaxRow; ++r)
      if (MoveCostMap.InBounds(c, r) && std::as_const(MoveCostMap)(c, r) == 1 && GenericSupplyMayStand(c, r)) {
        col = c;
        row = r;
        return true;
      }
  return false;
}

// The unit of the nation that is alive now and was not before.
int NewcomerOf(int nation, const std::set<int>& before) {
  for (int u = 1; u <= UnitCount; ++u)
    if (Alive(u) && !before.count(u) && UnitData(u, UnitField::Nation) == nation) return u;
  return 0;
}

std::set<int> LivingUnits() {
  std::set<int> alive;
  for (int u = 1; u <= UnitCount; ++u)
    if (Alive(u)) alive.insert(u);
  return alive;
}

class FundsCycles : public testing::WholeGameFixture {
 protected:
  FundsCycles() : WholeGameFixture(20261216u) {}
  void SetUp() override {
    WholeGameFixture::SetUp();
    if (IsSkipped()) return;
    // Yes to the disband and to leaving the vehicle behind.
    AnswerEveryQuestionYes();
    session_.OnModal<Form20>([this](Form20& f) { session_.Click(f.Label1); });
    session_.OnModal<Form5>([this](Form5& w) {
      if (purchase_) purchase_(w);
      if (w.IsLoaded()) session_.Click(w.Label11);
    });
    // The upgrade window: the dearest type of the unit's list that the funds cover.
    session_.OnModal<Upgrade>([this](Upgrade& w) {
      int best = -1, bestCost = -1;
      for (int c = 0; c <= 5; ++c) {
        if (!w.Label18(c).Visible()) continue;
        session_.Click(w.Label18(c));
        const int cost = ChosenPurchase(EquipmentField::Cost);
        if (w.ChosenEntry >= 0 && ChosenPurchase(PurchaseColumn::Equipment) != UnitData(CurUnit, UnitField::Equipment) &&
            cost > bestCost && cost / 2 <= Prestige(CurNation)) {
          best = c;
          bestCost = cost;
        }
      }
      if (best >= 0) {
        session_.Click(w.Label18(best));
        session_.Click(w.Label10);
      }
      if (w.IsLoaded()) session_.Click(w.Label11);
    });
  }

  // Opens the duel, the second side the computer's, and plays on to the person's first
  // turn.
  void StartDuel() {
    ASSERT_TRUE(OpenFromTitle("duel.scn", Players::FirstSideAPerson));
    for (int ends = 0; ends < 4 && !(CurSide == 1 && TurnNumber >= 1); ++ends) EndTurn();
    ASSERT_EQ(CurSide, 1);
    nation_ = CurNation;
    for (int n = 1; n <= NationCount; ++n)
      if (NationSide(n) == 1 && Prestige(n) > 0) nation_ = n;
    CurNation = static_cast<int16_t>(nation_);
    if (Prestige(nation_) < 2000) Prestige(nation_) = 2000;
  }

  // Buys an infantry type through the purchase window at the size given (0 ten points, 1
  // five, 2 one): the dearest of its first page (the cheapest when asked), with a vehicle
  // when asked and offered.
  void Buy(int size, bool vehicle, bool cheapest = false) {
    purchase_ = [this, size, vehicle, cheapest](Form5& w) {
      session_.Select(w.List1, kClassInfantry);
      int best = -1, bestCost = -1;
      for (int c = 0; c <= 5; ++c) {
        const int row = PurchaseFirstRow + c;
        if (row > ClassRowCount(kClassInfantry) || row > ClassEntryNames.UBound()) break;
        session_.Click(w.Label18(c));
        const int cost = ChosenPurchase(EquipmentField::Cost);
        if ((best < 0 || (cheapest ? cost < bestCost : cost > bestCost)) &&
            (!vehicle || ChosenTypeTakesTransport())) {
          best = c;
          bestCost = cost;
        }
      }
      if (best < 0) return;
      session_.Click(w.Label18(best));
      if (vehicle)
        for (int t = 0; t <= 3; ++t) {
          const int trow = TransportFirstRow + t;
          if (!w.Label19(t).Visible() || trow > w.TransportEntryNames.UBound()) break;
          if (w.TransportEntries(EquipmentField::MoveMode, trow) == kMoveModeRail) continue;
          session_.Click(w.Label19(t));
          break;
        }
      session_.Click(w.Label28(size));
      session_.Click(w.Label10);
    };
    Press('P');
    purchase_ = {};
  }

  // Buys and places a unit on the first marked hex; the unit, or 0.
  int BuyAndPlace(int size, bool vehicle, bool cityFirst = false, bool cheapest = false) {
    const std::set<int> before = LivingUnits();
    Buy(size, vehicle, cheapest);
    if (NewUnitPending != -1) return 0;
    int col = -1, row = -1;
    if (!FirstMarkedHex(col, row, cityFirst)) {
      Press('P');  // the window drops the waiting purchase
      return 0;
    }
    ClickHex(col, row);
    return NewcomerOf(nation_, before);
  }

  // The unit may take replacements and an upgrade, as at the start of a turn.
  static void AsAtTheStartOfATurn(int u) {
    UnitData(u, UnitField::Moved) = 0;
    UnitData(u, UnitField::Fired) = 0;
    UnitData(u, UnitField::MovesUsed) = 0;
  }

  bool SaveAndLoad(const std::string& name) {
    const int16_t option = DisbandOption, supply = SupplyRule;
    const std::string path = "\\sav\\" + name + ".sav";
    if (!Save_Game(path) || !LoadSavedGame(path)) return false;
    // The load takes the refund option from the options file again.
    DisbandOption = option;
    SupplyRule = supply;
    CurNation = static_cast<int16_t>(nation_);
    return true;
  }

  // Disbands the unit by the command bar and its question; true when it went.
  bool Disband(int u) {
    Pick(u);
    if (CurUnit != u || ButtonEnabled[7] != -1) return false;
    Button(7);
    return !Alive(u);
  }

  int nation_ = 0;
  std::function<void(Form5&)> purchase_;
};

enum class Cycle { Replacements, Upgrade, GiveBackPurchase, Depot, Vehicle };

struct CycleCase {
  const char* what;
  Cycle cycle;
  int16_t option;  // DisbandOption
  bool saveAndLoad;
};

// Each cycle starts and ends in one turn of the person, so nothing but the person's own
// acts moves the funds between the two readings.
TEST_F(FundsCycles, NoCycleOfAPersonsActsEndsWithMoreFundsThanItBegan) {
  const std::vector<CycleCase> cases = {
      {"a point bought, replacements, a disband", Cycle::Replacements, 1, false},
      {"a point bought, replacements, a save and a load, a disband", Cycle::Replacements, 1, true},
      {"a point bought, replacements, a disband for half later", Cycle::Replacements, 2, false},
      {"a point bought, replacements, a load, a disband for half later", Cycle::Replacements, 2, true},
      {"a unit bought, upgraded, disbanded", Cycle::Upgrade, 1, false},
      {"a unit bought, upgraded, saved and loaded, disbanded", Cycle::Upgrade, 1, true},
      {"a unit bought, upgraded, disbanded for half later", Cycle::Upgrade, 2, false},
      {"a purchase given back", Cycle::GiveBackPurchase, 1, false},
      {"a purchase given back by a save", Cycle::GiveBackPurchase, 1, true},
      {"a depot disbanded", Cycle::Depot, 1, false},
      {"a depot saved, loaded and disbanded", Cycle::Depot, 1, true},
      {"a depot disbanded for half later", Cycle::Depot, 2, false},
      {"a vehicle given up, then the unit disbanded", Cycle::Vehicle, 1, false},
      {"a vehicle given up after a load, then the unit disbanded", Cycle::Vehicle, 1, true},
  };
  StartDuel();
  if (HasFatalFailure()) return;
  int cycles = 0, givenBack = 0;
  for (const CycleCase& k : cases) {
    SCOPED_TRACE(k.what);
    DisbandOption = k.option;
    CurUnit = 0;
    CurNation = static_cast<int16_t>(nation_);
    if (Prestige(nation_) < 2000) Prestige(nation_) = 2000;
    const int64_t before = Holdings(nation_);
    int64_t lowest = before;  // the funds at their lowest in the cycle
    const auto low = [&] { lowest = std::min(lowest, Holdings(nation_)); };
    const std::string save = "cycle" + std::to_string(cycles);
    switch (k.cycle) {
      case Cycle::Replacements: {
        const int u = BuyAndPlace(2, false);
        ASSERT_GT(u, 0);
        low();
        AsAtTheStartOfATurn(u);
        Pick(u);
        ASSERT_EQ(ButtonEnabled[11], -1);
        Button(11);
        ASSERT_GT(UnitData(u, UnitField::Strength), 1);
        low();
        if (k.saveAndLoad) {
          ASSERT_TRUE(SaveAndLoad(save));
        }
        ASSERT_TRUE(Disband(u));
        break;
      }
      case Cycle::Upgrade: {
        // The cheapest type, re-equipped with the dearest for half its price.
        const int u = BuyAndPlace(0, false, true, true);
        ASSERT_GT(u, 0);
        low();
        AsAtTheStartOfATurn(u);
        Pick(u);
        const int type = UnitData(u, UnitField::Equipment);
        UpgradeUnit();
        ASSERT_NE(UnitData(u, UnitField::Equipment), type);
        low();
        if (k.saveAndLoad) {
          ASSERT_TRUE(SaveAndLoad(save));
        }
        ASSERT_TRUE(Disband(u));
        break;
      }
      case Cycle::GiveBackPurchase: {
        Buy(0, true);
        ASSERT_EQ(NewUnitPending, -1);
        low();
        if (k.saveAndLoad) {
          ASSERT_TRUE(SaveAndLoad(save));
        } else {
          Press('P');  // the window drops the waiting purchase and is cancelled
        }
        EXPECT_EQ(NewUnitPending, 0);
        break;
      }
      case Cycle::Depot: {
        SupplyRule = 4;
        CurUnit = 0;
        const std::set<int> living = LivingUnits();
        Press('D');
        int col = -1, row = -1;
        ASSERT_TRUE(FirstDepotHex(col, row));
        ClickHex(col, row);
        const int u = NewcomerOf(nation_, living);
        ASSERT_GT(u, 0);
        EXPECT_EQ(UnitData(u, UnitField::Class), kClassSupply);
        low();
        if (k.saveAndLoad) {
          ASSERT_TRUE(SaveAndLoad(save));
        }
        ASSERT_TRUE(Disband(u));
        SupplyRule = 0;
        break;
      }
      case Cycle::Vehicle: {
        const int u = BuyAndPlace(0, true);
        ASSERT_GT(u, 0);
        ASSERT_GT(UnitData(u, UnitField::OrganicTransport), 0);
        low();
        if (k.saveAndLoad) {
          ASSERT_TRUE(SaveAndLoad(save));
        }
        if (UnitData(u, UnitField::SupplyState) < 0) UnitData(u, UnitField::SupplyState) = 0;
        ClearPassengerSlots(u);
        EXPECT_EQ(UnitData(u, UnitField::OrganicTransport), 0);
        ASSERT_TRUE(Disband(u));
        break;
      }
    }
    const int64_t after = Holdings(nation_);
    EXPECT_LE(after, before) << "the cycle began with " << before << " and ended with " << after;
    if (after > lowest) ++givenBack;
    ++cycles;
  }
  // The give-backs still give back what was paid: the cycles are not judged on nothing.
  EXPECT_GE(givenBack, 8);
  for (const std::string& m : MessageBoxHistory()) EXPECT_EQ(m.find("rror"), std::string::npos) << m;
}

// The funds paid into each unit come back from a saved game as they were written; a file
// without them (written before the block, or by the older layout) gives each unit what the
// refund rule gives, and a file holding a negative amount is refused.
TEST_F(FundsCycles, ASavedGameHoldsWhatEachUnitWasPaid) {
  StartDuel();
  if (HasFatalFailure()) return;
  ASSERT_GT(UnitCount, 2);
  ASSERT_TRUE(PaidTableFitsUnits());
  std::vector<int32_t> written(static_cast<size_t>(UnitCount) + 1, 0);
  for (int u = 1; u <= UnitCount; ++u) written[static_cast<size_t>(u)] = UnitPaid(u) = u * 7 + (u == 2 ? 100000 : 0);
  ASSERT_TRUE(Save_Game("\\sav\\paid.sav"));
  ASSERT_TRUE(LoadSavedGame("\\sav\\paid.sav"));
  ASSERT_TRUE(PaidTableFitsUnits());
  for (int u = 0; u <= UnitCount; ++u) EXPECT_EQ(UnitPaid(u), written[static_cast<size_t>(u)]) << "unit " << u;

  // The same file without the block: cut where its tag begins.
  const std::filesystem::path file = root_ / "sav" / "paid.sav";
  std::string bytes;
  {
    std::ifstream in(file, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), {});
  }
  const std::string tag = std::string(1, '\x08') + "UnitPaid";
  const size_t at = bytes.rfind(tag);
  ASSERT_NE(at, std::string::npos);
  {
    std::ofstream out(root_ / "sav" / "nopaid.sav", std::ios::binary);
    out << bytes.substr(0, at);
  }
  ASSERT_TRUE(LoadSavedGame("\\sav\\nopaid.sav"));
  ASSERT_TRUE(PaidTableFitsUnits());
  for (int u = 1; u <= UnitCount; ++u) EXPECT_EQ(UnitPaid(u), UnitRefundValue(u)) << "unit " << u;
  // Saved again, it holds the block, and opens the same.
  ASSERT_TRUE(Save_Game("\\sav\\again.sav"));
  ASSERT_TRUE(LoadSavedGame("\\sav\\again.sav"));
  for (int u = 1; u <= UnitCount; ++u) EXPECT_EQ(UnitPaid(u), UnitRefundValue(u)) << "unit " << u;

  // A negative amount is refused, as other values out of range are; so is a count that
  // is not the file's units.
  const size_t values = at + tag.size() + 2;
  for (const auto& [what, offset, value] :
       std::vector<std::tuple<const char*, size_t, std::string>>{
           {"a negative amount", values + 4 * 2, std::string("\xff\xff\xff\xff", 4)},
           {"another count", at + tag.size(), std::string("\x01\x00", 2)}}) {
    SCOPED_TRACE(what);
    std::string bad = bytes;
    bad.replace(offset, value.size(), value);
    {
      std::ofstream out(root_ / "sav" / "bad.sav", std::ios::binary);
      out << bad;
    }
    ClearMessageBoxHistory();
    EXPECT_FALSE(LoadSavedGame("\\sav\\bad.sav"));
    ASSERT_FALSE(MessageBoxHistory().empty());
    EXPECT_NE(MessageBoxHistory().back().find("paid funds"), std::string::npos) << MessageBoxHistory().back();
  }
}

// The depot's click places only on a hex its marks hold, the nation's own territory: not
// on an enemy's empty objective, nor on a hex of another nation.
TEST_F(FundsCycles, TheDepotClickPlacesOnlyOnTheDepotsMarks) {
  StartDuel();
  if (HasFatalFailure()) return;
  SupplyRule = 4;
  CurUnit = 0;
  Press('D');
  ASSERT_EQ(DepotPlacementMode, 1);
  int foreignCol = -1, foreignRow = -1;
  for (int c = 0; c <= MapMaxCol && foreignCol < 0; ++c)
    for (int r = 0; r <= MapMaxRow; ++r)
      if (HexOwner(c, r, 0) > 0 && HexOwner(c, r, 0) != CurNation && HexLayers(c, r, 0) != kTerrainSea &&
          HexGroundUnit(c, r) == 0 && HexAirUnit(c, r) == 0) {
        foreignCol = c;
        foreignRow = r;
        EXPECT_NE(std::as_const(MoveCostMap)(c, r), 1);
        break;
      }
  ASSERT_GE(foreignCol, 0);
  const int units = UnitCount;
  const uint8_t owner = HexOwner(foreignCol, foreignRow, 0);
  ClickHex(foreignCol, foreignRow);
  EXPECT_EQ(HexGroundUnit(foreignCol, foreignRow), 0);
  EXPECT_EQ(HexOwner(foreignCol, foreignRow, 0), owner);
  int alive = 0;
  for (int u = units + 1; u <= UnitCount; ++u) alive += Alive(u);
  EXPECT_EQ(alive, 0);
  // On a marked hex the depot is made.
  Press('D');
  int col = -1, row = -1;
  ASSERT_TRUE(FirstDepotHex(col, row));
  EXPECT_EQ(HexOwner(col, row, 0), CurNation);
  ClickHex(col, row);
  ASSERT_GT(HexGroundUnit(col, row), 0);
  EXPECT_EQ(UnitData(HexGroundUnit(col, row), UnitField::Class), kClassSupply);
  EXPECT_EQ(PaidIntoUnit(HexGroundUnit(col, row)), 0);
  SupplyRule = 0;
}

// A whole game: a person against the computer on the duel buys single points, gives them
// replacements a turn later, upgrades and disbands them a turn after that, makes depots
// and disbands them, gives up vehicles and saves and loads, pressing N, Space and F and
// ending turns between. Every act of a cycle is read from outside, by the funds before and
// after it; a cycle that spans turns is judged by the sum of its own acts, since the
// turns' income lies between them. No cycle gives back more than it took.
TEST_F(FundsCycles, APersonWhoCyclesBuyingReplacingUpgradingAndGivingBackNeverGains) {
  StartDuel();
  if (HasFatalFailure()) return;
  const int findingsBefore = UnitCheckFindingsInRun();
  SupplyRule = 4;
  struct Held {
    int64_t balance = 0;  // what its acts gave the funds so far (negative: paid)
    int stage = 0;        // 0 bought, 1 replaced, 2 upgraded
    int turn = 0;
  };
  std::map<int, Held> held;
  std::vector<std::string> faults;
  int cycles = 0, replaced = 0, upgraded = 0, depots = 0, vehicles = 0, loads = 0;
  const auto fault = [&](const std::string& what) {
    if (faults.size() < 10) faults.push_back("turn " + std::to_string(TurnNumber) + ": " + what);
  };
  // Runs the act and adds what it did to the funds to the unit's balance.
  const auto act = [&](int u, const std::function<void()>& f) {
    const int64_t before = Holdings(nation_);
    f();
    held[u].balance += Holdings(nation_) - before;
  };
  const auto close = [&](int u, const char* how) {
    ++cycles;
    if (held[u].balance > 0)
      fault(std::string("a cycle ending in ") + how + " gained " + std::to_string(held[u].balance));
    held.erase(u);
  };

  for (int ends = 0; GameOver == 0 && ends < 8; ++ends) {
    for (auto it = held.begin(); it != held.end();)
      it = Alive(it->first) && UnitData(it->first, UnitField::Nation) == nation_ ? std::next(it) : held.erase(it);
    if (CurSide == 1 && TurnNumber >= 1) {
      CurNation = static_cast<int16_t>(nation_);
      if (Prestige(nation_) < 1500) Prestige(nation_) = 1500;
      DisbandOption = (TurnNumber / 2) % 2 == 0 ? 1 : 2;
      Press('N');
      Press(' ');

      for (const auto& [unit, h] : std::map<int, Held>(held)) {
        // A plain variable, not a structured binding: the acts' lambdas below use it.
        const int u = unit;
        if (!OnTheMap(u) || h.turn >= TurnNumber) continue;
        Pick(u);
        if (CurUnit != u) continue;
        if (h.stage == 0 && ButtonEnabled[11] == -1) {
          act(u, [this] { Button(11); });
          held[u].stage = 1;
          held[u].turn = TurnNumber;
          ++replaced;
          continue;
        }
        if (ButtonEnabled[4] == -1) {
          const int type = UnitData(u, UnitField::Equipment);
          act(u, [this] { Button(4); });
          upgraded += UnitData(u, UnitField::Equipment) != type;
        }
        if (UnitData(u, UnitField::OrganicTransport) > 0 && UnitData(u, UnitField::SupplyState) >= 0) {
          act(u, [u] { ClearPassengerSlots(u); });
          ++vehicles;
        }
        act(u, [&] { Disband(u); });
        if (!Alive(u)) close(u, "a disband");
      }

      // A city of the nation's own is freed for the purchases, whose upgrade is offered
      // only there: a unit of the scenario standing on one is disbanded (it gives back what
      // the refund rule gives, as before).
      if (TurnNumber <= 2)
        for (int u = 1; u <= UnitCount; ++u)
          if (OnTheMap(u) && !held.count(u) && UnitData(u, UnitField::Nation) == nation_ &&
              HexLayers(UnitData(u, UnitField::Col), UnitData(u, UnitField::Row), 0) == kTerrainCity &&
              UnitData(u, UnitField::StackLayer) == kLayerSurface && Disband(u))
            break;
      // A single point of the dearest type, for its replacements, and a whole unit of the
      // cheapest with a vehicle, for its upgrade, kept for later turns.
      for (const bool vehicle : {false, true}) {
        const int64_t before = Holdings(nation_);
        const int u = vehicle ? BuyAndPlace(0, true, true, true) : BuyAndPlace(2, false, true);
        if (u > 0) held[u] = Held{Holdings(nation_) - before, 0, TurnNumber};
      }
      // A purchase left waiting, given back by the window.
      {
        const int64_t before = Holdings(nation_);
        Buy(1, false);
        if (NewUnitPending == -1) Press('P');
        if (Holdings(nation_) > before) fault("a purchase given back gained");
        ++cycles;
      }
      // A depot, disbanded in its turn.
      {
        CurUnit = 0;
        const std::set<int> living = LivingUnits();
        const int64_t before = Holdings(nation_);
        Press('D');
        int col = -1, row = -1;
        if (FirstDepotHex(col, row)) {
          ClickHex(col, row);
          const int u = NewcomerOf(nation_, living);
          if (u > 0 && Disband(u)) {
            ++depots;
            ++cycles;
            if (Holdings(nation_) > before) fault("a depot disbanded gained " + std::to_string(Holdings(nation_) - before));
          }
        } else {
          Press(' ');
        }
      }
      if (TurnNumber % 2 == 1) {
        const int64_t before = Holdings(nation_);
        if (!SaveAndLoad("cycles" + std::to_string(TurnNumber))) {
          fault("the save and load failed");
        } else {
          ++loads;
          SupplyRule = 4;
          if (Holdings(nation_) != before) fault("a save and a load moved the funds");
        }
      }
      Press('F');
      CurUnit = 0;
    }
    EndTurn();
  }

  EXPECT_TRUE(faults.empty()) << [&] {
    std::string text;
    for (const auto& f : faults) text += f + "\n";
    return text;
  }();
  EXPECT_GT(replaced, 0);
  EXPECT_GT(upgraded, 0);
  EXPECT_GT(depots, 0);
  EXPECT_GT(loads, 0);
  EXPECT_GT(cycles, 4);
  for (const std::string& m : MessageBoxHistory()) EXPECT_EQ(m.find("rror"), std::string::npos) << m;
  EXPECT_EQ(UnitCheckFindingsInRun() - findingsBefore, 0) << [] {
    std::string text;
    for (const auto& f : FirstUnitCheckFindingsInRun()) text += f + "\n";
    return text;
  }();
  std::printf("[ game     ] duel, a person cycling funds: %d cycles, %d replaced, %d upgraded, %d depots, "
              "%d vehicles given up, %d loads in %d turns\n",
              cycles, replaced, upgraded, depots, vehicles, loads, TurnNumber - 1);
  SupplyRule = 0;
}

}  // namespace
}  // namespace game
