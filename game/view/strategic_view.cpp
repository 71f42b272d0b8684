// The Strategic View window: the strategic picture with scroll bars and the main
// view's frame, click to recentre, the hex readout, the Display menu and the keys.

#include "game/view/strategic_view.h"

#include <algorithm>

#include "game/commands/main_window_services.h"
#include "game/setup/scenario_state.h"
#include "game/view/display_options.h"
#include "game/view/main_window.h"
#include "game/view/map_view.h"
#include "game/view/strategic_picture.h"
#include "game/view/view_internal.h"
#include "game/world/engine.h"
#include "game/world/game_state.h"
#include "game/world/map_state.h"
#include "game/world/nation_state.h"
#include "game/world/nations.h"
#include "game/world/options_state.h"
#include "game/world/rule_tables.h"
#include "game/world/side_to_move.h"
#include "game/world/unit_state.h"
#include "game/world/work_files.h"
#include "game/world/world_sectors.h"
#include "platform/gdi/blit.h"
#include "platform/gdi/draw.h"

namespace game {

namespace ui = platform::ui;
namespace gdi = platform::gdi;

namespace {

// The Display menu's flag and objective pictures and the nations' list draw what the
// side to move knows: they are chosen in a person's phase, or while nobody plays a side
// and the whole map is shown anyway. While the computer moves, or after the game's end,
// the window keeps the picture it shows; the person still scrolls it and centres the
// map with a click.
bool FlagPictureMayBeChosen() { return PersonsPhase() || view::WholeMapShown(); }

}  // namespace

int32_t StrategicViewWidth = 0;
int32_t StrategicViewHeight = 0;
int32_t ViewFrameColor = 0xFFFFFF;

Form18::Form18() : ui::Form("Form18") {
  UI_HANDLE(HScroll1, Change, HScroll1_Change);
  UI_HANDLE(VScroll1, Change, VScroll1_Change);
  UI_HANDLE(List1, Click, List1_Click);
  UI_HANDLE(DisplayObjectives, Click, DisplayObjectives_Click);
  UI_HANDLE(displayobj2, Click, displayobj2_Click);
  UI_HANDLE(DisplayOil, Click, DisplayOil_Click);
  UI_HANDLE(DisplayUnits, Click, DisplayUnits_Click);
  UI_HANDLE(dWeather, Click, dWeather_Click);
  UI_HANDLE(ShowDepots, Click, ShowDepots_Click);
  UI_HANDLE(listcountries, Click, listcountries_Click);
  UI_HANDLE(mCHN, Click, mCHN_Click);
  UI_HANDLE(mEO, Click, mEO_Click);
}

Form18& StrategicView() {
  static Form18 window;
  return window;
}

void Form18::InitializeComponent() {
  SetCaption("Strategic View");
  SetBackColor(ui::vbBlack);
  Display.SetCaption("Display");
  DisplayObjectives.SetCaption("Objectives");
  displayobj2.SetCaption("Objectives2");
  DisplayOil.SetCaption("Oil Resources");
  DisplayUnits.SetCaption("Units");
  dWeather.SetCaption("Weather");
  ShowDepots.SetCaption("Depots");
  listcountries.SetCaption("Countries");
  mCities.SetCaption("Cities");
  mCHN.SetCaption("Captured Home Nation");
  mEO.SetCaption("Enemy Objectives");
  SetScaleMode(ui::vbPixels);
  SetInnerPixelSize(312, 206);
  List1.Move(10, 10, 180, 150);
}

void Form18::LayOutBars(bool fresh) {
  const int W = ScaleWidth(), H = ScaleHeight();
  if (W <= MapMaxCol) {
    if (fresh || VScroll1.Width() < W) {
      if (fresh) {
        HScroll1.SetValue(0);
        HScroll1.SetMin(0);
        HScroll1.SetSmallChange(1);
        HScroll1.SetLargeChange(10);
      }
      HScroll1.SetVisible(true);
      HScroll1.SetMax(MapMaxCol - W + HScroll1.Height());
      HScroll1.Move(0, H - HScroll1.Height(), W - VScroll1.Width());
    }
  } else {
    HScroll1.SetVisible(false);
  }
  if (H <= MapMaxRow) {
    if (fresh || HScroll1.Height() < H) {
      if (fresh) {
        VScroll1.SetSmallChange(1);
        VScroll1.SetLargeChange(10);
        VScroll1.SetValue(0);
        VScroll1.SetMin(0);
      }
      VScroll1.SetVisible(true);
      VScroll1.SetMax(MapMaxRow - H + VScroll1.Width());
      VScroll1.Move(W - VScroll1.Width(), 0, VScroll1.Width(), H - HScroll1.Height());
    }
  } else {
    VScroll1.SetVisible(false);
  }
}

void Form18::Form_Load() {
  SetScaleMode(ui::vbPixels);
  SetKeyPreview(true);
  Move(855, 870);
  if (SectorCount > 1) FitToTheWorldsPicture();
  LayOutBars(true);
  if (StrategicViewWidth != 0) {
    if (Width() != StrategicViewWidth) SetWidth(StrategicViewWidth);
    if (Height() != StrategicViewHeight) SetHeight(StrategicViewHeight);
  }
  const int W = ScaleWidth(), H = ScaleHeight();
  if (ScrollCol + ViewCols > W) HScroll1.SetValue(std::min(HScroll1.Max(), (ScrollCol + ViewCols - W) + W / 2));
  if (ScrollRow + ViewRows > H) VScroll1.SetValue(std::min(VScroll1.Max(), (ScrollRow + ViewRows - H) + H / 2));
  List1.SetVisible(false);
  if (NewUnitPending == -1) ZoomFlags(-2);
  ShowDepots.SetEnabled(SupplyRule == 4);
  FillStrategicCountryList();
}

void Form18::FitToTheWorldsPicture() {
  constexpr int kWidest = 612, kHighest = 660;
  const int cols = MapMaxCol + 1, rows = MapMaxRow + 1;
  if (cols < 1 || rows < 1) return;
  // Room on the screen right of and below the window's place, less its frame.
  const int tpp = ui::Screen.TwipsPerPixelX();
  const int roomW = ui::ScreenPixelWidth() - Left() / tpp - (Width() / tpp - ScaleWidth());
  const int roomH = ui::ScreenPixelHeight() - Top() / tpp - (Height() / tpp - ScaleHeight());
  const int maxW = std::max(std::min(kWidest, roomW), 1), maxH = std::max(std::min(kHighest, roomH), 1);
  const int k = std::min(maxW / cols, maxH / rows);
  if (k >= 2) {
    SetInnerPixelSize(k * cols, k * rows);
    return;
  }
  // One pixel a hex: the picture whole where it fits, the bars' thickness added across
  // the side a bar runs along.
  const int bar = ui::ScrollBarSize();
  const int w = std::min(maxW, cols + (rows > maxH ? bar : 0));
  const int h = std::min(maxH, rows + (cols > maxW ? bar : 0));
  SetInnerPixelSize(w, h);
}

void Form18::Form_Resize() {
  if (ScaleWidth() <= 0 || ScaleHeight() <= 0) return;
  LayOutBars(false);
  const int c = std::max(ScrollCol - ScaleWidth() / 2, 0);
  const int r = std::max(ScrollRow - ScaleHeight() / 2, 0);
  if (HScroll1.Visible()) HScroll1.SetValue(std::min(c, HScroll1.Max()));
  if (VScroll1.Visible()) VScroll1.SetValue(std::min(r, VScroll1.Max()));
  Blit18();
}

void Form18::Form_Unload() {
  SetWindowState(ui::vbNormal);
  StrategicViewOn = 0;
  StrategicViewWidth = Width();
  StrategicViewHeight = Height();
}

int Form18::PictureScale() {
  const int cols = MapMaxCol + 1, rows = MapMaxRow + 1;
  if (cols < 1 || rows < 1) return 1;
  return std::max(1, std::min(ScaleWidth() / cols, ScaleHeight() / rows));
}

int Form18::PictureCol(float x) {
  const int k = PictureScale();
  return k > 1 ? static_cast<int>(x) / k : static_cast<int>(x) + HScroll1.Value();
}

int Form18::PictureRow(float y) {
  const int k = PictureScale();
  return k > 1 ? static_cast<int>(y) / k : static_cast<int>(y) + VScroll1.Value();
}

void Form18::Blit18() {
  // A side of people sees its own picture only: one built for the side before is built
  // again for it first.
  if (MainWindowLoaded() && StrategicPictureOfAnotherSide()) ZoomMap();
  const int W = ScaleWidth(), H = ScaleHeight();
  gdi::Surface& s = hDC();
  gdi::FillRect(s, 0, 0, W, H, 0);
  if (MainWindowLoaded()) {
    if (const int k = PictureScale(); k > 1) {
      // The whole map fits: it is drawn enlarged from the window's corner, its markers
      // at the enlarged scale.
      DrawEnlargedStrategicPicture(s, k);
    } else {
      gdi::BitBlt(s, 0, 0, W, H, MainWindow().Picture2.hDC(), HScroll1.Value(), VScroll1.Value(),
                  gdi::SRCCOPY);
    }
  }
  DrawViewFrame();
  Refresh();
}

void Form18::DrawViewFrame() {
  SetDrawWidth(2);
  if (ViewFrameColor == 0) ViewFrameColor = 0xFFFFFF;
  const int k = PictureScale();
  const int x1 = k > 1 ? ScrollCol * k : ScrollCol - HScroll1.Value();
  const int y1 = k > 1 ? ScrollRow * k : ScrollRow - VScroll1.Value();
  gdi::Box(hDC(), x1, y1, x1 + ViewCols * k, y1 + ViewRows * k, static_cast<gdi::Colour>(ViewFrameColor), 2);
}

void Form18::FillStrategicCountryList() {
  List1.Clear();
  for (const std::string& line : ListActiveNations()) List1.AddItem(line);
}

void Form18::HScroll1_Change() { Blit18(); }
void Form18::VScroll1_Change() { Blit18(); }

void Form18::Form_MouseDown(int Button, int, float X, float Y) {
  if (List1.Visible()) List1.SetVisible(false);
  Form1& f = MainWindow();
  int x = PictureCol(X) - ViewCols / 2;
  int y = PictureRow(Y) - ViewRows / 2;
  auto clampToBars = [&f](int& cx, int& cy) {
    cx = std::clamp(cx, f.HScroll1.Min(), std::max(f.HScroll1.Min(), f.HScroll1.Max()));
    cy = std::clamp(cy, f.VScroll1.Min(), std::max(f.VScroll1.Min(), f.VScroll1.Max()));
  };
  clampToBars(x, y);
  const int sectorCol = SectorCol, sectorRow = SectorRow;
  if (Button == ui::vbRightButton && ScenarioType == 2 && SectorWidth > 0 && SectorHeight > 0 && PersonsPhase()) {
    // The window that holds the world hex under the view's middle is loaded; the view
    // then starts so that this hex lies in its middle again, within the bars. Loading
    // another window changes the game's map, which only a person's phase may do.
    int wc = SectorCol * SectorWidth + x + ViewCols / 2;
    if (wc > WorldMaxCol) wc -= WorldMaxCol;
    const int wr = SectorRow * SectorHeight + y + ViewRows / 2;
    LoadSectorForHex(wc, wr);
    ZoomMap();
    int col = wc - SectorCol * SectorWidth;
    if (col < 0) col += WorldMaxCol;
    x = col - ViewCols / 2;
    y = wr - SectorRow * SectorHeight - ViewRows / 2;
    clampToBars(x, y);
  }
  {
    // The person's move of the main window's bars: it pages the world's window at a bar's
    // end only in the person's phase.
    const PersonMovesTheBars hands;
    const view::FlagForAStretch setting(SettingScrollBars, -1, 0);
    ScrollCol = static_cast<int16_t>(x);
    ScrollRow = static_cast<int16_t>(y);
    f.HScroll1.SetValue(std::min(x, f.HScroll1.Max()));
    f.VScroll1.SetValue(std::min(y, f.VScroll1.Max()));
    // A bar brought to an end that pages loads another window and moves the bar to the
    // place of the same world hexes in it: the view is drawn where the bars stand.
    ScrollCol = static_cast<int16_t>(f.HScroll1.Value());
    ScrollRow = static_cast<int16_t>(f.VScroll1.Value());
    RedrawBuffers();
  }
  // A click that loaded another window changed the picture under this window's bars:
  // where they scroll it, they follow the main view, so that its frame stays in sight.
  const bool windowChanged = SectorCol != sectorCol || SectorRow != sectorRow;
  if (windowChanged && (HScroll1.Visible() || VScroll1.Visible()) && PictureScale() == 1) FollowMainView();
  else Blit18();
}

void Form18::Form_MouseMove(int, int, float X, float Y) {
  if (!OnMap(0, 0)) return;
  const int x = std::clamp(PictureCol(X), 0, static_cast<int>(MapMaxCol));
  const int y = std::clamp(PictureRow(Y), 0, static_cast<int>(MapMaxRow));
  std::string name = TrimRecordString(HexPlaceName(x, y));
  if (name.empty()) {
    const int terrain = HexLayers(x, y, 0);
    name = TerrainNames.InBounds(terrain) ? TerrainNames(terrain) : std::string();
  }
  if (MainWindowLoaded()) MainWindow().Label3.SetCaption(name);
}

void Form18::Form_KeyDown(int& KeyCode, int Shift) {
  switch (KeyCode) {
    case ui::vbKeyB:
    case ui::vbKeyN: {
      // The next or previous unit, whatever the shift keys, as the main window's plain
      // key picks it: there only, in a person's phase, with a command that waited ended.
      int code = KeyCode;
      MainWindow().Form_KeyDown(code, 0);
      break;
    }
    case ui::vbKeyZ:
      KeyCode = 0;
      StrategicViewOn = 0;
      Unload();
      return;
    default: {
      int code = KeyCode;
      MainWindow().Form_KeyDown(code, Shift);
      break;
    }
  }
  KeyCode = 0;
  if (IsLoaded()) FollowMainView();
}

void Form18::FollowMainView() {
  const int W = ScaleWidth(), H = ScaleHeight();
  if (HScroll1.Visible())
    HScroll1.SetValue(std::max(std::min((ScrollCol + ViewCols) - W / 2, HScroll1.Max()), HScroll1.Min()));
  if (VScroll1.Visible())
    VScroll1.SetValue(std::max(std::min((ScrollRow + ViewRows) - H / 2, VScroll1.Max()), VScroll1.Min()));
  Blit18();
}

void Form18::List1_Click() {
  if (!FlagPictureMayBeChosen()) return;
  const int k = List1.ListIndex();
  if (k < 0 || !ActiveNationList.InBounds(k + 1)) return;
  const int nation = ActiveNationList(k + 1);
  List1.SetVisible(false);
  ZoomFlags(static_cast<int16_t>(nation));
  Refresh();
  Blit18();
}

void Form18::DisplayObjectives_Click() {
  if (!FlagPictureMayBeChosen()) return;
  Cls();
  ZoomFlags(0);
  Blit18();
}

void Form18::displayobj2_Click() {
  if (!FlagPictureMayBeChosen()) return;
  Cls();
  ZoomFlags(-1);
  Blit18();
}

void Form18::DisplayOil_Click() {
  if (!FlagPictureMayBeChosen()) return;
  Cls();
  ZoomFlags(-3);
  Blit18();
}

// The unit pictures choose the display the person's side sees its units by (and leave
// "View ALL Units", giving the side's sight back): a person's phase only.
void Form18::DisplayUnits_Click() {
  if (!PersonsPhase()) return;
  Cls();
  LeaveViewAllUnits();
  StrategicDisplay = 0;
  ZoomMap();
  Blit18();
}

void Form18::dWeather_Click() { PlotWeatherOverlay(); }

void Form18::ShowDepots_Click() {
  if (!PersonsPhase()) return;
  LeaveViewAllUnits();
  StrategicDisplay = 318;
  ZoomMap();
  Blit18();
  StrategicDisplay = 0;
}

void Form18::listcountries_Click() { List1.SetVisible(true); }

void Form18::mCHN_Click() {
  if (!FlagPictureMayBeChosen()) return;
  Cls();
  ZoomFlags(-4);
  Blit18();
}

void Form18::mEO_Click() {
  if (!FlagPictureMayBeChosen()) return;
  Cls();
  ZoomFlags(-5);
  Blit18();
}

void Form18::PlotWeatherOverlay() {
  if (WeatherRules != 1) return;
  ui::PictureBox& p = MainWindow().Picture2;
  SetBackColor(0xFFFFFF);
  for (int col = 0; col <= MapMaxCol; ++col)
    for (int row = 0; row <= MapMaxRow; ++row) {
      if (!WeatherMap.InBounds(col, row)) continue;
      const int w = WeatherMap(col, row);
      if ((w >= 4 && w <= 7) || (w >= 12 && w <= 15) || (w >= 20 && w <= 23)) p.PSet(col, row, 0xFF0000);
    }
  p.Refresh();
  Blit18();
}

void RefreshStrategicView() {
  if (StrategicViewOn != -1 || !StrategicView().IsLoaded()) return;
  StrategicView().FollowMainView();
}

}  // namespace game
