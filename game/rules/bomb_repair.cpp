// Repair of bomb damage at every production phase, with the road links that heavy
// damage cut given back once the damage falls below the cutting level.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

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
  const std::string path = ScenarioType == 2
                               ? WindowBasePath(SectorCol, SectorRow) + ".map"
                               : ScenarioFolder + platform::files::SafeName(MapFileName);
  if (MapFileName.empty() && ScenarioType != 2) return false;
  if (!platform::files::Exists(path)) return false;
  return LoadWorldDirData();
}

// Which hexes of columns col0..col1 and rows 0..rows-1 have an owner (layer 0 of the
// owner table, which starts at index 0), a bit a hex, column by column as the file
// lays out the damage: `words` words a column. The table is read row by row, the order
// it lies in memory; only an owned hex is written.
std::vector<uint64_t> OwnedByColumn(const basic::Array<uint8_t>& owner, int col0, int col1,
                                    int rows, std::size_t words) {
  const std::size_t width = static_cast<std::size_t>(owner.UBound(1)) + 1;
  std::vector<uint64_t> owned(static_cast<std::size_t>(col1 - col0 + 1) * words, 0);
  const uint8_t* cells = owner.data();
  for (int r = 0; r < rows; ++r) {
    const uint8_t* line = cells + width * static_cast<std::size_t>(r);
    const std::size_t word = static_cast<std::size_t>(r) / 64;
    const uint64_t bit = uint64_t{1} << (r % 64);
    for (int c = col0; c <= col1; ++c)
      if (line[c] != 0) owned[static_cast<std::size_t>(c - col0) * words + word] |= bit;
  }
  return owned;
}

int TwoDice() {
  return static_cast<int>(basic::Rnd() * 6) + 1 + static_cast<int>(basic::Rnd() * 6) + 1;
}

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
  uint8_t last =
      0;  // the last hex's damage before its repair, left in BombDamage as a read leaves it
  // Where the owner table starts at its first index 0 (it lies row by row), whether a
  // hex has an owner is worked out for the columns at hand first, in the file's order.
  const bool ownerFromZero =
      owner.Dims() == 3 && owner.LBound(1) == 0 && owner.LBound(2) == 0 && owner.LBound(3) == 0;
  const std::size_t words = (static_cast<std::size_t>(rows) + 63) / 64;
  std::vector<uint64_t> owned;
  // Column by column, each column from its first row, as the dice are thrown.
  EditMapBombDamage([&](int col0, int col1, std::span<uint8_t> damage) {
    if (ownerFromZero) owned = OwnedByColumn(owner, col0, col1, rows, words);
    auto hasOwner = [&](int c, int r) {
      if (!ownerFromZero) return owner(c, r, 0) != 0;
      return ((owned[static_cast<std::size_t>(c - col0) * words +
                     static_cast<std::size_t>(r) / 64] >>
               (r % 64)) &
              1) != 0;
    };
    for (int c = col0; c <= col1; ++c)
      for (int r = 0; r <= MapMaxRow; ++r) {
        uint8_t& byte = damage[static_cast<std::size_t>(c - col0) * static_cast<std::size_t>(rows) +
                               static_cast<std::size_t>(r)];
        const int d = byte;
        last = byte;
        if (!hasOwner(c, r)) {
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
