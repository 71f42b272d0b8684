// Purchase lists: writing them per nation and setting nation fields back from them.

#include <gtest/gtest.h>

#include "editor_fixture.h"
#include "equipeditor/editor_commands.h"
#include "equipeditor/equipment_file.h"
#include "equipeditor/main_window.h"
#include "platform/ui/constants.h"

namespace equipeditor::testing {
namespace {

namespace ui = platform::ui;
using PurchaseLists = EditorTest;

// Builds the part of a purchase list below its heading line: the 20 class names in index order,
// each followed by its record numbers and a closing -1. A class with nothing listed still gets its
// name and the -1, so {{1, {1, 3}}} gives Infantry, -1, Rifles, 1, 3, -1, Tanks, -1 and so on.
std::string ClassSections(const std::vector<std::pair<int, std::vector<int>>>& listed) {
  const char* names[] = {"Infantry", "Rifles", "Tanks", "Recon", "Anti-Tank", "Anti-Air",
                         "Artillery", "Engineers", "Fighter", "Bomber", "Naval Bomber",
                         "Destroyer", "Cruiser", "Battleship", "Carrier", "Air Transport",
                         "Naval Transport", "Submarine", "Supply", "Factory"};
  std::string out;
  for (int c = 0; c < 20; ++c) {
    out += std::string(names[c]) + "\r\n";
    for (const auto& [cls, recs] : listed)
      if (cls == c)
        for (int r : recs) out += std::to_string(r) + "\r\n";
    out += "-1\r\n";
  }
  return out;
}

// The order of a repeated pick of the smallest name, kept here as the reference.
std::vector<int> PickedOrder(const std::vector<std::string>& names) {
  const int n = static_cast<int>(names.size());
  // Nations count from 1, so slot 0 is spare and nation k is names[k - 1].
  std::vector<bool> placed(n + 1, false);
  std::vector<int> order;
  for (int p = 1; p <= n; ++p) {
    int chosen = 0;
    std::string chosenName;
    for (int k = 1; k <= n; ++k) {
      if (placed[k]) continue;
      // An empty chosenName means nothing is picked yet, but it is also empty after a blank was
      // picked, so the next unplaced name replaces that blank. {"Rome", "", "Athens"} therefore
      // gives 3, 2, 1. With no blank between them, equal names keep their number order.
      if (chosenName.empty() || names[k - 1] < chosenName) {
        chosen = k;
        chosenName = names[k - 1];
      }
    }
    order.push_back(chosen);
    placed[chosen] = true;
  }
  return order;
}

TEST_F(PurchaseLists, NationsSortByCharacterCodeAsARepeatedPickOfTheSmallestName) {
  std::vector<std::vector<std::string>> cases = {
      {"Italy", "Germany", "Finland"},
      {"alpha", "Zeta", "Alpha", "Alp"},
      {"Rome", "", "Rome", "", "Athens", "", "\xE9" "cosse", "Bern"},
      {"", ""},
      {},
  };
  // A full set of 255 with many equal names and blanks.
  for (int gap : {7, 50, 1000}) {
    // Letters A to K in lengths 1 to 3 allow 33 different names, so ties are plentiful. The three
    // gaps leave 36, 6 and 1 blanks.
    std::vector<std::string> many;
    for (int k = 0; k < 255; ++k)
      many.push_back(k % gap == 3 ? "" : std::string(1 + k % 3, static_cast<char>('A' + (k * 37) % 11)));
    cases.push_back(many);
  }
  for (const auto& names : cases) {
    EqpNationCount = static_cast<int16_t>(names.size());
    EqpNationNames.Redim(EqpNationCount);
    for (int k = 1; k <= EqpNationCount; ++k) EqpNationNames(k) = names[k - 1];
    SortNationList();
    std::vector<int> order;
    for (int p = 1; p <= EqpNationCount; ++p) order.push_back(EqpNationOrder(p));
    EXPECT_EQ(order, PickedOrder(names)) << names.size() << " nations";
    EXPECT_EQ(EqpNationOrder(0), 0);
  }
}

TEST_F(PurchaseLists, ANationsFileOfMoreThan255NationsIsRefused) {
  StartEditor();
  OpenEquipment(equipment);
  ASSERT_EQ(EqpNationCount, 3);
  std::string file = "256\r\n";
  for (int k = 1; k <= 256; ++k) file += "N" + std::to_string(k) + "," + std::to_string(k) + "\r\n";
  const auto path = root / "big" / "nations.txt";
  WriteBytes(path, file);
  s->ClearRecords();
  std::string name = path.string();
  EXPECT_FALSE(ReadNationsFile(name));
  ASSERT_FALSE(s->MessageTexts().empty());
  EXPECT_NE(s->MessageTexts().back().find("from 0 to 255"), std::string::npos);
  // A refused file leaves the nations read before it in place, both the count and the window's
  // list, which has one entry more than there are nations.
  EXPECT_EQ(EqpNationCount, 3);
  EXPECT_EQ(MainWindow().List1.ListCount(), 4);
  // 255 nations are read.
  WriteBytes(path, "255" + file.substr(3, file.rfind("N256") - 3));
  EXPECT_TRUE(ReadNationsFile(name));
  EXPECT_EQ(EqpNationCount, 255);
}

// Record 1 stands in the list for all and again in each nation's list that is written, but it does
// not by itself earn a nation a file.
TEST_F(PurchaseLists, OneListPerNationWithUnitsAndTheListForAll) {
  auto recs = SampleRecords();
  recs[2].f[22] = 0;  // Germany's only unit costs nothing: Germany gets no list
  WritePair(recs);
  StartEditor();
  OpenEquipment(equipment);
  CreateCountryEqsFiles();
  const auto temp = root / "temp";
  EXPECT_EQ(ReadBytes(temp / "basic.eqs"), "Any\r\n" + ClassSections({{1, {1}}}));
  EXPECT_EQ(ReadBytes(temp / "Italy.eqs"), "Italy\r\n" + ClassSections({{1, {1, 3}}, {14, {4}}}));
  EXPECT_EQ(ReadBytes(temp / "Finland.eqs"), "Finland\r\n" + ClassSections({{1, {1, 5}}}));
  EXPECT_FALSE(std::filesystem::exists(temp / "Germany.eqs"));
  EXPECT_EQ(MainWindow().Label21.Caption(), " ");
}

// The first nation's name holds path parts that, used unchanged as a file name, would lead from
// temp to the parent of root. The list has to land in temp while its heading keeps the name as
// given.
TEST_F(PurchaseLists, NationNamesStayFileNamesInsideTheTempFolder) {
  WriteBytes(root / "default" / "nations" / "nations.txt",
             "3\r\n\"..\\..\\Italy\",1\r\nGermany,2\r\nFinland,3\r\n");
  StartEditor();
  OpenEquipment(equipment);
  CreateCountryEqsFiles();
  int lists = 0;
  bool italy = false;
  for (const auto& e : std::filesystem::directory_iterator(root / "temp")) {
    ++lists;
    EXPECT_EQ(e.path().filename().string().find('\\'), std::string::npos);
    // The name's 11 characters and the line end make 13. The list is looked up by its heading, so
    // the test does not depend on the file name chosen for it.
    if (ReadBytes(e.path()).substr(0, 13) == "..\\..\\Italy\r\n") italy = true;
  }
  EXPECT_EQ(lists, 4);
  EXPECT_TRUE(italy);
  EXPECT_FALSE(std::filesystem::exists(root.parent_path() / "Italy.eqs"));
}

TEST_F(PurchaseLists, UpdateSetsNationFieldsAndAsksAboutOtherNations) {
  auto recs = SampleRecords();
  recs[1].f[44] = recs[1].f[45] = 0;  // listed for Finland: taken without a question
  recs[2].f[44] = recs[2].f[45] = 2;  // Germany's, listed for Finland: asked, Yes
  recs[3].f[44] = recs[3].f[45] = 1;  // Italy's, listed for Finland: asked, No
  recs[4].f[44] = recs[4].f[45] = 1;  // Italy's, listed for Finland: asked, Cancel
  WritePair(recs);
  WriteBytes(equipment / "finland.eqs",
             "FINLAND\r\nRifles\r\n1\r\n3\r\n-1\r\nTanks\r\n2\r\n99\r\n-1\r\nCarrier\r\n4\r\n-1\r\n");
  WriteBytes(equipment / "basic.eqs", "Any\r\nRifles\r\n5\r\n-1\r\n");
  StartEditor();
  OpenEquipment(equipment);
  // Drops whatever opening the set recorded, so that the message count below covers the update
  // alone.
  s->ClearRecords();
  // Answers are queued in the order the questions come, which follows the list and not the record
  // numbers: record 3 under Rifles gets No, record 2 under Tanks gets Yes, record 4 under Carrier
  // gets Cancel. Records 1 and 99 use up no answer.
  s->AnswerMsgBox(ui::vbNo);
  s->AnswerMsgBox(ui::vbYes);
  s->AnswerMsgBox(ui::vbCancel);
  s->ClickMenu(MainWindow().mNationUpdate);
  const auto stored = ReadPair(Eqp());
  // Nation 3 is Finland: the heading in capitals still finds it.
  EXPECT_EQ(stored[1].f[44], 3);
  EXPECT_EQ(stored[1].f[45], 3);
  EXPECT_EQ(stored[3].f[44], 1);  // No
  EXPECT_EQ(stored[2].f[44], 3);  // Yes
  EXPECT_EQ(stored[2].f[45], 3);
  EXPECT_EQ(stored[4].f[44], 0);  // Cancel
  EXPECT_EQ(stored[4].f[45], 0);
  EXPECT_EQ(stored[5].f[44], 3);  // basic.eqs names no nation: unchanged
  ASSERT_EQ(s->MessageTexts().size(), 3u);
  EXPECT_EQ(s->MessageTexts()[0],
            "Alpini\rCurrently assigned to Italy\rchange to Finland\r"
            "Cancel = Change to any nation (0)");
  // Cancel, the third button, is the default, so accepting the default sets the nation to 0.
  EXPECT_EQ(s->MessageBoxes()[0].buttons, ui::vbYesNoCancel + ui::vbDefaultButton3);
  EXPECT_EQ(ReadPair(Eqp()).size(), 6u);  // record 99 does not grow the file
}

}  // namespace
}  // namespace equipeditor::testing
