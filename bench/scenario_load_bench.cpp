// Starting the large sample scenario, and saving and loading its game.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "game/setup/rule_tables_file.h"
#include "game/setup/saved_game_loading.h"
#include "game/setup/scenario_start.h"
#include "game/world/options_state.h"
#include "platform/files/file_numbers.h"
#include "platform/files/install_folder.h"

namespace {

namespace fs = std::filesystem;

// A scratch installation reading the generated sample's data and scenarios; work
// files and saved games go to a folder of its own. False when the sample is missing.
bool PrepareInstallation() {
  static int ready = -1;
  // The value is -1 before the first call, 0 after a failed one and 1 once ready. A failure is
  // kept too, so later benchmarks skip at once instead of trying again.
  if (ready >= 0) return ready == 1;
  const fs::path install = TRZ_INSTALL_DIR;
  // Set before the checks, so that each early return below leaves the failure recorded.
  ready = 0;
  if (!fs::exists(install / "scenario" / "northern.scn")) return false;
  const fs::path root = fs::temp_directory_path() / "trz_scenario_load_bench";
  // Links left by an earlier run must go first, because create_directory_symlink throws when the
  // link's name is taken. remove_all deletes the links themselves, not the sample folders they
  // point to.
  fs::remove_all(root);
  fs::create_directories(root / "sav");
  for (const char* folder : {"data", "default", "scenario", "mapedit", "graphics", "nationtiles", "flags"})
    if (fs::exists(install / folder)) fs::create_directory_symlink(install / folder, root / folder);
  for (const char* file : {"weather.txt", "flags.xy"})
    if (fs::exists(install / file)) fs::copy_file(install / file, root / file);
  platform::files::SetInstallFolder(root);
  game::NavalTransport = 1;
  if (!game::BasicArrays()) return false;
  ready = 1;
  return true;
}

void BM_StartLargeScenario(benchmark::State& state) {
  if (!PrepareInstallation()) {
    state.SkipWithError("the sample installation has not been generated");
    return;
  }
  for (auto _ : state) {
    if (!game::Start_Scenario("northern.scn")) state.SkipWithError("the scenario did not start");
    // Inside the loop, so the reported time covers placing the units as well as starting the
    // scenario.
    game::PlaceDueUnits();
  }
}
BENCHMARK(BM_StartLargeScenario)->Unit(benchmark::kMillisecond);

void BM_SaveLargeScenario(benchmark::State& state) {
  // The library may call this function several times while it settles the iteration count. Each
  // call starts the scenario afresh, outside the timed loop.
  if (!PrepareInstallation() || !game::Start_Scenario("northern.scn")) {
    state.SkipWithError("the sample scenario did not start");
    return;
  }
  game::PlaceDueUnits();
  const std::string path = (platform::files::InstallFolder() / "sav" / "bench.sav").string();
  for (auto _ : state) game::Save_Game(path);
}
BENCHMARK(BM_SaveLargeScenario)->Unit(benchmark::kMillisecond);

void BM_LoadLargeScenarioSave(benchmark::State& state) {
  if (!PrepareInstallation() || !game::Start_Scenario("northern.scn")) {
    state.SkipWithError("the sample scenario did not start");
    return;
  }
  game::PlaceDueUnits();
  // This benchmark writes its own save, so it also works when a filter leaves the save benchmark
  // out.
  const std::string path = (platform::files::InstallFolder() / "sav" / "bench_load.sav").string();
  game::Save_Game(path);
  for (auto _ : state)
    if (!game::LoadSavedGame(path)) state.SkipWithError("the saved game did not load");
}
BENCHMARK(BM_LoadLargeScenarioSave)->Unit(benchmark::kMillisecond);

}  // namespace
