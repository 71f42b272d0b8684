// The game's history log: one quoted line per capture or diplomatic event, appended to
// "\history\<name>.log" when the game keeps a log.

#include "game/rules/strategic_rules.h"
#include "game/rules/turn_rules.h"
#include "game/setup/scenario_state.h"
#include "game/world/error_log.h"
#include "game/world/game_state.h"
#include "game/world/map_state.h"
#include "game/world/nation_state.h"
#include "game/world/platform_services.h"
#include "game/world/unit_state.h"
#include "platform/basic/format.h"
#include "platform/files/paths.h"
#include "platform/files/text_output.h"

namespace game {

namespace files = platform::files;

namespace {

constexpr std::string_view kHistoryFolder = "\\history";

// The log whose failure was reported last, so that a game reports it once.
std::string ReportedLog;

void ReportOnce(const std::string& path, const std::string& message) {
  if (ReportedLog == path) return;
  ReportedLog = path;
  // A box when a person plays; in a game the computer plays alone nobody would answer
  // one, so the error log gets it.
  ReportGameError(message);
}

std::string NationNameOf(int nation) { return NationName.InBounds(nation) ? NationName(nation) : ""; }

}  // namespace

std::string HistoryLogFile(std::string_view name) {
  // The name comes from a saved game: it stays one file name inside the folder.
  return std::string(kHistoryFolder) + "\\" + files::SafeName(name) + ".log";
}

void AppendHistoryLog(std::string_view text) {
  if (HistoryLogPath.empty()) return;
  const std::string path = HistoryLogFile(HistoryLogPath);
  if (!files::FolderExists(kHistoryFolder)) {
    ReportOnce(path, "The history log " + path + " cannot be written: the folder " + std::string(kHistoryFolder) +
                         " of the installation is missing.");
    return;
  }
  if (!files::AppendQuotedLine(path, text)) ReportOnce(path, "The history log " + path + " cannot be written.");
}

void LogHexCapture(int16_t obj, int16_t unit, int16_t weight) {
  if (HistoryLogPath.empty() || obj < 1 || obj > ObjectiveCount || unit < 1 || unit > UnitCount) return;
  int col = Objectives(obj, ObjectiveField::Col), row = Objectives(obj, ObjectiveField::Row);
  if (ScenarioType == 2) {
    col += SectorCol * SectorWidth;
    row += SectorRow * SectorHeight;
  }
  const std::string capturer = NationNameOf(UnitData(unit, UnitField::Nation));
  const std::string previous = NationNameOf(Objectives(obj, ObjectiveField::OwnerNation));
  using platform::basic::Str;
  AppendHistoryLog(capturer + " captures hex (" + Str(col) + "," + Str(row) + ") " + previous + "-" + Str(static_cast<int>(weight)) +
                   ": " + capturer + " +" + Str(static_cast<int>(weight)));
}

}  // namespace game
