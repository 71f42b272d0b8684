// The diplomacy phase of the acting nation: upkeep of relations, foreign troops on its
// home land, the state of its homeland, then the alliance, war and surrender steps.

#include <algorithm>
#include <string>
#include <vector>

#include "game/commands/question_window.h"
#include "game/rules/diplomacy.h"
#include "game/rules/diplomacy_steps.h"
#include "game/rules/strategic_rules.h"
#include "game/setup/scenario_state.h"
#include "game/view/map_view.h"
#include "game/world/engine.h"
#include "game/world/equipment_fields.h"
#include "game/world/game_state.h"
#include "game/world/map_state.h"
#include "game/world/nation_state.h"
#include "game/world/war_and_truce.h"
#include "game/world/objective_fields.h"
#include "game/world/options_state.h"
#include "game/world/unit_state.h"
#include "platform/basic/random.h"

namespace game {

using namespace diplomacy;
using platform::basic::Roll;

namespace {

std::vector<int> StepTrace;

void Step(int n) {
  StepTrace.push_back(n);
}

int Production(int n) {
  return NationProduction.InBounds(n) ? NationProduction(n) : 0;
}

// 3. Nations standing alone may turn on a human alliance that is stronger than its
// enemies.
void RandomHostility(int C) {
  if (Roll(10) > 5) return;
  if (!PeoplePlay(SideOf(C)) || NationAI(C) != 0) return;
  long long friends = 0, enemies = 0;
  for (int n = 1; n <= NationCount; ++n) {
    if (Allied(n, C)) friends += Production(n);
    if (AtWar(n, C)) enemies += Production(n);
  }
  for (int draw = 0; draw < 4 && enemies < friends; ++draw) {
    int t = Roll(NationCount);
    if (Production(t) <= 0 || !StandsAlone(t) || PoliticalAI(t) == 0 || AtWar(t, C) ||
        TruceBarsWar(t, C))
      continue;
    if (Allied(t, C) == 0) {
      int c = C;
      DeclareWar(t, c);
      enemies += Production(t);
    } else {
      AddNationalMod(t, C, -1);
    }
  }
}

// 4. The reseed and the one scripted date of the phase.
void ReseedAndDateEvent() {
  platform::basic::Randomize();
  CurUnit = 0;
  if (ScenarioFile == "Europe.scn" && GameMonth == 12 && GameDay == 7 && GameYear == 1941) {
    DialogText = "USA is at war with Japan!";
    NewsKind = 0;
    NewsFlash(DialogText);
  }
}

int Landmass(int col, int row) {
  return OnMap(col, row) ? HexLandmass(col, row) : -1;
}

// 5. Foreign troops of a nation neither allied nor at war with C on a land mass whose
// objectives are all C's.
void ForeignTroops(int C) {
  for (int r = 1; r <= ObjectiveCount; ++r) {
    if (Objectives(r, ObjectiveField::OwnerNation) != C) continue;
    const int L = Landmass(Objectives(r, ObjectiveField::Col), Objectives(r, ObjectiveField::Row));
    if (L < 0) continue;
    bool allMine = true;
    for (int q = 1; q <= ObjectiveCount && allMine; ++q)
      if (Landmass(Objectives(q, ObjectiveField::Col), Objectives(q, ObjectiveField::Row)) == L &&
          Objectives(q, ObjectiveField::OwnerNation) != C)
        allMine = false;
    if (!allMine) continue;
    for (int16_t u = 1; u <= UnitCount; ++u) {
      int v = UnitData(u, UnitField::Nation);
      if (!IsNation(v) || Allied(v, C) || AtWar(v, C)) continue;
      if (UnitData(u, UnitField::Strength) <= 0 || UnitData(u, UnitField::TargetType) >= kTargetAir)
        continue;
      if (UnitData(u, UnitField::MapPresence) < kOnMap) continue;
      if (Landmass(UnitData(u, UnitField::Col), UnitData(u, UnitField::Row)) != L) continue;
      // Troops left on C's land after a peace wait out the truce, a person's as the
      // computer's: while it runs nobody is asked to choose war or internment.
      if (TruceBarsWar(v, C)) continue;
      if (PeoplePlay(SideOf(v))) {
        int16_t unit = u, territory = static_cast<int16_t>(C);
        NeutralTerritory(unit, territory);
      } else {
        int c = C;
        DeclareWar(v, c);
      }
    }
  }
}

// 6. The nations of one side are allied and at peace.
void AllySides() {
  for (int n = 1; n <= NationCount; ++n)
    for (int k = 1; k <= NationCount; ++k)
      if (SideOf(n) != 0 && SideOf(n) == SideOf(k)) {
        SetAllied(n, k, 1);
        SetAtWar(n, k, 0);
      }
}

// 8. Nations without a side have no relations; every nation is its own ally.
void ClearSidelessRelations() {
  for (int n = 1; n <= NationCount; ++n)
    if (SideOf(n) == 0)
      for (int k = 0; k <= NationCount; ++k) {
        SetAllied(n, k, 0);
        SetAtWar(n, k, 0);
      }
  for (int n = 1; n <= NationCount; ++n) {
    SetAtWar(n, n, 0);
    Allied(n, n) = 1;
  }
}

// 9. C's partners get back the objectives of their home nation that C holds.
void HandBackHomeObjectives(int C) {
  for (int r = 1; r <= ObjectiveCount; ++r) {
    if (Objectives(r, ObjectiveField::OwnerNation) != C) continue;
    const int h = Objectives(r, ObjectiveField::HomeNation);
    if (h == C) continue;
    for (int k = 1; k <= NationCount; ++k) {
      if (k == C || SideOf(k) != SideOf(C) || NationHome(k) != h) continue;
      const int col = Objectives(r, ObjectiveField::Col), row = Objectives(r, ObjectiveField::Row);
      if (OnMap(col, row)) HexOwner(col, row, 0) = static_cast<uint8_t>(k);
      Objectives(r, ObjectiveField::OwnerNation) = static_cast<int16_t>(k);
      Objectives(r, ObjectiveField::OwnerSide) = static_cast<int16_t>(SideOf(k));
      AddNationalMod(k, C, 1);
    }
  }
}

// 10. C's grievance against the holders of its home objectives; the attitude floor.
std::vector<int> Grievances(int C) {
  std::vector<int> count(static_cast<size_t>(NationCount) + 1, 0);
  if (ScenarioType == 1) {
    for (int r = 1; r <= ObjectiveCount; ++r) {
      const int o = Objectives(r, ObjectiveField::OwnerNation);
      if (Objectives(r, ObjectiveField::HomeNation) == C && o != C && IsNation(o)) ++count[o];
    }
    for (int o = 1; o <= NationCount; ++o) AddNationalMod(C, o, -count[o]);
  }
  for (int x = 0; x <= NationCount; ++x)
    for (int y = 0; y <= NationCount; ++y)
      if (NationalMod(x, y) < -200) NationalMod(x, y) = -200;
  return count;
}

// 11. A lone occupied nation sympathises with the nations that leave it alone.
void Sympathy(int C, const std::vector<int>& grievance) {
  int top = 0;
  for (int n = 1; n <= NationCount; ++n)
    if (Production(n) > 0 && (top == 0 || Production(n) > Production(top))) top = n;
  if (top == 0 || PoliticalAI(top) != 0 || NationAI(top) != 0 || TacticalAI(top) != 0) return;
  if (grievance[top] <= 0 || !StandsAlone(C)) return;
  for (int n = 1; n <= NationCount; ++n)
    if (n != top && PoliticalAI(n) > 0 && grievance[n] == 0 && AtWar(n, C) == 0)
      NationalMod(C, n) = std::max<int16_t>(NationalMod(C, n), 5);
}

// 12. The share of its homeland that C holds sets its political status.
void StatusFromHomeland(int C) {
  int total = 0, held = 0;
  for (int r = 1; r <= ObjectiveCount; ++r)
    if (Objectives(r, ObjectiveField::HomeNation) == NationHome(C)) {
      ++total;
      if (Objectives(r, ObjectiveField::OwnerNation) == C) ++held;
    }
  if (total == 0) total = 1;
  if (held == 0) held = 1;
  AddPoliticalStatus(C, -RoundHalfEven(100.0 - (100.0 / total) * held));
  PoliticalStatus(C) = std::clamp<int16_t>(PoliticalStatus(C), -100, 100);
}

// 13. Every fifth turn: goodwill is returned, and allies' enemies are regarded worse.
void Reciprocity(int C) {
  if (TurnNumber % 5 != 0 || PoliticalStatus(C) < 0) return;
  for (int n = 1; n <= NationCount; ++n) {
    if (SideOf(n) == SideOf(C)) continue;
    if (NationalMod(n, C) > 0 && NationalMod(C, n) < 10) AddNationalMod(C, n, 1);
    if (Allied(C, n) && PoliticalStatus(n) < 0)
      for (int k = 1; k <= NationCount; ++k)
        if (NationalMod(C, k) > -5 && AtWar(n, k) && !Allied(C, k) && !AtWar(C, k))
          AddNationalMod(C, k, -1);
  }
}

// 14. A nation at war that has lost all its production.
void NoProductionLeft(int C) {
  if (Production(C) >= 1 || NationHome(C) != C || TurnNumber <= 0) return;
  for (int n = 1; n <= NationCount; ++n)
    if (AtWar(C, n)) {
      WriteDiplomacyLog(C, C, kLogNoProduction);
      return;
    }
}

// 15. Partners of one side regard each other at 0 or better.
void PartnersNotHostile() {
  for (int n = 1; n <= NationCount; ++n)
    for (int k = 1; k <= NationCount; ++k)
      if (Allied(n, k) && SideOf(n) == SideOf(k) && NationalMod(n, k) < 0) NationalMod(n, k) = 0;
}

void RunPhase() {
  Step(1);
  if (PoliticsOn == 0) return;
  const int C = CurNation;
  if (!IsNation(C)) return;
  Step(2);
  SetPhaseCaption(NationName(C) + " Diplomacy Phase");
  Step(3);
  RandomHostility(C);
  Step(4);
  ReseedAndDateEvent();
  Step(5);
  ForeignTroops(C);
  Step(6);
  AllySides();
  Step(7);
  if (PoliticsOn == 0 || SideOf(C) == 0) return;
  Step(8);
  ClearSidelessRelations();
  Step(9);
  HandBackHomeObjectives(C);
  Step(10);
  const std::vector<int> grievance = Grievances(C);
  Step(11);
  Sympathy(C, grievance);
  Step(12);
  StatusFromHomeland(C);
  Step(13);
  Reciprocity(C);
  Step(14);
  NoProductionLeft(C);
  Step(15);
  PartnersNotHostile();
  Step(16);
  Step(17);
  JoinAndInviteSteps();
  if (AiWar == 0) return;
  WarRecord record;
  record.Redim(platform::basic::Dim(0, NationCount), platform::basic::Dim(0, NationCount));
  Step(18);
  AllianceOfferStep();
  Step(19);
  BrokenAllianceStep();
  Step(20);
  WarDeclarationStep(record);
  Step(21);
  Step(22);
  SurrenderStep(record);
  Step(23);
  PeaceStep();
}

}  // namespace

const std::vector<int>& DiplomacyStepTrace() {
  return StepTrace;
}

void DiplomacyPhase() {
  StepTrace.clear();
  const int16_t acting = CurNation;
  RunPhase();
  CurNation = acting;
  DialogMode = 0;
}

}  // namespace game
