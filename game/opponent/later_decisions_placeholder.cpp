// The computer opponent's decisions and purchases that the move orders call, with the
// least behaviour until they are built: a far target is approached by the move
// executor, and nothing is bought.

#include "game/opponent/move_executor.h"
#include "game/opponent/opponent.h"
#include "game/opponent/turn_driver.h"
#include "game/opponent/unit_decisions.h"
#include "game/world/map_state.h"

namespace game {

void MoveUnitToTarget(int16_t& unit, int16_t col, int16_t row) {
  MoveCostMapMode = 0;
  AIMoveUnitTo(unit, col, row);
}

void CandidatesCheapest(int& unitClass) { unitClass = -1; }

}  // namespace game
