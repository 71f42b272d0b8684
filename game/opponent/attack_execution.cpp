// Carrying out the attack the target search chose for a computer unit: poor attacks
// are screened out, bombers get an escort, then the unit attacks by its class; an
// allied unit standing on the attack hex acts or steps aside first.

#include "game/combat/attack.h"
#include "game/combat/combat_records.h"
#include "game/opponent/ai_searches.h"
#include "game/opponent/attack_decisions.h"
#include "game/opponent/decision_helpers.h"
#include "game/opponent/move_executor.h"
#include "game/opponent/opponent.h"
#include "game/opponent/air_naval_phases.h"
#include "game/opponent/computer_state.h"
#include "game/opponent/computer_turn.h"
#include "game/opponent/ground_phases.h"
#include "game/opponent/move_decisions.h"
#include "game/opponent/purchases.h"
#include "game/opponent/unit_decisions.h"
#include "game/view/main_window.h"
#include "game/view/map_view.h"
#include "game/world/engine.h"
#include "game/world/game_state.h"
#include "game/world/threat_tests.h"
#include "platform/basic/random.h"

namespace game {

using namespace decide;

namespace {

// The value the combat leaves in AIDelay when the attacker may advance into the
// featured hex it has just cleared.
constexpr int kAdvanceAfterVictory = 200;
// A garrison with less than this in funds leaves its objective only on a good roll.
constexpr int kGarrisonFunds = 25;
constexpr int kGarrisonRollNeeded = 4;
// A weak garrison with less than this in funds stays on its objective.
constexpr int kWeakGarrisonFunds = 100;
constexpr int kLocalRadius = 6;
// How many blocking units may wait on each other.
constexpr int kMaxNesting = 4;
// Ring-search selectors: a hex to step into, a safe inland hex.
constexpr int kSelectorStepInto = 4;
constexpr int kSelectorSafeInland = 5;

struct Balance {
  platform::basic::Array<int32_t> enemy, own;
  int enemyCount = 0, enemyStrength = 0, ownCount = 0, ownStrength = 0;
};

Balance ForcesNear(int col, int row) {
  Balance b;
  int c = col, r = row;
  CountForcesNear(c, r, b.enemy, b.own, b.enemyCount, b.enemyStrength, b.ownCount, b.ownStrength,
                  kLocalRadius, 0);
  return b;
}

int ClassCount(const platform::basic::Array<int32_t>& table, int cls) {
  return table.InBounds(cls) ? table(cls) : 0;
}

// AIAttackTarget, then the advance into a cleared featured hex.
void AttackAndAdvance() {
  AIAttackTarget();
  if (AIDelay == kAdvanceAfterVictory) {
    AIDelay = 0;
    MoveToDestination();
  }
}

int RingHex(int& col, int& row, int selector) {
  int aux = 0, found = 0;
  SearchHexRings(col, row, 1, selector, aux, found);
  return found;
}

// The unit steps away from its hex to the hex AIThreatResponse proposes.
void StepAway(int b) {
  int16_t flag = 0, c = F(b, UnitField::Col), r = F(b, UnitField::Row);
  AIThreatResponse(c, r, flag);
  if (flag > 0) AIMoveUnitTo(b, c, r);
}

void AttackAsClass(int u, int target, int16_t col, int16_t row, int16_t& code) {
  switch (Class(u)) {
    case kClassArtillery:
      if (NationAI.InBounds(Nation(target)) && NationAI(Nation(target)) == 0 &&
          MainWindowLoaded() && MapShowsHexToThePerson(col, row)) {
        Center_Hex(col, row);
        RedrawBuffers();
      }
      ComputerAttack(u, target);
      return;
    case kClassFighter:
      if (!OnHex(u, col, row)) AIMoveUnitTo(u, col, row);
      return;
    case kClassTacticalBomber:
    case kClassLevelBomber: {
      int16_t threat = 0, escort = 0;
      AIAirStrikeFromHex(u, Col(target), Row(target), threat, escort);
      code = threat;
      if (escort > 0) {
        CurUnit = escort;
        if (!Moved(escort) && !OnHex(escort, col, row)) AIMoveUnitTo(escort, col, row);
        CurUnit = static_cast<int16_t>(u);
      }
      if (threat == 0 && Strength(target) > 0 && !OnHex(u, col, row)) AIMoveUnitTo(u, col, row);
      return;
    }
    default:
      break;
  }
  const int x = Col(u), y = Row(u);
  if (!IsAirUnit(u) && Feature(x, y) > 0) {
    const Balance b = ForcesNear(x, y);
    if (b.ownCount < 2 * b.enemyCount && GetPrestige() < kWeakGarrisonFunds) {
      col = static_cast<int16_t>(x);
      row = static_cast<int16_t>(y);
    }
  }
  if (OnHex(u, col, row)) {
    AttackAndAdvance();
    return;
  }
  int count = 0, last = 0;
  if (F(u, UnitField::TargetType) < kTargetAir)
    CountFriendlyUnitsNear(x, y, 1, kClassArtillery, count, last);
  if (count > 0) {
    AIAttackTarget();
    if (Fired(u)) return;
    const Balance b = ForcesNear(x, y);
    if (ClassCount(b.own, kClassArtillery) > ClassCount(b.enemy, kClassArtillery) &&
        b.ownCount > b.enemyCount && b.ownStrength > b.enemyStrength) {
      MoveCostMapMode = 0;
      AIMoveUnitTo(u, col, row);
    }
    return;
  }
  MoveCostMapMode = 0;
  AIMoveUnitTo(u, col, row);
}

// The allied unit B on the attack hex acts first or steps aside.
void ClearAttackHex(int b) {
  CurUnit = static_cast<int16_t>(b);
  if (!Fired(b) && !Moved(b)) {
    int16_t t = 0, code2 = 0, c = F(b, UnitField::Col), r = F(b, UnitField::Row), own = 0,
            enemy = 0;
    double value = 0;
    AIFindTarget(t, c, r, own, enemy, value, code2);
    if (t > 0) {
      if ((code2 == 0 || code2 == -3 || code2 == -1) && !Moved(b)) {
        if (!OnHex(b, c, r)) {
          MoveCostMapMode = 0;
          AIMoveUnitTo(b, c, r);
        } else {
          AttackAndAdvance();
        }
      }
      return;
    }
    const int16_t phase = AIPhaseCode;
    AIPhaseCode = 0;
    AIDecideUnitMove();
    CurUnit = static_cast<int16_t>(b);
    if (!Moved(b)) {
      int hc = Col(b), hr = Row(b);
      if (RingHex(hc, hr, kSelectorStepInto) != 0)
        AIMoveUnitTo(b, hc, hr);
      else
        StepAway(b);
    }
    AIPhaseCode = phase;
    return;
  }
  if (!Fired(b) || Moved(b)) return;
  // B has fired and stays in the way: it makes room.
  if (F(b, UnitField::DivisionLeader) > 0 && !IsAirUnit(b) && OwnClass(b) != kClassArtillery) {
    int16_t leader = 0, c = -1, r = -1, mode = 1;
    HexBesideDivisionLeader(leader, c, r, mode);
    CurUnit = static_cast<int16_t>(b);
    if (c > -1 && !InlandWater(Terrain(c, r))) {
      MoveCostMapMode = 0;
      AIMoveUnitTo(b, c, r);
    }
  }
  if (!Moved(b) && F(b, UnitField::TargetType) < kTargetAir) MoveToDestination();
  if (!Moved(b)) {
    int hc = Col(b), hr = Row(b);
    if (RingHex(hc, hr, kSelectorSafeInland) != 0)
      AIMoveUnitTo(b, hc, hr);
    else
      StepAway(b);
  }
  if (!Moved(b)) StepAway(b);
  if (!Moved(b)) RunAway();
  if (Class(b) != kClassArtillery) F(b, UnitField::Moved) = kMovedThisTurn;
}

}  // namespace

void AIExecuteAttack(int16_t target, int16_t col, int16_t row, int16_t, int16_t enemyLoss, int16_t,
                     int16_t code) {
  const int u = CurUnit;
  if (!IsUnit(u) || Strength(u) < 1) return;
  if (Class(u) == kClassFighter && Strength(u) < F(u, UnitField::MaxStrength) && IsUnit(target) &&
      ScenarioType != 0 && IsAtWar(Nation(target), Nation(u))) {
    if (enemyLoss < Strength(target)) return;
    if (!IsAirUnit(target) && F(u, UnitField::Cost) / 2.0 > F(target, UnitField::Cost)) return;
  }
  if (Class(u) == kClassTacticalBomber || Class(u) == kClassLevelBomber) {
    int fighter = 0;
    FindFriendlyAirNear(col, row, u, fighter);
    if (fighter == 0) {
      int16_t airDefence = 0, escort = 0;
      AISendFighterCover(col, row, airDefence, escort);
      CurUnit = static_cast<int16_t>(u);
    }
  }
  const int x = Col(u), y = Row(u);
  if (F(u, UnitField::Orders) == kOrdersGuard && !(col == x && row == y) && Feature(x, y) > 0) {
    const int roll = static_cast<int>(6 * platform::basic::Rnd()) + 1;
    const int nation = Nation(u);
    const int funds = Prestige.InBounds(nation) ? Prestige(nation) : 0;
    if (roll < kGarrisonRollNeeded && funds < kGarrisonFunds) target = 0;
    if (IsUnit(target)) {
      int a = u, d = target, kind = kEstimateAdjacent;
      DoAttack(a, d, kind);
      if (d < Strength(target) / 2) target = 0;
    }
  }
  if (col < 0 || col > MapMaxCol || row < 0 || row > MapMaxRow) target = 0;
  if (!IsUnit(target)) return;
  if (IsAtWar(Nation(target), Nation(u))) {
    AttackAsClass(u, target, col, row, code);
    CurUnit = static_cast<int16_t>(u);
    return;
  }
  if (code == -3) {
    if (!OnHex(u, col, row))
      AIMoveUnitTo(u, col, row);
    else if (!Fired(u))
      AIAttackTarget();
    return;
  }
  // The blocking unit's own decision may bring it to a hex held by another unit that
  // must act first; the chain of such units is bounded.
  static int depth = 0;
  const NestingGuard nesting(depth, kMaxNesting);
  if (nesting.Allowed()) ClearAttackHex(target);
  CurUnit = static_cast<int16_t>(u);
}

}  // namespace game
