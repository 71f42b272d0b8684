// The editor's map data tools on small fixture maps: control and objective painting,
// the objective table and original owners, land masses, the data checks, copy and
// paste, the grid window, the jump map's picture and jumps, and the help windows.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "mapeditor/document/copy_paste.h"
#include "mapeditor/document/data_checks.h"
#include "mapeditor/document/editor_state.h"
#include "mapeditor/document/land_masses.h"
#include "mapeditor/document/objective_list.h"
#include "mapeditor/document/tile_metadata.h"
#include "mapeditor/windows/control_window.h"
#include "mapeditor/windows/grid_window.h"
#include "mapeditor/windows/help_windows.h"
#include "mapeditor/windows/jump_map.h"
#include "mapeditor/windows/map_data_commands.h"
#include "mapeditor/windows/map_file.h"
#include "mapeditor/windows/tests/editor_test.h"
#include "mapeditor/windows/tile_palette.h"
#include "mapeditor/windows/view_drawing.h"
#include "platform/gdi/blit.h"
#include "platform/ui/constants.h"

namespace mapeditor::testing {
namespace {

namespace ui = platform::ui;

// Drives the editor's map tools through a simulated user on small maps built in memory. SetUp
// picks sample tiles from the loaded tile set, Blank and Set lay out terrain and tiles, and a menu
// click, key press or direct call then runs the tool under test. Results are read back from the
// editor's global arrays, from picture pixels, from recorded message boxes and from files under
// root. Because the state is global, Blank has to come before the hexes a test plants, and
// recorded boxes pile up until ClearRecords.
class MapTools : public EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    // The scan keeps the first match for each kind, since a field is written while it is still -1.
    // Tile numbers run from 0 to TileCount inclusive.
    for (int t = 0; t <= TileCount; ++t) {
      if (roadTile < 0 && RoadMarkOfTile(t) == 1 && TerrainOfTile(t) == kTerrainPlain) roadTile = t;
      if (plainTile < 0 && RoadMarkOfTile(t) == 0 && TerrainOfTile(t) == kTerrainPlain)
        plainTile = t;
      if (seaTile < 0 && RoadMarkOfTile(t) == 0 && TerrainOfTile(t) == kTerrainSea) seaTile = t;
    }
    // A fatal failure in SetUp makes the framework skip the test body, so no test paints with tile
    // number -1.
    ASSERT_GE(roadTile, 0);
    ASSERT_GE(plainTile, 0);
    ASSERT_GE(seaTile, 0);
  }
  // Replaces the map by a blank one of the size, every hex plain land off the road.
  void Blank(int maxCol, int maxRow) {
    // These are highest indexes, not counts: Blank(10, 10) gives 11 by 11 hexes. They are set
    // before the arrays are allocated and the pixel table is filled.
    MapMaxCol = static_cast<int16_t>(maxCol);
    MapMaxRow = static_cast<int16_t>(maxRow);
    AllocateMapArrays();
    // Terrain and tile are all that is written here. Owners, features, side links and labels are
    // whatever AllocateMapArrays leaves.
    for (int c = 0; c <= maxCol; ++c)
      for (int r = 0; r <= maxRow; ++r) Set(c, r, kTerrainPlain, plainTile);
    FillHexPixelTable();
  }
  // Layer 0 holds the terrain code and layers 1 to 6 the six sides. Set leaves sides and owners
  // alone, so a test that needs them writes them itself.
  void Set(int c, int r, int terrain, int tile) {
    HexLayers(c, r, 0) = static_cast<uint8_t>(terrain);
    HexTile(c, r) = static_cast<int16_t>(tile);
  }
  int roadTile = -1, plainTile = -1, seaTile = -1;
};

