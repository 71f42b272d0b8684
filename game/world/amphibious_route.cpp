/*
 * Spreads a distance count from a target towards CurUnit's hex, first over hexes that are open to
 * it and then, if the unit was not reached, through the remaining ones at a higher price. The
 * shared cost map is cleared and its mode set before the early returns, so a call that gives up
 * leaves an empty map and a result of 0.
 */
#include "game/world/amphibious_route.h"

#include "game/opponent/opponent.h"
#include "game/view/solver_labels.h"
#include "game/world/game_state.h"
#include "game/world/hex_geometry.h"
#include "game/world/move_cost_rules.h"
#include "game/world/options_state.h"
#include "game/world/solver_trace.h"
#include "game/world/unit_state.h"

namespace game {

using namespace movement;

void Solve_Amphib(int16_t& targetCol, int16_t& targetRow, int16_t& result) {
  result = 0;
  MoveCostMapMode = 5;
  ClearCostMap();
  const int unit = CurUnit;
  const int col = UnitData(unit, UnitField::Col), row = UnitData(unit, UnitField::Row);
  const int tc = targetCol, tr = targetRow;
  const int d = HexDistance(col, row, tc, tr);
  SetTraceLabelCaption(SolverTraceText("Solve_Amphib", unit, tc, tr, d));
  const int tally = AIClassTotals3.InBounds(kClassNavalTransport) ? AIClassTotals3(kClassNavalTransport) : 0;
  if (NavalTransport == 1 && tally == 0) return;
  if (!OnMap(tc, tr)) return;

  Grid g = BindGrid();
  g.cost[g.Index(tc, tr)] = 1;
  // One walk per ring, going one ring past the unit's distance.
  for (int r = 1; r <= d + 1; ++r) {
    RingVisitBefore(tc, tr, r, [&](int c, int rr) {
      if (!g.On(c, rr)) return;
      const int i = g.Index(c, rr);
      const int t = g.Terrain(i);
      // Other terrain without an owner stays 0 and is left to the second pass.
      if (t != kTerrainSea && t != kTerrainClear && g.Owner(i) == 0) return;
      const int best = SmallestPositiveNeighbour(g, c, rr);
      if (best > 0) g.cost[i] = static_cast<int16_t>(best + 1);
    });
  }
  if (!g.On(col, row)) return;
  const int own = g.Index(col, row);
  // Fills only hexes still at 0, so the first pass's values stand: beside a 6 such a hex gets 10,
  // and one that has only that 10 to draw on gets 14.
  if (g.cost[own] == 0) {
    for (int r = 1; r <= d + 1; ++r) {
      RingVisitBefore(tc, tr, r, [&](int c, int rr) {
        if (!g.On(c, rr)) return;
        const int i = g.Index(c, rr);
        if (g.cost[i] != 0) return;
        const int best = SmallestPositiveNeighbour(g, c, rr);
        if (best > 0) g.cost[i] = static_cast<int16_t>(best + 4);
      });
    }
  }
  result = g.cost[own];
}

}  // namespace game
