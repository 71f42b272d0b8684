// The small pictures drawn over the map: hex mask and outline, rail and road pieces,
// markers, explosions, weather, and the side marks of the tile windows.
#include "sample/art/map_sprites.h"

#include <cmath>

#include "sample/art/art_files.h"
#include "sample/art/art_parts.h"
#include "sample/art/hex_shape.h"
#include "sample/art/sprite.h"
#include "sample/art/terrain_palette.h"
#include "sample/art/tile_catalogue.h"

namespace sample::art {

namespace {

constexpr int W = kTileWidth;
constexpr int H = kTileHeight;

// The mask goes under the same name with an m added: "rr" gives bmp/rr.bmp and bmp/rrm.bmp.
void SavePair(const std::filesystem::path& install, const char* name, Surface canvas) {
  Surface mask = SplitSprite(canvas);
  WriteBmp(ArtPath(install, std::string("bmp/") + name + ".bmp"), canvas);
  WriteBmp(ArtPath(install, std::string("bmp/") + name + "m.bmp"), mask);
}

// A rail line from the centre out through one side: two rails on sleepers.
void RailPiece(Surface& s, int ox, int side, Rgb rail, Rgb sleeper) {
  PointF c = HexCentre(), m = SideMidpoint(side), d = SideDirection(side);
  // The side direction turned by a quarter circle. It has unit length too, so its multiples below
  // are distances in pixels across the track.
  PointF n = {-d.y, d.x};
  double len = std::hypot(m.x - c.x, m.y - c.y);
  // Sleepers lie 3.5 pixels apart from just off the centre to the side's midpoint, each reaching 3
  // pixels to either side of the track.
  for (double t = 1.0; t <= len; t += 3.5) {
    PointF p = {ox + c.x + d.x * t, c.y + d.y * t};
    ThickLine(s, {p.x - n.x * 3, p.y - n.y * 3}, {p.x + n.x * 3, p.y + n.y * 3}, 1.2, sleeper);
  }
  // k takes the values -1 and 1, one for each rail, which puts the rails 3 pixels apart. They are
  // drawn after the sleepers so that they lie on top.
  for (int k = -1; k <= 1; k += 2) {
    PointF a = {ox + c.x + n.x * 1.5 * k, c.y + n.y * 1.5 * k};
    PointF b = {ox + m.x + n.x * 1.5 * k, m.y + n.y * 1.5 * k};
    ThickLine(s, a, b, 1.0, rail);
  }
}

void RoadPiece(Surface& s, int ox, int side) {
  PointF c = HexCentre(), m = SideMidpoint(side);
  // The wide line must come first: the 3.6 pixel line over it leaves about 1.2 pixels of edge
  // colour showing on each side.
  ThickLine(s, {ox + c.x, c.y}, {ox + m.x, m.y}, 6.0, kRoadEdge);
  ThickLine(s, {ox + c.x, c.y}, {ox + m.x, m.y}, 3.6, MakeRgb(240, 208, 120));
}

void Star(Surface& s, double cx, double cy, double r, Rgb fill, Rgb edge) {
  std::vector<PointF> pts;
  for (int i = 0; i < 10; ++i) {
    // Ten points 36 degrees apart, starting straight up because y grows downwards. Even points are
    // the tips at radius r, odd ones the notches at 0.45 r.
    double a = -M_PI / 2 + i * M_PI / 5;
    double rr = (i % 2) ? r * 0.45 : r;
    pts.push_back({cx + std::cos(a) * rr, cy + std::sin(a) * rr});
  }
  std::vector<PointF> big;
  // The edge is the same star scaled by 1.25 about its centre, so it is thickest at the tips: with
  // r = 5.5 a tip moves out to 6.875.
  for (const PointF& p : pts) big.push_back({cx + (p.x - cx) * 1.25, cy + (p.y - cy) * 1.25});
  FillPolygon(s, big, edge);
  FillPolygon(s, pts, fill);
}

void Diamond(Surface& s, double cx, double cy, double r, Rgb fill, Rgb edge) {
  // The edge is a diamond one pixel larger in radius, drawn first so that the fill leaves only its
  // rim visible.
  FillPolygon(s, {{cx, cy - r - 1}, {cx + r + 1, cy}, {cx, cy + r + 1}, {cx - r - 1, cy}}, edge);
  FillPolygon(s, {{cx, cy - r}, {cx + r, cy}, {cx, cy + r}, {cx - r, cy}}, fill);
}

void Dot(Surface& s, double cx, double cy, double r, Rgb fill, Rgb light) {
  FillEllipse(s, cx, cy, r + 1, r + 1, kBlack);
  FillEllipse(s, cx, cy, r, r, fill);
  // The highlight sits up and to the left of the centre and stays within the fill: with r = 3.2 it
  // is shifted by 1.12 each way and has a radius of 1.28.
  FillEllipse(s, cx - r * 0.35, cy - r * 0.35, r * 0.4, r * 0.4, light);
}

// The hex border, one pixel wide, on the north, north-west and south-west sides only,
// so that neighbouring outlines do not double up.
void HexBorder(Surface& s, int ox, Rgb c, int width) {
  for (int y = 0; y < H; ++y) {
    for (int x = 0; x < W; ++x) {
      if (!InHex(x, y)) continue;
      bool edge = false;
      for (int k = 1; k <= width && !edge; ++k)
        edge = !InHex(x, y - k) || (x < W / 2 && (!InHex(x - k, y)));
      if (edge) Put(s, ox + x, y, c);
    }
  }
}

// Looks in all four directions, so the outline is closed. Pixels outside the hex are skipped, so
// the line grows inwards: width 2 takes the pixels within two steps of the outside.
void FullHexBorder(Surface& s, int ox, Rgb c, int width) {
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      if (!InHex(x, y)) continue;
      bool edge = false;
      for (int k = 1; k <= width && !edge; ++k)
        edge = !InHex(x - k, y) || !InHex(x + k, y) || !InHex(x, y - k) || !InHex(x, y + k);
      if (edge) Put(s, ox + x, y, c);
    }
}

}  // namespace

