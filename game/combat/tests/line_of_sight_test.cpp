// Line of sight over a fixture map: the blocking totals and the drawn trace.

#include <functional>

#include "game/combat/line_of_sight.h"
#include "game/combat/tests/combat_fixture.h"

namespace game::testing {
namespace {

class LineOfSightTest : public CombatTest {};

struct SightCase {
  const char* name;
  std::function<void()> setup;
  int shooter;
  int target;
};

// A straight trace down column 2 from (2,2) to (2,5) crosses (2,3) and (2,4).
TEST_F(LineOfSightTest, TotalsOverTheHexesBetween) {
  const std::vector<SightCase> cases = {
      {"open ground", [] {}, 0, 0},
      {"blocking terrain", [] { HexLayers(2, 3, 0) = HexLayers(2, 4, 0) = 7; }, 6, 6},
      {"enemy between", [] { Unit(2, kClassInfantry, 2, 3); }, 4, 1},
      {"own unit between", [] { Unit(1, kClassInfantry, 2, 4); }, 2, 2},
      {"units on both ends only",
       [] {
         Unit(1, kClassInfantry, 2, 2);
         Unit(1, kClassInfantry, 2, 5);
       },
       0, 0},
      {"terrain and a unit", [] {
         HexLayers(2, 3, 0) = 7;
         Unit(2, kClassInfantry, 2, 3);
       },
       7, 4},
  };
  for (const SightCase& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    TerrainBlockTable(7) = 3;
    Unit(2, kClassInfantry, 2, 5);  // the target
    c.setup();
    int s = -1, t = -1;
    TraceLineOfSight(2, 2, 2, 5, s, t);
    EXPECT_EQ(s, c.shooter);
    EXPECT_EQ(t, c.target);
  }
}

TEST_F(LineOfSightTest, BlockedSightStopsAndIsMarked) {
  TerrainBlockTable(9) = 255;
  HexLayers(2, 3, 0) = 9;
  int s = 0, t = 0;
  TraceLineOfSight(2, 2, 2, 5, s, t);
  EXPECT_GE(s, 255);
  const auto& pic = MapPictureSurface();
  // The dotted line runs through the first hex, not past the block.
  EXPECT_EQ(pic.Row(110)[75], 0xFFFFFFu);
  EXPECT_EQ(pic.Row(200)[75], 0u);
  // An "X" stands on the blocking hex.
  int white = 0;
  for (int y = 150; y < 170; ++y)
    for (int x = 77; x < 100; ++x) white += pic.Row(y)[x] != 0u;
  EXPECT_GT(white, 0);
}

TEST_F(LineOfSightTest, ComputerTurnsTraceWithoutDrawing) {
  Unit(2, kClassInfantry, 2, 3);
  AITurnRunning = -1;
  int s = 0, t = 0;
  TraceLineOfSight(2, 2, 2, 5, s, t);
  EXPECT_EQ(s, 4);
  EXPECT_EQ(t, 2);
  const auto& pic = MapPictureSurface();
  EXPECT_EQ(std::count(pic.Pixels(), pic.Pixels() + pic.Width() * pic.Height(), 0u), pic.Width() * pic.Height());
}

TEST_F(LineOfSightTest, OtherHexGeometriesStillEnd) {
  HexColStep = 40;
  HexRowStep = 44;
  TileWidth = 52;
  int s = 0, t = 0;
  TraceLineOfSight(1, 1, 8, 7, s, t);
  TraceLineOfSight(8, 7, 1, 1, s, t);
  TraceLineOfSight(3, 3, 3, 3, s, t);
  EXPECT_EQ(s, 0);
  EXPECT_EQ(t, 0);
}

}  // namespace
}  // namespace game::testing
