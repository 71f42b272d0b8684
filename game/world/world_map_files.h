#pragma once
// Readers of the two map layouts of a world: the sector map that the map editor writes
// into worldsectors (W + 1 by H + 1 hexes, with its objective table) and the window map
// file that the build writes into world (3W + 1 by 3H + 1 hexes, with its objective
// and airfield tables). Both read the whole file into a value first and check it, so
// that a damaged file changes no table of the game.

#include <cstdint>
#include <string>

#include "platform/basic/array.h"

namespace platform::files {
class BinaryFile;
}

namespace game {

// The layers and tables shared by both layouts, indexed (column, row[, layer]).
struct WorldMapLayers {
  std::string tag;  // the 8-character tag at the start of the file
  int16_t version = 0;
  int maxCol = 0;
  int maxRow = 0;
  platform::basic::Array<uint8_t> layers;  // (col, row, 0..6) terrain and hex sides
  platform::basic::Array<int16_t> tile;
  platform::basic::Array<uint8_t> owner;  // (col, row, 0..1) owner nation and feature
  platform::basic::Array<int16_t> deployment;
  platform::basic::Array<int16_t> landmass;
  int objectiveCount = 0;
  platform::basic::Array<int16_t> objectives;  // (0..count, 0..5)
};

struct WindowMapData : WorldMapLayers {
  int airfieldCount = 0;
  platform::basic::Array<int16_t> airfields;  // (0..count, 0..3)
};

// Reads a sector map of maxCol x maxRow hexes (the sector size: W and H). Whatever
// follows the objective table is not read. False, with error naming the file, when
// the file is short, of another size, or names an objective off the sector.
bool ReadSectorMapFile(platform::files::BinaryFile& f, int maxCol, int maxRow, WorldMapLayers& out,
                       std::string& error);
// Reads a window map file of maxCol x maxRow hexes (3W and 3H). False, with error
// naming the file, when the file is short, of another size, names an objective or
// airfield off the window, or two objectives on one hex.
bool ReadWindowMapFile(platform::files::BinaryFile& f, int maxCol, int maxRow, WindowMapData& out,
                       std::string& error);

}  // namespace game
