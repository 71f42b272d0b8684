/*
 * Paints scenery straight into a caller's Surface, each call covering what was there before.
 * Backgrounds therefore come first: Sky overwrites whole rows, Hills fills from its ridge to the
 * bottom edge, and the silhouettes go on top. The silhouettes are built from overlapping shapes in
 * one flat colour, so their seams do not show. Their offsets are in units of the scale k from the
 * anchor (x, y), and since y grows downwards, negative offsets point up.
 */
#include "sample/art/scene_art.h"

#include <algorithm>
#include <cmath>

namespace sample::art {

void Panel(Surface& s, int x, int y, int w, int h, Rgb base, uint32_t seed) {
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i) {
      double n = Noise2(seed, i, j, 24.0) - 0.5;
      // Smooth noise mottles the brightness, and every fifth pixel of a row gains a further 0.02.
      // The pattern shifts from row to row, which gives a slanted grain: columns 0, 5, 10 for j =
      // 0, but 2, 7, 12 for j = 1.
      double v = 1.0 + n * 0.18 + ((j * 3 + i) % 5 == 0 ? 0.02 : 0.0);
      Put(s, i, j, Scale(base, v));
    }
  Rgb light = Mix(base, kWhite, 0.35), dark = Scale(base, 0.35);
  // Three nested one-pixel rings. The outer two are light at top and left and dark at bottom and
  // right, which looks raised; the third swaps the colours and reads as a groove. The columns are
  // drawn after the rows, so they decide the corner pixels.
  for (int k = 0; k < 3; ++k) {
    for (int i = x + k; i < x + w - k; ++i) {
      Put(s, i, y + k, k == 2 ? dark : light);
      Put(s, i, y + h - 1 - k, k == 2 ? light : dark);
    }
    for (int j = y + k; j < y + h - k; ++j) {
      Put(s, x + k, j, k == 2 ? dark : light);
      Put(s, x + w - 1 - k, j, k == 2 ? light : dark);
    }
  }
  const int inset = 7;
  // The extra -1 on the far side leaves the same seven pixels outside each rivet centre. The dark
  // disc sits half a pixel lower and further right than the lighter one, so it shows as a shadow
  // opposite the highlight.
  for (int cx : {x + inset, x + w - inset - 1})
    for (int cy : {y + inset, y + h - inset - 1}) {
      FillEllipse(s, cx + 0.5, cy + 0.5, 2.5, 2.5, dark);
      FillEllipse(s, cx, cy, 2.0, 2.0, Mix(base, kWhite, 0.25));
      Put(s, cx - 1, cy - 1, Mix(base, kWhite, 0.6));
    }
}

// Dark edges at top and left with light ones at bottom and right reverse the outer ring of Panel,
// which makes the area look sunken.
void Inset(Surface& s, int x, int y, int w, int h, Rgb inside) {
  FillRect(s, x, y, w, h, inside);
  for (int i = x; i < x + w; ++i) {
    Put(s, i, y, MakeRgb(20, 20, 16));
    Put(s, i, y + h - 1, MakeRgb(150, 150, 130));
  }
  for (int j = y; j < y + h; ++j) {
    Put(s, x, j, MakeRgb(20, 20, 16));
    Put(s, x + w - 1, j, MakeRgb(150, 150, 130));
  }
}

void Sky(Surface& s, int y0, int y1, Rgb top, Rgb horizon) {
  for (int y = y0; y < y1; ++y) {
    // t runs from 0 on row y0 to 1 on row y1 - 1; the lower bound of 1 avoids dividing by zero for
    // a band of one row. Rows are written directly, not through Put, so the band has to lie inside
    // the surface.
    double t = static_cast<double>(y - y0) / std::max(1, y1 - y0 - 1);
    for (int x = 0; x < s.Width(); ++x) {
      // A little dither keeps the gradient smooth in a 256-colour picture.
      double d = ((x * 7 + y * 13) % 5 - 2) * 0.006;
      // Squaring t holds the top colour longer: halfway down only a quarter of the horizon colour
      // is mixed in. The dither adds between -0.012 and 0.012, so the clamp is needed at both
      // ends.
      s.Row(y)[x] = Mix(top, horizon, std::clamp(t * t + d, 0.0, 1.0));
    }
  }
}

