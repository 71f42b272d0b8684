// The Special Attack Phase: counter-battery fire on the enemy's spotted artillery, the
// interception of veteran enemy aircraft, and focused strikes of the side's best
// attackers on the most valuable spotted enemy units, dealing first with the enemy
// unit whose support fire would meet the attack.

#include <vector>

#include "game/combat/combat_records.h"
#include "game/opponent/ai_searches.h"
#include "game/opponent/air_naval_helpers.h"
#include "game/opponent/air_naval_phases.h"
#include "game/opponent/move_executor.h"
#include "game/opponent/move_executor_searches.h"
#include "game/opponent/opponent.h"
#include "game/opponent/attack_decisions.h"
#include "game/opponent/computer_state.h"
#include "game/opponent/computer_turn.h"
#include "game/opponent/ground_phases.h"
#include "game/opponent/move_decisions.h"
#include "game/opponent/purchases.h"
#include "game/opponent/unit_decisions.h"
#include "game/view/map_view.h"
#include "game/world/airfields.h"
#include "game/world/rule_tables.h"
#include "game/world/threat_tests.h"
#include "platform/basic/array.h"
#include "platform/basic/random.h"

namespace game {

using namespace phases;

namespace {

constexpr int kSpecialAttackPhase = 22;
// Field 6 of an attacker the counter-battery step dealt with that did not fire.
constexpr int kFiredHeldByCounterBattery = 8;
// Enemy air units with more experience than this are intercepted here.
constexpr int kVeteranExperience = 300;

int16_t& SupportFireUnit() {
  return LastSupportUnitOf(CurNation);
}

bool IsGround(int u) {
  return U(u, UnitField::TargetType) < kTargetAir;
}
bool IsAirUnit(int u) {
  return U(u, UnitField::StackLayer) == kLayerAir;
}
bool IsArtillery(int u) {
  return ClassOf(u) == kClassArtillery;
}

struct Choice {
  int16_t unit = 0, col = -1, row = -1, ownLoss = 0, enemyLoss = 0;
};
Choice BestAttackerOf(int target) {
  Choice c;
  FindBestAttacker(target, c.unit, c.col, c.row, c.ownLoss, c.enemyLoss);
  if (!IsUnit(c.unit)) c.unit = 0;
  return c;
}

// Whether an enemy can reach or fire on the hex; measured for the enemy alone, not
// for whichever unit happens to be current.
bool EnemyReaches(int col, int row) {
  const int16_t kept = CurUnit;
  CurUnit = 0;
  int result = 0;
  FindEnemyReachingHex(col, row, result);
  CurUnit = kept;
  return result > 0;
}

// ---- Counter-battery ----------------------------------------------------------------

bool EnemyArtillery(int t) {
  const bool artillery =
      IsArtillery(t) || UnitTransport(t, TransportField::Class) == kClassArtillery;
  return artillery && IsEnemy(t) && OnTheMap(t) && Alive(t) && Spotted(t);
}

// A ground unit of the side within the enemy gun's range plus 5 hexes.
bool SideUnitNear(int t) {
  const int reach = U(t, UnitField::WeaponRange) + 5;
  for (int a = 1; a <= UnitCount; ++a)
    if (OfSide(a) && Alive(a) && OnTheMap(a) && IsGround(a) && DistanceBetween(a, t) <= reach)
      return true;
  return false;
}

// Whether the enemy unit s whose support fire protects the gun is attacked first: not
// by artillery, and only by an air unit or against artillery; with no attacker only
// when s is artillery itself.
bool PursueSupport(int a, int s) {
  if (!IsUnit(s)) return false;
  if (a == 0) return IsArtillery(s);
  return !IsArtillery(a) && (IsAirUnit(a) || IsArtillery(s));
}

// The attack loop on one enemy gun; true when the attacker b of the support unit was
// the main attacker too, so that the loop starts again.
bool CounterBatteryRound(int t) {
  SupportFireUnit() = 0;
  Choice a = BestAttackerOf(t);
  if (SupportFireUnit() > 0 && a.ownLoss > 0) a.unit = 0;
  if (a.unit > 0 && SupportFireUnit() > 0) {
    SupportFireUnit() = 0;
    Estimate(a.unit, t, kEstimateAdjacent);
  }
  const int s = SupportFireUnit();
  if (a.unit > 0 && (ClassOf(a.unit) == kClassArtillery || ClassOf(a.unit) == kClassAirDefense ||
                     ClassOf(a.unit) == kClassFortification)) {
    CurUnit = a.unit;
    AIAttackTarget();
  }
  if (PursueSupport(a.unit, s)) {
    const Choice b = BestAttackerOf(s);
    if (b.unit > 0) {
      const Losses l = Estimate(b.unit, s, kEstimateAdjacent);
      if (l.defender >= l.attacker) {
        CurUnit = b.unit;
        MoveCostMapMode = 0;
        if (StandsOn(b.unit, b.col, b.row))
          Attack(b.unit, s);
        else if (OnMap(b.col, b.row))
          AIMoveUnitTo(b.unit, b.col, b.row);
        if (Unfired(b.unit) && !Unmoved(b.unit)) {
          CurUnit = b.unit;
          AIAttackTarget();
        }
        if (Unfired(b.unit)) U(b.unit, UnitField::Fired) = kFiredHeldByCounterBattery;
        if (b.unit == a.unit) return true;
      }
    }
  }
  if (a.unit == 0) return false;
  CurUnit = a.unit;
  MoveCostMapMode = 0;
  if (StandsOn(a.unit, a.col, a.row)) {
    if (Unfired(a.unit)) Attack(a.unit, t);
  } else if (Unmoved(a.unit) && OnMap(a.col, a.row)) {
    AIMoveUnitTo(a.unit, a.col, a.row);
  }
  if (Unfired(a.unit) && Alive(a.unit) && Alive(t)) {
    Attack(a.unit, t);
  }
  if (Unfired(a.unit)) U(a.unit, UnitField::Fired) = kFiredHeldByCounterBattery;
  return true;
}

// ---- Focused strikes ----------------------------------------------------------------

class FocusedStrikes {
 public:
  explicit FocusedStrikes(int roll) : done_(UnitCount + 1, 0), roll_(roll) {
    for (int u = 1; u <= UnitCount; ++u)
      if (IsEnemy(u)) ++enemies_;
  }

