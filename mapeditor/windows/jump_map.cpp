/*
 * Draws the whole map at one pixel per hex and moves the main view to the place that is clicked.
 * Loading sizes the window and picture, lays out the scroll bars, fills the nation list and draws
 * the terrain. Picture2 has a committed image with the view rectangle drawn over it: Cls goes back
 * to the committed image, so lasting changes must be committed while no rectangle is showing. Flag
 * displays replace the terrain dots with the map's strategic picture until the terrain is drawn
 * again.
 */
#include "mapeditor/windows/jump_map.h"

#include <algorithm>
#include <cmath>

#include "mapeditor/document/editor_state.h"
#include "mapeditor/document/objective_list.h"
#include "mapeditor/document/tile_metadata.h"
#include "mapeditor/windows/bitmap_utility.h"
#include "mapeditor/windows/control_window.h"
#include "mapeditor/windows/main_window.h"
#include "mapeditor/windows/tile_palette.h"
#include "mapeditor/windows/view_drawing.h"
#include "platform/basic/strings.h"
#include "platform/files/paths.h"
#include "platform/gdi/blit.h"
#include "platform/ui/constants.h"
#include "platform/ui/pictures.h"
#include "platform/ui/program.h"

namespace mapeditor {

namespace {

namespace gdi = platform::gdi;
namespace b = platform::basic;

constexpr int kWindowPixels = 600;
constexpr int kExtraWidth = 13;
constexpr int kExtraHeight = 59;
constexpr gdi::Colour kWhite = 0xFFFFFF;
// The plain picture the flag displays draw on when the map has no strategic picture.
constexpr gdi::Colour kPlainSea = 0xFFFFC0;
constexpr gdi::Colour kPlainLand = 0xFFFFFF;

struct FlagCell {
  const gdi::Surface* strip;
  int w, h;
};

// Rounds halves to the even number, so 12.5 gives 12.
int Whole(double v) {
  return static_cast<int>(std::nearbyint(v));
}

}  // namespace

Form5& JumpMap() {
  static Form5 window;
  return window;
}

gdi::Colour TerrainDotColour(int t) {
  // Black stands in when no colours are loaded or the terrain number is outside the table. The
  // channels are stored blue first, which is why index 2 is passed as red.
  if (!TerrainColour.IsAllocated() || !TerrainColour.InBounds(0, t)) return 0;
  return ui::RGB(TerrainColour(2, t) & 0xFF, TerrainColour(1, t) & 0xFF,
                 TerrainColour(0, t) & 0xFF);
}

std::string StrategicPicturePath(const std::string& mapPath) {
  // Swaps the last three characters, so "europe.map" gives "europe.bmp"; the path must end in a
  // three-letter extension.
  return b::Left(mapPath, std::max(0, b::Len(mapPath) - 3)) + "bmp";
}

Form5::Form5() : ui::Form("Form5") {
  UI_HANDLE(HScroll1, Change, HScroll1_Change);
  UI_HANDLE(VScroll1, Change, VScroll1_Change);
  UI_HANDLE(Picture2, MouseDown, Picture2_MouseDown);
  UI_HANDLE(List1, Click, List1_Click);
  UI_HANDLE(showcountry, Click, showcountry_Click);
  UI_HANDLE(show_objectives, Click, show_objectives_Click);
  UI_HANDLE(mRoads, Click, mRoads_Click);
  UI_HANDLE(mCities, Click, mCities_Click);
}

void Form5::InitializeComponent() {
  SetCaption("Jump Map (F1)");
  Picture1.SetBackColor(0);
  Picture2.SetBackColor(0);
  List1.Move(120, 0, 1695, 2790);
  showcountry.SetCaption("Country");
  show_objectives.SetCaption("Objectives");
  mTerrain.SetCaption("Terrain");
  mRoads.SetCaption("Roads");
  mCities.SetCaption("Cities");
}

// The order matters: Picture2 gets its size before LayOut, which takes the scroll ranges from it,
// and the ranges must be set before BringRectangleIntoSight limits its values to them.
void Form5::Form_Load() {
  MarkedTerrain = 0;
  PickedNation = 0;
  SetKeyPreview(true);
  SetScaleMode(ui::vbPixels);
  Picture1.SetScaleMode(ui::vbPixels);
  Picture2.SetScaleMode(ui::vbPixels);
  const int swp = ui::ScreenPixelWidth(), shp = ui::ScreenPixelHeight();
  SetWidth(kWindowPixels * ui::kTwipsPerPixel);
  SetHeight(kWindowPixels * ui::kTwipsPerPixel);
  // The window only grows from its 600 pixels. With a 17 pixel scroll bar, a MapMaxCol of 700
  // gives 700 + 17 + 13 = 730, while 300 gives 330 and changes nothing. A map at least as wide as
  // the screen keeps 600 and is scrolled.
  if (MapMaxCol < swp) {
    const int w = std::min(MapMaxCol + ui::ScrollBarSize() + kExtraWidth, swp);
    if (w * ui::kTwipsPerPixel > Width()) SetWidth(w * ui::kTwipsPerPixel);
  }
  if (MapMaxRow < shp) {
    const int h = std::min(MapMaxRow + ui::ScrollBarSize() + kExtraHeight, shp);
    if (h * ui::kTwipsPerPixel > Height()) SetHeight(h * ui::kTwipsPerPixel);
  }
  // While a picture is turned into a map, the jump map stands just right of the Bitmap
  // Utility, at its size, so the two can be compared side by side.
  if (BitmapToMapMode == -1) {
    Form4& utility = BitmapUtility();
    SetWidth(utility.Width());
    SetHeight(utility.Height());
    SetTop(utility.Top());
    SetLeft(utility.Left() + utility.Width());
  }
  Picture1.Move(0, 0, ScaleWidth() - ui::ScrollBarSize(), ScaleHeight() - ui::ScrollBarSize());
  // The picture holds every column and row of the map, the last ones included.
  Picture2.Move(0, 0, MapMaxCol + 1, MapMaxRow + 1);
  LayOut();
  BringRectangleIntoSight();
  LoadNationList();
  List1.SetVisible(false);
  DrawStrategicMap();
  BuildObjectiveList();
}

// Places the viewport and its scroll bars for the current window size. The viewport is kept at
// least one pixel in size, however small the window gets.
void Form5::LayOut() {
  const int bar = ui::ScrollBarSize();
  Picture1.SetHeight(std::max(ScaleHeight() - bar, 1));
  Picture1.SetWidth(std::max(ScaleWidth() - bar, 1));
  VScroll1.Move(Picture1.Left() + Picture1.Width(), Picture1.Top(), bar, Picture1.Height());
  VScroll1.SetMin(0);
  // A picture smaller than the viewport needs no scrolling.
  VScroll1.SetMax(std::max(Picture2.ScaleHeight() - Picture1.ScaleHeight(), 0));
  VScroll1.SetLargeChange(10);
  HScroll1.Move(Picture1.Left(), Picture1.Top() + Picture1.Height(), Picture1.Width(), bar);
  HScroll1.SetMin(0);
  HScroll1.SetMax(std::max(Picture2.ScaleWidth() - Picture1.ScaleWidth(), 0));
  HScroll1.SetLargeChange(20);
  // The frame around the map picture shows its back colour all over.
  Picture1.Cls();
}

void Form5::Form_Resize() {
  // A minimised window has no useful size to lay out.
  if (WindowState() == ui::vbMinimized) return;
  LayOut();
}

void Form5::BringRectangleIntoSight() {
  // Aims the far edge of the view at the middle of the window: a view from column 400 spanning 20,
  // in a window 600 wide, gives 420 - 300 = 120. The result is then held within the scroll bar's
  // range, so a map that fits stays at 0.
  int v = static_cast<int16_t>((ViewTopLeftCol + ViewColSpan) - ScaleWidth() / 2);
  v = std::max(std::min(v, HScroll1.Max()), HScroll1.Min());
  HScroll1.SetValue(v);
  v = static_cast<int16_t>((ViewTopLeftRow + ViewRowSpan) - ScaleHeight() / 2);
  v = std::max(std::min(v, VScroll1.Max()), VScroll1.Min());
  VScroll1.SetValue(v);
}

void Form5::Form_Activate() {
  BringRectangleIntoSight();
  DrawJumpMapBox();
}

void Form5::Form_GotFocus() {
  DrawJumpMapBox();
}

void Form5::HScroll1_Change() {
  // Scrolling moves the picture the opposite way behind the fixed viewport.
  Picture2.SetLeft(-HScroll1.Value());
}

void Form5::VScroll1_Change() {
  Picture2.SetTop(-VScroll1.Value());
}

// Writes one dot per hex straight into the picture's pixels. Black marks roads when MarkedTerrain
// is 0, otherwise the hexes of that terrain; all others get their terrain's colour. The commit at
// the end makes this the image that Cls returns to.
void Form5::DrawStrategicMap() {
  EnsureLoaded();
  Picture2.SetDrawWidth(1);
  gdi::Surface& dots = Picture2.hDC();
  for (int x = 0; x <= MapMaxCol; ++x)
    for (int y = 0; y <= MapMaxRow; ++y) {
      const int t = HexLayers(x, y, 0);
      const bool black =
          MarkedTerrain == 0 ? RoadMarkOfTile(HexTile(x, y)) == 1 : t == MarkedTerrain;
      // Hexes outside the surface are skipped, as writing through Row has no check of its own.
      if (dots.Contains(x, y))
        dots.Row(y)[x] = gdi::Surface::FromColour(black ? 0 : TerrainDotColour(t));
    }
  Picture2.Refresh();
  Picture2.CommitImage();
}

void Form5::DrawRectangle() {
  Picture2.Line(static_cast<float>(ViewTopLeftCol), static_cast<float>(ViewTopLeftRow),
                static_cast<float>(ViewTopLeftCol + ViewColSpan),
                static_cast<float>(ViewTopLeftRow + ViewRowSpan), JumpBoxColour, ui::Canvas::Box);
}

void Form5::DrawJumpMapBox() {
  EnsureLoaded();
  // Takes away the old rectangle; without it each move of the view would leave another box behind.
  Picture2.Cls();
  DrawRectangle();
}

void Form5::PlotDot(int col, int row) {
  EnsureLoaded();
  // The rectangle has to go before the dot is committed, or it would become a lasting part of the
  // map. It stays away until DrawJumpMapBox is called.
  Picture2.Cls();
  gdi::Surface& dots = Picture2.hDC();
  if (OnMap(col, row) && dots.Contains(col, row))
    dots.Row(row)[col] = gdi::Surface::FromColour(TerrainDotColour(HexLayers(col, row, 0)));
  Picture2.CommitImage();
}

// Draws flags on the map's strategic picture and commits the result. Nation 0 shows each primary
// and secondary objective with a small flag; another number shows those whose original owner is
// that nation, larger, but still with the flag of the present owner.
void Form5::ZoomFlags(int16_t nation) {
  EnsureLoaded();
  // The flags go on the strategic picture of the map being edited (newmap.bmp in the
  // program folder for a map that has no file yet).
  const std::string mapPath = MapFilePath.empty() ? ProgramPath("\\newmap.map") : MapFilePath;
  const std::string picturePath = StrategicPicturePath(mapPath);
  // Built on each call because it serves two cases: it is saved when the map has no picture file,
  // and shown when the file cannot be read. An existing file is not overwritten.
  gdi::Surface plain(MapMaxCol + 1, MapMaxRow + 1);
  for (int x = 0; x <= MapMaxCol; ++x)
    for (int y = 0; y <= MapMaxRow; ++y)
      plain.Row(y)[x] =
          gdi::Surface::FromColour(HexLayers(x, y, 0) == kTerrainSea ? kPlainSea : kPlainLand);
  if (!platform::files::Exists(picturePath)) ui::SavePicture(plain, picturePath);
  // A picture that cannot be read is replaced on screen by the plain one.
  if (!Picture2.LoadPicture(picturePath)) Picture2.SetPicture(plain);
  BuildObjectiveList();
  gdi::Surface& dc = Picture2.hDC();
  // The strips hold the flags side by side in order of nation number, so owner 2 is taken from x =
  // 42 in the primary strip. At 90 percent a 21 x 14 flag becomes 18 x 12, at 80 percent 16 x 11.
  // Its top left corner lies on the hex's dot, and other features draw nothing.
  auto flag = [&](int x, int y, int feature, bool large) {
    const int o = HexOwner(x, y, 0);
    FlagCell cell{};
    if (feature == kPrimaryObjective)
      cell = {&FlagStripDC, 21, 14};
    else if (feature == kSecondaryObjective)
      cell = {&FlagStrip2DC, 20, 13};
    else
      return;
    const int percent = large ? 90 : 80;
    gdi::StretchBlt(dc, x, y, cell.w * percent / 100, cell.h * percent / 100, *cell.strip,
                    cell.w * o, 0, cell.w, cell.h, gdi::SRCCOPY);
  };
  if (nation == 0) {
    for (int x = 0; x <= MapMaxCol; ++x)
      for (int y = 0; y <= MapMaxRow; ++y)
        if (HexOwner(x, y, 1) > 0) flag(x, y, HexOwner(x, y, 1), false);
  } else {
    for (int i = 1; i <= NumObjectives; ++i) {
      if (Objectives(i, static_cast<int>(ObjectiveField::OriginalOwner)) != nation) continue;
      const int x = Objectives(i, static_cast<int>(ObjectiveField::Col));
      const int y = Objectives(i, static_cast<int>(ObjectiveField::Row));
      if (OnMap(x, y)) flag(x, y, HexOwner(x, y, 1), true);
    }
  }
  Picture2.Refresh();
  Picture2.CommitImage();
}

void Form5::LoadNationList() {
  EnsureLoaded();
  List1.Clear();
  // The list keeps its entries in alphabetical order.
  for (int n = 1; n <= NationCount; ++n) {
    // Finds the first entry that sorts after the name, ignoring case, and inserts before it, so
    // equal names keep their number order.
    const std::string name = NationName(n);
    int at = 0;
    while (at < List1.ListCount() && b::UCase(List1.List(at)) <= b::UCase(name)) ++at;
    List1.AddItem(name, at);
  }
}

// Centres the main view on the clicked hex: a click at column 200 with a span of 30 puts the left
// edge at 185. The upper limit is applied last, so the main scroll bar's maximum wins.
void Form5::Picture2_MouseDown(int, int, float X, float Y) {
  Form1& main = MainWindow();
  // Stays on while the bars and the view's corner are changed one after the other, and goes off
  // only after the redraw.
  CentringOn = kOn;
  double x = X - ViewColSpan / 2, y = Y - ViewRowSpan / 2;
  if (x < 1) x = 1;
  if (y < 1) y = 1;
  if (x > main.HScroll1.Max()) x = main.HScroll1.Max();
  if (y > main.VScroll1.Max()) y = main.VScroll1.Max();
  main.HScroll1.SetValue(Whole(x));
  // Rounded just as the scroll bar's value is, so that the two agree.
  ViewTopLeftCol = Whole(x);
  main.VScroll1.SetValue(Whole(y));
  ViewTopLeftRow = Whole(y);
  RedrawBuffers();
  CentringOn = kOff;
  List1.SetVisible(false);
  DrawJumpMapBox();
}

void Form5::Form_KeyDown(int& KeyCode, int) {
  switch (KeyCode) {
    case ui::vbKeyF1:
      Show();
      break;
    case ui::vbKeyF2:
      TilePalette().Show();
      break;
    case ui::vbKeyF3:
      ControlWindow().Show();
      break;
    case ui::vbKeyC:
      // A colour other than white turns to white, so the key alternates between the two from any
      // start.
      JumpBoxColour = JumpBoxColour == kWhite ? 0 : kWhite;
      DrawJumpMapBox();
      break;
    default:
      break;
  }
}

void Form5::showcountry_Click() {
  List1.SetVisible(true);
}

void Form5::show_objectives_Click() {
  ZoomFlags(0);
  // ZoomFlags has just put up a fresh picture without a box, so the rectangle can be drawn without
  // Cls.
  DrawRectangle();
}

void Form5::mRoads_Click() {
  // Zero selects the road marks; it does not mean that nothing is marked.
  MarkedTerrain = 0;
  DrawStrategicMap();
}

void Form5::mCities_Click() {
  MarkedTerrain = kTerrainCity;
  DrawStrategicMap();
}

void Form5::List1_Click() {
  // The list is sorted by name, so its index is not the nation's number and the name has to be
  // looked up. The first match wins, and without a match PickedNation keeps its earlier value.
  const std::string picked = List1.List(List1.ListIndex());
  for (int n = 1; n <= NationCount; ++n)
    if (NationName(n) == picked) {
      PickedNation = n;
      break;
    }
  ZoomFlags(static_cast<int16_t>(PickedNation));
  List1.SetVisible(false);
}

// These plain functions let other windows use the jump map without handling Form5. The drawing
// ones load the form if needed, so they also work before it has been shown.
void DrawStrategicMap() {
  JumpMap().DrawStrategicMap();
}

void DrawJumpMapBox() {
  JumpMap().DrawJumpMapBox();
}

void UnloadJumpMap() {
  JumpMap().Unload();
}

void PlotJumpMapDot(int col, int row) {
  JumpMap().PlotDot(col, row);
}

// Unlike the drawing functions this does not load the form first. The reference points into the
// jump map's own picture, so later drawing there shows through it.
const gdi::Surface& StrategicPicture() {
  return JumpMap().Picture2.Image();
}

void Form1::mShowJump_Click() {
  JumpMap().Show();
  DrawJumpMapBox();
}

void Form1::mHideJump_Click() {
  JumpMap().Unload();
}

}  // namespace mapeditor
