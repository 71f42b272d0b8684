// The world description world.dat, the sizes that follow from it and the naming of
// sector and window files.

#include <string>

#include "game/world/game_state.h"
#include "game/world/world_sectors.h"
#include "platform/basic/format.h"
#include "platform/files/errors.h"
#include "platform/files/paths.h"
#include "platform/files/text_input.h"

namespace game {

namespace files = platform::files;

namespace {

// The window is a map of 3 x sector size + 1 hexes each way; the game holds maps up
// to this side.
constexpr int kMaxWindowSide = 4095;
// The world owner table is one byte per world hex.
constexpr int64_t kMaxWorldHexes = 16 * 1024 * 1024;

// Pads with zeros and keeps the last two characters: 7 gives "07" and 12 gives "12", but 100 would
// give "00" like 0, so file names stay distinct only for indexes below 100.
std::string TwoDigits(int n) {
  std::string s = "00" + std::to_string(n);
  return s.substr(s.size() - 2);
}

}  // namespace

// Fills size before the checks run, so after a refusal it may hold the rejected numbers; use it
// only when the result is true.
bool ParseWorldDescription(files::TextInput& in, WorldSize& size, std::string& error) {
  int values[4] = {0, 0, 0, 0};
  try {
    for (int& v : values) {
      in.Skip();
      v = in.ReadInt();
    }
  } catch (const files::EndOfFile&) {
    error = "The world description " + in.Name() + " ends before its four sizes.";
    return false;
  } catch (const files::FileFormatError& e) {
    error = "The world description " + in.Name() + " is damaged: " + e.what();
    return false;
  }
  size = WorldSize{values[0], values[1], values[2], values[3]};
  auto fail = [&](const std::string& what) {
    error = "The world description " + in.Name() + " " + what;
    return false;
  };
  // Across and down are highest indexes, not counts: 2 means three sectors, just enough for one
  // window of 3 x 3.
  if (size.across < 2 || size.across > kMaxSectorIndex || size.down < 2 || size.down > kMaxSectorIndex)
    return fail("names sector columns 0 to " + std::to_string(size.across) + " and sector rows 0 to " +
                std::to_string(size.down) + "; a world needs 3 to 100 of each.");
  if (size.width < 2 || size.height < 1 || 3 * size.width > kMaxWindowSide || 3 * size.height > kMaxWindowSide)
    return fail("gives sectors of " + std::to_string(size.width) + " x " + std::to_string(size.height) +
                " hexes, which the game cannot hold.");
  // A hex keeps its column's parity from sector to window only with an even width: at width 5,
  // column 1 of the second sector would land on column 6.
  if (size.width % 2 != 0)
    return fail("gives sectors " + std::to_string(size.width) +
                " hexes wide; the width must be even, so that the hex rows meet across the sectors.");
  const int64_t cols = static_cast<int64_t>(size.across + 1) * size.width;
  const int64_t rows = static_cast<int64_t>(size.down + 1) * size.height;
  // The first two limits let ApplyWorldSize narrow to 16 bits without loss. The product counts
  // column 0 and row 0 too: 4095 x 4095 gives exactly 16 * 1024 * 1024 and still passes.
  if (cols > 32767 || rows > 32767 || (cols + 1) * (rows + 1) > kMaxWorldHexes)
    return fail("describes a world of " + std::to_string(cols) + " x " + std::to_string(rows) +
                " hexes, larger than the game can hold.");
  return true;
}

bool ReadWorldDescription(WorldSize& size, std::string& error) {
  const std::string path = std::string(kWorldFolder) + "world.dat";
  files::TextInput in;
  if (!files::Exists(path) || !in.Open(path)) {
    error = path + " not found.";
    return false;
  }
  return ParseWorldDescription(in, size, error);
}

// Relies on a size that ParseWorldDescription accepted; nothing is checked again here.
void ApplyWorldSize(const WorldSize& size) {
  SectorsAcross = static_cast<int16_t>(size.across);
  SectorsDown = static_cast<int16_t>(size.down);
  SectorWidth = static_cast<int16_t>(size.width);
  SectorHeight = static_cast<int16_t>(size.height);
  WorldMaxCol = static_cast<int16_t>((size.across + 1) * size.width);
  WorldMaxRow = static_cast<int16_t>((size.down + 1) * size.height);
}

std::string SectorCode(int sectorCol, int sectorRow) { return TwoDigits(sectorCol) + TwoDigits(sectorRow); }

std::string WindowBasePath(int sectorCol, int sectorRow) {
  return std::string(kWorldFolder) + "s" + SectorCode(sectorCol, sectorRow);
}

// One subtraction is enough because a window spans three sectors and the world has at least three.
// With WorldMaxCol 400, column 400 stays and 401 becomes 1.
int FoldWorldColumn(int worldCol) { return worldCol > WorldMaxCol ? worldCol - WorldMaxCol : worldCol; }

int WindowToWorldColumn(int col) { return FoldWorldColumn(SectorCol * SectorWidth + col); }

// Rows need no fold: the lowest window starts at sector row SectorsDown - 2, so its last row is
// WorldMaxRow.
int WindowToWorldRow(int row) { return SectorRow * SectorHeight + row; }

}  // namespace game
