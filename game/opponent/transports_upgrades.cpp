// Re-equipping computer units on the map: a free organic ground transport, and the
// half-price upgrade to the best-value equipment of the unit's class.

#include <string>

#include "game/opponent/air_naval_phases.h"
#include "game/opponent/attack_decisions.h"
#include "game/opponent/computer_state.h"
#include "game/opponent/computer_turn.h"
#include "game/opponent/ground_phases.h"
#include "game/opponent/move_decisions.h"
#include "game/opponent/opponent.h"
#include "game/opponent/purchase_support.h"
#include "game/opponent/purchases.h"
#include "game/opponent/unit_decisions.h"
#include "game/world/buying.h"
#include "game/world/equipment_records.h"
#include "game/world/unit_records.h"
#include "game/world/work_files.h"

namespace game {

using namespace purchase;
namespace basic = platform::basic;

namespace {

constexpr int kCopyFirst = FieldNumber(EquipmentField::CopyFirst);
constexpr int kCopyLast = FieldNumber(EquipmentField::CopyLast);

// A mounted unit keeps its transport's values in its own fields 31 to 60 and its own
// in UnitTransport; this exchanges the two, as mounting and dismounting do.
void SwapWithTransport(int u) {
  for (int k = kCopyFirst; k <= kCopyLast; ++k) {
    const int16_t own = UnitData(u, k + kEquipmentCopyOffset);
    UnitData(u, k + kEquipmentCopyOffset) = UnitTransport(u, k);
    UnitTransport(u, k) = own;
  }
}

bool Mounted(int u) {
  return UnitData(u, UnitField::Mounted) != 0;
}

// The half-price terms of an upgrade, in force while the upgrade runs: the purchase mode
// is given back and the terms end however the upgrade ends, an error included, so that
// no later purchase is priced as an upgrade.
class UpgradeTerms {
 public:
  UpgradeTerms() : savedMode_(PurchaseMode) { UpgradePricing = 1; }
  ~UpgradeTerms() {
    UpgradePricing = 0;
    PurchaseMode = savedMode_;
  }
  UpgradeTerms(const UpgradeTerms&) = delete;
  UpgradeTerms& operator=(const UpgradeTerms&) = delete;

 private:
  int16_t savedMode_;
};

}  // namespace

void GiveCheapestTransport(int) {
  if (!Listed(kClassGroundTransport) || !IsUnit(CurUnit)) return;
  // A unit riding its transport holds it in its own fields: it is not re-equipped.
  if (Mounted(CurUnit)) return;
  int chosen = 0;
  for (int e = 1; e <= EquipAvailCount; ++e) {
    if (Entry(EquipmentField::Class, e) != kClassGroundTransport) continue;
    if (chosen == 0 || Entry(EquipmentField::Cost, e) < Entry(EquipmentField::Cost, chosen))
      chosen = e;
  }
  if (chosen == 0) return;
  UnitData(CurUnit, UnitField::OrganicTransport) = Wrap16(EntryEquipment(chosen));
  for (int k = kCopyFirst; k <= kCopyLast; ++k) UnitTransport(CurUnit, k) = EquipAvail(k, chosen);
}

void AIUpgradeUnit(int unit) {
  if (!IsUnit(unit)) return;
  const UpgradeTerms terms;
  const bool mounted = Mounted(unit);
  // The unit's own class: under its transport's values while it rides it.
  const int cls = mounted ? UnitTransport(unit, FieldNumber(TransportField::Class))
                          : UnitData(unit, UnitField::Class);
  int16_t index = 0, equipment = 0, highest = 0, cost = 0;
  BestEquipmentForClass(index, cls, equipment, highest, cost);
  if (index > 0 && UnitData(unit, UnitField::Equipment) != equipment && Funds() >= cost / 2) {
    PurchaseMode = 2;
    const int32_t saved = Funds();
    TransportChoice = cls == kClassInfantry ? -1 : 0;
    int value = cls;
    CandidatesBestValue(value);
    const int bought = ChosenPurchase(PurchaseColumn::Equipment);
    if (value == -1 || bought == UnitData(unit, UnitField::Equipment)) {
      SetFunds(saved);
    } else {
      if (TransportChoice != 0 && ChosenPurchase(PurchaseColumn::TransportEquipment) > 0) {
        // Infantry keeps its own transport: it pays for the new equipment alone.
        SetFunds(saved);
        ChosenPurchase(PurchaseColumn::TransportEquipment) = 0;
        ChosenTransport.Redim(basic::Dim(0, FieldNumber(PurchaseColumn::Last)));
        // The funds do not cover the new equipment: the unit keeps its own.
        if (!BuyChosenUnit()) return;
      }
      std::string name;
      ReadEquipmentName(bought, name);
      WriteUnitName(unit, name);
      if (mounted) SwapWithTransport(unit);
      for (int k = kCopyFirst; k <= kCopyLast; ++k)
        UnitData(unit, k + kEquipmentCopyOffset) = ChosenPurchase(k);
      UnitData(unit, UnitField::Equipment) = Wrap16(bought);
      if (TransportChoice == 0) {
        UnitData(unit, UnitField::OrganicTransport) =
            ChosenPurchase(PurchaseColumn::TransportEquipment);
        for (int k = kCopyFirst; k <= kCopyLast; ++k) UnitTransport(unit, k) = ChosenTransport(k);
      }
      // A unit that rode its transport rides the new one; without one it stands dismounted.
      if (mounted) {
        if (UnitData(unit, UnitField::OrganicTransport) > 0) {
          SwapWithTransport(unit);
        } else {
          UnitData(unit, UnitField::Mounted) = 0;
        }
      }
      // Fuel and ammunition stay as they were, within what the new equipment holds.
      KeepSuppliesWithinEquipment(unit);
      // What the new equipment cost is paid into the unit.
      AddPaidIntoUnit(unit, static_cast<int64_t>(saved) - Funds());
    }
  }
}

}  // namespace game
