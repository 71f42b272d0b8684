#pragma once
// Small named fixtures for the world-model tests: a scratch installation folder per
// test, a map of a given size and terrain, nations and sides, units and equipment
// records written to a set's equipment files.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "game/commands/waiting_command.h"
#include "game/world/game_state.h"
#include "game/world/hex_stacks.h"
#include "game/world/map_state.h"
#include "game/world/nation_state.h"
#include "game/world/rule_tables.h"
#include "game/world/unit_state.h"
#include "platform/files/file_numbers.h"
#include "platform/files/install_folder.h"
#include "platform/files/tests/process_scratch.h"

namespace game::testing {

namespace fs = std::filesystem;

// A fresh installation folder for the running test, below TRZ_TEST_TMP.
inline fs::path FreshInstallFolder() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  fs::path dir = trz_testing::ProcessScratchRoot() / (std::string(info->test_suite_name()) + "." + info->name());
  fs::remove_all(dir);
  fs::create_directories(dir);
  platform::files::SetInstallFolder(dir);
  return dir;
}

// A fresh installation folder for the running test that reads the generated sample
// installation's data, scenarios and pictures (linked, not copied) and writes its own
// files; the world's files, which a world game writes, are copied. Empty when the sample
// has not been generated.
inline fs::path SampleInstallFolder() {
  const fs::path install = TRZ_INSTALL_DIR;
  if (!fs::exists(install / "scenario" / "duel.scn")) return {};
  const fs::path root = FreshInstallFolder();
  for (const auto& entry : fs::directory_iterator(install)) {
    const std::string name = entry.path().filename().string();
    if (entry.is_directory()) {
      if (name == "sav" || name == "ai" || name == "history" || name == "temp")
        fs::create_directories(root / name);
      else if (name == "world" || name == "worldsectors" || name == "newsectors")
        fs::copy(entry.path(), root / name, fs::copy_options::recursive);
      else
        fs::create_directory_symlink(entry.path(), root / name);
    } else if (entry.is_regular_file() && (entry.status().permissions() & fs::perms::owner_exec) == fs::perms::none) {
      fs::copy_file(entry.path(), root / name);
    }
  }
  return root;
}

inline void WriteFile(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

// A map of (cols + 1) x (rows + 1) hexes, all of one terrain, no units.
inline void MakeMap(int max_col, int max_row, uint8_t terrain = 1) {
  MapMaxCol = static_cast<int16_t>(max_col);
  MapMaxRow = static_cast<int16_t>(max_row);
  RedimMapArrays();
  for (int c = 0; c <= max_col; ++c)
    for (int r = 0; r <= max_row; ++r) HexLayers(c, r, 0) = terrain;
  ObjectiveCount = 0;
  Objectives.Redim(basic::Dim(0, 0), basic::Dim(0, FieldNumber(ObjectiveField::Last)));
  // A command an earlier game left waiting for its click is not this map's: nothing of
  // it is given back into this game.
  ForgetWaitingCommands();
}

// Nations 1..n with the given sides; nations on one side are allied, nations on
// different sides at war.
inline void MakeNations(const std::vector<int>& sides) {
  NationCount = static_cast<uint8_t>(sides.size());
  RedimRelationTables();
  // No truce runs between the new nations.
  TruceTurn.Redim(basic::Dim(0, NationCount), basic::Dim(0, NationCount));
  NationName.Redim(basic::Dim(0, NationCount));
  NationTileRow.Redim(basic::Dim(0, NationCount));
  Prestige.Redim(basic::Dim(0, NationCount));
  FuelReserve.Redim(basic::Dim(0, NationCount));
  AmmoReserve.Redim(basic::Dim(0, NationCount));
  int max_side = 0;
  for (int n = 1; n <= NationCount; ++n) {
    NationSide(n) = static_cast<uint8_t>(sides[n - 1]);
    NationName(n) = "Nation" + std::to_string(n);
    max_side = std::max(max_side, sides[n - 1]);
  }
  for (int a = 1; a <= NationCount; ++a)
    for (int b = 1; b <= NationCount; ++b) {
      Allied(a, b) = NationSide(a) == NationSide(b) ? 1 : 0;
      AtWar(a, b) = NationSide(a) != NationSide(b) ? 1 : 0;
    }
  RedimSideTables(max_side);
  CurNation = 1;
  CurSide = static_cast<int16_t>(NationSide(1));
}

// Appends a unit of the nation with the given class and stack layer at the hex, in play.
inline int AddUnit(int nation, int unit_class, int col, int row, int strength = 10, int stack = 0) {
  if (!UnitData.IsAllocated()) RedimUnitTables(0);
  const int u = AppendUnitRow();
  UnitData(u, UnitField::Strength) = static_cast<int16_t>(strength);
  UnitData(u, UnitField::MaxStrength) = 10;
  UnitData(u, UnitField::Side) = static_cast<int16_t>(NationSide.InBounds(nation) ? NationSide(nation) : 0);
  UnitData(u, UnitField::Nation) = static_cast<int16_t>(nation);
  UnitData(u, UnitField::Class) = static_cast<int16_t>(unit_class);
  UnitData(u, UnitField::StackLayer) = static_cast<int16_t>(stack);
  PutUnitInHex(col, row, u);
  return u;
}

// One equipment record: fields 0..45 (unset fields 0) and a name.
struct Record {
  std::string name;
  std::map<EquipmentField, int16_t> fields;
};

// Writes trzeqp.eqp and trzeqp.txt of the set "default" below the install folder.
inline void WriteEquipment(const fs::path& install, const std::vector<Record>& records) {
  std::string eqp, txt;
  for (const Record& r : records) {
    for (int f = 0; f <= FieldNumber(EquipmentField::Last); ++f) {
      const auto it = r.fields.find(static_cast<EquipmentField>(f));
      const uint16_t v = static_cast<uint16_t>(it == r.fields.end() ? 0 : it->second);
      eqp.push_back(static_cast<char>(v & 0xFF));
      eqp.push_back(static_cast<char>(v >> 8));
    }
    std::string name = r.name;
    name.resize(20, ' ');
    txt += name;
  }
  WriteFile(install / "default" / "equipment" / "trzeqp.eqp", eqp);
  WriteFile(install / "default" / "equipment" / "trzeqp.txt", txt);
}

// Closes the numbered files a test left open.
struct CloseFilesAtEnd {
  ~CloseFilesAtEnd() { platform::files::CloseAll(); }
};

}  // namespace game::testing
