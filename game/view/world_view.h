#pragma once
// What the world of sectors uses of the main window's map view: the view flags, the
// sector label, the strategic picture box and its redraw.

#include <string>
#include <string_view>

#include "game/view/map_view.h"
#include "game/view/strategic_picture.h"
#include "platform/gdi/surface.h"

namespace game {

// The main window's sector label: the loaded window's sector column and row.
void SetSectorLabel(std::string_view text);
const std::string& SectorLabelCaption();
// Shows a picture in the main window's strategic picture box and copies the box's
// image back into the surface (the window's strategic picture).
void ShowStrategicPicture(platform::gdi::Surface& picture);

}  // namespace game
