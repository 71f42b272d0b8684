// The map-wide passes, the road links and the forest and mountain memorising on the
// small hand-made sheet: each pass changes what it should and nothing else.
#include "mapeditor/tiling/map_passes.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

#include "mapeditor/tiling/auto_tiling.h"
#include "mapeditor/tiling/tests/tiling_fixture.h"
#include "platform/basic/random.h"
#include "platform/headless/session.h"

namespace mapeditor {
namespace {

using testing::kCity;
using testing::kForest;
using testing::kMountain;
using testing::kPlain;

namespace fs = std::filesystem;
using Hex = std::pair<int, int>;

class MapPasses : public testing::TilingFixture {
 protected:
  // Every hex's tile and layers, to compare a whole map before and after a pass.
  struct Snapshot {
    basic::Array<int16_t> tiles;
    basic::Array<uint8_t> layers;
  };
  static Snapshot Take() { return {HexTile, HexLayers}; }
  // Every difference of tile or layer between the snapshot and the map now.
  static std::map<std::string, int> Changes(const Snapshot& before) {
    std::map<std::string, int> out;
    for (int x = 0; x <= MapMaxCol; ++x)
      for (int y = 0; y <= MapMaxRow; ++y) {
        const std::string at = std::to_string(x) + "," + std::to_string(y);
        if (HexTile(x, y) != before.tiles(x, y)) out[at + " tile"] = HexTile(x, y);
        for (int l = 0; l <= 6; ++l)
          if (HexLayers(x, y, l) != before.layers(x, y, l))
            out[at + " layer" + std::to_string(l)] = HexLayers(x, y, l);
      }
    return out;
  }
  // A sheet of 200 tiles whose massif tiles are mountains, as the sample sheet has them.
  static void WithMassifTiles(bool mountains) {
    TileCount = 199;
    TileTerrain.RedimPreserve(TileCount);
    TileIsRoad.RedimPreserve(TileCount);
    for (int t = 41; t <= TileCount; ++t) TileTerrain(t) = mountains ? kMountain : kPlain;
  }
  void RoadInfo(const std::map<int, std::string>& sides) {
    std::string bytes(6 * (TileCount + 1), '\0');
    for (const auto& [tile, six] : sides) bytes.replace(6 * tile, 6, six);
    Write("mapedit/roadinfo.dat", bytes);
    LoadRoadInfo();
  }
};

TEST_F(MapPasses, MountainMassifsGrowAroundTheirCentres) {
  WithMassifTiles(true);
  DefaultAreaWholeMap = kOn;
  for (int x = 3; x <= 6; ++x)
    for (int y = 2; y <= 6; ++y) Put(x, y, 10);
  Put(3, 5, 1);   // a plain neighbour keeps its tile
  Put(4, 4, 86);  // the first centre
  const Snapshot before = Take();
  AutoRedrawMountains();
  // The first walk rings (4, 4); the 94 it leaves at (5, 4) is a centre of the second.
  const std::map<std::string, int> want = {{"5,5 tile", 104}, {"4,5 tile", 115}, {"3,4 tile", 75},
                                           {"4,3 tile", 76},  {"5,4 tile", 94},  {"6,4 tile", 192},
                                           {"5,3 tile", 78},  {"6,3 tile", 105}};
  EXPECT_EQ(Changes(before), want);
  EXPECT_EQ(AutoTileOn, kOn);

  // A centre in the map's corner: the neighbours off the map are passed over.
  Put(0, 0, 86);
  for (const Hex& h : {Hex{1, 0}, Hex{1, 1}, Hex{0, 1}, Hex{2, 0}}) Put(h.first, h.second, 10);
  AutoRedrawMountains();
  EXPECT_EQ(HexTile(1, 1), 104);
  EXPECT_EQ(HexTile(0, 1), 115);
  EXPECT_EQ(HexTile(1, 0), 94);
  EXPECT_EQ(HexTile(2, 0), 192);
}

TEST_F(MapPasses, MountainsLeaveSheetsWithoutTheMassif) {
  // The massif's numbers are plain tiles here, and off the sheet below.
  WithMassifTiles(false);
  DefaultAreaWholeMap = kOn;
  TileTerrain(86) = kMountain;
  for (int x = 3; x <= 6; ++x)
    for (int y = 2; y <= 6; ++y) Put(x, y, 10);
  Put(4, 4, 86);
  Snapshot before = Take();
  AutoRedrawMountains();
  EXPECT_TRUE(Changes(before).empty());
  TileCount = 40;
  before = Take();
  AutoRedrawMountains();
  EXPECT_TRUE(Changes(before).empty());
}

TEST_F(MapPasses, RedrawMapBasedOnTerrainFitsTilesToTerrain) {
  Write("mapedit/003.rnd", "012\r\n");
  HexLayers(2, 2, 0) = kMountain;  // plain tile on a mountain hex
  Put(3, 3, 10);                   // mountain tile on a plain hex with a road link
  HexLayers(3, 3, 0) = kPlain;
  HexLayers(3, 3, 2) = 1;
  HexTile(4, 4) = 99;  // a tile beyond the sheet
  Put(5, 5, 1);        // a city hex with links takes a non-road city tile
  HexLayers(5, 5, 0) = kCity;
  for (int d = 1; d <= 6; ++d) HexLayers(5, 5, d) = 1;
  Put(6, 6, 21);           // a road tile on plain ground stays, links or not
  HexLayers(7, 7, 0) = 7;  // a terrain without tiles stays
  const Snapshot before = Take();
  UpdateTiles();
  const std::map<std::string, int> want = {
      {"2,2 tile", 12}, {"3,3 tile", 20}, {"4,4 tile", 0}, {"5,5 tile", 40}};
  EXPECT_EQ(Changes(before), want);
  EXPECT_EQ(SelectedTile, 40);
}

TEST_F(MapPasses, RebuildTerrainTakesEachTilesTerrain) {
  Put(2, 2, 10);
  HexLayers(2, 2, 0) = kPlain;
  HexLayers(2, 2, 3) = 2;
  HexLayers(3, 3, 0) = kForest;  // plain tile
  HexTile(4, 4) = 500;           // beyond the sheet: left alone
  HexLayers(4, 4, 0) = kForest;
  const Snapshot before = Take();
  TerrainFromTiles();
  const std::map<std::string, int> want = {{"2,2 layer0", kMountain}, {"3,3 layer0", kPlain}};
  EXPECT_EQ(Changes(before), want);
  // Afterwards every tile on the sheet matches its hex: redrawing by terrain keeps them.
  const Snapshot rebuilt = Take();
  UpdateTiles();
  EXPECT_TRUE(Changes(rebuilt).size() == 1 && Changes(rebuilt).count("4,4 tile"));
}

TEST_F(MapPasses, ScatteredWoodsGrowOnlyOnPlainGround) {
  MapMaxCol = 39;
  MapMaxRow = 39;
  AllocateMapArrays();
  for (int x = 0; x <= MapMaxCol; ++x)
    for (int y = 0; y <= MapMaxRow; ++y) Put(x, y, x == 5 ? 21 : y == 7 ? 10 : 1);
  Write("mapedit/t08/000000.txt", "036\r\n037\r\n");
  const Snapshot before = Take();
  platform::basic::Randomize(7);
  ScatterWoods();
  const auto changes = Changes(before);
  int woods = 0;
  for (int x = 0; x <= MapMaxCol; ++x)
    for (int y = 0; y <= MapMaxRow; ++y) {
      if (HexTile(x, y) == before.tiles(x, y)) continue;
      ++woods;
      EXPECT_TRUE(x != 5 && y != 7) << x << "," << y;  // road and mountain hexes stay
      EXPECT_TRUE(HexTile(x, y) == 36 || HexTile(x, y) == 37);
      EXPECT_EQ(HexLayers(x, y, 0), kForest);
    }
  // Tile and terrain of each wood and nothing else; about one plain hex in twenty.
  EXPECT_EQ(static_cast<int>(changes.size()), 2 * woods);
  EXPECT_GT(woods, 20);
  EXPECT_LT(woods, 120);
  // The same draws give the same woods.
  const Snapshot first = Take();
  HexTile = before.tiles;
  HexLayers = before.layers;
  platform::basic::Randomize(7);
  ScatterWoods();
  EXPECT_TRUE(Changes(first).empty());

  // Without plain ground nothing changes but the selected tile.
  for (int x = 0; x <= MapMaxCol; ++x)
    for (int y = 0; y <= MapMaxRow; ++y) Put(x, y, 10);
  const Snapshot mountains = Take();
  SelectedTile = 3;
  ScatterWoods();
  EXPECT_TRUE(Changes(mountains).empty());
  EXPECT_EQ(SelectedTile, 36);
}

TEST_F(MapPasses, RoadSidesLoadByDirectionWhateverTheirBytes) {
  // Bytes clockwise from the north; a byte above 0 is a road side, also when the six
  // add up past a byte.
  RoadInfo({{20, {1, 0, 0, 1, 0, 0}},
            {21, {2, 0, 0, 0, 0, 0}},
            {22, {char(200), char(56), 0, 0, 0, 0}},
            {23, {0, 0, 0, 0, 0, 1}}});
  struct Case {
    int tile;
    int isRoad;
    int directions[7];
  };
  const Case cases[] = {
      {20, 1, {0, 0, 1, 0, 0, 1, 0}},  // north 5, south 2
      {21, 1, {0, 0, 0, 0, 0, 1, 0}},
      {22, 1, {0, 0, 0, 0, 0, 1, 1}},  // north 5, north-east 6
      {23, 1, {0, 0, 0, 0, 1, 0, 0}},  // north-west 4
      {24, 0, {}},
  };
  ASSERT_EQ(RoadTileTable(0, 0), 4);
  for (const Case& c : cases) {
    EXPECT_EQ(TileIsRoad(c.tile), c.isRoad) << c.tile;
    if (!c.isRoad) continue;
    const int row = c.tile - 19;
    EXPECT_EQ(RoadTileTable(row, 0), c.tile);
    for (int d = 1; d <= 6; ++d) EXPECT_EQ(RoadTileTable(row, d), c.directions[d]) << c.tile;
  }
}

TEST_F(MapPasses, FillInRoadConnectionsKeepsAnsweredLinksAndRails) {
  // 21 runs north-south, 22 south only, 23 north only.
  RoadInfo({{21, {1, 0, 0, 1, 0, 0}}, {22, {0, 0, 0, 1, 0, 0}}, {23, {1, 0, 0, 0, 0, 0}}});
  Put(4, 3, 22);  // answers (4, 4)
  Put(4, 4, 21);
  Put(4, 5, 1);   // does not answer (4, 4)'s south
  Put(6, 0, 21);  // north leads off the map
  Put(2, 2, 40);  // a city links every side
  Put(2, 3, 23);
  HexLayers(8, 8, 2) = kRailLink;  // rails painted by hand on plain ground
  HexLayers(8, 9, 5) = kRailLink;
  HexLayers(9, 9, 1) = kRoadLink;  // a stray road link without a road tile
  const Snapshot before = Take();
  FillRoadConnections();
  // The city keeps only the link that (2, 3) answers.
  const std::map<std::string, int> want = {{"4,3 layer2", 1}, {"4,4 layer5", 1}, {"6,0 layer5", 1},
                                           {"2,3 layer5", 1}, {"2,2 layer2", 1}, {"9,9 layer1", 0}};
  EXPECT_EQ(Changes(before), want);
  // Every road link faces a link or leads off the map, and a second run keeps the map.
  for (int x = 0; x <= MapMaxCol; ++x)
    for (int y = 0; y <= MapMaxRow; ++y)
      for (int d = 1; d <= 6; ++d) {
        if (HexLayers(x, y, d) != kRoadLink) continue;
        int nx = x, ny = y;
        AdjacentHex(nx, ny, d);
        if (nx < 0 || ny < 0 || nx > MapMaxCol || ny > MapMaxRow) continue;
        EXPECT_NE(HexLayers(nx, ny, d > 3 ? d - 3 : d + 3), 0) << x << "," << y << " side " << d;
      }
  const Snapshot once = Take();
  FillRoadConnections();
  EXPECT_TRUE(Changes(once).empty());
  EXPECT_EQ(GetFirstHexSide(8, 8), kRailLink);
  EXPECT_EQ(GetFirstHexSide(5, 5), 0);
  EXPECT_EQ(GetFirstHexSide(2, 2), kRoadLink);
}

TEST_F(MapPasses, WholeMapAutoTilingBringsMemorisedTilesBack) {
  RoadInfo({{21, {1, 0, 0, 1, 0, 0}}, {22, {0, 0, 0, 1, 0, 0}}, {23, {1, 0, 0, 0, 0, 0}}});
  Put(4, 2, 22);
  for (int y = 3; y <= 6; ++y) Put(4, y, 21);
  Put(4, 7, 23);
  for (int x = 1; x <= 3; ++x)
    for (int y = 1; y <= 4; ++y) Put(x, y, 10 + (x * 3 + y) % 10);
  MemoriseMapPatterns();
  const Snapshot drawn = Take();
  HexTile(4, 4) = 22;
  HexTile(2, 3) = 19;
  AutoTileWholeMap();
  EXPECT_TRUE(Changes(drawn).empty());
}

TEST_F(MapPasses, ForestPatternsAreMemorisedAndFound) {
  for (const Hex& h : {Hex{3, 3}, Hex{3, 4}, Hex{4, 3}}) Put(h.first, h.second, 36);
  Put(4, 4, 38);
  SelectedTile = 38;
  NewForestPattern(4, 4, 38);
  // (4, 4): north (4, 3) and north-west (3, 4) are forest.
  // The placeholder record goes: its tile 0 is plain, not forest like the hex.
  EXPECT_EQ(Read("mapedit/forestpatterns/1-0-0-0-0-1.txt"), "36-0-0-0-0-36,38\r\n-1\r\n");
  Put(4, 4, 1);
  int16_t got = 0;
  CheckForests(4, 4, got);
  EXPECT_EQ(got, -1);  // the hex is plain ground: a forest record does not count
  HexLayers(4, 4, 0) = kForest;
  CheckForests(4, 4, got);
  EXPECT_EQ(got, 38);
  // A neighbourhood never seen: the file appears with the end marker alone.
  CheckForests(8, 8, got);
  EXPECT_EQ(got, -1);
  EXPECT_EQ(Read("mapedit/forestpatterns/0-0-0-0-0-0.txt"), "\"-1\"\r\n");
  // Tiles of other terrains are not memorised as forests.
  NewForestPattern(8, 8, 10);
  EXPECT_EQ(Read("mapedit/forestpatterns/0-0-0-0-0-0.txt"), "\"-1\"\r\n");
}

TEST_F(MapPasses, MountainPatternsLandInTheMountainFolder) {
  for (int x = 2; x <= 4; ++x)
    for (int y = 2; y <= 4; ++y) Put(x, y, 10 + x + y);
  Put(6, 6, 31);
  Put(6, 7, 32);
  SelectedTile = 0;  // a plain tile in the palette
  MemoriseMountainPatterns();
  EXPECT_EQ(SelectedTile, 0);
  EXPECT_FALSE(fs::exists(root_ / "mapedit" / "tilep01"));
  // (3, 3) is ringed by mountains: its record holds the six neighbours' tiles.
  EXPECT_NE(Read("mapedit/tilep03/111111.txt").find("15-16-17-17-15-14,16\r\n"), std::string::npos);
  EXPECT_TRUE(fs::exists(root_ / "mapedit" / "riverpatterns" / "0-0-0-1-0-0.txt"));
  int16_t got = -1;
  HexTile(3, 3) = 10;
  SelectedTile = 10;
  AutoDrawTile(3, 3, got);
  EXPECT_EQ(got, 16);
}

}  // namespace
}  // namespace mapeditor

