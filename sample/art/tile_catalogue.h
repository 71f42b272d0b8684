#pragma once
// The numbering of the terrain tile sheet of the sample installation.
//
// The sheet ("\bmp\mapl.bmp" and its six seasonal siblings) is a grid of tiles
// kTileWidth x kTileHeight pixels, kTilesPerRow tiles to a row: tile n sits in sheet
// column n % 16 and sheet row n / 16. Everything that writes tile numbers (maps,
// tiletype.dat, hexdata.txt, the map editor's pattern files) takes them from here.
//
// Hex sides are numbered clockwise from the top, as the map editor's per-tile files
// count them: side 0 north, 1 north-east, 2 south-east, 3 south, 4 south-west,
// 5 north-west. A side mask has bit s set for side s. The map's link directions 1 to 6
// (1 south-east, 2 south, 3 south-west, 4 north-west, 5 north, 6 north-east) convert
// with SideForDirection / DirectionForSide.

#include <cstdint>
#include <string_view>

namespace sample::art {

// Hex geometry, written to data\hex_info.txt: tile width and height, the width of the
// flat top edge, and the unit counter cell.
inline constexpr int kTileWidth = 60;
inline constexpr int kTileHeight = 50;
inline constexpr int kHexTopWidth = 30;
inline constexpr int kUnitIconWidth = 60;
inline constexpr int kUnitIconHeight = 50;
// Distance between hex columns: top width + (tile width - top width) / 2.
inline constexpr int kHexColStep = kHexTopWidth + (kTileWidth - kHexTopWidth) / 2;
inline constexpr int kHexRowStep = kTileHeight;
inline constexpr int kTilesPerRow = 16;

// Terrain codes (layer 0 of a hex). The names are the ones the terrain list carries.
enum TerrainCode : int {
  kSea = 0,
  kClear = 1,
  kRiver = 2,
  kMountains = 3,
  kHills = 4,
  kCity = 5,
  kAirfield = 6,
  kSwamp = 7,
  kForest = 8,
  kTown = 9,
  kBocage = 10,
  kLake = 11,
  kCanal = 12,
  kDesert = 13,
  kPort = 14,
  kRough = 15,
  kJungle = 16,
  kFortified = 17,
  kTundra = 18,
};
inline constexpr int kTerrainCount = 19;

// Display name of a terrain code ("Sea", "Clear", ...); empty for an unknown code.
std::string_view TerrainName(int terrainCode);
// Colour of the terrain's dot on the strategic and jump maps, 0xRRGGBB.
uint32_t TerrainDotColour(int terrainCode);

// Sheet size.
int SheetTileCount();  // number of tiles on the sheet (the highest tile number + 1)
int SheetRows();       // SheetTileCount() / kTilesPerRow, the sheet is always full
inline int SheetWidth() {
  return kTilesPerRow * kTileWidth;
}
inline int SheetHeight() {
  return SheetRows() * kTileHeight;
}

// Plain tiles of a terrain: variant 0 .. TerrainVariantCount - 1. Every terrain code
// has at least one. For the sea these are open-water tiles; for rivers, canals and
// lakes tiles that stand alone. Variants may be placed at random (randomtile.dat).
int TerrainVariantCount(int terrainCode);
int TerrainTile(int terrainCode, int variant);  // variant is taken modulo the count

// What the sheet says about a tile (any tile 0 .. SheetTileCount() - 1).
int TileTerrain(int tile);    // terrain code shown (tiletype.dat)
int TileRoadSides(int tile);  // side mask of road exits (roadinfo.dat), 0 for none
bool TileIsRandom(int tile);  // may be placed at random (randomtile.dat)

// Roads on clear ground: a road from the hex centre out through each side of the mask
// (1 .. 63). Returns -1 for mask 0.
int RoadTile(int sideMask);
// Roads through other terrains: forest, hills, desert, tundra, rough, swamp, bocage and
// jungle have a road straight across (sides s and s + 3) and along each gentle bend
// (sides s and s + 2); clear ground has every shape. Returns -1 when the terrain has
// no tile for that shape.
int RoadTileOn(int terrainCode, int sideMask);
// Rivers (terrain kRiver): water from the centre out through each side of the mask
// (1 .. 63); mask 0 gives a pond-like river tile. The river family of the map editor
// links a river to neighbours of terrain 2, 11 and 12.
int RiverTile(int sideMask);
// A bridge: a road straight across the hex between two opposite sides (roadMask is
// one of 0b001001 N-S, 0b010010 NE-SW, 0b100100 SE-NW) over a river that enters by one
// side on each flank of the road (riverMask: exactly one side on each flank). Returns
// -1 when no such tile exists; BridgeTileAny(roadMask) always answers for a valid road.
int BridgeTile(int roadMask, int riverMask);
int BridgeTileAny(int roadMask);
// Canals (terrain kCanal): straight canals between two opposite sides (mask as for a
// bridge road), and their bridges (a road across the canal).
int CanalTile(int axisMask);
int CanalBridgeTile(int canalAxisMask);
// Coast: a sea tile whose shore follows the land neighbours. seaMask has bit s set when
// the neighbour on side s is sea or port (or off the map); 63 is open sea.
int CoastTile(int seaMask);
// Ports: the harbour basin of port variant v lies towards side PortSide(v);
// PortTile picks the port whose basin faces one of the sea sides (seaMask as for
// CoastTile), the first variant when none does.
int PortSide(int variant);
int PortTile(int seaMask);
// Mountain ranges: tiles 75, 76, 78, 86, 90, 94, 104, 105, 115 and 192 are the parts of
// a large massif drawn around the centre tiles 86 and 94 (the map editor's
// "auto redraw Mountains" puts them around those centres). MassifTile(k) lists them.
inline constexpr int kMassifTiles[10] = {86, 94, 75, 76, 78, 90, 104, 105, 115, 192};
inline constexpr int kMassifCentreA = 86;
inline constexpr int kMassifCentreB = 94;

// Directions of the map's link layers (1..6) to hex sides (0..5) and back.
inline int SideForDirection(int direction) {
  return (direction + 1) % 6;
}
inline int DirectionForSide(int side) {
  return side + 5 > 6 ? side - 1 : side + 5;
}

}  // namespace sample::art
