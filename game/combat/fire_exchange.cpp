// The fire model of an attack between two units: who fires first, with what values,
// how many shots and what they score; estimates get the expected numbers instead.

#include <string>

#include "game/combat/attack.h"
#include "game/combat/attack_work.h"
#include "game/combat/combat_helpers.h"
#include "game/combat/combat_records.h"
#include "game/combat/line_of_sight.h"
#include "game/opponent/opponent.h"
#include "game/setup/scenario_state.h"
#include "game/view/battle_effects.h"
#include "game/view/map_view.h"
#include "game/view/solver_labels.h"
#include "game/world/game_state.h"
#include "game/world/nation_state.h"
#include "game/world/options_state.h"
#include "game/world/purchase_lists.h"
#include "game/world/rule_tables.h"
#include "platform/basic/format.h"

namespace game::combat {

namespace {

using platform::basic::Str;

constexpr int32_t kRed = 255;

// Weather counts for defence at range, or between layers at distance 0 or 1.
bool WeatherCounts(const AttackWork& w) {
  if (w.distance < 0 || w.distance > 1) return true;
  return U(w.attacker, UnitField::StackLayer) != U(w.defender, UnitField::StackLayer);
}

// The air test is needed because UnitTerrain gives 0 for aircraft wherever they are.
bool SurfaceUnitAtSea(int unit) { return !IsAir(unit) && !IsNaval(unit) && UnitTerrain(unit) == 0; }

// References into AttackWork let one routine score for either side: the attacker's shots fill
// defHits and defSupp, return fire fills attHits and attSupp.
struct Counters {
  float& hits;
  float& supp;
};

// The shots of x at y, rolled (real kinds).
void RealShots(int x, int y, float n, int diff, Counters on_y, bool keep_ammo) {
  // Halves round to even, so 2.5 gives 2 shots and 3.5 gives 4. A count of 0 or less rolls
  // nothing, yet ammunition is still spent below unless keep_ammo is set.
  const int shots = Round(n);
  const bool bombard = FireTypeOf(ClassOf(x), ClassOf(y)) == -1;
  RollShots(shots, diff, bombard, on_y.hits, on_y.supp);
  if (!keep_ammo) SpendAmmunition(x);
  if (UnitCombatTally.InBounds(x)) UnitCombatTally(x) = platform::basic::ToInt16(UnitCombatTally(x) + on_y.hits);
  const int xc = U(x, UnitField::Col), xr = U(x, UnitField::Row);
  const bool seen = SpotMap.InBounds(0, xc, xr) && SpotMap(0, xc, xr) != 0;
  // In a computer side's turn the crosshair and sound need a nonzero SpotMap cell at the firer's
  // hex; in a human side's turn they come with return fire too.
  if (!SideIsComputer(CurSide) || seen) {
    CrossHair(xc, xr);
    PlayUnitCombatSound(x, TargetTypeOf(y));
  }
}

// The expected hits and suppressions of n shots of x at y (estimates).
void ExpectedShots(int x, int y, float n, int diff, float& hits, float& supp) {
  // Of 20 faces, diff + 8 hit in direct fire and diff + 2 in a bombardment. Ten shots at
  // difference 2 thus expect 10 / 20 * 10 = 5 hits, or 2 when bombarding.
  const float e = n / 20.0f;
  if (FireTypeOf(ClassOf(x), ClassOf(y)) == -1) {
    hits = e * static_cast<float>(diff + 2);
    supp = e * static_cast<float>(diff + 8);
  } else {
    hits = e * static_cast<float>(diff + 8);
    supp = e * static_cast<float>(diff + 2);
  }
  // A very low difference makes the expectation negative, and subtracting that would give the
  // target strength.
  if (hits < 0) hits = 0;
  if (supp < 0) supp = 0;
}

// Lets both sides fire in the order their initiatives set and takes the hits off the working
// strengths. Kinds below 10 roll shots and kinds above kEstimateSupportOnly compute expectations;
// kEstimateSupportOnly itself does neither, so its counters stay as they came in.
class Exchange {
 public:
  Exchange(AttackWork& w, int kind) : w_(w), kind_(kind), a_(w.attacker), d_(w.defender) {
    // Hits already taken off the attacker's strength (the defender's support fire).
    // Counters of real fire and of kind 10 keep running totals, so only what the
    // exchange adds to them is taken off again.
    att_taken_ = kind <= kEstimateSupportOnly ? w.attHits : 0;
  }

