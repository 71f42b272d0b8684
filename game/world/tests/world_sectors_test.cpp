// The world description, the folding of world columns, the bomb-damage bytes of world
// hexes, and the world objective file read back as written.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/world/game_state.h"
#include "game/world/nation_state.h"
#include "game/world/work_files.h"
#include "game/world/world_map_files.h"
#include "game/world/world_objectives.h"
#include "game/world/world_sectors.h"
#include "platform/files/binary_file.h"
#include "platform/files/text_input.h"
#include "world_fixture.h"

namespace game {
namespace {

struct DescriptionCase {
  const char* name;
  const char* text;
  bool ok;
  const char* message;  // part of the error
};

TEST(WorldDescription, SizesAreReadAndChecked) {
  const std::vector<DescriptionCase> cases = {
      {"sample", "\"across\",4\r\n\"down\",3\r\n\"width\",8\r\n\"height\",6\r\n", true, ""},
      {"smallest", "a,2,b,2,c,2,d,1", true, ""},
      {"short", "\"across\",4\r\n\"down\",3\r\n\"width\",8\r\n", false, "ends before its four sizes"},
      {"empty", "", false, "ends before its four sizes"},
      {"two columns", "a,1,b,3,c,8,d,6", false, "3 to 100"},
      {"two rows", "a,4,b,1,c,8,d,6", false, "3 to 100"},
      {"101 columns", "a,100,b,3,c,8,d,6", false, "3 to 100"},
      {"odd width", "a,4,b,3,c,7,d,6", false, "must be even"},
      {"no height", "a,4,b,3,c,8,d,0", false, "cannot hold"},
      {"huge window", "a,4,b,3,c,2000,d,6", false, "cannot hold"},
      {"huge world", "a,99,b,99,c,300,d,300", false, "larger than"},
      {"not a number", "a,x,b,3,c,8,d,6", false, "3 to 100"},
      {"out of range", "a,99999,b,3,c,8,d,6", false, "damaged"},
  };
  for (const DescriptionCase& c : cases) {
    SCOPED_TRACE(c.name);
    platform::files::TextInput in;
    in.OpenText(c.text, "world.dat");
    WorldSize size;
    std::string error;
    EXPECT_EQ(ParseWorldDescription(in, size, error), c.ok) << error;
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
    if (!c.ok) {
      EXPECT_NE(error.find("world.dat"), std::string::npos) << error;
    }
  }
}

TEST(WorldDescription, MissingFileIsNamed) {
  testing::FreshInstallFolder();
  WorldSize size;
  std::string error;
  EXPECT_FALSE(ReadWorldDescription(size, error));
  EXPECT_EQ(error, "\\world\\world.dat not found.");
}

// The world's readers name a damaged file by its path in the installation, as it is
// spelt there, never by the machine's full path.
TEST(WorldDescription, DamagedWorldFilesAreNamedByTheirPathInTheInstallation) {
  const auto dir = testing::FreshInstallFolder();
  std::filesystem::create_directories(dir / "world");
  std::ofstream(dir / "world" / "world.dat", std::ios::binary) << "\"across\",4\r\n";
  std::ofstream(dir / "world" / "S0100.map", std::ios::binary) << "short";
  WorldSize size;
  std::string error;
  EXPECT_FALSE(ReadWorldDescription(size, error));
  EXPECT_EQ(error, "The world description \\world\\world.dat ends before its four sizes.");
  struct Case {
    const char* opened;
    bool window;
  };
  for (const Case c : {Case{"\\world\\s0100.map", true}, Case{"\\WORLD\\S0100.MAP", false}}) {
    SCOPED_TRACE(c.opened);
    platform::files::BinaryFile f;
    ASSERT_TRUE(f.OpenReadOnly(c.opened));
    error.clear();
    if (c.window) {
      WindowMapData window;
      EXPECT_FALSE(ReadWindowMapFile(f, 12, 6, window, error));
    } else {
      WorldMapLayers sector;
      EXPECT_FALSE(ReadSectorMapFile(f, 4, 2, sector, error));
    }
    EXPECT_EQ(error, "The map file \\world\\S0100.map is too short to be a map.");
  }
}

// A world of 5 x 4 sectors of 8 x 6 hexes with window (sc, sr) loaded.
void SizeWorld(int sectorCol, int sectorRow) {
  ApplyWorldSize(WorldSize{4, 3, 8, 6});
  SectorCol = static_cast<int16_t>(sectorCol);
  SectorRow = static_cast<int16_t>(sectorRow);
  testing::MakeMap(24, 18);
}

TEST(WorldSectors, NamesAndColumnsOfTheWorld) {
  SizeWorld(4, 1);
  EXPECT_EQ(WorldMaxCol, 40);
  EXPECT_EQ(WorldMaxRow, 24);
  EXPECT_EQ(SectorCode(3, 12), "0312");
  EXPECT_EQ(WindowBasePath(0, 0), "\\world\\s0000");
  // Window (4, 1) shows sector columns 4, 0 and 1.
  EXPECT_EQ(WindowToWorldColumn(5), 37);
  EXPECT_EQ(WindowToWorldColumn(8), 40);
  EXPECT_EQ(WindowToWorldColumn(9), 1);
  EXPECT_EQ(WindowToWorldColumn(24), 16);
  EXPECT_EQ(WindowToWorldRow(3), 9);
  EXPECT_TRUE(InWorld(40, 24));
  EXPECT_FALSE(InWorld(41, 0));
}

TEST(WorldSectors, EveryWorldHexHasItsOwnBombDamageByte) {
  testing::FreshInstallFolder();
  testing::CloseFilesAtEnd close;
  ScenarioType = 2;
  ASSERT_TRUE(OpenFreshBombFile());
  // World hex (3, 9) seen from window (0, 1) and, across the seam, from window (4, 1).
  SizeWorld(0, 1);
  WriteBombDamage(3, 3, 9);
  SizeWorld(4, 1);
  ReadBombDamage(8 + 3, 3);
  EXPECT_EQ(BombDamage, 9);
  // The last rows of a window do not share bytes with the first rows of the next column.
  SizeWorld(0, 1);
  std::vector<int64_t> seen;
  for (int c = 0; c <= 24; ++c)
    for (int r = 0; r <= 18; ++r) seen.push_back(BombFilePosition(c, r));
  std::sort(seen.begin(), seen.end());
  EXPECT_EQ(std::adjacent_find(seen.begin(), seen.end()), seen.end());
  ScenarioType = 1;
}

TEST(WorldObjectives, FileReadsBackAsWrittenAndRefusesOtherNations) {
  const auto dir = testing::FreshInstallFolder();
  SizeWorld(0, 0);
  testing::MakeNations({1, 2, 2});
  WorldObjectiveCount = 2;
  WorldObjectives.Redim(basic::Dim(0, 6), basic::Dim(0, 2));
  WorldObjectivePos.Redim(basic::Dim(0, 1), basic::Dim(0, 2));
  for (int f = 0; f <= 6; ++f) WorldObjectives(f, 2) = static_cast<uint8_t>(f + 1);
  WorldObjectivePos(0, 2) = 40;
  WorldObjectivePos(1, 2) = 24;
  HomeObjectiveValue.Redim(basic::Dim(0, NationCount));
  HomeObjectiveValue(2) = 70000;
  SideObjectiveCount(2) = 2;
  {
    platform::files::BinaryFile f;
    ASSERT_TRUE(f.Open("\\mobj.dat"));
    WriteWorldObjectiveFile(f);
  }
  // Header, 3 records of 7 bytes and 4, four tagged values (one with 4 bytes), 3 sides.
  EXPECT_EQ(std::filesystem::file_size(dir / "mobj.dat"), 2u + 3 * 11 + 4 * 2 + 4 + 3 * 2);
  const auto records = WorldObjectives;
  WorldObjectives.Erase();
  HomeObjectiveValue.Erase();
  SideObjectiveCount(2) = 0;
  std::string error;
  {
    platform::files::BinaryFile f;
    ASSERT_TRUE(f.OpenReadOnly("\\mobj.dat"));
    ASSERT_TRUE(ReadWorldObjectiveFile(f, error)) << error;
  }
  for (int f = 0; f <= 6; ++f) EXPECT_EQ(WorldObjectives(f, 2), records(f, 2));
  EXPECT_EQ(WorldObjectivePos(0, 2), 40);
  EXPECT_EQ(HomeObjectiveValue(2), 70000);
  EXPECT_EQ(HomeObjectiveValue(1), 0);
  EXPECT_EQ(SideObjectiveCount(2), 2);
  // The same file read by a game of four nations does not fit.
  testing::MakeNations({1, 2, 2, 1});
  platform::files::BinaryFile f;
  ASSERT_TRUE(f.OpenReadOnly("\\mobj.dat"));
  EXPECT_FALSE(ReadWorldObjectiveFile(f, error));
  EXPECT_NE(error.find("another number of nations"), std::string::npos) << error;
}

}  // namespace
}  // namespace game