  void Run() {
    // Every round either marks a target done or spends an attacker that then has moved
    // or fired; the bound guards against attacks that change nothing.
    int rounds = 4 * (UnitCount + 1) + enemies_;
    while (rounds-- > 0) {
      found_ = false;
      const int target = ChooseTarget();
      ++counter_;
      if (target == 0) {
        counter_ = enemies_ + 1;
      } else {
        done_[target] = 1;
        if (AttackTarget(target) == Next::kChooseAgain) continue;
      }
      if (!(counter_ < enemies_ || found_)) break;
    }
  }

 private:
  int ChooseTarget() {
    int best = 0, target = 0;
    for (int u = 1; u <= UnitCount; ++u) {
      if (!IsEnemy(u) || !OnTheMap(u) || !Alive(u) || !Spotted(u)) continue;
      if (!SpotMap.InBounds(1, ColOf(u), RowOf(u)) || SpotMap(1, ColOf(u), RowOf(u)) == 0) continue;
      if (U(u, UnitField::MaxStrength) < 10) done_[u] = 1;
      if (done_[u] != 0) continue;
      const int sum = U(u, UnitField::Experience) / 100 + U(u, UnitField::Initiative) +
                      U(u, UnitField::WeaponRange) + U(u, UnitField::MoveRate) +
                      U(u, UnitField::SoftAttack) + U(u, UnitField::HardAttack) +
                      U(u, UnitField::GroundDefence);
      int score = static_cast<int16_t>(static_cast<int16_t>(sum) * U(u, UnitField::Strength));
      if (ClassOf(u) == kClassCarrier) score = static_cast<int16_t>(score + best);
      if (score > best) {
        best = score;
        target = u;
      }
    }
    if (target > 0) {
      const int carrier = U(target, UnitField::CarriedBy);
      if (IsUnit(carrier) && carrier != target) {
        done_[target] = 1;
        target = carrier;
      }
    }
    return target;
  }

  // The level bomber that may strike the surface target from its own hex, 0 none.
  int LevelBomberFor(int target) const {
    if (counter_ > 1 || IsAirUnit(target) ||
        U(target, UnitField::Suppressed) >= U(target, UnitField::Strength) ||
        U(target, UnitField::Ammo) <= 0)
      return 0;
    for (int b = 1; b <= UnitCount; ++b)
      if (OfSide(b) && ClassOf(b) == kClassLevelBomber && Alive(b) && OnTheMap(b) &&
          UnitRunByComputer(b) && Unfired(b) && Unmoved(b) &&
          AirRangeCheck(ColOf(target), RowOf(target), b) == 1)
        return b;
    return 0;
  }

