#pragma once
// Drawing one unit counter into its cell.

#include "sample/art/canvas.h"

namespace sample::art {

// Draws the counter of a CounterSymbol into the kUnitIconWidth x kUnitIconHeight cell
// whose top-left corner is (ox, oy) of a sprite canvas, in the given body and ink
// colours.
void DrawCounter(Surface& canvas, int ox, int oy, int symbol, Rgb body, Rgb ink);

}  // namespace sample::art
