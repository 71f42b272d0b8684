// The command interface's flag that the map painting reads. The command bar's state
// and availability belong to the orders; the nation list and the next-unit command to
// unit cycling.

#include "game/commands/main_window_services.h"

namespace game {

uint8_t LabelByte = 0;

}  // namespace game
