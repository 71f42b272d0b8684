/*
 * Derives the hexagon of a tile cell from the tile's width, height and top width, with no stored
 * state. HexCorners and HexCentre give its geometry, SideMidpoint and SideDirection build on them,
 * and InHex tests single pixels in whole numbers, which BlackOutsideHex applies to a cell.
 */
#include "sample/art/hex_shape.h"

#include <cmath>

#include "sample/art/tile_catalogue.h"

namespace sample::art {

namespace {
constexpr int kSlant = (kTileWidth - kHexTopWidth) / 2;
}

bool InHex(int x, int y) {
  // Doubled pixel-centre coordinates keep the test in whole numbers.
  const long a = 2L * x + 1, b = 2L * y + 1;
  const long w = kTileWidth, h = kTileHeight, s = kSlant;
  if (b < 0 || b >= 2 * h) return false;
  // The slanted bounds are multiplied through by h to avoid a division. The left bound is
  // inclusive and the right one exclusive, so a pixel centre on a shared slant counts for one hex
  // only.
  if (b <= h) return a * h >= 2 * s * h - 2 * s * b && a * h < 2 * (w - s) * h + 2 * s * b;
  return a * h >= 2 * s * (b - h) && a * h < 2 * w * h - 2 * s * (b - h);
}

std::vector<PointF> HexCorners(double inset) {
  const double w = kTileWidth, h = kTileHeight, s = kSlant;
  std::vector<PointF> pts = {{s, 0}, {w - s, 0}, {w, h / 2}, {w - s, h}, {s, h}, {0, h / 2}};
  if (inset != 0.0) {
    PointF c = HexCentre();
    for (PointF& p : pts) {
      double dx = p.x - c.x, dy = p.y - c.y;
      double len = std::hypot(dx, dy);
      // Each corner moves inset pixels along its own line to the centre; a negative inset moves it
      // outwards.
      p.x -= dx / len * inset;
      p.y -= dy / len * inset;
    }
  }
  return pts;
}

PointF HexCentre() {
  return {kTileWidth / 2.0, kTileHeight / 2.0};
}

PointF SideMidpoint(int side) {
  std::vector<PointF> c = HexCorners();
  // Side 0 (north) joins corners 0 and 1, side 1 corners 1 and 2, and so on.
  const PointF& a = c[side % 6];
  const PointF& b = c[(side + 1) % 6];
  return {(a.x + b.x) / 2, (a.y + b.y) / 2};
}

PointF SideDirection(int side) {
  PointF m = SideMidpoint(side), c = HexCentre();
  double dx = m.x - c.x, dy = m.y - c.y, len = std::hypot(dx, dy);
  return {dx / len, dy / len};
}

void BlackOutsideHex(Surface& s, int x, int y) {
  for (int j = 0; j < kTileHeight; ++j)
    for (int i = 0; i < kTileWidth; ++i)
      if (!InHex(i, j) && s.Contains(x + i, y + j)) s.Row(y + j)[x + i] = 0;
}

}  // namespace sample::art
