#pragma once
// Procedures and state of the computer opponent that other parts of it provide and
// that the ground and support phases call, with their least behaviour until they are
// built.

#include <cstdint>

namespace game {

// ---- Turn driver state ----------------------------------------------------------------

// The air threat of the turn: 0 none, 1 or 2 when the enemy's fighters outclass the side's.
extern int16_t AirThreat;
// The class that the next AIBuyUnitAt buys (-1 rolls the class).
extern int16_t AIBuyClass;
// The purchase-list entry bought under purchase mode 3.
extern int16_t PlannedBuyEntry;
// 0 until the first wartime turn of the side has ended in this turn, then 1.
extern int16_t SideAIPhasesDone;
// The price of one best-value artillery unit plus one cheapest air-defence unit.
extern int16_t GuardUnitsPrice;

// ---- Unit decisions -----------------------------------------------------------------

// The best unit of CurSide to attack the target and the hex it would attack from, with
// the expected losses; attacker 0 when none (the target is then marked in field 51).
void FindBestAttacker(int target, int16_t& attacker, int16_t& col, int16_t& row, int16_t& ownLoss,
                      int16_t& enemyLoss);
// Carries out CurUnit's attack chosen by AIFindTarget, after its own checks.
void AIExecuteAttack(int target, int col, int row, int ownLoss, int enemyLoss, int value, int code);
// CurUnit attacks a target in reach or advances toward targets.
void AIGroundAttack();
// CurUnit withdraws to a safer hex.
void RunAway();
// For the artillery unit CurUnit: the nearest lone artillery unit of its nation on its
// land mass; unit 0 and distance 100 when none.
void AIArtilleryPick(int16_t& unit, int16_t& distance);
// CurUnit and its artillery partner advance together to a pair of safe hexes nearer the
// enemy (mode 0 any hex, 1 objective hexes only).
void AIArtilleryTarget(int partner, int mode, int extra);
// The air-defence member of the artillery unit's division standing on a road, 0 when
// none (the members off the roads are brought up).
void AIArtilleryTargetScan(int unit, int16_t& result);
// Decides and carries out the orders of CurUnit.
void AIUnitOrders();
// Chooses and carries out the move of CurUnit.
void AIDecideUnitMove();
// A free road hex beside (col, row) for CurUnit: foundCol, foundRow and ring, -1, -1
// and 0 when none.
void FindFreeRoadNeighbour(int16_t& foundCol, int16_t& foundRow, int col, int row, int16_t& ring);

// ---- Divisions and purchases --------------------------------------------------------

// Completes the division of CurUnit by its template (0: chosen from the leader).
void BuildUpDivision(int templateNumber);
// Buys one unit of class AIBuyClass for CurNation at or near the hex; result 1 when a
// unit was placed (it is then CurUnit).
void AIBuyUnitAt(int16_t& col, int16_t& row, int16_t& result);
// The cheapest purchase-list entry of a class the nation may buy, and its cost (0 when
// the class is not listed).
void CheapestAllowedEquipment(int16_t& unitClass, int16_t& index, int16_t& cost);
// Re-equips the unit with the best equipment of its class at half price.
void AIUpgradeUnit(int unit);
// Gives CurUnit the cheapest ground transport of the purchase list, free of charge.
void GiveCheapestTransport(int unused);

}  // namespace game