TEST_F(MapTools, AreaControlFollowsTheTerrainAndRoads) {
  Blank(10, 10);
  DefaultAreaWholeMap = kOn;
  CurrentControlNation = 3;
  CurrentOriginalOwner = 4;
  ControlPaintFeature = kPrimaryObjective;
  Set(1, 1, kTerrainCity, plainTile);
  Set(2, 2, kTerrainAirfield, plainTile);
  Set(3, 3, kTerrainPort, plainTile);
  Set(4, 4, kTerrainPlain, roadTile);
  // This road hex already has a feature and an original owner. The command must change its
  // controlling nation to 3 and keep both of the others, while the city, airfield and port have no
  // original owner yet and take 4.
  HexOwner(4, 4, 1) = kSecondaryObjective;
  HexOriginalOwner(4, 4) = 7;
  // An owned oil hex on plain land off the road: the command is expected to wipe its owner, its
  // feature and its original owner.
  HexOwner(5, 5, 0) = 2;
  HexOwner(5, 5, 1) = kOilResource;
  HexOriginalOwner(5, 5) = 2;
  s->ClickMenu(main().mDefaultHC);
  struct Want {
    int c, r, owner, feature, original;
  };
  // The airfield expects a secondary objective although the paint feature is primary, which shows
  // that the terrain decides there and not the current brush.
  for (const Want& w : {Want{1, 1, 3, kPrimaryObjective, 4}, Want{2, 2, 3, kSecondaryObjective, 4},
                        Want{3, 3, 3, kPrimaryObjective, 4}, Want{4, 4, 3, kSecondaryObjective, 7},
                        Want{5, 5, 0, 0, 0}}) {
    EXPECT_EQ(HexOwner(w.c, w.r, 0), w.owner) << w.c;
    EXPECT_EQ(HexOwner(w.c, w.r, 1), w.feature) << w.c;
    EXPECT_EQ(HexOriginalOwner(w.c, w.r), w.original) << w.c;
  }
  // "Set Roads ONLY" with "-None-" clears the owner of road hexes alone.
  CurrentControlNation = 0;
  s->ClickMenu(main().mRoadsOnly);
  EXPECT_EQ(HexOwner(4, 4, 0), 0);
  // The city keeps nation 3, so the clearing did not spread beyond the road.
  EXPECT_EQ(HexOwner(1, 1, 0), 3);
}

TEST_F(MapTools, TheObjectiveTableAndOriginalOwnersSurviveASave) {
  Blank(8, 10);
  HexOwner(3, 7, 0) = 1;
  HexOwner(3, 7, 1) = kPrimaryObjective;
  HexOwner(3, 2, 0) = 2;
  HexOwner(3, 2, 1) = kOilResource;
  HexOwner(1, 9, 0) = 5;
  HexOwner(1, 9, 1) = kSecondaryObjective;
  HexOwner(6, 6, 1) = kPrimaryObjective;  // no controlling nation: dropped
  HexOwner(7, 7, 0) = 4;                  // control without a feature: not listed
  // The command copies the controlling nation into the original owner, even for a hex without a
  // feature such as (7, 7), and builds the objective table as well.
  s->ClickMenu(main().mOriginalOwner);
  EXPECT_EQ(HexOriginalOwner(7, 7), 4);
  ASSERT_EQ(NumObjectives, 3);
  EXPECT_EQ(HexOwner(6, 6, 1), 0);
  // Fields 0 and 1 are column and row, field 2 the controlling nation and field 4 the original
  // owner. Rows come out by column, then by row: (1, 9) precedes (3, 2), which precedes (3, 7),
  // whatever order they were planted in.
  const int want[3][6] = {{1, 9, 5, 0, 5, 3}, {3, 2, 2, 0, 2, 3}, {3, 7, 1, 0, 1, 3}};
  // Table rows count from 1, hence i + 1 against the array's zero-based rows.
  for (int i = 0; i < 3; ++i)
    for (int f = 0; f < 6; ++f) EXPECT_EQ(Objectives(i + 1, f), want[i][f]) << i << "," << f;
  SaveAs(root / "scenario", "owners.map");
  OpenMap(root / "scenario", "owners.map");
  EXPECT_EQ(HexOriginalOwner(3, 2), 2);
  EXPECT_EQ(HexOriginalOwner(1, 9), 5);
  EXPECT_EQ(HexOriginalOwner(7, 7), 0);  // kept only where the table carries it
  EXPECT_EQ(NumObjectives, 3);
}

