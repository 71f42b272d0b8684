#pragma once
// The main window's label that the route solvers and the stopwatch write their traces
// into (Label10 of Form1).

#include <string>
#include <string_view>

namespace game {

// Sets the caption of the trace label and refreshes it at once.
void SetTraceLabelCaption(std::string_view text);
// The caption the trace label shows.
std::string TraceLabelCaption();

}  // namespace game
