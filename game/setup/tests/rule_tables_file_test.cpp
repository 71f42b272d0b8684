/*
 * Exercises BasicArrays, which fills the global rule tables from text files under the install
 * folder and reports problems through its return value and the message box history. The fixture
 * writes a small, complete installation in a scratch folder and points the program at it. A test
 * then overwrites or removes single files, calls BasicArrays and checks the globals. Those globals
 * and the message history are shared by the whole process, so files must be changed before the
 * call that should see them.
 */
#include "game/setup/rule_tables_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "game/world/game_state.h"
#include "game/world/platform_services.h"
#include "game/world/rule_tables.h"
#include "platform/files/install_folder.h"
#include "platform/files/tests/process_scratch.h"

namespace game {
namespace {

namespace fs = std::filesystem;

void Write(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  // Binary mode keeps each "\r\n" as written; text mode on Windows would turn it into "\r\r\n".
  // The temporary stream truncates an existing file, which lets a test replace one from SetUp, and
  // closes at the end of the statement, so the text is on disk before the next read.
  std::ofstream(path, std::ios::binary) << text;
}

// A complete set of rule tables with 18 classes, 3 terrain codes and 2 move modes.
class RuleTables : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The suite and test name give each test its own folder, and clearing it next keeps files of
    // an earlier run, such as a flags.xy, from being read.
    dir_ = trz_testing::ProcessScratchRoot() / (std::string(info->test_suite_name()) + "." + info->name());
    fs::remove_all(dir_);
    platform::files::SetInstallFolder(dir_);
    std::ostringstream classes;
    // The leading number is the highest class index, not a count: 17 means rows and columns 0 to
    // 17.
    classes << "17,\"* classes\"\r\n";
    for (int a = 0; a <= 17; ++a) {
      classes << "\"class " << a << "\"";
      // Only the diagonal holds 1, so reading (3, 3) as 1 and (3, 4) as 255 shows that the columns
      // are not shifted.
      for (int t = 0; t <= 17; ++t) classes << "," << (a == t ? 1 : 255);
      classes << "\r\n";
    }
    Write(dir_ / "data" / "classes.txt", classes.str());
    Write(dir_ / "data" / "terrain.txt",
          "\"* terrain\",3,\"* name etc\"\r\n\"Sea\",0,0,9,0,0,0,0\r\n\"Clear\",1,3,9,0,0,0,1\r\n\"City\",2,6,5,0,0,0,4\r\n");
    // One block per move mode, each with a row per terrain code. MoveCostTable takes terrain,
    // mode, column: (1, 0, 1) is the second number of "Clear" under "* foot", 2.
    Write(dir_ / "data" / "movecost.txt",
          "\"* costs\",2\r\n\"* foot\"\r\n\"Sea\",255,255,255\r\n\"Clear\",1,2,1\r\n\"City\",1,1,1\r\n"
          "\"* naval\"\r\n\"Sea\",1,1,1\r\n\"Clear\",255,255,255\r\n\"City\",254,254,254\r\n");
    Write(dir_ / "data" / "movemode.txt", "\"* modes\",2\r\n0,\"Leg\",0\r\n1,\"Naval\",1\r\n");
    Write(dir_ / "data" / "months.txt", "Jan,Feb,Mar,Apr,May,Jun,Jul,Aug,Sep,Oct,Nov,Dec\r\n");
    std::ostringstream weather;
    weather << "\"* weather\"\r\n";
    for (int c = 0; c <= 23; ++c) weather << c << ",\"W" << c << "\",0,1,2,3,4,5\r\n";
    Write(dir_ / "weather.txt", weather.str());
    std::ostringstream cmbt;
    cmbt << "\"* a\",\"* b\"\r\n";
    for (int t = 0; t <= 2; ++t) {
      cmbt << "\"t" << t << "\"";
      // The value depends on the terrain row alone, so row 2 gives 12 in every class column.
      for (int c = 0; c <= 17; ++c) cmbt << "," << 10 + t;
      cmbt << "\r\n";
    }
    Write(dir_ / "data" / "cmbtmod.txt", cmbt.str());
    std::ostringstream rd;
    for (int i = 0; i < 15; ++i) rd << (i ? "," : "") << "h" << i;
    rd << "\r\n";
    for (int c = 0; c <= 17; ++c) {
      rd << "c" << c;
      // Each value equals its column number. Column 0 is the row's label, which is why
      // TechTable(4, 0) is expected to be 0 and TechTable(4, 14) to be 14.
      for (int k = 1; k <= 14; ++k) rd << "," << k;
      rd << "\r\n";
    }
    Write(dir_ / "data" / "rd.csv", rd.str());
    Write(dir_ / "default" / "nations" / "nations.txt", "1\r\n\"Alpha\",1\r\n");
    Write(dir_ / "default" / "nations" / "medals.txt", "\"* m\",\"a\",2\r\n");
    Write(dir_ / "default" / "equipment" / "trzeqp.eqp", std::string(92, '\0'));
    Write(dir_ / "default" / "equipment" / "trzeqp.txt", std::string(20, ' '));
    Write(dir_ / "default" / "equipment" / "generic.eqs", "a,0,b,0,c,0,d,0,e,0,f,0,g,0,h,0,i,0\r\n");
    // The tables are read from the default set, whatever set an earlier game used.
    DataSetFolder = "default";
  }
  fs::path dir_;
};

