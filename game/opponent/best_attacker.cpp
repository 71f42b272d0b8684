// The best attacker of the side that moves for one enemy unit: indirect fire from
// where it stands, other units from their hex or from a hex they reach this turn
// around the target, bombers weighed against enemy fighters and given an escort.

#include <algorithm>

#include "game/combat/attack.h"
#include "game/commands/orders.h"
#include "game/opponent/ai_searches.h"
#include "game/opponent/attack_decisions.h"
#include "game/opponent/decision_helpers.h"
#include "game/opponent/opponent.h"
#include "game/world/airfields.h"
#include "game/world/game_state.h"
#include "game/world/hex_geometry.h"
#include "game/world/move_range.h"
#include "game/world/options_state.h"
#include "game/world/threat_tests.h"

namespace game {

using namespace decide;

namespace {

// The phase of air units returning to base: level bombers do not attack then.
constexpr int kPhaseAirReturning = 13;
// An escort fighter's moved field: the escorted bomber's number plus this.
constexpr int kEscortMark = 1000;

bool Bomber(int u) {
  return Class(u) == kClassTacticalBomber || Class(u) == kClassLevelBomber;
}
// These classes fire only from the hex they stand on; FindBestAttacker never looks for a firing
// hex for them.
bool IndirectFire(int u) {
  const int c = Class(u);
  return c == kClassArtillery || c == kClassAirDefense || c == kClassFortification;
}
bool IsOpenTerrain(int t) {
  return t == kTerrainClear || t == kTerrainAirfield || t == 9;
}

// The estimate of A attacking T with A standing on (col, row) for it.
void EstimateFrom(int a, int t, int col, int row, int& ownLoss, int& enemyLoss) {
  // The hex is written into the unit's own record because DoAttack reads the position from there;
  // both fields are put back before returning, so the stacks are never relinked.
  const int16_t c0 = F(a, UnitField::Col), r0 = F(a, UnitField::Row);
  F(a, UnitField::Col) = static_cast<int16_t>(col);
  F(a, UnitField::Row) = static_cast<int16_t>(row);
  // DoAttack takes its arguments by reference: x and y go in as unit numbers and come back as the
  // losses, hence the copies.
  int x = a, y = t, kind = kEstimateAtDistance;
  DoAttack(x, y, kind);
  F(a, UnitField::Col) = c0;
  F(a, UnitField::Row) = r0;
  ownLoss = x;
  enemyLoss = y;
}

// Attacker 0 means nothing chosen yet, and the tie rules test for that before they read the chosen
// hex.
struct Choice {
  int attacker = 0, col = -1, row = -1, ownLoss = 0, enemyLoss = 0, escort = 0;
};

// A weakened unit is left out: strength 9 of a maximum of 10 already fails.
bool Candidate(int a) {
  return F(a, UnitField::Side) == CurSide && !Fired(a) && Strength(a) >= 1 &&
         Strength(a) >= F(a, UnitField::MaxStrength) && F(a, UnitField::MapPresence) >= kOnMap &&
         ComputerNation(Nation(a)) && F(a, UnitField::Ammo) > 0;
}

}  // namespace

// Scores each candidate by enemy loss minus own loss (indirect fire by enemy loss alone) and keeps
// the best. When none is found attacker is 0 and col and row keep the caller's values, so test
// attacker first.
void FindBestAttacker(int target, int16_t& attacker, int16_t& col, int16_t& row, int16_t& ownLoss,
                      int16_t& enemyLoss) {
  attacker = 0;
  ownLoss = enemyLoss = 0;
  if (!IsUnit(target) || Strength(target) < 1) return;
  const int tx = Col(target), ty = Row(target);
  const int targetSide = F(target, UnitField::Side);
  int stack = 0;
  // Adds up the target side's strength on the hex and stops once it passes the limit; the sum only
  // feeds the room test for aircraft below.
  WalkStack(GroundHead(tx, ty), [&](int k) {
    if (F(k, UnitField::Side) == targetSide) stack += Strength(k);
    return stack <= StackLimit;
  });
  const bool room = stack <= StackLimit;
  const bool targetAir = IsAirUnit(target);
  const bool targetNaval = F(target, UnitField::TargetType) == kTargetNaval;
  // Starting at -1 lets an even exchange, such as 2 lost for 2, win in scenario type 0; elsewhere
  // a strict comparison needs a gain of at least 1.
  int best = ScenarioType == 0 ? -1 : 0;
  Choice choice;
  {
    const KeepCurUnit keep;
    for (int a = 1; a <= UnitCount; ++a) {
      if (a == target || !Candidate(a)) continue;
      // BuildMoveRange is given no unit number, so CurUnit must name the candidate before it runs.
      CurUnit = static_cast<int16_t>(a);
      // Done before the class, range and move rate are read below, so the search uses the values
      // the call leaves behind.
      if (F(a, UnitField::Mounted) == 1 && Class(a) == kClassGroundTransport && !Moved(a)) {
        int16_t unit = static_cast<int16_t>(a);
        MountDismount(unit);
      }
      // The result serves twice: 255 rules the attack out, any other value is a distance that
      // competes with the weapon range.
      int attack = ClassAttack(Class(a), Class(target));
      if ((Class(a) == kClassLevelBomber && AIPhaseCode == kPhaseAirReturning) ||
          (targetAir && Class(a) == kClassTacticalBomber && F(a, UnitField::BombLoad) > 0))
        attack = 255;
      if (attack == 255) continue;
      const int ax = Col(a), ay = Row(a);
      const int d = HexDistance(tx, ty, ax, ay);
      const int weaponRange = F(a, UnitField::WeaponRange);
      auto choose = [&](int c, int r, int l, int e, int escort) {
        choice = Choice{a, c, r, l, e, escort};
      };
      if (IndirectFire(a)) {
        if (d > weaponRange) continue;
        int l = 0, e = 0;
        EstimateFrom(a, target, ax, ay, l, e);
        if (e > best) {
          choose(ax, ay, l, e, 0);
          best = e;
        }
        continue;
      }
      const int range = std::max(attack, weaponRange);
      // A unit that has moved keeps its bare range. With range 1 and move rate 5, an unmoved one
      // reaches 6.
      int reach = range;
      const bool air = IsAirUnit(a);
      if (!Moved(a)) {
        if (!air)
          reach += F(a, UnitField::MoveRate);
        else
          reach += NavalAirRules == 0 ? F(a, UnitField::MoveRate) : F(a, UnitField::Fuel);
      }
      // The division drops the remainder, so strength 10 counts as 3; a ship below the tested
      // value is considered only against a target at distance 1 or less.
      if (Class(a) == kClassHvCapitalShip && Strength(a) / 3 < TestUnitAtHex(tx, ty, a, 11))
        reach = 1;
      int interception = 0, exposure = 0, escort = 0;
      if (air) {
        const int back = AirRangeCheck(tx, ty, a);
        // Reach 0 drops the aircraft unless it is already on the target's hex.
        if (back < 1) reach = 0;
        if (back == 1) {
          exposure = Class(target) == kClassAirDefense ? 0 : TestUnitAtHex(tx, ty, a, 5);
          const int enemyFighters =
              AIClassTotals2.InBounds(kClassFighter) ? AIClassTotals2(kClassFighter) : 0;
          if (Bomber(a) && enemyFighters > 1) {
            interception = TestUnitAtHex(tx, ty, a, 8);
            // Half the strength as a real number: an odd strength is not rounded down.
            if (Strength(a) / 2.0 <= interception) {
              // A found escort cancels the interception loss for this candidate. It is only noted
              // here and held after the search, so bombers that lose the comparison tie up no
              // fighter.
              FindFriendlyAirNear(tx, ty, a, escort);
              if (escort > 0) interception = 0;
            }
          }
        }
      }
      if (d > reach) continue;
      const double half = Strength(a) / 2.0;
      // A target already in range is attacked without moving, and no other hex is weighed. With
      // strength 10 an own loss of 5 is refused, 4 is accepted.
      if (d <= range) {
        int l = 0, e = 0;
        EstimateFrom(a, target, ax, ay, l, e);
        const int v = e - l;
        if (v > best && l < half) {
          choose(ax, ay, l, e, escort);
          best = v;
        }
        continue;
      }
      BuildMoveRange(0);
      MoveCostMap(ax, ay) = 1;
      const int k = OverlayKind;
      if (air && room) {
        const int head = AirHead(tx, ty);
        // A moved friendly air unit already holds the air over the target; k + 1 lies above the
        // allowance and shuts that hex out.
        if (head != 0 && F(head, UnitField::Side) == CurSide && Moved(head))
          MoveCostMap(tx, ty) = static_cast<int16_t>(k + 1);
      }
      const int over = MoveCostMap(tx, ty);
      // Attack from the target's own hex. Interception and exposure count as own losses: 5
      // inflicted against 1 lost plus 2 exposure scores 2. An equal score replaces the earlier
      // choice here.
      if (over > 0 && over < k) {
        int l = 0, e = 0;
        EstimateFrom(a, target, tx, ty, l, e);
        if (Bomber(a)) l += interception;
        l += exposure;
        const int v = e - l;
        if (v >= best) {
          choose(tx, ty, l, e, escort);
          best = v;
        }
      }
      const bool groundUnit = F(a, UnitField::TargetType) < kTargetAir;
      const bool preferOpen = groundUnit &&
                              F(a, UnitField::GroundDefence) > F(a, UnitField::CloseDefence) &&
                              F(a, UnitField::CloseDefence) >= 1;
      // Rings run from the outermost inward, so at equal scores the hex farther from the target
      // stays unless a tie rule below prefers another.
      for (int ring = RingsReachingMap(tx, ty, range); ring >= 1; --ring) {
        RingHexesWalked += 6 * static_cast<uint64_t>(ring);
        int c = tx, r = ty - ring;
        for (int dir = 1; dir <= 6; ++dir)
          for (int s = 0; s < ring; ++s) {
            // The step comes before the map test so that the walk round the ring continues past
            // hexes off the map.
            HexStep(c, r, dir);
            if (!OnMap(c, r)) continue;
            int cost = MoveCostMap(c, r);
            if (!air && cost > 0 && cost <= k) {
              const int head = GroundHead(c, r);
              if (head != 0 && F(head, UnitField::Side) != F(a, UnitField::Side)) {
                // A hex headed by another side's ground unit cannot be a firing position; the map
                // is built afresh for the next candidate that needs one.
                MoveCostMap(c, r) = 0;
                cost = 0;
              }
            }
            if (cost <= 0 || cost > k) continue;
            int l = 0, e = 0;
            EstimateFrom(a, target, c, r, l, e);
            if (Bomber(a)) l += interception;
            if (air && targetAir) l += TestUnitAtHex(c, r, a, 6);
            const int v = e - l;
            auto take = [&] {
              choose(c, r, l, e, escort);
              best = v;
            };
            if (v > best) {
              // A loss of half the strength or more is accepted only between ships.
              if (l >= half) {
                if (targetNaval && F(a, UnitField::TargetType) == kTargetNaval) take();
              } else {
                take();
              }
            }
            // Ties go to the weaker attacker, then to open ground, a higher feature number and a
            // hex off inland water. After one take the later tests compare the hex with itself and
            // change nothing.
            if (v == best && choice.attacker > 0 && Strength(a) < Strength(choice.attacker)) take();
            if (preferOpen && v == best && choice.attacker > 0 &&
                Terrain(choice.col, choice.row) > 1 && IsOpenTerrain(Terrain(c, r)))
              take();
            if (v == best && choice.attacker > 0 && Feature(choice.col, choice.row) < Feature(c, r))
              take();
            if (groundUnit && v == best && choice.attacker > 0 &&
                InlandWater(Terrain(choice.col, choice.row)) && !InlandWater(Terrain(c, r)))
              take();
          }
      }
    }
  }
  // An uneven fight at sea is not worth it.
  const int b = choice.attacker;
  // Applies to any ship attacking and to other units attacking a ship, level bombers excepted; a
  // best score of 0 or less clears the choice and the target is marked below.
  if (b > 0 && Class(b) != kClassLevelBomber && best < 1 &&
      ((targetNaval && F(b, UnitField::TargetType) != kTargetNaval) ||
       F(b, UnitField::TargetType) == kTargetNaval))
    choice = Choice{};
  if (choice.attacker > 0 && Bomber(choice.attacker) && choice.escort > 0) {
    // Bomber 37 gives mark 1037. Other units with that mark are released first, so an escort from
    // an earlier search does not stay tied to the same bomber.
    const int mark = choice.attacker + kEscortMark;
    for (int u = 1; u <= UnitCount; ++u)
      if (u != choice.escort) FreeHeldUnit(u, mark);
    if (!OnHex(choice.escort, tx, ty)) HoldUnmovedUnit(choice.escort, mark);
  }
  if (choice.attacker == 0) {
    // Records on the target that the search found no attacker; a dead or invalid target returned
    // earlier without this mark.
    F(target, UnitField::OpponentMark) = 1;
    return;
  }
  attacker = static_cast<int16_t>(choice.attacker);
  col = static_cast<int16_t>(choice.col);
  row = static_cast<int16_t>(choice.row);
  ownLoss = static_cast<int16_t>(choice.ownLoss);
  enemyLoss = static_cast<int16_t>(choice.enemyLoss);
}

}  // namespace game
