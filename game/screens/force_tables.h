#pragma once
// State of the force management screens that the loaders set and saved games keep.

#include <cstdint>

#include "platform/basic/array.h"

namespace game {

// -1 while the deployment list (Form6) is open, else 0.
extern int16_t UnitListMode;
// (side, class 0..17): the casualty viewer's sums per side, kept by older saved games.
extern platform::basic::Array<int32_t> SideLossFactors;
extern platform::basic::Array<int32_t> SideLossUnits;

}  // namespace game
