#pragma once
// Automatic tile choice and tile patterns: the procedures that painting, the keys and
// the bulk commands of the map editor call.

#include <cstdint>
#include <functional>

#include "mapeditor/document/hex_sides.h"

namespace mapeditor {

// Replaces SelectedTile by a random tile of the same terrain, from the terrain's
// random table "\mapedit\NNN.rnd" (records of a three-digit tile number and CR LF);
// without a table SelectedTile stays as it is.
void randomtile();
// Memorise a painted tile for the neighbourhood of hex (x, y).
void NewRoadPattern(int16_t x, int16_t y, int16_t tile);
void NewPattern(int16_t x, int16_t y, int16_t tile);
// The road tile the road sides of hex (x, y) call for; -1 when no pattern gives one.
void CheckRoads(int16_t x, int16_t y, int16_t& result);
// The forest tile the forest neighbours of hex (x, y) call for, from the forest
// patterns; -1 when none of the hex's terrain is filed there.
void CheckForests(int16_t x, int16_t y, int16_t& result);
// A tile of SelectedTile's terrain that fits the neighbours of hex (x, y); -1 when none.
void AutoDrawTile(int16_t x, int16_t y, int16_t& result);
// Key F8: memorise the forest tile patterns of the visible area.
void MemoriseAreaPatterns();
// The writers of the tile, river and bridge families.
void SavePattern(int16_t x, int16_t y, int16_t tile);
void NewRiverPattern(int16_t x, int16_t y, int16_t tile);
void NewBridgePattern(int16_t x, int16_t y, int16_t tile);
// The writer of the forest family; tiles of other terrains are not memorised.
void NewForestPattern(int16_t x, int16_t y, int16_t tile);
// The area of the map-wide passes: the whole map when DefaultAreaWholeMap is on, else
// the view and one more column and row, cut at the map's edge.
void DefaultArea(int& c0, int& c1, int& r0, int& r1);
// Tiles, "auto redraw Roads": every road tile of the area chosen again by CheckRoads.
void AutoRedrawRoads();
// Tiles, "auto redraw Terrain": every hex of the area not of terrain 1 chosen again by
// AutoDrawTile under the terrain of its present tile.
// afterColumn, when given, runs after each column with the column and the row after
// the area's last row.
void AutoRedrawTerrain(const std::function<void(int column, int rowAfter)>& afterColumn = {});
// Tiles, "auto redraw Forests": every forest hex of the area chosen again.
void AutoRedrawForests();
// Options, "Memorize Road Tile Patterns": every city, airfield, port and road hex of
// the map, SelectedTile left at the last tile memorised.
// afterColumn, when given, runs after each column.
void MemoriseRoadPatterns(const std::function<void(int column)>& afterColumn = {});
// Options, "Memorise River Tile Patterns": every water hex of the map.
void MemoriseRiverPatterns();
// Every hex of the map memorised under its own tile's terrain: roads through the road
// family, all other tiles through NewPattern. Fills the pattern files from a finished map.
void MemoriseMapPatterns();
// Key F6: the map section at the view as a picture.
void MapSectionToBitmap();

}  // namespace mapeditor