TEST_F(MapTools, ControlWindowModesAndKeys) {
  Form3& control = ControlWindow();
  s->ClickMenu(main().HexControlOn);
  ASSERT_TRUE(control.Visible());
  EXPECT_EQ(EditMode, kEditControl);
  s->Click(control.Command3);
  EXPECT_EQ(ControlAreaMode, 1);
  EXPECT_EQ(ControlPaintFeature, kOilResource);
  EXPECT_FALSE(control.Label2[1].FontBold());  // the buttons leave the labels alone
  control.Unload();
  // The emphasis is set when the window loads. Showing it again after Unload is what brings the
  // label in line with the mode chosen by the button.
  control.Show();
  EXPECT_TRUE(control.Label2[1].FontBold());
  s->PressKey(control, ui::vbKeyF1);
  EXPECT_TRUE(JumpMap().Visible());
  s->ClickMenu(main().mShowRoadControl);
  EXPECT_EQ(ShowRoadControl, kOff);
  // The caption is compared letter for letter: the off state reads "False", while the on state at
  // start-up reads "TRUE" in capitals.
  EXPECT_EQ(main().mShowRoadControl.Caption(), "Show Road Control = False");
}

// Land masses of small maps, drawn column by column: '#' land, '.' sea.
TEST_F(MapTools, LandMassesAreNumberedInScanOrder) {
  struct Case {
    const char* name;
    std::vector<std::string> cols;  // one string per column, rows top to bottom
    std::vector<std::string> want;  // labels as digits, same layout
  };
  // Land is numbered from 1 and water starts two above the count of land masses: two islands are 1
  // and 2 with sea 4, one island is 1 with sea 3. A map without land also uses 3. The lake is met
  // in column 1, before the outer sea in column 4, so they get 3 and 4. The U starts as two
  // separate arms in column 0 that join in column 2, and both must end as 1.
  const std::vector<Case> cases = {
      {"all sea", {"...", "...", "..."}, {"333", "333", "333"}},
      {"one island", {"....", ".##.", "....", "...."}, {"3333", "3113", "3333", "3333"}},
      {"two islands", {"#...", "....", "....", "...#"}, {"1444", "4444", "4444", "4442"}},
      {"a lake in an island",
       {"#####", "#.###", "#.###", "#####", "....."},
       {"11111", "13111", "13111", "11111", "44444"}},
      {"a U met as two arms", {"#...#", "#...#", "#####"}, {"13331", "13331", "11111"}},
  };
  for (const Case& c : cases) {
    // The string lengths become highest indexes, so one is taken off. The strings of a case must
    // have equal length, because the first one gives the row count for all columns.
    Blank(static_cast<int>(c.cols.size()) - 1, static_cast<int>(c.cols[0].size()) - 1);
    for (int x = 0; x <= MapMaxCol; ++x)
      for (int y = 0; y <= MapMaxRow; ++y)
        HexLayers(x, y, 0) = c.cols[x][y] == '#' ? kTerrainPlain : kTerrainSea;
    s->ClickMenu(main().mLandMasses);
    for (int x = 0; x <= MapMaxCol; ++x)
      for (int y = 0; y <= MapMaxRow; ++y)
        EXPECT_EQ(HexLandmass(x, y), c.want[x][y] - '0') << c.name << " at " << x << "," << y;
    // Labels left by the first run must not be taken for input by the second.
    FindLandMasses();  // a second run gives the same numbers
    EXPECT_EQ(HexLandmass(0, 0), c.want[0][0] - '0') << c.name;
  }
  EXPECT_EQ(main().Label3.Caption(), "2,5");  // last column, rows counted
}

