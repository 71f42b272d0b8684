// The user's input from a back end: blocking by modal windows, hit testing, mouse
// capture, clicks on release, key preview, edits, list picks, scrolling, menus and
// window state.

#include "platform/ui/input.h"

#include <algorithm>

#include "platform/ui/buttons.h"
#include "platform/ui/folder_lists.h"
#include "platform/ui/internal.h"
#include "platform/ui/list_box.h"
#include "platform/ui/menu.h"
#include "platform/ui/scroll_bar.h"
#include "platform/ui/text_box.h"

namespace platform::ui::input {
namespace {

using detail::Capture;

// The entry itself must be shown and enabled, its parents enabled; a hidden top-level
// menu still serves as a pop-up menu.
bool MenuAccepts(const Menu& menu) {
  if (!menu.IsVisibleFlag()) return false;
  // Starts at the entry itself, so the loop tests its own flag as well as its parents'.
  for (const Menu* m = &menu; m; m = m->Parent()) {
    if (!m->IsEnabledFlag()) return false;
  }
  return true;
}

// Mouse position relative to a control, from a position relative to another control
// of the same window (null: the window's inner area).
void Translate(const Control* from, const Control* to, float& x, float& y) {
  // Goes through window coordinates: out of the first control, then into the second. With the
  // first at left 50 and the second at left 10, x = 5 becomes 55 and then 45. Results may be
  // negative or beyond the target's size, which callers check themselves.
  if (from) {
    PixelRect r = from->FormPixels();
    x += static_cast<float>(r.left);
    y += static_cast<float>(r.top);
  }
  if (to) {
    PixelRect r = to->FormPixels();
    x -= static_cast<float>(r.left);
    y -= static_cast<float>(r.top);
  }
}

// Pixels to the scale units of a control's mouse events (the container's for windowless
// controls, its own for picture boxes).
void RaiseOn(Control& c, int action, int button, int shift, float x, float y) {
  // Scaling is done last, on the way into the event; hit tests and click limits in the callers
  // stay in pixels.
  double upp = c.OwnUnitsPerPixel();
  ControlAccess::RaiseMouse(c, action, button, shift, static_cast<float>(x * upp), static_cast<float>(y * upp));
}

// Counterpart of RaiseOn for the window surface, using the form's own scale mode. An action other
// than 0 or 1 counts as a release.
void RaiseOnForm(Form& f, int action, int button, int shift, float x, float y) {
  double upp = f.UnitsPerPixel();
  float sx = static_cast<float>(x * upp);
  float sy = static_cast<float>(y * upp);
  switch (action) {
    case 0: Dispatch(&f, "Form_MouseDown", [&] { f.Form_MouseDown(button, shift, sx, sy); }); break;
    case 1: Dispatch(&f, "Form_MouseMove", [&] { f.Form_MouseMove(button, shift, sx, sy); }); break;
    default: Dispatch(&f, "Form_MouseUp", [&] { f.Form_MouseUp(button, shift, sx, sy); }); break;
  }
}

// Names the kinds for which MouseUp itself raises the click. Check boxes and option buttons are
// not among them, because Click has to change their value before the event.
bool ClicksOnRelease(const Control& c) {
  switch (c.Kind()) {
    case ControlKind::Label:
    case ControlKind::Image:
    case ControlKind::PictureBox:
    case ControlKind::Frame:
    case ControlKind::TextBox: return true;
    default: return false;
  }
}

// Finds the topmost control at a point given in the container's inner pixels; null as container
// means the window itself. The list holds the controls of the whole form, so each level picks out
// its own children by container.
Control* HitIn(const std::vector<Control*>& all, const Control* container, int x, int y) {
  // Windowed controls lie above windowless ones; later controls above earlier ones.
  for (int pass = 0; pass < 2; ++pass) {
    bool windowed = pass == 0;
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
      Control* c = *it;
      if (c->Container() != container || !c->IsVisibleFlag()) continue;
      // Menus and lines are never hit; the mouse reaches what lies beneath them.
      if (c->Kind() == ControlKind::Menu || c->Kind() == ControlKind::Line) continue;
      if (ControlAccess::Windowed(*c) != windowed) continue;
      // A disabled label or image lets the mouse through to what lies under it.
      if (!windowed && !c->IsEnabledFlag()) continue;
      const PixelRect& r = c->Pixels();
      if (!r.Contains(x, y)) continue;
      if (c->Kind() == ControlKind::Frame || c->Kind() == ControlKind::PictureBox) {
        PixelRect inner = c->InnerPixels();
        // Moves the point into the child's inner area: with x = 30, the child at left 20 and its
        // inner area at left 2, ix is 8.
        int ix = x - r.left - inner.left;
        int iy = y - r.top - inner.top;
        // Children are searched only inside the inner area, so parts that stick out of it cannot
        // be hit.
        if (ix >= 0 && iy >= 0 && ix < inner.width && iy < inner.height) {
          if (Control* inside = HitIn(all, c, ix, iy)) return inside;
        }
      }
      // Also reached for a container whose children were all missed. A disabled windowed control
      // is returned too: it stops the search, and MouseDown then drops the press instead of
      // passing it to what lies below.
      return c;
    }
  }
  return nullptr;
}

}  // namespace

