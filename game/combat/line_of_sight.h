#pragma once
// Line of sight between two hexes: the blocking totals of what lies between them.

namespace game {

// Walks the straight line between the centres of hex 1 (the shooter's) and hex 2 (the
// target's) and sums, over the hexes strictly between them, the terrain's blocking
// value and the units standing there: the shooter total counts 2 for a first unit
// allied with CurNation and 4 otherwise, the target total 1 for one allied with the
// nation of hex 2's first unit and 2 otherwise. Both totals start at 0. The trace
// stops once the shooter total reaches 255. Outside a computer turn it draws the line
// as white dots on the map picture, and an "X" where sight is blocked.
void TraceLineOfSight(int col1, int row1, int col2, int row2, int& shooterTotal, int& targetTotal);

}  // namespace game
