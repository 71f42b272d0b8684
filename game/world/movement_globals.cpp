/*
 * Gives the movement code its start-up state, with no target's layout recorded.
 */
#include "game/world/movement_globals.h"

namespace game {

int16_t StackLimit = 15;
int16_t CostMapTargetCol = -1;
int16_t CostMapTargetRow = -1;

}  // namespace game
