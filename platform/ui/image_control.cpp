// Image and Line controls.

#include "platform/ui/image_control.h"

#include <algorithm>
#include <cstdlib>

#include "platform/files/paths.h"
#include "platform/gdi/picture_io.h"

namespace platform::ui {

// Implements two controls that derive their own rectangle from their content. The image takes the
// size of its picture plus border unless it is stretched, and it checks this again after a change
// of picture, stretch or border. The line keeps two end points in container pixels and rebuilds
// its bounding box after each change of a coordinate. Accessors call Touch before they read or
// write a field.
Image::Image(Form* owner, Control* container) : Control(owner, ControlKind::Image, container) {
  SetDefaultPixels({0, 0, 32, 32});
}

void Image::ResetToDefaults() {
  Control::ResetToDefaults();
  picture_ = gdi::Surface();
  stretch_ = false;
  borderStyle_ = 0;
}

void Image::FitToPicture() {
  // A stretched image keeps the size it was given, and so does one without a picture, which would
  // otherwise shrink to nothing.
  if (stretch_ || picture_.Empty()) return;
  PixelRect r = Pixels();
  // The border takes one pixel on each side: a 32 x 20 picture gives a control of 34 x 22. The
  // position is kept.
  int b = borderStyle_ ? 1 : 0;
  r.width = picture_.Width() + 2 * b;
  r.height = picture_.Height() + 2 * b;
  SetPixelRect(r);
}

const gdi::Surface& Image::Picture() {
  Touch();
  return picture_;
}
void Image::SetPicture(const gdi::Surface& picture) {
  Touch();
  // Picture() hands out a reference to the member, so a caller can pass it straight back; the copy
  // onto itself is skipped then.
  if (&picture != &picture_) picture_ = picture;
  FitToPicture();
  Changed(ControlProperty::Picture);
}
bool Image::LoadPicture(std::string_view path) {
  Touch();
  gdi::Surface picture;
  bool ok = !path.empty() && gdi::LoadPicture(files::Resolve(path), picture);
  if (!ok) picture = gdi::Surface();
  SetPicture(picture);
  return ok;
}
bool Image::Stretch() {
  Touch();
  return stretch_;
}
void Image::SetStretch(bool v) {
  Touch();
  // Switching stretch off snaps the control back to the picture's size; switching it on leaves the
  // current size.
  stretch_ = v;
  FitToPicture();
  Changed(ControlProperty::Style);
}
int Image::BorderStyle() {
  Touch();
  return borderStyle_;
}
void Image::SetBorderStyle(int v) {
  Touch();
  borderStyle_ = v ? 1 : 0;
  FitToPicture();
  Changed(ControlProperty::Border);
}
void Image::RaiseMouse(int action, int button, int shift, float x, float y) {
  if (action == 0) MouseDown.Raise(button, shift, x, y);
  if (action == 1) MouseMove.Raise(button, shift, x, y);
  if (action == 2) MouseUp.Raise(button, shift, x, y);
}

LineControl::LineControl(Form* owner, Control* container) : Control(owner, ControlKind::Line, container) {
  SetDefaultPixels({0, 0, 1, 1});
}

void LineControl::ResetToDefaults() {
  Control::ResetToDefaults();
  x1_ = y1_ = x2_ = y2_ = 0;
  borderColor_ = vbBlack;
  borderWidth_ = 1;
}

void LineControl::UpdateBounds() {
  PixelRect r;
  r.left = std::min(x1_, x2_);
  r.top = std::min(y1_, y2_);
  // Both end pixels count, hence the + 1: from 10 to 4 gives left 4 and width 7. A horizontal line
  // is thus 1 high, not 0.
  r.width = std::abs(x2_ - x1_) + 1;
  r.height = std::abs(y2_ - y1_) + 1;
  SetPixelRect(r);
  Changed(ControlProperty::Geometry);
}

int LineControl::X1() {
  Touch();
  return FromPixels(x1_);
}
int LineControl::Y1() {
  Touch();
  return FromPixels(y1_);
}
int LineControl::X2() {
  Touch();
  return FromPixels(x2_);
}
int LineControl::Y2() {
  Touch();
  return FromPixels(y2_);
}
void LineControl::SetX1(int v) {
  Touch();
  x1_ = ToPixels(v);
  UpdateBounds();
}
void LineControl::SetY1(int v) {
  Touch();
  y1_ = ToPixels(v);
  UpdateBounds();
}
void LineControl::SetX2(int v) {
  Touch();
  x2_ = ToPixels(v);
  UpdateBounds();
}
void LineControl::SetY2(int v) {
  Touch();
  y2_ = ToPixels(v);
  UpdateBounds();
}
gdi::Colour LineControl::BorderColor() {
  Touch();
  return borderColor_;
}
void LineControl::SetBorderColor(gdi::Colour c) {
  Touch();
  borderColor_ = c & 0xFFFFFFu;
  Changed(ControlProperty::Colours);
}
int LineControl::BorderWidth() {
  Touch();
  return borderWidth_;
}
void LineControl::SetBorderWidth(int w) {
  Touch();
  // Zero and negative widths become 1. The width does not enter UpdateBounds, so the box spans the
  // end points only.
  borderWidth_ = std::max(1, w);
  Changed(ControlProperty::Border);
}

}  // namespace platform::ui
