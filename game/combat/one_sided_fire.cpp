// Fire of one unit at one target without return fire: artillery at range, air defence
// at aircraft, and every unit of support fire.

#include <string>

#include "game/combat/attack.h"
#include "game/combat/combat_helpers.h"
#include "game/combat/combat_records.h"
#include "game/combat/stack_combat.h"
#include "game/combat/support_fire.h"
#include "game/opponent/opponent.h"
#include "game/setup/scenario_state.h"
#include "game/view/battle_effects.h"
#include "game/view/map_view.h"
#include "game/view/solver_labels.h"
#include "game/world/game_state.h"
#include "game/world/hex_geometry.h"
#include "game/world/nation_state.h"
#include "game/world/options_state.h"
#include "game/world/unit_records.h"
#include "game/world/work_files.h"
#include "platform/basic/format.h"
#include "platform/gdi/blit.h"

namespace game {

namespace {

using namespace combat;

constexpr int kBombDamageCeiling = 244;

void ShowMuzzleFlash(int firer) {
  // Without both pictures no flash is drawn.
  if (ExplosionDC == nullptr || ExplosionMaskDC == nullptr) return;
  int x = 0, y = 0;
  HexToPixel(U(firer, UnitField::Col), U(firer, UnitField::Row), x, y);
  x -= ScrollCol * HexColStep;
  y -= ScrollRow * HexRowStep;
  platform::gdi::Surface& picture = MapPictureSurface();
  // The mask must go first: AND clears the flash's shape out of the map, then OR paints the flash
  // into the gap.
  platform::gdi::BitBlt(picture, x, y, UnitIconWidth, UnitIconHeight, *ExplosionMaskDC, 0, 0, platform::gdi::SRCAND);
  platform::gdi::BitBlt(picture, x, y, UnitIconWidth, UnitIconHeight, *ExplosionDC, 0, 0, platform::gdi::SRCPAINT);
  RefreshMapPicture();
}

}  // namespace

// Works out attack and defence values, then either fires or estimates. A kind below 10 is real
// fire: it rolls shots, adds to the caller's hits and suppressions, and changes ammunition,
// experience, Fired and spotting. A kind of 10 or more overwrites both results with an estimate
// and leaves those unit fields alone.
void CalcAttackLosses(int firer, int target, float& hits, float& suppressions, int kind) {
  const bool real = kind < 10;
  // Under combat system 2 real fire is only logged, and both results keep the values the caller
  // passed in.
  if (CombatSystem == 2 && real) {
    LogSupportFire(firer, target, U(target, UnitField::Col), U(target, UnitField::Row));
    return;
  }
  // Weather and a level bomber's mission add up: a bad sky with mission 4 makes 7. The sum goes to
  // the defence below, except for a target in the next hex that is not an aircraft.
  int w = SkyBad(CurWeather) ? 3 : 0;
  if (ClassOf(target) == kClassLevelBomber) {
    // Unlike the attack exchange, a torpedo run (mission 5) flies no lower here.
    switch (U(target, UnitField::Mission)) {
      case 1: w -= 2; break;
      case 3: w += 2; break;
      case 4: w += 4; break;
      default: break;
    }
  }
  if (kind == kAttackNormal) FaceEachOther(firer, target);
  const int e_a = Stars(firer), e_d = Stars(target);
  const int t_a = UnitTerrain(firer), t_d = UnitTerrain(target);

  const int tt = TargetTypeOf(target);
  int attack = tt >= kTargetSoft && tt <= kTargetNaval ? U(firer, AttackFieldFor(tt)) : 0;
  if (ClassOf(firer) == kClassArtillery && tt == kTargetHard && U(target, UnitField::MoveRate) > 0)
    attack = Round(attack * 0.75);
  attack += e_a;
  if (IsWaterTerrain(t_d)) attack += 4;
  // Moving quarters the attack and each earlier shot takes off a sixth: 16 becomes 4 after a move,
  // then 2 with three shots fired. The present shot is counted only afterwards, so it does not
  // weaken itself.
  if (attack > 0 && U(firer, UnitField::MovesUsed) > 0) attack /= 4;
  if (U(firer, UnitField::Fired) > 0) attack = Round(attack - attack * static_cast<double>(U(firer, UnitField::Fired)) / 6.0);
  if (real) Add(firer, UnitField::Fired, 1);

  int defence = 0;
  // The firer's layer, not the target's, picks the defence value; from other layers the base stays
  // 0.
  if (U(firer, UnitField::StackLayer) == kLayerSurface) {
    defence = U(target, UnitField::GroundDefence);
  } else if (U(firer, UnitField::StackLayer) == kLayerAir) {
    defence = U(target, UnitField::AirDefence);
  }
  defence += e_d;
  if (IsWaterTerrain(t_a)) defence += 4;
  const int target_mode = U(target, UnitField::MoveMode);
  if (IsNaval(firer) && target_mode != kMoveModeAir && target_mode != kMoveModeNaval) defence += 8;
  if (UnitDistance(firer, target) != 1 || IsAir(target)) defence += w;

  const float strength = static_cast<float>(U(firer, UnitField::Strength) - U(firer, UnitField::Suppressed));
  const int r = CompressDifference(attack - defence);
  const bool artillery = ClassOf(firer) == kClassArtillery;

  if (real) {
    const int tc = U(target, UnitField::Col), trow = U(target, UnitField::Row);
    const int terrain = TerrainAt(tc, trow);
    if ((artillery || ClassOf(firer) == kClassFortification) && (terrain == kTerrainCity || terrain == kTerrainPort)) {
      // The roll is made even when the damage is already at the ceiling. The ceiling is tested
      // before adding, so 243 and a roll of 5 store 248, and from 244 on nothing is added.
      const int damage = Roll(6);
      ReadBombDamage(tc, trow);
      if (BombDamage < kBombDamageCeiling) WriteBombDamage(tc, trow, BombDamage + damage);
    }
    // RollRandomLosses takes unit numbers and hands losses back in the same variables, hence the
    // copies. The firer's share is dropped, as nobody shoots back.
    int crit_firer = firer, crit_target = target;
    RollRandomLosses(crit_firer, crit_target);
    hits += static_cast<float>(crit_target);
  }
  if (AITurnRunning == 0) SetTraceLabelCaption("aa:" + platform::basic::Str(attack) + " dd:" + platform::basic::Str(defence));

  if (real) {
    // A unit with more suppressed points than strength fires no shots instead of a negative
    // number.
    const int shots = strength > 0 ? static_cast<int>(strength) : 0;
    RollShots(shots, r, artillery, hits, suppressions);
    SpendAmmunition(firer);
    if (UnitCombatTally.InBounds(firer))
      UnitCombatTally(firer) = platform::basic::ToInt16(UnitCombatTally(firer) + hits);
    // Experience and the tally use the hits before they are capped at the target's strength.
    int x = ScaleByExperience(Round(hits), firer);
    const int fc = ClassOf(firer);
    if (fc == kClassArtillery || fc == kClassFortification) {
      x /= 2;
    } else if (fc == kClassFighter && IsAir(target)) {
      x *= 2;
    }
    Add(firer, UnitField::Experience, x);
    const int col = U(firer, UnitField::Col), row = U(firer, UnitField::Row);
    const bool seen = SpotMap.InBounds(0, col, row) && SpotMap(0, col, row) != 0;
    if (!SideIsComputer(CurSide) || seen) {
      CrossHair(col, row);
      PlayUnitCombatSound(firer, tt);
      CrossHair(U(target, UnitField::Col), U(target, UnitField::Row));
    }
    U(firer, UnitField::Spotted) = 1;
  } else {
    // With strength 10 and r 4, artillery is estimated at 3 hits and 6 suppressions, and other
    // firers at 6 and 3.
    const float e = strength / 20.0f;
    if (artillery) {
      hits = e * static_cast<float>(r + 2);
      suppressions = e * static_cast<float>(r + 8);
    } else {
      hits = e * static_cast<float>(r + 8);
      suppressions = e * static_cast<float>(r + 2);
    }
  }
  if (hits < 0) hits = 0;
  if (suppressions < 0) suppressions = 0;
  if (hits > U(target, UnitField::Strength)) hits = static_cast<float>(U(target, UnitField::Strength));
  if (AITurnRunning == 0 && firer != CurUnit) ShowMuzzleFlash(firer);
}

}  // namespace game
