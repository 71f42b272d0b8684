#pragma once
// State shared by the files of platform::ui (not for window code or back ends).

#include <vector>

#include "platform/gdi/text.h"
#include "platform/ui/backend.h"
#include "platform/ui/control.h"
#include "platform/ui/form.h"
#include "platform/ui/scroll_bar.h"

namespace platform::ui::detail {

// Windows shown modally, innermost last.
std::vector<Form*>& ModalStack();

// The control (or bare window surface) that took a mouse press; it gets the moves and
// the release until the button goes up.
struct MouseCapture {
  Form* form = nullptr;
  Control* control = nullptr;  // null: the window surface
  bool active = false;
};
MouseCapture& Capture();

// The window that has the focus.
Form*& ActiveForm();
// Windows in the order they were last activated, most recent first.
std::vector<Form*>& ActivationHistory();

// The back end if one is installed (never creates the default one).
Backend* InstalledBackend();

ScreenMetrics Metrics();

// Rounds half to even.
int RoundEven(double v);

// The drawing font of a control's font.
inline gdi::Font GdiFont(const FontInfo& f) {
  gdi::Font font;
  font.pixelSize = f.PixelSize();
  font.bold = f.bold;
  return font;
}

}  // namespace platform::ui::detail

namespace platform::ui {

// Reaches the private parts of forms and controls for the files of platform::ui.
struct FormAccess {
  static void MoveFocus(Form& form, Control* control);
  static void Activate(Form& form);
  // After the active window was hidden or unloaded: the window activated before it
  // (still shown) becomes active again.
  static void ActivatePrevious();
  static void RaiseResize(Form& form);
  static void SetOuterFromBackend(Form& form, const PixelRect& outer, int state);
  static bool Mirrored(const Form& form) { return form.mirrored_; }
  static bool InDesign(const Form& form) { return form.loading_; }
  static void MenusChanged(Form& form);
  static void Changed(Form& form, FormProperty p) { form.Changed(p); }
};

struct ControlAccess {
  static void Reset(Control& c) { c.ResetToDefaults(); }
  static void RaiseClick(Control& c) { c.RaiseClick(); }
  static void RaiseMouse(Control& c, int action, int button, int shift, float x, float y) {
    c.RaiseMouse(action, button, shift, x, y);
  }
  static void RaiseKeyDown(Control& c, int& k, int s) { c.RaiseKeyDown(k, s); }
  static void RaiseKeyUp(Control& c, int& k, int s) { c.RaiseKeyUp(k, s); }
  static void RaiseKeyPress(Control& c, int& k) { c.RaiseKeyPress(k); }
  static void RaiseGotFocus(Control& c) { c.RaiseGotFocus(); }
  static void RaiseLostFocus(Control& c) { c.RaiseLostFocus(); }
  static bool Windowed(const Control& c) { return c.Windowed(); }
  static void Changed(Control& c, ControlProperty p) { c.Changed(p); }
  static Control* Container(const Control& c) { return c.container_; }
  static void SetValueByUser(ScrollBar& bar, int v) { bar.SetValueByUser(v); }
};

}  // namespace platform::ui
