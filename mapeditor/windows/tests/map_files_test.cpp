// Map files as the user meets them: start-up, New Map, save and open, the sample maps,
// undo, older versions, hex names, the scenario settings file and nation sets.

#include <gtest/gtest.h>

#include <functional>

#include "mapeditor/document/editor_state.h"
#include "mapeditor/document/hex_names.h"
#include "mapeditor/document/map_format.h"
#include "mapeditor/document/nation_set.h"
#include "mapeditor/document/objective_list.h"
#include "mapeditor/document/tile_metadata.h"
#include "mapeditor/windows/new_map.h"
#include "mapeditor/windows/start_up.h"
#include "mapeditor/windows/tests/editor_test.h"
#include "mapeditor/windows/tile_palette.h"
#include "platform/files/install_folder.h"
#include "platform/ui/constants.h"
#include "platform/files/tests/process_scratch.h"

namespace mapeditor::testing {
namespace {

namespace ui = platform::ui;

using MapFiles = EditorTest;

// Runs the life of a map file from start-up to reopening: the tests save and open through the file
// window, then compare the editor's global state and the bytes on disk under root. The map's path
// ties these steps together, since saving, the window title, the companion files and the undo copy
// all follow it. Answers to message boxes are queued before the action that raises them, in the
// order the boxes appear. OlderMap builds small files by hand for the loading tests. The last two
// suites do without the editor fixture and call the sorting and settings readers directly.
TEST_F(MapFiles, StartUpHoldsABlankNamedMapThatSaveAsksANameFor) {
  EXPECT_EQ(main().Caption(), "Main: editing newmap.map");
  EXPECT_EQ(MapMaxCol, 32);
  EXPECT_EQ(MapMaxRow, 30);
  EXPECT_EQ(TileWidth, 60);
  EXPECT_EQ(HexColPixels, 45);
  EXPECT_EQ(HexRowPixels, 50);
  EXPECT_EQ(TileCount, 367);
  EXPECT_EQ(TerrainOfTile(SelectedTile), 1);
  EXPECT_EQ(RoadMarkOfTile(SelectedTile), 0);
  for (int c = 0; c <= MapMaxCol; ++c)
    for (int r = 0; r <= MapMaxRow; ++r) ASSERT_EQ(HexLayers(c, r, 0), 1);
  EXPECT_EQ(main().mShowRoadControl.Caption(), "Show Road Control = TRUE");
  EXPECT_EQ(main().mHexSides.Caption(), "Hex Outlines OFF");
  EXPECT_TRUE(main().HexControlOFF.Checked());
  EXPECT_EQ(main().Command2.Caption(), "AutoTile Off");
  EXPECT_TRUE(main().Label1.FontBold());
  EXPECT_EQ(NationSetName, "default");
  EXPECT_EQ(NationCount, 10);
  EXPECT_TRUE(fs::is_directory(root / "mapedit" / "riverpatterns"));
  EXPECT_TRUE(fs::exists(root / "newmap.ndx"));
  // The map has no file yet: Save asks for a name instead of doing nothing.
  s->ClickMenu(main().menu_file_save);
  EXPECT_TRUE(FileDialog().Visible());
  EXPECT_EQ(LoadSaveMode, 3);
  EXPECT_EQ(FileDialog().Text1.Text(), "newmap.map");
}

TEST_F(MapFiles, TheStartUpMapSavesInTheGamesLayout) {
  SaveAs(root / "maps", "first");
  const std::string map = ReadBytes(root / "maps" / "first.map");
  // The highest indexes 32 and 30 mean 33 * 31 = 1023 hexes of 15 bytes, 15345 in all. With the 14
  // byte header that puts the objective count at 15359. The count takes 2 bytes, table row 0 takes
  // 12 even when nothing is listed, and the set name takes 9, for a total of 15382.
  ASSERT_EQ(map.size(), 15382u);
  EXPECT_EQ(map.substr(0, 8), "Version ");
  EXPECT_EQ(map.substr(15359, 2), std::string("\0\0", 2));  // no objectives
  // The set name is stored as a 16-bit length, low byte first, and then the letters without a
  // terminator.
  EXPECT_EQ(map.substr(15382 - 9), std::string("\x07\0default", 9));
  // Two bytes for each of the 1023 hexes.
  EXPECT_EQ(ReadBytes(root / "maps" / "first.ctl").size(), 2046u);
  EXPECT_TRUE(fs::exists(root / "maps" / "first.bmp"));
  EXPECT_TRUE(fs::exists(root / "maps" / "first.ndx"));
  EXPECT_EQ(main().Caption(), "Main: editing first.map");
  EXPECT_EQ(main().Label3.Caption(), "Map Saved");
  Key(ui::vbKeyF5);
  // Nine bytes less than the saved map: the undo copy ends before the nation set name and its
  // length.
  EXPECT_EQ(ReadBytes(root / "autosave.map").size(), 15373u);
}

TEST_F(MapFiles, NewMapTakesTheTypedSizeAndRefusesImpossibleOnes) {
  // The modal handler is registered once and calls whatever step holds at that moment, so each
  // opening of the window can act differently.
  std::function<void(Form6&)> step = [&](Form6& f) { s->Click(f.Command2); };
  s->OnModal<Form6>([&](Form6& f) { step(f); });
  s->ClickMenu(main().menu_file_new);
  EXPECT_EQ(MapMaxCol, 32);
  // The start-up map ended at row 30, so 32 shows that the window's own default was used.
  EXPECT_EQ(MapMaxRow, 32);
  EXPECT_EQ(ViewTopLeftCol, 1);
  EXPECT_EQ(main().Caption(), "Main: editing newmap.map");
  EXPECT_EQ(MapFilePath, platform::files::AppPath() + "\\newmap.map");

  for (const char* bad : {"-1", "5000"}) {
    s->AnswerMsgBox(ui::vbOK);
    step = [&](Form6& f) {
      f.Text1.SetText(bad);
      f.Text2.SetText("10");
      s->Click(f.Command2);
      EXPECT_TRUE(f.IsLoaded());  // the window stays for a better size
      // The refused window is still open and has to be closed here, or the menu click that opened
      // it could not finish.
      s->Click(f.Command1);
    };
    s->ClickMenu(main().menu_file_new);
    EXPECT_EQ(MapMaxCol, 32) << bad;
  }
  EXPECT_EQ(s->MessageBoxes().size(), 2u);
  // A fraction does not enlarge the map, and text without a number reads as 0.
  EXPECT_EQ(MapSizeFromText("12.5"), 12);
  EXPECT_EQ(MapSizeFromText("abc"), 0);
}

TEST_F(MapFiles, APaintedMapReadsBackIdentically) {
  s->OnModal<Form6>([&](Form6& f) {
    f.Text1.SetText("40");
    f.Text2.SetText("25");
    s->Click(f.Command2);
  });
  s->ClickMenu(main().menu_file_new);
  // Tiles, sides, deployment and control, as the mouse paints them.
  SelectedTile = 80;
  PressHex(3, 4);
  // Pieces of the strip are 60 pixels wide, so x = 70 falls in the second.
  main().Picture2_MouseDown(1, 0, 70, 10);  // road strip piece 2 (south)
  PressHex(5, 5);
  EditMode = kEditDeployment;
  CurrentControlNation = 3;
  PressHex(6, 6);
  EditMode = kEditControl;
  CurrentControlNation = 2;
  CurrentOriginalOwner = 4;
  ControlPaintFeature = kPrimaryObjective;
  PressHex(7, 2);
  // The label is written straight into the array to check that saving carries it along.
  HexLandmass(8, 8) = 5;
  SaveAs(root / "maps", "painted.map");
  // These are copies of whole arrays, taken because the next OpenMap overwrites the globals.
  const auto tiles = HexTile;
  const auto layers = HexLayers;
  const auto owners = HexOwner;
  // No command built the table here: saving did, from the one painted objective.
  ASSERT_EQ(NumObjectives, 1);
  // Opening a map of another size in between replaces everything in memory, so the comparison
  // below can succeed only through the file.
  OpenMap(root / "scenario", "duel");
  EXPECT_EQ(MapMaxCol, 29);
  OpenMap(root / "maps", "painted");
  EXPECT_EQ(MapMaxCol, 40);
  EXPECT_EQ(MapMaxRow, 25);
  EXPECT_EQ(HexTile, tiles);
  EXPECT_EQ(HexLayers, layers);
  EXPECT_EQ(HexOwner, owners);
  EXPECT_EQ(HexLayers(5, 5, 2), kRoadLink);
  EXPECT_EQ(HexDeployment(6, 6), 3);
  EXPECT_EQ(HexLandmass(8, 8), 5);
  EXPECT_EQ(HexOriginalOwner(7, 2), 4);
  // Fields 0 and 4 are the column and the original owner, as painted at (7, 2).
  EXPECT_EQ(Objectives(1, 0), 7);
  EXPECT_EQ(Objectives(1, 4), 4);
  EXPECT_EQ(Objectives(1, 5), 3);
}

TEST_F(MapFiles, EverySampleMapOpensAndSavesBackByteIdentical) {
  // The comparison goes against the installed samples and not the copies under root that the
  // editor opened.
  const fs::path sample = fs::path(TRZ_INSTALL_DIR) / "scenario";
  for (const char* base : {"duel", "northern"}) {
    OpenMap(root / "scenario", std::string(base) + ".map");
    SaveAs(root / "copies", base);
    for (const char* ext : {".map", ".ctl", ".bmp", ".ndx", ".str"})
      EXPECT_EQ(ReadBytes(root / "copies" / (std::string(base) + ext)),
                ReadBytes(sample / (std::string(base) + ext)))
          << base << ext;
  }
  EXPECT_TRUE(s->MessageBoxes().empty());
}

TEST_F(MapFiles, AFailedOpenKeepsTheMapAndItsName) {
  SaveAs(root / "maps", "kept");
  // The header is well formed, with version 0x0239 = 569, but claims 0x7FFF = 32767 as its highest
  // column. The loader must refuse the size before it replaces the map in memory.
  WriteBytes(root / "maps" / "bad.map",
             std::string("Version ") + std::string("\x39\x02\xFF\x7F\x05\x00", 6));
  s->AnswerMsgBox(ui::vbOK);
  OpenMap(root / "maps", "bad.map");
  ASSERT_EQ(s->MessageBoxes().size(), 1u);
  EXPECT_NE(s->MessageBoxes()[0].prompt.find("impossible size"), std::string::npos);
  EXPECT_EQ(MapMaxCol, 32);
  EXPECT_EQ(main().Caption(), "Main: editing kept.map");
  EXPECT_NE(MapFilePath.find("kept.map"), std::string::npos);
}

TEST_F(MapFiles, UndoRestoresTheCopyOfThisMapOnly) {
  SaveAs(root / "maps", "undo");
  // Control is planted before the second save because the original owner travels in the objective
  // table, and that table is built on saving.
  HexOwner(4, 4, 0) = 2;
  HexOwner(4, 4, 1) = kPrimaryObjective;
  HexOriginalOwner(4, 4) = 5;
  s->AnswerMsgBox(ui::vbOK);      // replace the map
  SaveAs(root / "maps", "undo");  // the objective table now lists (4, 4)
  Key(ui::vbKeyF5);
  const auto before = HexTile;
  SelectedTile = 16;
  PressHex(2, 2);
  HexDeployment(3, 3) = 1;
  HexLayers(5, 5, 1) = 2;
  // A precondition: if the press had painted nothing, the undo check below would pass without
  // proving anything.
  ASSERT_NE(HexTile, before);
  Key(ui::vbKeyF7);
  EXPECT_EQ(HexTile, before);
  EXPECT_EQ(HexDeployment(3, 3), 0);
  EXPECT_EQ(HexLayers(5, 5, 1), 0);
  EXPECT_EQ(HexOwner(4, 4, 1), kPrimaryObjective);
  EXPECT_EQ(HexOriginalOwner(4, 4), 5);  // rebuilt from the restored table
  s->ClickMenu(main().mUndo);            // a second undo restores the same copy
  EXPECT_EQ(HexTile, before);

  // Another map of another size: the copy is not its copy.
  OpenMap(root / "scenario", "duel.map");
  const auto duel = HexTile;
  s->ClearRecords();
  s->AnswerMsgBox(ui::vbOK);
  Key(ui::vbKeyF7);
  EXPECT_EQ(HexTile, duel);
  ASSERT_EQ(s->MessageBoxes().size(), 1u);
  EXPECT_NE(s->MessageBoxes()[0].prompt.find("no undo copy"), std::string::npos);
  // A new map of the same size made in this run is another map too.
  MapMaxCol = 32;
  MapMaxRow = 30;
  // Size alone cannot identify the map, so this one matches the copy's size and differs in its
  // path. The size and path are set first because CreateNewMap takes them from the globals.
  MapFilePath = ProgramPath("\\newmap.map");
  CreateNewMap();
  const auto blank = HexTile;
  s->ClearRecords();
  s->AnswerMsgBox(ui::vbOK);
  Key(ui::vbKeyF7);
  EXPECT_EQ(HexTile, blank);
  EXPECT_EQ(s->MessageBoxes().size(), 1u);

  // The same map opened again finds its copy, in this run and after a restart.
  for (const bool restart : {false, true}) {
    // Reloading the main window stands in for a restart. The link between the copy and its map has
    // to outlive the window.
    if (restart) {
      MainWindow().Unload();
      MainWindow().Show();
    }
    OpenMap(root / "maps", "undo.map");
    // Adding one guarantees a tile different from the copy's, so a key press that did nothing
    // would be noticed.
    HexTile(2, 2) = static_cast<int16_t>(before(2, 2) + 1);
    HexOwner(4, 4, 1) = 0;
    s->ClearRecords();
    Key(ui::vbKeyF7);
    EXPECT_TRUE(s->MessageBoxes().empty()) << restart;
    EXPECT_EQ(HexTile, before) << restart;
    EXPECT_EQ(HexOwner(4, 4, 1), kPrimaryObjective) << restart;
  }
}

// A map file of an older version: header, size 2 x 1, arrays, then what the version
// holds.
std::string OlderMap(int version, bool objectives, const std::string& setName) {
  // The header's 2 x 1 are highest indexes, so the map has three columns and two rows.
  const int hexes = 3 * 2;
  std::string b = "Version ";
  auto i16 = [&](int v) {
    b.push_back(static_cast<char>(v & 0xFF));
    b.push_back(static_cast<char>((v >> 8) & 0xFF));
  };
  i16(version);
  i16(2);
  i16(1);
  b += std::string(7 * hexes, '\x01');         // terrain 1, sides 1
  for (int i = 0; i < hexes; ++i) i16(17);     // tiles
  b += std::string(hexes, '\0');               // owners
  // The column runs fastest in the file: the fourth byte, index 3, belongs to column 0 of row 1.
  b += std::string("\0\0\0\x02\0\0", hexes);   // a primary objective without owner at (0, 1)
  for (int i = 0; i < 2 * hexes; ++i) i16(0);  // deployment, land masses
  if (objectives) {
    i16(1);
    // The table is also stored with its first index fastest, so each field writes the unused row 0
    // and then row 1. Row 1 describes hex (2, 1) with original owner 3.
    for (int field = 0; field < 6; ++field) {
      i16(0);
      i16(field == 0 ? 2 : field == 1 ? 1 : field == 4 ? 3 : 0);
    }
  }
  // Files from version 558 on end with the set name and its length; older ones stop before it.
  if (version >= 558) {
    i16(static_cast<int>(setName.size()));
    b += setName;
  }
  return b;
}

TEST_F(MapFiles, OlderVersionsLoadWhatTheyHold) {
  struct Case {
    int version;
    bool objectives;
    int expectedObjectives;
  };
  // Version 550 carries the table but no set name, and 544 and 540 carry neither. A map without a
  // table must end with a count of 0 and not with the 5 left behind.
  for (const Case& c :
       {Case{558, true, 1}, Case{550, true, 1}, Case{544, false, 0}, Case{540, false, 0}}) {
    // Leave a table behind that a file without one must not keep.
    NumObjectives = 5;
    Objectives.Redim(basic::Dim(0, 5), basic::Dim(0, 5));
    WriteBytes(root / "old" / "old.map", OlderMap(c.version, c.objectives, ""));
    OpenMap(root / "old", "old.map");
    EXPECT_EQ(MapMaxCol, 2) << c.version;
    EXPECT_EQ(NumObjectives, c.expectedObjectives) << c.version;
    EXPECT_EQ(NationSetName, "default") << c.version;
    EXPECT_EQ(HexTile(1, 1), 17);
    if (c.objectives) {
      EXPECT_EQ(HexOriginalOwner(2, 1), 3) << c.version;
    }
  }
  EXPECT_TRUE(s->MessageBoxes().empty());
}

TEST_F(MapFiles, AMapNamingAnotherSetSwitchesToIt) {
  fs::create_directories(root / "europe" / "nations");
  WriteBytes(root / "europe" / "nations" / "nations.txt", "2\r\n\"Zeta\",1\r\n\"Alpha\",2\r\n");
  WriteBytes(root / "old" / "europe.map", OlderMap(569, true, "europe"));
  OpenMap(root / "old", "europe.map");
  EXPECT_EQ(NationSetName, "europe");
  EXPECT_EQ(NationCount, 2);
  // Position 1 in sorted order holds nation 2, since Alpha comes before Zeta although it stands
  // second in the file.
  EXPECT_EQ(NationSortOrder(1), 2);
  // A set name that would leave the installation stays inside it.
  WriteBytes(root / "old" / "escape.map", OlderMap(569, true, "..\\..\\etc"));
  s->AnswerMsgBox(ui::vbOK);
  OpenMap(root / "old", "escape.map");
  ASSERT_EQ(s->MessageBoxes().size(), 1u);
  // The message names the path that was tried, and the check after it shows that this path has no
  // ".." left in it.
  EXPECT_NE(s->MessageBoxes()[0].prompt.find(NationsFilePath("..\\..\\etc")), std::string::npos);
  EXPECT_EQ(NationsFilePath("..\\..\\etc").find(".."), std::string::npos);
  EXPECT_EQ(NationCount, 2);  // the nations stay as they were, and so does their name
  EXPECT_EQ(NationSetName, "europe");
  SaveAs(root / "old", "saved");
  const std::string saved = ReadBytes(root / "old" / "saved.map");
  // The last six bytes are the name of the set in use, not the one the opened map asked for.
  EXPECT_EQ(saved.substr(saved.size() - 6), "europe");
}

TEST_F(MapFiles, HexNamesAreWrittenAtOnce) {
  SaveAs(root / "maps", "names");
  const fs::path str = root / "maps" / "names.str";
  // Goes the way the user does: the current hex is chosen first, because the button stores the
  // text for that hex.
  auto rename = [&](int c, int r, const std::string& name) {
    CurrentHexCol = static_cast<int16_t>(c);
    CurrentHexRow = static_cast<int16_t>(r);
    main().Text2.SetText(name);
    s->Click(main().Command4);
  };
  rename(1, 1, "Abcdefghijklmnopqrstuvwxy");
  // Names are records of 20 bytes: 25 letters are cut to 20, and a shorter name is filled up with
  // spaces.
  EXPECT_EQ(ReadHexName(1, 1), "Abcdefghijklmnopqrst");
  rename(2, 1, "Ox");
  EXPECT_EQ(ReadHexName(2, 1), "Ox" + std::string(18, ' '));
  // Two named hexes make two records, 40 bytes. Renaming a hex that already has a record leaves
  // the size unchanged.
  EXPECT_EQ(fs::file_size(str), 40u);
  rename(2, 1, "Oxford");  // in place
  EXPECT_EQ(fs::file_size(str), 40u);
  rename(3, 1, "     ");
  EXPECT_EQ(ReadHexName(3, 1), std::string(20, ' '));
  // The row is still 1 from the last rename, so the button acts on (2, 1).
  CurrentHexCol = 2;
  s->Click(main().Command7);
  EXPECT_EQ(ReadHexName(2, 1), "");
  // Deleting a name cuts its link and leaves the record in the file. The next name for the same
  // hex is therefore appended, and the size goes from 60 to 80.
  EXPECT_EQ(fs::file_size(str), 60u);
  rename(2, 1, "Again");
  EXPECT_EQ(fs::file_size(str), 80u);
  // A press on a named hex shows its name.
  PressHex(1, 1);
  EXPECT_EQ(main().Text2.Text(), "Abcdefghijklmnopqrst");
  // The pair moves with the map to a new name and edits go there.
  SaveAs(root / "maps", "moved");
  rename(4, 4, "Moved");
  // The new file begins with the four records of the old one, 80 bytes, and gains one. The old
  // file no longer changes.
  EXPECT_EQ(fs::file_size(root / "maps" / "moved.str"), 100u);
  EXPECT_EQ(fs::file_size(str), 80u);

  std::string text = std::string("Rome\0\0\0  ", 9);
  // Trailing zeros and spaces are both removed, while the space inside "New York" stays.
  EXPECT_EQ(TrimName(text), "Rome");
  std::string words = "New York  ";
  EXPECT_EQ(TrimName(words), "New York");
}

TEST_F(MapFiles, ScenarioSettingsAreEightLinesEndedByCarriageReturns) {
  EXPECT_EQ(ScenarioSettingsText("crete"),
            "crete.map\rcrete.bmp\rcrete.oob\rWeather,clear\rGround Conditions,dry\rWeather "
            "Zone,moderate\r"
            "Politics,False\rScenario Type,0\r");
  // After an import, the next save places the order of battle and writes the file; a
  // name typed with ".map" does not double it.
  ImportedOOBPath = platform::files::AppPath() + "\\game001.oob";
  WriteBytes(root / "game001.oob", "order");
  // A filled KWSetPath marks an import as pending; the name itself is not opened in this test.
  KWSetPath = "x.set";
  SaveAs(root / "maps", "crete.map");
  EXPECT_EQ(ReadBytes(root / "maps" / "crete.scn"), ScenarioSettingsText("crete"));
  EXPECT_EQ(ReadBytes(root / "maps" / "crete.oob"), "order");
  // The order of battle is moved, not copied: it is gone from its first place after the save.
  EXPECT_FALSE(fs::exists(root / "game001.oob"));
  fs::remove(root / "maps" / "crete.scn");
  s->AnswerMsgBox(ui::vbOK);  // replace the map
  SaveAs(root / "maps", "crete.map");
  // The first save used up the import, so a later one does not write the settings again.
  EXPECT_FALSE(fs::exists(root / "maps" / "crete.scn"));

  // Cancel on replacing an order of battle keeps the imported one.
  WriteBytes(root / "game001.oob", "second");
  KWSetPath = "x.set";
  s->AnswerMsgBox(ui::vbOK);      // replace the map
  s->AnswerMsgBox(ui::vbCancel);  // keep the old order of battle
  SaveAs(root / "maps", "crete");
  EXPECT_EQ(ReadBytes(root / "maps" / "crete.oob"), "order");
  EXPECT_TRUE(fs::exists(root / "game001.oob"));
}

TEST_F(MapFiles, ReplacingAMapNeedsConsent) {
  SaveAs(root / "maps", "one");
  const std::string path = MapFilePath;
  // This save makes two.map the current file, which gives the cancelled save below a path it must
  // not change.
  SaveAs(root / "other", "two");
  WriteBytes(root / "maps" / "three.map", "keep me");
  s->AnswerMsgBox(ui::vbCancel);
  SaveAs(root / "maps", "three");
  EXPECT_EQ(ReadBytes(root / "maps" / "three.map"), "keep me");
  EXPECT_NE(MapFilePath.find("two.map"), std::string::npos);  // Save still writes two.map
  EXPECT_NE(path, MapFilePath);
  // A smaller map replaces a larger file whole: nothing of the old one stays behind.
  OpenMap(root / "scenario", "northern.map");
  s->AnswerMsgBox(ui::vbOK);
  SaveAs(root / "maps", "one");
  EXPECT_EQ(fs::file_size(root / "maps" / "one.map"),
            fs::file_size(root / "scenario" / "northern.map"));
  OpenMap(root / "scenario", "duel.map");
  s->AnswerMsgBox(ui::vbOK);
  SaveAs(root / "maps", "one");
  // The file had held the larger map, so any leftover tail would break the comparison.
  EXPECT_EQ(ReadBytes(root / "maps" / "one.map"), ReadBytes(root / "scenario" / "duel.map"));
}

TEST_F(MapFiles, ChoosingANationSet) {
  HexOwner(3, 3, 0) = 2;
  HexOwner(3, 3, 1) = kPrimaryObjective;
  auto choose = [&](const fs::path& folder, const std::string& name) {
    s->ClickMenu(main().mNewNations);
    LoadSave& d = FileDialog();
    d.Dir1.SetPath(folder.string());
    // The list offers nations.txt and nothing else, so it has one entry or none, depending on the
    // folder.
    EXPECT_EQ(d.List1.ListCount(), fs::exists(folder / "nations.txt") ? 1 : 0);
    d.Text1.SetText(name);
    s->Click(d.Command1);
  };
  // No keeps everything.
  s->AnswerMsgBox(ui::vbNo);
  choose(root / "default" / "nations", "nations.txt");
  EXPECT_EQ(HexOwner(3, 3, 0), 2);
  // Another file changes nothing.
  s->AnswerMsgBox(ui::vbOK);
  choose(root / "default" / "nations", "medals.txt");
  EXPECT_EQ(HexOwner(3, 3, 1), kPrimaryObjective);
  // One box for each attempt so far: the question about erasing objectives, then the refusal of
  // medals.txt. The wrong file is turned away before the question is asked.
  ASSERT_EQ(s->MessageBoxes().size(), 2u);
  EXPECT_NE(s->MessageBoxes()[0].prompt.find("objectives"), std::string::npos);
  // Yes erases control and features and rebuilds the objective table.
  s->AnswerMsgBox(ui::vbYes);
  // Nothing has been saved in this test, so the table is built by hand to have an entry that can
  // disappear.
  BuildObjectiveList();
  ASSERT_EQ(NumObjectives, 1);
  choose(root / "default" / "nations", "nations.txt");
  EXPECT_EQ(HexOwner(3, 3, 0), 0);
  EXPECT_EQ(HexOwner(3, 3, 1), 0);
  EXPECT_EQ(NumObjectives, 0);
  EXPECT_EQ(LoadSaveFolder, platform::files::AppPath());
}

TEST_F(MapFiles, ABadNationsFileKeepsTheSetInUse) {
  // In turn: a count that is too large, a negative one, a count of three with a single nation
  // behind it, and no number at all. Each is refused and the ten loaded nations stay.
  for (const std::string text : {"300\r\n\"A\",1\r\n", "-2\r\n", "3\r\n\"A\",1\r\n", "x"}) {
    fs::create_directories(root / "odd" / "nations");
    WriteBytes(root / "odd" / "nations" / "nations.txt", text);
    s->AnswerMsgBox(ui::vbOK);
    // The loader takes the set to read from this global, so it is assigned before the call.
    NationSetName = "odd";
    EXPECT_FALSE(LoadNationSet()) << text;
    EXPECT_EQ(NationCount, 10) << text;
  }
  // A nation whose name would leave the flags folder gets the blank flag.
  WriteBytes(root / "odd" / "nations" / "nations.txt", "1\r\n\"..\\..\\bmp\\mapl\",1\r\n");
  NationSetName = "odd";
  ASSERT_TRUE(LoadNationSet());
  LoadFlagBitmaps();
  // Two slots of 21 pixels: one nation in the set still gives a strip with room for two.
  EXPECT_EQ(FlagStripDC.Width(), 42);
}

TEST_F(MapFiles, OpeningMapsByTypedNames) {
  // The map is copied alone, without its hex names, to see them created on opening. Its base name
  // ends in ".Map", so a typed "Mixed.Map" still needs ".map" added.
  fs::copy(root / "scenario" / "duel.map", root / "scenario" / "Mixed.Map.map");
  struct Case {
    std::string typed;
    std::string caption;
  };
  for (const Case& c :
       {Case{"duel", "Main: editing duel.map"}, Case{"Mixed.Map", "Main: editing Mixed.Map.map"}}) {
    OpenMap(root / "scenario", c.typed);
    EXPECT_EQ(main().Caption(), c.caption);
    EXPECT_EQ(MapMaxCol, 29);
  }
  // A map whose names are missing gets an empty pair beside it.
  EXPECT_TRUE(fs::exists(root / "scenario" / "Mixed.Map.str"));
  // Four bytes per hex for 30 columns and 20 rows.
  EXPECT_EQ(fs::file_size(root / "scenario" / "Mixed.Map.ndx"), 4u * 30 * 20);
  // Importing anything but a KW set changes nothing.
  s->AnswerMsgBox(ui::vbOK);
  LoadSaveMode = 2;
  ShowFileDialog(2, ".set");
  FileDialog().Text1.SetText("duel.map");
  s->Click(FileDialog().Command1);
  EXPECT_EQ(main().Caption(), "Main: editing Mixed.Map.map");
  EXPECT_TRUE(KWSetPath.empty());
}

TEST(NationSet, SortsByCharacterCodesKeepingTiesInFileOrder) {
  struct Case {
    std::vector<std::string> names;
    std::vector<int> order;
  };
  // The order lists file positions. Both Romes keep their order behind Alba, giving 3, 1, 2, and
  // small "italy" sorts after "Spain" because capitals have lower character codes.
  for (const Case& c :
       {Case{{"Germany", "France", "Italy"}, {2, 1, 3}}, Case{{"Rome", "Rome", "Alba"}, {3, 1, 2}},
        Case{{"italy", "Spain"}, {2, 1}}, Case{{}, {}}}) {
    // The count is set before the array is resized with it. Names start at index 1, so the empty
    // case still has slot 0 and the loops do not run.
    NationCount = static_cast<int16_t>(c.names.size());
    NationName.Redim(basic::Dim(0, NationCount));
    for (int i = 1; i <= NationCount; ++i) NationName(i) = c.names[i - 1];
    SortNations();
    for (int k = 1; k <= NationCount; ++k) EXPECT_EQ(NationSortOrder(k), c.order[k - 1]);
  }
}

TEST(HexGeometry, ReadFromHexInfo) {
  struct Case {
    std::string text;  // "" for no file
    int width, height, edge, slant, colPixels;
  };
  const fs::path root = trz_testing::ProcessScratchRoot() / "HexGeometry";
  // There is no fixture here, so the readers are pointed at a scratch folder before they look for
  // their files.
  platform::files::SetInstallFolder(root);
  // The slant is half of what the edge leaves of the width, rounded down, and a column advances by
  // edge plus slant. For edge 25 that is (60 - 25) / 2 = 17 and 25 + 17 = 42. A file without an
  // edge, or with width 0, is dropped as a whole for the defaults.
  for (const Case& c :
       {Case{"", 60, 50, 30, 15, 45}, Case{"w,60,h,50,e,20", 60, 50, 20, 20, 40},
        Case{"w,60,h,50,e,25", 60, 50, 25, 17, 42}, Case{"w,60,h", 60, 50, 30, 15, 45},
        Case{"w,0,h,50,e,25", 60, 50, 30, 15, 45}}) {
    // Removing the folder keeps the last case's file from being read by one that runs without any.
    fs::remove_all(root);
    if (!c.text.empty()) WriteBytes(root / "data" / "hex_info.txt", c.text);
    ReadHexGeometry();
    EXPECT_EQ(TileWidth, c.width) << c.text;
    EXPECT_EQ(HexEdgeWidth, c.edge) << c.text;
    EXPECT_EQ(HexSlantPixels, c.slant) << c.text;
    EXPECT_EQ(HexColPixels, c.colPixels) << c.text;
    EXPECT_EQ(HexRowPixels, c.height) << c.text;
  }
  // The two offsets are taken together or not at all: "300,4" falls back to 20 and 30, although 4
  // on its own would be an ordinary number, and so does a file with a single value.
  for (const auto& [text, x, y] : std::vector<std::tuple<std::string, int, int>>{
           {"", 20, 30}, {"12,40", 12, 40}, {"300,4", 20, 30}, {"7", 20, 30}}) {
    fs::remove_all(root);
    if (!text.empty()) WriteBytes(root / "flags.xy", text);
    ReadFlagPosition();
    EXPECT_EQ(FlagOffsetX, x) << text;
    EXPECT_EQ(FlagOffsetY, y) << text;
  }
}

}  // namespace
}  // namespace mapeditor::testing
