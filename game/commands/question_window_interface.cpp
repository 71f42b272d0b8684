// The question and message windows with only the behaviour that the world model
// needs of them so far; replaced when the question windows are built. A question
// leaves LastAnswer as the caller preset it.

#include "game/commands/question_window.h"

namespace game {

int16_t DialogMode = 0;
std::string DialogText;
int16_t LastAnswer = 0;

void ShowQuestionWindow() {}
namespace {
std::vector<std::string> shown;
}

void ShowMessageWindow(std::string_view text, bool) { shown.emplace_back(text); }
const std::vector<std::string>& MessageWindowHistory() { return shown; }
void CloseMessageWindow() {}

}  // namespace game
