#pragma once
// Globals that the movement and route procedures read and write besides the map
// tables: the stacking limit and the target for which the computer's cost map laid out
// its blocked hexes. The step rules also write the scenario's GroundCondition and
// CurWeather (under per-hex weather, the ground and weather of the last hex evaluated).

#include <cstdint>

#include "game/setup/scenario_state.h"

namespace game {

// Strength points allowed in one hex (15 from start-up on).
extern int16_t StackLimit;
// Target of the blocked layout that AITargetCostMap may reuse; -1 in the column: none.
extern int16_t CostMapTargetCol;
extern int16_t CostMapTargetRow;

}  // namespace game
