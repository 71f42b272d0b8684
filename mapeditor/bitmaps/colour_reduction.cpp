// The colour rules of Reduce Colours and of the colour separation of the Colours menu.

#include "mapeditor/bitmaps/colour_reduction.h"

#include <algorithm>
#include <cstdlib>

#include "mapeditor/bitmaps/image_bytes.h"
#include "platform/basic/numbers.h"

namespace mapeditor {

namespace b = platform::basic;

uint8_t ReduceColourByte(int value, int reduction) {
  const int r = std::abs(reduction);
  // Integer division drops the remainder: 200 with reduction 60 gives 3 * 60 = 180.
  return static_cast<uint8_t>(value / r * r);
}

void SeparatePixel(int channel, int& red, int& green, int& blue) {
  bool keep = false;
  switch (channel) {
    case kRed:
      // Ties count as strongest, so (100, 100, 50) becomes (100, 0, 0) when red is separated and
      // (0, 100, 0) when green is.
      keep = red >= green && red >= blue;
      if (keep) green = blue = 0;
      break;
    case kGreen:
      keep = green >= red && green >= blue;
      if (keep) red = blue = 0;
      break;
    default:
      keep = blue >= red && blue >= green;
      if (keep) red = green = 0;
      break;
  }
  if (!keep) red = green = blue = 255;
}

int16_t ReductionValueFromText(const std::string_view text) {
  const double v = b::RoundHalfEven(b::Val(text));
  // Clamping comes before the cast because converting an out-of-range double to int16_t is
  // undefined.
  return static_cast<int16_t>(std::clamp(v, -32768.0, 32767.0));
}

}  // namespace mapeditor
