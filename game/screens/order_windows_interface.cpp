// The purchase, upgrade, casualty and debug windows with only the behaviour the command bar
// needs of them so far: until the windows are built they say so in a message box and
// change nothing.

#include "game/screens/screens.h"
#include "platform/ui/message_box.h"

namespace game {

namespace {
void NotYetAvailable(const char* what) {
  platform::ui::MsgBox(std::string("The ") + what + " window is not available yet.",
                       platform::ui::vbOKOnly, "Trz3");
}
}  // namespace

void ShowPurchaseWindow() {
  NotYetAvailable("purchase");
}
void ShowUpgradeWindow() {
  NotYetAvailable("upgrade");
}

// Until the debug window is built the hover's debug tables are not shown.
void ShowHoverDebugTables(const std::string&, const std::string&) {}

}  // namespace game
