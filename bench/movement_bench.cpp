// The movement and route solvers on a generated 200 x 150 map: the move range of a
// ground unit and of an aircraft, a route toward a hex 60 columns away, the computer's
// cost maps over the whole map, and a naval route across the map.

#include <benchmark/benchmark.h>

#include "bench/two_nations_at_war.h"
#include "game/opponent/opponent.h"
#include "game/view/map_view.h"
#include "game/world/ai_cost_maps.h"
#include "game/world/ai_move_cost_map.h"
#include "game/world/game_state.h"
#include "game/world/hex_geometry.h"
#include "game/world/hex_stacks.h"
#include "game/world/map_predicates.h"
#include "game/world/map_state.h"
#include "game/world/move_range.h"
#include "game/world/movement_globals.h"
#include "game/world/nation_state.h"
#include "game/world/naval_route.h"
#include "game/world/options_state.h"
#include "game/world/range_solver.h"
#include "game/world/road_net_distances.h"
#include "game/world/route_toward_hex.h"
#include "game/world/rule_tables.h"
#include "game/world/stack_check.h"
#include "game/world/unit_state.h"
#include "game/world/zones_of_control.h"
#include "platform/basic/random.h"

namespace {

using namespace game;
namespace basic = platform::basic;

constexpr int kMaxCol = 199;
constexpr int kMaxRow = 149;
constexpr int kUnitsPerSide = 400;

// Land of mixed terrain with a sea band along the north edge and the west coast, a
// road every 10 rows, two sides of 400 units facing each other across the middle.
// Ground costs 1 to 3 per hex, roads 1, ships sail at sea.
int ground_unit = 0, air_unit = 0, ship = 0;

void BuildWorld() {
  static bool built = false;
  if (built) return;
  built = true;
  basic::Randomize(12345);
  MapMaxCol = kMaxCol;
  MapMaxRow = kMaxRow;
  RedimMapArrays();
  for (int c = 0; c <= kMaxCol; ++c)
    for (int r = 0; r <= kMaxRow; ++r) {
      const bool sea = r < 20 || c < 10;
      HexLayers(c, r, 0) = static_cast<uint8_t>(sea ? kTerrainSea : 1 + basic::Roll(4));
      HexOwner(c, r, 0) = static_cast<uint8_t>(sea ? 0 : c < 100 ? 1 : 2);
    }
  for (int r = 30; r <= kMaxRow; r += 10)
    for (int c = 10; c < kMaxCol; ++c) {
      int nc = c, nr = r;
      const int dir = (c & 1) == 0 ? 6 : 1;
      HexStep(nc, nr, dir);
      if (!OnMap(nc, nr)) continue;
      HexLayers(c, r, dir) = 1;
      HexLayers(nc, nr, OppositeDirection(dir)) = 1;
    }
  BuildLandMassIds();
  MoveCostTable.Redim(basic::Dim(0, 14), basic::Dim(0, 6), basic::Dim(0, 2));
  for (int t = 0; t <= 14; ++t)
    for (int m = 0; m <= 6; ++m)
      for (int g = 0; g <= 2; ++g) {
        int v = t == kTerrainSea ? 255 : 1 + (t % 3);
        if (m == 6) v = t == kTerrainSea || t == kTerrainPort ? 1 : 255;
        if (m == 5) v = 1;
        MoveCostTable(t, m, g) = static_cast<uint8_t>(v);
      }
  MoveModeUsesFuel.Redim(basic::Dim(0, 6));
  MoveModeUsesFuel(5) = 1;
  bench::SetUpTwoNationsAtWar();
  for (int side = 1; side <= 2; ++side) {
    for (int k = 0; k < kUnitsPerSide; ++k) {
      const int u = AppendUnitRow();
      const int col = side == 1 ? 40 + basic::Roll(50) : 110 + basic::Roll(50);
      const int row = 20 + basic::Roll(kMaxRow - 20);
      UnitData(u, UnitField::Strength) = 4;
      UnitData(u, UnitField::Side) = static_cast<int16_t>(side);
      UnitData(u, UnitField::Nation) = static_cast<int16_t>(side);
      UnitData(u, UnitField::StackLayer) = static_cast<int16_t>(k % 8 == 0 ? kLayerAir : kLayerSurface);
      UnitData(u, UnitField::MoveMode) = static_cast<int16_t>(k % 8 == 0 ? kMoveModeAir : 0);
      PutUnitInHex(col, row, u);
    }
  }
  auto mover = [](int col, int row, int mode, int rate, int targetType, int layer) {
    const int u = AppendUnitRow();
    UnitData(u, UnitField::Strength) = 5;
    UnitData(u, UnitField::Side) = 1;
    UnitData(u, UnitField::Nation) = 1;
    UnitData(u, UnitField::MaxStrength) = 10;
    UnitData(u, UnitField::Fuel) = 60;
    UnitData(u, UnitField::TargetType) = static_cast<int16_t>(targetType);
    UnitData(u, UnitField::StackLayer) = static_cast<int16_t>(layer);
    UnitData(u, UnitField::MoveMode) = static_cast<int16_t>(mode);
    UnitData(u, UnitField::MoveRate) = static_cast<int16_t>(rate);
    PutUnitInHex(col, row, u);
    return u;
  };
  ground_unit = mover(70, 80, 0, 10, kTargetSoft, kLayerSurface);
  air_unit = mover(70, 90, kMoveModeAir, 20, kTargetAir, kLayerAir);
  ship = mover(12, 8, kMoveModeNaval, 8, kTargetNaval, kLayerSurface);
  ScenarioType = 1;
  TurnNumber = 2;
  CurNation = 1;
  CurSide = 1;
  StackLimit = 15;
  BuildEnemyZOC();
}

void BM_MoveRangeGround(benchmark::State& state) {
  BuildWorld();
  CurUnit = static_cast<int16_t>(ground_unit);
  for (auto _ : state) BuildMoveRange(0);
  state.SetLabel("10 points, mixed terrain and roads");
}
BENCHMARK(BM_MoveRangeGround)->Unit(benchmark::kMicrosecond);

void BM_MoveRangeAircraft(benchmark::State& state) {
  BuildWorld();
  CurUnit = static_cast<int16_t>(air_unit);
  for (auto _ : state) BuildMoveRange(0);
  state.SetLabel("20 points");
}
BENCHMARK(BM_MoveRangeAircraft)->Unit(benchmark::kMicrosecond);

// A pick in a game: the units' check of the act before (a turn's end, a move, a
// placement) has just listed the hexes with a stack, which are kept from then on.
void MoveRangeAfterTheUnitsCheck(benchmark::State& state, int unit) {
  BuildWorld();
  CurUnit = static_cast<int16_t>(unit);
  for (auto _ : state) {
    state.PauseTiming();
    benchmark::DoNotOptimize(HexesWithStacks());
    state.ResumeTiming();
    BuildMoveRange(0);
  }
}
void BM_MoveRangeGroundAfterTheUnitsCheck(benchmark::State& state) {
  MoveRangeAfterTheUnitsCheck(state, ground_unit);
}
BENCHMARK(BM_MoveRangeGroundAfterTheUnitsCheck)->Unit(benchmark::kMicrosecond);
void BM_MoveRangeAircraftAfterTheUnitsCheck(benchmark::State& state) {
  MoveRangeAfterTheUnitsCheck(state, air_unit);
}
BENCHMARK(BM_MoveRangeAircraftAfterTheUnitsCheck)->Unit(benchmark::kMicrosecond);

// A pick of an aircraft under the optional air rules, whose range is its fuel: a fuel far
// beyond the map walks the rings of the map's reach only.
void BM_MoveRangeAircraftFuelBeyondTheMap(benchmark::State& state) {
  BuildWorld();
  CurUnit = static_cast<int16_t>(air_unit);
  const int16_t fuel = UnitData(air_unit, UnitField::Fuel);
  UnitData(air_unit, UnitField::Fuel) = 30000;
  NavalAirRules = 1;
  for (auto _ : state) BuildMoveRange(0);
  NavalAirRules = 0;
  UnitData(air_unit, UnitField::Fuel) = fuel;
  state.SetLabel("NavalAirRules 1, fuel 30000");
}
BENCHMARK(BM_MoveRangeAircraftFuelBeyondTheMap)->Unit(benchmark::kMicrosecond);

void BM_RouteTowardHex60(benchmark::State& state) {
  BuildWorld();
  CurUnit = static_cast<int16_t>(ground_unit);
  int16_t uc = 70, ur = 80, dc = 130, dr = 80, unit = CurUnit, cost = 0, step = 0;
  for (auto _ : state) {
    cost = 0;
    MoveCost(uc, ur, dc, dr, unit, cost, step);
  }
  benchmark::DoNotOptimize(cost);
}
BENCHMARK(BM_RouteTowardHex60)->Unit(benchmark::kMicrosecond);

void BM_AITargetCostMapWholeMap(benchmark::State& state) {
  BuildWorld();
  CurUnit = static_cast<int16_t>(ground_unit);
  int16_t tc = 190, tr = 140;
  for (auto _ : state) {
    MoveCostMapMode = 0;  // no reuse: a fresh layout each time
    AITargetCostMap(tc, tr, 0);
  }
}
BENCHMARK(BM_AITargetCostMapWholeMap)->Unit(benchmark::kMicrosecond);

void BM_AIRouteCostMap(benchmark::State& state) {
  BuildWorld();
  basic::Array<int16_t> reach;
  for (auto _ : state) AIRouteCostMap(ground_unit, reach);
}
BENCHMARK(BM_AIRouteCostMap)->Unit(benchmark::kMicrosecond);

void BM_AIMoveCostMap(benchmark::State& state) {
  BuildWorld();
  CurUnit = static_cast<int16_t>(ground_unit);
  int16_t result = 0;
  for (auto _ : state) AIMoveCostMap(130, 80, result);
  benchmark::DoNotOptimize(result);
}
BENCHMARK(BM_AIMoveCostMap)->Unit(benchmark::kMicrosecond);

void BM_SolveRange(benchmark::State& state) {
  BuildWorld();
  CurUnit = static_cast<int16_t>(ground_unit);
  int16_t tc = 190, tr = 140, result = 0;
  for (auto _ : state) SolveRange(tc, tr, result);
  benchmark::DoNotOptimize(result);
}
BENCHMARK(BM_SolveRange)->Unit(benchmark::kMicrosecond);

void BM_NavalRouteAcrossTheMap(benchmark::State& state) {
  BuildWorld();
  CurUnit = static_cast<int16_t>(ship);
  int16_t tc = 199, tr = 10, result = 0;
  for (auto _ : state) Solve_Naval(tc, tr, result);
  state.SetLabel("full search over 187 hexes");
  benchmark::DoNotOptimize(result);
}
BENCHMARK(BM_NavalRouteAcrossTheMap)->Unit(benchmark::kMicrosecond);

void BM_RoadNetDistances(benchmark::State& state) {
  BuildWorld();
  CurUnit = 0;
  for (auto _ : state) BuildRoadNetDistances(100, 80, 40);
}
BENCHMARK(BM_RoadNetDistances)->Unit(benchmark::kMicrosecond);

}  // namespace
