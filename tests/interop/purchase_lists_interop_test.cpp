// The purchase lists that the equipment editor writes are read by the game's purchase
// list loader: the game offers exactly the unit types the editor listed for a nation,
// in the list's order, with the names of the equipment file.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "equipeditor/editor_commands.h"
#include "equipeditor/equipment_file.h"
#include "equipeditor/main_window.h"
#include "game/world/game_state.h"
#include "game/world/map_state.h"
#include "game/world/nation_state.h"
#include "game/world/options_state.h"
#include "game/world/purchase_lists.h"
#include "game/world/rule_tables.h"
#include "game/world/unit_state.h"
#include "platform/basic/strings.h"
#include "platform/files/install_folder.h"
#include "platform/headless/session.h"
#include "platform/files/tests/process_scratch.h"

namespace {

namespace fs = std::filesystem;
namespace basic = platform::basic;

// Makes the parent folders as needed. Binary mode keeps the \r\n line ends and the record bytes as
// given, and the temporary stream closes the file at the end of the statement, so it can be read
// at once.
void Write(const fs::path& file, const std::string& bytes) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << bytes;
}

// A file that cannot be opened gives an empty string, which ListedNumbers turns into an empty
// list.
std::string Read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// One equipment type: its name and the (field number, value) pairs that are not zero. Its place in
// the types list is its type number. Field 22 must stay the second pair, because the check of the
// offered values reads fields[1].
struct Type {
  std::string name;
  std::vector<std::pair<int, int>> fields;
};

// The numbers a list names, in its order (every line that is a positive number).
std::vector<int> ListedNumbers(const std::string& list) {
  std::vector<int> out;
  for (const std::string& line : basic::SplitLines(list))
    if (!line.empty() && std::all_of(line.begin(), line.end(), ::isdigit)) out.push_back(std::stoi(line));
  return out;
}

