#pragma once
// Hex counts from a target to CurUnit over the hexes the unit could use (terrain costs,
// zones of control and stacking play no part), as a ring-distance map.

#include <cstdint>

namespace game {

// Fills MoveCostMap (MoveCostMapMode 5): 1 at the target, k + 1 for a hex k steps
// away, 0 unreached, -2 blocked. result: -1 when the unit cannot use this solver or the
// target lies on other land or water (the map is then left as it was), 0 when the
// unit's hex was not reached, else the unit hex's value. Surface units record the
// target in CostMapTargetCol and CostMapTargetRow.
void SolveRange(int16_t& targetCol, int16_t& targetRow, int16_t& result);

}  // namespace game
