// The main window's parts that the world of sectors fills: the sector label and the
// strategic picture of the loaded window; the showing of a person's pick of a unit.

#include "game/view/world_view.h"

#include <algorithm>
#include <string>

#include "game/view/main_window.h"
#include "game/view/map_view.h"
#include "game/view/strategic_picture.h"
#include "game/view/view_internal.h"
#include "game/world/game_state.h"
#include "game/world/map_state.h"
#include "game/world/side_to_move.h"
#include "game/world/stack_check.h"
#include "game/world/unit_state.h"
#include "game/world/world_sectors.h"
#include "platform/gdi/blit.h"

namespace game {

namespace {
std::string& SectorLabel() {
  static std::string caption;
  return caption;
}
}  // namespace

void SetSectorLabel(std::string_view text) {
  SectorLabel() = text;
  if (!MainWindowLoaded()) return;
  Form1& f = MainWindow();
  // The label is shared with the unit panel's experience figure: the sector stands in
  // the readout row, just left of the hex readout, named as a sector.
  f.Label15.SetCaption(text.empty() ? std::string() : "Sector " + std::string(text));
  f.Label15.Move(std::max(0, f.Label3.Left() - 90), f.Label3.Top());
  f.Label15.SetVisible(!text.empty());
  f.Label15.Refresh();
}

const std::string& SectorLabelCaption() { return SectorLabel(); }

void ShowStrategicPicture(platform::gdi::Surface& picture) {
  if (!MainWindowLoaded()) return;
  platform::ui::PictureBox& p = MainWindow().Picture2;
  p.SetScaleMode(platform::ui::vbPixels);
  // The box keeps one pixel for every hex of the loaded map, as the main window sizes it:
  // a window's picture is a column and a row short of its map, and the Strategic View
  // draws the box's whole block of the map.
  p.Move(0, 0, MapMaxCol + 1, MapMaxRow + 1);
  p.SetPicture(picture);
  p.CommitImage();
  ForgetStrategicMarks();
  platform::gdi::BitBlt(picture, 0, 0, picture.Width(), picture.Height(), p.Image(), 0, 0,
                        platform::gdi::SRCCOPY);
}

int UnitHoldingTheHexOf(int u) {
  int at = u;
  // A chain of carriers ends within the units; a record that names itself ends it too.
  for (int steps = 0; IsUnit(at) && steps < UnitCount; ++steps) {
    const int carrier = UnitData(at, UnitField::CarriedBy);
    const bool aboard = UnitData(at, UnitField::MapPresence) == kCarried || RidesTrain(at);
    if (!aboard || !IsUnit(carrier) || carrier == at || carrier == u) break;
    at = carrier;
  }
  return at;
}

bool ShowPickedUnit(int u, int& col, int& row) {
  if (!IsUnit(u)) return false;
  const int at = UnitHoldingTheHexOf(u);
  if (ScenarioType == 2 && UnitData(at, UnitField::MapPresence) == kOffMapAboard) {
    // Outside the loaded window the unit holds a world hex. Only a person's pick in
    // their phase loads a window, and only for a unit the load puts on the map: one
    // alive that has arrived.
    if (!PersonsPhase() || UnitData(at, UnitField::Strength) <= 0 ||
        UnitData(at, UnitField::EntryTurn) > TurnNumber)
      return false;
    LoadSectorForHex(UnitData(at, UnitField::Col), UnitData(at, UnitField::Row));
  }
  if (UnitData(at, UnitField::MapPresence) < kOnMap) return false;
  if (!OnMap(UnitData(at, UnitField::Col), UnitData(at, UnitField::Row))) return false;
  // A load of another window by the centring moves the hex in the window: it is read
  // again afterwards.
  if (MainWindowLoaded()) CentreOnPick(UnitData(at, UnitField::Col), UnitData(at, UnitField::Row));
  col = UnitData(at, UnitField::Col);
  row = UnitData(at, UnitField::Row);
  return true;
}

ViewPlace TheViewsPlace() {
  return {ScrollCol, ScrollRow, SectorCol, SectorRow};
}

void ReturnViewTo(const ViewPlace& place) {
  if (!MainWindowLoaded() || place.sectorCol != SectorCol || place.sectorRow != SectorRow) return;
  if (place.scrollCol == ScrollCol && place.scrollRow == ScrollRow) return;
  Form1& f = MainWindow();
  {
    // The view goes back within the loaded window: the bars' changes neither page it nor
    // move the view themselves.
    const view::FlagForAStretch paging(ScrollState, 0, ScrollState);
    const view::FlagForAStretch setting(SettingScrollBars, -1, 0);
    f.HScroll1.SetValue(std::clamp(place.scrollCol, f.HScroll1.Min(), f.HScroll1.Max()));
    f.VScroll1.SetValue(std::clamp(place.scrollRow, f.VScroll1.Min(), f.VScroll1.Max()));
    ScrollCol = static_cast<int16_t>(f.HScroll1.Value());
    ScrollRow = static_cast<int16_t>(f.VScroll1.Value());
  }
  RedrawBuffers();
}

}  // namespace game
