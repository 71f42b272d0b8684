/*
 * Counts steps from a target back to CurUnit's hex over the shared cost map. Hexes closed to the
 * unit's kind of movement are marked first, then those under enemy threat, and only then does the
 * count spread in rings from the target. Negative marks are never overwritten by the count, so it
 * has to go round them.
 */
#include "game/world/ai_move_cost_map.h"

#include <algorithm>

#include "game/opponent/cost_map_threats.h"
#include "game/world/game_state.h"
#include "game/world/move_cost_rules.h"
#include "game/world/nation_state.h"
#include "game/world/unit_state.h"

namespace game {

using namespace movement;

namespace {

// The figure of strength points that a hex may hold on this map.
constexpr int kStackFigure = 15;

bool NeutralOwner(int owner) { return owner > 0 && !IsAllied(owner, CurNation) && !IsAtWar(owner, CurNation); }

// Weighs the first unit's strength only: 10 and 5 make 15 and fit, 8 and 8 make 16 and do not. The
// moving unit is not counted against itself when it heads its own hex.
bool OverStacked(const Grid& g, int i, int unit, int strength) {
  const int head = g.GroundHead(i);
  return head > 0 && head != unit && UnitData(head, UnitField::Strength) + strength > kStackFigure;
}

// Writes every hex of the box, open ones as 0, so it wipes any mark made there before. The stack
// test comes last because it overrides open sea and ports alike.
void BlockNaval(Grid& g, const Box& box, int unit, int strength) {
  for (int r = box.r0; r <= box.r1; ++r) {
    for (int c = box.c0; c <= box.c1; ++c) {
      const int i = g.Index(c, r);
      const int t = g.Terrain(i);
      int16_t v = t == kTerrainSea ? 0 : kBlocked;
      if (t == kTerrainPort) v = NeutralOwner(g.Owner(i)) ? kBlocked : 0;
      if (OverStacked(g, i, unit, strength)) v = kBlocked;
      g.cost[i] = v;
    }
  }
}

// Only adds blocks, over the whole map, and relies on the map having been cleared for its open
// hexes.
void BlockGround(Grid& g, int unit, int strength) {
  for (int i = 0; i < static_cast<int>(g.plane); ++i) {
    const int t = g.Terrain(i);
    if (t == kTerrainSea || t > 14 || NeutralOwner(g.Owner(i)) || OverStacked(g, i, unit, strength))
      g.cost[i] = kBlocked;
  }
  // Enemy artillery closes its hex and everything within its range.
  for (int a = 1; a <= UnitCount; ++a) {
    if (UnitData(a, UnitField::Class) != kClassArtillery || !IsAtWar(UnitData(a, UnitField::Nation), CurNation)) continue;
    if (UnitData(a, UnitField::MapPresence) < kOnMap || UnitData(a, UnitField::Strength) <= 0) continue;
    const int col = UnitData(a, UnitField::Col), row = UnitData(a, UnitField::Row);
    if (g.On(col, row)) g.cost[g.Index(col, row)] = kBlocked;
    // The range may reach beyond the map: the rings stop at it.
    const int rings = RingsReachingMap(col, row, UnitData(a, UnitField::WeaponRange));
    // The rings start at distance 1, which is why the gun's own hex is closed separately. A range
    // of 3 closes 1 + 6 + 12 + 18 = 37 hexes where the map's edge cuts none off.
    for (int k = 1; k <= rings; ++k) {
      RingVisitAfter(col, row, k, [&](int c, int r) {
        if (g.On(c, r)) g.cost[g.Index(c, r)] = kBlocked;
      });
    }
  }
}

}  // namespace

void AIMoveCostMap(int16_t targetCol, int16_t targetRow, int16_t& result) {
  const int unit = CurUnit;
  const int col = UnitData(unit, UnitField::Col), row = UnitData(unit, UnitField::Row);
  if (!OnMap(col, row) || !OnMap(targetCol, targetRow)) return;
  const int t = HexLayers(col, row, 0);
  const int mode = UnitData(unit, UnitField::MoveMode);
  if (mode == kMoveModeNaval && t != kTerrainSea && t != kTerrainPort) return;
  if (UnitData(unit, UnitField::StackLayer) == kLayerSurface && mode != kMoveModeNaval && t == kTerrainSea) return;

  MoveCostMapMode = 4;
  const Box box = ClampedBox(std::min<int>(col, targetCol) - 25, std::max<int>(col, targetCol) + 25,
                             std::min<int>(row, targetRow) - 25, std::max<int>(row, targetRow) + 25);
  ClearCostMap();
  Grid g = BindGrid();
  const int strength = UnitData(unit, UnitField::Strength);
  // Aircraft are kept only out of the threat zones below.
  if (mode == kMoveModeNaval) {
    BlockNaval(g, box, unit, strength);
  } else if (mode != kMoveModeAir) {
    BlockGround(g, unit, strength);
  }
  // Has to follow the blocking, since BlockNaval would write over the threat marks.
  ListEnemyUnitsForCostMap(static_cast<int16_t>(UnitData(unit, UnitField::StackLayer) == kLayerAir ? 6 : 7));
  g = BindGrid();
  const int target = g.Index(targetCol, targetRow);
  // Set after all marks, so that a target which is itself blocked or under fire can still start
  // the count.
  g.cost[target] = 1;

  const int own = g.Index(col, row);
  bool walkedBefore = true;  // the first walk counts as following a change
  // A ring is walked again until a walk changes nothing, then the next one follows. A further ring
  // whose first walk changes nothing ends the search, as nothing beyond it could take a value
  // either.
  for (int k = 1;;) {
    bool changed = false;
    RingVisitAfter(targetCol, targetRow, k, [&](int c, int r) {
      if (!box.Holds(c, r)) return;
      const int i = g.Index(c, r);
      if (g.cost[i] < 0) return;
      const int n = SmallestPositiveNeighbour(g, c, r);
      // Unlike a plain fill, this also lowers a value: a hex at 9 beside a 4 becomes 5.
      if (n > 0 && (g.cost[i] == 0 || g.cost[i] > n + 1)) {
        g.cost[i] = static_cast<int16_t>(std::min(n + 1, 32767));
        changed = true;
      }
    });
    if (g.cost[own] > 0) break;
    if (changed) {
      walkedBefore = true;
      continue;
    }
    if (!walkedBefore) break;
    walkedBefore = false;
    ++k;
  }
  // Still 0 when the count never reached the unit, and negative when the unit's own hex is closed.
  result = g.cost[own];
}

}  // namespace game
