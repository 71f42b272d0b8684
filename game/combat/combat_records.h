#pragma once
// The combat records that the scenario loaders create and saved games keep.

#include <cstdint>

#include "platform/basic/array.h"

namespace game {

// (nation 0..NationCount, class 0..17): strength points lost and units destroyed.
extern platform::basic::Array<int32_t> LossTable;
extern platform::basic::Array<int32_t> DestroyedUnitsTable;
// (unit 0..UnitCount): hits each unit has scored.
extern platform::basic::Array<int16_t> UnitCombatTally;

}  // namespace game
