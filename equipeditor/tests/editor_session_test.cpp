// Scripted sessions in the main window: opening a set, stepping by class, editing and
// writing records, and the guarantees that showing a record never changes the file.

#include <gtest/gtest.h>

#include "editor_fixture.h"
#include "equipeditor/class_filter_window.h"
#include "equipeditor/editor_commands.h"
#include "equipeditor/equipment_file.h"
#include "equipeditor/main_window.h"
#include "equipeditor/unit_list_window.h"
#include "platform/ui/constants.h"

namespace equipeditor::testing {
namespace {

namespace ui = platform::ui;

using EditorSession = EditorTest;

TEST_F(EditorSession, OpensTheSetWithItsNationsAndShowsRecordZero) {
  StartEditor();
  OpenEquipment(equipment);
  Form1& w = MainWindow();
  EXPECT_EQ(w.Caption(), "\\default\\equipment\\trzeqp.eqp");
  // LastRec is the number of the last record, not a count: the six sample records are numbered 0
  // to 5.
  EXPECT_EQ(LastRec, 5);
  // A number that is not negative is shown with a blank in the place of its sign, so the boxes are
  // compared with " 0" and " 6", not "0" and "6".
  EXPECT_EQ(w.Text33.Text(), " 0");
  EXPECT_EQ(w.Text1(0).Text(), "Averages            ");
  EXPECT_EQ(w.Text1(2).Text(), " 6");
  // The list has one entry more than the set has nations, because "Any" takes index 0. A nation's
  // list index is therefore the same number that fields 44 and 45 of a record hold, with 0 for
  // "Any".
  ASSERT_EQ(w.List1.ListCount(), 4);
  EXPECT_EQ(w.List1.List(0), "Any");
  EXPECT_EQ(w.List1.List(1), "Finland");
  EXPECT_EQ(w.List1.List(3), "Italy");
  EXPECT_EQ(w.List4.ListCount(), 4);
  EXPECT_TRUE(w.Command1.Enabled());
  EXPECT_EQ(GameRoot, (root / "default").string() + "/");
  EXPECT_EQ(IconsPerRow, 16);
}

TEST_F(EditorSession, StepsByClassEditsAFieldAndOnlyThatFieldChanges) {
  StartEditor();
  OpenEquipment(equipment);
  const std::string before = ReadBytes(Eqp());
  const std::string namesBefore = ReadBytes(Names());
  Form1& w = MainWindow();

  // The class filter window: class 1, Done.
  s->OnModal<Form2>([&](Form2& f) {
    s->Select(f.List1, 1);
    s->Click(f.Command2);
  });
  // The handler for Form2 must be registered before this click, since the click brings up the
  // modal window that the handler answers.
  s->Click(w.Command6);
  EXPECT_EQ(w.Label2.Caption(), "Filter: Rifles");
  // The sample classes are 0, 1, 2, 1, 14 and 1, so a filter on class 1 stops at records 1, 3 and
  // 5 and passes over 0, 2 and 4.
  s->Click(w.Command1);
  EXPECT_EQ(RecNum, 1);
  s->Click(w.Command1);
  EXPECT_EQ(RecNum, 3);
  s->Click(w.Command1);
  EXPECT_EQ(RecNum, 5);
  s->Click(w.Command1);  // wraps past the last record
  EXPECT_EQ(RecNum, 1);
  s->PressKey(w, ui::vbKeyF1);  // Prev wraps backwards
  EXPECT_EQ(RecNum, 5);
  EXPECT_EQ(w.Text1(0).Text(), "Jaeger              ");

  // Typing adds to the text already in the box, so the box is emptied first; otherwise the 9 would
  // join the old digits.
  w.Text1(3).SetText("");
  s->Type(w.Text1(3), "9");
  s->PressKey(w, ui::vbKeyF5);
  EXPECT_EQ(w.ActiveControl(), &w.Command3);
  EXPECT_EQ(w.Label21.Caption(), "Record Saved");

  // Reopen: record 5 field 3 is 9; every other byte is as it was.
  OpenEquipment(equipment);
  std::string expected = before;
  // A record takes 46 fields of 2 bytes, 92 bytes in all, and field k starts at byte 2 x k. Field
  // 3 of record 5 is thus at 5 x 92 + 6 = 466, low byte first, so the value 9 is stored as 9 and
  // then 0.
  expected[5 * 92 + 6] = 9;
  expected[5 * 92 + 7] = 0;
  EXPECT_EQ(ReadBytes(Eqp()), expected);
  EXPECT_EQ(ReadBytes(Names()), namesBefore);
}

TEST_F(EditorSession, TheNameBoxHoldsWhatIsStoredAndNoMore) {
  StartEditor();
  OpenEquipment(equipment);
  Form1& w = MainWindow();
  w.Text33.SetText("5");
  s->Click(w.Command5);
  ASSERT_EQ(w.Text1(0).Text(), "Jaeger              ");
  // Typing after the name: the padding goes when the box takes the focus, and the box
  // takes characters up to the 20 that are stored.
  s->Type(w.Text1(0), " Battalion Reserve X");
  // "Jaeger" has 6 characters, which leaves room for the first 14 of the 20 typed. If the padding
  // stayed in the box, it would already be full and take none of them.
  EXPECT_EQ(w.Text1(0).Text(), "Jaeger Battalion Res");
  s->PressKey(w, ui::vbKeyF5);
  EXPECT_EQ(ReadPair(Eqp())[5].name, "Jaeger Battalion Res");
  EXPECT_EQ(w.Text1(0).MaxLength(), 20);
}

TEST_F(EditorSession, AFilterThatNoRecordMatchesStopsAfterOneRound) {
  StartEditor();
  OpenEquipment(equipment);
  // No sample record has class 7. The step must notice that it has come round to where it began,
  // or it would search forever; it then stays on record 0 and reports the failure in the label.
  ClassFilter = 7;
  s->Click(MainWindow().Command1);
  EXPECT_EQ(RecNum, 0);
  EXPECT_EQ(MainWindow().Label21.Caption(), "No record of the filtered class.");
}

TEST_F(EditorSession, ShowingARecordNeverWritesIt) {
  auto recs = SampleRecords();
  recs[2].f[44] = 0;  // user "any", origin Germany: the origin must survive showing
  recs[2].f[45] = 2;
  recs[3].f[44] = 12;  // above the nation count
  recs[3].f[45] = 12;
  WritePair(recs);
  StartEditor();
  OpenEquipment(equipment);
  // The bytes are taken after opening, so the comparison below covers just the stepping, the
  // exports and the fuel check.
  const std::string opened = ReadBytes(Eqp());
  Form1& w = MainWindow();
  // One click for each of the six records, so the walk takes in records 2 and 3 with their unusual
  // nations.
  for (int i = 0; i < 6; ++i) s->Click(w.Command1);
  MakeCSV();
  SaveTextReport();
  CheckFuelSettings();
  EXPECT_EQ(ReadBytes(Eqp()), opened);
  // Record 2 shows "Any" as user and Germany as origin.
  w.Text33.SetText("2");
  s->Click(w.Command5);
  EXPECT_EQ(w.List1.List(w.List1.ListIndex()), "Any");
  EXPECT_EQ(w.List4.List(w.List4.ListIndex()), "Germany");
}

TEST_F(EditorSession, ChoosingAnyAsUserClearsTheOriginAndSavesAtOnce) {
  StartEditor();
  OpenEquipment(equipment);
  Form1& w = MainWindow();
  w.Text33.SetText("3");
  s->Click(w.Command5);
  s->Select(w.List1, 0);
  // No save command comes between the choice and this read, so choosing the entry must itself have
  // written the record. Field 2 and the name show that the rest of the record went back unchanged.
  const auto recs = ReadPair(Eqp());
  EXPECT_EQ(recs[3].f[44], 0);
  EXPECT_EQ(recs[3].f[45], 0);
  EXPECT_EQ(recs[3].f[2], 6);
  EXPECT_EQ(recs[3].name, "Alpini              ");
}

TEST_F(EditorSession, AWalkOverTheRecordsLeavesTheShownRecordWhole) {
  StartEditor();
  OpenEquipment(equipment);
  Form1& w = MainWindow();
  w.Text33.SetText("2");
  s->Click(w.Command5);
  CreateCountryEqsFiles();
  CreateIconList();
  s->PressKey(w, ui::vbKeyF12);
  // The boxes, the buffer and the name still belong to record 2: writing it changes
  // nothing, and choosing "Any" writes record 2's own values.
  const std::string before = ReadBytes(Eqp());
  s->PressKey(w, ui::vbKeyF5);
  EXPECT_EQ(ReadBytes(Eqp()), before);
  EXPECT_EQ(w.Text1(1).Text(), " 2");
  CopyUnitValues();
  EXPECT_EQ(CopiedName, "Panzer III          ");
}

TEST_F(EditorSession, AddDeleteAndReadOutsideTheFile) {
  StartEditor();
  OpenEquipment(equipment);
  Form1& w = MainWindow();
  w.Text1(0).SetText("  Tiger  ");
  s->Click(w.Command7);
  EXPECT_EQ(LastRec, 6);
  auto recs = ReadPair(Eqp());
  ASSERT_EQ(recs.size(), 7u);
  // Leading blanks belong to the name and are kept; the end is filled with blanks to the 20
  // characters stored, here 2 + 5 + 13.
  EXPECT_EQ(recs[6].name, "  Tiger             ");
  // Adding takes the values standing in the boxes. Record 0 was shown, so the new record gets its
  // 6 in field 2.
  EXPECT_EQ(recs[6].f[2], 6);

  // Deleting only renames: the record keeps its place and number in the file, under the name
  // "Delete" by which packing later leaves it out.
  s->Click(w.Command11);
  recs = ReadPair(Eqp());
  EXPECT_EQ(recs[6].name, "Delete              ");

  // With seven records the valid numbers are 0 to 6, so these are the nearest ones outside at
  // either end. The window must stay on record 6.
  for (const char* outside : {"-1", "7"}) {
    w.Text33.SetText(outside);
    s->Click(w.Command5);
    EXPECT_EQ(ShownRecord, 6) << outside;
  }
}

TEST_F(EditorSession, SavingAppliesTheFuelRuleAndRefusesBadBoxes) {
  StartEditor();
  OpenEquipment(equipment);
  Form1& w = MainWindow();
  w.Text33.SetText("1");
  s->Click(w.Command5);
  // Field 18 is the maximum fuel and field 17 the fuel used. A record that uses 8 with a maximum
  // of 0 is not stored as typed: the maximum becomes 24, three times the use.
  w.Text1(18).SetText("0");
  w.Text1(17).SetText("8");
  s->Click(w.Command3);
  EXPECT_EQ(ReadPair(Eqp())[1].f[18], 24);

  const std::string before = ReadBytes(Eqp());
  // Fields are signed 16-bit values with 32767 as the highest, so 40000 cannot be stored. The
  // whole record is refused, not just this box, and the message names the box by its caption.
  w.Text1(5).SetText("40000");
  s->Click(w.Command3);
  EXPECT_EQ(ReadBytes(Eqp()), before);
  EXPECT_NE(s->MessageTexts().back().find("Naval Attack"), std::string::npos);
}

// The weapon range, the spotting value and the maximum fuel are counted in hexes by the
// game, which takes 0 to 8190 of them (the farthest hexes of its largest map): a box
// beyond that is refused as a box beyond 16 bits is, and the file is not touched.
TEST_F(EditorSession, SavingRefusesAValueTheGameCountsInHexesBeyondItsLimits) {
  StartEditor();
  OpenEquipment(equipment);
  Form1& w = MainWindow();
  w.Text33.SetText("1");
  s->Click(w.Command5);
  struct Case {
    int box;
    const char* caption;
    const char* value;
    bool saved;
  } const cases[] = {
      {13, "Weapon Range", "8191", false}, {13, "Weapon Range", "-1", false},
      {13, "Weapon Range", "8190", true},  {14, "Spotting Value", "30000", false},
      {14, "Spotting Value", "-4", false}, {14, "Spotting Value", "3", true},
      {18, "Max Fuel", "9000", false},     {18, "Max Fuel", "8190", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.caption) + " " + c.value);
    // Taken anew for each case, because the accepted cases before it have changed the file.
    const std::string before = ReadBytes(Eqp());
    s->ClearRecords();
    w.Text1(c.box).SetText(c.value);
    s->Click(w.Command3);
    if (c.saved) {
      EXPECT_EQ(ReadPair(Eqp())[1].f[c.box], std::stoi(c.value));
      continue;
    }
    EXPECT_EQ(ReadBytes(Eqp()), before);
    ASSERT_FALSE(s->MessageTexts().empty());
    EXPECT_EQ(s->MessageTexts().back(),
              std::string("The box \"") + c.caption +
                  "\" must hold a number from 0 to 8190.\rThe record was not saved.");
    // The refused value is still in the box. Unless a valid one replaces it, the next case, which
    // may test another box, would be refused because of this one.
    w.Text1(c.box).SetText("1");
  }
}

TEST_F(EditorSession, WarnsOfAirUnitsWithoutAirModeAndCarriersWithoutCapacity) {
  auto recs = SampleRecords();
  recs[1].f[15] = 1;
  recs[1].f[16] = 2;
  recs[4].f[41] = 0;
  WritePair(recs);
  StartEditor();
  OpenEquipment(equipment);
  // Drops what was recorded while starting and opening, so that the count of one below belongs to
  // the step to record 1 alone.
  s->ClearRecords();
  Form1& w = MainWindow();
  s->Click(w.Command1);
  ASSERT_EQ(s->MessageTexts().size(), 1u);
  EXPECT_EQ(s->MessageTexts()[0], "Record number  1\rAir Unit with non-Air movemode ?");
  w.Text33.SetText("4");
  s->Click(w.Command5);
  EXPECT_EQ(s->MessageTexts().back(), "CV with Zero aircraft capacity ?");
}

TEST_F(EditorSession, OpeningChangesNothingAndRepairsReachTheFileWithTheWrittenRecord) {
  auto recs = SampleRecords();
  // Three kinds of damage: a user nation without an origin, a name filled up with zero bytes
  // instead of blanks, and a name of zero bytes only. The first two are repaired when read; the
  // last is kept as it is.
  recs[2].f[45] = 0;
  recs[3].name = std::string("Tiger") + std::string(15, '\0');
  recs[4].name = std::string(20, '\0');
  WritePair(recs);
  const std::string records = ReadBytes(Eqp());
  const std::string names = ReadBytes(Names());
  StartEditor();
  OpenEquipment(equipment);
  Form1& w = MainWindow();
  s->ClickMenu(w.mListUnits);
  EXPECT_EQ(ReadBytes(Eqp()), records);
  EXPECT_EQ(ReadBytes(Names()), names);
  // The unit list and the window show the repaired record.
  EXPECT_EQ(UnitListWindow().List1.List(3), "Tiger               ");
  EXPECT_EQ(UnitListWindow().List1.List(4), std::string(20, '\0'));
  w.Text33.SetText("2");
  s->Click(w.Command5);
  // The missing origin is shown as the user nation, though the file still holds 0 until the record
  // is written.
  EXPECT_EQ(w.List4.ListIndex(), w.List1.ListIndex());
  EXPECT_EQ(ReadBytes(Eqp()), records);
  // Writing a record takes its repairs to the file.
  s->PressKey(w, ui::vbKeyF5);
  w.Text33.SetText("3");
  s->Click(w.Command5);
  s->PressKey(w, ui::vbKeyF5);
  const auto stored = ReadPair(Eqp());
  EXPECT_EQ(stored[2].f[45], 2);
  EXPECT_EQ(stored[3].name, "Tiger               ");
  EXPECT_EQ(stored[4].name, std::string(20, '\0'));
}

TEST_F(EditorSession, AMissingOrShortNamesFileIsCreatedOrReadWithBlanks) {
  const auto recs = SampleRecords();
  struct Case {
    const char* what;
    bool namesFile;
    std::string names;
  };
  // Names take 20 bytes each, so 70 bytes hold the names of records 0 to 2 and half of record 3's.
  // The name of record 5 would start at byte 100, past the end, and reads as blanks.
  for (const Case& c : {Case{"missing", false, ""}, Case{"short", true, NamesBytes(recs).substr(0, 70)}}) {
    const auto folder = root / "names" / c.what / "equipment";
    WriteBytes(folder / "trzeqp.eqp", RecordsBytes(recs));
    if (c.namesFile) WriteBytes(folder / "trzeqp.txt", c.names);
    StartEditor();
    s->ClearRecords();
    OpenEquipment(folder);
    for (const std::string& m : s->MessageTexts())
      EXPECT_EQ(m.find("not opened"), std::string::npos) << c.what << ": " << m;
    EXPECT_EQ(EqpFile, (folder / "trzeqp.eqp").string()) << c.what;
    EXPECT_EQ(LastRec, 5) << c.what;
    ASSERT_TRUE(std::filesystem::exists(folder / "trzeqp.txt")) << c.what;
    // A missing file is created empty and a short one keeps its 70 bytes: opening does not fill
    // either up to the number of records.
    EXPECT_EQ(ReadBytes(folder / "trzeqp.txt"), c.names) << c.what;
    // Record 3 has 10 of its 20 characters in the short file, the rest read as blanks.
    Form1& w = MainWindow();
    w.Text33.SetText("3");
    s->Click(w.Command5);
    const std::string expected = c.namesFile ? "Alpini              " : std::string(20, ' ');
    EXPECT_EQ(w.Text1(0).Text(), expected) << c.what;
    w.Text33.SetText("5");
    s->Click(w.Command5);
    EXPECT_EQ(w.Text1(0).Text(), std::string(20, ' ')) << c.what;
  }
}

TEST_F(EditorSession, RefusesBrokenPairsWithAMessageAndChangesNothing) {
  StartEditor();
  // A good set is opened first so that there is something to keep: after each refusal EqpFile must
  // still name this file.
  OpenEquipment(equipment);
  const auto goodFolder = equipment;

  struct Case {
    const char* what;
    std::string records;
    std::string names;
    const char* message;
  };
  const auto recs = SampleRecords();
  // Six records are 552 bytes; with three more the length is no longer a multiple of 92.
  const std::vector<Case> cases = {
      {"short records file", RecordsBytes(recs) + "abc", NamesBytes(recs), "not a whole number"},
  };
  for (const Case& c : cases) {
    const auto folder = root / "broken" / c.what / "equipment";
    WriteBytes(folder / "trzeqp.eqp", c.records);
    WriteBytes(folder / "trzeqp.txt", c.names);
    s->ClearRecords();
    OpenEquipment(folder);
    ASSERT_FALSE(s->MessageTexts().empty()) << c.what;
    EXPECT_NE(s->MessageTexts().back().find(c.message), std::string::npos)
        << c.what << ": " << s->MessageTexts().back();
    EXPECT_EQ(ReadBytes(folder / "trzeqp.eqp"), c.records) << c.what;
    EXPECT_EQ(ReadBytes(folder / "trzeqp.txt"), c.names) << c.what;
    EXPECT_EQ(EqpFile, (goodFolder / "trzeqp.eqp").string()) << c.what;
  }
}

TEST_F(EditorSession, UnitListFollowsAndFindsRecords) {
  StartEditor();
  OpenEquipment(equipment);
  Form1& w = MainWindow();
  s->ClickMenu(w.mListUnits);
  Form4& list = UnitListWindow();
  ASSERT_EQ(list.List1.ListCount(), 6);
  EXPECT_EQ(list.List1.ListIndex(), 0);
  s->Select(list.List1, 3);
  EXPECT_EQ(RecNum, 3);
  EXPECT_EQ(w.Text1(0).Text(), "Alpini              ");
  // The search ignores case, so "jae" followed by Enter finds "Jaeger", and the main window moves
  // to record 5 with it.
  s->Type(list.Text1, "jae\r");
  EXPECT_EQ(RecNum, 5);
  s->Click(w.Command2);
  EXPECT_EQ(list.List1.ListIndex(), 4);
}

TEST(UnitListSearch, FollowsTheFourPasses) {
  const std::vector<std::string> entries = {"Tiger I", "Panther", "Tiger II"};
  struct Case {
    int selected;
    const char* text;
    int expected;
  };
  // From entry 0 "tiger" goes on to entry 2, but from entry 2 it stays there and does not return
  // to entry 0. "ant" is found inside "Panther", an empty text gives entry 1 from both ends, a
  // text found nowhere gives -1, and a selection of -1 means that none is selected.
  for (const Case& c : {Case{0, "tiger", 2}, Case{2, "tiger", 2}, Case{0, "ant", 1},
                        Case{0, "", 1}, Case{2, "", 1}, Case{1, "zzz", -1}, Case{-1, "tig", 0}})
    EXPECT_EQ(FindUnitEntry(entries, c.selected, c.text), c.expected)
        << c.selected << " " << c.text;
}

TEST_F(EditorSession, CopyAndPasteGoThroughTheCopyFile) {
  StartEditor();
  OpenEquipment(equipment);
  Form1& w = MainWindow();
  s->ClickMenu(w.Edit_Paste);  // nothing copied yet
  EXPECT_EQ(w.Text1(0).Text(), "");
  EXPECT_EQ(w.Text1(2).Text(), " 0");
  w.Text33.SetText("2");
  s->Click(w.Command5);
  w.Text1(2).SetText("99");  // typed, not written: not copied
  s->ClickMenu(w.Edit_Copy);
  // The copy file holds one record and its name: 92 + 20 = 112 bytes.
  EXPECT_EQ(ReadBytes(root / "eqprec.tmp").size(), 112u);
  w.Text33.SetText("3");
  s->Click(w.Command5);
  s->ClickMenu(w.Edit_Paste);
  EXPECT_EQ(w.Text1(0).Text(), "Panzer III          ");
  // The stored 6 comes back, not the 99 typed before copying.
  EXPECT_EQ(w.Text1(2).Text(), " 6");
  EXPECT_EQ(w.Text1(1).Text(), " 2");
  s->Close(w);
  EXPECT_FALSE(std::filesystem::exists(root / "eqprec.tmp"));
}

}  // namespace
}  // namespace equipeditor::testing
