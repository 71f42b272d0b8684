#pragma once
// Flags and strength figures of one nation.

#include "sample/art/art.h"
#include "sample/art/canvas.h"

namespace sample::art {

// The nation's flag, w x h at (ox, oy), with a dark border when asked.
void DrawFlag(Surface& s, int ox, int oy, int w, int h, const NationArt& nation, bool border);
// Strength figures 1 to 20 in 16 x 12 cells along a row at height oy; core rows are
// framed.
void DrawFigureRow(Surface& s, int oy, Rgb body, Rgb ink, bool core);

}  // namespace sample::art
