#pragma once
// The limits the game holds the values to that a walk over its map counts in hexes:
// the weapon range, the spotting value and the maximum fuel. Beyond the farthest two
// hexes of the largest map the game opens (4,096 hexes a side) a value means nothing
// more, and the game refuses a saved game whose units hold one. The editor refuses such
// a value in its boxes and its CSV import, clamps it in its list imports, and its
// record check names a record that holds one. The game keeps its own table of the same
// limits; the interoperation tests check that the two agree.

#include <algorithm>
#include <array>

#include "equipeditor/equipment_fields.h"

namespace equipeditor {

constexpr int kLargestMapReach = 2 * (4096 - 1);

struct FieldLimit {
  EquipmentField field;
  int low, high;
};

constexpr std::array<FieldLimit, 3> kFieldLimits{{
    {EquipmentField::WeaponRange, 0, kLargestMapReach},
    {EquipmentField::Spotting, 0, kLargestMapReach},
    {EquipmentField::MaxFuel, 0, kLargestMapReach},
}};

constexpr bool WithinLimit(const FieldLimit& limit, int value) {
  return value >= limit.low && value <= limit.high;
}
constexpr int ClampedToLimit(const FieldLimit& limit, int value) {
  return std::clamp(value, limit.low, limit.high);
}

}  // namespace equipeditor
