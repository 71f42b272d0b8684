// The computer's turns with the pauses and redraws off (nobody watches): one computer
// nation's whole wartime turn on the large sample scenario, the time per turn and the
// share of each step of the turn as counters; and whole all-computer games of the large
// sample and of the world of sectors, timed per nation turn and per step, with the CPU
// seconds (user and system) and the pages touched for the first time (minor faults) of
// the game; the short game also in fresh processes ("Fresh"), as a person's program
// meets it, with the medians of five.

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "bench/large_sample.h"
#include "game/commands/turn_sequence.h"
#include "game/opponent/computer_turn.h"
#include "game/setup/ai_options_window.h"
#include "game/setup/game_end.h"
#include "game/setup/scenario_state.h"
#include "game/setup/title_window.h"
#include "game/view/main_window.h"
#include "game/world/platform_services.h"
#include "game/world/game_state.h"
#include "game/world/map_state.h"
#include "game/world/nation_state.h"
#include "game/world/unit_state.h"
#include "platform/basic/random.h"
#include "platform/files/file_numbers.h"
#include "platform/files/install_folder.h"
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

// Whole all-computer games, opened from the title screen as a person opens them, every
// side handed to the computer and the game left to run with a fixed seed; nobody
// watches, so the map is not redrawn during the computer's turns. The step trace of
// every wartime nation turn gives the time per nation turn (counters "turn mean",
// "turn max") and per step of the phase sequence; the ten costliest steps are printed
// with a fingerprint of the game's end (units, owners, money), which stays the same
// while a change keeps the same game.

namespace fs = std::filesystem;

// A scratch installation that reads the sample's data, scenarios and pictures (linked)
// and writes its own files; the world's files, which a world game writes, are copied.
fs::path ScratchInstallation(const std::string& folder) {
  const fs::path install = TRZ_INSTALL_DIR;
  if (!fs::exists(install / "scenario" / "northern.scn")) return {};
  const fs::path root = fs::temp_directory_path() / folder;
  fs::remove_all(root);
  fs::create_directories(root);
  for (const auto& entry : fs::directory_iterator(install)) {
    const std::string name = entry.path().filename().string();
    if (entry.is_directory()) {
      if (name == "sav" || name == "ai" || name == "history" || name == "temp")
        fs::create_directories(root / name);
      else if (name == "world" || name == "worldsectors" || name == "newsectors")
        fs::copy(entry.path(), root / name, fs::copy_options::recursive);
      else
        fs::create_directory_symlink(entry.path(), root / name);
    } else if (entry.is_regular_file() && (entry.status().permissions() & fs::perms::owner_exec) == fs::perms::none) {
      fs::copy_file(entry.path(), root / name);
    }
  }
  platform::files::SetInstallFolder(root);
  return root;
}

uint64_t Fnv(uint64_t h, std::span<const std::byte> bytes) {
  for (std::byte b : bytes) h = (h ^ static_cast<uint64_t>(b)) * 1099511628211ull;
  return h;
}

uint64_t GameFingerprint() {
  uint64_t h = 14695981039346656037ull;
  h = Fnv(h, game::UnitData.Bytes());
  h = Fnv(h, game::HexOwner.Bytes());
  h = Fnv(h, game::Prestige.Bytes());
  return h;
}

struct GameTimes {
  std::vector<int64_t> nationTurns;     // microseconds per wartime nation turn
  std::map<std::string, int64_t> step;  // microseconds per step, all turns
  int64_t total = 0;                    // whole game, microseconds
  uint64_t fingerprint = 0;
  // The game's CPU seconds in the program and in the system, and the pages it touched
  // for the first time.
  double user = 0, system = 0, faults = 0;
};

struct Usage {
  double user = 0, system = 0, faults = 0;
};
Usage UsageNow() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6; };
  return {seconds(u.ru_utime), seconds(u.ru_stime), static_cast<double>(u.ru_minflt)};
}

