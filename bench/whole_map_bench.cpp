// The passes of a person's turn that reach over the whole map, on the large sample
// scenario (the Northern Front) and on the same scenario laid into a 4,095 x 4,095 map,
// the largest the map editor makes, with that map saved as the scenario's map file:
// - the repair of bomb damage at the turn's production phase, the bomb file holding a
//   byte for every hex;
// - the end of a turn in which nobody moved: End pressed for every side in turn until
//   the next turn begins;
// - a pick and a move click: a click on a unit's hex and a click on a hex its range
//   reaches, as a person makes them (the move's Undo outside the time); and the first
//   pick and move of the game on the grown map, before any solver has run there. The
//   move goes to a hex next to the unit, or ("Routed") two hexes away, so that the move
//   plans its route through the range before it steps;
// - the pick of a unit that has just made a routed move;
// - the first routed pick and move of the grown game saved and opened from the title
//   screen's list of saved games, as a person opens a game ("AfterLoad"), beside the
//   later ones there;
// - the first routed pick and move after a turn's end: End for every side in turn until
//   the next turn begins (outside the time), then the pick and move ("AfterTurnEnd");
// - the load of the grown game's save and the open of the scenario on the grown map, both
//   from the title screen's lists as a person opens them, and the end of a turn with no
//   moves, on 2,049 x 2,049 and 4,095 x 4,095: the larger map's case reports how many
//   times longer than the smaller map's it takes ("x_2049"), 4 where the time grows as
//   the hexes do;
// - the same open and load as a person meets them: each in a fresh process (the bench
//   runs itself again for each), whose tables and memory are new, followed by the first
//   turn's end there ("Fresh"): End pressed for every side until a side that pressed is
//   to move again in the next turn. The figures are the child's CPU seconds (user +
//   sys), its wall seconds, the pages it touched for the first time, and its peak memory.

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "bench/large_sample.h"
#include "game/commands/move_undo.h"
#include "game/commands/orders.h"
#include "game/commands/turn_sequence.h"
#include "game/opponent/opponent.h"
#include "game/rules/turn_rules.h"
#include "game/setup/ai_options_window.h"
#include "game/setup/saved_game_loading.h"
#include "game/setup/title_window.h"
#include "game/setup/scenario_state.h"
#include "game/view/bitmap_resources.h"
#include "game/view/main_window.h"
#include "game/view/map_view.h"
#include "game/world/game_state.h"
#include "game/world/hex_geometry.h"
#include "game/world/hex_stacks.h"
#include "game/world/map_state.h"
#include "game/world/nation_state.h"
#include "game/world/platform_services.h"
#include "game/world/spotting.h"
#include "game/world/unit_fields.h"
#include "game/world/unit_state.h"
#include "game/world/work_files.h"
#include "game/world/zones_of_control.h"
#include "platform/files/paths.h"
#include "platform/headless/session.h"

