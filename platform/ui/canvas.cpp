// Drawing methods of forms and picture boxes on their persistent surface.

#include "platform/ui/canvas.h"

#include <cmath>

#include "platform/gdi/draw.h"
#include "platform/gdi/text.h"
#include "platform/ui/internal.h"

namespace platform::ui {

// Turns drawing calls in scale units into pixel drawing on the owner's surface and keeps the pen
// position between calls. The public methods start with CanvasTouch, and the drawing ones then
// convert coordinates with ToPx and hand them to gdi. Overloads without a colour fetch the owner's
// foreground colour and forward to the ones that take it. Position, width and fill live here,
// while surface, scale and font come from the owner's virtual functions.
void Canvas::ResetCanvas() {
  currentX_ = 0;
  currentY_ = 0;
  drawWidth_ = 1;
  fillStyle_ = vbFSTransparent;
  fillColor_ = vbBlack;
}

// Halves go to the even pixel under the default rounding mode: at 15 units per pixel, 100 gives 7
// and 37.5 (2.5 pixels) gives 2.
int Canvas::ToPx(float units) const { return detail::RoundEven(units / CanvasUnitsPerPixel()); }

float Canvas::CurrentX() {
  CanvasTouch();
  return currentX_;
}
float Canvas::CurrentY() {
  CanvasTouch();
  return currentY_;
}
void Canvas::SetCurrentX(float x) {
  CanvasTouch();
  currentX_ = x;
}
void Canvas::SetCurrentY(float y) {
  CanvasTouch();
  currentY_ = y;
}
int Canvas::DrawWidth() {
  CanvasTouch();
  return drawWidth_;
}
void Canvas::SetDrawWidth(int w) {
  CanvasTouch();
  // Keeps the width at 1 or more: 0 and -3 are both stored as 1.
  drawWidth_ = w < 1 ? 1 : w;
}
int Canvas::FillStyle() {
  CanvasTouch();
  return fillStyle_;
}
void Canvas::SetFillStyle(int style) {
  CanvasTouch();
  fillStyle_ = style;
}
gdi::Colour Canvas::FillColor() {
  CanvasTouch();
  return fillColor_;
}
void Canvas::SetFillColor(gdi::Colour c) {
  CanvasTouch();
  // Keeps the low 24 bits, so 0xFF0000FF is stored as 0x0000FF.
  fillColor_ = c & 0xFFFFFFu;
}

void Canvas::PSet(float x, float y) {
  // Needed although the overload touches too: CanvasForeColor is read before that call begins.
  CanvasTouch();
  PSet(x, y, CanvasForeColor());
}

void Canvas::PSet(float x, float y, gdi::Colour colour) {
  CanvasTouch();
  gdi::Surface& s = CanvasSurface();
  int px = ToPx(x);
  int py = ToPx(y);
  // The wide case halves with integer division, so widths 2 and 3 both give radius 1.
  if (drawWidth_ <= 1) {
    gdi::PSet(s, px, py, colour);
  } else {
    // A wide point is a filled circle of DrawWidth pixels across.
    gdi::Circle(s, px, py, drawWidth_ / 2, colour, true, colour);
  }
  // Stored in unrounded scale units, so rounding errors don't build up over chained calls.
  currentX_ = x;
  currentY_ = y;
}

void Canvas::Line(float x1, float y1, float x2, float y2) {
  CanvasTouch();
  Line(x1, y1, x2, y2, CanvasForeColor(), Plain);
}

void Canvas::Line(float x1, float y1, float x2, float y2, gdi::Colour colour, LineShape shape) {
  CanvasTouch();
  gdi::Surface& s = CanvasSurface();
  int a = ToPx(x1), b = ToPx(y1), c = ToPx(x2), d = ToPx(y2);
  switch (shape) {
    case Plain: gdi::Line(s, a, b, c, d, colour, drawWidth_); break;
    case Box: gdi::Box(s, a, b, c, d, colour, drawWidth_, false); break;
    case BoxFilled: gdi::Box(s, a, b, c, d, colour, drawWidth_, true); break;
  }
  // Boxes move the position as well, to their second corner.
  currentX_ = x2;
  currentY_ = y2;
}

// Successive calls chain: from (0, 0), LineTo(30, 0) and LineTo(30, 30) draw two joined sides.
void Canvas::LineTo(float x2, float y2) {
  CanvasTouch();
  Line(currentX_, currentY_, x2, y2, CanvasForeColor(), Plain);
}

void Canvas::LineTo(float x2, float y2, gdi::Colour colour) {
  CanvasTouch();
  Line(currentX_, currentY_, x2, y2, colour, Plain);
}

void Canvas::Circle(float x, float y, float radius) {
  CanvasTouch();
  Circle(x, y, radius, CanvasForeColor());
}

void Canvas::Circle(float x, float y, float radius, gdi::Colour colour) {
  CanvasTouch();
  int r = ToPx(radius);
  // The sign of the radius is dropped: -45 at 15 units per pixel draws with radius 3.
  if (r < 0) r = -r;
  gdi::Circle(CanvasSurface(), ToPx(x), ToPx(y), r, colour, fillStyle_ == vbFSSolid, fillColor_);
  currentX_ = x;
  currentY_ = y;
}

void Canvas::Print(std::string_view text) {
  CanvasTouch();
  gdi::Font font;
  font.pixelSize = CanvasFontPixels();
  font.bold = CanvasFontBold();
  gdi::DrawText(CanvasSurface(), ToPx(currentX_), ToPx(currentY_), text, CanvasForeColor(), font);
  gdi::TextSize size = gdi::MeasureText(text, font);
  // Moved only after drawing; currentX_ stays put. A height of 26 pixels at 15 units adds 390.
  currentY_ += static_cast<float>(size.height * CanvasUnitsPerPixel());
}

float Canvas::TextWidth(std::string_view text) {
  CanvasTouch();
  gdi::Font font;
  font.pixelSize = CanvasFontPixels();
  font.bold = CanvasFontBold();
  return static_cast<float>(gdi::MeasureText(text, font).width * CanvasUnitsPerPixel());
}

// Measures with the same font settings as Print, so the result is the amount Print adds to
// currentY_ for that text.
float Canvas::TextHeight(std::string_view text) {
  CanvasTouch();
  gdi::Font font;
  font.pixelSize = CanvasFontPixels();
  font.bold = CanvasFontBold();
  return static_cast<float>(gdi::MeasureText(text, font).height * CanvasUnitsPerPixel());
}

}  // namespace platform::ui