TEST_F(MapTools, VerifyHexDataRepairsAndReportsOnce) {
  Blank(6, 6);
  s->ClickMenu(main().mVerify);
  EXPECT_TRUE(s->MessageBoxes().empty());  // a clean map shows nothing
  // This repair is silent: the feature is erased and no message follows, unlike the two faults
  // planted further down.
  HexOwner(2, 2, 1) = kPrimaryObjective;   // a feature without an owner
  s->ClickMenu(main().mVerify);
  EXPECT_EQ(HexOwner(2, 2, 1), 0);
  EXPECT_TRUE(s->MessageBoxes().empty());
  HexTile(1, 1) = -1;
  // One past the highest terrain code is the smallest value above the range, so it tests the limit
  // itself.
  HexLayers(3, 3, 0) = static_cast<uint8_t>(MaxTerrainCode + 1);
  s->ClickMenu(main().mVerify);
  EXPECT_EQ(HexTile(1, 1), 0);
  EXPECT_EQ(HexLayers(3, 3, 0), 0);
  // Two damaged hexes give a single message. The list also covers the earlier clicks, because
  // nothing has cleared the records since the start of the test.
  ASSERT_EQ(s->MessageTexts(), std::vector<std::string>{"Errors found"});
}

TEST_F(MapTools, ProblemSearchFindsEachPlantedProblemAndMovesTheView) {
  Blank(60, 40);
  s->ClickMenu(main().mFindProblems);
  EXPECT_EQ(s->MessageTexts(), std::vector<std::string>{"none found"});
  s->ClearRecords();
  struct Case {
    const char* what;
    int c, r;
    std::function<void()> plant;
  };
  const std::vector<Case> cases = {
      {"city without owner", 30, 20, [&] { Set(30, 20, kTerrainCity, plainTile); }},
      {"sea with an owner", 45, 30,
       [&] {
         Set(45, 30, kTerrainSea, seaTile);
         HexOwner(45, 30, 0) = 2;
       }},
      {"dead-end road", 2, 2,
       [&] {
         Set(2, 2, kTerrainPlain, roadTile);
         HexOwner(2, 2, 0) = 1;
       }},
  };
  for (const Case& c : cases) {
    // A fresh map for each case keeps the problem planted before from being found first.
    Blank(60, 40);
    c.plant();
    ViewTopLeftCol = 20;  // problems left of the view are found too
    // The scroll bar is given the same column as the view, so the two agree before the search
    // moves them.
    main().HScroll1.SetValueSilently(20);
    s->ClickMenu(main().mFindProblems);
    EXPECT_TRUE(s->MessageBoxes().empty()) << c.what;
    // The view is centred on the hex and then held between 1 and the bar's maximum. For column 2 a
    // span of 10 would give 2 - 5 = -3, which becomes 1.
    EXPECT_EQ(ViewTopLeftCol, std::min(std::max(c.c - ViewColSpan / 2, 1), main().HScroll1.Max()))
        << c.what;
    EXPECT_EQ(ViewTopLeftRow, std::min(std::max(c.r - ViewRowSpan / 2, 1), main().VScroll1.Max()))
        << c.what;
    s->ClearRecords();
  }
  // A road hex in column 1 with one road side is no dead end; an owned road hex is fine.
  Blank(60, 40);
  Set(1, 5, kTerrainPlain, roadTile);
  HexOwner(1, 5, 0) = 1;
  EXPECT_FALSE(IsDeadEnd(1, 5));
  EXPECT_FALSE(HasControlProblem(1, 5));
  // The search keeps an undo copy of the links it changes.
  EXPECT_TRUE(fs::exists(root / "autosave.map"));
  EXPECT_EQ(CountRoadHexes(), 1);
  s->ClickMenu(main().mCountRoads);
  // The message has no singular form, so one hex is still reported as "1 road hexes".
  EXPECT_EQ(s->MessageTexts().back(), "1 road hexes on map.");
}

