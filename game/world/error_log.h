#pragma once
// Errors met while a game runs. A person who plays a side answers a message box; in a
// game the computer plays alone nobody would, and a box would stop the game (also one
// that a person merely watches), so the error is appended to the error log of the
// installation's folder instead and the game goes on.

#include <string_view>

namespace game {

// The error log: one line per error, "Turn <n>, side <s>: <text>".
inline constexpr std::string_view kErrorLogPath = "\\errors.log";

// True when a person plays a side of the game (someone is there to answer a box).
bool PersonPlaysASide();
// Appends the error to the error log.
void LogGameError(std::string_view text);
// Shows the error in a message box when a person plays a side, else logs it.
void ReportGameError(std::string_view text);
// Hands the errors that escape the program's event handlers to ReportGameError while a
// game is open that no person plays (the computer's turns run inside a handler of the
// main window); otherwise they keep the dispatcher's message box. The game program
// sets this up at its start.
void RouteHandlerErrorsWhileNobodyPlays();

}  // namespace game
