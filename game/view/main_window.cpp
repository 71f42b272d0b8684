// The main window's set-up and layout: the window geometry at load, the view geometry
// of the map, the first preparation of the map buffers, the command bar's first state
// and tooltips, and the layout that follows every resize.

#include "game/view/main_window.h"

#include <algorithm>
#include <string>
#include <vector>

#include "game/combat/pointer_looks.h"
#include "game/commands/main_window_services.h"
#include "game/setup/scenario_state.h"
#include "game/view/battle_effects.h"
#include "game/view/bitmap_resources.h"
#include "game/view/map_view.h"
#include "game/view/strategic_picture.h"
#include "game/view/view_internal.h"
#include "game/world/engine.h"
#include "game/world/game_state.h"
#include "game/world/map_state.h"
#include "game/world/unit_state.h"
#include "platform/files/text_input.h"
#include "platform/gdi/blit.h"
#include "platform/gdi/text.h"

namespace game {

namespace ui = platform::ui;
namespace gdi = platform::gdi;

platform::basic::Array<uint8_t> UnitDone;

namespace {

// Colours of the window: a dark field with light text, the command bar's frame.
constexpr gdi::Colour kWindowBack = ui::RGB(44, 48, 40);
constexpr gdi::Colour kLabelText = ui::RGB(232, 228, 210);
constexpr int kButtonW = 36;
constexpr int kButtonH = 24;
constexpr int kReadoutLineHeight = 18;  // one line of label text below the stack strip

bool layoutReady = false;

int Bottom(ui::Control& c) { return c.Top() + c.Height(); }
int Right(ui::Control& c) { return c.Left() + c.Width(); }

// Height of the unit panel's top row: its labels share one font and each holds up to
// three lines (a unit's name, supplies and type; production and the two reserves).
int TopLabelsHeight(ui::Label& label) {
  const ui::FontInfo& font = label.Font();
  gdi::Font drawn;
  drawn.pixelSize = font.PixelSize();
  drawn.bold = font.bold;
  return 3 * gdi::LineHeight(drawn);
}

std::string MainWindowTitle() {
  return ScenarioDescription.empty() ? std::string("Trz3") : "Trz3 - " + ScenarioDescription;
}

}  // namespace

Form1::Form1() : ui::Form("Form1") {
  UI_HANDLE(HScroll1, Change, HScroll1_Change);
  UI_HANDLE(VScroll1, Change, VScroll1_Change);
  UI_HANDLE(Picture1, MouseDown, Picture1_MouseDown);
  UI_HANDLE(Picture1, MouseMove, Picture1_MouseMove);
  UI_HANDLE(Picture1, MouseUp, Picture1_MouseUp);
  UI_HANDLE(HScroll2, Change, HScroll2_Change);
  UI_HANDLE(Picture4, MouseDown, Picture4_MouseDown);
  UI_HANDLE(Picture4, MouseMove, Picture4_MouseMove);
  UI_HANDLE_ARRAY(Label5, MouseDown, Label5_MouseDown);
  UI_HANDLE_ARRAY(Label5, MouseUp, Label5_MouseUp);
  UI_HANDLE(List1, Click, List1_Click);
  UI_HANDLE(Label6, Click, Label6_Click);
  UI_HANDLE(Label8, Click, Label8_Click);
  UI_HANDLE(Label11, Click, Label11_Click);
  UI_HANDLE(Label12, Click, Label12_Click);
  UI_HANDLE(Label13, MouseDown, Label13_MouseDown);
  UI_HANDLE(Label13, MouseUp, Label13_MouseUp);
  UI_HANDLE(Label14, MouseDown, Label14_MouseDown);
  UI_HANDLE(Label14, MouseUp, Label14_MouseUp);
}

Form1& MainWindow() {
  static Form1 window;
  // Every move of a person's pointer over the game's windows is a look, which leaves the
  // game as it was: from the main window's first use on, whoever opens it.
  static const bool looksKept = (KeepTheGameThroughPointerLooks(), true);
  (void)looksKept;
  return window;
}

bool MainWindowLoaded() { return MainWindow().IsLoaded(); }

void ShowScenarioCaption() {
  if (MainWindowLoaded()) MainWindow().SetCaption(MainWindowTitle());
}

void ShowScenarioTitle() {
  if (!MainWindowLoaded()) return;
  Form1& f = MainWindow();
  f.SetCaption(MainWindowTitle());
  f.Label7.SetCaption(TurnBannerText());
}

void Form1::InitializeComponent() {
  SetCaption("Trz3");
  SetScaleMode(ui::vbPixels);
  SetBackColor(kWindowBack);
  SetForeColor(kLabelText);
  const int bar = ui::ScrollBarSize();
  HScroll1.Move(48, 600, 600, bar);
  VScroll1.Move(648, 48, bar, 600);
  HScroll2.Move(48, 700, 270, bar);
  Picture1.SetBackColor(ui::vbBlack);
  Picture3.SetBackColor(kWindowBack);
  Picture4.SetBackColor(kWindowBack);
  Picture2.SetVisible(false);
  Picture10.SetVisible(false);
  for (ui::Label* l : {&Label1, &Label2, &Label3, &Label4, &Label6, &Label7, &Label8, &Label9,
                       &Label10, &Label11, &Label12, &Label13, &Label14, &Label15, &Label16}) {
    l->SetBackStyle(ui::vbTransparent);
    l->SetForeColor(kLabelText);
    l->SetAutoSize(l != &Label6);
  }
  // The panel's labels start empty: the procedures that fill them write their own
  // text, and a player should never read a placeholder.
  for (ui::Label* l : {&Label6, &Label7, &Label8, &Label10, &Label11, &Label12}) l->SetCaption("");
  Label9.SetCaption("Unit Info");
  Label13.SetCaption("Core");
  Label14.SetCaption("Aux");
  Label15.SetCaption("Experience");
  Label16.SetCaption("Combine");
  Label9.Move(48, 200);
  Label15.SetVisible(false);
  for (auto& hot : Label5) {
    hot.SetBackStyle(ui::vbTransparent);
    hot.SetAutoSize(false);
    hot.Move(12, 48 + kButtonH * hot.Index(), kButtonW, kButtonH);
  }
  // The nation list shows only when the side to move has more than one nation.
  List1.Move(12, 900, 160, 90);
  List1.SetBackColor(ui::RGB(236, 232, 214));
  List1.SetVisible(false);
}

int PassengerSlotWidth() {
  return std::max<int>(UnitIconWidth, kFlightDeckLeft + kFlightDeckWidth);
}
int PassengerSlotHeight() {
  return std::max<int>(UnitIconHeight, kFlightDeckTop + kFlightDeckHeight);
}

void Form1::Form_Load() {
  layoutReady = false;
  GameOver = 0;
  StrategicViewOn = 0;
  // Setting up the scroll bars must not page a world window that a loaded game has
  // already placed; the paging is armed again at the end of the set-up.
  ScrollState = 0;
  if (HexScale == 0) HexScale = 1;
  SetKeyPreview(true);
  SetScaleMode(ui::vbPixels);
  SetCaption(MainWindowTitle());
  SetWindowState(ui::vbMaximized);
  const int SW = ui::ScreenPixelWidth();
  const int SH = ui::ScreenPixelHeight();

  // Top row of the unit panel: empty until the pointer rests on a hex or a unit is picked.
  Label1.Move(48, 10);
  Label1.SetCaption("");
  const int q = (SW - 25) / 4;
  Label2.Move(Label1.Left() + q, Label1.Top());
  Label2.SetCaption("");
  Label3.Move(Label2.Left() + q, Label1.Top());
  Label3.SetCaption("");
  Label4.Move(Label3.Left() + q, Label1.Top());
  Label4.SetCaption("");
  Label9.SetVisible(UnitInfoOn != 0);

  // The map starts below the top row's three lines, whatever the labels hold now.
  const int topLabels = TopLabelsHeight(Label1);
  Picture1.SetScaleMode(ui::vbPixels);
  Picture1.Move(48, Label1.Top() + topLabels, SW - (VScroll1.Width() + 96),
                SH - (HScroll1.Height() + TileHeight + HScroll2.Height() + topLabels + 40));
  PictureHeight = Picture1.ScaleHeight();
  PictureWidth = Picture1.ScaleWidth();
  ViewCols = static_cast<int16_t>(PictureWidth / HexColStep - 1);
  ViewRows = static_cast<int16_t>(PictureHeight / HexRowStep - 1);
  ScrollRow = 1;
  ScrollCol = 1;

  if (!OverlayBufferDC) {
    LoadMapGraphics();
  } else {
    // A later game of the same run: the buffers live on, cleared and redrawn. The
    // strategic picture takes the size of the new map first.
    Picture2.Move(0, 0, MapMaxCol + 1, MapMaxRow + 1);
    LoadStrategicMap();
    BufferWidth = BufferWidthFor(ViewCols);
    BufferHeight = BufferHeightFor(ViewRows);
    MapBufferDC->Resize(BufferWidth, BufferHeight);
    OverlayBufferDC->Resize(BufferWidth, BufferHeight);
    Picture1.Cls();
    RedrawBuffers();
    // The bars of the window loaded anew stand at their design values: they take the
    // first view's column and row, as the first game's bars do when its buffers are made.
    const view::FlagForAStretch paging(ScrollState, 0, ScrollState);
    HScroll1.SetMin(0);
    HScroll1.SetMax(LastViewColumn());
    HScroll1.SetValue(ScrollCol);
    VScroll1.SetMin(0);
    VScroll1.SetMax(LastViewRow());
    VScroll1.SetValue(ScrollRow);
  }

  HScroll1.SetMin(0);
  HScroll1.SetMax(LastViewColumn());
  HScroll1.SetValue(ScrollCol);
  HScroll1.Move(Picture1.Left(), Bottom(Picture1), Picture1.Width());
  HScroll1.SetLargeChange(1);
  HScroll1.SetSmallChange(1);
  VScroll1.Move(Right(Picture1), Picture1.Top(), VScroll1.Width(), Picture1.Height());
  VScroll1.SetMin(0);
  VScroll1.SetMax(LastViewRow());
  VScroll1.SetLargeChange(1);
  VScroll1.SetSmallChange(1);

  Picture3.SetScaleMode(ui::vbPixels);
  Picture3.Move(0, Bottom(HScroll1), 6 * HexColStep, HexRowStep);
  Picture3.SetLeft(Picture1.Left() + (Picture1.Width() - Picture3.Width()) / 2);
  HScroll2.Move(Picture3.Left(), Bottom(Picture3), Picture3.Width());
  Picture4.SetScaleMode(ui::vbPixels);
  Picture4.SetAutoSize(true);
  Picture4.Move(0, 0, Picture4.Width(), TileHeight);
  Picture3.Cls();
  Picture4.Cls();
  Label6.Move(Right(Picture3) + 10, Picture3.Top(), PassengerSlotWidth(), PassengerSlotHeight());
  Picture10.SetScaleMode(ui::vbPixels);
  Picture10.Move(0, 0, TileWidth, TileHeight);
  Picture10.SetVisible(false);

  ButtonEnabled[0] = -1;
  for (int k = 1; k <= 32; ++k) {
    ButtonEnabled[k] = 0;
    Label5(k).SetCaption("");
  }
  for (int k : {5, 6, 13, 14, 15, 16, 17, 20, 25, 26, 27, 28, 29, 30, 32}) ButtonEnabled[k] = -1;
  ReadTooltips();

  // Command bar: buttons 0 to 13, 32 and 31 down the left edge; 14 to 25 down the right.
  Label5(0).Move(12, Picture1.Top());
  for (int k = 1; k <= 13; ++k) Label5(k).Move(12, Bottom(Label5(k - 1)));
  Label5(32).Move(12, Bottom(Label5(13)));
  Label5(31).Move(12, Bottom(Label5(32)));
  Label5(14).Move(Right(Picture1) + VScroll1.Width(), VScroll1.Top());
  for (int k = 15; k <= 25; ++k) Label5(k).Move(Label5(14).Left(), Bottom(Label5(k - 1)));

  Label7.Move(Picture1.Left(), Picture3.Top());
  Label8.Move(Right(Label6), Label6.Top());
  Label10.Move(HScroll2.Left(), Bottom(HScroll2));
  Label11.Move(Label4.Left(), Bottom(HScroll1));
  Label12.Move(Label4.Left(), Bottom(Label11));
  Label11.SetVisible(false);
  Label12.SetVisible(false);

  Label5(0).SetCaption("");
  DrawHelpButton();

  Label13.Move(Label5(25).Left(), Bottom(Label5(25)) + 5);
  Label14.Move(Label13.Left(), Bottom(Label13) + 5);
  Label16.SetCaption("Combine");
  Label16.Move(Label14.Left(), Bottom(Label14) + 5);
  Label16.SetVisible(false);

  UnitDone.Redim({0, UnitCount});
  if (SectorCount > 1) ScrollState = -1;
  layoutReady = true;
}

std::vector<std::string> ReadTooltipItems(platform::files::TextInput& in) {
  // A file of fewer than 32 items leaves the remaining buttons without a tooltip;
  // items past the 32nd are not read.
  std::vector<std::string> items;
  while (items.size() < 32 && !in.Eof()) items.push_back(in.ReadItem());
  return items;
}

void Form1::ReadTooltips() {
  const std::string path = "\\trzlabel.txt";
  FileMustExist(path);
  platform::files::TextInput in;
  if (!in.Open(path)) return;
  const std::vector<std::string> items = ReadTooltipItems(in);
  in.Close();
  for (size_t k = 0; k < items.size(); ++k) Label5(static_cast<int>(k) + 1).SetToolTipText(items[k]);
}

void Form1::DrawHelpButton(bool pressed) {
  if (!HelpButtonDC) return;
  const auto& r = Label5(0).Pixels();
  gdi::BitBlt(hDC(), r.left, r.top, kButtonW, kButtonH, *HelpButtonDC, pressed ? kButtonW : 0, 0,
              gdi::SRCCOPY);
}

void Form1::Form_Resize() {
  if (!layoutReady) return;
  if (WindowState() != ui::vbMinimized && ScaleHeight() > 0) {
    LayOutForSize();
    FitViewToPicture();
  }
  if (WindowState() == ui::vbMaximized) {
    Label5(26).Move(Label5(31).Left(), Label5(31).Top() + 2 * Label5(13).Height());
    for (int k = 27; k <= 30; ++k) Label5(k).Move(Label5(26).Left(), Bottom(Label5(k - 1)));
    List1.Move(Right(Label7), Label7.Top());
  }
  DrawHelpButton();
  ButtonStatus();
  BlitPic1();
}

void Form1::LayOutForSize() {
  Cls();
  int W = ScaleWidth();
  W -= 2 * Label5(0).Width();
  W -= VScroll1.Width();
  Picture1.SetWidth(std::max(W - 24, HexColStep * 3));
  const int top = Label1.Top() + TopLabelsHeight(Label1);
  int H = ScaleHeight() - top;
  H -= HScroll1.Height();
  H -= Picture3.Height();
  H -= HScroll2.Height();
  H -= kReadoutLineHeight;  // the distance and cost readout below the strip's bar
  Picture1.SetHeight(std::max(H, HexRowStep * 3));
  Picture1.SetTop(top);
  Picture1.SetLeft(Label5(0).Width() + 12);
  VScroll1.SetHeight(Picture1.Height());
  VScroll1.SetLeft(Right(Picture1));
  HScroll1.SetWidth(Picture1.Width());
  HScroll1.SetTop(Bottom(Picture1));
  Label5(14).Move(Right(Picture1) + VScroll1.Width(), VScroll1.Top());
  for (int k = 15; k <= 25; ++k) Label5(k).Move(Label5(14).Left(), Bottom(Label5(k - 1)));
  Picture3.SetLeft(Picture1.Left() + (Picture1.Width() / 2 - Picture3.Width() / 2));
  Picture3.SetTop(Bottom(HScroll1));
  HScroll2.Move(Picture3.Left(), Bottom(Picture3));
  Label10.Move(HScroll2.Left(), Bottom(HScroll2));
  Label6.Move(Right(Picture3) + 24, Picture3.Top(), PassengerSlotWidth(), PassengerSlotHeight());
  Label8.Move(Right(Label6) + 12, Label6.Top());
  Label7.Move(Picture1.Left(), Picture3.Top());
  Label11.SetVisible(false);
  Label11.Move(Label4.Left(), Bottom(HScroll1));
  Label12.Move(Label4.Left(), Bottom(Label11));
}

void Form1::FitViewToPicture() {
  // The view follows the picture's new size: its hexes, both buffers and the scroll
  // ranges, so a window that grows shows more of the map instead of a stale picture.
  const int w = Picture1.ScaleWidth(), h = Picture1.ScaleHeight();
  if (w == PictureWidth && h == PictureHeight) return;
  PictureWidth = w;
  PictureHeight = h;
  ViewCols = static_cast<int16_t>(PictureWidth / HexColStep - 1);
  ViewRows = static_cast<int16_t>(PictureHeight / HexRowStep - 1);
  BufferWidth = BufferWidthFor(ViewCols);
  BufferHeight = BufferHeightFor(ViewRows);
  if (MapBufferDC) MapBufferDC->Resize(BufferWidth, BufferHeight);
  if (OverlayBufferDC) OverlayBufferDC->Resize(BufferWidth, BufferHeight);
  // New ranges may move a bar's value onto its end: that is no request to page a world
  // window, so paging waits until the ranges are set.
  {
    const view::FlagForAStretch paging(ScrollState, 0, ScrollState);
    const view::FlagForAStretch setting(SettingScrollBars, -1, 0);
    HScroll1.SetMax(LastViewColumn());
    VScroll1.SetMax(LastViewRow());
    ScrollCol = static_cast<int16_t>(HScroll1.Value());
    ScrollRow = static_cast<int16_t>(VScroll1.Value());
  }
  KeepTheViewOffThePagingEnds();
  RedrawBuffers();
}

}  // namespace game
