#pragma once
// Distances along the network of hex-side links (roads, rails, bridges) out from a
// start hex, within a square window of radius + 1 around it. A step counts only when
// both hexes carry a link across their common side.

#include <cstdint>

namespace game {

// Fills MoveCostMap (MoveCostMapMode 5, cleared first): 1 at the start, n + 1 for n
// linked steps, 0 unreached, -1 dead end, -2 blocked. Open: linked land and cities and
// ports of nations allied with CurNation; enemy zones of control cut the net. In a world
// game a hex off the world (a window's column 0 and row 0) is blocked in both maps.
void BuildRoadNetDistances(int16_t startCol, int16_t startRow, int16_t radius);
// The same for the computer opponent: linked land of any owner that is not neutral (or
// under a running truce); zones of control ignored; stops once CurUnit's hex is
// reached. When CurUnit stands on another land mass than the start, nothing changes.
void BuildRoadNetDistancesSameLand(int16_t startCol, int16_t startRow, int16_t radius);

}  // namespace game
