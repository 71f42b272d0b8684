/*
 * Measures the distance from a target to CurUnit by a flood over the hex grid, one ring at a time.
 * SolveRange first rejects cases it cannot handle, then marks blocked hexes for surface units and
 * spreads from the target until the unit's hex has a value or no new hex is found. The working
 * data is the shared cost map and two frontier lists, so calls must not overlap.
 */
#include "game/world/range_solver.h"

#include <utility>
#include <vector>

#include "game/commands/orders.h"
#include "game/view/map_view.h"
#include "game/world/game_state.h"
#include "game/world/hex_geometry.h"
#include "game/world/map_predicates.h"
#include "game/world/move_cost_rules.h"
#include "game/world/nation_state.h"
#include "game/world/solver_trace.h"
#include "game/world/unit_state.h"

namespace game {

using namespace movement;

namespace {

// Frontier lists of hex indexes, kept between calls so a call allocates nothing once
// they have grown to the map.
std::vector<int> frontier_now;
std::vector<int> frontier_next;

// The stored turn is the last one of the truce and still counts; 0 means no truce.
bool TruceRuns(int nation, int other) {
  if (!TruceTurn.InBounds(nation, other)) return false;
  const int last = TruceTurn(nation, other);
  return last != 0 && TurnNumber <= last;
}

void BlockForSurfaceUnit(Grid& g, int mode, int nation, int ownLand, int targetIndex) {
  const int targetLand = g.Landmass(targetIndex);
  const bool truce = TruceRuns(nation, g.Owner(targetIndex));
  for (int c = 0; c < g.w; ++c) {
    for (int r = 0; r < g.h; ++r) {
      const int i = g.Index(c, r);
      bool blocked = false;
      if (mode == kMoveModeAir) {
        blocked = false;
      } else if (mode == kMoveModeNaval) {
        blocked = g.Landmass(i) != ownLand;
      } else if (mode == kMoveModeRail) {
        blocked = !IsAllied(g.Owner(i), nation);
      } else {
        const int o = g.Owner(i);
        // Ground movement must stay on the target's landmass and off the land of nations that are
        // neither allied nor at war with CurNation, unless the truce holds.
        blocked = g.Terrain(i) == kTerrainSea || g.Landmass(i) != targetLand ||
                  (o != 0 && !IsAllied(o, CurNation) && !IsAtWar(o, CurNation) && !truce);
      }
      if (blocked) g.cost[i] = kBlocked;
    }
  }
}

}  // namespace

void SolveRange(int16_t& targetCol, int16_t& targetRow, int16_t& result) {
  // Set first, so each early return below reports -1 before the cost map is touched.
  result = -1;
  const int unit = CurUnit;
  const int col = UnitData(unit, UnitField::Col), row = UnitData(unit, UnitField::Row);
  const int tc = targetCol, tr = targetRow;
  if (!OnMap(col, row) || !OnMap(tc, tr)) return;
  const int t = HexLayers(col, row, 0);
  const int mode = UnitData(unit, UnitField::MoveMode);
  if (mode == kMoveModeNaval && t != kTerrainSea && t != kTerrainPort) return;
  if (UnitData(unit, UnitField::StackLayer) == kLayerSurface && mode != kMoveModeNaval && t == kTerrainSea) return;
  const int d = HexDistance(col, row, tc, tr);
  const int targetType = UnitData(unit, UnitField::TargetType);
  if (targetType == kTargetNaval && HexesLinkedBySea(tc, tr, col, row) == 0) return;
  if (targetType < kTargetAir && HexLandmass(col, row) != HexLandmass(tc, tr)) return;
  if (DebugLevel == 13)
    SetPhaseCaption("solving for " + SignedText(tc) + ", " + SignedText(tr) + "\r" + "range " + SignedText(d));

  const int ownLand = HexLandmass(col, row);
  ClearCostMap();
  Grid g = BindGrid();
  const int target = g.Index(tc, tr), own = g.Index(col, row);
  if (UnitData(unit, UnitField::StackLayer) == kLayerSurface) {
    BlockForSurfaceUnit(g, mode, UnitData(unit, UnitField::Nation), ownLand, target);
    CostMapTargetCol = static_cast<int16_t>(tc);
    CostMapTargetRow = static_cast<int16_t>(tr);
  }
  MoveCostMapMode = 5;
  // Both hexes are written after the blocking, so the flood can start and end on a hex that the
  // rules would have blocked.
  g.cost[target] = 1;
  g.cost[own] = 0;

  frontier_now.clear();
  frontier_next.clear();
  frontier_now.push_back(target);
  for (int v = 1;; ++v) {
    for (const int i : frontier_now) {
      // Undoes Grid::Index, which must number hexes row by row.
      const int c = i % g.w, r = i / g.w;
      for (int dir = 1; dir <= 6; ++dir) {
        int nc = c, nr = r;
        StepHex(nc, nr, dir);
        if (!g.On(nc, nr)) continue;
        const int n = g.Index(nc, nr);
        // Skips blocked hexes (-2) and those already reached. A hex so joins the frontier once,
        // and its first value is the shortest count.
        if (g.cost[n] != 0) continue;
        g.cost[n] = static_cast<int16_t>(v + 1);
        frontier_next.push_back(n);
      }
    }
    // Tested after a whole ring: a unit three steps away gets 4, and hexes beyond that ring stay
    // 0.
    if (g.cost[own] > 0) {
      result = g.cost[own];
      return;
    }
    // Without this exit the loop would never end for a unit that is cut off.
    if (frontier_next.empty()) {
      result = 0;
      return;
    }
    std::swap(frontier_now, frontier_next);
    frontier_next.clear();
  }
}

}  // namespace game
