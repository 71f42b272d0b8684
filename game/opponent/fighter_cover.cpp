// Fighters protect the computer's air strikes and exposed units: the interception
// threat over a hex with an escort for the strike, a fighter sent to cover a hex, a
// fighter flown beside a bomber, and the neighbour to attack from.

#include <algorithm>

#include "game/combat/attack.h"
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
#include "game/world/airfields.h"
#include "game/world/hex_geometry.h"

namespace game {

using namespace decide;

namespace {

// An escort or cover fighter needs this much strength.
constexpr int kFitFighter = 10;
// The target-objective kind of an airfield.
constexpr int kObjectiveAirfield = 12;

// The nation passed in is the one whose unit would be intercepted. A tactical bomber with no bomb
// load counts as a fighter here. The unit must also be at war with that nation, on the map, and
// have strength and ammunition left.
bool Interceptor(int i, int nation) {
  const int cls = Class(i);
  const bool fighter =
      cls == kClassFighter || (cls == kClassTacticalBomber && F(i, UnitField::BombLoad) == 0);
  return fighter && IsAtWar(Nation(i), nation) && Strength(i) > 0 &&
         F(i, UnitField::MapPresence) >= kOnMap && F(i, UnitField::Ammo) > 0;
}

// Moves the unit to the hex with the unit current for the move.
void MoveAs(int unit, int col, int row) {
  const KeepCurUnit keep;
  CurUnit = static_cast<int16_t>(unit);
  AIMoveUnitTo(unit, col, row);
}

// A class outside the table reads as 0, so it counts as having no units.
int Total(const platform::basic::Array<int32_t>& table, int cls) {
  return table.InBounds(cls) ? table(cls) : 0;
}

}  // namespace

// The two results read together: both 0 means no interceptor came out ahead, an escort with threat
// 0 means a danger that is answered, and a threat above 0 with escort 0 means nothing can fly
// along. The escort is only named here, not moved.
void AIAirStrikeFromHex(int unit, int col, int row, int16_t& threat, int16_t& escort) {
  threat = 0;
  escort = 0;
  if (!IsUnit(unit)) return;
  // The way home of an interceptor: to the enemy airfield nearest the hex (none: 0).
  int obj = 0;
  FindNearestTargetObjective(col, row, kObjectiveAirfield, obj);
  const int home = obj > 0 ? HexDistance(col, row, Objectives(obj, ObjectiveField::Col),
                                         Objectives(obj, ObjectiveField::Row))
                           : 0;
  const int nation = Nation(unit);
  for (int i = 1; i <= UnitCount; ++i) {
    if (!Interceptor(i, nation)) continue;
    // A slow approach is still charged a full move. At distance 4 with move rate 6 and 5 hexes
    // home the need is 11, so fuel 11 is refused and fuel 12 passes.
    const int need =
        std::max<int>(HexDistance(Col(i), Row(i), col, row), F(i, UnitField::MoveRate)) + home;
    if (F(i, UnitField::Fuel) <= need) continue;
    // The unit numbers go in through copies because a and d are read back afterwards as the
    // results of the estimate.
    int a = i, d = unit, kind = kEstimateAdjacent;
    DoAttack(a, d, kind);
    // The first interceptor with the better result ends the search, so the threat is that one
    // unit's figure and not a sum.
    if (d > a) {
      threat = static_cast<int16_t>(threat + d);
      break;
    }
  }
  if (threat <= 0) return;
  int fighter = 0;
  FindFriendlyAirNear(col, row, unit, fighter);
  if (fighter > 0) {
    escort = static_cast<int16_t>(fighter);
    threat = 0;
    return;
  }
  // The first fit fighter in unit order is taken, not the nearest.
  const int side = F(unit, UnitField::Side);
  for (int f = 1; f <= UnitCount; ++f) {
    if (Class(f) != kClassFighter || F(f, UnitField::Side) != side ||
        F(f, UnitField::MapPresence) < kOnMap || Strength(f) < kFitFighter ||
        !ComputerNation(Nation(f)) || Moved(f) ||
        HexDistance(Col(f), Row(f), col, row) > F(f, UnitField::Fuel) ||
        AirRangeCheck(col, row, f) <= 0)
      continue;
    escort = static_cast<int16_t>(f);
    threat = 0;
    return;
  }
}

void AISendFighterCover(int col, int row, int16_t& airDefence, int16_t& cover) {
  // With no enemy aircraft tallied, both results are set to 1 and no fighter is spent. The totals
  // come from TallyForcesByClass, which must have run before.
  if (Total(AIClassTotals2, kClassFighter) == 0 &&
      Total(AIClassTotals2, kClassTacticalBomber) == 0 &&
      Total(AIClassTotals2, kClassLevelBomber) == 0) {
    airDefence = 1;
    cover = 1;
    return;
  }
  // An air unit, or no valid current unit, leaves airDefence as the caller set it.
  if (IsUnit(CurUnit) && !IsAirUnit(CurUnit)) {
    int count = 0, last = 0;
    CountFriendlyUnitsNear(col, row, 1, kClassAirDefense, count, last);
    airDefence = static_cast<int16_t>(last);
  }
  if (!ClassPermission.InBounds(CurNation, kClassFighter) ||
      ClassPermission(CurNation, kClassFighter) == 0) {
    cover = 1;
    return;
  }
  for (int f = 1; f <= UnitCount; ++f) {
    if (Class(f) != kClassFighter || F(f, UnitField::Side) != CurSide || Moved(f) ||
        Strength(f) < kFitFighter || F(f, UnitField::MapPresence) < kOnMap ||
        AirRangeCheck(col, row, f) != 1)
      continue;
    // The cover result is the fighter's unit number, set before the move and whatever its outcome.
    cover = static_cast<int16_t>(f);
    MoveAs(f, col, row);
    return;
  }
}

void AIEscortMove(int, int) {
  MoveCostMap.Redim(basic::Dim(0, MapMaxCol), basic::Dim(0, MapMaxRow));
  // The fighter is remembered here because MoveAs changes CurUnit.
  const int fighter = CurUnit;
  if (!IsUnit(fighter) || Class(fighter) != kClassFighter) return;
  for (int b = 1; b <= UnitCount; ++b) {
    // A bomber of the side, in the air this turn and still flying.
    const int cls = Class(b);
    if ((cls != kClassTacticalBomber && cls != kClassLevelBomber) ||
        F(b, UnitField::Side) != CurSide || F(b, UnitField::Moved) <= 0 ||
        F(b, UnitField::MapPresence) < kOnMap || Strength(b) < 1)
      continue;
    int count = 0, last = 0;
    CountFriendlyUnitsNear(Col(b), Row(b), 1, kClassFighter, count, last);
    // A bomber with a fighter within one hex already has company and is passed over.
    if (count > 0 || AirRangeCheck(Col(b), Row(b), fighter) != 1) continue;
    int16_t c = F(b, UnitField::Col), r = F(b, UnitField::Row), aux = 0;
    BestAttackHexAround(c, r, aux);
    MoveAs(fighter, c, r);
    // If the fighter still counts as unmoved, the next bomber is tried.
    if (F(fighter, UnitField::Moved) > 0) return;
  }
}

// The position is both input and result, and stays unchanged when neither the neighbours nor the
// sortie search offer a hex.
void BestAttackHexAround(int16_t& col, int16_t& row, int16_t& aux) {
  double best = 0.0;
  int pickCol = -1, pickRow = -1;
  for (int d = 1; d <= 6; ++d) {
    int c = col, r = row;
    HexStep(c, r, d);
    if (!OnMap(c, r)) continue;
    int16_t t = 0, own = 0, enemy = 0, nc = static_cast<int16_t>(c), nr = static_cast<int16_t>(r);
    double v = 0;
    AIAttackOdds(t, v, own, enemy, nc, nr);
    // Lower values are better, and a value above 0 never qualifies. Ties go to the later
    // direction: 0, -3, 2, -3 selects the fourth neighbour. AITargetUnit follows the choice.
    if (t > 0 && v <= best) {
      AITargetUnit = t;
      best = v;
      pickCol = c;
      pickRow = r;
    }
  }
  if (pickCol >= 0) {
    col = static_cast<int16_t>(pickCol);
    row = static_cast<int16_t>(pickRow);
    return;
  }
  int16_t c = -1, r = -1;
  AIAirSortieHex(col, row, c, r, aux);
  if (c > -1) {
    col = c;
    row = r;
  }
}

}  // namespace game
