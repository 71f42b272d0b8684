// Towns, cities, airfields and ports of the terrain tiles.
#include <algorithm>
#include <cmath>

#include "sample/art/hex_shape.h"
#include "sample/art/terrain_elements.h"
#include "sample/art/terrain_palette.h"
#include "sample/art/tile_catalogue.h"

namespace sample::art {

namespace {

// A house seen from above and a little from the south: roof over a strip of wall.
void House(Surface& c, int x, int y, int w, int h, Rgb roof, Rgb roofDark) {
  FillRect(c, x + 1, y + 1, w, h + 1, kHillShade);  // shadow
  FillRect(c, x, y, w, h, roof);
  FillRect(c, x, y + h / 2, w, h - h / 2, roofDark);
  FillRect(c, x, y + h, w, 2, kWall);
  Put(c, x + w / 2, y + h + 1, kOutline);  // door
  // The frame adds one pixel around roof and wall, making the house w + 2 by h + 4.
  FrameRect(c, x - 1, y - 1, w + 2, h + 4, kOutline);
}

// A hex is convex, so if all four corners of the enlarged box are inside, the whole box is.
bool BoxInHex(int x, int y, int w, int h, int margin) {
  return InHex(x - margin, y - margin) && InHex(x + w + margin, y - margin) &&
         InHex(x - margin, y + h + margin) && InHex(x + w + margin, y + h + margin);
}

}  // namespace

void DrawTown(Surface& c, uint32_t seed) {
  Rng rng(seed);
  FillGround(c, seed, 0.8);
  // Lanes from the village green out to every side, so that any road meets one.
  PointF ctr = HexCentre();
  // All edges are drawn before any dirt, because otherwise a later lane's edge would cut across
  // the dirt of earlier ones at the centre.
  for (int s = 0; s < 6; ++s) ThickLine(c, SideMidpoint(s), ctr, 3.0, kRoadEdge);
  for (int s = 0; s < 6; ++s) ThickLine(c, SideMidpoint(s), ctr, 1.6, kDirt);
  FillEllipse(c, ctr.x, ctr.y, 2, 2, kDirt);
  // Houses along them, a few gardens.
  int placed = 0;
  // Placement is by trial: at most 8 houses, and fewer if 400 tries do not find room.
  for (int tries = 0; tries < 400 && placed < 8; ++tries) {
    int w = rng.Range(4, 7), h = rng.Range(3, 4);
    int x = rng.Range(6, 54 - w), y = rng.Range(5, 42 - h);
    if (!BoxInHex(x, y, w, h + 2, 2)) continue;
    bool clear = true;
    // The scan covers the framed house and one more pixel all round. Lanes, frames and walls block
    // it while the ground colours do not, so the lanes must already be drawn, and later houses
    // keep off earlier ones.
    for (int j = y - 2; j < y + h + 4 && clear; ++j)
      for (int i = x - 2; i < x + w + 2 && clear; ++i) {
        Rgb p = Get(c, i, j);
        clear = p != kDirt && p != kRoadEdge && p != kOutline && p != kWall;
      }
    if (!clear) continue;
    bool grey = rng.Uniform() < 0.25;
    House(c, x, y, w, h, grey ? kRoofGrey : kRoof, grey ? kStreetDark : kRoofDark);
    ++placed;
  }
  for (int i = 0; i < 4; ++i) {
    double x = rng.Between(10, 50), y = rng.Between(8, 44);
    // Only a centre on plain ground gets a tree, which keeps that point off houses, lanes and
    // tufts; a miss is not retried.
    if (InHex(static_cast<int>(x), static_cast<int>(y)) && Get(c, int(x), int(y)) == kGround) {
      FillEllipse(c, x, y, 2.6, 2.4, kLeafDark);
      FillEllipse(c, x - 0.5, y - 0.5, 1.6, 1.5, kLeaf);
    }
  }
}

void DrawCity(Surface& c, uint32_t seed) {
  Rng rng(seed);
  FillGround(c, seed, 0.6);
  PointF ctr = HexCentre();
  // Dense blocks of roofs between narrow streets, inside the hex less a rim of
  // suburbs.
  const Rgb roofs[6] = {kRoof,
                        kRoofDark,
                        kRoofGrey,
                        MakeRgb(150, 100, 80),
                        MakeRgb(186, 176, 160),
                        MakeRgb(164, 84, 60)};
  const int ox = rng.Range(0, 5), oy = rng.Range(0, 4);
  std::vector<PointF> core = HexCorners(6.0);
  Surface mask(c.Width(), c.Height());
  // The mask marks the core and is read twice: blocks fill the white part, and suburbs must stay
  // out of it.
  FillPolygon(mask, core, kWhite);
  for (int y = 0; y < c.Height(); ++y) {
    for (int x = 0; x < c.Width(); ++x) {
      if (Get(mask, x, y) != kWhite) continue;
      // Blocks are 6 by 5 pixels, with the first column and row as street. With ox 2, x 10 gives
      // gx 2 and lx 0, a street pixel.
      int gx = (x + ox) / 6, gy = (y + oy) / 5, lx = (x + ox) % 6, ly = (y + oy) % 5;
      // The hash depends only on the block and the seed, so all pixels of a block agree on park,
      // roof colour and seam. The products are computed in int and stay in range while gx is at
      // most 29.
      uint32_t h = static_cast<uint32_t>(gx * 73856093 ^ gy * 19349663) ^ seed;
      h = (h ^ (h >> 13)) * 0x5bd1e995u;
      h ^= h >> 15;
      Rgb col;
      if (lx == 0 || ly == 0) {
        col = kStreet;
      } else if (h % 11 == 0) {
        col = (lx + ly) % 3 == 0 ? kLeafDark : kLeaf;  // a park
      } else {
        Rgb roof = roofs[h % 6];
        // Each block holds two houses side by side.
        if (lx == 3 && (h >> 8) % 2 == 0) roof = Scale(roof, 0.8);
        col = roof;
        // The dark right and lower edges are tested first, so they win at the corners shared with
        // the light edges.
        if (lx == 5 || ly == 4)
          col = Scale(roof, 0.6);
        else if (lx == 1 || ly == 1)
          col = Mix(roof, kWhite, 0.25);
      }
      c.Row(y)[x] = col;
    }
  }
  // Avenues out to every side, a square with a church at the centre.
  for (int side = 0; side < 6; ++side)
    ThickLine(c, SideMidpoint(side), ctr, 3.0, MakeRgb(176, 172, 162));
  // The square goes on after the avenues to cover the point where they meet.
  FillEllipse(c, ctr.x, ctr.y, 6.0, 5.0, MakeRgb(186, 180, 168));
  FillRect(c, static_cast<int>(ctr.x) - 1, static_cast<int>(ctr.y) - 4, 3, 8, kRoofDark);
  FillRect(c, static_cast<int>(ctr.x) - 4, static_cast<int>(ctr.y) - 2, 9, 3, kRoofDark);
  Put(c, static_cast<int>(ctr.x), static_cast<int>(ctr.y) - 1, kRoof);
  // Suburbs on the rim.
  for (int i = 0; i < 10; ++i) {
    // Ten single tries: a cottage is dropped if either of two opposite corners leaves the hex or
    // touches the core.
    int x = rng.Range(3, 55), y = rng.Range(2, 46);
    if (!InHex(x, y) || !InHex(x + 3, y + 3) || Get(mask, x, y) == kWhite ||
        Get(mask, x + 3, y + 3) == kWhite)
      continue;
    FillRect(c, x + 1, y + 1, 3, 3, kHillShade);
    FillRect(c, x, y, 3, 2, kRoof);
    FillRect(c, x, y + 2, 3, 1, kWall);
  }
}

void DrawAirfield(Surface& c, uint32_t seed, int variant) {
  Rng rng(seed);
  FillGround(c, seed, 0.5);
  PointF ctr = HexCentre();
  // The runway lies level or tilted by 30 degrees either way; y grows downwards, so a positive
  // angle lowers the right end. Variant 4 gives remainder 1 and puts b about 19.9 right of and
  // 13.5 below the centre.
  double ang = (variant % 3 == 0) ? 0.0 : (variant % 3 == 1 ? M_PI / 6 : -M_PI / 6);
  double dx = std::cos(ang), dy = std::sin(ang);
  PointF a = {ctr.x - dx * 23, ctr.y - dy * 23 + 2}, b = {ctr.x + dx * 23, ctr.y + dy * 23 + 2};
  ThickLine(c, a, b, 9.0, kConcreteDark);
  ThickLine(c, a, b, 7.0, kConcrete);
  for (double t = -18; t <= 18; t += 6)
    ThickLine(c, {ctr.x + dx * t, ctr.y + dy * t + 2},
              {ctr.x + dx * (t + 2.5), ctr.y + dy * (t + 2.5) + 2}, 1.0, kWhite);
  // Taxiway, apron and hangars on the north side.
  PointF apron = {ctr.x - dy * 12, ctr.y + dx * -12};
  ThickLine(c, {ctr.x, ctr.y + 2}, apron, 2.0, kConcrete);
  FillRect(c, static_cast<int>(apron.x) - 7, static_cast<int>(apron.y) - 3, 14, 5, kConcrete);
  for (int k = 0; k < 2; ++k) {
    // Hangars step by 8, the width of their frames, so the frames stand side by side.
    int hx = static_cast<int>(apron.x) - 7 + k * 8, hy = static_cast<int>(apron.y) - 8;
    FillRect(c, hx + 1, hy + 1, 6, 5, kHillShade);
    FillRect(c, hx, hy, 6, 5, kRoofGrey);
    FillRect(c, hx, hy, 6, 2, MakeRgb(160, 160, 168));
    FrameRect(c, hx - 1, hy - 1, 8, 7, kOutline);
  }
  // A wind sock.
  int wx = static_cast<int>(ctr.x + dy * 14), wy = static_cast<int>(ctr.y - dx * -14);
  ThinLine(c, wx, wy, wx, wy - 4, kOutline);
  Put(c, wx + 1, wy - 4, MakeRgb(240, 120, 30));
  Put(c, wx + 2, wy - 4, kWhite);
  (void)rng;
}

void DrawPort(Surface& c, uint32_t seed, int variant) {
  Rng rng(seed);
  FillGround(c, seed, 0.6);
  // The harbour basin lies towards one side of the hex.
  const int side = PortSide(variant);
  PointF dir = SideDirection(side);
  PointF ctr = HexCentre();
  double quay = 3.0;  // distance of the quay line from the centre towards the water
  for (int y = 0; y < c.Height(); ++y) {
    for (int x = 0; x < c.Width(); ++x) {
      // d is the distance from the centre towards the water: above 5 is water, above 3 the dark
      // quay edge, above -1 concrete, and the rest keeps the ground.
      double d = (x + 0.5 - ctr.x) * dir.x + (y + 0.5 - ctr.y) * dir.y;
      if (d > quay + 2)
        c.Row(y)[x] = Noise2(seed, x, y, 7) > 0.6 ? kSeaWater : kSeaShallow;
      else if (d > quay)
        c.Row(y)[x] = kConcreteDark;
      else if (d > quay - 4)
        c.Row(y)[x] = kConcrete;
    }
  }
  // Piers reaching into the basin.
  PointF across = {-dir.y, dir.x};
  // The step of 2 skips 0, so piers stand 10 pixels to either side and leave the middle for the
  // ship.
  for (int k = -1; k <= 1; k += 2) {
    PointF base = {ctr.x + dir.x * quay + across.x * k * 10,
                   ctr.y + dir.y * quay + across.y * k * 10};
    PointF tip = {base.x + dir.x * 14, base.y + dir.y * 14};
    ThickLine(c, base, tip, 3.0, kConcrete);
  }
  // A freighter at the quay.
  PointF ship = {ctr.x + dir.x * (quay + 9), ctr.y + dir.y * (quay + 9)};
  // The hull runs along the quay from 7 behind the middle to the bow 8 ahead, but its thickness is
  // added in screen y, from 1 above to 3 below.
  std::vector<PointF> hull = {{ship.x - across.x * 7, ship.y - across.y * 7 - 1},
                              {ship.x + across.x * 6, ship.y + across.y * 6 - 1},
                              {ship.x + across.x * 8, ship.y + across.y * 8 + 1.5},
                              {ship.x + across.x * 6, ship.y + across.y * 6 + 3},
                              {ship.x - across.x * 7, ship.y - across.y * 7 + 3}};
  FillPolygon(c, hull, MakeRgb(70, 64, 60));
  FillEllipse(c, ship.x - across.x * 2, ship.y - across.y * 2 + 0.5, 2, 1.2, kWall);
  // Warehouses and cranes on the land side.
  for (int k = -1; k <= 1; ++k) {
    PointF w = {ctr.x - dir.x * 9 + across.x * k * 12, ctr.y - dir.y * 9 + across.y * k * 12};
    if (!InHex(static_cast<int>(w.x) - 4, static_cast<int>(w.y) - 3) ||
        !InHex(static_cast<int>(w.x) + 4, static_cast<int>(w.y) + 3))
      continue;
    FillRect(c, static_cast<int>(w.x) - 4, static_cast<int>(w.y) - 2, 9, 4,
             k == 0 ? kRoof : kRoofGrey);
    FrameRect(c, static_cast<int>(w.x) - 5, static_cast<int>(w.y) - 3, 11, 6, kOutline);
  }
  PointF crane = {ctr.x + dir.x * (quay - 2) + across.x * 4,
                  ctr.y + dir.y * (quay - 2) + across.y * 4};
  ThickLine(c, crane, {crane.x + dir.x * 7, crane.y + dir.y * 7 - 3}, 1.2, MakeRgb(200, 150, 40));
  // The base goes on after the jib and covers its lower end.
  FillRect(c, static_cast<int>(crane.x) - 1, static_cast<int>(crane.y) - 1, 3, 3,
           MakeRgb(160, 110, 30));
  (void)rng;
}

}  // namespace sample::art
