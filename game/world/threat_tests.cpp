#include "game/world/threat_tests.h"

#include <algorithm>
#include <initializer_list>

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

int16_t F(int u, int f) { return UnitData(u, f); }

bool CanAttackClass(int attacker_class, int target_class) {
  if (!ClassAttackTable.InBounds(attacker_class, target_class)) return false;
  return ClassAttackTable(attacker_class, target_class) != 255;
}

int SumClasses(const basic::Array<int32_t>& table, std::initializer_list<int> classes) {
  int sum = 0;
  for (int c : classes)
    if (table.InBounds(c)) sum += table(c);
  return sum;
}

}  // namespace

int UnitAttackValue(int attacker, int target) {
  if (!CanAttackClass(F(attacker, 31), F(target, 31))) return 0;
  switch (F(target, 39)) {
    case 0: return F(attacker, 32);
    case 1: return F(attacker, 33);
    case 2: return F(attacker, 34);
    case 3: return F(attacker, 35);
    default: return 0;
  }
}

int StackValueAround(int col, int row) {
  int total = 0;
  auto add_hex = [&](int c, int r) {
    WalkStack(FirstUnitInStack(0, c, r), [&](int u) {
      if (F(u, 4) != CurSide) return false;
      total += F(u, 52) + UnitTransport(u, 22);
      return true;
    });
    WalkStack(FirstUnitInStack(1, c, r), [&](int u) {
      if (F(u, 4) != CurSide) return false;
      if (F(u, 31) != kClassFighter && F(u, 5) == 1) total += 3 * F(u, 52);
      return true;
    });
  };
  if (OnMap(col, row)) add_hex(col, row);
  WalkRing(col, row, 1, [&](int c, int r) {
    if (OnMap(c, r)) add_hex(c, r);
  });
  return total;
}

double UnitExchangeValue(int a, int lossA, int b, int lossB) {
  const int sA = F(a, 3), sB = F(b, 3);
  if (sA <= 0 || sB == 0) return 0.0;
  double vA = F(a, 52);
  if (F(a, 31) == kClassNavalTransport && F(a, 30) > 0) {
    vA = 2.0 * F(a, 52);
  } else if (F(a, 30) > 0) {
    vA = F(a, 52) + UnitTransport(a, 22);
  }
  double vB = F(b, 52);
  if (F(b, 31) == kClassAirTransport) {
    vB = 2.0 * F(b, 52);
  } else if (F(b, 31) == kClassNavalTransport && F(b, 30) > 0) {
    const int p = F(b, 30);
    vB = F(b, 52) + (p <= UnitCount ? F(p, 52) : 0);
  } else if (F(b, 30) > 0) {
    vB = F(b, 52) + UnitTransport(b, 22);
  }
  if (F(a, 39) < 2) {
    vA = F(a, 32) + F(a, 33) + 3 * F(a, 43);
    vB = F(b, 32) + F(b, 33) + 3 * F(b, 43);
    if (vA == 0) vA = 1;
    if (vB == 0) vB = 1;
  }
  const double pA = vA * (F(a, 15) / 10.0) / sA;
  const double pB = vB * (F(b, 15) / 10.0) / sB;
  double result = static_cast<float>(pA * lossA) - pB * lossB;
  if (lossA < lossB && result > 0) result = -0.01;
  if (lossA >= 1 && sA - lossA < 2) result = 1.0;
  return result;
}

int EnemyAdjacent(int layer, int col, int row, int unit) {
  bool found = false;
  WalkRing(col, row, 1, [&](int c, int r) {
    if (!OnMap(c, r)) return true;
    const int first = FirstUnitInStack(layer, c, r);
    if (first > 0 && IsAtWar(F(first, 7), F(unit, 7))) found = true;
    return !found;
  });
  return found ? 1 : 0;
}

