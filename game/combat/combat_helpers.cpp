/*
 * Holds the shared arithmetic of combat: table lookups with fallbacks, modifiers, shot rolls and
 * the few writes to unit fields that several steps need. FaceEachOther and LimitPassenger change
 * units, RollShots adds to its caller's counters, and the lookups and modifiers only return
 * values.
 */
#include "game/combat/combat_helpers.h"

#include "game/view/map_view.h"
#include "game/world/hex_geometry.h"
#include "game/world/rule_tables.h"

namespace game::combat {

void RedrawHexInView(int col, int row) {
  if (ViewMode == -1) {
    Print_hex(col, row, 1);
  } else if (ViewMode == 0) {
    Print_hex(col, row, 0);
  }
}

int UnitDistance(int a, int b) {
  return HexDistance(U(a, UnitField::Col), U(a, UnitField::Row), U(b, UnitField::Col), U(b, UnitField::Row));
}

int FaceEachOther(int firer, int target) {
  const int fc = U(firer, UnitField::Col), fr = U(firer, UnitField::Row);
  const int tc = U(target, UnitField::Col), tr = U(target, UnitField::Row);
  const int d = HexDirection(fc, fr, tc, tr);
  // Any direction other than these four leaves the old facing, so a unit firing along 2 or 5 does
  // not turn.
  if (d == 6 || d == 1) U(firer, UnitField::Facing) = 1;
  if (d == 3 || d == 4) U(firer, UnitField::Facing) = 0;
  const int back = HexDirection(tc, tr, fc, fr);
  if (back == 6 || back == 1) U(target, UnitField::Facing) = 1;
  if (back == 3 || back == 4) U(target, UnitField::Facing) = 0;
  return back;
}

int FireTypeOf(int firing_class, int target_class) {
  return FireTypeTable.InBounds(firing_class, target_class) ? FireTypeTable(firing_class, target_class) : 0;
}

int ClassRange(int firing_class, int target_class) {
  // A class pair outside the table reads as 255, a value the fire exchange tests for, whereas
  // FireTypeOf falls back to 0.
  return ClassAttackTable.InBounds(firing_class, target_class) ? ClassAttackTable(firing_class, target_class)
                                                               : 255;
}

int AltitudeTerm(int mission, int weather_mod) {
  switch (mission) {
    case 1:
    case 5: return weather_mod - 2;
    case 3: return weather_mod + 2;
    case 4: return weather_mod + 4;
    default: return weather_mod;
  }
}

void RollShots(int n, int diff, bool bombard, float& hits, float& suppressions) {
  for (int i = 0; i < n; ++i) {
    // A roll of 11 at difference 3 scores 14: a hit in direct fire, but only a suppression in a
    // bombardment. With n at 0 or below nothing is rolled.
    const int score = Roll(20) + diff;
    if (score > (bombard ? 18 : 12)) {
      hits += 1;
    } else if (score >= 11) {
      suppressions += 1;
    }
  }
}

int SurpriseClassFactor(int unit_class) {
  if (unit_class == kClassInfantry) return 3;
  if (unit_class == kClassTank || unit_class == kClassFortification || unit_class == kClassTacticalBomber) return 1;
  return 2;
}

int AttackValueAgainst(int unit, int target_type) {
  if (target_type < kTargetSoft || target_type > kTargetNaval) return 0;
  return U(unit, AttackFieldFor(target_type));
}

void LimitPassenger(int transport) {
  if (ClassOf(transport) != kClassNavalTransport) return;
  const int p = U(transport, UnitField::Passenger);
  // Strength is only ever lowered here, so a passenger weaker than its transport keeps its own.
  if (p > 0 && p <= UnitCount && U(p, UnitField::Strength) > U(transport, UnitField::Strength))
    U(p, UnitField::Strength) = U(transport, UnitField::Strength);
}

}  // namespace game::combat
