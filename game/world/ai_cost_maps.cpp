/*
 * Grows movement costs outward from a starting hex, ring by ring, going back over inner rings when
 * a new value may open a way round. One map spreads from a target through the shared cost map
 * until CurUnit's hex has a value, and is left there so that a later call can go on from it. The
 * other spreads from a unit into the caller's array: blocked hexes are laid out first, then enemy
 * zones are marked, then costs are relaxed, and full stacks are struck out last.
 */
#include "game/world/ai_cost_maps.h"

#include <algorithm>
#include <vector>

#include "game/opponent/opponent.h"
#include "game/view/map_view.h"
#include "game/world/cost_map_steps.h"
#include "game/world/game_state.h"
#include "game/world/hex_geometry.h"
#include "game/world/hex_stacks.h"
#include "game/world/move_cost_rules.h"
#include "game/world/nation_state.h"
#include "game/world/relaxation_stamps.h"
#include "game/world/unit_state.h"

namespace game {

using namespace movement;

namespace {

// An unowned hex (owner 0) does not count as neutral, so this test never closes it.
bool NeutralTo(int owner, int nation) { return owner != 0 && !IsAllied(owner, nation) && !IsAtWar(owner, nation); }

// Blocked layout of the cost-to-target map, by move mode, over the whole map.
void LayOutTargetBlocks(Grid& g, const Mover& mover) {
  const int mode = mover.mode;
  if (mode == kMoveModeAir) return;
  const bool computerTurn = AITurnRunning == -1;
  for (int i = 0; i < static_cast<int>(g.plane); ++i) {
    const int t = g.Terrain(i);
    if (mover.Cost(t, 0) == 255) {
      g.cost[i] = kBlocked;
      continue;
    }
    // Outside the computer's turn terrain alone closes a hex; neutral land and foreign units count
    // only while the computer moves.
    if (!computerTurn) continue;
    if (NeutralTo(g.Owner(i), CurNation)) {
      g.cost[i] = kBlocked;
      continue;
    }
    // A ship is kept out of a hex, such as a port, whose first ground unit is no ship and belongs
    // to a nation that is not allied. Foreign ships do not close a hex here.
    if (mode == kMoveModeNaval) {
      const int head = g.GroundHead(i);
      if (head > 0 && UnitData(head, UnitField::MoveMode) != kMoveModeNaval && !IsAllied(UnitData(head, UnitField::Nation), CurNation))
        g.cost[i] = kBlocked;
    }
  }
}

// Ring pass of the cost-to-target map; returns whether a hex took a value.
bool TargetRingPass(Grid& g, const Box& window, int mode, int tc, int tr, int radius, int& unresolved) {
  bool improved = false;
  unresolved = 0;
  if (radius < 1) return false;
  RingVisitAfter(tc, tr, radius, [&](int c, int r) {
    if (!window.Holds(c, r)) return;
    const int h = g.Index(c, r);
    // Only hexes still at 0 are filled: a value once given is not lowered by a later pass, and
    // blocked hexes stay closed.
    if (g.cost[h] != 0) return;
    const bool road = g.AnyLinkOne(h);
    int extra = 0;
    if (mode == kMoveModeAir) {
      extra = g.Zoc(1, h) != 0 ? 3 : 0;
    } else {
      extra = g.Zoc(0, h) != 0 ? 3 : 0;
      // With a smallest neighbour of 5, a hex of other terrain without a link and inside a zone
      // gets 5 + 1 + 3 + 8 = 17; a clear one outside any zone gets 5 + 1 + 1 = 7. Ships and
      // aircraft pay only the zone's 3.
      if (mode != kMoveModeNaval && !road) {
        const int t = g.Terrain(h);
        extra += t == kTerrainClear || t == kTerrainCity || t == kTerrainPort ? 1 : 8;
      }
    }
    const int n = SmallestPositiveNeighbour(g, c, r);
    if (n > 0) {
      g.cost[h] = static_cast<int16_t>(std::min(n + 1 + extra, 32767));
      improved = true;
    }
    // Counts the hexes of this ring that had no valued neighbour yet; the caller uses the count to
    // decide whether to go back.
    if (g.cost[h] == 0) ++unresolved;
  });
  return improved;
}

}  // namespace

void AITargetCostMap(int16_t& targetCol, int16_t& targetRow, int16_t margin) {
  const int unit = CurUnit;
  const int col = UnitData(unit, UnitField::Col), row = UnitData(unit, UnitField::Row);
  const int tc = targetCol, tr = targetRow;
  if (!OnMap(col, row) || !OnMap(tc, tr)) return;
  const int mode = UnitData(unit, UnitField::MoveMode);
  const int t = HexLayers(col, row, 0);
  if (mode == kMoveModeNaval && t != kTerrainSea && t != kTerrainPort) return;
  if (UnitData(unit, UnitField::StackLayer) == kLayerSurface && mode != kMoveModeNaval && t == kTerrainSea) return;

  Grid g = BindGrid();
  const int own = g.Index(col, row);
  // A shift above 3 asks for a fresh layout, so 4 stands for "nothing to go on from": no layout
  // target, a map of another mode in the shared storage, or a unit whose hex is closed.
  int shift = 4;
  if (g.cost[own] == kBlocked) CostMapTargetCol = -1;
  if (CostMapTargetCol != -1) shift = HexDistance(tc, tr, CostMapTargetCol, CostMapTargetRow);
  if (MoveCostMapMode != 3) {
    CostMapTargetCol = -1;
    shift = 4;
  }
  MoveCostMapMode = 3;
  if (g.cost[own] < 0) shift = 4;

  const Box window = margin <= 0 ? ClampedBox(0, MapMaxCol, 0, MapMaxRow)
                                 : ClampedBox(std::min(col, tc) - margin, std::max(col, tc) + margin,
                                              std::min(row, tr) - margin, std::max(row, tr) + margin);
  if (shift > 3) {
    ClearCostMap();
    g = BindGrid();
    LayOutTargetBlocks(g, ReadMover(unit));
    // Set only with a fresh layout, so targets that creep along over several calls are measured
    // from the layout's own target. Two moves of 2 hexes the same way make a shift of 4 and lay
    // the map out again.
    CostMapTargetCol = static_cast<int16_t>(tc);
    CostMapTargetRow = static_cast<int16_t>(tr);
  }

  const int d = HexDistance(col, row, tc, tr);
  // The target is opened even if the layout blocked it, because a ring can only take values from a
  // positive neighbour.
  g.cost[g.Index(tc, tr)] = 1;
  int r = 1;
  bool backedOff = false;
  for (;;) {
    int unresolved = 0;
    const bool improved = TargetRingPass(g, window, mode, tc, tr, r, unresolved);
    if (r > d + 10 || g.cost[own] > 0) return;
    // A ring that filled some hexes but not others may have opened a way round for the ring inside
    // it, so the walk goes back two rings, from 5 to 3, and comes out again. The flag stops two
    // steps back in a row. Since passes only fill zeros, the going back comes to an end.
    if (improved && unresolved > 0 && !backedOff) {
      backedOff = true;
      r -= 2;
      continue;
    }
    backedOff = false;
    if (!(improved && unresolved > 0)) ++r;
  }
}

namespace {

// Enemy adjacency of every hex of a region, for the reach map's zone rule: 1 when a
// neighbour on the map has a first unit (of the layer's stack) at war with the nation.
std::vector<uint8_t> zone_marks;
// 1 where the layer's first unit is at war with the nation. Both tables outlive the call, so
// entries away from the latest region are left over from earlier ones and must not be read.
std::vector<uint8_t> enemy_heads;

// Looks up each hex's first unit once, then tests the six neighbours against those marks instead
// of fetching units again for every neighbour. The pointer returned leads into the shared table,
// which the next call overwrites.
const uint8_t* BuildZoneMarks(const Grid& g, const Box& region, int layer, int nation) {
  if (zone_marks.size() != g.plane) {
    zone_marks.assign(g.plane, 0);
    enemy_heads.assign(g.plane, 0);
  }
  // Only the region and the ring of hexes around it are written and read.
  const Box around = ClampedBox(region.c0 - 1, region.c1 + 1, region.r0 - 1, region.r1 + 1);
  for (int r = around.r0; r <= around.r1; ++r) {
    for (int c = around.c0; c <= around.c1; ++c) {
      const int i = g.Index(c, r);
      const int head = g.Head(layer, i);
      enemy_heads[i] = head > 0 && IsAtWar(UnitData(head, UnitField::Nation), nation) ? 1 : 0;
    }
  }
  for (int r = region.r0; r <= region.r1; ++r) {
    for (int c = region.c0; c <= region.c1; ++c) {
      uint8_t mark = 0;
      for (int dir = 1; dir <= 6 && mark == 0; ++dir) {
        int nc = c, nr = r;
        StepHex(nc, nr, dir);
        if (g.On(nc, nr) && enemy_heads[g.Index(nc, nr)] != 0) mark = 1;
      }
      zone_marks[g.Index(c, r)] = mark;
    }
  }
  return zone_marks.data();
}

// Aircraft are stopped only by foreign air units, and rail movement only by land of another side,
// whatever stands there. For the rest, impassable terrain or any first ground unit that is not
// allied closes the hex, even one not at war.
bool ReachBlocked(const Grid& g, const Mover& m, int i) {
  const int nation = m.nation;
  auto stranger = [&](int head) { return head > 0 && !IsAllied(UnitData(head, UnitField::Nation), nation); };
  switch (m.mode) {
    case kMoveModeAir:
      return stranger(g.AirHead(i));
    case kMoveModeNaval:
      return g.TableCost(g.Terrain(i), kMoveModeNaval, 0) == 255 || stranger(g.GroundHead(i));
    case kMoveModeRail:
      return SideOfNation(g.Owner(i)) != m.side;
    default:
      return g.TableCost(g.Terrain(i), m.mode, 0) == 255 || stranger(g.GroundHead(i)) ||
             (AITurnRunning == -1 && NeutralTo(g.Owner(i), nation));
  }
}

// The strength of the hex's stack in the unit's layer, through HexStackStrength: the
// map's layer switch is set to that layer for the count and put back after, so the
// route does not depend on which layer the map shows.
int StackStrengthInLayer(int layer, int col, int row) {
  const int16_t shown = AirLayerOn;
  AirLayerOn = static_cast<int16_t>(layer == 1 ? -1 : 0);
  int total = 0;
  HexStackStrength(col, row, total);
  AirLayerOn = shown;
  return total;
}

}  // namespace

// Relaxes costs outward from the unit until a sweep changes nothing, or until a probe hex at the
// edge of its reach has a cost within the sweep's limit.
void AIRouteCostMap(int unit, platform::basic::Array<int16_t>& map) {
  map.Redim(basic::Dim(0, MapMaxCol), basic::Dim(0, MapMaxRow));
  ClearMoveData();
  const Mover m = AIStepMover(unit);
  int allowance = m.rate - m.used;
  // Fuel caps the allowance except on foot or towed: with rate 6, 2 used and 3 fuel, 4 points fall
  // to 3.
  if (m.mode != kMoveModeLeg && m.mode != kMoveModeTowed && m.fuel < allowance) allowance = m.fuel;
  OverlayKind = static_cast<int16_t>(allowance);
  if (!OnMap(m.col, m.row)) return;

  Grid g = BindGrid();
  int16_t* cost = map.data();
  const int span = std::max(allowance, 0);
  // The probe lies span hexes away towards the farther side of the map, so that the edge seldom
  // cuts it short: with MapMaxCol 40 and span 6, column 30 gives 24 and column 10 gives 16.
  const int probeCol = std::clamp(m.col >= MapMaxCol / 2 ? m.col - span : m.col + span, 0, static_cast<int>(MapMaxCol));
  const int probeRow = std::clamp(m.row >= MapMaxRow / 2 ? m.row - span : m.row + span, 0, static_cast<int>(MapMaxRow));
  const Box window = ClampedBox(m.col - span, m.col + span, m.row - span, m.row + span);
  // The blocked border round the window keeps the 0 of untouched hexes from lying next to the
  // window's edge, where it could pass for a free hex.
  const Box frame = ClampedBox(window.c0 - 2, window.c1 + 2, window.r0 - 2, window.r1 + 2);
  for (int r = frame.r0; r <= frame.r1; ++r)
    for (int c = frame.c0; c <= frame.c1; ++c) cost[g.Index(c, r)] = kBlocked;
  for (int r = window.r0; r <= window.r1; ++r) {
    for (int c = window.c0; c <= window.c1; ++c) {
      const int i = g.Index(c, r);
      cost[i] = ReachBlocked(g, m, i) ? kBlocked : kUnreached;
    }
  }
  const int own = g.Index(m.col, m.row);
  // Set after the layout, so the unit's own hex is a start even where the rules above closed it.
  cost[own] = 0;
  g.Moves(own, 0) = 1;
  const uint8_t* zone = BuildZoneMarks(g, window, m.zocLayer, m.nation);

  static RelaxationStamps stamps;
  stamps.Begin(g);
  const int probe = g.Index(probeCol, probeRow);
  int limit = HexDistance(probeCol, probeRow, m.col, m.row);
  bool changed = true;
  while (changed) {
    changed = false;
    for (int k = 1; k <= limit;) {
      bool ringChanged = false;
      RingVisitBefore(m.col, m.row, k, [&](int c, int r) {
        if (!window.Holds(c, r)) return;
        const int i = g.Index(c, r);
        const int current = cost[i];
        if (current <= kBlocked || !stamps.NeedsEvaluation(g, c, r, i)) return;
        stamps.Evaluated(i);
        int dir = 0;
        const int v = AIRouteRelax(g, m, cost, zone, c, r, dir, &stamps);
        // A cost is only ever replaced by a lower one, which is what lets the sweeps settle.
        if (v >= 0 && (current == kUnreached || v < current)) {
          cost[i] = static_cast<int16_t>(std::min(v, 32767));
          stamps.Changed(i);
          ringChanged = true;
        }
      });
      if (ringChanged) {
        changed = true;
        // Together with the step below this goes back one ring, from 5 to 4, so that inner hexes
        // can use the cheaper way just found; ring 1 is walked again.
        k = std::max(k - 2, 0);
      }
      ++k;
    }
    if (cost[probe] != kUnreached && cost[probe] <= limit) changed = false;
    ++limit;
  }

  // Hexes the unit may pass through but not stop in.
  if (m.layer != kLayerSurface && m.layer != kLayerAir) return;
  for (int r = window.r0; r <= window.r1; ++r) {
    for (int c = window.c0; c <= window.c1; ++c) {
      const int i = g.Index(c, r);
      // The unit's own hex is left out, since its stack would count the unit's strength twice.
      if (i == own || cost[i] < 0) continue;
      const int head = g.Head(m.layer, i);
      if (head <= 0 || !IsAllied(UnitData(head, UnitField::Nation), m.nation)) continue;
      // Marked only after the search, so the costs of hexes reached through this one stand. With
      // strength 10, 8 already there and a StackLimit of 15, the sum 18 is over and the hex
      // becomes -1.
      if (m.strength + StackStrengthInLayer(m.layer, c, r) > StackLimit) cost[i] = kUnreached;
    }
  }
}

}  // namespace game
