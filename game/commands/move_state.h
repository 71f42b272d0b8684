#pragma once
// Move bookkeeping of the main window that saved games reset.

#include <cstdint>

namespace game {

// The unit that last moved without using its whole movement allowance (0 none).
extern int16_t AttackState;

}  // namespace game
