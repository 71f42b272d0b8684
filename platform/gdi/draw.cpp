/*
 * Draws points, lines, boxes and circles by writing pixel words straight into a surface or by
 * handing rectangles to FillRect. Line walks from end to end and stamps a square pen at each step;
 * Box is built from Line or FillRect, and Circle from FillRect and PSet. Direct writes are guarded
 * by Contains, so shapes may lie partly or wholly outside.
 */
#include "platform/gdi/draw.h"

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

#include "platform/gdi/blit.h"

namespace platform::gdi {
namespace {

// A square pen of the given width centred on (x, y).
void Stamp(Surface& s, int x, int y, uint32_t px, int width) {
  if (width <= 1) {
    if (s.Contains(x, y)) s.Row(y)[x] = px;
    return;
  }
  // Division truncates towards zero, so width 3 covers offsets -1 to 1 and width 4 covers -1 to 2.
  const int lo = -(width - 1) / 2;
  for (int dy = lo; dy < lo + width; ++dy)
    for (int dx = lo; dx < lo + width; ++dx)
      if (s.Contains(x + dx, y + dy)) s.Row(y + dy)[x + dx] = px;
}

}  // namespace

void PSet(Surface& s, int x, int y, Colour colour) {
  if (s.Contains(x, y)) s.Row(y)[x] = Surface::FromColour(colour);
}

void Line(Surface& s, int x1, int y1, int x2, int y2, Colour colour, int width) {
  const uint32_t px = Surface::FromColour(colour);
  // At least as far as the pen extends to either side, so the test below cannot reject a line that
  // would touch the surface.
  const int reach = std::max(width, 1);
  if (std::max(x1, x2) + reach < 0 || std::max(y1, y2) + reach < 0 ||
      std::min(x1, x2) - reach >= s.Width() || std::min(y1, y2) - reach >= s.Height())
    return;  // wholly outside the surface
  const long long dx = std::llabs(static_cast<long long>(x2) - x1);
  const long long dy = -std::llabs(static_cast<long long>(y2) - y1);
  const int stepX = x1 < x2 ? 1 : -1, stepY = y1 < y2 ? 1 : -1;
  long long err = dx + dy;
  int x = x1, y = y1;
  for (;;) {
    Stamp(s, x, y, px, width);
    if (x == x2 && y == y2) break;
    // Both tests use the error from before the step, so one pass can move in x and y together.
    // From (0, 0) to (3, 1) the points are (0, 0), (1, 0), (2, 1), (3, 1).
    const long long e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x += stepX;
    }
    if (e2 <= dx) {
      err += dx;
      y += stepY;
    }
  }
}

void Box(Surface& s, int x1, int y1, int x2, int y2, Colour colour, int width, bool filled) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  if (filled) {
    // The + 1 includes both corners; the swaps above keep the sizes positive.
    FillRect(s, x1, y1, x2 - x1 + 1, y2 - y1 + 1, colour);
    return;
  }
  Line(s, x1, y1, x2, y1, colour, width);
  Line(s, x2, y1, x2, y2, colour, width);
  Line(s, x2, y2, x1, y2, colour, width);
  Line(s, x1, y2, x1, y1, colour, width);
}

void Circle(Surface& s, int cx, int cy, int radius, Colour outline, bool filled, Colour fill) {
  if (radius < 0) return;
  // Midpoint circle: the points of one octant; the others follow by symmetry.
  std::vector<std::pair<int, int>> octant;
  // Radius 3 yields (3, 0), (3, 1) and (2, 2).
  int x = radius, y = 0, err = 1 - radius;
  while (x >= y) {
    octant.emplace_back(x, y);
    ++y;
    if (err < 0) {
      err += 2 * y + 1;
    } else {
      --x;
      err += 2 * (y - x) + 1;
    }
  }
  if (filled) {
    // Widest extent of the outline on each row, filled from edge to edge.
    std::vector<int> half(static_cast<size_t>(radius) + 1, 0);
    // Several points can land on one row, so the widest wins: for radius 3 the half widths from
    // the centre row outwards are 3, 3, 2, 1.
    for (auto [ox, oy] : octant) {
      half[static_cast<size_t>(oy)] = std::max(half[static_cast<size_t>(oy)], ox);
      half[static_cast<size_t>(ox)] = std::max(half[static_cast<size_t>(ox)], oy);
    }
    for (int dy = -radius; dy <= radius; ++dy) {
      const int h = half[static_cast<size_t>(std::abs(dy))];
      FillRect(s, cx - h, cy + dy, 2 * h + 1, 1, fill);
    }
  }
  // Drawn after the fill, which covers these edge pixels as well.
  for (auto [ox, oy] : octant) {
    PSet(s, cx + ox, cy + oy, outline);
    PSet(s, cx - ox, cy + oy, outline);
    PSet(s, cx + ox, cy - oy, outline);
    PSet(s, cx - ox, cy - oy, outline);
    PSet(s, cx + oy, cy + ox, outline);
    PSet(s, cx - oy, cy + ox, outline);
    PSet(s, cx + oy, cy - ox, outline);
    PSet(s, cx - oy, cy - ox, outline);
  }
}

}  // namespace platform::gdi
