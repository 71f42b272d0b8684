#include "sample/art/seasonal_sheets.h"

#include <algorithm>

#include "sample/art/terrain_palette.h"

namespace sample::art {

namespace {

int DarkShade(int v) {
  return static_cast<int>(static_cast<float>(v) * 0.75);
}
int LightShade(int v) {
  return std::min(255, static_cast<int>(static_cast<float>(v) * 2.25));
}

template <typename F>
Surface MapPixels(const Surface& s, F f) {
  Surface out = s;
  for (int y = 0; y < out.Height(); ++y) {
    uint32_t* row = out.Row(y);
    for (int x = 0; x < out.Width(); ++x) row[x] = f(row[x] & 0xFFFFFF);
  }
  return out;
}

}  // namespace

Surface DarkenSheet(const Surface& s) {
  return MapPixels(s, [](Rgb c) {
    return MakeRgb(DarkShade(RedOf(c)), DarkShade(GreenOf(c)), DarkShade(BlueOf(c)));
  });
}

Surface RedSheet(const Surface& s) {
  return MapPixels(s, [](Rgb c) { return c & 0xFF0000; });
}

Surface WinterSheet(const Surface& s) {
  return MapPixels(s, [](Rgb c) {
    if (c != kWinterKey) return c;
    return MakeRgb(LightShade(RedOf(c)), LightShade(GreenOf(c)), LightShade(BlueOf(c)));
  });
}

Surface MudSheet(const Surface& s) {
  return MapPixels(s, [](Rgb c) {
    for (Rgb m : kMud) {
      if (c == m) {
        c = MakeRgb(DarkShade(DarkShade(RedOf(c))), DarkShade(DarkShade(GreenOf(c))),
                    DarkShade(DarkShade(BlueOf(c))));
      }
    }
    return c;
  });
}

}  // namespace sample::art
