#pragma once
// Fields of an airfield row (AirfieldTable, rows 1 to AirfieldCount): four signed
// 16-bit fields, 0 to 3, in the order of the sector map files and saved games.

#include "game/world/record_fields.h"

namespace game {

enum class AirfieldField : int {
  Side = 0,  // the owning side
  Col = 1,
  Row = 2,
  // kAirfieldFromMap in a table built from the map; a sector map file's own value
  // otherwise. Read by no rule.
  Kind = 3,
  Last = 3,
};

constexpr int kAirfieldFromMap = 3;

}  // namespace game
