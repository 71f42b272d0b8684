// The least behaviour of the computer opponent's procedures that the air and naval
// phases call until their own versions are linked in.

#include "game/opponent/pending_phases_air.h"

namespace game {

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
