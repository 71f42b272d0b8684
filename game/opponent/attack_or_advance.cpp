// The fallback order of a computer unit: attack the best target in reach, else take a
// road step, withdraw a weak unit from an enemy zone, take a firing position in the
// artillery phase, or move to the nearest reachable hex, objectives first.

#include <algorithm>

#include "game/commands/orders.h"
#include "game/opponent/ai_searches.h"
#include "game/opponent/attack_decisions.h"
#include "game/opponent/decision_helpers.h"
#include "game/opponent/opponent.h"
#include "game/opponent/unit_decisions.h"
#include "game/world/hex_geometry.h"
#include "game/world/map_predicates.h"
#include "game/world/move_range.h"
#include "game/world/threat_tests.h"

namespace game {

using namespace decide;

namespace {

// The artillery phase, in which units take firing positions beside the enemy.
constexpr int kPhaseArtillery = 4;
// The ring-search selector for an empty land hex next to the enemy.
constexpr int kSelectorFiringPosition = 51;
// Units weaker than this leave an enemy zone of control.
constexpr int kWeakStrength = 10;

bool DryPassable(int u, int c, int r) {
  const int t = Terrain(c, r), mode = F(u, UnitField::MoveMode);
  return MoveCostTable.InBounds(t, mode, 0) && MoveCostTable(t, mode, 0) != 255;
}

void Act(int u) {
  const int x = Col(u), y = Row(u);
  if (!Fired(u)) {
    int16_t col = -1, row = -1, own = 0, enemy = 0, code = 0;
    double value = 0;
    AIFindTarget(AITargetUnit, col, row, own, enemy, value, code);
    if (AITargetUnit > 0) {
      if (IsAtWar(Nation(AITargetUnit), CurNation) && !OnHex(u, col, row))
        AIMoveUnitTo(u, col, row);
      if (F(u, UnitField::Moved) == kMovedThisTurn) return;
    }
  }
  int chosenCol = -1, chosenRow = -1;
  for (int d = 1; d <= 6; ++d) {
    int c = x, r = y;
    HexStep(c, r, d);
    if (!OnMap(c, r) || !DryPassable(u, c, r) || GroundHead(c, r) != 0) continue;
    chosenCol = c;
    chosenRow = r;
    if (HexRoadAccess(c, r) == 1) break;
  }
  if (chosenCol >= 0) {
    AIMoveUnitTo(u, chosenCol, chosenRow);
    if (F(u, UnitField::Moved) > 0) return;
  }
  if (F(u, UnitField::Side) != CurSide) return;
  const int cx = Col(u), cy = Row(u);
  if (ZOCMap.InBounds(0, cx, cy) && ZOCMap(0, cx, cy) != 0 && Strength(u) < kWeakStrength) {
    RunAway();
    if (F(u, UnitField::Moved) == kMovedThisTurn) return;
  }
  if (AIPhaseCode == kPhaseArtillery) {
    int f = cx, g = cy, aux = 0, found = 0;
    SearchHexRings(f, g, 1, kSelectorFiringPosition, aux, found);
    if (found != 0) {
      if (F(u, UnitField::Mounted) == 0 && F(u, UnitField::OrganicTransport) > 0) {
        int16_t unit = static_cast<int16_t>(u);
        const int t1 = TestUnitAtHex(f, g, u, -1);
        MountDismount(unit);
        const int t2 = TestUnitAtHex(f, g, u, -1);
        if (!(t2 < t1)) MountDismount(unit);
      }
      MoveCostMapMode = 0;
      AIMoveUnitTo(u, f, g);
      if (F(u, UnitField::Moved) > 0) return;
    }
  }
  BuildMoveRange(0);
  const int k = OverlayKind;
  int best = k + 1, bestCol = -1, bestRow = -1;
  const int ux = Col(u), uy = Row(u);
  for (int c = std::max(0, ux - k); c <= ux + k; ++c)
    for (int r = std::max(0, uy - k); r <= std::min<int>(MapMaxRow, uy + k); ++r) {
      if (!OnMap(c, r)) continue;
      const int cost = MoveCostMap(c, r);
      if (cost < 1 || cost > k) continue;
      const int d = HexDistance(c, r, ux, uy);
      if (d < best) {
        best = d;
        bestCol = c;
        bestRow = r;
      }
      if (Feature(c, r) != 0 && bestCol >= 0 && Feature(bestCol, bestRow) < Feature(c, r)) {
        best = d;
        bestCol = c;
        bestRow = r;
      }
    }
  if (bestCol >= 0) {
    MoveCostMapMode = 0;
    AIMoveUnitTo(u, bestCol, bestRow);
  }
}

}  // namespace

void AIUnitAttackOrAdvance(int16_t& unit) {
  if (!IsUnit(unit)) return;
  const KeepCurUnit keep;
  CurUnit = unit;
  Act(unit);
}

}  // namespace game
