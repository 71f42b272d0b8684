// The computer opponent's searches with the least behaviour their callers need until
// each is built: the ring search knows the kinds the orders and the command bar ask
// for, the other finders find nothing.

#include <algorithm>

#include "game/commands/question_window.h"
#include "game/opponent/opponent.h"
#include "game/world/game_state.h"
#include "game/world/hex_geometry.h"
#include "game/world/hex_stacks.h"
#include "game/world/map_predicates.h"
#include "game/world/map_state.h"
#include "game/world/movement_globals.h"
#include "game/world/nation_state.h"
#include "game/world/options_state.h"
#include "game/world/rule_tables.h"
#include "game/world/unit_state.h"

namespace game {

// Answers the computer opponent's questions about the map around a hex, handing results back
// through reference parameters. SearchHexRings picks a rule by its kind number and then counts
// units or hexes, marks hexes in MoveCostMap, or moves the caller's col and row to a chosen hex.
// Three further searches look for the nearest enemy or objective, while the short functions after
// them write fixed results or leave their arguments alone. The rules read shared state such as
// CurUnit, CurNation and CurSide, which must be set before a call, and LastAnswer carries some
// results back.
platform::basic::Array<int32_t> AIClassTotals;
platform::basic::Array<int32_t> AIClassTotals2;
platform::basic::Array<int32_t> AIClassTotals3;
int16_t AIStance = 0;

namespace {

int StackStrength(int first) {
  int total = 0;
  WalkStack(first, [&](int u) { total += UnitData(u, UnitField::Strength); });
  return total;
}

// The hex and its rings up to radius, each on the map.
template <typename Visit>
void OnAndAround(int col, int row, int radius, Visit&& visit) {
  if (OnMap(col, row)) visit(col, row);
  for (int d = 1; d <= radius; ++d)
    WalkRing(col, row, d, [&](int c, int r) {
      if (OnMap(c, r)) visit(c, r);
    });
}

// Leaves the centre hex out, unlike OnAndAround. Hexes off the map are dropped here, so callbacks
// can index the map arrays without a check of their own.
template <typename Visit>
void Around(int col, int row, int radius, Visit&& visit) {
  for (int d = 1; d <= radius; ++d)
    WalkRing(col, row, d, [&](int c, int r) {
      if (OnMap(c, r)) visit(c, r);
    });
}

bool EmptyTransport(int u, int unitClass) {
  return UnitData(u, UnitField::Class) == unitClass && UnitData(u, UnitField::Passenger) == 0 && UnitData(u, UnitField::Mounted) == 0 && UnitData(u, UnitField::Moved) == 0;
}


// Both nation numbers are range-checked before IsAtWar is reached, so a hex owner of 0 can be
// passed straight in and gives false.
bool EnemyOfCurNation(int nation) {
  return nation >= 1 && nation <= NationCount && CurNation >= 1 && CurNation <= NationCount && IsAtWar(CurNation, nation);
}
bool HexHoldsEnemy(int col, int row) {
  bool found = false;
  for (int head : {HexGroundUnit(col, row), HexAirUnit(col, row)})
    WalkStack(head, [&](int u) {
      if (EnemyOfCurNation(UnitData(u, UnitField::Nation))) {
        // Returning false ends only this stack's walk. The air stack may still follow, but found
        // is never reset, so the hit is kept.
        found = true;
        return false;
      }
      return true;
    });
  return found;
}

}  // namespace

void SearchHexRings(int& col, int& row, int radius, int kind, int& aux, int& result) {
  (void)aux;
  // Cleared before the switch, so an unknown kind reports 0 and leaves col and row as they were.
  result = 0;
  switch (kind) {
    // Counts neighbouring hexes, not units: a hex with enemies both on the ground and in the air
    // adds 1. The radius argument plays no part.
    case 1: {
      Around(col, row, 1, [&](int c, int r) {
        const int g = HexGroundUnit(c, r), a = HexAirUnit(c, r);
        if ((g > 0 && IsAtWar(UnitData(g, UnitField::Nation), CurNation)) || (a > 0 && IsAtWar(UnitData(a, UnitField::Nation), CurNation))) ++result;
      });
      // An air unit also counts enemy aircraft in its own hex one by one, so two enemy-held
      // neighbours and three such aircraft give 5.
      if (CurUnit > 0 && CurUnit <= UnitCount && UnitData(CurUnit, UnitField::StackLayer) == kLayerAir && OnMap(col, row))
        WalkStack(HexAirUnit(col, row), [&](int u) {
          if (IsAtWar(UnitData(u, UnitField::Nation), CurNation)) ++result;
        });
      break;
    }
    case 6:
      OnAndAround(col, row, radius, [&](int c, int r) {
        WalkStack(HexGroundUnit(c, r), [&](int u) {
          if (EmptyTransport(u, kClassNavalTransport) && IsAllied(UnitData(u, UnitField::Nation), CurNation)) ++result;
        });
      });
      break;
    // Returns a neighbouring sea or port hex through col and row. An empty one wins outright;
    // otherwise the weakest allied stack below StackLimit does, so of strengths 12 and 7 the 7 is
    // taken. With no candidate, col and row stay unchanged and result stays 0.
    case 40: {
      int bestCol = -1, bestRow = -1, bestStrength = 0;
      bool empty = false;
      Around(col, row, 1, [&](int c, int r) {
        // Around ignores what the callback returns, so the walk runs on; this test keeps a later
        // hex from replacing the empty one.
        if (empty) return;
        const int t = HexLayers(c, r, 0);
        if (t != kTerrainSea && t != kTerrainPort) return;
        const int first = HexGroundUnit(c, r);
        if (first == 0) {
          bestCol = c, bestRow = r, empty = true;
          return;
        }
        if (!IsAllied(UnitData(first, UnitField::Nation), CurNation)) return;
        const int s = StackStrength(first);
        if (s >= StackLimit) return;
        // The bestCol test admits the first stack, which could never be below the starting
        // bestStrength of 0.
        if (bestCol < 0 || s < bestStrength) bestCol = c, bestRow = r, bestStrength = s;
      });
      if (bestCol >= 0) {
        col = bestCol;
        row = bestRow;
        result = 1;
      }
      break;
    }
    // Marks are set only when NavalTransport is 0, yet result is 1 either way and does not tell
    // whether a hex was marked. A port qualifies even when occupied, a sea hex only with no ground
    // unit.
    case 45:
      if (NavalTransport == 0) {
        Around(col, row, radius, [&](int c, int r) {
          const int t = HexLayers(c, r, 0);
          if (t == kTerrainPort || (t == kTerrainSea && HexGroundUnit(c, r) == 0)) MoveCostMap(c, r) = 1;
        });
      }
      result = 1;
      break;
    case 47:
      OnAndAround(col, row, radius, [&](int c, int r) {
        WalkStack(HexGroundUnit(c, r), [&](int u) {
          if (UnitData(u, UnitField::Class) == kClassGroundTransport && UnitData(u, UnitField::MoveMode) == kMoveModeRail && UnitData(u, UnitField::Passenger) == 0 &&
              UnitData(u, UnitField::Side) == CurSide)
            ++result;
        });
      });
      break;
    case 48:
      // Free trains of the side to move on the neighbouring hexes (the rail-units rule).
      Around(col, row, radius, [&](int c, int r) {
        WalkStack(HexGroundUnit(c, r), [&](int u) {
          if (UnitData(u, UnitField::Class) == kClassGroundTransport && UnitData(u, UnitField::MoveMode) == kMoveModeRail &&
              UnitData(u, UnitField::Passenger) == 0 && UnitData(u, UnitField::Side) == CurSide) {
            // Two free trains on one hex add 2 to result but leave one mark, so result counts
            // trains, not marked hexes.
            MoveCostMap(c, r) = 1;
            ++result;
          }
        });
      });
      break;
    case 55: {
      // Gives 0 while the computer's turn runs, or when CurUnit or its passenger is not a valid
      // unit number.
      if (AITurnRunning != 0 || CurUnit < 1 || CurUnit > UnitCount) break;
      const int passenger = UnitData(CurUnit, UnitField::Passenger);
      if (passenger < 1 || passenger > UnitCount) break;
      const int mode = UnitData(passenger, UnitField::MoveMode);
      Around(col, row, radius, [&](int c, int r) {
        const int t = HexLayers(c, r, 0);
        // A table cost of 255 bars the terrain to the passenger's move mode; the bounds test must
        // come first.
        if (!MoveCostTable.InBounds(t, mode, 0) || MoveCostTable(t, mode, 0) == 255) return;
        const int first = HexGroundUnit(c, r);
        if (first > 0 && !IsAllied(UnitData(first, UnitField::Nation), CurNation)) return;
        // The passenger needs room on top of the stack: with a limit of 20 and a passenger of 8, a
        // stack of 12 passes and one of 13 does not.
        if (StackStrength(first) + UnitData(passenger, UnitField::Strength) > StackLimit) return;
        MoveCostMap(c, r) = 1;
        ++result;
      });
      break;
    }
    default:
      break;
  }
}

void FindNearestEnemyAirThreat(int& col, int& row, int& dist, int radius) {
  const int u = CurUnit;
  if (IsUnit(u) && UnitData(u, UnitField::MoveMode) == kMoveModeAir) {
    // For a flying CurUnit the distance runs from that unit, not from col and row, and radius is
    // ignored. With no match dist stays 32000, whereas the ring search below reports -1.
    dist = 32000;
    for (int k = 1; k <= UnitCount; ++k) {
      if (UnitData(k, UnitField::StackLayer) != kLayerAir || UnitData(k, UnitField::MapPresence) < 0 ||
          UnitData(k, UnitField::Strength) <= 0 || !EnemyOfCurNation(UnitData(k, UnitField::Nation)))
        continue;
      const int cls = UnitData(k, UnitField::Class);
      if (cls != kClassFighter && !(cls == kClassTacticalBomber && UnitData(k, UnitField::BombLoad) == 0)) continue;
      dist = std::min(dist, HexDistance(UnitData(u, UnitField::Col), UnitData(u, UnitField::Row), UnitData(k, UnitField::Col),
                                        UnitData(k, UnitField::Row)));
    }
    return;
  }
  dist = -1;
  if (!OnMap(col, row)) return;
  // The centre hex is tested without regard to spotting, unlike the rings.
  if (HexHoldsEnemy(col, row)) {
    dist = 0;
    return;
  }
  for (int d = 1; d <= radius; ++d) {
    bool found = false;
    WalkRing(col, row, d, [&](int c, int r) {
      if (!OnMap(c, r)) return true;
      const bool seen = SpotMap(1, c, r) >= 1;
      // On a hex that is not spotted the units are not consulted; ownership by an enemy nation
      // counts instead.
      if ((seen && HexHoldsEnemy(c, r)) || (!seen && EnemyOfCurNation(HexOwner(c, r, 0)))) {
        col = c;
        row = r;
        found = true;
        return false;
      }
      return true;
    });
    if (found) {
      dist = d;
      return;
    }
  }
}

void FindEnemyNearHex(int& col, int& row, int& dist, int radius, int& unit) {
  dist = -1;
  const int head = FirstUnitInStack(0, col, row);
  if (head > 0 && IsAtWar(UnitData(head, UnitField::Nation), CurNation) && UnitData(head, UnitField::MoveMode) != kMoveModeNaval) {
    dist = 0;
    unit = head;
    return;
  }
  // Remembers the nearest enemy-owned hex with road access as a fallback. A qualifying unit
  // farther out still wins: a road hex in ring 2 and a unit in ring 4 give dist 4. Without the
  // unit, dist is 2 and unit is -1.
  int owned_col = -1, owned_row = -1, owned_ring = -1;
  for (int d = 1; d <= radius; ++d) {
    bool found = false;
    WalkRing(col, row, d, [&](int c, int r) {
      if (!OnMap(c, r)) return true;
      const int u = HexGroundUnit(c, r);
      if (u > 0 && IsAtWar(UnitData(u, UnitField::Nation), CurNation) && UnitData(u, UnitField::StackLayer) == kLayerSurface && UnitData(u, UnitField::MaxStrength) > 1 &&
          (UnitData(u, UnitField::TargetType) == kTargetSoft || UnitData(u, UnitField::TargetType) == kTargetHard)) {
        dist = d;
        unit = u;
        col = c;
        row = r;
        found = true;
        return false;
      }
      if (owned_ring < 0 && IsAtWar(HexOwner(c, r, 0), CurNation) && HexRoadAccess(c, r) == 1) {
        owned_col = c;
        owned_row = r;
        owned_ring = d;
      }
      return true;
    });
    if (found) return;
  }
  if (owned_ring >= 0) {
    dist = owned_ring;
    unit = -1;
    col = owned_col;
    row = owned_row;
  }
}
void FindNearestTargetObjective(int col, int row, int, int& obj) {
  obj = 0;
  int best = 0;
  for (int k = 1; k <= TargetObjCount && TargetObjList.InBounds(k); ++k) {
    const int o = TargetObjList(k);
    if (!Objectives.InBounds(o, ObjectiveField::Row)) continue;
    const int d = HexDistance(col, row, Objectives(o, ObjectiveField::Col), Objectives(o, ObjectiveField::Row));
    // The strict comparison keeps the earlier list entry on a tie; the obj test lets the first
    // valid objective in.
    if (obj == 0 || d < best) {
      best = d;
      obj = o;
    }
  }
}

void FindNearestOwnObjective(int, int, int, int& obj) {
  // An obj of 0 makes the callers in the air attack phase give up before choosing a port.
  obj = 0;
  LastAnswer = static_cast<int16_t>(MapMaxCol + MapMaxRow);
}
void ObjectiveHexValue(int, int, double& value, int) { value = 0; }
// Writes nothing, so the caller's own starting value stands as the answer.
void FindReachablePortObjective(int, int, int&) {}
void SendTransportToPort(int, int) {}

// With unit at 0, BuildAirfieldThreatLevels seeds no airfield with level 1, so no level spreads
// either.
void FindNearestEnemyUnit(int, int, int& dist, int, int& unit) { dist = -1; unit = 0; }
void FindNearestEnemyAirUnit(int, int, int& dist, int&) { dist = MapMaxCol + MapMaxRow; }
void FindNearestEnemySurfaceUnit(int, int, int& dist, int) { dist = -1; }
void FindNearestUnitOfClass(int, int, int& dist, int, int, int& unit) { dist = -1; unit = 0; }
void FindNearestFriendlyOfClass(int, int, int& dist, int, int, int& unit) { dist = -1; unit = 0; }
void FindNearestEnemySoftTarget(int&, int&, int& dist, int) { dist = -1; }
void NearestPrimaryObjective(int& x, int& y, int& dist, int) { dist = -1; x = 0; y = 0; }
void NearestFreeNonAlliedHex(int, int, int& dist, int) { dist = -1; }
void FindGrabHex(int&, int&, int& dist, int) { dist = -1; }
void FindEnemyReachingHex(int, int, int& result) { result = 0; }
void CountEnemyFireOnHex(int, int, int, int& count) { count = 0; }
void CountFriendlyUnitsNear(int, int, int, int, int& count, int& lastUnit) {
  count = 0;
  lastUnit = 0;
  LastAnswer = 0;
}
void FindFriendlyAirNear(int, int, int, int& fighter) { fighter = 0; }
void FindRefitCandidate(int, int, int&, int, int& unit) { unit = 0; }
void FindNearestAIUnitSameLand(int, int, int& result, int) { result = -1; }
void FindNearestCarrierWithRoom(int, int, int&) {}
void FindRecoveryCarrier() {}

int16_t UnitAttackStrength(int, UnitField) { return 0; }
void TallyForcesByClass(int& enemyCount, int& zero, int32_t& meanCol, int32_t& meanRow, int& minCol, int& minRow,
                        int& maxCol, int& maxRow) {
  enemyCount = zero = 0;
  meanCol = meanRow = 0;
  // The minimums start at the map's far edge and the maximums at 0, the usual starting bounds for
  // a box that holds no unit yet.
  minCol = MapMaxCol;
  minRow = MapMaxRow;
  maxCol = maxRow = 0;
}
void MarkImmobileUnits() {}
void AIMarkFuelUnitsDone() {}
void AttackRangeByClass(int, int& found) { found = 0; }
void UnitExposureRoll(int& value) { value = 0; }
void AIFindSupplyUnit(int&, int&, int&, int) {}

void CanReturnToCarrier(int, int, int) { LastAnswer = 0; }

}  // namespace game
