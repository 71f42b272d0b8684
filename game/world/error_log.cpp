#include "game/world/error_log.h"

#include <string>

#include "game/world/game_state.h"
#include "game/world/nation_state.h"
#include "game/world/platform_services.h"
#include "platform/files/text_output.h"
#include "platform/ui/dispatch.h"

namespace game {

bool PersonPlaysASide() {
  for (int s = 1; s <= SideCount; ++s)
    if (!SideIsComputer(s)) return true;
  return false;
}

void LogGameError(std::string_view text) {
  // One line per error: the line breaks of a box's text become blanks.
  std::string line = "Turn " + std::to_string(TurnNumber) + ", side " + std::to_string(CurSide) + ": ";
  for (char c : text) line += (c == '\r' || c == '\n') ? ' ' : c;
  // A log that cannot be written loses the line; the game goes on regardless.
  platform::files::AppendLine(kErrorLogPath, line);
}

void ReportGameError(std::string_view text) {
  if (PersonPlaysASide()) {
    ShowMessageBox(text);
  } else {
    LogGameError(text);
  }
}

void RouteHandlerErrorsWhileNobodyPlays() {
  platform::ui::SetHandlerErrorReporter([](std::string_view text) {
    if (SideCount < 1 || PersonPlaysASide()) return false;
    ReportGameError(text);
    return true;
  });
}

}  // namespace game
