/*
 * Asks for a size in hexes, draws that part of the map off screen and saves it as a picture.
 * MapSectionToBitmap runs the steps in order: the modal window, the edge check, the pixel limit,
 * the drawing, the save. The size travels through the shared MapBitmapWidth and MapBitmapHeight,
 * which the window loads into its boxes and writes back when it unloads. DrawMapSection checks no
 * bounds itself, so a caller must do that first.
 */
#include "mapeditor/windows/map_section.h"

#include <algorithm>
#include <new>

#include "mapeditor/document/editor_state.h"
#include "mapeditor/windows/bitmap_utility.h"
#include "mapeditor/windows/tile_palette.h"
#include "mapeditor/windows/view_drawing.h"
#include "platform/basic/format.h"
#include "platform/basic/numbers.h"
#include "platform/gdi/blit.h"
#include "platform/ui/message_box.h"
#include "platform/ui/program.h"

namespace mapeditor {

namespace b = platform::basic;
namespace gdi = platform::gdi;

gdi::Surface MapSectionPicture;

Form9& MapSectionWindow() {
  static Form9 window;
  return window;
}

// Clamped while still a double, so the cast to 16 bits cannot overflow: 12.5 gives 12, 13.5 gives
// 14, 0 gives 1 and 99999 gives 32767.
int16_t SectionSizeFromText(std::string_view text) {
  const double v = b::RoundHalfEven(b::Val(text));
  return static_cast<int16_t>(std::clamp(v, 1.0, 32767.0));
}

Form9::Form9() : ui::Form("Form9") {}

void Form9::InitializeComponent() {
  constexpr int T = ui::kTwipsPerPixel;
  SetCaption("Map to Bitmap");
  SetBorderStyle(ui::vbFixedDialog);
  SetInnerPixelSize(340, 142);
  Move((ui::ScreenPixelWidth() - 340) / 2 * T, (ui::ScreenPixelHeight() - 142) / 2 * T);
  Label3.SetCaption("Convert a section of the map to a bitmap.");
  Label3.SetFontBold(true);
  Label3.Move(14 * T, 10 * T, 312 * T, 18 * T);
  Label4.SetCaption("Starting at hex in upper left corner of display screen.");
  Label4.Move(14 * T, 32 * T, 312 * T, 16 * T);
  Label1.SetCaption("Width");
  Label1.Move(14 * T, 64 * T, 50 * T, 16 * T);
  Text1.Move(66 * T, 60 * T, 70 * T, 22 * T);
  Label2.SetCaption("Height");
  Label2.Move(170 * T, 64 * T, 50 * T, 16 * T);
  Text2.Move(222 * T, 60 * T, 70 * T, 22 * T);
  Label5.SetCaption("If you run out of memory...reduce the Width and Height dimensions.");
  Label5.SetWordWrap(true);
  Label5.Move(14 * T, 98 * T, 312 * T, 34 * T);
}

void Form9::Form_Load() {
  Text1.SetText(b::CStr(static_cast<int>(MapBitmapWidth)));
  Text2.SetText(b::CStr(static_cast<int>(MapBitmapHeight)));
}

// The window has no buttons, so closing it is what accepts the sizes.
void Form9::Form_Unload() {
  MapBitmapWidth = SectionSizeFromText(Text1.Text());
  MapBitmapHeight = SectionSizeFromText(Text2.Text());
}

void DrawMapSection(int c0, int r0, int w, int h) {
  MapSectionPicture.Resize(w * HexColPixels, h * HexRowPixels);
  const gdi::Surface& sheet = TilePalette().Sheet();
  for (int i = 0; i < w; ++i)
    for (int j = 0; j < h; ++j) {
      const int c = c0 + i, r = r0 + j;
      const int x = i * HexColPixels;
      // Even columns sit half a row lower than odd ones. The parity is that of the map column c,
      // not of i, so a section starting at an odd column keeps the map's stagger.
      const int y = j * HexRowPixels + (c % 2 == 0 ? HexRowPixels / 2 : 0);
      // Two blits per hex: the mask blacks out the hex shape, then the tile is ORed into the hole,
      // which leaves overlapping corners of neighbouring hexes alone.
      gdi::BitBlt(MapSectionPicture, x, y, TileWidth, TileHeight, HexMaskDC, 0, 0, gdi::SRCAND);
      const int n = HexTile(c, r);
      gdi::BitBlt(MapSectionPicture, x, y, TileWidth, TileHeight, sheet,
                  b::Mod(n, kSheetColumns) * TileWidth, b::IntDiv(n, kSheetColumns) * TileHeight,
                  gdi::SRCPAINT);
    }
}

void MapSectionToBitmap() {
  MapSectionWindow().Show(ui::vbModal);
  const int w = MapBitmapWidth, h = MapBitmapHeight;
  const int c0 = ViewTopLeftCol, r0 = ViewTopLeftRow;
  auto fail = [](const std::string& message) {
    ui::MsgBox(message, ui::vbExclamation);
    MapSectionPicture.Resize(1, 1);
  };
  const std::string size = std::to_string(w) + " x " + std::to_string(h);
  if (c0 < 0 || r0 < 0 || c0 + w - 1 > MapMaxCol || r0 + h - 1 > MapMaxRow) {
    fail("A section of " + size + " hexes from hex " + std::to_string(c0) + ", " +
         std::to_string(r0) + " reaches past the edge of the map (columns 0 to " +
         std::to_string(MapMaxCol) + ", rows 0 to " + std::to_string(MapMaxRow) +
         "). Reduce the Width and Height, or scroll the view.");
    return;
  }
  // Worked out in 64 bits so the product cannot overflow. Both limits matter: 32767 x 32767 passes
  // the side limit but is over a billion pixels, far above the 134,217,728 allowed.
  const long long pw = static_cast<long long>(w) * HexColPixels;
  const long long ph = static_cast<long long>(h) * HexRowPixels;
  if (pw > kMaxSectionSide || ph > kMaxSectionSide || pw * ph > kMaxSectionPixels) {
    fail("A section of " + size + " hexes makes a picture of " + std::to_string(pw) + " x " +
         std::to_string(ph) + " pixels, which is too large. Reduce the Width and Height.");
    return;
  }
  try {
    DrawMapSection(c0, r0, w, h);
  } catch (const std::bad_alloc&) {
    fail("Not enough Memory");
    return;
  }
  // After a good save the picture stays in memory; after a failed one it shrinks to a single
  // pixel, as in fail, to give the memory back.
  if (!SavePictureOrSay(MapSectionPicture, "\\map.bmp")) MapSectionPicture.Resize(1, 1);
}

}  // namespace mapeditor
