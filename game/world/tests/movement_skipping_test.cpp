// The relaxations skip hexes whose neighbours have not changed since their last
// evaluation; on random maps the maps they leave must be the same with and without it.

#include <gtest/gtest.h>

#include <vector>

#include "game/world/ai_cost_maps.h"
#include "game/world/move_range.h"
#include "game/world/relaxation_stamps.h"
#include "game/world/route_toward_hex.h"
#include "movement_fixture.h"
#include "platform/basic/random.h"

namespace game {
namespace {

using namespace testing;

// The seed fixes the draws, so a failing seed can be rebuilt. Roll(n) yields 1 to n, hence the -1
// wherever a column, row or index starts at 0.
void RandomWorld(int seed) {
  platform::basic::Randomize(seed);
  std::vector<std::string> rows(14, std::string(18, '.'));
  // Clear ground is listed twice, so it fills about two hexes in nine and the other kinds one
  // each.
  const char kinds[] = {'.', '.', 'f', 'm', 'r', 'h', 'c', '~', 'w'};
  for (auto& row : rows)
    for (char& ch : row) ch = kinds[platform::basic::Roll(9) - 1];
  MakeDrawnMap(rows);
  for (int k = 0; k < 40; ++k) {
    const int c = platform::basic::Roll(18) - 1, r = platform::basic::Roll(14) - 1;
    const int dir = platform::basic::Roll(6), value = platform::basic::Roll(2);
    int nc = c, nr = r;
    HexStep(nc, nr, dir);
    // A step from an edge hex can leave the map; such a draw is dropped, so fewer than 40 links
    // may result.
    if (OnMap(nc, nr)) Link(c, r, dir, value);
  }
  for (int k = 0; k < 10; ++k) ZOCMap(0, platform::basic::Roll(18) - 1, platform::basic::Roll(14) - 1) = 1;
  for (int k = 0; k < 8; ++k)
    UnitData(AddUnit(1 + platform::basic::Roll(3), 0, platform::basic::Roll(18) - 1, platform::basic::Roll(14) - 1,
                     4),
             UnitField::EngineerValue) = static_cast<int16_t>(platform::basic::Roll(7));
  // The hex (9,7) must match the start that Solve passes to MoveCost. The mode is 0 or 1 and the
  // rate 7 to 14.
  CurNation = 1;
  CurSide = 1;
  CurUnit = static_cast<int16_t>(AddMover(1, 9, 7, platform::basic::Roll(2) - 1, 6 + platform::basic::Roll(8)));
}

struct Result {
  std::string range, rangeSteps, route, reach;
};

// Each result is copied to text before the next solver runs, because BuildMoveRange and MoveCost
// both write the shared MoveCostMap.
Result Solve(bool skipping) {
  movement::RelaxationStamps::SkippingAllowed() = skipping;
  Result out;
  BuildMoveRange(0);
  out.range = CostMapText();
  // The comma keeps 1 followed by 12 distinct from 11 followed by 2.
  for (int c = 0; c <= MapMaxCol; ++c)
    for (int r = 0; r <= MapMaxRow; ++r) out.rangeSteps += std::to_string(HexMoveData(c, r, 0)) + ",";
  int16_t uc = 9, ur = 7, dc = 1, dr = 2, unit = CurUnit, cost = 0, step = 0;
  MoveCost(uc, ur, dc, dr, unit, cost, step);
  out.route = CostMapText() + std::to_string(cost) + "/" + std::to_string(step);
  for (int c = 0; c <= MapMaxCol; ++c)
    for (int r = 0; r <= MapMaxRow; ++r)
      for (int k = 1; k <= 6; ++k) out.route += std::to_string(HexMoveData(c, r, k)) + ",";
  basic::Array<int16_t> reach;
  AIRouteCostMap(CurUnit, reach);
  out.reach = MapText(reach);
  // The switch outlives this call, so it is turned back on for whatever runs next.
  movement::RelaxationStamps::SkippingAllowed() = true;
  return out;
}

TEST(RelaxationSkipping, SameMapsWithAndWithout) {
  for (int seed = 1; seed <= 40; ++seed) {
    SCOPED_TRACE(seed);
    RandomWorld(seed);
    const Result with = Solve(true);
    // Runs on the same world, without reseeding, so only the switch differs.
    const Result without = Solve(false);
    EXPECT_EQ(with.range, without.range);
    EXPECT_EQ(with.rangeSteps, without.rangeSteps);
    EXPECT_EQ(with.route, without.route);
    EXPECT_EQ(with.reach, without.reach);
  }
}

}  // namespace
}  // namespace game
