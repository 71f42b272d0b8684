// The least behaviour of the procedures and state that the ground and support phases
// call from other parts of the computer opponent.

#include "game/opponent/pending_phases_ground.h"

namespace game {

int16_t SideAIPhasesDone = 0;

// Will pick the best attacker of the side against the target.
void FindBestAttacker(int, int16_t& attacker, int16_t&, int16_t&, int16_t& ownLoss,
                      int16_t& enemyLoss) {
  attacker = 0;
  ownLoss = enemyLoss = 0;
}
// Will carry out the chosen attack after its checks.
void AIExecuteAttack(int, int, int, int, int, int, int) {}
// Will attack or advance with CurUnit.
void AIGroundAttack() {}
// Will withdraw CurUnit to a safer hex.
void RunAway() {}
// Will find the nearest lone artillery partner.
void AIArtilleryPick(int16_t& unit, int16_t& distance) {
  unit = 0;
  distance = 100;
}
// Will advance the artillery pair.
void AIArtilleryTarget(int, int, int) {}
// Will find the division's air-defence member.
void AIArtilleryTargetScan(int, int16_t& result) {
  result = 0;
}
// Will choose CurUnit's move.
void AIDecideUnitMove() {}
// Will find a free road hex beside the hex.
void FindFreeRoadNeighbour(int16_t& foundCol, int16_t& foundRow, int, int, int16_t& ring) {
  foundCol = foundRow = -1;
  ring = 0;
}
}  // namespace game
