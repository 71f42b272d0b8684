/*
 * Keeps one picture with a pixel per hex and a flag that tells whether it is drawn. The picture is
 * made on first use and then changed pixel by pixel, so a map of another size needs UnloadJumpMap
 * before the next use.
 */
#include "mapeditor/document/jump_map.h"

#include "mapeditor/document/editor_state.h"
#include "mapeditor/tiling/tile_metadata.h"

namespace mapeditor {

namespace {

gdi::Surface JumpMapPicture;
bool JumpMapDrawn = false;

}  // namespace

uint32_t TerrainDotColour(int t) {
  if (!TerrainColour.IsAllocated() || !TerrainColour.InBounds(0, t)) return 0;
  const auto c = [t](int k) { return static_cast<uint32_t>(TerrainColour(k, t) & 0xFF); };
  // Component 2 goes into the high byte: components 10, 20, 30 give 0x1E140A.
  return (c(2) << 16) | (c(1) << 8) | c(0);
}

void DrawStrategicMap() {
  // The picture holds every column and row of the map, the last ones included.
  JumpMapPicture.Resize(MapMaxCol + 1, MapMaxRow + 1);
  for (int x = 0; x <= MapMaxCol; ++x)
    for (int y = 0; y <= MapMaxRow; ++y) {
      const uint32_t colour =
          RoadMarkOfTile(HexTile(x, y)) == 1 ? 0u : TerrainDotColour(HexLayers(x, y, 0));
      JumpMapPicture.Row(y)[x] = colour;
    }
  JumpMapDrawn = true;
}

void DrawJumpMapBox() {}

void UnloadJumpMap() {
  JumpMapDrawn = false;
  JumpMapPicture = gdi::Surface();
}

void PlotJumpMapDot(int col, int row) {
  // A forgotten picture is drawn whole first, so that the bounds test below has the map's size.
  if (!JumpMapDrawn) DrawStrategicMap();
  if (JumpMapPicture.Contains(col, row))
    JumpMapPicture.Row(row)[col] = TerrainDotColour(HexLayers(col, row, 0));
}

const gdi::Surface& StrategicPicture() {
  if (!JumpMapDrawn) DrawStrategicMap();
  return JumpMapPicture;
}

}  // namespace mapeditor
