/*
 * Fills three small tool windows that show the selected tile at twice its size, with its number,
 * terrain name and road note. All three share one base class and differ only in the open flag they
 * clear when they unload, which each supplies through ClearOpenFlag. Loading a window draws the
 * tile once; a later change of SelectedTile shows only after GetStuff is called again.
 */
#include "mapeditor/tiling/tile_info_windows.h"

#include "mapeditor/document/editor_state.h"
#include "mapeditor/document/tile_palette.h"
#include "mapeditor/tiling/tile_metadata.h"
#include "platform/basic/format.h"
#include "platform/gdi/blit.h"
#include "platform/ui/program.h"

namespace mapeditor {

TileInfoWindow::TileInfoWindow(std::string name, std::string caption)
    : ui::Form(std::move(name)), caption_(std::move(caption)) {}

void TileInfoWindow::InitializeComponent() {
  SetCaption(caption_);
  SetScaleMode(ui::vbPixels);
  SetBorderStyle(ui::vbFixedToolWindow);
  SetInnerPixelSize(2 * TileWidth + 20, 2 * TileHeight + 60);
  Picture1.SetScaleMode(ui::vbPixels);
  Picture1.SetBackColor(ui::vbBlack);
  Picture1.Move(10, 10, 2 * TileWidth, 2 * TileHeight);
  Label1.Move(10, 2 * TileHeight + 16, 2 * TileWidth, 36);
  Label1.SetWordWrap(true);
}

void TileInfoWindow::Form_Load() {
  GetStuff();
}

void TileInfoWindow::Form_Unload() {
  ClearOpenFlag();
}

void TileInfoWindow::GetStuff() {
  EnsureLoaded();
  const int t = SelectedTile;
  const gdi::Surface& sheet = TilePalette().Sheet();
  Picture1.Cls();
  // The sheet holds kSheetColumns tiles to a row, so the remainder of the tile number gives the
  // column and the quotient the row. With 10 columns, for example, tile 23 would start at 3 *
  // TileWidth, 2 * TileHeight.
  platform::gdi::StretchBlt(Picture1.hDC(), 0, 0, 2 * TileWidth, 2 * TileHeight, sheet,
                            (t % kSheetColumns) * TileWidth, (t / kSheetColumns) * TileHeight,
                            TileWidth, TileHeight, platform::gdi::SRCCOPY);
  Picture1.Refresh();
  std::string text = "Tile" + platform::basic::Str(t) + ": " + TerrainNameOf(TerrainOfTile(t));
  if (RoadMarkOfTile(t) == 1) text += ", road";
  Label1.SetCaption(text);
}

void Form14::ClearOpenFlag() {
  TerrainTypeOpen = 0;
}
void Form11::ClearOpenFlag() {
  RoadConnectionsOpen = 0;
}
void Form13::ClearOpenFlag() {
  TilePatternsOpen = 0;
}

Form14& TerrainTypeWindow() {
  static Form14 window;
  return window;
}

Form11& RoadConnectionsWindow() {
  static Form11 window;
  return window;
}

Form13& TilePatternsWindow() {
  static Form13 window;
  return window;
}

}  // namespace mapeditor