void CountForcesNear(int& col, int& row, basic::Array<int32_t>& enemyByClass, basic::Array<int32_t>& ownByClass,
                     int& enemyCount, int& enemyStrength, int& ownCount, int& ownStrength, int radius, int kind) {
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
        if (F(u, 15) <= 1) return;
        const int cls = F(u, 13) == 1 ? UnitTransport(u, 1) : F(u, 31);
        const int power = ((F(u, 32) + F(u, 33)) / 2) * F(u, 3);
        if (IsAtWar(F(u, 7), CurNation)) {
          count(enemyByClass, cls);
          enemyStrength += power;
          sum_col += c;
          sum_row += r;
          ++centre_count;
        }
        if (SideOfNation(F(u, 7)) == CurSide) {
          count(ownByClass, cls);
          ownStrength += power;
        }
      });
      WalkStack(HexAirUnit(c, r), [&](int u) {
        const int power = ((F(u, 32) + F(u, 33)) / 2) * F(u, 3);
        if (IsAtWar(F(u, 7), CurNation)) {
          count(enemyByClass, F(u, 31));
          enemyStrength += power;
        } else if (IsAllied(F(u, 7), CurNation)) {
          count(ownByClass, F(u, 31));
          ownStrength += power;
        }
      });
    }
  }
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
    if (!IsAtWar(F(u, 7), CurNation) || F(u, 3) <= 0 || F(u, 27) < 0 || F(u, 45) == excludedStack ||
        F(u, 25) <= 0 || F(u, 8) <= 0 || F(u, 31) >= kClassAirTransport)
      continue;
    const int s = F(u, 3);
    const int cls = F(u, 31);
    const int d = HexDistance(F(u, 1), F(u, 2), col, row);
    if (cls == kClassArtillery || cls == kClassAirDefense || cls == kClassFortification) {
      if (d <= F(u, 43)) {
        soft += F(u, 32) * s;
        hard += F(u, 33) * s;
        air += F(u, 34) * s;
        naval += F(u, 35) * s;
      }
      continue;
    }
    const int reach = std::min<int>(F(u, 24), F(u, 47)) + F(u, 43);
    if (d > reach + 1) continue;
    AIRouteCostMap(u, reach_map);
    bool found = false;
    WalkRing(col, row, 1, [&](int c, int r) {
      if (!OnMap(c, r) || !reach_map.InBounds(c, r)) return true;
      const int v = reach_map(c, r);
      if (v >= 0 && v <= reach) found = true;
      return !found;
    });
    if (!found) continue;
    soft += F(u, 32) * s;
    hard += F(u, 33) * s;
    if (cls == kClassFighter || cls == kClassAntiAircraft || (cls == kClassTacticalBomber && F(u, 40) == 0))
      air += F(u, 34) * s;
    naval += F(u, 35) * s;
  }
  if (UnitData.InBounds(0, 7)) {
    UnitData(0, 4) = 0;
    UnitData(0, 7) = 0;
  }
  CurUnit = saved_unit;
}

namespace {

int AirThreat(int col, int row) {
  int obj = 0;
  FindNearestTargetObjective(col, row, 12, obj);
  const int d0 = (obj > 0 && Objectives.InBounds(obj, 1)) ? HexDistance(col, row, Objectives(obj, 0), Objectives(obj, 1)) : 0;
  for (int u = 1; u <= UnitCount; ++u) {
    if (F(u, 3) > 0 && IsAtWar(F(u, 7), CurNation) && F(u, 39) == 2 &&
        F(u, 24) - HexDistance(F(u, 1), F(u, 2), col, row) > d0)
      return 1;
  }
  return 0;
}

// The estimated effect of every enemy of the selected kind that may engage the unit.
int EngagementEstimate(int col, int row, int unit, int kind) {
  int total = 0;
  const int unit_class = F(unit, 31);
  for (int e = 1; e <= UnitCount; ++e) {
    if (!IsAtWar(F(e, 7), F(unit, 7)) || F(e, 27) < -1 || F(e, 3) <= 0 || F(e, 25) <= 0) continue;
    if (!CanAttackClass(F(e, 31), unit_class)) continue;
    const int ecls = F(e, 31);
    bool selected = false;
    switch (kind) {
      case -1: selected = !(F(e, 39) == 2 && F(unit, 39) < 2); break;
      case 4: selected = ecls == kClassArtillery || (F(CurUnit, 39) == 0 && F(e, 43) > 1); break;
      case 5:
      case 6: selected = ecls == kClassAntiAircraft || ecls == kClassAirDefense; break;
      case 8: selected = ecls == kClassFighter || (ecls == kClassTacticalBomber && F(e, 40) == 0); break;
      default: selected = ecls == kind; break;
    }
    if (!selected) continue;
    int extra = 0;
    if (F(e, 39) == 3) {
      extra = unit_class == kClassAntiTank ? F(e, 47) : 0;
    } else if (F(e, 39) == 2) {
      extra = NavalAirRules == 1 ? F(e, 48) / 2 : F(e, 47);
    } else {
      extra = (ecls == kClassArtillery || ecls == kClassAirDefense) ? 0 : F(e, 47) - 1;
    }
    if (HexDistance(F(e, 1), F(e, 2), col, row) > std::max<int>(1, F(e, 43)) + extra) continue;
    int16_t mounted = static_cast<int16_t>(e);
    const bool dismount = ecls == kClassGroundTransport && F(e, 13) == 1;
    if (dismount) MountDismount(mounted);
    int attacker = e, defender = unit, attack_kind = ecls == kClassArtillery ? 10 : 13;
    DoAttack(attacker, defender, attack_kind);
    int value = defender;
    if (value == 0 && (ecls == kClassAirDefense || (ecls == kClassAntiAircraft && F(unit, 45) == 1)))
      value = F(e, 3) / 2;
    if (dismount) MountDismount(mounted);
    if (value > 0) total += value;
  }
  return total;
}

}  // namespace

int TestUnitAtHex(int col, int row, int unit, int kind) {
  const int16_t old_col = F(unit, 1), old_row = F(unit, 2);
  UnitData(unit, 1) = static_cast<int16_t>(col);
  UnitData(unit, 2) = static_cast<int16_t>(row);
  // The estimates' support fire must not change who last supported the acting nation.
  const int16_t kept_support = LastSupportUnitOf(CurNation);
  const int result = kind == 2 ? EngagementEstimate(col, row, unit, kind) : AirThreat(col, row);
  LastSupportUnitOf(CurNation) = kept_support;
  UnitData(unit, 1) = old_col;
  UnitData(unit, 2) = old_row;
  return result;
}

}  // namespace game
