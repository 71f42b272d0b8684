// The fuel check, packing, unit cost figures, the older layout, the text report and the
// .kwf import.

#include <gtest/gtest.h>

#include "editor_fixture.h"
#include "equipeditor/editor_commands.h"
#include "equipeditor/equipment_file.h"
#include "equipeditor/kwf_import.h"
#include "equipeditor/main_window.h"
#include "equipeditor/text_report.h"
#include "equipeditor/unit_cost.h"

namespace equipeditor::testing {
namespace {

using Maintenance = EditorTest;

TEST_F(Maintenance, FuelCheckStopsAtTheFirstContradictionAndGivesAirUnitsPassengers) {
  auto recs = SampleRecords();
  recs[1].f[15] = 1;  // air unit before the contradiction: passenger type 1
  recs[1].f[16] = 5;
  recs[3].f[18] = 0;  // uses fuel without a maximum
  recs[5].f[15] = 1;  // after it: untouched
  recs[5].f[16] = 5;
  recs[3].f[44] = 12;  // a nation above the count survives the check
  WritePair(recs);
  StartEditor();
  OpenEquipment(equipment);
  s->ClearRecords();
  s->ClickMenu(MainWindow().mCheckStuff);
  ASSERT_EQ(s->MessageTexts().size(), 1u);
  EXPECT_EQ(s->MessageTexts()[0], "Unit  3 uses fuel but has no max fuel setting.");
  EXPECT_EQ(ShownRecord, 3);
  const auto stored = ReadPair(Eqp());
  EXPECT_EQ(stored[1].f[30], 1);
  EXPECT_EQ(stored[5].f[30], 0);
  EXPECT_EQ(stored[3].f[44], 12);
}

// The check also names the first record holding a value the game counts in hexes beyond
// the limits it takes (a file made by hand or by an older editor), and changes nothing.
TEST_F(Maintenance, TheCheckNamesARecordBeyondTheGamesLimits) {
  struct Case {
    int field;
    int value;
    const char* message;
  } const cases[] = {
      {14, 9000, "Unit  2: \"Spotting Value\" holds 9000; the game takes 0 to 8190."},
      {13, -1, "Unit  2: \"Weapon Range\" holds-1; the game takes 0 to 8190."},
      {18, 8191, "Unit  2: \"Max Fuel\" holds 8191; the game takes 0 to 8190."},
  };
  StartEditor();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    auto recs = SampleRecords();
    recs[2].f[c.field] = static_cast<int16_t>(c.value);
    WritePair(recs);
    OpenEquipment(equipment);
    const std::string before = ReadBytes(Eqp());
    s->ClearRecords();
    s->ClickMenu(MainWindow().mCheckStuff);
    ASSERT_EQ(s->MessageTexts().size(), 1u);
    EXPECT_EQ(s->MessageTexts()[0], c.message);
    EXPECT_EQ(ShownRecord, 2);
    EXPECT_EQ(ReadBytes(Eqp()), before);
  }
}

TEST_F(Maintenance, PackDropsRecordsNamedDelete) {
  std::vector<Rec> recs;
  for (int r = 0; r < 10; ++r) {
    Rec rec;
    rec.name = "Unit " + std::to_string(r);
    rec.f[2] = static_cast<int16_t>(r);
    recs.push_back(rec);
  }
  recs[3].name = "Delete";
  recs[7].name = "Deleted too";
  recs[8].name = "delete kept";
  WritePair(recs);
  StartEditor();
  OpenEquipment(equipment);
  const std::string before = ReadBytes(Eqp());
  s->ClickMenu(MainWindow().mPack);
  EXPECT_EQ(ReadBytes(root / "new.eqp").size(), 8u * 92);
  EXPECT_EQ(ReadBytes(root / "new.txt").size(), 8u * 20);
  const auto packed = ReadPair(root / "new.eqp");
  EXPECT_EQ(packed[3].f[2], 4);
  EXPECT_EQ(packed[6].name, "delete kept         ");
  EXPECT_EQ(ReadBytes(Eqp()), before);
  EXPECT_EQ(s->MessageTexts().back(), "\\new.eqp\r created.");
}

Array<int16_t> Fields(std::initializer_list<std::pair<int, int>> values) {
  Array<int16_t> f{platform::basic::Dim(kLastField)};
  for (auto [k, v] : values) f(k) = static_cast<int16_t>(v);
  return f;
}

TEST(UnitCost, FollowsTheFormula) {
  UnitCostAverages avg;
  avg.a[2] = 10;
  avg.a[3] = 10;
  avg.a[4] = 5;
  avg.a[5] = 5;
  avg.c = 4;
  EXPECT_EQ(UnitCost(Fields({{2, 10}, {3, 10}}), avg, false), 1);  // l = 40, q = 3, p = 36
  // l = 18 rounds up to 24: cost 1; with an engineer value 48 more: cost 3.
  EXPECT_EQ(UnitCost(Fields({{6, 18}}), avg, false), 1);
  EXPECT_EQ(UnitCost(Fields({{6, 18}, {36, 1}}), avg, false), 3);
  // A carrier without capacity: 1, with bridging 1, with an engineer 2, with both 3.
  const auto cv = Fields({{1, 14}, {2, 30}, {17, 5}});
  EXPECT_EQ(UnitCost(cv, avg, false), 1);
  auto cvB = cv;
  cvB(35) = 1;
  EXPECT_EQ(UnitCost(cvB, avg, false), 1);
  auto cvE = cv;
  cvE(36) = 1;
  EXPECT_EQ(UnitCost(cvE, avg, false), 2);
  cvE(35) = 1;
  EXPECT_EQ(UnitCost(cvE, avg, false), 3);
  // l = round(.4) = 0, round(0 + 3 x .9) = 3, + f6 = 5, + floor(4 x (2 + 1.5 + 2)) = 27
  // (the fuel term), + f17 = 31, which rounds to 36: cost 1.
  const auto fuel = Fields({{2, 2}, {3, 3}, {6, 2}, {17, 4}});
  EXPECT_EQ(UnitCost(fuel, avg, true), 1);
  EXPECT_EQ(UnitCost(Fields({{2, 60}, {17, 4}}), avg, false), 15);  // 364 -> 360 -> 360 / 24
  // Averages of 0 leave their terms out instead of dividing by zero.
  EXPECT_EQ(UnitCost(Fields({{2, 60}}), UnitCostAverages{}, false), 1);
}

TEST(UnitCost, ExtremeFieldsGiveACappedCostWithoutOverflow) {
  // Factors at the ends of the 16-bit range against tiny averages: every term is far
  // beyond 32 bits, the cost stays within 1 to 1333.
  UnitCostAverages avg;
  for (int k = 1; k <= kLastField; ++k) avg.a[k] = 1;
  avg.c = 1;
  for (int value : {32767, -32768}) {
    for (int targetType : {0, 1, 2, 3}) {
      for (int unitClass : {10, 14}) {
        Array<int16_t> f{platform::basic::Dim(kLastField)};
        for (int k = 1; k <= kLastField; ++k) f(k) = static_cast<int16_t>(value);
        f(1) = static_cast<int16_t>(unitClass);
        f(9) = static_cast<int16_t>(targetType);
        for (bool fuel : {false, true}) {
          const int cost = UnitCost(f, avg, fuel);
          EXPECT_GE(cost, 1);
          EXPECT_LE(cost, 1333);
        }
      }
    }
  }
  // The averages of a file of extreme records stay 16-bit values.
  std::vector<Array<int16_t>> records(3, Fields({{2, 32767}, {3, -32768}, {6, 32767}, {9, 1}}));
  const UnitCostAverages big = ComputeAverages(records);
  EXPECT_EQ(big.a[2], 32767);
  EXPECT_EQ(big.a[3], -32768);
  EXPECT_EQ(big.c, 32767);
}

TEST_F(Maintenance, FigureUnitCostWritesAveragesAndCostsOnly) {
  auto recs = SampleRecords();
  recs[3].f[44] = 12;  // kept: only field 22 of a record changes
  WritePair(recs);
  StartEditor();
  OpenEquipment(equipment);
  s->ClickMenu(MainWindow().mAverageFactors);
  EXPECT_EQ(s->MessageTexts().back(), "new unit cost applied.");
  const auto stored = ReadPair(Eqp());
  EXPECT_EQ(stored[0].f[2], 6);       // average soft attack
  EXPECT_EQ(stored[0].f[22], 0);      // record 0 is never priced
  EXPECT_EQ(stored[0].f[28], 1939);   // fields 20-30 keep record 0's values
  EXPECT_EQ(stored[3].f[44], 12);
  for (int r = 1; r <= 5; ++r) {
    auto expected = recs[r];
    expected.f[22] = stored[r].f[22];
    EXPECT_EQ(stored[r].f, expected.f) << r;
    EXPECT_GE(stored[r].f[22], 1) << r;
  }
  // Running it again gives the same costs.
  s->ClickMenu(MainWindow().mAverageFactors);
  EXPECT_EQ(ReadPair(Eqp())[2].f[22], stored[2].f[22]);
}

TEST_F(Maintenance, OlderLayoutExportMatchesTheHandMadeFile) {
  auto recs = SampleRecords();
  recs[2].f[23] = 600;
  recs[2].f[7] = 300;
  recs[2].f[31] = 1004;
  recs[2].f[44] = recs[2].f[45] = 2;
  WritePair(recs);
  StartEditor();
  OpenEquipment(equipment);
  Form1& w = MainWindow();
  w.Text33.SetText("2");
  s->Click(w.Command5);
  s->Click(w.Command10);
  std::string expected = std::string(2, '\0') + "Panzer III          ";
  const int bytes[30] = {2, 6, 4, 0, 0, 5, 44, 0, 0, 0, 0, 0, 0, 0, 0,
                         1, 6, 18, 0, 0, 0, 12, 90, 2, 0, 0, 3, 39, 45, 0};
  for (int b : bytes) expected.push_back(static_cast<char>(b));
  EXPECT_EQ(ReadBytes(root / "tankgear.eqp"), expected);
  std::string ext;
  for (int k = 31; k <= 45; ++k) {
    const int v = k == 31 ? 1004 : (k >= 44 ? 2 : 0);
    ext.push_back(static_cast<char>(v & 0xFF));
    ext.push_back(static_cast<char>(v >> 8));
  }
  EXPECT_EQ(ReadBytes(root / "tankgear.ext"), ext);

  s->Click(w.Command12);  // every record appended after it
  EXPECT_EQ(ReadBytes(root / "tankgear.eqp").size(), 2u + 7 * 50);
  EXPECT_EQ(ReadBytes(root / "tankgear.ext").size(), 7u * 30);
}

TEST(OlderLayout, DefaultSoundTables) {
  EXPECT_EQ(MoveSoundFor(6, 11, 0), 1262);
  EXPECT_EQ(MoveSoundFor(3, 15, 1), 1002);
  EXPECT_EQ(MoveSoundFor(3, 1, 3), 1001);
  EXPECT_EQ(MoveSoundFor(3, 1, 4), 1002);
  EXPECT_EQ(MoveSoundFor(5, 3, 4), 0);
  EXPECT_EQ(MoveSoundFor(8, 1, 4), 0);
  int g = 0, a = 0, n = 0;
  AttackSoundsFor(11, g, a, n);
  EXPECT_EQ(std::vector<int>({g, a, n}), std::vector<int>({2072, 2072, 2041}));
  AttackSoundsFor(18, g, a, n);
  EXPECT_EQ(std::vector<int>({g, a, n}), std::vector<int>({0, 0, 0}));
}

TEST_F(Maintenance, TextReportMatchesTheHandMadeFile) {
  auto recs = SampleRecords();
  recs.resize(3);
  recs[2].f[23] = 45;
  recs[2].f[24] = 1;
  recs[1].f[20] = -3;
  WritePair(recs);
  StartEditor();
  OpenEquipment(equipment);
  SaveTextReport();
  const std::string expected =
      "\" rec: name                :clss:sa: ha: aa: na: gd: ad: cd: tt:bmb: x1:ini: wr:rcn:s/a:"
      "mvm:mva:mfl:mxa: x2: x3:cst:img1:img2: x5: rm: ry: ly:pass:\"\r\n"
      "\"    1:Rifle Coy           :  1:  6:  4:  0:  0:  5:  0:  0:  0:  0:  0:  0:  0:  0:  0:"
      "  1:  6: 18:  0: -3:  0:  5:   17:  0:  0:  3:939:945:  0:\"\r\n"
      "\"    2:Panzer III          :  2:  6:  4:  0:  0:  5:  0:  0:  0:  0:  0:  0:  0:  0:  0:"
      "  1:  6: 18:  0:  0:  0: 12:  300:  0:  0:  3:939:945:  0:\"\r\n";
  EXPECT_EQ(ReadBytes(root / "tankgear.txt"), expected);
  EXPECT_EQ(ReportLine(1, std::string(20, 'x'), Fields({})).size(), 145u);
  EXPECT_EQ(s->MessageTexts().back(), "'\\tankgear.txt' created.");
}

TEST_F(Maintenance, KwfImportMatchesTheHandMadeFile) {
  // Two unit types: a tank and a fighter (icon 300, price 155, fuel 400).
  WriteBytes(root / "lists" / "units.kwf",
             "1,\"Panzer IV, Ausf. H\",2,7,8,0,0,9,1,4,1,3,1,2,1,6,40,20,150,254,0,4,39,45,0,"
             "x,x,x,x,x,x,x,x\r\n"
             "2,Bf 109,8,2,1,9,0,4,6,2,5,4,0,3,2,12,400,6,155,300,999,1,40,45,3,"
             "0,0,0,0,0,0,0,0\r\n");
  StartEditor();
  LoadThroughFileOpen(".kwf", root / "lists", "units.kwf");
  std::vector<Rec> expected(2);
  expected[0].name = "Panzer IV, Ausf. H";
  for (auto [k, v] : {std::pair{1, 2}, {2, 7}, {3, 8}, {6, 9}, {7, 1}, {8, 4}, {16, 1},
                      {12, 3}, {13, 1}, {14, 2}, {9, 1}, {17, 6}, {18, 40}, {19, 20}, {22, 12},
                      {23, 254}, {27, 4}, {28, 1939}, {29, 1945}})
    expected[0].f[k] = static_cast<int16_t>(v);
  expected[1].name = "Bf 109";
  for (auto [k, v] : {std::pair{1, 8}, {2, 2}, {3, 1}, {4, 9}, {6, 4}, {7, 6}, {8, 2}, {16, 5},
                      {12, 4}, {14, 3}, {9, 2}, {17, 12}, {18, 255}, {19, 6}, {22, 12},
                      {23, 300}, {25, 255}, {27, 1}, {28, 1940}, {29, 1945}, {10, 3}})
    expected[1].f[k] = static_cast<int16_t>(v);
  EXPECT_EQ(ReadBytes(root / "neweqp.eqp"), RecordsBytes(expected));
  EXPECT_EQ(ReadBytes(root / "neweqp.txt"), NamesBytes(expected));
  EXPECT_EQ(MainWindow().Text1(0).Text(), "Panzer IV, Ausf. H  ");
  EXPECT_EQ(LastRec, 1);

  // A list that ends inside a unit type writes nothing.
  WriteBytes(root / "lists" / "short.kwf", "1,Half,2,3\r\n");
  std::filesystem::remove(root / "neweqp.eqp");
  s->ClearRecords();
  LoadThroughFileOpen(".kwf", root / "lists", "short.kwf");
  EXPECT_NE(s->MessageTexts().at(0).find("ends inside the unit type 1"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(root / "neweqp.eqp"));
}

TEST(KwfImport, PriceAndIconRules) {
  std::vector<std::string> items(33, "0");
  items[1] = "Name";
  for (auto [price, cost] : {std::pair{150, 12}, {155, 12}, {156, 13}}) {
    items[18] = std::to_string(price);
    EXPECT_EQ(ConvertKwfGroup(items).fields(22), cost) << price;
  }
  items[16] = "400";
  EXPECT_EQ(ConvertKwfGroup(items).fields(18), 255);
  items[19] = "255";
  EXPECT_EQ(ConvertKwfGroup(items).fields(23), 255);
  EXPECT_EQ(ConvertKwfGroup(items).fields(24), 0);
  // The values the game counts in hexes come within the limits it takes.
  items[12] = "30000";
  items[13] = "-2";
  EXPECT_EQ(ConvertKwfGroup(items).fields(13), 8190);
  EXPECT_EQ(ConvertKwfGroup(items).fields(14), 0);
  items[13] = "40";
  EXPECT_EQ(ConvertKwfGroup(items).fields(14), 40);
}

}  // namespace
}  // namespace equipeditor::testing
