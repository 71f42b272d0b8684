/*
 * Composes the map view in an off-screen buffer and copies the finished part to the main window's
 * picture. Print_hex builds one hex in layers from the tile sheet and the loaded strips; the
 * redraw functions choose the hexes and end with BlitPic1. The buffer is one column and one row
 * larger than the view at the left and top, an offset that Print_hex and BlitPic1 must share.
 * HexPixel must be filled and the pictures loaded before the first hex is drawn.
 */
#include "mapeditor/windows/view_drawing.h"

#include <algorithm>

#include "mapeditor/document/editor_state.h"
#include "mapeditor/document/nation_set.h"
#include "mapeditor/windows/jump_map.h"
#include "mapeditor/windows/main_window.h"
#include "mapeditor/windows/tile_palette.h"
#include "mapeditor/windows/view_overlays.h"
#include "platform/basic/numbers.h"
#include "platform/gdi/blit.h"
#include "platform/ui/pictures.h"

namespace mapeditor {

basic::Array<int32_t> HexPixel;
gdi::Surface ViewBufferDC;
int32_t ViewBufferWidth = 0;
int32_t ViewBufferHeight = 0;
gdi::Surface HexMaskDC;
gdi::Surface HexPlusDC;
gdi::Surface HexMinusDC;
gdi::Surface Fx2DC;
gdi::Surface Fx2MaskDC;
gdi::Surface RoadDC;
gdi::Surface RoadMaskDC;
gdi::Surface RailDC;
gdi::Surface RailMaskDC;

namespace {

using platform::gdi::BitBlt;
using platform::gdi::SRCAND;
using platform::gdi::SRCCOPY;
using platform::gdi::SRCPAINT;

gdi::Surface LoadBmpPicture(const char* name) {
  return platform::ui::LoadPictureFile(std::string("\\bmp\\") + name + ".bmp");
}

}  // namespace

// With rows of 50 pixels, hex (3, 3) starts at y = 150 and hex (2, 3) at 175.
void HexCornerPixel(int col, int row, int32_t& x, int32_t& y) {
  x = col * HexColPixels;
  y = row * HexRowPixels;
  if (col % 2 == 0) y += HexRowPixels / 2;
}

void FillHexPixelTable() {
  // Both bounds are inclusive, so column 0 and row 0 have entries too. Print_hex indexes this
  // table with any hex on the map, so it must be refilled when the map's size changes.
  HexPixel.Redim(basic::Dim(0, MapMaxCol), basic::Dim(0, MapMaxRow), basic::Dim(0, 1));
  for (int c = 0; c <= MapMaxCol; ++c)
    for (int r = 0; r <= MapMaxRow; ++r) HexCornerPixel(c, r, HexPixel(c, r, 0), HexPixel(c, r, 1));
}

void LoadEditorGraphics() {
  HexMaskDC = LoadBmpPicture("blackhex");
  HexPlusDC = LoadBmpPicture("hexp");
  HexMinusDC = LoadBmpPicture("hexm");
  Fx2DC = LoadBmpPicture("fx2");
  Fx2MaskDC = LoadBmpPicture("fx2m");
  LoadFlagBitmaps();
  RoadDC = LoadBmpPicture("roads");
  RoadMaskDC = LoadBmpPicture("roadsm");
  RailDC = LoadBmpPicture("rr");
  RailMaskDC = LoadBmpPicture("rrm");
}

int32_t ViewBufferWidthFor(int colSpan) {
  // The last column drawn is ViewTopLeftCol + colSpan + 1, which starts colSpan + 2 columns into
  // the buffer and needs one full tile width.
  return (colSpan + 2) * HexColPixels + TileWidth;
}

// Covers the last row with its half-row shift. If rows and tiles are both 50 pixels high and
// rowSpan is 10, the result is 550 + 125 = 675, and the last row of an even column ends at 600 +
// 25 + 50 = 675.
int32_t ViewBufferHeightFor(int rowSpan) {
  return static_cast<int32_t>(
      platform::basic::RoundHalfEven((rowSpan + 1) * HexRowPixels + 2.5 * TileHeight));
}

void DrawWholeView() {
  ViewBufferWidth = ViewBufferWidthFor(ViewColSpan);
  ViewBufferHeight = ViewBufferHeightFor(ViewRowSpan);
  ViewBufferDC.Resize(ViewBufferWidth, ViewBufferHeight);
  Form1& main = MainWindow();
  main.Picture1.Cls();
  BitBlt(ViewBufferDC, 0, 0, ViewBufferWidth, ViewBufferHeight, main.Picture1.Image(), 0, 0,
         SRCCOPY);
  // One extra hex on each side is drawn so that hexes cut by the edge of the view are complete,
  // limited to what the map holds.
  const int c1 = std::min<int>(ViewTopLeftCol + ViewColSpan + 1, MapMaxCol);
  const int r1 = std::min<int>(ViewTopLeftRow + ViewRowSpan + 1, MapMaxRow);
  for (int c = std::max(ViewTopLeftCol - 1, 0); c <= c1; ++c)
    for (int r = std::max(ViewTopLeftRow - 1, 0); r <= r1; ++r)
      Print_hex(static_cast<int16_t>(c), static_cast<int16_t>(r), 0);
  BlitPic1();
}

namespace {

// The masked pieces of the sides of (col, row) that carry `link`, from a strip of six
// cells (cell k - 1 for side k).
void DrawSides(gdi::Surface& buffer, int col, int row, int x, int y, int link,
               const gdi::Surface& strip, const gdi::Surface& mask) {
  for (int k = 1; k <= 6; ++k) {
    if (HexLayers(col, row, k) != link) continue;
    // The mask has to come first: it blackens the shape of the piece so that the OR of the strip
    // gives the strip's own colours. Side 3 uses the cell at 2 * TileWidth.
    BitBlt(buffer, x, y, TileWidth, TileHeight, mask, (k - 1) * TileWidth, 0, SRCAND);
    BitBlt(buffer, x, y, TileWidth, TileHeight, strip, (k - 1) * TileWidth, 0, SRCPAINT);
  }
}

}  // namespace

void Print_hex(int16_t col, int16_t row, int16_t mode) {
  if (!OnMap(col, row)) return;
  // Subtracting one column less than the view's corner puts hex ViewTopLeftCol at x =
  // HexColPixels, leaving the margin column at 0.
  const int x = HexPixel(col, row, 0) - (ViewTopLeftCol - 1) * HexColPixels;
  const int y = HexPixel(col, row, 1) - (ViewTopLeftRow - 1) * HexRowPixels;
  gdi::Surface& buffer = ViewBufferDC;
  // Blackens the hex shape, because the tile is added with OR and would mix with whatever was
  // drawn there before.
  BitBlt(buffer, x, y, TileWidth, TileHeight, HexMaskDC, 0, 0, SRCAND);
  // Column 0 and row 0 get no tile image, but the later layers still apply to them. On a sheet of
  // 16 columns, tile 37 is row 2, column 5.
  if (col >= 1 && row >= 1) {
    const int t = HexTile(col, row);
    const int s = t / kSheetColumns;
    const gdi::Surface& sheet = TilePalette().Sheet();
    BitBlt(buffer, x, y, TileWidth, TileHeight, sheet, (t - kSheetColumns * s) * TileWidth,
           s * TileHeight, SRCPAINT);
  }
  // From here the order decides what covers what: outline, flag, roads, rails and the highlight on
  // top.
  DrawHexOutline(buffer, x, y);
  DrawControlOverlay(buffer, col, row, x, y);
  // All road sides first, then all rail sides, so that a rail always lies over a road.
  if (RoadPaintMode > 0) DrawSides(buffer, col, row, x, y, kRoadLink, RoadDC, RoadMaskDC);
  DrawSides(buffer, col, row, x, y, kRailLink, RailDC, RailMaskDC);
  DrawHighlightMarks(buffer, col, row, mode, x, y);
}

void RedrawBuffers() {
  BitBlt(ViewBufferDC, 0, 0, ViewBufferWidth, ViewBufferHeight, ViewBufferDC, 0, 0, 0);
  const int c0 = std::max(ViewTopLeftCol - 1, 0);
  const int c1 = std::min<int>(ViewTopLeftCol + ViewColSpan + 1, MapMaxCol);
  const int r0 = std::max(ViewTopLeftRow - 2, 0);
  const int r1 = std::min<int>(ViewTopLeftRow + ViewRowSpan + 1, MapMaxRow);
  // A spacing below 1 marks no grid line.
  const bool grid = GridLinesOn != kOff && GridWidth >= 1 && GridHeight >= 1;
  for (int c = c0; c <= c1; ++c)
    for (int r = r0; r <= r1; ++r) {
      // Testing grid first also keeps a spacing of 0 out of the modulo. A GridWidth of 5 marks
      // columns 0, 5, 10 and so on.
      const int16_t mode = grid && (c % GridWidth == 0 || r % GridHeight == 0) ? 2 : 0;
      Print_hex(static_cast<int16_t>(c), static_cast<int16_t>(r), mode);
    }
  BlitPic1();
}

// Recomposes a single hex, yet copies the whole visible area; the other hexes come unchanged from
// the buffer.
void RedrawHex() {
  if (!OnMap(CurrentHexCol, CurrentHexRow)) return;
  PlotJumpMapDot(CurrentHexCol, CurrentHexRow);
  Print_hex(CurrentHexCol, CurrentHexRow, 0);
  BlitPic1();
  MainWindow().Picture1.Refresh();
}

void BlitPic1() {
  Form1& main = MainWindow();
  // Reading from one column and one row into the buffer skips the margin, so hex column
  // ViewTopLeftCol lands at x = 0 on the screen.
  BitBlt(main.Picture1.hDC(), 0, 0, ViewPixelWidth, ViewPixelHeight, ViewBufferDC, HexColPixels,
         HexRowPixels, SRCCOPY);
  main.Picture1.Refresh();
}

}  // namespace mapeditor
