// Sea and coast, lakes, rivers, canals, roads and bridges of the terrain tiles.
#include <algorithm>
#include <cmath>

#include "sample/art/hex_shape.h"
#include "sample/art/terrain_elements.h"
#include "sample/art/terrain_palette.h"

namespace sample::art {

namespace {

// Distance from a pixel centre to the straight line through side s of the hex.
double DistanceToSide(double px, double py, int s) {
  std::vector<PointF> c = HexCorners();
  const PointF& a = c[s];
  const PointF& b = c[(s + 1) % 6];
  double vx = b.x - a.x, vy = b.y - a.y;
  return std::abs((px - a.x) * vy - (py - a.y) * vx) / std::hypot(vx, vy);
}

// The course of a line feature from the midpoint of a side to the hex centre.
std::vector<PointF> ArmPath(int side, double wiggle) {
  PointF m = SideMidpoint(side), c = HexCentre();
  PointF d = SideDirection(side);
  PointF mid = {(m.x + c.x) / 2 - d.y * wiggle, (m.y + c.y) / 2 + d.x * wiggle};
  return Bezier(m, mid, c);
}

// The course of a line feature between two sides: a curve through the centre area.
std::vector<PointF> ThroughPath(int s0, int s1) {
  return Bezier(SideMidpoint(s0), HexCentre(), SideMidpoint(s1));
}

std::vector<std::vector<PointF>> Courses(int mask, double wiggle) {
  std::vector<int> sides;
  for (int s = 0; s < 6; ++s)
    if (mask & (1 << s)) sides.push_back(s);
  std::vector<std::vector<PointF>> out;
  if (sides.size() == 2) {
    out.push_back(ThroughPath(sides[0], sides[1]));
  } else {
    for (int s : sides) out.push_back(ArmPath(s, (s % 2 ? wiggle : -wiggle)));
  }
  return out;
}

void Glints(Surface& c, uint32_t seed, int count) {
  Rng rng(seed ^ 0x5EA);
  for (int i = 0; i < count; ++i) {
    int x = rng.Range(6, 52), y = rng.Range(4, 46);
    Rgb at = Get(c, x, y);
    if (at != kSeaWater && at != kSeaDeep && at != kLakeWater) continue;
    int len = rng.Range(2, 4);
    for (int k = 0; k < len; ++k) Put(c, x + k, y - (k == len / 2 ? 1 : 0), kSeaGlint);
  }
}

// The two sides an axis mask names, the lower first.
void AxisSides(int mask, int& s0, int& s1) {
  s0 = s1 = -1;
  for (int s = 0; s < 6; ++s)
    if (mask & (1 << s)) (s0 < 0 ? s0 : s1) = s;
}

}  // namespace

void DrawSea(Surface& c, uint32_t seed, int seaMask) {
  FillGround(c, seed, 0.8);
  Rng rng(seed);
  for (int y = 0; y < c.Height(); ++y) {
    for (int x = 0; x < c.Width(); ++x) {
      double px = x + 0.5, py = y + 0.5;
      // m < 0 on land: the land reaches in from every side whose neighbour is land.
      double m = 1e9;
      for (int s = 0; s < 6; ++s)
        if (!(seaMask & (1 << s))) m = std::min(m, DistanceToSide(px, py, s));
      m -= 11.0 + 5.0 * ValueNoise(seed, px, py, 6.0);
      Rgb col;
      if (m < -2.0) continue;  // land keeps its ground
      if (m < 0.0)
        col = kBeach;
      else if (m < 1.2)
        col = kSeaGlint;
      else if (m < 5.0)
        col = kSeaShallow;
      else
        col = Noise2(seed, px, py, 11.0) > 0.58 ? kSeaDeep : kSeaWater;
      c.Row(y)[x] = col;
    }
  }
  Glints(c, seed, seaMask == 63 ? 9 : 5);
  (void)rng;
}

void DrawLake(Surface& c, uint32_t seed) {
  // Open water out to the middle of every side, so that neighbouring lakes and rivers
  // join it; reedy shores fill the corners.
  FillGround(c, seed, 1.2);
  std::vector<PointF> corners = HexCorners();
  for (int y = 0; y < c.Height(); ++y) {
    for (int x = 0; x < c.Width(); ++x) {
      double d = 1e9;
      for (const PointF& k : corners) d = std::min(d, std::hypot(x + 0.5 - k.x, y + 0.5 - k.y));
      double r = 8.0 + 4.0 * ValueNoise(seed, x, y, 5.0);
      if (d < r - 1.5) continue;
      Rgb col =
          d < r ? kBeach : (Noise2(seed, x, y, 11.0) > 0.55 ? kLakeWater : MakeRgb(66, 124, 190));
      if (d >= r && d < r + 1.5) col = kSeaShallow;
      c.Row(y)[x] = col;
    }
  }
  Rng rng(seed);
  for (int i = 0; i < 14; ++i) {
    int x = rng.Range(2, 57), y = rng.Range(2, 47);
    if (Get(c, x, y) != kBeach && Get(c, x, y) != kGround) continue;
    Put(c, x, y, kHedge);
    Put(c, x, y - 1, kLeafDark);
  }
  Glints(c, seed, 7);
}

void DrawRiver(Surface& c, uint32_t seed, int mask) {
  FillGround(c, seed, 0.9);
  PointF ctr = HexCentre();
  auto courses = Courses(mask, 3.0);
  for (const auto& p : courses) ThickPolyline(c, p, 9.0, kGroundDark);
  for (const auto& p : courses) ThickPolyline(c, p, 7.0, kRiverBank);
  if (mask == 0 || courses.size() > 2)
    FillEllipse(c, ctr.x, ctr.y, mask == 0 ? 8 : 4.5, mask == 0 ? 6 : 4.5, kRiverBank);
  for (const auto& p : courses) ThickPolyline(c, p, 5.0, kRiverWater);
  if (mask == 0 || courses.size() > 2)
    FillEllipse(c, ctr.x, ctr.y, mask == 0 ? 7 : 3.5, mask == 0 ? 5 : 3.5, kRiverWater);
  for (const auto& p : courses)
    for (size_t i = 2; i + 2 < p.size(); i += 5) Put(c, int(p[i].x), int(p[i].y), kSeaGlint);
  // Reeds and bushes on the banks.
  Rng rng(seed);
  for (int i = 0; i < 6; ++i) {
    int x = rng.Range(8, 52), y = rng.Range(6, 44);
    if (Get(c, x, y) != kGround && Get(c, x, y) != kGroundLight) continue;
    bool nearWater = false;
    for (int j = -4; j <= 4 && !nearWater; ++j)
      for (int k = -4; k <= 4 && !nearWater; ++k) nearWater = Get(c, x + k, y + j) == kRiverBank;
    if (!nearWater) continue;
    FillEllipse(c, x, y, 2.2, 2.0, kLeafDark);
    Put(c, x - 1, y - 1, kLeaf);
  }
}

void DrawRoad(Surface& c, int mask) {
  PointF ctr = HexCentre();
  auto courses = Courses(mask, 0.0);
  int sides = 0;
  for (int s = 0; s < 6; ++s) sides += (mask >> s) & 1;
  for (const auto& p : courses) ThickPolyline(c, p, 5.0, kRoadEdge);
  if (sides > 2) FillEllipse(c, ctr.x, ctr.y, 2.5, 2.5, kRoadEdge);
  for (const auto& p : courses) ThickPolyline(c, p, 3.0, kDirt);
  if (sides > 2) FillEllipse(c, ctr.x, ctr.y, 1.5, 1.5, kDirt);
  // A dead end gets a farmstead at the centre.
  if (sides == 1) {
    FillRect(c, int(ctr.x) - 3, int(ctr.y) - 3, 7, 4, kRoof);
    FillRect(c, int(ctr.x) - 3, int(ctr.y) + 1, 7, 2, kWall);
    FrameRect(c, int(ctr.x) - 4, int(ctr.y) - 4, 9, 8, kOutline);
  }
}

void DrawBridge(Surface& c, int roadAxisMask) {
  int s0, s1;
  AxisSides(roadAxisMask, s0, s1);
  PointF a = SideMidpoint(s0), b = SideMidpoint(s1);
  ThickLine(c, a, b, 5.0, kRoadEdge);
  ThickLine(c, a, b, 3.0, kDirt);
  // The deck: planks with railings where the road crosses the water.
  PointF d = SideDirection(s0), n = {-d.y, d.x};
  PointF ctr = HexCentre();
  PointF p = {ctr.x + d.x * 8, ctr.y + d.y * 8}, q = {ctr.x - d.x * 8, ctr.y - d.y * 8};
  ThickLine(c, p, q, 7.0, kOutline);
  ThickLine(c, p, q, 5.0, MakeRgb(150, 112, 72));
  for (int k = -1; k <= 1; k += 2) {
    PointF o = {n.x * k * 3.2, n.y * k * 3.2};
    ThickLine(c, {p.x + o.x, p.y + o.y}, {q.x + o.x, q.y + o.y}, 1.0, MakeRgb(92, 64, 40));
  }
}

void DrawCanal(Surface& c, int axisMask) {
  int s0, s1;
  AxisSides(axisMask, s0, s1);
  PointF a = SideMidpoint(s0), b = SideMidpoint(s1);
  PointF d = SideDirection(s0);
  a = {a.x + d.x * 2, a.y + d.y * 2};
  b = {b.x - d.x * 2, b.y - d.y * 2};
  ThickLine(c, a, b, 13.0, kDirt);         // towpaths
  ThickLine(c, a, b, 9.0, kConcreteDark);  // stone banks
  ThickLine(c, a, b, 7.0, kRiverWater);
  PointF n = {-d.y, d.x};
  ThickLine(c, {a.x + n.x * 1.5, a.y + n.y * 1.5}, {b.x + n.x * 1.5, b.y + n.y * 1.5}, 1.0,
            MakeRgb(96, 150, 210));
  // Poplars along the towpath.
  for (double t = 0.15; t < 0.9; t += 0.23) {
    PointF p = {a.x + (b.x - a.x) * t + n.x * 9, a.y + (b.y - a.y) * t + n.y * 9};
    if (!InHex(int(p.x), int(p.y))) continue;
    FillEllipse(c, p.x + 1, p.y + 1, 2, 1.4, kTreeShadow);
    FillEllipse(c, p.x, p.y, 1.8, 2.4, kLeafDark);
    Put(c, int(p.x) - 1, int(p.y) - 1, kLeaf);
  }
}

void DrawCanalBridge(Surface& c, int roadAxisMask) {
  int s0, s1;
  AxisSides(roadAxisMask, s0, s1);
  PointF a = SideMidpoint(s0), b = SideMidpoint(s1);
  ThickLine(c, a, b, 5.0, kRoadEdge);
  ThickLine(c, a, b, 3.0, kDirt);
  PointF d = SideDirection(s0);
  PointF ctr = HexCentre();
  PointF p = {ctr.x + d.x * 6, ctr.y + d.y * 6}, q = {ctr.x - d.x * 6, ctr.y - d.y * 6};
  ThickLine(c, p, q, 7.0, kOutline);
  ThickLine(c, p, q, 5.0, kConcrete);
  ThickLine(c, p, q, 2.0, MakeRgb(190, 188, 180));
}

}  // namespace sample::art
