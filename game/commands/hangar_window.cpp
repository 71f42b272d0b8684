// The hangar deck window: the aircraft aboard the carrier in a strip of counters over
// the carrier's deck; a click picks one (its status shows in the main window) and the
// launch button puts it at the head of the air stack of the carrier's hex when that
// stack admits it.

#include "game/commands/hangar_window.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/commands/main_window_services.h"
#include "game/commands/orders.h"
#include "game/commands/unit_panels.h"
#include "game/commands/waiting_command.h"
#include "game/view/bitmap_resources.h"
#include "game/world/carriers.h"
#include "game/world/engine.h"
#include "game/world/game_state.h"
#include "game/world/hex_stacks.h"
#include "game/world/platform_services.h"
#include "game/world/unit_state.h"
#include "game/world/work_files.h"
#include "platform/gdi/blit.h"

namespace game {

namespace ui = platform::ui;
namespace gdi = platform::gdi;

namespace {

constexpr int kButtonW = 40;
constexpr int kButtonH = 20;
constexpr int kButtonUpY = 0;
constexpr int kButtonDownY = 30;

}  // namespace

Form22::Form22() : ui::Form("Form22") {
  UI_HANDLE(Picture1, MouseDown, Picture1_MouseDown);
  UI_HANDLE_ARRAY(Label1, Click, Label1_Click);
  UI_HANDLE_ARRAY(Label1, MouseMove, Label1_MouseMove);
  UI_HANDLE_ARRAY(Label1, MouseDown, Label1_MouseDown);
  UI_HANDLE_ARRAY(Label1, MouseUp, Label1_MouseUp);
}

void Form22::InitializeComponent() {
  SetCaption("Hanger Deck Details");
  SetScaleMode(ui::vbPixels);
  SetInnerPixelSize(480, 160);
  SetBackColor(ui::RGB(90, 130, 190));
  Picture1.SetScaleMode(ui::vbPixels);
  Picture1.Move(10, 68, 360, 50);
  Picture1.SetBackColor(ui::RGB(120, 112, 96));
  HScroll1.Move(10, 122, 360, ui::ScrollBarSize());
  Label1(0).Move(380, 128, kButtonW, kButtonH);
  Label1(1).Move(428, 128, kButtonW, kButtonH);
  for (auto& b : Label1) {
    b.SetBackStyle(ui::vbTransparent);
    b.SetTag("0");
  }
}

int Form22::HangarSlot() const {
  const int slots = HangarTable.InBounds(0, 0) ? HangarTable(HangarField::SlotCount, 0) : 0;
  for (int k = 1; k <= slots && HangarTable.InBounds(2, k); ++k)
    if (HangarTable(HangarField::Carrier, k) == carrier_ && carrier_ > 0) return k;
  return 0;
}

std::vector<int> Form22::Aircraft() const {
  std::vector<int> list;
  const int slot = HangarSlot();
  if (slot == 0) return list;
  // A hangar chain never holds more aircraft than there are units.
  for (int a = HangarTable(HangarField::FirstAircraft, slot);
       IsUnit(a) && static_cast<int>(list.size()) < UnitCount;
       a = UnitData(a, UnitField::NextInHangar))
    list.push_back(a);
  return list;
}

void Form22::Form_Load() {
  carrier_ = IsUnit(CurUnit) ? CurUnit : 0;
  SelectedAircraft = 0;
  BackgroundDC = LoadBitmapDC("\\graphics\\bg01.bmp");
  DoneButtonDC = LoadBitmapDC("\\graphics\\donebn.bmp");
  LaunchButtonDC = LoadBitmapDC("\\graphics\\launchbn.bmp");
  SetCaption("Hanger Deck Details CV # " + std::to_string(CurUnit) + ": " + ReadUnitName(CurUnit));
  LoadPicture("\\graphics\\carrier.bmp");
  Label1(0).SetToolTipText("Click to exit.");
  Label1(1).SetToolTipText("Click to launch selected air unit.");
  const int count = static_cast<int>(Aircraft().size());
  if (UnitIconWidth > 0 && count <= Picture1.ScaleWidth() / UnitIconWidth)
    HScroll1.SetVisible(false);
  for (int index = 0; index <= 1; ++index) {
    int state = 0;
    PaintHangarButton(index, state);
  }
  ReloadHangerPic();
  Picture1.Refresh();
}

void Form22::Form_Unload() {
  BackgroundDC.reset();
  DoneButtonDC.reset();
  LaunchButtonDC.reset();
}

void Form22::ReloadHangerPic() {
  Picture1.Cls();
  gdi::Surface& dst = Picture1.hDC();
  int n = 0;
  for (int a : Aircraft()) {
    DrawSheetCounter(dst, n * UnitIconWidth, 0, UnitData(a, UnitField::Icon));
    CopyUnitStrengthCell(dst, n * UnitIconWidth + 22, 36, a);
    ++n;
  }
  Picture1.Refresh();
}

void Form22::Picture1_MouseDown(int, int, float X, float) {
  ReloadHangerPic();
  if (UnitIconWidth <= 0) return;
  const int slot = static_cast<int>(std::nearbyint(X)) / UnitIconWidth + 1;
  const std::vector<int> aboard = Aircraft();
  const int a = slot >= 1 && slot <= static_cast<int>(aboard.size()) ? aboard[slot - 1] : 0;
  SelectedAircraft = static_cast<int16_t>(a);
  uLabel4(a);
  if (a == 0) return;
  const int sx = (slot - 1) * UnitIconWidth;
  gdi::Surface& dst = Picture1.hDC();
  if (BackgroundDC)
    gdi::BitBlt(dst, sx, 0, UnitIconWidth, UnitIconHeight, *BackgroundDC, 0, 0, gdi::SRCCOPY);
  DrawSheetCounter(dst, sx, 0, UnitData(a, UnitField::Icon));
  CopyUnitStrengthCell(dst, sx + 22, 36, a);
  Picture1.Refresh();
}

void Form22::Launch() {
  // The hangar is a command of its carrier: it launches only while it was opened for the
  // current unit, that unit is still its carrier, in play and of the side to move.
  if (!UnitWindowHolds(UnitWindow::HangarDeck) || UnitWindowUnit(UnitWindow::HangarDeck) != carrier_) {
    Unload();
    return;
  }
  const int slot = HangarSlot();
  const std::vector<int> aboard = Aircraft();
  // Only an aircraft aboard this carrier leaves it: a click past the last slot picks
  // none, and an aircraft already launched (or of another carrier) is not in the chain.
  if (slot == 0 || std::find(aboard.begin(), aboard.end(), SelectedAircraft) == aboard.end())
    return;
  const int a = SelectedAircraft;
  const int col = UnitData(carrier_, UnitField::Col), row = UnitData(carrier_, UnitField::Row);
  // An air stack is one side's and holds no more than a move may end in: under an
  // aircraft of a nation it is not allied with, or over a full stack, the aircraft
  // stays aboard in its place.
  if (!StackAdmitsUnit(a, col, row) || !StackHasRoomFor(a, col, row)) {
    ShowMessageBox("Unit can not launch into that hex");
    return;
  }
  HangarTable(HangarField::FirstAircraft, slot) = 0;
  for (int k : aboard) {
    if (k == a) continue;
    UnitData(k, UnitField::NextInHangar) = HangarTable(HangarField::FirstAircraft, slot);
    HangarTable(HangarField::FirstAircraft, slot) = static_cast<int16_t>(k);
  }
  UnitData(a, UnitField::MapPresence) = kOnMap;
  UnitData(a, UnitField::AboardCarrier) = 0;
  // The carrier no longer carries it (a stale carrier would go down with it, or for it).
  UnitData(a, UnitField::CarriedBy) = 0;
  PutUnitInHex(col, row, a);
  // The aircraft now stands over the carrier's hex: an undo of the carrier's move
  // would leave it there, so the launch ends the undo.
  BlockUndo();
  RedrawBuffers();
  Show_FlightDeck(carrier_);
  ReloadHangerPic();
  ButtonStatus();
}

void Form22::Label1_Click(int Index) {
  if (Index == 0) {
    Unload();
    return;
  }
  if (Index == 1) Launch();
}

void Form22::PaintHangarButton(int& index, int& state) {
  if (index == 0 || index == 1) {
    const DC& picture = index == 0 ? DoneButtonDC : LaunchButtonDC;
    ui::Label& b = Label1(index);
    if (picture)
      gdi::BitBlt(hDC(), b.Left(), b.Top(), kButtonW, kButtonH, *picture, 0,
                  state != 0 ? kButtonUpY : kButtonDownY, gdi::SRCCOPY);
    b.SetTag(std::to_string(state));
    Refresh();
  }
}

void Form22::Label1_MouseMove(int Index, int, int, float, float) {
  int index = Index, state = 1;
  if (Index == 0 || SelectedAircraft > 0) PaintHangarButton(index, state);
}

void Form22::Label1_MouseDown(int Index, int, int, float, float) {
  int index = Index, state = 0;
  PaintHangarButton(index, state);
}

void Form22::Label1_MouseUp(int Index, int, int, float, float) {
  int index = Index, state = 0;
  PaintHangarButton(index, state);
}

void Form22::Form_MouseMove(int, int, float, float) {
  for (int index = 0; index <= 1; ++index) {
    if (Label1(index).Tag() == "0") continue;
    int state = 0;
    PaintHangarButton(index, state);
  }
}

Form22& HangarDeckWindow() {
  static Form22 window;
  return window;
}

void ShowHangarDeckWindow() {
  if (CurUnit < 1 || CurUnit > UnitCount || UnitData(CurUnit, UnitField::Class) != kClassCarrier)
    return;
  // Only the hangar of a carrier in play of the side to move opens, noted for it.
  if (!OpenUnitWindow(UnitWindow::HangarDeck, CurUnit)) return;
  Form22& w = HangarDeckWindow();
  if (w.IsLoaded() && w.Carrier() != CurUnit) w.Unload();
  w.Show();
}

void CloseHangarDeck() {
  if (HangarDeckWindow().IsLoaded()) HangarDeckWindow().Unload();
}

}  // namespace game
