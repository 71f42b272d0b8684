#pragma once
// Threat and engagement tests: how much enemy fire reaches a hex, what is at stake
// around it, what an exchange of losses is worth. Seen from CurNation and CurSide;
// nothing lasting is changed.

#include <cstdint>

#include "platform/basic/array.h"

namespace game {

// The attacker's attack value against the target's target type; 0 when its class
// may not attack the target's class (or a class lies outside the class table).
int UnitAttackValue(int attacker, int target);
// The cost of CurSide's units on the hex and its six neighbours.
int StackValueAround(int col, int row);
// The value unit A would lose minus what unit B would lose (positive: bad for A).
double UnitExchangeValue(int unitA, int lossA, int unitB, int lossB);
// 1 when the first unit of a neighbouring stack of the layer is at war with the unit.
int EnemyAdjacent(int layer, int col, int row, int unit);
// Counts the forces in the square of radius around the hex; col and row become the
// enemies' centre of mass when enemy surface units were found.
void CountForcesNear(int& col, int& row, platform::basic::Array<int32_t>& enemyByClass,
                     platform::basic::Array<int32_t>& ownByClass, int& enemyCount, int& enemyStrength,
                     int& ownCount, int& ownStrength, int radius, int kind);
// Attack values of the enemy units that can fire on the hex this turn, times strength.
void EnemyThreatAtHex(int col, int row, int& soft, int& hard, int& air, int& naval, int excludedStack);
// The threat test: kind 2 sums the estimated effect of the enemies that may engage the
// unit there; every other kind answers 1 when enemy aircraft threaten the hex.
int TestUnitAtHex(int col, int row, int unit, int kind);

}  // namespace game
