/*
 * Fills the shared geometry values from two text files and picks a blank map's tile from the tile
 * tables. Each reader sets its defaults first and replaces them only once all its values are read,
 * so a bad file leaves no half-changed set. The derived pitches are worked out last, from
 * whichever values stand.
 */
#include "mapeditor/document/hex_geometry.h"

#include "mapeditor/document/editor_state.h"
#include "mapeditor/document/tile_metadata.h"
#include "platform/files/errors.h"
#include "platform/files/text_input.h"

namespace mapeditor {

namespace files = platform::files;

void ReadFlagPosition() {
  FlagOffsetX = 20;
  FlagOffsetY = 30;
  files::TextInput in;
  if (!in.Open("\\flags.xy")) return;
  try {
    const uint8_t x = in.ReadByte();
    const uint8_t y = in.ReadByte();
    FlagOffsetX = x;
    FlagOffsetY = y;
  } catch (const files::FileFormatError&) {
    // A short file or a value outside a byte keeps the defaults.
  }
}

void ReadHexGeometry() {
  TileWidth = 60;
  TileHeight = 50;
  HexEdgeWidth = 30;
  files::TextInput in;
  if (in.Open("\\data\\hex_info.txt")) {
    try {
      in.Skip();
      const int16_t w = in.ReadInt();
      in.Skip();
      const int16_t h = in.ReadInt();
      in.Skip();
      const int16_t e = in.ReadInt();
      // Every drawing divides by these; an impossible geometry keeps the defaults.
      if (w >= 2 && h >= 2 && e >= 0 && e < w) {
        TileWidth = w;
        TileHeight = h;
        HexEdgeWidth = e;
      }
    } catch (const files::FileFormatError&) {
    }
  }
  // With the defaults the slant is (60 - 30) / 2 = 15 pixels and the column pitch 30 + 15 = 45.
  HexSlantPixels = static_cast<int16_t>((TileWidth - HexEdgeWidth) / 2);
  HexRowPixels = TileHeight;
  HexColPixels = static_cast<int16_t>(HexEdgeWidth + HexSlantPixels);
}

int StartingTile() {
  int tile = 0;
  for (int t = 0; t <= TileCount; ++t)
    if (TerrainOfTile(t) == kTerrainPlain && RoadMarkOfTile(t) == 0) tile = t;
  return tile;
}

}  // namespace mapeditor
