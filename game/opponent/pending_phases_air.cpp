// The least behaviour of the computer opponent's procedures that the air and naval
// phases call until their own versions are linked in.

#include "game/opponent/pending_phases_air.h"

namespace game {

// Set by the computer-nation driver before each side and by the wartime turn at its end.
int16_t SideAIPhasesDone = 0;

// Will carry out the unit's own orders; does nothing yet.
void AIUnitOrders() {}
// Will choose and carry out the unit's move; does nothing yet.
void AIDecideUnitMove() {}
// Will withdraw the unit to a safer hex; does nothing yet.
void RunAway() {}
// Will find the side's best attacker of the target; finds none yet.
void FindBestAttacker(int, int16_t& attacker, int16_t&, int16_t&, int16_t& ownLoss,
                      int16_t& enemyLoss) {
  attacker = 0;
  ownLoss = enemyLoss = 0;
}
// Will propose a hex to withdraw to; proposes none yet.
void AIThreatResponse(int16_t&, int16_t&, int16_t& code) {
  code = 0;
}
// Will move the air unit toward the hex; does nothing yet.
void AIAirTargetHex(int, int) {}
// Will send or buy a unit of the class for the hex; sends none yet.
void AILandAirUnit(int, int, int16_t&) {}
// Will name an objective on the way; names none yet.
void TransportDestination(int16_t&, int16_t&, int16_t& objective, int) {
  objective = 0;
}

}  // namespace game