Surface HexMaskPicture() {
  Surface s(W, H);
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) s.Row(y)[x] = InHex(x, y) ? kBlack : kWhite;
  return s;
}

// The cell number picks both the picture and its place on the strip. A number without a case, such
// as 9, draws nothing and leaves the canvas as it was.
void DrawMarkerCell(Surface& s, int cell) {
  const int ox = cell * W;
  switch (cell) {
    case 0: {  // heavy bomb damage: craters, rubble and smoke
      // The three loops share one generator with a fixed seed, so adding or removing a draw in one
      // changes what the later ones produce.
      Rng rng(77);
      for (int i = 0; i < 16; ++i) {
        double x = rng.Between(8, 52), y = rng.Between(6, 44);
        // A crater reaches 4.5 pixels to each side, so points 4 pixels left and right of its
        // centre must both be in the hex; otherwise this crater is dropped and not replaced.
        if (!InHex(int(x) - 4, int(y)) || !InHex(int(x) + 4, int(y))) continue;
        FillEllipse(s, ox + x, y, 4.5, 3.0, MakeRgb(92, 70, 48));
        FillEllipse(s, ox + x + 0.5, y + 0.5, 3.0, 1.8, MakeRgb(40, 30, 22));
      }
      for (int i = 0; i < 30; ++i) {
        int x = rng.Range(8, 52), y = rng.Range(6, 44);
        if (InHex(x, y)) Put(s, ox + x, y, MakeRgb(120, 110, 100));
      }
      for (int i = 0; i < 5; ++i) {
        double x = rng.Between(14, 46), y = rng.Between(8, 30);
        FillEllipse(s, ox + x, y, 5, 4, MakeRgb(90, 90, 92));
        FillEllipse(s, ox + x - 1, y - 1, 3, 2.5, MakeRgb(140, 140, 142));
      }
      break;
    }
    case 1:
      Dot(s, ox + 45, 12, 3.2, MakeRgb(40, 200, 60), MakeRgb(180, 255, 180));
      break;
    case 2:
      Dot(s, ox + 45, 12, 3.2, MakeRgb(210, 40, 30), MakeRgb(255, 170, 160));
      break;
    case 3:
      Diamond(s, ox + 15, 12, 3.2, MakeRgb(255, 220, 40), kBlack);
      break;
    case 4:
      Diamond(s, ox + 15, 12, 3.2, MakeRgb(120, 120, 120), kBlack);
      break;
    case 5:
      Star(s, ox + 15, 33, 5.5, MakeRgb(255, 214, 40), MakeRgb(90, 60, 0));
      break;
    case 6: {  // cross-hair
      PointF c = HexCentre();
      // Two circles of radius 13 and 12 make a thicker ring. One-degree steps are about 0.23
      // pixels apart at radius 13, close enough to leave no gaps.
      for (int k = 0; k < 2; ++k) {
        double r = 13 - k;
        for (int a = 0; a < 360; ++a) {
          double t = a * M_PI / 180;
          Put(s, ox + static_cast<int>(c.x + std::cos(t) * r),
              static_cast<int>(c.y + std::sin(t) * r), MakeRgb(230, 30, 20));
        }
      }
      // The four arms run from 6 to 19 pixels out, so they cross the ring and leave the middle
      // open for the single centre pixel.
      ThickLine(s, {ox + c.x - 19, c.y}, {ox + c.x - 6, c.y}, 2, MakeRgb(230, 30, 20));
      ThickLine(s, {ox + c.x + 6, c.y}, {ox + c.x + 19, c.y}, 2, MakeRgb(230, 30, 20));
      ThickLine(s, {ox + c.x, c.y - 19}, {ox + c.x, c.y - 6}, 2, MakeRgb(230, 30, 20));
      ThickLine(s, {ox + c.x, c.y + 6}, {ox + c.x, c.y + 19}, 2, MakeRgb(230, 30, 20));
      Put(s, ox + static_cast<int>(c.x), static_cast<int>(c.y), MakeRgb(255, 80, 60));
      break;
    }
    case 7:
      FullHexBorder(s, ox, MakeRgb(255, 236, 60), 2);
      break;   // selection and highlight
    case 8: {  // oil: a derrick with a drop
      int x = ox + 11, y = 18;
      // The black triangle goes first and the smaller grey one over it, which leaves a black frame
      // for the struts to join.
      FillPolygon(s, {{x + 4.0, y + 0.0}, {x + 9.0, y + 20.0}, {x - 1.0, y + 20.0}}, kBlack);
      FillPolygon(s, {{x + 4.0, y + 3.0}, {x + 7.0, y + 18.0}, {x + 1.0, y + 18.0}},
                  MakeRgb(120, 120, 120));
      ThinLine(s, x + 2, y + 10, x + 6, y + 10, kBlack);
      ThinLine(s, x + 1, y + 15, x + 8, y + 15, kBlack);
      FillEllipse(s, x + 4.5, y + 25, 2.5, 3, kBlack);
      FillEllipse(s, x + 4.5, y + 25, 1.6, 2.1, MakeRgb(40, 40, 40));
      break;
    }
    default:
      break;
  }
}

