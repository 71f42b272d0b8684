// The computer nations' budgets: a tenth of their funds into reserves, three tenths
// into the air budget where the map has airfields, and a naval share by their cities
// and ports; human-commanded nations get their budgets back.

#include <algorithm>

#include "game/rules/production_steps.h"
#include "game/rules/turn_rules.h"
#include "game/world/airfields.h"
#include "game/world/game_state.h"
#include "game/world/map_state.h"
#include "game/world/nation_state.h"
#include "game/world/terrain_codes.h"
#include "game/world/world_objectives.h"
#include "platform/basic/numbers.h"

namespace game {

namespace {

constexpr int kBudgetMax = 32767;

// Moves up to amount from the nation's funds into a 16-bit budget: a budget never
// grows past what it can hold, and what does not fit stays in the funds.
void IntoBudget(platform::basic::Array<int16_t>& budget, int n, int32_t amount) {
  if (!budget.InBounds(n) || amount <= 0) return;
  const int32_t moved = std::min<int32_t>(amount, kBudgetMax - budget(n));
  if (moved <= 0) return;
  budget(n) = static_cast<int16_t>(budget(n) + moved);
  Prestige(n) -= moved;
}

void BackIntoFunds(platform::basic::Array<int16_t>& budget, int n) {
  if (!budget.InBounds(n)) return;
  Prestige(n) = RoundToLong(static_cast<double>(Prestige(n)) + budget(n));
  budget(n) = 0;
}

void CountCitiesAndPorts(int n, int& cities, int& ports) {
  cities = ports = 0;
  auto count = [&](int terrain) {
    if (terrain == kTerrainCity) ++cities;
    if (terrain == kTerrainPort) ++ports;
  };
  if (ScenarioType == 2) {
    for (int k = 1; k <= WorldObjectiveCount; ++k)
      if (WorldObjectives(kWorldObjOwner, k) == n) count(WorldObjectives(kWorldObjTerrain, k));
    return;
  }
  for (int k = 1; k <= ObjectiveCount; ++k) {
    const int c = Objectives(k, ObjectiveField::Col), r = Objectives(k, ObjectiveField::Row);
    if (Objectives(k, ObjectiveField::OwnerNation) == n && OnMap(c, r)) count(HexLayers(c, r, 0));
  }
}

}  // namespace

void AllocateAIBudget() {
  for (CurNation = 1; CurNation <= NationCount; ++CurNation) {
    const int n = CurNation;
    if (!Prestige.InBounds(n)) continue;
    if (StrategicAI.InBounds(n) && StrategicAI(n) != 0) {
      if (Prestige(n) <= 10) continue;
      const int32_t t = Prestige(n) / 10;
      IntoBudget(Reserves, n, t);
      if (AirfieldCount > 0) IntoBudget(AirBudget, n, 3 * t);
      int cities = 0, ports = 0;
      CountCitiesAndPorts(n, cities, ports);
      int a = 2 * ports, b = cities + 2 * ports;
      if (b / 2.0 <= a) {
        a = 4;
        b = 10;
      }
      if (b > 0) IntoBudget(NavalBudget, n, RoundToLong(static_cast<double>(Prestige(n)) / b * a));
      if (a != 0) continue;
    } else {
      BackIntoFunds(Reserves, n);
      BackIntoFunds(AirBudget, n);
    }
    BackIntoFunds(NavalBudget, n);
  }
}

}  // namespace game
