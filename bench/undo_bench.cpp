// A person's move with its undo record, on the large sample scenario (the Northern
// Front) and on the same scenario laid into a 4,095 x 4,095 map, the largest the map
// editor makes: the move order (which takes the record) and the command bar's test
// whether the undo is offered, after a pick that builds the move range, and the undo
// itself (both outside the time). The record alone (its start, its end and the test, with no move)
// is timed too, and so are the copies the record took before it kept journals.
// "record_KB" is the heap the record holds after the move, measured as the allocator's
// bytes in use; "reported_KB" the record's own count (UndoRecordBytes).

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <string>
#include <tuple>
#include <type_traits>

#include "bench/large_sample.h"
#include "game/combat/combat_records.h"
#include "game/commands/move_state.h"
#include "game/commands/move_undo.h"
#include "game/commands/order_state.h"
#include "game/commands/orders.h"
#include "game/opponent/opponent.h"
#include "game/rules/calendar.h"
#include "game/setup/scenario_state.h"
#include "game/view/bitmap_resources.h"
#include "game/view/main_window.h"
#include "game/view/map_view.h"
#include "game/world/carriers.h"
#include "game/world/game_state.h"
#include "game/world/hex_geometry.h"
#include "game/world/hex_stacks.h"
#include "game/world/map_state.h"
#include "game/world/nation_state.h"
#include "game/world/spotting.h"
#include "game/world/unit_fields.h"
#include "game/world/unit_state.h"
#include "game/world/work_files.h"
#include "game/world/world_sectors.h"
#include "game/world/zones_of_control.h"
#include "platform/files/file_numbers.h"
#include "platform/headless/session.h"