void DrawExplosionFrame(Surface& s, int frame, bool splash) {
  const int ox = frame * 60;
  const double cx = ox + 30, cy = 27;
  // The seed depends on the frame and the kind, so a frame looks the same whichever frames were
  // drawn before it. Blast frames 0 to 6 use 1000 to 1006, splash frames 1050 to 1056.
  Rng rng(1000 + frame + (splash ? 50 : 0));
  if (splash) {
    // Flak or a shell splash: white water and grey puffs rising.
    double h = 6 + frame * 4.5 - (frame > 4 ? (frame - 4) * 7 : 0);
    // The height h climbs by 4.5 a frame to 24 at frame 4, then sinks by 2.5 a frame, to 21.5 and
    // 19. Each jet reaches 60 to 100 percent of it.
    for (int i = 0; i < 7; ++i) {
      double x = cx + rng.Between(-10, 10), w = rng.Between(2, 4);
      ThickLine(s, {x, cy + 12}, {x + rng.Between(-3, 3), cy + 12 - h * rng.Between(0.6, 1.0)}, w,
                frame < 5 ? MakeRgb(230, 240, 250) : MakeRgb(170, 180, 190));
    }
    FillEllipse(s, cx, cy + 13, 8 + frame * 1.5, 3, MakeRgb(200, 220, 240));
    return;
  }
  // The radius grows through 5, 9.5, 14 and 18.5 in frames 0 to 3, then shrinks through 18, 16 and
  // 14.
  const double r = frame < 4 ? 5 + frame * 4.5 : 18 - (frame - 4) * 2;
  // Smoke starts at frame 3 and is drawn before the fire, which covers its middle. It rises a
  // pixel a frame and lightens from grey 106 to 142 at frame 6.
  if (frame >= 3) {
    for (int i = 0; i < 6; ++i) {
      double a = rng.Between(0, 2 * M_PI), d = rng.Between(r * 0.4, r);
      double g = 70 + frame * 12;
      FillEllipse(s, cx + std::cos(a) * d, cy + std::sin(a) * d * 0.7 - frame, r * 0.45, r * 0.38,
                  MakeRgb(static_cast<int>(g), static_cast<int>(g), static_cast<int>(g)));
    }
  }
  if (frame < 6) {
    // From frame 4 the fire shrinks faster than the smoke: the core is about 13 at frame 4 and 7
    // at frame 5. Frame 6 has smoke alone.
    double core = frame < 4 ? r : r * (1.0 - (frame - 3) * 0.28);
    FillEllipse(s, cx, cy, core, core * 0.85, MakeRgb(200, 40, 10));
    FillEllipse(s, cx, cy, core * 0.72, core * 0.62, MakeRgb(250, 140, 20));
    FillEllipse(s, cx - core * 0.1, cy - core * 0.1, core * 0.42, core * 0.36,
                MakeRgb(255, 236, 140));
    for (int i = 0; i < 8; ++i) {
      // Eight sparks 45 degrees apart, turned by 0.3 radians each frame so that they do not stand
      // still.
      double a = i * M_PI / 4 + frame * 0.3, len = core * 1.25;
      ThickLine(s, {cx + std::cos(a) * core * 0.6, cy + std::sin(a) * core * 0.5},
                {cx + std::cos(a) * len, cy + std::sin(a) * len * 0.8}, 1.5, MakeRgb(250, 180, 40));
    }
  }
}

