// Combat's hot paths: the attack estimate that the computer opponent and the hover
// readout call thousands of times a turn, and one Stack Combat battle of two stacks.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <vector>

#include "bench/two_nations_at_war.h"
#include "game/combat/attack.h"
#include "game/combat/combat_records.h"
#include "game/opponent/opponent.h"
#include "game/world/game_state.h"
#include "game/world/hex_stacks.h"
#include "game/world/map_state.h"
#include "game/world/nation_state.h"
#include "game/world/options_state.h"
#include "game/world/rule_tables.h"
#include "game/world/unit_state.h"
#include "platform/basic/clock.h"
#include "platform/basic/random.h"
#include "platform/files/install_folder.h"

namespace {

using namespace game;
namespace basic = platform::basic;

// These are highest indices, not sizes: the loops run up to and including them, so the map is 60
// columns by 40 rows.
constexpr int kMaxCol = 59;
constexpr int kMaxRow = 39;

// The rolls are drawn in the order of the statements, so adding, removing or moving one changes
// the values of every later unit under the same seed. The new row is filled in before the unit is
// put in its hex.
int AddUnit(int side, int unit_class, int col, int row, int strength) {
  const int u = AppendUnitRow();
  auto f = [u](UnitField field, int v) { UnitData(u, field) = static_cast<int16_t>(v); };
  f(UnitField::Strength, strength);
  f(UnitField::MaxStrength, 10);
  f(UnitField::Side, side);
  f(UnitField::Nation, side);
  f(UnitField::Class, unit_class);
  // Of the classes made here only tanks count as hard targets; artillery and the rest are soft.
  f(UnitField::TargetType, unit_class == kClassTank ? kTargetHard : kTargetSoft);
  for (UnitField a : {UnitField::SoftAttack, UnitField::HardAttack, UnitField::AirAttack, UnitField::NavalAttack})
    f(a, 4 + basic::Roll(8));
  for (UnitField d : {UnitField::GroundDefence, UnitField::AirDefence, UnitField::CloseDefence})
    f(d, 4 + basic::Roll(8));
  f(UnitField::Initiative, basic::Roll(10));
  f(UnitField::Ammo, 10);
  f(UnitField::MoveRate, 4);
  f(UnitField::Experience, basic::Roll(300));
  f(UnitField::Entrenchment, basic::Roll(40));
  PutUnitInHex(col, row, u);
  return u;
}

// Two fronts of 300 units per side facing each other across the middle of the map,
// with artillery behind them.
void BuildBattlefield() {
  // Both benchmarks call this, so the flag keeps a second call from adding another 600 units to
  // the same tables.
  static bool built = false;
  if (built) return;
  built = true;
  basic::UseVirtualClock();
  const auto dir = std::filesystem::temp_directory_path() / "trz_combat_bench";
  std::filesystem::create_directories(dir);
  platform::files::SetInstallFolder(dir);
  // A fixed seed, set before the first roll, gives the same terrain and units in every run, so
  // timings can be compared.
  basic::Randomize(4242);
  MapMaxCol = kMaxCol;
  MapMaxRow = kMaxRow;
  RedimMapArrays();
  for (int c = 0; c <= kMaxCol; ++c)
    for (int r = 0; r <= kMaxRow; ++r) HexLayers(c, r, 0) = static_cast<uint8_t>(1 + basic::Roll(8));
  ClassMax = 19;
  ClassAttackTable.Redim(basic::Dim(0, 19), basic::Dim(0, 19));
  ClassAttackTable.Fill(1);
  FireTypeTable.Redim(basic::Dim(0, 19), basic::Dim(0, 19));
  CombatModTable.Redim(basic::Dim(0, 20), basic::Dim(0, 19));
  CombatModTable.Fill(10);
  TerrainInitiativeCap.Redim(basic::Dim(0, 20));
  TerrainInitiativeCap.Fill(8);
  TerrainBlockTable.Redim(basic::Dim(0, 20));
  bench::SetUpTwoNationsAtWar();
  NationAI.Redim(basic::Dim(0, 2));
  NationAI(2) = 1;
  for (int side = 1; side <= 2; ++side)
    for (int k = 0; k < 300; ++k) {
      // Side 1 fills columns 27 to 29 and side 2 columns 30 to 32. For side 1, k = 125 gives
      // column 27 + 2 = 29 and row 41 % 40 = 1. As k / 3 runs from 0 to 99, rows 0 to 19 get three
      // units in each column and rows 20 to 39 get two.
      const int col = side == 1 ? 27 + k % 3 : 30 + k % 3;
      // Artillery takes the column farthest from the enemy: 27 for side 1, 32 for side 2. The
      // class roll is skipped for it.
      const int cls = k % 3 == (side == 1 ? 0 : 2) ? kClassArtillery : basic::Roll(3) - 1;
      AddUnit(side, cls, col, (k / 3) % (kMaxRow + 1), 1 + basic::Roll(10));
    }
  // Sized by UnitCount, so this has to follow the loop that adds the units.
  UnitCombatTally.Redim(basic::Dim(0, UnitCount));
  LossTable.Redim(basic::Dim(0, 2), basic::Dim(0, 17));
  DestroyedUnitsTable.Redim(basic::Dim(0, 2), basic::Dim(0, 17));
  CurNation = 2;
  CurSide = 2;
}

// The front-line pairs: each unit of side 1 in column 29 against its neighbour in 30.
std::vector<std::pair<int, int>> FrontPairs() {
  std::vector<std::pair<int, int>> pairs;
  for (int r = 0; r <= kMaxRow; ++r) {
    const int a = FirstUnitInStack(kLayerSurface, 29, r), d = FirstUnitInStack(kLayerSurface, 30, r);
    // A row counts only when both hexes hold a unit, as an index of 0 or less means none. The
    // layout above fills both columns in all 40 rows.
    if (a > 0 && d > 0) pairs.emplace_back(a, d);
  }
  return pairs;
}

void BM_DoAttackEstimate(benchmark::State& state) {
  BuildBattlefield();
  AITurnRunning = -1;
  CombatSystem = 0;
  const auto pairs = FrontPairs();
  std::size_t i = 0;
  for (auto _ : state) {
    // Local copies keep the collected pairs unchanged whatever the call does with its arguments.
    int a = pairs[i].first, d = pairs[i].second, kind = state.range(0);
    DoAttack(a, d, kind);
    benchmark::DoNotOptimize(d);
    // Steps through the front and wraps to the first pair, so the time is an average over
    // different match-ups.
    i = (i + 1) % pairs.size();
  }
  AITurnRunning = 0;
}
BENCHMARK(BM_DoAttackEstimate)->Arg(kEstimateAtDistance)->Arg(kEstimateAdjacent);

void BM_StackCombatBattle(benchmark::State& state) {
  BuildBattlefield();
  AITurnRunning = -1;
  CombatSystem = 2;
  const auto pairs = FrontPairs();
  // Copies taken before the first battle. Putting both back together keeps units and hex occupancy
  // in agreement, and the unit numbers in pairs valid.
  const basic::Array<int16_t> units = UnitData, ground = HexGroundUnit;
  std::size_t i = 0;
  for (auto _ : state) {
    int a = pairs[i].first, d = pairs[i].second, kind = kAttackNormal;
    DoAttack(a, d, kind);
    // The clock stops here so that restoring the tables and deleting the logs is not counted as
    // battle time.
    state.PauseTiming();
    UnitData = units;
    HexGroundUnit = ground;
    // Removing a file that does not exist is no error, so this also works when a battle wrote no
    // log.
    std::filesystem::remove(std::filesystem::temp_directory_path() / "trz_combat_bench" / "bttl0000.log");
    std::filesystem::remove(std::filesystem::temp_directory_path() / "trz_combat_bench" / "1 .log");
    i = (i + 1) % pairs.size();
    state.ResumeTiming();
  }
  // These settings are global and would otherwise carry over into whichever benchmark runs next.
  CombatSystem = 0;
  AITurnRunning = 0;
}
BENCHMARK(BM_StackCombatBattle)->Unit(benchmark::kMicrosecond);

}  // namespace