bool AcceptsInput(const Form& form) {
  if (!form.IsLoaded() || !form.VisibleValue() || !form.EnabledValue()) return false;
  const auto& modal = detail::ModalStack();
  // Only the last form on the stack gets input; modal forms further down are blocked like ordinary
  // ones.
  return modal.empty() || modal.back() == &form;
}

bool AcceptsInput(const Control& control) {
  if (!AcceptsInput(control.Owner())) return false;
  // Menus take their own path because a hidden top-level menu must not block its entries.
  if (control.Kind() == ControlKind::Menu) return MenuAccepts(static_cast<const Menu&>(control));
  return control.ShownVisible() && control.ShownEnabled();
}

Control* HitTest(Form& form, int x, int y) { return HitIn(form.Controls(), nullptr, x, y); }

void MouseDown(Control& control, int button, int shift, float x, float y) {
  const detail::InputScope input(EventSource::Person);
  if (!AcceptsInput(control)) return;
  Form& form = control.Owner();
  // Set before the focus moves and the event is raised, so that code run by either already finds
  // the capture in place.
  Capture() = {&form, &control, true};
  if (control.CanTakeFocus()) FormAccess::MoveFocus(form, &control);
  RaiseOn(control, 0, button, shift, x, y);
}

void MouseMove(Control& control, int button, int shift, float x, float y) {
  const detail::InputScope input(EventSource::Pointer);
  Form& form = control.Owner();
  // Only the form is tested at this point. During a capture the capturing control must get the
  // move even if the pointer is over a disabled one.
  if (!AcceptsInput(form)) return;
  auto cap = Capture();
  // The position arrives relative to the control under the pointer and is converted for the one
  // that holds the capture, or for the window surface if that is null.
  if (cap.active && cap.form == &form && cap.control != &control) {
    Translate(&control, cap.control, x, y);
    if (cap.control) {
      RaiseOn(*cap.control, 1, button, shift, x, y);
    } else {
      RaiseOnForm(form, 1, button, shift, x, y);
    }
    return;
  }
  if (!control.ShownVisible() || !control.ShownEnabled()) return;
  RaiseOn(control, 1, button, shift, x, y);
}

void MouseUp(Control& control, int button, int shift, float x, float y) {
  const detail::InputScope input(EventSource::Person);
  Form& form = control.Owner();
  if (!AcceptsInput(form)) return;
  auto cap = Capture();
  // The copy above is used from here on. Clearing first means that a handler run below, which may
  // open another window, does not find the finished capture.
  Capture() = {};
  if (cap.active && cap.form == &form && cap.control != &control) {
    Translate(&control, cap.control, x, y);
    if (!cap.control) {
      RaiseOnForm(form, 2, button, shift, x, y);
      if (button == vbLeftButton && x >= 0 && y >= 0) {
        // The press began on the window surface, so releasing over a control still clicks the
        // form, provided the point is within the inner area.
        PixelRect inner = form.InnerPixels();
        if (x < inner.width && y < inner.height) Dispatch(&form, "Form_Click", [&] { form.Form_Click(); });
      }
      return;
    }
    Control& target = *cap.control;
    RaiseOn(target, 2, button, shift, x, y);
    const PixelRect& r = target.Pixels();
    // Acceptance is tested again because the mouse-up handler may have hidden or disabled the
    // target. The release must also be inside it: with a width of 80, x = 79 clicks and x = 80
    // does not.
    if (button == vbLeftButton && ClicksOnRelease(target) && AcceptsInput(target) && x >= 0 && y >= 0 &&
        x < r.width && y < r.height) {
      ControlAccess::RaiseClick(target);
    }
    return;
  }
  if (!control.ShownVisible() || !control.ShownEnabled()) return;
  RaiseOn(control, 2, button, shift, x, y);
  const PixelRect& r = control.Pixels();
  // Without an active capture there was no press to complete, so the release raises its mouse
  // event but no click.
  if (button == vbLeftButton && cap.active && ClicksOnRelease(control) && AcceptsInput(control) && x >= 0 &&
      y >= 0 && x < r.width && y < r.height) {
    ControlAccess::RaiseClick(control);
  }
}

