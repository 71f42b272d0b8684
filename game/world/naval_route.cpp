#include "game/world/naval_route.h"

#include <algorithm>

#include "game/view/solver_labels.h"
#include "game/world/game_state.h"
#include "game/world/hex_geometry.h"
#include "game/world/map_predicates.h"
#include "game/world/move_cost_rules.h"
#include "game/world/solver_trace.h"
#include "game/world/unit_state.h"
#include "platform/ui/backend.h"
#include "platform/ui/program.h"

namespace game {

using namespace movement;

namespace {

// Hexes set between two looks at the window system's pending events.
constexpr int kHexesPerYield = 2048;

bool Water(int terrain) { return terrain == kTerrainSea || terrain == kTerrainPort; }

class EventYield {
 public:
  void HexSet() {
    if (++count_ < kHexesPerYield) return;
    count_ = 0;
    if (platform::ui::HasBackend()) platform::ui::DoEvents();
  }

 private:
  int count_ = 0;
};

// One hex of a sweep: a hex still 0 takes the first positive neighbour (direction order
// 1 to 6) plus one.
bool SweepHex(Grid& g, int col, int row, EventYield& yield) {
  const int i = g.Index(col, row);
  if (g.cost[i] != 0) return false;
  for (int dir = 1; dir <= 6; ++dir) {
    int nc = col, nr = row;
    StepHex(nc, nr, dir);
    if (!g.On(nc, nr)) continue;
    const int v = g.cost[g.Index(nc, nr)];
    if (v > 0) {
      g.cost[i] = static_cast<int16_t>(std::min(v + 1, 32767));
      yield.HexSet();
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
  EventYield yield;
  int passes = 0, idle = 0;
  while (g.cost[own] == 0) {
    ++passes;
    for (int c = box.c0; c <= box.c1; ++c)
      for (int r = box.r0; r <= box.r1; ++r) SweepHex(g, c, r, yield);
    box = Widen(box);
    bool changed = false;
    for (int c = box.c1; c >= box.c0; --c)
      for (int r = box.r0; r <= box.r1; ++r) changed = SweepHex(g, c, r, yield) || changed;
    box = Widen(box);
    idle = changed ? 0 : idle + 1;
    if (idle > 10 || passes > d + 10) break;
  }
  return g.cost[own];
}

// A straight corridor between target and unit for long voyages; false when it has to be
// given up for the full search.
bool Corridor(Grid& g, int col, int row, int tc, int tr, int d, int rate, int& result) {
  const int own = g.Index(col, row);
  const int limit = 4 * (g.w + g.h);
  // Walk from the target toward the unit, counting up over water.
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
  // Walk from the unit toward the target, counting down, for one turn's move.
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

}  // namespace

void Solve_Naval(int16_t& targetCol, int16_t& targetRow, int16_t& result) {
  MoveCostMapMode = 5;
  const int unit = CurUnit;
  const int col = UnitData(unit, UnitField::Col), row = UnitData(unit, UnitField::Row);
  const int tc = targetCol, tr = targetRow;
  const int d = HexDistance(col, row, tc, tr);
  SetTraceLabelCaption(SolverTraceText("Solve_Naval", unit, tc, tr, d));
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

}  // namespace game