TEST_F(MapTools, ProblemSearchKeepsRailLinks) {
  Blank(10, 10);
  // Rails painted by hand on two facing sides of plain hexes, beside an owned city.
  HexLayers(5, 5, 2) = kRailLink;
  HexLayers(5, 6, 5) = kRailLink;
  Set(2, 2, kTerrainCity, plainTile);
  // The owner keeps this city from being a problem itself, which would end the search before it
  // reached column 5.
  HexOwner(2, 2, 0) = 1;
  int col = 0, row = 0;
  FindNextProblem(col, row);
  EXPECT_EQ(HexLayers(5, 5, 2), kRailLink);
  EXPECT_EQ(HexLayers(5, 6, 5), kRailLink);
}

TEST_F(MapTools, PasteWithoutBufferOrBlockCopiesHexZero) {
  Blank(10, 10);
  HexTile(0, 0) = static_cast<int16_t>(seaTile);
  BlockMinCol = BlockMaxCol = BlockMinRow = BlockMaxRow = kBlockUnset;
  // A buffer left on disk would be pasted instead, so its absence is a precondition for the
  // fallback to hex (0, 0).
  ASSERT_FALSE(fs::exists(root / "copybuff.dat"));
  CurrentHexCol = 4;
  CurrentHexRow = 3;
  s->ClickMenu(main().mPaste);
  EXPECT_EQ(HexTile(4, 3), seaTile);
  // The hex below keeps its plain tile: the fallback writes one hex and no more.
  EXPECT_EQ(HexTile(4, 4), plainTile);
}

TEST_F(MapTools, RailSidesLieOverRoadSides) {
  Blank(10, 10);
  // A road leaves by side 2, a rail by side 1: the rail is drawn after every road.
  HexLayers(3, 3, 1) = kRailLink;
  HexLayers(3, 3, 2) = kRoadLink;
  RoadPaintMode = 2;
  Print_hex(3, 3, 0);
  // The picture is kept as a separate surface because the next Print_hex draws into the same view
  // buffer.
  const gdi::Surface drawn = ViewBufferDC;
  // The same hex with its road only, and the rail piece put over it by hand.
  HexLayers(3, 3, 1) = kNoLink;
  Print_hex(3, 3, 0);
  // Table positions count from the map's corner and the view's first column counts from 1. At
  // column 1 nothing is subtracted; at column 3, with 45 pixels a column, 90 are.
  const int x = HexPixel(3, 3, 0) - (ViewTopLeftCol - 1) * HexColPixels;
  const int y = HexPixel(3, 3, 1) - (ViewTopLeftRow - 1) * HexRowPixels;
  using platform::gdi::BitBlt;
  // The AND with the mask blacks out the shape of the rail and the OR then fills it in. In the
  // opposite order the mask would erase the rail just painted.
  BitBlt(ViewBufferDC, x, y, TileWidth, TileHeight, RailMaskDC, 0, 0, platform::gdi::SRCAND);
  BitBlt(ViewBufferDC, x, y, TileWidth, TileHeight, RailDC, 0, 0, platform::gdi::SRCPAINT);
  EXPECT_TRUE(drawn == ViewBufferDC);
}

TEST_F(MapTools, OneSidedLinksAreRemovedOnTheWay) {
  Blank(10, 10);
  // The road tile's sides lead to plain hexes that have no link back.
  Set(5, 5, kTerrainPlain, roadTile);
  // With an owner the hex is no control problem, so what the search reports here is the dead end.
  HexOwner(5, 5, 0) = 1;
  ViewTopLeftCol = 1;
  // The two variables are passed in as the starting position and come back holding the hex found.
  int col = 0, row = 0;
  ASSERT_TRUE(FindNextProblem(col, row));
  EXPECT_EQ(col, 5);
  EXPECT_EQ(row, 5);
  // Layers 1 to 6 are the sides; layer 0 is left out because it holds the terrain.
  for (int d = 1; d <= 6; ++d) EXPECT_EQ(HexLayers(5, 5, d), 0) << d;
}

