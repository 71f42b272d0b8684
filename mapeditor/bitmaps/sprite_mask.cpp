/*
 * Names the mask file of a sprite sheet and turns the picture held in ImageBytes into that mask in
 * place, so the sheet must be read in first.
 */
#include "mapeditor/bitmaps/sprite_mask.h"

#include "mapeditor/bitmaps/image_bytes.h"
#include "platform/basic/strings.h"

namespace mapeditor {

namespace b = platform::basic;

std::string MaskPathOf(const std::string& picturePath) {
  std::string base = picturePath;
  if (b::EqualsNoCase(b::Right(base, 4), ".bmp")) base = b::Left(base, b::Len(base) - 4);
  return base + "m.bmp";
}

void MakeMaskPixels() {
  const int w = ImageWidth(), h = ImageHeight();
  for (int x = 0; x < w; ++x)
    for (int y = 0; y < h; ++y) {
      // Only exact black counts as background; (1, 0, 0) already becomes sprite black.
      const int v = PixelColour(x, y) == 0 ? 255 : 0;
      SetPixelColour(x, y, v, v, v);
    }
}

}  // namespace mapeditor
