#pragma once
// The game's work files, open from the start of a game until the main window unloads:
// unitnames.dat (file 16: one 20-character name per unit row at 20 x n - 19),
// bomb.dat (file 15: one damage byte per hex, column-major) and the map's place-name
// pair (.ndx file 11, .str file 12). Reads past the end give blanks or 0.

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/basic/array_journal.h"

namespace game {

// File numbers of the files kept open during a game.
constexpr int kHexNameIndexFile = 11;
constexpr int kHexNameStringFile = 12;
constexpr int kBombFile = 15;
constexpr int kUnitNameFile = 16;

// Program paths of the two work files in the installation folder.
inline constexpr std::string_view kUnitNamesPath = "\\unitnames.dat";
inline constexpr std::string_view kBombPath = "\\bomb.dat";

// The damage byte read last by ReadBombDamage.
extern uint8_t BombDamage;

// The unit's 20-character record, untrimmed; "" for unit 0.
std::string ReadUnitName(int unit);
// Writes name, cut or blank-padded to 20 characters, as the unit's record.
void WriteUnitName(int unit, std::string_view name);
// The journal of the unit-name work file from its opening: the record each write of a
// name replaced (WriteUnitName is the one write of a name in a game) and the file's
// length, so that the names can be compared with what they were and given back
// without reading the file whole. The file is replaced only with the game (a load, a
// scenario start), which forgets every journal's holder first.
class UnitNameJournal final : public platform::basic::Journal {
 public:
  UnitNameJournal();
  ~UnitNameJournal() override;
  UnitNameJournal(const UnitNameJournal&) = delete;
  UnitNameJournal& operator=(const UnitNameJournal&) = delete;
  void Stop() override;
  bool Unchanged() const override;
  void GiveBack() override;
  std::size_t Bytes() const override;
  // Called by WriteUnitName before it writes the unit's record.
  void BeforeWrite(int unit);

 private:
  friend void WriteUnitName(int unit, std::string_view name);
  int64_t length_ = 0;
  bool watching_ = true;
  std::vector<std::pair<int, std::string>> kept_;
  UnitNameJournal* next_ = nullptr;
};

// 1-based position of the hex's damage byte in bomb.dat (world hexes in a world game).
int64_t BombFilePosition(int col, int row);
// Reads the hex's damage byte into BombDamage (0 past the end of the file).
void ReadBombDamage(int col, int row);
// Writes the low byte of value as the hex's damage.
void WriteBombDamage(int col, int row, int value);
// Reads the damage bytes of the map's hexes in runs of whole columns whose bytes follow
// one another in bomb.dat (in a map game a run is about a megabyte of hexes, at least a
// column; the columns go in order, so a pass meets the hexes as one read would), lets
// edit change them
// (bytes[(col - col0) * (MapMaxRow + 1) + row]; bytes past the file's end read as 0)
// and writes back the stretch that changed, a run before the next is read. A pass over
// every hex costs a few reads and writes, not one of each a hex.
void EditMapBombDamage(const std::function<void(int col0, int col1, std::span<uint8_t> bytes)>& edit);
// The 20-character place name of the hex, untrimmed, or "" when it has none.
std::string HexPlaceName(int col, int row);

// Opens unitnames.dat as file 16 (created when missing; never truncated).
bool OpenUnitNameFile();
// Deletes any old bomb.dat and opens an empty one as file 15.
bool OpenFreshBombFile();
// Opens the place-name pair of a map file (its last three characters replaced by
// "ndx" and "str") as files 11 and 12, read-only. False when either is missing; the
// hexes then have no names.
bool OpenHexNameFiles(std::string_view map_path);
// Closes files 11, 12, 15 and 16 and deletes the two work files.
void CloseWorkFiles();
// 1-based byte position of a hex in bomb.dat.
int64_t BombFilePosition(int col, int row);

}  // namespace game
