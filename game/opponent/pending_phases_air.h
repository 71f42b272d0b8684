#pragma once
// Procedures and state of the computer opponent that the air and naval phases call and
// that other parts of the computer opponent provide.

#include <cstdint>

namespace game {

// 0 while the side-wide steps of the wartime turn are still to run for the side to
// move, 1 once the first computer nation at war of the side has run them.
extern int16_t SideAIPhasesDone;

// CurUnit decides and carries out its orders (attack, advance, transport, landing on a
// carrier, refit, resupply, withdrawal).
void AIUnitOrders();
// CurUnit chooses its goal, orders, target objective and move, and moves.
void AIDecideUnitMove();
// CurUnit withdraws to a safer hex.
void RunAway();
// The best unit of CurSide to attack the target, the hex to attack from and the
// expected losses of attacker and target; attacker 0 when none.
void FindBestAttacker(int target, int16_t& attacker, int16_t& col, int16_t& row, int16_t& ownLoss,
                      int16_t& enemyLoss);
// A hex for CurUnit to withdraw to; code above 0 when it should move there.
void AIThreatResponse(int16_t& col, int16_t& row, int16_t& code);
// CurUnit, an air unit, moves toward (col, row) within its move range.
void AIAirTargetHex(int col, int row);
// Sends a unit of the class to (col, row), or buys an air-defence unit near it;
// CurUnit is left at the unit sent or bought.
void AILandAirUnit(int col, int row, int16_t& unitClass);
// An objective on the way to (col, row) for a unit whose goal lies far away; 0 none.
void TransportDestination(int16_t& col, int16_t& row, int16_t& objective, int unit);

}  // namespace game
