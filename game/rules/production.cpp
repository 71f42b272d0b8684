// The production phase: funds for every nation at turn 0 and every new turn, by
// prestige pools (converted scenarios), by objectives, or by factory units; then the
// computer budgets and the repair of bomb damage.

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/rules/calendar.h"
#include "game/rules/production_steps.h"
#include "game/rules/strategic_rules.h"
#include "game/rules/turn_rules.h"
#include "game/world/engine.h"
#include "game/world/game_state.h"
#include "game/world/map_state.h"
#include "game/world/nation_state.h"
#include "game/world/options_state.h"
#include "game/world/terrain_codes.h"
#include "game/world/unit_state.h"
#include "game/world/work_files.h"
#include "platform/basic/format.h"
#include "platform/basic/numbers.h"

namespace game {

namespace basic = platform::basic;

namespace {

// Fuel an oil objective yields each phase under objective production.
constexpr int kOilFuel = 150;
// Turns an objective must be held before it produces.
constexpr int kTurnsBeforeProduction = 2;

template <typename T>
T& At(basic::Array<T>& a, int i) {
  static T scratch{};
  if (a.InBounds(i)) return a(i);
  scratch = T{};
  return scratch;
}

bool IsComputerNation(int n) { return NationAI.InBounds(n) && NationAI(n) > 0; }

int CountSideObjectives(int side) {
  int held = 0;
  for (int k = 1; k <= ObjectiveCount; ++k)
    if (Objectives(k, ObjectiveField::OwnerSide) == side) ++held;
  return held;
}

// Converted scenarios at turn 0: each nation's rate is its side's pool per interval,
// shared among the side's objectives.
void SetConvertedRates() {
  for (int s = 1; s <= SideCount; ++s) {
    const int interval = std::max<int>(At(PrestigeInterval, s), 1);
    const int objectives = CountSideObjectives(s);
    double rate = basic::RoundHalfEven(static_cast<double>(At(PrestigePool, s)) / interval);
    if (objectives > 0) rate = basic::RoundHalfEven(rate / objectives);
    for (int n = 1; n <= NationCount; ++n)
      if (NationSide(n) == s) At(ProductionRate, n) = static_cast<float>(rate);
  }
}

// Prestige pools: a side is paid its pool, scaled by the share of its starting
// objectives it still holds, every interval turns. A side with an interval of 0 is
// never paid.
void PrestigeSystem() {
  for (int s = 1; s <= SideCount; ++s) {
    const int interval = At(PrestigeInterval, s);
    if (interval <= 0 || TurnNumber % interval != 0) continue;
    const int start = At(SideObjectiveCount, s);
    double ratio = start > 0 ? static_cast<double>(CountSideObjectives(s)) / start : 1.0;
    if (ratio > 1.0) ratio = 1.0;
    const double income = At(PrestigePool, s) * ratio;
    At(SidePrestige, s) = RoundToLong(At(SidePrestige, s) + income);
    At(FuelReserve, s) = RoundToLong(At(FuelReserve, s) + income);
    At(AmmoReserve, s) += RoundToLong(income) / 4;
    for (int n = 1; n <= NationCount; ++n)
      if (NationSide(n) == s) At(NationProduction, n) = start > 0 ? RoundToLong(income) / interval : 0;
  }
  // The running average counts the production paid to the nations.
  for (int n = 1; n <= NationCount; ++n) AvgProduction = RoundToLong(static_cast<double>(AvgProduction) + At(NationProduction, n));
}

void ObjectiveProductionPhase() {
  std::vector<double> totals = NationTotals();
  for (int k = 1; k <= ObjectiveCount; ++k) {
    if (Objectives(k, ObjectiveField::TurnsHeld) <= kTurnsBeforeProduction) continue;
    const int c = Objectives(k, ObjectiveField::Col), r = Objectives(k, ObjectiveField::Row);
    if (!OnMap(c, r)) continue;
    const int terrain = HexLayers(c, r, 0);
    if (terrain != kTerrainCity && terrain != kTerrainPort) continue;
    ReadBombDamage(c, r);
    // Damage of 200 or more stops production; it never makes it negative.
    const double value = std::max(0.0, HexOwner(c, r, 1) * (1.0 - BombDamage / 200.0));
    const int owner = Objectives(k, ObjectiveField::OwnerNation);
    if (owner >= 1 && owner <= NationCount)
      totals[static_cast<std::size_t>(owner)] += ObjectiveProduction(owner, Objectives(k, ObjectiveField::HomeNation), value);
  }
  for (int k = 1; k <= ObjectiveCount; ++k) {
    if (Objectives(k, ObjectiveField::TurnsHeld) <= kTurnsBeforeProduction) continue;
    const int c = Objectives(k, ObjectiveField::Col), r = Objectives(k, ObjectiveField::Row);
    if (OnMap(c, r) && HexOwner(c, r, 1) == 3) At(FuelReserve, HexOwner(c, r, 0)) += kOilFuel;
  }
  PayProduction(totals, 2, true);
  FinishProduction();
}

}  // namespace

int32_t RoundToLong(double value) {
  const double r = basic::RoundHalfEven(value);
  if (!(r >= std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
  if (r > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(r);
}

std::vector<double> NationTotals() { return std::vector<double>(static_cast<std::size_t>(NationCount) + 1, 0.0); }

double ObjectiveProduction(int owner, int home, double value) {
  const double amount = (ProductionRate.InBounds(home) ? ProductionRate(home) : 0.0f) * value;
  return NationHome.InBounds(owner) && NationHome(owner) == home ? amount : amount / 2;
}

void PayProduction(std::vector<double>& totals, int ammoDivisor, bool objectiveRules) {
  const double share = FuelPercentage / 100.0;
  for (int n = 1; n <= NationCount; ++n) {
    double& total = totals[static_cast<std::size_t>(n)];
    const int32_t fuel = RoundToLong(share * total);
    At(FuelReserve, n) = RoundToLong(At(FuelReserve, n) + share * total);
    At(AmmoReserve, n) += fuel / ammoDivisor;
    if (objectiveRules) {
      if (SupplyRule == 4) At(FuelReserve, n) = At(AmmoReserve, n) = 0;
      if (At(NationAggrieved, n) == 1) total *= 2;
    }
    if (IsComputerNation(n)) total *= AiSetting;
    At(Prestige, n) = RoundToLong(At(Prestige, n) + total);
    At(NationProduction, n) = RoundToLong(total);
    AvgProduction = RoundToLong(AvgProduction + total);
  }
}

void FinishProduction() {
  if (TurnNumber == 0)
    for (int n = 1; n <= NationCount; ++n) At(Prestige, n) = RoundToLong(At(Prestige, n) * static_cast<double>(At(ProductionRate, 0)));
  At(ProductionRate, 0) = 1.0f;
  if (DisbandOption == 2 && NationRefund.IsAllocated())
    for (int n = 1; n <= NationCount && NationRefund.InBounds(n, 1); ++n) {
      At(Prestige, n) = RoundToLong(static_cast<double>(At(Prestige, n)) + NationRefund(n, 0));
      NationRefund(n, 0) = NationRefund(n, 1);
      NationRefund(n, 1) = 0;
    }
}

void AverageProduction() {
  if (NationCount > 0) AvgProduction /= NationCount;
}

void ProductionPhase() {
  if (NationCount < 1) return;
  if (AiSetting != 1.0f) NewsFlash("AI getting production x " + basic::Str(AiSetting));
  if (ScenarioType == 0 && TurnNumber == 0) {
    SetConvertedRates();
    return;
  }
  if (ScenarioType == 2) {
    WorldProductionPass();
    return;
  }
  for (int n = 1; n <= NationCount; ++n)
    if (At(ProductionRate, n) == 0.0f && At(NationHome, n) == n && NationSide(n) != 0) At(ProductionRate, n) = 0.5f;
  switch (PrestigeProduction) {
    case 0:
      PrestigeSystem();
      break;
    case 1:
      ResearchRoll();
      ObjectiveProductionPhase();
      break;
    case 2: {
      // Every side's factories produce, not only those of the side that opens the turn.
      const int16_t side = CurSide;
      for (int s = 1; s <= SideCount; ++s) {
        CurSide = static_cast<int16_t>(s);
        RunFactoryUnits();
      }
      CurSide = side;
      for (int n = 1; n <= NationCount; ++n) AvgProduction = RoundToLong(static_cast<double>(AvgProduction) + At(NationProduction, n));
      break;
    }
    default:
      break;
  }
  if (PrestigeProduction == 1) AllocateAIBudget();
  AverageProduction();
  RepairBombDamage();
}

}  // namespace game
