/*
 * Draws the marks that lie over a hex's tile, cutting each from a picture strip at an offset of
 * whole cells. Print_hex calls the outline, control and highlight functions in that order while it
 * composes a hex in the view buffer. BlueHex instead paints on the visible picture and leaves the
 * buffer untouched.
 */
#include "mapeditor/windows/view_overlays.h"

#include "mapeditor/document/editor_state.h"
#include "mapeditor/windows/main_window.h"
#include "mapeditor/windows/view_drawing.h"
#include "platform/gdi/blit.h"

namespace mapeditor {

namespace {

using platform::gdi::BitBlt;
using platform::gdi::SRCAND;
using platform::gdi::SRCCOPY;
using platform::gdi::SRCPAINT;

// The highlight mark is the eighth cell of the marker strip, whose cells are one tile
// wide (420 pixels in for tiles 60 pixels wide).
constexpr int kHighlightCell = 7;

// The AND with the mask must precede the OR with the picture, or the old pixels would mix into the
// mark. sx is a pixel offset, not a cell number.
void Masked(gdi::Surface& buffer, int x, int y, const gdi::Surface& picture,
            const gdi::Surface& mask, int sx) {
  BitBlt(buffer, x, y, TileWidth, TileHeight, mask, sx, 0, SRCAND);
  BitBlt(buffer, x, y, TileWidth, TileHeight, picture, sx, 0, SRCPAINT);
}

// Copies an opaque rectangle: nation 3 in a strip of 20 pixel flags starts at pixel 60.
void Flag(gdi::Surface& buffer, int x, int y, const gdi::Surface& strip, int w, int h, int nation) {
  BitBlt(buffer, x, y, w, h, strip, w * nation, 0, SRCCOPY);
}

}  // namespace

void DrawHexOutline(gdi::Surface& buffer, int x, int y) {
  if (HexOutlinesOn != kOff) Masked(buffer, x, y, HexPlusDC, HexMinusDC, 0);
}

void DrawControlOverlay(gdi::Surface& buffer, int col, int row, int x, int y) {
  const int fx = x + FlagOffsetX, fy = y + FlagOffsetY;
  if (EditMode == kEditDeployment) {
    const int nation = HexDeployment(col, row);
    if (nation > 0) Flag(buffer, fx, fy, FlagStrip2DC, 20, 13, nation);
    // Deployment mode shows no ownership or objectives, even on a hex without a deployment.
    return;
  }
  const int owner = HexOwner(col, row, 0);
  if (owner == 0) return;
  switch (HexOwner(col, row, 1)) {
    case kNoFeature:
      // The shift of 5 roughly centres the 9 pixel flag in the width of a 20 pixel one.
      if (ShowRoadControl != kOff) Flag(buffer, fx + 5, fy, SmallFlagStripDC, 9, 9, owner);
      break;
    case kSecondaryObjective:
      Flag(buffer, fx, fy, FlagStrip2DC, 20, 13, owner);
      break;
    case kPrimaryObjective:
      Flag(buffer, fx, fy, FlagStripDC, 21, 14, owner);
      Masked(buffer, x, y, Fx2DC, Fx2MaskDC, 5 * TileWidth);
      break;
    case kOilResource:
      Flag(buffer, fx, fy, FlagStripDC, 21, 14, owner);
      Masked(buffer, x, y, Fx2DC, Fx2MaskDC, 8 * TileWidth);
      break;
    default:
      break;
  }
}

void DrawHighlightMarks(gdi::Surface& buffer, int col, int row, int mode, int x, int y) {
  // A single negative bound switches the block off; otherwise its edges are inclusive.
  const bool inBlock = BlockMinCol >= 0 && BlockMaxCol >= 0 && BlockMinRow >= 0 &&
                       BlockMaxRow >= 0 && col >= BlockMinCol && col <= BlockMaxCol &&
                       row >= BlockMinRow && row <= BlockMaxRow;
  const bool onGrid = mode == 2;
  const bool tileMarked = BlueHexTile != -1 && HexTile(col, row) == BlueHexTile;
  // A hex that meets several conditions is still marked once.
  if (inBlock || onGrid || tileMarked)
    Masked(buffer, x, y, Fx2DC, Fx2MaskDC, kHighlightCell * TileWidth);
}

void BlueHex(int16_t& col, int16_t& row) {
  if (!OnMap(col, row)) return;
  Form1& main = MainWindow();
  // The picture has no margin, so the view's corner is subtracted in full, unlike in Print_hex.
  const int x = HexPixel(col, row, 0) - ViewTopLeftCol * HexColPixels;
  const int y = HexPixel(col, row, 1) - ViewTopLeftRow * HexRowPixels;
  Masked(main.Picture1.hDC(), x, y, Fx2DC, Fx2MaskDC, kHighlightCell * TileWidth);
  main.Picture1.Refresh();
}

}  // namespace mapeditor
