#include "game/world/unit_records.h"

#include <algorithm>

#include "game/commands/orders.h"
#include "game/opponent/opponent.h"
#include "game/rules/strategic_rules.h"
#include "game/world/engine.h"
#include "game/world/equipment_records.h"
#include "game/world/game_state.h"
#include "game/world/nation_state.h"
#include "game/world/options_state.h"
#include "game/world/purchase_lists.h"
#include "game/world/transports.h"
#include "game/world/unit_state.h"
#include "platform/basic/numbers.h"

namespace game {

void CreateNewUnit(int equipment, int transportEquipment, int col, int row) {
  NewUnit.Redim(basic::Dim(0, UnitFieldMax));
  NewTransport.Redim(basic::Dim(0, UnitFieldMax));
  ReadEquipmentRecord(equipment);
  NewUnitName = TrimRecordString(std::string_view(EquipmentName));
  const int16_t side = static_cast<int16_t>(SideOfNation(CurNation));
  NewUnit(3) = 10;
  NewUnit(4) = side;
  NewUnit(7) = CurNation;
  NewUnit(9) = static_cast<int16_t>(equipment);
  NewUnit(15) = 10;
  NewUnit(26) = 0;
  NewUnit(30) = static_cast<int16_t>(transportEquipment);
  for (int k = 1; k <= 30; ++k) NewUnit(30 + k) = EqpRec(k);
  if (transportEquipment >= 1) {
    ReadEquipmentRecord(transportEquipment);
    NewTransport(3) = 10;
    NewTransport(4) = side;
    NewTransport(7) = CurNation;
    NewTransport(9) = static_cast<int16_t>(transportEquipment);
    NewTransport(15) = 10;
    for (int k = 1; k <= 30; ++k) NewTransport(30 + k) = EqpRec(k);
    NewUnit(24) = std::max(NewUnit(48), NewTransport(48));
  } else {
    NewUnit(24) = NewUnit(48);
  }
  NewUnit(25) = NewUnit(49);
  if (NewUnit(31) == kClassSupply) {
    NewUnit(24) = 0;
    NewUnit(25) = 0;
    NewUnit(3) = 1;
    NewUnit(15) = 1;
  } else if (NewUnit(31) == kClassFortification) {
    NewUnit(3) = 1;
  }
  PutNewUnitDown(col, row);
  NewUnitPending = 0;
}

void ApplyEquipmentToUnit(int unit, int equipment) {
  const int owner = ScenarioType == 0 ? CurSide : CurNation;
  ReadEquipmentRecord(equipment);
  const int last = (EqpRec(1) == kClassAirTransport || EqpRec(1) == kClassNavalTransport) ? 29 : 30;
  for (int k = 1; k <= last; ++k) UnitData(unit, 30 + k) = EqpRec(k);

  // The fuel a unit may carry: its own maximum, or its organic transport's when larger.
  const int fuel_limit = UnitData(unit, 30) >= 1 ? std::max<int>(UnitData(unit, 48), UnitTransport(unit, 18))
                                                 : UnitData(unit, 48);
  if ((SupplyRule == 2 || SupplyRule == 3) && FuelReserve.InBounds(owner) && AmmoReserve.InBounds(owner)) {
    FuelReserve(owner) += UnitData(unit, 24);
    AmmoReserve(owner) += UnitData(unit, 25);
    UnitData(unit, 24) = 0;
    UnitData(unit, 25) = 0;
    const int32_t fuel = std::max<int32_t>(0, std::min<int32_t>(fuel_limit, FuelReserve(owner)));
    UnitData(unit, 24) = static_cast<int16_t>(UnitData(unit, 24) + fuel);
    FuelReserve(owner) -= fuel;
    const int32_t ammo = std::max<int32_t>(0, std::min<int32_t>(UnitData(unit, 49), AmmoReserve(owner)));
    UnitData(unit, 25) = static_cast<int16_t>(ammo);
    AmmoReserve(owner) -= ammo;
  }
  if (SupplyRule == 4) {
    int source = 0;
    FindSupplySource(unit, source);
    if (source >= 1 && source <= UnitCount && UnitData(source, 24) > 0) {
      // The supply order acts on CurUnit: it is pointed at the refitted unit.
      const int16_t saved = CurUnit;
      CurUnit = static_cast<int16_t>(unit);
      SupplyUnit(1);
      CurUnit = saved;
    }
    UnitData(unit, 5) = 0;
    UnitData(unit, 6) = 0;
  }
  if (UnitData(unit, 24) > fuel_limit) {
    const int excess = UnitData(unit, 24) - fuel_limit;
    UnitData(unit, 24) = static_cast<int16_t>(fuel_limit);
    if ((SupplyRule == 2 || SupplyRule == 3) && FuelReserve.InBounds(owner)) FuelReserve(owner) += excess;
  }
}

void InitUnitFromEquipment(int unit) {
  ReadEquipmentRecord(UnitData(unit, 9));
  UnitData(unit, 61) = EqpRec(35);
  UnitData(unit, 62) = EqpRec(36);
  if (UnitStrengthTile.InBounds(1, unit)) {
    const int nation = UnitData(unit, 7);
    UnitStrengthTile(0, unit) = static_cast<uint8_t>(NationTileRow.InBounds(nation) ? NationTileRow(nation) : 0);
    UnitStrengthTile(1, unit) = static_cast<uint8_t>(EqpRec(38));
  }
}

void ReequipMismatchedUnits() {
  const int16_t saved_ai = AITurnRunning, saved_nation = CurNation, saved_side = CurSide;
  AITurnRunning = -1;
  int previous_nation = -1;
  for (int u = 1; u <= UnitCount; ++u) {
    if (UnitData(u, 3) < 1 || UnitData(u, 31) != kClassNavalTransport) continue;
    ReadEquipmentRecord(UnitData(u, 9));
    if (EqpRec(1) == kClassNavalTransport) continue;
    ApplyEquipmentToUnit(u, UnitData(u, 9));
    UnitData(u, 13) = 0;
    CurNation = UnitData(u, 7);
    CurSide = UnitData(u, 4);
    if (CurNation != previous_nation) {
      ClearPurchaseList();
      LoadNationEquipment(0, CurNation);
      previous_nation = CurNation;
    }
    AirTransportUnit(u, UnitData(u, 1), UnitData(u, 2));
  }
  AITurnRunning = saved_ai;
  CurNation = saved_nation;
  CurSide = saved_side;
}

void CountCoreAuxUnits() {
  CoreUsed.Redim(basic::Dim(0, SideCount));
  AuxUsed.Redim(basic::Dim(0, SideCount));
  for (int u = 1; u <= UnitCount; ++u) {
    if (UnitData(u, 3) <= 0 || UnitData(u, 31) >= kClassGroundTransport || UnitData(u, 15) <= 4) continue;
    const int side = UnitData(u, 4);
    if (!CoreUsed.InBounds(side)) continue;
    if (UnitData(u, 26) != 0) {
      CoreUsed(side) = static_cast<uint8_t>(CoreUsed(side) + 1);
    } else {
      AuxUsed(side) = static_cast<uint8_t>(AuxUsed(side) + 1);
    }
  }
}

void UnitsArriving() {
  const int world_width = (SectorsAcross + 1) * SectorWidth;
  for (int u = 1; u <= UnitCount; ++u) {
    if (UnitData(u, 11) > TurnNumber || UnitData(u, 3) <= 0 || UnitData(u, 27) < 0) continue;
    int col = UnitData(u, 1) + SectorColSaved * SectorWidth;
    if (col > world_width) col -= world_width;
    UnitData(u, 1) = static_cast<int16_t>(col);
    UnitData(u, 2) = static_cast<int16_t>(UnitData(u, 2) + SectorRowSaved * SectorHeight);
    UnitData(u, 27) = -2;
  }
}

int ScaleByExperience(int value, int unit) {
  const int v = std::min(value, 10);
  const int stars = std::max(1, UnitData(unit, 10) / 100);
  const int result = static_cast<int>(platform::basic::RoundHalfEven(static_cast<double>(v) / stars));
  return std::max(1, result);
}

}  // namespace game
