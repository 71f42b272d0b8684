#pragma once
// Reduces a picture to at most 256 colours (median cut), so that a GIF keeps the
// picture's own palette instead of a fixed one.

#include "sample/art/canvas.h"

namespace sample::art {

// A copy of s with at most maxColours distinct colours.
Surface Quantize(const Surface& s, int maxColours = 256);

}  // namespace sample::art
