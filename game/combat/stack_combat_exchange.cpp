// One shot of Stack Combat: one strength point of the shooter at one strength point of
// the target, with return fire, side effects and its line in the battle log.

#include <string>

#include "game/combat/attack.h"
#include "game/combat/combat_helpers.h"
#include "game/combat/combat_records.h"
#include "game/combat/line_of_sight.h"
#include "game/combat/stack_combat.h"
#include "game/commands/orders.h"
#include "game/opponent/opponent.h"
#include "game/setup/scenario_state.h"
#include "game/view/map_view.h"
#include "game/view/solver_labels.h"
#include "game/world/engine.h"
#include "game/world/game_state.h"
#include "game/world/hex_geometry.h"
#include "game/world/nation_state.h"
#include "game/world/options_state.h"
#include "game/world/platform_services.h"
#include "game/world/unit_records.h"
#include "game/world/work_files.h"
#include "platform/basic/format.h"

namespace game {

namespace {

using namespace combat;
using platform::basic::CStr;
using platform::basic::Str;

// Works out one shot between two strength points. ResolveCombat builds attack and defence values
// for the shooter (s_) and the target (t_), adjusts them for weather, terrain, distance and
// nation, and lets RollShots turn the differences into hits and suppression, first for the shot
// and then for the return fire. Most changes to the units come last, because Fired, Entrenchment
// and Suppressed feed the values before them. Strength is left alone: the target's result goes
// back through status, and the caller takes off the losses.
constexpr int32_t kRed = 255;

std::string UnitLabel(int unit) { return TrimRecordString(ReadUnitName(unit)) + " # " + CStr(unit); }

}  // namespace

// Return fire counts for experience but is not reported for the shooter's entry; a caller that
// wants both sides to risk a loss calls this twice, as FightBattle does for a pair.
void ResolveCombat(int shooter, int target, int& status) {
  const int s = shooter, t = target;
  const int incoming = status;
  const int sc = ClassOf(s), tc = ClassOf(t);

  // Goes into both defences further down when the units are apart or on different layers.
  int w = 0;
  if (WeatherRules == 1) {
    GroundCondition = static_cast<uint8_t>(CurWeather / 8);
    if (SkyBad(CurWeather)) w = 3;
  }
  if (sc == kClassLevelBomber) w = AltitudeTerm(U(s, UnitField::Mission), w);

  const int distance = UnitDistance(s, t);
  // A class that cannot attack the shooter's class returns fire only when adjacent,
  // as in ordinary combat.
  int range = std::max<int>(ClassRange(tc, sc), U(t, UnitField::WeaponRange));
  if (range == 255) range = 1;

  float t_hits = 0, t_supp = 0, s_hits = 0, s_supp = 0;
  float t_worth = 1.0f;
  if (CriticalHitNumber > 0) {
    if (Roll(100) <= CriticalHitNumber) t_hits += 1;
    if (Roll(100) <= CriticalHitNumber) s_hits += 1;
  }

  const int s_stars = CappedStars(s), t_stars = CappedStars(t);
  bool surprise = false;
  if (U(s, UnitField::StackLayer) == U(t, UnitField::StackLayer) && IsCombatEng(s) == 0) {
    // The division by 10 is whole, so entrenchment below 10 gives chance 0 and no random number is
    // drawn. Entrenchment 30 with equal stars and class factors gives 3 * 0.05 = 0.15; a target
    // with 0 stars against a shooter with 2 halves that to 0.075.
    const double chance = (U(t, UnitField::Entrenchment) / 10) * static_cast<double>(t_stars + 2) / (s_stars + 2) *
                          (SurpriseClassFactor(tc) + 1) / (SurpriseClassFactor(sc) + 1) * 0.05;
    if (static_cast<float>(chance) != 0 && platform::basic::Rnd() < static_cast<float>(chance)) {
      surprise = true;
      std::string message = IsAir(s) ? "Out of the Sun !" : "Rugged Defence !";
      if (IsNaval(s) && tc == kClassSubmarine && U(t, UnitField::MaxStrength) == 1) {
        message = "MINES";
      } else if (!IsNaval(s) && U(t, UnitField::MaxStrength) == 1) {
        message = "Mine Fields !";
      }
      // The phase line tells of it only where the person in front of the map sees the
      // target's hex.
      if (MapShowsHexToThePerson(U(t, UnitField::Col), U(t, UnitField::Row))) {
        SetPhaseCaptionColour(kRed);
        SetPhaseCaption(message);
      }
    }
  }

  const int t_terrain = UnitTerrain(t), s_terrain = UnitTerrain(s);
  const bool close = sc == kClassInfantry && tc != kClassInfantry && IsCloseCombatTerrain(t_terrain);
  const bool water = IsWaterTerrain(t_terrain);
  const bool layers_differ = U(s, UnitField::StackLayer) != U(t, UnitField::StackLayer);

  int s_att = AttackValueAgainst(s, TargetTypeOf(t));
  if (NavalAirRules == 1 && IsAir(s) && U(s, UnitField::Mission) == kMissionTorpedo && TargetTypeOf(t) != kTargetNaval) s_att = 0;
  s_att += s_stars;
  if (water && tc != kClassFortification) s_att += 4;
  // The first firing is free, as ApplyShotsFired has already raised Fired to 1 for an attacker.
  // Beyond it a sixth goes each time: 12 with Fired 3 gives 12 - 2 * 2 = 8.
  if (U(s, UnitField::Fired) > 1) s_att = Round(s_att - s_att / 6.0 * (U(s, UnitField::Fired) - 1));

  int s_def = IsAir(t) ? U(s, UnitField::AirDefence) : U(s, UnitField::GroundDefence);
  s_def += s_stars;
  if (water && tc != kClassFortification) s_def += 4;
  if (IsNaval(s) && !IsAir(t) && !IsNaval(t)) s_def += 8;
  if (distance > 1 || layers_differ) s_def += w;
  if (tc == kClassArtillery) s_def += 3;
  if (sc == kClassInfantry && tc == kClassAntiTank) s_def += 2;

  int t_att = 0;
  if (U(t, UnitField::Ammo) >= 1 && distance <= range) {
    t_att = AttackValueAgainst(t, TargetTypeOf(s));
    t_att += t_stars;
    if (water && t_att > 0 && sc != kClassFortification) t_att += 4;
    if (surprise && t_att > 0) t_att += 4;
    if (IsNaval(t) && sc == kClassSubmarine && ClassRange(tc, sc) == 255) t_att = 0;
  }
  // An attack of 12 becomes 11 with Fired 1 and 12 / 2 - 2 = 4 with Fired 2. The result may fall
  // below 0; return fire needs a value above 0.
  if (U(t, UnitField::Fired) > 0) t_att = t_att / U(t, UnitField::Fired) - U(t, UnitField::Fired);

  int t_def = close ? U(t, UnitField::CloseDefence) : IsAir(s) ? U(t, UnitField::AirDefence) : U(t, UnitField::GroundDefence);
  if (U(t, UnitField::Ammo) > 0) t_def += t_stars;
  if (water && sc != kClassFortification) t_def += 4;
  if (surprise) {
    t_def += 4;
    // A higher t_worth gives such a unit more return shots, since it enters the count n below.
    if (U(t, UnitField::MaxStrength) == 1) {
      if (sc == kClassLtCapitalShip) {
        t_worth = 5.0f;
      } else if (t_att > 0) {
        t_worth = 10.0f;
      }
    }
  }
  if (IsCombatEng(s) == 0) {
    // Infantry meets half the entrenchment: 50 counts as 5, or as 2 against infantry, both
    // divisions dropping the remainder.
    const int entrench = U(t, UnitField::Entrenchment) / 10;
    t_def += sc == kClassInfantry ? entrench / 2 : entrench;
  }
  if (IsNaval(t) && !IsAir(s) && !IsNaval(s)) t_def += 8;
  if (distance > 1 || layers_differ) t_def += w;
  if (sc == kClassAntiTank && tc == kClassInfantry) t_def += 2;

  if (IsAir(s) || IsAir(t)) {
    if (SkyPoor(CurWeather)) {
      s_att /= 2;
      t_att /= 2;
    } else if (SkyBad(CurWeather)) {
      s_att /= 4;
      t_att /= 4;
    }
  }

  // A surface unit on terrain 0 gives its opponent 4 points in attack and defence, or 2 if it is a
  // bridging engineer; the mirror case follows. This comes after the weather cut, so a bad sky
  // does not reduce it.
  if (!IsAir(t) && !IsNaval(t) && t_terrain == 0) {
    const int b = IsBridgingEng(t) ? 2 : 4;
    if (s_att > 0) s_att += b;
    s_def += b;
  }
  if (!IsAir(s) && !IsNaval(s) && s_terrain == 0) {
    const int b = IsBridgingEng(s) ? 2 : 4;
    if (U(t, UnitField::Ammo) > 0 && distance <= range) t_att += b;
    t_def += b;
  }

  int s_total = 0, t_total = 0;
  if (distance > 1) {
    if (sc != kClassAirDefense && sc != kClassArtillery && sc != kClassFortification) {
      TraceLineOfSight(U(s, UnitField::Col), U(s, UnitField::Row), U(t, UnitField::Col), U(t, UnitField::Row), s_total, t_total);
      // Distance 3 and s_total 2 turn an attack of 20 into 20 / 5 = 4. For the exempt classes no
      // trace runs, so t_total stays 0 and the target's fire is divided by the distance alone.
      const int divisor = s_total + distance;
      s_att /= divisor == 0 ? 1 : divisor;
    }
    if (tc != kClassArtillery && tc != kClassFortification) {
      const int divisor = t_total + distance;
      t_att /= divisor == 0 ? 1 : divisor;
    }
  }

  if (AITurnRunning == 0) {
    SetTraceLabelCaption("aa:" + Str(s_att) + " ad:" + Str(s_def) + " da:" + Str(t_att) + " dd:" + Str(t_def) +
                         " alos:" + Str(s_total) + " dlos:" + Str(t_total));
  }

  const int sn = U(s, UnitField::Nation), tn = U(t, UnitField::Nation);
  if (NationalMod.InBounds(sn, tn) && NationalMod(sn, tn) == -200) s_att = Round(s_att * 1.5);
  if (NationalMod.InBounds(tn, sn) && NationalMod(tn, sn) == -200) t_att = Round(t_att * 1.5);

  if (TargetTypeOf(s) < kTargetAir && TargetTypeOf(t) < kTargetAir && sc != kClassArtillery) {
    const int d = HexDirection(U(t, UnitField::Col), U(t, UnitField::Row), U(s, UnitField::Col), U(s, UnitField::Row));
    if (d > 0) Add(t, AttackTallyField(d), 1);
  }

  // The shot, then the return fire, which only feeds the counts below.
  RollShots(1, CompressDifference(s_att - t_def), FireTypeOf(sc, tc) == -1, t_hits, t_supp);
  // Must precede the return fire: a normal point hit once has 1 - 1 = 0 left and does not fire
  // back, while one worth 10 goes on with 9.
  t_worth -= t_hits;
  if (TargetTypeOf(t) == kTargetNaval) t_supp = 0;
  if (t_worth - t_supp > 0 && t_att > 0 && distance <= range) {
    // Suppression from earlier fire also cuts the shots: worth 10 with Suppressed 2 and no new
    // suppression leaves 8.
    const int n = Round(t_worth - U(t, UnitField::Suppressed) - t_supp);
    RollShots(n, CompressDifference(t_att - s_def), FireTypeOf(tc, sc) == -1, s_hits, s_supp);
  }

  SetPhaseCaptionColour(0);
  if (surprise && U(t, UnitField::Strength) < t_worth) t_supp = 0;
  if (IsAir(s) && s_hits == 0) LastAirAttackerOf(tn) = static_cast<int16_t>(s);
  // One point goes with each shot, which can cost a whole step of the divided value: 30 counted as
  // 3, 29 counts as 2.
  U(t, UnitField::Entrenchment) = static_cast<int16_t>(std::max(0, U(t, UnitField::Entrenchment) - 1));
  LimitPassenger(s);
  LimitPassenger(t);
  if (sc != kClassLevelBomber && U(s, UnitField::SuppressesLongTerm) == 1) Add(t, UnitField::Suppressed, Round(t_supp));
  if (sc == kClassLevelBomber && !IsAir(t)) {
    Add(t, UnitField::Suppressed, Round(t_supp));
    // A tenth of the maximum goes per point of suppression: MaxFuel 50 and t_supp 1 cost 5. The
    // floor at 0 below catches a unit that had less.
    Add(t, UnitField::Fuel, -Round(U(t, UnitField::MaxFuel) / 10.0 * t_supp));
    Add(t, UnitField::Ammo, -Round(U(t, UnitField::MaxAmmo) / 10.0 * t_supp));
    if (U(t, UnitField::Fuel) < 0) U(t, UnitField::Fuel) = 0;
    if (U(t, UnitField::Ammo) < 0) U(t, UnitField::Ammo) = 0;
    const int modifier = (SkyPoor(CurWeather) ? -3 : SkyBad(CurWeather) ? -5 : 0) + Stars(CurUnit);
    for (int i = 1; i <= ObjectiveCount && Objectives.InBounds(i, 1); ++i) {
      if (Objectives(i, ObjectiveField::Col) == U(s, UnitField::Col) && Objectives(i, ObjectiveField::Row) == U(s, UnitField::Row)) DropBombs(s_supp, modifier);
    }
  }

  const bool s_halves = sc == kClassArtillery || sc == kClassFortification;
  if (U(t, UnitField::Strength) > 0) {
    // Suppression 3 and one hit give 3 / 2 + 1 = 2 before scaling, the half being dropped.
    const int g = ScaleByExperience(Round(Round(s_supp) / 2 + s_hits), t);
    Add(t, UnitField::Experience, s_halves ? g / 2 : (sc == kClassFighter && IsAir(s)) ? 2 * g : g);
  }
  if (U(s, UnitField::Strength) > 0) {
    const int g = ScaleByExperience(Round(Round(t_supp) / 2 + t_hits), s);
    Add(s, UnitField::Experience, s_halves ? g / 2 : (sc == kClassFighter && IsAir(t)) ? 2 * g : g);
    if (U(s, UnitField::Experience) < 1) Add(s, UnitField::Experience, 5);
  }

  if (tc == kClassSubmarine && sc == kClassLtCapitalShip && U(s, UnitField::Strength) > 0)
    PlaySoundEffect("\\sounds\\1098.wav");
  // Set rather than added, so a volley of eight shots leaves 1 and the penalty for repeated firing
  // does not grow from shot to shot.
  if (CombatOverruns != 1) U(s, UnitField::Fired) = 1;

  // A hit outranks suppression. Since 0 also means ready in a BattleEntry, a caller must merge the
  // result as Fire does, not copy it.
  status = t_hits > 0 ? kEntryHit : t_supp > 0 ? kEntrySuppressed : 0;
  std::string result;
  if (status == kEntryHit) {
    result = " (hit) ";
  } else if (status == kEntrySuppressed) {
    result = incoming == 0 ? " (supp) " : " (supp - again)";
  } else {
    result = " (no effect) ";
  }
  WriteBattleLogLine(UnitLabel(s) + " -> " + UnitLabel(t) + " (" + CStr(s_att) + ":" + CStr(t_def) + ")" + result);
}

}  // namespace game
