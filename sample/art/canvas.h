#pragma once
// Small raster tools the art code draws with: colours as 0xRRGGBB (which is also the
// pixel word of a surface), a seeded random generator, smooth value noise, and filled
// shapes and thick lines on a surface, all clipped to the surface and optionally to a
// clip rectangle.

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/gdi/surface.h"

namespace sample::art {

using platform::gdi::Surface;

// 0xRRGGBB colours. A surface pixel word holds the same value.
using Rgb = uint32_t;
inline constexpr Rgb MakeRgb(int r, int g, int b) {
  return (static_cast<Rgb>(r & 0xFF) << 16) | (static_cast<Rgb>(g & 0xFF) << 8) |
         static_cast<Rgb>(b & 0xFF);
}
inline int RedOf(Rgb c) {
  return static_cast<int>((c >> 16) & 0xFF);
}
inline int GreenOf(Rgb c) {
  return static_cast<int>((c >> 8) & 0xFF);
}
inline int BlueOf(Rgb c) {
  return static_cast<int>(c & 0xFF);
}
// The programs' &HBBGGRR form of a colour (for the gdi text and fill calls).
inline uint32_t ToBgr(Rgb c) {
  return static_cast<uint32_t>(BlueOf(c) << 16 | GreenOf(c) << 8 | RedOf(c));
}
// Mix of a and b: t = 0 gives a, t = 1 gives b.
Rgb Mix(Rgb a, Rgb b, double t);
// Each channel times f, limited to 0..255.
Rgb Scale(Rgb c, double f);

inline constexpr Rgb kBlack = 0x000000;
inline constexpr Rgb kWhite = 0xFFFFFF;

// A small, fast, seeded generator (splitmix64), the same sequence on every platform.
class Rng {
 public:
  explicit Rng(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 0x1234567ull) {}
  uint64_t Next();
  double Uniform();           // [0, 1)
  int Range(int lo, int hi);  // lo .. hi inclusive
  double Between(double lo, double hi) { return lo + (hi - lo) * Uniform(); }

 private:
  uint64_t state_;
};

// Smooth noise in [0, 1] over the plane: value noise on a lattice of cellSize pixels,
// interpolated with a smooth step; the seed selects an independent field.
double ValueNoise(uint32_t seed, double x, double y, double cellSize);
// Two octaves of value noise, again in [0, 1].
double Noise2(uint32_t seed, double x, double y, double cellSize);

struct PointF {
  double x = 0;
  double y = 0;
};

// Where drawing may go: a rectangle of the surface (right and bottom excluded).
struct Clip {
  int left = 0;
  int top = 0;
  int right = 1 << 30;
  int bottom = 1 << 30;
};

void Put(Surface& s, int x, int y, Rgb c, const Clip& clip = {});
Rgb Get(const Surface& s, int x, int y);
void FillRect(Surface& s, int x, int y, int w, int h, Rgb c);
void FrameRect(Surface& s, int x, int y, int w, int h, Rgb c);
// Filled polygon (even-odd rule, pixel centres).
void FillPolygon(Surface& s, const std::vector<PointF>& pts, Rgb c, const Clip& clip = {});
void FillEllipse(Surface& s, double cx, double cy, double rx, double ry, Rgb c,
                 const Clip& clip = {});
// A line of the given width with round ends.
void ThickLine(Surface& s, PointF a, PointF b, double width, Rgb c, const Clip& clip = {});
void ThickPolyline(Surface& s, const std::vector<PointF>& pts, double width, Rgb c,
                   const Clip& clip = {});
// One-pixel line (Bresenham).
void ThinLine(Surface& s, int x1, int y1, int x2, int y2, Rgb c, const Clip& clip = {});
// Quadratic Bezier curve from a through control c to b, as points about a pixel apart.
std::vector<PointF> Bezier(PointF a, PointF c, PointF b);

// Text through the platform's font renderer, colour as 0xRRGGBB.
void Text(Surface& s, int x, int y, std::string_view text, Rgb c, int pixelSize, bool bold,
          bool smooth = true);
int TextWidth(std::string_view text, int pixelSize, bool bold);
// Text centred horizontally on cx with its top at y.
void TextCentred(Surface& s, int cx, int y, std::string_view text, Rgb c, int pixelSize, bool bold,
                 bool smooth = true);

// Copies a w x h block of src at (sx, sy) to dst at (dx, dy).
void CopyBlock(Surface& dst, int dx, int dy, const Surface& src, int sx, int sy, int w, int h);

}  // namespace sample::art
