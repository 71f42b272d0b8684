#pragma once
// A distance map around a target over sea and land alike, for units that travel
// embarked: sea, terrain 1 and owned hexes count one per hex; the rest is filled in a
// second pass at a surcharge of 4.

#include <cstdint>

namespace game {

// Fills MoveCostMap (MoveCostMapMode 5, cleared first): 1 at the target, the smallest
// positive neighbour + 1 (first pass) or + 4 (second pass). result: the value of
// CurUnit's hex, 0 when unreached. With naval transports on the map and none in the
// computer's tally, no map is built.
void Solve_Amphib(int16_t& targetCol, int16_t& targetRow, int16_t& result);

}  // namespace game
