/*
 * Turns the scenario's turn numbers into calendar dates by counting whole days in 30-day months
 * and 12-month years from StartYearBase.
 */
#include "game/rules/calendar.h"

#include <cmath>

#include "game/world/game_state.h"

namespace game {

platform::basic::Array<int16_t> UnitSupplyTurns;
int32_t AvgProduction = 0;

void CalcGameYear() {
  // Rounding halves to even, as every conversion of a real to a whole number does.
  const double days = std::nearbyint(static_cast<double>(ScenarioTurns) * DaysPerTurn);
  const long long months = static_cast<long long>(days) / 30;
  StartYear = static_cast<int16_t>(StartYearBase + months / 12);
}

void TurnToDate(int16_t& turn, int16_t& month, int16_t& day, int16_t& year) {
  if (!std::isfinite(DaysPerTurn) || DaysPerTurn <= 0) DaysPerTurn = 1;
  const double elapsed = std::nearbyint(static_cast<double>(turn > 1 ? turn - 1 : 0) * DaysPerTurn);
  // Day and month count from zero so the divisions carry over: a start on day 16 of month 12 with
  // turn 3 at 7.5 days gives 15 + 15 = 30 days and 11 + 1 = 12 months, hence day 1, month 1,
  // StartYearBase + 1.
  const long long days = (StartDay >= 1 ? StartDay - 1 : 0) + static_cast<long long>(elapsed);
  const long long months = (StartMonth >= 1 ? StartMonth - 1 : 0) + days / 30;
  day = static_cast<int16_t>(days % 30 + 1);
  month = static_cast<int16_t>(months % 12 + 1);
  year = static_cast<int16_t>(StartYearBase + months / 12);
}

}  // namespace game