void MouseDown(Form& form, int button, int shift, float x, float y) {
  const detail::InputScope input(EventSource::Person);
  if (!AcceptsInput(form)) return;
  // An active capture with a null control stands for the window surface itself.
  Capture() = {&form, nullptr, true};
  RaiseOnForm(form, 0, button, shift, x, y);
}

void MouseMove(Form& form, int button, int shift, float x, float y) {
  const detail::InputScope input(EventSource::Pointer);
  if (!AcceptsInput(form)) return;
  auto cap = Capture();
  if (cap.active && cap.form == &form && cap.control) {
    Translate(nullptr, cap.control, x, y);
    RaiseOn(*cap.control, 1, button, shift, x, y);
    return;
  }
  RaiseOnForm(form, 1, button, shift, x, y);
}

void MouseUp(Form& form, int button, int shift, float x, float y) {
  const detail::InputScope input(EventSource::Person);
  if (!AcceptsInput(form)) return;
  auto cap = Capture();
  if (cap.active && cap.form == &form && cap.control) {
    Translate(nullptr, cap.control, x, y);
    // The capture is left in place on purpose of this call: the control overload reads it for its
    // click test and clears it. As the control is the capturing one, no second translation takes
    // place there.
    MouseUp(*cap.control, button, shift, x, y);
    return;
  }
  Capture() = {};
  RaiseOnForm(form, 2, button, shift, x, y);
  if (button == vbLeftButton && cap.active) Dispatch(&form, "Form_Click", [&] { form.Form_Click(); });
}

// Entry point for positions in the window's inner pixels; it finds the control and passes on a
// position relative to it.
void MouseDownAt(Form& form, int button, int shift, int x, int y) {
  Control* hit = HitTest(form, x, y);
  if (!hit) {
    MouseDown(form, button, shift, static_cast<float>(x), static_cast<float>(y));
    return;
  }
  PixelRect r = hit->FormPixels();
  MouseDown(*hit, button, shift, static_cast<float>(x - r.left), static_cast<float>(y - r.top));
}

void MouseMoveAt(Form& form, int button, int shift, int x, int y) {
  auto cap = Capture();
  // A capture by the window surface leaves target null: the window gets the move.
  Control* target = (cap.active && cap.form == &form) ? cap.control : HitTest(form, x, y);
  if (!target) {
    MouseMove(form, button, shift, static_cast<float>(x), static_cast<float>(y));
    return;
  }
  // With a capture the target need not be under the pointer, so the relative position can be
  // negative or past its edge.
  PixelRect r = target->FormPixels();
  MouseMove(*target, button, shift, static_cast<float>(x - r.left), static_cast<float>(y - r.top));
}

void MouseUpAt(Form& form, int button, int shift, int x, int y) {
  auto cap = Capture();
  // The capture comes before the hit test, so a release elsewhere still ends at the control that
  // was pressed, where MouseUp decides whether it counts as a click.
  Control* target = (cap.active && cap.form == &form) ? cap.control : HitTest(form, x, y);
  if (!target) {
    MouseUp(form, button, shift, static_cast<float>(x), static_cast<float>(y));
    return;
  }
  PixelRect r = target->FormPixels();
  MouseUp(*target, button, shift, static_cast<float>(x - r.left), static_cast<float>(y - r.top));
}

