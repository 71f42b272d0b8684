/*
 * Hashes integer lattice points into repeatable values and blends the four around a place with
 * smoothed weights; no state is kept between calls.
 */
#include "sample/map_noise.h"

#include <cmath>

namespace sample {

namespace {

double Lattice(unsigned seed, int x, int y, unsigned layer) {
  // Unsigned arithmetic wraps by definition, so negative coordinates and overflowing products are
  // well defined here.
  unsigned h = seed * 2654435761u ^ (static_cast<unsigned>(x) * 374761393u) ^
               (static_cast<unsigned>(y) * 668265263u) ^ (layer * 2246822519u);
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  return (h & 0xFFFF) / 65535.0;
}

}  // namespace

double ValueNoise(unsigned seed, double x, double y, double scale, unsigned layer) {
  const double fx = x / scale, fy = y / scale;
  // floor, not a plain cast, keeps negative places in the right cell: -0.5 gives cell -1 and
  // fraction 0.5.
  const int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
  const double tx = fx - x0, ty = fy - y0;
  auto smooth = [](double t) { return t * t * (3 - 2 * t); };
  const double sx = smooth(tx), sy = smooth(ty);
  const double a = Lattice(seed, x0, y0, layer), b = Lattice(seed, x0 + 1, y0, layer);
  const double c = Lattice(seed, x0, y0 + 1, layer), d = Lattice(seed, x0 + 1, y0 + 1, layer);
  return (a * (1 - sx) + b * sx) * (1 - sy) + (c * (1 - sx) + d * sx) * sy;
}

}  // namespace sample
