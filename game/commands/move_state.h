#pragma once
// Move bookkeeping of the main window that saved games reset.

#include <cstdint>

namespace game {

// The unit that last moved without using its whole movement allowance (0 none). It is
// always a unit of the side to move: the side's end clears it.
extern int16_t AttackState;

// The move of AttackState is closed (the unit is marked as moved) when another unit
// (`moving`; 0 for none, as a right click that drops the selection) takes its turn to
// move. Only a unit of the side to move is marked; a number that names no such unit is
// forgotten.
void CloseLastPartialMove(int moving);

}  // namespace game
