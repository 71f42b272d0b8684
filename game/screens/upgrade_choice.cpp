// The upgrade window's choice of a new primary type and of a new transport, with their
// statistics, prices, total and verdict.

#include "game/screens/purchase_state.h"
#include "game/screens/upgrade_window.h"
#include "game/world/buying.h"
#include "game/world/engine.h"
#include "game/world/equipment_records.h"
#include "game/world/purchase_lists.h"
#include "game/world/unit_state.h"
#include "platform/basic/format.h"
#include "platform/basic/numbers.h"

namespace game {

namespace basic = platform::basic;

namespace {

int Rounded(double v) { return static_cast<int>(basic::RoundHalfEven(v)); }

// Half the price, and half again for a unit of five strength points.
int ShareOfPrice(int cost, int unit) {
  int h = Rounded(cost / 2.0);
  if (UnitData(unit, UnitField::MaxStrength) == 5) h = Rounded(h / 2.0);
  return h;
}

// The price of the primary change for the unit.
int UpgradePrimaryCost(int unit) {
  const int c = ChosenPurchase(EquipmentField::Cost);
  if (ChosenPurchase(PurchaseColumn::Equipment) != UnitData(unit, UnitField::Equipment)) return ShareOfPrice(c, unit);
  // The unit's own type: a tenth of the share for every field the list improves.
  int improved = 0;
  for (int k = FieldNumber(EquipmentField::CopyFirst); k <= FieldNumber(EquipmentField::CopyLast); ++k)
    if (k != FieldNumber(EquipmentField::Reserved21) && ChosenPurchase(k) > UnitData(unit, k + kEquipmentCopyOffset))
      ++improved;
  if (improved == 0) return 0;
  return Rounded(ShareOfPrice(c, unit) / 10.0 * improved);
}

}  // namespace

void Upgrade::ShowTotal(int total) {
  Label21.SetCaption(basic::Str(total));
  ShowVerdict(Label4, Label10, total, GetPrestige());
}

void Upgrade::Label18_Click(int Index) {
  const int row = PurchaseFirstRow + Index;
  if (unit_ == 0 || row > ClassRowCount(PurchaseClass) || row > ClassEntryNames.UBound()) return;
  ChosenEntry = static_cast<int16_t>(row);
  const int entry = ClassEntries(PurchaseColumn::Equipment, row);
  SelectPurchaseType(entry);
  // A transport chosen before stays chosen: the unit is to carry it.
  if (ChosenTransportEntry >= 0) ChosenPurchase(PurchaseColumn::TransportEquipment) = chosenTransportEquipment_;
  ReadEquipmentRecord(ChosenPurchase(PurchaseColumn::Equipment));
  Label3(0).SetCaption(EquipAvailName(entry));
  std::array<int, 32> values{};
  for (int k = 0; k <= FieldNumber(PurchaseColumn::Last); ++k) values[static_cast<size_t>(k)] = ChosenPurchase(k);
  const auto lines = CandidateStatLines(values, StatStyle::Upgrade);
  for (int n = 1; n <= 17; ++n) Label3(n).SetCaption(lines[static_cast<size_t>(n)]);
  if (ChosenTypeTakesTransport() && !CarriesPassengers(unit_)) BuildTransportUpgradeList();
  PrimaryCost = basic::Wrap16(UpgradePrimaryCost(unit_));
  ShowTotal(PrimaryCost + TransportCost);
}

void Upgrade::Label19_Click(int Index) {
  const int row = TransportFirstRow + Index;
  if (unit_ == 0 || !transportListBuilt_ || row > ClassRowCount(kClassGroundTransport) || row > TransportEntryNames.UBound())
    return;
  // A second click on the chosen transport drops it; a slot of another page chooses.
  if (ChosenTransportEntry >= 0 && row == chosenTransportRow_) {
    ChosenTransportEntry = -1;
    chosenTransportRow_ = 0;
    chosenTransportEquipment_ = 0;
    TransportCost = 0;
    // No transport is installed now: UPGRADE keeps the unit's own.
    ChosenPurchase(PurchaseColumn::TransportEquipment) = ChosenEntry >= 0 ? 0 : UnitData(unit_, UnitField::OrganicTransport);
    ShowTotal(PrimaryCost);
    for (auto& l : Label20) {
      l.SetCaption("");
      l.SetVisible(false);
    }
    return;
  }
  ChosenTransportEntry = static_cast<int16_t>(Index);
  chosenTransportRow_ = row;
  Label20(0).SetCaption(TransportEntryNames(row));
  std::array<int, 32> values{};
  for (int k = 0; k <= FieldNumber(PurchaseColumn::Last); ++k) values[static_cast<size_t>(k)] = TransportEntries(k, row);
  const auto lines = CandidateStatLines(values, StatStyle::Transport);
  for (int n = 1; n <= 17; ++n) Label20(n).SetCaption(lines[static_cast<size_t>(n)]);
  SelectPurchaseTransport(TransportEntries(PurchaseColumn::Equipment, row));
  chosenTransportEquipment_ = ChosenPurchase(PurchaseColumn::TransportEquipment);
  if (chosenTransportEquipment_ == UnitData(unit_, UnitField::OrganicTransport))
    TransportCost = 0;
  else
    TransportCost = basic::Wrap16(UnitData(unit_, UnitField::MaxStrength) == 5
                                      ? Rounded(ChosenTransport(EquipmentField::Cost) / 2.0)
                                      : ChosenTransport(EquipmentField::Cost));
  int total = PrimaryCost + TransportCost;
  if (total < 0) total = 0;
  ShowTotal(total);
  for (auto& l : Label20) l.SetVisible(true);
}

}  // namespace game
