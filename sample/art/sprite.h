#pragma once
// Masked sprites. A sprite is drawn on a canvas filled with a key colour; Split then
// makes the pair the programs draw with: the mask black where the picture shows and
// white elsewhere, the picture black outside its shape.

#include "sample/art/canvas.h"

namespace sample::art {

inline constexpr Rgb kSpriteKey = MakeRgb(1, 2, 3);

Surface SpriteCanvas(int w, int h);
// Turns a canvas into its picture (in place) and returns the mask.
Surface SplitSprite(Surface& canvas);

}  // namespace sample::art
