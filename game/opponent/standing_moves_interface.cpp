// The computer opponent's machinery that the standing orders use, with the least
// behaviour they need until the computer opponent is built: the attack with support
// does nothing.

#include <algorithm>

#include "game/commands/order_display.h"
#include "game/commands/orders.h"
#include "game/opponent/opponent.h"
#include "game/view/map_view.h"
#include "game/commands/question_window.h"
#include "game/world/game_state.h"
#include "game/world/hex_geometry.h"
#include "game/world/hex_stacks.h"
#include "game/world/map_state.h"
#include "game/world/move_range.h"
#include "game/world/movement_globals.h"
#include "game/world/nation_state.h"
#include "game/world/rule_tables.h"
#include "game/world/unit_fields.h"
#include "game/world/unit_state.h"

namespace game {

void AIAttackWithSupport() {}

}  // namespace game
