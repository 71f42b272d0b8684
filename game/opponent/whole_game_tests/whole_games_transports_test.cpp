// Transports of the sides' pools in whole games of the sample duel under the standard
// transport rule, played by a person's clicks, keys and buttons against the computer:
// transports bought into the pools through the purchase window, voyages begun by Embark
// and its marks, transports disbanded with their passengers aboard, battalions combined
// by Shift+C and disbanded, saves and loads between, turns ended. Looked at from outside
// after every act: each side's counters count the transports that carry a unit, no unit
// is left aboard a transport that is gone, and no cycle of the person's acts gives back
// more than it paid.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "game/commands/main_window_services.h"
#include "game/commands/map_clicks.h"
#include "game/commands/order_state.h"
#include "game/commands/orders.h"
#include "game/commands/question_window.h"
#include "game/commands/turn_sequence.h"
#include "game/commands/unit_menu.h"
#include "game/opponent/whole_game_tests/whole_game_fixture.h"
#include "game/screens/purchase_state.h"
#include "game/screens/purchase_window.h"
#include "game/screens/unit_position_check.h"
#include "game/setup/game_end.h"
#include "game/setup/saved_game_loading.h"
#include "game/view/main_window.h"
#include "game/view/map_view.h"
#include "game/world/buying.h"
#include "game/world/engine.h"
#include "game/world/game_state.h"
#include "game/world/hex_geometry.h"
#include "game/world/map_state.h"
#include "game/world/nation_state.h"
#include "game/world/options_state.h"
#include "game/world/platform_services.h"
#include "game/world/purchase_lists.h"
#include "game/world/tests/world_fixture.h"
#include "game/world/transport_pool.h"
#include "game/world/unit_state.h"

namespace game {
namespace {

bool Alive(int u) { return IsUnit(u) && UnitData(u, UnitField::Strength) > 0; }

bool OnTheMap(int u) {
  return Alive(u) && UnitData(u, UnitField::MapPresence) >= kOnMap &&
         OnMap(UnitData(u, UnitField::Col), UnitData(u, UnitField::Row));
}

bool IsTransport(int u) {
  const int cls = UnitData(u, UnitField::Class);
  return cls == kClassAirTransport || cls == kClassNavalTransport;
}

// The nation's funds and its delayed refunds: a give-back grows one or the other.
int64_t Holdings(int nation) {
  return static_cast<int64_t>(Prestige(nation)) + NationRefund(nation, 0) + NationRefund(nation, 1);
}

std::set<int> LivingUnits() {
  std::set<int> alive;
  for (int u = 1; u <= UnitCount; ++u)
    if (Alive(u)) alive.insert(u);
  return alive;
}

// The side's transports of the class that carry a unit that names them back: what the
// side has in use.
int CarryingTransports(int side, int cls) {
  int n = 0;
  for (int t = 1; t <= UnitCount; ++t) {
    if (!Alive(t) || UnitData(t, UnitField::Class) != cls || UnitData(t, UnitField::Side) != side) continue;
    const int p = UnitData(t, UnitField::Passenger);
    if (IsUnit(p) && p != t && UnitData(p, UnitField::CarriedBy) == t) ++n;
  }
  return n;
}

// The counters of every side against the transports that exist, and every unit aboard
// an air or naval transport against its carrier; the faults found.
std::vector<std::string> TransportFaults() {
  std::vector<std::string> faults;
  for (int s = 1; s <= SideCount; ++s)
    for (const auto& [cls, available, inUse, name] :
         {std::tuple{kClassAirTransport, AirTransportAvailable(s), AirTransportInUse(s), "air"},
          std::tuple{kClassNavalTransport, NavalTransportAvailable(s), NavalTransportInUse(s), "naval"}}) {
      const int carrying = CarryingTransports(s, cls);
      if (inUse != carrying || inUse < 0 || available < inUse)
        faults.push_back("side " + std::to_string(s) + " " + name + ": " + std::to_string(available) +
                         " available, " + std::to_string(inUse) + " in use, " + std::to_string(carrying) +
                         " transports carrying a unit");
    }
  for (int u = 1; u <= UnitCount; ++u) {
    if (!Alive(u) || UnitData(u, UnitField::MapPresence) != kCarried) continue;
    const int t = UnitData(u, UnitField::CarriedBy);
    if (!IsUnit(t) || !IsTransport(t)) continue;
    if (!Alive(t) || UnitData(t, UnitField::Passenger) != u)
      faults.push_back("unit " + std::to_string(u) + " is aboard transport " + std::to_string(t) +
                       (Alive(t) ? ", which carries another" : ", which is gone"));
  }
  return faults;
}

class TransportsGame : public testing::WholeGameFixture {
 protected:
  TransportsGame() : WholeGameFixture(20261217u) {}
  void SetUp() override {
    WholeGameFixture::SetUp();
    if (IsSkipped()) return;
    AnswerEveryQuestionYes();
    // The embarkation choice: air and naval by turns.
    session_.OnModal<Form20>([this](Form20& f) { session_.Click(++choices_ % 2 ? f.Label1 : f.Label2); });
    session_.OnModal<Form5>([this](Form5& w) {
      if (purchase_) purchase_(w);
      if (w.IsLoaded()) session_.Click(w.Label11);
    });
    ASSERT_TRUE(testing::SetOptionInFile(root_, "Naval_Transport", "0"));
  }
  void TearDown() override {
    NavalTransport = keptTransport_;
    WholeGameFixture::TearDown();
  }

