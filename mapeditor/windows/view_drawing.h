#pragma once
// The map view: the table of hex pixel positions, the editor's drawing surfaces, the
// off-screen view buffer in which every hex is composed layer by layer, and the ways
// the view is brought up to date (full redraw, one hex, copy onto the screen).

#include <cstdint>

#include "platform/basic/array.h"
#include "platform/gdi/surface.h"

namespace mapeditor {

// The view's state of drawing: where each hex's tile cell lies, the off-screen buffer.
extern platform::basic::Array<int32_t> HexPixel;  // (col, row, 0..1): x and y of tile cell
extern platform::gdi::Surface ViewBufferDC;
extern int32_t ViewBufferWidth;
extern int32_t ViewBufferHeight;

// The editor's pictures that hex drawing copies from.
extern platform::gdi::Surface HexMaskDC;
extern platform::gdi::Surface HexPlusDC;
extern platform::gdi::Surface HexMinusDC;
extern platform::gdi::Surface Fx2DC;
extern platform::gdi::Surface Fx2MaskDC;
extern platform::gdi::Surface RoadDC;
extern platform::gdi::Surface RoadMaskDC;
extern platform::gdi::Surface RailDC;
extern platform::gdi::Surface RailMaskDC;

// Top-left corner of hex (col, row)'s tile cell in map pixels: even columns sit half
// a row lower.
void HexCornerPixel(int col, int row, int32_t& x, int32_t& y);
// Re-dimensions HexPixel to the map's size and fills it.
void FillHexPixelTable();
// Loads the editor's pictures (hex mask, outline, markers, road and rail strips) and
// the nation flag strips.
void LoadEditorGraphics();
// The size of the view buffer for the current view values.
int32_t ViewBufferWidthFor(int colSpan);
int32_t ViewBufferHeightFor(int rowSpan);
// Creates the view buffer and draws the first view.
void DrawWholeView();
// Draws hex (col, row) into the view buffer; mode 2 marks it as lying on a grid line.
void Print_hex(int16_t col, int16_t row, int16_t mode);
// Redraws the whole view and shows it.
void RedrawBuffers();
// Redraws the current hex, its dot on the jump map, and shows the view.
void RedrawHex();
// Copies the visible part of the view buffer onto the map picture.
void BlitPic1();

}  // namespace mapeditor
