// Maps from elsewhere: the older headerless map layout and a KW set with its scenario,
// from hand-made files, converted field by field into the map and the order of battle.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mapeditor/document/editor_state.h"
#include "mapeditor/document/hex_names.h"
#include "mapeditor/document/kw_scenario.h"
#include "mapeditor/document/kw_set_import.h"
#include "mapeditor/document/objective_list.h"
#include "mapeditor/document/old_map_layout.h"
#include "mapeditor/document/tile_metadata.h"
#include "mapeditor/windows/file_dialog.h"
#include "mapeditor/windows/new_map.h"
#include "mapeditor/windows/tests/editor_test.h"
#include "mapeditor/windows/tests/kw_fixture.h"
#include "mapeditor/windows/tile_palette.h"
#include "platform/basic/format.h"

namespace mapeditor::testing {
namespace {

// Checks conversions by writing small binary files into the test's own installation, opening most
// of them through the file dialog as a user would, and then reading the editor's global map state,
// its messages and the files it wrote. The fixture starts the editor first and then looks up one
// road, one plain and one city tile in the loaded tile metadata, so the cases depend on terrain
// kinds and not on fixed tile numbers. Failure cases put marks in the current map beforehand and
// expect them afterwards. Two plain tests call the decoding functions directly and need no editor.
class Imports : public EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    // Counting down lets the lowest matching number win, because each later match overwrites the
    // earlier one. A kind with no tile keeps its -1.
    for (int t = TileCount; t >= 0; --t) {
      if (RoadMarkOfTile(t) == 1 && TerrainOfTile(t) == kTerrainPlain) roadTile = t;
      if (RoadMarkOfTile(t) == 0 && TerrainOfTile(t) == kTerrainPlain) plainTile = t;
      if (TerrainOfTile(t) == kTerrainCity) cityTile = t;
    }
    // A fatal failure in SetUp keeps the test body from running, so no case writes -1 as a tile
    // number.
    ASSERT_GE(roadTile, 0);
    ASSERT_GE(plainTile, 0);
    ASSERT_GE(cityTile, 0);
  }
  int roadTile = -1, plainTile = -1, cityTile = -1;
};

TEST_F(Imports, AnOlderLayoutMapOpensAndSavesInTheCurrentLayout) {
  // Two by two hexes: records (0,0), (0,1), (1,0), (1,1); 64 bytes in all.
  Bytes f;
  // The two numbers are the highest column and row, not counts: 1 and 1 mean two by two hexes.
  f.I16(1).I16(1);
  struct Hex {
    int terrain, sides, tile;
  };
  // Terrain and tile disagree on purpose. The second record says city (5) on a plain tile, and the
  // third says 3 on a road tile; both must end as plain, while the city still leaves its six links
  // behind.
  const Hex hexes[4] = {{1, 0, plainTile}, {5, 0, plainTile}, {3, 1, roadTile}, {1, 0, plainTile}};
  for (const Hex& h : hexes) {
    f.U8(h.terrain);
    for (int k = 0; k < 6; ++k) f.U8(h.sides);
    f.I16(h.tile);
  }
  // One pair for each hex, in the same column-first order as the records. The last pair, 0 and 3,
  // is a feature nobody owns, so only hex (1,0) reaches the objective table.
  const int owners[4][2] = {{0, 0}, {0, 0}, {2, 2}, {0, 3}};
  for (auto& o : owners) f.U8(o[0]).U8(o[1]);
  for (int d : {0, 4, 0, 0}) f.I16(d);
  for (int l : {1, 1, 1, 1}) f.I16(l);
  // 4 bytes of size, 4 records of 9 bytes, 8 bytes of owner pairs, then 8 each for deployment and
  // landmass: 4 + 36 + 8 + 8 + 8 = 64.
  ASSERT_EQ(f.b.size(), 64u);
  WriteBytes(root / "scenario" / "old.map", f.b);
  OpenMap(root / "scenario", "old.map");
  ASSERT_TRUE(s->MessageBoxes().empty()) << s->MessageTexts().front();
  EXPECT_EQ(MapFileName, "old.map");
  EXPECT_EQ(MapMaxCol, 1);
  EXPECT_EQ(MapMaxRow, 1);
  // A stored city gets six links, and every hex the terrain of its tile.
  for (int k = 1; k <= 6; ++k) EXPECT_EQ(HexLayers(0, 1, k), 1) << k;
  EXPECT_EQ(HexLayers(0, 1, 0), kTerrainPlain);
  EXPECT_EQ(HexLayers(1, 0, 0), kTerrainPlain);
  EXPECT_EQ(HexLayers(1, 0, 3), 1);
  EXPECT_EQ(HexTile(1, 0), roadTile);
  EXPECT_EQ(HexDeployment(0, 1), 4);
  EXPECT_EQ(HexLandmass(1, 1), 1);
  // The objective table is built from the features; a feature without owner goes.
  ASSERT_EQ(NumObjectives, 1);
  EXPECT_EQ(Objectives(1, 0), 1);
  EXPECT_EQ(Objectives(1, 1), 0);
  EXPECT_EQ(Objectives(1, 2), 2);
  EXPECT_EQ(HexOwner(1, 1, 1), 0);
  EXPECT_EQ(HexOriginalOwner(1, 0), 0);
  SaveAs(root / "scenario", "old.map");
  EXPECT_EQ(ReadBytes(root / "scenario" / "old.map").substr(0, 8), "Version ");

  // A file shorter than its size says is refused and the map stays.
  s->ClearRecords();
  // 40 bytes hold the size and all four hex records exactly, so the file breaks off where the
  // owner pairs should start.
  WriteBytes(root / "scenario" / "short.map", f.b.substr(0, 40));
  OpenMap(root / "scenario", "short.map");
  EXPECT_EQ(s->MessageBoxes().size(), 1u);
  EXPECT_EQ(MapFileName, "old.map");
  MapFileContents map;
  std::string error;
  // The first number reads as -1 in signed 16 bits, a size no map can have. The explicit length of
  // 4 is needed because the text contains a zero byte.
  EXPECT_FALSE(ParseOldMapFile(std::string("\xff\xff\x01\x00", 4), "x", map, error));
}