  // Opens the duel, the second side the computer's, and plays on to the person's first
  // turn.
  void StartDuel() {
    ASSERT_TRUE(OpenFromTitle("duel.scn", Players::FirstSideAPerson));
    ASSERT_EQ(NavalTransport, 0);
    for (int ends = 0; ends < 4 && !(CurSide == 1 && TurnNumber >= 1); ++ends) EndTurn();
    ASSERT_EQ(CurSide, 1);
    nation_ = CurNation;
    for (int n = 1; n <= NationCount; ++n)
      if (NationSide(n) == 1 && Prestige(n) > 0) nation_ = n;
    CurNation = static_cast<int16_t>(nation_);
  }

  // Makes the unit the current one, as a press on its counter in the stack panel does.
  void Pick(int u) {
    CurNation = UnitData(u, UnitField::Nation);
    AirLayerOn = UnitData(u, UnitField::StackLayer) == kLayerAir ? -1 : 0;
    if (!PressInStackPanel(u)) PickByClick(u);
    ButtonStatus();
  }

  // Buys through the purchase window the first entry of the class at the size given (0
  // ten points, 1 five); true when the funds went down.
  bool Buy(int cls, int size) {
    const int64_t before = Holdings(nation_);
    purchase_ = [this, cls, size](Form5& w) {
      session_.Select(w.List1, cls);
      if (!w.Label18(0).Visible()) return;
      session_.Click(w.Label18(0));
      session_.Click(w.Label28(size));
      session_.Click(w.Label10);
    };
    CurUnit = 0;
    Press('P');
    purchase_ = {};
    return Holdings(nation_) < before;
  }

  // Places the unit bought and waiting on the hex, else on the first hex its marks hold;
  // the unit placed, or 0.
  int Place(int col, int row) {
    if (NewUnitPending != -1) return 0;
    const std::set<int> before = LivingUnits();
    if (col < 0 || std::as_const(MoveCostMap)(col, row) != 1)
      for (int c = 0; c <= MapMaxCol && (col < 0 || std::as_const(MoveCostMap)(col, row) != 1); ++c)
        for (int r = 0; r <= MapMaxRow; ++r)
          if (std::as_const(MoveCostMap)(c, r) == 1 && HexLayers(c, r, 0) != kTerrainSea) {
            col = c;
            row = r;
            break;
          }
    if (col < 0 || std::as_const(MoveCostMap)(col, row) != 1) {
      Press('P');  // the window drops the waiting purchase
      return 0;
    }
    ClickHex(col, row);
    for (int u = 1; u <= UnitCount; ++u)
      if (Alive(u) && !before.count(u) && UnitData(u, UnitField::Nation) == nation_) return u;
    return 0;
  }

  // Places the unit bought and waiting on a hex its marks hold where a voyage may begin:
  // an airfield, a port, or land beside the sea, the first found of these in that order.
  int PlaceForAVoyage() {
    if (NewUnitPending != -1) return 0;
    int best = 4, col = -1, row = -1;
    for (int c = 0; c <= MapMaxCol; ++c)
      for (int r = 0; r <= MapMaxRow; ++r) {
        const int t = HexLayers(c, r, 0);
        if (std::as_const(MoveCostMap)(c, r) != 1 || t == kTerrainSea) continue;
        bool coast = false;
        for (int d = 1; d <= 6; ++d) {
          int nc = c, nr = r;
          HexStep(nc, nr, d);
          coast = coast || (OnMap(nc, nr) && HexLayers(nc, nr, 0) == kTerrainSea);
        }
        const int rank = t == kTerrainAirfield ? 1 : t == kTerrainPort ? 2 : coast ? 3 : 4;
        if (rank < best) best = rank, col = c, row = r;
      }
    return Place(col, row);
  }

