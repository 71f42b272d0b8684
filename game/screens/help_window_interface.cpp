// The help window with only the behaviour its callers need so far: until it is built it
// says so in a message box and changes nothing.

#include "game/screens/screens.h"
#include "platform/ui/message_box.h"

namespace game {

void ShowHelpWindow() {
  platform::ui::MsgBox("The help window is not available yet.", platform::ui::vbOKOnly, "Trz3");
}

}  // namespace game