TEST_F(MapTools, CopyAndPasteRoundTrip) {
  Blank(20, 12);
  // Each tile number encodes its place: column 11, row 5 gives 100 + 110 + 5 = 215. A swapped row
  // and column would show up in the buffer.
  for (int c = 10; c <= 12; ++c)
    for (int r = 4; r <= 5; ++r) HexTile(c, r) = static_cast<int16_t>(100 + 10 * c + r);
  BlockMinCol = 10, BlockMaxCol = 12, BlockMinRow = 4, BlockMaxRow = 5;
  s->ClickMenu(main().mCopy);
  const std::string bytes = ReadBytes(root / "copybuff.dat");
  ASSERT_EQ(bytes.size(), 16u);
  // The buffer starts with the extents less one, 2 for three columns and 1 for two rows, followed
  // by the tiles row by row. That makes eight 16-bit values, or 16 bytes.
  const int want[] = {2, 1, 204, 214, 224, 205, 215, 225};
  // Values are stored low byte first. The casts to unsigned keep a byte above 127 from spreading
  // its sign over the high half.
  for (int k = 0; k < 8; ++k)
    EXPECT_EQ(static_cast<int16_t>(static_cast<uint8_t>(bytes[2 * k]) |
                                   (static_cast<uint8_t>(bytes[2 * k + 1]) << 8)),
              want[k]);
  // Pasting near the right edge writes only the columns that fit, in any map.
  Blank(15, 12);
  CurrentHexCol = 14;
  CurrentHexRow = 11;
  // The block is three columns wide, but from column 14 the map has room for 14 and 15, so its
  // third column is dropped. Both rows fit, at 11 and 12.
  s->ClickMenu(main().mPaste);
  EXPECT_EQ(HexTile(14, 11), 204);
  EXPECT_EQ(HexTile(15, 11), 214);
  EXPECT_EQ(HexTile(15, 12), 215);
  // No block: the single hex (0, 0).
  BlockMinCol = BlockMaxCol = BlockMinRow = BlockMaxRow = kBlockUnset;
  s->ClickMenu(main().mCopy);
  EXPECT_EQ(ReadBytes(root / "copybuff.dat").size(), 6u);
  // A damaged buffer is refused and the map stays.
  WriteBytes(root / "copybuff.dat", std::string("\x05\x00\x05\x00\x01\x00", 6));
  CurrentHexCol = 0;
  CurrentHexRow = 0;
  const int16_t before = HexTile(0, 0);
  s->ClickMenu(main().mPaste);
  EXPECT_EQ(HexTile(0, 0), before);
  ASSERT_EQ(s->MessageBoxes().size(), 1u);
  TileBlock block;
  std::string error;
  // An extent of -1 is refused by the parser as well.
  EXPECT_FALSE(ParseCopyBuffer(std::string("\xff\xff\x00\x00", 4), block, error));
}

TEST_F(MapTools, GridDimensionsWindow) {
  int opened = 0;
  // The handler serves both openings of the window, so it counts them: the first tries sizes, the
  // second cancels. It is registered before the click that opens the window.
  s->OnModal<Form10>([&](Form10& f) {
    if (++opened == 2) {
      s->Click(f.Command2);  // Cancel
      return;
    }
    EXPECT_EQ(f.Caption(), "Grid Dimensions");
    EXPECT_EQ(f.Text1.Text(), "15");
    f.Text1.SetText("0");
    s->Click(f.Command1);  // refused: the window stays
    EXPECT_TRUE(f.IsLoaded());
    // The accepted entries show how text is read: 7.5 becomes 8, and 12abc becomes 12 because
    // reading stops at the first letter.
    f.Text1.SetText("7.5");
    f.Text2.SetText("12abc");
    s->Click(f.Command1);
  });
  s->ClickMenu(main().mGridSet);
  EXPECT_EQ(GridWidth, 8);
  EXPECT_EQ(GridHeight, 12);
  s->ClickMenu(main().mGrid);
  EXPECT_EQ(GridLinesOn, kOn);
  EXPECT_TRUE(main().mGrid.Checked());
  // Opening the size window switches the grid lines off even when it is cancelled, while the sizes
  // entered earlier remain.
  s->ClickMenu(main().mGridSet);
  EXPECT_EQ(GridLinesOn, kOff);
  EXPECT_FALSE(main().mGrid.Checked());
  EXPECT_EQ(GridWidth, 8);
}