namespace {

using game::UnitData;
using game::UnitField;

constexpr int kLargest = 4095;
// The map with a quarter of the largest map's hexes.
constexpr int kHalf = 2049;

platform::headless::Session& TheSession() {
  static platform::headless::Session session;
  return session;
}

// Every per-hex table of the map grown to cols x rows hexes, keeping what the scenario
// holds in their corner; the rest is sea that nobody owns. The grown map is written as
// the scenario's map file, as the map editor writes it.
void GrowMap(int cols, int rows) {
  using namespace game;
  bench::GrowMapTables(cols, rows);
  std::string header = "Version ";
  for (int v : {545, cols - 1, rows - 1}) {
    header.push_back(static_cast<char>(v & 0xFF));
    header.push_back(static_cast<char>((v >> 8) & 0xFF));
  }
  const std::string oldIndex = ScenarioFolder + "northern.ndx";
  MapFileName = "largest.map";
  std::ofstream out(platform::files::Resolve(ScenarioFolder + MapFileName), std::ios::binary | std::ios::trunc);
  out.write(header.data(), static_cast<std::streamsize>(header.size()));
  auto write = [&](std::span<const std::byte> bytes) {
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  };
  write(std::as_const(HexLayers).Bytes());
  write(std::as_const(HexTile).Bytes());
  write(std::as_const(HexOwner).Bytes());
  // The deployment layer: no deployment hexes.
  const std::vector<std::byte> deployment(static_cast<std::size_t>(cols) * static_cast<std::size_t>(rows) * 2);
  write(deployment);
  write(std::as_const(HexLandmass).Bytes());
  const int16_t objectives = ObjectiveCount;
  write(std::as_bytes(std::span(&objectives, 1)));
  write(std::as_const(Objectives).Bytes());
  out.close();
  // The scenario's place names go with the grown map, which holds its map in the corner.
  std::filesystem::copy_file(platform::files::Resolve(oldIndex),
                             platform::files::Resolve(ScenarioFolder + "largest.ndx"),
                             std::filesystem::copy_options::overwrite_existing);
}

using bench::FindTrip;
using bench::Trip;

// A trip found on the scenario's own map before the map is grown: the grown map keeps
// the scenario in its corner, so the trip holds there too, and the solvers have not yet
// run on the grown map when the first pick there is timed.
Trip tripBeforeGrowing, routedTripBeforeGrowing;

// The large sample in the main window, every side played by a person, side 1 to move,
// the map grown to cols x rows first when they are given.
// The map's columns of the game OpenGame last opened (-2 none), and whether it opened.
int openedCols = -2;
bool opened = false;

bool OpenGame(int cols, int rows) {
  if (openedCols == cols) return opened;
  TheSession();
  openedCols = cols;
  opened = false;
  if (!bench::StartLargeSampleIn("trz_whole_map_bench", [] { game::LoadGameBitmaps(); })) return false;
  using namespace game;
  if (cols > 0) {
    CurSide = 1;
    tripBeforeGrowing = FindTrip();
    routedTripBeforeGrowing = FindTrip(2);
    CurUnit = 0;
    GrowMap(cols, rows);
  }
  CurSide = 1;
  for (int n = 1; n <= NationCount; ++n)
    if (NationSide(n) == 1) {
      CurNation = static_cast<int16_t>(n);
      break;
    }
  for (int s = SideIsAI.LBound(); s <= SideIsAI.UBound(); ++s) SideIsAI(s) = 0;
  for (int n = NationAI.LBound(); n <= NationAI.UBound(); ++n) NationAI(n) = 0;
  AITurnRunning = 0;
  UpdateSpotting(1);
  BuildSpottedZOC();
  MainWindow().Show();
  opened = true;
  return true;
}

// Damage on every 7th hex of the map's owned land, heavy (links cut) on every 5th of those.
void LayBombDamage() {
  using namespace game;
  const platform::basic::Array<uint8_t>& owner = HexOwner;
  EditMapBombDamage([&](int col0, int col1, std::span<uint8_t> bytes) {
    std::size_t k = 0;
    for (int c = col0; c <= col1; ++c)
      for (int r = 0; r <= MapMaxRow; ++r, ++k)
        bytes[k] = owner(c, r, 0) != 0 && (c + 3 * r) % 7 == 0 ? ((c + r) % 5 == 0 ? 240 : 60) : 0;
  });
  // The file reaches the map's last hex.
  WriteBombDamage(MapMaxCol, MapMaxRow, 0);
}

void BombRepair(benchmark::State& state, int cols, int rows) {
  if (!OpenGame(cols, rows)) {
    state.SkipWithError("the sample installation has not been generated");
    return;
  }
  for (auto _ : state) {
    state.PauseTiming();
    LayBombDamage();
    state.ResumeTiming();
    game::RepairBombDamage();
  }
}

using Clock = std::chrono::steady_clock;
double SecondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// The mean seconds of one act at 2,049 x 2,049, by act, for the ratio the larger map's
// case reports.
std::map<std::string, double> secondsAtHalf;

// Reports the mean seconds of the timed acts ("s") and, on 4,095 x 4,095, how many times
// longer the act takes than on 2,049 x 2,049 when that case ran first in this process.
void ReportGrowth(benchmark::State& state, const std::string& act, int cols, double seconds) {
  if (state.iterations() == 0) return;
  const double mean = seconds / static_cast<double>(state.iterations());
  state.counters["s"] = mean;
  if (cols == kHalf) {
    secondsAtHalf[act] = mean;
    return;
  }
  const auto half = secondsAtHalf.find(act);
  if (half != secondsAtHalf.end() && half->second > 0) state.counters["x_2049"] = mean / half->second;
}

// End for every side until the turn after begins; the mean and growth reported.
void TurnEnd(benchmark::State& state, int cols, int rows) {
  if (!OpenGame(cols, rows)) {
    state.SkipWithError("the sample installation has not been generated");
    return;
  }
  using namespace game;
  // The game runs as long as the benchmark does.
  ScenarioTurns = 30000;
  const auto start = Clock::now();
  for (auto _ : state) {
    const int turn = TurnNumber;
    for (int k = 0; k <= SideCount + 1 && TurnNumber == turn && GameOver == 0; ++k) EndTurn();
    if (TurnNumber == turn || GameOver != 0) {
      std::fprintf(stderr, "turn %d side %d sides %d over %d\n", TurnNumber, CurSide, SideCount, GameOver);
      state.SkipWithError("the turn did not end");
      return;
    }
  }
  ReportGrowth(state, "end", cols, SecondsSince(start));
}

void ClickHex(int col, int row) {
  using namespace game;
  int x = 0, y = 0;
  HexToPixel(col, row, x, y);
  TheSession().MouseDown(MainWindow().Picture1, platform::ui::vbLeftButton, 0,
                         static_cast<float>(x + HexColStep / 2 - ScrollCol * HexColStep),
                         static_cast<float>(y + HexRowStep / 2 - ScrollRow * HexRowStep));
}

// The pick of the trip's unit and the click on the trip's hex, in the time; the move's
// Undo outside it. False, the run ended with an error, when the unit did not move.
bool PickAndMoveOnce(benchmark::State& state, const Trip& t) {
  using namespace game;
  CurUnit = 0;
  AirLayerOn = 0;
  ClickHex(UnitData(t.unit, UnitField::Col), UnitData(t.unit, UnitField::Row));
  ClickHex(t.col, t.row);
  state.PauseTiming();
  const bool moved = UnitData(t.unit, UnitField::Col) == t.col && UnitData(t.unit, UnitField::Row) == t.row;
  if (moved) UndoMove();
  state.ResumeTiming();
  if (!moved) state.SkipWithError("the clicks did not move the unit");
  return moved;
}

// Times the pick of the trip's unit and the click on the trip's hex, the move's Undo
// outside the time, with the map's view on the trip.
void TimePickAndMove(benchmark::State& state, const Trip& t) {
  using namespace game;
  Center_Hex(t.col, t.row);
  RedrawBuffers();
  for (auto _ : state)
    if (!PickAndMoveOnce(state, t)) break;
}

void PickAndMove(benchmark::State& state, int cols, int rows, int distance) {
  if (!OpenGame(cols, rows)) {
    state.SkipWithError("the sample installation has not been generated");
    return;
  }
  using namespace game;
  CurSide = 1;
  const Trip t = FindTrip(distance);
  if (t.unit == 0) {
    state.SkipWithError("no unit of side 1 can move");
    return;
  }
  TimePickAndMove(state, t);
}

// A pick of the unit that has just made a routed move (the move and its Undo outside the
// time): the clear before its range writes 0 over what the route reached.
void PickAfterRoutedMove(benchmark::State& state, int cols, int rows) {
  if (!OpenGame(cols, rows)) {
    state.SkipWithError("the sample installation has not been generated");
    return;
  }
  using namespace game;
  CurSide = 1;
  const Trip t = FindTrip(2);
  if (t.unit == 0) {
    state.SkipWithError("no unit of side 1 can move");
    return;
  }
  Center_Hex(t.col, t.row);
  RedrawBuffers();
  for (auto _ : state) {
    state.PauseTiming();
    CurUnit = 0;
    AirLayerOn = 0;
    ClickHex(UnitData(t.unit, UnitField::Col), UnitData(t.unit, UnitField::Row));
    ClickHex(t.col, t.row);
    const bool moved = UnitData(t.unit, UnitField::Col) == t.col && UnitData(t.unit, UnitField::Row) == t.row;
    CurUnit = 0;
    state.ResumeTiming();
    ClickHex(t.col, t.row);
    state.PauseTiming();
    if (moved) UndoMove();
    state.ResumeTiming();
    if (!moved) {
      state.SkipWithError("the clicks did not move the unit");
      break;
    }
  }
}

// The first pick and move click of a game on the map: the game just opened, no solver
// has yet run on its map. One iteration, as only the first is first; set beside a later
// pick and move (BM_PickAndMoveClick, BM_PickAndRoutedMoveClick) of the same map. One
// process times one of the two first picks (choose it with --benchmark_filter).
void FirstPickAndMove(benchmark::State& state, int cols, int rows, int distance) {
  if (!OpenGame(cols, rows)) {
    state.SkipWithError("the sample installation has not been generated");
    return;
  }
  using namespace game;
  static bool done = false;
  if (done || cols <= 0) {
    state.SkipWithError("the first pick of the grown map was timed already, or the map is not grown");
    return;
  }
  done = true;
  const Trip t = distance > 1 ? routedTripBeforeGrowing : tripBeforeGrowing;
  if (t.unit == 0) {
    state.SkipWithError("no unit of side 1 can move");
    return;
  }
  CurSide = 1;
  TimePickAndMove(state, t);
}

// The game of OpenGame(cols, rows) saved and opened from the title screen; its first
// pick and routed move (first) or a later one.
void PickAndMoveAfterLoad(benchmark::State& state, int cols, int rows, bool first) {
  using namespace game;
  static bool loaded = false, firstDone = false;
  if (!loaded) {
    if (!OpenGame(cols, rows)) {
      state.SkipWithError("the sample installation has not been generated");
      return;
    }
    CurSide = 1;
    CurUnit = 0;
    const std::string name = "largest.sav";
    if (!Save_Game("\\sav\\" + name)) {
      state.SkipWithError("the grown game was not saved");
      return;
    }
    MainWindow().Unload();
    ListMode = "sav";
    SelectedFile = name;
    TitleScreen().Label8_Click();
    if (!MainWindowLoaded()) {
      for (const std::string& m : MessageBoxHistory()) std::fprintf(stderr, "%s\n", m.c_str());
      state.SkipWithError("the saved game did not open");
      return;
    }
    loaded = true;
  }
  if (first == firstDone) {
    state.SkipWithError(first ? "the first pick of the opened game was timed already"
                              : "the first pick of the opened game is to be timed before the later ones");
    return;
  }
  firstDone = true;
  const Trip t = routedTripBeforeGrowing;
  if (t.unit == 0) {
    state.SkipWithError("no unit of side 1 can move");
    return;
  }
  TimePickAndMove(state, t);
}

// The routed pick and move of a unit of side 1 right after End was pressed for every side
// until the next turn began: the turn's end and the trip's search (itself a pick) and the
// move's Undo outside the time.
void FirstPickAfterTurnEnd(benchmark::State& state, int cols, int rows) {
  if (!OpenGame(cols, rows)) {
    state.SkipWithError("the sample installation has not been generated");
    return;
  }
  using namespace game;
  ScenarioTurns = 30000;
  for (auto _ : state) {
    state.PauseTiming();
    CurSide = 1;
    const Trip t = FindTrip(2);
    CurUnit = 0;
    const int turn = TurnNumber;
    // The first End of the game may begin turn 1 with another side to move.
    for (int k = 0; k <= 2 * (SideCount + 1) && (TurnNumber == turn || CurSide != 1) && GameOver == 0; ++k) EndTurn();
    if (t.unit == 0 || TurnNumber == turn || CurSide != 1) {
      state.SkipWithError("no unit of side 1 can move, or the turn did not end with side 1 to move");
      break;
    }
    Center_Hex(t.col, t.row);
    RedrawBuffers();
    state.ResumeTiming();
    if (!PickAndMoveOnce(state, t)) break;
  }
}


// Opens the title screen's choice (ListMode, SelectedFile) at each iteration, in the
// time, the main window's unload before it outside; false, the run ended with an error,
// when the game did not open on a map of cols columns.
bool TimeOpensFromTitle(benchmark::State& state, const std::string& act, int cols, const std::string& list,
                        const std::string& file) {
  using namespace game;
  double seconds = 0;
  bool ok = true;
  for (auto _ : state) {
    state.PauseTiming();
    MainWindow().Unload();
    ListMode = list;
    SelectedFile = file;
    state.ResumeTiming();
    const auto start = Clock::now();
    TitleScreen().Label8_Click();
    seconds += SecondsSince(start);
    if (!MainWindowLoaded() || MapMaxCol != cols - 1) {
      for (const std::string& m : MessageBoxHistory()) std::fprintf(stderr, "%s\n", m.c_str());
      state.SkipWithError("the game did not open on the grown map");
      ok = false;
      break;
    }
  }
  if (ok) ReportGrowth(state, act, cols, seconds);
  // The game in play is the one just opened: the next case opens its own.
  openedCols = -2;
  return ok;
}

// The game of OpenGame(cols, rows) saved, then opened from the title screen's list of
// saved games.
void LoadGrownSave(benchmark::State& state, int cols, int rows) {
  if (!OpenGame(cols, rows)) {
    state.SkipWithError("the sample installation has not been generated");
    return;
  }
  using namespace game;
  CurSide = 1;
  CurUnit = 0;
  const std::string name = "grown.sav";
  if (!Save_Game("\\sav\\" + name)) {
    state.SkipWithError("the grown game was not saved");
    return;
  }
  TimeOpensFromTitle(state, "load", cols, "sav", name);
}

// The Northern Front's settings with the grown map in place of its own, written as
// largest.scn; false when the settings name no map of theirs.
bool WriteGrownScenario() {
  using namespace game;
  // The settings file names its map first.
  std::ifstream in(platform::files::Resolve(ScenarioFolder + "northern.scn"), std::ios::binary);
  std::string settings((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::size_t at = settings.find("northern.map");
  if (at == std::string::npos) return false;
  settings.replace(at, std::string("northern.map").size(), MapFileName);
  std::ofstream(platform::files::Resolve(ScenarioFolder + "largest.scn"), std::ios::binary | std::ios::trunc) << settings;
  return true;
}

// The AI options window of every scenario opened from now on gives every side to a
// person and closes.
void GiveEverySideToPeople() {
  TheSession().OnModal<game::Form2>([](game::Form2& f) {
    for (int i = 0; i < f.List1.ListCount(); ++i) {
      TheSession().Select(f.List1, i);
      TheSession().Click(f.Label2(0));
    }
    TheSession().Click(f.Label4);
  });
}

// The Northern Front's scenario with the grown map of OpenGame(cols, rows) in place of its
// own, opened from the title screen's list of scenarios, every side given to a person.
void OpenGrownScenario(benchmark::State& state, int cols, int rows) {
  if (!OpenGame(cols, rows)) {
    state.SkipWithError("the sample installation has not been generated");
    return;
  }
  if (!WriteGrownScenario()) {
    state.SkipWithError("the scenario's settings name no northern.map");
    return;
  }
  GiveEverySideToPeople();
  TimeOpensFromTitle(state, "open", cols, "scn", "largest.scn");
}

// ---- The open and the load in a fresh process ----

constexpr const char* kFreshFlag = "--fresh-process";
constexpr const char* kFreshSave = "fresh.sav";

// What a fresh process measured: CPU seconds (user + sys), wall seconds and pages touched
// for the first time (minor faults) of the open or load, and of the first turn's end
// after it (End for every side);
// the process's peak memory.
struct FreshFigures {
  double openCpu = 0, openWall = 0, openFaults = 0;
  double endCpu = 0, endWall = 0, endFaults = 0;
  double peakMB = 0;
};

struct Usage {
  double cpu = 0, wall = 0, faults = 0, peakKB = 0;
};
Usage UsageNow() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6; };
  return {seconds(u.ru_utime) + seconds(u.ru_stime),
          std::chrono::duration<double>(Clock::now().time_since_epoch()).count(), static_cast<double>(u.ru_minflt),
          static_cast<double>(u.ru_maxrss)};
}

// The child: the program starts at its title screen in the installation the parent
// prepared, opens the title's choice (a scenario every side of which a person plays, or
// a save) and presses End for every side until a side that pressed is to move again in
// the next turn; it prints its figures on one line. Nonzero when the game did not open
// on a map of cols columns or the presses did not reach that side's next turn.
int RunFresh(const std::string& list, const std::string& file, int cols) {
  using namespace game;
  TheSession();
  platform::files::SetInstallFolder(std::filesystem::temp_directory_path() / "trz_whole_map_bench");
  // The program's start: the title screen shows, loading the rule tables and bitmaps.
  TitleScreen().Show();
  if (list == "scn") GiveEverySideToPeople();
  ListMode = list;
  SelectedFile = file;
  const Usage start = UsageNow();
  TitleScreen().Label8_Click();
  const Usage opened = UsageNow();
  if (!MainWindowLoaded() || MapMaxCol != cols - 1) {
    for (const std::string& m : MessageBoxHistory()) std::fprintf(stderr, "%s\n", m.c_str());
    std::fprintf(stderr, "the game did not open on the grown map\n");
    return 1;
  }
  ScenarioTurns = 30000;
  // End for every side in turn until a side that pressed is to move again in a later
  // turn. A scenario just opened has no side to move: its first press begins turn 1.
  const int turn = TurnNumber;
  std::vector<int> pressed;
  auto movesAgain = [&] {
    return TurnNumber != turn && std::find(pressed.begin(), pressed.end(), CurSide) != pressed.end();
  };
  for (int k = 0; k <= 2 * (SideCount + 1) && !movesAgain() && GameOver == 0; ++k) {
    pressed.push_back(CurSide);
    EndTurn();
  }
  const Usage ended = UsageNow();
  if (!movesAgain() || GameOver != 0) {
    std::fprintf(stderr, "the presses of End left turn %d side %d\n", TurnNumber, CurSide);
    return 1;
  }
  std::printf("fresh %.6f %.6f %.0f %.6f %.6f %.0f %.0f\n", opened.cpu - start.cpu, opened.wall - start.wall,
              opened.faults - start.faults, ended.cpu - opened.cpu, ended.wall - opened.wall,
              ended.faults - opened.faults, ended.peakKB);
  return 0;
}

// Runs this program again as a fresh process opening the title's choice; false when it
// failed or printed no figures.
bool MeasureFresh(const std::string& list, const std::string& file, int cols, FreshFigures& out) {
  char self[4096] = {};
  const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
  if (n <= 0) return false;
  const std::string command = "'" + std::string(self, static_cast<std::size_t>(n)) + "' " + kFreshFlag + " " + list +
                              " '" + file + "' " + std::to_string(cols);
  std::FILE* child = popen(command.c_str(), "r");
  if (child == nullptr) return false;
  char line[512] = {};
  bool found = false;
  while (std::fgets(line, sizeof line, child) != nullptr) {
    double peakKB = 0;
    if (std::sscanf(line, "fresh %lf %lf %lf %lf %lf %lf %lf", &out.openCpu, &out.openWall, &out.openFaults,
                    &out.endCpu, &out.endWall, &out.endFaults, &peakKB) == 7) {
      out.peakMB = peakKB / 1024.0;
      found = true;
    }
  }
  return pclose(child) == 0 && found;
}

// Per act, the fresh figures' medians at 2,049 x 2,049, for the growth the larger map
// reports.
std::map<std::string, FreshFigures> freshAtHalf;

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const std::size_t mid = v.size() / 2;
  return v.size() % 2 == 1 ? v[mid] : (v[mid - 1] + v[mid]) / 2;
}