  // In the defend stance an attacker that must move is held back when the enemy is
  // stronger around it or when the attack would cost it too much.
  bool HeldBackInDefence(const Choice& a) {
    CurUnit = a.unit;
    if (IsGround(a.unit) &&
        executor::FriendlyUnitsNear(ColOf(a.unit), RowOf(a.unit), 1, kClassArtillery) > 0) {
      platform::basic::Array<int32_t> enemy, own;
      int c = ColOf(a.unit), r = RowOf(a.unit), enemyCount = 0, enemyPower = 0, ownCount = 0,
          ownPower = 0;
      CountForcesNear(c, r, enemy, own, enemyCount, enemyPower, ownCount, ownPower, 12, 0);
      const int enemyGuns = enemy.InBounds(kClassArtillery) ? enemy(kClassArtillery) : 0;
      const int ownGuns = own.InBounds(kClassArtillery) ? own(kClassArtillery) : 0;
      if (enemyGuns > ownGuns || enemyCount > ownCount || enemyPower > ownPower) return true;
    }
    return a.ownLoss > a.enemyLoss / 2.0;
  }

  // Where the phase goes after the attacks on a target: the continue-or-stop test, or
  // straight back to the choice of a target.
  enum class Next { kContinueOrStop, kChooseAgain };

  Next AttackTarget(int target) {
    for (int guard = UnitCount + 1; guard > 0; --guard) {
      SupportFireUnit() = 0;
      Choice a;
      const int bomber = LevelBomberFor(target);
      if (bomber > 0) {
        a.unit = Narrow(bomber);
        a.col = U(target, UnitField::Col);
        a.row = U(target, UnitField::Row);
      } else {
        a = BestAttackerOf(target);
        // An attacker that would take nothing off the target is not sent, except a level
        // bomber: its bombs wear the target down all the same.
        if (a.unit > 0 && a.enemyLoss == 0 && ClassOf(a.unit) != kClassLevelBomber) a.unit = 0;
      }
      const int cls = a.unit > 0 ? ClassOf(a.unit) : -1;
      if ((cls == kClassTacticalBomber || cls == kClassLevelBomber) &&
          EnemyReaches(ColOf(target), RowOf(target)))
        a.unit = 0;
      if (a.unit > 0 && !StandsOn(a.unit, a.col, a.row) && AIStance == 2) {
        // The level bomber has no estimate of its own yet: it gets one here.
        if (a.unit == bomber) {
          const Losses l = Estimate(bomber, target, kEstimateAdjacent);
          a.ownLoss = Narrow(l.attacker);
          a.enemyLoss = Narrow(l.defender);
        }
        if (HeldBackInDefence(a)) a.unit = 0;
      }
      const int s = IsUnit(SupportFireUnit()) ? SupportFireUnit() : 0;
      if (s == 0 && a.unit == 0) return Next::kContinueOrStop;
      if (a.unit > 0) found_ = true;
      if (s > 0) {
        if (SupportUnitFirst(s)) {
          if (roll_ <= 4 && U(target, UnitField::Strength) > 1) continue;
          return AfterAttack(target);
        }
        if (a.unit == 0) return Next::kContinueOrStop;
        const Losses l = Estimate(a.unit, target, kEstimateAdjacent);
        if (l.attacker > l.defender) return Next::kContinueOrStop;
      }
      if (a.unit == 0) return Next::kContinueOrStop;
      MainAttack(a, target);
      if (roll_ <= 4 && U(target, UnitField::Strength) > 1) continue;
      return AfterAttack(target);
    }
    return Next::kContinueOrStop;
  }

  // The support unit s is attacked first by its own best attacker; false when no
  // attacker of it qualified.
  bool SupportUnitFirst(int s) {
    const Choice b = BestAttackerOf(s);
    if (b.unit == 0) return false;
    if (b.enemyLoss < U(s, UnitField::Strength) / 2.0) return false;
    if (!Spotted(s) && !IsAirUnit(b.unit)) return false;
    const int bu = b.unit;
    CurUnit = Narrow(bu);
    if (StandsOn(bu, b.col, b.row)) {
      Attack(bu, s);
    } else if (OnMap(b.col, b.row)) {
      MoveCostMapMode = 0;
      AIMoveUnitTo(bu, b.col, b.row);
      const int blocker = MoveBlockingUnit;
      if (Unmoved(bu) && IsUnit(blocker) && Unmoved(blocker)) {
        int16_t moving = Narrow(blocker);
        AIUnitAttackOrAdvance(moving);
        if (!Unmoved(blocker)) {
          CurUnit = Narrow(bu);
          AIMoveUnitTo(bu, b.col, b.row);
        }
      }
      CurUnit = Narrow(bu);
      if (Unfired(bu) && Alive(bu)) {
        if (StandsOn(bu, b.col, b.row) && Alive(s))
          Attack(bu, s);
        else
          AIAttackTarget();
      }
    }
    if (U(bu, UnitField::Moved) != kMovedThisTurn) U(bu, UnitField::Moved) = kMovedSpecialAttack;
    return true;
  }

