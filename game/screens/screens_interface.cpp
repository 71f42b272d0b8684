// The screens' procedures with only the behaviour that the world model needs of them
// so far; replaced when the purchase screen, the debug window and the deployment list
// are built. Until then the purchase screen offers only 10-point units, and the
// deployment list closes at once without placing a unit.

#include "game/screens/screens.h"

#include "game/commands/question_window.h"
#include "game/commands/turn_sequence.h"
#include "game/screens/force_tables.h"
#include "game/world/hex_stacks.h"
#include "game/world/unit_fields.h"
#include "game/world/unit_state.h"
#include "platform/ui/message_box.h"
#include "game/world/game_state.h"
#include "game/world/nation_state.h"

namespace game {

int16_t FreeSetupMode = 0;

bool PurchaseSizeLabelBold(int index) { return index == 0; }

}  // namespace game
