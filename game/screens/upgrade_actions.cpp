// UPGRADE and CANCEL of the upgrade window: the unit is re-equipped with the choice and
// its nation pays the total.

#include "game/commands/main_window_services.h"
#include "game/commands/waiting_command.h"
#include "game/screens/purchase_state.h"
#include "game/screens/screens.h"
#include "game/screens/upgrade_window.h"
#include "game/view/main_window.h"
#include "game/world/buying.h"
#include "game/world/engine.h"
#include "game/world/equipment_records.h"
#include "game/world/game_state.h"
#include "game/world/nation_state.h"
#include "game/world/purchase_lists.h"
#include "game/world/unit_records.h"
#include "game/world/unit_state.h"
#include "game/world/work_files.h"
#include "platform/basic/numbers.h"
#include "platform/basic/strings.h"

namespace game {

namespace basic = platform::basic;

void Upgrade::Label10_Click() {
  const int u = unit_;
  const int32_t funds = GetPrestige();
  const int total = static_cast<int>(basic::Val(Label21.Caption()));
  if (u != 0 && u == CurUnit && CurrentUnitMayBeReequipped() && static_cast<double>(total) <= static_cast<double>(funds)) {
    // Only a row that the current list holds is installed.
    const int entry = ChosenEntry >= 1 && ChosenEntry <= ClassRowCount(PurchaseClass) && ChosenEntry <= ClassEntryNames.UBound()
                          ? ChosenEntry
                          : -1;
    const bool carrier = CarriesPassengers(u);
    std::string typeName;
    ReadEquipmentName(UnitData(u, UnitField::Equipment), typeName);
    if (entry >= 0 && ReadUnitName(u) == typeName) WriteUnitName(u, ClassEntryNames(entry));
    if (entry >= 0) {
      if (ChosenPurchase(PurchaseColumn::TransportEquipment) > 0 && !carrier)
        UnitData(u, UnitField::OrganicTransport) = ChosenPurchase(PurchaseColumn::TransportEquipment);
      for (int k = FieldNumber(EquipmentField::CopyFirst); k <= FieldNumber(EquipmentField::CopyLast); ++k)
        UnitData(u, k + kEquipmentCopyOffset) = ChosenPurchase(k);
      UnitData(u, UnitField::Equipment) = ChosenPurchase(PurchaseColumn::Equipment);
    }
    if (ChosenTransportEntry >= 0 && !carrier) {
      UnitData(u, UnitField::Fuel) = ChosenTransport(EquipmentField::MaxFuel);
      UnitData(u, UnitField::OrganicTransport) = ChosenPurchase(PurchaseColumn::TransportEquipment);
      for (int k = FieldNumber(EquipmentField::CopyFirst); k <= FieldNumber(EquipmentField::CopyLast); ++k)
        UnitTransport(u, k) = ChosenTransport(k);
    }
    // Fuel and ammunition stay as they were, within what the new equipment holds.
    KeepSuppliesWithinEquipment(u);
    if (TurnNumber > 0 && total > 0) {
      UnitData(u, UnitField::Moved) = 1;
      UnitData(u, UnitField::Fired) = 1;
    }
    InitUnitFromEquipment(u);
    if (Prestige.InBounds(CurNation)) Prestige(CurNation) -= total;
    // What the upgrade cost is paid into the unit, and may come back with it.
    AddPaidIntoUnit(u, total);
  }
  Unload();
  if (MainWindowLoaded()) ButtonStatus();
}

void Upgrade::Label11_Click() { Unload(); }

void ShowUpgradeWindow() {
  // Only a unit of the table in play can be re-equipped; the scratch row is no unit.
  if (!IsUnit(CurUnit) || UnitData(CurUnit, UnitField::Strength) <= 0) return;
  UpgradeWindow().Show(platform::ui::vbModal);
}

}  // namespace game
