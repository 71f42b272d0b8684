#pragma once
// What the world of sectors uses of the main window's map view: the view flags, the
// sector label, the strategic picture box and its redraw; the showing of a person's pick
// of a unit, which in a world loads the window that holds it.

#include <string>
#include <string_view>

#include "game/view/map_view.h"
#include "game/view/strategic_picture.h"
#include "platform/gdi/surface.h"

namespace game {

// The main window's sector label: the loaded window's sector column and row.
void SetSectorLabel(std::string_view text);
const std::string& SectorLabelCaption();
// Shows a picture in the main window's strategic picture box, which keeps the size of
// the loaded map, and copies the box's image of the picture's block back into the
// surface (the window's strategic picture).
void ShowStrategicPicture(platform::gdi::Surface& picture);

// The unit whose hex shows unit u: the unit that carries it (a transport, a carrier, a
// train, and what carries that in turn), else u itself.
int UnitHoldingTheHexOf(int u);

// Shows a person's pick of unit u on the main map, the one way every pick takes (N, B,
// Space, the command bar's next-unit buttons, the nations list, a row of the force review
// or of the divisions window, the unit editor). The unit is shown at the hex of the unit
// holding it (UnitHoldingTheHexOf); in a world game, where that unit stands outside the
// loaded window, the window chosen from its hex alone is loaded first, by a person in
// their phase only. The hex is then centred as a pick (CentreOnPick), which loads the
// window holding it in its middle where the view cannot show it inside the loaded one.
// Outside the person's phase a pick centres a hex of the loaded window and loads none.
// Gives the hex shown, in the window loaded then, in col and row; false, with col and row
// left as they were, when the unit stands on no hex of the loaded window (one waiting for
// its deployment, one not yet arrived or outside the window outside the phase).
bool ShowPickedUnit(int u, int& col, int& row);

// Where the main window's view stands: its first column and row in the loaded window.
struct ViewPlace {
  int scrollCol = 0, scrollRow = 0, sectorCol = 0, sectorRow = 0;
};
ViewPlace TheViewsPlace();
// Puts the view, and the bars with it, back where it stood, without paging, and redraws
// it: for a step that showed another hex in passing (a pick's supply source). A view
// whose window was replaced since is left where it is.
void ReturnViewTo(const ViewPlace& place);

}  // namespace game