TEST_F(MapTools, JumpMapPictureHasOneDotPerHex) {
  Blank(40, 30);
  Set(3, 4, kTerrainPlain, roadTile);
  Set(5, 6, kTerrainCity, plainTile);
  Set(7, 8, kTerrainSea, seaTile);
  DrawStrategicMap();
  // Held by reference, so the pixel checks after "Cities" see the picture as redrawn. A pixel's x
  // is the hex column and its y the row.
  const auto& pic = StrategicPicture();
  ASSERT_EQ(pic.Width(), 41);
  ASSERT_EQ(pic.Height(), 31);
  auto colour = [&](int x, int y) { return platform::gdi::Surface::ToColour(pic.Row(y)[x]); };
  EXPECT_EQ(colour(3, 4), 0u);
  EXPECT_EQ(colour(5, 6), TerrainDotColour(kTerrainCity));
  EXPECT_EQ(colour(7, 8), TerrainDotColour(kTerrainSea));
  // The far corner, the highest column and row, shows that the picture does not stop one short.
  EXPECT_EQ(colour(40, 30), TerrainDotColour(kTerrainPlain));
  EXPECT_NE(TerrainDotColour(kTerrainSea), TerrainDotColour(kTerrainPlain));
  // "Cities" draws city hexes black instead of roads.
  s->ClickMenu(main().mShowJump);
  s->ClickMenu(JumpMap().mCities);
  EXPECT_EQ(colour(5, 6), 0u);
  EXPECT_EQ(colour(3, 4), TerrainDotColour(kTerrainPlain));
  // The saved strategic picture holds every column and row.
  SaveAs(root / "scenario", "dots.map");
  // 54 bytes of bitmap headers, then 31 rows padded to a multiple of four: 41 pixels of 3 bytes
  // are 123, padded to 124. That gives 54 + 31 * 124 = 3898.
  EXPECT_EQ(ReadBytes(root / "scenario" / "dots.bmp").size(), 54u + 31u * ((41u * 3 + 3) / 4 * 4));
}

TEST_F(MapTools, AClickOnTheJumpMapCentresTheView) {
  Blank(80, 60);
  FillHexPixelTable();
  s->ClickMenu(main().mShowJump);
  Form5& jump = JumpMap();
  ASSERT_TRUE(jump.Visible());
  const int span = ViewColSpan;
  // One pixel of the picture stands for one hex, so the point (40, 30) means column 40, row 30.
  s->MouseDown(jump.Picture2, 1, 0, 40, 30);
  EXPECT_EQ(ViewTopLeftCol, std::min(40 - span / 2, main().HScroll1.Max()));
  EXPECT_EQ(ViewTopLeftRow, std::min(30 - ViewRowSpan / 2, main().VScroll1.Max()));
  // Centring on the corner would put the view before the map, so both values stop at 1.
  s->MouseDown(jump.Picture2, 1, 0, 0, 0);
  EXPECT_EQ(ViewTopLeftCol, 1);
  EXPECT_EQ(ViewTopLeftRow, 1);
  // Key C turns the rectangle white, then black again.
  JumpBoxColour = 0;
  s->PressKey(jump, ui::vbKeyC);
  EXPECT_EQ(JumpBoxColour, 0xFFFFFFu);
  s->PressKey(jump, ui::vbKeyC);
  EXPECT_EQ(JumpBoxColour, 0u);
  s->ClickMenu(main().mHideJump);
  EXPECT_FALSE(jump.IsLoaded());
}

