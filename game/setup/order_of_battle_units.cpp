// Completing the units of an order of battle from their equipment records.

#include "game/setup/order_of_battle.h"

#include <algorithm>

#include "game/world/equipment_records.h"
#include "game/world/game_state.h"
#include "game/world/move_cost_rules.h"
#include "game/world/nation_state.h"
#include "game/world/purchase_lists.h"
#include "game/world/rule_tables.h"
#include "game/world/unit_records.h"
#include "game/world/unit_state.h"

namespace game {

void CompleteUnitFromEquipment(int u) {
  auto& d = UnitData;
  for (UnitField f : {UnitField::Moved, UnitField::Fired, UnitField::Spotted, UnitField::Mounted, UnitField::MovesUsed,
                      UnitField::Suppressed, UnitField::Core, UnitField::Orders, UnitField::OpponentMark, UnitField::Mission})
    d(u, f) = 0;
  const int experience = d(u, UnitField::Experience);
  d(u, UnitField::MaxStrength) = static_cast<int16_t>(IsSpecialEquipment(d(u, UnitField::Equipment)) ? 1 : std::min(10 + experience / 100, 15));
  KeepStrengthWithinMaximum(u);
  d(u, UnitField::Fuel) = movement::ModeUsesFuel(EqpRec(EquipmentField::MoveMode)) ? EqpRec(EquipmentField::MaxFuel) : 0;
  d(u, UnitField::Ammo) = EqpRec(EquipmentField::MaxAmmo);
  // On the map from the start (entry turn 0); placed by its player at the side's turn 0
  // (entry turn -1): waiting for that placement, which the opening's placement of the side
  // or the deployment list makes; off the map until its turn comes (a later entry turn).
  // A world's windows place every unit whose turn has come from outside the window, so
  // there the player's units wait outside it like the others.
  const int entry = d(u, UnitField::EntryTurn);
  const bool placedByPlayer = entry == -1 && ScenarioType != 2;
  d(u, UnitField::MapPresence) =
      static_cast<int16_t>(entry == 0 ? kOnMap : (placedByPlayer ? kWaitingForDeployment : kOffMapAboard));
  d(u, UnitField::Facing) = static_cast<int16_t>(d(u, UnitField::Side) == 1 ? 1 : 0);
  for (int k = FieldNumber(EquipmentField::Class); k <= FieldNumber(EquipmentField::TargetType); ++k) d(u, k + kEquipmentCopyOffset) = EqpRec(k);
  if (d(u, UnitField::TargetType) == kTargetAir) {
    d(u, UnitField::BombLoad) = EqpRec(EquipmentField::BombLoad);
  } else if (d(u, UnitField::Class) == kClassCarrier) {
    d(u, UnitField::BombLoad) = EqpRec(EquipmentField::CarrierCapacity);
  } else {
    d(u, UnitField::BombLoad) = 0;
  }
  for (int k = FieldNumber(EquipmentField::SuppressesLongTerm); k <= FieldNumber(EquipmentField::AntiSubAttack); ++k) d(u, k + kEquipmentCopyOffset) = EqpRec(k);
  d(u, UnitField::Cost) = EqpRec(EquipmentField::Cost);
  d(u, UnitField::Icon) = EqpRec(EquipmentField::Icon);
  for (int k = FieldNumber(EquipmentField::FirstMonth); k <= FieldNumber(EquipmentField::PassengerType); ++k) d(u, k + kEquipmentCopyOffset) = EqpRec(k);
  d(u, UnitField::EngineerValue) = EqpRec(EquipmentField::EngineerValue);
  d(u, UnitField::EngineerAbility) = EqpRec(EquipmentField::EngineerAbility);
  d(u, UnitField::SupplyState) = kSupplied;
  // The strength figure drawn on the counter: the nation's row and the type's column.
  const int nation = d(u, UnitField::Nation);
  UnitStrengthTile(0, u) = static_cast<uint8_t>(NationTileRow.InBounds(nation) ? NationTileRow(nation) & 0xFF : 0);
  UnitStrengthTile(1, u) = static_cast<uint8_t>(EqpRec(EquipmentField::StrengthTileRow) & 0xFF);

  // Aircraft carry no organic transport.
  if (d(u, UnitField::StackLayer) == kLayerAir) d(u, UnitField::OrganicTransport) = 0;
  if (d(u, UnitField::OrganicTransport) > 0) {
    ReadEquipmentRecord(d(u, UnitField::OrganicTransport));
    for (int k = FieldNumber(EquipmentField::CopyFirst); k <= FieldNumber(EquipmentField::CopyLast); ++k) UnitTransport(u, k) = EqpRec(k);
    if (d(u, UnitField::FirstYear) < 100) d(u, UnitField::FirstYear) = static_cast<int16_t>(d(u, UnitField::FirstYear) + 1900);
    if (d(u, UnitField::LastYear) < 100) d(u, UnitField::LastYear) = static_cast<int16_t>(d(u, UnitField::LastYear) + 1900);
    if (movement::ModeUsesFuel(EqpRec(EquipmentField::MoveMode))) d(u, UnitField::Fuel) = UnitTransport(u, TransportField::MaxFuel);
  }
}

}  // namespace game
