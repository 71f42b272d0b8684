#pragma once
// Sea routes of CurUnit toward a target: a map of sea distances from the target, or a
// straight corridor for voyages of more than 200 hexes.

#include <cstdint>

namespace game {

// Fills MoveCostMap (MoveCostMapMode 5): -2 land, 0 unreached water, 1 the target,
// n >= 2 reached from a neighbour holding n - 1. result: unchanged for the target
// (0, 0); 1 when the unit is on the target; -1 when it is not reachable by sea;
// otherwise the value of the unit's hex (0 unreached). The search lets pending window
// events run now and then, so the window stays responsive.
void Solve_Naval(int16_t& targetCol, int16_t& targetRow, int16_t& result);

}  // namespace game