TEST_F(MapTools, ObjectiveFlagsGoOnAPlainPictureBesideTheMap) {
  Blank(40, 30);
  Set(0, 0, kTerrainSea, seaTile);
  HexOwner(10, 10, 0) = 1;
  HexOwner(10, 10, 1) = kPrimaryObjective;
  HexOriginalOwner(10, 10) = 2;
  HexOwner(30, 25, 0) = 1;
  HexOwner(30, 25, 1) = kOilResource;
  // The map was never saved, so it is given a path here: the flag picture takes its folder and
  // base name from it.
  MapFilePath = (root / "scenario" / "flags.map").string();
  Form5& jump = JumpMap();
  s->ClickMenu(main().mShowJump);
  s->ClickMenu(jump.show_objectives);
  ASSERT_TRUE(fs::exists(root / "scenario" / "flags.bmp"));
  const auto& pic = jump.Picture2.Picture();
  auto colour = [&](int x, int y) { return platform::gdi::Surface::ToColour(pic.Row(y)[x]); };
  EXPECT_EQ(colour(0, 0), 0xFFFFC0u);
  EXPECT_EQ(colour(1, 1), 0xFFFFFFu);
  // Flags lie side by side in the strip, 21 pixels apart, so this is the top left pixel of the
  // second slot.
  auto flagPixel = platform::gdi::Surface::ToColour(FlagStripDC.Row(0)[21 * 1 + 0]);
  EXPECT_EQ(colour(10, 10), flagPixel);
  EXPECT_EQ(colour(30, 25), 0xFFFFFFu);  // oil gets no flag
  // Picking a nation that first owned no objective shows no flags.
  jump.List1.SetVisible(true);
  int index = -1;
  // The entry is looked up by its text, since its place in the list need not equal the nation
  // number. PickedNation must then hold the number, 3.
  for (int k = 0; k < jump.List1.ListCount(); ++k)
    if (jump.List1.List(k) == NationName(3)) index = k;
  ASSERT_GE(index, 0);
  s->Select(jump.List1, index);
  EXPECT_EQ(jump.PickedNation, 3);
  // The filter goes by original owner: this objective first belonged to nation 2, so picking 3
  // removes its flag.
  EXPECT_EQ(colour(10, 10), 0xFFFFFFu);
  EXPECT_FALSE(jump.List1.Visible());
}

TEST_F(MapTools, HelpWindowsShowTheirLines) {
  s->PressKey(main(), ui::vbKeySlash);
  Form8& keys = KeyboardHelp();
  ASSERT_TRUE(keys.Visible());
  EXPECT_EQ(keys.Caption(), "TRZ Map editor Help");
  EXPECT_EQ(keys.Label1.Caption().substr(0, 27), "TRZ Map Editor version 569\r");
  // Without the file the window must fall back to its built-in lines. Removing a file that does
  // not exist is no error.
  fs::remove(root / "trz_info" / "s2_help.txt");
  TileHelp().Show();
  EXPECT_EQ(TileHelp().Label1[8].Caption(), "F2 - Set Tile Terrain Type");
  EXPECT_EQ(TileHelp().Label1[0].Caption(), "F1 - Display this screen");
  // The lines are filled in when the window loads, so it has to be unloaded before a changed file
  // can show.
  TileHelp().Unload();
  // Every field fills one label, whether a comma or a line end closes it, and quotes protect the
  // comma inside "three, four". Four fields fill labels 0 to 3; label 4 then gets the pointer to
  // more help and label 8 keeps its built-in text.
  WriteBytes(root / "trz_info" / "s2_help.txt", "one,two\r\n\"three, four\"\r\nfive\r\n");
  TileHelp().Show();
  EXPECT_EQ(TileHelp().Label1[0].Caption(), "one");
  EXPECT_EQ(TileHelp().Label1[1].Caption(), "two");
  EXPECT_EQ(TileHelp().Label1[2].Caption(), "three, four");
  EXPECT_EQ(TileHelp().Label1[3].Caption(), "five");
  EXPECT_EQ(TileHelp().Label1[4].Caption(), "For more info see \\trz_info\\patterns.");
  EXPECT_EQ(TileHelp().Label1[8].Caption(), "F2 - Set Tile Terrain Type");
}

}  // namespace
}  // namespace mapeditor::testing
