// The stack panel below the map: a strip of counters for the units of one hex,
// surface units first and then air units, each with its strength and its move, fire
// and selection marks; beside it the passenger readout of a unit, or for a carrier its
// flight deck with a grid of the aircraft aboard.

#include <algorithm>
#include <string>
#include <vector>

#include "game/commands/main_window_services.h"
#include "game/commands/unit_panels.h"
#include "game/view/bitmap_resources.h"
#include "game/view/main_window.h"
#include "game/view/map_view.h"
#include "game/world/carriers.h"
#include "game/world/engine.h"
#include "game/world/game_state.h"
#include "game/world/map_state.h"
#include "game/world/options_state.h"
#include "game/world/unit_state.h"
#include "game/world/work_files.h"
#include "platform/basic/format.h"
#include "platform/gdi/blit.h"

namespace game {

namespace gdi = platform::gdi;
using platform::basic::CStr;
using platform::basic::Str;

platform::basic::Array<int16_t> StackPanelUnits;
int16_t StackPanelCol = 0;
int16_t StackPanelRow = 0;
int16_t LastHoverUnit = 0;

namespace {

constexpr int kStrengthCellW = 16;
constexpr int kStrengthCellH = 12;
constexpr int kDeckCell = 9;
constexpr int kDeckLeft = kFlightDeckLeft, kDeckTop = kFlightDeckTop, kDeckWidth = kFlightDeckWidth,
              kDeckHeight = kFlightDeckHeight;

// Walks one hex stack from its first unit; the walk ends at 0, at a row that is not a
// unit, or after as many steps as there are units (a stack chain never loops).
template <class Fn>
void WalkStack(int first, Fn fn) {
  int guard = UnitCount;
  for (int u = first; IsUnit(u) && guard-- > 0; u = UnitData(u, UnitField::NextInStack)) fn(u);
}

int FirstUnit(const basic::Array<int16_t>& stack, int col, int row) {
  return stack.InBounds(col, row) ? stack(col, row) : 0;
}

// Copies counter n of the counter sheet, opaque, to (x, y).
void CopyCounter(gdi::Surface& dst, int x, int y, int n) {
  if (!UnitIconsDC || UnitIconsPerRow <= 0 || n < 0) return;
  gdi::BitBlt(dst, x, y, UnitIconWidth, UnitIconHeight, *UnitIconsDC,
              (n % UnitIconsPerRow) * UnitIconWidth, (n / UnitIconsPerRow) * UnitIconHeight,
              gdi::SRCCOPY);
}

void PaintPassengerSlotGround(Form1& f) {
  PaintGround(f.hDC(), f.Picture(), f.BackColor(), f.Label6.Left(), f.Label6.Top(),
              PassengerSlotWidth(), PassengerSlotHeight());
}

// The strength cell of a unit (16 x 12) to (x, y).
void CopyStrength(gdi::Surface& dst, int x, int y, int u) {
  const int s = UnitData(u, UnitField::Strength);
  if (!FactorsDC || s < 1) return;
  const int tileRow = UnitStrengthTile.InBounds(0, u) ? UnitStrengthTile(0, u) : 0;
  gdi::BitBlt(dst, x, y, kStrengthCellW, kStrengthCellH, *FactorsDC, (s - 1) * kStrengthCellW,
              (tileRow + UnitData(u, UnitField::Core)) * kStrengthCellH, gdi::SRCCOPY);
}

void DrawMarker(gdi::Surface& dst, int x, int frame) {
  if (!ExplosionDC || !ExplosionMaskDC) return;
  DrawMasked(dst, x, 0, TileWidth, TileHeight, ExplosionDC, ExplosionMaskDC, frame * TileWidth, 0);
}

}  // namespace

void CopyUnitStrengthCell(gdi::Surface& dst, int x, int y, int unit) {
  CopyStrength(dst, x, y, unit);
}

void Show_Stack(int col, int row) {
  StackPanelCol = static_cast<int16_t>(col);
  StackPanelRow = static_cast<int16_t>(row);
  const bool shown = MainWindowLoaded();
  if (shown) MainWindow().Picture4.Cls();
  const int first = FirstUnit(HexGroundUnit, col, row);
  int u = first;
  if (CurUnit > UnitCount) CurUnit = static_cast<int16_t>(u);
  if (u > 0 && IsUnit(CurUnit) && UnitData(CurUnit, UnitField::StackLayer) == kLayerSurface &&
      UnitData(CurUnit, UnitField::Col) == col && UnitData(CurUnit, UnitField::Row) == row &&
      UnitData(CurUnit, UnitField::Strength) > 0) {
    int found = 0;
    WalkStack(first, [&](int v) {
      if (found == 0 && v == CurUnit) found = v;
    });
    u = found;
  }
  // While the computer moves in a game a person plays, the panel names and shows only
  // the units that the map shows the people.
  const bool peoples = PeoplesViewShown();
  const auto listed = [peoples](int v) { return !peoples || UnitShownOnMap(v); };
  if (u > 0 && !listed(u))
    ClearPassengerSlot();
  else
    Show_Passengers(u);

  std::vector<int16_t> units;
  const auto list = [&](int v) {
    if (listed(v)) units.push_back(static_cast<int16_t>(v));
  };
  WalkStack(first, list);
  WalkStack(FirstUnit(HexAirUnit, col, row), list);
  const int n = static_cast<int>(units.size());
  StackPanelUnits.Redim(basic::Dim(0, n));
  for (int k = 1; k <= n; ++k) StackPanelUnits(k) = units[k - 1];
  if (!shown) return;

  Form1& f = MainWindow();
  f.Picture4.SetWidth(std::max(n * TileWidth, 1));
  f.HScroll2.SetMax(std::max(f.Picture4.Width() - f.Picture3.Width(), 0));
  f.HScroll2.SetSmallChange(std::max(TileWidth / 2, 1));
  f.HScroll2.SetLargeChange(std::max(TileWidth, 1));
  f.Picture4.Cls();
  for (int k = 1; k <= n; ++k) {
    int16_t unit = StackPanelUnits(k);
    int16_t position = static_cast<int16_t>(k);
    BltPic4(unit, position);
  }
  f.Picture4.Refresh();
}

void BltPic4(int16_t& unit, int16_t& position) {
  const int u = unit;
  const int x = (position - 1) * TileWidth;
  position = static_cast<int16_t>(position + 1);
  if (!IsUnit(u)) {
    unit = 0;
    return;
  }
  if (MainWindowLoaded()) {
    platform::ui::PictureBox& strip = MainWindow().Picture4;
    gdi::Surface& dst = strip.hDC();
    PaintGround(dst, strip.Picture(), strip.BackColor(), x, 0, UnitIconWidth, UnitIconHeight);
    DrawSheetCounter(dst, x, 0, UnitData(u, UnitField::Icon));
    CopyStrength(dst, x + 22, 34, u);
    if (u == CurUnit) DrawMarker(dst, x, kMarkerSelected);
    DrawMarker(dst, x, UnitData(u, UnitField::Moved) != 0 ? kMarkerMoved : kMarkerNotMoved);
    const bool cannotFire = UnitData(u, UnitField::Fired) != 0 || UnitData(u, UnitField::Ammo) < 1;
    DrawMarker(dst, x, cannotFire ? kMarkerCannotFire : kMarkerReadyToFire);
    MainWindow().Picture4.Refresh();
  }
  unit = UnitData(u, UnitField::NextInStack);
}

void Form1::HScroll2_Change() {
  Picture4.SetLeft(-HScroll2.Value());
}

void Show_Passengers(int u) {
  if (IsUnit(u) && UnitData(u, UnitField::Class) == kClassCarrier) {
    Show_FlightDeck(u);
    return;
  }
  if (!MainWindowLoaded()) return;
  Form1& f = MainWindow();
  f.Label6.SetToolTipText("");
  int p = 0, c = 0;
  if (IsUnit(u)) {
    const int cls = UnitData(u, UnitField::Class);
    const int carried = UnitData(u, UnitField::Passenger);
    if (cls == kClassAirTransport || cls == kClassNavalTransport) {
      p = carried;
      if (IsUnit(p)) {
        f.Label6.SetCaption("Passengers");
        c = UnitData(p, UnitField::Icon);
      } else {
        p = 0;
        f.Label6.SetCaption("Empty");
      }
    } else if (UnitData(u, UnitField::MoveMode) == kMoveModeRail &&
               UnitData(u, UnitField::Mounted) == 0) {
      if (carried < 1) {
        f.Label6.SetCaption("Empty");
      } else {
        f.Label6.SetCaption("Passengers");
        if (RailMovementRule == 0) {
          if (cls == kClassGroundTransport) {
            p = IsUnit(carried) ? carried : 0;
          } else {
            p = u;
            c = UnitData(u, UnitField::Icon);
          }
        }
      }
    } else {
      const int mounted = UnitData(u, UnitField::Mounted);
      if (mounted == 0) f.Label6.SetCaption("Transport");
      if (mounted == 1) f.Label6.SetCaption("Passengers");
      c = carried > 0 ? UnitTransport(u, TransportField::Icon) : 0;
    }
  }
  // The slot is painted over with the window's ground first, so nothing of the
  // counter or deck shown before stays around the new counter.
  PaintPassengerSlotGround(f);
  DrawSheetCounter(f.hDC(), f.Label6.Left(), f.Label6.Top(), c);
  if (p > 0) {
    std::string text = ReadUnitName(p);
    if (UnitData(p, UnitField::Class) == kClassSupply)
      text += "\rAmmo: " + Str(UnitData(p, UnitField::Ammo)) +
              "\r Fuel: " + Str(UnitData(p, UnitField::Fuel));
    f.Label8.SetCaption("(" + CStr(p) + ") " + text);
    f.Refresh();
  } else {
    f.Label8.SetCaption("");
  }
}

void ClearPassengerSlot() {
  if (!MainWindowLoaded()) return;
  Form1& f = MainWindow();
  PaintPassengerSlotGround(f);
  f.Label6.SetToolTipText("");
  f.Label6.SetCaption("");
  f.Label8.SetCaption("");
  f.Refresh();
}

void Show_FlightDeck(int carrier) {
  if (!MainWindowLoaded()) return;
  Form1& f = MainWindow();
  f.Label6.SetToolTipText("Click for Hanger Deck Details");
  const DC plane = LoadBitmapDC("\\bmp\\plane.bmp");
  if (plane) f.Picture10.SetPicture(*plane);
  f.Label6.SetCaption("");
  const int x = f.Label6.Left() + kDeckLeft, y = f.Label6.Top() + kDeckTop;
  gdi::Surface& dst = f.hDC();
  gdi::FillRect(dst, x, y, kDeckWidth, kDeckHeight, 0x000000);
  int slot = 0;
  const int slots = HangarTable.InBounds(0, 0) ? HangarTable(HangarField::SlotCount, 0) : 0;
  for (int k = 1; k <= slots && HangarTable.InBounds(0, k); ++k)
    if (HangarTable(HangarField::Carrier, k) == carrier) {
      slot = k;
      break;
    }
  if (slot == 0) {
    f.Picture4.Refresh();
    return;
  }
  int capacity = 0, aboard = 0, room = 0;
  CarrierCapacity(carrier, capacity, aboard, room);
  f.Label8.SetCaption(Str(aboard) + "/" + Str(capacity));
  f.Label8.Refresh();
  for (int k = 0; k < 25; ++k) {
    const int cx = x + kDeckCell * (k % 5), cy = y + kDeckCell * (k / 5);
    // A free place is a white square; the black line between squares keeps them apart.
    if (k < aboard && plane)
      gdi::BitBlt(dst, cx, cy, kDeckCell, kDeckCell, *plane, 0, 0, gdi::SRCCOPY);
    else
      gdi::FillRect(dst, cx, cy, kDeckCell - 1, kDeckCell - 1, 0xFFFFFF);
    if (k == capacity - 1) break;
  }
  f.Refresh();
}

}  // namespace game