TEST(PurchaseListInterop, TheGameOffersWhatTheEditorListed) {
  const fs::path root = trz_testing::ProcessScratchRoot() / "purchase_lists_interop";
  fs::remove_all(root);
  const fs::path equipment = root / "default" / "equipment";
  std::string classes;
  for (int c = 0; c < 20; ++c) classes += "\"Class " + std::to_string(c) + "\"\r\n";
  Write(root / "data" / "classnames.txt", classes);
  Write(root / "data" / "movemode.txt", "modes,2\r\n0,Foot,0\r\n1,Tracked,1\r\n");
  Write(root / "default" / "nations" / "nations.txt", "2\r\nRuritania,1\r\nFreedonia,2\r\n");
  const std::vector<Type> types = {
      {"", {}},
      {"Rifles", {{1, 0}, {22, 5}, {27, 1}, {28, 1939}, {29, 1945}}},                     // any
      {"Light Tank", {{1, 1}, {22, 12}, {27, 3}, {28, 1940}, {29, 1945}, {44, 1}, {45, 1}}},
      {"Heavy Tank", {{1, 1}, {22, 30}, {27, 6}, {28, 1942}, {29, 1945}, {44, 1}, {45, 1}}},
      {"Field Gun", {{1, 4}, {22, 9}, {27, 1}, {28, 1939}, {29, 1945}, {44, 2}, {45, 2}}},
      {"Free Gift", {{1, 1}, {22, 0}, {27, 1}, {28, 1939}, {29, 1945}, {44, 1}, {45, 1}}},  // no price
      {"Scout Car", {{1, 2}, {22, 4}, {27, 1}, {28, 1939}, {29, 1945}}},                  // any
  };
  std::string records, names;
  for (const Type& t : types) {
    // A record is 46 numbers of 16 bits, fields 0 to 45, low byte first. Field k starts at byte
    // 2k: 1939 in field 28 puts 0x93 in byte 56 and 0x07 in byte 57. Fields not named stay 0.
    std::string rec(92, '\0');
    for (auto [k, v] : t.fields) {
      rec[2 * k] = static_cast<char>(v & 0xFF);
      rec[2 * k + 1] = static_cast<char>((v >> 8) & 0xFF);
    }
    records += rec;
    // Names and records are written in step, the blank type 0 included, so that "Rifles" is number
    // 1 in both files.
    names += basic::FixName(t.name);
  }
  Write(equipment / "trzeqp.eqp", records);
  Write(equipment / "trzeqp.txt", names);
  platform::files::SetInstallFolder(root);
  fs::current_path(root);

  // The editor writes the lists and they are put into the set, as a person does.
  platform::headless::Session session;
  equipeditor::MainWindow().Show();
  ASSERT_TRUE(equipeditor::OpenEquipmentSet(equipment.string(), "trzeqp.eqp"));
  // The set has to be open before the lists can be made from it. They are written to the temp
  // folder, and the copies below put them in the equipment folder, where the game's side of the
  // test reads them.
  equipeditor::CreateCountryEqsFiles();
  for (const char* list : {"Ruritania.eqs", "Freedonia.eqs", "basic.eqs"})
    fs::copy_file(root / "temp" / list, equipment / list, fs::copy_options::overwrite_existing);
  equipeditor::MainWindow().Unload();
  equipeditor::CloseEquipmentFiles();

  // The game reads them for each nation at the end of the war.
  using namespace game;
  // No scenario is started, so the globals and tables the loader may touch are set up by hand. The
  // counts come first, because the array bounds are taken from them.
  DataSetFolder = "default";
  HexScale = 1;
  ClassMax = 17;
  MapMaxCol = 3;
  MapMaxRow = 3;
  RedimMapArrays();
  ObjectiveCount = 0;
  Objectives.Redim(basic::Dim(0, 0), basic::Dim(0, 5));
  NationCount = 2;
  RedimRelationTables();
  NationName.Redim(basic::Dim(0, NationCount));
  NationTileRow.Redim(basic::Dim(0, NationCount));
  Prestige.Redim(basic::Dim(0, NationCount));
  FuelReserve.Redim(basic::Dim(0, NationCount));
  AmmoReserve.Redim(basic::Dim(0, NationCount));
  NationName(1) = "Ruritania";
  NationName(2) = "Freedonia";
  NationSide(1) = 1;
  NationSide(2) = 2;
  RedimSideTables(2);
  ResearchPurchases.Redim(basic::Dim(0, 2));
  ResearchLevel.Redim(basic::Dim(0, 2), basic::Dim(0, 17), basic::Dim(0, 30));
  TechTable.Redim(basic::Dim(0, 17), basic::Dim(0, 14));
  ClassPermission.Redim(basic::Dim(0, 2), basic::Dim(0, ClassTableMax()));
  PrestigeProduction = 0;
  AlliedEquipmentPurchase = 0;
  StartYear = 1945;
  RedimUnitTables(0);
  for (int nation : {1, 2}) {
    CurNation = static_cast<int16_t>(nation);
    CurSide = static_cast<int16_t>(NationSide(nation));
    GameYear = 1945;
    GameMonth = 12;
    // Cleared for each nation, so that the second one is not credited with what the first was
    // offered.
    ClearPurchaseList();
    LoadNationEquipment(0, nation);
    const std::vector<int> listed = ListedNumbers(Read(equipment / (std::string(NationName(nation)) + ".eqs")));
    std::vector<int> offered;
    for (int e = 1; e <= EquipAvailCount; ++e) {
      // Row 31 of the purchase table holds the type number, which leads back to the entry in types
      // that the name and field 22 are checked against.
      offered.push_back(EquipAvail(31, e));
      EXPECT_EQ(basic::TrimRecordString(EquipAvailName(e)), types[EquipAvail(31, e)].name);
      EXPECT_EQ(EquipAvail(22, e), types[EquipAvail(31, e)].fields[1].second);
    }
    EXPECT_EQ(offered, listed) << NationName(nation);
  }
  // Fixed lists are needed too, since two empty lists would also agree above. Types 1 and 6 leave
  // fields 44 and 45 at 0 and go to both nations; 2 and 3 carry a 1 there, 4 carries a 2, and 5
  // has 0 in field 22 and is in neither list.
  EXPECT_EQ(ListedNumbers(Read(equipment / "Ruritania.eqs")), (std::vector<int>{1, 2, 3, 6}));
  // The order is not that of the type numbers: 6 comes before 4, in line with their values in
  // field 1, which are 2 and 4.
  EXPECT_EQ(ListedNumbers(Read(equipment / "Freedonia.eqs")), (std::vector<int>{1, 6, 4}));
}

}  // namespace