// Opens the game of OpenGame(cols, rows), as a scenario (largest.scn) or as its save,
// in a fresh process at each iteration, and reports the medians (a process that waits
// for the system's memory now and then moves a mean, not them): "cpu_s", "wall_s",
// "faults" of the open or load, "end_cpu_s", "end_wall_s", "end_faults" of the first
// turn's end, and the largest "peak_MB"; on the largest map the CPU seconds' growth from the
// smaller map's ("x_2049", "end_x_2049").
void OpenFresh(benchmark::State& state, int cols, int rows, bool scenario) {
  if (!OpenGame(cols, rows)) {
    state.SkipWithError("the sample installation has not been generated");
    return;
  }
  using namespace game;
  std::string file = "largest.scn";
  if (scenario) {
    if (!WriteGrownScenario()) {
      state.SkipWithError("the scenario's settings name no northern.map");
      return;
    }
  } else {
    CurSide = 1;
    CurUnit = 0;
    file = kFreshSave;
    if (!Save_Game(std::string("\\sav\\") + kFreshSave)) {
      state.SkipWithError("the grown game was not saved");
      return;
    }
  }
  std::vector<FreshFigures> runs;
  for (auto _ : state) {
    FreshFigures f;
    if (!MeasureFresh(scenario ? "scn" : "sav", file, cols, f)) {
      state.SkipWithError("the fresh process did not open the game and end its side");
      return;
    }
    state.SetIterationTime(f.openCpu);
    runs.push_back(f);
  }
  if (runs.empty()) return;
  auto median = [&runs](double FreshFigures::*field) {
    std::vector<double> v;
    for (const FreshFigures& f : runs) v.push_back(f.*field);
    return Median(std::move(v));
  };
  FreshFigures mid{median(&FreshFigures::openCpu), median(&FreshFigures::openWall),
                   median(&FreshFigures::openFaults), median(&FreshFigures::endCpu),
                   median(&FreshFigures::endWall), median(&FreshFigures::endFaults), 0};
  for (const FreshFigures& f : runs) mid.peakMB = std::max(mid.peakMB, f.peakMB);
  state.counters["cpu_s"] = mid.openCpu;
  state.counters["wall_s"] = mid.openWall;
  state.counters["faults"] = mid.openFaults;
  state.counters["end_cpu_s"] = mid.endCpu;
  state.counters["end_wall_s"] = mid.endWall;
  state.counters["end_faults"] = mid.endFaults;
  state.counters["peak_MB"] = mid.peakMB;
  const std::string act = scenario ? "open" : "load";
  if (cols == kHalf) {
    freshAtHalf[act] = mid;
  } else if (const auto half = freshAtHalf.find(act); half != freshAtHalf.end()) {
    if (half->second.openCpu > 0) state.counters["x_2049"] = mid.openCpu / half->second.openCpu;
    if (half->second.endCpu > 0) state.counters["end_x_2049"] = mid.endCpu / half->second.endCpu;
  }
}

