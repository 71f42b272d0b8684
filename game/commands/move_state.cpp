#include "game/commands/move_state.h"

namespace game {

int16_t AttackState = 0;

}  // namespace game
