#pragma once
// A watch over every purchase of a game under test. The purchase step and the placement
// of a bought unit only tell it when they begin and end; what it checks it reads from
// the game itself, before and after:
// - a purchase step takes from the buyer's funds (or the budget standing in for them)
//   no more than they hold, nothing below 0, and a whole fraction (all, a half, a
//   quarter, a tenth, a twentieth) of the price that the nation's price list gives the
//   bought type and its transport; it changes no other nation's funds and no reserve
//   or budget;
// - a placement puts exactly one unit on the map and takes no unit off it, charges
//   nothing, and the unit is the one bought last: of the type and nation bought, in the
//   turn and side that bought it, paid as its size says (a full unit the full price, a
//   five-point unit half, a one-point unit a tenth), placed once; it stands on a hex of
//   the map (of the world, in a world game) that its own move table takes, listed once
//   in the stack of its own hex and layer.

#include <string>
#include <vector>

#include "game/setup/scenario_state.h"
#include "game/world/buying.h"
#include "game/world/game_state.h"
#include "game/world/map_state.h"
#include "game/world/nation_state.h"
#include "game/world/options_state.h"
#include "game/world/purchase_lists.h"
#include "game/world/rule_tables.h"
#include "game/world/unit_state.h"
#include "game/world/weather_codes.h"

namespace game::testing {

class PurchaseWatch {
 public:
  PurchaseWatch() {
    PurchaseWatcher.buying = [this] { Buying(); };
    PurchaseWatcher.bought = [this] { Bought(); };
    PurchaseWatcher.placing = [this] { Placing(); };
    PurchaseWatcher.placed = [this] { Placed(); };
  }
  ~PurchaseWatch() { PurchaseWatcher = {}; }
  PurchaseWatch(const PurchaseWatch&) = delete;
  PurchaseWatch& operator=(const PurchaseWatch&) = delete;

  // Purchase steps that charged something, and units placed after a purchase.
  int purchases() const { return purchases_; }
  int placements() const { return placements_; }
  int faultCount() const { return faultCount_; }
  std::string Describe() const {
    std::string text = std::to_string(faultCount_) + " faults in " + std::to_string(purchases_) + " purchases and " +
                       std::to_string(placements_) + " placements";
    for (const auto& f : faults_) text += "\n  " + f;
    return text;
  }

 private:
  static constexpr std::size_t kKept = 10;

  // The money of every nation and side, as the watch reads it.
  struct Money {
    basic::Array<int32_t> funds, sideFunds;
    basic::Array<int16_t> reserves, airBudget, navalBudget;
    static Money Now() { return {Prestige, SidePrestige, Reserves, AirBudget, NavalBudget}; }
  };

  // A purchase as the watch saw it.
  struct Purchase {
    int turn = 0, side = 0, nation = 0;
    int equipment = 0, transport = 0;
    int listPrice = 0;  // the unit's and its transport's prices on the nation's list
    int charged = 0;
    bool placed = false;
  };

  void Fault(const std::string& what) {
    ++faultCount_;
    if (faults_.size() < kKept)
      faults_.push_back("turn " + std::to_string(TurnNumber) + ", side " + std::to_string(CurSide) + ": " + what);
  }

  static int FundsOf(const basic::Array<int32_t>& funds, int nation) {
    return funds.InBounds(nation) ? funds(nation) : 0;
  }

  // The price of the equipment type on the nation's price list (the list's own rows
  // first); -1 when the list holds no such type.
  static int ListPrice(int equipment) {
    const int last = EquipAvail.UBound(2);
    const int count = EquipAvailCount >= 1 && EquipAvailCount <= last ? EquipAvailCount : last;
    for (int e = 1; e <= count; ++e)
      if (EquipAvail(PurchaseColumn::Equipment, e) == equipment)
        return EquipAvail(EquipmentField::Cost, e);
    return -1;
  }