void BM_BombRepair_NorthernFront(benchmark::State& state) { BombRepair(state, -1, -1); }
void BM_TurnEndNoMoves_NorthernFront(benchmark::State& state) { TurnEnd(state, -1, -1); }
void BM_PickAndMoveClick_NorthernFront(benchmark::State& state) { PickAndMove(state, -1, -1, 1); }
void BM_PickAndRoutedMoveClick_NorthernFront(benchmark::State& state) { PickAndMove(state, -1, -1, 2); }
void BM_PickAfterRoutedMove_4095x4095(benchmark::State& state) { PickAfterRoutedMove(state, kLargest, kLargest); }
void BM_BombRepair_4095x4095(benchmark::State& state) { BombRepair(state, kLargest, kLargest); }
void BM_TurnEndNoMoves_4095x4095(benchmark::State& state) { TurnEnd(state, kLargest, kLargest); }
void BM_FirstPickAndRoutedMoveAfterTurnEnd_4095x4095(benchmark::State& state) {
  FirstPickAfterTurnEnd(state, kLargest, kLargest);
}
void BM_PickAndMoveClick_4095x4095(benchmark::State& state) { PickAndMove(state, kLargest, kLargest, 1); }
void BM_PickAndRoutedMoveClick_4095x4095(benchmark::State& state) { PickAndMove(state, kLargest, kLargest, 2); }
void BM_FirstPickAndMoveClick_4095x4095(benchmark::State& state) { FirstPickAndMove(state, kLargest, kLargest, 1); }
void BM_FirstPickAndRoutedMoveAfterLoad_4095x4095(benchmark::State& state) {
  PickAndMoveAfterLoad(state, kLargest, kLargest, true);
}
void BM_PickAndRoutedMoveAfterLoad_4095x4095(benchmark::State& state) {
  PickAndMoveAfterLoad(state, kLargest, kLargest, false);
}
void BM_FirstPickAndRoutedMoveClick_4095x4095(benchmark::State& state) {
  FirstPickAndMove(state, kLargest, kLargest, 2);
}
void BM_LoadSave_2049x2049(benchmark::State& state) { LoadGrownSave(state, kHalf, kHalf); }
void BM_OpenScenario_2049x2049(benchmark::State& state) { OpenGrownScenario(state, kHalf, kHalf); }
void BM_TurnEndNoMoves_2049x2049(benchmark::State& state) { TurnEnd(state, kHalf, kHalf); }
void BM_LoadSave_4095x4095(benchmark::State& state) { LoadGrownSave(state, kLargest, kLargest); }
void BM_FreshLoadSave_2049x2049(benchmark::State& state) { OpenFresh(state, kHalf, kHalf, false); }
void BM_FreshOpenScenario_2049x2049(benchmark::State& state) { OpenFresh(state, kHalf, kHalf, true); }
void BM_FreshLoadSave_4095x4095(benchmark::State& state) { OpenFresh(state, kLargest, kLargest, false); }
void BM_FreshOpenScenario_4095x4095(benchmark::State& state) { OpenFresh(state, kLargest, kLargest, true); }
void BM_OpenScenario_4095x4095(benchmark::State& state) { OpenGrownScenario(state, kLargest, kLargest); }

