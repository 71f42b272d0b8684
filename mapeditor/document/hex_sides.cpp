/*
 * Sets the link values of a hex's six sides and steps from a hex to its neighbours. Links come
 * from the road table row of the hex's tile, then from its terrain. Callers pass hexes that lie on
 * the map, since the layers are read without a check.
 */
#include "mapeditor/document/hex_sides.h"

#include "mapeditor/document/editor_state.h"
#include "mapeditor/document/tile_metadata.h"

namespace mapeditor {

void ConnectRoads(int16_t x, int16_t y) {
  for (int s = 1; s <= 6; ++s) HexLayers(x, y, s) = 0;
  const int tile = HexTile(x, y);
  if (RoadTileTable.IsAllocated()) {
    // Element (0, 0) holds the number of rows; in each row column 0 is the tile and columns 1 to 6
    // its sides.
    const int n = RoadTileTable(0, 0);
    for (int k = 1; k <= n; ++k)
      if (RoadTileTable(k, 0) == tile) {
        for (int s = 1; s <= 6; ++s) HexLayers(x, y, s) = static_cast<uint8_t>(RoadTileTable(k, s));
        break;
      }
  }
  const int t = HexLayers(x, y, 0);
  if (t == kTerrainCity || t == kTerrainAirfield || t == kTerrainPort)
    for (int s = 1; s <= 6; ++s) HexLayers(x, y, s) = 1;
}

void ConnectRoadsKeepingRails(int16_t x, int16_t y) {
  bool rails[7] = {};
  // The rails are noted first because ConnectRoads clears all six sides.
  for (int d = 1; d <= 6; ++d) rails[d] = HexLayers(x, y, d) == kRailLink;
  ConnectRoads(x, y);
  for (int d = 1; d <= 6; ++d)
    if (rails[d]) HexLayers(x, y, d) = kRailLink;
}

int16_t GetFirstHexSide(int16_t x, int16_t y) {
  for (int d = 1; d <= 6; ++d)
    if (HexLayers(x, y, d) > 0) return HexLayers(x, y, d);
  return 0;
}

void AdjacentHex(int& col, int& row, int dir) {
  // Odd columns sit half a hex higher: south-east of (4, 7) is (5, 8), but of (5, 7) it is (6, 7).
  // The result may lie off the map.
  const bool odd = col % 2 != 0;
  switch (dir) {
    case 5:
      row -= 1;
      break;
    case 2:
      row += 1;
      break;
    case 6:
      col += 1;
      if (odd) row -= 1;
      break;
    case 1:
      col += 1;
      if (!odd) row += 1;
      break;
    case 3:
      col -= 1;
      if (!odd) row += 1;
      break;
    case 4:
      col -= 1;
      if (odd) row -= 1;
      break;
    default:
      break;
  }
}

}  // namespace mapeditor
