/*
 * Reads the text rule tables (classes, terrain, movement, months, weather, combat modifiers,
 * research) into global arrays and computes the bombardment table from fixed class numbers.
 * BasicArrays drives it: it hands one reader after another to ReadTable, which opens the file and
 * turns a failure into a message box and a false result. The order matters, because ClassMax from
 * the classes file and the size of the terrain table give later tables their bounds and tell later
 * readers how many items to take. A failed table does not stop the ones after it.
 */
#include "game/setup/rule_tables_file.h"

#include <functional>
#include <string>

#include "game/world/nation_state.h"
#include "game/world/nations.h"
#include "game/world/platform_services.h"
#include "game/world/purchase_lists.h"
#include "game/world/rule_tables.h"
#include "game/world/unit_state.h"
#include "platform/files/errors.h"
#include "platform/files/paths.h"
#include "platform/files/text_input.h"

namespace game {

namespace basic = platform::basic;
namespace files = platform::files;

namespace {

// Opens a required table and runs its reader; reports a missing or bad file.
bool ReadTable(const std::string& path, const std::function<void(files::TextInput&)>& read) {
  files::TextInput in;
  if (!in.Open(path)) {
    ShowMessageBox(path + " not found.");
    return false;
  }
  try {
    // Nothing is rolled back when a reader throws: what it has already stored in the global tables
    // stays. A reader that must not leave half a table fills local arrays and moves them in at its
    // end.
    read(in);
  } catch (const files::EndOfFile&) {
    ShowMessageBox(path + " ends too early.");
    return false;
  } catch (const files::FileFormatError& e) {
    ShowMessageBox(std::string("Error in ") + path + ": " + e.what());
    return false;
  }
  return true;
}

// The highest terrain code, or -1 while no terrain table exists, so that loops up to it run zero
// times.
int TerrainMax() { return TerrainNames.IsAllocated() ? TerrainNames.UBound() : -1; }

void ReadClasses(files::TextInput& in) {
  // The file gives the highest class index, not a count: 17 means 18 rows, each a label followed
  // by 18 bytes.
  ClassMax = in.ReadByte();
  in.Skip();
  ClassAttackTable.Redim(basic::Dim(0, ClassMax), basic::Dim(0, ClassMax));
  for (int a = 0; a <= ClassMax; ++a) {
    in.Skip();
    for (int t = 0; t <= ClassMax; ++t) ClassAttackTable(a, t) = in.ReadByte();
  }
}

// Terrain codes are stored in one byte per hex.
constexpr int kMaxTerrainCodes = 256;
// Move modes are stored in one byte per unit type.
constexpr int kMaxMoveModes = 256;

// The tables are sized only once every record has been read: a file that promises
// more records than it holds changes nothing (the caller then sizes them empty).
void ReadTerrain(files::TextInput& in) {
  in.Skip();
  const int n = in.ReadInt();
  in.Skip();
  if (n < 1 || n > kMaxTerrainCodes)
    throw files::FileFormatError(std::to_string(n) + " terrain codes (1 to " + std::to_string(kMaxTerrainCodes) +
                                 " expected)");
  const int t_max = n - 1;
  basic::Array<std::string> names(basic::Dim(0, t_max));
  basic::Array<uint8_t> entrenchment(basic::Dim(0, t_max), basic::Dim(0, 1));
  basic::Array<uint8_t> initiative(basic::Dim(0, t_max));
  basic::Array<uint8_t> block(basic::Dim(0, t_max));
  // A record is eight items, the three skipped ones included; taking more or fewer would shift
  // every record after it.
  for (int t = 0; t <= t_max; ++t) {
    names(t) = in.ReadItem();
    entrenchment(t, 0) = in.ReadByte();
    entrenchment(t, 1) = in.ReadByte();
    initiative(t) = in.ReadByte();
    in.Skip(3);
    block(t) = in.ReadByte();
  }
  TerrainNames = std::move(names);
  TerrainEntrenchment = std::move(entrenchment);
  TerrainInitiativeCap = std::move(initiative);
  TerrainBlockTable = std::move(block);
}

void ReadMoveCosts(files::TextInput& in) {
  in.Skip();
  const int m = in.ReadInt();
  if (m < 0 || m > kMaxMoveModes)
    throw files::FileFormatError(std::to_string(m) + " move modes (0 to " + std::to_string(kMaxMoveModes) +
                                 " expected)");
  const int t_max = TerrainMax();
  basic::Array<uint8_t> costs(basic::Dim(0, t_max), basic::Dim(0, m - 1), basic::Dim(0, 2));
  for (int mode = 0; mode < m; ++mode) {
    const std::string header = in.ReadItem();
    if (header.empty() || header[0] != '*') ShowMessageBox("Error with Movecost.txt file.");
    // The number of rows comes from the terrain table, not from this file, so both files must list
    // the same terrains in the same order. With 2 terrains a mode takes 1 + 2 * 4 = 9 items.
    for (int t = 0; t <= t_max; ++t) {
      in.Skip();
      for (int g = 0; g <= 2; ++g) costs(t, mode, g) = in.ReadByte();
    }
  }
  MoveCostTable = std::move(costs);
}

void ReadMoveModes(files::TextInput& in) {
  in.Skip();
  const int k = in.ReadInt();
  MoveModeNames.Redim(basic::Dim(0, k - 1));
  MoveModeUsesFuel.Redim(basic::Dim(0, k - 1));
  for (int mode = 0; mode < k; ++mode) {
    in.Skip();
    MoveModeNames(mode) = in.ReadItem();
    // Masking keeps the low byte, so a flag of -1 is stored as 255 and still counts as nonzero.
    MoveModeUsesFuel(mode) = static_cast<uint8_t>(in.ReadInt() & 0xFF);
  }
}

void ReadMonths(files::TextInput& in) {
  for (int m = 1; m <= 12; ++m) MonthNames(m) = in.ReadItem();
}

void ReadWeather(files::TextInput& in) {
  in.Skip();
  for (int code = 0; code <= 23; ++code) {
    in.Skip();
    WeatherNames(code) = in.ReadItem();
    // Six bytes per code, with cold changing fastest: cloud 0 cold 0, cloud 0 cold 1, cloud 1 cold
    // 0 and so on.
    for (int cloud = 0; cloud <= 2; ++cloud)
      for (int cold = 0; cold <= 1; ++cold) WeatherTable(code, cloud, cold) = in.ReadByte();
  }
}

void ReadCombatModifiers(files::TextInput& in) {
  in.Skip(2);
  for (int t = 0; t <= TerrainMax(); ++t) {
    in.Skip();
    for (int c = 0; c <= ClassMax; ++c) CombatModTable(t, c) = in.ReadInt();
  }
}

void ReadResearch(files::TextInput& in) {
  // Fifteen items are as many as one row below holds, a label and 14 values.
  in.Skip(15);
  for (int c = 0; c <= ClassMax; ++c) {
    in.Skip();
    for (int col = 1; col <= 14; ++col) TechTable(c, col) = in.ReadInt();
  }
}

// Bombardment-type fire: artillery, fortifications, level bombers (not at fighters)
// and capital ships (not at submarines, capital ships, carriers or naval transports).
// Classes above ClassMax have no entries.
void BuildFireTypeTable() {
  FireTypeTable.Redim(basic::Dim(0, ClassMax), basic::Dim(0, ClassMax));
  auto set = [](int firing, int target, int16_t value) {
    // The class numbers below are fixed and go up to 17; with a smaller ClassMax the bounds check
    // drops the entries that do not fit.
    if (FireTypeTable.InBounds(firing, target)) FireTypeTable(firing, target) = value;
  };
  for (int t = 0; t <= 17; ++t)
    for (int firing : {4, 7, 10, 12, 13}) set(firing, t, -1);
  set(10, 8, 0);
  // Must follow the loop that sets -1 for every target: firing class 12 at target 11 gets -1 there
  // and 0 here, while at target 10 it keeps -1.
  for (int firing : {12, 13})
    for (int t : {11, 12, 13, 14, 17}) set(firing, t, 0);
}

}  // namespace

bool BasicArrays() {
  bool ok = true;
  NewUnit.Redim(basic::Dim(0, UnitFieldMax));
  NewTransport.Redim(basic::Dim(0, UnitFieldMax));
  std::string folder = "default";
  LoadNations(folder);
  ResearchPurchases.Redim(basic::Dim(0, NationCount));
  ResearchLevel.Redim(basic::Dim(0, NationCount), basic::Dim(0, ClassMax), basic::Dim(0, 30));
  AtWar.Redim(basic::Dim(0, NationCount), basic::Dim(0, NationCount));

  // The call stands to the left of && so that it runs even when ok is already false; the other way
  // round, one bad file would keep the later tables from loading.
  ok = ReadTable("\\data\\classes.txt", ReadClasses) && ok;
  // Sizes the table only if it has never been allocated; after a failed reload the earlier one
  // stays in place.
  if (!ClassAttackTable.IsAllocated()) ClassAttackTable.Redim(basic::Dim(0, ClassMax), basic::Dim(0, ClassMax));
  ClassPermission.Redim(basic::Dim(0, NationCount), basic::Dim(0, ClassTableMax()));

  ok = ReadTable("\\data\\terrain.txt", ReadTerrain) && ok;
  if (!TerrainNames.IsAllocated()) {
    TerrainNames.Redim(basic::Dim(0, -1));
    TerrainEntrenchment.Redim(basic::Dim(0, -1), basic::Dim(0, 1));
    TerrainInitiativeCap.Redim(basic::Dim(0, -1));
    TerrainBlockTable.Redim(basic::Dim(0, -1));
  }
  ok = ReadTable("\\data\\movecost.txt", ReadMoveCosts) && ok;
  ok = ReadTable("\\data\\movemode.txt", ReadMoveModes) && ok;

  // Defaults for when the optional file is absent. Its result is not joined to ok, so a bad
  // flags.xy shows a message but does not make BasicArrays return false.
  FlagOffsetX = 20;
  FlagOffsetY = 30;
  if (files::Exists("\\flags.xy")) {
    ReadTable("\\flags.xy", [](files::TextInput& in) {
      FlagOffsetX = in.ReadByte();
      FlagOffsetY = in.ReadByte();
    });
  }

  MonthNames.Redim(basic::Dim(0, 12));
  ok = ReadTable("\\data\\months.txt", ReadMonths) && ok;
  WeatherTable.Redim(basic::Dim(0, 23), basic::Dim(0, 2), basic::Dim(0, 1));
  WeatherNames.Redim(basic::Dim(0, 23));
  ok = ReadTable("\\weather.txt", ReadWeather) && ok;

  // Needs no file of its own, but takes its bounds from ClassMax and so comes after the classes
  // file.
  BuildFireTypeTable();

  CombatModTable.Redim(basic::Dim(0, TerrainMax()), basic::Dim(0, ClassMax));
  ok = ReadTable("\\data\\cmbtmod.txt", ReadCombatModifiers) && ok;
  TechTable.Redim(basic::Dim(0, ClassMax), basic::Dim(0, 14));
  ok = ReadTable("\\data\\rd.csv", ReadResearch) && ok;

  // Runs even when a table above has failed; the caller learns of that only from the return value.
  LoadEquipmentBasics();
  return ok;
}

}  // namespace game