void Click(Control& control) {
  const detail::InputScope input(EventSource::Person);
  if (!AcceptsInput(control)) return;
  Form& form = control.Owner();
  switch (control.Kind()) {
    case ControlKind::CheckBox: {
      auto& box = static_cast<CheckBox&>(control);
      FormAccess::MoveFocus(form, &control);
      // The value is changed before the event, so the handler reads the new state. Anything other
      // than vbChecked turns into vbChecked.
      box.SetValueSilently(box.ValueValue() == vbChecked ? vbUnchecked : vbChecked);
      box.Click.Raise();
      break;
    }
    case ControlKind::OptionButton: {
      auto& option = static_cast<OptionButton&>(control);
      FormAccess::MoveFocus(form, &control);
      // Choosing an option that is already set raises Click again; there is no test for the old
      // value.
      option.SetValueSilently(true);
      option.Click.Raise();
      break;
    }
    case ControlKind::CommandButton:
      FormAccess::MoveFocus(form, &control);
      // Tested again, since moving the focus may have led to the button or its form no longer
      // taking input.
      if (AcceptsInput(control)) ControlAccess::RaiseClick(control);
      break;
    case ControlKind::Menu: MenuClick(static_cast<Menu&>(control)); break;
    default: ControlAccess::RaiseClick(control); break;
  }
}

namespace {
// A focused control that is hidden or disabled counts as none, which sends the keys to the form;
// the form's stored focus is not changed.
Control* FocusFor(Form& form) {
  Control* f = form.FocusValue();
  if (f && (!f->ShownVisible() || !f->ShownEnabled())) return nullptr;
  return f;
}
}  // namespace

int KeyDown(Form& form, int keyCode, int shift) {
  const detail::InputScope input(EventSource::Person);
  if (!AcceptsInput(form)) return 0;
  // Picked before the form's handler runs, so a handler that moves the focus does not redirect
  // this key.
  Control* focus = FocusFor(form);
  if (form.KeyPreviewValue() || !focus) {
    Dispatch(&form, "Form_KeyDown", [&] { form.Form_KeyDown(keyCode, shift); });
  }
  // The form comes first, with key preview or without a usable focus. A code of 0 after that ends
  // the key here. The result is 0 as well when the form takes no input.
  if (keyCode != 0 && focus) ControlAccess::RaiseKeyDown(*focus, keyCode, shift);
  return keyCode;
}

int KeyUp(Form& form, int keyCode, int shift) {
  const detail::InputScope input(EventSource::Person);
  if (!AcceptsInput(form)) return 0;
  Control* focus = FocusFor(form);
  if (form.KeyPreviewValue() || !focus) {
    Dispatch(&form, "Form_KeyUp", [&] { form.Form_KeyUp(keyCode, shift); });
  }
  if (keyCode != 0 && focus) ControlAccess::RaiseKeyUp(*focus, keyCode, shift);
  return keyCode;
}

// Follows the same route as KeyDown, with the character code in place of the key code: form first,
// then the focused control unless the code is 0.
int KeyPress(Form& form, int keyAscii) {
  const detail::InputScope input(EventSource::Person);
  if (!AcceptsInput(form)) return 0;
  Control* focus = FocusFor(form);
  if (form.KeyPreviewValue() || !focus) {
    Dispatch(&form, "Form_KeyPress", [&] { form.Form_KeyPress(keyAscii); });
  }
  if (keyAscii != 0 && focus) ControlAccess::RaiseKeyPress(*focus, keyAscii);
  return keyAscii;
}

void TextEdited(TextBox& box, std::string_view text) {
  const detail::InputScope input(EventSource::Person);
  if (!AcceptsInput(box) || box.LockedValue()) return;
  // Text that matches what the box already holds is ignored, so a back end that reports its own
  // update back causes no further change.
  if (box.TextValue() == text) return;
  box.SetText(text);
}

void TextEdited(ComboBox& box, std::string_view text) {
  const detail::InputScope input(EventSource::Person);
  // A combo box of style 2 takes no typed text.
  if (!AcceptsInput(box) || box.StyleValue() == 2) return;
  box.SetText(text);
}