GameTimes PlayAllComputerGame(const std::string& scenario, int maxTurns) {
  GameTimes times;
  platform::headless::Session session;
  if (ScratchInstallation("trz_computer_game_bench").empty()) return times;
  game::ClearMessageBoxHistory();
  game::GameOver = 0;
  game::EmailGame = 0;
  platform::basic::SetSeedSource([] { return 20261214u; });
  bool opening = true;
  session.OnModal<game::Form2>([&](game::Form2& f) {
    if (opening) {
      for (int i = 0; i < f.List1.ListCount(); ++i) {
        session.Select(f.List1, i);
        session.Click(f.Label2(1));
      }
      opening = false;
    } else if (game::TurnNumber >= maxTurns) {
      game::ScenarioTurns = game::TurnNumber;
    }
    session.Click(f.Label4);
  });
  game::ListMode = "scn";
  game::SelectedFile = scenario + ".scn";
  game::TitleScreen().Label8_Click();
  if (!game::MainWindowLoaded()) return times;
  game::HistoryLogPath = "whole";
  game::TurnTrace().clear();
  game::TurnTraceOn = true;
  const Usage before = UsageNow();
  const auto start = std::chrono::steady_clock::now();
  game::EndTurn();
  times.total =
      std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start).count();
  const Usage after = UsageNow();
  times.user = after.user - before.user;
  times.system = after.system - before.system;
  times.faults = after.faults - before.faults;
  game::TurnTraceOn = false;
  const auto& trace = game::TurnTrace();
  for (size_t i = 0; i < trace.size(); ++i) {
    if (trace[i].name != "Set-up") continue;
    size_t j = i;
    while (j + 1 < trace.size() && trace[j].name != "End of turn") {
      times.step[trace[j].name] += trace[j + 1].startMicroseconds - trace[j].startMicroseconds;
      ++j;
    }
    if (trace[j].name == "End of turn") times.nationTurns.push_back(trace[j].startMicroseconds - trace[i].startMicroseconds);
    i = j;
  }
  times.fingerprint = GameFingerprint();
  game::TurnTrace().clear();
  platform::basic::SetSeedSource({});
  game::MainWindow().Unload();
  platform::files::CloseAll();
  return times;
}

void BM_AllComputerGame(benchmark::State& state, const std::string& scenario, int maxTurns) {
  GameTimes times;
  for (auto _ : state) times = PlayAllComputerGame(scenario, maxTurns);
  if (times.nationTurns.empty()) {
    state.SkipWithError("the sample installation is missing or the game did not start");
    return;
  }
  int64_t sum = 0, max = 0;
  for (int64_t t : times.nationTurns) sum += t, max = std::max(max, t);
  const double turns = static_cast<double>(times.nationTurns.size());
  state.counters["nation turns"] = turns;
  state.counters["turn mean (ms)"] = sum / turns / 1000.0;
  state.counters["turn max (ms)"] = max / 1000.0;
  state.counters["game (ms)"] = times.total / 1000.0;
  state.counters["cpu_s"] = times.user + times.system;
  state.counters["sys_s"] = times.system;
  state.counters["faults"] = times.faults;
  std::vector<std::pair<int64_t, std::string>> steps;
  for (const auto& [name, us] : times.step) steps.emplace_back(us, name);
  std::sort(steps.rbegin(), steps.rend());
  std::printf("%s: %zu nation turns, mean %.2f ms, max %.2f ms, computer turns %.0f ms of %.0f ms; end %016llx\n",
              scenario.c_str(), times.nationTurns.size(), sum / turns / 1000.0, max / 1000.0, sum / 1000.0,
              times.total / 1000.0, static_cast<unsigned long long>(times.fingerprint));
  for (size_t k = 0; k < steps.size() && k < 10; ++k)
    std::printf("  %-28s %9.2f ms per nation turn %9.1f ms in all\n", steps[k].second.c_str(),
                steps[k].first / turns / 1000.0, steps[k].first / 1000.0);
}
BENCHMARK_CAPTURE(BM_AllComputerGame, northern, std::string("northern"), 24)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
// The first 8 turns alone: a short game to count instructions by (valgrind's callgrind).
BENCHMARK_CAPTURE(BM_AllComputerGame, northern_8_turns, std::string("northern"), 8)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_AllComputerGame, world, std::string("world"), 50)->Iterations(1)->Unit(benchmark::kMillisecond);