namespace mapeditor {
namespace {

class TileMetadata : public testing::TilingFixture {};

TEST_F(TileMetadata, TileTypesAreRebuiltFromTheTileListWhenTheirSizeIsWrong) {
  platform::headless::Session session;
  std::string list = "41";
  for (int t = 0; t <= 40; ++t) list += "," + std::to_string(t % 7);
  Write("data/hexdata.txt", list + "\r\n");
  Write("data/terrain.txt", "\"Terrain\",8,\"x\"\r\n");
  struct Case {
    std::size_t bytes;
    bool rebuilt;
  };
  for (const Case c : {Case{40, true}, Case{41, false}, Case{0, true}}) {
    session.ClearRecords();
    Write("mapedit/tiletype.dat", std::string(c.bytes, '\x03'));
    if (c.bytes == 0) fs::remove(root_ / "mapedit" / "tiletype.dat");
    LoadTileTypes();
    ASSERT_EQ(session.MessageBoxes().size(), c.rebuilt ? 1u : 0u) << c.bytes;
    if (c.rebuilt) {
      EXPECT_EQ(session.MessageBoxes()[0].prompt, "creating new 'tiletype.dat' file.");
    }
    EXPECT_EQ(TileTerrain(17), c.rebuilt ? 17 % 7 : 3) << c.bytes;
    EXPECT_EQ(Read("mapedit/tiletype.dat").size(), 41u);
  }
  // Without the list the message names it.
  fs::remove(root_ / "data" / "hexdata.txt");
  Write("mapedit/tiletype.dat", "short");
  session.ClearRecords();
  LoadTileTypes();
  ASSERT_EQ(session.MessageBoxes().size(), 2u);
  EXPECT_NE(session.MessageBoxes()[1].prompt.find("hexdata.txt not found."), std::string::npos);
}

}  // namespace
}  // namespace mapeditor
