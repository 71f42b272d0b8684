#pragma once
// The hex geometry file "\data\hex_info.txt": five pairs of a label and a value (tile
// width, tile height, width of a hex's flat top side, unit counter width and height),
// checked against the sizes the map drawing can use before a game starts on them.

#include <string>

namespace game {

// The five values of the file, in pixels; the defaults are those of a missing file.
struct HexGeometryValues {
  int tileWidth = 60;
  int tileHeight = 50;
  int topSide = 30;
  int iconWidth = 60;
  int iconHeight = 50;
};

// The sizes a tile and a counter may have: a tile at least 2 by 2 pixels with a top
// side from 0 to one less than its width (as the map editor requires), a counter at
// least 1 by 1 (as the equipment editor requires), and neither above 1000 pixels, so
// that the map buffers and the steps derived from them stay small and positive.
constexpr int kMinTileSize = 2;
constexpr int kMinIconSize = 1;
constexpr int kMaxGeometrySize = 1000;

// Reads "\data\hex_info.txt" into values: each value is the leading number of its item
// rounded to the nearest whole number (halves to the even one), 0 when the item has
// none; a missing file or one that ends early keeps the defaults of the values not
// read. Returns false, with values left at their defaults and problem holding a message
// that names the file and the sizes it may hold, when a value lies outside them.
bool ReadHexGeometryFile(HexGeometryValues& values, std::string& problem);

}  // namespace game