  void MainAttack(const Choice& a, int target) {
    const int u = a.unit;
    CurUnit = Narrow(u);
    MoveCostMapMode = 0;
    if (!StandsOn(u, a.col, a.row) && OnMap(a.col, a.row)) AIMoveUnitTo(u, a.col, a.row);
    if (!Alive(u) || !Alive(target)) return;
    const int d = DistanceBetween(u, target);
    if (AttackWithinReach(u, target)) {
      if (Unfired(u)) {
        if (IsArtillery(u)) FreeHeldUnit(u, kMovedSpecialAttack);
        Attack(u, target);
      }
      counter_ = 0;
    }
    HoldUnmovedUnit(u, kMovedSpecialAttack);
    if (U(u, UnitField::Moved) == kMovedThisTurn && d <= U(u, UnitField::WeaponRange) &&
        Unfired(u) && Alive(target))
      Attack(u, target);
  }

  // After the attacks on a target: with a roll of 1 to 4 the continue-or-stop test;
  // with 5 or 6 the target, while alive, may be chosen again, at once.
  Next AfterAttack(int target) {
    if (roll_ <= 4) return Next::kContinueOrStop;
    if (Alive(target)) done_[target] = 0;
    return Next::kChooseAgain;
  }

  std::vector<char> done_;
  int roll_;
  int enemies_ = 0;
  int counter_ = 0;
  bool found_ = false;
};

}  // namespace

void AISpecialAttack() {
  const int16_t saved = AIPhaseCode;
  AIPhaseCode = kSpecialAttackPhase;
  const int last = UnitCount;
  for (int t = 1; t <= last; ++t) {
    if (!EnemyArtillery(t) || !SideUnitNear(t)) continue;
    // Each round spends an attacker (it fires or is held), so the rounds end.
    for (int guard = UnitCount + 1; guard > 0 && Alive(t); --guard)
      if (!CounterBatteryRound(t)) break;
  }
  for (int u = 1; u <= UnitCount; ++u)
    if (U(u, UnitField::Fired) == kFiredHeldByCounterBattery) U(u, UnitField::Fired) = kNotFired;
  AIPhaseCode = saved;
}

void SpecialAttackPhase() {
  SetPhaseCaption("Special Attack Phase");
  const int16_t saved = AIPhaseCode;
  AIPhaseCode = kSpecialAttackPhase;
  // The roll decides for the whole phase whether the strikes keep on one target.
  const int roll = static_cast<int>(platform::basic::Rnd() * 6 + 1);
  AISpecialAttack();
  const int last = UnitCount;
  for (int k = 1; k <= last; ++k)
    if (IsEnemy(k) && IsAirUnit(k) && Spotted(k) && Alive(k) && OnTheMap(k) &&
        U(k, UnitField::Experience) > kVeteranExperience &&
        U(k, UnitField::Ammo) < U(k, UnitField::MaxAmmo))
      AIAirUnitStrike(k);
  // Units guarding artillery (and the artillery itself) hold their hexes.
  for (int k = 1; k <= last; ++k) {
    if (!OfSide(k) || !OnTheMap(k) || !Unmoved(k) || !Alive(k)) continue;
    const bool inZone =
        ZOCMap.InBounds(0, ColOf(k), RowOf(k)) && ZOCMap(0, ColOf(k), RowOf(k)) == 1;
    if (U(k, UnitField::TargetType) != kTargetSoft && !inZone) continue;
    if (executor::FriendlyUnitsNear(ColOf(k), RowOf(k), 1, kClassArtillery) > 0)
      HoldUnmovedUnit(k, kMovedSpecialAttack);
  }
  FocusedStrikes(roll).Run();
  for (int u = 1; u <= UnitCount; ++u) FreeHeldUnit(u, kMovedSpecialAttack);
  SetPhaseCaption("-");
  AIPhaseCode = saved;
}

}  // namespace game
