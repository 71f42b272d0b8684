/*
 * Weighs combat for the acting nation by scanning the unit table and the hex stacks: attack
 * values, costs at stake, the worth of an exchange of losses, forces nearby and enemy fire on a
 * hex. Most of it is arithmetic over UnitData, read through one small accessor. Two functions also
 * disturb shared state while they work and put it back: EnemyThreatAtHex restores CurUnit, and
 * TestUnitAtHex writes a trial position into the unit's row, runs one of two estimates, then
 * restores the row and the last support unit. Those restores must stay after the estimate on every
 * path out.
 */
#include "game/world/threat_tests.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "game/combat/attack.h"
#include "game/combat/combat_records.h"
#include "game/commands/orders.h"
#include "game/opponent/opponent.h"
#include "game/world/ai_cost_maps.h"
#include "game/world/game_state.h"
#include "game/world/hex_geometry.h"
#include "game/world/hex_stacks.h"
#include "game/world/map_state.h"
#include "game/world/nation_state.h"
#include "game/world/options_state.h"
#include "game/world/rule_tables.h"
#include "game/world/unit_state.h"

namespace game {

namespace basic = platform::basic;

namespace {

// Returns a copy of the field read through a const view of the table, so nothing can be written
// through this accessor.
int16_t F(int u, UnitField f) { return std::as_const(UnitData)(u, f); }

// An entry of 255 marks a pair of classes that may not fight; a pair outside the table is refused
// in the same way.
bool CanAttackClass(int attacker_class, int target_class) {
  if (!ClassAttackTable.InBounds(attacker_class, target_class)) return false;
  return ClassAttackTable(attacker_class, target_class) != 255;
}

// Class numbers beyond the table's bounds add nothing, so the fixed lists passed in need no check
// against ClassMax.
int SumClasses(const basic::Array<int32_t>& table, std::initializer_list<int> classes) {
  int sum = 0;
  for (int c : classes)
    if (table.InBounds(c)) sum += table(c);
  return sum;
}

}  // namespace

// The class table is asked first, so a unit with a high attack value still yields 0 against a
// class it may not attack. A target type without a case yields 0 too.
int UnitAttackValue(int attacker, int target) {
  if (!CanAttackClass(F(attacker, UnitField::Class), F(target, UnitField::Class))) return 0;
  switch (F(target, UnitField::TargetType)) {
    case kTargetSoft: return F(attacker, UnitField::SoftAttack);
    case kTargetHard: return F(attacker, UnitField::HardAttack);
    case kTargetAir: return F(attacker, UnitField::AirAttack);
    case kTargetNaval: return F(attacker, UnitField::NavalAttack);
    default: return 0;
  }
}

// The two layers are weighed differently: on layer 0 a unit adds its cost and its transport's
// cost, on layer 1 only a non-fighter that has moved this turn adds anything, at three times its
// cost. A moved bomber of cost 40 therefore adds 120, an unmoved one 0.
int StackValueAround(int col, int row) {
  int total = 0;
  auto add_hex = [&](int c, int r) {
    WalkStack(FirstUnitInStack(0, c, r), [&](int u) {
      if (F(u, UnitField::Side) != CurSide) return false;
      total += F(u, UnitField::Cost) + UnitTransport(u, TransportField::Cost);
      return true;
    });
    WalkStack(FirstUnitInStack(1, c, r), [&](int u) {
      if (F(u, UnitField::Side) != CurSide) return false;
      if (F(u, UnitField::Class) != kClassFighter && F(u, UnitField::Moved) == kMovedThisTurn) total += 3 * F(u, UnitField::Cost);
      return true;
    });
  };
  if (OnMap(col, row)) add_hex(col, row);
  WalkRing(col, row, 1, [&](int c, int r) {
    if (OnMap(c, r)) add_hex(c, r);
  });
  return total;
}

// Each side's worth is spread over its present strength points and multiplied by its loss. A
// strength of 0 on either side answers 0 at once, which also keeps the divisions below defined.
double UnitExchangeValue(int a, int lossA, int b, int lossB) {
  const int sA = F(a, UnitField::Strength), sB = F(b, UnitField::Strength);
  if (sA <= 0 || sB == 0) return 0.0;
  double vA = F(a, UnitField::Cost);
  if (F(a, UnitField::Class) == kClassNavalTransport && F(a, UnitField::OrganicTransport) > 0) {
    vA = 2.0 * F(a, UnitField::Cost);
  } else if (F(a, UnitField::OrganicTransport) > 0) {
    vA = F(a, UnitField::Cost) + UnitTransport(a, TransportField::Cost);
  }
  double vB = F(b, UnitField::Cost);
  if (F(b, UnitField::Class) == kClassAirTransport) {
    vB = 2.0 * F(b, UnitField::Cost);
  } else if (F(b, UnitField::Class) == kClassNavalTransport && F(b, UnitField::OrganicTransport) > 0) {
    const int p = F(b, UnitField::OrganicTransport);
    // For a naval transport this field is used as a unit number, so that unit's own cost is added;
    // a number above UnitCount adds nothing.
    vB = F(b, UnitField::Cost) + (p <= UnitCount ? F(p, UnitField::Cost) : 0);
  } else if (F(b, UnitField::OrganicTransport) > 0) {
    vB = F(b, UnitField::Cost) + UnitTransport(b, TransportField::Cost);
  }
  // For an attacker whose target type is below kTargetAir both cost figures worked out above are
  // replaced by fighting power, so the costs decide only for the other attackers. The floor of 1
  // keeps a unit without attack values or range from counting as worthless.
  if (F(a, UnitField::TargetType) < kTargetAir) {
    vA = F(a, UnitField::SoftAttack) + F(a, UnitField::HardAttack) + 3 * F(a, UnitField::WeaponRange);
    vB = F(b, UnitField::SoftAttack) + F(b, UnitField::HardAttack) + 3 * F(b, UnitField::WeaponRange);
    if (vA == 0) vA = 1;
    if (vB == 0) vB = 1;
  }
  // Worth per strength point: a value of 30 with maximum strength 10 and 5 points left gives 30 *
  // 1.0 / 5 = 6, so losing 2 points costs 12. A weakened unit thus pays more for each point.
  const double pA = vA * (F(a, UnitField::MaxStrength) / 10.0) / sA;
  const double pB = vB * (F(b, UnitField::MaxStrength) / 10.0) / sB;
  double result = static_cast<float>(pA * lossA) - pB * lossB;
  // An exchange in which A loses fewer points than B is never reported as bad for A; it becomes
  // just below zero.
  if (lossA < lossB && result > 0) result = -0.01;
  // This rule comes last and overrides the one above: a loss that leaves A with fewer than 2
  // points gives exactly 1.0, as with strength 3 and loss 2, whatever the sums said.
  if (lossA >= 1 && sA - lossA < 2) result = 1.0;
  return result;
}

int EnemyAdjacent(int layer, int col, int row, int unit) {
  bool found = false;
  WalkRing(col, row, 1, [&](int c, int r) {
    if (!OnMap(c, r)) return true;
    const int first = FirstUnitInStack(layer, c, r);
    if (first > 0 && IsAtWar(F(first, UnitField::Nation), F(unit, UnitField::Nation))) found = true;
    // The answer ends the walk as soon as one enemy stack is found; hexes off the map answer true
    // so that the walk goes on.
    return !found;
  });
  return found ? 1 : 0;
}

void CountForcesNear(int& col, int& row, basic::Array<int32_t>& enemyByClass, basic::Array<int32_t>& ownByClass,
                     int& enemyCount, int& enemyStrength, int& ownCount, int& ownStrength, int radius, int kind) {
  // The tables and both strengths are filled for every kind; kind only selects which classes go
  // into the two counts at the end. As col and row may be overwritten, a caller that repeats the
  // call with the same variables searches around the new centre.
  enemyByClass.Redim(basic::Dim(0, ClassMax));
  ownByClass.Redim(basic::Dim(0, ClassMax));
  enemyCount = enemyStrength = ownCount = ownStrength = 0;
  long sum_col = 0, sum_row = 0, centre_count = 0;
  auto count = [](basic::Array<int32_t>& table, int cls) {
    if (table.InBounds(cls)) table(cls) += 1;
  };
  for (int c = std::max(0, col - radius); c <= std::min<int>(MapMaxCol, col + radius); ++c) {
    for (int r = std::max(0, row - radius); r <= std::min<int>(MapMaxRow, row + radius); ++r) {
      WalkStack(HexGroundUnit(c, r), [&](int u) {
        if (F(u, UnitField::MaxStrength) <= 1) return;
        // A mounted unit is counted under its transport's class, while its power below still comes
        // from its own attack values.
        const int cls = F(u, UnitField::Mounted) == 1 ? UnitTransport(u, TransportField::Class) : F(u, UnitField::Class);
        // The halving is done in integers before the strength is applied: soft 5 and hard 4 give 9
        // / 2 = 4, times strength 10 is 40.
        const int power = ((F(u, UnitField::SoftAttack) + F(u, UnitField::HardAttack)) / 2) * F(u, UnitField::Strength);
        if (IsAtWar(F(u, UnitField::Nation), CurNation)) {
          count(enemyByClass, cls);
          enemyStrength += power;
          sum_col += c;
          sum_row += r;
          ++centre_count;
        }
        if (SideOfNation(F(u, UnitField::Nation)) == CurSide) {
          count(ownByClass, cls);
          ownStrength += power;
        }
      });
      WalkStack(HexAirUnit(c, r), [&](int u) {
        const int power = ((F(u, UnitField::SoftAttack) + F(u, UnitField::HardAttack)) / 2) * F(u, UnitField::Strength);
        if (IsAtWar(F(u, UnitField::Nation), CurNation)) {
          count(enemyByClass, F(u, UnitField::Class));
          enemyStrength += power;
        } else if (IsAllied(F(u, UnitField::Nation), CurNation)) {
          count(ownByClass, F(u, UnitField::Class));
          ownStrength += power;
        }
      });
    }
  }
  // The centre is the plain average of the enemy surface units' hexes, each unit weighing the
  // same, with the fraction dropped: columns 3, 4 and 4 give 11 / 3 = 3. Aircraft do not shift it,
  // and without surface enemies col and row stay as given.
  if (centre_count > 0) {
    col = static_cast<int>(sum_col / centre_count);
    row = static_cast<int>(sum_row / centre_count);
  }
  switch (kind) {
    case 0:
      enemyCount = SumClasses(enemyByClass, {0, 1, 2, 3, 4, 5, 6, 16, 17});
      ownCount = SumClasses(ownByClass, {0, 1, 2, 3, 4, 5, 6});
      break;
    case 1:
      enemyCount = SumClasses(enemyByClass, {8});
      ownCount = SumClasses(ownByClass, {8});
      break;
    // This kind has no list for the own side, so ownCount stays 0; a kind without a case leaves
    // both counts 0.
    case 2:
      enemyCount = SumClasses(enemyByClass, {4, 13});
      break;
    case 6:
      enemyCount = SumClasses(enemyByClass, {11, 12, 13});
      ownCount = SumClasses(ownByClass, {11, 12, 13});
      break;
    case 13:
      enemyCount = SumClasses(enemyByClass, {0, 1, 2, 3, 4, 5, 6, 8});
      ownCount = SumClasses(ownByClass, {0, 1, 2, 3, 4, 5, 6});
      break;
    default:
      break;
  }
}

void EnemyThreatAtHex(int col, int row, int& soft, int& hard, int& air, int& naval, int excludedStack) {
  soft = hard = air = naval = 0;
  const int16_t saved_unit = CurUnit;
  basic::Array<int16_t> reach_map;
  for (int u = 1; u <= UnitCount; ++u) {
    if (!IsAtWar(F(u, UnitField::Nation), CurNation) || F(u, UnitField::Strength) <= 0 || F(u, UnitField::MapPresence) < kOnMap || F(u, UnitField::StackLayer) == excludedStack ||
        F(u, UnitField::Ammo) <= 0 || F(u, UnitField::Spotted) <= kNotSpotted || F(u, UnitField::Class) >= kClassAirTransport)
      continue;
    const int s = F(u, UnitField::Strength);
    const int cls = F(u, UnitField::Class);
    const int d = HexDistance(F(u, UnitField::Col), F(u, UnitField::Row), col, row);
    // These classes are taken to fire from where they stand, so weapon range alone decides and no
    // route map is built for them.
    if (cls == kClassArtillery || cls == kClassAirDefense || cls == kClassFortification) {
      if (d <= F(u, UnitField::WeaponRange)) {
        soft += F(u, UnitField::SoftAttack) * s;
        hard += F(u, UnitField::HardAttack) * s;
        air += F(u, UnitField::AirAttack) * s;
        naval += F(u, UnitField::NavalAttack) * s;
      }
      continue;
    }
    // Fuel limits movement: fuel 3, move rate 5 and range 1 give a reach of 4. The cheap distance
    // test then drops units more than reach + 1 away before the route map is built; the extra hex
    // is there because the ring test below looks at the target's neighbours, which may lie one hex
    // closer.
    const int reach = std::min<int>(F(u, UnitField::Fuel), F(u, UnitField::MoveRate)) + F(u, UnitField::WeaponRange);
    if (d > reach + 1) continue;
    AIRouteCostMap(u, reach_map);
    bool found = false;
    WalkRing(col, row, 1, [&](int c, int r) {
      if (!OnMap(c, r) || !reach_map.InBounds(c, r)) return true;
      const int v = reach_map(c, r);
      // One neighbouring hex with a cost from 0 to reach is enough; negative entries do not count
      // as reached.
      if (v >= 0 && v <= reach) found = true;
      return !found;
    });
    if (!found) continue;
    soft += F(u, UnitField::SoftAttack) * s;
    hard += F(u, UnitField::HardAttack) * s;
    // Among the units that move, only these add to the air total; a tactical bomber does so only
    // when it has no bomb load.
    if (cls == kClassFighter || cls == kClassAntiAircraft || (cls == kClassTacticalBomber && F(u, UnitField::BombLoad) == 0))
      air += F(u, UnitField::AirAttack) * s;
    naval += F(u, UnitField::NavalAttack) * s;
  }
  // Side and nation of row 0 are left at 0 when the function ends, provided the table has such a
  // row.
  if (UnitData.InBounds(0, UnitField::Nation)) {
    UnitData(0, UnitField::Side) = 0;
    UnitData(0, UnitField::Nation) = 0;
  }
  CurUnit = saved_unit;
}

namespace {

int AirThreat(int col, int row) {
  // The test runs for every hex of a unit's range. The unit table's columns are read
  // straight where the table holds every unit (the first index runs fastest: the same
  // values as UnitData(u, field)), and the distance to the nearest target airfield is
  // looked up once an enemy aircraft is there to weigh against it (most hexes of most
  // turns have none).
  const bool straight = UnitCount >= 1 && UnitData.InBounds(1, UnitField::TargetType) &&
                        UnitData.InBounds(UnitCount, UnitField::TargetType);
  auto column = [straight](UnitField f) { return straight ? &UnitData(1, f) : nullptr; };  // unit u at [u - 1]
  const int16_t* const targetType = column(UnitField::TargetType);
  const int16_t* const strength = column(UnitField::Strength);
  const int16_t* const nation = column(UnitField::Nation);
  auto field = [straight](const int16_t* values, int u, UnitField f) { return straight ? values[u - 1] : F(u, f); };
  // A value of -1 means the distance has not been looked up yet. Later it is at least 0, so the
  // lookup runs once at most.
  int d0 = -1;
  for (int u = 1; u <= UnitCount; ++u) {
    if (field(targetType, u, UnitField::TargetType) != kTargetAir || field(strength, u, UnitField::Strength) <= 0 ||
        !IsAtWar(field(nation, u, UnitField::Nation), CurNation))
      continue;
    if (d0 < 0) {
      int obj = 0;
      FindNearestTargetObjective(col, row, 12, obj);
      d0 = (obj > 0 && Objectives.InBounds(obj, ObjectiveField::Row)) ? HexDistance(col, row, Objectives(obj, ObjectiveField::Col), Objectives(obj, ObjectiveField::Row)) : 0;
    }
    // The hex is threatened when an enemy aircraft would have more fuel left on arrival than the
    // distance from there to the objective found. Fuel 30 and distance 12 leave 18: that threatens
    // at an objective distance of 17, but not at 18. With no objective found the distance is 0, so
    // 1 point left is enough.
    if (F(u, UnitField::Fuel) - HexDistance(F(u, UnitField::Col), F(u, UnitField::Row), col, row) > d0) return 1;
  }
  return 0;
}

// The estimated effect of every enemy of the selected kind that may engage the unit.
int EngagementEstimate(int col, int row, int unit, int kind) {
  int total = 0;
  const int unit_class = F(unit, UnitField::Class);
  for (int e = 1; e <= UnitCount; ++e) {
    if (!IsAtWar(F(e, UnitField::Nation), F(unit, UnitField::Nation)) || F(e, UnitField::MapPresence) < kCarried || F(e, UnitField::Strength) <= 0 || F(e, UnitField::Ammo) <= 0) continue;
    if (!CanAttackClass(F(e, UnitField::Class), unit_class)) continue;
    const int ecls = F(e, UnitField::Class);
    bool selected = false;
    switch (kind) {
      case -1: selected = !(F(e, UnitField::TargetType) == kTargetAir && F(unit, UnitField::TargetType) < kTargetAir); break;
      case 4: selected = ecls == kClassArtillery || (F(CurUnit, UnitField::TargetType) == kTargetSoft && F(e, UnitField::WeaponRange) > 1); break;
      case 5:
      case 6: selected = ecls == kClassAntiAircraft || ecls == kClassAirDefense; break;
      case 8: selected = ecls == kClassFighter || (ecls == kClassTacticalBomber && F(e, UnitField::BombLoad) == 0); break;
      // A kind without a case of its own is compared directly with the enemy's class number.
      default: selected = ecls == kind; break;
    }
    if (!selected) continue;
    int extra = 0;
    if (F(e, UnitField::TargetType) == kTargetNaval) {
      extra = unit_class == kClassAntiTank ? F(e, UnitField::MoveRate) : 0;
    } else if (F(e, UnitField::TargetType) == kTargetAir) {
      extra = NavalAirRules == 1 ? F(e, UnitField::MaxFuel) / 2 : F(e, UnitField::MoveRate);
    } else {
      extra = (ecls == kClassArtillery || ecls == kClassAirDefense) ? 0 : F(e, UnitField::MoveRate) - 1;
    }
    // Allowed distance is weapon range, at least 1, plus the movement allowance: a ground unit of
    // range 0 and move rate 6 engages up to 1 + 5 = 6 hexes away, artillery of range 3 only up to
    // 3.
    if (HexDistance(F(e, UnitField::Col), F(e, UnitField::Row), col, row) > std::max<int>(1, F(e, UnitField::WeaponRange)) + extra) continue;
    int16_t mounted = static_cast<int16_t>(e);
    const bool dismount = ecls == kClassGroundTransport && F(e, UnitField::Mounted) == 1;
    // The same flag guards the second call after the estimate, so the enemy is mounted again and
    // the two calls stay paired. A continue placed between them would leave it dismounted.
    if (dismount) MountDismount(mounted);
    // Local copies are passed because the call's result is read back from defender: it goes in as
    // the unit's number and is taken afterwards as the estimated effect. Passing e or unit
    // themselves would risk the loop.
    int attacker = e, defender = unit, attack_kind = ecls == kClassArtillery ? 10 : 13;
    DoAttack(attacker, defender, attack_kind);
    int value = defender;
    // An estimate of 0 from these defenders still counts as half their strength, so strength 7
    // adds 3; anti-aircraft units get this only against a unit in the air layer.
    if (value == 0 && (ecls == kClassAirDefense || (ecls == kClassAntiAircraft && F(unit, UnitField::StackLayer) == kLayerAir)))
      value = F(e, UnitField::Strength) / 2;
    if (dismount) MountDismount(mounted);
    if (value > 0) total += value;
  }
  return total;
}

}  // namespace

int TestUnitAtHex(int col, int row, int unit, int kind) {
  const int16_t old_col = F(unit, UnitField::Col), old_row = F(unit, UnitField::Row);
  // Only the position in the unit's row changes, which is what the distance tests read; this
  // function leaves the hex stacks alone, so they do not show the trial position.
  UnitData(unit, UnitField::Col) = static_cast<int16_t>(col);
  UnitData(unit, UnitField::Row) = static_cast<int16_t>(row);
  // The estimates' support fire must not change who last supported the acting nation.
  const int16_t kept_support = LastSupportUnitOf(CurNation);
  // The air test uses only the hex, so unit has no influence on the answer for kinds other than 2.
  const int result = kind == 2 ? EngagementEstimate(col, row, unit, kind) : AirThreat(col, row);
  LastSupportUnitOf(CurNation) = kept_support;
  UnitData(unit, UnitField::Col) = old_col;
  UnitData(unit, UnitField::Row) = old_row;
  return result;
}

}  // namespace game
