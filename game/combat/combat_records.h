#pragma once
// The combat records that the scenario loaders create and saved games keep, and the
// values combat leaves behind for the rest of the game.

#include <cstdint>

#include "platform/basic/array.h"

namespace game {

// (nation 0..NationCount, class 0..17): strength points lost and units destroyed.
extern platform::basic::Array<int32_t> LossTable;
extern platform::basic::Array<int32_t> DestroyedUnitsTable;
// (unit 0..UnitCount): hits each unit has scored.
extern platform::basic::Array<int16_t> UnitCombatTally;

// Per nation: the last air unit that fired at one of its units and took no hit, and
// the last unit that gave support fire for it.
extern platform::basic::Array<int16_t> LastAirAttacker;
extern platform::basic::Array<int16_t> LastSupportUnit;
// 1 once a human side has struck with a stack of air units (never reset).
extern int16_t StackedAirStrikeSeen;
// 200 after a real attack destroyed a defender on a featured hex (the computer then
// advances into it); 0 at every attack.
extern int16_t AIDelay;
// 1 once an attack has turned the units towards each other.
extern int16_t FacingFlag;

// Per-nation tables of a nation index, grown on demand so that combat never writes
// outside them (the loaders size them with the nation tables).
int16_t& LastAirAttackerOf(int nation);
int16_t& LastSupportUnitOf(int nation);

}  // namespace game
