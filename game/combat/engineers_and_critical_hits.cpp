// Critical hits of an attack and the engineer tests on the engineer value (field 61):
// 2-3 combat engineer, 4-5 bridging engineer, 6-7 both, 8 and more plain engineer.

#include "game/combat/attack.h"
#include "game/combat/combat_helpers.h"
#include "game/world/options_state.h"

namespace game {

using combat::U;

void RollRandomLosses(int& a, int& b) {
  const int unit_a = a, unit_b = b;
  a = 0;
  b = 0;
  if (CriticalHitNumber < 1) return;
  int against_a = 0, against_b = 0;
  const int strength_a = U(unit_a, UnitField::Strength);
  for (int i = 1; i <= strength_a; ++i)
    if (combat::Roll(100) <= CriticalHitNumber) ++against_b;
  const int strength_b = U(unit_b, UnitField::Strength);
  for (int i = 1; i <= strength_b; ++i)
    if (combat::Roll(100) <= CriticalHitNumber) ++against_a;
  a = against_a;
  b = against_b;
}

int IsEngineer(int unit) { return U(unit, UnitField::EngineerValue) > 1 ? 1 : 0; }

int IsBridgingEng(int unit) {
  const int v = U(unit, UnitField::EngineerValue);
  return v >= 4 && v <= 7 ? 1 : 0;
}

int IsCombatEng(int unit) {
  const int v = U(unit, UnitField::EngineerValue);
  return v == 2 || v == 3 || v == 6 || v == 7 ? 1 : 0;
}

}  // namespace game
