// The attack procedure: every attack of one unit on another, by a player or by the
// computer opponent, and every estimate of an attack's outcome.

#include "game/combat/attack.h"

#include <string>
#include <utility>

#include "game/combat/attack_work.h"
#include "game/combat/combat_helpers.h"
#include "game/combat/combat_records.h"
#include "game/combat/game_state_keeper.h"
#include "game/combat/stack_combat.h"
#include "game/combat/support_fire.h"
#include "game/commands/orders.h"
#include "game/commands/question_codes.h"
#include "game/commands/question_window.h"
#include "game/opponent/opponent.h"
#include "game/rules/diplomacy.h"
#include "game/rules/strategic_rules.h"
#include "game/setup/scenario_state.h"
#include "game/view/map_view.h"
#include "game/world/engine.h"
#include "game/world/game_state.h"
#include "game/world/hex_geometry.h"
#include "game/world/hex_stacks.h"
#include "game/world/nation_state.h"
#include "game/world/options_state.h"
#include "game/world/purchase_lists.h"
#include "game/world/zones_of_control.h"
#include "platform/basic/strings.h"

namespace game {

std::function<void(int attacker, int defender, int kind)> AttackWatcher;
bool EncounterOnTheMove = false;

namespace {

using combat::AttackWork;
using combat::U;
using namespace combat;

constexpr int kAnswerNo = 0;

bool NationIsHuman(int nation) { return NationAI.InBounds(nation) && NationAI(nation) == 0; }
bool NationIsComputer(int nation) { return NationAI.InBounds(nation) && NationAI(nation) > 0; }
bool NationOnHumanSide(int nation) {
  const int side = SideOfNation(nation);
  return SideIsAI.InBounds(side) && SideIsAI(side) == 0;
}

void MarkSeen(int col, int row) {
  if (SpotMap.InBounds(0, col, row)) SpotMap(0, col, row) = 1;
}

// An air strike by a stack of air units of a human side sets StackedAirStrikeSeen.
void NoteStackedAirStrike(int a, int d) {
  if (AITurnRunning != 0 || SideIsComputer(CurSide) || StackedAirStrikeSeen != 0) return;
  if (!IsAir(a) || IsAir(d)) return;
  int count = 1;
  WalkStack(FirstUnitInStack(kLayerAir, U(a, UnitField::Col), U(a, UnitField::Row)), [&](int u) {
    if (u != CurUnit && U(u, UnitField::Side) == CurSide && U(u, UnitField::Fired) > 0) ++count;
  });
  if (count > 1) StackedAirStrikeSeen = 1;
}

void PresentAttack(AttackWork& w, int kind) {
  const int a = w.attacker, d = w.defender;
  if (AITurnRunning == 0) BlitPic1();
  w.keptCaptionColour = PhaseCaptionColour();
  UndoBlocked = 1;
  if (NationOnHumanSide(U(d, UnitField::Nation))) {
    MarkSeen(U(a, UnitField::Col), U(a, UnitField::Row));
    MarkSeen(U(d, UnitField::Col), U(d, UnitField::Row));
  }
  U(a, UnitField::Spotted) = 1;
  if (U(d, UnitField::Spotted) < 1) {
    U(d, UnitField::Spotted) = 1;
    MarkUnitZOC(U(d, UnitField::StackLayer), U(d, UnitField::Col), U(d, UnitField::Row), d);
  }
  // The map goes to the fight where the person in front of it sees it: the attacker's
  // hex, else the target's; a fight out of the person's sight leaves the view alone.
  int col = U(a, UnitField::Col), row = U(a, UnitField::Row);
  if ((kind == kAttackSurprised || NationIsComputer(CurNation)) &&
      ChooseHexShownToThePerson(col, row, U(d, UnitField::Col), U(d, UnitField::Row))) {
    Center_Hex(col, row);
    RedrawBuffers();
  }
  if (NationIsHuman(U(d, UnitField::Nation))) U(d, UnitField::Orders) = 0;
}

void AskKamikaze(AttackWork& w) {
  const int a = w.attacker, d = w.defender;
  const int nation = U(a, UnitField::Nation);
  if (!NationName.InBounds(nation) || platform::basic::UCase(NationName(nation)) != "JAPAN") return;
  if (TargetTypeOf(d) != kTargetNaval || TargetTypeOf(a) != kTargetAir || KamikazeMode != -1) return;
  DialogMode = kQuestionKamikaze;
  ShowQuestionWindow();
  w.kamikazeAnswer = LastAnswer;
  DialogMode = 0;
  if (w.kamikazeAnswer == 1) {
    Set(a, UnitField::NavalAttack, U(a, UnitField::NavalAttack) * 2);
    if (U(d, UnitField::AirDefence) > U(a, UnitField::NavalAttack)) U(a, UnitField::NavalAttack) = U(d, UnitField::AirDefence);
  }
}

// A defender of a nation not at war with the attacker's, which a running truce binds the
// attacker's nation to spare.
bool TruceSparesDefender(int a, int d) {
  const int an = U(a, UnitField::Nation), dn = U(d, UnitField::Nation);
  if (!AtWar.InBounds(an, dn) || AtWar(an, dn) != 0 || U(d, UnitField::Equipment) == BuildEqp4) return false;
  return TruceBarsWar(an, dn);
}

// The political rules of attacking a nation not at war; false when the player
// declined the attack.
bool ApplyPoliticalRules(int a, int d, int kind) {
  const int an = U(a, UnitField::Nation), dn = U(d, UnitField::Nation);
  if (!AtWar.InBounds(an, dn) || AtWar(an, dn) != 0 || U(d, UnitField::Equipment) == BuildEqp4) return true;
  // The computer does not break a running truce by an attack (nor begins one, above).
  if (AITurnRunning != 0 && TruceSparesDefender(a, d)) return false;
  if (AITurnRunning == 0) {
    if (!PoliticalAI.InBounds(CurNation) || PoliticalAI(CurNation) == 0) {
      DialogMode = kQuestionAttackNeutral;
      ShowQuestionWindow();
      DialogMode = 0;
      if (LastAnswer == kAnswerNo) return false;
    } else {
      NewsKind = 1;
      NewsFlash("You have initiated an attack that the Political Commander has not authorised.");
      if (PoliticalStatus.InBounds(CurNation)) PoliticalStatus(CurNation) -= 100;
      PoliticalAI(CurNation) = 0;
      NewsKind = 0;
      NewsFlash("Political control transferred to Human.");
    }
  }
  if (kind != kAttackSurprised) {
    int attackerNation = an, defenderNation = dn;
    if (AITurnRunning == 0)
      PersonDeclaresWar(attackerNation, defenderNation);
    else
      DeclareWar(attackerNation, defenderNation);
  }
  return true;
}

// A submarine outside a port may slip away; returns true when it did.
bool SubmarineEvades(int a, int d) {
  if (ClassOf(d) != kClassSubmarine || U(d, UnitField::Equipment) == BuildEqp4) return false;
  if (TerrainAt(U(d, UnitField::Col), U(d, UnitField::Row)) == kTerrainPort) return false;
  int r = Roll(6);
  if (r == 6) return false;
  r += Stars(a) - Stars(d);
  if (ClassOf(a) == kClassFighter) r -= 1;
  if (ClassOf(a) == kClassLtCapitalShip) r += 1;
  if (r > 3) return false;
  // The sound and the line tell of the submarine only where the person sees its hex.
  const bool shown = MapShowsHexToThePerson(U(d, UnitField::Col), U(d, UnitField::Row));
  if (shown) PlaySoundEffect("\\sounds\\1223.wav");
  U(a, UnitField::Fired) = 1;
  SpendAmmunition(a);
  if (shown) SetMessageLine("Submarines Evade Contact");
  RedrawHexInView(U(a, UnitField::Col), U(a, UnitField::Row));
  if (shown) Pause(100);
  return true;
}

void DefenderSupportFire(AttackWork& w, int kind) {
  const int a = w.attacker, d = w.defender;
  const bool a_air = IsAir(a), d_air = IsAir(d);
  if (!a_air && !d_air && !IsNaval(a) && !IsNaval(d)) {
    const int ac = ClassOf(a);
    if ((ac != kClassArtillery && ac != kClassFortification) || (ac == kClassFortification && w.distance == 1))
      ArtillerySupportFire(a, d, w.attHits, w.attSupp, kind);
  }
  if (!d_air && a_air) {
    AirDefenceSupportFire(a, d, w.attHits, w.attSupp, kind);
    FighterCoverFire(a, d, w.attHits, w.attSupp, kind);
  }
  if (a_air && d_air && ClassOf(d) != kClassFighter) FighterCoverFire(a, d, w.attHits, w.attSupp, kind);
}

void WriteEstimate(const AttackWork& w, int& attacker, int& defender) {
  const float att_left = w.attStrength < 0 ? 0 : w.attStrength;
  const float def_left = w.defStrength < 0 ? 0 : w.defStrength;
  attacker = std::max(0, Round(w.keptAttStrength - att_left + 1) - 1);
  defender = static_cast<int>(platform::basic::Int(w.keptDefStrength - def_left));
}

}  // namespace

void DoAttack(int& attacker, int& defender, int& kind) {
  platform::basic::Randomize();
  AttackWork w;
  w.attacker = attacker;
  w.defender = defender;
  const int a = attacker, d = defender;
  const bool estimate = kind >= 10;
  w.keptAttStrength = U(a, UnitField::Strength);
  w.keptDefStrength = U(d, UnitField::Strength);
  w.keptDefClass = U(d, UnitField::Class);
  w.attStrength = static_cast<float>(w.keptAttStrength);
  w.defStrength = static_cast<float>(w.keptDefStrength);

  // Guards: units that do not fight, units that may not fire, one side on both ends.
  // An estimate changes no unit, so it only reports that nothing would happen.
  bool fights = true;
  if (ClassOf(a) == kClassNonCombat) {
    if (estimate) {
      attacker = defender = 0;
      return;
    }
    U(a, UnitField::Fired) = 1;
    fights = false;
  }
  if (fights && !estimate) {
    if (kind == kAttackNormal &&
        ((ClassOf(a) == kClassArtillery && U(a, UnitField::Moved) == 1) || U(a, UnitField::Fired) > 0))
      fights = false;
    if ((kind == kAttackNormal || kind == kAttackSurprised) && U(a, UnitField::Side) == U(d, UnitField::Side))
      fights = false;
    // The computer does not break a running truce by an attack: it makes none, and
    // nothing of it is shown.
    if (AITurnRunning != 0 && TruceSparesDefender(a, d)) fights = false;
  }
  if (!fights) {
    CloseAttack(w, kind);
    return;
  }
  AIDelay = 0;
  if (!estimate && U(a, UnitField::MoveMode) == kMoveModeRail) {
    U(a, UnitField::Fired) = 1;
    CloseAttack(w, kind);
    return;
  }

  if (!estimate) {
    if (AttackWatcher) AttackWatcher(a, d, kind);
    NoteStackedAirStrike(a, d);
    PresentAttack(w, kind);
    if (AITurnRunning == 0) AskKamikaze(w);
  }

  if (WeatherRules == 1 && WeatherMap.InBounds(U(d, UnitField::Col), U(d, UnitField::Row))) {
    CurWeather = WeatherMap(U(d, UnitField::Col), U(d, UnitField::Row));
    GroundCondition = static_cast<uint8_t>(CurWeather / 8);
  }
  w.weatherMod = WeatherRules == 1 && SkyBad(CurWeather) ? 3 : 0;

  if (!estimate) {
    FacingFlag = 1;
    w.flankDirection = FaceEachOther(a, d);
    if (!ApplyPoliticalRules(a, d, kind)) return;
    if (SubmarineEvades(a, d)) kind = kAttackEvaded;
    RedrawBuffers();
    if (kind == kAttackEvaded) {
      CloseAttack(w, kind);
      return;
    }
  }

  w.distance = kind == kEstimateAdjacent ? 1 : UnitDistance(a, d);
  w.returnRange = std::max<int>(U(d, UnitField::WeaponRange), ClassRange(ClassOf(d), ClassOf(a)));
  if (w.returnRange == 255) w.returnRange = 1;

  bool fire_done = false;
  if (kind != kAttackSurprised) {
    DefenderSupportFire(w, kind);
    w.attStrength -= w.attHits;
    fire_done = w.attStrength <= 0;
  }

  if (!fire_done && CombatSystem == 2 && kind < 10 && kind != kAttackSurprised &&
      TargetTypeOf(a) != kTargetNaval && TargetTypeOf(d) != kTargetNaval) {
    // Under Stack Combat the support fire is a volley that takes its losses at once; an
    // attacker it destroyed fights no battle.
    if (U(a, UnitField::Strength) > 0) FightBattle(a, d, kind);
    return;
  }

  if (!fire_done && ((ClassOf(a) == kClassArtillery && w.distance > 1) || (ClassOf(a) == kClassAirDefense && IsAir(d)))) {
    CalcAttackLosses(a, d, w.defHits, w.defSupp, kind);
    w.defStrength -= w.defHits;
    fire_done = true;
  }

  if (!fire_done) {
    if (!estimate) {
      w.critAtt = a;
      w.critDef = d;
      RollRandomLosses(w.critAtt, w.critDef);
      if (w.distance > w.returnRange) w.critAtt = 0;
    }
    FireExchange(w, kind);
  }

  U(d, UnitField::Class) = static_cast<int16_t>(w.keptDefClass);
  if (estimate) {
    WriteEstimate(w, attacker, defender);
    return;
  }
  ApplyAttackResults(w, kind);
}

}  // namespace game

namespace game {

namespace {

// The keepers alive now: only the outermost keeps the game.
int previewsRunning = 0;

}  // namespace

PreviewLeavesNoTrace::PreviewLeavesNoTrace() {
  if (previewsRunning++ == 0) kept_ = std::make_unique<GameStateKeeper>();
}

PreviewLeavesNoTrace::~PreviewLeavesNoTrace() {
  kept_.reset();
  --previewsRunning;
}

int PreviewKeepersAlive() {
  return previewsRunning;
}

void PreviewAttack(int& attacker, int& defender) {
  const PreviewLeavesNoTrace keep;
  int kind = kEstimateAtDistance;
  DoAttack(attacker, defender, kind);
}

}  // namespace game
