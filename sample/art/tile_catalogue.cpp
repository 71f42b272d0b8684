/*
 * Gives each picture of the terrain sheet its tile number and finds the tile for a terrain, road,
 * river, coast, bridge, canal or port. One constructor places the tiles in a fixed order and
 * records their numbers in tables, which the functions at the end only read. In side masks bit s
 * stands for side s, with 0 north and 3 south. A search without a matching tile gives -1, except
 * that TerrainTile throws and PortTile falls back to the first harbour.
 */
#include "sample/art/tile_catalogue.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

#include "sample/art/tile_layout.h"

namespace sample::art {

namespace {

// Plain tiles per terrain, in the order the first four sheet rows hold them.
struct PlainBlock {
  int terrain;
  int count;
};
constexpr PlainBlock kPlainBlocks[] = {
    {kClear, 9},  {kForest, 7},                                                 // row 0
    {kHills, 4},  {kMountains, 4}, {kRough, 3}, {kFortified, 2}, {kBocage, 3},  // row 1
    {kSea, 4},    {kLake, 2},      {kSwamp, 3}, {kJungle, 3},    {kTundra, 4},  // row 2
    {kDesert, 3}, {kCity, 4},      {kTown, 3},  {kAirfield, 3},  {kPort, 3},    // row 3
};

// Entry a joins side a and its opposite, a + 3, so the index doubles as the lower side.
constexpr int kAxisMasks[3] = {0b001001, 0b010010, 0b100100};

int Opposite(int side) {
  return (side + 3) % 6;
}

// Terrains that have road tiles besides clear ground, and the road shapes they have.
constexpr int kRoadTerrains[] = {kForest, kHills, kDesert, kTundra,
                                 kRough,  kSwamp, kBocage, kJungle};
// Three straight roads, then six bends whose sides lie two apart. The modulo wraps the last bends:
// s = 4 joins sides 4 and 0, 0b010001. Adjacent sides are left out, so RoadTileOn finds no such
// tile off clear ground.
std::vector<int> RoadOnMasks() {
  std::vector<int> masks;
  for (int s = 0; s < 3; ++s) masks.push_back((1 << s) | (1 << (s + 3)));
  for (int s = 0; s < 6; ++s) masks.push_back((1 << s) | (1 << ((s + 2) % 6)));
  return masks;
}

struct Layout {
  std::vector<TileDef> tiles;
  std::array<std::vector<int>, kTerrainCount> plain;
  std::array<int, 64> road{}, river{}, coast{};
  std::vector<std::array<int, 3>> bridges;  // road mask, river mask, tile
  std::array<int, 3> canal{}, canalBridge{};
  std::vector<std::array<int, 3>> roadsOn;  // terrain, side mask, tile