TEST(KWRoadByte, BitsGiveTheSidesAndEastWestGiveNone) {
  struct Case {
    int road;
    std::vector<int> sides;
  };
  // Bits 4 and 64 are the east-west ones, so 64 and 68 (64 + 4) give no side, and 255 gives six
  // sides from its other six bits.
  for (const Case& c : {Case{9, {1, 5}}, Case{0, {}}, Case{255, {1, 2, 3, 4, 5, 6}}, Case{64, {}},
                        Case{68, {}}, Case{128 + 32, {3, 4}}, Case{2 + 16, {2, 6}}}) {
    // The array starts uninitialised, so the decoder must also write the zeros for sides 1 to 6.
    // Slot 0 is not looked at.
    uint8_t sides[7];
    DecodeKWRoadByte(static_cast<uint8_t>(c.road), sides);
    std::vector<int> got;
    for (int k = 1; k <= 6; ++k)
      if (sides[k]) got.push_back(k);
    EXPECT_EQ(got, c.sides) << c.road;
  }
}

std::string ExpectedOob() {
  // Name and tile row come from the loaded nation set, so the expected text follows the sample
  // data. Nation 1 moves with side 1, nations 2 and 3 with side 2.
  auto nation = [](int n) {
    return std::to_string(n) + "," + NationName(n) + ",0," + (n == 1 ? "1" : "2") + "," +
           std::to_string(NationTileRow(n) + 1) + "\r";
  };
  // The mix of bare \r and \r\n is part of the expected bytes and must not be evened out. Names
  // fill 20 characters, and most single numbers keep a leading blank where a minus sign would
  // stand, as in " 100" against "-5".
  return "* number of sequences or sides\r2\r\n* sequence/side names\r" + NationName(1) + "\r\n" +
         NationName(2) + "\r\n* Total number of nations in the scenario\r3\r" +
         "* Nation Number-Nation name-production-move sequence-strength tile-id number\r" +
         nation(1) + nation(2) + nation(3) + "* number of starting units in scenario\r3\r\n" +
         "* unit name-mapx-mapy-strength-entrenchment-side-nation-unit type-experience-turn of "
         "entry-trans1-trans2\r"
         "Panzer IV           ,2,0,10,20,1,1,1,300,0,0,0\r\n"
         "ABCDEFGHIJKLMNOPQRST,1,0,8,0,2,2,2,100,0,5,6\r\n"
         "Infantry            ,2,1,9,0,1,1,0,0,0,0,0\r\n"
         "* Side 1 Nations Available\r\n 1, 0, 0, 0, 0, 0\r\n"
         "* Side 2 Nations Available\r\n 2, 3, 0, 0, 0, 0\r\n"
         "* 6 unknown bytes\r\n 1, 2, 3, 4, 5, 6\r\n"
         "* Side 1 max Core units\r\n 10\r\n* Side 1 max Aux units\r\n 5\r\n"
         "* Side 2 Max Core units\r\n 10\r\n* Side 2 max Aux units\r\n 2\r\n"
         "* Scenario Turns\r\n 20\r\n* Day Month Year\r\n 1, 9,1939\r\n"
         "* unknown byte\r\n 7\r\n* Days per turn\r\n 3\r\n"
         "* Side 1 prestige pool\r\n 100\r\n* Side 2 prestige pool\r\n-5\r\n"
         "* Side 1 prestige interval\r\n 2\r\n* Side 2 prestige interval\r\n 3\r\n"
         "* 4 unknown bytes\r\n 9, 8, 7, 6\r\n"
         "* Side 1 prestige\r\n 300\r\n* Side 2 prestige\r\n 200\r\n"
         "* Side 1 Air transport available\r\n 1\r\n* Side 2 Air transport available\r\n 2\r\n"
         "* Side 1 Naval transport available\r\n 3\r\n* Side 2 Naval transport available\r\n 4\r\n"
         "* 8 unknown bytes\r\n 11, 12, 13, 14, 15, 16, 17, 18\r\n"
         "* first turn multiplier\r1";
}