  // Embark for the unit, then a click on the first hex of its marks; the transport it
  // went aboard, or 0.
  int Embark(int u) {
    Pick(u);
    if (CurUnit != u || ButtonEnabled[3] != -1) return 0;
    Button(3);
    if (EmbarkPending == -1) {
      for (int c = 0; c <= MapMaxCol && EmbarkPending == -1; ++c)
        for (int r = 0; r <= MapMaxRow; ++r)
          if (std::as_const(MoveCostMap)(c, r) == 1) {
            ClickHex(c, r);
            break;
          }
      if (EmbarkPending != 0) ClickRight();
    }
    const int t = UnitData(u, UnitField::CarriedBy);
    return Alive(u) && UnitData(u, UnitField::MapPresence) == kCarried && IsUnit(t) && IsTransport(t) ? t : 0;
  }

  // Disbands the unit by the command bar and its question; true when it went.
  bool Disband(int u) {
    Pick(u);
    if (CurUnit != u || ButtonEnabled[7] != -1) return false;
    Button(7);
    return !Alive(u);
  }

  bool SaveAndLoad(const std::string& name) {
    const int16_t option = DisbandOption;
    const std::string path = "\\sav\\" + name + ".sav";
    if (!Save_Game(path) || !LoadSavedGame(path)) return false;
    DisbandOption = option;  // the load takes the option from the options file again
    CurNation = static_cast<int16_t>(nation_);
    return true;
  }