void Hills(Surface& s, double baseY, double amplitude, uint32_t seed, Rgb c) {
  for (int x = 0; x < s.Width(); ++x) {
    // A noise value of 0.5 puts the ridge exactly at baseY; higher values lift it, since a smaller
    // y is further up.
    double h = baseY - (Noise2(seed, x, 0, 90.0) - 0.5) * 2 * amplitude;
    // Ridges above the picture start at row 0 instead of a negative row, and a ridge below the
    // bottom edge draws nothing in that column.
    for (int y = std::max(0, static_cast<int>(h)); y < s.Height(); ++y) s.Row(y)[x] = c;
  }
}

void TankSilhouette(Surface& s, double x, double y, double k, Rgb c) {
  // Tracks, hull, turret and gun, facing right.
  FillPolygon(s,
              {{x - 22 * k, y - 7 * k},
               {x + 22 * k, y - 7 * k},
               {x + 25 * k, y - 2 * k},
               {x + 21 * k, y},
               {x - 21 * k, y},
               {x - 25 * k, y - 3 * k}},
              c);
  FillPolygon(s,
              {{x - 20 * k, y - 7 * k},
               {x - 16 * k, y - 14 * k},
               {x + 18 * k, y - 14 * k},
               {x + 23 * k, y - 7 * k}},
              c);
  FillPolygon(s,
              {{x - 10 * k, y - 14 * k},
               {x - 7 * k, y - 21 * k},
               {x + 8 * k, y - 21 * k},
               {x + 11 * k, y - 14 * k}},
              c);
  // The gun reaches furthest right, to 36 units, while the tracks end at 25, so a tank needs more
  // room in front than behind.
  ThickLine(s, {x + 8 * k, y - 18 * k}, {x + 36 * k, y - 19 * k}, 2.4 * k, c);
  ThickLine(s, {x - 2 * k, y - 21 * k}, {x - 2 * k, y - 25 * k}, 1.5 * k, c);
}

void PlaneSilhouette(Surface& s, double x, double y, double k, Rgb c, bool bomber) {
  // Seen from below and behind at a slant: wings, fuselage, tail, facing right.
  double span = bomber ? 34 : 22;
  FillPolygon(s,
              {{x - 20 * k, y - 1.5 * k},
               {x + 16 * k, y - 2.5 * k},
               {x + 20 * k, y},
               {x + 16 * k, y + 2.5 * k},
               {x - 20 * k, y + 1.5 * k}},
              c);
  // Both wings in one polygon, with 0.45 of the span above the fuselage and 0.55 below for the
  // slanted view. A bomber gets 15.3 and 18.7 units, the smaller plane 9.9 and 12.1.
  FillPolygon(s,
              {{x + 4 * k, y},
               {x - 4 * k, y - span * 0.45 * k},
               {x - 8 * k, y - span * 0.45 * k},
               {x - 3 * k, y},
               {x - 8 * k, y + span * 0.55 * k},
               {x - 4 * k, y + span * 0.55 * k}},
              c);
  FillPolygon(s,
              {{x - 16 * k, y},
               {x - 20 * k, y - 7 * k},
               {x - 22 * k, y - 7 * k},
               {x - 21 * k, y},
               {x - 22 * k, y + 6 * k},
               {x - 20 * k, y + 6 * k}},
              c);
  if (bomber) {
    // One engine on each wing, 8 units either side of the fuselage line.
    for (int e : {-1, 1}) FillEllipse(s, x + 1 * k, y + e * 8 * k, 4 * k, 1.8 * k, c);
  }
}

