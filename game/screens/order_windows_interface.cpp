// The debug window's hover tables with only the behaviour the hover readout needs of
// them so far: until the debug window is built they are not shown.

#include "game/screens/screens.h"

namespace game {

void ShowHoverDebugTables(const std::string&, const std::string&) {}

}  // namespace game