  int nation_ = 0;
  int choices_ = 0;
  // Two battalions bought side by side, and what they cost together.
  struct Pair {
    int a = 0, b = 0;
    int64_t paid = 0;
  } pair_;
  std::function<void(Form5&)> purchase_;
  uint8_t keptTransport_ = NavalTransport;
};

// A whole game. Each of the person's turns buys an air and a naval transport into the
// side's pool, sends units on voyages from its airfields and coasts, disbands every other
// transport with its passenger aboard, buys two battalions onto one hex, combines them by
// Shift+C and disbands the brigade, saves and loads every other turn, and ends the turn.
// After every act each side's counters count the transports that carry a unit and no
// unit rides a transport that is gone; what the person's disbands of transports gave
// back never exceeds what the person paid into the pool and what the pool held at the
// start by the refund rule; a brigade gives back what its two battalions were paid,
// no more.
TEST_F(TransportsGame, CountersCountTheTransportsAndNoCycleOfAPersonsActsGains) {
  StartDuel();
  if (HasFatalFailure()) return;
  const int findingsBefore = UnitCheckFindingsInRun();
  std::vector<std::string> faults;
  const auto fault = [&](const std::string& what) {
    if (faults.size() < 12) faults.push_back("turn " + std::to_string(TurnNumber) + ": " + what);
  };
  const auto look = [&](const std::string& act) {
    for (const std::string& f : TransportFaults()) fault(act + ": " + f);
  };
  // What the pool held at the start, as the refund rule gives for its free transports.
  int64_t bound = 0;
  for (const auto& [type, available, inUse] :
       {std::tuple{&SideAirTransport, AirTransportAvailable(1), AirTransportInUse(1)},
        std::tuple{&SideNavalTransport, NavalTransportAvailable(1), NavalTransportInUse(1)}})
    bound += static_cast<int64_t>(std::max(available - inUse, 0)) * PriceOfStrength((*type)(1, TransportField::Cost), 10);
  int64_t paidIntoPool = 0, givenByTransports = 0;
  int bought = 0, voyages = 0, disbanded = 0, combined = 0, loads = 0;
  look("at the start");

  for (int ends = 0; GameOver == 0 && ends < 14; ++ends) {
    if (CurSide == 1 && TurnNumber >= 1) {
      look("at the person's turn");
      CurNation = static_cast<int16_t>(nation_);
      if (Prestige(nation_) < 1500) Prestige(nation_) = 1500;
      DisbandOption = TurnNumber % 2 == 0 ? 1 : 2;
      // Transports into the pool.
      for (const int cls : {kClassAirTransport, kClassNavalTransport}) {
        const int64_t before = Holdings(nation_);
        if (Buy(cls, 0)) {
          ++bought;
          paidIntoPool += before - Holdings(nation_);
        }
        look(std::string("a purchase of class ") + std::to_string(cls));
      }
      // Voyages: every unit of the side Embark is lit for, six at most.
      std::vector<int> transports;
      for (int u = 1; u <= UnitCount && transports.size() < 6; ++u) {
        if (!OnTheMap(u) || UnitData(u, UnitField::Side) != 1 || IsTransport(u) ||
            UnitData(u, UnitField::Moved) != 0)
          continue;
        const int t = Embark(u);
        look("Embark for unit " + std::to_string(u));
        if (t > 0) {
          ++voyages;
          transports.push_back(t);
        }
        ClickRight();
      }
      // Every other transport of the side disbanded with its passenger aboard.
      int k = 0;
      for (int t = 1; t <= UnitCount; ++t) {
        if (!OnTheMap(t) || !IsTransport(t) || UnitData(t, UnitField::Side) != 1 || k++ % 2 == 1) continue;
        const int p = UnitData(t, UnitField::Passenger);
        const int64_t before = Holdings(nation_);
        if (!Disband(t)) continue;
        ++disbanded;
        givenByTransports += Holdings(nation_) - before;
        look("the disband of transport " + std::to_string(t));
        if (IsUnit(p) && Alive(p)) fault("unit " + std::to_string(p) + " outlived the transport it was aboard");
      }
      if (givenByTransports > paidIntoPool + bound)
        fault("the transports gave back " + std::to_string(givenByTransports) + " for " +
              std::to_string(paidIntoPool) + " paid into the pool and " + std::to_string(bound) + " it held");
      // A unit for a voyage in a later turn.
      if (Buy(kClassInfantry, 0)) PlaceForAVoyage();
      look("a unit placed for a voyage");
      // Two battalions bought last turn side by side: the second joins the first by a
      // click, the two are combined by Shift+C and the brigade is disbanded.
      if (pair_.a > 0) {
        const auto [a, b, paid] = pair_;
        pair_ = {};
        if (OnTheMap(a) && OnTheMap(b)) {
          Pick(b);
          if (CurUnit == b) ClickHex(UnitData(a, UnitField::Col), UnitData(a, UnitField::Row));
          ClickRight();
        }
        if (OnTheMap(a) && OnTheMap(b) && UnitData(b, UnitField::Col) == UnitData(a, UnitField::Col) &&
            UnitData(b, UnitField::Row) == UnitData(a, UnitField::Row)) {
          Pick(a);
          Press('C', 1);  // with Shift
          const int brigade = Alive(a) ? a : b;
          if (Alive(a) != Alive(b) && UnitData(brigade, UnitField::MaxStrength) == 15) {
            ++combined;
            const bool supplied = UnitData(brigade, UnitField::SupplyState) >= 0;
            const int64_t before = Holdings(nation_);
            if (Disband(brigade)) {
              const int64_t given = Holdings(nation_) - before;
              if (given > paid) fault("a brigade gave back " + std::to_string(given) + " for " + std::to_string(paid));
              if (supplied && DisbandOption == 1 && given != paid)
                fault("a brigade gave back " + std::to_string(given) + " of the " + std::to_string(paid) +
                      " its battalions were paid");
            }
          }
          look("a combine");
        }
      }
      {
        const int64_t start = Holdings(nation_);
        int a = 0, b = 0;
        if (Buy(kClassInfantry, 1)) a = Place(-1, -1);
        if (a > 0 && Buy(kClassInfantry, 1)) b = Place(-1, -1);
        if (a > 0 && b > 0 && UnitData(a, UnitField::MaxStrength) == 5 &&
            UnitData(a, UnitField::Equipment) == UnitData(b, UnitField::Equipment) &&
            HexDistance(UnitData(a, UnitField::Col), UnitData(a, UnitField::Row), UnitData(b, UnitField::Col),
                        UnitData(b, UnitField::Row)) == 1)
          pair_ = {a, b, start - Holdings(nation_)};
      }
      if (TurnNumber % 2 == 1) {
        const int64_t before = Holdings(nation_);
        const int32_t air = PoolPaid(1, kClassAirTransport), naval = PoolPaid(1, kClassNavalTransport);
        if (!SaveAndLoad("transports" + std::to_string(TurnNumber))) {
          fault("the save and load failed");
        } else {
          ++loads;
          if (Holdings(nation_) != before || PoolPaid(1, kClassAirTransport) != air ||
              PoolPaid(1, kClassNavalTransport) != naval)
            fault("a save and a load moved the funds");
          look("a save and a load");
        }
      }
      CurUnit = 0;
    }
    EndTurn();
    look("the end of a turn");
  }

  EXPECT_TRUE(faults.empty()) << [&] {
    std::string text;
    for (const auto& f : faults) text += f + "\n";
    return text;
  }();
  EXPECT_GT(bought, 0);
  EXPECT_GT(voyages, 0);
  EXPECT_GT(disbanded, 0);
  EXPECT_GT(combined, 0);
  EXPECT_GT(loads, 0);
  for (const std::string& m : MessageBoxHistory()) EXPECT_EQ(m.find("rror"), std::string::npos) << m;
  EXPECT_EQ(UnitCheckFindingsInRun() - findingsBefore, 0) << [] {
    std::string text;
    for (const auto& f : FirstUnitCheckFindingsInRun()) text += f + "\n";
    return text;
  }();
  std::printf("[ game     ] duel, standard transport rule: %d transports bought, %d voyages, %d transports "
              "disbanded, %d brigades combined, %d loads in %d turns\n",
              bought, voyages, disbanded, combined, loads, TurnNumber - 1);
}

// The funds paid into each side's transport pools come back from a saved game as they
// were written; a file without them gives each pool what the refund rule gives for its
// free transports, and a file holding a negative amount is refused.
TEST_F(TransportsGame, ASavedGameHoldsWhatEachPoolWasPaid) {
  StartDuel();
  if (HasFatalFailure()) return;
  ASSERT_TRUE(PoolPaidFitsSides());
  for (int s = 0; s <= SideCount; ++s)
    for (int k = 0; k <= 1; ++k) TransportPoolPaid(s, k) = s == 0 ? 0 : s * 100 + k * 7 + 3;
  const auto written = TransportPoolPaid;
  ASSERT_TRUE(Save_Game("\\sav\\pool.sav"));
  ASSERT_TRUE(LoadSavedGame("\\sav\\pool.sav"));
  ASSERT_TRUE(PoolPaidFitsSides());
  for (int s = 0; s <= SideCount; ++s)
    for (int k = 0; k <= 1; ++k) EXPECT_EQ(TransportPoolPaid(s, k), written(s, k)) << s << " " << k;

  // The same file without the block: cut where its tag begins.
  std::string bytes;
  {
    std::ifstream in(root_ / "sav" / "pool.sav", std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), {});
  }
  const std::string tag = std::string(1, '\x08') + "PoolPaid";
  const size_t at = bytes.rfind(tag);
  ASSERT_NE(at, std::string::npos);
  std::ofstream(root_ / "sav" / "nopool.sav", std::ios::binary) << bytes.substr(0, at);
  ASSERT_TRUE(LoadSavedGame("\\sav\\nopool.sav"));
  ASSERT_TRUE(PoolPaidFitsSides());
  // The free transports are those of the counters that are no unit of their own: a
  // transport of the scenario that carries nothing holds what it was paid itself.
  const auto ownUnits = [](int side, int cls) {
    int n = 0;
    for (int t = 1; t <= UnitCount; ++t)
      n += Alive(t) && UnitData(t, UnitField::Class) == cls && UnitData(t, UnitField::Side) == side &&
           !(IsUnit(UnitData(t, UnitField::Passenger)) && UnitData(t, UnitField::Passenger) != t &&
             UnitData(UnitData(t, UnitField::Passenger), UnitField::CarriedBy) == t);
    return n;
  };
  for (int s = 1; s <= SideCount; ++s) {
    EXPECT_EQ(TransportPoolPaid(s, 0),
              std::max(AirTransportAvailable(s) - AirTransportInUse(s) - ownUnits(s, kClassAirTransport), 0) *
                  PriceOfStrength(SideAirTransport(s, TransportField::Cost), 10));
    EXPECT_EQ(TransportPoolPaid(s, 1),
              std::max(NavalTransportAvailable(s) - NavalTransportInUse(s) - ownUnits(s, kClassNavalTransport), 0) *
                  PriceOfStrength(SideNavalTransport(s, TransportField::Cost), 10));
  }

  // A negative amount is refused; so is a count that is not the file's sides.
  const size_t values = at + tag.size() + 2;
  for (const auto& [what, offset, value] :
       std::vector<std::tuple<const char*, size_t, std::string>>{
           {"a negative amount", values + 4 * 3, std::string("\xff\xff\xff\xff", 4)},
           {"another count", at + tag.size(), std::string("\x09\x00", 2)}}) {
    SCOPED_TRACE(what);
    std::string bad = bytes;
    bad.replace(offset, value.size(), value);
    std::ofstream(root_ / "sav" / "badpool.sav", std::ios::binary) << bad;
    ClearMessageBoxHistory();
    EXPECT_FALSE(LoadSavedGame("\\sav\\badpool.sav"));
    ASSERT_FALSE(MessageBoxHistory().empty());
    EXPECT_NE(MessageBoxHistory().back().find("transport pool"), std::string::npos) << MessageBoxHistory().back();
  }
}

}  // namespace
}  // namespace game
