#pragma once
// Small helpers shared by the combat procedures: unit fields, the terrain a unit
// fights on, stars, rolls and the redraw of one hex in the current view.

#include <algorithm>
#include <cstdint>

#include "game/combat/combat_codes.h"
#include "game/world/map_state.h"
#include "game/world/unit_state.h"
#include "platform/basic/numbers.h"
#include "platform/basic/random.h"

namespace game::combat {

inline int16_t& U(int unit, UnitField field) { return UnitData(unit, field); }
// A field of a walked range (the attack tally by direction).
inline int16_t& U(int unit, int field) { return UnitData(unit, field); }
// Stores an int into a 16-bit unit field, keeping its low 16 bits.
inline void Set(int unit, UnitField field, long long value) {
  UnitData(unit, field) = platform::basic::Wrap16(static_cast<int>(value));
}
inline void Add(int unit, UnitField field, long long delta) { Set(unit, field, U(unit, field) + delta); }
// Spends one round of the unit's ammunition; a unit with none left spends nothing, so
// that firing, or being counted in a battle, never takes its ammunition below 0.
inline void SpendAmmunition(int unit) {
  if (U(unit, UnitField::Ammo) > 0) Add(unit, UnitField::Ammo, -1);
}
// Nearest whole number, halves to even, as combat rounds.
inline int Round(double v) { return static_cast<int>(platform::basic::RoundHalfEven(v)); }
inline int Roll(int n) { return platform::basic::Roll(n); }

inline bool IsAir(int unit) { return U(unit, UnitField::StackLayer) == kLayerAir; }
inline bool IsNaval(int unit) { return U(unit, UnitField::MoveMode) == kMoveModeNaval; }
inline int ClassOf(int unit) { return U(unit, UnitField::Class); }
inline int TargetTypeOf(int unit) { return U(unit, UnitField::TargetType); }

// Terrain code of a hex, 0 off the map.
inline int TerrainAt(int col, int row) { return OnMap(col, row) ? HexLayers(col, row, 0) : 0; }
// The terrain a unit fights on: its hex's terrain, 0 for an air unit.
inline int UnitTerrain(int unit) {
  return IsAir(unit) ? 0 : TerrainAt(U(unit, UnitField::Col), U(unit, UnitField::Row));
}
// Experience stars (field 10 \ 100), optionally capped at 5.
inline int Stars(int unit) { return U(unit, UnitField::Experience) / 100; }
inline int CappedStars(int unit) { return std::min(Stars(unit), 5); }

// Compression of a fire difference: above 4 each further point counts two fifths.
inline int CompressDifference(int d) { return d > 4 ? 4 + ((d - 4) * 2) / 5 : d; }

// The weather modifier with a level bomber's altitude term for its mission: low and
// torpedo runs (1, 5) -2, the higher altitudes 3 and 4 +2 and +4.
int AltitudeTerm(int mission, int weather_mod);
// Rolls n shots at a difference: a bombardment hits above 18, direct fire above 12, and
// either suppresses from 11; adds them to the counters.
void RollShots(int n, int diff, bool bombard, float& hits, float& suppressions);
// How easily a class is surprised: 3 for infantry, 1 for tanks, fortifications and
// tactical bombers, else 2.
int SurpriseClassFactor(int unit_class);
// The unit's attack value against a target type (soft, hard, air, naval), 0 for others.
int AttackValueAgainst(int unit, int target_type);
// A naval transport's passenger is never stronger than the transport that carries it.
void LimitPassenger(int transport);

// Redraws a hex in the buffer of the current view: the overlay buffer (mode 1) in the
// overlay view, the map buffer (mode 0) in the normal view.
void RedrawHexInView(int col, int row);
// The unit's hex and the distance between two units' hexes.
int UnitDistance(int a, int b);
// Turns firer and target towards each other (facing field 28) by the direction from
// one to the other; returns the direction from the target to the firer.
int FaceEachOther(int firer, int target);
// A value that can index a table (bounds tested), else the fallback.
int FireTypeOf(int firing_class, int target_class);
int ClassRange(int firing_class, int target_class);

}  // namespace game::combat
