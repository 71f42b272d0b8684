/*
 * Holds the combat records and hands out per-nation entries by reference, creating or growing a
 * table before the entry is reached.
 */
#include "game/combat/combat_records.h"

#include <algorithm>

#include "game/world/nation_state.h"

namespace game {

platform::basic::Array<int32_t> LossTable;
platform::basic::Array<int32_t> DestroyedUnitsTable;
platform::basic::Array<int16_t> UnitCombatTally;
platform::basic::Array<int16_t> LastAirAttacker;
platform::basic::Array<int16_t> LastSupportUnit;
int16_t StackedAirStrikeSeen = 0;
int16_t AIDelay = 0;
int16_t FacingFlag = 0;

namespace {
int16_t& PerNation(platform::basic::Array<int16_t>& table, int nation) {
  // A negative nation gets this shared cell, set back to 0 at each such request, so what is
  // written there reaches no table.
  static int16_t scratch = 0;
  if (nation < 0) return scratch = 0;
  const int top = std::max<int>(nation, NationCount);
  if (!table.IsAllocated()) {
    table.Redim(platform::basic::Dim(0, top));
  } else if (!table.InBounds(nation)) {
    table.RedimPreserve(platform::basic::Dim(0, top));
  }
  return table(nation);
}
}  // namespace

int16_t& LastAirAttackerOf(int nation) { return PerNation(LastAirAttacker, nation); }
int16_t& LastSupportUnitOf(int nation) { return PerNation(LastSupportUnit, nation); }

}  // namespace game
