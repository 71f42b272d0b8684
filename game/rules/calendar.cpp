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

}  // namespace game
