// Three small move orders of the computer opponent: a step toward a target, the
// clearing of a hex of the side's own computer units, and the move to an attack.

#include "game/opponent/move_executor.h"
#include "game/opponent/ai_searches.h"
#include "game/opponent/opponent.h"
#include "game/opponent/unit_decisions.h"
#include "game/world/game_state.h"
#include "game/world/hex_geometry.h"
#include "game/world/hex_stacks.h"
#include "game/world/map_predicates.h"
#include "game/world/map_state.h"
#include "game/world/move_range.h"
#include "game/world/movement_globals.h"
#include "game/world/nation_state.h"
#include "game/world/rule_tables.h"
#include "game/world/terrain_codes.h"
#include "game/world/threat_tests.h"
#include "game/world/unit_state.h"

namespace game {

namespace {

int16_t& F(int unit, UnitField f) { return UnitData(unit, f); }

// The strength of the hex's surface stack, whatever layer the map shows.
int GroundStackStrength(int col, int row) {
  int total = 0;
  WalkStack(HexGroundUnit(col, row), [&](int k) { total += F(k, UnitField::Strength); });
  return total;
}

bool Enterable(int unit, int col, int row) {
  const int terrain = HexLayers(col, row, 0), mode = F(unit, UnitField::MoveMode);
  return MoveCostTable.InBounds(terrain, mode, 0) && MoveCostTable(terrain, mode, 0) < 255;
}

bool ComputerNation(int nation) { return NationAI.InBounds(nation) && NationAI(nation) != 0; }

// The first unit of the hex can be moved out of the way: the side's own movable,
// unmoved, computer-run unit.
bool MovableOwnUnit(int top) {
  return IsUnit(top) && F(top, UnitField::Side) == CurSide && F(top, UnitField::Moved) == 0 &&
         F(top, UnitField::MoveRate) > 0 && ComputerNation(F(top, UnitField::Nation));
}

bool IsWaterHex(int col, int row) {
  const int t = HexLayers(col, row, 0);
  return t == kTerrainRiver || t == kTerrainLake || t == kTerrainCanal;
}

}  // namespace

void StepTowardTarget(int unit, int col, int row) {
  if (!IsUnit(unit)) return;
  const int16_t saved = CurUnit;
  CurUnit = static_cast<int16_t>(unit);
  const int uc = F(unit, UnitField::Col), ur = F(unit, UnitField::Row);
  const int d0 = HexDistance(col, row, uc, ur);
  const int strength = F(unit, UnitField::Strength);
  int bestCol = -1, bestRow = -1;
  auto candidate = [&](int d, int& nc, int& nr) {
    nc = uc;
    nr = ur;
    HexStep(nc, nr, d);
    return OnMap(nc, nr) && HexDistance(nc, nr, col, row) < d0 && Enterable(unit, nc, nr);
  };
  for (int d = 1; d <= 6; ++d) {
    int nc = 0, nr = 0;
    if (!candidate(d, nc, nr)) continue;
    if (strength + GroundStackStrength(nc, nr) <= StackLimit && HexRoadAccess(nc, nr) == 1) {
      bestCol = nc;
      bestRow = nr;
    }
  }
  if (bestCol < 0) {
    for (int d = 1; d <= 6; ++d) {
      int nc = 0, nr = 0;
      if (!candidate(d, nc, nr)) continue;
      if (strength + GroundStackStrength(nc, nr) > StackLimit && !MovableOwnUnit(HexGroundUnit(nc, nr))) continue;
      if (bestCol < 0) {
        bestCol = nc;
        bestRow = nr;
        continue;
      }
      if (HexRoadAccess(bestCol, bestRow) != 1 && HexRoadAccess(nc, nr) == 1) {
        bestCol = nc;
        bestRow = nr;
      }
      if (HexGroundUnit(nc, nr) == 0 && HexGroundUnit(bestCol, bestRow) != 0) {
        bestCol = nc;
        bestRow = nr;
      }
    }
  }
  if (bestCol >= 0) {
    if (HexGroundUnit(bestCol, bestRow) != 0) {
      int remaining = 0;
      MoveTowardHex(bestCol, bestRow, 0, 0, remaining);
    }
    AIMoveUnitTo(unit, bestCol, bestRow);
  }
  CurUnit = saved;
}

void MoveTowardHex(int col, int row, int avoidCol, int avoidRow, int& remaining) {
  if (!OnMap(col, row)) return;
  const int16_t saved = CurUnit;
  const int top = HexGroundUnit(col, row);
  if (!IsUnit(top) || F(top, UnitField::Side) != CurSide || !ComputerNation(F(top, UnitField::Nation))) return;

  // Each unit first follows its own orders; a unit that left goes on along the stack it
  // joined, and the guard ends chains that would come round again.
  int guard = UnitCount + 1;
  for (int u = top; IsUnit(u) && guard-- > 0; u = F(u, UnitField::NextInStack)) {
    CurUnit = static_cast<int16_t>(u);
    MoveToDestination();
    if (F(u, UnitField::Moved) == 0) MoveSelectedAlongPath();
  }

  // Then every unit still there and free moves to the best hex it reaches. Each round
  // either moves a unit (which is then skipped) or passes one, so a few rounds per
  // unit bound the work.
  guard = 4 * (UnitCount + 1) + 256;
  int u = HexGroundUnit(col, row);
  while (IsUnit(u) && guard-- > 0) {
    if (F(u, UnitField::Moved) != 0 || F(u, UnitField::MoveRate) <= 0 || F(u, UnitField::Side) != CurSide) {
      u = F(u, UnitField::NextInStack);
      continue;
    }
    CurUnit = static_cast<int16_t>(u);
    const int threat = TestUnitAtHex(F(u, UnitField::Col), F(u, UnitField::Row), u, -1);
    BuildMoveRange(0);
    int bestCol = 0, bestRow = 0;
    // Artillery positions: no nearer to an enemy than the enemy is to the hex cleared.
    int limit = 7;
    if (AIPhaseCode == 4) {
      int ec = col, er = row, dist = -1, enemy = 0;
      FindEnemyNearHex(ec, er, dist, 6, enemy);
      limit = dist < 1 ? 7 : dist;
    }
    const int rings = RingsReachingMap(col, row, OverlayKind);
    for (int r = 1; r <= rings; ++r) {
      WalkRing(col, row, r, [&](int hc, int hr) {
        if ((hc == avoidCol && hr == avoidRow) || !OnMap(hc, hr)) return;
        const int v = MoveCostMap(hc, hr);
        if (v <= 0 || v > OverlayKind) return;
        if (TestUnitAtHex(hc, hr, u, -1) > threat) return;
        if (F(u, UnitField::Strength) + GroundStackStrength(hc, hr) > StackLimit) return;
        if (AIPhaseCode == 4) {
          int ec = hc, er = hr, dist = -1, enemy = 0;
          FindEnemyNearHex(ec, er, dist, 6, enemy);
          if (dist >= 0 && dist <= limit) {
            bestCol = hc;
            bestRow = hr;
          }
        }
        if (bestCol == 0 && bestRow == 0) {
          bestCol = hc;
          bestRow = hr;
        }
        if (HexOwner(bestCol, bestRow, 1) < HexOwner(hc, hr, 1)) {
          bestCol = hc;
          bestRow = hr;
        }
        if (HexOwner(hc, hr, 0) != 0 && HexOwner(bestCol, bestRow, 0) == 0) {
          bestCol = hc;
          bestRow = hr;
        }
        if (IsWaterHex(bestCol, bestRow) && !IsWaterHex(hc, hr)) {
          bestCol = hc;
          bestRow = hr;
        }
      });
    }
    if (bestCol < 1 || bestRow < 1) {
      u = F(u, UnitField::NextInStack);
      continue;
    }
    MoveCostMapMode = 0;
    AIMoveUnitTo(u, bestCol, bestRow);
    if (F(u, UnitField::Moved) == 0) break;
    u = HexGroundUnit(col, row);
  }
  remaining = HexGroundUnit(col, row);
  CurUnit = saved;
}

void MoveSelectedAlongPath() {
  const int u = CurUnit;
  if (!IsUnit(u)) return;
  int16_t col = -1, row = -1, ownLoss = 0, enemyLoss = 0, code = 0;
  double value = 0;
  const int cls = F(u, UnitField::Class);
  if (cls == kClassArtillery || cls == kClassAirDefense) {
    col = F(u, UnitField::Col);
    row = F(u, UnitField::Row);
    AIAttackOdds(AITargetUnit, value, ownLoss, enemyLoss, col, row);
  } else {
    AIFindTarget(AITargetUnit, col, row, ownLoss, enemyLoss, value, code);
  }
  if (AITargetUnit <= 0) return;
  if (F(u, UnitField::Col) != col || F(u, UnitField::Row) != row) AIMoveUnitTo(u, col, row);
  AIAttackTarget();
}

}  // namespace game
