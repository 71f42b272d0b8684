// The least behaviour of procedures built elsewhere at the same time.

#include "game/opponent/pending_opp_attack.h"

namespace game {

// Will choose a port, airfield or forward objective on the way to the hex.
void TransportDestination(int16_t&, int16_t&, int16_t& objective, int) {
  objective = 0;
}
// Will walk the rings for an own free land hex, a front road hex or an enemy-held hex.
void FindLandingHex(int16_t&, int16_t&, int16_t& ring, int, int) {
  ring = -1;
}
// Will book the refund and remove the unit.
void AIDisbandUnit(int16_t&) {}
// Will choose the unit's goal by class and move mode and move toward it.
void AIDecideUnitMove() {}
// Will move the carrier toward the nearest enemy surface unit.
void CarrierHuntEnemy(int) {}
// Will find a strike hex within the aircraft's return range.
void AIAirSortieHex(int16_t&, int16_t&, int16_t& col, int16_t& row, int16_t& value) {
  col = row = -1;
  value = 0;
}
// Will advance the unit along the roads toward the target unit.
void AIArtilleryAdvance(int16_t&, int16_t&, int16_t&) {}

}  // namespace game
