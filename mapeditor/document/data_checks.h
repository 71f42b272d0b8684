#pragma once
// The map-wide checks of the main window: "Verify Hex Data" repairs impossible tile
// and terrain numbers and features without an owner; "Find connection/control
// problems" brings the road links into line with the tiles and moves the view to the
// next dead-end road or control problem; "Count road hexes" counts the road hexes.

#include <cstdint>

namespace mapeditor {

// True when hex (col, row) must carry a controlling nation (a road tile, a city, an
// airfield or a port) and does not, or carries one and must not.
bool HasControlProblem(int col, int row);
// True when the road hex (col, row), away from the map's edge, has fewer than two
// road links.
bool IsDeadEnd(int col, int row);
// Repairs the map as "Verify Hex Data" does; returns the number of errors counted
// (impossible tile and terrain numbers; removed features are not counted).
int32_t RepairHexData();
// Sets every hex's links from its tile, then searches from the view's left column
// to the right edge and on from column 0 up to the view for the first problem,
// removing one-sided links on the way. True with (col, row) of the problem found.
bool FindNextProblem(int& col, int& row);
// The number of hexes that show a road tile.
int32_t CountRoadHexes();

}  // namespace mapeditor
