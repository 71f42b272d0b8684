// Placement of artillery and division support: an artillery pair's positions out of
// enemy gun range, a partner for an artillery unit, the division's anti-aircraft unit
// on the roads, and a hex beside a division leader.

#include <algorithm>

#include "game/commands/question_window.h"
#include "game/opponent/ai_searches.h"
#include "game/opponent/attack_decisions.h"
#include "game/opponent/decision_helpers.h"
#include "game/opponent/opponent.h"
#include "game/opponent/air_naval_phases.h"
#include "game/opponent/computer_state.h"
#include "game/opponent/computer_turn.h"
#include "game/opponent/ground_phases.h"
#include "game/opponent/move_decisions.h"
#include "game/opponent/purchases.h"
#include "game/opponent/unit_decisions.h"
#include "game/world/hex_geometry.h"
#include "game/world/map_predicates.h"
#include "game/world/move_range.h"
#include "game/world/zones_of_control.h"

namespace game {

using namespace decide;

namespace {

// How far an artillery pair looks for the enemy and may travel.
constexpr int kEnemyRadius = 48;
// The same number limits the distance map, the box of hexes searched and the path cost, which must
// stay below it.
constexpr int kTravelRadius = 60;
// A primary objective or an oil resource has a feature above this.
constexpr int kPlainFeature = 1;
// AIArtilleryPick's distance when no partner was found.
constexpr int kNoPartnerDistance = 100;
constexpr int kPickPasses = 4;
// How far a hex beside a division leader looks for the enemy.
constexpr int kLeaderEnemyRadius = 12;
// FindLandingHex's kind that measures the distance to the enemy on the land mass.
constexpr int kLandingEnemyDistance = 2;
constexpr int kSelectorEmptyHex = 0;

// The hex is passed as copies, so the search cannot change the caller's values. The distance
// starts at -1, which callers read as no enemy found.
int EnemyNear(int col, int row, int radius) {
  int c = col, r = row, dist = -1, unit = 0;
  FindEnemyNearHex(c, r, dist, radius, unit);
  return dist;
}

int EnemyFire(int col, int row) {
  int count = 0;
  CountEnemyFireOnHex(col, row, 0, count);
  return count;
}

bool IsArtillery(int u) {
  return OwnClass(u) == kClassArtillery;
}

// The move rate of the unit's foot form.
int FootMoveRate(int u) {
  return F(u, UnitField::Mounted) == 1 && F(u, UnitField::OrganicTransport) > 0
             ? UnitTransport(u, FieldNumber(EquipmentField::MoveRate))
             : F(u, UnitField::MoveRate);
}

}  // namespace

// Moves CurUnit and the partner to two neighbouring hexes nearer an enemy soft target, both out of
// enemy fire. Mode 0, or a negative one, accepts all hexes, and mode 1 only those with a feature
// above kPlainFeature. If no pair of hexes improves on the present distance, neither unit moves.
void AIArtilleryTarget(int partner, int mode, int) {
  const int a = CurUnit;
  if (!IsUnit(a) || !IsUnit(partner) || partner == a) return;
  if (mode < 0) mode = 0;
  const int dA = EnemyNear(Col(a), Row(a), kEnemyRadius);
  const int dP = EnemyNear(Col(partner), Row(partner), kEnemyRadius);
  BuildUnitDistanceMap(kTravelRadius);
  // A cost of 0 means that A's map does not reach the partner, and the advance is dropped.
  if (Cost(Col(partner), Row(partner)) == 0) return;
  // The new hex must beat the nearer of the two: from 12 and 9, only 8 or less will do. If either
  // distance is -1 the minimum is negative, so the bound becomes 60 and every target found within
  // 48 passes.
  int best = std::min(dA, dP);
  if (best < 0) best = kTravelRadius;
  auto reachable = [](int c, int r) {
    const int cost = Cost(c, r);
    return cost > 0 && cost < kTravelRadius;
  };
  int hc = -1, hr = -1, nc = -1, nr = -1;
  const int x = Col(a), y = Row(a);
  for (int c = std::max(0, x - kTravelRadius); c <= std::min<int>(MapMaxCol, x + kTravelRadius);
       ++c)
    for (int r = std::max(0, y - kTravelRadius); r <= std::min<int>(MapMaxRow, y + kTravelRadius);
         ++r) {
      const bool wanted = mode == 0 || (mode == 1 && Feature(c, r) > kPlainFeature);
      if (!wanted || !reachable(c, r) || Strength(a) + GroundStrength(c, r) > StackLimit ||
          EnemyFire(c, r) != 0)
        continue;
      // The first neighbour with room, within reach and free of enemy fire becomes the partner's
      // hex. Its reach is judged on A's distance map, not on one of its own.
      for (int d = 1; d <= 6; ++d) {
        int pc = c, pr = r;
        HexStep(pc, pr, d);
        if (!OnMap(pc, pr) || Strength(partner) + GroundStrength(pc, pr) > StackLimit ||
            !reachable(pc, pr) || EnemyFire(pc, pr) != 0)
          continue;
        int sc = c, sr = r, dist = -1;
        FindNearestEnemySoftTarget(sc, sr, dist, kEnemyRadius);
        // The comparison is strict, so among equally near hexes the first in column and then row
        // order is kept.
        if (dist >= 0 && dist < best) {
          best = dist;
          hc = c;
          hr = r;
          nc = pc;
          nr = pr;
        }
        break;  // every neighbour of one hex measures the same distance
      }
    }
  if (hc < 0) return;
  MoveUnitTo(a, hc, hr);
  CurUnit = static_cast<int16_t>(partner);
  // The map built earlier belongs to A, so the partner needs its own before it moves. CurUnit
  // returns to A afterwards because callers go on working with it.
  BuildUnitDistanceMap(kTravelRadius);
  MoveUnitTo(partner, nc, nr);
  CurUnit = static_cast<int16_t>(a);
}

void AIArtilleryPick(int16_t& unit, int16_t& distance) {
  distance = kNoPartnerDistance;
  unit = 0;
  LastAnswer = 0;
  const int c0 = CurUnit;
  if (!IsUnit(c0)) return;
  const int land = HexLandmass(Col(c0), Row(c0));
  // The conditions loosen from pass to pass: first feature 0 and an equal move rate, then feature
  // 0 alone, then neither. An earlier pass wins whatever the distance, so a full match 20 hexes
  // away is preferred to a gun of another move rate at 5.
  for (int pass = 0; pass < kPickPasses && unit == 0; ++pass)
    for (int u = 1; u <= UnitCount; ++u) {
      if (u == c0 || !IsArtillery(u) || Strength(u) < 1 || F(u, UnitField::MapPresence) < kOnMap ||
          Nation(u) != Nation(c0) || !OnMap(Col(u), Row(u)) || HexLandmass(Col(u), Row(u)) != land)
        continue;
      const int d = HexDistance(Col(u), Row(u), Col(c0), Row(c0));
      if (pass <= 1 && Feature(Col(u), Row(u)) != 0) continue;
      // The candidate's foot rate is used so that a mounted gun is not compared by its transport's
      // speed.
      if (pass == 0 && FootMoveRate(u) != F(c0, UnitField::MoveRate)) continue;
      int count = 0, last = 0;
      CurUnit = static_cast<int16_t>(u);
      CountFriendlyUnitsNear(Col(u), Row(u), 1, kClassArtillery, count, last);
      CurUnit = static_cast<int16_t>(c0);
      // Only a gun with no other artillery counted beside it is taken, and at equal distance the
      // lower unit number stays.
      if (count == 0 && d < distance) {
        unit = static_cast<int16_t>(u);
        distance = static_cast<int16_t>(d);
      }
    }
  LastAnswer = 0;
}

// Returns the first anti-aircraft or air defense unit led by this one that already stands on a
// road hex. If there is none, those off the roads are sent toward the leader, but the result stays
// 0 for this call even if one arrives.
void AIArtilleryTargetScan(int unit, int16_t& result) {
  result = 0;
  if (!IsUnit(unit)) return;
  auto member = [&](int u) {
    return F(u, UnitField::DivisionLeader) == unit && F(u, UnitField::MapPresence) >= kOnMap &&
           Strength(u) > 0 && F(u, UnitField::Side) == F(unit, UnitField::Side) &&
           (Class(u) == kClassAntiAircraft || Class(u) == kClassAirDefense);
  };
  for (int u = 1; u <= UnitCount; ++u)
    if (member(u) && HexRoadAccess(Col(u), Row(u)) == 1) {
      result = static_cast<int16_t>(u);
      return;
    }
  for (int u = 1; u <= UnitCount; ++u)
    if (member(u) && HexRoadAccess(Col(u), Row(u)) != 1 && !Moved(u)) {
      int16_t mover = static_cast<int16_t>(u), toward = static_cast<int16_t>(unit), limit = 0;
      // With a limit of 0 the advance toward the leader takes only hexes without threat. It may
      // also move the leader itself, when the two change places.
      AIArtilleryAdvance(mover, toward, limit);
    }
}

void HexBesideDivisionLeader(int16_t& leader, int16_t& col, int16_t& row, int16_t& mode) {
  // A column of -1 tells the caller that no hex was found, and the row is then left as it was.
  col = -1;
  const int u = CurUnit;
  if (!IsUnit(u)) return;
  leader = F(u, UnitField::DivisionLeader);
  if (!IsUnit(leader) || Strength(leader) <= 0) return;
  if (F(leader, UnitField::MapPresence) == kOffMapAboard) {
    // The leader is outside the loaded sector window: the unit leaves the division and
    // there is no leader to stand beside.
    F(u, UnitField::DivisionLeader) = 0;
    leader = 0;
    return;
  }
  const int lx = Col(leader), ly = Row(leader);
  BuildMoveRange(0);
  // The unit's own hex is given a cost of 1 because inReach rejects 0, so staying put can count as
  // a choice.
  MoveCostMap(Col(u), Row(u)) = 1;
  const int allowance = OverlayKind;
  auto inReach = [&](int c, int r) {
    const int cost = Cost(c, r);
    return cost > 0 && cost <= allowance;
  };
  // The leader's own hex, when in reach, is taken at once without looking at the enemy or the
  // mode.
  if (inReach(lx, ly)) {
    col = static_cast<int16_t>(lx);
    row = static_cast<int16_t>(ly);
    return;
  }
  int best = MapMaxCol + MapMaxRow;
  WalkRing(lx, ly, 1, [&](int c, int r) {
    if (c <= 0 || c >= MapMaxCol || r <= 0 || r >= MapMaxRow || !inReach(c, r)) return;
    int d = -1;
    if (mode == 0) {
      int fc = c, fr = r, ring = -1;
      FindLandingHex(fc, fr, ring, kLeaderEnemyRadius, kLandingEnemyDistance);
      d = ring;
    } else if (mode == 1) {
      // Hexes in the unit's own column or row are left out in this mode, which also excludes the
      // hex it stands on.
      if (c == Col(u) || r == Row(u)) return;
      d = EnemyNear(c, r, kLeaderEnemyRadius);
    } else {
      return;
    }
    if (d >= 0 && d < best) {
      best = d;
      col = static_cast<int16_t>(c);
      row = static_cast<int16_t>(r);
    }
  });
  if (col >= 0) return;
  const int d = HexDistance(Col(u), Row(u), lx, ly);
  // When the ring gave nothing, a unit already beside its leader keeps its hex. From farther away
  // an empty hex near the leader is returned without a test of reach, so it may lie beyond the
  // unit's present movement.
  if (d == 1) {
    col = F(u, UnitField::Col);
    row = F(u, UnitField::Row);
  } else if (d >= 2) {
    int c = lx, r = ly, aux = 0, found = 0;
    SearchHexRings(c, r, 1, kSelectorEmptyHex, aux, found);
    if (found != 0) {
      col = static_cast<int16_t>(c);
      row = static_cast<int16_t>(r);
    }
  }
}

}  // namespace game
