// The attack phases of a computer nation: the sweeps of the Attack Phase, slowest
// units first, with counter-attacks on the enemy units whose support fire would weigh
// on an attack, and the second attack phase in which idle units follow their path.

#include <algorithm>

#include "game/combat/attack.h"
#include "game/combat/combat_records.h"
#include "game/commands/orders.h"
#include "game/opponent/ground_phase_support.h"
#include "game/opponent/ground_phases.h"
#include "game/opponent/opponent.h"
#include "game/opponent/move_executor.h"
#include "game/opponent/air_naval_phases.h"
#include "game/opponent/attack_decisions.h"
#include "game/opponent/computer_state.h"
#include "game/opponent/computer_turn.h"
#include "game/opponent/move_decisions.h"
#include "game/opponent/purchases.h"
#include "game/opponent/unit_decisions.h"
#include "game/view/map_view.h"
#include "game/world/options_state.h"

namespace game {

using namespace phases;

namespace {

// The move-rate limits of the sweeps: the slow units attack first.
constexpr int kSweepLimits[] = {1, 3, 8, 255};
// Counter-attacks on enemy support units tried for one attacking unit.
constexpr int kCounterTries = 3;
// Window of the force count around a ground unit on an objective.
constexpr int kObjectiveWindow = 8;
// Estimate kind of DoAttack as from an adjacent hex.
constexpr int kEstimateAdjacent = 13;
// Attack marks of field 51 that the phase clears at its end.
constexpr int kMarkNoAttacker = 1;
constexpr int kMarkHeld = 99;

int16_t& SupportUnit(int nation) {
  return LastSupportUnitOf(nation);
}

bool ActsInSweep(int u, int limit) {
  if (!OnTheMap(u) || F(u, UnitField::Nation) != CurNation) return false;
  if (F(u, UnitField::MoveRate) > limit) return false;
  const int strength = F(u, UnitField::Strength);
  if (strength < 1) return false;
  const bool fullStrength = strength >= F(u, UnitField::MaxStrength);
  const bool brokeAndStrong = Prestige(CurNation) == 0 && strength >= 10;
  if (!fullStrength && !brokeAndStrong) return false;
  return F(u, UnitField::EntryTurn) < TurnNumber && F(u, UnitField::Class) < kClassAirTransport &&
         F(u, UnitField::Ammo) > 0 && F(u, UnitField::Moved) != kMovedThisTurn &&
         F(u, UnitField::Fired) == kNotFired;
}

// The counter-attack of one try: the best-placed unit attacks the enemy support unit S.
// Returns false when the tries end.
bool CounterSupportUnit(int u, int16_t target) {
  if (target > 0 && SupportUnit(CurNation) > 0) {
    SupportUnit(CurNation) = 0;
    int a = u, d = target, kind = kEstimateAdjacent;
    DoAttack(a, d, kind);
  }
  const int s = SupportUnit(CurNation);
  if (s <= 0 || !IsUnit(s)) return false;
  const int mountedBefore = F(u, UnitField::Mounted);
  int16_t b = 0, bc = 0, br = 0, bLoss = 0, sLoss = 0;
  if (F(s, UnitField::OpponentMark) == 0) {
    FindBestAttacker(s, b, bc, br, bLoss, sLoss);
    CurUnit = static_cast<int16_t>(u);
  }
  if (b != u && F(u, UnitField::Mounted) != mountedBefore) {
    int16_t unit = static_cast<int16_t>(u);
    MountDismount(unit);
  }
  if (b <= 0 || b == u || !IsUnit(b)) return false;
  CurUnit = b;
  if (Col(b) == bc && Row(b) == br) {
    ComputerAttack(b, s);
  } else {
    MoveCostMapMode = 0;
    AIMoveUnitTo(b, bc, br);
    AIAttackTarget();
  }
  CurUnit = static_cast<int16_t>(u);
  return true;
}

void ActOneUnit(int u) {
  CurUnit = static_cast<int16_t>(u);
  int reach = 0;
  AttackRangeByClass(u, reach);
  if (GroundUnit(u)) {
    platform::basic::Array<int32_t> enemyByClass, ownByClass;
    int c = Col(u), r = Row(u), enemy = 0, enemyPower = 0, own = 0, ownPower = 0;
    CountForcesNear(c, r, enemyByClass, ownByClass, enemy, enemyPower, own, ownPower,
                    kObjectiveWindow, 0);
    if (enemy > 2 * own && Feature(Col(u), Row(u)) > 0) {
      // Outnumbered on an objective: fire from where it stands, never leave it.
      reach = 0;
      AIAttackTarget();
    }
  }
  if (reach == 1) {
    int16_t target = 0, col = -1, row = -1, ownLoss = 0, enemyLoss = 0, status = 0;
    double score = 0;
    AirLayerOn = static_cast<int16_t>(F(u, UnitField::StackLayer) == kLayerAir ? -1 : 0);
    const int cls = F(u, UnitField::Class);
    if (cls == kClassArtillery || cls == kClassAirDefense) {
      col = static_cast<int16_t>(Col(u));
      row = static_cast<int16_t>(Row(u));
      AIAttackOdds(target, score, ownLoss, enemyLoss, col, row);
      col = static_cast<int16_t>(Col(u));
      row = static_cast<int16_t>(Row(u));
    } else {
      for (int attempt = 0; attempt < kCounterTries; ++attempt) {
        SupportUnit(CurNation) = 0;
        SupportUnit(0) = 0;
        AIFindTarget(AITargetUnit, col, row, ownLoss, enemyLoss, score, status);
        target = AITargetUnit;
        const bool elsewhere = !(col == Col(u) && row == Row(u));
        if (target > 0 && elsewhere) {
          const int t = TopGroundUnit(col, row);
          if (t > 0 && F(t, UnitField::Nation) == CurNation &&
              F(t, UnitField::Moved) != kMovedThisTurn && t < u) {
            // An own unit that acts later stands on the attack hex: let it act now (a
            // unit held after it moved stays held).
            FreeHeldUnit(t);
            AIPhaseCode = 0;
            CurUnit = static_cast<int16_t>(t);
            int16_t other = static_cast<int16_t>(t);
            AIUnitAttackOrAdvance(other);
            CurUnit = static_cast<int16_t>(u);
            AIPhaseCode = 2;
          }
        }
        if (target > 0 && GroundUnit(u) && elsewhere) {
          const int th = Threat(u, Col(u), Row(u), -1);
          const int ta = Threat(u, col, row, -1);
          SupportUnit(CurNation) = SupportUnit(0);
          const int survives = F(u, UnitField::Strength) - ownLoss;
          const int leader = F(u, UnitField::DivisionLeader);
          if (ta > th && ta >= survives && IsUnit(leader) && Alive(leader) &&
              F(leader, UnitField::Nation) == CurNation) {
            AITargetUnit = 0;
            target = 0;
            SupportUnit(CurNation) = 0;
          }
          if (ta > survives && ArtilleryBeside(col, row, 1) == 0) {
            AITargetUnit = 0;
            target = 0;
            SupportUnit(CurNation) = 0;
          }
        }
        if (!CounterSupportUnit(u, target)) break;
      }
    }
    if (target > 0) {
      if (ownLoss > 0 && enemyLoss == 0) target = 0;  // costs points and gains none
      if (target > 0 && F(u, UnitField::Fired) == kNotFired) {
        CurUnit = static_cast<int16_t>(u);
        AIExecuteAttack(target, col, row, ownLoss, enemyLoss, static_cast<int>(score), status);
      }
    }
  }
  if (F(u, UnitField::Moved) > 0 || F(u, UnitField::Fired) > 0) FacingFlag = -1;
}

void RunSweep(int limit) {
  FacingFlag = 0;
  for (int u = 1; u <= UnitCount; ++u)
    if (ActsInSweep(u, limit)) ActOneUnit(u);
}

}  // namespace

void AttackPhase() {
  AIPhaseCode = 2;
  MoveCostMapMode = 0;
  SetPhaseCaption("Attack Phase");
  const int16_t savedCombatSystem = CombatSystem;
  const int16_t savedAirLayer = AirLayerOn;

  for (int u = 1; u <= UnitCount; ++u) {
    if (F(u, UnitField::Nation) != CurNation || !Alive(u) || !OnTheMap(u)) continue;
    if (F(u, UnitField::EntryTurn) > TurnNumber || F(u, UnitField::Class) >= kClassAirTransport)
      continue;
    if (F(u, UnitField::Moved) == kMovedThisTurn || F(u, UnitField::Mounted) != 1) continue;
    int16_t unit = static_cast<int16_t>(u);
    MountDismount(unit);
  }

  for (const int limit : kSweepLimits) RunSweep(limit);
  // Another full sweep while an attack came after the last unit that acted; every
  // attack leaves a unit fired, so the repeats are bounded by the units in play.
  for (int repeat = 0; FacingFlag > 0 && repeat <= UnitCount; ++repeat) RunSweep(255);

  AIPhaseCode = 0;
  CombatSystem = savedCombatSystem;
  AirLayerOn = savedAirLayer;
  for (int u = 1; u <= UnitCount; ++u) {
    int16_t& mark = F(u, UnitField::OpponentMark);
    if (mark == kMarkNoAttacker || mark == kMarkHeld) mark = 0;
  }
  SetPhaseCaption("-");
}

void AttackPhase2() {
  AIPhaseCode = 2;
  SetPhaseCaption("Attack Phase II");
  for (int u = 1; u <= UnitCount; ++u) {
    // Only units still in play: a destroyed unit (strength 0) is never moved.
    if (F(u, UnitField::Nation) != CurNation || !OnTheMap(u) || !Alive(u)) continue;
    if (F(u, UnitField::EntryTurn) >= TurnNumber || F(u, UnitField::Class) >= kClassAirTransport)
      continue;
    if (F(u, UnitField::Ammo) <= 0 || F(u, UnitField::Moved) == kMovedThisTurn) continue;
    if (F(u, UnitField::Fired) != kNotFired) continue;
    CurUnit = static_cast<int16_t>(u);
    MoveSelectedAlongPath();
  }
  SetPhaseCaption("-");
}

}  // namespace game
