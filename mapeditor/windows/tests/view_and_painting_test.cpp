// The view and the user's hands on it: layout and scroll arithmetic, pixel to hex,
// hex distance, painting with the mouse, the keys and buttons, and the tile palette.

#include <gtest/gtest.h>

#include "mapeditor/document/editor_state.h"
#include "mapeditor/document/tile_metadata.h"
#include "mapeditor/windows/control_window.h"
#include "mapeditor/windows/keyboard_commands.h"
#include "mapeditor/windows/main_window_layout.h"
#include "mapeditor/windows/mouse_painting.h"
#include "mapeditor/windows/scrolling.h"
#include "mapeditor/windows/tests/editor_test.h"
#include "mapeditor/windows/tile_palette.h"
#include "mapeditor/windows/view_drawing.h"
#include "platform/ui/constants.h"

namespace mapeditor::testing {
namespace {

namespace ui = platform::ui;

TEST(ViewLayoutArithmetic, WholeColumnsAndRowsFitTheClientArea) {
  struct Case {
    int sw, sh;
    int width, height, colSpan, rowSpan;
  };
  for (const Case& c : {Case{899, 634, 785, 504, 16, 9}, Case{1920, 1040, 1820, 904, 39, 17},
                        Case{900, 634, 785, 504, 16, 9}, Case{944, 684, 830, 554, 17, 10},
                        Case{100, 80, 65, 54, 0, 0}, Case{0, 0, 65, 54, 0, 0}}) {
    const ViewLayout v = ComputeViewLayout(c.sw, c.sh, 45, 50, 15, 17, 17, 25);
    EXPECT_EQ(v.pictureWidth, c.width) << c.sw;
    EXPECT_EQ(v.pictureHeight, c.height) << c.sh;
    EXPECT_EQ(v.colSpan, c.colSpan) << c.sw;
    EXPECT_EQ(v.rowSpan, c.rowSpan) << c.sh;
  }
}

TEST(ScrollArithmetic, OneStepShiftsAndLargerMovesRedraw) {
  struct Case {
    int from, to;
    ScrollKind kind;
  };
  for (const Case& c : {Case{5, 5, ScrollKind::None}, Case{5, 6, ScrollKind::OneForward},
                        Case{5, 4, ScrollKind::OneBack}, Case{5, 7, ScrollKind::Whole},
                        Case{5, 1, ScrollKind::Whole}})
    EXPECT_EQ(ScrollFor(c.from, c.to), c.kind) << c.from << " -> " << c.to;
  EXPECT_EQ(ScrollMaximum(79, 16), 63);
  EXPECT_EQ(ScrollMaximum(10, 16), 1);  // a map smaller than the view never scrolls
}

TEST(HexArithmetic, PixelToHexAndDistance) {
  HexColPixels = 45;
  HexRowPixels = 50;
  MapMaxCol = 20;
  MapMaxRow = 20;
  struct P {
    double x, y;
    int col, row;
  };
  for (const P& p :
       {P{55, 60, 1, 1}, P{90, 75, 2, 1}, P{90, 74, 2, 0}, P{0, 0, 0, 0}, P{-50, -50, 0, 0},
        P{5000, 5000, 20, 20}, P{44.4, 10, 0, 0}, P{44.5, 10, 0, 0}, P{45.5, 10, 1, 0}}) {
    int16_t c = -1, r = -1;
    pixel_hex(p.x, p.y, c, r);
    EXPECT_EQ(c, p.col) << p.x << "," << p.y;
    EXPECT_EQ(r, p.row) << p.x << "," << p.y;
  }
  struct D {
    int c1, r1, c2, r2, d;
  };
  for (const D& d : {D{2, 5, 5, 3, 4}, D{2, 5, 5, 7, 3}, D{2, 5, 2, 9, 4}, D{2, 5, 8, 5, 6},
                     D{3, 5, 4, 6, 2}, D{3, 5, 4, 4, 1}}) {
    int16_t result = -1;
    HexDistance(static_cast<int16_t>(d.c1), static_cast<int16_t>(d.r1), static_cast<int16_t>(d.c2),
                static_cast<int16_t>(d.r2), result);
    EXPECT_EQ(result, d.d) << d.c1 << "," << d.r1 << " to " << d.c2 << "," << d.r2;
  }
}

using ViewAndPainting = EditorTest;

TEST_F(ViewAndPainting, HexCornersAndTheFirstView) {
  EXPECT_EQ(HexPixel(0, 0, 0), 0);
  EXPECT_EQ(HexPixel(0, 0, 1), 25);
  EXPECT_EQ(HexPixel(1, 0, 0), 45);
  EXPECT_EQ(HexPixel(1, 1, 1), 50);
  EXPECT_EQ(HexPixel(2, 1, 0), 90);
  EXPECT_EQ(HexPixel(2, 1, 1), 75);
  EXPECT_EQ(ViewBufferWidth, (ViewColSpan + 2) * 45 + 60);
  EXPECT_EQ(main().Picture1.Width(), (ViewColSpan + 1) * 45 + 15 + 5);
  // The view shows tiles: the picture is not one colour.
  const gdi::Surface& shown = main().Picture1.Image();
  EXPECT_NE(shown.Row(30)[30], shown.Row(30)[200]);
}

TEST_F(ViewAndPainting, AOneStepScrollShowsWhatAFullRedrawShows) {
  OpenMap(root / "scenario", "northern.map");
  for (int key : {ui::vbKeyRight, ui::vbKeyDown, ui::vbKeyRight, ui::vbKeyLeft, ui::vbKeyUp}) {
    Key(key);
    const gdi::Surface stepped = main().Picture1.Image();
    RedrawBuffers();
    EXPECT_EQ(stepped, main().Picture1.Image()) << key;
  }
  EXPECT_EQ(ViewTopLeftCol, 2);
  EXPECT_EQ(ViewTopLeftRow, 1);
  // At the bar's start an arrow changes nothing.
  Key(ui::vbKeyUp);
  EXPECT_EQ(ViewTopLeftRow, 1);
  // A drag of the thumb redraws at once.
  s->DragThumb(main().HScroll1, 30);
  EXPECT_EQ(ViewTopLeftCol, 30);
  EXPECT_EQ(main().HScroll1.Max(), 79 - ViewColSpan);
}

TEST_F(ViewAndPainting, PaintingTilesSidesDeploymentAndControl) {
  SelectedTile = 80;
  PressHex(3, 3);
  EXPECT_EQ(HexTile(3, 3), 80);
  EXPECT_EQ(HexLayers(3, 3, 0), TerrainOfTile(80));
  EXPECT_EQ(CurrentHexCol, 3);
  // Ctrl held: nothing is painted, the hex becomes current.
  ShiftState = 2;
  SelectedTile = 81;
  PressHex(4, 4);
  EXPECT_NE(HexTile(4, 4), 81);
  EXPECT_EQ(CurrentHexCol, 4);
  ShiftState = 0;
  // The road strip: a press beyond its six pieces takes the sixth.
  main().Picture2_MouseDown(1, 0, 363, 5);
  EXPECT_EQ(SelectedRoadPiece, 6);
  EXPECT_EQ(RoadPaintMode, 2);
  s->Click(main().Label2);
  PressHex(5, 5);
  EXPECT_EQ(HexLayers(5, 5, 6), kRailLink);
  // Clear sides works with every mode.
  s->Click(main().Command5);
  EXPECT_EQ(main().Command5.Caption(), "Clear Sides ON");
  PressHex(5, 5);
  EXPECT_EQ(HexLayers(5, 5, 6), 0);
  s->Click(main().Command5);
  // Deployment: a press marks, a second unmarks, a negative value stays.
  s->Click(main().Command6);
  EXPECT_EQ(main().Command6.Caption(), "Deployment Mode On");
  CurrentControlNation = 4;
  PressHex(6, 6);
  EXPECT_EQ(HexDeployment(6, 6), 4);
  PressHex(6, 6);
  EXPECT_EQ(HexDeployment(6, 6), 0);
  HexDeployment(7, 7) = -2;
  PressHex(7, 7);
  EXPECT_EQ(HexDeployment(7, 7), -2);
  // Control writes all three values.
  EditMode = kEditControl;
  CurrentControlNation = 2;
  CurrentOriginalOwner = 3;
  ControlPaintFeature = kOilResource;
  PressHex(8, 8);
  EXPECT_EQ(HexOwner(8, 8, 0), 2);
  EXPECT_EQ(HexOwner(8, 8, 1), kOilResource);
  EXPECT_EQ(HexOriginalOwner(8, 8), 3);
  // The readout names owner, original owner and feature.
  const std::string readout = HexReadout(8, 8);
  EXPECT_NE(readout.find(NationName(2) + " (" + NationName(3) + ")  Oil Resource(03)"),
            std::string::npos)
      << readout;
  EXPECT_EQ(readout.substr(0, 12), "Hex: (8, 8) ");
  EXPECT_NE(readout.find(")  LM("), std::string::npos);
  // The right button picks the tile up and returns to plain tile painting.
  main().mRandom_Click();
  PressHex(3, 3, 2);
  EXPECT_EQ(EditMode, kEditTiles);
  EXPECT_EQ(SelectedTile, 80);
  EXPECT_EQ(RoadPaintMode, 0);
  EXPECT_EQ(RandomTilesOn, kOff);
  EXPECT_EQ(main().mRandom.Caption(), "Random Tiles OFF");
}

TEST_F(ViewAndPainting, BlockMarkingCountsColumnAndRowZero) {
  ShiftState = 1;
  PressHex(5, 5);
  PressHex(0, 7);
  EXPECT_EQ(BlockMinCol, 0);
  EXPECT_EQ(BlockMaxCol, 5);
  EXPECT_EQ(BlockMinRow, 5);
  EXPECT_EQ(BlockMaxRow, 7);
  PressHex(3, 6);  // inside: the bottom edge comes in, the left edge stays at 0
  EXPECT_EQ(BlockMinCol, 0);
  EXPECT_EQ(BlockMaxCol, 3);
  EXPECT_EQ(BlockMaxRow, 6);
  ShiftState = 0;
  PressHex(2, 2, 2);
  EXPECT_EQ(BlockMinCol, kBlockUnset);
  // A new map starts without a block and with the current hex at its corner.
  ShiftState = 1;
  PressHex(9, 9);
  OpenMap(root / "scenario", "duel.map");
  EXPECT_EQ(BlockMaxCol, kBlockUnset);
  EXPECT_EQ(CurrentHexCol, 0);
}

TEST_F(ViewAndPainting, KeysStepThroughTilesOfOneKind) {
  const int tile = SelectedTile;
  CurrentHexCol = 2;
  CurrentHexRow = 2;
  Key(ui::vbKeyN);
  EXPECT_EQ(TerrainOfTile(SelectedTile), TerrainOfTile(tile));
  EXPECT_EQ(HexTile(2, 2), SelectedTile);
  EXPECT_EQ(main().Label3.Caption(), "Tile " + std::to_string(SelectedTile).insert(0, " "));
  Key(ui::vbKeyB);
  EXPECT_EQ(SelectedTile, tile);
  // Wrapping round the sheet: from the last tile of a kind N comes back to the first.
  int first = -1, last = -1;
  for (int t = 0; t <= TileCount; ++t)
    if (TerrainOfTile(t) == TerrainOfTile(tile) && RoadMarkOfTile(t) == RoadMarkOfTile(tile)) {
      if (first < 0) first = t;
      last = t;
    }
  EXPECT_EQ(NextTileOfKind(last, 1), first);
  EXPECT_EQ(NextTileOfKind(first, -1), last);
  // F4 marks the tile's hexes and unmarks them.
  Key(ui::vbKeyF4);
  EXPECT_EQ(BlueHexTile, SelectedTile);
  Key(ui::vbKeyF4);
  EXPECT_EQ(BlueHexTile, -1);
  // A toggles auto-tiling, C the jump box colour.
  Key(ui::vbKeyA);
  EXPECT_EQ(main().Command2.Caption(), "Auto-Tile On");
  Key(ui::vbKeyC);
  EXPECT_EQ(JumpBoxColour, 0xFFFFFFu);
  // X gives airfields their owner as original owner.
  HexLayers(4, 4, 0) = kTerrainAirfield;
  HexOwner(4, 4, 0) = 3;
  HexOwner(5, 5, 0) = 3;
  Key(ui::vbKeyX);
  EXPECT_EQ(HexOriginalOwner(4, 4), 3);
  EXPECT_EQ(HexOriginalOwner(5, 5), 0);
  // Keys typed into the name box stay there.
  s->Type(main().Text2, "AN");
  EXPECT_EQ(main().Text2.Text(), "AN");
  EXPECT_EQ(main().Command2.Caption(), "Auto-Tile On");
}

TEST_F(ViewAndPainting, BlockFillFillsTheViewUpToTheMapsEdge) {
  SelectedTile = 80;
  s->Click(main().Command1);
  const int lastCol = std::min<int>(ViewColSpan + 1, MapMaxCol);
  const int lastRow = std::min<int>(ViewRowSpan + 1, MapMaxRow);
  for (int c = 0; c <= MapMaxCol; ++c)
    for (int r = 0; r <= MapMaxRow; ++r) {
      const bool inside = c >= 1 && r >= 1 && c <= lastCol && r <= lastRow;
      ASSERT_EQ(HexTile(c, r) == 80, inside) << c << "," << r;
    }
}

TEST_F(ViewAndPainting, ThePaletteReadsOutAndPicksTiles) {
  Form2& palette = TilePalette();
  EXPECT_EQ(palette.Caption(), "Map Tiles");
  s->MouseMove(palette.Picture2, 0, 0, 7 * 60 + 5, 2 * 50 + 5);  // tile 39
  EXPECT_EQ(palette.Caption(), "Tiles F2  39(x27) " + TerrainNameOf(TerrainOfTile(39)));
  s->MouseMove(palette.Picture2, 0, 0, 15 * 60 + 5, 22 * 50 + 5);  // tile 367, the last
  EXPECT_EQ(palette.Caption().substr(0, 19), "Tiles F2  367(x16F)");
  AutoTileOn = kOn;
  EditMode = kEditControl;
  s->MouseDown(palette.Picture2, 1, 0, 60 + 5, 5);
  EXPECT_EQ(SelectedTile, 1);
  EXPECT_EQ(AutoTileOn, kOff);
  EXPECT_EQ(EditMode, kEditTiles);
  EXPECT_EQ(main().Command2.Caption(), "Auto-Tile Off");
  EXPECT_EQ(TileReadout(0).substr(0, 14), "Tiles F2  0(x0");
  EXPECT_EQ(TileReadout(255).substr(0, 18), "Tiles F2  255(xFF)");
}

TEST_F(ViewAndPainting, TheLayoutFollowsOnlyAMaximizedWindow) {
  const int width = main().Picture1.Width();
  main().SetWindowState(ui::vbNormal);
  main().SetInnerPixelSize(900, 640);
  EXPECT_EQ(main().Picture1.Width(), width);
  main().SetWindowState(ui::vbMaximized);
  EXPECT_EQ(main().Picture1.Width(),
            ComputeViewLayout(main().ScaleWidth(), main().ScaleHeight(), 45, 50, 15,
                              main().VScroll1.Width(), main().HScroll1.Height(), 25)
                .pictureWidth);
  EXPECT_EQ(main().HScroll1.Left(), main().Picture1.Left());
  EXPECT_EQ(main().VScroll1.Left(), main().Picture1.Left() + main().Picture1.Width());
  EXPECT_EQ(main().Command2.Left(), main().Command6.Left() + main().Command6.Width());
  // Every tool button of the top row says what it does.
  for (ui::CommandButton* button :
       {&main().Command1, &main().Command3, &main().Command5, &main().Command6})
    EXPECT_FALSE(button->ToolTipText().empty()) << button->Caption();
}

TEST_F(ViewAndPainting, PaletteKeysAndMenuOpenTheTileWindows) {
  Form2& palette = TilePalette();
  s->PressKey(palette, ui::vbKeyF2);
  EXPECT_EQ(TerrainTypeOpen, 1);
  s->PressKey(palette, ui::vbKeyF2);
  EXPECT_EQ(TerrainTypeOpen, 0);
  s->ChoosePopup(&palette.mRoads);
  s->MouseDown(palette.Picture2, 2, 0, 2 * 60 + 5, 5);  // right click: tile 2, then the menu
  EXPECT_EQ(SelectedTile, 2);
  EXPECT_EQ(RoadConnectionsOpen, 1);
  // A click beyond the last tile selects nothing.
  s->MouseDown(palette.Picture2, 1, 0, 15 * 60 + 5, 22 * 50 + 5);
  EXPECT_EQ(SelectedTile, 367);
}

TEST_F(ViewAndPainting, TheControlWindowChoosesWhatControlAndDeploymentPaint) {
  Key(ui::vbKeyF3);
  Form3& control = ControlWindow();
  ASSERT_TRUE(control.Visible());
  ASSERT_EQ(control.List1.ListCount(), NationCount + 1);
  EXPECT_EQ(control.List1.List(0), "-None-");
  EXPECT_EQ(control.List1.List(1), NationName(NationSortOrder(1)));
  s->Select(control.List1, 2);
  const int nation = NationSortOrder(2);
  EXPECT_EQ(CurrentControlNation, nation);
  EXPECT_EQ(CurrentOriginalOwner, nation);  // the second list follows
  EXPECT_EQ(EditMode, kEditControl);
  s->Select(control.List2, 3);
  s->Click(control.Command1);
  EXPECT_EQ(ControlPaintFeature, kPrimaryObjective);
  PressHex(4, 4);
  EXPECT_EQ(HexOwner(4, 4, 0), nation);
  EXPECT_EQ(HexOwner(4, 4, 1), kPrimaryObjective);
  EXPECT_EQ(HexOriginalOwner(4, 4), NationSortOrder(3));
  // Choosing the same nation again keeps the chosen original owner.
  s->Select(control.List1, 2);
  EXPECT_EQ(CurrentOriginalOwner, NationSortOrder(3));
  // Deployment hexes take the chosen nation.
  s->Click(main().Command6);
  PressHex(5, 5);
  EXPECT_EQ(HexDeployment(5, 5), nation);
  // "-None-" paints control and features away.
  s->Click(main().Command6);
  s->Select(control.List1, 0);
  EXPECT_EQ(ControlPaintFeature, 0);
  PressHex(4, 4);
  EXPECT_EQ(HexOwner(4, 4, 0), 0);
  EXPECT_EQ(HexOwner(4, 4, 1), 0);
  // Area control over the view: cities and ports get the nation and their feature.
  s->Select(control.List1, 1);
  HexLayers(3, 3, 0) = kTerrainPort;
  HexOwner(6, 6, 0) = 9;
  s->ClickMenu(main().mDefaultHC);
  EXPECT_EQ(HexOwner(3, 3, 0), NationSortOrder(1));
  EXPECT_EQ(HexOwner(3, 3, 1), kPrimaryObjective);
  EXPECT_EQ(HexOwner(6, 6, 0), RoadMarkOfTile(HexTile(6, 6)) == 1 ? NationSortOrder(1) : 0);
  s->ClickMenu(main().HexControlOFF);
  EXPECT_EQ(EditMode, kEditTiles);
  EXPECT_TRUE(main().HexControlOFF.Checked());
}

}  // namespace
}  // namespace mapeditor::testing
