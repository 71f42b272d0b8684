#pragma once
// The tile sheet flattened to one average colour per tile: ReduceMapl, a procedure of
// the tile palette that no command calls. It fills TileDotColour and writes the
// flattened sheet as "\dot.bmp".

#include <cstdint>

#include "platform/basic/array.h"

namespace mapeditor {

// (channel 0 blue, 1 green, 2 red; tile 0..TileCount): each tile's average colour.
extern platform::basic::Array<uint8_t> TileDotColour;

// Cells of the dot-colour pass, in pixels.
inline constexpr int kDotCellWidth = 60;
inline constexpr int kDotCellHeight = 50;

// Averages every 60 x 50 cell of the palette's sheet over its pixels without a 0 in
// any channel, gives those pixels the average, keeps it per tile, writes the palette's
// image back and saves it as "\dot.bmp". A cell with no such pixel keeps its pixels
// and gets black.
void ReduceMapl();

}  // namespace mapeditor
