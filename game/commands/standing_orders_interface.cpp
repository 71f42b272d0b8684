// The rail move of the selected unit with only the behaviour the command bar needs of
// it so far: it prepares nothing, so the button changes nothing.

#include "game/commands/standing_orders.h"

namespace game {

void AutoMoveSelected() {}

}  // namespace game
