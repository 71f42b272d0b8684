// Support fire and elimination with only the behaviour that strategic bombing needs of
// them so far: no unit fires in support, and an eliminated unit leaves its hex with
// strength 0. Replaced when combat is built.

#include "game/combat/losses.h"
#include "game/combat/support_fire.h"
#include "game/world/hex_stacks.h"
#include "game/world/unit_state.h"

namespace game {

void FighterCoverFire(int, int, float&, float&, int) {}

void AirDefenceSupportFire(int, int, float& hits, float& suppressions, int) {
  hits = 0;
  suppressions = 0;
}

void EliminateUnit(int unit) {
  if (unit < 1 || unit > UnitCount) return;
  if (UnitData(unit, UnitField::MapPresence) >= 0) RemoveUnitFromHex(unit);
  UnitData(unit, UnitField::Strength) = 0;
}

}  // namespace game
