/*
 * Builds a complete small installation on disk from plans held in memory. A test first calls
 * FreshInstall, which empties a folder of its own and makes it the install folder, then adjusts
 * the MapPlan, OobPlan or texts inside a Scenario and calls Write. Write passes the plans through
 * MapBytes and OobText and stores the results beside a fixed equipment set. The unit numbers,
 * nation numbers and hexes in these parts refer to one another, so a change in one plan may need a
 * matching change elsewhere.
 */
#pragma once
// A small hand-made installation for the setup tests: an equipment set of four
// nations and a few unit types, a 10 x 6 map with objectives, a scenario settings
// file, an order of battle and political modifiers. Each part can be changed by the
// test before it is written.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "game/world/equipment_fields.h"
#include "game/world/game_state.h"
#include "game/world/objective_fields.h"
#include "game/world/platform_services.h"
#include "game/world/rule_tables.h"
#include "platform/files/file_numbers.h"
#include "platform/files/install_folder.h"
#include "platform/files/tests/process_scratch.h"

namespace game::testing {

namespace fs = std::filesystem;

// Must be called while a test is running, because the folder is named after the current suite and
// test. Names of parameterized tests contain slashes and simply give nested folders.
inline fs::path FreshInstall() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  fs::path dir = trz_testing::ProcessScratchRoot() / (std::string(info->test_suite_name()) + "." + info->name());
  // Removes what an earlier run of the same test left, so an old file cannot stand in for one the
  // test leaves out.
  fs::remove_all(dir);
  fs::create_directories(dir);
  platform::files::SetInstallFolder(dir);
  // What an earlier test of this process may have left: its messages, a campaign.
  ClearMessageBoxHistory();
  CampaignMode = 0;
  DataSetFolder = "default";
  return dir;
}

