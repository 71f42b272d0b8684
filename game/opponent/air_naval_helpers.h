#pragma once
// Small tests and readers that the air and naval phases share: unit states, distances
// between units and hexes, the six neighbours of a hex and the estimate of an attack.

#include <cstdint>

#include "game/combat/attack.h"
#include "game/opponent/opponent.h"
#include "game/world/game_state.h"
#include "game/world/hex_geometry.h"
#include "game/world/map_state.h"
#include "game/world/nation_state.h"
#include "game/world/unit_state.h"

namespace game::phases {

// The helpers live in a namespace of their own, found by their plain names: a helper of
// the same name in another header of the phases (the ground phases' own) is another
// function to the linker, never one copy standing in for the other, and a file that
// included both would not compile.
inline namespace air_naval_helpers {

inline int16_t& U(int unit, UnitField field) {
  return UnitData(unit, field);
}
inline int16_t Narrow(int v) {
  return static_cast<int16_t>(v);
}

inline bool Alive(int u) {
  return U(u, UnitField::Strength) > 0;
}
inline bool OnTheMap(int u) {
  return U(u, UnitField::MapPresence) >= kOnMap;
}
inline bool Unmoved(int u) {
  return U(u, UnitField::Moved) == kNotMoved;
}
inline bool Unfired(int u) {
  return U(u, UnitField::Fired) == kNotFired;
}
inline bool OfSide(int u) {
  return U(u, UnitField::Side) == CurSide;
}
inline bool Spotted(int u) {
  return U(u, UnitField::Spotted) > 0;
}
inline bool IsEnemy(int u) {
  return IsAtWar(U(u, UnitField::Nation), CurNation);
}
// The unit's nation is run by the computer.
inline bool UnitRunByComputer(int u) {
  const int n = U(u, UnitField::Nation);
  return NationAI.InBounds(n) && NationAI(n) > 0;
}
inline int ClassOf(int u) {
  return U(u, UnitField::Class);
}
inline bool AtFullStrength(int u) {
  return U(u, UnitField::Strength) == U(u, UnitField::MaxStrength);
}
inline bool Due(int u) {
  return U(u, UnitField::EntryTurn) <= TurnNumber;
}

inline int ColOf(int u) {
  return U(u, UnitField::Col);
}
inline int RowOf(int u) {
  return U(u, UnitField::Row);
}
// Distance from a unit to a hex, and between two units.
inline int DistanceTo(int u, int col, int row) {
  return HexDistance(ColOf(u), RowOf(u), col, row);
}
inline int DistanceBetween(int a, int b) {
  return HexDistance(ColOf(a), RowOf(a), ColOf(b), RowOf(b));
}
inline bool StandsOn(int u, int col, int row) {
  return ColOf(u) == col && RowOf(u) == row;
}
inline bool StandTogether(int a, int b) {
  return ColOf(a) == ColOf(b) && RowOf(a) == RowOf(b);
}

inline int Terrain(int col, int row) {
  return OnMap(col, row) ? HexLayers(col, row, 0) : -1;
}
inline int AirStackTop(int col, int row) {
  return OnMap(col, row) ? HexAirUnit(col, row) : 0;
}
inline int SurfaceStackTop(int col, int row) {
  return OnMap(col, row) ? HexGroundUnit(col, row) : 0;
}

// The neighbour of (col, row) in the direction; false when it lies off the map.
inline bool NeighbourOnMap(int col, int row, int direction, int& nc, int& nr) {
  nc = col;
  nr = row;
  HexStep(nc, nr, direction);
  return OnMap(nc, nr);
}

// An estimate of the attacker on the defender by the kind: the expected strength
// losses of both (DoAttack returns them through copies of the unit numbers).
struct Losses {
  int attacker = 0;
  int defender = 0;
};
inline Losses Estimate(int attacker, int defender, int kind) {
  int a = attacker, d = defender, k = kind;
  DoAttack(a, d, k);
  return {a, d};
}
// A real attack of the attacker on the defender, made only within the attacker's reach
// (ComputerAttack); true when it was made.
inline bool Attack(int attacker, int defender) {
  return ComputerAttack(attacker, defender);
}

}  // namespace air_naval_helpers
}  // namespace game::phases