TEST_F(Imports, AKWSetBecomesAMapAndAnOrderOfBattle) {
  ASSERT_GE(NationCount, 3);
  const fs::path kw = root / "kw";
  // Hexes run row by row here: (0,0), (1,0), (0,1), (1,1). So road byte 64, owner 2 and the road
  // tile all belong to KW hex (1,0), which becomes (2,0) in the editor.
  WriteBytes(kw / "map07.set", KWMapFile(1, 1, {9, 64, 255, 0}, {0, 2, 0, 1},
                                         {plainTile, roadTile, cityTile, plainTile}));
  // Victory values pair up as (0,1) and (1,1); the 5 has no partner before the end mark. Unit
  // types count from 0 in the equipment file, so type 9 has no name among three and that unit is
  // left out. Entrenchment 2 and experience 3 of the first unit come out as 20 and 300.
  WriteBytes(kw / "game007.scn", KWScenarioFile(1, 2, 3, {0, 1, 1, 1, 5}, {{1, 0}, {0, 0}},
                                                {{1, 0, 1, 0, 1, 0, 10, 2, 3},
                                                 {2, 5, 2, 6, 0, 0, 8, 0, 1},
                                                 {0, 0, 1, 0, 1, 1, 9, 0, 0},
                                                 {9, 0, 1, 0, 1, 1, 9, 0, 0}}));
  WriteBytes(root / "data" / "tankgear.eqp",
             OlderEquipmentFile({"Infantry", "Panzer IV", "ABCDEFGHIJKLMNOPQRST"}));
  HexTile(5, 5) = 77;  // the old map goes
  ShowFileDialog(2, ".set");
  LoadSave& d = FileDialog();
  d.Dir1.SetPath(kw.string());
  d.Text1.SetText("map07.set");
  s->Click(d.Command1);
  const auto texts = s->MessageTexts();
  // The missing names file is only reported; the import still goes on to the end.
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0], "\\kw_files\\mapnames.str not found.");
  EXPECT_NE(texts[1].find("1 units of the KW scenario were left out"), std::string::npos);

  // KW's highest column is 1, and the added column 0 makes it 2. The row count does not change.
  ASSERT_EQ(MapMaxCol, 2);
  ASSERT_EQ(MapMaxRow, 1);
  // Column 0 repeats KW column 0; KW column c is column c + 1.
  for (int col : {0, 1}) {
    EXPECT_EQ(HexTile(col, 0), plainTile);
    EXPECT_EQ(HexTile(col, 1), cityTile);
    EXPECT_EQ(HexLayers(col, 1, 0), kTerrainCity);
    for (int k = 1; k <= 6; ++k) {
      EXPECT_EQ(HexLayers(col, 0, k), k == 1 || k == 5 ? 1 : 0) << col << "," << k;
      EXPECT_EQ(HexLayers(col, 1, k), 1) << col << "," << k;
    }
  }
  for (int k = 1; k <= 6; ++k) EXPECT_EQ(HexLayers(2, 0, k), 0) << "east-west bit";
  // The road tile stays although its road byte gave no links.
  EXPECT_EQ(HexTile(2, 0), roadTile);
  // Owners are secondary objectives, victory hexes primary; column 0 carries none.
  EXPECT_EQ(HexOwner(2, 0, 0), 2);
  EXPECT_EQ(HexOwner(2, 0, 1), kSecondaryObjective);
  EXPECT_EQ(HexOwner(2, 1, 0), 1);
  EXPECT_EQ(HexOwner(2, 1, 1), kPrimaryObjective);
  // A victory hex nobody owns loses its mark when the objective table is built.
  EXPECT_EQ(HexOwner(1, 1, 1), 0);
  for (int r = 0; r <= 1; ++r) {
    EXPECT_EQ(HexOwner(0, r, 0), 0);
    EXPECT_EQ(HexOwner(0, r, 1), 0);
    EXPECT_EQ(HexDeployment(0, r), 0);
  }
  // Deployment hexes take side 1's first nation, then the nation of a unit on them.
  EXPECT_EQ(HexDeployment(2, 0), 1);
  // The second unit, of nation 2, stands on KW hex (0,0), which is column 1 here.
  EXPECT_EQ(HexDeployment(1, 0), 2);
  EXPECT_EQ(HexDeployment(2, 1), 0);

  // The order of battle takes its name from the scenario file but goes to the program's folder,
  // not to the folder of the set.
  EXPECT_EQ(ImportedOOBPath, platform::files::AppPath() + "\\game007.oob");
  EXPECT_EQ(ReadBytes(root / "game007.oob"), ExpectedOob());
}

