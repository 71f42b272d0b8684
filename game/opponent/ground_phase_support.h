#pragma once
// Small helpers of the ground and support phases: unit fields by name, the unit tests
// every phase repeats, moves made for another unit, and the short forms of the
// searches they ask.

#include <cstdint>

#include "game/opponent/ai_searches.h"
#include "game/opponent/opponent.h"
#include "game/world/game_state.h"
#include "game/world/hex_geometry.h"
#include "game/world/hex_stacks.h"
#include "game/world/map_state.h"
#include "game/world/nation_state.h"
#include "game/world/threat_tests.h"
#include "game/world/unit_state.h"

namespace game::phases {

// The helpers live in a namespace of their own, found by their plain names: a helper of
// the same name in another header of the phases (the air and naval phases' own) is
// another function to the linker, never one copy standing in for the other.
inline namespace ground_helpers {

inline int16_t& F(int unit, UnitField field) {
  return UnitData(unit, field);
}
inline int Col(int unit) {
  return UnitData(unit, UnitField::Col);
}
inline int Row(int unit) {
  return UnitData(unit, UnitField::Row);
}
inline bool OnTheMap(int unit) {
  return UnitData(unit, UnitField::MapPresence) >= kOnMap;
}
inline bool Alive(int unit) {
  return UnitData(unit, UnitField::Strength) > 0;
}
inline bool GroundUnit(int unit) {
  const int t = UnitData(unit, UnitField::TargetType);
  return t == kTargetSoft || t == kTargetHard;
}
inline bool ComputerRun(int nation) {
  return NationAI.InBounds(nation) && NationAI(nation) > 0;
}
inline int Distance(int c1, int r1, int c2, int r2) {
  return HexDistance(c1, r1, c2, r2);
}
inline int UnitDistance(int a, int b) {
  return HexDistance(Col(a), Row(a), Col(b), Row(b));
}
// The first unit of the hex's surface stack, 0 when empty or off the map.
inline int TopGroundUnit(int col, int row) {
  return OnMap(col, row) ? HexGroundUnit(col, row) : 0;
}
inline int Feature(int col, int row) {
  return OnMap(col, row) ? HexOwner(col, row, 1) : 0;
}
inline int Terrain(int col, int row) {
  return HexLayers(col, row, 0);
}

// The threat value of the unit set down on the hex: 1 when an enemy aircraft could
// reach it and fly on.
inline int Threat(int unit, int col, int row, int mode = 4) {
  return TestUnitAtHex(col, row, unit, mode);
}
// The distance from the hex to the nearest enemy ground unit within the limit, -1 none.
inline int EnemyGroundDistance(int col, int row, int limit) {
  int c = col, r = row, d = -1;
  FindNearestEnemySoftTarget(c, r, d, limit);
  return d;
}
// The nearest other artillery unit of CurSide within the distance of the hex (0 none),
// and how many CountFriendlyUnitsNear counted.
inline int ArtilleryBeside(int col, int row, int distance, int* count = nullptr) {
  int n = 0, last = 0;
  CountFriendlyUnitsNear(col, row, distance, kClassArtillery, n, last);
  if (count) *count = n;
  return last;
}
// Moves the unit toward the hex through the move executor as CurUnit, then gives
// CurUnit back its value.
inline void MoveAs(int unit, int col, int row) {
  const int16_t saved = CurUnit;
  CurUnit = static_cast<int16_t>(unit);
  AIMoveUnitTo(unit, col, row);
  CurUnit = saved;
}
// The neighbour of the hex in the direction (1 to 6); false when it lies off the map.
inline bool Neighbour(int col, int row, int direction, int& nc, int& nr) {
  nc = col;
  nr = row;
  HexStep(nc, nr, direction);
  return OnMap(nc, nr);
}

}  // namespace ground_helpers
}  // namespace game::phases
