// The naval route search visits only the water hexes still unreached, with unchecked
// neighbour reads away from the map's edge. The straightforward search (every hex of
// the box, checked reads) is kept here as the reference: on random seas, islands and
// ports both must leave the same result and the same map, hex for hex.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/world/game_state.h"
#include "game/world/hex_geometry.h"
#include "game/world/hex_stacks.h"
#include "game/world/map_predicates.h"
#include "game/world/move_cost_rules.h"
#include "game/world/naval_route.h"
#include "game/world/unit_state.h"
#include "movement_fixture.h"
#include "platform/basic/random.h"

namespace game {
namespace {

using namespace testing;
using namespace movement;
namespace basic = platform::basic;

namespace reference {

bool Water(int terrain) { return terrain == kTerrainSea || terrain == kTerrainPort; }

bool SweepHex(Grid& g, int col, int row) {
  const int i = g.Index(col, row);
  if (g.cost[i] != 0) return false;
  for (int dir = 1; dir <= 6; ++dir) {
    int nc = col, nr = row;
    StepHex(nc, nr, dir);
    if (!g.On(nc, nr)) continue;
    const int v = g.cost[g.Index(nc, nr)];
    if (v > 0) {
      g.cost[i] = static_cast<int16_t>(std::min(v + 1, 32767));
      return true;
    }
  }
  return false;
}

Box Widen(const Box& b) { return ClampedBox(b.c0 - 1, b.c1 + 1, b.r0 - 1, b.r1 + 1); }

int FullSearch(Grid& g, int col, int row, int tc, int tr, int d) {
  for (int i = 0; i < static_cast<int>(g.plane); ++i) g.cost[i] = Water(g.Terrain(i)) ? 0 : kBlocked;
  g.cost[g.Index(tc, tr)] = 1;
  const int own = g.Index(col, row);
  Box box = ClampedBox(tc - 1, tc + 1, tr - 1, tr + 1);
  int passes = 0, idle = 0;
  while (g.cost[own] == 0) {
    ++passes;
    for (int c = box.c0; c <= box.c1; ++c)
      for (int r = box.r0; r <= box.r1; ++r) SweepHex(g, c, r);
    box = Widen(box);
    bool changed = false;
    for (int c = box.c1; c >= box.c0; --c)
      for (int r = box.r0; r <= box.r1; ++r) changed = SweepHex(g, c, r) || changed;
    box = Widen(box);
    idle = changed ? 0 : idle + 1;
    if (idle > 10 || passes > d + 10) break;
  }
  return g.cost[own];
}

bool Corridor(Grid& g, int col, int row, int tc, int tr, int d, int rate, int& result) {
  const int own = g.Index(col, row);
  const int limit = 4 * (g.w + g.h);
  int c = tc, r = tr, count = 1;
  g.cost[g.Index(tc, tr)] = 1;
  for (int steps = 0; (c != col || r != row) && steps < limit; ++steps) {
    StepHex(c, r, HexDirection(c, r, col, row));
    if (!g.On(c, r)) break;
    const int i = g.Index(c, r);
    if (Water(g.Terrain(i)) || i == own) {
      g.cost[i] = static_cast<int16_t>(std::min(count + 1, 32767));
      count = count + 1;
    } else {
      count = 0;
    }
  }
  if (g.cost[own] > 1) {
    result = g.cost[own];
    return true;
  }
  g.cost[own] = static_cast<int16_t>(d);
  int w = d;
  c = col;
  r = row;
  for (int steps = 0; (c != tc || r != tr) && steps < limit; ++steps) {
    --w;
    StepHex(c, r, HexDirection(c, r, tc, tr));
    if (!g.On(c, r)) return false;
    const int i = g.Index(c, r);
    if (g.Terrain(i) == kTerrainSea) {
      g.cost[i] = static_cast<int16_t>(w);
      if (d - w > rate) {
        result = g.cost[own];
        return true;
      }
    } else if (d - w > 10) {
      result = g.cost[own];
      return true;
    } else {
      return false;
    }
  }
  return false;
}

void SolveNaval(int16_t& targetCol, int16_t& targetRow, int16_t& result) {
  MoveCostMapMode = 5;
  const int unit = CurUnit;
  const int col = UnitData(unit, UnitField::Col), row = UnitData(unit, UnitField::Row);
  const int tc = targetCol, tr = targetRow;
  const int d = HexDistance(col, row, tc, tr);
  if (tc == 0 && tr == 0) return;
  if (col == tc && row == tr) {
    result = 1;
    return;
  }
  if (!OnMap(col, row) || !OnMap(tc, tr) || HexesLinkedBySea(col, row, tc, tr) == 0) {
    result = -1;
    return;
  }
  const int tt = HexLayers(tc, tr, 0);
  if (!Water(tt) || HexesLinkedBySea(tc, tr, col, row) == 0) {
    if (MoveCostMap.InBounds(col, row)) MoveCostMap(col, row) = -1;
    result = -1;
    return;
  }
  ClearCostMap();
  Grid g = BindGrid();
  if (d > 200) {
    int corridor = 0;
    if (Corridor(g, col, row, tc, tr, d, UnitData(unit, UnitField::MoveRate), corridor)) {
      result = static_cast<int16_t>(corridor);
      return;
    }
  }
  result = static_cast<int16_t>(FullSearch(g, col, row, tc, tr, d));
}

}  // namespace reference

// A sea of the given size: open water, islands and ports; now and then a straight
// land barrier with gaps, so that searches must go round.
void RandomSea(int maxCol, int maxRow) {
  std::vector<std::string> rows(static_cast<std::size_t>(maxRow + 1), std::string(static_cast<std::size_t>(maxCol + 1), '~'));
  const int land = basic::Roll(45) - 1;
  for (auto& row : rows)
    for (char& ch : row) {
      const int roll = basic::Roll(100);
      if (roll <= land) ch = '.';
      else if (roll <= land + 4) ch = 'p';
    }
  if (basic::Roll(2) == 1) {
    const int wall = basic::Roll(maxCol + 1) - 1;
    for (int r = 0; r <= maxRow; ++r)
      if (basic::Roll(8) > 1) rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(wall)] = '.';
  }
  MakeDrawnMap(rows);
  BuildLandMassIds();
}

struct Outcome {
  int16_t result = 0;
  int16_t mode = 0;
  std::string map;
};

Outcome Run(bool fast, int16_t tc, int16_t tr, int16_t start) {
  // The same old contents before each run, so that what the solver leaves alone shows.
  ClearCostMap();
  for (int c = 0; c <= MapMaxCol; ++c)
    for (int r = 0; r <= MapMaxRow; ++r) MoveCostMap(c, r) = static_cast<int16_t>((c * 7 + r * 3) % 11 - 3);
  MoveCostMapMode = 0;
  Outcome out;
  out.result = start;
  if (fast)
    Solve_Naval(tc, tr, out.result);
  else
    reference::SolveNaval(tc, tr, out.result);
  out.mode = MoveCostMapMode;
  out.map = CostMapText();
  return out;
}

// Random searches on a random sea of the seed; far: the ship in the west, the target in
// the east, for voyages of more than 200 hexes.
void ExpectSameSearches(int seed, int maxCol, int maxRow, int searches, bool far) {
  basic::Randomize(seed);
  RandomSea(maxCol, maxRow);
  const int ship = AddMover(1, 0, 0, kNaval, 3 + basic::Roll(10), 0);
  CurUnit = static_cast<int16_t>(ship);
  for (int k = 0; k < searches; ++k) {
    int col = basic::Roll(maxCol + 1) - 1, row = basic::Roll(maxRow + 1) - 1;
    int16_t tc = static_cast<int16_t>(basic::Roll(maxCol + 1) - 1), tr = static_cast<int16_t>(basic::Roll(maxRow + 1) - 1);
    if (far) {
      col = basic::Roll(20) - 1;
      tc = static_cast<int16_t>(maxCol - basic::Roll(20) + 1);
    }
    if (k % 9 == 0 && !far) tc = tr = 0;
    if (k % 13 == 0 && !far) {
      tc = static_cast<int16_t>(col);
      tr = static_cast<int16_t>(row);
    }
    RemoveUnitFromHex(ship);
    PutUnitInHex(col, row, ship);
    SCOPED_TRACE(::testing::Message() << "seed " << seed << " ship (" << col << "," << row << ") target (" << tc
                                      << "," << tr << ")");
    const Outcome fast = Run(true, tc, tr, 77);
    const Outcome slow = Run(false, tc, tr, 77);
    EXPECT_EQ(fast.result, slow.result);
    EXPECT_EQ(fast.mode, slow.mode);
    EXPECT_EQ(fast.map, slow.map);
    if (::testing::Test::HasFailure()) return;
  }
}

TEST(NavalRouteSameness, RandomSeasGiveTheReferenceMaps) {
  for (int seed = 1; seed <= 300; ++seed) {
    const int maxCol = 4 + seed * 7 % 36, maxRow = 3 + seed * 5 % 28;
    ExpectSameSearches(seed, maxCol, maxRow, 4, false);
    if (HasFailure()) return;
  }
}

// Voyages of more than 200 hexes lay a corridor, or fall back to the full search when
// land cuts the corridor near the ship.
TEST(NavalRouteSameness, LongVoyagesGiveTheReferenceMaps) {
  for (int seed = 1; seed <= 6; ++seed) {
    ExpectSameSearches(1000 + seed, 239, 5 + seed, 3, true);
    if (HasFailure()) return;
  }
}

}  // namespace
}  // namespace game
