#pragma once
// Import of a map of the family's first game (a KW set): the map file ".set" with its
// road links, owners and tiles, and the scenario "game0NN.scn" beside it, whose victory
// and deployment hexes are marked on the map and whose order of battle is written for
// the game as "game0NN.oob" in the program folder. KW column c becomes editor column
// c + 1; editor column 0 repeats KW column 0 without owners or marks.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/basic/array.h"

namespace mapeditor {

// A KW map as read: the highest column and row, and per hex (c, r) the six side
// links, the owner and the tile.
struct KWMap {
  int16_t maxCol = 0;
  int16_t maxRow = 0;
  platform::basic::Array<uint8_t> sides;  // (c, r, side 1..6)
  platform::basic::Array<uint8_t> owner;  // (c, r)
  platform::basic::Array<int16_t> tile;   // (c, r)
};

// The side links of a road byte: bits 128 north-west, 32 south-west, 16 south, 8
// south-east, 2 north-east, 1 north. Bits 64 and 4 (east and west, which a hex does
// not have) give no link.
void DecodeKWRoadByte(uint8_t road, uint8_t sides[7]);

// Reads a KW map file. False, with a message naming the file, when the size is
// impossible or the file ends before its last layer.
bool ParseKWMap(std::string_view bytes, std::string_view name, KWMap& out, std::string& error);

// Shows path followed by " not found." when no file of that path exists.
void CheckFileExists(const std::string& path);

// Imports the KW set at KWSetPath (scenario from LoadSaveFolder) into the document and
// writes its order of battle. Everything is read and checked first: a missing or
// damaged file is reported and the current map stays; returns false then.
bool ImportKWSetIntoDocument();

}  // namespace mapeditor
