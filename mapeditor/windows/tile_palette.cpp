/*
 * Presents the tile sheet as a scrollable picture and turns pointer positions on it into tile
 * numbers. Moving the pointer only changes the caption. Pressing a button stores the tile in
 * SelectedTile, which the tile information windows then read. The three open flags decide which of
 * those windows a left click refreshes; the Options menu and the keys F2 to F4 change them.
 * Loading must come before any tile lookup, because TileCount is measured from the loaded picture
 * and bounds every lookup.
 */
#include "mapeditor/windows/tile_palette.h"

#include <cstdio>

#include "mapeditor/document/editor_state.h"
#include "mapeditor/document/tile_metadata.h"
#include "mapeditor/windows/help_windows.h"
#include "mapeditor/windows/main_window.h"
#include "mapeditor/windows/tile_info_windows.h"
#include "platform/basic/format.h"
#include "platform/basic/numbers.h"
#include "platform/files/paths.h"
#include "platform/ui/message_box.h"
#include "platform/ui/program.h"

namespace mapeditor {

namespace files = platform::files;

uint8_t TerrainTypeOpen = 0;
uint8_t RoadConnectionsOpen = 0;
uint8_t TilePatternsOpen = 0;

// The window is built on the first call, so callers in other files do not depend on the order in
// which globals are initialised.
Form2& TilePalette() {
  static Form2 window;
  return window;
}

// Tile 255 reads "Tiles F2  255(xFF) " and then its terrain name. The cast is there because %X
// expects an unsigned argument.
std::string TileReadout(int tile) {
  char hex[16];
  std::snprintf(hex, sizeof hex, "%X", static_cast<unsigned>(tile));
  return "Tiles F2 " + platform::basic::Str(tile) + "(x" + hex + ") " +
         TerrainNameOf(TerrainOfTile(tile));
}

Form2::Form2() : ui::Form("Form2") {
  UI_HANDLE(HScroll1, Change, HScroll1_Change);
  UI_HANDLE(VScroll1, Change, VScroll1_Change);
  UI_HANDLE(Picture2, MouseMove, Picture2_MouseMove);
  UI_HANDLE(Picture2, MouseDown, Picture2_MouseDown);
  UI_HANDLE(mTerrain, Click, mTerrain_Click);
  UI_HANDLE(mRoads, Click, mRoads_Click);
  UI_HANDLE(mPatterns, Click, mPatterns_Click);
}

void Form2::InitializeComponent() {
  SetCaption("Map Tiles");
  SetScaleMode(ui::vbPixels);
  SetBorderStyle(ui::vbSizableToolWindow);
  const int bar = ui::ScrollBarSize();
  // Room for a full row of 16 cells of 60 pixels and six rows of 50, plus the scroll bars: 960 by
  // 300 before the bars are added.
  const int w = kSheetColumns * 60 + bar, h = 6 * 50 + bar;
  SetInnerPixelSize(w, h);
  // Aims at the lower right of the screen. With a 1920 pixel screen and a 17 pixel bar, left is
  // 1920 - 977 - 40 = 903. The lower limit of 0 keeps the top left corner on a screen smaller than
  // the window.
  const int left = std::max(0, ui::ScreenPixelWidth() - w - 40);
  const int top = std::max(0, ui::ScreenPixelHeight() - h - 120);
  Move(left * ui::kTwipsPerPixel, top * ui::kTwipsPerPixel);
  Picture1.SetScaleMode(ui::vbPixels);
  Picture1.SetBackColor(ui::vbBlack);
  Picture2.SetScaleMode(ui::vbPixels);
  mOptions.SetCaption("Options");
  // Hidden from the menu bar, since this menu is opened by PopupMenu on a right click.
  mOptions.SetVisible(false);
  mTerrain.SetCaption("Terrain Type");
  mRoads.SetCaption("Road Connections");
  mPatterns.SetCaption("Tile Patterns");
}

void Form2::Form_Load() {
  SetKeyPreview(true);
  Picture1.Move(0, 0);
  LayOut();
  Picture2.SetAutoSize(true);
  Picture2.SetAutoRedraw(true);
  if (!Picture2.LoadPicture("\\bmp\\mapl.bmp"))
    ui::MsgBox("The tile sheet " + MessagePath("\\bmp\\mapl.bmp") +
                   " is missing or unreadable: there are no tiles to paint.",
               ui::vbExclamation);
  const gdi::Surface& sheet = Picture2.Picture();
  // The highest tile number, not the number of tiles: a 960 by 800 sheet of 60 by 50 cells gives
  // 16 * 16 - 1 = 255. Incomplete cells at the edges are dropped by the integer division. A sheet
  // of size 0 gives -1, which makes every lookup fail.
  TileCount = static_cast<int16_t>((sheet.Width() / TileWidth) * (sheet.Height() / TileHeight) - 1);
  // Laid out a second time because the scroll ranges depend on the size of the sheet, which the
  // first call could not know.
  LayOut();
}

void Form2::Form_Resize() {
  if (WindowState() == ui::vbMinimized) return;
  LayOut();
}

// Fits the frame and bars to the window and returns the view to the sheet's top left corner. Each
// bar's range is the part of the sheet that does not fit: 800 pixels of sheet in a 300 pixel frame
// scroll from 0 to 500. The limits of 1 and 0 keep sizes positive and ranges from turning negative
// in tiny or oversized windows.
void Form2::LayOut() {
  const int bar = ui::ScrollBarSize();
  const int fw = std::max(1, ScaleWidth() - bar);
  const int fh = std::max(1, ScaleHeight() - bar);
  Picture1.Move(Picture1.Left(), Picture1.Top(), fw, fh);
  Picture2.Move(0, 0);
  const gdi::Surface& sheet = Picture2.Picture();
  VScroll1.Move(Picture1.Left() + fw, Picture1.Top(), bar, fh);
  VScroll1.SetMin(0);
  VScroll1.SetMax(std::max(0, sheet.Height() - fh));
  VScroll1.SetSmallChange(TileHeight);
  VScroll1.SetLargeChange(TileHeight);
  VScroll1.SetValue(0);
  HScroll1.Move(Picture1.Left(), Picture1.Top() + fh, fw, bar);
  HScroll1.SetMin(0);
  HScroll1.SetMax(std::max(0, sheet.Width() - fw));
  HScroll1.SetSmallChange(TileWidth);
  HScroll1.SetLargeChange(TileWidth);
  HScroll1.SetValue(0);
}

void Form2::HScroll1_Change() {
  // The sheet itself moves inside the frame, so mouse positions on Picture2 stay sheet positions
  // however far it is scrolled.
  Picture2.SetLeft(-HScroll1.Value());
}

void Form2::VScroll1_Change() {
  Picture2.SetTop(-VScroll1.Value());
}

const gdi::Surface& Form2::Sheet() {
  // View drawing may ask for tiles before the palette has ever been shown.
  EnsureLoaded();
  return Picture2.PictureValue();
}

// With 60 by 50 cells, (130, 55) is column 2, row 1 and so tile 18. A column past 15 must be
// refused, as it would otherwise count as a tile of the next row. Rows have no upper limit here;
// callers compare the result with TileCount.
int Form2::TileAt(float X, float Y) {
  const int col = static_cast<int>(platform::basic::RoundHalfEven(X)) / TileWidth;
  const int row = static_cast<int>(platform::basic::RoundHalfEven(Y)) / TileHeight;
  if (col < 0 || col >= kSheetColumns || row < 0) return -1;
  return row * kSheetColumns + col;
}

void Form2::Picture2_MouseMove(int, int, float X, float Y) {
  const int n = TileAt(X, Y);
  if (n >= 0 && n <= TileCount) SetCaption(TileReadout(n));
}

void Form2::Picture2_MouseDown(int Button, int, float X, float Y) {
  const int n = TileAt(X, Y);
  // Cells beyond the last tile hold no tile: such a click selects nothing.
  if (n < 0 || n > TileCount) return;
  // Set for any button and before the windows are refreshed: GetStuff reads SelectedTile, and the
  // right-click menu then opens its windows for the tile under the pointer.
  SelectedTile = static_cast<int16_t>(n);
  if (Button == ui::vbLeftButton) {
    Form1& main = MainWindow();
    // Picking a tile with the left button returns the editor to plain tile painting. The captions
    // and the check mark show these modes, so they must change together with the variables.
    RoadPaintMode = 0;
    AutoTileOn = kOff;
    main.Command2.SetCaption("Auto-Tile Off");
    main.mRandom.SetCaption("Random Tiles OFF");
    main.mRandom.SetChecked(false);
    RandomTilesOn = kOff;
    EditMode = kEditTiles;
    if (RoadConnectionsOpen == 1) {
      RoadConnectionsWindow().GetStuff();
      RoadConnectionsWindow().Show();
    }
    if (TilePatternsOpen == 1) {
      TilePatternsWindow().GetStuff();
      TilePatternsWindow().Show();
    }
    if (TerrainTypeOpen == 1) {
      TerrainTypeWindow().GetStuff();
      TerrainTypeWindow().Show();
    }
  } else if (Button == ui::vbRightButton) {
    PopupMenu(mOptions);
  }
}

void Form2::mTerrain_Click() {
  TerrainTypeOpen = 1;
  TerrainTypeWindow().Show();
}

void Form2::mRoads_Click() {
  RoadConnectionsOpen = 1;
  RoadConnectionsWindow().Show();
}

void Form2::mPatterns_Click() {
  TilePatternsOpen = 1;
  TilePatternsWindow().Show();
}

void Form2::Form_KeyDown(int& KeyCode, int) {
  switch (KeyCode) {
    case ui::vbKeyF1:
      ShowTileHelp();
      break;
    case ui::vbKeyF2:
      if (TerrainTypeOpen == 0) {
        TerrainTypeOpen = 1;
        TerrainTypeWindow().Show();
      } else {
        TerrainTypeOpen = 0;
      }
      break;
    case ui::vbKeyF3:
      if (RoadConnectionsOpen == 0) {
        // A modal Show returns only once the window is closed, so the flag has to be set first;
        // set afterwards, it would mark a closed window as open.
        RoadConnectionsOpen = 1;
        // A window already open without waiting is brought up instead.
        if (RoadConnectionsWindow().IsLoaded() && RoadConnectionsWindow().Visible())
          RoadConnectionsWindow().Show();
        else
          RoadConnectionsWindow().Show(ui::vbModal);
      } else {
        RoadConnectionsOpen = 0;
      }
      break;
    case ui::vbKeyF4:
      if (TilePatternsOpen == 0) {
        TilePatternsOpen = 1;
        TilePatternsWindow().Show();
      } else {
        TilePatternsOpen = 0;
      }
      break;
    default:
      break;
  }
}

}  // namespace mapeditor
