#pragma once
// Pictures become map material: Convert Bitmap to Map makes a new map with one hex per
// pixel, which clicks on the picture then paint colour by colour with the terrain of
// the palette's selected tile; Save as Sectors cuts the picture into pieces of 300 x 300
// pixels in the "\newsectors" folder.

#include <cstdint>
#include <string>

#include "platform/basic/array.h"

namespace mapeditor {

// Per pixel of the converted picture (x 0..W, y 0..H): 1 once converted, else 0.
extern platform::basic::Array<uint8_t> ConvertedPixels;

// Edge length of a sector piece in pixels.
inline constexpr int kSectorPixels = 300;

// The click on pixel (cx, cy) while Convert Bitmap to Map is on: every pixel of the
// clicked colour becomes a hex of the selected tile's terrain and takes the terrain's
// colour in the picture (a pixel converted before changes its own hex's terrain only).
void ConvertPictureClick(int cx, int cy);

// The file name of the sector piece in column col and row row of the cut: each number
// written with `digits` digits ("0102.bmp").
std::string SectorPieceName(int col, int row, int digits);
// The digits a cut of cols x rows pieces names its pieces with: 2, or more when a
// number would need more, so that no two pieces share a name.
int SectorNameDigits(int cols, int rows);

}  // namespace mapeditor
