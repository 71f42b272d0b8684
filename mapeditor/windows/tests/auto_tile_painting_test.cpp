// Painting with Auto-Tile on over a sample map: the tile choice answers from the
// patterns the sample installation learnt from its own maps.
#include <gtest/gtest.h>

#include "mapeditor/document/editor_state.h"
#include "mapeditor/document/tile_metadata.h"
#include "mapeditor/windows/tests/editor_test.h"
#include "mapeditor/windows/tile_palette.h"

namespace mapeditor::testing {
namespace {

class AutoTilePainting : public EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    for (const char* f : {"roadpatterns", "riverpatterns", "bridgepatterns"})
      fs::copy(fs::path(TRZ_INSTALL_DIR) / "mapedit" / f, root / "mapedit" / f,
               fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    for (const auto& e : fs::directory_iterator(fs::path(TRZ_INSTALL_DIR) / "mapedit"))
      if (e.is_directory() && e.path().filename().string().starts_with("t"))
        fs::copy(e.path(), root / "mapedit" / e.path().filename(),
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    OpenMap(root / "scenario", "duel.map");
  }
};

TEST_F(AutoTilePainting, RoadsAndCoastsPaintedAgainComeBack) {
  const int c1 = std::min<int>(ViewTopLeftCol + ViewColSpan - 1, MapMaxCol);
  const int r1 = std::min<int>(ViewTopLeftRow + ViewRowSpan - 1, MapMaxRow);
  int roads = 0, roadsBack = 0, coasts = 0, coastsBack = 0;
  for (int c = ViewTopLeftCol; c <= c1; ++c)
    for (int r = ViewTopLeftRow; r <= r1; ++r) {
      const int16_t want = HexTile(c, r);
      const int terrain = HexLayers(c, r, 0);
      const bool road = RoadMarkOfTile(want) == 1 && terrain != kTerrainCity &&
                        terrain != kTerrainPort && terrain != kTerrainAirfield && terrain != 2 &&
                        terrain != 11 && terrain != 12;
      const bool coast = terrain == kTerrainSea && TerrainOfTile(want) == kTerrainSea;
      if (!road && !coast) continue;
      // Paint the hex with some other tile of the kind; Auto-Tile picks the fitting one.
      int16_t other = -1;
      for (int t = 0; t <= TileCount && other < 0; ++t)
        if (t != want && TerrainOfTile(t) == TerrainOfTile(want) &&
            RoadMarkOfTile(t) == RoadMarkOfTile(want))
          other = static_cast<int16_t>(t);
      ASSERT_GE(other, 0);
      AutoTileOn = kOn;
      RandomTilesOn = kOff;
      SelectedTile = other;
      PressHex(c, r);
      (road ? roads : coasts) += 1;
      if (HexTile(c, r) == want) (road ? roadsBack : coastsBack) += 1;
      if (road) {
        EXPECT_EQ(RoadMarkOfTile(HexTile(c, r)), 1) << c << "," << r;
      }
      // Put the map back so that the next hex sees the sample's own neighbours.
      HexTile(c, r) = want;
      HexLayers(c, r, 0) = static_cast<uint8_t>(terrain);
    }
  ASSERT_GT(roads, 0);
  // A road neighbourhood learnt twice keeps the later tile, and the learning side also
  // links hexes by their road sides, so some hexes get another fitting road tile.
  EXPECT_GE(roadsBack * 10, roads * 6) << roadsBack << " of " << roads;
  if (coasts > 0) {
    EXPECT_GE(coastsBack * 10, coasts * 5) << coastsBack << " of " << coasts;
  }
}

}  // namespace
}  // namespace mapeditor::testing
