/*
 * Sprites are painted over a key colour, which the split turns to black while marking it white in
 * a same-sized mask.
 */
#include "sample/art/sprite.h"

namespace sample::art {

Surface SpriteCanvas(int w, int h) {
  Surface s(w, h);
  FillRect(s, 0, 0, w, h, kSpriteKey);
  return s;
}

Surface SplitSprite(Surface& canvas) {
  Surface mask(canvas.Width(), canvas.Height());
  for (int y = 0; y < canvas.Height(); ++y) {
    for (int x = 0; x < canvas.Width(); ++x) {
      uint32_t& p = canvas.Row(y)[x];
      // Only the low 24 bits are compared, so a picture pixel in exactly the key colour becomes
      // background too.
      if ((p & 0xFFFFFF) == kSpriteKey) {
        p = kBlack;
        mask.Row(y)[x] = kWhite;
      } else {
        mask.Row(y)[x] = kBlack;
      }
    }
  }
  return mask;
}

}  // namespace sample::art
