// Memorising from the map and choosing again from what was memorised: key F8, the river
// memorising, "auto redraw Forests", the river and bridge choice; the pattern files read
// back what they were written with; and the start-up tables' messages.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "mapeditor/document/editor_state.h"
#include "mapeditor/document/tile_metadata.h"
#include "mapeditor/tiling/auto_tiling.h"
#include "mapeditor/tiling/patterns.h"
#include "mapeditor/tiling/tests/tiling_fixture.h"
#include "platform/headless/session.h"

namespace mapeditor {
namespace {

using testing::kForest;
using testing::kMountain;
using testing::kPlain;
using testing::kRiver;
namespace fs = std::filesystem;

class Memorising : public testing::TilingFixture {
 protected:
  void SetUp() override {
    TilingFixture::SetUp();
    // The view shows the whole 10 x 10 map from hex (1, 1).
    ViewTopLeftCol = 1;
    ViewTopLeftRow = 1;
    ViewColSpan = 9;
    ViewRowSpan = 9;
  }
  // A small wood: three hexes of tile 36 around (4, 4) of tile 38.
  static void Wood() {
    Put(3, 3, 36);
    Put(3, 4, 36);
    Put(4, 3, 36);
    Put(4, 4, 38);
  }
  // A river down column 6, rows 2 to 5, of tiles 31 to 34.
  static void River() {
    for (int y = 2; y <= 5; ++y) Put(6, y, 29 + y);
  }
};

TEST_F(Memorising, KeyF8FilesForestTilesUnderTheForestTerrain) {
  Wood();
  SelectedTile = 0;  // a plain tile in the palette
  MemoriseAreaPatterns();
  EXPECT_EQ(SelectedTile, 0);
  EXPECT_FALSE(fs::exists(root_ / "mapedit" / "tilep01"));
  EXPECT_TRUE(fs::exists(root_ / "mapedit" / "tilep08"));
  // The wood's tile comes back at (4, 4) through the tile family of the forest.
  HexTile(4, 4) = 37;
  SelectedTile = 37;
  int16_t got = -1;
  AutoDrawTile(4, 4, got);
  EXPECT_EQ(got, 38);
  // Only the view's forest hexes are memorised.
  Put(9, 9, 39);
  ViewColSpan = 5;
  const std::string before = Read("mapedit/tilep08/000000.txt");
  MemoriseAreaPatterns();
  EXPECT_EQ(Read("mapedit/tilep08/000000.txt"), before);
}

TEST_F(Memorising, AutoRedrawForestsChoosesOnlyForestHexesAgain) {
  Wood();
  River();
  MemoriseAreaPatterns();
  HexTile(4, 4) = 37;
  HexTile(6, 3) = 30;  // a river hex stays as it is
  const auto tiles = HexTile;
  DefaultAreaWholeMap = kOn;
  AutoRedrawForests();
  EXPECT_EQ(HexTile(4, 4), 38);
  for (int x = 0; x <= MapMaxCol; ++x)
    for (int y = 0; y <= MapMaxRow; ++y)
      if (x != 4 || y != 4) {
        EXPECT_EQ(HexTile(x, y), tiles(x, y)) << x << "," << y;
      }
  // Outside the view's area nothing changes.
  DefaultAreaWholeMap = kOff;
  ViewTopLeftCol = 5;
  HexTile(4, 4) = 37;
  AutoRedrawForests();
  EXPECT_EQ(HexTile(4, 4), 37);
}

TEST_F(Memorising, RiverMemorisingAndTheRiverAndBridgeChoice) {
  River();
  Put(2, 2, 12);  // a mountain: no river record
  MemoriseRiverPatterns();
  int files = 0;
  for (const auto& e : fs::directory_iterator(root_ / "mapedit" / "riverpatterns")) {
    ++files;
    EXPECT_EQ(Read("mapedit/riverpatterns/" + e.path().filename().string()).find(",12\r\n"),
              std::string::npos);
  }
  EXPECT_EQ(files, 3);  // the two ends and the middle hexes' mask
  // Each river hex gets its memorised tile back.
  for (int y = 2; y <= 5; ++y) {
    HexTile(6, y) = 30;
    SelectedTile = 30;
    int16_t got = -1;
    AutoDrawTile(6, static_cast<int16_t>(y), got);
    EXPECT_EQ(got, 29 + y) << y;
    HexTile(6, y) = static_cast<int16_t>(29 + y);
  }
  // A record that gives a road tile (the bridge) is refused by the river choice.
  NewRiverPattern(6, 3, 35);
  HexTile(6, 3) = 30;
  SelectedTile = 30;
  int16_t got = 0;
  AutoDrawTile(6, 3, got);
  EXPECT_EQ(got, -1);
  // A road tile on water without a bridge pattern gets the first river road tile.
  TileIsRoad(34) = 1;
  HexTile(6, 3) = 35;
  SelectedTile = 35;
  AutoDrawTile(6, 3, got);
  EXPECT_EQ(got, 34);
}

TEST_F(Memorising, PatternFilesReadBackWhatTheyWereWrittenWith) {
  struct Case {
    const char* file;
    const char* list;  // a record the rewrite must keep
    const char* tile;  // its tile item as read
  };
  for (const Case& c :
       {Case{"a,\"\"\r\nb,17\r\n-1\r\n", "b", "17"},
        Case{"a,\"\"\"5\"\"\"\r\n-1\r\n", "a", "\"\"5\"\""},
        Case{"a,\" 7 \"\r\nb,\r\n-1\r\n", "a", " 7 "}, Case{"a,9\r\nb,\r\n-1\r\n", "b", ""}}) {
    Write("mapedit/tilep03/100000.txt", c.file);
    const std::string path = "\\mapedit\\tilep03\\100000.txt";
    for (int rewrite = 0; rewrite < 2; ++rewrite)
      RewriteTilePatternFile(path, "L", 12 + rewrite, RewriteFamily::Tile, "-1\r\n", kMountain);
    const auto records = ParseTilePatternRecords(Read("mapedit/tilep03/100000.txt"));
    const auto kept = std::find_if(records.begin(), records.end(),
                                   [&](const TilePatternRecord& r) { return r.list == c.list; });
    ASSERT_NE(kept, records.end()) << c.file;
    EXPECT_EQ(kept->tile, c.tile) << c.file;
    EXPECT_EQ(SearchTilePatternFile(path, "L"), 13) << c.file;
  }
}

TEST_F(Memorising, StartUpTablesSayWhatTheyCannotUse) {
  platform::headless::Session session;
  // Tile 5 shows terrain 9, but the terrain list names terrains 0 to 2 only.
  std::string types(41, '\x01');
  types[5] = 9;
  Write("mapedit/tiletype.dat", types);
  Write("data/terrain.txt",
        "\"Terrain\",3,\"x\"\r\n\"Sea\",0,0,0,0,0,255,0\r\n\"Clear\",0,0,0,0,255,0,0\r\n"
        "\"River\",0,0,0,0,0,128,0\r\n");
  LoadTileTypes();
  EXPECT_EQ(TileTerrain(5), 9);
  EXPECT_EQ(MaxTerrainCode, 2);
  EXPECT_EQ(TerrainNameOf(9), "");
  ASSERT_EQ(session.MessageBoxes().size(), 1u);
  EXPECT_EQ(session.MessageBoxes()[0].prompt.rfind("\\data\\terrain.txt lists terrain codes 0 to 2", 0),
            0u);

  // A missing road-side file is created empty; one that cannot be read is named.
  session.ClearRecords();
  fs::remove(root_ / "mapedit" / "roadinfo.dat");
  LoadRoadInfo();
  EXPECT_TRUE(fs::exists(root_ / "mapedit" / "roadinfo.dat"));
  EXPECT_EQ(fs::file_size(root_ / "mapedit" / "roadinfo.dat"), 0u);
  EXPECT_EQ(RoadTileTable(0, 0), 0);
  EXPECT_TRUE(session.MessageBoxes().empty());
  fs::remove(root_ / "mapedit" / "roadinfo.dat");
  fs::create_directories(root_ / "mapedit" / "roadinfo.dat");
  LoadRoadInfo();
  ASSERT_EQ(session.MessageBoxes().size(), 1u);
  EXPECT_EQ(session.MessageBoxes()[0].prompt, "\\mapedit\\roadinfo.dat");
}

}  // namespace
}  // namespace mapeditor
