// The view variables, the two off-screen map buffers and the three operations that
// bring the map picture up to date: LoadMapGraphics, RedrawBuffers and BlitPic1.

#include <algorithm>
#include <cmath>

#include "game/commands/unit_panels.h"
#include "game/view/main_window.h"
#include "game/view/map_view.h"
#include "game/view/strategic_picture.h"
#include "game/view/strategic_view.h"
#include "game/view/view_internal.h"
#include "game/view/view_settings.h"
#include "game/world/game_state.h"
#include "game/world/map_state.h"
#include "game/world/unit_state.h"
#include "platform/basic/numbers.h"
#include "platform/gdi/blit.h"

namespace game {

namespace gdi = platform::gdi;

int16_t AirLayerOn = 0;
int16_t StrategicViewOn = 0;
int32_t TileWidth = 60;
int32_t TileHeight = 50;
int32_t UnitIconWidth = 60;
int32_t UnitIconHeight = 50;
int32_t PictureWidth = 0;
int32_t PictureHeight = 0;
int16_t ViewCols = 0;
int16_t ViewRows = 0;
int16_t ScrollCol = 0;
int16_t ScrollRow = 0;
int16_t ViewMode = 0;
DC MapBufferDC;
DC OverlayBufferDC;
DC DrawTargetDC;
int32_t BufferWidth = 0;
int32_t BufferHeight = 0;
int16_t ScrollState = 0;
int16_t SettingScrollBars = 0;
int16_t EdgeScrolling = 0;

int LastViewColumn() { return std::max(MapMaxCol - ViewCols + 1, 1); }
int LastViewRow() { return std::max(MapMaxRow - ViewRows + 1, 1); }

int32_t BufferWidthFor(int cols) {
  return static_cast<int16_t>((cols + 2) * HexColStep + TileWidth);
}

int32_t BufferHeightFor(int rows) {
  // (rows + 1) * HexRowStep + 2.5 * TileHeight, a half rounding to the even neighbour.
  const double h = (rows + 1) * static_cast<double>(HexRowStep) + 2.5 * TileHeight;
  return static_cast<int16_t>(std::nearbyint(h));
}

int HexBufferX(int col) {
  return col * HexColStep - static_cast<int16_t>(ScrollCol - 1) * HexColStep;
}
int HexBufferY(int col, int row) {
  return row * HexRowStep + (col % 2 == 0 ? HexRowStep / 2 : 0) -
         static_cast<int16_t>(ScrollRow - 1) * HexRowStep;
}
int HexPictureX(int col) { return HexBufferX(col) - HexColStep; }
int HexPictureY(int col, int row) { return HexBufferY(col, row) - HexRowStep; }

namespace {

void PaintWindow(int c0, int c1, int r0, int r1, int mode) {
  for (int col = c0; col <= c1; ++col)
    for (int row = r0; row <= r1; ++row) Print_hex(col, row, mode);
}

}  // namespace

void LoadMapGraphics() {
  Form1& f = MainWindow();
  BufferWidth = BufferWidthFor(ViewCols);
  BufferHeight = BufferHeightFor(ViewRows);
  OverlayBufferDC = std::make_shared<gdi::Surface>(BufferWidth, BufferHeight);
  MapBufferDC = std::make_shared<gdi::Surface>(BufferWidth, BufferHeight);
  f.Picture1.Cls();
  ScrollRow = 1;
  ScrollCol = 1;
  DrawTargetDC = MapBufferDC;
  const view::BombDamageSnapshot damage;
  PaintWindow(ScrollCol - 1, std::min<int>(ScrollCol + ViewCols + 1, MapMaxCol), ScrollRow - 1,
              std::min<int>(ScrollRow + ViewRows + 1, MapMaxRow), 0);

  // One pixel per hex, every column and row included.
  f.Picture2.Move(0, 0, MapMaxCol + 1, MapMaxRow + 1);
  LoadStrategicMap();

  ViewCols = static_cast<int16_t>(f.Picture1.ScaleWidth() / HexColStep - 1);
  ViewRows = static_cast<int16_t>(f.Picture1.ScaleHeight() / HexRowStep - 1);
  // Setting the ranges pages no world window (see FitViewToPicture).
  {
    const view::FlagForAStretch paging(ScrollState, 0, ScrollState);
    f.HScroll1.SetMin(0);
    f.HScroll1.SetMax(LastViewColumn());
    f.HScroll1.SetValue(ScrollCol);
    f.HScroll1.SetVisible(true);
    f.VScroll1.SetMin(0);
    f.VScroll1.SetMax(LastViewRow());
    f.VScroll1.SetValue(ScrollRow);
  }
  f.VScroll1.SetVisible(true);
  if (HexOutlinesOn == -1) ShowHexOutlines();
  BlitPic1();
}

namespace {
bool redrawsHeld = false;
bool redrawHeldBack = false;

// True while the map may not show the loaded window to the person in front of it: in a
// world game, while the map shows the people's view (a computer side plays its
// windows), a window of which the people's side sees no hex. The picture then keeps
// the last window it showed; the first redraw or blit of a window the people's side
// sees some of paints that window whole.
bool WindowHiddenFromThePerson() {
  if (ScenarioType != 2 || view::CurrentMapSight() != view::MapSight::People) return false;
  for (int c = 0; c <= MapMaxCol; ++c)
    for (int r = 0; r <= MapMaxRow; ++r)
      if (view::HexSight(view::MapSight::People, c, r) != 0) return false;
  return true;
}
}  // namespace

void HoldMapRedraws() { redrawsHeld = true; }

void ReleaseMapRedraws() {
  redrawsHeld = false;
  if (!redrawHeldBack) return;
  redrawHeldBack = false;
  if (MainWindowLoaded()) RedrawBuffers();
}

bool MapRedrawsHeld() { return redrawsHeld; }

void RedrawBuffers() {
  if (CurUnit < 0 || CurUnit > UnitCount) CurUnit = 0;
  if (redrawsHeld || WindowHiddenFromThePerson()) {
    redrawHeldBack = true;
    return;
  }
  redrawHeldBack = false;
  const int c0 = std::max(ScrollCol - 1, 0);
  const int c1 = std::min<int>(ScrollCol + ViewCols + 1, MapMaxCol);
  const int r0 = std::max(ScrollRow - 2, 0);
  const int r1 = std::min<int>(ScrollRow + ViewRows + 1, MapMaxRow);
  const view::BombDamageSnapshot damage;
  if (ViewMode == -1 && OverlayBufferDC) {
    gdi::BitBlt(*OverlayBufferDC, 0, 0, BufferWidth, BufferHeight, *OverlayBufferDC, 0, 0,
                gdi::BLACKNESS);
    DrawTargetDC = OverlayBufferDC;
    PaintWindow(c0, c1, r0, r1, 1);
  } else if (ViewMode == 0 && MapBufferDC) {
    gdi::BitBlt(*MapBufferDC, 0, 0, BufferWidth, BufferHeight, *MapBufferDC, 0, 0, gdi::BLACKNESS);
    DrawTargetDC = MapBufferDC;
    PaintWindow(c0, c1, r0, r1, 0);
  }
  const bool watched = RebuildTheWatchedStrategicPicture();
  BlitPic1();
  if (watched) StrategicView().FollowMainView();
  if (MainWindowLoaded()) MainWindow().Label9.Refresh();
}

void BlitPic1() {
  if (!MainWindowLoaded()) return;
  if (redrawsHeld || WindowHiddenFromThePerson()) {
    redrawHeldBack = true;
    return;
  }
  // The buffers still hold a window the picture was kept from: it is painted whole.
  if (redrawHeldBack) {
    RedrawBuffers();
    return;
  }
  Form1& f = MainWindow();
  const gdi::Surface* from = nullptr;
  if (view::SideAI(CurSide) == 0) {
    if (ViewMode == -1) from = OverlayBufferDC.get();
    else if (ViewMode == 0) from = MapBufferDC.get();
  } else {
    from = MapBufferDC.get();
  }
  if (from)
    gdi::BitBlt(f.Picture1.hDC(), 0, 0, PictureWidth, PictureHeight, *from, HexColStep, HexRowStep,
                gdi::SRCCOPY);
  KeepThePanelToWhatTheMapShows();
  f.Picture1.Refresh();
  if (StrategicViewOn == -1) StrategicView().Blit18();
}

}  // namespace game
