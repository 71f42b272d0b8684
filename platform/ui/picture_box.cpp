// PictureBox: background picture, persistent image, Cls and commit, auto-size.

#include "platform/ui/picture_box.h"

#include <algorithm>

#include "platform/files/paths.h"
#include "platform/gdi/blit.h"
#include "platform/gdi/picture_io.h"
#include "platform/ui/internal.h"

namespace platform::ui {
namespace {
// Keeps two surfaces for a picture box: picture_, the background, and image_, which drawing goes
// into and which is shown. PaintBackground rebuilds image_ from the back colour and picture_;
// drawing leaves picture_ alone until CommitImage copies image_ into it. FitImage holds image_ at
// the inner size, so a change of size or border has to run it. Setters that affect the look report
// it through Changed().
constexpr int kBorder = 2;  // a fixed single border, each side
}

PictureBox::PictureBox(Form* owner, Control* container) : Control(owner, ControlKind::PictureBox, container) {
  SetDefaultPixels({0, 0, 100, 100});
  FitImage();
}

void PictureBox::ResetToDefaults() {
  Control::ResetToDefaults();
  ResetCanvas();
  scaleMode_ = vbTwips;
  autoRedraw_ = false;
  autoSize_ = false;
  borderStyle_ = 0;
  picture_ = gdi::Surface();
  // Emptied before FitImage, which otherwise returns early at an equal size or copies the old
  // drawing across.
  image_ = gdi::Surface();
  FitImage();
}

double PictureBox::OwnUnitsPerPixel() const { return scaleMode_ == vbPixels ? 1.0 : kTwipsPerPixel; }

PixelRect PictureBox::InnerPixels() const {
  int b = borderStyle_ ? kBorder : 0;
  // A box 100 wide with a border has 96 inside; one 3 wide gets 0, not -1.
  return {b, b, std::max(0, Pixels().width - 2 * b), std::max(0, Pixels().height - 2 * b)};
}

void PictureBox::PaintBackground() {
  gdi::FillRect(image_, 0, 0, image_.Width(), image_.Height(), BackColorValue());
  if (!picture_.Empty()) {
    gdi::BitBlt(image_, 0, 0, picture_.Width(), picture_.Height(), picture_, 0, 0, gdi::SRCCOPY);
  }
}

void PictureBox::FitImage() {
  PixelRect inner = InnerPixels();
  // At an unchanged size nothing is painted, so a caller with a new background must call
  // PaintBackground itself.
  if (inner.width == image_.Width() && inner.height == image_.Height()) return;
  gdi::Surface old = std::move(image_);
  image_ = gdi::Surface(inner.width, inner.height);
  PaintBackground();
  // Goes on after the background: old drawing stays at the top left, newly gained area shows the
  // background, and what no longer fits is lost.
  if (!old.Empty()) gdi::BitBlt(image_, 0, 0, old.Width(), old.Height(), old, 0, 0, gdi::SRCCOPY);
}

void PictureBox::SizeChanged() {
  FitImage();
  Changed(ControlProperty::Picture);
}

int PictureBox::ScaleMode() {
  Touch();
  return scaleMode_;
}
void PictureBox::SetScaleMode(int mode) {
  Touch();
  scaleMode_ = mode == vbPixels ? vbPixels : vbTwips;
}
int PictureBox::ScaleWidth() {
  Touch();
  return detail::RoundEven(InnerPixels().width * OwnUnitsPerPixel());
}
int PictureBox::ScaleHeight() {
  Touch();
  return detail::RoundEven(InnerPixels().height * OwnUnitsPerPixel());
}
bool PictureBox::AutoRedraw() {
  Touch();
  return autoRedraw_;
}
void PictureBox::SetAutoRedraw(bool v) {
  Touch();
  autoRedraw_ = v;
}
bool PictureBox::AutoSize() {
  Touch();
  return autoSize_;
}
void PictureBox::SetAutoSize(bool v) {
  Touch();
  autoSize_ = v;
  if (v && !picture_.Empty()) {
    int b = borderStyle_ ? kBorder : 0;
    PixelRect r = Pixels();
    // Adds the border on both sides so that the inner area equals the picture: 60 wide with a
    // border gives 64 outside.
    r.width = picture_.Width() + 2 * b;
    r.height = picture_.Height() + 2 * b;
    SetPixelRect(r);
  }
  Changed(ControlProperty::Style);
}
int PictureBox::BorderStyle() {
  Touch();
  return borderStyle_;
}
void PictureBox::SetBorderStyle(int v) {
  Touch();
  // Any nonzero style counts as 1, so the comparison below also catches 1 against 5.
  v = v ? 1 : 0;
  if (borderStyle_ == v) return;
  borderStyle_ = v;
  FitImage();
  Changed(ControlProperty::Border);
}

const gdi::Surface& PictureBox::Picture() {
  Touch();
  return picture_;
}

void PictureBox::SetPicture(const gdi::Surface& picture) {
  Touch();
  // Picture() hands out a reference to picture_ itself, which may come back here as the argument.
  if (&picture != &picture_) picture_ = picture;
  if (autoSize_ && !picture_.Empty()) {
    int b = borderStyle_ ? kBorder : 0;
    PixelRect r = Pixels();
    r.width = picture_.Width() + 2 * b;
    r.height = picture_.Height() + 2 * b;
    SetPixelRect(r);
  }
  FitImage();
  // FitImage keeps old drawing or does nothing at all, so this call is what wipes it and shows the
  // new picture.
  PaintBackground();
  Changed(ControlProperty::Picture);
}

bool PictureBox::LoadPicture(std::string_view path) {
  Touch();
  gdi::Surface picture;
  bool ok = !path.empty() && gdi::LoadPicture(files::Resolve(path), picture);
  // A failed load may not leave a half-read picture; the empty surface clears the background and
  // the drawing.
  if (!ok) picture = gdi::Surface();
  SetPicture(picture);
  return ok;
}

const gdi::Surface& PictureBox::Image() {
  Touch();
  return image_;
}

gdi::Surface& PictureBox::hDC() {
  Touch();
  return image_;
}

void PictureBox::CommitImage() {
  Touch();
  // image_ already looks right and is not repainted; later Cls calls return to this drawing.
  picture_ = image_;
  Changed(ControlProperty::Picture);
}

void PictureBox::Cls() {
  Touch();
  PaintBackground();
  HomePosition();
  Changed(ControlProperty::Picture);
}

void PictureBox::RaiseMouse(int action, int button, int shift, float x, float y) {
  if (action == 0) MouseDown.Raise(button, shift, x, y);
  if (action == 1) MouseMove.Raise(button, shift, x, y);
  if (action == 2) MouseUp.Raise(button, shift, x, y);
}

}  // namespace platform::ui
