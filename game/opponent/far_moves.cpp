// The computer opponent's long-distance mover: a unit heading for a far target gets
// onto the road net, goes by rail, crosses the sea on the amphibious route, stops at a
// forward base or lands a transport's passenger; and the group follow-up that brings
// more units of the same kind after a unit that has moved.

#include <algorithm>

#include "game/commands/orders.h"
#include "game/opponent/computer_state.h"
#include "game/opponent/ai_searches.h"
#include "game/opponent/move_decision_helpers.h"
#include "game/opponent/move_decisions.h"
#include "game/opponent/move_executor.h"
#include "game/opponent/opponent.h"
#include "game/opponent/unit_decisions.h"
#include "game/world/amphibious_route.h"
#include "game/world/cost_map_steps.h"
#include "game/world/game_state.h"
#include "game/world/map_predicates.h"
#include "game/world/move_range.h"
#include "game/world/movement_globals.h"
#include "game/world/naval_route.h"
#include "game/world/options_state.h"
#include "game/world/threat_tests.h"
#include "game/world/transports.h"
#include "game/world/zones_of_control.h"

namespace game {

using namespace movedecide;

namespace {

constexpr int kRailSearchRadius = 120;
constexpr int kSelectorEnterableCount = 64;

void MoveTo(int unit, int col, int row) {
  AIMoveUnitTo(unit, col, row);
}

// The blocking unit the executor reported, when it is a unit.
int Blocker() {
  return IsUnit(MoveBlockingUnit) ? MoveBlockingUnit : 0;
}

int EnterableNeighbours(int col, int row) {
  int c = col, r = row, aux = 0, found = 0;
  SearchHexRings(c, r, 1, kSelectorEnterableCount, aux, found);
  return found;
}

// A mover held up by a stack of its own side: the stack's units are sent on toward the
// target first, then the mover tries again. The chain of blockers follows only units
// that have not moved yet and never the same unit twice, so it always ends. A unit is
// freed from its mark for another try only when it has not moved this turn.
// Returns true when the mover is done (the caller exits).
bool HandleBlockedMove(int unit, int tc, int tr) {
  int b = Blocker();
  if (Moved(unit) != kMovedThisTurn && !SpentMovePoints(unit) && b > 0 && Moved(b) != kMovedThisTurn) {
    FreeHeldUnit(unit);
    int guard = UnitCount;
    while (b > 0 && guard-- > 0) {
      CurUnit = static_cast<int16_t>(b);
      MoveTo(b, tc, tr);
      if (Moved(b) == kMovedThisTurn) break;
      const int next = Blocker();
      if (next == 0 || next == b || next == unit || Moved(next) != kNotMoved) break;
      b = next;
    }
    CurUnit = static_cast<int16_t>(unit);
    MoveTo(unit, tc, tr);
    if (Moved(unit) > 0) return true;
  }
  b = Blocker();
  if (Moved(unit) != kMovedThisTurn && !SpentMovePoints(unit) && b > 0) {
    FreeHeldUnit(unit);
    FreeHeldUnit(b);
    if (Moved(b) == kNotMoved && b != unit) {
      CurUnit = static_cast<int16_t>(b);
      MoveTo(b, tc, tr);
      if (Moved(b) == kMovedThisTurn) {
        CurUnit = static_cast<int16_t>(unit);
        MoveTo(unit, tc, tr);
        if (Moved(unit) == kMovedThisTurn) return true;
      }
    }
    const int next = Blocker();
    if (next > 0 && next != unit && Moved(next) != kMovedThisTurn && !SpentMovePoints(next)) {
      FreeHeldUnit(next);
      CurUnit = static_cast<int16_t>(next);
      MoveTo(next, tc, tr);
    }
    CurUnit = static_cast<int16_t>(unit);
  }
  return false;
}

// Moves the unit to the target, and when a stack of its own side held it up, clears
// that stack's hex and tries once more.
void MoveClearingBlocker(int unit, int col, int row) {
  MoveTo(unit, col, row);
  const int b = Blocker();
  if (Moved(unit) == kNotMoved && b > 0) {
    int remaining = 0;
    MoveTowardHex(Col(b), Row(b), 0, 0, remaining);
    CurUnit = static_cast<int16_t>(unit);
    MoveTo(unit, col, row);
  }
}

// Rail move toward a far target: the target itself when the rail net reaches it, else
// the reachable hex nearest to it where the unit fits and no enemy aircraft reach.
// Returns true when the unit is done.
bool RailMove(int unit, int tc, int tr, int d0) {
  BuildUnitDistanceMap(kRailSearchRadius);
  if (MoveCostMap(tc, tr) > 0) {
    MoveUnitTo(unit, tc, tr);
    return false;
  }
  int best = d0, pc = -1, pr = -1;
  const int strength = F(unit, UnitField::Strength);
  const int c0 = std::max(0, tc - d0), c1 = std::min<int>(MapMaxCol, tc + d0);
  const int r0 = std::max(0, tr - d0), r1 = std::min<int>(MapMaxRow, tr + d0);
  for (int c = c0; c <= c1; ++c)
    for (int r = r0; r <= r1; ++r) {
      if (MoveCostMap(c, r) <= 0) continue;
      const int d = HexDistance(c, r, tc, tr);
      if (d >= best || GroundStrength(c, r) + strength >= StackLimit) continue;
      if (TestUnitAtHex(c, r, unit, -1) != 0) continue;
      best = d;
      pc = c;
      pr = r;
    }
  if (pc < 0) return false;
  MoveUnitTo(unit, pc, pr);
  if (Moved(unit) <= 0) return false;
  if (Blocker() > 0 && FreeHeldUnit(unit, kMovedNoGoal)) {
    MoveCostMapMode = 0;
    MoveTo(unit, pc, pr);
  }
  return true;
}

void GroundMove(int16_t& unit, int tc, int tr, int d0) {
  const int uc = Col(unit), ur = Row(unit);
  const int rate = F(unit, UnitField::MoveRate);
  const bool hasTransport = F(unit, UnitField::OrganicTransport) > 0;
  const bool sameLand = LandOf(uc, ur) == LandOf(tc, tr);
  if (sameLand && HexRoadAccess(uc, ur) == 0) {
    if (hasTransport && T(unit, TransportField::MoveRate) > rate) MountDismount(unit);
    int16_t fc = -1, fr = -1, ring = 0;
    FindFreeRoadNeighbour(fc, fr, uc, ur, ring);
    MoveCostMapMode = 0;
    if (fc >= 0) MoveTo(unit, fc, fr);
    if (Moved(unit) > 0) return;
  } else if (!sameLand) {
    if (NavalTransport == 1) SendTransportToPort(uc, ur);
    if (d0 > 60) {
      int16_t c = static_cast<int16_t>(tc), r = static_cast<int16_t>(tr), o = 0;
      TransportDestination(c, r, o, unit);
      if (o > 0) {
        tc = ObjCol(o);
        tr = ObjRow(o);
      }
    }
    int16_t c = static_cast<int16_t>(tc), r = static_cast<int16_t>(tr), result = 0;
    Solve_Amphib(c, r, result);
    if (result > 0) MoveTo(unit, c, r);
    if (HandleBlockedMove(unit, tc, tr)) return;
  }
  // Rail.
  if (d0 > 3 * rate && At(RailPointsUsed, CurNation) < At(RailPoints, CurNation) &&
      HexRoadAccess(Col(unit), Row(unit)) == 1) {
    if (RailMove(unit, tc, tr, d0)) return;
  }
  // General move.
  if (hasTransport && Moved(unit) == kNotMoved &&
      T(unit, TransportField::MoveRate) > F(unit, UnitField::MoveRate))
    MountDismount(unit);
  if (Moved(unit) == kNotMoved && d0 > 10 * F(unit, UnitField::MoveRate)) {
    int16_t c = static_cast<int16_t>(tc), r = static_cast<int16_t>(tr), o = 0;
    TransportDestination(c, r, o, unit);
    const int ic = o > 0 ? ObjCol(o) : tc, ir = o > 0 ? ObjRow(o) : tr;
    MoveCostMapMode = 0;
    MoveClearingBlocker(unit, ic, ir);
  }
  if (Moved(unit) == kNotMoved) {
    int16_t c = static_cast<int16_t>(tc), r = static_cast<int16_t>(tr), result = 0;
    Solve_Amphib(c, r, result);
    if (result <= 0) MoveCostMapMode = 0;
    MoveClearingBlocker(unit, tc, tr);
  }
  if (Moved(unit) == kNotMoved) F(unit, UnitField::Moved) = kMovedThisTurn;
}

void NavalTransportLanding(int unit, int tc, int tr, int d0) {
  if (EnterableNeighbours(Col(unit), Row(unit)) > 0) {
    int16_t c = static_cast<int16_t>(tc), r = static_cast<int16_t>(tr), result = 0;
    Solve_Amphib(c, r, result);
    if (result > 0) MoveTo(unit, c, r);
    return;
  }
  AIPhaseCode = 0;
  BuildMoveRange(1);
  const int reach = OverlayKind;
  const platform::basic::Array<int16_t> costs = MoveCostMap;
  const int targetCost = costs(tc, tr);
  if (targetCost >= 1 && targetCost <= reach) {
    MoveCostMapMode = 0;
    MoveTo(unit, tc, tr);
    if (Moved(unit) > 0) return;
  }
  const int uc = Col(unit), ur = Row(unit);
  int bestCount = 0, bestDist = d0 - 1, pc = -1, pr = -1;
  const int c0 = std::max(1, uc - reach), c1 = std::min<int>(MapMaxCol, uc + reach);
  const int r0 = std::max(1, ur - reach), r1 = std::min<int>(MapMaxRow, ur + reach);
  for (int c = c0; c <= c1; ++c)
    for (int r = r0; r <= r1; ++r) {
      const int cost = costs(c, r);
      if (cost < 1 || cost > reach) continue;
      const int n = EnterableNeighbours(c, r);
      const int d = HexDistance(c, r, tc, tr);
      if (n >= bestCount && d <= bestDist) {
        bestCount = n;
        bestDist = d;
        pc = c;
        pr = r;
      }
    }
  if (pc >= 0) {
    MoveCostMapMode = 0;
    MoveTo(unit, pc, pr);
  }
}

void NavalMove(int unit, int tc, int tr, int d0) {
  const int rate = F(unit, UnitField::MoveRate);
  if (d0 > 3 * rate) {
    int16_t c = static_cast<int16_t>(tc), r = static_cast<int16_t>(tr), o = 0;
    TransportDestination(c, r, o, unit);
    if (o > 0) {
      tc = ObjCol(o);
      tr = ObjRow(o);
    }
  }
  if (F(unit, UnitField::Class) != kClassNavalTransport) {
    int16_t c = static_cast<int16_t>(tc), r = static_cast<int16_t>(tr), result = 0;
    Solve_Naval(c, r, result);
    if (result > 0) MoveTo(unit, c, r);
    if (Blocker() > 0) F(unit, UnitField::Moved) = kMovedThisTurn;
    return;
  }
  if (d0 <= rate) {
    NavalTransportLanding(unit, tc, tr, d0);
    return;
  }
  int16_t c = static_cast<int16_t>(tc), r = static_cast<int16_t>(tr), result = 0;
  Solve_Amphib(c, r, result);
  if (result > 0) MoveTo(unit, c, r);
  if (Moved(unit) == kNotMoved && F(unit, UnitField::Passenger) > 0) {
    for (int d = 1; d <= 6; ++d) {
      int nc = Col(unit), nr = Row(unit);
      HexStep(nc, nr, d);
      // The passenger goes ashore only onto an empty hex its move table lets it enter:
      // not the sea, nor a river, lake or canal.
      if (!OnMap(nc, nr) || nc < 1 || Terrain(nc, nr) == kTerrainSea ||
          !MoveTableAdmits(F(unit, UnitField::Passenger), nc, nr) || HexGroundUnit(nc, nr) != 0)
        continue;
      DisembarkPassenger(unit, nc, nr);
      break;
    }
  }
  if (Moved(unit) == kNotMoved) {
    CurUnit = static_cast<int16_t>(unit);
    AdjacentHexChoice();
  }
}

// The body of MoveUnitToTarget between its set-up and its exit.
void MoveTowardFarTarget(int16_t& unit, int tc, int tr) {
  const int uc = Col(unit), ur = Row(unit);
  const int d0 = HexDistance(uc, ur, tc, tr);
  const int targetType = F(unit, UnitField::TargetType);
  int direct = 0;
  if (targetType == kTargetSoft || targetType == kTargetHard) {
    direct = OwnerOf(uc, ur) > 0 ? 1 : 0;
  } else if (targetType == kTargetNaval) {
    const int t = Terrain(tc, tr);
    direct =
        F(unit, UnitField::Class) == kClassNavalTransport || t == kTerrainPort || t == kTerrainSea
            ? 1
            : 0;
  }
  if (direct == 0) {
    if (F(unit, UnitField::MoveRate) == 0 && F(unit, UnitField::OrganicTransport) > 0)
      MountDismount(unit);
    int16_t fc = -1, fr = -1, ring = 0;
    FindFreeRoadNeighbour(fc, fr, uc, ur, ring);
    if (fc >= 0) {
      MoveTo(unit, fc, fr);
      return;
    }
  }
  // A target across the water needs a free naval transport; a naval transport is the
  // transport itself and sails whatever the others do.
  if (LandOf(uc, ur) != LandOf(tc, tr) && F(unit, UnitField::Class) != kClassNavalTransport &&
      At(NavalTransportInUse, CurSide) >= At(NavalTransportAvailable, CurSide))
    return;
  if (d0 < F(unit, UnitField::MoveRate)) {
    if (d0 < 2 && GroundStrength(tc, tr) + F(unit, UnitField::Strength) > StackLimit) return;
    const int owner = OwnerOf(tc, tr);
    if (owner != 0 && !IsAllied(CurNation, owner) && !IsAtWar(CurNation, owner)) {
      const bool truce = TruceTurn.InBounds(CurNation, owner) && TruceTurn(CurNation, owner) != 0 &&
                         TurnNumber <= TruceTurn(CurNation, owner);
      if (!truce) return;
    }
  }
  if (targetType == kTargetAir) {
    if (d0 > F(unit, UnitField::Fuel)) {
      int16_t c = static_cast<int16_t>(tc), r = static_cast<int16_t>(tr), o = 0;
      TransportDestination(c, r, o, unit);
      if (o > 0) {
        tc = ObjCol(o);
        tr = ObjRow(o);
      }
    }
    MoveTo(unit, tc, tr);
    return;
  }
  if (targetType == kTargetNaval) {
    NavalMove(unit, tc, tr, d0);
    return;
  }
  GroundMove(unit, tc, tr, d0);
}

}  // namespace

void MoveUnitToTarget(int16_t& unit, int16_t col, int16_t row) {
  // Only a unit of the table moves, and only toward a hex of the map.
  if (!IsUnit(unit) || !OnMap(col, row)) return;
  if (F(unit, UnitField::MoveRate) < 0) return;
  const int16_t savedUnit = CurUnit;
  const int16_t savedPhase = AIPhaseCode;
  CurUnit = unit;
  AIPhaseCode = kPhaseTransport;
  const int16_t mover = unit;
  int16_t moving = unit;
  MoveTowardFarTarget(moving, col, row);
  AIPhaseCode = savedPhase;
  if (savedPhase != kPhaseTransport) FreeHeldUnit(mover, kMovedCannotMove);
  CurUnit = savedUnit;
}

void AIFollowGroupLeader() {
  const int16_t saved = CurUnit;
  const int leader = CurUnit;
  int current = leader;
  for (int pass = 1; pass <= 2 && IsUnit(current); ++pass) {
    int found = 0, best = MapMaxCol + MapMaxRow;
    for (int i = 1; i <= UnitCount; ++i) {
      if (i == current || F(i, UnitField::Nation) != F(current, UnitField::Nation) ||
          F(i, UnitField::Class) != F(current, UnitField::Class) ||
          F(i, UnitField::MoveRate) <= 0 ||
          !(F(i, UnitField::Strength) > 9 ||
            F(i, UnitField::Strength) == F(i, UnitField::MaxStrength)) ||
          F(i, UnitField::MapPresence) <= -1 || Moved(i) != kNotMoved ||
          F(i, UnitField::DivisionLeader) != 0)
        continue;
      const int d = DistUnits(i, current);
      if (d < best) {
        best = d;
        found = i;
      }
    }
    if (found == 0) break;
    if (best > 1) {
      F(found, UnitField::TargetObjective) = F(current, UnitField::TargetObjective);
      F(found, UnitField::Orders) = F(current, UnitField::Orders);
      const int16_t tc = static_cast<int16_t>(Col(current)),
                    tr = static_cast<int16_t>(Row(current));
      CurUnit = static_cast<int16_t>(found);
      if (best > 100) {
        int16_t follower = static_cast<int16_t>(found);
        MoveUnitToTarget(follower, tc, tr);
      } else {
        MoveCostMapMode = 0;
        AIMoveUnitTo(found, tc, tr);
      }
    }
    current = Moved(found) > 0 ? found : leader;
  }
  CurUnit = saved;
}

}  // namespace game
