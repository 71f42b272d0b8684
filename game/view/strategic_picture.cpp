// Building the strategic picture: the base picture of the map, unit markers by display
// code, and objective and control flags; the land-and-sea picture map1.bmp.

#include "game/view/strategic_picture.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "game/opponent/opponent.h"
#include "game/screens/screens.h"
#include "game/setup/scenario_state.h"
#include "game/view/bitmap_resources.h"
#include "game/view/display_options.h"
#include "game/view/main_window.h"
#include "game/view/strategic_view.h"
#include "game/view/view_internal.h"
#include "game/world/game_state.h"
#include "game/world/map_state.h"
#include "game/world/nation_state.h"
#include "game/world/side_to_move.h"
#include "game/world/unit_state.h"
#include "game/world/world_sectors.h"
#include "platform/files/paths.h"
#include "platform/gdi/blit.h"
#include "platform/gdi/draw.h"

namespace game {

namespace gdi = platform::gdi;
namespace ui = platform::ui;
namespace files = platform::files;
using namespace view;

int16_t StrategicDisplay = 0;

namespace {

constexpr gdi::Colour kSeaColour = 0xFFFFC0;
constexpr gdi::Colour kLandColour = 0xFFFFFF;

// What map1.bmp was painted for in this game; a file left by another map or another
// sector window is painted again.
std::string map1MadeFor;

// True while the picture holds the unit markers of every unit (display code 0), which a
// watched game keeps up to date.
bool unitMarkersShown = false;

// The side to move and the turn the picture was last built in: its markers are what
// that side saw then.
int pictureSide = -1;
int pictureTurn = -1;

std::string CurrentMapKey() {
  return MapFileName + "|" + std::to_string(MapMaxCol) + "x" + std::to_string(MapMaxRow) + "|" +
         std::to_string(SectorCol) + "," + std::to_string(SectorRow);
}

// A picture of the map's terrain, sea and land, for a scenario whose strategic map is
// missing.
void PaintTerrainPicture(ui::PictureBox& p) {
  gdi::Surface& s = p.hDC();
  gdi::FillRect(s, 0, 0, s.Width(), s.Height(), 0);
  for (int col = 0; col <= MapMaxCol; ++col)
    for (int row = 0; row <= MapMaxRow; ++row)
      gdi::PSet(s, col, row, HexLayers(col, row, 0) == kTerrainSea ? 0x904020 : 0x40A060);
}

// A marker stamped on the picture at a hex: a unit's, an objective's flag. At one pixel
// per hex it covers the hexes right of and below its own; the Strategic View, showing the
// whole map enlarged, draws it again at the enlarged scale over what it covered.
struct HexMark {
  int x = 0, y = 0, w = 0, h = 0;  // on the picture
  DC strip;                        // the cell drawn, or none for a plain fill
  int sx = 0, sy = 0, sw = 0, sh = 0;
  gdi::Colour fill = 0;
  gdi::Surface under;  // the picture's pixels the marker covered
};
// The markers stamped since the picture was last built, in the order drawn.
std::vector<HexMark> hexMarks;
// The picture size of a unit's marker: at the enlarged scale it is one hex.
constexpr int kUnitMarkPixels = 9;

// Draws the marker on the picture (Picture2's image) and keeps it.
void StampHexMark(gdi::Surface& s, HexMark m) {
  if (m.w <= 0 || m.h <= 0) return;
  m.under = gdi::Surface(m.w, m.h);
  gdi::BitBlt(m.under, 0, 0, m.w, m.h, s, m.x, m.y, gdi::SRCCOPY);
  if (m.strip) gdi::StretchBlt(s, m.x, m.y, m.w, m.h, *m.strip, m.sx, m.sy, m.sw, m.sh, gdi::SRCCOPY);
  else gdi::FillRect(s, m.x, m.y, m.w, m.h, m.fill);
  hexMarks.push_back(std::move(m));
}

// A scaled copy of a flag strip's cell for nation n onto the picture at (x, y).
void StripFlag(gdi::Surface& s, const DC& strip, int cw, int ch, int n, int x, int y, int w, int h) {
  if (!strip) return;
  HexMark m;
  m.x = x, m.y = y, m.w = w, m.h = h;
  m.strip = strip;
  m.sx = cw * n, m.sy = 0, m.sw = cw, m.sh = ch;
  StampHexMark(s, std::move(m));
}

// A nation's marker from the small flag strip, size x size pixels at the hex.
void NationMark(gdi::Surface& s, int nation, int col, int row, int size) {
  StripFlag(s, SmallFlagStripDC, 9, 9, nation, col, row, size, size);
}

int Feature(int col, int row) { return OnMap(col, row) ? HexOwner(col, row, 1) : 0; }
int Owner(int col, int row) { return OnMap(col, row) ? HexOwner(col, row, 0) : 0; }

void LandAndSeaPicture(ui::PictureBox& p) {
  const std::string path = "\\map1.bmp";
  if (!files::Exists(path) || map1MadeFor != CurrentMapKey()) {
    for (int col = 0; col <= MapMaxCol; ++col)
      for (int row = 0; row <= MapMaxRow; ++row)
        p.PSet(col, row, HexLayers(col, row, 0) == kTerrainSea ? kSeaColour : kLandColour);
    p.CommitImage();
    ui::SavePicture(p.Picture(), path);
    map1MadeFor = CurrentMapKey();
  }
  p.SetPicture(ui::LoadPictureFile(path));
  for (int col = 0; col <= MapMaxCol; ++col)
    for (int row = 0; row <= MapMaxRow; ++row) {
      const int f = HexOwner(col, row, 1);
      if (f < 1 || f > 3) continue;
      const int side = SideOfNation(HexOwner(col, row, 0));
      p.PSet(col, row, side == CurSide ? 0xFF0000 : side == 0 ? 0x000000 : 0x0000FF);
    }
}

}  // namespace

void ForgetStrategicMarks() { hexMarks.clear(); }

void DrawEnlargedStrategicPicture(gdi::Surface& s, int k) {
  if (!MainWindowLoaded() || k < 1) return;
  const gdi::Surface& picture = MainWindow().Picture2.hDC();
  const int cols = MapMaxCol + 1, rows = MapMaxRow + 1;
  if (hexMarks.empty()) {
    gdi::StretchBlt(s, 0, 0, cols * k, rows * k, picture, 0, 0, cols, rows, gdi::SRCCOPY);
    return;
  }
  // The picture without its markers (each gives back what it covered, the last first),
  // enlarged; then each marker at the enlarged scale at its hex.
  gdi::Surface bare = picture;
  for (auto m = hexMarks.rbegin(); m != hexMarks.rend(); ++m)
    gdi::BitBlt(bare, m->x, m->y, m->w, m->h, m->under, 0, 0, gdi::SRCCOPY);
  gdi::StretchBlt(s, 0, 0, cols * k, rows * k, bare, 0, 0, cols, rows, gdi::SRCCOPY);
  for (const HexMark& m : hexMarks) {
    const int w = std::max(1, m.w * k / kUnitMarkPixels), h = std::max(1, m.h * k / kUnitMarkPixels);
    if (m.strip) gdi::StretchBlt(s, m.x * k, m.y * k, w, h, *m.strip, m.sx, m.sy, m.sw, m.sh, gdi::SRCCOPY);
    else gdi::FillRect(s, m.x * k, m.y * k, w, h, m.fill);
  }
}

void LoadStrategicMap() {
  ForgetStrategicMarks();
  pictureSide = CurSide;
  pictureTurn = TurnNumber;
  ui::PictureBox& p = MainWindow().Picture2;
  p.SetScaleMode(ui::vbPixels);
  gdi::Surface base;
  if (ScenarioType == 2) {
    // The loaded sector window's picture.
    if (StrategicMapDC) base = *StrategicMapDC;
  } else if (!StrategicMapFile.empty()) {
    base = ui::LoadPictureFile(ScenarioFolder + files::SafeName(StrategicMapFile));
  }
  if (base.Empty()) {
    p.SetPicture(gdi::Surface());
    p.Cls();
    PaintTerrainPicture(p);
  } else {
    p.SetPicture(base);
  }
  p.CommitImage();
  p.Move(0, 0);
  p.SetVisible(false);
}

void MarkUnit(int u, bool small) {
  if (!SmallFlagStripDC) return;
  NationMark(MainWindow().Picture2.hDC(), Unit(u, UnitField::Nation), Unit(u, UnitField::Col),
             Unit(u, UnitField::Row), small ? 6 : kUnitMarkPixels);
}

void ZoomMap() {
  int d = StrategicDisplay;
  if (NewUnitPending == -1 && FreeSetupMode == 0) d = -2;
  // Every unit is shown by lifting the side's sight, which only a person's phase may do:
  // outside it the picture shows the side's own units and what it spotted.
  if (d == kViewAllUnitsDisplay && !PersonsPhase()) d = 0;
  unitMarkersShown = d == 0;
  LoadStrategicMap();
  ui::PictureBox& p = MainWindow().Picture2;
  if (d == -2) {
    gdi::Surface& s = p.hDC();
    for (int col = 0; col <= MapMaxCol; ++col)
      for (int row = 0; row <= MapMaxRow; ++row)
        if (MoveCostMap.InBounds(col, row) && std::as_const(MoveCostMap)(col, row) == 1 && SmallFlagStripDC)
          gdi::BitBlt(s, 10 * (col / 10), 10 * (row / 10), 9, 9, *SmallFlagStripDC, 9 * CurNation, 0,
                      gdi::SRCCOPY);
    p.CommitImage();
  } else if (d == 0 || d == 100) {
    gdi::Surface& s = p.hDC();
    const bool whole = WholeMapShown();
    for (int u = 1; u <= UnitCount; ++u) {
      const int cls = Unit(u, UnitField::Class);
      const bool own = Unit(u, UnitField::Side) == CurSide;
      const bool onMap = Unit(u, UnitField::MapPresence) >= 0;
      const int transportClass = Transport(u, TransportField::Class);
      if ((cls == kClassSupply || transportClass == kClassSupply) && own && Unit(u, UnitField::Strength) > 0 && onMap)
        MarkUnit(u, true);
      if (Unit(u, UnitField::MaxStrength) < 2 || Unit(u, UnitField::Strength) <= 0) continue;
      if (own && onMap) {
        MarkUnit(u, cls == kClassSupply);
      } else if (!own && onMap) {
        const int spot = whole ? 1 : Spot(1, Unit(u, UnitField::Col), Unit(u, UnitField::Row));
        if (spot == 2) {
          HexMark m;
          m.x = Unit(u, UnitField::Col), m.y = Unit(u, UnitField::Row), m.w = 6, m.h = 6;
          StampHexMark(s, std::move(m));
        }
        else if (spot == 1) MarkUnit(u);
      }
    }
    p.CommitImage();
  } else if (d >= 300 && d <= 399) {
    int16_t cls = static_cast<int16_t>(d - 300);
    ShowClass(cls);
  } else if (d == 400 || d == 401) {
    int16_t mode = d == 400 ? kMoveModeAir : kMoveModeNaval;
    ShowAirNav(mode);
  } else if (d == 402) {
    ShowGround();
  } else if (d >= 500 && d <= 599) {
    Show500();
  } else if (d == 600) {
    ShowDiv();
  } else if (d == kViewAllUnitsDisplay) {
    ShowAll();
  }
  if (StrategicDisplay > 0 && DisplayOptions().IsLoaded()) DisplayOptions().Unload();
}

void ZoomFlags(int16_t mode) {
  unitMarkersShown = false;
  LoadStrategicMap();
  ui::PictureBox& p = MainWindow().Picture2;
  gdi::Surface& s = p.hDC();
  auto objective = [](int i, int f) { return Objectives.InBounds(i, f) ? Objectives(i, f) : 0; };
  if (mode == 0) {
    for (int col = 0; col <= MapMaxCol; ++col)
      for (int row = 0; row <= MapMaxRow; ++row) {
        const int f = HexOwner(col, row, 1);
        if (f == 2 || f == 3) StripFlag(s, FlagStripDC, 21, 14, HexOwner(col, row, 0), col, row, 10, 7);
        else if (f == 1) StripFlag(s, FlagStrip2DC, 20, 13, HexOwner(col, row, 0), col, row, 10, 6);
      }
  } else if (mode == -1) {
    LandAndSeaPicture(p);
  } else if (mode == -3) {
    for (int i = 1; i <= ObjectiveCount; ++i) {
      const int c = objective(i, 0), r = objective(i, 1);
      if (Feature(c, r) == 3) StripFlag(s, FlagStripDC, 21, 14, Owner(c, r), c, r, 18, 12);
    }
  } else if (mode == -4) {
    for (int i = 1; i <= ObjectiveCount; ++i) {
      const int c = objective(i, 0), r = objective(i, 1);
      const int home = objective(i, 4), owner = objective(i, 2);
      if (SideOfNation(home) != CurSide || owner == home) continue;
      if (Feature(c, r) == 1) StripFlag(s, FlagStrip2DC, 20, 13, Owner(c, r), c, r, 16, 10);
      else StripFlag(s, FlagStripDC, 21, 14, Owner(c, r), c, r, 16, 11);
    }
  } else if (mode == -5) {
    for (int i = 1; i <= ObjectiveCount; ++i) {
      const int owner = objective(i, 2);
      if (SideOfNation(owner) == CurSide || !IsAtWar(owner, CurNation) || !SmallFlagStripDC) continue;
      NationMark(s, owner, objective(i, 0), objective(i, 1), kUnitMarkPixels);
    }
  } else if (mode > 0 && mode <= NationCount) {
    const int home = NationHome.InBounds(mode) ? NationHome(mode) : mode;
    for (int pass = 1; pass <= 2; ++pass)
      for (int i = 1; i <= ObjectiveCount; ++i) {
        const int c = objective(i, 0), r = objective(i, 1);
        const int f = Feature(c, r);
        if (objective(i, 4) != home || f < pass) continue;
        if (f == 2) StripFlag(s, FlagStripDC, 21, 14, Owner(c, r), c, r, 18, 12);
        else if (f == 1) StripFlag(s, FlagStrip2DC, 20, 13, Owner(c, r), c, r, 18, 11);
      }
    for (int u = 1; u <= UnitCount; ++u)
      if (Unit(u, UnitField::Nation) == mode && Unit(u, UnitField::Strength) > 0 && Unit(u, UnitField::MapPresence) >= 0 &&
          Spot(1, Unit(u, UnitField::Col), Unit(u, UnitField::Row)) == 1)
        MarkUnit(u, Unit(u, UnitField::Class) == kClassSupply);
  }
  p.CommitImage();
  p.Refresh();
}

void ForgetStrategicPicture() {
  pictureSide = -1;
  pictureTurn = -1;
}

bool StrategicPictureOfAnotherSide() {
  return AITurnRunning == 0 && CurrentMapSight() == MapSight::SideToMove &&
         (pictureSide != CurSide || pictureTurn != TurnNumber);
}

bool RebuildTheWatchedStrategicPicture() {
  // The computer's turns clear StrategicViewOn, but the window stays open in front of
  // the person watching: it is judged by what shows.
  if (!MainWindowLoaded()) return false;
  const Form18& window = StrategicView();
  if (!window.IsLoaded() || !window.VisibleValue()) return false;
  if (WholeMapShown() ? !unitMarkersShown : !StrategicPictureOfAnotherSide()) return false;
  ZoomMap();
  return true;
}

}  // namespace game
