// Least behaviour of the capture of a hex until the capture rules land: the hex the
// unit stands on passes to the unit's nation.

#include "game/rules/strategic_rules.h"
#include "game/world/map_state.h"
#include "game/world/unit_state.h"

namespace game {

void CaptureObjectiveHex(int unit) {
  if (IsUnit(unit) && OnMap(UnitData(unit, UnitField::Col), UnitData(unit, UnitField::Row))) HexOwner(UnitData(unit, UnitField::Col), UnitData(unit, UnitField::Row), 0) = static_cast<uint8_t>(UnitData(unit, UnitField::Nation));
}

}  // namespace game
