// The computer opponent's move executor on the large sample scenario: one AIMoveUnitTo
// of a 10-point ground unit toward a hex twice its move rate away and toward one 30
// hexes away, and of a ship toward a sea hex of its own water. Each iteration puts the unit back first, so every call
// builds its route map and walks as a computer turn does for every unit.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "game/opponent/move_executor.h"
#include "game/opponent/opponent.h"
#include "game/setup/rule_tables_file.h"
#include "game/setup/scenario_start.h"
#include "game/world/game_state.h"
#include "game/world/hex_geometry.h"
#include "game/world/hex_stacks.h"
#include "game/world/map_state.h"
#include "game/world/nation_state.h"
#include "game/world/spotting.h"
#include "game/world/terrain_codes.h"
#include "game/world/unit_fields.h"
#include "game/world/unit_state.h"
#include "game/world/zones_of_control.h"
#include "platform/files/install_folder.h"
#include "platform/headless/session.h"

namespace {

namespace fs = std::filesystem;
using game::UnitData;
using game::UnitField;

// The large sample scenario with its units on their hexes, side 1 played by the
// computer. False when the sample is missing.
bool OpenScenario() {
  static int ready = -1;
  if (ready >= 0) return ready == 1;
  ready = 0;
  static platform::headless::Session session;
  const fs::path install = TRZ_INSTALL_DIR;
  if (!fs::exists(install / "scenario" / "northern.scn")) return false;
  const fs::path root = fs::temp_directory_path() / "trz_executor_bench";
  fs::remove_all(root);
  fs::create_directories(root / "sav");
  fs::create_directories(root / "ai");
  for (const char* folder : {"data", "default", "scenario", "mapedit", "graphics", "nationtiles", "flags", "bmp", "sounds"})
    if (fs::exists(install / folder)) fs::create_directory_symlink(install / folder, root / folder);
  for (const char* file : {"weather.txt", "flags.xy", "trzlabel.txt", "opt_set.txt"})
    if (fs::exists(install / file)) fs::copy_file(install / file, root / file);
  platform::files::SetInstallFolder(root);
  if (!game::BasicArrays()) return false;
  if (!game::Start_Scenario("northern.scn")) return false;
  for (int u = 1; u <= game::UnitCount; ++u)
    if (UnitData(u, UnitField::Strength) > 0 && UnitData(u, UnitField::EntryTurn) <= 0 &&
        UnitData(u, UnitField::MapPresence) >= 0)
      game::PutUnitInHex(UnitData(u, UnitField::Col), UnitData(u, UnitField::Row), u);
  game::CurSide = 1;
  for (int n = 1; n <= game::NationCount; ++n)
    if (game::NationSide(n) == 1) {
      game::CurNation = static_cast<int16_t>(n);
      break;
    }
  if (game::SideIsAI.InBounds(1)) game::SideIsAI(1) = 1;
  game::AITurnRunning = -1;
  game::UpdateSpotting(1);
  game::BuildEnemyZOC();
  ready = 1;
  return true;
}

// A unit of the side of the wanted kind, and an empty hex about `reach` hexes away that
// it can stand on (the same land mass or body of water).
bool FindTrip(bool naval, int far, int& unit, int& col, int& row) {
  for (int u = 1; u <= game::UnitCount; ++u) {
    if (UnitData(u, UnitField::Side) != game::CurSide || UnitData(u, UnitField::Strength) != 10 ||
        UnitData(u, UnitField::MapPresence) < 0 || UnitData(u, UnitField::StackLayer) != game::kLayerSurface)
      continue;
    if ((UnitData(u, UnitField::MoveMode) == game::kMoveModeNaval) != naval) continue;
    const int uc = UnitData(u, UnitField::Col), ur = UnitData(u, UnitField::Row);
    if (!game::OnMap(uc, ur)) continue;
    const int reach = far > 0 ? far : 2 * std::max<int>(UnitData(u, UnitField::MoveRate), 3);
    for (int r = reach; r >= 2; --r) {
      bool found = false;
      game::WalkRing(uc, ur, r, [&](int c, int w) {
        if (!game::OnMap(c, w) || game::HexGroundUnit(c, w) != 0) return true;
        const bool sea = game::HexLayers(c, w, 0) == game::kTerrainSea;
        if (sea != naval || game::HexLandmass(c, w) != game::HexLandmass(uc, ur)) return true;
        col = c;
        row = w;
        found = true;
        return false;
      });
      if (found) {
        unit = u;
        return true;
      }
    }
  }
  return false;
}

void RunTrips(benchmark::State& state, bool naval, int far = 0) {
  if (!OpenScenario()) {
    state.SkipWithError("the sample installation has not been generated");
    return;
  }
  int u = 0, col = 0, row = 0;
  if (!FindTrip(naval, far, u, col, row)) {
    state.SkipWithError("no unit of that kind on the sample");
    return;
  }
  const int c0 = UnitData(u, UnitField::Col), r0 = UnitData(u, UnitField::Row);
  const int16_t fuel = UnitData(u, UnitField::Fuel), facing = UnitData(u, UnitField::Facing);
  long hexes = 0;
  for (auto _ : state) {
    game::RemoveUnitFromHex(u);
    game::PutUnitInHex(c0, r0, u);
    UnitData(u, UnitField::Moved) = 0;
    UnitData(u, UnitField::MovesUsed) = 0;
    UnitData(u, UnitField::Fired) = 0;
    UnitData(u, UnitField::Fuel) = fuel;
    UnitData(u, UnitField::Facing) = facing;
    game::MoveCostMapMode = 0;
    game::CurUnit = static_cast<int16_t>(u);
    game::AIMoveUnitTo(u, col, row);
    hexes += game::HexDistance(c0, r0, UnitData(u, UnitField::Col), UnitData(u, UnitField::Row));
  }
  state.counters["distance"] = game::HexDistance(c0, r0, col, row);
  state.counters["hexes_walked"] = benchmark::Counter(static_cast<double>(hexes), benchmark::Counter::kAvgIterations);
  state.counters["move_rate"] = UnitData(u, UnitField::MoveRate);
  state.counters["points_spent"] = UnitData(u, UnitField::MovesUsed);
}

void BM_AIMoveUnitTo_Ground10(benchmark::State& state) { RunTrips(state, false); }
BENCHMARK(BM_AIMoveUnitTo_Ground10)->Unit(benchmark::kMicrosecond);

// A target beyond 19 hexes: the route map is the range search over the whole map.
void BM_AIMoveUnitTo_Ground10Far(benchmark::State& state) { RunTrips(state, false, 30); }
BENCHMARK(BM_AIMoveUnitTo_Ground10Far)->Unit(benchmark::kMicrosecond);

void BM_AIMoveUnitTo_Ship(benchmark::State& state) { RunTrips(state, true); }
BENCHMARK(BM_AIMoveUnitTo_Ship)->Unit(benchmark::kMicrosecond);

}  // namespace
