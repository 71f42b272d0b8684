#pragma once
// The drawing methods that forms and picture boxes share: PSet, Line, Circle, Print,
// CurrentX/CurrentY, DrawWidth, FillStyle, FillColor, in the object's own scale units
// (pixels or twips). Drawing goes into the object's persistent surface (hDC), which the
// back end shows; it appears on screen at the next Refresh or when the program next
// waits for input.

#include <string_view>

#include "platform/gdi/surface.h"
#include "platform/ui/constants.h"

namespace platform::ui {

class Canvas {
 public:
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  float CurrentX();
  float CurrentY();
  void SetCurrentX(float x);
  void SetCurrentY(float y);
  int DrawWidth();
  void SetDrawWidth(int w);
  int FillStyle();
  void SetFillStyle(int style);
  gdi::Colour FillColor();
  void SetFillColor(gdi::Colour c);

  // A point in the given colour (ForeColor when omitted); CurrentX/Y move there.
  void PSet(float x, float y);
  void PSet(float x, float y, gdi::Colour colour);
  // A line from (x1, y1) to (x2, y2) in ForeColor or the colour, DrawWidth wide;
  // CurrentX/Y move to the end. Box draws the rectangle's outline, Filled fills it.
  enum LineShape { Plain, Box, BoxFilled };
  void Line(float x1, float y1, float x2, float y2);
  void Line(float x1, float y1, float x2, float y2, gdi::Colour colour, LineShape shape = Plain);
  // A line from (CurrentX, CurrentY) to (x2, y2).
  void LineTo(float x2, float y2);
  void LineTo(float x2, float y2, gdi::Colour colour);
  // A circle around (x, y), radius in scale units, outline in the colour (ForeColor
  // when omitted), filled with FillColor when FillStyle is solid.
  void Circle(float x, float y, float radius);
  void Circle(float x, float y, float radius, gdi::Colour colour);
  // Text at (CurrentX, CurrentY) in ForeColor and the object's font, transparent
  // background; CR, LF or CR LF break lines. Afterwards CurrentX returns to where it
  // started and CurrentY is below the last line (as Print without a trailing ";").
  void Print(std::string_view text);
  // Width and height of text in scale units (TextWidth, TextHeight).
  float TextWidth(std::string_view text);
  float TextHeight(std::string_view text);

 protected:
  Canvas() = default;
  ~Canvas() = default;

  // What the owner provides.
  virtual void CanvasTouch() = 0;                   // load the window
  virtual gdi::Surface& CanvasSurface() = 0;        // the persistent image
  virtual double CanvasUnitsPerPixel() const = 0;   // 1 for pixels, 15 for twips
  virtual gdi::Colour CanvasForeColor() const = 0;
  virtual bool CanvasFontBold() const = 0;
  virtual int CanvasFontPixels() const = 0;

  void ResetCanvas();
  // CurrentX and CurrentY back to 0 (after Cls).
  void HomePosition() { currentX_ = 0; currentY_ = 0; }
  int ToPx(float units) const;

 private:
  float currentX_ = 0;
  float currentY_ = 0;
  int drawWidth_ = 1;
  int fillStyle_ = vbFSTransparent;
  gdi::Colour fillColor_ = vbBlack;
};

}  // namespace platform::ui
