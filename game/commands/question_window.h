#pragma once
// The question protocol: the caller sets DialogMode (and DialogText), shows the
// question window Form13 modally and reads LastAnswer (1 yes, 0 no) afterwards. The
// message window Form12 shows a text until the player closes it.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/commands/question_codes.h"

namespace game {

extern int16_t DialogMode;
extern std::string DialogText;
extern int16_t LastAnswer;

// Shows the question window Form13 modally for DialogMode and DialogText.
void ShowQuestionWindow();
// Shows the message window Form12 with a text: modal (the player closes it) or
// passing (shown and refreshed, the caller unloads it with CloseMessageWindow).
void ShowMessageWindow(std::string_view text, bool modal);
void CloseMessageWindow();
// The texts the message window has shown in this run, oldest first.
const std::vector<std::string>& MessageWindowHistory();

}  // namespace game
