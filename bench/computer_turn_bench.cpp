// One computer nation's whole wartime turn on the large sample scenario, with the
// pauses and redraws off (nobody watches): the time per turn, and the share of each
// step of the turn as counters.

#include <benchmark/benchmark.h>

#include <map>
#include <string>

#include "bench/large_sample.h"
#include "game/opponent/computer_turn.h"
#include "game/world/game_state.h"
#include "game/world/nation_state.h"
#include "game/world/unit_state.h"
#include "platform/headless/session.h"

namespace {

bool Started() {
  static platform::headless::Session session;
  static const bool ok = bench::StartLargeSampleIn("trz_computer_turn_bench", [] {});
  return ok;
}

void BM_ComputerNationWartimeTurn(benchmark::State& state) {
  if (!Started()) {
    state.SkipWithError("the large sample is missing; build the sample installation first");
    return;
  }
  const auto units = game::UnitData;
  const auto prestige = game::Prestige;
  std::map<std::string, double> perStep;
  int turns = 0;
  for (auto _ : state) {
    state.PauseTiming();
    game::UnitData = units;
    game::Prestige = prestige;
    game::CurSide = 1;
    game::CurNation = 1;
    game::TurnTrace().clear();
    game::TurnTraceOn = true;
    state.ResumeTiming();
    game::AITurn();
    state.PauseTiming();
    const auto& trace = game::TurnTrace();
    for (size_t i = 0; i + 1 < trace.size(); ++i)
      perStep[trace[i].name] += static_cast<double>(trace[i + 1].startMicroseconds - trace[i].startMicroseconds);
    ++turns;
    state.ResumeTiming();
  }
  game::TurnTraceOn = false;
  for (const auto& [name, us] : perStep) state.counters[name + " (ms)"] = us / 1000.0 / std::max(1, turns);
}
BENCHMARK(BM_ComputerNationWartimeTurn)->Unit(benchmark::kMillisecond);

}  // namespace
