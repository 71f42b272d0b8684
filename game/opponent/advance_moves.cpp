// Two default moves of the computer opponent: the advance toward enemy territory (by
// sea if need be, else to the best safe enemy hex in range) and a ship's move away
// from coasts and crowded water.

#include <algorithm>

#include "game/commands/orders.h"
#include "game/opponent/move_executor.h"
#include "game/opponent/move_executor_searches.h"
#include "game/opponent/opponent.h"
#include "game/opponent/unit_decisions.h"
#include "game/world/amphibious_route.h"
#include "game/world/game_state.h"
#include "game/world/hex_geometry.h"
#include "game/world/map_state.h"
#include "game/world/move_range.h"
#include "game/world/nation_state.h"
#include "game/world/terrain_codes.h"
#include "game/world/threat_tests.h"
#include "game/world/unit_state.h"

namespace game {

namespace {

int16_t& F(int unit, UnitField f) { return UnitData(unit, f); }

// How far the advance looks for enemy territory, and for enemy soft targets.
constexpr int kEnemyTerritoryRadius = 24;
constexpr int kEnemyUnitRadius = 12;
// A ship's open sea: no land within this many hexes.
constexpr int kOpenSeaRadius = 3;
// Beyond this distance a ship goes by the far-target mover.
constexpr int kFarVoyage = 50;
// The transport phase of the computer opponent.
constexpr int kTransportPhase = 7;

bool EnemyOwned(int col, int row) { return IsAtWar(HexOwner(col, row, 0), CurNation); }

// The local advance of step B: the most valuable empty, safe enemy hex in range.
void AdvanceInRange(int u) {
  if (F(u, UnitField::Moved) < 0) return;
  int ec = F(u, UnitField::Col), er = F(u, UnitField::Row), enemyDist = -1;
  FindNearestEnemySoftTarget(ec, er, enemyDist, kEnemyUnitRadius);
  if (enemyDist < 0) enemyDist = 0;
  const int uc = F(u, UnitField::Col), ur = F(u, UnitField::Row);
  int threat = TestUnitAtHex(uc, ur, u, -1);
  if (executor::FriendlyUnitsNear(uc, ur, 2, kClassArtillery) > 0) threat = 0;
  if (F(u, UnitField::Moved) > 0) return;
  int16_t unit = static_cast<int16_t>(u);
  if (F(u, UnitField::Mounted) == 1) MountDismount(unit);
  for (int pass = 1; pass <= 2; ++pass) {
    BuildMoveRange(0);
    if (F(u, UnitField::TargetType) == kTargetSoft && enemyDist > 0 && enemyDist < OverlayKind)
      OverlayKind = static_cast<int16_t>(enemyDist);
    int bestCol = -1, bestRow = -1, bestValue = -1;
    for (int r = RingsReachingMap(uc, ur, OverlayKind); r >= 1; --r) {
      WalkRing(uc, ur, r, [&](int c, int w) {
        c = std::clamp(c, 0, static_cast<int>(MapMaxCol));
        w = std::clamp(w, 0, static_cast<int>(MapMaxRow));
        const int v = MoveCostMap(c, w);
        if (v <= 0 || v > OverlayKind || !EnemyOwned(c, w) || HexGroundUnit(c, w) != 0) return;
        if (TestUnitAtHex(c, w, u, -1) > threat) return;
        if (HexOwner(c, w, 1) > bestValue) {
          bestValue = HexOwner(c, w, 1);
          bestCol = c;
          bestRow = w;
        }
      });
    }
    if (bestCol >= 0) {
      MoveCostMapMode = 0;
      AIMoveUnitTo(u, bestCol, bestRow);
      if (F(u, UnitField::Strength) < 1 || F(u, UnitField::Moved) > 0) return;
    }
    if (pass == 2 || F(u, UnitField::Moved) != 0 || F(u, UnitField::Mounted) == 1 || F(u, UnitField::OrganicTransport) < 1)
      break;
    MountDismount(unit);
  }
  if (F(u, UnitField::Moved) == 0 && F(u, UnitField::Mounted) == 1) MountDismount(unit);
}

}  // namespace

void MoveToDestination() {
  const int u = CurUnit;
  if (!IsUnit(u) || F(u, UnitField::MapPresence) < 0) return;
  const int uc = F(u, UnitField::Col), ur = F(u, UnitField::Row);
  for (int r = 1; r <= kEnemyTerritoryRadius; ++r) {
    // Each ring position is looked at before the step that leaves it.
    int c = uc, w = ur - r;
    for (int d = 1; d <= 6; ++d) {
      for (int i = 0; i < r; ++i) {
        if (OnMap(c, w) && EnemyOwned(c, w)) {
          int16_t tc = static_cast<int16_t>(c), tr = static_cast<int16_t>(w), cost = -1;
          Solve_Amphib(tc, tr, cost);
          // The amphibious map gives 0 where it finds no route: the executor then
          // builds its own.
          if (cost <= 0) MoveCostMapMode = 0;
          AIPhaseCode = kTransportPhase;
          AIMoveUnitTo(u, tc, tr);
          AIPhaseCode = 0;
          return;
        }
        HexStep(c, w, d);
      }
    }
  }
  AdvanceInRange(u);
}

void AdjacentHexChoice() {
  const int ship = CurUnit;
  if (!IsUnit(ship) || F(ship, UnitField::MapPresence) < 0) return;
  const int col = F(ship, UnitField::Col), row = F(ship, UnitField::Row);
  int blocked = 0;
  for (int d = 1; d <= 6; ++d) {
    int c = col, r = row;
    HexStep(c, r, d);
    if (!OnMap(c, r) || HexGroundUnit(c, r) != 0) ++blocked;
  }
  int land = 6;
  if (blocked < 5) {
    int c = col, r = row;
    land = executor::RingSearch(c, r, kOpenSeaRadius, executor::kSelectorLandNear);
  }
  if (land == 0) {
    HoldUnmovedUnit(ship, kMovedNoGoal);
    return;
  }
  auto openSea = [](int c, int r, int radius) {
    int x = c, y = r;
    return executor::RingSearch(x, y, radius, executor::kSelectorLandNear) == 0;
  };
  const int rate = F(ship, UnitField::MoveRate);
  for (int r = RingsReachingMap(col, row, rate); r >= 2; --r) {
    int destCol = -1, destRow = -1;
    WalkRing(col, row, r, [&](int c, int w) {
      if (!OnMap(c, w) || HexLayers(c, w, 0) != kTerrainSea || HexGroundUnit(c, w) != 0) return true;
      if (!openSea(c, w, kOpenSeaRadius)) return true;
      destCol = c;
      destRow = w;
      return false;
    });
    if (destCol >= 0) {
      MoveCostMapMode = 0;
      AIMoveUnitTo(ship, destCol, destRow);
      return;
    }
  }
  // The box reaches rate + 1 hexes toward lower columns and rows, rate - 1 toward higher
  // ones, and leaves out the first and the last column and row.
  const int c0 = std::max(1, col - rate - 1);
  const int c1 = col + rate - 1 > MapMaxCol ? MapMaxCol - 1 : col + rate - 1;
  const int r0 = std::max(1, row - rate - 1);
  const int r1 = row + rate - 1 > MapMaxRow ? MapMaxRow - 1 : row + rate - 1;
  for (int c = c0; c <= c1; ++c) {
    for (int w = r0; w <= r1; ++w) {
      if (HexLayers(c, w, 0) != kTerrainSea || !openSea(c, w, 1)) continue;
      const int top = HexGroundUnit(c, w);
      if (IsUnit(top) && F(top, UnitField::Moved) == kMovedCannotMove && F(ship, UnitField::Moved) == 0) {
        int16_t other = static_cast<int16_t>(top);
        AIUnitAttackOrAdvance(other);
        CurUnit = static_cast<int16_t>(ship);
      }
      if (HexGroundUnit(c, w) != 0) continue;
      if (HexDistance(col, row, c, w) > kFarVoyage) {
        int16_t unit = static_cast<int16_t>(ship);
        MoveUnitToTarget(unit, static_cast<int16_t>(c), static_cast<int16_t>(w));
      } else {
        MoveCostMapMode = 0;
        AIMoveUnitTo(ship, c, w);
      }
      if (F(ship, UnitField::Moved) > 0) return;
    }
  }
}

}  // namespace game
