// The icon sheet, the record's icon, icon export and the icon list.

#include <gtest/gtest.h>

#include "editor_fixture.h"
#include "equipeditor/editor_commands.h"
#include "equipeditor/equipment_file.h"
#include "equipeditor/icon_sheet_window.h"
#include "equipeditor/main_window.h"
#include "platform/gdi/picture_io.h"
#include "platform/ui/constants.h"

namespace equipeditor::testing {
namespace {

namespace ui = platform::ui;
using Icons = EditorTest;

TEST(IconNumbers, CellUnderAPoint) {
  // A cell is 60 wide and 50 high, so a sheet 960 wide has 16 to a row. Point (130, 60) is in
  // column 2 of row 1: 16 + 2 = 18. The other points are the first or last pixels of their cells.
  EXPECT_EQ(IconAt(130, 60, 960), 18);
  EXPECT_EQ(IconAt(60, 50, 960), 17);
  EXPECT_EQ(IconAt(0, 0, 960), 0);
  EXPECT_EQ(IconAt(959, 49, 960), 15);
}

TEST(IconNumbers, FileSafeNames) {
  // The padding is dropped, whether blanks or zero bytes, and both the dot and the slash become
  // hyphens.
  EXPECT_EQ(FileSafeName("Pz.IV/H             "), "Pz-IV-H");
  EXPECT_EQ(FileSafeName(std::string("Tiger") + std::string(15, '\0')), "Tiger");
  const std::string unsafe = FileSafeName("..\\..\\etc:x");
  EXPECT_EQ(unsafe.find('\\'), std::string::npos);
  EXPECT_EQ(unsafe.find(':'), std::string::npos);
}

TEST_F(Icons, ShowsTheRecordsIconAndPicksAnotherFromTheSheet) {
  StartEditor();
  OpenEquipment(equipment);
  Form1& w = MainWindow();
  w.Text33.SetText("1");
  s->Click(w.Command5);  // icon 17: colour 18
  EXPECT_EQ(w.Label22.Caption(), "17");
  const auto& img = w.Picture1.Image();
  ASSERT_GE(img.Width(), 60);
  EXPECT_EQ(platform::gdi::Surface::ToColour(img.Row(10)[10]), 18u);

  Form3& sheet = IconSheetWindow();
  s->MouseDown(sheet.Picture2, ui::vbLeftButton, 0, 130, 60);  // no Change Icon: nothing
  EXPECT_EQ(ReadPair(Eqp())[1].f[23], 17);
  s->MouseMove(sheet.Picture2, 0, 0, 130, 60);
  EXPECT_EQ(sheet.Caption(), "Icon number  18(130,60)");
  // Change Icon arms the sheet for one pick. The next press writes the icon number to field 23 in
  // the file at once and sets IconPickMode back to 0; without it a press changes nothing.
  s->Click(w.Command8);
  s->MouseDown(sheet.Picture2, ui::vbLeftButton, 0, 130, 60);
  EXPECT_EQ(ReadPair(Eqp())[1].f[23], 18);
  EXPECT_EQ(w.Label22.Caption(), "18");
  EXPECT_EQ(IconPickMode, 0);
}

TEST_F(Icons, ExportsTheIconAndAsksBeforeReplacing) {
  auto recs = SampleRecords();
  recs[1].name = "Pz.IV/H";
  WritePair(recs);
  StartEditor();
  OpenEquipment(equipment);
  Form1& w = MainWindow();
  w.Text33.SetText("1");
  s->Click(w.Command5);
  s->Click(w.Command13);
  platform::gdi::Surface saved;
  ASSERT_TRUE(platform::gdi::LoadPicture(root / "Pz-IV-H.bmp", saved));
  EXPECT_EQ(saved.Width(), 60);
  EXPECT_EQ(saved.Height(), 50);
  s->ClearRecords();
  // The answer has to be set before the click, since the question comes up during it.
  s->AnswerMsgBox(ui::vbNo);
  s->Click(w.Command13);
  EXPECT_EQ(s->MessageTexts().at(0), "Overwrite \\Pz-IV-H.bmp ?");
}

TEST_F(Icons, IconListNamesTheRecordsOfEachIcon) {
  auto recs = SampleRecords();
  recs[3].f[23] = 0;
  recs[5].f[23] = 0;
  WritePair(recs);
  StartEditor();
  OpenEquipment(equipment);
  s->ClickMenu(MainWindow().IconList);
  const std::string list = ReadBytes(root / "iconlist.txt");
  // Each heading and each name line is 20 characters and a line end, 22 bytes, so the first four
  // lines are 88 bytes.
  EXPECT_EQ(list.substr(0, 88),
            "Units using icon # 0\r\nAlpini              \r\nJaeger              \r\n"
            "Units using icon # 1\r\n");
  // The sheet has icons 0 to 31, and the list runs to the last of them and no further.
  EXPECT_NE(list.find("Units using icon # 31\r\n"), std::string::npos);
  EXPECT_EQ(list.find("Units using icon # 32"), std::string::npos);
  // The progress is over: no empty message label stays in the window.
  EXPECT_FALSE(MainWindow().Label21.Visible());
}

}  // namespace
}  // namespace equipeditor::testing
