#pragma once
// What the rest of the game uses of the computer opponent.

#include <cstdint>

#include "platform/basic/array.h"

namespace game {

// -1 while the computer opponent moves its nations or runs a phase, else 0.
extern int16_t AITurnRunning;
// The computer phase in progress (7 the transport phase).
extern int16_t AIPhaseCode;
// Purchase mode (0 cheapest), engineer flag and last choice kind (2 = an engineer).
extern int16_t PurchaseMode;
extern int16_t BuyEngineer;
// 1 while the computer opponent buys a unit's replacement (half price).
extern int16_t UpgradePricing;
// The computer's count of the current side's units per class.
extern platform::basic::Array<int32_t> AIClassTotals3;

// CurUnit attacks its chosen target when the odds allow.
void AIAttackTarget();
// The row of TargetObjList nearest to the hex among the objectives passing the test of
// the search kind; 0 when none.
void FindNearestTargetObjective(int col, int row, int kind, int& obj);

}  // namespace game
