// Surrender and the terms of peace: the surrender of the acting nation's enemies, the
// terms a victor sets, their application at the end of the phase, the disbanding of
// forces and the reparations paid at every new turn.

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "game/combat/losses.h"
#include "game/commands/order_state.h"
#include "game/commands/question_window.h"
#include "game/commands/waiting_command.h"
#include "game/rules/cede_window.h"
#include "game/rules/diplomacy.h"
#include "game/rules/diplomacy_steps.h"
#include "game/rules/peace_window.h"
#include "game/rules/strategic_rules.h"
#include "game/view/map_view.h"
#include "game/world/engine.h"
#include "game/world/game_state.h"
#include "game/world/map_state.h"
#include "game/world/move_cost_rules.h"
#include "game/world/nation_state.h"
#include "game/world/unit_entry.h"
#include "game/world/war_and_truce.h"
#include "game/world/objective_fields.h"
#include "game/world/unit_state.h"
#include "game/world/world_sectors.h"
#include "game/world/hex_stacks.h"
#include "platform/basic/format.h"
#include "platform/basic/random.h"

namespace game {

using namespace diplomacy;
using platform::basic::Str;

int16_t PeaceNation1 = 0;
int16_t PeaceNation2 = 0;
platform::basic::Array<int16_t> PeaceTerms(platform::basic::Dim(0, 0), platform::basic::Dim(0, 2));

namespace {

long long Production(int n) {
  return NationProduction.InBounds(n) ? NationProduction(n) : 0;
}

int16_t& Term(int row, PeaceTermField f) {
  return PeaceTerms(row, static_cast<int>(f));
}

void ClearPeaceTerms() {
  if (!PeaceTerms.IsAllocated())
    PeaceTerms.Redim(platform::basic::Dim(0, 0), platform::basic::Dim(0, 2));
  Term(0, PeaceTermField::Loser) = 0;
}

bool PendingReparationsTerm() {
  for (int r = 1; r <= PeaceTermCount(); ++r) {
    const int code = Term(r, PeaceTermField::Code);
    if (code == kTermReparationsQuarter || code == kTermReparationsHalf) return true;
  }
  return false;
}

void SetReparations(int payer, int receiver, int kind) {
  ReparationsTable(payer, receiver, 0) = static_cast<int16_t>(kind);
  ReparationsTable(payer, receiver, 1) = kReparationTurns;
}

// A computer-led victor grants a conditional surrender.
void ConditionalSurrender(int L, int V) {
  if (DialogMode != kDialogSilentSurrender) {
    NewsKind = static_cast<int16_t>(TacticalAI(L) != 0 && StrategicAI(L) != 0 ? 0 : 1);
    NewsFlash(NationName(L) + " Surrenders to " + NationName(V));
  }
  bool owed = PendingReparationsTerm();
  for (int i = 1; i <= NationCount && !owed; ++i)
    owed = ReparationsTable(i, V, 1) == kReparationTurns;
  if (!owed) SetReparations(L, V, kReparationsQuarter);
  SetAtWar(L, V, 0);
  WriteDiplomacyLog(L, V, kLogSurrendersConditionally);
  WriteDiplomacyLog(L, V, kLogAcceptsConditional);
  TruceTurn(L, V) = TruceTurn(V, L) = static_cast<int16_t>(TurnNumber + 30);
}

// The first unit of the hex's surface stack at war with nation C, 0 none.
int FirstEnemyOnHex(int col, int row, int C) {
  int guard = 0;
  for (int u = HexGroundUnit(col, row); u > 0 && u <= UnitCount && guard <= UnitCount;
       u = UnitData(u, UnitField::NextInStack), ++guard)
    if (IsAtWar(UnitData(u, UnitField::Nation), C)) return u;
  return 0;
}

// The loser's hold on the home objectives of C's side ends: the enemy on the hex takes
// them, else their home nation.
void ReturnPartnersHomeObjectives(int C) {
  const int loser = PeaceNation1;
  for (int r = 1; r <= ObjectiveCount; ++r) {
    if (Objectives(r, ObjectiveField::OwnerNation) != loser) continue;
    const int h = Objectives(r, ObjectiveField::HomeNation);
    if (h == loser || !IsNation(h) || SideOf(h) != SideOf(C)) continue;
    const int col = Objectives(r, ObjectiveField::Col), row = Objectives(r, ObjectiveField::Row);
    if (!OnMap(col, row)) continue;
    const int u = FirstEnemyOnHex(col, row, C);
    const int owner = u > 0 ? UnitData(u, UnitField::Nation) : h;
    Objectives(r, ObjectiveField::OwnerNation) = static_cast<int16_t>(owner);
    HexOwner(col, row, 0) = static_cast<uint8_t>(owner);
    Objectives(r, ObjectiveField::TurnsHeld) = 0;
  }
}

void ApplyTerm(int loser, int victor, int code) {
  switch (code) {
    case kTermDisbandQuarter:
      DialogMode = 1;
      DisbandUnits();
      break;
    case kTermTruceSixMonths:
      TruceTurn(loser, victor) = static_cast<int16_t>(TurnNumber + 60);
      break;
    case kTermReparationsQuarter:
      SetReparations(loser, victor, kReparationsQuarter);
      break;
    case kTermProVictorConditional:
    case kTermGarrisonRights:
    case kTermProVictorUnconditional:
      SetAllied(loser, victor, 1);
      break;
    case kTermCedeConditional:
      DialogMode = 1;
      ShowCedeTerritory();
      break;
    case kTermDisbandHalf:
      DialogMode = 2;
      DisbandUnits();
      break;
    case kTermTruceTwelveMonths:
      TruceTurn(loser, victor) = static_cast<int16_t>(TurnNumber + 120);
      break;
    case kTermReparationsHalf:
      SetReparations(loser, victor, kReparationsHalf);
      break;
    case kTermCedeUnconditional:
      DialogMode = 2;
      ShowCedeTerritory();
      break;
    default:
      break;
  }
}

}  // namespace

int PeaceTermCount() {
  return PeaceTerms.IsAllocated() ? Term(0, PeaceTermField::Loser) : 0;
}

void AppendPeaceTerm(int loser, int victor, int code) {
  const int row = PeaceTermCount() + 1;
  PeaceTerms.RedimPreserve(platform::basic::Dim(0, row), platform::basic::Dim(0, 2));
  Term(row, PeaceTermField::Loser) = static_cast<int16_t>(loser);
  Term(row, PeaceTermField::Victor) = static_cast<int16_t>(victor);
  Term(row, PeaceTermField::Code) = static_cast<int16_t>(code);
  Term(0, PeaceTermField::Loser) = static_cast<int16_t>(row);
}

namespace diplomacy {

void SurrenderStep(const WarRecord& record) {
  ClearPeaceTerms();
  const int16_t C = CurNation;
  const int R = AllianceSideCount();
  for (int n = 1; n <= NationCount; ++n) {
    if (PoliticalAI(n) == 0 || AtWar(n, C) != 1 || NationHome(n) == NationHome(C)) continue;
    if (NationalMod(n, C) <= -200 || NationAggrieved(n) != 0) continue;
    long long enemiesC = 0, enemiesN = 0;
    for (int k = 1; k <= NationCount; ++k) {
      if (AtWar(k, C)) enemiesC += Production(k);
      if (AtWar(k, n)) enemiesN += Production(k);
    }
    if (enemiesN == 0) enemiesN = 1;
    long long roll = platform::basic::Roll(100) + enemiesC / enemiesN - 1;
    if (SideOf(n) != R + n) roll += 10;
    // A nation that went to war in this very phase does not give up at once.
    if (record(n, C) != 0) roll += 10;
    if (roll < 2)
      for (int k = 1; k <= NationCount; ++k) {
        if (k == n || !Allied(n, k)) continue;
        if (PoliticalStatus(k) > 0) ++roll;
        if (PeoplePlay(SideOf(k))) ++roll;
      }
    if (roll >= 2) continue;
    const bool wasAllied = OnAllianceSide(n);
    PeaceNation2 = C;
    PeaceNation1 = static_cast<int16_t>(n);
    if (OnAllianceSide(C))
      NationSurrenders(SideOf(C));
    else
      SurrenderTerms();
    if (wasAllied && AtWar(n, C) == 0) ChangeNationSide(n, R + n);
  }
}

void PeaceStep() {
  movement::ClearCostMap();
  const int count = PeaceTermCount();
  if (count == 0) return;
  ReturnPartnersHomeObjectives(CurNation);
  // A peace with an alliance records each term once for every member. The terms between
  // two nations (truce, reparations, alliance, ceded areas) hold for each member, but a
  // loser's forces are disbanded once, by the largest share any victor asked: three
  // members granting "Disband 25%" take a quarter, and "Disband 25%" beside "Disband 50%"
  // takes half, not a quarter and then half of the rest.
  auto largestDisband = [count](int loser) {
    int largest = 0;
    for (int r = 1; r <= count && r <= PeaceTermCount(); ++r) {
      const int code = Term(r, PeaceTermField::Code);
      if (Term(r, PeaceTermField::Loser) != loser) continue;
      if (code == kTermDisbandHalf) largest = kTermDisbandHalf;
      if (code == kTermDisbandQuarter && largest == 0) largest = kTermDisbandQuarter;
    }
    return largest;
  };
  std::vector<int> disbanded;
  for (int r = 1; r <= count && r <= PeaceTermCount(); ++r) {
    const int loser = Term(r, PeaceTermField::Loser), victor = Term(r, PeaceTermField::Victor);
    int code = Term(r, PeaceTermField::Code);
    if (!IsNation(loser) || !IsNation(victor)) continue;
    PeaceNation1 = static_cast<int16_t>(loser);
    PeaceNation2 = static_cast<int16_t>(victor);
    // Every term of a peace brings a truce of at least 30 turns; a truce a term of the
    // same peace already set for longer keeps its length.
    for (auto [x, y] : {std::pair{loser, victor}, std::pair{victor, loser}})
      TruceTurn(x, y) = static_cast<int16_t>(std::max<int>(TruceTurn(x, y), TurnNumber + 30));
    SetAtWar(loser, victor, 0);
    if (code == kTermDisbandQuarter || code == kTermDisbandHalf) {
      if (std::find(disbanded.begin(), disbanded.end(), loser) != disbanded.end()) continue;
      disbanded.push_back(loser);
      code = largestDisband(loser);
    }
    ApplyTerm(loser, victor, code);
  }
}

}  // namespace diplomacy

void NationSurrenders(int s) {
  const int L = PeaceNation1;
  if (!IsNation(L)) return;
  for (int k = 1; k <= NationCount; ++k) {
    if (AtWar(L, k) == 0 || PoliticalAI(k) != 0) continue;
    PeaceNation2 = static_cast<int16_t>(k);
    SurrenderTerms();
    if (AtWar(L, k)) return;
  }
  NewsFlash(NationName(L) + " surrenders to the " +
            (SideName.InBounds(s) ? SideName(s) : std::string()));
  DialogMode = kDialogSilentSurrender;
  for (int k = 1; k <= NationCount; ++k) {
    if (AtWar(L, k) == 0 || SideOf(k) != s) continue;
    PeaceNation2 = static_cast<int16_t>(k);
    SurrenderTerms();
  }
  DialogMode = 0;
}

void SurrenderTerms() {
  const int L = PeaceNation1, V = PeaceNation2;
  if (!IsNation(L) || !IsNation(V) || L == V) return;
  if (PoliticalAI(V) == 0) {
    PeaceWindow().Show(platform::ui::vbModal);
    if (AtWar(L, V)) {
      NewsKind = 1;
      NewsFlash(NationName(L) + " REJECTS Surrender Terms.\r Nations still at War !");
    }
    return;
  }
  ConditionalSurrender(L, V);
}

void DisbandUnits() {
  const int L = PeaceNation1;
  const int m = DialogMode;
  if (!IsNation(L)) return;
  SetPhaseCaption("Disbanding Units");
  int count = 0;
  // The units to disband are the nation's in play or aboard: one yet to enter play
  // (waiting for its deployment, or not yet due) takes no part in the turn's terms.
  for (int u = 1; u <= UnitCount; ++u)
    if (UnitData(u, UnitField::Nation) == L && UnitData(u, UnitField::Strength) > 0 && !UnitYetToEnter(u))
      ++count;
  if (count == 0) return;
  int n = m == 1 ? count / 4 : m == 2 ? count / 2 : 0;
  if (n == 0) n = 2 * m;
  if (n > count) n = count;
  const std::string text = NationName(L) + " is required to disband " + Str(n) + " units.";
  NewsFlash(text);
  SetPhaseCaption(text);
  for (int u = 1; u <= UnitCount && n > 0; ++u) {
    if (UnitData(u, UnitField::Nation) != L || UnitData(u, UnitField::Strength) <= 0 || UnitYetToEnter(u))
      continue;
    if (ScenarioType == 2 && UnitData(u, UnitField::MapPresence) == kOffMapAboard)
      LoadSectorForHex(UnitData(u, UnitField::Col), UnitData(u, UnitField::Row));
    const int carrier = UnitData(u, UnitField::CarriedBy);
    // The carrier takes its cargo with it.
    EliminateUnit(carrier >= 1 && carrier <= UnitCount ? carrier : u);
    --n;
  }
}

void ShowCedeTerritory() {
  Form21& window = CedeWindow();
  window.LoadList1(PeaceNation1);
  if (HexChoosingMode == -1)
    window.Show(platform::ui::vbModal);
  else
    window.Unload();
  FinishWaitingCommand(WaitingKind::HexChoice);
}

void PayReparations() {
  for (int i = 1; i <= NationCount; ++i)
    for (int j = 1; j <= NationCount; ++j) {
      if (!ReparationsTable.InBounds(i, j, 1)) continue;
      const int kind = ReparationsTable(i, j, 0);
      if (kind <= 0) continue;
      // Funds are 32-bit: a share of a large production is paid whole.
      long long amount = kind == kReparationsQuarter ? Production(i) / 4
                         : kind == kReparationsHalf  ? Production(i) / 2
                                                     : 0;
      if (AtWar(i, j) == 1) amount = 0;
      if (Prestige(i) < amount) amount = Prestige(i);
      // A payer in debt pays nothing (it would otherwise pass its debt on).
      if (amount > 0) {
        NewsKind = 0;
        NewsFlash(NationName(i) + " pays " + NationName(j) + " " +
                  Str(static_cast<long long>(amount)) + " Production Points in Reparations.");
        Prestige(i) = static_cast<int32_t>(Prestige(i) - amount);
        Prestige(j) = static_cast<int32_t>(Prestige(j) + amount);
      }
      if (--ReparationsTable(i, j, 1) <= 0) {
        ReparationsTable(i, j, 1) = 0;
        ReparationsTable(i, j, 0) = 0;
      }
    }
}

}  // namespace game