TEST_F(Imports, ADamagedOrIncompleteKWSetLeavesTheMap) {
  const fs::path kw = root / "kw";
  WriteBytes(root / "data" / "tankgear.eqp", OlderEquipmentFile({"Infantry"}));
  auto tryImport = [&](const std::string& name) {
    // Cleared on each try, so that the last message read afterwards belongs to this import.
    s->ClearRecords();
    ShowFileDialog(2, ".set");
    LoadSave& d = FileDialog();
    d.Dir1.SetPath(kw.string());
    d.Text1.SetText(name);
    s->Click(d.Command1);
  };
  const int cols = MapMaxCol;
  // A mark in the old map: if any of the three tries replaced the map, this tile or the column
  // count would show it.
  HexTile(3, 3) = 42;
  // A map shorter than its layers; then a good map without its scenario.
  WriteBytes(kw / "map01.set", KWMapFile(3, 3, std::vector<int>(16), std::vector<int>(16),
                                         std::vector<int>(16, plainTile))
                                   .substr(0, 150));
  tryImport("map01.set");
  WriteBytes(kw / "map02.set", KWMapFile(0, 0, {0}, {0}, {plainTile}));
  tryImport("map02.set");
  EXPECT_NE(s->MessageTexts().back().find("game002.scn"), std::string::npos);
  // A scenario naming a nation the set does not have.
  WriteBytes(kw / "game002.scn", KWScenarioFile(NationCount + 1, 2, 0, {}, {}, {}));
  tryImport("map02.set");
  EXPECT_EQ(MapMaxCol, cols);
  EXPECT_EQ(HexTile(3, 3), 42);
  // Victory values fill the whole list without an end: read no further than its 80 bytes.
  std::vector<int> many(60, 0);
  // 60 values take 120 bytes, but the fixture cuts the list to 80, which also drops the -1 end
  // mark. 40 values remain, making 20 pairs.
  KWScenario scn;
  std::string error;
  ASSERT_TRUE(ParseKWScenario(KWScenarioFile(1, 2, 0, many, {}, {}), "x", scn, error));
  EXPECT_EQ(scn.victoryHexes.size(), 20u);
  // The fixed part before the victory list is 37 bytes and the list 80, so 100 bytes end inside
  // the list.
  EXPECT_FALSE(ParseKWScenario(std::string(100, '\0'), "x", scn, error));
}

