/*
 * Builds new units and keeps each unit's record in step with its equipment record and its limits.
 * Equipment values travel from the table through the shared EqpRec buffer, filled by
 * ReadEquipmentRecord, into NewUnit, NewTransport or a row of UnitData, so each read replaces what
 * the one before it left there. Refits, repairs and direct writes of fuel, ammunition and strength
 * are cut back to FuelLimit, AmmoLimit and StrengthLimit, which are worked out from the unit's
 * current fields. The limits therefore have to be taken after new equipment values are copied in.
 * The remaining functions count units per side, move them to world coordinates and scale values by
 * experience.
 */
#include "game/world/unit_records.h"

#include <algorithm>
#include <string>

#include "game/commands/orders.h"
#include "game/commands/waiting_command.h"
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
  // The new unit's records take the place of a bought unit's that waits for its
  // placement: that purchase is given back first.
  GiveBackWaitingPurchase();
  // Both records start with all fields 0, so whatever is not set below stays 0, and NewTransport
  // stays empty for a unit without a vehicle.
  NewUnit.Redim(basic::Dim(0, UnitFieldMax));
  NewTransport.Redim(basic::Dim(0, UnitFieldMax));
  ReadEquipmentRecord(equipment);
  // The name and the copied fields must be taken before the vehicle's record is read further down,
  // because that read overwrites the shared record.
  NewUnitName = TrimRecordString(std::string_view(EquipmentName));
  const int16_t side = static_cast<int16_t>(SideOfNation(CurNation));
  NewUnit(UnitField::Strength) = 10;
  NewUnit(UnitField::Side) = side;
  NewUnit(UnitField::Nation) = CurNation;
  NewUnit(UnitField::Equipment) = static_cast<int16_t>(equipment);
  NewUnit(UnitField::MaxStrength) = 10;
  NewUnit(UnitField::Core) = kAuxiliaryUnit;
  NewUnit(UnitField::OrganicTransport) = static_cast<int16_t>(transportEquipment);
  for (int k = FieldNumber(EquipmentField::CopyFirst); k <= FieldNumber(EquipmentField::CopyLast); ++k)
    NewUnit(k + kEquipmentCopyOffset) = EqpRec(k);
  // A number below 1 means no vehicle; NewTransport then keeps its zeros and the unit fills only
  // its own tank.
  if (transportEquipment >= 1) {
    ReadEquipmentRecord(transportEquipment);
    NewTransport(UnitField::Strength) = 10;
    NewTransport(UnitField::Side) = side;
    NewTransport(UnitField::Nation) = CurNation;
    NewTransport(UnitField::Equipment) = static_cast<int16_t>(transportEquipment);
    NewTransport(UnitField::MaxStrength) = 10;
    for (int k = FieldNumber(EquipmentField::CopyFirst); k <= FieldNumber(EquipmentField::CopyLast); ++k)
      NewTransport(k + kEquipmentCopyOffset) = EqpRec(k);
    // The tank is filled to the larger of the two maxima, as FuelLimit reckons it: a towed gun
    // with 0 of its own and a vehicle with 40 starts with 40.
    NewUnit(UnitField::Fuel) = std::max(NewUnit(UnitField::MaxFuel), NewTransport(UnitField::MaxFuel));
  } else {
    NewUnit(UnitField::Fuel) = NewUnit(UnitField::MaxFuel);
  }
  NewUnit(UnitField::Ammo) = NewUnit(UnitField::MaxAmmo);
  // The class arrived with the copied fields, so these exceptions must follow the copy and the
  // filling of fuel and ammunition, which they override. A supply unit starts with empty stocks
  // and a strength of 1 of 1, while a fortification starts at 1 but keeps its maximum of 10.
  if (NewUnit(UnitField::Class) == kClassSupply) {
    NewUnit(UnitField::Fuel) = 0;
    NewUnit(UnitField::Ammo) = 0;
    NewUnit(UnitField::Strength) = 1;
    NewUnit(UnitField::MaxStrength) = 1;
  } else if (NewUnit(UnitField::Class) == kClassFortification) {
    NewUnit(UnitField::Strength) = 1;
  }
  // The game makes this unit: nothing is paid into it.
  NewUnitPaid = 0;
  PutNewUnitDown(col, row);
  FinishWaitingCommand(WaitingKind::Purchase);
}

