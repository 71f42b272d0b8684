#pragma once
// Drawing one unit counter into its cell.

#include "sample/art/canvas.h"

namespace sample::art {

// Draws the counter of a CounterSymbol into the kUnitIconWidth x kUnitIconHeight cell
// whose top-left corner is (ox, oy) of a sprite canvas, in the given body and ink
// colours.
void DrawCounter(Surface& canvas, int ox, int oy, int symbol, Rgb body, Rgb ink);

// The ground of the game's main window, where the unit panel shows its counters, and the
// faint outline of a counter's place on it.
inline constexpr Rgb kEmptySlotGround = MakeRgb(44, 48, 40);
inline constexpr Rgb kEmptySlotOutline = MakeRgb(72, 78, 64);

// Draws the empty slot into the cell at (ox, oy): the main window's ground with the
// faint outline of a counter's place, and nothing that looks like a unit.
void DrawEmptySlot(Surface& canvas, int ox, int oy);

}  // namespace sample::art
