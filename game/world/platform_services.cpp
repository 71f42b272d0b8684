/*
 * Passes message boxes and sounds on to the platform layer and keeps the text of each box.
 */
#include "game/world/platform_services.h"

#include "platform/ui/message_box.h"
#include "platform/ui/program.h"

namespace game {

namespace {
std::vector<std::string>& History() {
  static std::vector<std::string> history;
  return history;
}
}  // namespace

// The text is stored before the modal box opens, so the history already holds it while the box
// waits.
void ShowMessageBox(std::string_view text) {
  History().emplace_back(text);
  platform::ui::MsgBox(text);
}

void PlayWaveAsync(std::string_view program_path) { platform::ui::PlaySound(program_path); }

const std::vector<std::string>& MessageBoxHistory() { return History(); }

void ClearMessageBoxHistory() { History().clear(); }

}  // namespace game