void CopyEquipmentRecordToUnit(int unit, int equipment) {
  ReadEquipmentRecord(equipment);
  // For an air or naval transport record the last copy field is left out, so the unit keeps the
  // value it already had in that field.
  const int last = (EqpRec(EquipmentField::Class) == kClassAirTransport || EqpRec(EquipmentField::Class) == kClassNavalTransport) ? FieldNumber(EquipmentField::CopyLast) - 1 : FieldNumber(EquipmentField::CopyLast);
  for (int k = FieldNumber(EquipmentField::CopyFirst); k <= last; ++k) UnitData(unit, k + kEquipmentCopyOffset) = EqpRec(k);
}

// The order is fixed: the new record is copied, the limits are read from it, supplies are
// exchanged or drawn according to SupplyRule, and what still exceeds the limits is cut last.
void ApplyEquipmentToUnit(int unit, int equipment) {
  // The refit draws on the reserves of the unit's own owner (its side where the reserves
  // are kept per side), whichever nation happens to be current: a load, a campaign's
  // carry-over or a work an engineer builds charges no other nation.
  const int owner = ScenarioType == 0 ? UnitData(unit, UnitField::Side) : UnitData(unit, UnitField::Nation);
  CopyEquipmentRecordToUnit(unit, equipment);

  const int fuel_limit = FuelLimit(unit);
  // The unit's old supplies go back to the reserve before new ones are drawn, so only the
  // difference is charged. With 20 in the unit, 30 in reserve and a limit of 40, the reserve rises
  // to 50, the unit takes 40 and 10 remain. If the owner has no entry in either reserve table, the
  // whole exchange is skipped.
  if ((SupplyRule == 2 || SupplyRule == 3) && FuelReserve.InBounds(owner) && AmmoReserve.InBounds(owner)) {
    FuelReserve(owner) += UnitData(unit, UnitField::Fuel);
    AmmoReserve(owner) += UnitData(unit, UnitField::Ammo);
    UnitData(unit, UnitField::Fuel) = 0;
    UnitData(unit, UnitField::Ammo) = 0;
    // The lower bound of 0 matters when the reserve is negative: the unit then gets nothing
    // instead of a negative amount.
    const int32_t fuel = std::max<int32_t>(0, std::min<int32_t>(fuel_limit, FuelReserve(owner)));
    UnitData(unit, UnitField::Fuel) = static_cast<int16_t>(UnitData(unit, UnitField::Fuel) + fuel);
    FuelReserve(owner) -= fuel;
    const int32_t ammo = std::max<int32_t>(0, std::min<int32_t>(UnitData(unit, UnitField::MaxAmmo), AmmoReserve(owner)));
    UnitData(unit, UnitField::Ammo) = static_cast<int16_t>(ammo);
    AmmoReserve(owner) -= ammo;
  }
  if (SupplyRule == 4) {
    int source = 0;
    FindSupplySource(unit, source);
    // The source must be a real row of the table and still hold fuel; otherwise no supply order is
    // given and the unit keeps what it had.
    if (source >= 1 && source <= UnitCount && UnitData(source, UnitField::Fuel) > 0) {
      // The supply order acts on CurUnit: it is pointed at the refitted unit.
      const int16_t saved = CurUnit;
      CurUnit = static_cast<int16_t>(unit);
      SupplyUnit(1);
      CurUnit = saved;
    }
    // Under this rule the moved and fired marks are cleared whether or not a source was found.
    UnitData(unit, UnitField::Moved) = kNotMoved;
    UnitData(unit, UnitField::Fired) = kNotFired;
  }
  // This catches fuel carried over where no exchange with the reserves took place: 60 held against
  // a limit of 45 becomes 45, and the other 15 are credited only under rules 2 and 3.
  if (UnitData(unit, UnitField::Fuel) > fuel_limit) {
    const int excess = UnitData(unit, UnitField::Fuel) - fuel_limit;
    UnitData(unit, UnitField::Fuel) = static_cast<int16_t>(fuel_limit);
    if ((SupplyRule == 2 || SupplyRule == 3) && FuelReserve.InBounds(owner)) FuelReserve(owner) += excess;
  }
  // Nor does ammunition exceed what the new equipment holds (a work built by an engineer
  // starts from the engineer's record).
  if (UnitData(unit, UnitField::Ammo) > AmmoLimit(unit))
    SetAmmoWithinEquipment(unit, UnitData(unit, UnitField::Ammo));
}

// The unit number is not checked here or in AmmoLimit, so callers must pass an existing row. An
// organic transport number below 1 means none, and the transport record is then not consulted.
int FuelLimit(int unit) {
  const int own = UnitData(unit, UnitField::MaxFuel);
  if (UnitData(unit, UnitField::OrganicTransport) < 1) return own;
  return std::max<int>(own, UnitTransport(unit, TransportField::MaxFuel));
}

