/*
 * Tests that the hex shape tiles the map, that the catalogue's lookups agree with its records, and
 * that the painted sheet and its seasonal versions keep their colour rules. The catalogue cases
 * ask for a tile by terrain or side mask and then read that tile's record back, so the two must
 * match. The sheet case paints once and derives the winter, mud, dark and red sheets from that one
 * picture, so differences between them come from the season step.
 */
#include "sample/art/tile_sheet.h"

#include <gtest/gtest.h>

#include <set>

#include "sample/art/hex_shape.h"
#include "sample/art/seasonal_sheets.h"
#include "sample/art/terrain_palette.h"
#include "sample/art/tile_catalogue.h"

namespace sample::art {
namespace {

TEST(HexShape, NeighbouringHexesCoverTheMapExactlyOnce) {
  // Lay hexes out as the map does (columns 45 apart, even columns half a row lower)
  // and count the owners of every pixel in the middle of the field.
  const int cols = 6, rows = 5;
  std::vector<int> owners(400 * 400, 0);
  for (int c = 0; c < cols; ++c)
    for (int r = 0; r < rows; ++r) {
      int ox = c * kHexColStep, oy = r * kHexRowStep + (c % 2 == 0 ? kTileHeight / 2 : 0);
      for (int y = 0; y < kTileHeight; ++y)
        for (int x = 0; x < kTileWidth; ++x)
          if (InHex(x, y)) ++owners[(oy + y) * 400 + ox + x];
    }
  // Stays inside the laid field, because pixels near its rim lack some neighbours. A count of 0 is
  // a gap and 2 an overlap, so what one edge of the shape leaves out the neighbouring hex must
  // cover.
  for (int y = 60; y < 200; ++y)
    for (int x = 60; x < 200; ++x) ASSERT_EQ(owners[y * 400 + x], 1) << x << "," << y;
}

TEST(TileCatalogue, EveryNamedTileLiesOnTheSheetAndShowsItsTerrain) {
  const int n = SheetTileCount();
  EXPECT_EQ(n % kTilesPerRow, 0);
  EXPECT_GE(n, 193);  // the mountain range uses tile 192
  EXPECT_LE(n, 999);  // random tables hold three-digit tile numbers
  for (int t = 0; t < kTerrainCount; ++t) {
    ASSERT_GE(TerrainVariantCount(t), 1) << t;
    for (int v = 0; v < TerrainVariantCount(t); ++v) {
      int tile = TerrainTile(t, v);
      ASSERT_GE(tile, 0);
      ASSERT_LT(tile, n);
      EXPECT_EQ(TileTerrain(tile), t) << "terrain " << t << " variant " << v;
    }
    EXPECT_FALSE(TerrainName(t).empty());
  }
  for (int m = 0; m < 64; ++m) {
    int coast = CoastTile(m), river = RiverTile(m);
    ASSERT_TRUE(coast >= 0 && coast < n && river >= 0 && river < n) << m;
    EXPECT_EQ(TileTerrain(coast), kSea);
    EXPECT_EQ(TileTerrain(river), kRiver);
    EXPECT_EQ(TileRoadSides(river), 0);
    // Mask 0 has a coast and a river tile but no road, which the check after the loop pins to -1.
    if (m == 0) continue;
    int road = RoadTile(m);
    ASSERT_TRUE(road >= 0 && road < n);
    EXPECT_EQ(TileTerrain(road), kClear);
    EXPECT_EQ(TileRoadSides(road), m);
    EXPECT_FALSE(TileIsRandom(road));
  }
  EXPECT_EQ(RoadTile(0), -1);
  for (int terrain : {kForest, kHills, kDesert, kTundra, kRough, kSwamp, kBocage, kJungle}) {
    // The three straight axes and two of the six gentle bends: 0b000101 joins sides 0 and 2,
    // 0b010001 sides 4 and 0 across the wrap.
    for (int mask : {0b001001, 0b010010, 0b100100, 0b000101, 0b010001}) {
      int road = RoadTileOn(terrain, mask);
      ASSERT_TRUE(road >= 0 && road < n) << terrain << " " << mask;
      EXPECT_EQ(TileTerrain(road), terrain);
      EXPECT_EQ(TileRoadSides(road), mask);
    }
    EXPECT_EQ(RoadTileOn(terrain, 0b000011), -1);  // no sharp bends off clear ground
  }
  EXPECT_EQ(RoadTileOn(kClear, 0b000011), RoadTile(0b000011));
  EXPECT_EQ(RoadTileOn(kSea, 0b001001), -1);
  for (int axis : {0b001001, 0b010010, 0b100100}) {
    int b = BridgeTileAny(axis);
    ASSERT_TRUE(b >= 0 && b < n);
    EXPECT_EQ(TileTerrain(b), kRiver);
    EXPECT_EQ(TileRoadSides(b), axis);
    EXPECT_EQ(TileTerrain(CanalTile(axis)), kCanal);
    EXPECT_EQ(TileRoadSides(CanalTile(axis)), 0);
    // The road on a canal bridge runs along another axis than the canal's mask passed in, so only
    // its presence is tested.
    EXPECT_NE(TileRoadSides(CanalBridgeTile(axis)), 0);
  }
  EXPECT_EQ(BridgeTile(0b001001, 0b000110), -1);  // both river sides on one flank
  // A road on sides 0 and 3 has sides 1 and 2 on one flank, 4 and 5 on the other; a river on 1 and
  // 4 crosses it.
  EXPECT_EQ(TileTerrain(BridgeTile(0b001001, 0b010010)), kRiver);
  for (int side = 0; side < 6; ++side) {
    // With one side open just one harbour qualifies, and the loop finds its variant to confirm
    // that it faces that side.
    int port = PortTile(1 << side);
    EXPECT_EQ(TileTerrain(port), kPort);
    bool found = false;
    for (int v = 0; v < TerrainVariantCount(kPort); ++v)
      if (TerrainTile(kPort, v) == port) found = PortSide(v) == side;
    EXPECT_TRUE(found) << "port facing side " << side;
  }
  for (int t : kMassifTiles) {
    EXPECT_EQ(TileTerrain(t), kMountains) << t;
    EXPECT_FALSE(TileIsRandom(t));
  }
  // Each tile number names one cell.
  std::set<int> seen;
  // Roads and rivers share one set, so a number reused within either group or across them makes
  // the insert fail.
  for (int m = 1; m < 64; ++m) EXPECT_TRUE(seen.insert(RoadTile(m)).second);
  for (int m = 0; m < 64; ++m) EXPECT_TRUE(seen.insert(RiverTile(m)).second);
}

TEST(TileCatalogue, DirectionsAndSidesConvertBothWays) {
  // Entry 0 is filler, since directions count from 1.
  const int sideOf[7] = {-1, 2, 3, 4, 5, 0, 1};  // 1 south-east ... 5 north, 6 north-east
  for (int d = 1; d <= 6; ++d) {
    EXPECT_EQ(SideForDirection(d), sideOf[d]);
    EXPECT_EQ(DirectionForSide(SideForDirection(d)), d);
  }
}

TEST(TileSheet, TilesAreBlackOutsideTheirHexAndFollowTheSeasonRules) {
  Surface sheet = PaintTileSheet();
  ASSERT_EQ(sheet.Width(), SheetWidth());
  ASSERT_EQ(sheet.Height(), SheetHeight());
  int inside = 0, blackInside = 0;
  for (int t = 0; t < SheetTileCount(); t += 7) {
    int ox = (t % kTilesPerRow) * kTileWidth, oy = (t / kTilesPerRow) * kTileHeight;
    for (int y = 0; y < kTileHeight; ++y)
      for (int x = 0; x < kTileWidth; ++x) {
        Rgb p = Get(sheet, ox + x, oy + y);
        if (!InHex(x, y)) {
          ASSERT_EQ(p, kBlack) << "tile " << t << " at " << x << "," << y;
        } else {
          ++inside;
          blackInside += p == kBlack;
        }
      }
  }
  EXPECT_LT(blackInside, inside / 100);  // the pictures fill their hexes
  // The seasonal siblings follow the colour rules pixel by pixel.
  Surface winter = WinterSheet(sheet), mud = MudSheet(sheet), dark = DarkenSheet(sheet),
          red = RedSheet(sheet);
  // Both count sampled pixels, one in nine of the sheet, and keep the colour checks from passing
  // merely because the key colours never occur.
  int keyPixels = 0, mudPixels = 0;
  for (int y = 0; y < sheet.Height(); y += 3)
    for (int x = 0; x < sheet.Width(); x += 3) {
      Rgb p = Get(sheet, x, y);
      if (p == kWinterKey) {
        ++keyPixels;
        ASSERT_EQ(Get(winter, x, y), kWhite);
      } else {
        ASSERT_EQ(Get(winter, x, y), p);
      }
      if (p == kMud[1]) {
        ++mudPixels;
        EXPECT_EQ(Get(mud, x, y), MakeRgb(134, 123, 71));
      }
      EXPECT_EQ(Get(red, x, y), p & 0xFF0000);
      // The cast drops the fraction: 255 * 0.75 = 191.25 gives 191.
      EXPECT_EQ(RedOf(Get(dark, x, y)), static_cast<int>(RedOf(p) * 0.75));
    }
  EXPECT_GT(keyPixels, 1000);  // open ground turns white in winter
  EXPECT_GT(mudPixels, 100);   // tracks turn to mud
  // Colour rules of the editor: white stays white in winter, darkens to 191.
  Surface one(1, 1);
  one.Row(0)[0] = kWhite;
  EXPECT_EQ(Get(DarkenSheet(one), 0, 0), MakeRgb(191, 191, 191));
  one.Row(0)[0] = MakeRgb(179, 179, 115);
  EXPECT_EQ(Get(MudSheet(one), 0, 0), MakeRgb(100, 100, 64));
  // Mud comes first, then darkening: 179 becomes 100 and then 75, 115 becomes 64 and then 48.
  EXPECT_EQ(Get(DarkenSheet(MudSheet(one)), 0, 0), MakeRgb(75, 75, 48));
}

}  // namespace
}  // namespace sample::art
