// The computer opponent's ring search on the large sample scenario: each benchmark
// runs one selector around the hex of every unit on the map, as a computer turn asks
// it for every unit of every nation; the time per call is the figure to watch.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <utility>
#include <vector>

#include "game/opponent/ai_searches.h"
#include "game/opponent/opponent.h"
#include "game/setup/rule_tables_file.h"
#include "game/setup/scenario_start.h"
#include "game/world/game_state.h"
#include "game/world/hex_stacks.h"
#include "game/world/map_predicates.h"
#include "game/world/map_state.h"
#include "game/world/nation_state.h"
#include "game/world/spotting.h"
#include "game/world/unit_fields.h"
#include "game/world/unit_state.h"
#include "platform/files/install_folder.h"
#include "platform/headless/session.h"

namespace {

namespace fs = std::filesystem;

// The units on the map of the large sample, placed on their hexes; empty when the
// sample is missing.
const std::vector<int>& UnitsOnTheMap() {
  static std::vector<int> units;
  static bool tried = false;
  if (tried) return units;
  tried = true;
  static platform::headless::Session session;
  const fs::path install = TRZ_INSTALL_DIR;
  if (!fs::exists(install / "scenario" / "northern.scn")) return units;
  const fs::path root = fs::temp_directory_path() / "trz_opponent_bench";
  fs::remove_all(root);
  fs::create_directories(root / "sav");
  for (const char* folder : {"data", "default", "scenario", "mapedit", "graphics", "nationtiles", "flags", "bmp", "sounds"})
    if (fs::exists(install / folder)) fs::create_directory_symlink(install / folder, root / folder);
  for (const char* file : {"weather.txt", "flags.xy", "trzlabel.txt", "opt_set.txt"})
    if (fs::exists(install / file)) fs::copy_file(install / file, root / file);
  platform::files::SetInstallFolder(root);
  if (!game::BasicArrays() || !game::Start_Scenario("northern.scn")) return units;
  using game::UnitData;
  using game::UnitField;
  for (int u = 1; u <= game::UnitCount; ++u)
    if (UnitData(u, UnitField::Strength) > 0 && UnitData(u, UnitField::EntryTurn) <= 0 &&
        UnitData(u, UnitField::MapPresence) >= 0) {
      game::PutUnitInHex(UnitData(u, UnitField::Col), UnitData(u, UnitField::Row), u);
      units.push_back(u);
    }
  game::CurSide = 1;
  game::CurNation = 1;
  game::UpdateSpotting(1);
  game::BuildLandMassIds();
  game::BuildObjectiveLists();
  game::AITurnRunning = -1;
  return units;
}

// One selector at one radius around every unit's hex, that unit current.
void BM_SearchHexRings(benchmark::State& state) {
  const std::vector<int>& units = UnitsOnTheMap();
  if (units.empty()) {
    state.SkipWithError("the sample installation has not been generated");
    return;
  }
  const int selector = static_cast<int>(state.range(0));
  const int radius = static_cast<int>(state.range(1));
  long calls = 0;
  for (auto _ : state)
    for (int u : units) {
      game::CurUnit = static_cast<int16_t>(u);
      int x = game::UnitData(u, game::UnitField::Col), y = game::UnitData(u, game::UnitField::Row), aux = 0, found = 0;
      game::SearchHexRings(x, y, radius, selector, aux, found);
      benchmark::DoNotOptimize(found);
      ++calls;
    }
  state.counters["units"] = static_cast<double>(units.size());
  state.counters["per_call"] = benchmark::Counter(static_cast<double>(calls), benchmark::Counter::kIsRate |
                                                                              benchmark::Counter::kInvert);
}
BENCHMARK(BM_SearchHexRings)
    ->ArgNames({"selector", "radius"})
    ->Args({1, 1})
    ->Args({4, 1})
    ->Args({5, 3})
    ->Args({6, 1})
    ->Args({40, 1})
    ->Args({45, 1})
    ->Args({47, 1})
    ->Args({51, 1})
    ->Args({54, 3})
    ->Args({55, 2})
    ->Args({60, 1})
    ->Args({63, 3})
    ->Args({64, 1})
    ->Args({69, 1})
    ->Unit(benchmark::kMillisecond);

// The finders the move decisions run for every unit: the nearest enemy around a hex
// and the nearest own objective of the commonest kind.
void BM_FindEnemyNearHex(benchmark::State& state) {
  const std::vector<int>& units = UnitsOnTheMap();
  if (units.empty()) {
    state.SkipWithError("the sample installation has not been generated");
    return;
  }
  for (auto _ : state)
    for (int u : units) {
      int x = game::UnitData(u, game::UnitField::Col), y = game::UnitData(u, game::UnitField::Row), dist = 0, unit = 0;
      game::FindEnemyNearHex(x, y, dist, 12, unit);
      benchmark::DoNotOptimize(dist);
    }
  state.counters["units"] = static_cast<double>(units.size());
}
BENCHMARK(BM_FindEnemyNearHex)->Unit(benchmark::kMillisecond);

}  // namespace
