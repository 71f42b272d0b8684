// The least behaviour of the computer opponent's procedures and state that its unit-move
// decisions and its turn driver provide.

#include "game/opponent/pending_procedures.h"

namespace game {

platform::basic::Array<int16_t> SectorAssets;

// Will count the nation's and the enemies' world objectives and units per sector.
void CountSectorAssets() {}
// Will send air units to a better base.
void AIRebaseAirUnit() {}
// Will write the order texts as unit names at debug level 13.
void LabelAIOrders() {}
// Will send engineers to their works.
void AIEngineerActions() {}
// Will choose the hex where CurUnit regroups.
void FindRegroupHex(int16_t& col, int16_t& row) { col = row = -1; }
// Will choose a unit to fill the hex.
void AIRegroupUnits(int, int, int16_t& unit, int) { unit = 0; }
// Will place warships on a ring of sea hexes around the port.
void AIMoveRefitCandidates(int, int, int) {}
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