  void Run() {
    // With initiative 7 against 5, the attacker's hits and suppressions thin out the defender
    // before it answers. At equal initiative neither side's shots weaken the other's.
    if (w_.attInit > w_.defInit) {
      OrderAttackerFirst();
    } else if (w_.attInit < w_.defInit) {
      OrderDefenderFirst();
    } else {
      OrderTogether();
    }
  }

 private:
  bool real() const { return kind_ < 10; }
  bool estimate() const { return kind_ > kEstimateSupportOnly; }
  bool defender_in_range() const { return w_.distance <= w_.returnRange; }

  void TakeAttackerHits() {
    // With 2 hits taken off before the exchange and 5 now in the counter, only 3 more come off.
    // Estimates of the fire itself start from 0, because their expected hits replace the counter
    // instead of adding to it.
    w_.attStrength -= w_.attHits - att_taken_;
    if (kind_ <= kEstimateSupportOnly) att_taken_ = w_.attHits;
  }

  void AttackerFires(bool order_a) {
    // Suppressed strength points do not shoot but are not lost: strength 10 with 2 suppressed
    // earlier and 1 in attSupp fires 7 shots.
    const float n = w_.attStrength - U(a_, UnitField::Suppressed) - w_.attSupp;
    // A raw difference of 10 compresses to 4 + 12 / 5 = 6, the fraction being dropped.
    const int diff = CompressDifference(w_.aa - w_.dd);
    if (real()) {
      // The round is kept only when this class fires first at a target that is not naval; in the
      // other two orders it is spent.
      const bool keep = order_a && ClassOf(a_) == kClassLtCapitalShip && TargetTypeOf(d_) != kTargetNaval;
      RealShots(a_, d_, n, diff, {w_.defHits, w_.defSupp}, keep);
    } else if (estimate()) {
      ExpectedShots(a_, d_, n, diff, w_.defHits, w_.defSupp);
    }
  }

  // add_supp: the defender's expected suppressions add to attSupp (fire order B).
  void DefenderFires(float n, bool add_supp) {
    const int diff = CompressDifference(w_.da - w_.ad);
    if (real()) {
      RealShots(d_, a_, n, diff, {w_.attHits, w_.attSupp}, false);
    } else if (estimate()) {
      float hits = 0, supp = 0;
      ExpectedShots(d_, a_, n, diff, hits, supp);
      w_.attHits = hits;
      // When the defender fires first, the attacker's shots are still to come and must feel both
      // the earlier suppressions and these, so they add up. In the other orders the attacker has
      // already fired.
      if (add_supp) {
        w_.attSupp += supp;
      } else {
        w_.attSupp = supp;
      }
    }
  }

  void OrderAttackerFirst() {
    AttackerFires(true);
    w_.defStrength -= w_.defHits;
    // Shots just fired do not suppress a naval defender; it answers with all that survived, less
    // what was suppressed before the attack.
    if (TargetTypeOf(d_) == kTargetNaval) w_.defSupp = 0;
    const float left = w_.defStrength - U(d_, UnitField::Suppressed) - w_.defSupp;
    // Without ammunition da is never above 0 here, so this test also silences an empty defender.
    if (left > 0 && w_.da > 0 && defender_in_range()) {
      DefenderFires(left, false);
      TakeAttackerHits();
    }
  }

