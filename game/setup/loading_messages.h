#pragma once
// The title screen's message line, which shows the progress of a scenario start.

#include <string>
#include <string_view>

namespace game {

// Shows the text on the title screen's message line and repaints it.
void ShowLoadingMessage(std::string_view text);
// Hides the message line.
void HideLoadingMessage();
// The text shown now ("" while hidden).
const std::string& LoadingMessage();

}  // namespace game
