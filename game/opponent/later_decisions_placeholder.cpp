// The computer opponent's mover for far targets, with the least behaviour until it is
// built: a far target is approached by the move executor.

#include "game/opponent/move_executor.h"
#include "game/opponent/opponent.h"
#include "game/opponent/unit_decisions.h"
#include "game/world/map_state.h"

namespace game {

void MoveUnitToTarget(int16_t& unit, int16_t col, int16_t row) {
  MoveCostMapMode = 0;
  AIMoveUnitTo(unit, col, row);
}

}  // namespace game
