#pragma once
// Image: shows a picture, at its own size (the control takes the picture's size) or
// stretched to the control's size. Line: a straight line drawn on its container.

#include <string_view>

#include "platform/gdi/surface.h"
#include "platform/ui/control.h"
#include "platform/ui/event.h"

namespace platform::ui {

class Image : public Control {
 public:
  explicit Image(Form* owner, Control* container = nullptr);

  const gdi::Surface& Picture();
  void SetPicture(const gdi::Surface& picture);
  // Loads a picture file (a program path); a missing file clears the picture.
  bool LoadPicture(std::string_view path);
  bool Stretch();
  void SetStretch(bool v);
  int BorderStyle();
  void SetBorderStyle(int v);

  Event<> Click{this};
  Event<int, int, float, float> MouseDown{this};
  Event<int, int, float, float> MouseMove{this};
  Event<int, int, float, float> MouseUp{this};

  const gdi::Surface& PictureValue() const { return picture_; }
  bool StretchValue() const { return stretch_; }

 protected:
  void ResetToDefaults() override;
  bool Windowed() const override { return false; }
  void RaiseClick() override { Click.Raise(); }
  void RaiseMouse(int action, int button, int shift, float x, float y) override;

 private:
  void FitToPicture();
  gdi::Surface picture_;
  bool stretch_ = false;
  int borderStyle_ = 0;
};

class LineControl : public Control {
 public:
  explicit LineControl(Form* owner, Control* container = nullptr);

  // End points in the container's scale units.
  int X1();
  int Y1();
  int X2();
  int Y2();
  void SetX1(int v);
  void SetY1(int v);
  void SetX2(int v);
  void SetY2(int v);
  gdi::Colour BorderColor();
  void SetBorderColor(gdi::Colour c);
  int BorderWidth();
  void SetBorderWidth(int w);

  // For back ends (no load): end points in pixels within the container's inner area.
  int PixelX1() const { return x1_; }
  int PixelY1() const { return y1_; }
  int PixelX2() const { return x2_; }
  int PixelY2() const { return y2_; }
  gdi::Colour BorderColorValue() const { return borderColor_; }
  int BorderWidthValue() const { return borderWidth_; }

 protected:
  void ResetToDefaults() override;
  bool Windowed() const override { return false; }

 private:
  void UpdateBounds();
  int x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
  gdi::Colour borderColor_ = vbBlack;
  int borderWidth_ = 1;
};

}  // namespace platform::ui
