#pragma once
// Tile metadata of the map editor: the terrain code and road mark of every tile of
// the tile sheet, the road sides of the road tiles, and the names and colours of the
// terrain codes. Filled once at start-up, after the tile palette has measured
// TileCount.

#include <cstdint>
#include <string>

#include "platform/basic/array.h"

namespace mapeditor {

namespace basic = platform::basic;

// Terrain codes the tiling tests by value, besides those of the document (sea, plain,
// city, airfield, port).
inline constexpr int kTerrainRiver = 2;
inline constexpr int kTerrainMountains = 3;
inline constexpr int kTerrainForest = 8;
inline constexpr int kTerrainLake = 11;
inline constexpr int kTerrainCanal = 12;
inline bool IsWaterTerrain(int t) {
  return t == kTerrainRiver || t == kTerrainLake || t == kTerrainCanal;
}

// Highest tile number of the sheet (tiles counted from 0), measured by the tile palette
// each time it loads the sheet.
extern int16_t TileCount;
extern basic::Array<uint8_t> TileTerrain;       // 0..TileCount: terrain code of each tile
extern basic::Array<uint8_t> TileIsRoad;        // 0..TileCount: 1 when a road leaves the tile
extern basic::Array<int16_t> RoadTileTable;     // (k, field 0..6): (0, 0) the count n; rows 1..n
extern basic::Array<std::string> TerrainNames;  // 0..MaxTerrainCode
extern basic::Array<int16_t> TerrainColour;     // (component 0..2, terrain code): blue, green, red
extern int16_t MaxTerrainCode;

// Hex sides of the per-tile files run clockwise from the north (0 north .. 5
// north-west); the map's link layers run by direction (1 south-east .. 6 north-east).
inline int DirectionOfSide(int side) {
  return side + 5 > 6 ? side - 1 : side + 5;
}

// Reads "\mapedit\tiletype.dat" (one terrain byte per tile) into TileTerrain and the
// names and colours of "\data\terrain.txt". Missing tiles read as terrain 0.
void LoadTileTypes();
// Reads "\mapedit\roadinfo.dat" (six road-side bytes per tile) into TileIsRoad and
// RoadTileTable.
void LoadRoadInfo();
// Rebuilds the random tile tables of "\mapedit\" (one ".rnd" file per terrain).
void BuildRndTables();

// The terrain code of a tile, 0 for a number outside the sheet.
int TerrainOfTile(int tile);
// The road mark of a tile, 0 for a number outside the sheet.
int RoadMarkOfTile(int tile);
// The display name of a terrain code ("" outside the table).
std::string TerrainNameOf(int code);

}  // namespace mapeditor
