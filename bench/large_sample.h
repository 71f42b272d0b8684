#pragma once
// The large sample scenario of the generated installation for the game's benchmarks:
// a private installation folder that links the sample's read-only folders, started with
// its units on their hexes.

#include <filesystem>
#include <string>
#include <utility>

#include "game/commands/orders.h"
#include "game/setup/rule_tables_file.h"
#include "game/world/game_state.h"
#include "game/world/hex_geometry.h"
#include "game/world/map_state.h"
#include "game/world/move_cost_rules.h"
#include "game/setup/scenario_start.h"
#include "game/world/hex_stacks.h"
#include "game/world/unit_state.h"
#include "platform/files/install_folder.h"

namespace bench {

// Starts northern.scn in a folder of the temporary folder named `folder`; false when
// the sample installation has not been generated or the scenario does not start.
// `beforeStart` runs once the rule tables are read (the view loads its bitmaps there).
template <typename BeforeStart>
bool StartLargeSampleIn(const std::string& folder, BeforeStart&& beforeStart) {
  namespace fs = std::filesystem;
  const fs::path install = TRZ_INSTALL_DIR;
  if (!fs::exists(install / "scenario" / "northern.scn")) return false;
  const fs::path root = fs::temp_directory_path() / folder;
  fs::remove_all(root);
  fs::create_directories(root / "sav");
  for (const char* f : {"data", "default", "scenario", "mapedit", "graphics", "nationtiles", "flags", "bmp", "sounds"})
    if (fs::exists(install / f)) fs::create_directory_symlink(install / f, root / f);
  for (const char* f : {"weather.txt", "flags.xy", "trzlabel.txt", "opt_set.txt"})
    if (fs::exists(install / f)) fs::copy_file(install / f, root / f);
  platform::files::SetInstallFolder(root);
  if (!game::BasicArrays()) return false;
  beforeStart();
  if (!game::Start_Scenario("northern.scn")) return false;
  using game::UnitData;
  using game::UnitField;
  for (int u = 1; u <= game::UnitCount; ++u)
    if (UnitData(u, UnitField::Strength) > 0 && UnitData(u, UnitField::EntryTurn) <= 0 &&
        UnitData(u, UnitField::MapPresence) >= 0)
      game::PutUnitInHex(UnitData(u, UnitField::Col), UnitData(u, UnitField::Row), u);
  return true;
}

// Every per-hex table of the map grown to cols x rows hexes, keeping what the scenario
// holds in their corner; the rest is sea that nobody owns.
inline void GrowMapTables(int cols, int rows) {
  using namespace game;
  namespace basic = platform::basic;
  const basic::Dim c(0, cols - 1), r(0, rows - 1), layers(0, 1), sides(0, 6);
  MapMaxCol = static_cast<int16_t>(cols - 1);
  MapMaxRow = static_cast<int16_t>(rows - 1);
  HexLayers.RedimPreserve(c, r, sides);
  HexOwner.RedimPreserve(c, r, layers);
  HexTile.RedimPreserve(c, r);
  HexLandmass.RedimPreserve(c, r);
  HexGroundUnit.RedimPreserve(c, r);
  HexAirUnit.RedimPreserve(c, r);
  // As a map's load leaves them: the cost map holds what was read into it, the path
  // counters are all 0 and known to be so.
  MoveCostMap.RedimPreserve(c, r);
  movement::ClearMoveData();
  WeatherMap.RedimPreserve(c, r);
  SupplyMap.RedimPreserve(c, r);
  SpotMap.RedimPreserve(layers, c, r);
  ZOCMap.RedimPreserve(layers, c, r);
  BuildHexPixelTable();
}

// A ground unit of side 1 that has not moved, picked (its move range built), and an
// empty hex next to it that the range reaches; unit 0 when there is none.
struct Trip {
  int unit = 0, col = 0, row = 0;
};
// With distance 2 or more, the hex is that many hexes away, so that the move click plans
// the unit's route through the range.
inline Trip FindTrip(int distance = 1) {
  using namespace game;
  for (int u = 1; u <= UnitCount; ++u) {
    if (UnitData(u, UnitField::Side) != 1 || UnitData(u, UnitField::Strength) <= 0 ||
        UnitData(u, UnitField::MapPresence) < 0 || UnitData(u, UnitField::StackLayer) != kLayerSurface ||
        UnitData(u, UnitField::MovesUsed) != 0 || UnitData(u, UnitField::MoveRate) < 2 ||
        HexGroundUnit(UnitData(u, UnitField::Col), UnitData(u, UnitField::Row)) != u)
      continue;
    CurUnit = static_cast<int16_t>(u);
    PickUpStuff();
    const int col = UnitData(u, UnitField::Col), row = UnitData(u, UnitField::Row);
    for (int d = 1; d <= 6; ++d) {
      int nc = col, nr = row;
      for (int k = 0; k < distance; ++k) HexStep(nc, nr, d);
      if (!OnMap(nc, nr) || HexDistance(col, row, nc, nr) != distance || HexGroundUnit(nc, nr) != 0 ||
          HexAirUnit(nc, nr) != 0)
        continue;
      // Read without telling the map's watches: the pick's bounded clear keeps its box.
      const int cost = std::as_const(MoveCostMap)(nc, nr);
      if (cost >= 1 && cost <= UnitData(u, UnitField::MoveRate)) return {u, nc, nr};
    }
  }
  return {};
}

}  // namespace bench