void SelectItem(ListControl& list, int index) {
  const detail::InputScope input(EventSource::Person);
  if (!AcceptsInput(list)) return;
  // -1 is let through as well as real entries: a list of three accepts -1 to 2.
  if (index < -1 || index >= static_cast<int>(list.Items().size())) return;
  FormAccess::MoveFocus(list.Owner(), &list);
  list.SetListIndex(index);
}

void ListScrolled(ListControl& list, int topIndex) {
  const detail::InputScope input(EventSource::Person);
  // Needs only a loaded form, not one that accepts input, so the top index still follows the
  // display in a disabled list or behind a modal window.
  if (!list.Owner().IsLoaded()) return;
  int count = static_cast<int>(list.Items().size());
  // The max lets an empty list accept 0, and nothing else.
  if (topIndex < 0 || topIndex >= std::max(1, count)) return;
  list.SetTopIndex(topIndex);
}

void Scroll(ScrollBar& bar, ScrollAction action, int thumbValue) {
  const detail::InputScope input(EventSource::Person);
  if (!AcceptsInput(bar)) return;
  int v = bar.ValueValue();
  switch (action) {
    case ScrollAction::LineDown: v = bar.Stepped(bar.SmallChangeValue()); break;
    case ScrollAction::LineUp: v = bar.Stepped(-bar.SmallChangeValue()); break;
    case ScrollAction::PageDown: v = bar.Stepped(bar.LargeChangeValue()); break;
    case ScrollAction::PageUp: v = bar.Stepped(-bar.LargeChangeValue()); break;
    // Dragging raises Scroll and leaves the value alone; thumbValue is used only when the drag
    // ends.
    case ScrollAction::ThumbTrack: bar.Scroll.Raise(); return;
    case ScrollAction::ThumbEnd: v = thumbValue; break;
  }
  ControlAccess::SetValueByUser(bar, v);
}

void MenuClick(Menu& menu) {
  const detail::InputScope input(EventSource::Person);
  if (!AcceptsInput(menu)) return;
  ControlAccess::RaiseClick(menu);
}

void OpenFolder(DirListBox& list, int index) {
  const detail::InputScope input(EventSource::Person);
  if (!AcceptsInput(list)) return;
  std::string path = list.List(index);
  // An entry without a path is ignored, so the current folder stays.
  if (path.empty()) return;
  list.SetPath(path);
}

// Moves only the selection; changing the folder is left to OpenFolder.
void SelectFolder(DirListBox& list, int index) {
  const detail::InputScope input(EventSource::Person);
  if (!AcceptsInput(list)) return;
  list.SetListIndex(index);
}

void SelectDrive(DriveListBox& list) {
  const detail::InputScope input(EventSource::Person);
  if (!AcceptsInput(list)) return;
  list.SetDrive("/");
}

void FocusControl(Control& control) {
  const detail::InputScope input(EventSource::Person);
  if (!AcceptsInput(control) || !control.CanTakeFocus()) return;
  FormAccess::MoveFocus(control.Owner(), &control);
}

void Activated(Form& form) {
  const detail::InputScope input(EventSource::Person);
  // No check for modal windows or enabled state here: the window system has already activated the
  // form.
  if (!form.IsLoaded()) return;
  FormAccess::Activate(form);
}

void Deactivated(Form& form) {
  const detail::InputScope input(EventSource::Person);
  if (detail::ActiveForm() != &form) return;
  // Cleared before the event, so the handler no longer sees the form as active, and a repeated
  // notice for it stops at the test above.
  detail::ActiveForm() = nullptr;
  Dispatch(&form, "Form_Deactivate", [&] { form.Form_Deactivate(); });
}

void Resized(Form& form, const PixelRect& outer, int windowState) {
  const detail::InputScope input(EventSource::Person);
  // A window's new place is taken over even while the form is disabled or blocked, as it has
  // already changed on screen.
  if (!form.IsLoaded()) return;
  FormAccess::SetOuterFromBackend(form, outer, windowState);
}

void CloseBox(Form& form) {
  const detail::InputScope input(EventSource::Person);
  // A form that is disabled or behind a modal one ignores its close box.
  if (!AcceptsInput(form)) return;
  form.Unload();
}

}  // namespace platform::ui::input
