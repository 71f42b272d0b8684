// The alliance and war decisions of the diplomacy phase: lone computer nations join the
// acting nation's alliance, human-led nations are invited, alliances are offered and
// broken, and computer nations weigh a war against the acting nation.

#include <string>

#include "game/commands/question_window.h"
#include "game/rules/diplomacy.h"
#include "game/rules/diplomacy_steps.h"
#include "game/rules/strategic_rules.h"
#include "game/setup/scenario_state.h"
#include "game/world/engine.h"
#include "game/world/game_state.h"
#include "game/world/map_state.h"
#include "game/world/nation_state.h"
#include "game/world/objective_fields.h"
#include "platform/basic/random.h"

namespace game {

using namespace diplomacy;
using platform::basic::Roll;

namespace {

// Turns before the alliance may invite the same nation again.
constexpr int kInvitationWait = 30;

long long Production(int n) {
  return NationProduction.InBounds(n) ? NationProduction(n) : 0;
}

// Asks the question window with the code and the texts already set; true on yes.
bool Ask(int code) {
  LastAnswer = 0;
  DialogMode = static_cast<int16_t>(code);
  ShowQuestionWindow();
  DialogMode = 0;
  return LastAnswer == 1;
}

void JoinSide(int n, int side) {
  DialogText = NationName(n) + " joins the " + SideName(side);
  NewsKind = 0;
  NewsFlash(DialogText);
  NationSide(n) = static_cast<uint8_t>(side);
  LogSideChange(n);
}

// 16. A lone computer nation with a common enemy joins C's alliance.
void LoneNationJoins(int C, int n) {
  if (PoliticalAI(n) == 0 || !StandsAlone(n) || AtWar(n, C) || NationalMod(n, C) < 0) return;
  bool join = false;
  for (int k = 1; k <= NationCount && !join; ++k) join = AtWar(n, k) != 0 && AtWar(C, k) != 0;
  if (!join) return;
  for (int k = 1; k <= NationCount; ++k) {
    if (AtWar(k, C) == 0) continue;
    const int t = TruceTurn(n, k);
    if ((t > 0 && TurnNumber < t) || NationalMod(n, k) > NationalMod(n, C)) return;
  }
  const int side = SideOf(C);
  // Nor does it join when the wars it would carry over, either way, meet a truce of its
  // own or of a member of the side: a truce holds through an alliance's choices.
  if (SideChangeMeetsTruce(n, side)) return;
  if (PeoplePlay(side)) {
    PeaceNation1 = static_cast<int16_t>(n);
    PeaceNation2 = static_cast<int16_t>(side);
    if (!Ask(kQuestionMilitaryAlliance)) {
      NationAggrieved(n) = 1;
      for (int k = 1; k <= NationCount; ++k)
        if (SideOf(k) == side) NationalMod(n, k) = -100;
      return;
    }
  }
  JoinSide(n, side);
}

// 17. The alliance invites a human-led nation of another side (once in 30 turns).
void InviteHumanNation(int C, int n) {
  if (!ScenarioBytes.InBounds(n) || ScenarioBytes(n) != 0 || SideOf(n) == 0 || PoliticalAI(n) != 0)
    return;
  const int side = SideOf(C);
  if (SideOf(n) == side) return;
  bool ok = true;
  for (int k = 1; k <= NationCount && ok; ++k)
    if (SideOf(k) == side && (AtWar(n, k) == 1 || NationalMod(k, n) < 0)) ok = false;
  if (ok && AtWar(C, n) == 0)
    for (int k = 1; k <= NationCount && ok; ++k)
      if (Production(k) > 0 && ((AtWar(C, k) == 1) != (AtWar(n, k) == 1))) ok = false;
  if (!ok) return;
  DialogText = "The " + (SideName.InBounds(CurSide) ? SideName(CurSide) : std::string()) +
               " Alliance \rInvites " + NationName(n) + " to Join them.";
  if (Ask(kQuestionAlliance)) JoinSide(n, side);
  ScenarioBytes(n) = kInvitationWait;
}

// An objective of C's homeland held by a nation that n is at war with.
bool AtWarWithHolderOfHome(int n, int C) {
  for (int r = 1; r <= ObjectiveCount; ++r) {
    const int o = Objectives(r, ObjectiveField::OwnerNation);
    if (Objectives(r, ObjectiveField::HomeNation) == C && o != C && IsNation(o) && AtWar(n, o) == 1)
      return true;
  }
  return false;
}

bool AtWarWithAnybody(int n) {
  for (int k = 1; k <= NationCount; ++k)
    if (AtWar(n, k)) return true;
  return false;
}

long long Strength(int k) {
  return Production(k) + (ResearchPurchases.InBounds(k) ? ResearchPurchases(k) : 0);
}

}  // namespace

namespace diplomacy {

void JoinAndInviteSteps() {
  const int C = CurNation;
  if (!OnAllianceSide(C)) return;
  for (int n = 1; n <= NationCount; ++n) {
    LoneNationJoins(C, n);
    InviteHumanNation(C, n);
  }
}

void AllianceOfferStep() {
  const int C = CurNation;
  for (int n = 1; n <= NationCount; ++n) {
    if (Allied(n, C) || AtWar(n, C) || PoliticalAI(n) != 1 || SideOf(n) == 0) continue;
    const int a = Roll(100) + NationalMod(n, C);
    const int b = Roll(100) + NationalMod(C, n);
    if (a <= 99 || b <= 99) continue;
    bool ok = true;
    for (int k = 1; k <= NationCount && ok; ++k)
      if (AtWar(k, n) == 1 && Allied(k, C) == 1) ok = false;
    if (ok && PoliticalAI(C) == 0) {
      PeaceNation1 = static_cast<int16_t>(n);
      PeaceNation2 = static_cast<int16_t>(C);
      DialogText = NationName(n) + " offers an Alliance to " + NationName(C);
      if (!Ask(kQuestionAlliance)) {
        ok = false;
        AddNationalMod(n, C, -Roll(6));
      }
    }
    if (AtWarWithHolderOfHome(n, C)) ok = false;
    if (!AtWarWithAnybody(C) && AtWarWithAnybody(n)) ok = false;
    if (!ok) continue;
    if (Allied(n, C) == 0) {
      WriteDiplomacyLog(n, C, kLogAllies);
      WriteDiplomacyLog(C, n, kLogAllies);
    }
    SetAllied(n, C, 1);
  }
}

void BrokenAllianceStep() {
  const int C = CurNation;
  for (int n = 1; n <= NationCount; ++n) {
    if (SideOf(n) == SideOf(C) || PoliticalAI(n) == 0 || Allied(C, n) != 1) continue;
    if (TruceHoldsThrough(n, C) || NationalMod(n, C) >= 0) continue;
    WriteDiplomacyLog(n, C, kLogBreaksAlliance);
    SetAllied(n, C, 0);
  }
}

void WarDeclarationStep(WarRecord& record) {
  const int16_t C = CurNation;
  const int dice = Roll(10);
  if (TurnNumber % 10 != 0 && TurnNumber != 1 && dice != 1) return;
  const int T = OnAllianceSide(C) ? 200 : 100;
  for (int16_t n = 1; n <= NationCount; ++n) {
    if (TruceBarsWar(n, C) || AtWar(n, C) || Allied(n, C) || PoliticalAI(n) != 1 || SideOf(n) == 0)
      continue;
    const int roll = Roll(T);
    long score = roll + NationalMod(n, C) + 1;
    for (int k = 1; k <= NationCount; ++k)
      if (Allied(n, k) == 1 && Allied(k, C) == 1 && SideOf(k) == SideOf(C)) score += 10;
    if (PoliticalStatus(n) < 0 && roll > 1) score += -PoliticalStatus(n);
    if (score > 1) continue;
    int16_t a = n, b = C, result = 0;
    ConsiderWarDeclaration(a, b, result);
    if (result != 1) continue;
    int declarer = n, victim = C;
    DeclareWar(declarer, victim);
    record(n, C) = record(C, n) = 1;
  }
}

}  // namespace diplomacy

void ConsiderWarDeclaration(int16_t& a, int16_t& b, int16_t& result) {
  result = 1;
  if (ScenarioType == 2) return;
  int held = 0, homeHeld = 0;
  for (int r = 1; r <= ObjectiveCount; ++r)
    if (Objectives(r, ObjectiveField::OwnerNation) == b) {
      ++held;
      if (Objectives(r, ObjectiveField::HomeNation) == a) ++homeHeld;
    }
  if (held == 0 || (Production(a) == 0 && homeHeld == 0)) {
    result = 0;
    return;
  }
  // Wide sums: production and research of many nations exceed 16 bits.
  long long forWar = Strength(a), against = 0;
  for (int k = 1; k <= NationCount; ++k) {
    if (AtWar(k, b) == 1) forWar += Strength(k);
    if (AtWar(k, a) == 1 || SideOf(k) == SideOf(b)) against += Strength(k);
  }
  if (against == 0) against = 1;
  const double ratio = static_cast<double>(forWar) / static_cast<double>(against);
  if (ratio >= 3) return;
  const int t = RoundHalfEven(ratio * 100);
  if (Roll(100) > t) result = 0;
}

}  // namespace game
