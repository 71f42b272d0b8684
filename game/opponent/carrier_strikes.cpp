// The strikes of the carrier phase: aircraft recalled to carriers out of supply,
// carrier bombers sent against enemy ships, carrier fighters sweeping enemy aircraft.

#include "game/commands/question_window.h"
#include "game/opponent/ai_searches.h"
#include "game/opponent/air_naval_helpers.h"
#include "game/opponent/air_naval_phases.h"
#include "game/opponent/opponent.h"
#include "game/opponent/unit_decisions.h"
#include "game/view/map_view.h"
#include "game/world/engine.h"

namespace game {

using namespace phases;

namespace {

bool IsAircraft(int u) {
  return U(u, UnitField::TargetType) == kTargetAir;
}
// The carrier the aircraft is based on, 0 when its base is no carrier.
int BaseCarrier(int u) {
  const int base = U(u, UnitField::DivisionLeader);
  return IsUnit(base) && ClassOf(base) == kClassCarrier ? base : 0;
}
// The full-strength test of carrier aircraft: at maximum strength or above 9.
bool StrikeStrength(int u) {
  return AtFullStrength(u) || U(u, UnitField::Strength) > 9;
}
bool ReturnsToCarrier(int u, int col, int row) {
  CanReturnToCarrier(u, col, row);
  return LastAnswer == 1;
}

// Aircraft whose carrier is out of supply stay with it or fly back to it.
void RecallToCarriersOutOfSupply() {
  const int last = UnitCount;
  for (int u = 1; u <= last; ++u) {
    CurUnit = Narrow(u);
    if (!IsAircraft(u) || !OfSide(u) || !OnTheMap(u) || !Unmoved(u) || U(u, UnitField::Fuel) <= 0)
      continue;
    const int carrier = BaseCarrier(u);
    if (carrier == 0 || U(carrier, UnitField::SupplyState) >= 0) continue;
    if (StandTogether(u, carrier))
      HoldUnmovedUnit(u, kMovedHeldAtCarrier);
    else
      AIMoveUnitTo(u, ColOf(carrier), RowOf(carrier));
  }
}

bool CarrierBomber(int b, int minRange) {
  return U(b, UnitField::Nation) == CurNation && ClassOf(b) == kClassTacticalBomber && Unmoved(b) &&
         Unfired(b) && StrikeStrength(b) && Alive(b) && OnTheMap(b) &&
         U(b, UnitField::DivisionLeader) > 0 && U(b, UnitField::WeaponRange) >= minRange &&
         BaseCarrier(b) > 0;
}

// The estimate of the bomber on the target from (col, row): the bomber's position
// fields are set there for the estimate only.
Losses EstimateFrom(int bomber, int target, int col, int row) {
  U(bomber, UnitField::Col) = Narrow(col);
  U(bomber, UnitField::Row) = Narrow(row);
  return Estimate(bomber, target, kEstimateAtDistance);
}

// One bomber's strike on the enemy ships of the class.
void BomberStrike(int b, int targetClass) {
  AITargetUnit = 0;
  int best = 0, strikeCol = 0, strikeRow = 0, escort = 0;
  const int16_t homeCol = U(b, UnitField::Col), homeRow = U(b, UnitField::Row);
  const int last = UnitCount;
  for (int t = 1; t <= last; ++t) {
    // A destroyed or carried ship is no target.
    if (ClassOf(t) != targetClass || !IsEnemy(t) || !Alive(t) || !OnTheMap(t)) continue;
    const int tc = ColOf(t), tr = RowOf(t);
    if (!ReturnsToCarrier(b, tc, tr)) continue;
    FindFriendlyAirNear(tc, tr, b, escort);
    const Losses own = EstimateFrom(b, t, tc, tr);
    if (own.defender > own.attacker && own.defender > 0 && own.defender > best) {
      AITargetUnit = Narrow(t);
      strikeCol = tc;
      strikeRow = tr;
      best = own.defender;
    }
    if (U(b, UnitField::WeaponRange) >= 1) {
      for (int d = 1; d <= 6; ++d) {
        int nc = 0, nr = 0;
        if (!NeighbourOnMap(tc, tr, d, nc, nr)) continue;
        const Losses l = EstimateFrom(b, t, nc, nr);
        if (l.defender > best) {
          AITargetUnit = Narrow(t);
          strikeCol = nc;
          strikeRow = nr;
          best = l.defender;
        }
      }
    }
    U(b, UnitField::Col) = homeCol;
    U(b, UnitField::Row) = homeRow;
  }
  if (AITargetUnit <= 0) return;
  if (IsUnit(escort) && DistanceTo(escort, strikeCol, strikeRow) > 1 &&
      ReturnsToCarrier(escort, strikeCol, strikeRow)) {
    CurUnit = Narrow(escort);
    AIMoveUnitTo(escort, strikeCol, strikeRow);
    AIAttackTarget();
    if (StandsOn(escort, strikeCol, strikeRow)) U(escort, UnitField::Moved) = kMovedThisTurn;
  }
  CurUnit = Narrow(b);
  AIMoveUnitTo(b, strikeCol, strikeRow);
  if (StandsOn(b, strikeCol, strikeRow) && Unfired(b)) AIAttackTarget();
  if (Unfired(b) && U(b, UnitField::Moved) > 0) AIAttackTarget();
}

void BomberStrikes() {
  for (int minRange = 1; minRange >= 0; --minRange)
    for (const int targetClass :
         {kClassCarrier, kClassHvCapitalShip, kClassLtCapitalShip, kClassSubmarine}) {
      const int last = UnitCount;
      for (int b = 1; b <= last; ++b) {
        if (!CarrierBomber(b, minRange)) continue;
        CurUnit = Narrow(b);
        BomberStrike(b, targetClass);
      }
    }
}

void FighterSweeps() {
  const int last = UnitCount;
  for (int f = 1; f <= last; ++f) {
    if (U(f, UnitField::Nation) != CurNation || ClassOf(f) != kClassFighter || !Unmoved(f) ||
        !Unfired(f) || !StrikeStrength(f) || !Alive(f) || !OnTheMap(f) ||
        U(f, UnitField::DivisionLeader) <= 0)
      continue;
    const int carrier = BaseCarrier(f);
    if (carrier == 0 || !OfSide(carrier) || U(carrier, UnitField::Strength) < 1) continue;
    CurUnit = Narrow(f);
    ShowActionHex(ColOf(f), RowOf(f));
    for (int t = 1; t <= last; ++t) {
      if (!IsEnemy(t) || !IsAircraft(t) || !OnTheMap(t) || !Alive(t)) continue;
      if (!ReturnsToCarrier(f, ColOf(t), RowOf(t))) continue;
      const Losses l = Estimate(f, t, kEstimateAdjacent);
      if (l.defender <= l.attacker) continue;
      CurUnit = Narrow(f);
      AIMoveUnitTo(f, ColOf(t), RowOf(t));
      AIAttackTarget();
      break;
    }
  }
}

}  // namespace

void AIAirStrikes() {
  SetPhaseCaption("Air Strikes");
  if (TurnNumber > 1) RecallToCarriersOutOfSupply();
  BomberStrikes();
  FighterSweeps();
  for (int u = 1; u <= UnitCount; ++u) FreeHeldUnit(u, kMovedHeldAtCarrier);
}

}  // namespace game
