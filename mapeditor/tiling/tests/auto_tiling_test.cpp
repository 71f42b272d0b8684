// Neighbour keys, pattern files, the memorising writers and the automatic tile choice
// on a small hand-made tile sheet and map.
#include "mapeditor/tiling/auto_tiling.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "mapeditor/document/editor_state.h"
#include "mapeditor/document/tile_metadata.h"
#include "mapeditor/tiling/patterns.h"
#include "mapeditor/tiling/tests/tiling_fixture.h"
#include "platform/basic/random.h"
#include "platform/files/install_folder.h"

namespace mapeditor {
namespace {

using testing::TilingFixture;
using testing::kPlain;
using testing::kMountain;
using testing::kRiver;
using testing::kForest;
using testing::kCity;
namespace fs = std::filesystem;

class AutoTiling : public TilingFixture {};

TEST_F(AutoTiling, NeighboursRunClockwiseFromNorth) {
  struct Case { int x, y; int want[6][2]; };
  const Case cases[] = {
      {4, 7, {{4, 6}, {5, 7}, {5, 8}, {4, 8}, {3, 8}, {3, 7}}},
      {5, 7, {{5, 6}, {6, 6}, {6, 7}, {5, 8}, {4, 7}, {4, 6}}},
      {0, 0, {{0, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}}},
  };
  for (const Case& c : cases)
    for (int p = 1; p <= 6; ++p) {
      int nx, ny;
      NeighbourAt(c.x, c.y, p, nx, ny);
      EXPECT_EQ(nx, c.want[p - 1][0]) << c.x << "," << c.y << " position " << p;
      EXPECT_EQ(ny, c.want[p - 1][1]) << c.x << "," << c.y << " position " << p;
    }
  int x = 3, y = 3;
  AdjacentHex(x, y, 0);
  AdjacentHex(x, y, 7);
  EXPECT_EQ(x * 100 + y, 303);
}

TEST_F(AutoTiling, TerrainKeysFollowEachFamilysRule) {
  // A city ring round (4, 4), a port to its south; (1, 5) is sea with land in column 0.
  for (int p = 1; p <= 6; ++p) {
    int nx, ny;
    NeighbourAt(4, 4, p, nx, ny);
    Put(nx, ny, 40);
  }
  HexLayers(4, 5, 0) = 14;
  HexLayers(1, 5, 0) = 0;
  struct Case { int x, y, t; const char* key; };
  const Case cases[] = {
      {4, 4, kCity, "123456"},   // cities and a port all match a city
      {4, 4, 0, "000400"},       // only the port matches the sea
      {4, 4, 14, "000400"},      // and a port
      {4, 4, kPlain, "000000"},  // a plain hex has no plain neighbour here
      {4, 0, kCity, "000000"},   // the city family stops at the map's edge
      {4, 0, 0, "120006"},       // the sea runs past it, column and row 0 included
      {1, 5, 0, "000056"},       // column 0 counts as sea for the sea family
      {6, 6, kPlain, "123456"},  // plain among plains
  };
  for (const Case& c : cases)
    EXPECT_EQ(TerrainKey(c.x, c.y, c.t), c.key) << c.x << "," << c.y << " t=" << c.t;
}

TEST_F(AutoTiling, TileListsAndLinkMasks) {
  // Road tiles north and south of (4, 4); a road tile 0 is impossible, so use a city
  // hex holding tile 0 to the north-east: linked with the tile number 0.
  Put(4, 3, 21);
  Put(4, 5, 22);
  HexTile(5, 4) = 0;
  HexLayers(5, 4, 0) = kCity;
  TileListKey k = FamilyKey(Family::RoadReading, 4, 4, kPlain);
  EXPECT_EQ(k.list, "21-0-0-22-0-0");
  EXPECT_EQ(k.mask, "1-1-0-1-0-0");
  // The tile family: linked when the tile has the selected terrain, no mask separators;
  // the memorising side treats column 0 as outside the map.
  Put(1, 2, 11);
  Put(0, 2, 12);
  k = FamilyKey(Family::TileReading, 1, 3, kMountain);
  EXPECT_EQ(k.list, "11-0-0-0-0-12");
  EXPECT_EQ(k.mask, "100001");
  k = FamilyKey(Family::TileMemorising, 1, 3, kMountain);
  EXPECT_EQ(k.mask, "100000");
}

TEST_F(AutoTiling, TilePatternFileRecordsAndRewrites) {
  const auto recs = ParseTilePatternRecords("1-0-0-0-0-0,5\r\n\"2-0-0-0-0-0\",7\r\n\"-1\"\r\n9,9\r\n");
  ASSERT_EQ(recs.size(), 2u);
  EXPECT_EQ(recs[1].list, "2-0-0-0-0-0");
  EXPECT_EQ(TileNumberOf(recs[1].tile), 7);
  EXPECT_TRUE(ParseTilePatternRecords("").empty());
  EXPECT_EQ(ParseTerrainPatternLines("017").size(), 1u);
  EXPECT_EQ(ParseTerrainPatternLines("017")[0], 17);
  EXPECT_EQ(ParseTerrainPatternLines("001\r\n002\r\n").size(), 2u);

  // The tile family keeps a changed record's place and appends it again.
  const std::string tile = "\\mapedit\\tilep03\\100000.txt";
  Write("mapedit/tilep03/100000.txt", "a,1\r\nL,30\r\nb,2\r\n-1\r\n");
  RewriteTilePatternFile(tile, "L", 31, RewriteFamily::Tile, "-1\r\n", kMountain);
  EXPECT_EQ(Read("mapedit/tilep03/100000.txt"), "a,1\r\nL,31\r\nb,2\r\nL,31\r\n-1\r\n");
  // The river family drops tiles above the sheet and tiles of another terrain.
  Write("mapedit/riverpatterns/x.txt", "0-0-0-0-0-0,0\r\nq,31\r\nr,99\r\nL,32\r\n-1\r\n");
  RewriteTilePatternFile("\\mapedit\\riverpatterns\\x.txt", "L", 33, RewriteFamily::River, "",
                         kRiver);
  EXPECT_EQ(Read("mapedit/riverpatterns/x.txt"), "q,31\r\nL,33\r\n-1\r\n");
  EXPECT_FALSE(fs::exists(root_ / "mapedit" / "temp.txt"));
}

TEST_F(AutoTiling, MemorisedMapComesBackTileByTile) {
  // A road from north to south down column 4 turning east along row 6, a river down
  // column 7 with a bridge where the road crosses it, mountains of varied tiles.
  for (int y = 1; y <= 6; ++y) Put(4, y, 20 + y);
  Put(5, 6, 27);
  Put(6, 6, 28);
  for (int y = 2; y <= 8; ++y) Put(7, y, 30 + y % 4);
  Put(7, 6, 35);
  Put(8, 6, 29);
  for (int x = 1; x <= 3; ++x)
    for (int y = 1; y <= 4; ++y) Put(x, y, 10 + (x * 3 + y) % 10);
  const auto original = HexTile;
  MemoriseMapPatterns();

  // Each hex blanked to a plain tile and chosen again from its neighbourhood.
  platform::basic::Randomize(7);
  for (int x = 0; x <= MapMaxCol; ++x)
    for (int y = 0; y <= MapMaxRow; ++y) {
      const int16_t want = original(x, y);
      const int terrain = TileTerrain(want);
      if (terrain == kPlain && !TileIsRoad(want)) continue;
      if (terrain == kMountain && (x < 2 || y < 2)) continue;  // memorised from row/col 1
      SelectedTile = want;
      HexTile(x, y) = 1;
      if (want == 35) HexTile(x, y) = 35;  // a bridge is chosen on a hex that holds a road
      int16_t got = -1;
      if (TileIsRoad(want) && terrain != kRiver) CheckRoads(x, y, got);
      else AutoDrawTile(x, y, got);
      HexTile(x, y) = want;
      EXPECT_EQ(got, want) << "hex " << x << "," << y;
    }
}

TEST_F(AutoTiling, MapWidePassesMendOnlyWhatTheyCover) {
  for (int y = 1; y <= 6; ++y) Put(4, y, 20 + y);
  Put(5, 6, 27);
  for (int y = 2; y <= 8; ++y) Put(7, y, 30 + y % 4);
  for (int x = 1; x <= 3; ++x)
    for (int y = 1; y <= 4; ++y) Put(x, y, 10 + (x * 3 + y) % 10);
  Put(8, 8, 37);
  MemoriseMapPatterns();
  const auto original = HexTile;
  DefaultAreaWholeMap = kOn;
  struct Case { int x, y, wrong; void (*pass)(); bool mended; };
  constexpr auto AutoRedrawTerrain = [] { mapeditor::AutoRedrawTerrain(); };
  const Case cases[] = {
      {4, 3, 29, AutoRedrawRoads, true},     // a wrong road tile is mended
      {2, 3, 19, AutoRedrawTerrain, true},   // a wrong mountain tile is mended
      {7, 4, 33, AutoRedrawTerrain, true},   // a wrong river tile is mended
      {2, 3, 19, AutoRedrawRoads, false},    // the road pass leaves mountains
      {4, 3, 29, AutoRedrawTerrain, false},  // the terrain pass leaves plain road hexes
  };
  for (const Case& c : cases) {
    HexTile = original;
    HexTile(c.x, c.y) = static_cast<int16_t>(c.wrong);
    auto expected = original;
    if (!c.mended) expected(c.x, c.y) = static_cast<int16_t>(c.wrong);
    c.pass();
    for (int x = 0; x <= MapMaxCol; ++x)
      for (int y = 0; y <= MapMaxRow; ++y)
        EXPECT_EQ(HexTile(x, y), expected(x, y)) << "hex " << x << "," << y << " case " << c.x
                                                 << "," << c.y;
  }
  // The visible area reaches one column and row past the view, cut at the map's edge.
  DefaultAreaWholeMap = kOff;
  ViewTopLeftCol = 5;
  ViewTopLeftRow = 2;
  ViewColSpan = 8;
  ViewRowSpan = 3;
  int c0, c1, r0, r1;
  DefaultArea(c0, c1, r0, r1);
  EXPECT_EQ(c0 * 1000 + c1 * 100 + r0 * 10 + r1, 5925);
}

TEST_F(AutoTiling, RoadsWithoutNeighboursAreNotMemorised) {
  Put(4, 4, 21);
  SelectedTile = 21;
  NewRoadPattern(4, 4, 21);
  EXPECT_TRUE(fs::is_empty(root_ / "mapedit" / "roadpatterns"));
  int16_t got = -1;
  CheckRoads(4, 4, got);
  EXPECT_EQ(got, -1);
  EXPECT_TRUE(fs::is_empty(root_ / "mapedit" / "roadpatterns"));
}

TEST_F(AutoTiling, TerrainPatternFilesGiveTheirTiles) {
  // Sea: the key's file answers; a missing file leaves the caller's -1.
  Write("mapedit/t00/123456.txt", "007\r\n");
  TileTerrain(7) = 0;
  for (int x = 0; x <= MapMaxCol; ++x)
    for (int y = 0; y <= MapMaxRow; ++y) HexLayers(x, y, 0) = 0;
  SelectedTile = 7;
  int16_t got = -1;
  AutoDrawTile(5, 5, got);
  EXPECT_EQ(got, 7);
  HexLayers(5, 4, 0) = kPlain;
  got = -1;
  AutoDrawTile(5, 5, got);
  EXPECT_EQ(got, -1);

  // A plain terrain file with a stray forest line: the line goes, the others stay.
  for (int x = 0; x <= MapMaxCol; ++x)
    for (int y = 0; y <= MapMaxRow; ++y) HexLayers(x, y, 0) = kPlain;
  Write("mapedit/t01/123456.txt", "036\r\n036\r\n036\r\n002\r\n");
  SelectedTile = 1;
  platform::basic::Randomize(3);
  for (int i = 0; i < 20 && fs::file_size(root_ / "mapedit/t01/123456.txt") > 5; ++i) {
    got = -1;
    AutoDrawTile(5, 5, got);
  }
  EXPECT_EQ(Read("mapedit/t01/123456.txt"), "002\r\n");
  got = -1;
  AutoDrawTile(5, 5, got);
  EXPECT_EQ(got, 2);
  // A tile above the sheet is refused.
  Write("mapedit/t01/123456.txt", "099\r\n");
  TileTerrain.RedimPreserve(99);
  TileTerrain(99) = kPlain;
  got = -1;
  AutoDrawTile(5, 5, got);
  EXPECT_EQ(got, -1);
}

TEST_F(AutoTiling, RandomTilesComeFromTheirTerrainsTable) {
  // Random flags: mountains 12 and 15, plain 3, forest 37; tile 13 has flag 2 (not 1).
  std::string flags(TileCount + 1, '\0');
  flags[12] = flags[15] = flags[3] = flags[37] = 1;
  flags[13] = 2;
  Write("mapedit/randomtile.dat", flags);
  Write("mapedit/009.rnd", "stale");
  MaxTerrainCode = 9;
  BuildRndTables();
  EXPECT_EQ(Read("mapedit/003.rnd"), "012\r\n015\r\n");
  EXPECT_EQ(Read("mapedit/001.rnd"), "003\r\n");
  EXPECT_EQ(Read("mapedit/009.rnd"), "");
  platform::basic::Randomize(11);
  std::set<int> seen;
  for (int i = 0; i < 40; ++i) {
    SelectedTile = 10;
    randomtile();
    seen.insert(SelectedTile);
  }
  EXPECT_EQ(seen, (std::set<int>{12, 15}));
  SelectedTile = 30;  // river: an empty table leaves the tile
  randomtile();
  EXPECT_EQ(SelectedTile, 30);
}

}  // namespace
}  // namespace mapeditor
