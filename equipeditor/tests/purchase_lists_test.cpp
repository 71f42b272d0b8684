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
  s->ClearRecords();
  s->AnswerMsgBox(ui::vbNo);
  s->AnswerMsgBox(ui::vbYes);
  s->AnswerMsgBox(ui::vbCancel);
  s->ClickMenu(MainWindow().mNationUpdate);
  const auto stored = ReadPair(Eqp());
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
  EXPECT_EQ(s->MessageBoxes()[0].buttons, ui::vbYesNoCancel + ui::vbDefaultButton3);
  EXPECT_EQ(ReadPair(Eqp()).size(), 6u);  // record 99 does not grow the file
}

}  // namespace
}  // namespace equipeditor::testing
