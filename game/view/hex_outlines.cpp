// The hex outline grid: stamped into the tile sheets once, or into the visible part of
// the buffers after a saved game restored it.

#include <algorithm>

#include "game/commands/question_window.h"
#include "game/view/bitmap_resources.h"
#include "game/view/main_window.h"
#include "game/view/map_view.h"
#include "game/view/view_settings.h"
#include "game/world/map_state.h"

namespace game {

// Puts a hex grid on the map by masking an outline cell over existing pixels. Toggling on stamps
// the tile sheets, so hexes painted from them afterwards carry the grid; ShowHexOutlines instead
// stamps the two view buffers directly and leaves the sheets and the flag alone.
int16_t HexOutlinesOn = 0;

namespace {

void StampOutline(platform::gdi::Surface& dst, int x, int y) {
  DrawMasked(dst, x, y, UnitIconWidth, UnitIconHeight, HexPlusDC, HexMinusDC, 0, 0);
}

}  // namespace

void ToggleHexOutlines() {
  if (HexOutlinesOn == 0) {
    ReadBitmapSize("\\bmp\\mapl.bmp");
    const int rows = DialogMode;
    // Sixteen columns match the painter's lookup of n % 16 and n / 16: tile 35 is the cell at
    // column 3, row 2.
    for (int x = 0; x <= 15; ++x)
      for (int y = 0; y < rows; ++y) {
        const int px = x * TileWidth, py = y * TileHeight;
        for (int k = 0; k < 3; ++k) {
          if (LitTileSheets[k]) StampOutline(*LitTileSheets[k], px, py);
          if (FogTileSheets[k]) StampOutline(*FogTileSheets[k], px, py);
        }
        if (OverlayTileSheetDC) StampOutline(*OverlayTileSheetDC, px, py);
      }
  } else {
    // Stamping overwrites sheet pixels and keeps no copy, so turning the grid off goes through the
    // loader.
    LoadMapTileBitmaps();
  }
  // On must be exactly -1, the value ShowHexOutlines tests.
  HexOutlinesOn = HexOutlinesOn == 0 ? -1 : 0;
  RedrawBuffers();
}

void ShowHexOutlines() {
  // One hex of margin, clipped to the map: ScrollCol 1 with ViewCols 10 covers columns 0 to 12.
  const int c1 = std::min<int>(ScrollCol + ViewCols + 1, MapMaxCol);
  const int r1 = std::min<int>(ScrollRow + ViewRows + 1, MapMaxRow);
  if (HexOutlinesOn == -1 && MapBufferDC && OverlayBufferDC) {
    for (int col = std::max(ScrollCol - 1, 0); col <= c1; ++col)
      for (int row = std::max(ScrollRow - 1, 0); row <= r1; ++row) {
        const int x = HexBufferX(col), y = HexBufferY(col, row);
        StampOutline(*OverlayBufferDC, x, y);
        StampOutline(*MapBufferDC, x, y);
      }
    BlitPic1();
  }
  BlitPic1();
  if (MainWindowLoaded()) MainWindow().Picture1.Refresh();
}

}  // namespace game
