#include "mapeditor/tiling/auto_tiling.h"

#include <cstdio>

#include "mapeditor/document/editor_state.h"
#include "mapeditor/tiling/tile_metadata.h"
#include "platform/basic/numbers.h"
#include "platform/basic/random.h"
#include "platform/files/binary_file.h"
#include "platform/files/paths.h"

namespace mapeditor {

namespace files = platform::files;

void randomtile() {
  char name[32];
  std::snprintf(name, sizeof name, "\\mapedit\\%03d.rnd", TerrainOfTile(SelectedTile));
  files::BinaryFile f;
  if (!files::Exists(name) || !f.OpenReadOnly(name)) return;
  const int64_t records = f.Lof() / 5;
  if (records <= 0) return;
  const int64_t k = static_cast<int64_t>(
      platform::basic::Int(static_cast<double>(records) * platform::basic::Rnd()));
  const std::string digits = f.GetBytes(1 + 5 * k, 3);
  int tile = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return;
    tile = tile * 10 + (c - '0');
  }
  if (TileTerrain.IsAllocated() && tile <= TileTerrain.UBound())
    SelectedTile = static_cast<int16_t>(tile);
}

void NewRoadPattern(int16_t, int16_t, int16_t) {}

void NewPattern(int16_t, int16_t, int16_t) {}

void CheckRoads(int16_t, int16_t, int16_t& result) {
  result = -1;
}

void AutoDrawTile(int16_t, int16_t, int16_t& result) {
  result = -1;
}

void ConnectRoads(int16_t x, int16_t y) {
  for (int s = 1; s <= 6; ++s) HexLayers(x, y, s) = 0;
  const int tile = HexTile(x, y);
  if (RoadTileTable.IsAllocated()) {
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

void AdjacentHex(int& col, int& row, int dir) {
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

void MemoriseAreaPatterns() {}

void MapSectionToBitmap() {}

}  // namespace mapeditor
