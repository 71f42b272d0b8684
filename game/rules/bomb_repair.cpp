// Repair of bomb damage at every production phase, with the road links that heavy
// damage cut given back once the damage falls below the cutting level.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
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
#include "platform/files/binary_file.h"
#include "platform/files/paths.h"

namespace game {

namespace {

namespace basic = platform::basic;

// The map file of the map in play, "" where there is none to read the links from.
std::string LinksMapFile() {
  const std::string path = ScenarioType == 2
                               ? WindowBasePath(SectorCol, SectorRow) + ".map"
                               : ScenarioFolder + platform::files::SafeName(MapFileName);
  if (MapFileName.empty() && ScenarioType != 2) return "";
  if (!platform::files::Exists(path)) return "";
  return path;
}

// The hexes whose hex-side links the repair gives back from the map file: a bit a hex,
// row by row, and the columns each row's marks span.
class LinkMarks {
 public:
  // No hex marked on a map of cols x rows; the storage of earlier marks is kept.
  void Reset(int cols, int rows) {
    words_ = (static_cast<std::size_t>(std::max(cols, 0)) + 63) / 64;
    bits_.assign(words_ * static_cast<std::size_t>(std::max(rows, 0)), 0);
    first_.assign(static_cast<std::size_t>(std::max(rows, 0)), cols);
    last_.assign(static_cast<std::size_t>(std::max(rows, 0)), -1);
  }

  void Mark(int col, int row) {
    const std::size_t r = static_cast<std::size_t>(row);
    bits_[r * words_ + static_cast<std::size_t>(col) / 64] |= uint64_t{1} << (col % 64);
    first_[r] = std::min(first_[r], col);
    last_[r] = std::max(last_[r], col);
  }
  bool Marked(int col, int row) const {
    return ((bits_[static_cast<std::size_t>(row) * words_ + static_cast<std::size_t>(col) / 64] >> (col % 64)) & 1) != 0;
  }
  int First(int row) const { return first_[static_cast<std::size_t>(row)]; }
  int Last(int row) const { return last_[static_cast<std::size_t>(row)]; }

 private:
  std::size_t words_ = 0;
  std::vector<uint64_t> bits_;
  std::vector<int> first_, last_;
};

// Gives the marked hexes back the links of the map file, as CountFlaggedNeighbours gives
// them from the file's layers: a side linked in the file and unlinked on the map is
// linked again. The layers are read from the file a row of marks at a time, so that the
// movement solvers' scratch table (which LoadWorldDirData reads the whole file into)
// keeps what they know of it, and the first pick after the turn's end clears what it
// reached rather than the whole map. A file that is not whole is left to
// LoadWorldDirData, which reports it as every read of the map's links does.
void RestoreMarkedLinks(const std::string& path, const LinkMarks& marks) {
  const int w = MapMaxCol + 1, h = MapMaxRow + 1;
  const int64_t plane = static_cast<int64_t>(w) * h;
  platform::files::BinaryFile f;
  const bool whole = f.OpenReadOnly(path) && f.Lof() >= 14 && f.GetInt16(11) == MapMaxCol &&
                     f.GetInt16(13) == MapMaxRow && f.Lof() >= 14 + plane * 7;
  if (!whole) {
    f.Close();
    if (!LoadWorldDirData()) return;
    for (int r = 0; r < h; ++r)
      for (int c = std::max(marks.First(r), 0); c <= marks.Last(r); ++c)
        if (marks.Marked(c, r)) {
          int16_t count = 0;
          CountFlaggedNeighbours(static_cast<int16_t>(c), static_cast<int16_t>(r), count);
        }
    return;
  }
  std::vector<std::byte> links;
  for (int r = 0; r < h; ++r) {
    const int c0 = marks.First(r), c1 = marks.Last(r);
    if (c1 < c0) continue;
    links.resize(static_cast<std::size_t>(c1 - c0 + 1));
    for (int d = 1; d <= 6; ++d) {
      // The layers lie after the 14 bytes of the header, each a plane of the map, row
      // after row.
      f.ReadBytes(15 + plane * d + static_cast<int64_t>(w) * r + c0, links);
      for (int c = c0; c <= c1; ++c)
        if (marks.Marked(c, r) && links[static_cast<std::size_t>(c - c0)] == std::byte{1} && HexLayers(c, r, d) == 0)
          HexLayers(c, r, d) = 1;
    }
  }
}

// Which hexes of columns col0..col1 and rows 0..rows-1 have an owner (layer 0 of the
// owner table, which starts at index 0), a bit a hex, column by column as the file
// lays out the damage: `words` words a column. The table is read row by row, the order
// it lies in memory; only an owned hex is written.
void OwnedByColumn(const basic::Array<uint8_t>& owner, int col0, int col1, int rows, std::size_t words,
                   std::vector<uint64_t>& owned) {
  const std::size_t width = static_cast<std::size_t>(owner.UBound(1)) + 1;
  owned.assign(static_cast<std::size_t>(col1 - col0 + 1) * words, 0);
  const uint8_t* cells = owner.data();
  for (int r = 0; r < rows; ++r) {
    const uint8_t* line = cells + width * static_cast<std::size_t>(r);
    const std::size_t word = static_cast<std::size_t>(r) / 64;
    const uint64_t bit = uint64_t{1} << (r % 64);
    for (int c = col0; c <= col1; ++c)
      if (line[c] != 0) owned[static_cast<std::size_t>(c - col0) * words + word] |= bit;
  }
}

int TwoDice() {
  return static_cast<int>(basic::Rnd() * 6) + 1 + static_cast<int>(basic::Rnd() * 6) + 1;
}

}  // namespace

void RepairBombDamage() {
  if (MapMaxCol < 0 || MapMaxRow < 0 || !HexOwner.InBounds(MapMaxCol, MapMaxRow, 0)) return;
  // The links of a hex come back from the map file once the damage pass is over: they
  // are of the hex alone, whatever the dice and the damage of the others.
  const std::string links = LinksMapFile();
  // The marks and the owners' bits are kept from repair to repair, so that a large map's
  // are not fetched from the system again at each turn; each repair clears them first.
  static LinkMarks marks;
  marks.Reset(links.empty() ? 0 : MapMaxCol + 1, links.empty() ? 0 : MapMaxRow + 1);
  auto restore = [&](int c, int r) {
    if (!links.empty()) marks.Mark(c, r);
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
  static std::vector<uint64_t> owned;
  // Column by column, each column from its first row, as the dice are thrown.
  EditMapBombDamage([&](int col0, int col1, std::span<uint8_t> damage) {
    if (ownerFromZero) OwnedByColumn(owner, col0, col1, rows, words, owned);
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
  if (!links.empty()) RestoreMarkedLinks(links, marks);
}

}  // namespace game
