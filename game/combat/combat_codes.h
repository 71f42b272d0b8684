#pragma once
// Codes that combat tests besides the shared field names and codes of the world model.

#include "game/world/terrain_codes.h"
#include "game/world/unit_fields.h"
#include "game/world/weather_codes.h"

namespace game {

// The class of units that never fight (an attack only marks them as fired).
constexpr int kClassNonCombat = 20;
// The mission type of aircraft armed with torpedoes: no attack on other than naval targets.
constexpr int kMissionTorpedo = 5;
// Inland water and the terrains of close combat.
inline bool IsWaterTerrain(int t) { return t == kTerrainRiver || t == kTerrainLake || t == kTerrainCanal; }
inline bool IsCloseCombatTerrain(int t) {
  return t == kTerrainMountains || t == kTerrainCity || t == kTerrainForest || t == kTerrainPort;
}
// Poor sky (halves air attacks) and bad sky (quarters them, adds 3 to defence at range).
inline bool SkyPoor(int weather) { return IsLightSky(weather); }
inline bool SkyBad(int weather) { return IsHeavySky(weather); }
// The attack field of a unit against a target type (0 soft to 3 naval).
constexpr UnitField AttackFieldFor(int target_type) {
  return static_cast<UnitField>(FieldNumber(UnitField::SoftAttack) + target_type);
}

}  // namespace game
