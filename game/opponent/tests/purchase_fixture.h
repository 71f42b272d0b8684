/*
 * AddOffer appends entries to the global purchase arrays, and BuyAt runs the computer's purchase
 * against them, so a test adds its offers before it buys. SetUp empties the list and calls Reset,
 * which puts nation 1's controls and funds in place and leaves the other nations without Prestige.
 * Redraw changes the map and calls Reset again, but the offers stay.
 */
#pragma once
// A computer nation with a purchase list of its own making, on the opponent's small
// map: entries added by class and price, funds given, a fresh bomb file, the purchase
// controls at their turn-start values.

#include <map>
#include <string>
#include <utility>

#include "game/opponent/air_naval_phases.h"
#include "game/opponent/attack_decisions.h"
#include "game/opponent/computer_state.h"
#include "game/opponent/computer_turn.h"
#include "game/opponent/ground_phases.h"
#include "game/opponent/move_decisions.h"
#include "game/opponent/unit_decisions.h"
#include "game/opponent/purchases.h"
#include "game/opponent/tests/opponent_fixture.h"
#include "game/world/buying.h"
#include "game/world/engine.h"
#include "game/world/purchase_lists.h"
#include "game/world/work_files.h"

namespace game::testing {

// An entry: class, cost, movement, move mode and any other fields.
struct Offer {
  // Not explicit, so a brace list will do as an argument: {kClassTank, 40} is a tank at 40 with
  // move rate 1 on kLeg.
  Offer(int c, int price = 10, int rate = 1, int moveMode = kLeg,
        std::map<EquipmentField, int> other = {})
      : cls(c), cost(price), move(rate), mode(moveMode), more(std::move(other)) {}
  int cls;
  int cost;
  int move;
  int mode;
  std::map<EquipmentField, int> more;
};

// Returns the new entry's index, counted from 1. After SetUp the first offer is entry 1, named
// "Type1", with equipment number 101. The arrays grow with their contents preserved, so indexes
// returned earlier stay valid.
inline int AddOffer(const Offer& o, int nation = 1) {
  const int e = ++EquipAvailCount;
  EquipAvail.RedimPreserve(basic::Dim(0, FieldNumber(PurchaseColumn::Last)), basic::Dim(0, e));
  EquipAvailName.RedimPreserve(basic::Dim(0, e));
  EquipAvailName(e) = "Type" + std::to_string(e);
  EquipAvail(EquipmentField::Class, e) = static_cast<int16_t>(o.cls);
  EquipAvail(EquipmentField::Cost, e) = static_cast<int16_t>(o.cost);
  EquipAvail(EquipmentField::MoveRate, e) = static_cast<int16_t>(o.move);
  EquipAvail(EquipmentField::MoveMode, e) = static_cast<int16_t>(o.mode);
  EquipAvail(EquipmentField::MaxFuel, e) = 50;
  EquipAvail(EquipmentField::StackLayer, e) =
      static_cast<int16_t>(o.mode == kAir ? kLayerAir : kLayerSurface);
  // Only the move mode decides this default: a tank offered with kLeg or kTracked is a soft target
  // unless the offer's other fields say otherwise.
  EquipAvail(EquipmentField::TargetType, e) =
      static_cast<int16_t>(o.mode == kAir     ? kTargetAir
                           : o.mode == kNaval ? kTargetNaval
                                              : kTargetSoft);
  // Applied after the defaults, so an offer can override fuel, layer or target type, but before
  // the equipment number, which stays 100 + e.
  for (const auto& [f, v] : o.more) EquipAvail(f, e) = static_cast<int16_t>(v);
  EquipAvail(PurchaseColumn::Equipment, e) = static_cast<int16_t>(100 + e);
  // A count per nation and class: two offers of one class for the same nation make it 2.
  ClassPermission(nation, o.cls) += 1;
  return e;
}

class PurchaseTest : public OpponentTest {
 protected:
  void SetUp() override {
    OpponentTest::SetUp();
    ASSERT_TRUE(OpenFreshBombFile());
    EquipAvailCount = 0;
    ClassPermission.Redim(basic::Dim(0, NationCount), basic::Dim(0, 19));
    EquipAvail.Redim(basic::Dim(0, FieldNumber(PurchaseColumn::Last)), basic::Dim(0, 0));
    EquipAvailName.Redim(basic::Dim(0, 0));
    Reset();
  }
  // A drawn map with the purchase state set afresh (the list is kept).
  void Redraw(const std::vector<std::string>& rows) {
    // The map comes first because Reset sizes ZOCMap by MapMaxCol and MapMaxRow.
    DrawWorld(rows);
    const auto permission = ClassPermission;
    Reset();
    ClassPermission = permission;
  }
  void Reset() {
    StrategicAI.Redim(basic::Dim(0, NationCount));
    for (int n = 1; n <= NationCount; ++n) StrategicAI(n) = 1;
    Reserves.Redim(basic::Dim(0, NationCount));
    AirBudget.Redim(basic::Dim(0, NationCount));
    NavalBudget.Redim(basic::Dim(0, NationCount));
    ZOCMap.Redim(basic::Dim(0, 1), basic::Dim(0, MapMaxCol), basic::Dim(0, MapMaxRow));
    Prestige(1) = 1000;
    for (int n = 2; n <= NationCount; ++n) Prestige(n) = 0;
    AITurnRunning = -1;
    PurchaseMode = 0;
    AIBuyClass = -1;
    PlannedBuyEntry = 0;
    TransportChoice = 0;
    NewsKind = 0;
    UpgradePricing = 0;
    BuyEngineer = 0;
    AIPosture = 5;
    AirThreat = 0;
    HalfSizeUnits = 0;
    SideIsAI(1) = 1;
    OwnAll(1);
  }
  // Buys at the hex; returns the result code.
  int BuyAt(Hex h) {
    // 99 is a marker: getting it back means the call wrote no result.
    int16_t c = static_cast<int16_t>(h.first), r = static_cast<int16_t>(h.second), result = 99;
    AIBuyUnitAt(c, r, result);
    // Taken from c and r after the call, so a hex changed by the purchase is the one recorded.
    bought_ = {c, r};
    return result;
  }
  Hex UnitHex(int u) const { return {UnitData(u, UnitField::Col), UnitData(u, UnitField::Row)}; }
  Hex bought_{-1, -1};
};

}  // namespace game::testing
