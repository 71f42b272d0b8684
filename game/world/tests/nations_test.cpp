/*
 * Checks how nation lists, scenario home nations and list colours are read from text files, and
 * how nation names are sorted and listed. Each test writes its files into a fresh install folder,
 * calls a loader and reads the result from game globals. Those globals outlive a call, so a test
 * first sets the ones whose old value would blur its result.
 */
#include "game/world/nations.h"

#include <gtest/gtest.h>

#include "game/world/platform_services.h"
#include "world_fixture.h"

namespace game {
namespace {

class Nations : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = testing::FreshInstallFolder();
    testing::WriteEquipment(dir_, {{"", {}}});
    testing::WriteFile(dir_ / "default" / "equipment" / "generic.eqs", "* a,0,* b,0,* c,0,* d,0,* e,0,* f,0,* g,0,* h,0,* i,0\r\n");
    // Gives the class dimension of the nation tables its upper bound, which the first test reads
    // back as 17.
    ClassMax = 17;
  }
  void WriteNations(const std::string& nations, const std::string& medals) {
    testing::WriteFile(dir_ / "default" / "nations" / "nations.txt", nations);
    testing::WriteFile(dir_ / "default" / "nations" / "medals.txt", medals);
  }
  std::filesystem::path dir_;
};

TEST_F(Nations, WellFormedListsSizeTheTablesAndSortByCharacterCodes) {
  WriteNations("4\r\n\"Italy\",2\r\n\"France\",1\r\n\"germany\",3\r\n\"Germany\",4\r\n",
               "\"* medals\"\r\n\"it\",5\r\n\"fr\",6\r\n\"ge\",7\r\n\"Ge\",8\r\n");
  std::string folder;
  LoadNations(folder);
  EXPECT_EQ(folder, "default");
  ASSERT_EQ(NationCount, 4);
  EXPECT_EQ(NationName(2), "France");
  // The file's 4 comes back as 3: the tile row is held one lower than written.
  EXPECT_EQ(NationTileRow(4), 3);
  EXPECT_EQ(NationMedals(4), 8);
  EXPECT_EQ(Prestige.UBound(), 4);
  EXPECT_EQ(ResearchLevel.UBound(2), 17);
  // Capitals sort before small letters, so France, Germany, Italy, germany gives 2, 4, 1, 3.
  const std::vector<int> order = {NationSorted(1), NationSorted(2), NationSorted(3), NationSorted(4)};
  EXPECT_EQ(order, (std::vector<int>{2, 4, 1, 3}));
}

TEST_F(Nations, ShortAndMalformedListsAreReportedAndChangeNothing) {
  // The count promises three nations but only one row follows.
  WriteNations("3\r\n\"Italy\",2\r\n", "");
  NationCount = 0;
  std::string folder = "default";
  LoadNations(folder);
  EXPECT_EQ(NationCount, 0);
  ASSERT_FALSE(MessageBoxHistory().empty());
  EXPECT_NE(MessageBoxHistory().back().find("nations.txt"), std::string::npos);
  WriteNations("999\r\n", "");
  LoadNations(folder);
  EXPECT_EQ(NationCount, 0);
  EXPECT_NE(MessageBoxHistory().back().find("nations.txt"), std::string::npos);
}

TEST_F(Nations, ActiveNationsListNamesTheirSide) {
  // One side per nation; nation 3 has side 0 and so is missing from the list.
  testing::MakeNations({1, 2, 0, 1});
  NationName(1) = "Axis";
  NationName(2) = "Allies";
  NationName(3) = "Neutral";
  NationName(4) = "Vichy";
  SideName(1) = "Axis";
  SideName(2) = "Allies";
  SortNationNames();
  const auto items = ListActiveNations();
  EXPECT_EQ(items, (std::vector<std::string>{"Allies", "Axis", "Vichy (Axis)"}));
  // List positions are not nation numbers: with nation 3 left out, the third entry is nation 4.
  EXPECT_EQ(ActiveNationList(3), 4);
}

TEST_F(Nations, HomeNationFileOverridesEveryEntryItNames) {
  testing::MakeNations({1, 1, 2});
  ScenarioFolder = "\\scenario\\";
  ScenarioFile = "test.scn";
  LoadScenarioHcd();
  EXPECT_EQ(NationHome(2), 2);
  testing::WriteFile(dir_ / "scenario" / "test.hcd", "2,\"* x\"\r\n2,\"* y\",1\r\n3,\"* z\",1\r\n");
  LoadScenarioHcd();
  // Nation 1 is not named in the file and keeps itself as home.
  EXPECT_EQ(NationHome(1), 1);
  EXPECT_EQ(NationHome(2), 1);
  EXPECT_EQ(NationHome(3), 1);
}

TEST_F(Nations, ListColours) {
  ListBackColor = 7;
  LoadColors();  // no file: the colours stay
  EXPECT_EQ(ListBackColor, 7);
  testing::WriteFile(dir_ / "graphics" / "colors.txt",
                     "\"title\",1,2,3\r\n\"listbox\",\"back\",10,20,30,\"fore\",1,2,3\r\n");
  LoadColors();
  // The first number fills the low byte: 10 + 5120 + 1966080 = 1971210.
  EXPECT_EQ(ListBackColor, 10 + 256 * 20 + 65536 * 30);
  EXPECT_EQ(ListForeColor, 1 + 256 * 2 + 65536 * 3);
}

}  // namespace
}  // namespace game
