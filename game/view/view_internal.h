#pragma once
// Small helpers the map view's files share: the unit fields it reads and safe reads of
// the tables whose index may lie outside them.

#include <cstdint>

#include "game/world/map_state.h"
#include "game/world/nation_state.h"
#include "game/world/unit_state.h"

namespace game::view {

// Unit fields the map view reads.  // FIELD: to be replaced by the unit-field names
enum UnitFieldUsed : int {
  kNextInStack = 0,
  kColumn = 1,
  kRow = 2,
  kStrength = 3,
  kSide = 4,
  kMoved = 5,
  kFired = 6,
  kNation = 7,
  kSpotted = 8,
  kEquipment = 9,
  kEntryTurn = 11,
  kMounted = 13,
  kMaxStrength = 15,
  kFuel = 24,
  kAmmunition = 25,
  kCore = 26,
  kMapState = 27,
  kFacing = 28,
  kOrders = 29,
  kTransport = 30,
  kClass = 31,
  kTargetType = 39,
  kStackLayer = 45,
  kMoveMode = 46,
  kMoveRate = 47,
  kIcon = 53,
  kSupplyState = 63,
  kDivisionLeader = 66,
};

// Fields of a transport record (UnitTransport) and of an equipment record (EqpRec).
constexpr int kTransportClass = 1;              // FIELD
constexpr int kTransportMaxAmmunition = 19;     // FIELD
constexpr int kEquipmentMoveSound = 31;         // FIELD
constexpr int kMoveModeAir = 5;
constexpr int kMoveModeNavalUnits = 6;

// Field f of unit u, 0 when u is not a unit row.
inline int Unit(int u, int f) {
  return UnitData.InBounds(u, f) ? UnitData(u, f) : 0;
}
// SideIsAI of a side, 0 for a side outside the table.
inline int SideAI(int side) {
  return SideIsAI.InBounds(side) ? SideIsAI(side) : 0;
}
// SpotMap(layer, col, row), 0 outside the map.
inline int Spot(int layer, int col, int row) {
  return SpotMap.InBounds(layer, col, row) ? SpotMap(layer, col, row) : 0;
}

}  // namespace game::view
