// The purchase, upgrade and casualty windows with only the behaviour the command bar
// needs of them so far: until the windows are built they say so in a message box and
// change nothing.

#include "game/screens/screens.h"
#include "platform/ui/message_box.h"

namespace game {

namespace {
void NotYetAvailable(const char* what) {
  platform::ui::MsgBox(std::string("The ") + what + " window is not available yet.", platform::ui::vbOKOnly, "Trz3");
}
}  // namespace

void ShowPurchaseWindow() { NotYetAvailable("purchase"); }
void ShowUpgradeWindow() { NotYetAvailable("upgrade"); }
void ShowCasualtyWindow() { NotYetAvailable("casualty"); }

}  // namespace game
