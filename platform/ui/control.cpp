// The control base: registration with the window, geometry in scale units, common
// properties and the focus.

#include "platform/ui/control.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/backend.h"
#include "platform/ui/form.h"
#include "platform/ui/internal.h"

namespace platform::ui {

// Keeps the properties that all controls share and passes changes on to the back end. Public
// getters and setters first load the owner window through Touch, then work on plain fields; most
// setters return early when the value is unchanged and otherwise report through Changed, which
// stays silent unless the window is mirrored. Geometry is stored in whole pixels and converted to
// the container's units on the way in and out. The container_ links form a chain up to the window,
// which the unit, position, visibility, enabling and focus code walks.
int FontInfo::PixelSize() const {
  int px = detail::RoundEven(size * 96.0 / 72.0);
  return px < 1 ? 1 : px;
}

const Form* OwnerFormOf(const Control* control) {
  return control ? &control->Owner() : nullptr;
}

bool InDesign(const Control* control) { return control && FormAccess::InDesign(control->Owner()); }

Control::Control(Form* owner, ControlKind kind, Control* container)
    : owner_(owner), kind_(kind), designContainer_(container), container_(container) {
  // The window is given a plain pointer to this control, which the destructor takes back through
  // owner_, so the window must still exist when the control is destroyed.
  owner_->Register(this);
}

Control::~Control() { owner_->Unregister(this); }

// Writes the fields directly, because the public setters would load the window again and notify
// the back end. The name and the array index are kept.
void Control::ResetToDefaults() {
  container_ = designContainer_;
  rect_ = defaultRect_;
  visible_ = defaultVisible_;
  enabled_ = true;
  tag_.clear();
  tooltip_.clear();
  fore_ = defaultFore_;
  back_ = defaultBack_;
  font_ = FontInfo{};
  pointer_ = vbDefault;
}

// Sets the current and the construction value together, so a later reset returns to the same
// colours; nothing is loaded or reported.
void Control::SetDefaultColours(gdi::Colour fore, gdi::Colour back) {
  defaultFore_ = fore_ = fore;
  defaultBack_ = back_ = back;
}

void Control::SetDefaultPixels(const PixelRect& r) { defaultRect_ = rect_ = r; }

void Control::SetDefaultVisible(bool v) { defaultVisible_ = visible_ = v; }

// Loading may run Form_Load, which can change this control, so callers read or compare their
// fields only after this call.
void Control::Touch() { owner_->EnsureLoaded(); }

void Control::Changed(ControlProperty p) {
  if (!FormAccess::Mirrored(*owner_)) return;
  if (Backend* b = detail::InstalledBackend()) b->ControlChanged(*this, p);
}

void Control::SetContainer(Control* container) {
  Touch();
  // Refuses a container that is this control or lies inside it: such a cycle would make every walk
  // up the container chain endless. Null skips the loop and puts the control directly in the
  // window.
  for (Control* c = container; c; c = c->container_) {
    if (c == this) throw InvalidArgument();
  }
  container_ = container;
  Changed(ControlProperty::Container);
}

double Control::ContainerUnitsPerPixel() const {
  return container_ ? container_->OwnUnitsPerPixel() : owner_->UnitsPerPixel();
}

// By default a control hands on its container's units, so the lookup climbs until an override or
// the window itself answers.
double Control::OwnUnitsPerPixel() const { return ContainerUnitsPerPixel(); }

PixelRect Control::InnerPixels() const { return {0, 0, rect_.width, rect_.height}; }

// Rounding to whole pixels means a value may read back changed: at 15 units per pixel, 100 becomes
// 7 pixels and reads back as 105.
int Control::ToPixels(int units) const { return detail::RoundEven(units / ContainerUnitsPerPixel()); }

int Control::FromPixels(int pixels) const {
  return detail::RoundEven(pixels * ContainerUnitsPerPixel());
}

int Control::Left() {
  Touch();
  return FromPixels(rect_.left);
}
int Control::Top() {
  Touch();
  return FromPixels(rect_.top);
}
int Control::Width() {
  Touch();
  return FromPixels(rect_.width);
}
int Control::Height() {
  Touch();
  return FromPixels(rect_.height);
}

// Negative sizes become 0 before the comparison, so a clamped rectangle equal to the present one
// causes no notification. SizeChanged runs once the new rectangle is stored and before the back
// end hears of it.
void Control::SetPixelRect(const PixelRect& r) {
  PixelRect n = r;
  if (n.width < 0) n.width = 0;
  if (n.height < 0) n.height = 0;
  if (n == rect_) return;
  bool resized = n.width != rect_.width || n.height != rect_.height;
  rect_ = n;
  if (resized) SizeChanged();
  Changed(ControlProperty::Geometry);
}

void Control::SetLeft(int v) {
  Touch();
  PixelRect r = rect_;
  r.left = ToPixels(v);
  SetPixelRect(r);
}
void Control::SetTop(int v) {
  Touch();
  PixelRect r = rect_;
  r.top = ToPixels(v);
  SetPixelRect(r);
}
void Control::SetWidth(int v) {
  Touch();
  if (v < 0) throw InvalidArgument("Invalid property value");
  PixelRect r = rect_;
  r.width = ToPixels(v);
  SetPixelRect(r);
}
void Control::SetHeight(int v) {
  Touch();
  if (v < 0) throw InvalidArgument("Invalid property value");
  PixelRect r = rect_;
  r.height = ToPixels(v);
  SetPixelRect(r);
}

// The left value is applied even when negative, while a negative top, width or height keeps the
// present one. All four go into one rectangle, so the back end gets at most one geometry change.
void Control::Move(int left, int top, int width, int height) {
  Touch();
  PixelRect r = rect_;
  r.left = ToPixels(left);
  if (top >= 0) r.top = ToPixels(top);
  if (width >= 0) r.width = ToPixels(width);
  if (height >= 0) r.height = ToPixels(height);
  SetPixelRect(r);
}

bool Control::Visible() {
  Touch();
  return visible_;
}

void Control::SetVisible(bool v) {
  Touch();
  if (visible_ == v) return;
  visible_ = v;
  Changed(ControlProperty::Visible);
  if (kind_ == ControlKind::Menu) FormAccess::MenusChanged(*owner_);
  if (!v) {
    Control* f = owner_->FocusValue();
    // The focus may sit on a control nested inside this one, so the walk starts at the focused
    // control and goes up; meeting this control means the focus is now hidden and must be dropped.
    for (Control* c = f; c; c = c->container_) {
      if (c == this) {
        FormAccess::MoveFocus(*owner_, nullptr);
        break;
      }
    }
  }
}

bool Control::Enabled() {
  Touch();
  return enabled_;
}

void Control::SetEnabled(bool v) {
  Touch();
  if (enabled_ == v) return;
  enabled_ = v;
  Changed(ControlProperty::Enabled);
  if (kind_ == ControlKind::Menu) FormAccess::MenusChanged(*owner_);
  if (!v) {
    for (Control* c = owner_->FocusValue(); c; c = c->container_) {
      if (c == this) {
        FormAccess::MoveFocus(*owner_, nullptr);
        break;
      }
    }
  }
}

const std::string& Control::Tag() {
  Touch();
  return tag_;
}
void Control::SetTag(std::string_view v) {
  Touch();
  tag_ = v;
}

const std::string& Control::ToolTipText() {
  Touch();
  return tooltip_;
}
void Control::SetToolTipText(std::string_view v) {
  Touch();
  if (tooltip_ == v) return;
  tooltip_ = v;
  Changed(ControlProperty::ToolTip);
}

gdi::Colour Control::ForeColor() {
  Touch();
  return fore_;
}
void Control::SetForeColor(gdi::Colour c) {
  Touch();
  // Only the low 24 bits are kept, and masking comes before the comparison so that values
  // differing only in the top byte count as equal.
  c &= 0xFFFFFFu;
  if (fore_ == c) return;
  fore_ = c;
  Changed(ControlProperty::Colours);
}
gdi::Colour Control::BackColor() {
  Touch();
  return back_;
}
void Control::SetBackColor(gdi::Colour c) {
  Touch();
  c &= 0xFFFFFFu;
  if (back_ == c) return;
  back_ = c;
  Changed(ControlProperty::Colours);
}

bool Control::FontBold() {
  Touch();
  return font_.bold;
}
void Control::SetFontBold(bool v) {
  Touch();
  if (font_.bold == v) return;
  font_.bold = v;
  // The size hook also runs for a font change, although the rectangle itself is unchanged.
  SizeChanged();
  Changed(ControlProperty::Font);
}
float Control::FontSize() {
  Touch();
  return font_.size;
}
void Control::SetFontSize(float v) {
  Touch();
  if (v <= 0) throw InvalidArgument("Invalid property value");
  if (font_.size == v) return;
  font_.size = v;
  SizeChanged();
  Changed(ControlProperty::Font);
}
const std::string& Control::FontName() {
  Touch();
  return font_.name;
}
void Control::SetFontName(std::string_view v) {
  Touch();
  if (font_.name == v) return;
  font_.name = v;
  Changed(ControlProperty::Font);
}

int Control::MousePointer() {
  Touch();
  return pointer_;
}
void Control::SetMousePointer(int v) {
  Touch();
  if (pointer_ == v) return;
  pointer_ = v;
  Changed(ControlProperty::MousePointer);
  // The pointer has its own notification besides the property change, sent after the new value is
  // stored.
  if (FormAccess::Mirrored(*owner_)) {
    if (Backend* b = detail::InstalledBackend()) b->MousePointerChanged();
  }
}

void Control::Refresh() {
  Touch();
  if (!FormAccess::Mirrored(*owner_)) return;
  if (Backend* b = detail::InstalledBackend()) b->Refresh(*owner_, this);
}

void Control::SetFocus() {
  Touch();
  // The request is dropped silently, and a hidden or disabled container blocks it just as the
  // control's own flags do.
  if (!CanTakeFocus() || !ShownVisible() || !ShownEnabled()) return;
  FormAccess::MoveFocus(*owner_, this);
}

void Control::ZOrder(int position) {
  Touch();
  // The list runs from back to front: the first entry is the rearmost and the last is in front.
  // Any position other than vbSendToBack brings the control forward.
  auto& list = owner_->controls_;
  auto it = std::find(list.begin(), list.end(), this);
  if (it == list.end()) return;
  list.erase(it);
  if (position == vbSendToBack) {
    list.insert(list.begin(), this);
  } else {
    list.push_back(this);
  }
  Changed(ControlProperty::ZOrder);
}

// Adds each container's position and inner offset while leaving the size alone. A control at left
// 5 in a container at left 10 with an inner offset of 2 gives 17.
PixelRect Control::FormPixels() const {
  PixelRect r = rect_;
  for (const Control* c = container_; c; c = c->container_) {
    PixelRect inner = c->InnerPixels();
    r.left += c->rect_.left + inner.left;
    r.top += c->rect_.top + inner.top;
  }
  return r;
}

// One hidden link in the chain is enough for false. The window's own visibility is not consulted.
bool Control::ShownVisible() const {
  for (const Control* c = this; c; c = c->container_) {
    if (!c->visible_) return false;
  }
  return true;
}

bool Control::ShownEnabled() const {
  for (const Control* c = this; c; c = c->container_) {
    if (!c->enabled_) return false;
  }
  return true;
}

}  // namespace platform::ui