// Replaces a file that exists and creates missing folders. Binary mode keeps the written line ends
// and zero bytes exactly as given.
inline void WriteBytes(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

// A file that cannot be opened gives an empty string, not an error.
inline std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Little-endian byte builder.
struct Bytes {
  std::string b;
  // Keeps the low eight bits and drops the rest silently, so a plan value of 300 would be written
  // as 44.
  Bytes& U8(int v) {
    b.push_back(static_cast<char>(v & 0xFF));
    return *this;
  }
  // Low byte first: 545 is hex 0221 and becomes 21 02. Negative values work too, so -100 becomes
  // 9C FF.
  Bytes& I16(int v) { return U8(v).U8(v >> 8); }
  Bytes& I32(int32_t v) { return I16(v & 0xFFFF).I16((v >> 16) & 0xFFFF); }
  // Copies the bit pattern into an integer of the same size, since a plain conversion would round
  // the number.
  Bytes& F32(float v) {
    uint32_t u;
    std::memcpy(&u, &v, 4);
    return I32(static_cast<int32_t>(u));
  }
  Bytes& F64(double v) {
    uint64_t u;
    std::memcpy(&u, &v, 8);
    return I32(static_cast<int32_t>(u & 0xFFFFFFFF)).I32(static_cast<int32_t>(u >> 32));
  }
  Bytes& Text(const std::string& s) {
    b += s;
    return *this;
  }
  // The length goes into a single byte, so the text may have at most 255 characters.
  Bytes& Short(const std::string& s) { return U8(static_cast<int>(s.size())).Text(s); }
  // Pads with spaces up to n and also cuts longer text to n. The string is taken by value, so the
  // caller's copy stays unchanged.
  Bytes& Fixed(std::string s, int n) {
    s.resize(n, ' ');
    return Text(s);
  }
};

// Unit types of the test set, by equipment number.
enum Type { kNone = 0, kRifles = 1, kTanks = 2, kFighters = 3, kTrucks = 4, kAirTransport = 5, kShipTransport = 6, kCarrier = 7 };

struct MapPlan {
  // Above 544 MapBytes appends the objective table. Up to 544 it leaves the table out and the
  // objectives member has no effect.
  int version = 545;
  // Last indexes, not sizes: columns 0 to 9 and rows 0 to 5 make 60 hexes.
  int max_col = 9, max_row = 5;
  std::function<int(int, int)> terrain = [](int, int) { return 1; };
  std::map<std::pair<int, int>, std::pair<int, int>> owners;  // hex -> (nation, feature)
  std::map<std::pair<int, int>, int> deployment;
  // Objectives of a 545 map: rows 1..n (column, row, owner, 0, home, 3).
  std::vector<std::vector<int>> objectives;
};

struct OobUnit {
  std::string name;
  // Side, nation and type have no default, so a unit's list must reach at least as far as the
  // type.
  int col, row, strength = 10, entrench = 0, side, nation, type, experience = 0, entry = 0, trans1 = 0, trans2 = 0;
};

struct OobPlan {
  std::vector<std::string> sides = {"Axis", "Allies"};
  // nation number, name, production, side, tile
  struct Nation {
    int n;
    std::string name;
    double production;
    int side, tile;
  };
  std::vector<Nation> nations = {{1, "Redland", 25, 1, 1}, {2, "Blueland", 24.5, 2, 2}, {3, "Greenland", 4, 2, 3}};
  std::vector<OobUnit> units;
  int turns = 20, day = 5, month = 6, year = 1941;
  double days_per_turn = 7;
  // These lists have their own lengths and do not follow the side names. A plan with one side
  // still writes two prestige, air and naval entries.
  std::vector<long> prestige = {500, 400};
  std::vector<int> air = {2, 1}, naval = {1, 0};
  double multiplier = 1.5;
};

// Writes the equipment set "default": four nations, the unit types, purchase lists.
inline void WriteEquipmentSet(const fs::path& root) {
  const fs::path set = root / "default";
  WriteBytes(set / "nations" / "nations.txt", "4\r\nRedland,1\r\nBlueland,2\r\nGreenland,3\r\nGreyland,4\r\n");
  WriteBytes(set / "nations" / "medals.txt", "\"* medals\"\r\nRedland,1\r\nBlueland,2\r\nGreenland,3\r\nGreyland,4\r\n");
  struct Rec {
    const char* name;
    // Fields not listed here are written as 0.
    std::map<EquipmentField, int> f;
  };
  // The position in this list is the equipment number. The empty first record stands for type 0,
  // no equipment.
  const std::vector<Rec> recs = {
      {"", {}},
      {"Rifles", {{EquipmentField::Class, 0}, {EquipmentField::MoveMode, 0}, {EquipmentField::MoveRate, 3}, {EquipmentField::MaxAmmo, 6}, {EquipmentField::Icon, 11}, {EquipmentField::FirstMonth, 1}, {EquipmentField::FirstYear, 1935}, {EquipmentField::LastYear, 1950}, {EquipmentField::StrengthTileRow, 1}}},
      {"Tanks", {{EquipmentField::Class, 1}, {EquipmentField::MoveMode, 1}, {EquipmentField::MoveRate, 6}, {EquipmentField::MaxFuel, 40}, {EquipmentField::MaxAmmo, 8}, {EquipmentField::Cost, 120}, {EquipmentField::Icon, 12}, {EquipmentField::FirstYear, 1938}, {EquipmentField::LastYear, 1950}, {EquipmentField::StrengthTileRow, 3}}},
      {"Fighters", {{EquipmentField::Class, 8}, {EquipmentField::StackLayer, 1}, {EquipmentField::MoveMode, 1}, {EquipmentField::MoveRate, 10}, {EquipmentField::MaxFuel, 60}, {EquipmentField::MaxAmmo, 5}, {EquipmentField::FirstYear, 1938}, {EquipmentField::LastYear, 1950}, {EquipmentField::StrengthTileRow, 4}}},
      {"Trucks", {{EquipmentField::Class, 15}, {EquipmentField::MoveMode, 1}, {EquipmentField::MoveRate, 8}, {EquipmentField::MaxFuel, 30}, {EquipmentField::FirstYear, 1935}, {EquipmentField::LastYear, 1950}}},
      {"Transport Plane", {{EquipmentField::Class, 16}, {EquipmentField::StackLayer, 1}, {EquipmentField::MoveMode, 1}, {EquipmentField::MoveRate, 12}, {EquipmentField::MaxFuel, 80}, {EquipmentField::FirstMonth, 6}, {EquipmentField::FirstYear, 1941}, {EquipmentField::LastYear, 1950}}},
      {"Freighter", {{EquipmentField::Class, 17}, {EquipmentField::MoveMode, 6}, {EquipmentField::MoveRate, 5}, {EquipmentField::FirstMonth, 6}, {EquipmentField::FirstYear, 41}, {EquipmentField::LastYear, 45}}},
      {"Carrier", {{EquipmentField::Class, 14}, {EquipmentField::MoveMode, 6}, {EquipmentField::MoveRate, 5}, {EquipmentField::FirstYear, 1935}, {EquipmentField::LastYear, 1950}, {EquipmentField::CarrierCapacity, 6}}},
  };
  Bytes eqp;
  std::string txt;
  for (const Rec& r : recs) {
    // Writes the fields in the order of their numbers, two bytes each. Both files must list the
    // records in the same order, since neither stores a number with a record.
    for (int k = 0; k <= FieldNumber(EquipmentField::Last); ++k) {
      auto it = r.f.find(static_cast<EquipmentField>(k));
      eqp.I16(it == r.f.end() ? 0 : it->second);
    }
    std::string n = r.name;
    // Names are found by position, so each takes exactly 20 characters and nothing separates them.
    n.resize(20, ' ');
    txt += n;
  }
  WriteBytes(set / "equipment" / "trzeqp.eqp", eqp.b);
  WriteBytes(set / "equipment" / "trzeqp.txt", txt);
  std::string generic;
  for (int k = 0; k < 9; ++k) generic += "\"* g\"," + std::to_string(90 + k) + "\r\n";
  WriteBytes(set / "equipment" / "generic.eqs", generic);
  WriteBytes(set / "equipment" / "basic.eqs",
             "Basic\r\nInfantry\r\n1,-1\r\nAir Transport\r\n5,-1\r\nNaval Transport\r\n6,-1\r\n");
}

// Layout: a 14-byte header, then 15 bytes per hex in seven blocks, then the objective table for
// versions above 544. The standard map has 14 + 60 * 15 = 914 bytes before the table. Tests patch
// bytes at these offsets, so a change of layout must be carried over to them.
inline std::string MapBytes(const MapPlan& m) {
  const int w = m.max_col, h = m.max_row;
  Bytes b;
  b.Text("Version ").I16(m.version).I16(w).I16(h);
  // Seven byte layers, row by row. Layer 0 takes the terrain from the plan and the other six are
  // zero.
  for (int layer = 0; layer <= 6; ++layer)
    for (int r = 0; r <= h; ++r)
      for (int c = 0; c <= w; ++c) b.U8(layer == 0 ? m.terrain(c, r) : 0);
  for (int r = 0; r <= h; ++r)
    for (int c = 0; c <= w; ++c) b.I16(100 + c);
  // Two passes over the hexes: first the owning nations, then the features.
  for (int layer = 0; layer <= 1; ++layer)
    for (int r = 0; r <= h; ++r)
      for (int c = 0; c <= w; ++c) {
        auto it = m.owners.find({c, r});
        b.U8(it == m.owners.end() ? 0 : (layer == 0 ? it->second.first : it->second.second));
      }
  for (int r = 0; r <= h; ++r)
    for (int c = 0; c <= w; ++c) {
      auto it = m.deployment.find({c, r});
      b.I16(it == m.deployment.end() ? 0 : it->second);
    }
  for (int r = 0; r <= h; ++r)
    for (int c = 0; c <= w; ++c) b.I16(1);
  // The table is stored field by field, not objective by objective. Each field begins with a 0 for
  // row 0, so the objectives themselves start at row 1.
  if (m.version > 544) {
    const int n = static_cast<int>(m.objectives.size());
    b.I16(n);
    for (int f = 0; f <= FieldNumber(ObjectiveField::Last); ++f) {
      b.I16(0);
      // Each row of the plan needs a value for each objective field, since it is indexed without a
      // check.
      for (const auto& o : m.objectives) b.I16(o[f]);
    }
  }
  return b.b;
}

// Each block is a heading line starting with an asterisk and then its values. Tests search for
// pieces of this text and expect fixed line numbers, so a changed heading or an added line breaks
// them.
inline std::string OobText(const OobPlan& o) {
  std::ostringstream s;
  const int sides = static_cast<int>(o.sides.size());
  s << "* Movement sequences or sides\r\n" << sides << "\r\n* sequence/side names\r\n";
  for (const auto& n : o.sides) s << n << "\r\n";
  s << "* Total number of nations in the scenario\r\n" << o.nations.size() << "\r\n";
  s << "* Nation Number-Nation name-production-move sequence-strength tile-id number\r\n";
  for (const auto& n : o.nations) s << n.n << "," << n.name << "," << n.production << "," << n.side << "," << n.tile << "\r\n";
  s << "* number of starting units in scenario\r\n" << o.units.size() << "\r\n";
  s << "* unit name-mapx-mapy-strength-entrenchment-side-nation-unit type-experience-turn of entry-trans1-trans2\r\n";
  // The name is quoted and may be empty. The other eleven values follow in the order of the
  // OobUnit members.
  for (const auto& u : o.units)
    s << "\"" << u.name << "\"," << u.col << "," << u.row << "," << u.strength << "," << u.entrench << "," << u.side
      << "," << u.nation << "," << u.type << "," << u.experience << "," << u.entry << "," << u.trans1 << ","
      << u.trans2 << "\r\n";
  // Written for two sides whatever the plan says, because the lists are fixed text.
  s << "* Side 1 Nations Available\r\n1,0,0,0,0,0\r\n* Side 2 Nations Available\r\n2,3,0,0,0,0\r\n";
  s << "* 6 unknown bytes\r\n0,0,0,0,0,0\r\n";
  // Each side gets different numbers, 11 and 21 for side 1 and 12 and 22 for side 2, so values
  // swapped between sides show up in a test.
  for (int k = 1; k <= sides; ++k)
    s << "* Side " << k << " max Core units\r\n" << 10 + k << "\r\n* Side " << k << " max Aux units\r\n" << 20 + k << "\r\n";
  s << "* Scenario Turns\r\n" << o.turns << "\r\n* Day Month Year\r\n" << o.day << "," << o.month << "," << o.year << "\r\n";
  s << "* unknown byte\r\n0\r\n* Days per turn\r\n" << o.days_per_turn << "\r\n";
  for (int k = 1; k <= sides; ++k) s << "* Side " << k << " prestige pool\r\n" << 30 * k << "\r\n";
  for (int k = 1; k <= sides; ++k) s << "* Side " << k << " prestige interval\r\n" << k << "\r\n";
  s << "* number of core and aux units starting on map for side 1 and side 2 (old stuff)\r\n1,2,3,4\r\n";
  for (int k = 1; k <= static_cast<int>(o.prestige.size()); ++k) s << "* Side " << k << " prestige\r\n" << o.prestige[k - 1] << "\r\n";
  for (int k = 1; k <= static_cast<int>(o.air.size()); ++k) s << "* Side " << k << " Air transport available\r\n" << o.air[k - 1] << "\r\n";
  for (int k = 1; k <= static_cast<int>(o.naval.size()); ++k) s << "* Side " << k << " Naval transport available\r\n" << o.naval[k - 1] << "\r\n";
  s << "* 8 unknown bytes\r\n0,0,0,0,0,0,0,0\r\n* first turn multiplier\r\n" << o.multiplier << "\r\n";
  return s.str();
}

// The standard small scenario "test.scn": politics off, type 1, the map above with
// three objectives and an airfield, four units.
struct Scenario {
  // Empty until Write has run. Code that builds paths from it must call Write first.
  fs::path root;
  MapPlan map;
  OobPlan oob;
  std::string scn = "test.map\r\ntest.bmp\r\ntest.oob\r\nweather,rain\r\nground conditions,muddy\r\nweather zone,arctic\r\n"
                    "Politics,false\r\nScenario Type,1\r\n";
  std::string pol;  // empty: no .pol file

  Scenario() {
    // Hex 3,3 gets 6 and hex 1,1 gets 5, all others 1. Terrain is separate from the features in
    // owners.
    map.terrain = [](int c, int r) { return c == 3 && r == 3 ? 6 : (c == 1 && r == 1 ? 5 : 1); };
    map.owners = {{{1, 1}, {1, 2}}, {{8, 4}, {2, 1}}, {{5, 2}, {3, 1}}};
    // Hexes and owners agree with the map owners above, so reading the features of an older map
    // finds the same three objectives.
    map.objectives = {{1, 1, 1, 0, 1, 3}, {8, 4, 2, 0, 2, 3}, {5, 2, 3, 0, 3, 3}};
    // The order decides the unit numbers: the rifles are unit 1 and the late tanks unit 4.
    oob.units = {
        {"1st Rifles", 1, 1, 10, 2, 1, 1, kRifles, 250, 0, kTrucks, 0},
        {"", 2, 1, 8, 0, 1, 1, kTanks, 600, 0, 0, 0},
        {"Blue Wing", 7, 4, 10, 0, 2, 2, kFighters, 0, 0, kTrucks, 0},
        {"Late Tanks of a very long name", 8, 4, 10, 0, 2, 3, kTanks, 100, 3, 0, 0},
    };
  }

  // May be called again after a change, since files are overwritten. It does not delete a test.pol
  // from an earlier call if pol has been emptied since.
  void Write() {
    root = platform::files::InstallFolder();
    WriteEquipmentSet(root);
    WriteBytes(root / "scenario" / "test.scn", scn);
    WriteBytes(root / "scenario" / "test.txt", "\"A small test scenario\",\"second line\"\r\n");
    WriteBytes(root / "scenario" / "test.map", MapBytes(map));
    // Four zero bytes for each hex, so 240 bytes for the standard map. The size follows the plan's
    // limits.
    WriteBytes(root / "scenario" / "test.ndx", std::string(static_cast<size_t>((map.max_col + 1) * (map.max_row + 1) * 4), '\0'));
    WriteBytes(root / "scenario" / "test.str", "");
    WriteBytes(root / "scenario" / "test.oob", OobText(oob));
    if (!pol.empty()) WriteBytes(root / "scenario" / "test.pol", pol);
    WriteBytes(root / "mapedit" / "tiletype.dat", std::string(300, '\1'));
    fs::create_directories(root / "sav");
  }
};

// Four nations' political modifiers with the given pairs set both ways.
inline std::string PolBytes(const std::map<std::pair<int, int>, int>& pairs, int nations = 4) {
  Bytes b;
  for (int i = 1; i <= nations; ++i)
    for (int j = 1; j <= nations; ++j) {
      // Looks the pair up with the smaller number first, so a pair given as 4,1 would not be found
      // and would be written as 0. The modifier of a nation with itself is always 0.
      auto it = pairs.find({std::min(i, j), std::max(i, j)});
      b.I16(it == pairs.end() || i == j ? 0 : it->second);
    }
  return b.b;
}

// Rule tables the loaders read: movement mode 1 uses fuel.
inline void SetFuelModes() {
  MoveModeUsesFuel.Redim(platform::basic::Dim(0, 6));
  MoveModeUsesFuel(1) = 1;
}

// Looks at the newest message alone and is false when there is none.
inline bool LastMessageContains(const std::string& text) {
  const auto& h = MessageBoxHistory();
  return !h.empty() && h.back().find(text) != std::string::npos;
}

// Works from a destructor so that the files are closed however the test ends.
struct CloseFiles {
  ~CloseFiles() { platform::files::CloseAll(); }
};

}  // namespace game::testing
