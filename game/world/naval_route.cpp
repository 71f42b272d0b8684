#include "game/world/naval_route.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "game/view/solver_labels.h"
#include "game/world/engine.h"
#include "game/world/game_state.h"
#include "game/world/hex_geometry.h"
#include "game/world/map_predicates.h"
#include "game/world/move_cost_rules.h"
#include "game/world/solver_trace.h"
#include "game/world/unit_state.h"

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
    LetEventsRun();
  }

 private:
  int count_ = 0;
};

// Water hexes still unreached (0), column by column with rows ascending, kept between
// calls so a search allocates nothing once they have grown to the map. A sweep visits
// only these hexes, in the order the full sweep of the box would meet them: every other
// hex is land (-2) or already valued, and the sweep rule leaves both alone. A hex leaves
// its column's list once it is valued, a column leaves the live columns once its list
// is empty.
struct UnreachedWater {
  std::vector<int16_t> rows;   // column c's rows at c * h .. c * h + count[c] - 1
  std::vector<int> count;
  std::vector<int> live;       // columns with a non-empty list, ascending
};
UnreachedWater unreached;

// Sets every hex to 0 (water) or -2 (land) and lists the water hexes.
void LayOut(Grid& g) {
  const int plane = static_cast<int>(g.plane);
  if (g.layers != nullptr) {
    for (int i = 0; i < plane; ++i) {
      const uint8_t t = g.layers[i];
      g.cost[i] = t == kTerrainSea || t == kTerrainPort ? 0 : kBlocked;
    }
  } else {
    std::fill(g.cost, g.cost + plane, int16_t{0});
  }
  unreached.rows.resize(g.plane);
  unreached.count.assign(static_cast<std::size_t>(g.w), 0);
  unreached.live.clear();
  for (int c = 0; c < g.w; ++c) {
    int16_t* rows = unreached.rows.data() + static_cast<std::size_t>(c) * static_cast<std::size_t>(g.h);
    const int16_t* cost = g.cost + c;
    int n = 0;
    for (int r = 0; r < g.h; ++r) {
      rows[n] = static_cast<int16_t>(r);
      n += cost[r * g.w] == 0 ? 1 : 0;
    }
    unreached.count[static_cast<std::size_t>(c)] = n;
    if (n > 0) unreached.live.push_back(c);
  }
}

// Index offsets of the six neighbours (directions 1 to 6) of a hex in an even and an
// odd column; valid for hexes not on the map's edge.
struct NeighbourOffsets {
  int even[6], odd[6];
  explicit NeighbourOffsets(int w)
      : even{1 + w, w, -1 + w, -1, -w, 1}, odd{1, w, -1, -1 - w, -w, 1 - w} {}
};

// A hex still 0 takes the first positive neighbour (direction order 1 to 6) plus one.
inline bool SetFromNeighbours(Grid& g, const NeighbourOffsets& o, int col, int row, EventYield& yield) {
  const int i = g.Index(col, row);
  int v = 0;
  if (col > 0 && col < g.w - 1 && row > 0 && row < g.h - 1) {
    const int* off = (col & 1) == 0 ? o.even : o.odd;
    const int16_t* cost = g.cost + i;
    for (int k = 0; k < 6 && v <= 0; ++k) v = cost[off[k]];
  } else {
    for (int dir = 1; dir <= 6 && v <= 0; ++dir) {
      int nc = col, nr = row;
      StepHex(nc, nr, dir);
      v = g.On(nc, nr) ? g.cost[g.Index(nc, nr)] : 0;
    }
  }
  if (v <= 0) return false;
  g.cost[i] = static_cast<int16_t>(std::min(v + 1, 32767));
  yield.HexSet();
  return true;
}

// One column of a sweep over the rows r0..r1; true when it set a hex.
bool SweepColumn(Grid& g, const NeighbourOffsets& o, int col, int r0, int r1, EventYield& yield) {
  int16_t* rows = unreached.rows.data() + static_cast<std::size_t>(col) * static_cast<std::size_t>(g.h);
  int& count = unreached.count[static_cast<std::size_t>(col)];
  bool set = false;
  int kept = 0;
  for (int k = 0; k < count; ++k) {
    const int r = rows[k];
    if (g.cost[g.Index(col, r)] != 0) continue;  // the target, valued before the search
    if (r >= r0 && r <= r1 && SetFromNeighbours(g, o, col, r, yield)) {
      set = true;
      continue;
    }
    rows[kept++] = static_cast<int16_t>(r);
  }
  count = kept;
  return set;
}

Box Widen(const Box& b) { return ClampedBox(b.c0 - 1, b.c1 + 1, b.r0 - 1, b.r1 + 1); }

int FullSearch(Grid& g, int col, int row, int tc, int tr, int d) {
  LayOut(g);
  g.cost[g.Index(tc, tr)] = 1;
  const int own = g.Index(col, row);
  const NeighbourOffsets offsets(g.w);
  Box box = ClampedBox(tc - 1, tc + 1, tr - 1, tr + 1);
  EventYield yield;
  int passes = 0, idle = 0;
  while (g.cost[own] == 0) {
    ++passes;
    std::vector<int>& live = unreached.live;
    bool emptied = false;
    for (auto it = std::lower_bound(live.begin(), live.end(), box.c0); it != live.end() && *it <= box.c1; ++it) {
      SweepColumn(g, offsets, *it, box.r0, box.r1, yield);
      emptied = emptied || unreached.count[static_cast<std::size_t>(*it)] == 0;
    }
    box = Widen(box);
    bool changed = false;
    for (auto it = std::upper_bound(live.begin(), live.end(), box.c1); it != live.begin() && *(it - 1) >= box.c0;) {
      --it;
      changed = SweepColumn(g, offsets, *it, box.r0, box.r1, yield) || changed;
      emptied = emptied || unreached.count[static_cast<std::size_t>(*it)] == 0;
    }
    if (emptied)
      live.erase(std::remove_if(live.begin(), live.end(),
                                [](int c) { return unreached.count[static_cast<std::size_t>(c)] == 0; }),
                 live.end());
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
  // The full search lays out every hex, so the map only needs clearing for the corridor
  // (BindGrid re-creates a map of another shape).
  if (d > 200) ClearCostMap();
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
