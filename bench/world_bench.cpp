// The world model's hot paths on a generated 200 x 150 map: hex distance, the ring
// walk, spotting for one side and the zone-of-control builds.

#include <benchmark/benchmark.h>

#include "bench/two_nations_at_war.h"
#include "game/world/game_state.h"
#include "game/world/hex_geometry.h"
#include "game/world/hex_stacks.h"
#include "game/world/map_state.h"
#include "game/world/nation_state.h"
#include "game/world/options_state.h"
#include "game/world/rule_tables.h"
#include "game/world/spotting.h"
#include "game/world/unit_state.h"
#include "game/world/zones_of_control.h"
#include "platform/basic/random.h"

namespace {

using namespace game;
namespace basic = platform::basic;

// Both limits are the highest valid index, not a count: columns run 0 to 199 and rows 0 to 149.
// Loops therefore use <=, and wrap-around uses the limit + 1.
constexpr int kMaxCol = 199;
constexpr int kMaxRow = 149;
constexpr int kUnitsPerSide = 400;

// A map of land with a sea in the west, two sides of 400 units each facing each
// other across the middle, and a movement table in which land modes walk on land and
// ships sail at sea.
void BuildWorld() {
  // The world lives in globals shared by the benchmarks, and the library may call a benchmark
  // function several times while it settles on an iteration count. Without this guard each call
  // would append another 800 units and change the load being measured.
  static bool built = false;
  if (built) return;
  built = true;
  basic::Randomize(12345);
  MapMaxCol = kMaxCol;
  MapMaxRow = kMaxRow;
  RedimMapArrays();
  for (int c = 0; c <= kMaxCol; ++c)
    for (int r = 0; r <= kMaxRow; ++r) {
      HexLayers(c, r, 0) = static_cast<uint8_t>(c < 20 ? kTerrainSea : 1 + basic::Roll(4));
      HexOwner(c, r, 0) = static_cast<uint8_t>(c < 100 ? 1 : 2);
    }
  MoveCostTable.Redim(basic::Dim(0, 14), basic::Dim(0, 6), basic::Dim(0, 2));
  // The fill has to come first, since the loop below overwrites single entries. For index 6 only
  // sea and port get 1, and every other terrain gets 255.
  MoveCostTable.Fill(2);
  for (int t = 0; t <= 14; ++t) {
    MoveCostTable(t, 6, 0) = t == kTerrainSea || t == kTerrainPort ? 1 : 255;
    if (t == kTerrainSea) MoveCostTable(t, 0, 0) = 255;
  }
  bench::SetUpTwoNationsAtWar();
  for (int side = 1; side <= 2; ++side) {
    for (int k = 0; k < kUnitsPerSide; ++k) {
      const int u = AppendUnitRow();
      // The bands start 50 columns apart and each draw spans 70, so the sides overlap by about 20
      // columns and units of both mix there.
      const int col = side == 1 ? 40 + basic::Roll(70) : 90 + basic::Roll(70);
      const int row = basic::Roll(kMaxRow + 1) - 1;
      UnitData(u, UnitField::Strength) = 10;
      UnitData(u, UnitField::Side) = static_cast<int16_t>(side);
      UnitData(u, UnitField::Nation) = static_cast<int16_t>(side);
      UnitData(u, UnitField::Class) = static_cast<int16_t>(basic::Roll(8) - 1);
      // Every tenth unit gets range 8, which makes 40 long-range spotters per side.
      UnitData(u, UnitField::SpottingRange) = static_cast<int16_t>(k % 10 == 0 ? 8 : 1 + basic::Roll(3));
      // Every eighth unit goes to the air layer, 50 per side. Where k is a multiple of 40 the unit
      // is also long-range, 10 per side.
      UnitData(u, UnitField::StackLayer) = static_cast<int16_t>(k % 8 == 0 ? kLayerAir : kLayerSurface);
      PutUnitInHex(col, row, u);
    }
  }
  ScenarioType = 1;
  TurnNumber = 2;
  ShowUnspotted = 0;
  CurNation = 1;
  CurSide = 1;
}

// Needs no world, only the map limits. Each pair is a hex and its mirror through the map centre:
// (0,0) with (199,149), then (7,3) with (192,146). The changing inputs keep the call from being
// folded into a constant.
void BM_HexDistance(benchmark::State& state) {
  int c = 0, r = 0, sum = 0;
  for (auto _ : state) {
    sum += HexDistance(c, r, kMaxCol - c, kMaxRow - r);
    c = (c + 7) % (kMaxCol + 1);
    r = (r + 3) % (kMaxRow + 1);
  }
  benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_HexDistance);

void BM_RingWalk(benchmark::State& state) {
  BuildWorld();
  const int radius = static_cast<int>(state.range(0));
  long visited = 0;
  for (auto _ : state) {
    WalkRing(100, 75, radius, [&](int col, int row) {
      if (OnMap(col, row)) visited += HexLayers(col, row, 0);
    });
  }
  benchmark::DoNotOptimize(visited);
  // A ring of radius r has 6 * r hexes, so the three arguments count 6, 30 and 120 items per
  // iteration.
  state.SetItemsProcessed(state.iterations() * 6 * radius);
}
BENCHMARK(BM_RingWalk)->Arg(1)->Arg(5)->Arg(20);

void BM_UpdateSpotting(benchmark::State& state) {
  BuildWorld();
  for (auto _ : state) UpdateSpotting(1);
  state.SetLabel("400 units per side, 200 x 150 hexes");
}
BENCHMARK(BM_UpdateSpotting)->Unit(benchmark::kMicrosecond);

void BM_BuildSpottedZOC(benchmark::State& state) {
  BuildWorld();
  // Runs before the timed loop, so its cost is not counted, and side 1 has been spotted for even
  // when a filter selects this benchmark alone.
  UpdateSpotting(1);
  for (auto _ : state) BuildSpottedZOC();
}
BENCHMARK(BM_BuildSpottedZOC)->Unit(benchmark::kMicrosecond);

void BM_BuildEnemyZOC(benchmark::State& state) {
  BuildWorld();
  for (auto _ : state) BuildEnemyZOC();
}
BENCHMARK(BM_BuildEnemyZOC)->Unit(benchmark::kMicrosecond);

}  // namespace
