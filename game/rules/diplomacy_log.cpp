// The diplomacy log: every diplomatic event moves a nation's political status, is shown
// as news and is appended to the history log, or to temp.log when the game keeps none.

#include <string>

#include "game/commands/question_window.h"
#include "game/rules/calendar.h"
#include "game/rules/diplomacy.h"
#include "game/rules/diplomacy_steps.h"
#include "game/rules/strategic_rules.h"
#include "game/setup/scenario_state.h"
#include "game/world/engine.h"
#include "game/world/game_state.h"
#include "game/world/nation_state.h"
#include "platform/basic/format.h"
#include "platform/files/text_output.h"

namespace game {

using platform::basic::Str;

// The division truncates, so production 250 against an average of 100 weighs 2, while 90 gives 0
// and is raised to 1. A nation outside the table also weighs 1.
int NationWeight(int nation) {
  // The raised average stays stored for later readers, and it keeps the division below from
  // dividing by zero.
  if (AvgProduction < 1) AvgProduction = 1;
  if (!NationProduction.InBounds(nation)) return 1;
  const int32_t w = NationProduction(nation) / AvgProduction;
  return w < 1 ? 1 : static_cast<int>(w);
}

namespace {

std::string Name(int n) {
  return NationName.InBounds(n) ? NationName(n) : "";
}

// The status change of an event and its text.
struct LogEntry {
  // 0 stands for no nation, so the event moves nobody's status.
  int nation = 0;
  int change = 0;
  std::string text;
};

// Builds the entry without applying it. The status change belongs to a, except for the two
// acceptance events, which name the victor b and take their weight from the loser a.
LogEntry Entry(int a, int b, int event) {
  switch (event) {
    case kLogDeclaresWar: {
      const int w = NationWeight(b);
      return {a, -w, Name(a) + " Declares War on " + Name(b) + " -" + Str(w)};
    }
    case kLogAllies: {
      const int w = NationWeight(b);
      return {a, w, Name(a) + " Allies with " + Name(b) + " +" + Str(w)};
    }
    case kLogBreaksAlliance: {
      const int w = NationWeight(b);
      return {a, -w, Name(a) + " Breaks Alliance with " + Name(b) + " -" + Str(w)};
    }
    case kLogNoProduction:
      return {a, -100, Name(a) + " all production cities occupied. -100"};
    case kLogSurrendersConditionally:
      return {a, -5, Name(a) + " surrrenders Condtionally to " + Name(b) + " -5"};
    case kLogAcceptsConditional: {
      const int w = NationWeight(a);
      return {b, w, Name(b) + " accepts Conditional Surrender from " + Name(a) + " +" + Str(w)};
    }
    // The text shows the status change the event makes.
    case kLogSurrendersUnconditionally:
      return {a, -8, Name(a) + " surrrenders Uncondtionally to " + Name(b) + " -8"};
    case kLogAcceptsUnconditional: {
      if (AvgProduction < 1) AvgProduction = 1;
      // The quotient is truncated before doubling: 250 against 100 gives 2, then 4.
      int v = NationProduction.InBounds(a)
                  ? 2 * static_cast<int>(NationProduction(a) / AvgProduction)
                  : 0;
      // A loser below the average, or outside the table, comes out at 0 and is shown as 2, the
      // same as a quotient of 1.
      if (v < 1) v = 2;
      return {b, 0, Name(b) + " accepts Unconditional Surrender from " + Name(a) + " -" + Str(v)};
    }
    // An unknown event yields nation 0 and empty text.
    default:
      return {};
  }
}

}  // namespace

std::string DiplomacyLogText(int a, int b, int event) {
  return Entry(a, b, event).text;
}

void WriteDiplomacyLog(int a, int b, int event) {
  const LogEntry e = Entry(a, b, event);
  // Status moves before the news is shown, and an entry with nation 0 skips this step but is still
  // logged.
  if (e.nation != 0 && PoliticalStatus.InBounds(e.nation))
    diplomacy::AddPoliticalStatus(e.nation, e.change);
  NewsKind = 0;
  // A silent surrender suppresses only the news; the status change and the log record still
  // happen.
  if (DialogMode != kDialogSilentSurrender) NewsFlash(e.text);
  AppendDiplomacyRecord(e.text);
}

// Takes any text, so a caller can log a line that carries no status change.
void AppendDiplomacyRecord(const std::string& text) {
  const std::string record = "Turn " + Str(static_cast<int>(TurnNumber)) + ": " + text;
  if (HistoryLogPath.empty())
    platform::files::AppendQuotedLine("\\temp.log", record);
  else
    AppendHistoryLog(record);
}

}  // namespace game
