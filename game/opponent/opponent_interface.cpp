// The computer opponent's procedures with only the behaviour that the world model
// needs of them so far; replaced when the computer opponent is built.

#include "game/opponent/opponent.h"

#include "game/world/game_state.h"
#include "game/world/hex_geometry.h"
#include "game/world/hex_stacks.h"
#include "game/world/map_predicates.h"
#include "game/world/map_state.h"
#include "game/world/movement_globals.h"
#include "game/world/nation_state.h"
#include "game/world/unit_fields.h"
#include "game/world/unit_state.h"

namespace game {

void AIAttackTarget() {}

}  // namespace game
