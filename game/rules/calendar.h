#pragma once
// The scenario calendar and the per-turn values of the strategic rules that saved
// games keep.

#include <cstdint>

#include "platform/basic/array.h"

namespace game {

// (unit 0..UnitCount): turns out of supply of each unit under supply rule 4.
extern platform::basic::Array<int16_t> UnitSupplyTurns;
// The average production of the nations, kept between turns.
extern int32_t AvgProduction;

// StartYear := StartYearBase + ((ScenarioTurns x DaysPerTurn, rounded) \ 30) \ 12:
// the year in which the scenario's last turn falls, counting months of 30 days.
void CalcGameYear();
// The date of a turn (30-day months from the scenario's start date, turn 1 on the
// start date) into month, day and year. A turn length of 0 or less (a saved game
// without one) becomes 1 day, which is the one lasting effect.
void TurnToDate(int16_t& turn, int16_t& month, int16_t& day, int16_t& year);

}  // namespace game
