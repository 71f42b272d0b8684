// Regrouping: division members close up on their leaders, by rail when far and the
// rail points allow, otherwise on foot or by road; a threatened leader gets its six
// neighbours filled, the side facing the enemy first; artillery holds its hex or, alone
// and threatened, runs away.

#include <algorithm>

#include "game/commands/orders.h"
#include "game/opponent/ai_searches.h"
#include "game/opponent/move_executor.h"
#include "game/opponent/air_naval_phases.h"
#include "game/opponent/attack_decisions.h"
#include "game/opponent/computer_state.h"
#include "game/opponent/computer_turn.h"
#include "game/opponent/ground_phases.h"
#include "game/opponent/move_decisions.h"
#include "game/opponent/purchases.h"
#include "game/opponent/turn_internal.h"
#include "game/opponent/unit_decisions.h"
#include "game/world/engine.h"
#include "game/world/hex_geometry.h"
#include "game/world/hex_stacks.h"
#include "game/world/map_predicates.h"
#include "game/world/map_state.h"
#include "game/world/movement_globals.h"
#include "game/world/rule_tables.h"
#include "game/world/terrain_codes.h"
#include "game/world/road_net_distances.h"
#include "game/world/threat_tests.h"
#include "game/world/zones_of_control.h"

namespace game {

namespace {

using turn::U;
using turn::W;

constexpr int kSelectorAlliedNeighbours = 7;
constexpr int kSelectorSafestFreeLand = 51;
// Moved value that keeps a unit out of one division's closing up.
constexpr int kMovedHeldForDivision = kMovedCannotMove;

int Top(int col, int row) { return OnMap(col, row) ? HexGroundUnit(col, row) : 0; }

// CurUnit is switched to the moving unit for the move and then set to back; FillNeighbours passes
// the leader there.
void MoveUnitNextTo(int unit, int col, int row, int back) {
  CurUnit = static_cast<int16_t>(unit);
  MoveCostMapMode = 0;
  AIMoveUnitTo(unit, col, row);
  CurUnit = static_cast<int16_t>(back);
}

// A unit AIRegroupUnits chooses for the hex: hard targets first when asked.
int RegroupUnit(int col, int row, bool hardFirst) {
  // Stays 0 when nothing is chosen. A hard-first request that finds no unit falls through to the
  // second, unrestricted call.
  int16_t unit = 0;
  if (hardFirst) AIRegroupUnits(col, row, unit, 1);
  if (unit <= 0) AIRegroupUnits(col, row, unit, 0);
  return unit;
}

// The decision for a damaged unit beside the leader is taken for that unit itself.
void OrdersForDamaged(int unit, int leader) {
  if (U(unit, UnitField::Strength) >= U(unit, UnitField::MaxStrength)) return;
  CurUnit = static_cast<int16_t>(unit);
  AIUnitOrders();
  CurUnit = static_cast<int16_t>(leader);
}

// Wraps a direction into 1 to 6, also from below, where % gives a negative remainder: 0 becomes
// (-1 + 6) % 6 + 1 = 6, and 8 becomes 2.
int NormaliseDirection(int d) { return ((d - 1) % 6 + 6) % 6 + 1; }

// Works round the leader's neighbours in three sweeps once an enemy is found within 12 hexes:
// hexes in a zone of control, then hexes that are not water, then the occupants again and zone
// hexes still empty. An own unit found there is held with kMovedNoGoal, so that it stays in the
// ring.
void FillNeighbours(int leader) {
  int x = U(leader, UnitField::Col), y = U(leader, UnitField::Row), dist = -1, enemy = 0;
  const int lc = x, lr = y;
  FindEnemyNearHex(x, y, dist, 12, enemy);
  if (dist < 0) return;
  const int d = HexDirection(lc, lr, x, y);
  // With the enemy in direction 5 this gives 5, 6, 4, 7, 3, 8, which NormaliseDirection turns into
  // 5, 6, 4, 1, 3, 2: front, both sides of it, then the rear.
  const int order[6] = {d, d + 1, d - 1, d + 2, d - 2, d + 3};
  // The bounds are tested before HexLayers is read, so a leader at the map edge causes no read
  // outside the layer.
  auto neighbour = [&](int k, int& nc, int& nr) {
    nc = lc;
    nr = lr;
    HexStep(nc, nr, NormaliseDirection(order[k]));
    return nc >= 1 && nc <= MapMaxCol && nr >= 1 && nr <= MapMaxRow && HexLayers(nc, nr, 0) != kTerrainSea;
  };
  for (int sweep = 1; sweep <= 3; ++sweep)
    for (int k = 0; k < 6; ++k) {
      int nc = 0, nr = 0;
      if (!neighbour(k, nc, nr)) continue;
      const bool zoc = ZOCMap(0, nc, nr) != 0;
      const int top = Top(nc, nr);
      if (sweep == 1 && !zoc) continue;
      if (sweep == 2 && HexIsWater(nc, nr) != 0) continue;
      if (top == 0) {
        if (sweep == 3 && !zoc) continue;
        const int unit = RegroupUnit(nc, nr, sweep != 1);
        if (IsUnit(unit)) MoveUnitNextTo(unit, nc, nr, leader);
        continue;
      }
      if (!IsUnit(top) || U(top, UnitField::Side) != CurSide) continue;
      // An occupant in a zone of control is pinned without orders; the third sweep has no Moved
      // test and returns to it if it is damaged.
      if (sweep == 1) {
        HoldUnmovedUnit(top, kMovedNoGoal);
        continue;
      }
      if (sweep == 2 && U(top, UnitField::Moved) != kNotMoved) continue;
      OrdersForDamaged(top, leader);
      HoldUnmovedUnit(top, kMovedNoGoal);
    }
}

// Hard targets go before soft ones and so get first choice of the hexes beside the leader. Below
// 13 hexes a member heads for a free hex next to the leader; from 13 on it is sent toward the
// leader's own hex.
void CloseUp(int leader) {
  for (int targetType : {kTargetHard, kTargetSoft})
    for (int u = 1; u <= UnitCount; ++u) {
      if (u == leader || U(u, UnitField::DivisionLeader) != leader || U(u, UnitField::TargetType) != targetType ||
          !turn::Free(u) || !turn::OnTheMap(u) || !turn::Alive(u))
        continue;
      CurUnit = static_cast<int16_t>(u);
      int16_t col = 0, row = 0;
      FindRegroupHex(col, row);
      // FindRegroupHex can use up the unit's move, so its freedom is tested again before the
      // distance is measured.
      if (!turn::Free(u)) continue;
      const int lc = U(leader, UnitField::Col), lr = U(leader, UnitField::Row);
      const int d = HexDistance(U(u, UnitField::Col), U(u, UnitField::Row), lc, lr);
      CurUnit = static_cast<int16_t>(u);
      if (d < 13) {
        // Mounts when walking falls more than one hex short: with a move rate of 3, a distance of
        // 5 mounts and a distance of 4 does not.
        if (U(u, UnitField::OrganicTransport) > 0 && U(u, UnitField::Mounted) == 0 && U(u, UnitField::MoveRate) + 1 < d)
          MountDismount(CurUnit);
        int x = lc, y = lr, aux = 0, found = 0;
        SearchHexRings(x, y, 1, kSelectorSafestFreeLand, aux, found);
        if (found > 0) {
          MoveCostMapMode = 0;
          CurUnit = static_cast<int16_t>(u);
          AIMoveUnitTo(u, x, y);
          if (MoveBlockingUnit > 0) FreeHeldUnit(u, kMovedNoGoal);
        }
      } else {
        int16_t unit = static_cast<int16_t>(u);
        MoveUnitToTarget(unit, static_cast<int16_t>(lc), static_cast<int16_t>(lr));
      }
    }
}

// A rail move of the unit to the hex nearest its leader that it reaches by rail.
void RailTowardLeader(int a, int leader, int& d) {
  // Scans the hexes with a positive cost in the distance map, at most 60 columns and rows away,
  // for the one closest to the leader. d comes in as the present distance and changes only if a
  // nearer hex is found.
  const int ac = U(a, UnitField::Col), ar = U(a, UnitField::Row);
  const int lc = U(leader, UnitField::Col), lr = U(leader, UnitField::Row);
  CurUnit = static_cast<int16_t>(a);
  BuildUnitDistanceMap(60);
  int bestCol = -1, bestRow = -1, best = d;
  for (int c = std::max(0, ac - 60); c <= std::min<int>(MapMaxCol, ac + 60); ++c)
    for (int r = std::max(0, ar - 60); r <= std::min<int>(MapMaxRow, ar + 60); ++r) {
      if (MoveCostMap(c, r) <= 0) continue;
      const int top = Top(c, r);
      if (top != 0) {
        if (!IsUnit(top) || U(top, UnitField::Side) != CurSide) continue;
        int total = 0;
        HexStackStrength(c, r, total);
        if (total + U(a, UnitField::Strength) > StackLimit) continue;
      }
      const int dist = HexDistance(c, r, lc, lr);
      if (dist < best) {
        best = dist;
        bestCol = c;
        bestRow = r;
      }
    }
  if (bestCol < 0) return;
  // Set before the move is made, so the caller goes on with the planned distance, not a measured
  // one.
  d = best;
  BuildRoadNetDistancesSameLand(static_cast<int16_t>(bestCol), static_cast<int16_t>(bestRow), 0);
  MoveUnitTo(a, bestCol, bestRow);
}

void BesideLeaderFacingTheEnemy(int a, int leader) {
  const int lc = U(leader, UnitField::Col), lr = U(leader, UnitField::Row);
  const int mode = U(a, UnitField::MoveMode);
  // Starting at 12 means a neighbour qualifies only with an enemy at 11 hexes or less, although
  // the search looks out to 50. On equal distances the lower direction wins; with no candidate the
  // unit stays.
  int bestCol = -1, bestRow = -1, best = 12;
  for (int dir = 1; dir <= 6; ++dir) {
    int nc = lc, nr = lr;
    HexStep(nc, nr, dir);
    if (!OnMap(nc, nr) || Top(nc, nr) != 0) continue;
    if (!MoveCostTable.InBounds(HexLayers(nc, nr, 0), mode, 0) || MoveCostTable(HexLayers(nc, nr, 0), mode, 0) == 255)
      continue;
    int dist = -1, enemy = 0;
    FindNearestEnemyUnit(nc, nr, dist, 50, enemy);
    if (dist >= 0 && dist < best) {
      best = dist;
      bestCol = nc;
      bestRow = nr;
    }
  }
  if (bestCol < 0) return;
  MoveCostMapMode = 0;
  CurUnit = static_cast<int16_t>(a);
  AIMoveUnitTo(a, bestCol, bestRow);
}

// Works in stages and stops once the unit is no longer free. A naval transport goes straight for
// the leader; others may follow their own destination, then try a regroup hex, then rail, road or
// the long move, and last a hex beside the leader.
void RegroupMember(int a, int leader) {
  const int lc = U(leader, UnitField::Col), lr = U(leader, UnitField::Row);
  CurUnit = static_cast<int16_t>(a);
  if (U(a, UnitField::Class) == kClassNavalTransport) {
    int16_t unit = static_cast<int16_t>(a);
    MoveUnitToTarget(unit, static_cast<int16_t>(lc), static_cast<int16_t>(lr));
    return;
  }
  if (U(a, UnitField::Class) != kClassAirDefense && TestUnitAtHex(lc, lr, a, -1) == 0) {
    CurUnit = static_cast<int16_t>(a);
    MoveToDestination();
  }
  if (!turn::Free(a)) return;
  CurUnit = static_cast<int16_t>(a);
  int16_t col = 0, row = 0;
  FindRegroupHex(col, row);
  // Stays 0 if the unit has moved or the leader is not on the map, which also rules out the last
  // step.
  int d = 0;
  if (U(a, UnitField::Moved) != kMovedThisTurn && U(leader, UnitField::MapPresence) >= kOnMap) {
    const int ac = U(a, UnitField::Col), ar = U(a, UnitField::Row);
    if (OnMap(ac, ar) && OnMap(lc, lr) && HexLandmass(ac, ar) == HexLandmass(lc, lr)) {
      d = HexDistance(ac, ar, lc, lr);
      if (d > U(a, UnitField::MoveRate) && d > 2) {
        if (HexRoadAccess(ac, ar) == 1) {
          const int owner = HexOwner(ac, ar, 0);
          // Rail needs a point left in the hex owner's budget: 4 used of 5 allows the trip, 5 of 5
          // does not.
          if (turn::At(RailPointsUsed, owner) < turn::At(RailPoints, owner)) RailTowardLeader(a, leader, d);
        } else {
          int16_t fc = 0, fr = 0, ring = 0;
          CurUnit = static_cast<int16_t>(a);
          FindFreeRoadNeighbour(fc, fr, ac, ar, ring);
          if (ring > 0 && OnMap(fc, fr)) {
            CurUnit = static_cast<int16_t>(a);
            AIMoveUnitTo(a, fc, fr);
          }
        }
      }
    } else {
      int16_t unit = static_cast<int16_t>(a);
      CurUnit = unit;
      MoveUnitToTarget(unit, static_cast<int16_t>(lc), static_cast<int16_t>(lr));
      d = HexDistance(U(a, UnitField::Col), U(a, UnitField::Row), lc, lr);
    }
  }
  if (turn::Free(a) && d > 2) BesideLeaderFacingTheEnemy(a, leader);
}

}  // namespace

// Takes each free, movable artillery unit of the current nation as a division leader: its own hex
// is settled first, then its members are gathered.
void AIRegroupArtilleryDivs() {
  for (int u = 1; u <= UnitCount; ++u) {
    const bool artillery = U(u, UnitField::Class) == kClassArtillery ||
                           UnitTransport(u, TransportField::Class) == kClassArtillery;
    if (!artillery || U(u, UnitField::Nation) != CurNation || U(u, UnitField::MoveRate) <= 0 || !turn::Free(u) ||
        !turn::Alive(u))
      continue;
    CurUnit = static_cast<int16_t>(u);
    const int c = U(u, UnitField::Col), r = U(u, UnitField::Row);
    if (PersonWatches() && OnMap(c, r)) ShowActionHex(c, r);
    if (U(u, UnitField::MapPresence) < kCarried || !OnMap(c, r)) continue;
    const int v = TestUnitAtHex(c, r, u, 4);
    int x = c, y = r, aux = 0, allied = 0;
    SearchHexRings(x, y, 1, kSelectorAlliedNeighbours, aux, allied);
    // Each hex held by an ally offsets one point of threat. With v at 5 and 2 allies the exposure
    // is 3, so strength 3 can run away and strength 4 stays.
    const int exposure = v - allied;
    if (exposure < 1) {
      HoldUnmovedUnit(u, kMovedLeftToPlayer);
    } else if (HexOwner(c, r, 1) < 2) {
      if (U(u, UnitField::Strength) - exposure < 1) {
        CurUnit = static_cast<int16_t>(u);
        RunAway();
      }
    } else {
      HoldUnmovedUnit(u, kMovedLeftToPlayer);
    }
    // ReGroupDivPhase tests the threat with CurUnit, so the artillery unit must be current again
    // before the call.
    CurUnit = static_cast<int16_t>(u);
    ReGroupDivPhase(static_cast<int16_t>(u));
  }
  for (int u = 1; u <= UnitCount; ++u)
    if (U(u, UnitField::Moved) == kMovedNoGoal) W(u, UnitField::Moved) = kMovedLeftToPlayer;
}

// Closes up one division. The leader and the units outside it are held meanwhile, which leaves the
// members to be picked. The loop at the end releases them, so a return placed in between would
// leave them blocked.
void ReGroupDivPhase(int16_t leader) {
  turn::Caption("Re-Group Div Phase");
  if (!IsUnit(leader)) return;
  HoldUnmovedUnit(leader, kMovedHeldForDivision);
  for (int u = 1; u <= UnitCount; ++u)
    if (U(u, UnitField::DivisionLeader) != leader) HoldUnmovedUnit(u, kMovedHeldForDivision);
  const int lc = U(leader, UnitField::Col), lr = U(leader, UnitField::Row);
  bool threatened = AIPosture > 4;
  if (!threatened && OnMap(lc, lr)) threatened = TestUnitAtHex(lc, lr, CurUnit, -1) != 0;
  if (threatened && OnMap(lc, lr)) FillNeighbours(leader);
  CloseUp(leader);
  for (int u = 1; u <= UnitCount; ++u) FreeHeldUnit(u, kMovedHeldForDivision);
  CurUnit = leader;
}

// Two passes give anti-aircraft and air-defence units their places before the rest; the second
// visits them again but passes over those no longer free.
void ReGroupPhase() {
  turn::Caption("Re-Group Phase");
  for (int pass = 1; pass <= 2; ++pass)
    for (int u = 1; u <= UnitCount; ++u) {
      const int cls = U(u, UnitField::Class);
      if (pass == 1 && cls != kClassAntiAircraft && cls != kClassAirDefense) continue;
      const int leader = U(u, UnitField::DivisionLeader);
      if (U(u, UnitField::Nation) != CurNation || !turn::Alive(u) || U(u, UnitField::MapPresence) < kCarried ||
          !turn::Arrived(u) || leader <= 0 || leader == u || !IsUnit(leader) ||
          U(u, UnitField::TargetType) >= kTargetAir || !turn::Free(u))
        continue;
      int a = u;
      // For a carried unit the carrier is moved instead, provided it is on the map and free.
      if (U(u, UnitField::MapPresence) == kCarried) a = U(u, UnitField::CarriedBy);
      if (IsUnit(a) && U(a, UnitField::MapPresence) >= kOnMap && turn::Free(a)) RegroupMember(a, leader);
      CurUnit = static_cast<int16_t>(u);
    }
}

}  // namespace game
