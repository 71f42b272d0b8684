#pragma once
// The jump map's picture of the whole map, one dot per hex: drawn afresh from the
// terrain, kept up to date dot by dot as hexes are painted, and saved beside every map
// as its strategic-map picture.

#include <cstdint>
#include <string_view>

#include "platform/gdi/surface.h"

namespace mapeditor {

// Draws the picture afresh: every hex in its terrain colour, road hexes black.
void DrawStrategicMap();
// Draws the view rectangle on the jump map again.
void DrawJumpMapBox();
// Forgets the picture (a new map, a map load); the next use draws it again.
void UnloadJumpMap();
// Sets the dot of one hex to its terrain colour.
void PlotJumpMapDot(int col, int row);
// The picture as drawn (drawn first when it was forgotten).
const platform::gdi::Surface& StrategicPicture();
// The pixel word (0x00RRGGBB) of a terrain code's colour.
uint32_t TerrainDotColour(int terrain);

}  // namespace mapeditor