int AmmoLimit(int unit) {
  const int own = UnitData(unit, UnitField::MaxAmmo);
  if (UnitData(unit, UnitField::OrganicTransport) < 1) return own;
  return std::max<int>(own, UnitTransport(unit, TransportField::MaxAmmo));
}

// Both records are tested because mounting swaps them, so the supply class may sit in either one.
// Under any other supply rule even a supply unit obeys the ordinary limits.
bool HoldsSupplyStocks(int unit) {
  if (SupplyRule != 4) return false;
  return UnitData(unit, UnitField::Class) == kClassSupply ||
         (UnitData(unit, UnitField::OrganicTransport) >= 1 &&
          UnitTransport(unit, TransportField::Class) == kClassSupply);
}

// Each present value is passed through its setter, which takes the smaller of value and limit, so
// a unit below its limits is unchanged.
void KeepSuppliesWithinEquipment(int unit) {
  if (unit < 1 || unit > UnitCount) return;
  SetFuelWithinEquipment(unit, UnitData(unit, UnitField::Fuel));
  SetAmmoWithinEquipment(unit, UnitData(unit, UnitField::Ammo));
}

void SetFuelWithinEquipment(int unit, int fuel) {
  if (unit < 1 || unit > UnitCount) return;
  if (!HoldsSupplyStocks(unit)) fuel = std::min(fuel, FuelLimit(unit));
  // Clamping before the cast keeps a large stock from wrapping into a negative number: 40000 is
  // stored as 32767. Only the top is limited by equipment; a negative value is stored as given.
  UnitData(unit, UnitField::Fuel) = static_cast<int16_t>(std::clamp(fuel, -32768, 32767));
}

void SetAmmoWithinEquipment(int unit, int ammo) {
  if (unit < 1 || unit > UnitCount) return;
  if (!HoldsSupplyStocks(unit)) ammo = std::min(ammo, AmmoLimit(unit));
  UnitData(unit, UnitField::Ammo) = static_cast<int16_t>(std::clamp(ammo, -32768, 32767));
}

// A maximum below 10 is the limit itself, whatever the experience. From 10 up, whole hundreds of
// experience count: maximum 10 with experience 350 gives 13, while maximum 15 with the same
// experience stays 15.
int StrengthLimit(int unit) {
  const int most = UnitData(unit, UnitField::MaxStrength);
  if (most < kReplacementCap) return most;
  return std::max(most, kReplacementCap + UnitData(unit, UnitField::Experience) / 100);
}

void SetStrengthWithinMaximum(int unit, int strength) {
  if (unit < 1 || unit > UnitCount) return;
  UnitData(unit, UnitField::Strength) = static_cast<int16_t>(std::clamp(std::min(strength, StrengthLimit(unit)), -32768, 32767));
}

void KeepStrengthWithinMaximum(int unit) {
  if (unit < 1 || unit > UnitCount) return;
  if (UnitData(unit, UnitField::Strength) > StrengthLimit(unit)) SetStrengthWithinMaximum(unit, UnitData(unit, UnitField::Strength));
}

// The values are only reported, not corrected. A result might read: Unit # 7 holds fuel 60 of 50,
// strength 12 of 10. Supply stocks are exempt from the fuel and ammunition tests, but strength is
// tested for them too.
std::string SuppliesAboveMaxima(int unit) {
  if (unit < 1 || unit > UnitCount || UnitData(unit, UnitField::Strength) <= 0) return "";
  std::string text;
  auto above = [&](const char* what, int held, int most) {
    if (held <= most) return;
    text += std::string(text.empty() ? "" : ", ") + what + " " + std::to_string(held) + " of " +
            std::to_string(most);
  };
  if (!HoldsSupplyStocks(unit)) {
    above("fuel", UnitData(unit, UnitField::Fuel), FuelLimit(unit));
    above("ammunition", UnitData(unit, UnitField::Ammo), AmmoLimit(unit));
  }
  above("strength", UnitData(unit, UnitField::Strength), StrengthLimit(unit));
  if (text.empty()) return "";
  return "Unit # " + std::to_string(unit) + " holds " + text;
}

void InitUnitFromEquipment(int unit) {
  ReadEquipmentRecord(UnitData(unit, UnitField::Equipment));
  UnitData(unit, UnitField::EngineerValue) = EqpRec(EquipmentField::EngineerValue);
  UnitData(unit, UnitField::EngineerAbility) = EqpRec(EquipmentField::EngineerAbility);
  // The table has its unit number in the second dimension, and a unit beyond its size is skipped.
  // A nation without a row entry gets row 0.
  if (UnitStrengthTile.InBounds(1, unit)) {
    const int nation = UnitData(unit, UnitField::Nation);
    UnitStrengthTile(0, unit) = static_cast<uint8_t>(NationTileRow.InBounds(nation) ? NationTileRow(nation) : 0);
    UnitStrengthTile(1, unit) = static_cast<uint8_t>(EqpRec(EquipmentField::StrengthTileRow));
  }
}

