#pragma once
// The move range of the selected unit (CurUnit) as a cost map rooted at its hex, the
// simpler range of aircraft under the optional naval and air rules, and the zone map
// that the supply rules use. All three overwrite MoveCostMap.

#include <cstdint>

namespace game {

// Fills MoveCostMap with the cost of reaching every hex this turn: 0 at the unit,
// costs for reached hexes, -1 unreached (or dropped as a destination), -2 blocked (in
// a world game also every hex off the world), 0 outside the search box. OverlayKind
// receives the allowance, AirLayerOn the unit's layer. mode 0 drops destinations that
// would overfill a friendly stack; 1 only those whose head unit has moved (for
// aircraft: any allied air stack whose head has moved); any other value drops nothing.
void BuildMoveRange(int16_t mode);
// Aircraft under the optional rules: every hex within the unit's fuel, valued by its
// distance (the unit's hex and its neighbours 1), -2 for a hex off the world (a world
// window's column 0 and row 0). Called by BuildMoveRange.
void MoveRangeVariant();
// A distance map around CurUnit within its move rate: 1 at the unit, +1 into open
// country (terrain 1, 2, 5, 6, 11, 12, 14), +5 into anything else; -2 blocked.
void ZoneMap();

}  // namespace game
