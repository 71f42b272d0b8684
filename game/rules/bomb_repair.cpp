// Repair of bomb damage at every production phase, with the road links that heavy
// damage cut given back once the damage falls below the cutting level.

#include "game/commands/engineering.h"
#include "game/rules/strategic_rules.h"
#include "game/rules/turn_rules.h"
#include "game/setup/scenario_state.h"
#include "game/world/game_state.h"
#include "game/world/map_state.h"
#include "game/world/work_files.h"
#include "game/world/world_sectors.h"
#include "platform/basic/random.h"
#include "platform/files/paths.h"

namespace game {

namespace {

namespace basic = platform::basic;

// Reloads the map file's hex-side links into HexMoveData; false (and nothing
// restored from it) when the map file is missing or cannot be read.
bool ReloadMapFileLinks() {
  const std::string path = ScenarioType == 2 ? WindowBasePath(SectorCol, SectorRow) + ".map"
                                             : ScenarioFolder + platform::files::SafeName(MapFileName);
  if (MapFileName.empty() && ScenarioType != 2) return false;
  if (!platform::files::Exists(path)) return false;
  return LoadWorldDirData();
}

int TwoDice() { return static_cast<int>(basic::Rnd() * 6) + 1 + static_cast<int>(basic::Rnd() * 6) + 1; }

}  // namespace

void RepairBombDamage() {
  if (MapMaxCol < 0 || MapMaxRow < 0 || !HexOwner.InBounds(MapMaxCol, MapMaxRow, 0)) return;
  const bool links = ReloadMapFileLinks();
  auto restore = [&](int c, int r) {
    if (!links) return;
    int16_t count = 0;
    CountFlaggedNeighbours(static_cast<int16_t>(c), static_cast<int16_t>(r), count);
  };
  const basic::Array<uint8_t>& owner = HexOwner;
  const int rows = MapMaxRow + 1;
  uint8_t last = 0;  // the last hex's damage before its repair, left in BombDamage as a read leaves it
  // Column by column, each column from its first row, as the dice are thrown.
  EditMapBombDamage([&](int col0, int col1, std::span<uint8_t> damage) {
    for (int c = col0; c <= col1; ++c)
      for (int r = 0; r <= MapMaxRow; ++r) {
        uint8_t& byte = damage[static_cast<std::size_t>(c - col0) * static_cast<std::size_t>(rows) + static_cast<std::size_t>(r)];
        const int d = byte;
        last = byte;
        if (owner(c, r, 0) == 0) {
          byte = 0;
          continue;
        }
        if (d < kLinksCutDamage) restore(c, r);
        if (d == 0) continue;
        int repaired = d - TwoDice() - TwoDice() - TwoDice();
        if (repaired < 0) repaired = 0;
        byte = static_cast<uint8_t>(repaired);
        if (d > kLinksCutDamage && repaired < kLinksCutDamage) restore(c, r);
      }
  });
  BombDamage = last;
}

}  // namespace game