TEST_F(Imports, AFailedKWImportChangesNothing) {
  SaveAs(root / "maps", "kept");
  WriteHexName(3, 3, "Hill 112");
  // Taken after Save As, which sets the name and path that the failed import must leave alone.
  const std::string caption = main().Caption(), path = MapFilePath;
  // A good KW map whose scenario is missing.
  WriteBytes(root / "kw" / "map02.set", KWMapFile(0, 0, {0}, {0}, {plainTile}));
  s->ClearRecords();
  ShowFileDialog(2, ".set");
  FileDialog().Dir1.SetPath((root / "kw").string());
  FileDialog().Text1.SetText("map02.set");
  s->Click(FileDialog().Command1);
  ASSERT_EQ(s->MessageBoxes().size(), 1u);
  EXPECT_NE(s->MessageBoxes()[0].prompt.find("Nothing was imported"), std::string::npos);
  EXPECT_EQ(main().Caption(), caption);
  EXPECT_EQ(MapFilePath, path);
  EXPECT_EQ(MapFileName, "kept.map");
  EXPECT_TRUE(KWSetPath.empty());
  EXPECT_EQ(ReadHexName(3, 3).substr(0, 8), "Hill 112");
  // Save writes the map in hand where it came from; Save As writes no scenario file.
  s->ClickMenu(main().menu_file_save);
  EXPECT_FALSE(fs::exists(root / "newmap.map"));
  SaveAs(root / "maps", "other");
  EXPECT_TRUE(fs::exists(root / "maps" / "other.map"));
  EXPECT_FALSE(fs::exists(root / "maps" / "other.scn"));
}

TEST_F(Imports, OpeningOrImportingStartsTheViewAtItsTopLeft) {
  // A KW map narrower than the big map below and higher than it.
  const int kwHexes = 3 * 301;
  WriteBytes(root / "kw" / "map07.set",
             KWMapFile(2, 300, std::vector<int>(kwHexes), std::vector<int>(kwHexes),
                       std::vector<int>(kwHexes, plainTile)));
  WriteBytes(root / "kw" / "game007.scn", KWScenarioFile(1, 2, 0, {}, {}, {}));
  WriteBytes(root / "data" / "tankgear.eqp", OlderEquipmentFile({"Infantry"}));
  // Leaves the view scrolled to column 150 and to 40 rows above the last, 160 for 200 rows. A
  // position kept from here would lie beyond the 100 columns of the narrower map.
  auto scrolledOnABigMap = [&](int rows = 200) {
    MapMaxCol = 200;
    MapMaxRow = static_cast<int16_t>(rows);
    MapFileName = "big.map";
    MapFilePath = ProgramPath("\\big.map");
    CreateNewMap();
    main().HScroll1.SetValue(150);
    main().VScroll1.SetValue(rows - 40);
    ASSERT_EQ(ViewTopLeftCol, 150);
    s->ClearRecords();
  };
  auto expectAtTopLeft = [&](const char* what) {
    EXPECT_EQ(ViewTopLeftCol, 1) << what;
    EXPECT_EQ(ViewTopLeftRow, 1) << what;
    EXPECT_EQ(main().HScroll1.Value(), 1) << what;
    EXPECT_EQ(main().VScroll1.Value(), 1) << what;
    // A stale view position could also show up as an array index out of range, which is reported
    // in a message box and not by a wrong scroll value.
    for (const std::string& text : s->MessageTexts())
      EXPECT_EQ(text.find("Subscript"), std::string::npos) << what << ": " << text;
  };
  // A map narrower than the big one, yet wider and higher than the view.
  MapMaxCol = 100;
  MapMaxRow = 90;
  MapFilePath = ProgramPath("\\narrower.map");
  CreateNewMap();
  SaveAs(root / "maps", "narrower");
  scrolledOnABigMap();
  OpenMap(root / "maps", "narrower.map");
  expectAtTopLeft("open");
  scrolledOnABigMap();
  OpenMap(root / "scenario", "duel.map");
  expectAtTopLeft("open smaller than the view");
  // Only 100 rows, so that the KW map with its 301 is higher than the map it replaces while being
  // narrower.
  scrolledOnABigMap(100);
  ShowFileDialog(2, ".set");
  FileDialog().Dir1.SetPath((root / "kw").string());
  FileDialog().Text1.SetText("map07.set");
  s->Click(FileDialog().Command1);
  EXPECT_EQ(MapMaxCol, 3);
  expectAtTopLeft("import");
  scrolledOnABigMap();
  // The layout step alone must reset the view, even though the map stays the same.
  main().LayOut(false);
  expectAtTopLeft("layout");
}

TEST(KWScenarioSides, UnitsTakeTheSideOfTheirNation) {
  KWScenario scn;
  scn.head[0] = 1;  // side 1: nation 1
  scn.head[1] = 2;  // side 2: nation 2
  // Nations 0 and 5 belong to neither side, and their units fall to side 1.
  for (int n : {1, 2, 1, 0, 5}) {
    KWUnit u;
    u.nation = static_cast<uint8_t>(n);
    scn.units.push_back(u);
  }
  EXPECT_EQ(UnitSides(scn), (std::vector<int>{1, 2, 1, 1, 1}));
}

}  // namespace
}  // namespace mapeditor::testing
