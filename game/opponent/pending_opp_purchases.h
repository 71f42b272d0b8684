#pragma once
// Procedures and state of the computer opponent that other parts of it provide; the
// purchases call them through these declarations.

#include <cstdint>

namespace game {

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

// Runs the division passes of CurNation: leaders gather free units and buy the rest.
void ManageDivisions();
// Fills the division of CurUnit with free units nearby.
void FormDivision();
// Buys what the division of CurUnit still lacks (kind 0: template chosen from the leader).
void BuildUpDivision(int kind);
// Decides and carries out the orders of CurUnit.
void AIUnitOrders();
// The first hex in rings 1 to radius around (col, row) passing the kind's test
// (0: own free land hex); ring := its ring, -1 when none (col, row unchanged then).
void FindLandingHex(int& col, int& row, int& ring, int radius, int kind);

}  // namespace game
