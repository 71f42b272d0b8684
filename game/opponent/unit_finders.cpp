// The nearest-unit scans and the ring finders of enemies and free hexes around a hex.

#include <utility>

#include "game/opponent/ai_searches.h"
#include "game/opponent/search_helpers.h"
#include "game/world/game_state.h"
#include "game/world/hex_geometry.h"
#include "game/world/hex_stacks.h"
#include "game/world/map_predicates.h"
#include "game/world/map_state.h"
#include "game/world/move_range.h"
#include "game/world/nation_state.h"
#include "game/world/unit_state.h"

namespace game {

using namespace search;

namespace {

// One pass over the unit table keeping the nearest unit that passes the filter; an
// equal distance replaces the earlier unit. Returns the unit taken (0 none) and leaves
// its distance in best.
template <typename Filter>
int NearestUnit(int x, int y, int& best, Filter&& filter) {
  // On entry best is the limit, and a unit exactly at it still counts. When nothing passes, best
  // is left unchanged, so callers must look at the returned unit before they trust the distance.
  // With a limit of 10 and units at 10, 7 and 7, the third is taken.
  int taken = 0;
  for (int u = 1; u <= UnitCount; ++u) {
    if (!filter(u)) continue;
    const int d = HexDistance(x, y, F(u, UnitField::Col), F(u, UnitField::Row));
    if (d <= best) {
      best = d;
      taken = u;
    }
  }
  return taken;
}

bool IsEnemy(int u) { return IsAtWar(CurNation, F(u, UnitField::Nation)); }
bool Alive(int u) { return F(u, UnitField::Strength) > 0; }

// The class test of the finders: its own class, or its organic transport's.
bool OfClass(int u, int unitClass) {
  // While a unit is mounted its Class field holds the transport's class and its own lies in
  // UnitTransport, so looking in both places finds it whether it is mounted or not.
  return F(u, UnitField::Class) == unitClass ||
         (F(u, UnitField::OrganicTransport) > 0 && std::as_const(UnitTransport)(u, TransportField::Class) == unitClass);
}

}  // namespace

void FindNearestEnemyUnit(int x, int y, int& dist, int maxDist, int& unit) {
  int best = maxDist;
  unit = NearestUnit(x, y, best, [](int u) { return IsEnemy(u) && Alive(u) && HexInPlay(u); });
  dist = unit > 0 ? best : kNothing;
}

// With no limit from the caller, the scan starts from the sum of the map's bounds. unit is written
// only on a find, and without one dist returns that sum, not kNothing as in the neighbouring
// finders: 70 for bounds of 40 and 30.
void FindNearestEnemyAirUnit(int x, int y, int& dist, int& unit) {
  int best = MapMaxCol + MapMaxRow;
  const int taken = NearestUnit(x, y, best, [](int u) {
    return IsEnemy(u) && F(u, UnitField::MoveMode) == kMoveModeAir && Alive(u) && OnTheMap(u);
  });
  if (taken > 0) unit = taken;
  dist = best;
}

void FindNearestEnemySurfaceUnit(int x, int y, int& dist, int maxDist) {
  int best = maxDist;
  const int taken = NearestUnit(x, y, best, [](int u) {
    return IsEnemy(u) && F(u, UnitField::StackLayer) == kLayerSurface && Alive(u) && OnTheMap(u);
  });
  dist = taken > 0 ? best : kNothing;
}

void FindNearestUnitOfClass(int x, int y, int& dist, int maxDist, int unitClass, int& unit) {
  int best = maxDist;
  const int land = Landmass(x, y);
  unit = NearestUnit(x, y, best, [&](int u) {
    return OfClass(u, unitClass) && IsEnemy(u) && Alive(u) && OnTheMap(u) &&
           Landmass(F(u, UnitField::Col), F(u, UnitField::Row)) == land;
  });
  dist = unit > 0 ? best : kNothing;
}

// CurUnit is shut out because a search from its own hex could otherwise return the unit itself at
// distance 0. Landmass plays no part here, unlike in the enemy search by class.
void FindNearestFriendlyOfClass(int x, int y, int& dist, int maxDist, int unitClass, int& unit) {
  int best = maxDist;
  unit = NearestUnit(x, y, best, [&](int u) {
    return OfClass(u, unitClass) && F(u, UnitField::Side) == CurSide && Alive(u) && OnTheMap(u) && u != CurUnit;
  });
  dist = unit > 0 ? best : kNothing;
}

void FindNearestEnemySoftTarget(int& x, int& y, int& dist, int maxDist) {
  // A side played as a whole has no nation of its own: scan for its first nation.
  const int16_t keptNation = CurNation;
  // IsEnemy reads the global CurNation, so the nation must be set before the scan starts.
  if (CurNation > NationCount)
    for (int n = 1; n <= NationCount; ++n)
      if (SideOfNation(n) == CurSide) {
        CurNation = static_cast<int16_t>(n);
        break;
      }
  int best = maxDist;
  const int taken = NearestUnit(x, y, best, [](int u) {
    return IsEnemy(u) && F(u, UnitField::TargetType) < kTargetAir && Alive(u) && OnTheMap(u);
  });
  // An exit added above this line would leave the borrowed nation in force for the caller.
  CurNation = keptNation;
  if (taken > 0) {
    x = F(taken, UnitField::Col);
    y = F(taken, UnitField::Row);
  }
  dist = taken > 0 ? best : kNothing;
}

// x and y are the centre on entry and the objective's hex on return, or 0, 0 when none is found,
// so a caller that needs the centre again must keep a copy. The strict comparison lets the first
// listed objective win a tie.
void NearestPrimaryObjective(int& x, int& y, int& dist, int maxDist) {
  constexpr int kNone = 1000;
  int best = kNone, bestCol = 0, bestRow = 0;
  for (int i = 1; i <= TargetObjCount; ++i) {
    const int o = ListedObjective(TargetObjList, i);
    if (o == 0) continue;
    const int c = ObjCol(o), r = ObjRow(o);
    if (!OnMap(c, r) || HexOwner(c, r, 1) <= 1) continue;
    const int d = HexDistance(x, y, c, r);
    if (d <= maxDist && d < best) {
      best = d;
      bestCol = c;
      bestRow = r;
    }
  }
  dist = best == kNone ? kNothing : best;
  x = bestCol;
  y = bestRow;
}

// The centre is judged first and by a looser rule: an enemy ground unit there counts unless it
// moves as a naval one. On the rings the first hit wins, and unit may come back as -1 for an
// enemy-owned road hex, so test for unit > 0 before using it as a unit number.
void FindEnemyNearHex(int& x, int& y, int& dist, int radius, int& unit) {
  dist = kNothing;
  unit = 0;
  if (OnMap(x, y)) {
    const int top = HexGroundUnit(x, y);
    if (top > 0 && IsEnemy(top) && F(top, UnitField::MoveMode) != kMoveModeNaval) {
      unit = top;
      dist = 0;
      return;
    }
  }
  int foundCol = 0, foundRow = 0;
  WalkRings(x, y, radius, [&](int c, int r, int ring, int) {
    const int top = HexGroundUnit(c, r);
    // A top unit that fails these tests, such as one with a MaxStrength of 1, does not rule the
    // hex out: the next branch may still take it for its owner and road.
    if (top > 0 && F(top, UnitField::TargetType) <= kTargetHard && IsEnemy(top) &&
        F(top, UnitField::StackLayer) == kLayerSurface && F(top, UnitField::MaxStrength) > 1) {
      unit = top;
    } else if (IsAtWar(HexOwner(c, r, 0), CurNation) && HexRoadAccess(c, r) == 1) {
      unit = -1;
    } else {
      return true;
    }
    dist = ring;
    foundCol = c;
    foundRow = r;
    return false;
  });
  if (dist > 0) {
    x = foundCol;
    y = foundRow;
  }
}

// The owner only has to be not allied; war with it is not required.
void NearestFreeNonAlliedHex(int x, int y, int& dist, int radius) {
  dist = kNothing;
  WalkRings(x, y, radius, [&](int c, int r, int ring, int) {
    if (HexGroundUnit(c, r) != 0 || IsAllied(HexOwner(c, r, 0), CurNation)) return true;
    dist = ring;
    return false;
  });
}

namespace {

// An empty enemy-owned hex on the road net without an enemy zone of control.
bool Grabbable(int c, int r) {
  return HexGroundUnit(c, r) == 0 && IsAtWar(HexOwner(c, r, 0), CurNation) && ZOCMap(0, c, r) == 0 &&
         HexRoadAccess(c, r) == 1;
}

}  // namespace

void FindGrabHex(int& x, int& y, int& dist, int radius) {
  dist = kNothing;
  // The first pass overwrites x and y, and the second must circle the same centre.
  const int cx = x, cy = y;
  WalkRings(cx, cy, radius, [&](int c, int r, int ring, int) {
    if (!Grabbable(c, r)) return true;
    x = c;
    y = r;
    dist = ring;
    return false;
  });
  // A hex on the last ring may lie beyond this turn's move: then take the first such
  // hex that the current unit reaches this turn.
  if (dist != radius || dist < 1 || !IsUnit(CurUnit)) return;
  // The range is built only for a find on the last ring: with radius 4, a hex found on ring 3 has
  // already been returned untested.
  BuildMoveRange(0);
  const auto reachable = [](int c, int r) {
    const int m = MoveCostMap(c, r);
    return m >= 1 && m <= OverlayKind;
  };
  if (reachable(x, y)) return;
  // If the second pass fails as well, x and y still hold the unreachable hex of the first, so
  // callers must go by dist.
  dist = kNothing;
  WalkRings(cx, cy, radius, [&](int c, int r, int ring, int) {
    if (!reachable(c, r) || !Grabbable(c, r)) return true;
    x = c;
    y = r;
    dist = ring;
    return false;
  });
}

void CountEnemyFireOnHex(int x, int y, int, int& count) {
  count = 0;
  for (int u = 1; u <= UnitCount; ++u) {
    // A destroyed unit's row keeps its nation and position but fires no more.
    if (!IsEnemy(u) || !Alive(u) || !HexInPlay(u)) continue;
    // A mounted unit has its own weapon range in UnitTransport, so the larger figure also counts
    // the fire it has when dismounted. A range of 2 covers distance 2 but not 3.
    const int range = std::max<int>(F(u, UnitField::WeaponRange), std::as_const(UnitTransport)(u, TransportField::WeaponRange));
    if (range > 0 && HexDistance(x, y, F(u, UnitField::Col), F(u, UnitField::Row)) <= range) ++count;
  }
}

void CountFriendlyUnitsNear(int x, int y, int maxDist, int unitClass, int& count, int& lastUnit) {
  count = 0;
  lastUnit = 0;
  int best = maxDist;
  for (int u = 1; u <= UnitCount; ++u) {
    // UnitTransport counts only while the unit is mounted, a narrower test than OfClass, which
    // also accepts a transport that is not being ridden.
    const bool ofClass = F(u, UnitField::Class) == unitClass ||
                         (F(u, UnitField::Mounted) == 1 && std::as_const(UnitTransport)(u, TransportField::Class) == unitClass);
    if (F(u, UnitField::Side) != CurSide || !ofClass || !Alive(u) || !OnTheMap(u) || !Arrived(u) || u == CurUnit) continue;
    const int d = HexDistance(x, y, F(u, UnitField::Col), F(u, UnitField::Row));
    if (d <= best) {
      best = d;
      ++count;
      lastUnit = u;
    }
  }
  LastAnswer = 0;
}

void FindRefitCandidate(int x, int y, int& distLimit, int unitClass, int& unit) {
  unit = 0;
  // The limit is copied because distLimit is overwritten inside the loop.
  int best = distLimit;
  const int land = Landmass(x, y);
  for (int u = 1; u <= UnitCount; ++u) {
    if (F(u, UnitField::Nation) != CurNation || F(u, UnitField::Moved) != kNotMoved || !OnTheMap(u)) continue;
    const int c = F(u, UnitField::Col), r = F(u, UnitField::Row);
    const bool mounted = F(u, UnitField::Mounted) != 0;
    // For a mounted unit this reads its own class, since its Class field then holds the
    // transport's.
    int k = mounted ? std::as_const(UnitTransport)(u, TransportField::Class) : F(u, UnitField::Class);
    // NavalTransport selects the rules: 0 wants undamaged, mobile units of a computer nation, 1
    // wants living units on the landmass of (x, y), and other values find nothing.
    if (NavalTransport == 0) {
      const int nation = F(u, UnitField::Nation);
      if (!NationAI.InBounds(nation) || NationAI(nation) <= 0 || F(u, UnitField::DivisionLeader) != 0 ||
          F(u, UnitField::EngineerValue) != 0 || F(u, UnitField::Strength) < F(u, UnitField::MaxStrength) ||
          F(u, UnitField::MoveRate) <= 0 || (unitClass <= 0 && HexOwner(c, r, 1) != 0))
        continue;
      if (F(u, UnitField::Class) == kClassNavalTransport) {
        // A transport stands for the unit it carries; an empty one for no class.
        const int passenger = F(u, UnitField::Passenger);
        k = IsUnit(passenger) ? F(passenger, UnitField::Class) : -2;
      }
      if (unitClass == 0 && F(u, UnitField::TargetType) == kTargetSoft && (k == kClassRecon || k == kClassAirDefense)) k = 0;
    } else if (NavalTransport == 1) {
      if (!Alive(u) || Landmass(c, r) != land || HexOwner(c, r, 1) != 0) continue;
    } else {
      continue;
    }
    const int d = HexDistance(x, y, c, r);
    distLimit = d;
    // A unitClass of -1 accepts every class, even the -2 of an empty transport. A unit exactly at
    // the limit is refused and the earlier unit keeps a tie, the reverse of NearestUnit.
    if ((k == unitClass || unitClass == -1) && d < best) {
      best = d;
      unit = u;
    }
  }
}

void FindNearestAIUnitSameLand(int u0, int unitClass, int& result, int maxDist) {
  result = -1;
  if (!IsUnit(u0)) return;
  int best = maxDist;
  const int c0 = F(u0, UnitField::Col), r0 = F(u0, UnitField::Row);
  const int land = Landmass(c0, r0);
  // Aircraft are not held to the landmass of u0.
  const bool aircraft =
      unitClass == kClassFighter || unitClass == kClassTacticalBomber || unitClass == kClassLevelBomber;
  const int side = F(u0, UnitField::Side);
  for (int u = 1; u <= UnitCount; ++u) {
    // The tests that turn most units away come first; none of them changes anything.
    if (F(u, UnitField::Side) != side) continue;
    const int k = F(u, UnitField::Mounted) == 1 ? std::as_const(UnitTransport)(u, TransportField::Class) : F(u, UnitField::Class);
    if (k != unitClass) continue;
    const int nation = F(u, UnitField::Nation);
    if (!NationAI.InBounds(nation) || NationAI(nation) <= 0 || !Arrived(u) || !Alive(u) || !OnTheMap(u) ||
        F(u, UnitField::MaxStrength) <= 1 || F(u, UnitField::DivisionLeader) != 0 ||
        F(u, UnitField::Orders) == kOrdersGuard || F(u, UnitField::PassengerType) >= 3)
      continue;
    const int c = F(u, UnitField::Col), r = F(u, UnitField::Row);
    if (!aircraft && Landmass(c, r) != land) continue;
    const int d = HexDistance(c0, r0, c, r);
    // Until a unit is found, an aircraft may exceed maxDist if its full fuel covers the distance.
    // With maxDist 10, one at 14 with MaxFuel 20 raises best to 15 and is taken, which sets best
    // to 14; a later unit at 15 is then refused.
    if (F(u, UnitField::MoveMode) == kMoveModeAir && result == -1 && d < F(u, UnitField::MaxFuel)) best = d + 1;
    if (d <= best) {
      result = u;
      best = d;
      // Nothing can be nearer, so the first unit at distance 0 ends the scan.
      if (d == 0) return;
    }
  }
}

}  // namespace game
