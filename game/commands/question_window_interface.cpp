// The question and message windows with only the behaviour that the world model
// needs of them so far; replaced when the question windows are built. A question
// leaves LastAnswer as the caller preset it.

#include "game/commands/question_window.h"

namespace game {

int16_t DialogMode = 0;
std::string DialogText;
int16_t LastAnswer = 0;

void ShowQuestionWindow() {}
void ShowMessageWindow(std::string_view, bool) {}
void CloseMessageWindow() {}

}  // namespace game