  void Buying() {
    moneyBefore_ = Money::Now();
    buying_ = Purchase{};
    buying_.turn = TurnNumber;
    buying_.side = CurSide;
    buying_.nation = CurNation;
    buying_.equipment = ChosenPurchase(PurchaseColumn::Equipment);
    buying_.transport = ChosenPurchase(PurchaseColumn::TransportEquipment);
  }

  void Bought() {
    const Money after = Money::Now();
    Purchase p = buying_;
    const int before = FundsOf(moneyBefore_.funds, p.nation), now = FundsOf(after.funds, p.nation);
    p.charged = before - now;
    const std::string what =
        "nation " + std::to_string(p.nation) + " buying type " + std::to_string(p.equipment) +
        (p.transport > 0 ? " with transport " + std::to_string(p.transport) : std::string());
    const int unitPrice = ListPrice(p.equipment);
    const int transportPrice = p.transport > 0 ? ListPrice(p.transport) : 0;
    if (unitPrice < 0 || transportPrice < 0) {
      if (p.charged != 0)
        Fault(what + ": a type its price list does not hold, charged " + std::to_string(p.charged));
      p.listPrice = -1;
    } else {
      p.listPrice = unitPrice + transportPrice;
    }
    if (p.charged < 0)
      Fault(what + ": the funds rose from " + std::to_string(before) + " to " +
            std::to_string(now));
    if (p.charged > 0 && now < 0)
      Fault(what + ": charged " + std::to_string(p.charged) + " against funds of " +
            std::to_string(before));
    const int P = p.listPrice;
    if (p.charged > 0 && P >= 0 && p.charged != P && p.charged != P / 2 && p.charged != P / 4 &&
        p.charged != P / 10 && p.charged != P / 20)
      Fault(what + ": charged " + std::to_string(p.charged) +
            ", no size's share of the list price " + std::to_string(P));
    // The step charges the buyer's funds only.
    Money expected = moneyBefore_;
    if (expected.funds.InBounds(p.nation))
      expected.funds(p.nation) = after.funds.InBounds(p.nation) ? now : 0;
    if (!(expected.funds == after.funds) || !(expected.sideFunds == after.sideFunds) ||
        !(expected.reserves == after.reserves) || !(expected.airBudget == after.airBudget) ||
        !(expected.navalBudget == after.navalBudget))
      Fault(what + ": another nation's funds, a side's funds, a reserve or a budget changed");
    if (p.charged > 0) ++purchases_;
    last_ = p;
  }

  // The units standing on the map, by row.
  static std::vector<bool> OnTheMap() {
    std::vector<bool> on(static_cast<std::size_t>(UnitCount) + 1, false);
    for (int u = 1; u <= UnitCount; ++u)
      on[static_cast<std::size_t>(u)] =
          UnitData(u, UnitField::Strength) > 0 && UnitData(u, UnitField::MapPresence) >= kOnMap &&
          OnMap(UnitData(u, UnitField::Col), UnitData(u, UnitField::Row));
    return on;
  }

  void Placing() {
    onMapBefore_ = OnTheMap();
    moneyAtPlacing_ = Money::Now();
  }

  void Placed() {
    const std::vector<bool> on = OnTheMap();
    std::vector<int> arrived;
    for (std::size_t u = 1; u < on.size(); ++u) {
      const bool was = u < onMapBefore_.size() && onMapBefore_[u];
      if (on[u] && !was) arrived.push_back(static_cast<int>(u));
      if (was && !on[u])
        Fault("unit " + std::to_string(u) + " left the map as a bought unit was placed");
    }
    if (arrived.empty()) return;  // the placement was refused
    if (arrived.size() > 1) {
      Fault(std::to_string(arrived.size()) + " units put on the map by one placement");
      return;
    }
    ++placements_;
    const int u = arrived.front();
    const std::string unit = "unit " + std::to_string(u);
    const Money now = Money::Now();
    if (!(now.funds == moneyAtPlacing_.funds) || !(now.sideFunds == moneyAtPlacing_.sideFunds) ||
        !(now.reserves == moneyAtPlacing_.reserves) ||
        !(now.airBudget == moneyAtPlacing_.airBudget) ||
        !(now.navalBudget == moneyAtPlacing_.navalBudget))
      Fault(unit + ": its placement changed funds, a reserve or a budget");
    CheckPaid(u, unit);
    CheckHex(u, unit);
  }

