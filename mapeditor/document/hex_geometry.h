#pragma once
// The hex geometry files the editor reads at start-up: "\\flags.xy" (where the ownership
// flag sits in a hex) and "\\data\\hex_info.txt" (tile width, tile height, width of a
// hex's flat top edge), and the tile a blank map is filled with.

namespace mapeditor {

// FlagOffsetX and FlagOffsetY from "\flags.xy"; 20 and 30 when it is missing, short or
// holds a value outside 0 to 255.
void ReadFlagPosition();
// TileWidth, TileHeight and HexEdgeWidth from "\data\hex_info.txt" (60, 50 and 30 when
// it is missing, short or holds an impossible geometry), then the derived pitches.
void ReadHexGeometry();
// The tile a blank map is filled with: the last road-free tile of terrain 1, else 0.
int StartingTile();

}  // namespace mapeditor
