#pragma once
// Steps that the production of a single map and of a world of sectors share.

#include <cstdint>
#include <vector>

namespace game {

// A real amount rounded half to even into the range of a 32-bit value.
int32_t RoundToLong(double value);
// The production totals of nations 0..NationCount, cleared.
std::vector<double> NationTotals();
// The production of an objective of home nation home held by nation owner: the home
// nation's rate times value, halved when the owner's home is another nation.
double ObjectiveProduction(int owner, int home, double value);
// Funds from the totals: fuel, ammunition (the fuel share divided by ammoDivisor,
// truncated), the computer bonus, prestige, production and the running average. The
// objective production also doubles an aggrieved nation's total and keeps no reserves
// under the supply-unit rule (objectiveRules).
void PayProduction(std::vector<double>& totals, int ammoDivisor, bool objectiveRules);
// The turn-0 start multiplier, its reset, and the refunds of disbanded units that
// arrive one phase late.
void FinishProduction();
// The running average divided among the nations.
void AverageProduction();

}  // namespace game
