#pragma once
// The overlays that hex drawing puts over a tile: the hex outline, the control flag
// with its objective or oil marker, the deployment flag in deployment mode, and the
// highlight mark of the marked block, the grid lines and the highlighted tile.

#include <cstdint>

#include "platform/gdi/surface.h"

namespace mapeditor {

// Step 3 of hex drawing: the outline, when outlines are on.
void DrawHexOutline(platform::gdi::Surface& buffer, int x, int y);
// Step 4: the deployment flag in deployment mode, otherwise the control flag and marker.
void DrawControlOverlay(platform::gdi::Surface& buffer, int col, int row, int x, int y);
// Steps 7 to 9: the highlight mark for the block, the grid (mode 2) and the tile.
void DrawHighlightMarks(platform::gdi::Surface& buffer, int col, int row, int mode, int x, int y);

// Puts the highlight mark on hex (col, row) straight onto the map picture; the next
// copy of the view buffer to the screen removes it.
void BlueHex(int16_t& col, int16_t& row);

}  // namespace mapeditor