// The map is grown once for each size: the Northern Front's runs come first, then the
// smaller map's, then the largest map's.
BENCHMARK(BM_PickAndMoveClick_NorthernFront)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PickAndRoutedMoveClick_NorthernFront)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BombRepair_NorthernFront)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TurnEndNoMoves_NorthernFront)->Unit(benchmark::kMillisecond)->Iterations(20);
// The load, the open and the End on a map of a quarter of the largest map's hexes, before
// the largest map's, which report their growth from these.
BENCHMARK(BM_LoadSave_2049x2049)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_OpenScenario_2049x2049)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_TurnEndNoMoves_2049x2049)->Unit(benchmark::kMillisecond)->Iterations(3);
// The same in a fresh process each, with the first turn's end there; the time shown is
// the child's CPU time of the open or load.
BENCHMARK(BM_FreshLoadSave_2049x2049)->Unit(benchmark::kMillisecond)->Iterations(5)->UseManualTime();
BENCHMARK(BM_FreshOpenScenario_2049x2049)->Unit(benchmark::kMillisecond)->Iterations(5)->UseManualTime();
BENCHMARK(BM_FirstPickAndMoveClick_4095x4095)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_FirstPickAndRoutedMoveClick_4095x4095)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PickAndMoveClick_4095x4095)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PickAndRoutedMoveClick_4095x4095)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PickAfterRoutedMove_4095x4095)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstPickAndRoutedMoveAfterLoad_4095x4095)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PickAndRoutedMoveAfterLoad_4095x4095)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BombRepair_4095x4095)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TurnEndNoMoves_4095x4095)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_FirstPickAndRoutedMoveAfterTurnEnd_4095x4095)->Unit(benchmark::kMillisecond)->Iterations(4);
BENCHMARK(BM_LoadSave_4095x4095)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_OpenScenario_4095x4095)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_FreshLoadSave_4095x4095)->Unit(benchmark::kMillisecond)->Iterations(5)->UseManualTime();
BENCHMARK(BM_FreshOpenScenario_4095x4095)->Unit(benchmark::kMillisecond)->Iterations(5)->UseManualTime();

}  // namespace

// Run as "--fresh-process <scn|sav> <file> <columns>", the program is the fresh process
// that one of the Fresh cases measures; otherwise it runs the benchmarks.
int main(int argc, char** argv) {
  if (argc == 5 && std::string_view(argv[1]) == kFreshFlag) return RunFresh(argv[2], argv[3], std::atoi(argv[4]));
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
