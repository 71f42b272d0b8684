#pragma once
// The terrain tile sheet: every tile of the catalogue drawn into its cell.

#include "sample/art/canvas.h"

namespace sample::art {

// The dry, lit sheet ("\bmp\mapl.bmp"): SheetWidth() x SheetHeight(), black outside
// every hex.
Surface PaintTileSheet();
// One tile on its own, kTileWidth x kTileHeight.
Surface PaintTile(int tile);

}  // namespace sample::art
