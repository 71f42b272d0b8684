// Unit counters: a coloured chit with a NATO-style symbol for land units and a
// silhouette for aircraft and ships, facing right.
#include "sample/art/counter_art.h"

#include <cmath>

#include "sample/art/counter_catalogue.h"
#include "sample/art/tile_catalogue.h"

namespace sample::art {

namespace {

// The chit inside its cell; the game prints the strength figure over its lower part
// at (22, 36) - (37, 47).
constexpr int kLeft = 13, kTop = 9, kWidth = 34, kHeight = 39;
// The symbol box of land units.
constexpr int kBoxX = 17, kBoxY = 13, kBoxW = 26, kBoxH = 18;

// Shifts cell coordinates by the counter's corner (ox, oy), so the symbol code can use the same
// numbers wherever the cell lies. The surface is held by reference and has to outlive the pen.
struct Pen {
  Surface& s;
  int ox, oy;
  Rgb ink;
  void Line(double x1, double y1, double x2, double y2, double w = 1.4) const {
    ThickLine(s, {ox + x1, oy + y1}, {ox + x2, oy + y2}, w, ink);
  }
  void Poly(std::vector<PointF> pts) const {
    for (PointF& p : pts) {
      p.x += ox;
      p.y += oy;
    }
    FillPolygon(s, pts, ink);
  }
  void Ellipse(double cx, double cy, double rx, double ry) const {
    FillEllipse(s, ox + cx, oy + cy, rx, ry, ink);
  }
  // inside has to match what lies behind, since the hole is painted, not left open. Anything drawn
  // earlier within the ring is lost.
  void Ring(double cx, double cy, double rx, double ry, double w, Rgb inside) const {
    FillEllipse(s, ox + cx, oy + cy, rx, ry, ink);
    FillEllipse(s, ox + cx, oy + cy, rx - w, ry - w, inside);
  }
};

// Fills the box and so must come before the marks inside it. The frame is two pixels thick, one on
// the box's edge and one outside: 26 x 18 at (17, 13), then 28 x 20 at (16, 12).
void Box(const Pen& p, Rgb fill) {
  FillRect(p.s, p.ox + kBoxX, p.oy + kBoxY, kBoxW, kBoxH, fill);
  for (int k = 0; k < 2; ++k)
    FrameRect(p.s, p.ox + kBoxX - k, p.oy + kBoxY - k, kBoxW + 2 * k, kBoxH + 2 * k, p.ink);
}

void Cross(const Pen& p) {
  p.Line(kBoxX + 1, kBoxY + 1, kBoxX + kBoxW - 2, kBoxY + kBoxH - 2);
  p.Line(kBoxX + 1, kBoxY + kBoxH - 2, kBoxX + kBoxW - 2, kBoxY + 1);
}

void Slash(const Pen& p) {
  p.Line(kBoxX + 1, kBoxY + kBoxH - 2, kBoxX + kBoxW - 2, kBoxY + 1);
}

// Centred on (30, 22). scale shrinks the radii but not the 1.5-pixel line: 0.75 gives radii of
// 6.75 and 3.9.
void Oval(const Pen& p, double scale, Rgb fill) {
  const double cx = kBoxX + kBoxW / 2.0, cy = kBoxY + kBoxH / 2.0;
  p.Ring(cx, cy, 9 * scale, 5.2 * scale, 1.5, fill);
}

void CentreDot(const Pen& p, double r) {
  p.Ellipse(kBoxX + kBoxW / 2.0, kBoxY + kBoxH / 2.0, r, r);
}

// Sits low in the box, at y = 26.5 with centres at x = 25 and 34. The filled hubs blank any line
// beneath, which is why Symbol draws them last.
void Wheels(const Pen& p, Rgb fill) {
  const double y = kBoxY + kBoxH - 4.5;
  p.Ring(kBoxX + 8, y, 2.4, 2.4, 1.1, fill);
  p.Ring(kBoxX + kBoxW - 9, y, 2.4, 2.4, 1.1, fill);
}

// Aircraft seen from above, nose to the right.
void Aircraft(const Pen& p, int kind) {
  // Symbol passes kind 0 for fighters, 1 for tactical bombers, 2 for level bombers, 3 for air
  // transports and 4 for fighter-bombers. The centre is the same as that of the land units' box.
  const double cx = 30, cy = 22;
  // Measured from the centre to one wing tip, so 11.5 reaches from y = 10.5 to 33.5, inside the
  // chit that starts at y = 9.
  const double span = kind == 2 ? 11.5 : (kind == 3 ? 11 : 10);
  const double len = kind == 2 ? 13 : (kind == 3 ? 12.5 : 10);
  // fuselage
  p.Poly({{cx - len, cy - 1.2},
          {cx + len - 2, cy - 1.8},
          {cx + len, cy},
          {cx + len - 2, cy + 1.8},
          {cx - len, cy + 1.2}});
  if (kind == 3) p.Ellipse(cx, cy, len * 0.7, 2.6);
  // wings, swept a little back
  p.Poly({{cx + 3, cy - 1},
          {cx - 1, cy - span},
          {cx - 4, cy - span},
          {cx - 3, cy - 1},
          {cx - 3, cy + 1},
          {cx - 4, cy + span},
          {cx - 1, cy + span},
          {cx + 3, cy + 1}});
  // tail plane
  p.Poly({{cx - len + 3, cy},
          {cx - len, cy - 5},
          {cx - len - 1.5, cy - 5},
          {cx - len - 1, cy},
          {cx - len - 1.5, cy + 5},
          {cx - len, cy + 5}});
  // engines on the wings
  if (kind == 1 || kind == 3) {
    for (int k = -1; k <= 1; k += 2) p.Ellipse(cx + 2, cy + k * 5.5, 2.6, 1.3);
  } else if (kind == 2) {
    // The outer engines sit further back to follow the swept wing: the x offset is 0.9 at 4 pixels
    // out and 0.15 at 9.
    for (int k : {-9, -4, 4, 9}) p.Ellipse(cx + 1.5 - std::abs(k) * 0.15, cy + k, 2.4, 1.2);
  }
  if (kind == 4) {  // bombs under the wings
    for (int k = -1; k <= 1; k += 2) p.Ellipse(cx - 1, cy + k * 6.5, 2.2, 0.9);
  }
}

// Ships seen from the side, bow to the right; waterline at y = 30.
void Ship(const Pen& p, int kind, Rgb under) {
  // Heights are subtracted from this because y grows downwards; wl - 7 is seven pixels above the
  // water. Changing it moves hull and superstructure together.
  const double wl = 29.5;
  switch (kind) {
    case 0:  // destroyer
      p.Poly({{15, wl - 3}, {45, wl - 3.5}, {42, wl}, {17, wl}});
      p.Poly({{26, wl - 3}, {26, wl - 7}, {31, wl - 7}, {31, wl - 3}});
      p.Line(33.5, wl - 3, 33.5, wl - 9, 2.2);
      p.Line(22, wl - 3, 22, wl - 8, 2.0);
      p.Line(38, wl - 3.5, 41, wl - 5, 1.2);
      break;
    case 1:  // cruiser
      p.Poly({{14, wl - 4}, {46, wl - 4.5}, {43, wl}, {16, wl}});
      p.Poly({{24, wl - 4}, {24, wl - 9}, {33, wl - 9}, {33, wl - 4}});
      p.Line(28, wl - 9, 28, wl - 15, 1.2);
      p.Line(35.5, wl - 4, 35.5, wl - 11, 2.6);
      for (double x : {19.0, 40.0})
        p.Poly({{x - 2.5, wl - 4}, {x - 2, wl - 6.5}, {x + 2.5, wl - 6.5}, {x + 3, wl - 4}});
      break;
    case 2:  // battleship
      p.Poly({{13, wl - 5}, {47, wl - 5.5}, {44, wl}, {15, wl}});
      p.Poly({{23, wl - 5}, {25, wl - 12}, {31, wl - 12}, {33, wl - 5}});
      p.Line(28, wl - 12, 28, wl - 17, 1.2);
      p.Line(35, wl - 5, 35, wl - 11, 3.0);
      for (double x : {16.5, 20.5, 39.0, 43.0})
        p.Poly({{x - 2.5, wl - 5}, {x - 2, wl - 7.5}, {x + 2, wl - 7.5}, {x + 2.5, wl - 5}});
      break;
    case 3:  // carrier: flat deck, island to starboard
      p.Poly({{13, wl - 6}, {47, wl - 6}, {44, wl}, {16, wl}});
      p.Poly({{34, wl - 6}, {34, wl - 11}, {39, wl - 11}, {39, wl - 6}});
      p.Line(36.5, wl - 11, 36.5, wl - 15, 1.2);
      break;
    case 4:  // submarine, half awash
      p.Poly({{14, wl - 1.5}, {44, wl - 2}, {47, wl}, {44, wl + 2}, {16, wl + 2}});
      p.Poly({{27, wl - 1.5}, {28, wl - 7}, {33, wl - 7}, {34, wl - 1.5}});
      p.Line(30, wl - 7, 30, wl - 10, 1.0);
      break;
    default:  // naval transport: freighter with masts and cargo
      p.Poly({{14, wl - 5}, {46, wl - 6}, {43, wl}, {16, wl}});
      p.Poly({{34, wl - 5.5}, {34, wl - 10}, {40, wl - 10}, {40, wl - 5.5}});
      p.Line(37, wl - 10, 37, wl - 13, 2.0);
      p.Line(21, wl - 5, 21, wl - 14, 1.0);
      p.Line(28, wl - 5, 28, wl - 14, 1.0);
      for (double x : {18.5, 24.5})
        FillRect(p.s, p.ox + static_cast<int>(x), p.oy + static_cast<int>(wl - 8), 4, 3, under);
      break;
  }
  // A line of water under the hull.
  for (int x = 14; x < 47; x += 3)
    Put(p.s, p.ox + x, p.oy + static_cast<int>(wl) + 3, Mix(p.ink, under, 0.5));
}

// Boxed symbols start with Box, while aircraft and ships are drawn straight on the chit. body is
// the chit's colour, passed on as the fill of hollow shapes so they look open. An unlisted symbol
// ends as an empty box.
void Symbol(const Pen& p, int symbol, Rgb body) {
  switch (symbol) {
    case kCounterInfantry:
      Box(p, body);
      Cross(p);
      break;
    case kCounterMountainInfantry:
      Box(p, body);
      Cross(p);
      p.Poly({{kBoxX + kBoxW / 2.0 - 4, kBoxY + kBoxH - 1.0},
              {kBoxX + kBoxW / 2.0, kBoxY + kBoxH - 6.0},
              {kBoxX + kBoxW / 2.0 + 4, kBoxY + kBoxH - 1.0}});
      break;
    case kCounterParatroops: {
      Box(p, body);
      Cross(p);
      double cx = kBoxX + kBoxW / 2.0;
      // Two half circles of radius 3, centred 3 pixels either side of the middle, so they meet
      // there like a pair of canopies. Subtracting the sine bows them upwards.
      for (int k = -1; k <= 1; k += 2) {
        for (int a = 0; a <= 180; a += 10) {
          double t = a * M_PI / 180;
          Put(p.s, p.ox + static_cast<int>(cx + k * 3 + std::cos(t) * 3),
              p.oy + static_cast<int>(kBoxY + 4 - std::sin(t) * 2.5), p.ink);
        }
      }
      break;
    }
    case kCounterEngineers:
      Box(p, body);
      p.Line(kBoxX + 5, kBoxY + 7, kBoxX + kBoxW - 6, kBoxY + 7, 1.6);
      for (double x : {kBoxX + 5.0, kBoxX + kBoxW / 2.0 - 0.5, kBoxX + kBoxW - 6.0})
        p.Line(x, kBoxY + 7, x, kBoxY + 12, 1.6);
      break;
    case kCounterRecon:
      Box(p, body);
      Slash(p);
      break;
    case kCounterCavalry:
      Box(p, body);
      Slash(p);
      // The slash runs from bottom left to top right, which leaves this corner free for the dot.
      p.Ellipse(kBoxX + 6, kBoxY + 5, 1.5, 1.5);
      break;
    case kCounterLightTank:
      Box(p, body);
      Oval(p, 0.75, body);
      break;
    case kCounterMediumTank:
      Box(p, body);
      Oval(p, 1.0, body);
      break;
    case kCounterHeavyTank:
      Box(p, body);
      Oval(p, 1.0, body);
      // The smaller oval must follow the larger, whose fill would erase it. Its radii of 5.58 and
      // 3.22 fit the opening of 7.5 and 3.7.
      Oval(p, 0.62, body);
      break;
    case kCounterAntiTank:
      Box(p, body);
      p.Line(kBoxX + 1, kBoxY + kBoxH - 2, kBoxX + kBoxW / 2.0, kBoxY + 1);
      p.Line(kBoxX + kBoxW / 2.0, kBoxY + 1, kBoxX + kBoxW - 2, kBoxY + kBoxH - 2);
      break;
    case kCounterAssaultGun:
      Box(p, body);
      Oval(p, 1.0, body);
      CentreDot(p, 2.2);
      break;
    case kCounterArtillery:
      Box(p, body);
      CentreDot(p, 3.2);
      break;
    case kCounterRocketArtillery:
      Box(p, body);
      CentreDot(p, 2.6);
      for (int k = -1; k <= 1; k += 2) {
        double x = kBoxX + kBoxW / 2.0 + k * 7;
        p.Line(x - 2, kBoxY + 8, x, kBoxY + 4, 1.2);
        p.Line(x, kBoxY + 4, x + 2, kBoxY + 8, 1.2);
      }
      break;
    case kCounterAntiAircraft: {
      Box(p, body);
      CentreDot(p, 2.2);
      double cx = kBoxX + kBoxW / 2.0;
      // Four degrees on a radius of at most 13 is about 0.9 of a pixel, so single dots close up
      // into an unbroken arch.
      for (int a = 0; a <= 180; a += 4) {
        double t = a * M_PI / 180;
        Put(p.s, p.ox + static_cast<int>(cx + std::cos(t) * 10),
            p.oy + static_cast<int>(kBoxY + kBoxH - 2 - std::sin(t) * 13), p.ink);
      }
      break;
    }
    case kCounterFortification:
      Box(p, body);
      FillRect(p.s, p.ox + kBoxX + 4, p.oy + kBoxY + 8, kBoxW - 8, 7, p.ink);
      // Five blocks, at x = 21, 25, 29, 33 and 37; the last ends flush with the wall's right end,
      // at x = 38.
      for (int x = kBoxX + 4; x < kBoxX + kBoxW - 5; x += 4)
        FillRect(p.s, p.ox + x, p.oy + kBoxY + 5, 2, 3, p.ink);
      break;
    case kCounterSupply:
      Box(p, body);
      p.Line(kBoxX + 1, kBoxY + kBoxH - 6, kBoxX + kBoxW - 2, kBoxY + kBoxH - 6, 1.6);
      break;
    case kCounterFactory:
      Box(p, body);
      // Runs up the left wall, over three sloping roof bays and up a chimney at the right, then
      // closes along the floor.
      p.Poly({{kBoxX + 3.0, kBoxY + kBoxH - 2.0},
              {kBoxX + 3.0, kBoxY + 9.0},
              {kBoxX + 8.0, kBoxY + 6.0},
              {kBoxX + 8.0, kBoxY + 9.0},
              {kBoxX + 13.0, kBoxY + 6.0},
              {kBoxX + 13.0, kBoxY + 9.0},
              {kBoxX + 18.0, kBoxY + 6.0},
              {kBoxX + 18.0, kBoxY + 2.0},
              {kBoxX + 21.0, kBoxY + 2.0},
              {kBoxX + 21.0, kBoxY + kBoxH - 2.0}});
      break;
    case kCounterTruck:
      Box(p, body);
      p.Line(kBoxX + 4, kBoxY + 8, kBoxX + kBoxW - 5, kBoxY + 8, 1.6);
      Wheels(p, body);
      break;
    case kCounterMotorisedInfantry:
      Box(p, body);
      Cross(p);
      Wheels(p, body);
      break;
    case kCounterHeadquarters:
      Box(p, body);
      // The staff runs 8 pixels below the box at x = 16, left of the strength figure that starts
      // at x = 22.
      p.Line(kBoxX - 1, kBoxY, kBoxX - 1, kBoxY + kBoxH + 8, 1.6);
      Text(p.s, p.ox + kBoxX + 5, p.oy + kBoxY + 3, "HQ", p.ink, 10, true, false);
      break;
    case kCounterMinefield:
      Box(p, body);
      p.Line(kBoxX + 2, kBoxY + kBoxH / 2.0 + 3, kBoxX + kBoxW - 3, kBoxY + kBoxH / 2.0 + 3, 1.0);
      for (int k = 0; k < 4; ++k)
        p.Ring(kBoxX + 5 + k * 5.3, kBoxY + kBoxH / 2.0, 2.0, 2.0, 1.0, body);
      break;
    case kCounterFighter:
      Aircraft(p, 0);
      break;
    case kCounterTacticalBomber:
      Aircraft(p, 1);
      break;
    case kCounterLevelBomber:
      Aircraft(p, 2);
      break;
    case kCounterAirTransport:
      Aircraft(p, 3);
      break;
    case kCounterFighterBomber:
      Aircraft(p, 4);
      break;
    case kCounterDestroyer:
      Ship(p, 0, body);
      break;
    case kCounterCruiser:
      Ship(p, 1, body);
      break;
    case kCounterBattleship:
      Ship(p, 2, body);
      break;
    case kCounterCarrier:
      Ship(p, 3, body);
      break;
    case kCounterSubmarine:
      Ship(p, 4, body);
      break;
    case kCounterNavalTransport:
      // Kind 5 has no case of its own in Ship and takes the default branch.
      Ship(p, 5, body);
      break;
    default:
      Box(p, body);
      break;
  }
}

}  // namespace

// Paints from back to front: shadow, border, body, bevel, then the symbol. It leaves the rest of
// the cell as it was, so the background is up to the caller.
void DrawCounter(Surface& canvas, int ox, int oy, int symbol, Rgb body, Rgb ink) {
  // Drop shadow, border, bevel.
  FillRect(canvas, ox + kLeft + 2, oy + kTop + 2, kWidth, kHeight, MakeRgb(24, 22, 20));
  FillRect(canvas, ox + kLeft, oy + kTop, kWidth, kHeight, Scale(body, 0.55));
  // One pixel smaller on each side, so the darker rectangle under it stays visible as a border.
  FillRect(canvas, ox + kLeft + 1, oy + kTop + 1, kWidth - 2, kHeight - 2, body);
  for (int x = kLeft + 1; x < kLeft + kWidth - 1; ++x)
    Put(canvas, ox + x, oy + kTop + 1, Mix(body, kWhite, 0.4));
  for (int y = kTop + 1; y < kTop + kHeight - 1; ++y)
    Put(canvas, ox + kLeft + 1, oy + y, Mix(body, kWhite, 0.3));
  // Starts one pixel further in than the highlights, so the lower left corner keeps its light
  // pixel; the right edge spares the upper right one the same way.
  for (int x = kLeft + 2; x < kLeft + kWidth - 1; ++x)
    Put(canvas, ox + x, oy + kTop + kHeight - 2, Scale(body, 0.75));
  for (int y = kTop + 2; y < kTop + kHeight - 1; ++y)
    Put(canvas, ox + kLeft + kWidth - 2, oy + y, Scale(body, 0.75));
  Pen pen{canvas, ox, oy, ink};
  Symbol(pen, symbol, body);
}

void DrawEmptySlot(Surface& canvas, int ox, int oy) {
  // The whole cell is opaque: the panels copy counters without their mask, and an empty
  // slot must not show as a black box.
  FillRect(canvas, ox, oy, kUnitIconWidth, kUnitIconHeight, kEmptySlotGround);
  // The same rectangle as a chit, so filled and empty slots line up.
  FrameRect(canvas, ox + kLeft, oy + kTop, kWidth, kHeight, kEmptySlotOutline);
}

}  // namespace sample::art
