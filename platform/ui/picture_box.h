#pragma once
// PictureBox: a persistent drawing surface over a background picture, and a container.
//   Picture   the background picture (SetPicture loads or replaces it; the image
//             becomes the picture on the back colour);
//   Image     what has been drawn: the background plus every PSet, Line, Circle,
//             Print and block transfer through hDC();
//   Cls       returns the image to the background picture;
//   CommitImage (Picture := Image) makes the drawing the new background.
// The image has the box's inner size; setting Width or Height resizes it, keeping what
// was drawn. With AutoSize the box takes the size of each new picture. Drawing through
// hDC() shows on screen after Refresh (or when the program next waits for input).
// Controls inside the box are placed relative to its inner area and clipped to it;
// negative Left/Top scroll a larger child inside it.

#include <string_view>

#include "platform/gdi/surface.h"
#include "platform/ui/canvas.h"
#include "platform/ui/control.h"
#include "platform/ui/event.h"

namespace platform::ui {

class PictureBox : public Control, public Canvas {
 public:
  explicit PictureBox(Form* owner, Control* container = nullptr);

  int ScaleMode();                  // vbTwips (default) or vbPixels
  void SetScaleMode(int mode);
  int ScaleWidth();                 // inner size in the box's own scale units
  int ScaleHeight();
  bool AutoRedraw();                // kept for the window code; the image always persists
  void SetAutoRedraw(bool v);
  bool AutoSize();
  void SetAutoSize(bool v);
  int BorderStyle();                // 0 none (default), 1 fixed single (2 pixels each side)
  void SetBorderStyle(int v);

  // The background picture.
  const gdi::Surface& Picture();
  void SetPicture(const gdi::Surface& picture);
  // Loads a picture file (a program path); a missing or unreadable file clears the
  // picture. Returns whether the file loaded.
  bool LoadPicture(std::string_view path);
  // The persistent image (what SavePicture writes and pixel transfers read).
  const gdi::Surface& Image();
  // The image as a device context for block transfers.
  gdi::Surface& hDC();
  // Picture := Image.
  void CommitImage();
  // Clears the image to the background picture; CurrentX/Y := 0.
  void Cls();

  Event<> Click{this};
  Event<int, int, float, float> MouseDown{this};
  Event<int, int, float, float> MouseMove{this};
  Event<int, int, float, float> MouseUp{this};
  Event<int&, int> KeyDown{this};
  Event<int&, int> KeyUp{this};
  Event<int&> KeyPress{this};
  Event<> GotFocus{this};
  Event<> LostFocus{this};

  bool CanTakeFocus() const override { return true; }
  double OwnUnitsPerPixel() const override;
  PixelRect InnerPixels() const override;
  // For back ends (no load).
  const gdi::Surface& ImageValue() const { return image_; }
  const gdi::Surface& PictureValue() const { return picture_; }
  int BorderStyleValue() const { return borderStyle_; }

 protected:
  void ResetToDefaults() override;
  void SizeChanged() override;
  void RaiseClick() override { Click.Raise(); }
  void RaiseKeyDown(int& k, int s) override { KeyDown.Raise(k, s); }
  void RaiseKeyUp(int& k, int s) override { KeyUp.Raise(k, s); }
  void RaiseKeyPress(int& k) override { KeyPress.Raise(k); }
  void RaiseGotFocus() override { GotFocus.Raise(); }
  void RaiseLostFocus() override { LostFocus.Raise(); }
  void RaiseMouse(int action, int button, int shift, float x, float y) override;
  void CanvasTouch() override { Touch(); }
  gdi::Surface& CanvasSurface() override { return image_; }
  double CanvasUnitsPerPixel() const override { return OwnUnitsPerPixel(); }
  gdi::Colour CanvasForeColor() const override { return ForeColorValue(); }
  bool CanvasFontBold() const override { return Font().bold; }
  int CanvasFontPixels() const override { return Font().PixelSize(); }

 private:
  void FitImage();        // image to the inner size, keeping its contents
  void PaintBackground(); // image := back colour + picture

  int scaleMode_ = vbTwips;
  bool autoRedraw_ = false;
  bool autoSize_ = false;
  int borderStyle_ = 0;
  gdi::Surface picture_;
  gdi::Surface image_;
};

}  // namespace platform::ui
