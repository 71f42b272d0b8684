#pragma once
// The limits of the equipment values that a walk over the map counts in hexes: the
// recon value, the weapon range and the fuel. A value beyond the largest map's reach
// means nothing more than the reach itself on any map the game opens, so every place a
// value enters the game (the equipment reader, hence a scenario start, a purchase, an
// upgrade and a re-equipping) holds it within these limits, and the saved-game reader
// refuses a unit outside them. The equipment editor holds the same limits in its own
// table; the interoperation tests check that the two agree.

#include <algorithm>
#include <array>

#include "game/world/equipment_fields.h"

namespace game {

// Largest map side the game accepts; larger headers are damaged files.
constexpr int kMaxMapSide = 4096;
// The largest distance between two hexes of any map the game accepts.
constexpr int kLargestMapReach = 2 * (kMaxMapSide - 1);

struct EquipmentValueLimit {
  EquipmentField field;
  const char* what;  // as a message names the value
  int low, high;
};

constexpr std::array<EquipmentValueLimit, 3> kEquipmentValueLimits{{
    {EquipmentField::WeaponRange, "weapon range", 0, kLargestMapReach},
    {EquipmentField::SpottingRange, "recon value", 0, kLargestMapReach},
    {EquipmentField::MaxFuel, "maximum fuel", 0, kLargestMapReach},
}};

constexpr int WithinLimit(const EquipmentValueLimit& limit, int value) {
  return std::clamp(value, limit.low, limit.high);
}

}  // namespace game
