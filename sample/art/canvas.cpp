/*
 * Turns colours, noise, shapes and text into pixels of a Surface. The shape routines work out
 * which pixels they cover and hand them to Put, which drops whatever falls outside the surface or
 * the clip; FillRect and CopyBlock write rows directly and do their own bounds tests. Text goes to
 * the gdi renderer after its colour is turned to blue-green-red order. The noise depends on seed
 * and position alone, so calls may come in any order, while an Rng carries state and its results
 * depend on how many numbers were drawn before.
 */
#include "sample/art/canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/gdi/text.h"

namespace sample::art {

namespace {

// Rounds to nearest as well as limiting: 113.6 gives 114. MakeRgb masks to 8 bits, so an unlimited
// 256 would wrap to 0.
int ClampByte(double v) {
  if (v < 0) return 0;
  if (v > 255) return 255;
  return static_cast<int>(v + 0.5);
}

uint32_t Hash(uint32_t seed, int x, int y) {
  uint32_t h = seed * 0x27D4EB2Du ^ static_cast<uint32_t>(x) * 0x165667B1u ^
               static_cast<uint32_t>(y) * 0x9E3779B1u;
  h ^= h >> 15;
  h *= 0x85EBCA77u;
  h ^= h >> 13;
  h *= 0xC2B2AE3Du;
  h ^= h >> 16;
  return h;
}

double Lattice(uint32_t seed, int x, int y) {
  return (Hash(seed, x, y) & 0xFFFFFF) / 16777215.0;
}

// The slope is zero at 0 and 1, so neighbouring noise cells join without a crease; 0.25 gives
// 0.15625.
double Smooth(double t) {
  return t * t * (3 - 2 * t);
}

bool Inside(const Surface& s, const Clip& clip, int x, int y) {
  return x >= 0 && y >= 0 && x < s.Width() && y < s.Height() && x >= clip.left && y >= clip.top &&
         x < clip.right && y < clip.bottom;
}

}  // namespace

Rgb Mix(Rgb a, Rgb b, double t) {
  return MakeRgb(ClampByte(RedOf(a) + (RedOf(b) - RedOf(a)) * t),
                 ClampByte(GreenOf(a) + (GreenOf(b) - GreenOf(a)) * t),
                 ClampByte(BlueOf(a) + (BlueOf(b) - BlueOf(a)) * t));
}

Rgb Scale(Rgb c, double f) {
  return MakeRgb(ClampByte(RedOf(c) * f), ClampByte(GreenOf(c) * f), ClampByte(BlueOf(c) * f));
}

uint64_t Rng::Next() {
  uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

double Rng::Uniform() {
  return static_cast<double>(Next() >> 11) / 9007199254740992.0;
}

int Rng::Range(int lo, int hi) {
  // An empty or single-value range returns without drawing a number, so the sequence does not
  // advance.
  if (hi <= lo) return lo;
  return lo + static_cast<int>(Next() % static_cast<uint64_t>(hi - lo + 1));
}

double ValueNoise(uint32_t seed, double x, double y, double cellSize) {
  double fx = x / cellSize;
  double fy = y / cellSize;
  // floor, not a plain cast, keeps negative positions in the right cell: -0.25 belongs to cell -1
  // with fraction 0.75.
  int ix = static_cast<int>(std::floor(fx));
  int iy = static_cast<int>(std::floor(fy));
  double tx = Smooth(fx - ix);
  double ty = Smooth(fy - iy);
  double a = Lattice(seed, ix, iy);
  double b = Lattice(seed, ix + 1, iy);
  double c = Lattice(seed, ix, iy + 1);
  double d = Lattice(seed, ix + 1, iy + 1);
  double top = a + (b - a) * tx;
  double bottom = c + (d - c) * tx;
  return top + (bottom - top) * ty;
}

double Noise2(uint32_t seed, double x, double y, double cellSize) {
  // Weights 2 and 1 over 3 keep the sum within 0 to 1. The changed seed gives the finer layer a
  // lattice of its own.
  return (ValueNoise(seed, x, y, cellSize) * 2 + ValueNoise(seed + 7919, x, y, cellSize / 2)) / 3.0;
}

void Put(Surface& s, int x, int y, Rgb c, const Clip& clip) {
  if (Inside(s, clip, x, y)) s.Row(y)[x] = c & 0xFFFFFF;
}

Rgb Get(const Surface& s, int x, int y) {
  if (!s.Contains(x, y)) return 0;
  return s.Row(y)[x] & 0xFFFFFF;
}

void FillRect(Surface& s, int x, int y, int w, int h, Rgb c) {
  for (int j = std::max(0, y); j < std::min(s.Height(), y + h); ++j)
    for (int i = std::max(0, x); i < std::min(s.Width(), x + w); ++i) s.Row(j)[i] = c;
}

void FrameRect(Surface& s, int x, int y, int w, int h, Rgb c) {
  for (int i = x; i < x + w; ++i) {
    Put(s, i, y, c);
    Put(s, i, y + h - 1, c);
  }
  for (int j = y; j < y + h; ++j) {
    Put(s, x, j, c);
    Put(s, x + w - 1, j, c);
  }
}

void FillPolygon(Surface& s, const std::vector<PointF>& pts, Rgb c, const Clip& clip) {
  if (pts.size() < 3) return;
  double minY = pts[0].y, maxY = pts[0].y;
  for (const PointF& p : pts) {
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  int y0 = std::max(0, static_cast<int>(std::floor(minY)));
  int y1 = std::min(s.Height() - 1, static_cast<int>(std::ceil(maxY)));
  std::vector<double> xs;
  for (int y = y0; y <= y1; ++y) {
    double cy = y + 0.5;
    xs.clear();
    for (size_t i = 0; i < pts.size(); ++i) {
      const PointF& a = pts[i];
      const PointF& b = pts[(i + 1) % pts.size()];
      // A corner exactly at cy counts just for edges that go on downwards from it, so crossings
      // come in pairs. Level edges never qualify, which keeps the division below from dividing by
      // zero.
      if ((a.y <= cy && b.y > cy) || (b.y <= cy && a.y > cy)) {
        xs.push_back(a.x + (cy - a.y) * (b.x - a.x) / (b.y - a.y));
      }
    }
    std::sort(xs.begin(), xs.end());
    for (size_t k = 0; k + 1 < xs.size(); k += 2) {
      // Takes pixels whose centre lies from the left crossing up to, but not including, the right
      // one: 2.3 to 5.7 fills 2 to 5. Polygons sharing an edge therefore do not overlap there.
      int xa = static_cast<int>(std::ceil(xs[k] - 0.5));
      int xb = static_cast<int>(std::ceil(xs[k + 1] - 0.5));
      for (int x = xa; x < xb; ++x) Put(s, x, y, c, clip);
    }
  }
}

void FillEllipse(Surface& s, double cx, double cy, double rx, double ry, Rgb c, const Clip& clip) {
  // Prevents a division by zero, and lets the ring helpers pass an inner radius of zero or less,
  // which leaves a solid disc.
  if (rx <= 0 || ry <= 0) return;
  int y0 = static_cast<int>(std::floor(cy - ry));
  int y1 = static_cast<int>(std::ceil(cy + ry));
  int x0 = static_cast<int>(std::floor(cx - rx));
  int x1 = static_cast<int>(std::ceil(cx + rx));
  for (int y = y0; y <= y1; ++y) {
    double dy = (y + 0.5 - cy) / ry;
    for (int x = x0; x <= x1; ++x) {
      double dx = (x + 0.5 - cx) / rx;
      if (dx * dx + dy * dy <= 1.0) Put(s, x, y, c, clip);
    }
  }
}

void ThickLine(Surface& s, PointF a, PointF b, double width, Rgb c, const Clip& clip) {
  double r = width / 2.0;
  int x0 = static_cast<int>(std::floor(std::min(a.x, b.x) - r));
  int x1 = static_cast<int>(std::ceil(std::max(a.x, b.x) + r));
  int y0 = static_cast<int>(std::floor(std::min(a.y, b.y) - r));
  int y1 = static_cast<int>(std::ceil(std::max(a.y, b.y) + r));
  double vx = b.x - a.x, vy = b.y - a.y;
  double len2 = vx * vx + vy * vy;
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      double px = x + 0.5 - a.x, py = y + 0.5 - a.y;
      // t marks the nearest point along the segment, held to its ends, which rounds the caps. A
      // line of zero length becomes a disc of radius r.
      double t = len2 > 0 ? std::clamp((px * vx + py * vy) / len2, 0.0, 1.0) : 0.0;
      double dx = px - t * vx, dy = py - t * vy;
      if (dx * dx + dy * dy <= r * r) Put(s, x, y, c, clip);
    }
  }
}

void ThickPolyline(Surface& s, const std::vector<PointF>& pts, double width, Rgb c,
                   const Clip& clip) {
  if (pts.size() == 1) ThickLine(s, pts[0], pts[0], width, c, clip);
  for (size_t i = 0; i + 1 < pts.size(); ++i) ThickLine(s, pts[i], pts[i + 1], width, c, clip);
}

void ThinLine(Surface& s, int x1, int y1, int x2, int y2, Rgb c, const Clip& clip) {
  int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
  int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
  // dy is kept negative, so err balances both axes and one pass may step in x, y or both. From (0,
  // 0) to (3, 1) the pixels are (0, 0), (1, 0), (2, 1), (3, 1).
  int err = dx + dy;
  for (;;) {
    Put(s, x1, y1, c, clip);
    if (x1 == x2 && y1 == y2) break;
    int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x1 += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y1 += sy;
    }
  }
}

