#pragma once
// Small helpers that the computer opponent's move decisions share: field access,
// hexes of units and objectives, stack strength and the usual tests.

#include <cstdint>

#include "game/world/hex_geometry.h"
#include "game/world/hex_stacks.h"
#include "game/world/map_state.h"
#include "game/world/nation_state.h"
#include "game/world/rule_tables.h"
#include "game/world/terrain_codes.h"
#include "game/world/unit_state.h"

namespace game::movedecide {

inline int16_t& F(int unit, UnitField field) {
  return UnitData(unit, field);
}
inline int16_t& T(int unit, TransportField field) {
  return UnitTransport(unit, field);
}
inline int Col(int unit) {
  return UnitData(unit, UnitField::Col);
}
inline int Row(int unit) {
  return UnitData(unit, UnitField::Row);
}
inline int Moved(int unit) {
  return UnitData(unit, UnitField::Moved);
}
// Distance from the unit's hex to (col, row).
inline int DistTo(int unit, int col, int row) {
  return HexDistance(Col(unit), Row(unit), col, row);
}
inline int DistUnits(int a, int b) {
  return HexDistance(Col(a), Row(a), Col(b), Row(b));
}
// An Objectives row that names an objective.
inline bool IsObjective(int o) {
  return o >= 1 && o <= ObjectiveCount && Objectives.InBounds(o, ObjectiveField::Last);
}
inline int ObjCol(int o) {
  return Objectives(o, ObjectiveField::Col);
}
inline int ObjRow(int o) {
  return Objectives(o, ObjectiveField::Row);
}
inline int Terrain(int col, int row) {
  return OnMap(col, row) ? HexLayers(col, row, 0) : -1;
}
inline bool IsWaterTerrain(int t) {
  return t == kTerrainRiver || t == kTerrainLake || t == kTerrainCanal;
}
inline int Feature(int col, int row) {
  return OnMap(col, row) ? HexOwner(col, row, 1) : 0;
}
inline int OwnerOf(int col, int row) {
  return OnMap(col, row) ? HexOwner(col, row, 0) : 0;
}
inline int LandOf(int col, int row) {
  return OnMap(col, row) ? HexLandmass(col, row) : -1;
}
// The strength of the hex's surface stack, whatever layer the map shows.
inline int GroundStrength(int col, int row) {
  if (!OnMap(col, row)) return 0;
  int total = 0;
  WalkStack(HexGroundUnit(col, row), [&](int k) { total += UnitData(k, UnitField::Strength); });
  return total;
}
inline int AirStackLength(int col, int row) {
  if (!OnMap(col, row)) return 0;
  int n = 0;
  WalkStack(HexAirUnit(col, row), [&](int) { ++n; });
  return n;
}
inline int GroundTop(int col, int row) {
  return OnMap(col, row) ? HexGroundUnit(col, row) : 0;
}
// The unit's class, or its organic transport's record class (its own class while it
// rides), as the rules that ask "class k, mounted or not" read it.
inline bool OfClassEitherForm(int unit, int cls) {
  return F(unit, UnitField::Class) == cls || T(unit, TransportField::Class) == cls;
}
inline bool ComputerNation(int nation) {
  return NationAI.InBounds(nation) && NationAI(nation) != 0;
}
// The move mode uses fuel (the move-mode table's flag).
inline bool UsesFuel(int mode) {
  return MoveModeUsesFuel.InBounds(mode) && MoveModeUsesFuel(mode) == 1;
}
template <typename Arr>
inline int At(const Arr& a, int i) {
  return a.InBounds(i) ? a(i) : 0;
}
// Clamps (col, row) to the map.
inline void ClampToMap(int& col, int& row) {
  if (col < 0) col = 0;
  if (row < 0) row = 0;
  if (col > MapMaxCol) col = MapMaxCol;
  if (row > MapMaxRow) row = MapMaxRow;
}

}  // namespace game::movedecide
