#pragma once
// Diplomacy: wars, alliances and sides, the diplomacy log, free states, surrender and
// the terms of peace. DeclareWar, DiplomacyPhase, DeclareFreeState and PayReparations
// are declared with the rest of the strategic rules.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/basic/array.h"

namespace game {

// Peace terms collected during one diplomacy phase: rows 1 to N of (loser, victor,
// term code); element (0, 0) holds N. Applied at the end of the phase, not saved.
extern platform::basic::Array<int16_t> PeaceTerms;

// Columns of a PeaceTerms row.
enum class PeaceTermField : int { Loser = 0, Victor = 1, Code = 2, Last = 2 };

// Term codes of a peace: 10 to 16 conditional, 20 to 29 unconditional.
constexpr int kTermDisbandQuarter = 10;
constexpr int kTermTruceSixMonths = 11;
constexpr int kTermReparationsQuarter = 12;
constexpr int kTermLoanConditional = 13;
constexpr int kTermProVictorConditional = 14;
constexpr int kTermNoTradeConditional = 15;
constexpr int kTermCedeConditional = 16;
constexpr int kTermDisbandHalf = 20;
constexpr int kTermLoanUnconditional = 21;
constexpr int kTermTruceTwelveMonths = 22;
constexpr int kTermReparationsHalf = 23;
constexpr int kTermCedeUnconditional = 24;
constexpr int kTermGarrisonRights = 25;
constexpr int kTermProVictorUnconditional = 26;
constexpr int kTermNoTradeUnconditional = 27;
constexpr int kTermEmpireDissolved = 28;
constexpr int kTermEmpireEstablished = 29;

// Events of the diplomacy log.
constexpr int kLogDeclaresWar = 1;
constexpr int kLogAllies = 2;
constexpr int kLogBreaksAlliance = 3;
constexpr int kLogNoProduction = 4;
constexpr int kLogSurrendersConditionally = 5;
constexpr int kLogAcceptsConditional = 6;
constexpr int kLogSurrendersUnconditionally = 7;
constexpr int kLogAcceptsUnconditional = 8;

// Kinds of reparations (ReparationsTable element 0) and their length in turns.
constexpr int kReparationsQuarter = 1;
constexpr int kReparationsHalf = 2;
constexpr int kReparationTurns = 30;

// DialogMode while the surrender runs silently, while the Politics and Diplomacy
// window is open, and while the war message waits.
constexpr int kDialogSilentSurrender = 13;
constexpr int kDialogPoliticsWindow = 99;
constexpr int kDialogWarMessage = 255;

// The number of alliance sides: SideCount - NationCount. Side R + n is nation n's own.
int AllianceSideCount();
// The weight of a nation in political status: its production over the average
// production (at least 1); an average below 1 is stored as 1 first.
int NationWeight(int nation);

// Consequences of NationSide(n) having been set to a new side: the side-change log
// line, peace and alliance with the side's nations, their wars, colours, units,
// airfields, objectives, budgets and transports.
void LogSideChange(int n);
// A person's own declaration of war for nation a (the politics window, the answer yes
// to the neutral-territory question, a person's attack on or bombing of a nation not at
// war): the one declaration that ends a truce binding a. Any other DeclareWar is not
// made while a truce binds a (TruceBarsWar): nothing changes. The partners a person's
// declaration calls to war, and the nations a side change brings into its wars, stay at
// peace with any nation they are at truce with.
void PersonDeclaresWar(int& a, int& b);
// Nation n stands alone: every war and alliance ends and it moves to its own side.
void NationToSide(int n);
// Sets NationSide(n) to s and moves n's units, airfields and objectives to s.
void ChangeNationSide(int n, int s);
// Every nation stands alone; sides 1 and 2 become computer-run.
void ResetNationAlliances();
// Applies the political-status change of a diplomatic event, shows its text and
// appends it to the history log (or temp.log).
void WriteDiplomacyLog(int a, int b, int event);
// Appends "Turn <n>: " and the text to the history log (or temp.log) as one record.
void AppendDiplomacyRecord(const std::string& text);
// The text of a diplomatic event (empty for an unknown code); no change is made.
std::string DiplomacyLogText(int a, int b, int event);

// Nation k is set free by liberator L.
void CreateFreeState(int16_t& k, int16_t& L);
// Whether liberator L may set k free by hand: k has home objectives and L holds all of
// them, or more than half with CurNation's side standing at least as strong on them as
// CurNation's enemies.
bool MaySetFree(int k, int L);

// The loser PeaceNation1 surrenders to side s.
void NationSurrenders(int s);
// The victor PeaceNation2 sets the terms of the loser PeaceNation1's surrender.
void SurrenderTerms();
// PeaceNation1 disbands a quarter (DialogMode 1) or half (2) of its units.
void DisbandUnits();
// The victor PeaceNation2 picks areas of the loser PeaceNation1 to take.
void ShowCedeTerritory();
// Whether nation a goes to war with nation b: result 1 or 0.
void ConsiderWarDeclaration(int16_t& a, int16_t& b, int16_t& result);
// Appends a row to PeaceTerms.
void AppendPeaceTerm(int loser, int victor, int code);
// The number of rows of PeaceTerms.
int PeaceTermCount();

// The steps (1 to 23) that the last diplomacy phase ran, in order; the debug window
// and the tests read it.
const std::vector<int>& DiplomacyStepTrace();

}  // namespace game
