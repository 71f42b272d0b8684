// Open ground, vegetation and relief of the terrain tiles.
#include <algorithm>
#include <cmath>

#include "sample/art/hex_shape.h"
#include "sample/art/terrain_elements.h"
#include "sample/art/terrain_palette.h"

namespace sample::art {

namespace {

struct Spot {
  double x, y, r;
};

// Random points inside the hex, kept `margin` pixels clear of its edges, sorted from
// the top so that nearer things are drawn over farther ones.
std::vector<Spot> Scatter(Rng& rng, int count, double margin, double rMin, double rMax) {
  std::vector<Spot> spots;
  // The cap of 30 tries per wanted spot ends the loop when the margin leaves little room, so
  // callers may get fewer spots than count.
  for (int tries = 0; tries < count * 30 && static_cast<int>(spots.size()) < count; ++tries) {
    double x = rng.Between(0, 60), y = rng.Between(0, 50);
    bool ok = true;
    // Eight points on a circle of radius margin, 45 degrees apart, must all lie in the hex; the
    // first one outside ends the test.
    for (int a = 0; a < 8 && ok; ++a) {
      double ang = a * M_PI / 4;
      ok = InHex(static_cast<int>(x + std::cos(ang) * margin),
                 static_cast<int>(y + std::sin(ang) * margin));
    }
    if (!ok) continue;
    spots.push_back({x, y, rng.Between(rMin, rMax)});
  }
  std::sort(spots.begin(), spots.end(), [](const Spot& a, const Spot& b) { return a.y < b.y; });
  return spots;
}

// Layers go from back to front, with the mid disc shifted up and left so that a dark rim stays at
// the lower right. That disc has radius r - 1, so r must exceed 1; the callers pass at least 3.2.
void DeciduousTree(Surface& c, double x, double y, double r, Rgb dark, Rgb mid, Rgb light) {
  FillEllipse(c, x + 1.6, y + 2.0, r, r * 0.7, kTreeShadow);
  FillEllipse(c, x, y, r, r, dark);
  FillEllipse(c, x - 0.7, y - 0.7, r - 1.0, r - 1.0, mid);
  FillEllipse(c, x - r * 0.38, y - r * 0.4, r * 0.42, r * 0.38, light);
}

// Two triangles share the vertical edge through x, the left one lighter as the lit side. With r 4
// the apex is 6 pixels above y and the base 3.2 below, where the trunk pixel goes on last.
void Conifer(Surface& c, double x, double y, double r) {
  FillEllipse(c, x + 1.5, y + r * 0.9, r * 0.8, r * 0.45, kTreeShadow);
  std::vector<PointF> left = {{x, y - r * 1.5}, {x - r, y + r * 0.8}, {x, y + r * 0.8}};
  std::vector<PointF> right = {{x, y - r * 1.5}, {x, y + r * 0.8}, {x + r, y + r * 0.8}};
  FillPolygon(c, left, MakeRgb(52, 104, 50));
  FillPolygon(c, right, MakeRgb(28, 70, 36));
  Put(c, static_cast<int>(x), static_cast<int>(y + r * 0.8), MakeRgb(80, 56, 36));
}

}  // namespace

// Overwrites every pixel of the cell, so it must run before anything that should stay visible.
void FillGround(Surface& c, uint32_t seed, double tufts) {
  Rng rng(seed);
  for (int y = 0; y < c.Height(); ++y) {
    for (int x = 0; x < c.Width(); ++x) {
      double n = Noise2(seed, x, y, 9.0);
      Rgb col = kGround;
      // tufts widens both bands: at 1.0 noise above 0.76 gives dark and below 0.16 light, at 0.5
      // the limits are 0.88 and 0.08.
      if (n > 1.0 - 0.24 * tufts)
        col = kGroundDark;
      else if (n < 0.16 * tufts)
        col = kGroundLight;
      if (rng.Uniform() < 0.015 * tufts) col = kGroundDark;
      c.Row(y)[x] = col;
    }
  }
}

void DrawTrees(Surface& c, uint32_t seed, int count, bool conifers) {
  Rng rng(seed);
  for (const Spot& s : Scatter(rng, count, 4.0, 3.2, 5.0)) {
    // The random draw is skipped when conifers is false; otherwise about six trees in ten are
    // conifers.
    if (conifers && rng.Uniform() < 0.6)
      Conifer(c, s.x, s.y, s.r * 0.9);
    else
      DeciduousTree(c, s.x, s.y, s.r, kLeafDark, kLeaf, kLeafLight);
  }
}

void DrawJungle(Surface& c, uint32_t seed) {
  Rng rng(seed);
  // A dense canopy with a few palms standing out.
  for (const Spot& s : Scatter(rng, 34, 3.0, 3.5, 5.5))
    DeciduousTree(c, s.x, s.y, s.r, kJungleDark, kJungleLeaf, kJungleLight);
  for (const Spot& s : Scatter(rng, 3, 8.0, 1, 1)) {
    for (int k = 0; k < 5; ++k) {
      // Five fronds fan out around straight up. The added 2 makes the outer ones droop: for k 0
      // the tip is about 6 left and 1.7 below the crown, for k 2 it is 2 above.
      double a = -M_PI / 2 + (k - 2) * 0.75;
      PointF tip = {s.x + std::cos(a) * 6, s.y + std::sin(a) * 4 + 2};
      ThickLine(c, {s.x, s.y}, tip, 1.6, kJungleLight);
    }
    Put(c, static_cast<int>(s.x), static_cast<int>(s.y), kJungleDark);
  }
}

void DrawHills(Surface& c, uint32_t seed) {
  Rng rng(seed);
  int n = rng.Range(3, 4);
  std::vector<Spot> mounds;
  for (int i = 0; i < n; ++i) {
    // Mounds are spread down the cell in even steps plus jitter: with n 4 the steps start at 13,
    // 19.5, 26 and 32.5.
    mounds.push_back(
        {rng.Between(16, 44), 13 + i * (26.0 / n) + rng.Between(-2, 3), rng.Between(9, 13)});
  }
  std::sort(mounds.begin(), mounds.end(), [](const Spot& a, const Spot& b) { return a.y < b.y; });
  const Rgb ramp[4] = {kHillShade, MakeRgb(180, 172, 112), kGround, kHillLight};
  for (const Spot& m : mounds) {
    double rx = m.r, ry = m.r * 0.7;
    for (int y = static_cast<int>(m.y - ry) - 1; y <= static_cast<int>(m.y + ry) + 1; ++y) {
      for (int x = static_cast<int>(m.x - rx) - 1; x <= static_cast<int>(m.x + rx) + 1; ++x) {
        // nx and ny place the pixel centre in a unit circle, which is then lit as half a ball.
        double nx = (x + 0.5 - m.x) / rx, ny = (y + 0.5 - m.y) / ry;
        double d = nx * nx + ny * ny;
        // Cutting the ellipse at ny 0.45 gives the mound a flat foot.
        if (d > 1.0 || ny > 0.45) continue;
        double nz = std::sqrt(std::max(0.0, 1.0 - d));
        // Light comes from the upper left. At the centre b is 0.62, level 2; at nx and ny -0.5 it
        // is about 0.99, level 3; at nx 0.5 and ny 0.4 it is just below 0, level 0.
        double b = -0.6 * nx - 0.5 * ny + 0.62 * nz;
        int level = b > 0.78 ? 3 : (b > 0.5 ? 2 : (b > 0.2 ? 1 : 0));
        Rgb col = ramp[level];
        // The rim gets an outline on its lower and right parts only, so the lit upper left stays
        // open.
        if (d > 0.78 && (ny > -0.1 || nx > 0.5)) col = kHillLine;
        Put(c, x, y, col);
      }
    }
    // Scrub on the slopes.
    for (int k = 0; k < 3; ++k) {
      int x = static_cast<int>(m.x + rng.Between(-rx * 0.6, rx * 0.6));
      int y = static_cast<int>(m.y + rng.Between(-ry * 0.5, ry * 0.2));
      Put(c, x, y, kHedge);
      Put(c, x + 1, y, kLeafDark);
    }
  }
}

void DrawPeak(Surface& s, double x, double y, double w, double baseY, bool snow) {
  // The foot of the ridge sits right of the apex, so the lit left face is 1.15 w wide and the
  // shaded one 0.75 w. Both faces share the ridge edge, which leaves no gap.
  double ridgeX = x + w * 0.15;
  std::vector<PointF> left = {{x, y}, {x - w, baseY}, {ridgeX, baseY}};
  std::vector<PointF> right = {{x, y}, {ridgeX, baseY}, {x + w * 0.9, baseY}};
  FillPolygon(s, left, kRockLight);
  FillPolygon(s, right, kRockDark);
  // Gullies on the lit face, a spur on the shaded one.
  ThinLine(s, static_cast<int>(x - w * 0.3), static_cast<int>(y + (baseY - y) * 0.45),
           static_cast<int>(x - w * 0.55), static_cast<int>(baseY - 1), kRock);
  ThinLine(s, static_cast<int>(x + w * 0.25), static_cast<int>(y + (baseY - y) * 0.4),
           static_cast<int>(x + w * 0.5), static_cast<int>(baseY - 1), kRockLine);
  if (snow) {
    // The cap ends 32% of the way down, with its outer corners on the slopes: y 5 and baseY 30 put
    // sy at 13. The shifts of -1.5 and +1 make the lower edge ragged.
    double f = 0.32;
    double sy = y + (baseY - y) * f;
    std::vector<PointF> capL = {
        {x, y}, {x - w * f, sy}, {x - w * f * 0.4, sy - 1.5}, {ridgeX * f + x * (1 - f), sy + 1}};
    std::vector<PointF> capR = {{x, y}, {ridgeX * f + x * (1 - f), sy + 1}, {x + w * 0.9 * f, sy}};
    FillPolygon(s, capL, kSnow);
    FillPolygon(s, capR, kSnowShade);
  }
  ThinLine(s, static_cast<int>(x - w), static_cast<int>(baseY), static_cast<int>(x),
           static_cast<int>(y), kRockLine);
  ThinLine(s, static_cast<int>(x), static_cast<int>(y), static_cast<int>(x + w * 0.9),
           static_cast<int>(baseY), kRockLine);
}

void DrawMountainPeaks(Surface& c, uint32_t seed) {
  Rng rng(seed);
  struct P {
    double x, y, w, base;
  };
  std::vector<P> peaks;
  peaks.push_back({rng.Between(24, 32), rng.Between(4, 7), rng.Between(15, 18), 30});
  peaks.push_back({rng.Between(40, 46), rng.Between(11, 14), rng.Between(11, 13), 34});
  peaks.push_back({rng.Between(12, 18), rng.Between(15, 19), rng.Between(10, 12), 37});
  peaks.push_back({rng.Between(28, 36), rng.Between(21, 25), rng.Between(11, 13), 43});
  if (rng.Uniform() < 0.6) peaks.push_back({rng.Between(44, 48), rng.Between(27, 30), 8, 43});
  // The base lines run 30, 34, 37, 43, 43, so list order already draws far peaks before near ones.
  // Snow needs w above 12: the first peak always has it, the third and fifth never, the other two
  // by chance.
  for (const P& p : peaks) DrawPeak(c, p.x, p.y, p.w, p.base, p.w > 12);
}

void DrawRough(Surface& c, uint32_t seed) {
  Rng rng(seed);
  for (const Spot& s : Scatter(rng, 14, 3.0, 1.5, 3.2)) {
    std::vector<PointF> rock;
    int k = rng.Range(5, 7);
    for (int i = 0; i < k; ++i) {
      // Corners go round at equal angles with only the radius varied, so the outline cannot cross
      // itself.
      double a = i * 2 * M_PI / k;
      double r = s.r * rng.Between(0.75, 1.2);
      rock.push_back({s.x + std::cos(a) * r, s.y + std::sin(a) * r * 0.75});
    }
    FillEllipse(c, s.x + 1, s.y + 1.2, s.r, s.r * 0.6, kHillShade);
    FillPolygon(c, rock, kRock);
    FillEllipse(c, s.x - s.r * 0.3, s.y - s.r * 0.3, s.r * 0.5, s.r * 0.35, kRockLight);
  }
  for (const Spot& s : Scatter(rng, 10, 3.0, 1, 1)) {
    Put(c, static_cast<int>(s.x), static_cast<int>(s.y), kHedge);
    Put(c, static_cast<int>(s.x) + 1, static_cast<int>(s.y), kLeafDark);
    Put(c, static_cast<int>(s.x), static_cast<int>(s.y) - 1, kLeaf);
  }
}

void DrawSwamp(Surface& c, uint32_t seed) {
  Rng rng(seed);
  for (const Spot& s : Scatter(rng, 6, 6.0, 3.5, 6.5)) {
    // The bank is painted first, larger and 0.6 lower than the water, so about 1.4 pixels of it
    // show below the pool and 0.2 above.
    FillEllipse(c, s.x, s.y + 0.6, s.r + 0.8, s.r * 0.5 + 0.8, kHillLine);
    FillEllipse(c, s.x, s.y, s.r, s.r * 0.5, kSwampWater);
    ThinLine(c, static_cast<int>(s.x - s.r * 0.4), static_cast<int>(s.y - 1), static_cast<int>(s.x),
             static_cast<int>(s.y - 1), kSeaGlint);
  }
  for (const Spot& s : Scatter(rng, 16, 3.0, 1, 1)) {
    int x = static_cast<int>(s.x), y = static_cast<int>(s.y);
    for (int k = -1; k <= 1; ++k) {
      // Three reeds start 2 pixels apart and the outer ones lean outwards by one; the comparison
      // adds 1 to the middle reed's height, and the head sits one pixel above each stem.
      ThinLine(c, x + 2 * k, y, x + 2 * k + k, y - 3 - (k == 0), kHedge);
      Put(c, x + 2 * k + k, y - 4 - (k == 0), kFieldDark);
    }
  }
}

void DrawBocage(Surface& c, uint32_t seed) {
  Rng rng(seed);
  const Rgb fields[5] = {kField, kFieldPale, kGround, kFieldDark, kGroundLight};
  std::vector<PointF> seeds;
  std::vector<int> colour, furrow;
  for (int i = 0; i < 8; ++i) {
    seeds.push_back({rng.Between(-4, 64), rng.Between(-4, 54)});
    colour.push_back(rng.Range(0, 4));
    furrow.push_back(rng.Range(0, 2));
  }
  // Each pixel belongs to the nearest field centre, the first one on a tie. Stretching the
  // vertical distance by 1.2 tends to make the fields wider than tall.
  auto owner = [&](int x, int y) {
    int best = 0;
    double bd = 1e9;
    for (size_t i = 0; i < seeds.size(); ++i) {
      double d = std::hypot(x + 0.5 - seeds[i].x, (y + 0.5 - seeds[i].y) * 1.2);
      if (d < bd) {
        bd = d;
        best = static_cast<int>(i);
      }
    }
    return best;
  };
  // Owners are stored for the whole cell first because the hedge test looks at the right and lower
  // neighbours.
  std::vector<int> own(static_cast<size_t>(c.Width() * c.Height()));
  for (int y = 0; y < c.Height(); ++y)
    for (int x = 0; x < c.Width(); ++x) own[y * c.Width() + x] = owner(x, y);
  for (int y = 0; y < c.Height(); ++y) {
    for (int x = 0; x < c.Width(); ++x) {
      int o = own[y * c.Width() + x];
      Rgb col = fields[colour[o]];
      if (furrow[o] == 1 && (x + y) % 4 == 0) col = kFieldDark;
      if (furrow[o] == 2 && y % 3 == 0) col = kGroundDark;
      // Looking only right and down marks one side of each border, which keeps the hedges thin.
      bool edge = (x + 1 < c.Width() && own[y * c.Width() + x + 1] != o) ||
                  (y + 1 < c.Height() && own[(y + 1) * c.Width() + x] != o);
      c.Row(y)[x] = edge ? kHedge : col;
    }
  }
  // Small trees along the hedgerows.
  for (int i = 0; i < 70; ++i) {
    // Staying one pixel off the border keeps the pixel read here and the leaf at y - 1 inside the
    // cell.
    int x = rng.Range(1, c.Width() - 2), y = rng.Range(1, c.Height() - 2);
    if (c.Row(y)[x] != kHedge || rng.Uniform() < 0.6) continue;
    FillEllipse(c, x + 0.5, y + 0.5, 2.2, 2.0, kLeafDark);
    Put(c, x, y - 1, kLeaf);
  }
}

void DrawDesert(Surface& c, uint32_t seed) {
  Rng rng(seed);
  for (int y = 0; y < c.Height(); ++y) {
    for (int x = 0; x < c.Width(); ++x) {
      double n = Noise2(seed, x, y, 10.0);
      c.Row(y)[x] = n > 0.66 ? kSandLight : (n < 0.25 ? kSandShade : kSand);
    }
  }
  // Dunes: crescent ridges lit on the windward side.
  for (int i = 0; i < 4; ++i) {
    double cx = rng.Between(12, 48), cy = rng.Between(10, 42), w = rng.Between(8, 13);
    // The ridge is a parabola, 2 above cy in the middle and 2 below at the ends. A step of 0.04
    // moves at most 0.52 pixels for w 13, so no column is missed.
    for (double t = -1; t <= 1; t += 0.04) {
      double x = cx + t * w, y = cy + (t * t) * 4 - 2;
      Put(c, static_cast<int>(x), static_cast<int>(y), kSandShade);
      Put(c, static_cast<int>(x), static_cast<int>(y) + 1, MakeRgb(190, 160, 108));
      Put(c, static_cast<int>(x), static_cast<int>(y) - 1, kSandLight);
    }
  }
  for (const Spot& s : Scatter(rng, 4, 4.0, 1, 1)) {
    Put(c, static_cast<int>(s.x), static_cast<int>(s.y), kRock);
    Put(c, static_cast<int>(s.x) + 1, static_cast<int>(s.y), kRockDark);
  }
}

void DrawTundra(Surface& c, uint32_t seed) {
  Rng rng(seed);
  for (int y = 0; y < c.Height(); ++y) {
    for (int x = 0; x < c.Width(); ++x) {
      double n = Noise2(seed, x, y, 8.0);
      Rgb col = n > 0.56 ? kWinterKey : (n < 0.3 ? kTundraDark : kTundraGround);
      if (rng.Uniform() < 0.025) col = kRockDark;
      c.Row(y)[x] = col;
    }
  }
  for (const Spot& s : Scatter(rng, 5, 4.0, 1.5, 2.5)) {
    FillEllipse(c, s.x, s.y, s.r, s.r * 0.7, MakeRgb(118, 128, 104));
    Put(c, static_cast<int>(s.x) - 1, static_cast<int>(s.y) - 1, MakeRgb(150, 160, 130));
  }
  // The pool is decided last, so its extra draws cannot shift the ground or the shrubs.
  if (rng.Uniform() < 0.6) {
    double x = rng.Between(20, 40), y = rng.Between(18, 32);
    FillEllipse(c, x, y, 5, 2.5, kSwampWater);
    ThinLine(c, static_cast<int>(x - 2), static_cast<int>(y - 1), static_cast<int>(x + 1),
             static_cast<int>(y - 1), kSeaGlint);
  }
}

void DrawFortified(Surface& c, uint32_t seed) {
  Rng rng(seed);
  // A zigzag trench line across the hex with its parapet.
  std::vector<PointF> trench;
  // y0 anchors the whole position: bunkers lie about 14 pixels below it, the teeth 7 above and the
  // wire 11 above.
  double y0 = rng.Between(17, 24);
  // Points stand 6 pixels apart and alternate between 4 below and 1 above y0, plus a random
  // downward drift that grows with i.
  for (int i = 0; i <= 10; ++i)
    trench.push_back({i * 6.0, y0 + ((i % 2) ? 4.0 : -1.0) + i * rng.Between(0.2, 0.8)});
  ThickPolyline(c, trench, 4.0, kHillShade);
  ThickPolyline(c, trench, 2.0, MakeRgb(92, 70, 48));
  // Bunkers behind it.
  for (int k = 0; k < 2; ++k) {
    double x = 18 + k * 22 + rng.Between(-3, 3), y = y0 + 14 + rng.Between(-2, 2);
    FillEllipse(c, x + 1, y + 1, 5, 3.5, kHillShade);
    FillEllipse(c, x, y, 4.5, 3.2, kConcrete);
    FillEllipse(c, x - 1, y - 1, 2.5, 1.6, MakeRgb(190, 190, 186));
    ThinLine(c, static_cast<int>(x - 2), static_cast<int>(y - 2), static_cast<int>(x + 2),
             static_cast<int>(y - 2), kOutline);
  }
  // Dragon's teeth and wire in front.
  for (int i = 0; i < 7; ++i) {
    int x = 10 + i * 6, y = static_cast<int>(y0) - 7 + (i % 2);
    Put(c, x, y, kConcrete);
    Put(c, x + 1, y, kConcreteDark);
    Put(c, x, y - 1, MakeRgb(200, 200, 196));
  }
  // x / 2 alternates between even and odd, so the wire zigzags over two rows.
  for (int x = 8; x < 52; x += 2) Put(c, x, static_cast<int>(y0) - 11 + (x / 2) % 2, kOutline);
}

}  // namespace sample::art