  // The placed unit is the purchase seen last, placed once, in the buyer's turn, paid
  // as its size says.
  void CheckPaid(int u, const std::string& unit) {
    Purchase& p = last_;
    if (p.nation == 0 || p.placed) {
      Fault(unit + " placed with no purchase of its own (" +
            (p.placed ? "the last one was placed already" : "none seen") + ")");
      return;
    }
    p.placed = true;
    if (UnitData(u, UnitField::Equipment) != p.equipment ||
        UnitData(u, UnitField::Nation) != p.nation)
      Fault(unit + " of type " + std::to_string(UnitData(u, UnitField::Equipment)) +
            " and nation " + std::to_string(UnitData(u, UnitField::Nation)) +
            " placed for a purchase of type " + std::to_string(p.equipment) + " by nation " +
            std::to_string(p.nation));
    if (TurnNumber != p.turn || CurSide != p.side || UnitData(u, UnitField::Side) != p.side)
      Fault(unit + " of side " + std::to_string(UnitData(u, UnitField::Side)) + " placed in turn " +
            std::to_string(TurnNumber) + " of side " + std::to_string(CurSide) +
            ", bought in turn " + std::to_string(p.turn) + " by side " + std::to_string(p.side));
    if (p.listPrice < 0) return;
    const int strength = UnitData(u, UnitField::Strength),
              most = UnitData(u, UnitField::MaxStrength);
    const int share = strength == 1 ? 10 : most == 5 ? 2 : 1;
    if (p.charged != p.listPrice / share)
      Fault(unit + " of strength " + std::to_string(strength) + " of " + std::to_string(most) +
            " paid " + std::to_string(p.charged) + " against a list price of " +
            std::to_string(p.listPrice) + " (a share of " + std::to_string(share) + ")");
  }

  // The unit stands on a hex of the map that its move table takes, listed once in the
  // stack of that hex and its layer.
  void CheckHex(int u, const std::string& unit) {
    const int col = UnitData(u, UnitField::Col), row = UnitData(u, UnitField::Row);
    const int mode = UnitData(u, UnitField::MoveMode);
    const std::string at = " at " + std::to_string(col) + "," + std::to_string(row);
    if (!OnMap(col, row) || (ScenarioType == 2 && !MapHexInPlay(col, row))) {
      Fault(unit + " placed off the map" + at);
      return;
    }
    const int terrain = HexLayers(col, row, 0);
    const int ground = WeatherRules == 1 && WeatherMap.InBounds(col, row)
                           ? GroundOfWeather(WeatherMap(col, row))
                           : GroundCondition;
    if (!MoveCostTable.InBounds(terrain, mode, ground) || MoveCostTable(terrain, mode, ground) >= 255)
      Fault(unit + " of class " + std::to_string(UnitData(u, UnitField::Class)) +
            " and move mode " + std::to_string(mode) + " placed on terrain " +
            std::to_string(terrain) + at + ", which its move table refuses");
    const bool air = UnitData(u, UnitField::StackLayer) != 0;
    int listed = 0, guard = UnitCount + 1;
    for (int k = air ? HexAirUnit(col, row) : HexGroundUnit(col, row);
         k >= 1 && k <= UnitCount && guard-- > 0; k = UnitData(k, UnitField::NextInStack))
      listed += k == u;
    if (listed != 1)
      Fault(unit + " is listed " + std::to_string(listed) + " times in the " +
            (air ? "air" : "ground") + " stack of its hex" + at);
  }

  Money moneyBefore_, moneyAtPlacing_;
  Purchase buying_, last_;
  std::vector<bool> onMapBefore_;
  int purchases_ = 0;
  int placements_ = 0;
  int faultCount_ = 0;
  std::vector<std::string> faults_;
};

}  // namespace game::testing