TEST_F(RuleTables, WellFormedTablesAreRead) {
  ASSERT_TRUE(BasicArrays());
  EXPECT_EQ(ClassMax, 17);
  EXPECT_EQ(ClassAttackTable(3, 3), 1);
  EXPECT_EQ(ClassAttackTable(3, 4), 255);
  EXPECT_EQ(TerrainNames(2), "City");
  EXPECT_EQ(TerrainEntrenchment(2, 1), 6);
  EXPECT_EQ(TerrainBlockTable(2), 4);
  EXPECT_EQ(MoveCostTable(1, 0, 1), 2);
  EXPECT_EQ(MoveCostTable(2, 1, 0), 254);
  EXPECT_EQ(MoveModeNames(1), "Naval");
  EXPECT_EQ(MoveModeUsesFuel(1), 1);
  // SetUp writes no flags.xy, so 20 and 30 are the offsets used without that file.
  EXPECT_EQ(FlagOffsetX, 20);
  EXPECT_EQ(FlagOffsetY, 30);
  EXPECT_EQ(MonthNames(12), "Dec");
  EXPECT_EQ(WeatherNames(23), "W23");
  EXPECT_EQ(WeatherTable(5, 2, 1), 5);
  EXPECT_EQ(CombatModTable(2, 17), 12);
  EXPECT_EQ(TechTable(4, 0), 0);
  EXPECT_EQ(TechTable(4, 14), 14);
  // The total over all 18 x 18 pairs catches an extra or lost -1 entry that the two single checks
  // below would miss.
  int bombardment = 0;
  for (int f = 0; f <= 17; ++f)
    for (int t = 0; t <= 17; ++t) bombardment += FireTypeTable(f, t) == -1;
  EXPECT_EQ(bombardment, 79);
  EXPECT_EQ(FireTypeTable(10, 8), 0);
  EXPECT_EQ(FireTypeTable(12, 14), 0);
}

TEST_F(RuleTables, FlagOffsetsFromTheirFile) {
  Write(dir_ / "flags.xy", "7,9\r\n");
  ASSERT_TRUE(BasicArrays());
  EXPECT_EQ(FlagOffsetX, 7);
  EXPECT_EQ(FlagOffsetY, 9);
}

TEST_F(RuleTables, ModeHeaderWithoutAsteriskIsReportedAndTheTableStillFilled) {
  Write(dir_ / "data" / "movecost.txt",
        "\"* costs\",2\r\n\"* foot\"\r\n\"Sea\",255,255,255\r\n\"Clear\",1,2,1\r\n\"City\",1,1,1\r\n"
        "\"naval\"\r\n\"Sea\",1,1,1\r\n\"Clear\",255,255,255\r\n\"City\",3,3,3\r\n");
  const size_t before = MessageBoxHistory().size();
  EXPECT_TRUE(BasicArrays());
  // The other messages are the missing pictures of the fixture's nations.
  size_t movecost = 0;
  // Only messages added by this call count, since the history may hold earlier ones. Leaving out
  // the first letter of the name matches it in either case.
  for (size_t k = before; k < MessageBoxHistory().size(); ++k)
    if (MessageBoxHistory()[k].find("ovecost") != std::string::npos) {
      ++movecost;
      EXPECT_EQ(MessageBoxHistory()[k], "Error with Movecost.txt file.");
    }
  EXPECT_EQ(movecost, 1u);
  // The last cell of the block after the bad header; SetUp's file has 254 there, so 3 proves that
  // this block was read.
  EXPECT_EQ(MoveCostTable(2, 1, 2), 3);
}

TEST_F(RuleTables, ShortMissingAndMalformedFilesAreReported) {
  Write(dir_ / "data" / "terrain.txt", "\"* terrain\",3,\"* name\"\r\n\"Sea\",0,0,9,0,0,0,0\r\n");
  const std::size_t before = MessageBoxHistory().size();
  EXPECT_FALSE(BasicArrays());
  bool reported = false;
  // A position of 0 means that the message begins with the file's path.
  for (std::size_t k = before; k < MessageBoxHistory().size(); ++k)
    reported = reported || MessageBoxHistory()[k].find("\\data\\terrain.txt") == 0;
  EXPECT_TRUE(reported);
  fs::remove(dir_ / "data" / "rd.csv");
  EXPECT_FALSE(BasicArrays());
  // terrain.txt is still short here, yet the last message names rd.csv: one bad file does not stop
  // the later ones from being checked.
  EXPECT_EQ(MessageBoxHistory().back(), "\\data\\rd.csv not found.");
  Write(dir_ / "data" / "rd.csv", "x\r\n");
  Write(dir_ / "data" / "classes.txt", "300,\"* classes\"\r\n");
  EXPECT_FALSE(BasicArrays());
  // The tables are sized whatever happened, so nothing indexes an empty table.
  EXPECT_TRUE(ClassAttackTable.IsAllocated());
  EXPECT_TRUE(TechTable.IsAllocated());
}

TEST_F(RuleTables, ShortClassListsGetNoEntriesBeyondTheirTable) {
  std::ostringstream classes;
  // Highest class 9, so the table is 10 x 10. Pairs such as (10, 8) and (12, 14) now lie outside
  // it, while (4, 9), in its last column, must still get its -1.
  classes << "9,\"* classes\"\r\n";
  for (int a = 0; a <= 9; ++a) {
    classes << "\"c\"";
    for (int t = 0; t <= 9; ++t) classes << ",1";
    classes << "\r\n";
  }
  Write(dir_ / "data" / "classes.txt", classes.str());
  BasicArrays();
  EXPECT_EQ(FireTypeTable.UBound(1), 9);
  EXPECT_EQ(FireTypeTable(4, 9), -1);
}

}  // namespace
}  // namespace game
