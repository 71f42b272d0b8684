#pragma once
// The computer opponent's long-range map for CurUnit toward a target: hop counts from
// the target (1 at the target) over the hexes the unit may use, avoiding enemy fire
// zones and full stacks.

#include <cstdint>

namespace game {

// Builds the map (MoveCostMapMode 4): 1 at the target, n + 1 for a hex n steps away, 0
// unreached, -1 under enemy fire, -2 blocked. result receives the value of the unit's
// hex. A ship off the water or a land unit aboard a ship gets nothing and result is
// left as it was.
void AIMoveCostMap(int16_t targetCol, int16_t targetRow, int16_t& result);

}  // namespace game
