#include "game/world/work_files.h"

#include <algorithm>
#include <span>
#include <vector>

#include "game/world/game_state.h"
#include "game/world/map_state.h"
#include "game/world/world_sectors.h"
#include "platform/basic/strings.h"
#include "platform/files/dir.h"
#include "platform/files/file_numbers.h"
#include "platform/files/paths.h"

namespace game {

namespace files = platform::files;
namespace basic = platform::basic;

uint8_t BombDamage = 0;

namespace {

// The work files are found at fixed paths, so a procedure that runs while one of them
// is closed opens it instead of failing.
files::BinaryFile& WorkFile(int number, std::string_view path) {
  if (!files::IsOpen(number)) files::OpenBinary(number, path);
  return files::Binary(number);
}

constexpr int kNameBytes = 20;

int64_t NamePosition(int unit) { return static_cast<int64_t>(unit) * kNameBytes - (kNameBytes - 1); }

// The open journals of the unit-name file, newest first.
UnitNameJournal* nameJournals = nullptr;

}  // namespace

UnitNameJournal::UnitNameJournal() : length_(WorkFile(kUnitNameFile, kUnitNamesPath).Lof()), next_(nameJournals) {
  nameJournals = this;
}

UnitNameJournal::~UnitNameJournal() { Stop(); }

void UnitNameJournal::Stop() {
  if (!watching_) return;
  watching_ = false;
  for (UnitNameJournal** j = &nameJournals; *j != nullptr; j = &(*j)->next_)
    if (*j == this) {
      *j = next_;
      break;
    }
}

void UnitNameJournal::BeforeWrite(int unit) {
  if (!watching_ || unit <= 0) return;
  for (const auto& k : kept_)
    if (k.first == unit) return;
  // A record that starts past the file's end at the opening goes with the length.
  if (NamePosition(unit) > length_) return;
  kept_.emplace_back(unit, WorkFile(kUnitNameFile, kUnitNamesPath).GetBytes(NamePosition(unit), kNameBytes));
}

bool UnitNameJournal::Unchanged() const {
  files::BinaryFile& f = WorkFile(kUnitNameFile, kUnitNamesPath);
  if (f.Lof() != length_) return false;
  for (const auto& [unit, bytes] : kept_)
    if (f.GetBytes(NamePosition(unit), kNameBytes) != bytes) return false;
  return true;
}

void UnitNameJournal::GiveBack() {
  for (const auto& [unit, bytes] : kept_) {
    for (UnitNameJournal* j = nameJournals; j != nullptr; j = j->next_) j->BeforeWrite(unit);
    WorkFile(kUnitNameFile, kUnitNamesPath).PutBytes(NamePosition(unit), bytes);
  }
  // Records added since (a transport's) go: the file is made anew at its old length,
  // since writing never shortens a file.
  if (WorkFile(kUnitNameFile, kUnitNamesPath).Lof() <= length_) return;
  const std::string kept = WorkFile(kUnitNameFile, kUnitNamesPath).GetBytes(1, static_cast<std::size_t>(length_));
  files::Close(kUnitNameFile);
  files::Kill(kUnitNamesPath);
  if (!files::OpenBinary(kUnitNameFile, kUnitNamesPath)) return;
  if (!kept.empty()) files::Binary(kUnitNameFile).PutBytes(1, kept);
}

std::size_t UnitNameJournal::Bytes() const { return sizeof(*this) + kept_.capacity() * (sizeof(kept_[0]) + kNameBytes); }

std::string ReadUnitName(int unit) {
  if (unit <= 0) return "";
  std::string name = WorkFile(kUnitNameFile, kUnitNamesPath).GetFixedString(static_cast<int64_t>(unit) * 20 - 19, 20);
  // Bytes of a record that was never written (a gap left by a later record) read as
  // blanks, like records past the end of the file.
  for (char& ch : name)
    if (ch == '\0') ch = ' ';
  return name;
}

void WriteUnitName(int unit, std::string_view name) {
  if (unit <= 0) return;
  for (UnitNameJournal* j = nameJournals; j != nullptr; j = j->next_) j->BeforeWrite(unit);
  WorkFile(kUnitNameFile, kUnitNamesPath).PutFixedString(static_cast<int64_t>(unit) * 20 - 19, name, 20);
}

int64_t BombFilePosition(int col, int row) {
  int64_t c = col, r = row, rows = MapMaxRow;
  if (ScenarioType == 2) {
    // World hexes: every world hex has one byte, whichever window shows it. The column
    // is folded at the world's east edge and the rows run to the world's last row.
    c += static_cast<int64_t>(SectorWidth) * SectorCol;
    if (c > WorldMaxCol) c -= WorldMaxCol;
    r += static_cast<int64_t>(SectorHeight) * SectorRow;
    rows = WorldMaxRow;
  }
  return (rows + 1) * c + r + 1;
}

void ReadBombDamage(int col, int row) {
  const int64_t pos = BombFilePosition(col, row);
  BombDamage = pos >= 1 ? WorkFile(kBombFile, kBombPath).GetByte(pos) : 0;
}

void WriteBombDamage(int col, int row, int value) {
  const int64_t pos = BombFilePosition(col, row);
  if (pos < 1) return;
  WorkFile(kBombFile, kBombPath).PutByte(pos, static_cast<uint8_t>(value & 0xFF));
}

void EditMapBombDamage(const std::function<void(int col0, int col1, std::span<uint8_t> bytes)>& edit) {
  if (MapMaxCol < 0 || MapMaxRow < 0) return;
  const std::size_t rows = static_cast<std::size_t>(MapMaxRow) + 1;
  // The pass's two copies of the damage, kept from pass to pass so that they are not
  // fetched from the system again at each turn; each run of columns fills them afresh
  // from the file, so nothing of an earlier pass or game is read. The edit starts no
  // pass of its own. A run holds at most about a megabyte of hexes (one column at
  // least), so that the copies stay small whatever the map's size.
  static std::vector<uint8_t> before, after;
  constexpr std::size_t kRunBytes = std::size_t{1} << 20;
  const int runColumns = static_cast<int>(std::max<std::size_t>(1, kRunBytes / rows));
  int col0 = 0;
  while (col0 <= MapMaxCol) {
    // A run of columns whose bytes follow one another in the file (the columns of a map
    // game; the columns of a world window lie apart).
    const int64_t first = BombFilePosition(col0, 0);
    int col1 = col0;
    while (col1 < MapMaxCol && col1 - col0 + 1 < runColumns && first >= 1 &&
           BombFilePosition(col1 + 1, 0) == first + static_cast<int64_t>(rows) * (col1 + 1 - col0))
      ++col1;
    const std::size_t n = rows * static_cast<std::size_t>(col1 - col0 + 1);
    before.assign(n, 0);
    if (first >= 1) {
      WorkFile(kBombFile, kBombPath).ReadBytes(first, std::as_writable_bytes(std::span<uint8_t>(before)));
    } else {
      for (std::size_t r = 0; r < rows; ++r) {
        ReadBombDamage(col0, static_cast<int>(r));
        before[r] = BombDamage;
      }
    }
    after = before;
    edit(col0, col1, after);
    std::size_t lo = 0, hi = n;
    while (lo < n && before[lo] == after[lo]) ++lo;
    while (hi > lo && before[hi - 1] == after[hi - 1]) --hi;
    if (lo < hi) {
      if (first >= 1) {
        WorkFile(kBombFile, kBombPath)
            .WriteBytes(first + static_cast<int64_t>(lo), std::as_bytes(std::span<const uint8_t>(after).subspan(lo, hi - lo)));
      } else {
        for (std::size_t r = lo; r < hi; ++r)
          if (before[r] != after[r]) WriteBombDamage(col0, static_cast<int>(r), after[r]);
      }
    }
    col0 = col1 + 1;
  }
}

std::string HexPlaceName(int col, int row) {
  if (!files::IsOpen(kHexNameIndexFile) || !files::IsOpen(kHexNameStringFile)) return "";
  const int64_t index_pos = ((static_cast<int64_t>(MapMaxCol) + 1) * row + col) * 4 + 1;
  if (index_pos < 1) return "";
  const int32_t at = files::Binary(kHexNameIndexFile).GetInt32(index_pos);
  if (at <= 0) return "";
  return files::Binary(kHexNameStringFile).GetFixedString(at, 20);
}

bool OpenUnitNameFile() { return files::OpenBinary(kUnitNameFile, kUnitNamesPath); }

bool OpenFreshBombFile() {
  files::Close(kBombFile);
  files::Kill(kBombPath);
  return files::OpenBinary(kBombFile, kBombPath);
}

bool OpenHexNameFiles(std::string_view map_path) {
  files::Close(kHexNameIndexFile);
  files::Close(kHexNameStringFile);
  const std::string base = basic::Left(map_path, basic::Len(map_path) - 3);
  // Opening for binary access would create a missing file; a map without names
  // keeps its folder unchanged instead.
  if (!files::Exists(base + "ndx") || !files::Exists(base + "str")) return false;
  return files::OpenBinary(kHexNameIndexFile, base + "ndx") &&
         files::OpenBinary(kHexNameStringFile, base + "str");
}

void CloseWorkFiles() {
  for (int n : {kHexNameIndexFile, kHexNameStringFile, kBombFile, kUnitNameFile}) files::Close(n);
  files::Kill(kBombPath);
  files::Kill(kUnitNamesPath);
}

}  // namespace game
