/*
 * Defines the shared unit tables and keeps those indexed by unit number at the same length as
 * UnitCount. RedimUnitTables starts them afresh and AppendUnitRow lengthens them by one, while two
 * predicates tell whether a unit's hex or a given hex may be used on the loaded map.
 */
#include "game/world/unit_state.h"

#include "game/world/game_state.h"
#include "game/world/map_state.h"

namespace game {

int16_t UnitFieldMax = 67;
int16_t UnitCount = 0;
basic::Array<int16_t> UnitData;
basic::Array<int16_t> UnitTransport;
basic::Array<int32_t> UnitPaid;

basic::Array<int16_t> NewUnit;
basic::Array<int16_t> NewTransport;
std::string NewUnitName;
int16_t NewUnitPending = 0;
int32_t NewUnitPaid = 0;

basic::Array<uint8_t> UnitStrengthTile;
basic::Array<uint8_t> CoreUsed;
basic::Array<uint8_t> AuxUsed;
basic::Array<int32_t> FuelReserve;
basic::Array<int32_t> AmmoReserve;

// Former contents are dropped, so this is for starting a table, not for growing one.
void RedimUnitTables(int count) {
  UnitCount = static_cast<int16_t>(count);
  UnitData.Redim(basic::Dim(0, count), basic::Dim(0, UnitFieldMax));
  UnitTransport.Redim(basic::Dim(0, count), basic::Dim(0, FieldNumber(TransportField::Last)));
  UnitPaid.Redim(basic::Dim(0, count));
  UnitStrengthTile.Redim(basic::Dim(0, 1), basic::Dim(0, count));
}

// UnitCount is raised only after the tables have grown, so it does not name a row that is not
// there yet.
int AppendUnitRow() {
  const int n = UnitCount + 1;
  UnitData.RedimPreserve(basic::Dim(0, n), basic::Dim(0, UnitFieldMax));
  UnitTransport.RedimPreserve(basic::Dim(0, n), basic::Dim(0, FieldNumber(TransportField::Last)));
  // A table out of step with the units (never sized for them) holds nothing paid.
  if (UnitPaid.IsAllocated() && UnitPaid.Dims() == 1 && UnitPaid.LBound(1) == 0) {
    UnitPaid.RedimPreserve(basic::Dim(0, n));
  } else {
    UnitPaid.Redim(basic::Dim(0, n));
  }
  UnitStrengthTile.RedimPreserve(basic::Dim(0, 1), basic::Dim(0, n));
  UnitCount = static_cast<int16_t>(n);
  return n;
}

bool UnitHexInPlay(int u) {
  // IsUnit comes first so that a number outside the table is rejected before UnitData is indexed.
  return IsUnit(u) && (ScenarioType != 2 || UnitData(u, UnitField::MapPresence) >= kOnMap);
}

bool MapHexInPlay(int col, int row) {
  return OnMap(col, row) && (ScenarioType != 2 || (col >= 1 && row >= 1));
}

}  // namespace game
