// Support fire: the units that join an attack for the defender, each firing once at
// the attacker without return fire.

#include "game/combat/support_fire.h"

#include "game/combat/attack.h"
#include "game/combat/combat_helpers.h"
#include "game/combat/combat_records.h"
#include "game/opponent/opponent.h"
#include "game/world/game_state.h"
#include "game/world/hex_geometry.h"
#include "game/world/nation_state.h"
#include "game/world/options_state.h"

namespace game {

namespace {

using namespace combat;

// Zero counts as present; only a negative value keeps a unit out of support fire.
bool OnTheMap(int unit) { return U(unit, UnitField::MapPresence) >= 0; }

int DistanceToHex(int unit, int col, int row) {
  return HexDistance(col, row, U(unit, UnitField::Col), U(unit, UnitField::Row));
}

// One fire of a supporting unit, added to the call's totals.
void FireOnce(int unit, int target, float& hits, float& supp, int kind) {
  // Fresh zeroes for each shot, because an estimate overwrites what it is handed. Passing the
  // running totals straight in would lose the fire of the units before this one.
  float h = 0, s = 0;
  CalcAttackLosses(unit, target, h, s, kind);
  hits += h;
  supp += s;
}

}  // namespace

void ArtillerySupportFire(int target, int covered, float& hits, float& suppressions, int kind) {
  float total_hits = 0, total_supp = 0;
  const int covered_side_of_nation = SideOfNation(U(covered, UnitField::Nation));
  for (int u = 1; u <= UnitCount; ++u) {
    if (ClassOf(u) != kClassArtillery || !OnTheMap(u)) continue;
    if (SideOfNation(U(u, UnitField::Nation)) != covered_side_of_nation) continue;
    if (U(u, UnitField::Side) != U(covered, UnitField::Side) || U(u, UnitField::MaxStrength) < 2) continue;
    // A unit fires only with at least one point not suppressed: strength 5 with 5 suppressed stays
    // silent, 6 with 5 fires.
    if (U(u, UnitField::Strength) <= 0 || U(u, UnitField::Strength) <= U(u, UnitField::Suppressed)) continue;
    if (U(u, UnitField::Ammo) <= 0 || u == covered || U(target, UnitField::Strength) <= 0) continue;
    // Estimates count only batteries the player has seen, and none at all for kind 10;
    // the computer knows its own.
    const bool takes_part =
        kind < 10 || AITurnRunning == -1 || (kind > kEstimateSupportOnly && U(u, UnitField::Spotted) > 0);
    if (!takes_part) continue;
    // Measured to the covered unit, not the attacker, so a battery behind the defender still joins
    // in although the attacker is two hexes from it.
    if (DistanceToHex(u, U(covered, UnitField::Col), U(covered, UnitField::Row)) > 1) continue;
    // Real fire gives the battery away: its hex and the unit itself become spotted. An estimate
    // must skip this, or hovering would reveal units.
    if (kind < 10) {
      const int c = U(u, UnitField::Col), r = U(u, UnitField::Row);
      if (SpotMap.InBounds(1, c, r)) SpotMap(1, c, r) = 1;
      U(u, UnitField::Spotted) = 1;
    }
    FireOnce(u, target, total_hits, total_supp, kind);
    LastSupportUnitOf(CurNation) = static_cast<int16_t>(u);
  }
  hits = total_hits;
  suppressions = total_supp;
}

void FighterCoverFire(int target, int covered, float& hits, float& suppressions, int kind) {
  if (ClassOf(covered) == kClassFighter) return;
  // The range is measured to the covered unit if it is off the surface layer, otherwise to the
  // attacker.
  const int ref = U(covered, UnitField::StackLayer) != kLayerSurface ? covered : target;
  const int ref_col = U(ref, UnitField::Col), ref_row = U(ref, UnitField::Row);
  float total_hits = 0, total_supp = 0;
  for (int u = 1; u <= UnitCount; ++u) {
    if (ClassOf(u) != kClassFighter || U(u, UnitField::Strength) <= 0) continue;
    if (!IsAllied(U(u, UnitField::Nation), U(covered, UnitField::Nation)) || U(u, UnitField::Nation) == U(target, UnitField::Nation))
      continue;
    if (U(u, UnitField::Ammo) <= 0 || !OnTheMap(u)) continue;
    const int d = DistanceToHex(u, ref_col, ref_row);
    // An adjacent hex is in reach whatever the weapon range: range 0 covers distances 0 and 1,
    // range 3 covers 0 to 3.
    if (d > U(u, UnitField::WeaponRange) && d != 1) continue;
    FireOnce(u, target, total_hits, total_supp, kind);
  }
  // The caller must have set both values beforehand, since they are added to here and left
  // untouched when the covered unit is itself a fighter.
  hits += total_hits;
  suppressions += total_supp;
}

void AirDefenceSupportFire(int target, int covered, float& hits, float& suppressions, int kind) {
  const int ref = AITurnRunning == -1 ? covered : target;
  const int ref_col = U(ref, UnitField::Col), ref_row = U(ref, UnitField::Row);
  float total_hits = 0, total_supp = 0;
  for (int u = 1; u <= UnitCount; ++u) {
    const int cls = ClassOf(u);
    if (U(u, UnitField::AirAttack) <= 0 || cls == kClassGroundTransport) continue;
    // Under these rules a positive table entry admits units of other classes too. The bounds test
    // comes first so that a unit number beyond the table is not looked up.
    const bool flagged = NavalAirRules == 1 && UnitStrengthTile.InBounds(1, u) && UnitStrengthTile(1, u) > 0;
    if (cls != kClassAirDefense && !flagged) continue;
    if (!OnTheMap(u) || U(u, UnitField::Strength) <= 0 || U(u, UnitField::Strength) <= U(u, UnitField::Suppressed)) continue;
    if (!IsAtWar(U(u, UnitField::Nation), U(target, UnitField::Nation))) continue;
    if (U(u, UnitField::Fired) >= 6 || U(u, UnitField::Ammo) <= 0 || u == covered) continue;
    int d = DistanceToHex(u, ref_col, ref_row);
    if (NavalAirRules == 1 && ClassOf(target) == kClassLevelBomber) {
      // A level bomber's mission counts as extra distance: on mission 3 a battery with reach 3
      // hits it from one hex away (1 + 2 = 3) but not from two.
      if (U(target, UnitField::Mission) == 0) d += 1;
      if (U(target, UnitField::Mission) == 3) d += 2;
    }
    // Weapon range is capped at 3, so a range of 5 still reaches 3; a flagged unit of another
    // class reaches 1.
    const int reach = std::min(cls == kClassAirDefense ? static_cast<int>(U(u, UnitField::WeaponRange)) : 1, 3);
    if (d > reach) continue;
    FireOnce(u, target, total_hits, total_supp, kind);
    // The test is on the running total, not this unit's own share: after two shots of 0.6 the
    // second unit is recorded, the first is not.
    if (total_hits > 1) LastSupportUnitOf(CurNation) = static_cast<int16_t>(u);
  }
  hits = total_hits;
  suppressions = total_supp;
}

}  // namespace game
