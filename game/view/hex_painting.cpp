// Painting one hex of the map into an off-screen buffer: the terrain tile, the
// ownership flag and objective marker, rails, the units of the hex with their combined
// strength figure and status markers, and the marker of the selected unit.

#include <utility>

#include "game/commands/main_window_services.h"
#include "game/opponent/opponent.h"
#include "game/setup/scenario_state.h"
#include "game/view/bitmap_resources.h"
#include "game/view/main_window.h"
#include "game/view/map_view.h"
#include "game/view/view_internal.h"
#include "game/world/airfields.h"
#include "game/world/carriers.h"
#include "game/world/game_state.h"
#include "game/world/map_state.h"
#include "game/world/nation_state.h"
#include "game/world/options_state.h"
#include "game/world/rule_tables.h"
#include "game/world/unit_state.h"
#include "game/world/work_files.h"
#include <algorithm>
#include <span>
#include <vector>

#include "platform/files/binary_file.h"
#include "platform/files/file_numbers.h"
#include "platform/gdi/blit.h"
#include "platform/ui/backend.h"

namespace game {

namespace gdi = platform::gdi;
using namespace view;

namespace view {

namespace {
std::vector<uint8_t> damageCopy;
int snapshots = 0;
}  // namespace

BombDamageSnapshot::BombDamageSnapshot() {
  if (snapshots++ > 0) return;
  ShownBombDamage(0, 0);  // opens bomb.dat when it is not open
  damageCopy.clear();
  if (!platform::files::IsOpen(kBombFile)) return;
  auto& f = platform::files::Binary(kBombFile);
  damageCopy.resize(static_cast<size_t>(std::max<int64_t>(f.Lof(), 0)));
  f.ReadBytes(1, std::as_writable_bytes(std::span(damageCopy)));
}

BombDamageSnapshot::~BombDamageSnapshot() {
  if (--snapshots == 0) damageCopy.clear();
}

int HexBombDamage(int col, int row) {
  if (snapshots == 0) return ShownBombDamage(col, row);
  const int64_t pos = BombFilePosition(col, row);
  return pos >= 1 && pos <= static_cast<int64_t>(damageCopy.size())
             ? damageCopy[static_cast<size_t>(pos - 1)]
             : 0;
}

}  // namespace view

int ShownBombDamage(int col, int row) {
  const uint8_t kept = BombDamage;
  ReadBombDamage(col, row);
  const int damage = BombDamage;
  BombDamage = kept;
  return damage;
}

namespace {

// The most units a stack walk follows, so a damaged chain cannot loop for ever.
int WalkLimit() { return UnitCount + 1; }

void Marker(gdi::Surface& dst, int x, int y, int frame) {
  DrawMasked(dst, x, y, TileWidth, TileHeight, ExplosionDC, ExplosionMaskDC, frame * TileWidth, 0);
}

void Flag(gdi::Surface& dst, int x, int y, const DC& strip, int w, int h, int nation) {
  if (strip) gdi::BitBlt(dst, x + FlagOffsetX, y + FlagOffsetY, w, h, *strip, w * nation, 0, gdi::SRCCOPY);
}

// The source cell of a unit's counter; false when the counter sheet has no cells.
bool IconCell(int u, int& sx, int& sy) {
  if (UnitIconsPerRow <= 0) return false;
  const int n = Unit(u, UnitField::Icon);
  if (n < 0) return false;
  sx = (n % UnitIconsPerRow) * UnitIconWidth;
  sy = (n / UnitIconsPerRow) * UnitIconHeight;
  return true;
}

// The counter of unit u at (px, py): its mask ANDed and its picture ORed, mirrored
// (read from the cell's right edge with a negative width) when it faces the other way.
void Counter(gdi::Surface& dst, int u, int px, int py) {
  int sx = 0, sy = 0;
  if (!IconCell(u, sx, sy) || !UnitIconsDC || !UnitIconsMaskDC) return;
  const bool mirrored = Unit(u, UnitField::Facing) == 1;
  if (!mirrored) {
    // A same-size copy: block transfers give the stretching copy's pixels.
    DrawMasked(dst, px, py, UnitIconWidth, UnitIconHeight, UnitIconsDC, UnitIconsMaskDC, sx, sy);
    return;
  }
  const int from = sx + UnitIconWidth;
  const int width = -UnitIconWidth;
  gdi::StretchBlt(dst, px, py, UnitIconWidth, UnitIconHeight, *UnitIconsMaskDC, from, sy, width,
                  UnitIconHeight, gdi::SRCAND);
  gdi::StretchBlt(dst, px, py, UnitIconWidth, UnitIconHeight, *UnitIconsDC, from, sy, width,
                  UnitIconHeight, gdi::SRCPAINT);
}

// The unit of the other layer of a hex, shrunk to 30 x 25: its mask and then its
// picture, so that it shows as a small counter of its own nation. (The mask alone
// would be a black block, since the counters fill their whole cell.)
void Silhouette(gdi::Surface& dst, int u, int px, int py) {
  int sx = 0, sy = 0;
  if (!IconCell(u, sx, sy) || !UnitIconsMaskDC || !UnitIconsDC) return;
  const bool mirrored = Unit(u, UnitField::Facing) == 1;
  const int from = mirrored ? sx + UnitIconWidth : sx;
  const int width = mirrored ? -UnitIconWidth : UnitIconWidth;
  gdi::StretchBlt(dst, px, py, 30, 25, *UnitIconsMaskDC, from, sy, width, UnitIconHeight, gdi::SRCAND);
  gdi::StretchBlt(dst, px, py, 30, 25, *UnitIconsDC, from, sy, width, UnitIconHeight, gdi::SRCPAINT);
}

// A unit of a seen hex is drawn unless it escaped the spotting (a submarine that went
// unseen); on the whole map every unit is drawn, and in the people's view every unit of
// the people's sides, which the computer's spotting may have missed.
bool Drawn(int u, MapSight sight) {
  if (sight == MapSight::Whole || Unit(u, UnitField::Spotted) >= 0) return true;
  return sight == MapSight::People && !SideIsComputer(Unit(u, UnitField::Side));
}

// Walks a stack from its head: every visible unit is drawn at the same place (the last
// ends on top), then the head once more on top when it has followers and is visible.
// Counters add their strength to sum.
void WalkStack(gdi::Surface& dst, int head, int px, int py, bool silhouettes, MapSight sight,
               int& sum) {
  int u = head;
  for (int guard = WalkLimit(); u > 0 && guard > 0; --guard) {
    if (Drawn(u, sight)) {
      if (silhouettes) {
        Silhouette(dst, u, px, py);
      } else {
        Counter(dst, u, px, py);
        sum += Unit(u, UnitField::Strength);
      }
    }
    u = Unit(u, UnitField::NextInStack);
  }
  if (Unit(head, UnitField::NextInStack) > 0 && Drawn(head, sight)) {
    if (silhouettes) Silhouette(dst, head, px, py);
    else Counter(dst, head, px, py);
  }
}

// The strength figure s from half row `row` of the digit sheet at (x + 22, y + 36).
void Figure(gdi::Surface& dst, int x, int y, int s, int row) {
  if (s <= 0 || !FactorsDC) return;
  gdi::BitBlt(dst, x + 22, y + 36, 16, 12, *FactorsDC, (s - 1) * 16, 12 * row, gdi::SRCCOPY);
}

int StrengthRow(int h) {
  const int base = UnitStrengthTile.InBounds(0, h) ? UnitStrengthTile(0, h) : 0;
  return base + Unit(h, UnitField::Core);
}

void StatusMarkers(gdi::Surface& dst, int x, int y, int h) {
  if (Unit(h, UnitField::Side) != CurSide) return;
  const bool canFire = Unit(h, UnitField::Ammo) >= 1 && Unit(h, UnitField::Fired) == 0;
  Marker(dst, x, y, canFire ? kMarkerReadyToFire : kMarkerCannotFire);
  Marker(dst, x, y, Unit(h, UnitField::Moved) == 0 ? kMarkerNotMoved : kMarkerMoved);
}

// Steps 6 to 9 of both painters: the units of the hex, as the map's sight holds it (see
// CurrentMapSight): a person's side to move sees by its own spotting, and while the
// computer moves in a game a person plays, the map shows what the people see, their
// own units and the computer's where they see them, not the computer's view. Returns
// false when painting stops before the selected-unit marker.
bool PaintUnits(gdi::Surface& dst, int col, int row, int x, int y) {
  if (LabelByte == 1) return false;
  const MapSight sight = CurrentMapSight();
  const int seen = HexSight(sight, col, row);
  if (seen == 0) return false;
  const int G = std::as_const(HexGroundUnit)(col, row);
  const int A = std::as_const(HexAirUnit)(col, row);
  if (G == 0 && A == 0) return false;

  if (seen == 1) {
    int sum = 0, ignored = 0;
    if (G > 0 && A == 0) {
      WalkStack(dst, G, x, y, false, sight, sum);
      if (sum > 0) {
        Figure(dst, x, y, sum, StrengthRow(G));
        StatusMarkers(dst, x, y, G);
      }
    } else if (A > 0 && G == 0) {
      WalkStack(dst, A, x, y, false, sight, sum);
      Figure(dst, x, y, sum, StrengthRow(A));
      StatusMarkers(dst, x, y, A);
    } else if (AirLayerOn == -1) {
      WalkStack(dst, G, x + 15, y + 16, true, sight, ignored);
      WalkStack(dst, A, x, y - 10, false, sight, sum);
      Figure(dst, x, y, sum, StrengthRow(A));
      StatusMarkers(dst, x, y, A);
    } else {
      WalkStack(dst, G, x, y, false, sight, sum);
      Figure(dst, x, y, sum, StrengthRow(G));
      StatusMarkers(dst, x, y, G);
      WalkStack(dst, A, x + 15, y - 7, true, sight, ignored);
    }
  }
  if (seen == 2 && A > 0) {
    // Aircraft seen from afar: the first one's silhouette and the air stack's total.
    Silhouette(dst, A, x + 15, y + 5);
    int sum = 0;
    int u = A;
    for (int guard = WalkLimit(); u > 0 && guard > 0; --guard) {
      sum += Unit(u, UnitField::Strength);
      u = Unit(u, UnitField::NextInStack);
    }
    if (sum > 0) Figure(dst, x, y, sum, 126 + Unit(A, UnitField::Core));
  }
  return true;
}

int GroundConditionOf(int col, int row) {
  const int c = WeatherRules == 1 && WeatherMap.InBounds(col, row) ? WeatherMap(col, row) / 8
                                                                     : GroundCondition;
  return c >= 0 && c <= 2 ? c : 0;
}

// The overlay rule: the sheet a hex of the overlay view takes its tile from. With
// wholeMoveRate the return test of an aircraft that has fired uses its whole move rate.
const DC& OverlaySheet(int col, int row, int c, bool wholeMoveRate) {
  const int v = MoveCostMap.InBounds(col, row) ? std::as_const(MoveCostMap)(col, row) : 0;
  if (v < 1 || v > OverlayKind) return FogTileSheets[c];
  const int u = CurUnit;
  if (Unit(u, UnitField::MoveMode) != kMoveModeAir) return LitTileSheets[c];
  int h = Unit(u, UnitField::MoveRate) / 2;
  if (wholeMoveRate && Unit(u, UnitField::Fired) == 1) h = Unit(u, UnitField::MoveRate);
  const int r = v > h ? v : h;
  const int fuel = Unit(u, UnitField::Fuel);
  int entry = 0;
  int d = NearestOwnAirfield(col, row, entry);
  const int cls = Unit(u, UnitField::Class);
  if ((cls == kClassFighter || cls == kClassTacticalBomber) && d > fuel - r + 1) {
    int carrier = 0;
    const int d2 = NearestCarrierWithRoom(Unit(u, UnitField::Side), col, row, carrier);
    if (d2 < d) d = d2;
  }
  if (d > fuel - r + 1 && d > 1) return OverlayTileSheetDC;
  return LitTileSheets[c];
}

// The terrain tile: the hex mask ANDed, then the tile ORed, in one pass over the
// pixels (the same result as the two block transfers, each clipped to its surfaces).
void Tile(gdi::Surface& dst, int x, int y, const DC& sheet, int col, int row) {
  const int n = HexTile(col, row);
  const gdi::Surface& mask = *HexMaskDC;
  const int sx = (n % 16) * TileWidth, sy = (n / 16) * TileHeight;
  const int w = std::min<int>(TileWidth, mask.Width()), h = std::min<int>(TileHeight, mask.Height());
  const int i0 = std::max(0, -x), i1 = std::min(w, dst.Width() - x);
  const int j0 = std::max(0, -y), j1 = std::min(h, dst.Height() - y);
  if (i0 >= i1 || j0 >= j1) return;
  // The part of the cell that lies inside the sheet.
  const gdi::Surface* s = sheet.get();
  const int ti0 = s ? std::max(i0, -sx) : 0, ti1 = s ? std::min(i1, s->Width() - sx) : 0;
  constexpr uint32_t kColour = 0x00FFFFFFu;
  for (int j = j0; j < j1; ++j) {
    uint32_t* __restrict d = dst.Row(y + j) + x;
    const uint32_t* __restrict m = mask.Row(j);
    for (int i = i0; i < i1; ++i) d[i] = (d[i] & m[i]) & kColour;
    if (!s || sy + j < 0 || sy + j >= s->Height() || ti0 >= ti1) continue;
    const uint32_t* __restrict t = s->Row(sy + j) + sx;
    for (int i = ti0; i < ti1; ++i) d[i] = (d[i] | t[i]) & kColour;
  }
}

bool Ready() { return HexMaskDC && DrawTargetDC && HexTile.InBounds(0, 0); }

}  // namespace

void Print_hex(int col, int row, int mode) {
  if (!Ready() || !OnMap(col, row)) return;
  const int x = HexBufferX(col);
  const int y = HexBufferY(col, row);
  const int c = GroundConditionOf(col, row);

  if (mode == 0 && MapBufferDC) {
    // Only a person's side to move sees fog; the whole map and the people's view are lit.
    const bool fog = CurrentMapSight() == MapSight::SideToMove && Spot(1, col, row) != 1;
    Tile(*MapBufferDC, x, y, fog ? FogTileSheets[c] : LitTileSheets[c], col, row);
  } else if (mode == 1 && OverlayBufferDC) {
    Tile(*OverlayBufferDC, x, y, OverlaySheet(col, row, c, false), col, row);
  }

  gdi::Surface& dst = *DrawTargetDC;
  const int owner = HexOwner(col, row, 0);
  if (owner != 0) {
    if (HexBombDamage(col, row) >= 200) {
      Marker(dst, x, y, kMarkerBombDamage);
    } else {
      switch (HexOwner(col, row, 1)) {
        case 1:
          Flag(dst, x, y, FlagStrip2DC, 20, 13, owner);
          break;
        case 2:
          Flag(dst, x, y, FlagStripDC, 21, 14, owner);
          Marker(dst, x, y, kMarkerPrimaryObjective);
          break;
        case 3:
          Marker(dst, x, y, kMarkerOil);
          Flag(dst, x, y, FlagStripDC, 21, 14, owner);
          break;
        default:
          break;
      }
    }
  }
  for (int d = 1; d <= 6; ++d)
    if (HexLayers(col, row, d) == 2 && RailMaskDC)
      gdi::BitBlt(dst, x, y, TileWidth, TileHeight, *RailMaskDC, (d - 1) * TileWidth, 0, gdi::SRCAND);

  if (!PaintUnits(dst, col, row, x, y)) return;
  if (AITurnRunning == 0 && CurUnit > 0 && Unit(CurUnit, UnitField::Col) == col && Unit(CurUnit, UnitField::Row) == row)
    Marker(dst, x, y, kMarkerSelected);
}

bool PeoplesViewShown() {
  return CurrentMapSight() == MapSight::People;
}

bool MapShowsHexToThePerson(int col, int row) {
  const MapSight sight = CurrentMapSight();
  return sight != MapSight::People || HexSight(sight, col, row) == 1;
}

bool MapWatchedByAPerson() { return MainWindowLoaded() && platform::ui::WindowShownToAPerson(MainWindow()); }

bool ChooseHexShownToThePerson(int& col, int& row, int otherCol, int otherRow) {
  if (MapShowsHexToThePerson(col, row)) return true;
  if (!MapShowsHexToThePerson(otherCol, otherRow)) return false;
  col = otherCol;
  row = otherRow;
  return true;
}

bool UnitShownOnMap(int u) {
  if (u < 1 || u > UnitCount || Unit(u, UnitField::Strength) <= 0 ||
      Unit(u, UnitField::MapPresence) < 0)
    return false;
  const int col = Unit(u, UnitField::Col), row = Unit(u, UnitField::Row);
  if (!OnMap(col, row) || LabelByte == 1) return false;
  const MapSight sight = CurrentMapSight();
  if (HexSight(sight, col, row) != 1 || !Drawn(u, sight)) return false;
  // One of the hex's stacks holds it (a unit aboard stands nowhere on the map).
  for (const int head :
       {std::as_const(HexGroundUnit)(col, row), std::as_const(HexAirUnit)(col, row)}) {
    int v = head;
    for (int guard = WalkLimit(); v > 0 && guard > 0; --guard, v = Unit(v, UnitField::NextInStack))
      if (v == u) return true;
  }
  return false;
}

void Print_Hex2(int col, int row) {
  if (!HexMaskDC || !OverlayBufferDC || !HexTile.InBounds(0, 0) || !OnMap(col, row)) return;
  const int x = HexBufferX(col);
  const int y = HexBufferY(col, row);
  const int c = GroundConditionOf(col, row);
  gdi::Surface& dst = *OverlayBufferDC;
  Tile(dst, x, y, OverlaySheet(col, row, c, true), col, row);

  const int damage = HexBombDamage(col, row);
  if (Unit(CurUnit, UnitField::StackLayer) == kLayerAir && damage >= 200) Marker(dst, x, y, kMarkerBombDamage);
  const int owner = HexOwner(col, row, 0);
  if (owner != 0) {
    switch (HexOwner(col, row, 1)) {
      case 0:
        if (!IsAllied(owner, Unit(CurUnit, UnitField::Nation))) Flag(dst, x, y, SmallFlagStripDC, 9, 9, owner);
        break;
      case 1:
        Flag(dst, x, y, FlagStrip2DC, 20, 13, owner);
        break;
      case 2:
        Flag(dst, x, y, FlagStripDC, 21, 14, owner);
        Marker(dst, x, y, kMarkerPrimaryObjective);
        break;
      case 3:
        Marker(dst, x, y, kMarkerOil);
        if (damage < 200) Flag(dst, x, y, FlagStripDC, 21, 14, owner);
        break;
      default:
        break;
    }
  }
  for (int d = 1; d <= 6; ++d)
    if (HexLayers(col, row, d) == 2 && RailMaskDC)
      gdi::BitBlt(dst, x, y, TileWidth, TileHeight, *RailMaskDC, (d - 1) * TileWidth, 0, gdi::SRCAND);

  if (!PaintUnits(dst, col, row, x, y)) return;
  if (Unit(CurUnit, UnitField::Col) == col && Unit(CurUnit, UnitField::Row) == row) Marker(dst, x, y, kMarkerSelected);
}

}  // namespace game