// Each block below builds and saves its own pictures, so the blocks do not depend on each other's
// order; within a block, later drawing covers earlier.
void WriteMapSprites(const std::filesystem::path& install) {
  WriteBmp(ArtPath(install, "bmp/blackhex.bmp"), HexMaskPicture());

  {  // hex outline
    Surface c = SpriteCanvas(kUnitIconWidth, kUnitIconHeight);
    HexBorder(c, 0, MakeRgb(48, 48, 40), 1);
    // Saved without SavePair because this pair is named hexp and hexm, not a name and the same
    // name with an m.
    Surface mask = SplitSprite(c);
    WriteBmp(ArtPath(install, "bmp/hexp.bmp"), c);
    WriteBmp(ArtPath(install, "bmp/hexm.bmp"), mask);
  }
  {  // rail pieces by direction 1..6
    Surface c = SpriteCanvas(6 * W, H);
    // Direction d takes cell d - 1, while SideForDirection gives the side it is drawn towards;
    // cell order and side order are separate things.
    for (int d = 1; d <= 6; ++d)
      RailPiece(c, (d - 1) * W, SideForDirection(d), MakeRgb(40, 40, 44), MakeRgb(96, 70, 44));
    SavePair(install, "rr", c);
  }
  {  // road pieces by direction 1..6, and the palette strip that shows them on ground
    Surface c = SpriteCanvas(6 * W, H);
    for (int d = 1; d <= 6; ++d) RoadPiece(c, (d - 1) * W, SideForDirection(d));
    SavePair(install, "roads", c);
    // A plain surface instead of a sprite canvas, as the strip is written whole and without a
    // mask.
    Surface strip(6 * W, H);
    for (int d = 1; d <= 6; ++d) {
      // The ground is darkened on every seventh diagonal, where x + y is a multiple of 7. Border
      // and road follow, so the road runs over both.
      for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
          if (InHex(x, y))
            Put(strip, (d - 1) * W + x, y, ((x + y) % 7 == 0) ? kGroundDark : kGround);
      FullHexBorder(strip, (d - 1) * W, MakeRgb(96, 96, 72), 1);
      RoadPiece(strip, (d - 1) * W, SideForDirection(d));
    }
    WriteBmp(ArtPath(install, "bmp/roadsp.bmp"), strip);
  }
  {  // markers
    Surface c = SpriteCanvas(10 * W, H);
    for (int k = 0; k < 10; ++k) DrawMarkerCell(c, k);
    SavePair(install, "fx2", c);
  }
  {  // explosions: x101 a blast, x104 a splash
    Surface a = SpriteCanvas(7 * 60, kUnitIconHeight);
    Surface b = SpriteCanvas(7 * 60, kUnitIconHeight);
    for (int f = 0; f < 7; ++f) {
      DrawExplosionFrame(a, f, false);
      DrawExplosionFrame(b, f, true);
    }
    SavePair(install, "x101", a);
    SavePair(install, "x104", b);
  }
  {  // weather over a hex
    Surface rain = SpriteCanvas(W, H), snow = SpriteCanvas(W, H), cloud = SpriteCanvas(W, H);
    // Rain, snow and cloud draw from this one generator in turn, so a change to the rain loop also
    // alters the snow and the cloud.
    Rng rng(5);
    for (int i = 0; i < 26; ++i) {
      int x = rng.Range(4, 54), y = rng.Range(2, 42);
      // The second point lies one pixel beyond the stroke's end in each direction. With both
      // points inside the convex hex, the whole stroke is inside too.
      if (!InHex(x, y) || !InHex(x - 3, y + 6)) continue;
      ThinLine(rain, x, y, x - 2, y + 5, MakeRgb(150, 180, 230));
    }
    for (int i = 0; i < 30; ++i) {
      int x = rng.Range(4, 56), y = rng.Range(2, 48);
      if (!InHex(x, y)) continue;
      Put(snow, x, y, kWhite);
      // Counts attempts, not flakes drawn, so a skipped attempt also uses up its turn to be a
      // larger flake.
      if (i % 3 == 0) {
        Put(snow, x + 1, y, MakeRgb(230, 236, 250));
        Put(snow, x, y + 1, MakeRgb(230, 236, 250));
      }
    }
    for (int i = 0; i < 7; ++i) {
      double x = 14 + i * 5.0 + rng.Between(-2, 2), y = 22 + rng.Between(-5, 5);
      // The grey ellipse is slightly larger and shifted right and down, so it shows as shade
      // beneath the light one. Puffs start about 5 pixels apart and are some 15 wide, so they
      // merge into one cloud.
      FillEllipse(cloud, x + 1, y + 2, 8, 5, MakeRgb(170, 176, 186));
      FillEllipse(cloud, x, y, 7.5, 4.5, MakeRgb(236, 238, 242));
    }
    SavePair(install, "rain", rain);
    SavePair(install, "snow", snow);
    SavePair(install, "cloud", cloud);
  }
  {  // the aircraft symbol of the unit panel
    // Saved with its own grey background and no mask.
    Surface p(9, 9);
    FillRect(p, 0, 0, 9, 9, MakeRgb(212, 208, 200));
    ThinLine(p, 4, 0, 4, 8, MakeRgb(30, 40, 60));
    ThinLine(p, 0, 3, 8, 3, MakeRgb(30, 40, 60));
    ThinLine(p, 1, 4, 7, 4, MakeRgb(30, 40, 60));
    ThinLine(p, 2, 8, 6, 8, MakeRgb(30, 40, 60));
    WriteBmp(ArtPath(install, "bmp/plane.bmp"), p);
  }
  {  // side marks of the tile information windows
    for (int marked = 0; marked < 2; ++marked) {
      Surface m(25, 25);
      FillRect(m, 0, 0, 25, 25, MakeRgb(212, 208, 200));
      // The dark disc is one pixel larger in radius than the one drawn over it, which leaves a
      // thin ring in both states.
      FillEllipse(m, 12.5, 12.5, 10, 10, MakeRgb(80, 80, 80));
      FillEllipse(m, 12.5, 12.5, 9, 9, marked ? MakeRgb(40, 170, 60) : MakeRgb(236, 236, 236));
      if (marked) {
        // The two strokes of the tick share the point (11, 16.5), so they meet without a gap.
        ThickLine(m, {7.5, 12.5}, {11, 16.5}, 2.4, kWhite);
        ThickLine(m, {11, 16.5}, {17.5, 8.5}, 2.4, kWhite);
      }
      WriteBmp(ArtPath(install, marked ? "bmp/c1.bmp" : "bmp/c0.bmp"), m);
    }
  }
}

}  // namespace sample::art
