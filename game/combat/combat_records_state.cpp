#include "game/combat/combat_records.h"

namespace game {

platform::basic::Array<int32_t> LossTable;
platform::basic::Array<int32_t> DestroyedUnitsTable;
platform::basic::Array<int16_t> UnitCombatTally;

}  // namespace game