// A mismatch is a living unit whose record says naval transport while its equipment number names
// something of another class. The current nation, side and AITurnRunning are changed for the
// embarkation and restored at the end.
void ReequipMismatchedUnits() {
  const int16_t saved_ai = AITurnRunning, saved_nation = CurNation, saved_side = CurSide;
  AITurnRunning = -1;
  int previous_nation = -1;
  for (int u = 1; u <= UnitCount; ++u) {
    if (UnitData(u, UnitField::Strength) < 1 || UnitData(u, UnitField::Class) != kClassNavalTransport) continue;
    ReadEquipmentRecord(UnitData(u, UnitField::Equipment));
    if (EqpRec(EquipmentField::Class) == kClassNavalTransport) continue;
    // A repair of the file's record, not a refit: no reserve is drawn on, and the unit
    // keeps its supplies within what its own equipment holds.
    CopyEquipmentRecordToUnit(u, UnitData(u, UnitField::Equipment));
    // This must follow the copy, since the limits depend on the maxima just restored.
    KeepSuppliesWithinEquipment(u);
    UnitData(u, UnitField::Mounted) = 0;
    CurNation = UnitData(u, UnitField::Nation);
    CurSide = UnitData(u, UnitField::Side);
    // The nation's equipment list is reloaded only when the nation differs from the last repaired
    // unit's: nations 3, 3, 5, 3 cause three loads.
    if (CurNation != previous_nation) {
      ClearPurchaseList();
      LoadNationEquipment(0, CurNation);
      previous_nation = CurNation;
    }
    // The unit goes back aboard by the standard embarkation at its hex, whatever the
    // transport option: it was at sea before the conversion.
    RestoreNavalPassenger(u);
  }
  AITurnRunning = saved_ai;
  CurNation = saved_nation;
  CurSide = saved_side;
}

void CountCoreAuxUnits() {
  CoreUsed.Redim(basic::Dim(0, SideCount));
  AuxUsed.Redim(basic::Dim(0, SideCount));
  for (int u = 1; u <= UnitCount; ++u) {
    // Dead units, transports and classes above them, and units with a maximum strength of 4 or
    // less are not counted.
    if (UnitData(u, UnitField::Strength) <= 0 || UnitData(u, UnitField::Class) >= kClassGroundTransport || UnitData(u, UnitField::MaxStrength) <= 4) continue;
    const int side = UnitData(u, UnitField::Side);
    if (!CoreUsed.InBounds(side)) continue;
    // The counts are bytes: past 255 they stay at 255 instead of wrapping to a few.
    uint8_t& count = UnitData(u, UnitField::Core) != kAuxiliaryUnit ? CoreUsed(side) : AuxUsed(side);
    if (count < 255) ++count;
  }
}

void UnitsArriving() {
  const int world_width = (SectorsAcross + 1) * SectorWidth;
  for (int u = 1; u <= UnitCount; ++u) {
    // Units that have not entered yet, have no strength or are off the map keep their coordinates.
    if (UnitData(u, UnitField::EntryTurn) > TurnNumber || UnitData(u, UnitField::Strength) <= 0 || UnitData(u, UnitField::MapPresence) < kOnMap) continue;
    int col = UnitData(u, UnitField::Col) + SectorColSaved * SectorWidth;
    // Columns wrap round the world, rows do not. With SectorsAcross 3 and SectorWidth 20 the world
    // is 80 wide: window column 25 in sector column 3 gives 85, which becomes 5, while exactly 80
    // stays 80.
    if (col > world_width) col -= world_width;
    UnitData(u, UnitField::Col) = static_cast<int16_t>(col);
    UnitData(u, UnitField::Row) = static_cast<int16_t>(UnitData(u, UnitField::Row) + SectorRowSaved * SectorHeight);
    UnitData(u, UnitField::MapPresence) = kOffMapAboard;
  }
}

int ScaleByExperience(int value, int unit) {
  const int v = std::min(value, 10);
  // Experience below 100 counts as one star, which also prevents a division by zero.
  const int stars = std::max(1, UnitData(unit, UnitField::Experience) / 100);
  // A value of 10 with experience 400 gives 2.5, which rounds to the even 2; with experience 350
  // it is 10 / 3, giving 3.
  const int result = static_cast<int>(platform::basic::RoundHalfEven(static_cast<double>(v) / stars));
  return std::max(1, result);
}

}  // namespace game
