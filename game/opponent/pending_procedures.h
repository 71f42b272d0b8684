#pragma once
// Procedures and state of the computer opponent that its unit-move decisions and its
// turn driver provide, with their least behaviour until those are linked in.

#include <cstdint>

#include "game/opponent/air_naval_phases.h"
#include "game/opponent/attack_decisions.h"
#include "game/opponent/computer_state.h"
#include "game/opponent/computer_turn.h"
#include "game/opponent/ground_phases.h"
#include "game/opponent/purchases.h"
#include "game/opponent/unit_decisions.h"
#include "platform/basic/array.h"

namespace game {

// ---- Unit moves -----------------------------------------------------------------------

// Decides and carries out the orders of CurUnit.
void AIUnitOrders();
// Chooses and carries out the move of CurUnit.
void AIDecideUnitMove();
// CurUnit, an air unit, moves toward (col, row) within its move range.
void AIAirTargetHex(int col, int row);
// Sends a unit of the class to (col, row), or buys an air-defence unit near it;
// CurUnit is left at the unit sent or bought.
void AILandAirUnit(int col, int row, int16_t& unitClass);
// An objective on the way to (col, row) for a unit whose goal lies far away; 0 none.
void TransportDestination(int16_t& col, int16_t& row, int16_t& objective, int unit);
// The first hex in rings 1 to radius around (col, row) passing the kind's test
// (0: own free land hex); ring := its ring, -1 when none (col, row unchanged then).
void FindLandingHex(int& col, int& row, int& ring, int radius, int kind);
// (sector column, sector row, 0..3): the nation's world objectives, the enemies' world
// objectives, allied units and enemy units per world sector.
extern platform::basic::Array<int16_t> SectorAssets;
// Counts the nation's and the enemies' world objectives and units per sector.
void CountSectorAssets();
// Sends air units without a good base to a better one.
void AIRebaseAirUnit();
// Writes the order texts as unit names (debug level 13).
void LabelAIOrders();
// Sends the engineers to their works.
void AIEngineerActions();
// The hex where CurUnit regroups; -1, -1 when none.
void FindRegroupHex(int16_t& col, int16_t& row);
// A unit to fill the hex; 0 when none.
void AIRegroupUnits(int col, int row, int16_t& unit, int targetType);
// Places warships on a ring of sea hexes around the port.
void AIMoveRefitCandidates(int col, int row, int radius);
// Books the refund of the unit and removes it.
void AIDisbandUnit(int16_t& unit);
// A free road hex beside (col, row) for CurUnit: foundCol, foundRow and ring, -1, -1
// and 0 when none.
void FindFreeRoadNeighbour(int16_t& foundCol, int16_t& foundRow, int col, int row, int16_t& ring);

}  // namespace game