// ---- The game in a fresh process ----

constexpr const char* kFreshFlag = "--fresh-game";

// The child: plays the game and prints its CPU seconds, pages and end on one line.
int RunFresh(const std::string& scenario, int maxTurns) {
  const GameTimes t = PlayAllComputerGame(scenario, maxTurns);
  if (t.nationTurns.empty()) return 1;
  std::printf("fresh %.6f %.6f %.0f %016llx\n", t.user, t.system, t.faults,
              static_cast<unsigned long long>(t.fingerprint));
  return 0;
}

struct FreshGame {
  double user = 0, system = 0, faults = 0;
  unsigned long long fingerprint = 0;
};

// Runs this program again as a fresh process that plays the game; false when it failed
// or printed no figures.
bool MeasureFresh(const std::string& scenario, int maxTurns, FreshGame& out) {
  char self[4096] = {};
  const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
  if (n <= 0) return false;
  const std::string command = "'" + std::string(self, static_cast<std::size_t>(n)) + "' " + kFreshFlag + " " +
                              scenario + " " + std::to_string(maxTurns);
  std::FILE* child = popen(command.c_str(), "r");
  if (child == nullptr) return false;
  char line[512] = {};
  bool found = false;
  while (std::fgets(line, sizeof line, child) != nullptr)
    if (std::sscanf(line, "fresh %lf %lf %lf %llx", &out.user, &out.system, &out.faults, &out.fingerprint) == 4)
      found = true;
  return pclose(child) == 0 && found;
}

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const std::size_t mid = v.size() / 2;
  return v.size() % 2 == 1 ? v[mid] : (v[mid - 1] + v[mid]) / 2;
}

// The game in a fresh process at each iteration: the medians of its CPU seconds ("cpu_s",
// user and system together, and "sys_s" alone) and of the pages it touched for the first
// time ("faults"); the time shown is the median CPU time. Every process must end the game
// the same way.
void BM_AllComputerGameFresh(benchmark::State& state, const std::string& scenario, int maxTurns) {
  std::vector<FreshGame> runs;
  for (auto _ : state) {
    FreshGame g;
    if (!MeasureFresh(scenario, maxTurns, g)) {
      state.SkipWithError("the fresh process did not play the game (is the sample installation there?)");
      return;
    }
    state.SetIterationTime(g.user + g.system);
    runs.push_back(g);
  }
  if (runs.empty()) return;
  auto median = [&runs](auto field) {
    std::vector<double> v;
    for (const FreshGame& g : runs) v.push_back(field(g));
    return Median(std::move(v));
  };
  for (const FreshGame& g : runs)
    if (g.fingerprint != runs.front().fingerprint) {
      state.SkipWithError("the fresh processes ended the game differently");
      return;
    }
  state.counters["cpu_s"] = median([](const FreshGame& g) { return g.user + g.system; });
  state.counters["sys_s"] = median([](const FreshGame& g) { return g.system; });
  state.counters["faults"] = median([](const FreshGame& g) { return g.faults; });
  std::printf("%s in fresh processes: end %016llx\n", scenario.c_str(), runs.front().fingerprint);
}
BENCHMARK_CAPTURE(BM_AllComputerGameFresh, northern_8_turns, std::string("northern"), 8)
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

// Run as "--fresh-game <scenario> <turns>", the program is the fresh process that the
// Fresh case measures; otherwise it runs the benchmarks.
int main(int argc, char** argv) {
  if (argc == 4 && std::string_view(argv[1]) == kFreshFlag) return RunFresh(argv[2], std::atoi(argv[3]));
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
