// The choice of whom a computer unit attacks and from where: the odds of attacking
// from one hex, the best target within the unit's move (on foot and on its organic
// transport), and the attack from where the unit stands.

#include <algorithm>
#include <cstdint>

#include "game/combat/attack.h"
#include "game/combat/combat_records.h"
#include "game/combat/line_of_sight.h"
#include "game/commands/orders.h"
#include "game/opponent/attack_decisions.h"
#include "game/opponent/decision_helpers.h"
#include "game/opponent/opponent.h"
#include "game/opponent/unit_decisions.h"
#include "game/world/airfields.h"
#include "game/world/cost_map_steps.h"
#include "game/world/engine.h"
#include "game/world/hex_geometry.h"
#include "game/world/move_range.h"
#include "game/world/options_state.h"
#include "game/world/threat_tests.h"
#include "platform/basic/numbers.h"

namespace game {

// Chooses a fight by estimating the losses on both sides and turning them into an exchange value,
// where lower is better. AIFindTarget searches the hexes in reach, and again in the other form
// when the unit has organic transport; for each candidate hex AIAttackOdds places the unit there
// on paper and weighs the enemies around it. AIAttackTarget weighs only the hex where the unit
// stands and then attacks, keeping its choice in AITargetUnit. All of them work on CurUnit, which
// must be set first.
int16_t AITargetUnit = 0;

using namespace decide;

namespace {

// The exchange value the move executor asks for when it weighs a fight on its way.
constexpr int kNewsKindExecutorFight = 5;
// A line of sight whose blocking total passes this is blocked.
constexpr int kSightBlocked = 254;

// The estimated losses of the attacker and the defender.
void Estimate(int attacker, int defender, int kind, int& ownLoss, int& enemyLoss) {
  // DoAttack hands the losses back through the arguments that carried the unit numbers, so it is
  // given copies.
  int a = attacker, d = defender, k = kind;
  DoAttack(a, d, k);
  ownLoss = a;
  enemyLoss = d;
}

// A level bomber with ammunition over a hex owned by a nation at war with it, with no
// unit on it or one of a nation at war with `against`, bombs when the estimate allows:
// `worth` decides from the expected loss and damage. With `featureOnly` it bombs only
// an objective or oil hex; otherwise a plain hex is bombed too (interdiction).
template <typename Worth>
void BombHexBelow(int u, int against, bool featureOnly, Worth&& worth) {
  if (F(u, UnitField::Ammo) < 1) return;
  const int c = Col(u), r = Row(u);
  if ((featureOnly && Feature(c, r) == 0) || !IsAtWar(HexNation(c, r), Nation(u))) return;
  const int head = GroundHead(c, r);
  if (head != 0 && !IsAtWar(Nation(head), against)) return;
  const KeepCurUnit keep;
  CurUnit = static_cast<int16_t>(u);
  // Mode 10 obtains the expected loss and damage for `worth` to judge. Only if that agrees does
  // the second call, in mode 0, carry out the bombing.
  int16_t mode = 10, loss = 0, damage = 0;
  StrategicBombing(mode, loss, damage);
  if (!worth(loss, damage)) return;
  mode = 0;
  StrategicBombing(mode, loss, damage);
}

// One pass of the target search in the unit's present form.
struct Pass {
  // A target of 0 means none and -1 means stay on the objective held (code -1). With code -2 or -3
  // the target is an allied unit in the way, not an enemy, so the code must be read before the
  // target is attacked.
  int16_t target = 0, col = -1, row = -1, ownLoss = 0, enemyLoss = 0, code = 0;
  double best = 0;
};

// The unit must also be CurUnit, since AIAttackOdds takes its unit from there. A unit that has
// already moved skips the hex search and goes straight to the fallback at the end. An exchange of
// 0 beats a starting limit of 1 outright, but against a limit of 0 it has to pass the tie rules.
Pass SearchOnce(int u, int x, int y, int t0, bool holdsObjective) {
  Pass p;
  p.best = ScenarioType == 0 ? 0 : 1;
  const bool air = IsAirUnit(u);
  if (!Moved(u)) {
    BuildMoveRange(1);
    // The unit's own hex gets a valid cost, so attacking without moving is among the choices.
    MoveCostMap(x, y) = 1;
    int allowance = F(u, UnitField::MoveRate);
    const int mode = F(u, UnitField::MoveMode);
    // Fuel caps the move: a rate of 6 with 4 fuel gives 4. Air units under NavalAirRules 1 use
    // their whole fuel instead of the rate.
    if (MoveModeUsesFuel.InBounds(mode) && MoveModeUsesFuel(mode) == 1)
      allowance = std::min<int>(allowance, F(u, UnitField::Fuel));
    if (mode == kMoveModeAir && NavalAirRules == 1) allowance = F(u, UnitField::Fuel);
    const int c0 = std::max(1, x - allowance), c1 = std::min<int>(MapMaxCol, x + allowance);
    const int r0 = std::max(1, y - allowance), r1 = std::min<int>(MapMaxRow, y + allowance);
    // One more than the allowance marks a hex as closed. With an allowance of 5, unreached hexes
    // (cost below 1) become 6 and fail the same test as hexes too far away.
    const int16_t closed = static_cast<int16_t>(allowance + 1);
    for (int c = c0; c <= c1; ++c)
      for (int r = r0; r <= r1; ++r)
        if (MoveCostMap(c, r) < 1) MoveCostMap(c, r) = closed;
    for (int c = c0; c <= c1; ++c)
      for (int r = r0; r <= r1; ++r) {
        if (MoveCostMap(c, r) > allowance) continue;
        const bool seen = Seen(c, r);
        if ((!seen && Class(u) != kClassFighter) || CanEnterHex(c, r, 0) != 1) continue;
        if (air) {
          // Another aircraft closes the hex if it has already moved, unless StackedAirStrikeSeen
          // is set, or if it is seen and not friendly.
          const int head = AirHead(c, r);
          if (head != 0 && head != u) {
            if ((F(head, UnitField::Moved) > 0 && StackedAirStrikeSeen == 0) ||
                (seen && !Friendly(Nation(head), CurNation)))
              MoveCostMap(c, r) = closed;
          }
        }
        // A soft unit does not go where this test reads higher than t0, the reading for the hex it
        // stands on.
        if (F(u, UnitField::TargetType) == kTargetSoft && TestUnitAtHex(c, r, u, 4) > t0)
          MoveCostMap(c, r) = closed;
        // Tested again because the two checks above may have just closed the hex.
        if (MoveCostMap(c, r) > allowance) continue;
        int16_t t = 0, own = 0, enemy = 0, cc = static_cast<int16_t>(c),
                rr = static_cast<int16_t>(r);
        double v = 0;
        AIAttackOdds(t, v, own, enemy, cc, rr);
        if (t <= 0 || v > p.best) continue;
        if (air && (AirRangeCheck(c, r, u) < 1 || TestUnitAtHex(c, r, u, -1) > 0)) continue;
        if (Class(u) == kClassTacticalBomber || Class(u) == kClassLevelBomber) {
          int16_t threat = 0, escort = 0;
          AIAirStrikeFromHex(u, c, r, threat, escort);
          p.code = threat;
          if (threat > 0) continue;
        }
        // A level bomber passes over a target that has no ammunition and is fully suppressed, such
        // as strength 8 with suppression 8.
        if (Class(u) == kClassLevelBomber && F(t, UnitField::Ammo) == 0 &&
            F(t, UnitField::Suppressed) >= Strength(t))
          continue;
        bool accept = v < p.best;
        if (!accept && v == p.best) {
          // On a tie the unit's own hex wins, as does a hex that tests lower than the present one.
          // Otherwise the new hex needs a higher Feature than the chosen one, or must be empty
          // where the chosen one is occupied. The last two rules need an earlier choice.
          const bool chosenOwn = p.col == x && p.row == y;
          const int layer = air ? kLayerAir : kLayerSurface;
          accept = (c == x && r == y) || TestUnitAtHex(c, r, u, -1) < t0 ||
                   (p.col >= 0 && Feature(c, r) > Feature(p.col, p.row)) ||
                   (p.col >= 0 && !chosenOwn && FirstUnitInStack(layer, p.col, p.row) != 0 &&
                    FirstUnitInStack(layer, c, r) == 0);
        }
        if (!accept) continue;
        p.target = t;
        p.col = static_cast<int16_t>(c);
        p.row = static_cast<int16_t>(r);
        p.ownLoss = own;
        p.enemyLoss = enemy;
        p.best = v;
      }
    // The chosen hex held by an allied unit: that unit must act first.
    if (p.target > 0 && !(p.col == x && p.row == y)) {
      const int b = air && NavalAirRules == 0 ? AirHead(p.col, p.row) : GroundHead(p.col, p.row);
      if (b != 0 && b != u && Friendly(Nation(b), Nation(u))) {
        if (F(b, UnitField::Moved) == kNotMoved) {
          p.target = static_cast<int16_t>(b);
          p.code = -2;
        } else if (F(b, UnitField::Moved) == kMovedThisTurn) {
          p.target = static_cast<int16_t>(b);
          p.code = -3;
        }
      }
    }
  }
  if (p.target == 0) {
    // An objective is not left when there is nothing to attack, except by artillery.
    if (Class(u) != kClassArtillery && holdsObjective) {
      p.target = -1;
      p.code = -1;
      p.col = static_cast<int16_t>(x);
      p.row = static_cast<int16_t>(y);
    }
    // The search itself can bomb here, so calling it may act and not merely choose.
    if (Class(u) == kClassLevelBomber)
      BombHexBelow(u, CurNation, true, [](int loss, int damage) { return damage >= loss; });
  }
  return p;
}

}  // namespace

// Weighs attacks by CurUnit as if it stood at the given hex. The caller must initialise the
// outputs, because an invalid or dead unit returns before any of them is set.
void AIAttackOdds(int16_t& target, double& value, int16_t& ownLoss, int16_t& enemyLoss,
                  int16_t& col, int16_t& row) {
  const int u = CurUnit;
  if (!IsUnit(u) || Strength(u) < 1) return;
  // Values above this limit are normally discarded, so a fight must come out at 0 or lower, or at
  // 2 or lower for the move executor.
  double best = NewsKind == kNewsKindExecutorFight ? 2 : 0;
  const int16_t homeCol = F(u, UnitField::Col), homeRow = F(u, UnitField::Row);
  // The estimates receive only unit numbers, so the trial hex has to be written into the unit's
  // record. The real position must be put back before returning.
  F(u, UnitField::Col) = col;
  F(u, UnitField::Row) = row;
  target = 0;
  const int nation = Nation(u), cls = Class(u);
  const int range = F(u, UnitField::WeaponRange);
  auto evaluate = [&](int e) {
    int own = 0, enemy = 0;
    Estimate(u, e, kEstimateAtDistance, own, enemy);
    const double v = UnitExchangeValue(u, own, e, enemy);
    value = v;
    if (v > best) return false;
    best = v;
    target = static_cast<int16_t>(e);
    ownLoss = static_cast<int16_t>(own);
    enemyLoss = static_cast<int16_t>(enemy);
    // Keeps the support unit belonging to the chosen fight, since a later estimate may change the
    // nation's entry.
    LastSupportUnitOf(0) = LastSupportUnitOf(CurNation);
    return true;
  };
  auto hostile = [&](int e) { return IsAtWar(Nation(e), nation) && UnitAttackValue(u, e) > 0; };
  if (F(u, UnitField::Ammo) != 0 && OnMap(col, row)) {
    // A weapon range of 0 still reaches the adjacent hexes.
    const int reach = range == 0 ? 1 : range;
    if (Seen(col, row)) {
      WalkStack(GroundHead(col, row), [&](int e) {
        if (hostile(e)) evaluate(e);
      });
      const bool airHunter =
          cls == kClassFighter || (cls == kClassTacticalBomber && F(u, UnitField::BombLoad) == 0);
      if (airHunter)
        WalkStack(AirHead(col, row), [&](int e) {
          if (hostile(e)) evaluate(e);
        });
    }
    const bool naval = F(u, UnitField::MoveMode) == kMoveModeNaval;
    const bool surface = F(u, UnitField::StackLayer) == kLayerSurface;
    const int rings = RingsReachingMap(col, row, reach);
    for (int k = 1; k <= rings; ++k) {
      RingHexesWalked += 6 * static_cast<uint64_t>(k);
      // The walk starts k hexes above the centre and takes k steps in each of the six directions:
      // 12 hexes for k = 2. Stepping comes before testing, so the starting hex is visited last.
      int c = col, r = row - k;
      for (int d = 1; d <= 6; ++d)
        for (int i = 0; i < k; ++i) {
          HexStep(c, r, d);
          if (!OnMap(c, r) || !Seen(c, r)) continue;
          int g = GroundHead(c, r);
          // Beyond the adjacent ring a blocked line of sight drops the ground target, except for
          // these three classes. Aircraft over the hex are still weighed.
          if (k > 1 && cls != kClassArtillery && cls != kClassFortification &&
              cls != kClassHvCapitalShip) {
            int shooter = 0, targetTotal = 0;
            TraceLineOfSight(col, row, c, r, shooter, targetTotal);
            if (shooter > kSightBlocked) g = 0;
          }
          // A table value of 255 rules the class out. Otherwise the larger of weapon range and
          // table value counts: range 3 with a table value of 1 reaches ring 3.
          auto inReach = [&](int e) {
            const int a = ClassAttack(cls, Class(e));
            return a != 255 && k <= std::max(range, a);
          };
          if (!(cls == kClassTacticalBomber && F(u, UnitField::BombLoad) > 0))
            WalkStack(AirHead(c, r), [&](int e) {
              if (inReach(e) && hostile(e)) evaluate(e);
            });
          if (g == 0 || !IsAtWar(Nation(g), nation)) continue;
          const bool navalInPort =
              F(g, UnitField::MoveMode) == kMoveModeNaval && Terrain(c, r) == kTerrainPort;
          const bool byTable = inReach(g) && UnitAttackValue(u, g) > 0;
          // A surface unit with a naval attack may fire on a ship in port even though the table
          // rules its class out.
          const bool portShot = ClassAttack(cls, Class(g)) == 255 && surface && navalInPort &&
                                F(u, UnitField::NavalAttack) > 0;
          if (!byTable && !portShot) continue;
          int own = 0, enemy = 0;
          Estimate(u, g, kEstimateAtDistance, own, enemy);
          const double v = UnitExchangeValue(u, own, g, enemy);
          value = v;
          // An equal value normally passes to the later target, but not when the present target
          // stands on a hex of higher Feature.
          const bool keepHigherFeature =
              target > 0 && v == best && Feature(Col(target), Row(target)) > Feature(c, r);
          // A surface unit that is not naval takes a ship in port whatever the value, and that
          // value becomes the new limit. After a best of -3, a port ship at 4 is taken, and a
          // later target at 2 can replace it.
          const bool forced = navalInPort && surface && !naval;
          if ((v <= best && !keepHigherFeature) || forced) {
            best = v;
            target = static_cast<int16_t>(g);
            ownLoss = static_cast<int16_t>(own);
            enemyLoss = static_cast<int16_t>(enemy);
            LastSupportUnitOf(0) = LastSupportUnitOf(CurNation);
          }
        }
    }
  }
  value = best;
  F(u, UnitField::Col) = homeCol;
  F(u, UnitField::Row) = homeRow;
  // An attack expected to destroy the attacker is dropped: at strength 10 a loss of 9 passes and a
  // loss of 10 does not.
  if (ownLoss > Strength(u) - 1) target = 0;
}

void AIFindTarget(int16_t& target, int16_t& col, int16_t& row, int16_t& ownLoss, int16_t& enemyLoss,
                  double& value, int16_t& code) {
  const int u = CurUnit;
  col = row = -1;
  ownLoss = enemyLoss = 0;
  if (!IsUnit(u)) {
    target = 0;
    code = 0;
    return;
  }
  const int x = Col(u), y = Row(u);
  const int mounted = F(u, UnitField::Mounted);
  const int t0 = TestUnitAtHex(x, y, u, -1);
  const bool holdsObjective = F(u, UnitField::StackLayer) == kLayerSurface && Feature(x, y) != 0;
  Pass result = SearchOnce(u, x, y, t0, holdsObjective);
  if (F(u, UnitField::OrganicTransport) != 0) {
    int16_t unit = static_cast<int16_t>(u);
    MountDismount(unit);
    // If the switch did not take effect, the first result stands and there is nothing to switch
    // back.
    if (F(u, UnitField::Mounted) != mounted) {
      Pass first = result;
      // The first value is rounded before the comparison, and the rounded value is returned if it
      // wins. A first value of -2.4 becomes -2 and loses to -2.3, while -2.6 becomes -3 and beats
      // -2.8.
      first.best = platform::basic::RoundHalfEven(first.best);
      const Pass second = SearchOnce(u, x, y, t0, holdsObjective);
      MountDismount(unit);
      if (second.target > 0 && first.best >= second.best) {
        // The unit is left in the form the winning pass assumed, because the chosen hex was found
        // with that form's move.
        MountDismount(unit);
        result = second;
      } else {
        result = first;
      }
    }
  }
  target = result.target;
  col = result.col;
  row = result.row;
  ownLoss = result.ownLoss;
  enemyLoss = result.enemyLoss;
  value = result.best;
  code = result.code;
}

void AIAttackTarget() {
  const int u = CurUnit;
  if (!IsUnit(u) || F(u, UnitField::Ammo) < 1) return;
  double v = 0;
  int16_t own = 0, enemy = 0, c = F(u, UnitField::Col), r = F(u, UnitField::Row);
  AIAttackOdds(AITargetUnit, v, own, enemy, c, r);
  // Integer halving makes this strict for weak units: at strength 7 a loss of 3 already cancels
  // the attack, and at strength 1 even a loss of 0 does.
  if (own >= Strength(u) / 2) AITargetUnit = 0;
  if (AITargetUnit > 0) ComputerAttack(u, AITargetUnit);
  // Strength and Fired are read after the attack, so a bomber that has just fired or been
  // destroyed does not bomb as well.
  if (Class(u) == kClassLevelBomber && Strength(u) > 0 &&
      F(u, UnitField::Moved) == kMovedThisTurn && F(u, UnitField::Fired) == kNotFired)
    BombHexBelow(u, Nation(u), false, [](int loss, int) { return loss == 0; });
}

}  // namespace game
