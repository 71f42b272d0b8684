#pragma once
// What the world of sectors uses of the main window's map view: the overlay view flag,
// the sector label, the strategic picture box and its redraw. The procedures here have,
// for now, only the behaviour the world model needs of them; they are replaced when
// the map view is built.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/gdi/surface.h"

namespace game {

// -1 while the map shows the overlay view (move range, zones), 0 for the normal view.
extern int16_t ViewMode;

// -1 while the ends of the map view's scroll bars page the world window (throughout a
// world game), 0 otherwise.
extern int16_t ScrollState;

// The main window's sector label: the loaded window's sector column and row.
void SetSectorLabel(std::string_view text);
const std::string& SectorLabelCaption();
// Shows a picture in the main window's strategic picture box and copies the box's
// image back into the surface (the window's strategic picture).
void ShowStrategicPicture(platform::gdi::Surface& picture);
// Redraws the strategic picture: the strategic-map image, then the unit markers.
void ZoomMap();

}  // namespace game
