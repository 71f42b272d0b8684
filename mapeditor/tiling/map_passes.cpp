/*
 * Applies tiling rules to many hexes, column by column, and writes each result straight into
 * HexTile or HexLayers, so later hexes are judged against what earlier ones became. Tile choices
 * travel through the shared SelectedTile, which is set before randomtile, AutoDrawTile or
 * SavePattern is called. Of the passes that set it, only MemoriseMountainPatterns puts the old
 * value back. Map hexes can carry tile numbers outside the sheet, hence the InSheet tests before a
 * tile's terrain is looked up.
 */
#include "mapeditor/tiling/map_passes.h"

#include <vector>

#include "mapeditor/document/editor_state.h"
#include "mapeditor/document/tile_metadata.h"
#include "mapeditor/tiling/auto_tiling.h"
#include "platform/basic/numbers.h"
#include "platform/basic/random.h"

namespace mapeditor {

namespace {

// TileCount is itself a valid tile number, so loops over the sheet run up to and including it.
bool InSheet(int tile) {
  return tile >= 0 && tile <= TileCount;
}

// The massif drawn around the two centre tiles of a mountain range: the centre, then
// the tile of each neighbour in directions 1 to 6.
struct Massif {
  int centre;
  int side[7];  // [1..6]
};
// The order of the two walks matters: the first puts 94 in direction 6 of an 86, and the second
// then finds that 94 as a centre. The tables agree where they meet, since direction 3 of the 94
// leads back to the first hex and holds 86. Neither walk writes its own centre tile, so it cannot
// spread from hexes it has just filled.
constexpr Massif kMassifWalks[2] = {
    {86, {0, 104, 115, 90, 75, 76, 94}},
    {94, {0, 192, 104, 86, 76, 78, 105}},
};

// A massif tile is written only where the tile sheet has it as a mountain tile, so a
// sheet laid out otherwise is left alone.
bool IsMountainTile(int tile) {
  return InSheet(tile) && TerrainOfTile(tile) == kTerrainMountains;
}

int16_t FirstForestTile(int16_t fallback) {
  for (int t = 0; t <= TileCount; ++t)
    if (TerrainOfTile(t) == kTerrainForest) return static_cast<int16_t>(t);
  return fallback;
}

}  // namespace

void AutoRedrawMountains() {
  int c0, c1, r0, r1;
  DefaultArea(c0, c1, r0, r1);
  AutoTileOn = kOn;
  for (const Massif& walk : kMassifWalks) {
    if (!IsMountainTile(walk.centre)) continue;
    for (int x = c0; x <= c1; ++x)
      for (int y = r0; y <= r1; ++y) {
        if (HexLayers(x, y, 0) != kTerrainMountains || HexTile(x, y) != walk.centre) continue;
        for (int d = 1; d <= 6; ++d) {
          int nx = x, ny = y;
          AdjacentHex(nx, ny, d);
          // Neighbours off the map have no tile to overwrite.
          if (!OnMap(nx, ny) || HexLayers(nx, ny, 0) != kTerrainMountains) continue;
          if (IsMountainTile(walk.side[d])) HexTile(nx, ny) = static_cast<int16_t>(walk.side[d]);
        }
      }
  }
}

void NewTile(int16_t x, int16_t y) {
  const int t = HexLayers(x, y, 0);
  const bool unlinkedTerrain =
      t == kTerrainSea || t == kTerrainCity || t == kTerrainAirfield || t == kTerrainPort;
  // A city, airfield, port or sea hex gets a tile without road mark even when roads reach it.
  const bool linked = !unlinkedTerrain && GetFirstHexSide(x, y) > 0;
  for (int i = 0; i <= TileCount; ++i) {
    if (TerrainOfTile(i) != t || RoadMarkOfTile(i) != (linked ? 1 : 0)) continue;
    if (linked) {
      HexTile(x, y) = static_cast<int16_t>(i);
    } else {
      // randomtile works on SelectedTile alone, so the tile found goes in and the random one comes
      // out there; the selection stays changed afterwards.
      SelectedTile = static_cast<int16_t>(i);
      randomtile();
      HexTile(x, y) = SelectedTile;
    }
    return;
  }
}

void UpdateTiles() {
  for (int x = 0; x <= MapMaxCol; ++x)
    for (int y = 0; y <= MapMaxRow; ++y) {
      const auto cx = static_cast<int16_t>(x), cy = static_cast<int16_t>(y);
      if (!InSheet(HexTile(x, y))) NewTile(cx, cy);
      // A tile still outside the sheet has no terrain to compare.
      if (InSheet(HexTile(x, y)) && TerrainOfTile(HexTile(x, y)) != HexLayers(x, y, 0))
        NewTile(cx, cy);
    }
}

// A tile outside the sheet has no terrain to give, so its hex keeps the terrain it has.
void TerrainFromTiles() {
  for (int x = 0; x <= MapMaxCol; ++x)
    for (int y = 0; y <= MapMaxRow; ++y)
      if (InSheet(HexTile(x, y)))
        HexLayers(x, y, 0) = static_cast<uint8_t>(TerrainOfTile(HexTile(x, y)));
}

void ScatterWoods() {
  // AutoDrawTile chooses within the terrain of SelectedTile, so a forest tile must be selected
  // before the first draw.
  SelectedTile = FirstForestTile(SelectedTile);
  for (int x = 0; x <= MapMaxCol; ++x)
    for (int y = 0; y <= MapMaxRow; ++y) {
      if (HexLayers(x, y, 0) != kTerrainPlain || !InSheet(HexTile(x, y)) ||
          RoadMarkOfTile(HexTile(x, y)) != 0)
        continue;
      // Gives 1 to 20: a draw of 0.04 becomes 1.8 and is cut to 1, a wood, while 0.05 becomes 2
      // and leaves the hex plain.
      const int r = static_cast<int>(platform::basic::Int(platform::basic::Rnd() * 20 + 1));
      if (r != 1) continue;
      int16_t result = -1;
      AutoDrawTile(static_cast<int16_t>(x), static_cast<int16_t>(y), result);
      if (!InSheet(result)) continue;
      SelectedTile = result;
      // Terrain and tile change together, so that hexes drawn later find a complete forest
      // neighbour here.
      HexLayers(x, y, 0) = static_cast<uint8_t>(TerrainOfTile(result));
      HexTile(x, y) = result;
    }
}

void AutoTileWholeMap() {
  AutoTileOn = kOn;
  // Cell (0, 0) holds the number of road tiles, which are listed from row 1 on. A table not yet
  // allocated counts as empty, and every hex then goes to AutoDrawTile.
  const int roads = RoadTileTable.IsAllocated() ? RoadTileTable(0, 0) : 0;
  for (int x = 0; x <= MapMaxCol; ++x)
    for (int y = 0; y <= MapMaxRow; ++y) {
      const auto cx = static_cast<int16_t>(x), cy = static_cast<int16_t>(y);
      int16_t result = -1;
      SelectedTile = HexTile(x, y);
      bool road = false;
      for (int i = 1; i <= roads && !road; ++i) road = RoadTileTable(i, 0) == SelectedTile;
      if (road)
        CheckRoads(cx, cy, result);
      else
        AutoDrawTile(cx, cy, result);
      if (result > -1) HexTile(x, y) = result;
    }
}

void FillRoadConnections() {
  for (int x = 0; x <= MapMaxCol; ++x)
    for (int y = 0; y <= MapMaxRow; ++y)
      ConnectRoadsKeepingRails(static_cast<int16_t>(x), static_cast<int16_t>(y));
  // This sweep must wait until the first has covered the whole map, or links to hexes not yet
  // processed would look unanswered. It drops a link only where the far side is already empty, so
  // one removal never leaves another link unanswered.
  for (int x = 0; x <= MapMaxCol; ++x)
    for (int y = 0; y <= MapMaxRow; ++y)
      for (int d = 1; d <= 6; ++d) {
        if (HexLayers(x, y, d) != kRoadLink) continue;
        int nx = x, ny = y;
        AdjacentHex(nx, ny, d);
        if (!OnMap(nx, ny)) continue;
        // The opposite side lies three directions on, wrapping after 6: side 2 faces 5, and side 5
        // faces 2 because 8 is past 6.
        const int facing = d + 3 > 6 ? d - 3 : d + 3;
        if (HexLayers(nx, ny, facing) == kNoLink) HexLayers(x, y, d) = kNoLink;
      }
}

void MemoriseMountainPatterns() {
  // The tile family files a tile under the selected tile's terrain, so each mountain
  // hex is memorised with its own tile selected; the palette's tile comes back after.
  const int16_t keep = SelectedTile;
  for (int x = 0; x <= MapMaxCol; ++x)
    for (int y = 0; y <= MapMaxRow; ++y) {
      const auto cx = static_cast<int16_t>(x), cy = static_cast<int16_t>(y);
      const int t = HexLayers(x, y, 0);
      // The hex's terrain layer decides which family memorises it, not the terrain of the tile it
      // shows.
      if (t == kTerrainMountains) {
        if (!InSheet(HexTile(x, y))) continue;
        SelectedTile = HexTile(x, y);
        SavePattern(cx, cy, HexTile(x, y));
      } else if (IsWaterTerrain(t)) {
        if (InSheet(HexTile(x, y))) NewRiverPattern(cx, cy, HexTile(x, y));
      }
    }
  SelectedTile = keep;
}

}  // namespace mapeditor
