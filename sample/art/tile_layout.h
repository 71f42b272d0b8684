#pragma once
// What each cell of the terrain tile sheet shows: the layout behind tile_catalogue.h,
// read by the sheet painter and the map-editor metadata writer.

#include <vector>

namespace sample::art {

enum class TileKind {
  Plain,        // a terrain tile; variant selects the drawing
  Road,         // clear ground with a road; mask = road sides
  River,        // a river; mask = water sides
  Bridge,       // a river with a road across; mask = road sides, mask2 = river sides
  Canal,        // a straight canal; mask = its two sides
  CanalBridge,  // a canal with a road across; mask = canal sides, mask2 = road sides
  Coast,        // sea with shore; mask = sides whose neighbour is sea
  Massif,       // part of a large mountain range; variant = index into kMassifTiles
};

struct TileDef {
  TileKind kind = TileKind::Plain;
  int terrain = 0;
  int variant = 0;
  int mask = 0;
  int mask2 = 0;
  int roadSides = 0;  // side mask written to roadinfo.dat
  bool random = false;
};

// Every cell of the sheet, tile 0 first.
const std::vector<TileDef>& TileLayout();

}  // namespace sample::art
