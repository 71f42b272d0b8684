#pragma once
// The route of a unit toward a destination hex: a cost map rooted at the destination
// (each reached hex holds the cost of going from it to the destination, at most 255)
// and the first step from the unit's hex.

#include <cstdint>

namespace game {

// unitCol, unitRow: the unit's hex; destCol, destRow: the destination; unit: the
// moving unit (its fields 45, 46, 7 and 47 choose the rules; CurUnit's rate and moves
// used size the search). cost receives the value of the unit's hex (-1 unreached),
// step the direction 1..6 of the first step, 0 when no neighbour was reached.
void MoveCost(int16_t& unitCol, int16_t& unitRow, int16_t& destCol, int16_t& destRow, int16_t& unit, int16_t& cost,
              int16_t& step);

}  // namespace game
