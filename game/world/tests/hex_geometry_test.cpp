/*
 * Checks the hex grid's arithmetic: steps, distances, directions, rings, and the way from hexes to
 * pixels and back. Even columns sit half a hex lower than odd ones, so the neighbours of a hex
 * depend on its column's parity, and the tests use columns of both kinds, negative ones too.
 * Directions run clockwise from 1, south-east, through 5, north, to 6, north-east. The functions
 * check one another: HexStep drives a walk that HexDistance must match, and HexDirection must name
 * the step taken. The pixel tests set the column and row steps before BuildHexPixelTable, which
 * works from them.
 */
#include "game/world/hex_geometry.h"

#include <gtest/gtest.h>

#include <deque>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

#include "game/world/map_state.h"
#include "world_fixture.h"

namespace game {
namespace {

TEST(HexGeometry, DistanceAgreesWithBreadthFirstWalkForAllPairs) {
  // A map with a margin: the walk may leave the 0-based map, as HexDistance is exact
  // off the map too.
  constexpr int kCols = 11, kRows = 9, kMargin = 3;
  for (int c1 = -kMargin; c1 <= kCols + kMargin; ++c1) {
    for (int r1 = -kMargin; r1 <= kRows + kMargin; ++r1) {
      std::vector<int> dist((kCols + 2 * kMargin + 1) * (kRows + 2 * kMargin + 1), -1);
      // Columns -3 to 14 and rows -3 to 12 map to 18 * 16 = 288 places: (-3, -3) to 0 and (14, 12)
      // to 17 * 16 + 15 = 287.
      auto index = [&](int c, int r) { return (c + kMargin) * (kRows + 2 * kMargin + 1) + (r + kMargin); };
      auto inside = [&](int c, int r) { return c >= -kMargin && c <= kCols + kMargin && r >= -kMargin && r <= kRows + kMargin; };
      std::deque<std::pair<int, int>> queue{{c1, r1}};
      dist[index(c1, r1)] = 0;
      while (!queue.empty()) {
        auto [c, r] = queue.front();
        queue.pop_front();
        for (int d = 1; d <= 6; ++d) {
          int nc = c, nr = r;
          HexStep(nc, nr, d);
          // A distance of -1 marks a hex not reached yet. The queue is first in, first out, so the
          // first visit comes by a shortest way and is never overwritten.
          if (inside(nc, nr) && dist[index(nc, nr)] < 0) {
            dist[index(nc, nr)] = dist[index(c, r)] + 1;
            queue.emplace_back(nc, nr);
          }
        }
      }
      // Pairs well inside the walked area, where the walk cannot be cut short by its edge.
      for (int c2 = 0; c2 <= kCols; ++c2)
        for (int r2 = 0; r2 <= kRows; ++r2) {
          // Starts in the margin are passed over; only pairs with both hexes on the map are
          // compared.
          if (c1 < 0 || r1 < 0 || c1 > kCols || r1 > kRows) continue;
          ASSERT_EQ(HexDistance(c1, r1, c2, r2), dist[index(c2, r2)]) << c1 << "," << r1 << " -> " << c2 << "," << r2;
          // The distance must be the same both ways, though the two ends may lie in columns of
          // different parity.
          ASSERT_EQ(HexDistance(c2, r2, c1, r1), dist[index(c2, r2)]);
        }
    }
  }
}

TEST(HexGeometry, DistanceCasesFromTheRules) {
  struct Case { int c1, r1, c2, r2, d; };
  // From even column 2, row 5 touches rows 5 and 6 of column 3, so row 4 is two steps off; from
  // odd column 3 it touches rows 4 and 5 of column 4. The last case crosses column 0, where -1
  // must count as odd.
  for (const Case& k : std::vector<Case>{{2, 5, 2, 5, 0}, {2, 5, 3, 5, 1}, {2, 5, 3, 6, 1}, {2, 5, 3, 4, 2},
                                          {3, 5, 4, 4, 1}, {3, 5, 4, 6, 2}, {0, 0, 10, 0, 10}, {-1, 0, 1, 0, 2}}) {
    EXPECT_EQ(HexDistance(k.c1, k.r1, k.c2, k.r2), k.d) << k.c1 << "," << k.r1 << " -> " << k.c2 << "," << k.r2;
  }
}

TEST(HexGeometry, StepThereAndBackAndBadDirections) {
  for (int c = -2; c <= 3; ++c)
    for (int d = 1; d <= 6; ++d) {
      int col = c, row = 4;
      HexStep(col, row, d);
      EXPECT_EQ(HexDirection(c, 4, col, row), d);
      EXPECT_EQ(HexDistance(c, 4, col, row), 1);
      HexStep(col, row, OppositeDirection(d));
      EXPECT_EQ(col, c);
      EXPECT_EQ(row, 4);
    }
  int col = 0, row = 0;
  // Directions outside 1 to 6 leave the hex where it is.
  HexStep(col, row, 0);
  HexStep(col, row, 7);
  EXPECT_EQ(col, 0);
  EXPECT_EQ(row, 0);
  HexStep(col, row, 4);
  EXPECT_EQ(col, -1);
  EXPECT_EQ(row, 0);
  col = 0, row = 0;
  HexStep(col, row, 5);
  EXPECT_EQ(row, -1);
}

TEST(HexGeometry, DirectionOfDistantHexes) {
  // Column 9 is odd and sits half a hex higher than column 4, so the same row lies north-east, 6.
  // From column 5 it is level, and a level target counts as south: 1 to the east, 3 to the west.
  EXPECT_EQ(HexDirection(4, 4, 9, 4), 6);
  EXPECT_EQ(HexDirection(5, 4, 9, 4), 1);
  EXPECT_EQ(HexDirection(5, 4, 5, 1), 5);
  EXPECT_EQ(HexDirection(5, 4, 5, 4), 0);
  EXPECT_EQ(HexDirection(4, 4, 1, 4), 4);
  EXPECT_EQ(HexDirection(5, 4, 1, 4), 3);
}

TEST(HexGeometry, RingWalkVisitsEachHexAtItsDistanceOnceAndReturns) {
  for (int c0 : {4, 5}) {
    for (int d = 1; d <= 4; ++d) {
      std::set<std::pair<int, int>> seen;
      std::pair<int, int> last;
      WalkRing(c0, 6, d, [&](int c, int r) {
        EXPECT_EQ(HexDistance(c0, 6, c, r), d);
        seen.emplace(c, r);
        last = {c, r};
      });
      // A ring of radius d has 6 * d hexes, so a set of that size shows that none was left out.
      EXPECT_EQ(seen.size(), static_cast<size_t>(6 * d));
      // The walk ends on the hex straight north of the centre, d rows up.
      EXPECT_EQ(last, std::make_pair(c0, 6 - d));
    }
  }
  // Radius 1 starts at the north-east neighbour.
  std::vector<int> dirs;
  WalkRing(5, 5, 1, [&](int c, int r) { dirs.push_back(HexDirection(5, 5, c, r)); });
  EXPECT_EQ(dirs, (std::vector<int>{6, 1, 2, 3, 4, 5}));
}

TEST(HexGeometry, PixelsOfHexesAndBack) {
  testing::MakeMap(9, 7);
  HexColStep = 45;
  HexRowStep = 50;
  int x = 0, y = 0;
  HexToPixel(0, 0, x, y);
  EXPECT_EQ(x, 0);
  // Half of the row step of 50, as column 0 is even; odd column 1 starts at 0.
  EXPECT_EQ(y, 25);
  HexToPixel(1, 0, x, y);
  EXPECT_EQ(x, 45);
  EXPECT_EQ(y, 0);
  BuildHexPixelTable();
  for (int c = 0; c <= MapMaxCol; ++c)
    for (int r = 0; r <= MapMaxRow; ++r) {
      // Start values off the map, so a call that set nothing would fail the check.
      int col = -1, row = -1;
      PixelToHex(HexPixel(c, r, 0), HexPixel(c, r, 1), col, row);
      EXPECT_EQ(col, c);
      EXPECT_EQ(row, r);
    }
  int col = 0, row = 0;
  // Points off the map are held to its nearest corner, here (0, 0) and below the last hex, (9, 7).
  PixelToHex(-100, -100, col, row);
  EXPECT_EQ(col, 0);
  EXPECT_EQ(row, 0);
  PixelToHex(100000, 100000, col, row);
  EXPECT_EQ(col, 9);
  EXPECT_EQ(row, 7);
}

// The pixel origins answer for the map they were sized to, with the grid's steps of
// then, and refuse an index outside it as a kept table does; a later map's size and
// steps take over only when they are sized again.
TEST(HexGeometry, PixelOriginsKeepTheBoundsAndStepsTheyWereSizedWith) {
  testing::MakeMap(9, 7);
  HexColStep = 45;
  HexRowStep = 50;
  BuildHexPixelTable();
  HexColStep = 60;
  HexRowStep = 40;
  MapMaxCol = 20;
  // Still the steps of 45 and 50: 9 * 45 = 405 and 7 * 50 = 350; even column 4 gives 4 * 45 = 180
  // and the half row, 25.
  EXPECT_EQ(std::pair(HexPixel(9, 7, 0), HexPixel(9, 7, 1)), std::pair(405, 350));
  EXPECT_EQ(std::pair(HexPixel(4, 0, 0), HexPixel(4, 0, 1)), std::pair(180, 25));
  EXPECT_EQ(std::tuple(HexPixel.UBound(1), HexPixel.UBound(2), HexPixel.UBound(3)), std::tuple(9, 7, 1));
  // Each index breaks one bound only. Column 10 would fit the new MapMaxCol of 20 but not the 9
  // the origins were sized to.
  for (const auto& [c, r, xy] : std::vector<std::tuple<int, int, int>>{{10, 0, 0}, {0, 8, 1}, {-1, 0, 0}, {0, -1, 1}, {0, 0, 2}, {0, 0, -1}}) {
    EXPECT_FALSE(HexPixel.InBounds(c, r, xy)) << c << "," << r << "," << xy;
    EXPECT_THROW(HexPixel(c, r, xy), basic::SubscriptOutOfRange) << c << "," << r << "," << xy;
  }
  BuildHexPixelTable();
  // Now the new steps count: 20 * 60 = 1200, and 7 * 40 plus half a row, 20, makes 300.
  EXPECT_EQ(std::pair(HexPixel(20, 7, 0), HexPixel(20, 7, 1)), std::pair(1200, 300));
  HexPixel.Erase();
  EXPECT_FALSE(HexPixel.IsAllocated());
  EXPECT_THROW(HexPixel(0, 0, 0), basic::SubscriptOutOfRange);
  // The steps are globals that outlive the test, so they go back to 45 and 50.
  HexColStep = 45;
  HexRowStep = 50;
}

}  // namespace
}  // namespace game
