#pragma once
// Map-wide tiling passes of the Tiles and Options menus that go beyond re-choosing
// single tiles: the mountain massifs, tiles from terrain and terrain from tiles,
// scattered woods, the road links of the whole map and the mountain memorising. They
// change the map arrays only; the menu handlers take the Undo point and redraw.

#include <cstdint>

namespace mapeditor {

// Tiles, "auto redraw Mountains": around every mountain hex of the default area that
// shows one of the two massif centre tiles, the mountain neighbours get the massif's
// fixed tiles (two walks, the second around the centres the first one left).
void AutoRedrawMountains();
// Gives hex (x, y) the first tile of its terrain: a road tile when the hex has links
// (cities, airfields, ports and the sea count as unlinked), else a random tile of the
// terrain's table. A terrain without such a tile leaves the hex alone.
void NewTile(int16_t x, int16_t y);
// Tiles, "Redraw Map based on Terrain": every hex whose tile lies outside the sheet or
// shows another terrain than the hex gets a new tile (NewTile).
void UpdateTiles();
// Options, "Rebuild Terrain based on Tiles": every hex takes the terrain of its tile.
void TerrainFromTiles();
// Options, "Scattered Woods": one in twenty plain hexes without road tiles, drawn at
// random, is tiled as a wood by the automatic tile choice.
void ScatterWoods();
// Every hex of the map chosen again: road tiles by the road patterns, all others by the
// automatic tile choice under the terrain of the tile they show.
void AutoTileWholeMap();
// Options, "Fill in Possible Road connections": the road links of every hex from its
// tile, then every road link that the neighbour does not answer is dropped. Rail links
// painted by hand stay.
void FillRoadConnections();
// Options, "Memorise Mountain Patterns": the mountain tiles of the map through the tile
// family of the mountain terrain, the water tiles through the river family.
void MemoriseMountainPatterns();

}  // namespace mapeditor
