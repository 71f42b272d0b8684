// The CSV export and import: the format, the round trip and bad input.

#include <gtest/gtest.h>

#include "editor_fixture.h"
#include "equipeditor/editor_commands.h"
#include "equipeditor/equipment_file.h"
#include "equipeditor/main_window.h"
#include "platform/basic/strings.h"

namespace equipeditor::testing {
namespace {

using Csv = EditorTest;

TEST_F(Csv, ExportWritesTheHeaderAndOneLinePerRecord) {
  StartEditor();
  OpenEquipment(equipment);
  MakeCSV();
  const std::string csv = ReadBytes(root / "trzeqp.csv");
  // The header line ends in a lone CR, while the record lines end in CR and LF.
  const std::string header =
      "rec, name,class,soft_attack,hard_attack,air_attack,naval_attack,ground_def,air_def,"
      "close_def,target_type,bomb_load,LT_Supp,initiative,weapon_range,spotting,surface_or_air,"
      "move_mode,move_rate,max_fuel,max_ammo,ASW_value,Reserved01,cost,img1,spare,animation,"
      "reserved02,rel_Month,rel_Year,last_Year,passenger_type,mv_snd,ga_snd,aa_snd,na_snd,"
      "bridging,eng,sea_mines, xAD, xTile,BigIcon,cap,nav_air,size_mod,N1,N2,Nation1,Nation2,"
      "LG_Count\r";
  // Stops the test on a mismatch, because the next check cuts the text at the header's length.
  ASSERT_EQ(csv.substr(0, header.size()), header);
  // This is record 0 of SampleRecords: numbers carry a leading blank, the name does not, and
  // nation 0 is written as "any".
  const std::string first =
      " 0,Averages, 0, 6, 4, 0, 0, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 6, 18, 0, 0, 0, 0, 0, 0, 0,"
      " 0, 3, 1939, 1945, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,any,any\r\n";
  EXPECT_EQ(csv.substr(header.size(), first.size()), first);
  EXPECT_NE(csv.find(" 2,Panzer III, 2,"), std::string::npos);
  EXPECT_NE(csv.find(", 2, 2,Germany,Germany\r\n"), std::string::npos);
  EXPECT_EQ(s->MessageTexts().back(), "file saved as \\trzeqp.csv");
}

TEST_F(Csv, ExportThenImportGivesBackTheSamePair) {
  auto recs = SampleRecords();
  // The changed records hold values a text format could easily damage: a negative number, a comma,
  // leading blanks and a name that fills all 20 characters.
  recs[1].f[20] = -7;
  recs[2].name = "Pz, IV Ausf. G";    // a comma in the name
  recs[3].name = "  Alpini";          // leading blanks
  recs[5].name = "ExactlyTwentyChars!!";
  WritePair(recs);
  StartEditor();
  OpenEquipment(equipment);
  MakeCSV();
  ImportCSVFile((root / "trzeqp.csv").string());
  // The import writes a new pair, neweqp, whose bytes must equal those the test started from; that
  // pair then becomes the open one.
  EXPECT_EQ(ReadBytes(root / "neweqp.eqp"), RecordsBytes(recs));
  EXPECT_EQ(ReadBytes(root / "neweqp.txt"), NamesBytes(recs));
  EXPECT_EQ(DisplayPath(EqpFile), "\\neweqp.eqp");
  EXPECT_EQ(LastRec, 5);
}

TEST_F(Csv, ExportFollowsTheClassFilterAndWarnsOfQuotes) {
  auto recs = SampleRecords();
  recs[2].name = "Big \"Bertha\"";
  WritePair(recs);
  StartEditor();
  OpenEquipment(equipment);
  // Records 1, 3 and 5 are of class 1, which with the header makes the four lines expected below.
  ClassFilter = 1;
  // Drops the messages given while opening, so the warning is the first one left.
  s->ClearRecords();
  MakeCSV();
  const auto lines = platform::basic::SplitLines(ReadBytes(root / "trzeqp.csv"));
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[1].substr(0, 5), " 1,Ri");
  EXPECT_EQ(lines[3].substr(0, 5), " 5,Ja");
  // The warning names record 2 although its class, 2, keeps it out of the exported lines.
  EXPECT_EQ(s->MessageTexts().at(0),
            "Warning !\rDouble Quote (\") character in unit name.\rRecord # 2: 'Big \"Bertha\"'.");
}

TEST_F(Csv, ImportRefusesBadInputAndWritesNothing) {
  StartEditor();
  OpenEquipment(equipment);
  MakeCSV();
  const std::string good = ReadBytes(root / "trzeqp.csv");
  const std::string openBefore = ReadBytes(Eqp());

  struct Case {
    const char* what;
    std::string from;
    std::string to;
    const char* message;
  };
  for (const Case& c : {Case{"missing column", ", 6, 4, 0,", ", 6, 4,", "holds 48 items"},
                        Case{"not a number", " 6, 4, 0, 0, 5,", " 6, x4, 0, 0, 5,", "'x4' is not a number"},
                        Case{"out of range", " 6, 4, 0, 0, 5,", " 6, 99999, 0, 0, 5,", "'99999'"},
                        Case{"beyond the game's limits", " 1, 6, 18,", " 1, 6, 9000,",
                             "column 20: Max Fuel 9000 is outside 0 to 8190, the values the game takes."}}) {
    std::string bad = good;
    const auto at = bad.find(c.from);
    ASSERT_NE(at, std::string::npos) << c.what;
    bad.replace(at, c.from.size(), c.to);
    WriteBytes(root / "in" / "bad.csv", bad);
    s->ClearRecords();
    LoadThroughFileOpen(".csv", root / "in", "bad.csv");
    ASSERT_EQ(s->MessageTexts().size(), 1u) << c.what;
    EXPECT_NE(s->MessageTexts()[0].find(c.message), std::string::npos)
        << c.what << ": " << s->MessageTexts()[0];
    EXPECT_NE(s->MessageTexts()[0].find("line 2"), std::string::npos) << c.what;
    // A refused import leaves no new pair behind, and the old pair stays open with its bytes
    // unchanged.
    EXPECT_FALSE(std::filesystem::exists(root / "neweqp.eqp")) << c.what;
    EXPECT_EQ(EqpFile, (equipment / "trzeqp.eqp").string()) << c.what;
    EXPECT_EQ(ReadBytes(Eqp()), openBefore) << c.what;
  }
}

// No equipment file is opened first, so the import has to load a nation set itself and takes the
// default one, the three nations written by SetUp. The header here names just two columns, and the
// import still accepts the full record line.
TEST_F(Csv, ImportWithoutNationsLoadsTheDefaultSet) {
  StartEditor();
  WriteBytes(root / "in" / "one.csv",
             "rec,name\r 0,Tank, 2, 1, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 3, 9, 0, 0, 0,"
             " 4, 2, 0, 0, 0, 1, 1940, 1945, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 2,"
             "Germany,Germany\r\n");
  LoadThroughFileOpen(".csv", root / "in", "one.csv");
  const auto texts = s->MessageTexts();
  ASSERT_GE(texts.size(), 2u);
  EXPECT_EQ(texts[1], "Using \\default\\nations\\nations.txt nations file.");
  EXPECT_EQ(EqpNationCount, 3);
  const auto recs = ReadPair(root / "neweqp.eqp");
  ASSERT_EQ(recs.size(), 1u);
  EXPECT_EQ(recs[0].name, "Tank                ");
  EXPECT_EQ(recs[0].f[28], 1940);
  EXPECT_EQ(recs[0].f[44], 2);
  EXPECT_EQ(MainWindow().Text1(0).Text(), "Tank                ");
}

}  // namespace
}  // namespace equipeditor::testing

namespace equipeditor::testing {
namespace {

// The sample installation's own equipment set survives the round trip too.
TEST_F(Csv, TheSampleSetRoundTrips) {
  const std::filesystem::path sample = std::filesystem::path(TRZ_INSTALL_DIR) / "default";
  if (!std::filesystem::exists(sample / "equipment" / "trzeqp.eqp"))
    GTEST_SKIP() << "the sample installation has not been generated";
  // The small set made by SetUp gives way to the sample before the editor starts.
  std::filesystem::remove_all(root / "default");
  std::filesystem::copy(sample, root / "default", std::filesystem::copy_options::recursive);
  StartEditor();
  OpenEquipment(equipment);
  // Taken before the export, as the reference for the imported pair.
  const std::string records = ReadBytes(Eqp());
  const std::string names = ReadBytes(Names());
  MakeCSV();
  ImportCSVFile((root / "trzeqp.csv").string());
  EXPECT_EQ(ReadBytes(root / "neweqp.eqp"), records);
  EXPECT_EQ(ReadBytes(root / "neweqp.txt"), names);
}

}  // namespace
}  // namespace equipeditor::testing
