// Form properties: geometry in twips, inner size, window state, colours, font, the
// background picture and the drawing surface.

#include <algorithm>

#include "platform/files/paths.h"
#include "platform/gdi/blit.h"
#include "platform/gdi/picture_io.h"
#include "platform/ui/backend.h"
#include "platform/ui/form.h"
#include "platform/ui/internal.h"

namespace platform::ui {
namespace {

// Keeps a form's outer rectangle in whole pixels and turns it into twips only where a property is
// read or set. The inner area is not stored: it is worked out from the outer one by taking off
// frame, caption and menu, and the drawing surface is refitted to it whenever one of them changes
// here. Geometry setters meet in one routine that stores the rectangle, refits the surface,
// signals the change and raises the resize event last. Property accessors load the form first, so
// reading a plain value can already trigger loading.
struct Decorations {
  int frame = 0;
  int caption = 0;
};

Decorations DecorationsOf(int borderStyle, const ScreenMetrics& m) {
  switch (borderStyle) {
    case vbBSNone: return {0, 0};
    case vbFixedSingle:
    case vbFixedDialog: return {m.fixedFrame, m.captionHeight};
    case vbFixedToolWindow: return {m.fixedFrame, m.toolCaptionHeight};
    case vbSizableToolWindow: return {m.sizableFrame, m.toolCaptionHeight};
    default: return {m.sizableFrame, m.captionHeight};
  }
}

// The cast keeps the fraction for the rounding. Only the pixel count is stored, so a size that is
// set reads back as a multiple of kTwipsPerPixel.
int TwipsToPixels(int twips) { return detail::RoundEven(static_cast<double>(twips) / kTwipsPerPixel); }

}  // namespace

double Form::UnitsPerPixel() const { return scaleMode_ == vbPixels ? 1.0 : kTwipsPerPixel; }

// The frame counts on both sides, caption and menu once. With a frame of 4, a caption of 20 and no
// menu, an outer size of 200 x 100 gives an inner area at (4, 24) of 192 x 72. A window smaller
// than its decorations gives 0, not a negative size.
PixelRect Form::InnerPixels() const {
  ScreenMetrics m = detail::Metrics();
  Decorations d = DecorationsOf(borderStyle_, m);
  int menu = HasMenuBar() ? m.menuHeight : 0;
  PixelRect r;
  r.left = d.frame;
  r.top = d.frame + d.caption + menu;
  r.width = std::max(0, outer_.width - 2 * d.frame);
  r.height = std::max(0, outer_.height - 2 * d.frame - d.caption - menu);
  return r;
}

int Form::ClientScreenX() const { return outer_.left + InnerPixels().left; }
int Form::ClientScreenY() const { return outer_.top + InnerPixels().top; }

// Wipes whatever was drawn. The fill comes first because the picture is placed at the top left in
// its own size and may leave part of the surface uncovered.
void Form::PaintBackground() {
  gdi::FillRect(surface_, 0, 0, surface_.Width(), surface_.Height(), back_);
  if (!picture_.Empty()) {
    gdi::BitBlt(surface_, 0, 0, picture_.Width(), picture_.Height(), picture_, 0, 0, gdi::SRCCOPY);
  }
}

void Form::FitSurface() {
  // A minimised form keeps its old surface, so the drawing is still there when the window is
  // restored.
  if (windowState_ == vbMinimized) return;
  PixelRect inner = InnerPixels();
  // Leaving early on an equal size keeps callers from repainting and signalling for nothing, so
  // this can be called freely.
  if (inner.width == surface_.Width() && inner.height == surface_.Height()) return;
  gdi::Surface old = std::move(surface_);
  surface_ = gdi::Surface(inner.width, inner.height);
  PaintBackground();
  // The old pixels go on top of the fresh background, so after growing only the added strip shows
  // it.
  if (!old.Empty()) gdi::BitBlt(surface_, 0, 0, old.Width(), old.Height(), old, 0, 0, gdi::SRCCOPY);
  Changed(FormProperty::Picture);
}

// The reference is to the member itself: it stays bound after a later refit, but size and pixels
// may then differ.
gdi::Surface& Form::CanvasSurface() {
  EnsureLoaded();
  FitSurface();
  return surface_;
}

void Form::ChangeOuter(const PixelRect& r, bool raiseResize) {
  PixelRect n = r;
  n.width = std::max(0, n.width);
  n.height = std::max(0, n.height);
  // The live rectangle, the surface and the events are left alone here; SetWindowState picks the
  // stored rectangle up later.
  if (windowState_ != vbNormal) {
    // A minimised or maximised window keeps its size; the change applies when it is
    // restored.
    normalOuter_ = n;
    return;
  }
  if (n == outer_) return;
  // Must be worked out before outer_ is overwritten. A pure move signals Geometry but raises no
  // resize.
  bool resized = n.width != outer_.width || n.height != outer_.height;
  outer_ = normalOuter_ = n;
  FitSurface();
  Changed(FormProperty::Geometry);
  if (resized && raiseResize) FormAccess::RaiseResize(*this);
}

// Takes over what the window system has already done, so Geometry and WindowState are not
// signalled back. Both flags compare with the old values and must be set before these are
// replaced.
void FormAccess::SetOuterFromBackend(Form& form, const PixelRect& outer, int state) {
  bool sizeChanged = outer.width != form.outer_.width || outer.height != form.outer_.height;
  bool stateChanged = state != form.windowState_;
  // Saves the normal rectangle before the new one lands in outer_; otherwise restoring would bring
  // back the maximised or minimised size.
  if (form.windowState_ == vbNormal && state != vbNormal) form.normalOuter_ = form.outer_;
  form.windowState_ = state;
  if (outer.left != form.outer_.left || outer.top != form.outer_.top) form.positioned_ = true;
  form.outer_ = outer;
  if (state == vbNormal) form.normalOuter_ = outer;
  form.FitSurface();
  if (sizeChanged || stateChanged) RaiseResize(form);
}

const std::string& Form::Caption() {
  EnsureLoaded();
  return caption_;
}
void Form::SetCaption(std::string_view caption) {
  EnsureLoaded();
  if (caption_ == caption) return;
  caption_ = caption;
  Changed(FormProperty::Caption);
}

int Form::Left() {
  EnsureLoaded();
  return outer_.left * kTwipsPerPixel;
}
int Form::Top() {
  EnsureLoaded();
  return outer_.top * kTwipsPerPixel;
}
int Form::Width() {
  EnsureLoaded();
  return outer_.width * kTwipsPerPixel;
}
int Form::Height() {
  EnsureLoaded();
  return outer_.height * kTwipsPerPixel;
}
void Form::SetLeft(int twips) {
  EnsureLoaded();
  // ChangeOuter stores the whole rectangle, so outside the normal state the edit has to start from
  // the normal one. Starting from outer_ would mix the maximised size into it.
  PixelRect r = windowState_ == vbNormal ? outer_ : normalOuter_;
  r.left = TwipsToPixels(twips);
  positioned_ = true;
  ChangeOuter(r, true);
}
void Form::SetTop(int twips) {
  EnsureLoaded();
  PixelRect r = windowState_ == vbNormal ? outer_ : normalOuter_;
  r.top = TwipsToPixels(twips);
  positioned_ = true;
  ChangeOuter(r, true);
}
void Form::SetWidth(int twips) {
  EnsureLoaded();
  PixelRect r = windowState_ == vbNormal ? outer_ : normalOuter_;
  r.width = TwipsToPixels(twips);
  ChangeOuter(r, true);
}
void Form::SetHeight(int twips) {
  EnsureLoaded();
  PixelRect r = windowState_ == vbNormal ? outer_ : normalOuter_;
  r.height = TwipsToPixels(twips);
  ChangeOuter(r, true);
}
void Form::Move(int left, int top, int width, int height) {
  EnsureLoaded();
  PixelRect r = windowState_ == vbNormal ? outer_ : normalOuter_;
  r.left = TwipsToPixels(left);
  // A negative top, width or height means "leave as it is", while left is taken as given:
  // Move(300, -1, -1, -1) changes only the left edge.
  if (top >= 0) r.top = TwipsToPixels(top);
  if (width >= 0) r.width = TwipsToPixels(width);
  if (height >= 0) r.height = TwipsToPixels(height);
  positioned_ = true;
  ChangeOuter(r, true);
}

void Form::SetInnerPixelSize(int w, int h) {
  EnsureLoaded();
  PixelRect inner = InnerPixels();
  PixelRect r = windowState_ == vbNormal ? outer_ : normalOuter_;
  // Outer minus inner is what the decorations take. With an outer width of 200 and an inner one of
  // 192, asking for 320 gives 328.
  r.width = w + (outer_.width - inner.width);
  r.height = h + (outer_.height - inner.height);
  ChangeOuter(r, true);
}

int Form::ScaleMode() {
  EnsureLoaded();
  return scaleMode_;
}
void Form::SetScaleMode(int mode) {
  EnsureLoaded();
  scaleMode_ = mode == vbPixels ? vbPixels : vbTwips;
}
int Form::ScaleWidth() {
  EnsureLoaded();
  return detail::RoundEven(InnerPixels().width * UnitsPerPixel());
}
int Form::ScaleHeight() {
  EnsureLoaded();
  return detail::RoundEven(InnerPixels().height * UnitsPerPixel());
}

int Form::WindowState() {
  EnsureLoaded();
  return windowState_;
}

void Form::SetWindowState(int state) {
  EnsureLoaded();
  // Unknown states count as normal.
  if (state != vbMinimized && state != vbMaximized) state = vbNormal;
  if (state == windowState_) return;
  // Saved only when leaving the normal state, so going from maximised to minimised still keeps the
  // rectangle to restore.
  if (windowState_ == vbNormal) normalOuter_ = outer_;
  ScreenMetrics m = detail::Metrics();
  Decorations d = DecorationsOf(borderStyle_, m);
  // Has to be set before FitSurface, which skips its work for a minimised form.
  windowState_ = state;
  switch (state) {
    case vbMaximized:
      // As on the original: the frame lies just outside the screen, the inner area
      // spans the whole screen width.
      outer_ = {-d.frame, -d.frame, m.screenWidth + 2 * d.frame, m.screenHeight + 2 * d.frame};
      break;
    case vbMinimized:
      // The height holds just caption and frame, which leaves an inner height of 0.
      outer_ = {normalOuter_.left, normalOuter_.top, 160, d.caption + 2 * d.frame};
      break;
    default:
      outer_ = normalOuter_;
      break;
  }
  FitSurface();
  Changed(FormProperty::WindowState);
  Changed(FormProperty::Geometry);
  FormAccess::RaiseResize(*this);
}

bool Form::Visible() {
  EnsureLoaded();
  return visible_;
}
void Form::SetVisible(bool v) {
  if (v) {
    Show();
  } else {
    Hide();
  }
}

bool Form::Enabled() {
  EnsureLoaded();
  return enabled_;
}
void Form::SetEnabled(bool v) {
  EnsureLoaded();
  if (enabled_ == v) return;
  enabled_ = v;
  Changed(FormProperty::Enabled);
}

bool Form::KeyPreview() {
  EnsureLoaded();
  return keyPreview_;
}
void Form::SetKeyPreview(bool v) {
  EnsureLoaded();
  if (keyPreview_ == v) return;
  keyPreview_ = v;
  Changed(FormProperty::KeyPreview);
}

int Form::BorderStyle() {
  EnsureLoaded();
  return borderStyle_;
}
void Form::SetBorderStyle(int style) {
  EnsureLoaded();
  if (style < vbBSNone || style > vbSizableToolWindow) style = vbSizable;
  if (style == borderStyle_) return;
  borderStyle_ = style;
  // The outer size stays and the inner area changes with the new decorations. No resize event is
  // raised for this.
  FitSurface();
  Changed(FormProperty::BorderStyle);
}

bool Form::AutoRedraw() {
  EnsureLoaded();
  return autoRedraw_;
}
void Form::SetAutoRedraw(bool v) {
  EnsureLoaded();
  autoRedraw_ = v;
}

gdi::Colour Form::BackColor() {
  EnsureLoaded();
  return back_;
}
void Form::SetBackColor(gdi::Colour c) {
  EnsureLoaded();
  // Keeps the low 24 bits: 0x80112233 becomes 0x112233. There is no test for an equal colour, so
  // setting the same one again clears the drawing too.
  back_ = c & 0xFFFFFFu;
  // As on the original, a new back colour clears the drawing.
  PaintBackground();
  Changed(FormProperty::Colours);
}
gdi::Colour Form::ForeColor() {
  EnsureLoaded();
  return fore_;
}
void Form::SetForeColor(gdi::Colour c) {
  EnsureLoaded();
  fore_ = c & 0xFFFFFFu;
  Changed(FormProperty::Colours);
}

bool Form::FontBold() {
  EnsureLoaded();
  return font_.bold;
}
void Form::SetFontBold(bool v) {
  EnsureLoaded();
  font_.bold = v;
  Changed(FormProperty::Font);
}
float Form::FontSize() {
  EnsureLoaded();
  return font_.size;
}
void Form::SetFontSize(float v) {
  EnsureLoaded();
  // Thrown before the assignment, so the old size stays in force.
  if (v <= 0) throw InvalidArgument("Invalid property value");
  font_.size = v;
  Changed(FormProperty::Font);
}
const std::string& Form::FontName() {
  EnsureLoaded();
  return font_.name;
}
void Form::SetFontName(std::string_view v) {
  EnsureLoaded();
  font_.name = v;
  Changed(FormProperty::Font);
}

int Form::MousePointer() {
  EnsureLoaded();
  return pointer_;
}
void Form::SetMousePointer(int pointer) {
  EnsureLoaded();
  if (pointer_ == pointer) return;
  pointer_ = pointer;
  Changed(FormProperty::MousePointer);
  GetBackend().MousePointerChanged();
}

const std::string& Form::Tag() {
  EnsureLoaded();
  return tag_;
}
void Form::SetTag(std::string_view v) {
  EnsureLoaded();
  tag_ = v;
}

const gdi::Surface& Form::Picture() {
  EnsureLoaded();
  return picture_;
}

void Form::SetPicture(const gdi::Surface& picture) {
  EnsureLoaded();
  picture_ = picture;
  // The surface gets its size first, then the background is painted over it, which drops earlier
  // drawing. An empty picture leaves the plain back colour.
  FitSurface();
  PaintBackground();
  Changed(FormProperty::Picture);
}

bool Form::LoadPicture(std::string_view path) {
  EnsureLoaded();
  gdi::Surface picture;
  bool ok = !path.empty() && gdi::LoadPicture(files::Resolve(path), picture);
  // A failed load may have left something in the local surface. Resetting it makes failure, like
  // an empty path, remove the current background.
  if (!ok) picture = gdi::Surface();
  SetPicture(picture);
  return ok;
}

gdi::Surface& Form::hDC() { return CanvasSurface(); }

const gdi::Surface& Form::Image() { return CanvasSurface(); }

void Form::Cls() {
  EnsureLoaded();
  FitSurface();
  PaintBackground();
  HomePosition();
}

}  // namespace platform::ui
