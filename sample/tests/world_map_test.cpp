// The world of sectors made from its drawing: each drawn cell a block of hexes, sea and
// owners kept, the drawing's cities, towns, airfields and ports one hex each on their
// block's last hex, the ground varied around them.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "sample/art/tile_catalogue.h"
#include "sample/map_builder.h"
#include "sample/world_scenario.h"

namespace sample::testing {
namespace {

bool IsPoint(int t) {
  return t == art::kCity || t == art::kTown || t == art::kAirfield || t == art::kPort;
}

TEST(ScaledWorld, KeepsTheDrawingsSeaOwnersAndPlacesAndVariesItsGround) {
  const SampleMap drawn = ReadMapScriptText(
      "size 8 6\n[terrain]\n"
      "~~~~~~~~\n"
      "~.f.hC.~\n"
      "~ff..hh~\n"
      "~..At.f~\n"
      "~P...f.~\n"
      "~~~~~~~~\n"
      "[owner]\n"
      "........\n"
      ".111222.\n"
      ".111222.\n"
      ".111222.\n"
      ".111222.\n"
      "........\n"
      "[script]\n"
      "place 5,1 primary \"Capital\"\nplace 1,4 secondary \"Harbour\"\nhome 1,4 2\n",
      "drawing");
  struct Size {
    int w, h;
  };
  for (const Size s : {Size{5, 3}, Size{4, 4}, Size{1, 1}}) {
    SCOPED_TRACE(std::to_string(s.w) + " x " + std::to_string(s.h));
    const SampleMap world = ScaleDrawnWorld(drawn, s.w, s.h);
    ASSERT_EQ(world.MaxCol(), 7 * s.w);
    ASSERT_EQ(world.MaxRow(), 5 * s.h);
    auto cellOf = [&](Hex h) {
      return Hex{h.col == 0 ? 0 : (h.col - 1) / s.w + 1, h.row == 0 ? 0 : (h.row - 1) / s.h + 1};
    };
    auto isLand = [](int t) { return t != art::kSea; };
    std::set<int> grounds;
    int otherGround = 0, points = 0;
    for (int c = 0; c <= world.MaxCol(); ++c)
      for (int r = 0; r <= world.MaxRow(); ++r) {
        const Hex h{c, r};
        const Hex cell = cellOf(h);
        const int drawnTerrain = drawn.Terrain(cell), t = world.Terrain(h);
        const std::string at = std::to_string(c) + "," + std::to_string(r);
        const bool point = IsPoint(drawnTerrain) && c == cell.col * s.w && r == cell.row * s.h;
        // The cell's side stays where no neighbour's cell is of the other side, and
        // beside a point of the drawing.
        bool inland = c > 0 && r > 0, besidePoint = point;
        for (int d = 1; d <= 6; ++d) {
          const Hex n = Step(h, d);
          if (!world.OnMap(n) || n.col == 0 || n.row == 0) continue;
          const Hex nc = cellOf(n);
          inland = inland && isLand(drawn.Terrain(nc)) == isLand(drawnTerrain);
          besidePoint = besidePoint || (IsPoint(drawn.Terrain(nc)) && n.col == nc.col * s.w && n.row == nc.row * s.h);
        }
        if (c == 0 || r == 0) EXPECT_EQ(t, art::kSea) << at;
        if (inland || besidePoint) {
          EXPECT_EQ(isLand(t), isLand(drawnTerrain)) << at;
          if (isLand(t)) EXPECT_EQ(world.Owner(h), drawn.Owner(cell)) << at;
        }
        if (isLand(t)) EXPECT_NE(world.Owner(h), 0) << at;
        if (point) {
          ++points;
          EXPECT_EQ(t, drawnTerrain) << at;
          EXPECT_EQ(world.HexFeature(h), drawn.HexFeature(cell)) << at;
          EXPECT_EQ(world.Name(h), drawn.Name(cell)) << at;
          EXPECT_EQ(world.HomeNation(h), drawn.HomeNation(cell)) << at;
        } else {
          EXPECT_FALSE(IsPoint(t)) << at;
          EXPECT_EQ(world.HexFeature(h), kNoFeature) << at;
          if (isLand(t)) {
            grounds.insert(t);
            if (isLand(drawnTerrain) && t != drawnTerrain) ++otherGround;
          }
        }
      }
    EXPECT_EQ(points, 4);
    // The drawing's port stays beside the sea.
    bool sea = false;
    for (int d = 1; d <= 6; ++d) sea = sea || world.Terrain(Step({s.w, 4 * s.h}, d)) == art::kSea;
    EXPECT_TRUE(sea);
    // Only the drawing's ground, and more of it than one kind a cell once cells are blocks.
    EXPECT_TRUE(grounds.size() <= 3 && !grounds.count(art::kSea)) << grounds.size();
    for (const int g : grounds) EXPECT_TRUE(g == art::kClear || g == art::kForest || g == art::kHills) << g;
    if (s.w * s.h > 1) EXPECT_GT(otherGround, 0);
  }
}

}  // namespace
}  // namespace sample::testing
