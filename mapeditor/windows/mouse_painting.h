#pragma once
// Mouse work on the map view: turning a pixel into a hex, the readout of the hex under
// the pointer, and what a press paints according to the paint mode and tool switches.

#include <cstdint>
#include <string>

namespace mapeditor {

// The hex holding map pixel (x, y) by the column-and-row box test, limited to the map.
void pixel_hex(double x, double y, int16_t& col, int16_t& row);
// Hex steps from (col1, row1) to (col2, row2).
void HexDistance(int16_t col1, int16_t row1, int16_t col2, int16_t row2, int16_t& result);
// Control painting in area mode paints the pressed hex only.
void PaintControlArea(int16_t col, int16_t row);
// The status line for hex (c, r).
std::string HexReadout(int c, int r);

}  // namespace mapeditor
