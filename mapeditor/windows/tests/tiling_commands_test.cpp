// The map-wide tiling commands from the main window's menus on the sample maps, and a
// road painted with Auto-Tile on and linked by "Fill in Possible Road connections".
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "mapeditor/document/editor_state.h"
#include "mapeditor/document/tile_metadata.h"
#include "mapeditor/tiling/auto_tiling.h"
#include "mapeditor/windows/tests/editor_test.h"
#include "mapeditor/windows/tile_palette.h"
#include "mapeditor/windows/view_drawing.h"
#include "platform/basic/format.h"

namespace mapeditor::testing {
namespace {

namespace b = platform::basic;

class TilingCommands : public EditorTest {
 protected:
  // The learnt pattern folders of the sample installation.
  void CopyLearntPatterns() {
    for (const auto& e : fs::directory_iterator(fs::path(TRZ_INSTALL_DIR) / "mapedit"))
      if (e.is_directory())
        fs::copy(e.path(), root / "mapedit" / e.path().filename(),
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  }
  static int CountLinks(int value) {
    int n = 0;
    for (int x = 0; x <= MapMaxCol; ++x)
      for (int y = 0; y <= MapMaxRow; ++y)
        for (int d = 1; d <= 6; ++d) n += HexLayers(x, y, d) == value;
    return n;
  }
  static bool Linked(int x, int y, int d) {
    int nx = x, ny = y;
    AdjacentHex(nx, ny, d);
    return HexLayers(x, y, d) != 0 && HexLayers(nx, ny, d > 3 ? d - 3 : d + 3) != 0;
  }
};

TEST_F(TilingCommands, FillInRoadConnectionsKeepsRailsAndTakesAnUndoPoint) {
  OpenMap(root / "scenario", "northern.map");
  ASSERT_TRUE(main().doroads.Enabled());
  // Rails painted by hand on two facing sides, and a road link nobody answers.
  HexLayers(10, 10, 2) = kRailLink;
  HexLayers(10, 11, 5) = kRailLink;
  const int rails = CountLinks(kRailLink);
  const auto before = HexLayers;
  s->ClickMenu(main().doroads);
  EXPECT_EQ(CountLinks(kRailLink), rails);
  for (int x = 0; x <= MapMaxCol; ++x)
    for (int y = 0; y <= MapMaxRow; ++y)
      for (int d = 1; d <= 6; ++d) {
        if (HexLayers(x, y, d) != kRoadLink) continue;
        int nx = x, ny = y;
        AdjacentHex(nx, ny, d);
        if (nx < 0 || ny < 0 || nx > MapMaxCol || ny > MapMaxRow) continue;
        EXPECT_TRUE(Linked(x, y, d)) << x << "," << y << " side " << d;
      }
  s->ClickMenu(main().mUndo);
  EXPECT_TRUE(HexLayers == before);
}

TEST_F(TilingCommands, TerrainAndTileCommandsUndoAndRedraw) {
  OpenMap(root / "scenario", "duel.map");
  // Wrong terrain under one hex, a tile of another terrain on another.
  const int16_t tile = HexTile(3, 3);
  const uint8_t terrain = HexLayers(3, 3, 0);
  HexLayers(3, 3, 0) = static_cast<uint8_t>(terrain == kTerrainPlain ? 4 : kTerrainPlain);
  const auto layers = HexLayers;
  const auto tiles = HexTile;
  s->ClickMenu(main().mRedoTerrain);
  EXPECT_EQ(HexLayers(3, 3, 0), TerrainOfTile(tile));
  s->ClickMenu(main().mUndo);
  EXPECT_TRUE(HexLayers == layers);
  s->ClickMenu(main().mMapRebuild);
  EXPECT_EQ(TerrainOfTile(HexTile(3, 3)), HexLayers(3, 3, 0));
  int changed = 0;
  for (int x = 0; x <= MapMaxCol; ++x)
    for (int y = 0; y <= MapMaxRow; ++y) changed += HexTile(x, y) != tiles(x, y);
  EXPECT_EQ(changed, 1);
  s->ClickMenu(main().mUndo);
  EXPECT_TRUE(HexTile == tiles);
  EXPECT_EQ(main().MousePointer(), ui::vbArrow);

  // The terrain pass shows the last column and the row after the area's last row, the
  // road memorising each column against the last.
  s->ClickMenu(main().autoredrawterrain);
  int c0, c1, r0, r1;
  DefaultArea(c0, c1, r0, r1);
  EXPECT_EQ(main().Label3.Caption(), b::Str(c1) + "," + b::Str(r1 + 1));
  s->ClickMenu(main().MemorizeRoads);
  EXPECT_EQ(main().Label3.Caption(), b::Str(MapMaxCol) + " / " + b::Str(MapMaxCol));
}

TEST_F(TilingCommands, KeyF8MemorisesTheViewsForestsUnderTheHourglass) {
  OpenMap(root / "scenario", "duel.map");
  int forests = 0;
  for (int x = 1; x <= std::min<int>(1 + ViewColSpan, MapMaxCol); ++x)
    for (int y = 1; y <= std::min<int>(1 + ViewRowSpan, MapMaxRow); ++y)
      forests += HexLayers(x, y, 0) == kTerrainForest;
  ASSERT_GT(forests, 0);
  SelectedTile = 0;
  Key(ui::vbKeyF8);
  EXPECT_EQ(SelectedTile, 0);
  EXPECT_TRUE(fs::exists(root / "mapedit" / "tilep08"));
  EXPECT_FALSE(fs::exists(root / "mapedit" / ("tilep" + b::Format(TerrainOfTile(0), "00"))));
  // The pass ends as every pass does: the arrow over the window and the strip.
  EXPECT_EQ(main().MousePointer(), ui::vbArrow);
  EXPECT_EQ(main().Picture2.MousePointer(), ui::vbArrow);
}

TEST_F(TilingCommands, RoadsPaintedWithAutoTileConnectOnBothSides) {
  CopyLearntPatterns();
  OpenMap(root / "scenario", "northern.map");
  // A clear stretch of the map to paint on.
  for (int x = 2; x <= 12; ++x)
    for (int y = 2; y <= 12; ++y) {
      HexTile(x, y) = 1;
      HexLayers(x, y, 0) = kTerrainPlain;
      for (int d = 1; d <= 6; ++d) HexLayers(x, y, d) = 0;
    }
  ViewTopLeftCol = 1;
  ViewTopLeftRow = 1;
  RedrawBuffers();
  // Straight roads along the three axes of the hex grid, each painted with that axis'
  // straight road tile selected (north-south, north-east, south-east).
  struct Road {
    int x, y, direction, tile;
  };
  const Road roads[] = {{4, 3, 2, 144}, {7, 3, 1, 171}, {3, 11, 6, 153}};
  s->Click(main().Command2);
  ASSERT_EQ(AutoTileOn, kOn);
  std::vector<std::vector<std::pair<int, int>>> paths;
  for (const Road& road : roads) {
    std::vector<std::pair<int, int>> path{{road.x, road.y}};
    for (int i = 0; i < 4; ++i) {
      auto [x, y] = path.back();
      AdjacentHex(x, y, road.direction);
      path.push_back({x, y});
    }
    for (const auto& [x, y] : path) {
      SelectedTile = static_cast<int16_t>(road.tile);
      PressHex(x, y);
      EXPECT_EQ(RoadMarkOfTile(HexTile(x, y)), 1) << x << "," << y;
    }
    paths.push_back(path);
  }
  DefaultAreaWholeMap = kOn;
  s->ClickMenu(main().autoredrawroads);
  s->ClickMenu(main().doroads);
  // Each step of each road is linked on both of its sides.
  for (std::size_t r = 0; r < paths.size(); ++r)
    for (std::size_t i = 1; i < paths[r].size(); ++i) {
      const auto [x, y] = paths[r][i - 1];
      EXPECT_TRUE(Linked(x, y, roads[r].direction)) << "road " << r << " step " << i;
    }
}

}  // namespace
}  // namespace mapeditor::testing
