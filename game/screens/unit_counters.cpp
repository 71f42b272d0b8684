// Drawing of unit counters on the deployment list, the force review and the purchase
// and upgrade windows.

#include "game/screens/unit_counters.h"

#include <algorithm>
#include <utility>

#include "game/view/bitmap_resources.h"
#include "game/view/map_view.h"
#include "game/world/equipment_fields.h"
#include "game/world/equipment_records.h"
#include "game/world/nation_state.h"
#include "game/world/rule_tables.h"
#include "game/world/unit_state.h"
#include "platform/basic/numbers.h"
#include "platform/gdi/blit.h"

namespace game {

namespace gdi = platform::gdi;

namespace {

// Turns the state of a unit into icon numbers and copies the matching cells from shared picture
// sheets onto a surface. PicturesOfUnit picks up to three icons from the unit's class, move mode
// and carrying links, and DrawUnitRow sets them out around the caller's x and y together with the
// strength figure. Experience has two renderings: MedalCellLeft selects a cell of fixed size,
// MedalHeight a cell's height. A figure, mark, medal or silhouette whose sheet is not loaded is
// left out.
constexpr int kFigureW = 16;
constexpr int kFigureH = 12;
constexpr int kMedalW = 8;
constexpr int kMedalH = 12;
constexpr int kMedalSlots = 5;
constexpr int kFullMedalCell = 40;
constexpr int kChosenFrame = 5;

int F(int u, UnitField f) { return std::as_const(UnitData)(u, f); }

// The cell of counter n in the counter sheet; false without a sheet.
bool CounterCell(int n, int& sx, int& sy) {
  // The test for icons per row also guards the divisions below. With 10 per row, icon 23 is in
  // column 3 of row 2. On false, sx and sy keep their old values.
  if (n < 0 || UnitIconsPerRow <= 0 || !UnitIconsDC) return false;
  sx = (n % UnitIconsPerRow) * UnitIconWidth;
  sy = (n / UnitIconsPerRow) * UnitIconHeight;
  return true;
}

// One star per full 100 points, at most five: 250 gives 2, 730 gives 5, and a negative value gives
// 0.
int Stars(int experience) { return std::min(std::max(experience, 0) / 100, kMedalSlots); }

int MedalRow(int unit) {
  const int nation = F(unit, UnitField::Nation);
  return NationMedals.InBounds(nation) ? NationMedals(nation) : 0;
}

}  // namespace

RowPictures PicturesOfUnit(int u) {
  RowPictures p;
  p.main = F(u, UnitField::Icon);
  const int cls = F(u, UnitField::Class);
  const int carried = F(u, UnitField::Passenger);
  // Rail transports share the ground transport class, so they must be picked out before the
  // general branch, which shows a unit riding in its own transport.
  if (cls == kClassGroundTransport && F(u, UnitField::MoveMode) == kMoveModeRail) {
    // A rail transport carries a unit: its counter follows.
    if (IsUnit(carried)) p.right = F(carried, UnitField::Icon);
  } else if (cls == kClassGroundTransport) {
    p.main = UnitTransport(u, TransportField::Icon);
    p.right = F(u, UnitField::Icon);
  } else if (cls == kClassAirTransport) {
    // EqpRec is a shared record, so it has to be loaded for this unit before its icon is read.
    ReadEquipmentRecord(F(u, UnitField::Equipment));
    p.main = EqpRec(EquipmentField::Icon);
    p.silhouette = F(u, UnitField::Icon);
  } else if (cls == kClassNavalTransport) {
    // An empty ship keeps its own icon as the main picture; a loaded one gives that place to its
    // passenger and becomes the silhouette.
    if (IsUnit(carried)) {
      p.main = F(carried, UnitField::Icon);
      if (F(carried, UnitField::OrganicTransport) > 0) p.right = UnitTransport(carried, TransportField::Icon);
      p.silhouette = F(u, UnitField::Icon);
    }
  } else {
    if (carried > 0) p.right = UnitTransport(u, TransportField::Icon);
    const int carrier = F(u, UnitField::CarriedBy);
    if (F(u, UnitField::MapPresence) == kCarried && IsUnit(carrier)) p.silhouette = F(carrier, UnitField::Icon);
  }
  return p;
}

void DrawUnitRow(gdi::Surface& dst, int x, int y, int u) {
  const RowPictures p = PicturesOfUnit(u);
  int sx = 0, sy = 0;
  DrawSheetCounter(dst, x, y, p.main);
  const int s = F(u, UnitField::Strength), nation = F(u, UnitField::Nation);
  // Figures start at strength 1 in column 0, so strength 10 is read from x = 144. Strength 0 would
  // point left of the sheet and draws nothing.
  if (FactorsDC && s >= 1) {
    const int tileRow = NationTileRow.InBounds(nation) ? NationTileRow(nation) : 0;
    gdi::BitBlt(dst, x + 22, y + 36, kFigureW, kFigureH, *FactorsDC, kFigureW * (s - 1),
                kFigureH * (tileRow + F(u, UnitField::Core)), gdi::SRCCOPY);
  }
  if (p.right > 0) DrawSheetCounter(dst, x + 60, y, p.right);
  // CounterCell comes last in the condition, so sx and sy are filled whenever the copy runs.
  if (p.silhouette > 0 && UnitIconsMaskDC && CounterCell(p.silhouette, sx, sy))
    gdi::StretchBlt(dst, x - 30, y + 10, 36, 30, *UnitIconsMaskDC, sx, sy, UnitIconWidth, UnitIconHeight,
                    gdi::MERGEPAINT);
}

void DrawChosenMark(gdi::Surface& dst, int x, int y) {
  if (ExplosionDC)
    gdi::BitBlt(dst, x, y, TileWidth, TileHeight, *ExplosionDC, kChosenFrame * TileWidth, 0, gdi::SRCPAINT);
}

// Slots count from 1. With 250 points, slots 1 and 2 get the full cell at 40, slot 3 gets 8 * (50
// / 20) = 16, and slots 4 and 5 get 0.
int MedalCellLeft(int experience, int slot) {
  const int stars = Stars(experience);
  if (slot <= stars) return kFullMedalCell;
  if (slot == stars + 1) return kMedalW * ((std::max(experience, 0) % 100) / 20);
  return 0;
}

int MedalHeight(int experience, int slot) {
  const int stars = Stars(experience);
  if (slot <= stars) return kMedalH;
  if (slot > stars + 1 || experience >= 100 * (kMedalSlots + 1)) return 0;
  const int rest = std::max(experience, 0) % 100;
  const int h = static_cast<int>(platform::basic::RoundHalfEven(rest * 12.0 / 100));
  // The cap keeps an unfinished medal visibly shorter than a full one of 12: 50 points give 6,
  // while 99 would round to 12 and is held at 9.
  return std::min(h, 9);
}

void DrawMedalCells(gdi::Surface& dst, int x, int y, int u) {
  if (!MedalsDC) return;
  const int exp = F(u, UnitField::Experience);
  // All five slots are copied, empty ones too, so old medals are overwritten. DrawMedalHeights
  // skips slots of height 0 and leaves what was there.
  for (int s = 1; s <= kMedalSlots; ++s)
    gdi::BitBlt(dst, x + 120 + kMedalW * (s - 1), y + 20, kMedalW, kMedalH, *MedalsDC, MedalCellLeft(exp, s), 0,
                gdi::SRCCOPY);
}

void DrawMedalHeights(gdi::Surface& dst, int x, int y, int u) {
  if (!MedalsDC) return;
  const int exp = F(u, UnitField::Experience);
  for (int s = 1; s <= kMedalSlots; ++s) {
    const int h = MedalHeight(exp, s);
    if (h > 0)
      gdi::BitBlt(dst, x + 120 + kMedalW * (s - 1), y + 20, kMedalW, h, *MedalsDC, 0, kMedalH * MedalRow(u),
                  gdi::SRCCOPY);
  }
}

}  // namespace game