  void OrderDefenderFirst() {
    const float n = w_.defStrength - U(d_, UnitField::Suppressed);
    if (defender_in_range() && n > 0 && w_.da > 0) {
      DefenderFires(n, true);
      TakeAttackerHits();
    }
    if (TargetTypeOf(a_) == kTargetNaval) w_.attSupp = 0;
    // An attacker destroyed or wholly suppressed by now does not fire, spends no ammunition and
    // costs the defender nothing.
    if (w_.attStrength - U(a_, UnitField::Suppressed) - w_.attSupp > 0) {
      AttackerFires(false);
      w_.defStrength -= w_.defHits;
    }
  }

  void OrderTogether() {
    const float n = w_.defStrength - U(d_, UnitField::Suppressed);
    AttackerFires(false);
    if (defender_in_range() && w_.da > 0 && n > 0) DefenderFires(n, false);
    if (w_.attHits < 0) w_.attHits = 0;
    if (w_.attSupp < 0) w_.attSupp = 0;
    // Both strengths are lowered only after both sides have fired; an earlier subtraction would
    // weaken a reply that counts as simultaneous.
    TakeAttackerHits();
    w_.defStrength -= w_.defHits;
  }

  AttackWork& w_;
  int kind_;
  int a_, d_;
  // The part of attHits that attStrength has already lost.
  float att_taken_ = 0;
};

}  // namespace

// Builds the values aa, ad, da and dd in steps, each working on what the last one left, then lets
// Exchange fire with them. The order matters: a bonus added before the weather step is halved or
// quartered with the rest. Units change on the way: a real attack raises the attacker's Fired and
// the defender's flank tally, and an artillery defender at distance 1 has its Class altered even
// in an estimate, so the caller must put it back.
void FireExchange(AttackWork& w, int& kind) {
  const int a = w.attacker, d = w.defender;
  const bool real = kind < 10;
  w.attStars = CappedStars(a);
  w.defStars = CappedStars(d);
  const int def_terrain = UnitTerrain(d);
  const int att_terrain = UnitTerrain(a);

  // Surprise: the defender may turn a normal attack into an ambush.
  if (kind == kAttackNormal && w.distance <= U(d, UnitField::WeaponRange) &&
      U(a, UnitField::StackLayer) == U(d, UnitField::StackLayer) && IsCombatEng(a) == 0) {
    // A defender with 3 stars facing an attacker with none gets 5 / 2 = 2.5. The other branch
    // avoids a divisor of 0 or less when experience is far below zero.
    const float f = w.attStars + 2 > 0 ? static_cast<float>(w.defStars + 2) / static_cast<float>(w.attStars + 2)
                                       : static_cast<float>(w.defStars + 2) / 2.0f;
    const int cd = SurpriseClassFactor(ClassOf(d)), ca = SurpriseClassFactor(ClassOf(a));
    // Entrenchment 45 counts as 4. At equal stars, infantry ambushing a tank has a chance of 4 * 1
    // * 4 / 2 * 0.05 = 0.4; entrenchment below 10 gives none.
    const auto chance =
        static_cast<float>((U(d, UnitField::Entrenchment) / 10) * static_cast<double>(f) * (cd + 1) / (ca + 1) * 0.05);
    // The chance is tested first, so an impossible ambush draws no random number. The new kind
    // also reaches the caller, through the reference.
    if (chance != 0 && platform::basic::Rnd() < chance) kind = kAttackSurprised;
  }
  // The phase line tells of the ambush only where the person in front of the map sees
  // the defender's hex.
  if (kind == kAttackSurprised && MapShowsHexToThePerson(U(d, UnitField::Col), U(d, UnitField::Row))) {
    std::string message = IsAir(a) ? "Out of the Sun !" : "Rugged Defence !";
    if (ClassOf(d) == kClassSubmarine && U(d, UnitField::MaxStrength) == 1 && IsNaval(a)) {
      message = "MINES";
    } else if (U(d, UnitField::MaxStrength) == 1 && !IsNaval(a)) {
      message = "Mine Fields !";
    }
    SetPhaseCaptionColour(kRed);
    SetPhaseCaption(message);
  }

  // Initiative.
  w.attInit = U(a, UnitField::Moved) == 1 && U(a, UnitField::MoveMode) == kMoveModeTowed ? 0 : U(a, UnitField::Initiative);
  w.defInit = U(d, UnitField::Initiative);
  // The defender's terrain caps both sides, but stars and rolls come afterwards and may exceed the
  // cap: 8 capped to 3 becomes 6 with five stars.
  if (TerrainInitiativeCap.InBounds(def_terrain)) {
    w.attInit = std::min<int>(w.attInit, TerrainInitiativeCap(def_terrain));
    w.defInit = std::min<int>(w.defInit, TerrainInitiativeCap(def_terrain));
  }
  auto star_bonus = [](int stars) { return stars >= 5 ? 3 : stars >= 3 ? 2 : stars >= 1 ? 1 : 0; };
  w.attInit += star_bonus(w.attStars);
  w.defInit += star_bonus(w.defStars);
  const int ac = ClassOf(a), dc = ClassOf(d);
  // The pairs of 99 and 0 replace all that was computed so far, and where several tests apply the
  // later one wins. The gap is too wide for the rolls of up to 3 to overturn.
  if (ac == kClassSubmarine && (dc == kClassHvCapitalShip || dc == kClassCarrier || dc == kClassNavalTransport)) {
    w.attInit = 99;
    w.defInit = 0;
  }
  if (TargetTypeOf(d) == kTargetNaval && def_terrain == kTerrainPort) {
    w.attInit = 99;
    w.defInit = 0;
  }
  if (ac == kClassAntiTank && (dc == kClassTank || dc == kClassRecon)) {
    w.attInit = 0;
    w.defInit = 99;
  }
  if (kind == kAttackSurprised) w.attInit = 0;
  // Standing after the surprise test, this tie replaces even the ambushed attacker's 0. Rolls in a
  // normal attack, or flanks in a real one, can still break it.
  if (U(a, UnitField::MoveMode) == kMoveModeAir && dc == kClassAirDefense) w.attInit = w.defInit;
  // Estimates do not roll, so they leave the random sequence of the game untouched.
  if (kind == kAttackNormal) {
    w.attInit += Roll(3);
    w.defInit += Roll(3);
  }

  w.closeCombat = ac == kClassInfantry && dc != kClassInfantry && IsCloseCombatTerrain(def_terrain);
  const bool def_on_water = IsWaterTerrain(def_terrain);
  const bool att_on_water = IsWaterTerrain(att_terrain);

  // The attacker's attack value.
  w.aa = AttackValueAgainst(a, TargetTypeOf(d));
  if (NavalAirRules == 1 && IsAir(a) && U(a, UnitField::Mission) == kMissionTorpedo && TargetTypeOf(d) != kTargetNaval) w.aa = 0;
  w.aa += w.attStars;
  if (def_on_water && dc != kClassFortification) w.aa += 4;
  // Each earlier fire costs a sixth: 12 after two fires becomes 8. Fired is raised only
  // afterwards, so the present attack does not weaken itself.
  if (U(a, UnitField::Fired) > 0) w.aa = Round(w.aa - w.aa * static_cast<double>(U(a, UnitField::Fired)) / 6.0);
  if (w.closeCombat && ac == kClassInfantry && TargetTypeOf(d) == kTargetHard && U(a, UnitField::MovesUsed) == 0)
    w.aa += 1;
  if (real) Add(a, UnitField::Fired, 1);

  // The attacker's defence value.
  w.ad = IsAir(d) ? U(a, UnitField::AirDefence) : U(a, UnitField::GroundDefence);
  w.ad += w.attStars;
  if (def_on_water && dc != kClassFortification) w.ad += 4;
  if (IsNaval(a) && !IsAir(d) && !IsNaval(d)) w.ad += 8;
  if (WeatherCounts(w)) w.ad += w.weatherMod;
  if (dc == kClassArtillery) w.ad += 3;
  if (dc == kClassAntiTank && ac == kClassInfantry) w.ad += 2;

  // With the distance at 0 before the return-range test, a far defender answers as if the attacker
  // stood next to it, and the range step further down is passed over.
  if (kind == kEstimateAdjacent) w.distance = 0;

  // The defender's return fire.
  if (U(d, UnitField::Ammo) <= 0 || w.distance > w.returnRange) {
    w.da = 0;
  } else {
    w.da = AttackValueAgainst(d, TargetTypeOf(a));
    w.da += w.defStars;
    // These two bonuses need a da above 0, so they cannot give fire to a defender whose attack
    // value and stars come to nothing.
    if (att_on_water && ac != kClassFortification && w.da > 0) w.da += 4;
    if (kind == kAttackSurprised && w.da > 0) w.da += 4;
    if (IsNaval(d) && ac == kClassSubmarine && ClassRange(dc, ac) == 255) w.da = 0;
  }

  // The defender's defence value.
  if (w.closeCombat) {
    w.dd = U(d, UnitField::CloseDefence);
  } else {
    w.dd = IsAir(a) ? U(d, UnitField::AirDefence) : U(d, UnitField::GroundDefence);
  }
  // A defender out of ammunition loses the benefit of its stars, while the attacker's stars count
  // in ad regardless.
  if (U(d, UnitField::Ammo) > 0) w.dd += w.defStars;
  if (att_on_water && ac != kClassFortification) w.dd += 4;
  if (kind == kAttackSurprised) {
    w.dd += 4;
    const int eqp = U(d, UnitField::Equipment);
    // In an ambush such a unit fights with a strength of 5 or 10 instead of its own. Only the
    // working value changes, not the unit's record.
    if (U(d, UnitField::MaxStrength) == 1 && (eqp == BuildEqp3 || eqp == BuildEqp4)) {
      if (ac == kClassLtCapitalShip) {
        w.defStrength = 5.0f;
      } else if (w.da > 0) {
        w.defStrength = 10.0f;
      }
    }
  }
  if (IsCombatEng(a) == 0) {
    // Entrenchment counts in whole tens: 47 adds 4, or 2 against infantry. Combat engineers cancel
    // it altogether.
    const int entrench = U(d, UnitField::Entrenchment) / 10;
    w.dd += ac == kClassInfantry ? entrench / 2 : entrench;
  }
  if (IsNaval(d) && !IsAir(a) && !IsNaval(a)) w.dd += 8;
  if (WeatherCounts(w)) w.dd += w.weatherMod;
  if (dc == kClassInfantry && ac == kClassAntiTank) w.dd += 2;

  // Aircraft in poor and bad weather.
  if (IsAir(a) || IsAir(d)) {
    // Division drops the remainder, so an attack value of 7 falls to 3 in poor sky and to 1 in bad
    // sky. The defence values stay as they are.
    if (SkyPoor(CurWeather)) {
      w.aa /= 2;
      w.da /= 2;
    } else if (SkyBad(CurWeather)) {
      w.aa /= 4;
      w.da /= 4;
    }
  }

  // Land units caught at sea.
  if (SurfaceUnitAtSea(d)) {
    // The unit at sea is not marked down; its opponent's attack and defence go up instead, by less
    // if the unit is a bridging engineer.
    const int b = IsBridgingEng(d) ? 2 : 4;
    if (w.aa > 0) w.aa += b;
    w.ad += b;
  }
  if (SurfaceUnitAtSea(a)) {
    const int b = IsBridgingEng(a) ? 2 : 4;
    if (U(d, UnitField::Ammo) > 0 && w.distance <= w.returnRange) w.da += b;
    w.dd += b;
  }

  // Fire at range: line of sight, or the naval gunnery falloff.
  if (w.distance > 1) {
    // Mode 0 leaves the values undiminished by distance. A naval attacker on a target that is not
    // naval gets mode 2 whatever its class.
    int mode = (ac == kClassArtillery || ac == kClassAirDefense || ac == kClassFortification) ? 0 : 1;
    if (TargetTypeOf(a) == kTargetNaval && TargetTypeOf(d) != kTargetNaval) mode = 2;
    if (mode == 1) {
      TraceLineOfSight(U(a, UnitField::Col), U(a, UnitField::Row), U(d, UnitField::Col), U(d, UnitField::Row), w.alos, w.dlos);
      // An alos of 2 at distance 3 makes a divisor of 5, so an aa of 15 drops to 3. A sum of 0
      // becomes 1 to keep the division valid.
      w.alos += w.distance;
      if (w.alos == 0) w.alos = 1;
      w.aa /= w.alos;
      w.dlos += w.distance;
      if (w.dlos == 0) w.dlos = 1;
      if (dc != kClassFortification && dc != kClassArtillery) w.da /= w.dlos;
    } else if (mode == 2) {
      // Each hex beyond the first costs both sides a point: distance 4 takes off 3. A da pushed to
      // 0 or below means no return fire.
      w.aa += 1 - w.distance;
      w.da += 1 - w.distance;
    }
    if (kind == kEstimateAdjacent) w.distance = 0;
  }

  // Terrain multipliers, level-bomber altitude, hatred.
  if (CombatSystem == 1 && CombatModTable.InBounds(def_terrain, ac) && CombatModTable.InBounds(def_terrain, dc)) {
    // The table holds tenths: 15 turns an aa of 9 into 135 / 10 = 13. The product is cut to 16
    // bits before the division, so it must not exceed 32767.
    w.aa = platform::basic::Wrap16(CombatModTable(def_terrain, ac) * w.aa) / 10;
    w.da = platform::basic::Wrap16(CombatModTable(def_terrain, dc) * w.da) / 10;
  }
  int bomber = 0;
  if (ac == kClassLevelBomber) bomber = a;
  // If both are level bombers, the defender's mission decides the single term that goes to both
  // sides.
  if (dc == kClassLevelBomber) bomber = d;
  if (bomber != 0) {
    const int term = AltitudeTerm(U(bomber, UnitField::Mission), w.weatherMod);
    w.ad += term;
    w.dd += term;
  }
  const int an = U(a, UnitField::Nation), dn = U(d, UnitField::Nation);
  // The relation is read separately in each direction, so one side alone may gain. Halves go to
  // even: 3 becomes 4, and 5 becomes 8.
  if (NationalMod.InBounds(an, dn) && NationalMod(an, dn) == -200) w.aa = Round(w.aa * 1.5);
  if (NationalMod.InBounds(dn, an) && NationalMod(dn, an) == -200) w.da = Round(w.da * 1.5);

  // Flanks: a defender attacked from many sides loses initiative. A unit attacked on
  // its own hex (an aircraft over its target) has no direction to count.
  if (real) {
    // A direction counts once the attacking strength tallied from it reaches the defender's:
    // against strength 8, earlier attacks of 5 and 4 from one side cost one point of initiative.
    // The present attack is tallied after the count and matters only to later ones.
    int flanked = 0;
    for (int f = FieldNumber(UnitField::AttackTallyFirst); f <= FieldNumber(UnitField::AttackTallyLast); ++f)
      if (U(d, f) >= U(d, UnitField::Strength)) ++flanked;
    w.defInit -= flanked;
    if (w.flankDirection >= 1 && w.flankDirection <= 6)
      Add(d, AttackTallyField(w.flankDirection), U(a, UnitField::Strength));
  }

  // After six fires nothing is left of da, and the defender can no longer answer.
  if (U(d, UnitField::Fired) > 0) w.da = Round(w.da - w.da * static_cast<double>(U(d, UnitField::Fired)) / 6.0);
  // Artillery caught adjacent fights as anti-tank (its class comes back after the fire).
  if (dc == kClassArtillery && w.distance == 1) U(d, UnitField::Class) = kClassAntiTank;

  if (AITurnRunning == 0) {
    SetTraceLabelCaption("aa:" + Str(w.aa) + " ad:" + Str(w.ad) + " da:" + Str(w.da) + " dd:" + Str(w.dd) +
                         " alos:" + Str(w.alos) + " dlos:" + Str(w.dlos));
  }

  // The shots read the defender's class afresh, so an artillery unit changed above is looked up as
  // anti-tank in the fire type table.
  Exchange(w, kind).Run();
}

}  // namespace game::combat
