// The title screen's message line with only what the scenario start needs of it:
// the text is kept, so that the title screen shows it when it is built and tests can
// read it.

#include "game/setup/loading_messages.h"

namespace game {

namespace {
std::string message_line;
}

void ShowLoadingMessage(std::string_view text) { message_line = text; }
void HideLoadingMessage() { message_line.clear(); }
const std::string& LoadingMessage() { return message_line; }

}  // namespace game