  // The order of the blocks below is the numbering. Moving or resizing one shifts tiles placed
  // after it, and a stored tile number could then name another picture.
  Layout() {
    road.fill(-1);
    river.fill(-1);
    coast.fill(-1);
    std::vector<TileDef> order;
    std::vector<bool> taken;
    // Fixed cells of the mountain massif first, then everything else in order into the
    // free cells.
    auto place = [&](const TileDef& t) -> int {
      // Takes the lowest free cell, or adds one at the end when none is free. The vectors taken
      // and tiles grow together, so one index serves both.
      size_t n = 0;
      while (n < taken.size() && taken[n]) ++n;
      if (n == taken.size()) {
        taken.push_back(false);
        tiles.emplace_back();
      }
      taken[n] = true;
      tiles[n] = t;
      return static_cast<int>(n);
    };
    auto placeAt = [&](int n, const TileDef& t) {
      while (static_cast<int>(taken.size()) <= n) {
        taken.push_back(false);
        tiles.emplace_back();
      }
      taken[n] = true;
      tiles[n] = t;
    };
    // Reserved first because their numbers are fixed. Cells skipped on the way stay free: number 5
    // on an empty sheet makes cells 0 to 5, and place later fills 0 to 4.
    for (int k = 0; k < 10; ++k) {
      TileDef t;
      t.kind = TileKind::Massif;
      t.terrain = kMountains;
      t.variant = k;
      placeAt(kMassifTiles[k], t);
    }
    for (const PlainBlock& b : kPlainBlocks) {
      for (int v = 0; v < b.count; ++v) {
        TileDef t;
        t.terrain = b.terrain;
        t.variant = v;
        t.random = true;
        if (b.terrain == kSea) {
          t.kind = TileKind::Coast;
          t.mask = 63;
        }
        // Cities, airfields and ports link by every side in the map editor; their
        // pictures show streets towards every side, so no road sides are recorded.
        plain[b.terrain].push_back(place(t));
      }
    }
    // Stops short of 63, sea on all sides, which the first plain sea tile already shows; the
    // assignment after the loop relies on the plain blocks having been placed.
    for (int m = 0; m < 63; ++m) {
      TileDef t;
      t.kind = TileKind::Coast;
      t.terrain = kSea;
      t.mask = m;
      coast[m] = place(t);
    }
    coast[63] = plain[kSea][0];
    for (int m = 1; m < 64; ++m) {
      TileDef t;
      t.kind = TileKind::Road;
      t.terrain = kClear;
      t.mask = m;
      t.roadSides = m;
      road[m] = place(t);
    }
    for (int m = 0; m < 64; ++m) {
      TileDef t;
      t.kind = TileKind::River;
      t.terrain = kRiver;
      t.mask = m;
      river[m] = place(t);
    }
    // Bridges: a road along each axis over a river entering once on each flank.
    for (int a = 0; a < 3; ++a) {
      // For axis 0 the road joins sides 0 and 3, the flanks are {1, 2} and {4, 5}, and four river
      // masks result. The first, sides 1 and 4, is a straight river; BridgeTileAny returns the
      // first of its axis.
      int s0 = a, s1 = Opposite(a);
      int right[2] = {(s0 + 1) % 6, (s0 + 2) % 6};
      int left[2] = {(s1 + 1) % 6, (s1 + 2) % 6};
      for (int r : right) {
        for (int l : left) {
          TileDef t;
          t.kind = TileKind::Bridge;
          t.terrain = kRiver;
          t.mask = kAxisMasks[a];
          t.mask2 = (1 << r) | (1 << l);
          t.roadSides = kAxisMasks[a];
          bridges.push_back({t.mask, t.mask2, place(t)});
        }
      }
    }
    for (int a = 0; a < 3; ++a) {
      TileDef t;
      t.kind = TileKind::Canal;
      t.terrain = kCanal;
      t.mask = kAxisMasks[a];
      t.variant = a;
      t.random = false;
      canal[a] = place(t);
    }
    for (int a = 0; a < 3; ++a) {
      TileDef t;
      t.kind = TileKind::CanalBridge;
      t.terrain = kCanal;
      t.mask = kAxisMasks[a];
      // The road takes the next axis, wrapping from 2 to 0, while the tile is filed under the
      // canal's axis.
      t.mask2 = kAxisMasks[(a + 1) % 3];
      t.roadSides = t.mask2;
      canalBridge[a] = place(t);
    }
    // Ports facing north, north-east and north-west (the first three face south,
    // south-east and south-west).
    for (int v = 3; v < 6; ++v) {
      // The position in plain[kPort] must equal the variant, because PortTile hands that position
      // to PortSide.
      TileDef t;
      t.terrain = kPort;
      t.variant = v;
      t.random = true;
      plain[kPort].push_back(place(t));
    }
    // Roads through other terrains: straight on and the gentle bends.
    for (int terrain : kRoadTerrains) {
      for (int m : RoadOnMasks()) {
        TileDef t;
        t.kind = TileKind::Road;
        t.terrain = terrain;
        t.mask = m;
        t.roadSides = m;
        roadsOn.push_back({terrain, m, place(t)});
      }
    }
    // Fill the last sheet row with further clear and forest tiles.
    int v = static_cast<int>(plain[kClear].size());
    while (tiles.size() % kTilesPerRow != 0 ||
           std::find(taken.begin(), taken.end(), false) != taken.end()) {
      TileDef t;
      t.terrain = (v % 2 == 0) ? kClear : kForest;
      t.variant = static_cast<int>(plain[t.terrain].size());
      t.random = true;
      plain[t.terrain].push_back(place(t));
      ++v;
    }
    // Rivers, canals and lakes also answer for their plain tiles.
    plain[kRiver] = {river[0b001001], river[0b010010], river[0b100100]};
    // Rivers and canals have no plain block, so without these lists TerrainTile would throw for
    // them.
    plain[kCanal] = {canal[0], canal[1], canal[2]};
  }
};

// Built on the first call and constant afterwards. The constructor must not call the lookups
// below, since they would enter this initialisation again.
const Layout& TheLayout() {
  static const Layout layout;
  return layout;
}

int AxisIndex(int mask) {
  for (int a = 0; a < 3; ++a)
    if (kAxisMasks[a] == mask) return a;
  return -1;
}

// Indexed by terrain code, as is the colour table after it, so both must keep the order of the
// codes.
constexpr std::string_view kNames[kTerrainCount] = {
    "Sea",   "Clear",  "River",  "Mountains", "Hills", "City",  "Airfield",
    "Swamp", "Forest", "Town",   "Bocage",    "Lake",  "Canal", "Desert",
    "Port",  "Rough",  "Jungle", "Fortified", "Tundra"};

constexpr uint32_t kDots[kTerrainCount] = {0x3868B0, 0xD8D090, 0x4C8CE0, 0x8C7460, 0xB8A870,
                                           0xB03030, 0x808080, 0x6C8C6C, 0x3C7C34, 0xC06858,
                                           0x7CA050, 0x5890D8, 0x5078B8, 0xE8D498, 0x904060,
                                           0xA89878, 0x28683C, 0x705850, 0xE8ECEC};

}  // namespace

const std::vector<TileDef>& TileLayout() {
  return TheLayout().tiles;
}

std::string_view TerrainName(int code) {
  return code >= 0 && code < kTerrainCount ? kNames[code] : std::string_view();
}

uint32_t TerrainDotColour(int code) {
  return code >= 0 && code < kTerrainCount ? kDots[code] : 0;
}

int SheetTileCount() {
  return static_cast<int>(TheLayout().tiles.size());
}
int SheetRows() {
  return SheetTileCount() / kTilesPerRow;
}

int TerrainVariantCount(int code) {
  if (code < 0 || code >= kTerrainCount) return 0;
  return static_cast<int>(TheLayout().plain[code].size());
}

// Wraps the variant in both directions: with 3 tiles, 4 gives 1, and -1 stays -1 after the modulo
// and then becomes 2. A count of zero must be caught before the division.
int TerrainTile(int code, int variant) {
  int n = TerrainVariantCount(code);
  if (n == 0) throw std::out_of_range("no tile for terrain code " + std::to_string(code));
  variant %= n;
  if (variant < 0) variant += n;
  return TheLayout().plain[code][variant];
}

// Outside the sheet the answer is 0, which is also a valid terrain code.
int TileTerrain(int tile) {
  if (tile < 0 || tile >= SheetTileCount()) return 0;
  return TheLayout().tiles[tile].terrain;
}

int TileRoadSides(int tile) {
  if (tile < 0 || tile >= SheetTileCount()) return 0;
  return TheLayout().tiles[tile].roadSides;
}

bool TileIsRandom(int tile) {
  if (tile < 0 || tile >= SheetTileCount()) return false;
  return TheLayout().tiles[tile].random;
}

int RoadTile(int mask) {
  return mask >= 1 && mask < 64 ? TheLayout().road[mask] : -1;
}
int RoadTileOn(int terrain, int mask) {
  if (terrain == kClear) return RoadTile(mask);
  for (const auto& r : TheLayout().roadsOn)
    if (r[0] == terrain && r[1] == mask) return r[2];
  return -1;
}

int PortSide(int variant) {
  constexpr int kSides[6] = {3, 2, 4, 0, 1, 5};
  return kSides[((variant % 6) + 6) % 6];
}

int PortTile(int seaMask) {
  // Prefer the harbour on the open side with the most sea around it.
  int best = -1, bestScore = -1;
  // Scores 2 for an open side plus 1 for each neighbouring side that is sea. Mask 0b001110 gives 3
  // for side 3, 4 for side 2 and 3 for side 1, so the harbour on side 2 wins. Ties keep the lower
  // variant.
  for (int v = 0; v < TerrainVariantCount(kPort); ++v) {
    int side = PortSide(v);
    if (!(seaMask & (1 << side))) continue;
    int score = 2 + ((seaMask >> ((side + 1) % 6)) & 1) + ((seaMask >> ((side + 5) % 6)) & 1);
    if (score > bestScore) {
      bestScore = score;
      best = TerrainTile(kPort, v);
    }
  }
  return best >= 0 ? best : TerrainTile(kPort, 0);
}

int RiverTile(int mask) {
  return mask >= 0 && mask < 64 ? TheLayout().river[mask] : -1;
}
int CoastTile(int mask) {
  return mask >= 0 && mask < 64 ? TheLayout().coast[mask] : -1;
}

int BridgeTile(int roadMask, int riverMask) {
  for (const auto& b : TheLayout().bridges)
    if (b[0] == roadMask && b[1] == riverMask) return b[2];
  return -1;
}

int BridgeTileAny(int roadMask) {
  for (const auto& b : TheLayout().bridges)
    if (b[0] == roadMask) return b[2];
  return -1;
}

int CanalTile(int axisMask) {
  int a = AxisIndex(axisMask);
  return a < 0 ? -1 : TheLayout().canal[a];
}

// The mask is the canal's axis; TileRoadSides tells the road's.
int CanalBridgeTile(int axisMask) {
  int a = AxisIndex(axisMask);
  return a < 0 ? -1 : TheLayout().canalBridge[a];
}

}  // namespace sample::art
