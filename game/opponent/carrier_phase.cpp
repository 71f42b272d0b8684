// The carrier phase: carrier groups formed and kept within their air-group limit, the
// strikes flown from them, the carriers' moves by the state of their group, and the
// aircraft landed on their carriers at the end.

#include <algorithm>

#include "game/opponent/ai_searches.h"
#include "game/opponent/air_naval_helpers.h"
#include "game/opponent/air_naval_phases.h"
#include "game/opponent/opponent.h"
#include "game/opponent/attack_decisions.h"
#include "game/opponent/computer_state.h"
#include "game/opponent/computer_turn.h"
#include "game/opponent/ground_phases.h"
#include "game/opponent/move_decisions.h"
#include "game/opponent/purchases.h"
#include "game/opponent/unit_decisions.h"
#include "game/view/map_view.h"
#include "game/world/carriers.h"
#include "game/world/hex_geometry.h"
#include "game/world/map_predicates.h"
#include "game/world/naval_route.h"
#include "game/world/options_state.h"

namespace game {

using namespace phases;

namespace {

constexpr int kCarrierPhase = 10;
// How far the carrier phase looks for the enemy's surface units.
constexpr int kEnemySearchRadius = 100;
// The distance an enemy ship is sought from.
constexpr int kFarAway = 1000;

bool IsAircraft(int u) {
  return U(u, UnitField::TargetType) == kTargetAir;
}
bool BasedOn(int u, int carrier) {
  return U(u, UnitField::DivisionLeader) == carrier;
}
bool IsCarrier(int u) {
  return ClassOf(u) == kClassCarrier;
}
// The air-group limit of a carrier: its bomb load field plus 10 strength points.
int GroupLimit(int carrier) {
  return U(carrier, UnitField::BombLoad) + 10;
}
int16_t& GroupStrength(int carrier) {
  return U(carrier, UnitField::OpponentMark);
}

bool ActiveCarrier(int c) {
  return IsCarrier(c) && OfSide(c) && Alive(c) && OnTheMap(c) && UnitRunByComputer(c);
}

void SumGroupStrengths() {
  for (int c = 1; c <= UnitCount; ++c) {
    if (!ActiveCarrier(c)) continue;
    int sum = 0;
    for (int a = 1; a <= UnitCount; ++a)
      if (a != c && IsAircraft(a) && Alive(a) && BasedOn(a, c)) sum += U(a, UnitField::Strength);
    GroupStrength(c) = Narrow(sum);
  }
}

// A group stronger than its limit is dissolved: its aircraft lose their base and the
// carrier its group strength, so that recruiting can take some of them back.
void BreakUpOversizedGroups() {
  for (int c = 1; c <= UnitCount; ++c) {
    if (!ActiveCarrier(c) || GroupStrength(c) <= GroupLimit(c)) continue;
    for (int a = 1; a <= UnitCount; ++a)
      if (a != c && IsAircraft(a) && BasedOn(a, c)) U(a, UnitField::DivisionLeader) = 0;
    GroupStrength(c) = 0;
  }
}

// Carriers below their limit take the last free aircraft of the class within its fuel,
// one per carrier and pass, until a pass recruits none.
void Recruit(int cls) {
  // Every recruit had no base before, so the passes end.
  for (int pass = 0; pass <= UnitCount; ++pass) {
    bool recruited = false;
    for (int c = 1; c <= UnitCount; ++c) {
      if (!ActiveCarrier(c) || GroupStrength(c) >= GroupLimit(c)) continue;
      U(c, UnitField::DivisionLeader) = Narrow(c);
      int pick = 0;
      for (int a = 1; a <= UnitCount; ++a) {
        if (ClassOf(a) != cls || !OfSide(a) || !UnitRunByComputer(a) || !OnTheMap(a) || !Alive(a) ||
            U(a, UnitField::DivisionLeader) != 0)
          continue;
        if (DistanceBetween(a, c) < U(a, UnitField::Fuel)) pick = a;
      }
      if (pick == 0) continue;
      U(pick, UnitField::DivisionLeader) = Narrow(c);
      GroupStrength(c) = Narrow(GroupStrength(c) + U(pick, UnitField::Strength));
      recruited = true;
    }
    if (!recruited) return;
  }
}

// Carriers short of fuel follow their ordinary orders when supply is not traced.
void RefuelCarriers() {
  if (SupplyRule >= 3) return;
  const int last = UnitCount;
  for (int c = 1; c <= last; ++c) {
    if (!IsCarrier(c) || !OfSide(c) || !OnTheMap(c) || !Alive(c) || !Unmoved(c)) continue;
    if (U(c, UnitField::Fuel) >= U(c, UnitField::MoveRate)) continue;
    CurUnit = Narrow(c);
    AIUnitOrders();
  }
}

// The carrier sails for a port: for repair or regrouping (level 1) the nearest own port
// with room for aircraft, for supply (level 2) the nearest supplied port or supply ship.
void WithdrawCarrier(int carrier, int level) {
  if (U(carrier, UnitField::Fuel) <= 0) return;
  CurUnit = Narrow(carrier);
  int col = -1, row = -1, objective = 0;
  AIFindSupplyUnit(col, row, objective, level);
  if (objective <= 0 || objective > ObjectiveCount) return;
  if (level == 1) {
    col = Objectives(objective, ObjectiveField::Col);
    row = Objectives(objective, ObjectiveField::Row);
  }
  if (!OnMap(col, row)) return;
  CurUnit = Narrow(carrier);
  int16_t tc = Narrow(col), tr = Narrow(row), route = 0;
  Solve_Naval(tc, tr, route);
  CurUnit = Narrow(carrier);
  if (route > 0)
    AIMoveUnitTo(carrier, col, row);
  else
    RunAway();
}

// With all its aircraft home, the carrier sails for the nearest enemy ship on a linked
// sea unless that ship is already within half its aircraft's lowest fuel.
void SeekEnemyFleet(int carrier, int lowestFuel) {
  int best = kFarAway;
  AITargetUnit = 0;
  const int cc = ColOf(carrier), cr = RowOf(carrier);
  for (int t = 1; t <= UnitCount; ++t) {
    // A destroyed or carried ship is not sought.
    if (!IsEnemy(t) || U(t, UnitField::TargetType) != kTargetNaval || !Alive(t) || !OnTheMap(t))
      continue;
    if (HexesLinkedBySea(ColOf(t), RowOf(t), cc, cr) != 1 &&
        HexesLinkedBySea(cc, cr, ColOf(t), RowOf(t)) != 1)
      continue;
    const int d = DistanceBetween(t, carrier);
    if (d < best) {
      best = d;
      AITargetUnit = Narrow(t);
    }
  }
  if (AITargetUnit <= 0 || lowestFuel / 2.0 >= best) return;
  const int t = AITargetUnit;
  CurUnit = Narrow(carrier);
  int16_t tc = U(t, UnitField::Col), tr = U(t, UnitField::Row), route = 0;
  Solve_Naval(tc, tr, route);
  CurUnit = Narrow(carrier);
  if (route > 0) AIMoveUnitTo(carrier, ColOf(t), RowOf(t));
}

void MoveCarrier(int carrier) {
  int level = AtFullStrength(carrier) ? 0 : 1;
  int counted = 0, standing = 0, lowestFuel = 255;
  const int last = UnitCount;
  for (int a = 1; a <= last; ++a) {
    if (a == carrier || !IsAircraft(a) || !OfSide(a) || !Alive(a) || !BasedOn(a, carrier)) continue;
    ++counted;
    if (U(a, UnitField::Strength) < U(a, UnitField::MaxStrength) &&
        U(a, UnitField::Strength) < 10) {
      level = 1;
      if (OnTheMap(a) && Unmoved(a)) {
        CurUnit = Narrow(a);
        AIMoveUnitTo(a, ColOf(carrier), RowOf(carrier));
      }
    }
    if (StandTogether(a, carrier)) {
      ++standing;
      lowestFuel = std::min<int>(lowestFuel, U(a, UnitField::Fuel));
    }
  }
  if (counted == 0 || U(carrier, UnitField::Strength) < U(carrier, UnitField::MaxStrength))
    level = 1;
  if (level == 0 && SupplyRule == 3 && U(carrier, UnitField::SupplyState) < 0) level = 2;
  if (level > 0 && standing < counted) {
    standing = 0;
    for (int a = 1; a <= last; ++a) {
      if (a == carrier || !IsAircraft(a) || !OfSide(a) || !BasedOn(a, carrier) || !OnTheMap(a))
        continue;
      if (!StandTogether(a, carrier) && Unmoved(a)) {
        CurUnit = Narrow(a);
        AIMoveUnitTo(a, ColOf(carrier), RowOf(carrier));
      }
      if (StandTogether(a, carrier)) ++standing;
    }
  }
  if (standing < counted)
    CarrierHuntEnemy(carrier);
  else if (level > 0)
    WithdrawCarrier(carrier, level);
  else
    SeekEnemyFleet(carrier, lowestFuel);
}

void MoveCarriers() {
  const int last = UnitCount;
  for (int c = 1; c <= last; ++c)
    if (IsCarrier(c) && OfSide(c) && OnTheMap(c) && Alive(c) && Unmoved(c) && UnitRunByComputer(c))
      MoveCarrier(c);
}

// Tactical bombers, then fighters, fly back to their carriers and land.
void Recover(int cls) {
  const int last = UnitCount;
  for (int u = 1; u <= last; ++u) {
    CurUnit = Narrow(u);
    if (!Alive(u) || !OnTheMap(u) || !UnitRunByComputer(u) || ClassOf(u) != cls || !OfSide(u) ||
        !Unmoved(u))
      continue;
    const int carrier = U(u, UnitField::DivisionLeader);
    if (!IsUnit(carrier) || carrier == u || !IsCarrier(carrier) || !OfSide(carrier) ||
        !OnTheMap(carrier) || !Alive(carrier))
      continue;
    if (DistanceBetween(u, carrier) <= U(u, UnitField::Fuel)) {
      if (!StandTogether(u, carrier)) AIMoveUnitTo(u, ColOf(carrier), RowOf(carrier));
      if (StandTogether(u, carrier) && Terrain(ColOf(carrier), RowOf(carrier)) == kTerrainPort &&
          U(u, UnitField::Strength) < U(u, UnitField::MaxStrength)) {
        CurUnit = Narrow(u);
        AIUnitOrders();
      }
    }
    if (U(u, UnitField::MapPresence) == kOnMap && StandTogether(u, carrier))
      LandAircraftOnCarrier(u, carrier);
  }
}

}  // namespace

void CarrierHuntEnemy(int carrier) {
  if (!IsUnit(carrier)) return;
  int enemyDistance = 0;
  FindNearestEnemySurfaceUnit(ColOf(carrier), RowOf(carrier), enemyDistance, kEnemySearchRadius);
  if (enemyDistance < 0) return;
  // MoveCostMap becomes a tally of the hexes each airborne aircraft still reaches.
  MoveCostMap.Fill(0);
  MoveCostMapMode = 0;
  int counted = 0;
  for (int a = 1; a <= UnitCount; ++a) {
    if (a == carrier || !BasedOn(a, carrier) || !IsAircraft(a) || !Alive(a) || !OfSide(a) ||
        !OnTheMap(a) || StandTogether(a, carrier))
      continue;
    ++counted;
    // The fuel may reach beyond the map: the rings stop at it.
    const int rings = RingsReachingMap(ColOf(a), RowOf(a), U(a, UnitField::Fuel));
    for (int ring = 1; ring <= rings; ++ring)
      WalkRing(ColOf(a), RowOf(a), ring, [](int c, int r) {
        if (OnMap(c, r)) ++MoveCostMap(c, r);
      });
  }
  if (counted == 0) return;
  int best = 0, bestCol = -1, bestRow = -1;
  const int rate = U(carrier, UnitField::MoveRate);
  for (int c = 0; c <= MapMaxCol; ++c)
    for (int r = 0; r <= MapMaxRow; ++r) {
      if (MoveCostMap(c, r) != counted || DistanceTo(carrier, c, r) > rate) continue;
      int score = 0;
      FindNearestEnemySurfaceUnit(c, r, score, kEnemySearchRadius);
      if (score > best) {
        best = score;
        bestCol = c;
        bestRow = r;
      }
    }
  if (bestCol < 0) return;
  CurUnit = Narrow(carrier);
  MoveCostMapMode = 0;
  AIMoveUnitTo(carrier, bestCol, bestRow);
}

void AICarrierPhase() {
  AIPhaseCode = kCarrierPhase;
  SumGroupStrengths();
  BreakUpOversizedGroups();
  Recruit(kClassFighter);
  Recruit(kClassTacticalBomber);
  AirLayerOn = 0;
  AIAirStrikes();
  SetPhaseCaption("moving Aircraft Carriers");
  RefuelCarriers();
  MoveCarriers();
  AIAirStrikes();
  AIAirStrikes();
  SetPhaseCaption("CV Air Recovery");
  Recover(kClassTacticalBomber);
  Recover(kClassFighter);
  SetPhaseCaption("-");
  AIPhaseCode = 0;
}

}  // namespace game
