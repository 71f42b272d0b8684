// The supply phase on the large sample scenario (80 x 50 hexes), as the turn runs it
// for every side: the city-hexes rule and the advanced rule with its primary sources
// and supply chain, for each of the two alliance sides.

#include <benchmark/benchmark.h>

#include "bench/large_sample.h"
#include "game/rules/strategic_rules.h"
#include "game/world/game_state.h"
#include "game/world/map_state.h"
#include "game/world/nation_state.h"
#include "game/world/options_state.h"
#include "game/world/unit_state.h"
#include "platform/headless/session.h"

namespace {

// The large sample scenario started, its units on their hexes. False when the sample
// installation is missing.
bool StartLargeSample() {
  static int ready = -1;
  if (ready >= 0) return ready == 1;
  ready = 0;
  static platform::headless::Session session;
  if (!bench::StartLargeSampleIn("trz_supply_bench", [] {})) return false;
  game::TurnNumber = 2;
  ready = 1;
  return true;
}

// Argument 0: the supply rule; argument 1: the side (its first nation moves).
void BM_SupplyPhase(benchmark::State& state) {
  if (!StartLargeSample()) {
    state.SkipWithError("the sample installation has not been generated");
    return;
  }
  game::SupplyRule = static_cast<int16_t>(state.range(0));
  game::CurSide = static_cast<int16_t>(state.range(1));
  for (int n = game::NationCount; n >= 1; --n)
    if (game::NationSide(n) == game::CurSide) game::CurNation = static_cast<int16_t>(n);
  for (auto _ : state) game::SupplyPhase();
  int units = 0, supplied = 0;
  for (int u = 1; u <= game::UnitCount; ++u) {
    if (game::UnitData(u, game::UnitField::Side) != game::CurSide) continue;
    ++units;
    supplied += game::UnitData(u, game::UnitField::SupplyState) > 0;
  }
  state.counters["units"] = units;
  state.counters["supplied"] = supplied;
  state.counters["hexes"] = (game::MapMaxCol + 1) * (game::MapMaxRow + 1);
}
BENCHMARK(BM_SupplyPhase)
    ->ArgNames({"rule", "side"})
    ->Args({2, 1})
    ->Args({2, 2})
    ->Args({3, 1})
    ->Args({3, 2})
    ->Unit(benchmark::kMillisecond);

}  // namespace
