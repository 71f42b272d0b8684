#pragma once
// Small readers that the computer opponent's unit decisions share: unit fields by
// name, the hex of a unit, stack heads, terrain and feature tests.

#include <cstdint>

#include "game/world/game_state.h"
#include "game/world/hex_stacks.h"
#include "game/world/map_state.h"
#include "game/world/movement_globals.h"
#include "game/world/nation_state.h"
#include "game/world/rule_tables.h"
#include "game/world/terrain_codes.h"
#include "game/world/unit_state.h"

namespace game::decide {

inline int16_t& F(int unit, UnitField field) {
  return UnitData(unit, field);
}
inline int Col(int unit) {
  return UnitData(unit, UnitField::Col);
}
inline int Row(int unit) {
  return UnitData(unit, UnitField::Row);
}
inline int Class(int unit) {
  return UnitData(unit, UnitField::Class);
}
inline int Nation(int unit) {
  return UnitData(unit, UnitField::Nation);
}
inline int Strength(int unit) {
  return UnitData(unit, UnitField::Strength);
}
inline bool Moved(int unit) {
  return UnitData(unit, UnitField::Moved) != 0;
}
inline bool Fired(int unit) {
  return UnitData(unit, UnitField::Fired) != 0;
}
inline bool IsAirUnit(int unit) {
  return UnitData(unit, UnitField::StackLayer) != kLayerSurface;
}
inline bool OnHex(int unit, int col, int row) {
  return Col(unit) == col && Row(unit) == row;
}
// The unit's class, or its own record's class while it rides its transport.
inline int OwnClass(int unit) {
  return UnitData(unit, UnitField::Mounted) == 1 && UnitData(unit, UnitField::OrganicTransport) > 0
             ? UnitTransport(unit, TransportField::Class)
             : Class(unit);
}

inline int Terrain(int col, int row) {
  return OnMap(col, row) ? HexLayers(col, row, 0) : -1;
}
inline int Feature(int col, int row) {
  return OnMap(col, row) ? HexOwner(col, row, 1) : 0;
}
inline int HexNation(int col, int row) {
  return OnMap(col, row) ? HexOwner(col, row, 0) : 0;
}
// River, lake and canal.
inline bool InlandWater(int terrain) {
  return terrain == kTerrainRiver || terrain == kTerrainLake || terrain == kTerrainCanal;
}
inline int GroundHead(int col, int row) {
  return FirstUnitInStack(kLayerSurface, col, row);
}
inline int AirHead(int col, int row) {
  return FirstUnitInStack(kLayerAir, col, row);
}
// The strength of the hex's surface stack.
inline int GroundStrength(int col, int row) {
  int total = 0;
  if (OnMap(col, row)) WalkStack(HexGroundUnit(col, row), [&](int k) { total += Strength(k); });
  return total;
}
// The side that seems to move sees the hex (layer 1 of SpotMap holds its spotting).
inline bool Seen(int col, int row) {
  return SpotMap.InBounds(1, col, row) && SpotMap(1, col, row) != 0;
}
// Allied or the same nation.
inline bool Friendly(int a, int b) {
  return a == b || IsAllied(a, b);
}
// The class attack table entry, 255 (no attack) outside the table.
inline int ClassAttack(int attackerClass, int targetClass) {
  return ClassAttackTable.InBounds(attackerClass, targetClass)
             ? ClassAttackTable(attackerClass, targetClass)
             : 255;
}
inline bool ComputerNation(int nation) {
  return NationAI.InBounds(nation) && NationAI(nation) > 0;
}
// The cost map value of a hex, -1 off the map.
inline int Cost(int col, int row) {
  return MoveCostMap.InBounds(col, row) ? MoveCostMap(col, row) : -1;
}

// Keeps CurUnit and puts it back when the scope ends.
class KeepCurUnit {
 public:
  KeepCurUnit() : saved_(CurUnit) {}
  ~KeepCurUnit() { CurUnit = saved_; }
  KeepCurUnit(const KeepCurUnit&) = delete;
  KeepCurUnit& operator=(const KeepCurUnit&) = delete;

 private:
  int16_t saved_;
};

// Counts how deep a decision has called itself through other units' decisions (a unit
// clearing a hex lets the units there act, which may clear another hex...): Allowed()
// is false past the limit, so a ring of units waiting on each other ends.
class NestingGuard {
 public:
  NestingGuard(int& depth, int limit) : depth_(depth), allowed_(depth < limit) { ++depth_; }
  ~NestingGuard() { --depth_; }
  NestingGuard(const NestingGuard&) = delete;
  NestingGuard& operator=(const NestingGuard&) = delete;
  bool Allowed() const { return allowed_; }

 private:
  int& depth_;
  bool allowed_;
};

}  // namespace game::decide
