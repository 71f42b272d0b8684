#include "game/world/route_toward_hex.h"

#include <algorithm>

#include "game/view/map_view.h"
#include "game/world/cost_map_steps.h"
#include "game/world/game_state.h"
#include "game/world/hex_geometry.h"
#include "game/world/move_cost_rules.h"
#include "game/world/movement_globals.h"
#include "game/world/nation_state.h"
#include "game/world/relaxation_stamps.h"
#include "game/world/unit_state.h"

namespace game {

using namespace movement;

void MoveCost(int16_t& unitCol, int16_t& unitRow, int16_t& destCol, int16_t& destRow, int16_t& unit, int16_t& cost,
              int16_t& step) {
  const int u = unit;
  AirLayerOn = UnitData(u, UnitField::StackLayer) == kLayerAir || UnitData(u, UnitField::MoveMode) == kMoveModeAir ? -1 : 0;
  CostMapTargetCol = -1;
  CostMapTargetRow = -1;
  MoveCostMapMode = 2;

  const int cur = CurUnit;
  const int curRate = UnitData(cur, UnitField::MoveRate);
  const int uc = unitCol, ur = unitRow, dc = destCol, dr = destRow;
  ClearCostMap();
  ClearMoveData();
  step = 0;
  if (!OnMap(dc, dr) || !OnMap(uc, ur)) {
    cost = -1;
    return;
  }

  // The search box: B hexes around the destination; when the unit is more than three
  // turns away, the rectangle spanning both widened by one turn's move instead. Either
  // way the box reaches the unit's hex, so its cost comes from the search.
  const int half = curRate < 20 ? 20 : curRate + 1;
  const int d0 = HexDistance(uc, ur, dc, dr);
  int m = curRate - UnitData(cur, UnitField::MovesUsed);
  if (ModeUsesFuel(UnitData(cur, UnitField::MoveMode)) && UnitData(cur, UnitField::Fuel) < m) m = UnitData(cur, UnitField::Fuel);
  Box box;
  if (d0 > 3 * m) {
    box = ClampedBox(std::min(uc, dc) - m, std::max(uc, dc) + m, std::min(ur, dr) - m, std::max(ur, dr) + m);
  } else {
    box = ClampedBox(std::min(dc - half, uc), std::max(dc + half, uc), std::min(dr - half, ur),
                     std::max(dr + half, ur));
  }
  const Box frame = ClampedBox(box.c0 - 1, box.c1 + 1, box.r0 - 1, box.r1 + 1);

  // Everything below writes the frame alone (the box and its border; the hex of the
  // current unit is written only where the frame marked it blocked), so the next clear
  // writes 0 over the frame rather than over the map.
  Grid g = BindGridWithin(frame);
  Mover marker = ReadMover(u);
  MarkRouteBlocked(g, marker, frame);
  g.cost[g.Index(dc, dr)] = 0;
  const int curCol = UnitData(cur, UnitField::Col), curRow = UnitData(cur, UnitField::Row);
  if (g.On(curCol, curRow) && g.cost[g.Index(curCol, curRow)] < 0) g.cost[g.Index(curCol, curRow)] = kUnreached;

  const Mover m2 = RouteStepMover(cur);
  const int unitIndex = g.Index(uc, ur);
  const bool computerRun = NationAI.InBounds(UnitData(cur, UnitField::Nation)) && NationAI(UnitData(cur, UnitField::Nation)) > 0;
  static RelaxationStamps stamps;
  stamps.Begin(g);
  int d = d0;
  for (;;) {
    bool passChanged = false;
    int k = 1;
    while (k <= d) {
      bool ringChanged = false;
      RingVisitBefore(dc, dr, k, [&](int c, int r) {
        if (!box.Holds(c, r)) return;
        const int i = g.Index(c, r);
        const int current = g.cost[i];
        if (current <= kBlocked) return;
        if (current != kUnreached && current <= k) return;
        if (!stamps.NeedsEvaluation(g, c, r, i)) return;
        stamps.Evaluated(i);
        const int v = RouteRelax(g, m2, c, r, -1);
        if (v != -1 && (current == kUnreached || v < current)) {
          g.cost[i] = static_cast<int16_t>(v);
          stamps.Changed(i);
          ringChanged = true;
        }
      });
      if (ringChanged) {
        passChanged = true;
        k = std::max(k - 2, 0) + 1;
      } else {
        ++k;
      }
    }
    const int reached = g.cost[unitIndex];
    if (reached != kUnreached && reached <= d) break;
    const int lastRing = d + 1;
    if (d < curRate) ++d;
    if (computerRun && lastRing > 2 * curRate) break;
    if (!passChanged) break;
  }

  int dir = 0;
  const Mover path = PathStepMover(cur);
  if (PathRelax(g, path, uc, ur, dir) != -1) step = static_cast<int16_t>(dir);
  cost = g.cost[unitIndex];
}

}  // namespace game
