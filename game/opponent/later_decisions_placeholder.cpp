// The computer opponent's decisions and purchases that the move orders call, with the
// least behaviour until they are built: no target is found, a unit's own orders change
// nothing, and nothing is bought.

#include "game/opponent/move_executor.h"
#include "game/opponent/opponent.h"
#include "game/opponent/turn_driver.h"
#include "game/opponent/unit_decisions.h"
#include "game/world/map_state.h"

namespace game {

int16_t AITargetUnit = 0;

void AIAttackOdds(int16_t& target, double&, int16_t&, int16_t&, int16_t&, int16_t&) { target = 0; }

void AIFindTarget(int16_t& target, int16_t& col, int16_t& row, int16_t& ownLoss, int16_t& enemyLoss, double&,
                  int16_t& code) {
  target = 0;
  col = row = -1;
  ownLoss = enemyLoss = 0;
  code = 0;
}

void AIUnitAttackOrAdvance(int16_t&) {}

void CandidatesCheapest(int& unitClass) { unitClass = -1; }

}  // namespace game
