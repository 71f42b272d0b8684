// Least behaviour of what the purchases need from the rest of the computer opponent
// until those parts are linked in.

#include "game/opponent/pending_opp_purchases.h"

namespace game {

int16_t AIPosture = 0;
int16_t AirThreat = 0;
int16_t AIBuyClass = -1;
int16_t PlannedBuyEntry = 0;
int16_t TransportChoice = 0;
int16_t GuardUnitsPrice = 0;

// Will form and fill the divisions of the nation.
void ManageDivisions() {}
// Will attach free units nearby to the division of CurUnit.
void FormDivision() {}
// Will buy the units the division of CurUnit lacks.
void BuildUpDivision(int) {}
// Will decide and carry out the orders of CurUnit.
void AIUnitOrders() {}
// Will find the first hex of the kind in the rings; finds nothing for now.
void FindLandingHex(int&, int&, int& ring, int, int) {
  ring = -1;
}

}  // namespace game
