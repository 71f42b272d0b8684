// Messages and captions name the files of the installation by their path there
// ("\maps\one.map"), never by the machine's full path.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "mapeditor/windows/tests/bitmap_test.h"
#include "mapeditor/windows/tests/editor_test.h"
#include "mapeditor/windows/tests/kw_fixture.h"
#include "mapeditor/document/tile_metadata.h"
#include "platform/ui/constants.h"

namespace mapeditor::testing {
namespace {

namespace ui = platform::ui;

using MessagePaths = EditorTest;

// Provokes file messages and captions through the editor's own menus and dialogs and compares the
// whole text, so a path must begin with the backslash below root. The first test runs a table of
// actions in order on one installation, so a file or folder left by one case is still there for
// the next. The second test checks the picture tools in the same way.
TEST_F(MessagePaths, FileMessagesNameThePathInTheInstallation) {
  int plainTile = -1;
  // Searches from the last tile down and stops at the first match; plainTile stays -1 when no tile
  // fits, and the ASSERT then ends the test before -1 can go into a map file.
  for (int t = TileCount; t >= 0 && plainTile < 0; --t)
    if (RoadMarkOfTile(t) == 0 && TerrainOfTile(t) == kTerrainPlain) plainTile = t;
  ASSERT_GE(plainTile, 0);
  auto importKW = [&](const std::string& name) {
    ShowFileDialog(2, ".set");
    FileDialog().Dir1.SetPath((root / "kw").string());
    FileDialog().Text1.SetText(name);
    s->Click(FileDialog().Command1);
  };
  struct Case {
    const char* name;
    std::function<void()> act;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"CopyBufferNotWritten",
       [&] {
         // A folder where the buffer would go: the file cannot be written.
         fs::create_directories(root / "copybuff.dat");
         s->ClickMenu(main().mCopy);
       },
       "The copy buffer \\copybuff.dat could not be written."},
      {"SaveAsOntoAnExistingMap",
       [&] {
         // The first save makes sure that one.map exists; its messages are dropped, and the queued
         // Cancel answers the question of the second save.
         SaveAs(root / "maps", "one");
         s->ClearRecords();
         s->AnswerMsgBox(ui::vbCancel);
         SaveAs(root / "maps", "one");
       },
       "\\maps\\one.map already exists.\rDo you want to replace it ?"},
      {"KWScenarioMissing",
       [&] {
         WriteBytes(root / "kw" / "map02.set", KWMapFile(0, 0, {0}, {0}, {plainTile}));
         importKW("map02.set");
       },
       "The KW scenario \\kw\\game002.scn was not found. Nothing was imported; the map is unchanged."},
      {"KWMapMissing", [&] { importKW("map03.set"); },
       "\\kw\\map03.set not found. Nothing was imported; the map is unchanged."},
      {"ImportedOrderOfBattleOntoAnExistingOne",
       [&] {
         // The scenario takes its number from the map, so map04.set needs game004.scn. The file
         // kw.oob is planted after the import, under the name SaveAs is about to use.
         WriteBytes(root / "kw" / "map04.set", KWMapFile(0, 0, {0}, {0}, {plainTile}));
         WriteBytes(root / "kw" / "game004.scn", KWScenarioFile(1, 2, 0, {}, {}, {}));
         WriteBytes(root / "data" / "tankgear.eqp", OlderEquipmentFile({"Infantry"}));
         importKW("map04.set");
         WriteBytes(root / "maps" / "kw.oob", "order");
         s->ClearRecords();
         s->AnswerMsgBox(ui::vbCancel);
         SaveAs(root / "maps", "kw");
       },
       "\\maps\\kw.oobalready exists.\rDo you want to replace it ?"},
  };
  for (const Case& c : cases) {
    s->ClearRecords();
    c.act();
    const auto texts = s->MessageTexts();
    // Calling back() on an empty list is undefined, hence an ASSERT, which also ends the remaining
    // cases.
    ASSERT_FALSE(texts.empty()) << c.name;
    EXPECT_EQ(texts.back(), c.message) << c.name;
    EXPECT_EQ(texts.back().find(root.string()), std::string::npos) << c.name;
  }
}

TEST_F(BitmapTest, PictureToolsNameThePathInTheInstallation) {
  Write("conv.bmp", Filled(5, 4, {10, 20, 30}));
  // Converting conv.bmp would create conv.map, so this file forces the question.
  WriteBytes(pictures / "conv.map", "a map");
  Load("conv.bmp");
  s->ClearRecords();
  s->AnswerMsgBox(ui::vbNo);
  s->ClickMenu(utility().bmp2map);
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0],
            "\\pictures\\conv.map already exists.\rThe new map takes its name and its hex names "
            "are deleted. Continue ?");
  s->ClickMenu(utility().CreateMask);
  EXPECT_EQ(utility().Caption(), "Creating \\pictures\\convm.bmp");
}

}  // namespace
}  // namespace mapeditor::testing