void ShipSilhouette(Surface& s, double x, double y, double k, Rgb c, bool carrier) {
  if (carrier) {
    FillPolygon(
        s, {{x - 60 * k, y - 10 * k}, {x + 62 * k, y - 10 * k}, {x + 54 * k, y}, {x - 52 * k, y}},
        c);
    // FillRect takes whole pixels, so the island is truncated while the polygons keep their
    // fractions; at k = 0.5 it is 6 x 6.
    FillRect(s, static_cast<int>(x + 18 * k), static_cast<int>(y - 22 * k),
             static_cast<int>(12 * k), static_cast<int>(12 * k), c);
    ThickLine(s, {x + 24 * k, y - 22 * k}, {x + 24 * k, y - 32 * k}, 1.5 * k, c);
    return;
  }
  FillPolygon(
      s, {{x - 50 * k, y - 8 * k}, {x + 54 * k, y - 9 * k}, {x + 46 * k, y}, {x - 46 * k, y}}, c);
  FillPolygon(s,
              {{x - 14 * k, y - 8 * k},
               {x - 10 * k, y - 20 * k},
               {x + 6 * k, y - 20 * k},
               {x + 10 * k, y - 8 * k}},
              c);
  ThickLine(s, {x - 2 * k, y - 20 * k}, {x - 2 * k, y - 34 * k}, 1.6 * k, c);
  ThickLine(s, {x + 16 * k, y - 8 * k}, {x + 16 * k, y - 22 * k}, 5 * k, c);
  // Gun houses, two towards each end. Their feet at 8 units lie on or inside the hull, whose deck
  // rises from 8 units at the left to 9 at the right, so no gap opens.
  for (double gx : {-36.0, -27.0, 30.0, 40.0})
    FillPolygon(s,
                {{x + (gx - 4) * k, y - 8 * k},
                 {x + (gx - 3) * k, y - 12 * k},
                 {x + (gx + 3) * k, y - 12 * k},
                 {x + (gx + 4) * k, y - 8 * k}},
                c);
}

void SoldierSilhouette(Surface& s, double x, double y, double k, Rgb c) {
  FillEllipse(s, x, y - 34 * k, 3.2 * k, 3.2 * k, c);  // head
  // Wider and flatter than the head, so it sticks out on both sides as a brim. Its top, 38 units
  // above the feet, is the full height of the figure.
  FillEllipse(s, x, y - 36 * k, 4.4 * k, 2.0 * k, c);  // helmet
  FillPolygon(s,
              {{x - 4 * k, y - 31 * k},
               {x + 4 * k, y - 31 * k},
               {x + 5 * k, y - 16 * k},
               {x - 4 * k, y - 16 * k}},
              c);
  ThickLine(s, {x - 2 * k, y - 16 * k}, {x - 6 * k, y}, 3.2 * k, c);  // legs
  ThickLine(s, {x + 2 * k, y - 16 * k}, {x + 7 * k, y}, 3.2 * k, c);
  ThickLine(s, {x + 3 * k, y - 28 * k}, {x + 10 * k, y - 22 * k}, 2.4 * k, c);  // arm
  ThickLine(s, {x - 6 * k, y - 30 * k}, {x + 18 * k, y - 20 * k}, 1.6 * k, c);  // rifle
}

void HexGrid(Surface& s, int x0, int y0, int w, int h, double r, Rgb c) {
  const double colStep = r * 1.5, rowStep = r * std::sqrt(3.0);
  // Starting at -1 and running past the far edges supplies the neighbours whose sides border the
  // rectangle; the clip cuts off the overhang. In column -1, col % 2 is -1, which still counts as
  // odd and gets the half-row shift.
  for (int col = -1; col * colStep < w + r; ++col) {
    for (int row = -1; row * rowStep < h + r; ++row) {
      double cx = x0 + col * colStep, cy = y0 + row * rowStep + ((col % 2) ? rowStep / 2 : 0);
      // Draws only the upper right, lower right and bottom sides. The other three come from the
      // hexagons above and to the left, so shared sides are not drawn twice.
      for (int k = 0; k < 3; ++k) {
        double a0 = k * M_PI / 3 - M_PI / 3, a1 = a0 + M_PI / 3;
        ThinLine(s, static_cast<int>(cx + std::cos(a0) * r),
                 static_cast<int>(cy + std::sin(a0) * r), static_cast<int>(cx + std::cos(a1) * r),
                 static_cast<int>(cy + std::sin(a1) * r), c, Clip{x0, y0, x0 + w, y0 + h});
      }
    }
  }
}

}  // namespace sample::art
