#pragma once
// Hex neighbours and the links of hex sides: the neighbour in each direction, and the
// road links a hex takes from its tile's road sides.

#include <cstdint>

namespace mapeditor {

// Moves (col, row) to its neighbour in direction dir (1 south-east, 2 south, 3
// south-west, 4 north-west, 5 north, 6 north-east); other directions leave it.
void AdjacentHex(int& col, int& row, int dir);
// Sets the hex sides of (x, y) from its tile's road sides; cities, airfields and ports
// get all six.
void ConnectRoads(int16_t x, int16_t y);
// ConnectRoads for the map-wide passes: rail links come only from the side painting,
// never from a tile, so the sides that carry one keep it.
void ConnectRoadsKeepingRails(int16_t x, int16_t y);
// The link value of the first hex side of (x, y), in direction order, that has one;
// 0 when the hex has no link.
int16_t GetFirstHexSide(int16_t x, int16_t y);

}  // namespace mapeditor
