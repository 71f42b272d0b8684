/*
 * Defines the force screens' shared globals; the deployment list starts out closed.
 */
#include "game/screens/force_tables.h"

namespace game {

int16_t UnitListMode = 0;
platform::basic::Array<int32_t> SideLossFactors;
platform::basic::Array<int32_t> SideLossUnits;

}  // namespace game
