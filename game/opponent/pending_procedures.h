#pragma once
// Procedures and state of the computer opponent that its unit-move decisions and its
// turn driver provide, with their least behaviour until those are linked in.

#include <cstdint>

#include "game/opponent/air_naval_phases.h"
#include "game/opponent/attack_decisions.h"
#include "game/opponent/ground_phases.h"
#include "game/opponent/purchases.h"
#include "game/opponent/unit_decisions.h"

namespace game {

// ---- Turn driver state ----------------------------------------------------------------

// Behaviour of the nation whose turn runs: posture 1 to 9 (7 defensive).
extern int16_t AIPosture;
// 0 no air threat; 1 the enemy's fighters far outclass the side's; 2 too few fighters.
extern int16_t AirThreat;
// The class the next purchase must buy, -1 to roll it.
extern int16_t AIBuyClass;
// The purchase-list entry bought under purchase mode 3.
extern int16_t PlannedBuyEntry;
// 0 lets the candidate builders add a ground transport; 1 or -1 none.
extern int16_t TransportChoice;
// The price of one best-value Artillery unit plus one cheapest Air Defense unit.
extern int16_t GuardUnitsPrice;
// 0 until the first wartime turn of the side has ended in this turn, then 1.
extern int16_t SideAIPhasesDone;

// ---- Divisions ------------------------------------------------------------------------

// Runs the division passes of CurNation: leaders gather free units and buy the rest.
void ManageDivisions();
// Fills the division of CurUnit with free units nearby.
void FormDivision();
// Buys what the division of CurUnit still lacks (kind 0: template chosen from the leader).
void BuildUpDivision(int kind);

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
// Books the refund of the unit and removes it.
void AIDisbandUnit(int16_t& unit);
// A free road hex beside (col, row) for CurUnit: foundCol, foundRow and ring, -1, -1
// and 0 when none.
void FindFreeRoadNeighbour(int16_t& foundCol, int16_t& foundRow, int col, int row, int16_t& ring);

}  // namespace game
