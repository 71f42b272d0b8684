// The least behaviour of the computer opponent's procedures and state that its unit-move
// decisions and its turn driver provide.

#include "game/opponent/pending_procedures.h"

namespace game {

int16_t AIPosture = 0;
int16_t AirThreat = 0;
int16_t AIBuyClass = -1;
int16_t PlannedBuyEntry = 0;
int16_t TransportChoice = 0;
int16_t GuardUnitsPrice = 0;
int16_t SideAIPhasesDone = 0;

// Will form and fill the divisions of the nation.
void ManageDivisions() {}
// Will attach free units nearby to the division of CurUnit.
void FormDivision() {}
// Will buy the units the division of CurUnit lacks.
void BuildUpDivision(int) {}
// Will decide and carry out the orders of CurUnit.
void AIUnitOrders() {}
// Will choose and carry out the move of CurUnit.
void AIDecideUnitMove() {}
// Will move the air unit toward the hex.
void AIAirTargetHex(int, int) {}
// Will send or buy a unit of the class for the hex.
void AILandAirUnit(int, int, int16_t&) {}
// Will name an objective on the way.
void TransportDestination(int16_t&, int16_t&, int16_t& objective, int) { objective = 0; }
// Will find the first hex of the kind in the rings.
void FindLandingHex(int&, int&, int& ring, int, int) { ring = -1; }
// Will book the refund and remove the unit.
void AIDisbandUnit(int16_t&) {}
// Will find a free road hex beside the hex.
void FindFreeRoadNeighbour(int16_t& foundCol, int16_t& foundRow, int, int, int16_t& ring) {
  foundCol = foundRow = -1;
  ring = 0;
}

}  // namespace game
