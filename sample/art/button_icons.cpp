// The icons of the command bar, one per button, drawn in a 36 x 24 cell.
#include <cmath>

#include "sample/art/button_art.h"

namespace sample::art {

namespace {

// Draws in coordinates local to a 36 x 24 cell and adds the corner itself, so the same icon code
// can be run twice at different places and in different inks. It holds the surface by reference,
// so the surface must outlive it.
struct IconPen {
  Surface& s;
  double x, y;  // cell corner
  Rgb ink;
  void Line(double x1, double y1, double x2, double y2, double w = 2.0) const {
    ThickLine(s, {x + x1, y + y1}, {x + x2, y + y2}, w, ink);
  }
  // The points arrive by value because they are shifted in place; the caller's list stays in cell
  // coordinates.
  void Poly(std::vector<PointF> p) const {
    for (PointF& q : p) q = {q.x + x, q.y + y};
    FillPolygon(s, p, ink);
  }
  void Disc(double cx, double cy, double r) const { FillEllipse(s, x + cx, y + cy, r, r, ink); }
  // A filled disc with a smaller disc of the inside colour over it. This erases whatever was drawn
  // there before, so details within a ring must be drawn after it.
  void Ring(double cx, double cy, double r, Rgb inside) const {
    FillEllipse(s, x + cx, y + cy, r, r, ink);
    FillEllipse(s, x + cx, y + cy, r - 1.6, r - 1.6, inside);
  }
  void Rect(double x0, double y0, double w, double h) const {
    FillRect(s, static_cast<int>(x + x0), static_cast<int>(y + y0), static_cast<int>(w),
             static_cast<int>(h), ink);
  }
  // Joins 25 points by 24 short strokes. Angles are radians, and because y grows downwards they
  // run clockwise on screen: M_PI / 2 is the bottom. The points stay in cell coordinates, since
  // Line adds the corner.
  void Arc(double cx, double cy, double r, double a0, double a1, double w = 2.0) const {
    PointF prev{};
    for (int i = 0; i <= 24; ++i) {
      double a = a0 + (a1 - a0) * i / 24.0;
      PointF p = {cx + std::cos(a) * r, cy + std::sin(a) * r};
      if (i > 0) Line(prev.x, prev.y, p.x, p.y, w);
      prev = p;
    }
  }
  // Centres on x = 18 and places the top from the type size: size 16 starts at row 2, size 13 at
  // row 4.
  void Label(std::string_view t, int size) const {
    TextCentred(s, static_cast<int>(x) + 18, static_cast<int>(y) + 12 - size / 2 - 2, t, ink, size,
                true);
  }
};

// The first corner is at angle 0, so corners point left and right while the top and bottom are
// flat. The 0.85 squeezes the height and leaves the width alone.
void Hex(const IconPen& p, double cx, double cy, double r, double w) {
  for (int k = 0; k < 6; ++k) {
    double a0 = k * M_PI / 3, a1 = (k + 1) * M_PI / 3;
    p.Line(cx + std::cos(a0) * r, cy + std::sin(a0) * r * 0.85, cx + std::cos(a1) * r,
           cy + std::sin(a1) * r * 0.85, w);
  }
}

// Numbers without a case of their own, 21 to 24 among them, fall to the rivets. plate must be the
// colour already behind the icon, since holes are made by painting it over the ink.
void Icon(const IconPen& p, int b, Rgb plate) {
  switch (b) {
    case 1:  // undo: an arrow curving back
      p.Arc(19, 13, 6, -M_PI * 0.9, M_PI * 0.6);
      p.Poly({{8, 9}, {15, 6}, {14, 13}});
      break;
    case 2:  // mount: a lorry
      p.Rect(8, 8, 13, 8);
      p.Poly({{21, 10}, {26, 10}, {28, 13}, {28, 16}, {21, 16}});
      p.Ring(12, 17, 2.6, plate);
      p.Ring(24, 17, 2.6, plate);
      break;
    case 3:  // embark: an anchor
      p.Line(18, 5, 18, 19);
      p.Line(13, 8, 23, 8);
      p.Arc(18, 12, 7, M_PI * 0.15, M_PI * 0.85);
      p.Ring(18, 4, 2, plate);
      break;
    case 4:  // upgrade: an arrow up over a bar
      p.Poly({{18, 3}, {25, 11}, {21, 11}, {21, 16}, {15, 16}, {15, 11}, {11, 11}});
      p.Rect(11, 18, 14, 2);
      break;
    case 5:  // air or ground layer: an aircraft
      p.Line(8, 12, 28, 12, 2.4);
      p.Poly({{20, 11}, {15, 3}, {13, 3}, {15, 12}, {13, 21}, {15, 21}, {20, 13}});
      p.Poly({{10, 12}, {8, 7}, {7, 7}, {7, 17}, {8, 17}});
      break;
    case 6:
      Hex(p, 18, 12, 8, 2.0);
      p.Disc(18, 12, 2);
      break;  // terrain only
    case 7:   // disband
      p.Line(11, 5, 25, 19, 3);
      p.Line(25, 5, 11, 19, 3);
      break;
    case 8:
      p.Label("Ab", 13);
      break;   // rename
    case 9: {  // elite replacements: a star and a plus
      std::vector<PointF> st;
      for (int i = 0; i < 10; ++i) {
        // Ten points 36 degrees apart, alternating radius 7 and 3 and starting straight up, give a
        // five-pointed star.
        double a = -M_PI / 2 + i * M_PI / 5, r = (i % 2) ? 3 : 7;
        st.push_back({14 + std::cos(a) * r, 12 + std::sin(a) * r});
      }
      p.Poly(st);
      p.Line(26, 8, 26, 16);
      p.Line(22, 12, 30, 12);
      break;
    }
    case 10:  // supply: a crate
      p.Rect(10, 5, 16, 14);
      // Hollows the crate, leaving walls 2 pixels thick; the diagonals come afterwards or they
      // would be wiped out.
      FillRect(p.s, static_cast<int>(p.x) + 12, static_cast<int>(p.y) + 7, 12, 10, plate);
      p.Line(12, 7, 24, 17, 1.6);
      p.Line(24, 7, 12, 17, 1.6);
      break;
    case 11:  // replacements
      p.Line(18, 4, 18, 20, 4);
      p.Line(10, 12, 26, 12, 4);
      break;
    case 12:  // save: a disk
      p.Rect(10, 4, 16, 16);
      FillRect(p.s, static_cast<int>(p.x) + 13, static_cast<int>(p.y) + 5, 10, 6, plate);
      FillRect(p.s, static_cast<int>(p.x) + 13, static_cast<int>(p.y) + 14, 10, 5,
               MakeRgb(200, 200, 190));
      break;
    case 13:
      p.Poly({{13, 5}, {24, 12}, {13, 19}});
      break;  // next unit
    case 14:
      p.Label("abc", 11);
      break;  // place names
    case 15:  // unit information
      p.Ring(18, 12, 8, plate);
      p.Rect(17, 10, 2.5, 7);
      p.Disc(18.2, 7, 1.4);
      break;
    case 16:  // strategic view: a small map
      p.Rect(8, 5, 20, 14);
      FillRect(p.s, static_cast<int>(p.x) + 9, static_cast<int>(p.y) + 6, 18, 12,
               MakeRgb(70, 110, 170));
      // This shape has its own colour rather than the pen's ink, so it bypasses Poly and the cell
      // corner has to be added by hand.
      FillPolygon(p.s,
                  {{p.x + 11, p.y + 8},
                   {p.x + 19, p.y + 7},
                   {p.x + 22, p.y + 12},
                   {p.x + 15, p.y + 16},
                   {p.x + 11, p.y + 13}},
                  MakeRgb(200, 190, 120));
      break;
    case 17:  // force review: a list
      for (int k = 0; k < 4; ++k) {
        p.Disc(11, 6 + k * 4, 1.2);
        p.Line(14, 6 + k * 4, 26, 6 + k * 4, 1.6);
      }
      break;
    case 18:  // casualties: a grave cross
      p.Line(18, 4, 18, 20, 3);
      p.Line(12, 9, 24, 9, 3);
      p.Line(10, 20, 26, 20, 1.5);
      break;
    case 19:  // deployment: a flag and a down arrow
      p.Line(11, 4, 11, 20, 1.6);
      p.Poly({{11, 4}, {20, 7}, {11, 10}});
      p.Poly({{21, 13}, {28, 13}, {24.5, 19}});
      p.Line(24.5, 8, 24.5, 14, 2);
      break;
    case 20:
      p.Label("$", 16);
      break;  // purchase
    case 25:  // end turn: an hourglass
      p.Rect(11, 3, 14, 2);
      p.Rect(11, 19, 14, 2);
      p.Poly({{12, 5}, {24, 5}, {18, 12}});
      p.Poly({{18, 12}, {24, 19}, {12, 19}});
      break;
    case 26:  // exit: a door and an arrow
      p.Rect(9, 4, 10, 16);
      FillRect(p.s, static_cast<int>(p.x) + 11, static_cast<int>(p.y) + 6, 6, 14, plate);
      p.Line(17, 12, 27, 12, 2);
      p.Poly({{24, 8}, {29, 12}, {24, 16}});
      break;
    case 27:  // hex outlines
      Hex(p, 12, 8, 5, 1.3);
      Hex(p, 24, 8, 5, 1.3);
      Hex(p, 18, 16, 5, 1.3);
      break;
    case 28: {  // computer player options: a gear
      for (int k = 0; k < 8; ++k) {
        double a = k * M_PI / 4;
        p.Line(18 + std::cos(a) * 4, 12 + std::sin(a) * 4, 18 + std::cos(a) * 8.5,
               12 + std::sin(a) * 8.5, 3);
      }
      // Painted over the spokes: the first ring leaves their ends as teeth and blanks the middle,
      // the second puts a narrower ring inside the hole.
      p.Ring(18, 12, 6.5, plate);
      p.Ring(18, 12, 4.5, plate);
      break;
    }
    case 29:  // go to target
      p.Ring(18, 12, 7, plate);
      p.Line(18, 2, 18, 8, 1.6);
      p.Line(18, 16, 18, 22, 1.6);
      p.Line(8, 12, 14, 12, 1.6);
      p.Line(22, 12, 28, 12, 1.6);
      break;
    case 30: {  // hold: a stop sign
      std::vector<PointF> oct;
      for (int k = 0; k < 8; ++k) {
        // The half-step start of 22.5 degrees lays flat sides at the top, bottom, left and right
        // instead of corners.
        double a = M_PI / 8 + k * M_PI / 4;
        oct.push_back({18 + std::cos(a) * 9, 12 + std::sin(a) * 9});
      }
      p.Poly(oct);
      FillRect(p.s, static_cast<int>(p.x) + 12, static_cast<int>(p.y) + 11, 12, 3, plate);
      break;
    }
    case 31:  // automatic move
      p.Poly({{9, 5}, {17, 12}, {9, 19}});
      p.Poly({{18, 5}, {26, 12}, {18, 19}});
      break;
    case 32:
      p.Poly({{23, 5}, {12, 12}, {23, 19}});
      break;  // previous unit
    default:  // spare buttons: rivets only
      for (int k = 0; k < 4; ++k) p.Disc(6 + (k % 2) * 24, 6 + (k / 2) * 12, 1.2);
      break;
  }
}

}  // namespace

void DrawCommandIcon(Surface& s, int x, int y, int button, ButtonState state) {
  // Must equal the face DrawPlate paints for the command bar's plate in the same state, or the
  // holes in the icons would show as patches.
  Rgb plate = MakeRgb(92, 98, 78);
  if (state == ButtonState::Disabled) plate = Mix(plate, MakeRgb(128, 128, 128), 0.6);
  if (state == ButtonState::Pressed) plate = Scale(MakeRgb(92, 98, 78), 0.85);
  Rgb ink = state == ButtonState::Disabled ? MakeRgb(150, 150, 146) : MakeRgb(246, 232, 170);
  // The shadow is a complete icon one pixel down and right, drawn first so that the inked one lies
  // on top. A disabled icon gets none and looks flat.
  if (state != ButtonState::Disabled)
    Icon(IconPen{s, x + 1.0, y + 1.0, MakeRgb(30, 32, 24)}, button, plate);
  Icon(IconPen{s, static_cast<double>(x), static_cast<double>(y), ink}, button, plate);
}

}  // namespace sample::art
