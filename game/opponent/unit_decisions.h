#pragma once
// The computer opponent's per-unit decisions that the move orders call: the choice of a
// target and of the hex to attack it from, attack or advance, and the mover for far
// targets.

#include <cstdint>

namespace game {

// The enemy unit chosen by the last target search, 0 when none.
extern int16_t AITargetUnit;

// The best target for CurUnit to fire on from (col, row) (the unit is put there only for
// the estimate): target 0 when none worth it; value the exchange value, the two losses
// the expected strength losses.
void AIAttackOdds(int16_t& target, double& value, int16_t& ownLoss, int16_t& enemyLoss, int16_t& col, int16_t& row);
// The best target for the unit within its move this turn and the hex to attack it from
// (col and row -1 when none); code tells a blocked or held hex.
void AIFindTarget(int16_t& target, int16_t& col, int16_t& row, int16_t& ownLoss, int16_t& enemyLoss, double& value,
                  int16_t& code);
// The unit carries out its own orders: it attacks its chosen target or advances.
void AIUnitAttackOrAdvance(int16_t& unit);
// Moves the unit toward a far target by road, rail, sea crossing or amphibious route.
void MoveUnitToTarget(int16_t& unit, int16_t col, int16_t row);

}  // namespace game