std::vector<PointF> Bezier(PointF a, PointF c, PointF b) {
  double len = std::hypot(c.x - a.x, c.y - a.y) + std::hypot(b.x - c.x, b.y - c.y);
  int n = std::max(2, static_cast<int>(len));
  std::vector<PointF> out;
  out.reserve(n + 1);
  for (int i = 0; i <= n; ++i) {
    double t = static_cast<double>(i) / n, u = 1 - t;
    out.push_back(
        {u * u * a.x + 2 * u * t * c.x + t * t * b.x, u * u * a.y + 2 * u * t * c.y + t * t * b.y});
  }
  return out;
}

void Text(Surface& s, int x, int y, std::string_view text, Rgb c, int pixelSize, bool bold,
          bool smooth) {
  platform::gdi::Font font;
  font.pixelSize = pixelSize;
  font.bold = bold;
  font.smooth = smooth;
  platform::gdi::DrawText(s, x, y, text, ToBgr(c), font);
}

int TextWidth(std::string_view text, int pixelSize, bool bold) {
  platform::gdi::Font font;
  font.pixelSize = pixelSize;
  font.bold = bold;
  return platform::gdi::MeasureText(text, font).width;
}

void TextCentred(Surface& s, int cx, int y, std::string_view text, Rgb c, int pixelSize, bool bold,
                 bool smooth) {
  Text(s, cx - TextWidth(text, pixelSize, bold) / 2, y, text, c, pixelSize, bold, smooth);
}

// Copies top to bottom, left to right. With src and dst the same surface and the target
// overlapping below or to the right, it would read pixels already replaced.
void CopyBlock(Surface& dst, int dx, int dy, const Surface& src, int sx, int sy, int w, int h) {
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i)
      if (src.Contains(sx + i, sy + j) && dst.Contains(dx + i, dy + j))
        dst.Row(dy + j)[dx + i] = src.Row(sy + j)[sx + i];
}

}  // namespace sample::art