namespace {

using game::UnitData;
using game::UnitField;

using bench::FindTrip;
using bench::Trip;

// The heap in use, in bytes.
double HeapInUse() { return static_cast<double>(mallinfo2().uordblks); }

// The large sample in the main window, side 1 to move and played by a person, the view
// on the mover; the map grown to cols x rows first when they are given.
bool OpenGame(int cols, int rows, Trip& trip) {
  static platform::headless::Session session;
  static int openedCols = -2;
  static Trip found;
  if (openedCols == cols) {
    trip = found;
    return found.unit != 0;
  }
  openedCols = cols;
  found = {};
  if (!bench::StartLargeSampleIn("trz_undo_bench", [] { game::LoadGameBitmaps(); })) return false;
  if (cols > 0) bench::GrowMapTables(cols, rows);
  using namespace game;
  CurSide = 1;
  for (int n = 1; n <= NationCount; ++n)
    if (NationSide(n) == 1) {
      CurNation = static_cast<int16_t>(n);
      break;
    }
  for (int s = SideIsAI.LBound(); s <= SideIsAI.UBound(); ++s) SideIsAI(s) = 0;
  AITurnRunning = 0;
  UpdateSpotting(1);
  BuildSpottedZOC();
  MainWindow().Show();
  found = FindTrip();
  if (found.unit == 0) return false;
  Center_Hex(found.col, found.row);
  RedrawBuffers();
  trip = found;
  return true;
}

void PersonsMove(benchmark::State& state, int cols, int rows) {
  Trip t;
  if (!OpenGame(cols, rows, t)) {
    state.SkipWithError("the sample installation has not been generated, or no unit can move");
    return;
  }
  using namespace game;
  double held = 0, reported = 0;
  for (auto _ : state) {
    // The pick (its move range over the whole map) comes before the move and is not
    // timed: the move order with its record and the command bar's test are.
    state.PauseTiming();
    CurUnit = static_cast<int16_t>(t.unit);
    PickUpStuff();
    state.ResumeTiming();
    const double before = HeapInUse();
    ActionHexCol = static_cast<int16_t>(t.col);
    ActionHexRow = static_cast<int16_t>(t.row);
    Putting_Unit_Down();
    const bool offered = UndoOfferedFor(t.unit);
    state.PauseTiming();
    held = HeapInUse() - before;
    reported = static_cast<double>(UndoRecordBytes());
    if (!offered || UnitData(t.unit, UnitField::Col) != t.col) {
      state.SkipWithError("the move was not made or its undo not offered");
      break;
    }
    UndoMove();
    state.ResumeTiming();
  }
  state.counters["record_KB"] = held / 1024;
  state.counters["reported_KB"] = reported / 1024;
}

void RecordAlone(benchmark::State& state, int cols, int rows) {
  Trip t;
  if (!OpenGame(cols, rows, t)) {
    state.SkipWithError("the sample installation has not been generated, or no unit can move");
    return;
  }
  using namespace game;
  double held = 0;
  for (auto _ : state) {
    const double before = HeapInUse();
    StartMoveRecord(t.unit);
    KeepMoveRecord();
    SealMoveRecord();
    benchmark::DoNotOptimize(UndoOfferedFor(t.unit));
    held = HeapInUse() - before;
    ForgetLastMove();
  }
  state.counters["record_KB"] = held / 1024;
}

template <typename... T>
std::tuple<std::remove_cvref_t<T>...> CopiesOf(const std::tuple<T&...>& tables) {
  return tables;
}

// The record as the game took it before it kept journals: the whole game copied when the
// move starts and when it ends, and compared with the game when the command bar asks
// whether the undo is offered, the unit-name work file read whole each time. The
// tables are those the record copied; their copies are what a move cost then.
void WholeGameCopies(benchmark::State& state, int cols, int rows) {
  Trip t;
  if (!OpenGame(cols, rows, t)) {
    state.SkipWithError("the sample installation has not been generated, or no unit can move");
    return;
  }
  using namespace game;
  const auto tables = [] {
    return std::tie(UnitData, UnitTransport, HexGroundUnit, HexAirUnit, Objectives, HangarTable, RailPointsUsed,
                    Reserves, AirBudget, NavalBudget, AirTransportInUse, NavalTransportInUse, UnitSupplyTurns,
                    Prestige, SidePrestige, FuelReserve, AmmoReserve, ReplacementPool, ReplacementExp, NationRefund,
                    HexOwner, HexLayers, SpotMap, ZOCMap, ObjectiveSupplied, AtWar, Allied, TruceTurn, WeatherMap,
                    NationAI, WorldOwner, SupplyMap, UnitOrd, ScenarioBytes, SideName, NationName);
  };
  const auto names = [] {
    platform::files::BinaryFile& f = platform::files::Binary(kUnitNameFile);
    return f.GetBytes(1, static_cast<std::size_t>(f.Lof()));
  };
  ReadUnitName(1);
  double held = 0;
  for (auto _ : state) {
    const double before = HeapInUse();
    const auto first = CopiesOf(tables());
    const std::string firstNames = names();
    const auto last = CopiesOf(tables());
    const std::string lastNames = names();
    benchmark::DoNotOptimize(last == tables() && names() == lastNames);
    held = HeapInUse() - before;
    benchmark::DoNotOptimize(first);
    benchmark::DoNotOptimize(firstNames);
  }
  state.counters["record_KB"] = held / 1024;
}

constexpr int kLargest = 4095;

void BM_PersonsMove_NorthernFront(benchmark::State& state) { PersonsMove(state, -1, -1); }
void BM_UndoRecord_NorthernFront(benchmark::State& state) { RecordAlone(state, -1, -1); }
void BM_PersonsMove_4095x4095(benchmark::State& state) { PersonsMove(state, kLargest, kLargest); }
void BM_UndoRecord_4095x4095(benchmark::State& state) { RecordAlone(state, kLargest, kLargest); }

void BM_WholeGameCopies_NorthernFront(benchmark::State& state) { WholeGameCopies(state, -1, -1); }
void BM_WholeGameCopies_4095x4095(benchmark::State& state) { WholeGameCopies(state, kLargest, kLargest); }

BENCHMARK(BM_PersonsMove_NorthernFront)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UndoRecord_NorthernFront)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PersonsMove_4095x4095)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UndoRecord_4095x4095)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WholeGameCopies_NorthernFront)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WholeGameCopies_4095x4095)->Unit(benchmark::kMillisecond);

}  // namespace
