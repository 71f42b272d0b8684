// Marks on top of the painted map: the range display, the road-block neighbours, the
// selection marker on the picture, and rain, snow and cloud over the visible hexes.

#include <algorithm>

#include "game/view/bitmap_resources.h"
#include "game/view/main_window.h"
#include "game/view/map_view.h"
#include "game/view/view_internal.h"
#include "game/world/click_range.h"
#include "game/world/game_state.h"
#include "game/world/hex_geometry.h"
#include "game/world/map_state.h"
#include "game/world/move_range.h"
#include "platform/basic/random.h"

namespace game {

namespace gdi = platform::gdi;
using namespace view;

// Puts marks on a map that is already painted. The range display and the road-block neighbours
// both rewrite MoveCostMap and switch ViewMode to -1, the mode in which RainView draws into the
// overlay buffer instead of the map buffer. In hilite_hexes the unit's own hex is set to 1 only
// after BuildMoveRange has filled the costs, and the visible hexes with a one-hex margin are
// reprinted before the blit. BlueHex draws straight on the picture and leaves the buffers alone.
void hilite_hexes(int) {
  ViewMode = -1;
  BuildMoveRange(0);
  const int uc = Unit(CurUnit, UnitField::Col), ur = Unit(CurUnit, UnitField::Row);
  if (MoveCostMap.InBounds(uc, ur)) MoveCostMap(uc, ur) = 1;
  NoteClickMap(ClickMap::MoveRange, CurUnit);
  const int c0 = std::max(ScrollCol - 1, 0), c1 = std::min<int>(ScrollCol + ViewCols + 1, MapMaxCol);
  const int r0 = std::max(ScrollRow - 1, 0), r1 = std::min<int>(ScrollRow + ViewRows + 1, MapMaxRow);
  for (int col = c0; col <= c1; ++col)
    for (int row = r0; row <= r1; ++row) Print_Hex2(col, row);
  BlitPic1();
}

void H_Adj() {
  MoveCostMap.Redim({0, MapMaxCol}, {0, MapMaxRow});
  const int c = Unit(CurUnit, UnitField::Col), r = Unit(CurUnit, UnitField::Row);
  for (int d = 1; d <= 6; ++d) {
    // The direction doubles as the layer number, and a nonzero entry there leaves that neighbour
    // unmarked.
    if (!OnMap(c, r) || HexLayers(c, r, d) != 0) continue;
    int nc = c, nr = r;
    // HexStep moves the coordinates it is given, so it works on copies and c, r stay at the unit's
    // hex for the next direction.
    HexStep(nc, nr, d);
    if (OnMap(nc, nr)) MoveCostMap(nc, nr) = 1;
  }
  ViewMode = -1;
  OverlayKind = 1;
  RedrawBuffers();
}

void BlueHex(int col, int row) {
  if (!MainWindowLoaded()) return;
  Form1& f = MainWindow();
  DrawMasked(f.Picture1.hDC(), HexPictureX(col), HexPictureY(col, row), TileWidth, TileHeight,
             ExplosionDC, ExplosionMaskDC, kMarkerSelected * TileWidth, 0);
  f.Picture1.Refresh();
}

void RainView() {
  const int c0 = std::max(ScrollCol - 1, 0), c1 = std::min<int>(ScrollCol + ViewCols + 1, MapMaxCol);
  const int r0 = std::max(ScrollRow - 2, 0), r1 = std::min<int>(ScrollRow + ViewRows + 1, MapMaxRow);
  DrawTargetDC = ViewMode == -1 ? OverlayBufferDC : MapBufferDC;
  for (int col = c0; col <= c1; ++col)
    for (int row = r0; row <= r1; ++row) PrintPrec(col, row);
  BlitPic1();
}

void PrintPrec(int col, int row) {
  // Two random offsets of 1 or 2 pixels, drawn whether or not the hex gets a picture.
  const int x = HexBufferX(col) + static_cast<int>(2 * platform::basic::Rnd() + 1);
  const int y = HexBufferY(col, row) + static_cast<int>(2 * platform::basic::Rnd() + 1);
  if (!DrawTargetDC || !WeatherMap.InBounds(col, row)) return;
  // Only the remainder picks the picture: 12 leaves 4, which is rain; 0 and 1 leave the hex
  // without one.
  const int sky = WeatherMap(col, row) % 8;
  const DC* picture = nullptr;
  const DC* mask = nullptr;
  if (sky == 2 || sky == 3) picture = &CloudDC, mask = &CloudMaskDC;
  else if (sky == 4 || sky == 5) picture = &RainDC, mask = &RainMaskDC;
  else if (sky == 6 || sky == 7) picture = &SnowDC, mask = &SnowMaskDC;
  // Values from 24 up draw nothing, even where the remainder chose a picture: 26 leaves 2, cloud,
  // but is skipped.
  if (!picture || WeatherMap(col, row) > 23) return;
  DrawMasked(*DrawTargetDC, x, y, TileWidth, TileHeight, *picture, *mask, 0, 0);
}

}  // namespace game
