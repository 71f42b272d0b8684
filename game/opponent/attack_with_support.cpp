// The attack of one unit with help from the best attacker of its side: the computer's
// standing-order attacks and the player's standing orders use it.

#include "game/combat/attack.h"
#include "game/opponent/ground_phase_support.h"
#include "game/opponent/move_executor.h"
#include "game/opponent/opponent.h"
#include "game/opponent/air_naval_phases.h"
#include "game/opponent/attack_decisions.h"
#include "game/opponent/computer_state.h"
#include "game/opponent/computer_turn.h"
#include "game/opponent/ground_phases.h"
#include "game/opponent/move_decisions.h"
#include "game/opponent/purchases.h"
#include "game/opponent/unit_decisions.h"

namespace game {

using namespace phases;

namespace {

// Tries of the target search. A try follows every attack by a helper and every allied
// unit moved off the attack hex; the bound keeps a helper that cannot fire (or a hex
// that cannot be cleared) from starting tries for ever.
constexpr int kMaxTries = 6;
// After this many tries an allied unit on the attack hex is no longer worked on.
constexpr int kBlockerTries = 3;

void AttackWith(int attacker, int target) {
  if (!IsUnit(target) || !Alive(target)) return;
  ComputerAttack(attacker, target);
}

bool WithinFire(int attacker, int target) {
  const int d = UnitDistance(attacker, target);
  return d <= F(attacker, UnitField::WeaponRange) || d == 1;
}

// The allied unit b on the attack hex has not fired and comes after the unit: it
// takes its own target or makes room. target and status receive what it found.
void BlockerActs(int b, int16_t& target, int16_t& status) {
  CurUnit = static_cast<int16_t>(b);
  if (Threat(b, Col(b), Row(b), -1) > F(b, UnitField::Strength) / 2) RunAway();
  if (F(b, UnitField::Fired) == kNotFired && F(b, UnitField::Moved) == kNotMoved) {
    int16_t bc = -1, br = -1, ownLoss = 0, enemyLoss = 0;
    double score = 0;
    AIFindTarget(AITargetUnit, bc, br, ownLoss, enemyLoss, score, status);
    target = AITargetUnit;
    if (target > 0 && status == 0) {
      if (Col(b) != bc || Row(b) != br) AIMoveUnitTo(b, bc, br);
      if (F(b, UnitField::Fired) == kNotFired && WithinFire(b, target)) AttackWith(b, target);
    }
  }
  if (target <= 0) {
    if (ArtilleryBeside(Col(b), Row(b), 1) == 0) {
      MoveToDestination();
      if (F(b, UnitField::Moved) == kNotMoved) RunAway();
      if (F(b, UnitField::Moved) == kNotMoved) {
        int16_t unit = static_cast<int16_t>(b);
        AIUnitAttackOrAdvance(unit);
      }
    }
  } else if (IsUnit(target) && Alive(target)) {
    MoveToDestination();
    if (F(b, UnitField::Moved) == kNotMoved) RunAway();
  }
}

}  // namespace

void AIAttackWithSupport() {
  const int u = CurUnit;
  if (!IsUnit(u)) return;
  int t0 = Threat(u, Col(u), Row(u), -1);
  int16_t target = 0, col = -1, row = -1, ownLoss = 0, enemyLoss = 0, status = 0;
  double score = 0;

  for (int tries = 1; tries <= kMaxTries; ++tries) {
    CurUnit = static_cast<int16_t>(u);
    AIFindTarget(AITargetUnit, col, row, ownLoss, enemyLoss, score, status);
    target = AITargetUnit;

    if (status == -2 && IsUnit(target)) {
      // An allied unit that has not moved holds the attack hex.
      const int b = target;
      if (F(b, UnitField::Fired) > 0) {
        CurUnit = static_cast<int16_t>(b);
        RunAway();
        if (F(b, UnitField::Moved) == kNotMoved) {
          int16_t unit = static_cast<int16_t>(b);
          AIUnitAttackOrAdvance(unit);
        }
        if (F(b, UnitField::Moved) == kNotMoved) F(b, UnitField::Moved) = kMovedThisTurn;
        CurUnit = static_cast<int16_t>(u);
        continue;
      }
      if (b > u) {
        t0 = Threat(b, Col(b), Row(b), -1);
        BlockerActs(b, target, status);
        CurUnit = static_cast<int16_t>(u);
        if (tries <= kBlockerTries) continue;
      }
    }

    if (target <= 0 || status != 0 || !IsUnit(target)) break;

    int16_t b = 0, bc = 0, br = 0, bLoss = 0, bEnemyLoss = 0;
    FindBestAttacker(target, b, bc, br, bLoss, bEnemyLoss);
    CurUnit = static_cast<int16_t>(u);
    if (b > 0 && IsUnit(b)) {
      const bool sameLosses = bLoss == ownLoss && bEnemyLoss == enemyLoss;
      const bool noBetter = ownLoss - enemyLoss <= bLoss - bEnemyLoss;
      const bool moreThreat = Threat(b, bc, br, -1) > Threat(b, Col(b), Row(b), -1);
      if (sameLosses || noBetter || moreThreat) b = 0;
    }
    if (b > 0 && b != u && IsUnit(b)) {
      AIPhaseCode = 2;
      CurUnit = b;
      if (Col(b) != bc || Row(b) != br) {
        MoveCostMapMode = 0;
        AIMoveUnitTo(b, bc, br);
        HoldUnmovedUnit(b, kMovedNoGoal);
      }
      if (F(b, UnitField::Fired) == kNotFired && WithinFire(b, target)) AttackWith(b, target);
      CurUnit = static_cast<int16_t>(u);
      continue;
    }

    // The unit attacks itself.
    if (Col(u) == col && Row(u) == row) {
      AttackWith(u, target);
    } else {
      const int tm = Threat(u, col, row, -1);
      if (ownLoss + tm < F(u, UnitField::Strength) / 2.0 && tm <= t0) {
        AIPhaseCode = 2;
        MoveCostMapMode = 0;
        AIMoveUnitTo(u, col, row);
        AIPhaseCode = 0;
        if (F(u, UnitField::Fired) == kNotFired) AIAttackTarget();
      }
    }
    break;
  }
  CurUnit = static_cast<int16_t>(u);
}

}  // namespace game
