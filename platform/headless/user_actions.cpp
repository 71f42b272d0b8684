// Scripted user actions: the same input path a person's mouse and keyboard take, with
// the default actions of native controls (editing, button keys, list arrows).

#include <cctype>

#include "platform/headless/session.h"

namespace platform::headless {
namespace {

using ui::input::ScrollAction;

// Puts the virtual cursor on a point given relative to the control, by adding the window's client
// origin, the control's place in the window and the point. Fractions are cut off, so 10.9 becomes
// 10. The mouse actions call it before raising their event, so a handler that asks for the cursor
// position gets one that agrees with its arguments.
void PointAt(HeadlessBackend& b, ui::Control& c, float x, float y) {
  ui::Form& f = c.Owner();
  ui::PixelRect r = c.FormPixels();
  b.SetCursorPos(f.ClientScreenX() + r.left + static_cast<int>(x), f.ClientScreenY() + r.top + static_cast<int>(y));
}

// Chooses the path Session::Click takes: these kinds get a press and a release at a point, and the
// rest go to ui::input::Click.
bool PressesOnMouse(const ui::Control& c) {
  switch (c.Kind()) {
    case ui::ControlKind::Label:
    case ui::ControlKind::Image:
    case ui::ControlKind::PictureBox:
    case ui::ControlKind::Frame:
    case ui::ControlKind::TextBox: return true;
    default: return false;
  }
}

// Focus to the next control that can take it, in the window's order.
void NextFocus(ui::Form& form) {
  const auto& all = form.Controls();
  ui::Control* current = form.FocusValue();
  // If nothing has the focus, start stays 0 and the search begins at the first control.
  size_t start = 0;
  for (size_t i = 0; i < all.size(); ++i) {
    if (all[i] == current) start = i + 1;
  }
  for (size_t k = 0; k < all.size(); ++k) {
    // The index wraps, so each control is tried once and the current one last. With four controls
    // and the focus on index 2, the order is 3, 0, 1, 2. If none qualifies, the focus stays where
    // it is.
    ui::Control* c = all[(start + k) % all.size()];
    if (c->CanTakeFocus() && ui::input::AcceptsInput(*c)) {
      ui::input::FocusControl(*c);
      return;
    }
  }
}

// What a native control does with a key nobody consumed.
void DefaultKeyAction(ui::Form& form, int keyCode, int ascii) {
  ui::Control* focus = form.FocusValue();
  // Tab comes before the focus check, so it also works while no control has the focus.
  if (keyCode == ui::vbKeyTab) {
    NextFocus(form);
    return;
  }
  if (!focus || !ui::input::AcceptsInput(*focus)) return;
  switch (focus->Kind()) {
    case ui::ControlKind::TextBox: {
      // Zero means that the key makes no character or that a KeyPress handler swallowed it, and in
      // both cases the text stays as it is.
      if (ascii == 0) return;
      auto& box = static_cast<ui::TextBox&>(*focus);
      if (box.LockedValue()) return;
      std::string text = box.TextValue();
      if (ascii == 8) {
        if (!text.empty()) text.pop_back();
      } else if (ascii >= 32 || ascii < 0) {
        // A maximum of 0 means no limit. The test comes before the append, so a box limited to 5
        // drops the sixth character, while Backspace, handled above, still works when the box is
        // full.
        if (box.MaxLengthValue() > 0 && static_cast<int>(text.size()) >= box.MaxLengthValue()) return;
        text += static_cast<char>(ascii);
      } else {
        // Other control characters, such as Enter (13), make no edit and so raise no Change.
        return;
      }
      ui::input::TextEdited(box, text);
      return;
    }
    case ui::ControlKind::CommandButton:
      // The character tested is the one KeyPress left, so a handler that clears it also stops the
      // click.
      if (ascii == 13 || ascii == 32) ui::input::Click(*focus);
      return;
    case ui::ControlKind::CheckBox:
    case ui::ControlKind::OptionButton:
      if (ascii == 32) ui::input::Click(*focus);
      return;
    case ui::ControlKind::ListBox:
    case ui::ControlKind::ComboBox: {
      auto& list = static_cast<ui::ListControl&>(*focus);
      int n = static_cast<int>(list.Items().size());
      int i = list.ListIndexValue();
      // The selection stops at both ends instead of wrapping. If the index is -1, Down selects
      // entry 0 and Up does nothing.
      if (keyCode == ui::vbKeyDown && i + 1 < n) ui::input::SelectItem(list, i + 1);
      if (keyCode == ui::vbKeyUp && i > 0) ui::input::SelectItem(list, i - 1);
      return;
    }
    case ui::ControlKind::HScrollBar:
    case ui::ControlKind::VScrollBar: {
      auto& bar = static_cast<ui::ScrollBar&>(*focus);
      if (keyCode == ui::vbKeyRight || keyCode == ui::vbKeyDown) ui::input::Scroll(bar, ScrollAction::LineDown);
      if (keyCode == ui::vbKeyLeft || keyCode == ui::vbKeyUp) ui::input::Scroll(bar, ScrollAction::LineUp);
      if (keyCode == ui::vbKeyPageDown) ui::input::Scroll(bar, ScrollAction::PageDown);
      if (keyCode == ui::vbKeyPageUp) ui::input::Scroll(bar, ScrollAction::PageUp);
      return;
    }
    default: return;
  }
}

// Sends one whole keystroke. A KeyDown result of 0 means the key was consumed, which skips both
// KeyPress and the default action. KeyUp follows in either case and carries the original key code,
// not the one KeyDown returned.
void Stroke(ui::Form& form, int keyCode, int shift, int ascii) {
  int code = ui::input::KeyDown(form, keyCode, shift);
  int left = 0;
  if (code != 0) {
    // A key without a character skips KeyPress and goes on with 0, so arrows still reach the
    // default action. Otherwise the default action uses the character as returned: if a handler
    // turns 'a' into 'A', the box receives 'A'.
    if (ascii != 0) left = ui::input::KeyPress(form, ascii);
    if (code != 0) DefaultKeyAction(form, code, left);
  }
  ui::input::KeyUp(form, keyCode, shift);
}

}  // namespace

int KeyAscii(int keyCode, int shift) {
  bool shifted = (shift & ui::vbShiftMask) != 0;
  if ((shift & (ui::vbCtrlMask | ui::vbAltMask)) != 0) return 0;
  // Letter key codes equal the capital's character code, so vbKeyA gives 65 ('A') with Shift and
  // 65 + 32 = 97 ('a') without.
  if (keyCode >= ui::vbKeyA && keyCode <= ui::vbKeyZ) return shifted ? keyCode : keyCode + 32;
  if (keyCode >= ui::vbKey0 && keyCode <= ui::vbKey9) return keyCode;
  switch (keyCode) {
    case ui::vbKeySpace:
    case ui::vbKeyReturn:
    case ui::vbKeyEscape:
    case ui::vbKeyBack:
    case ui::vbKeyTab: return keyCode;
    default: return 0;
  }
}

int KeyCodeOf(char c) {
  // The character functions are undefined for negative values, which a plain char can hold for
  // bytes above 127.
  unsigned char u = static_cast<unsigned char>(c);
  // Both cases of a letter give the same key code; Type conveys the capital through the shift
  // mask.
  if (std::isalpha(u)) return std::toupper(u);
  if (std::isdigit(u)) return u;
  switch (c) {
    case ' ': return ui::vbKeySpace;
    case '\r':
    case '\n': return ui::vbKeyReturn;
    case '\b': return ui::vbKeyBack;
    case '\t': return ui::vbKeyTab;
    case 27: return ui::vbKeyEscape;
    case '.': return 190;
    case ',': return 188;
    case '-': return 189;
    case '/': return ui::vbKeySlash;
    default: return 0;
  }
}

void Session::Click(ui::Control& control, int button) {
  if (control.Kind() == ui::ControlKind::Menu) {
    ui::input::MenuClick(static_cast<ui::Menu&>(control));
    return;
  }
  if (PressesOnMouse(control)) {
    // The division is on whole pixels, so a width of 25 gives 12.
    float x = static_cast<float>(control.Pixels().width / 2);
    float y = static_cast<float>(control.Pixels().height / 2);
    PointAt(*backend_, control, x, y);
    ui::input::MouseDown(control, button, 0, x, y);
    ui::input::MouseUp(control, button, 0, x, y);
    return;
  }
  ui::input::Click(control);
}

void Session::MouseDown(ui::Control& control, int button, int shift, float x, float y) {
  PointAt(*backend_, control, x, y);
  ui::input::MouseDown(control, button, shift, x, y);
}

void Session::MouseMove(ui::Control& control, int button, int shift, float x, float y) {
  PointAt(*backend_, control, x, y);
  ui::input::MouseMove(control, button, shift, x, y);
}

void Session::MouseUp(ui::Control& control, int button, int shift, float x, float y) {
  PointAt(*backend_, control, x, y);
  ui::input::MouseUp(control, button, shift, x, y);
}

void Session::MoveMouse(ui::Control& control) {
  float x = static_cast<float>(control.Pixels().width / 2);
  float y = static_cast<float>(control.Pixels().height / 2);
  // Button 0 and shift 0 make this a plain hover with nothing held down.
  MouseMove(control, 0, 0, x, y);
}

void Session::MoveMouse(ui::Form& form, int x, int y) {
  backend_->SetCursorPos(form.ClientScreenX() + x, form.ClientScreenY() + y);
  ui::input::MouseMoveAt(form, 0, 0, x, y);
}

void Session::MouseDownAt(ui::Form& form, int x, int y, int button, int shift) {
  backend_->SetCursorPos(form.ClientScreenX() + x, form.ClientScreenY() + y);
  ui::input::MouseDownAt(form, button, shift, x, y);
}

void Session::MouseUpAt(ui::Form& form, int x, int y, int button, int shift) {
  backend_->SetCursorPos(form.ClientScreenX() + x, form.ClientScreenY() + y);
  ui::input::MouseUpAt(form, button, shift, x, y);
}

void Session::Focus(ui::Control& control) { ui::input::FocusControl(control); }

void Session::Type(ui::TextBox& box, std::string_view text) {
  // The focus is set once, and each stroke then goes to whichever control has it. If a handler
  // moves the focus in mid-text, the remaining characters follow it.
  Focus(box);
  ui::Form& form = box.Owner();
  for (char c : text) {
    unsigned char u = static_cast<unsigned char>(c);
    int shift = std::isupper(u) ? ui::vbShiftMask : 0;
    int code = KeyCodeOf(c);
    // A line feed is sent as 13, so it acts like Enter. Going through unsigned char keeps bytes
    // above 127 positive: 0xE9 arrives as 233, not -23.
    int ascii = c == '\n' ? 13 : static_cast<int>(u);
    Stroke(form, code, shift, ascii);
  }
}

void Session::PressKey(ui::Form& form, int keyCode, int shift) { Stroke(form, keyCode, shift, KeyAscii(keyCode, shift)); }

void Session::Select(ui::ListControl& list, int index) { ui::input::SelectItem(list, index); }

void Session::Scroll(ui::ScrollBar& bar, ScrollAction action, int thumbValue) {
  ui::input::Scroll(bar, action, thumbValue);
}

void Session::DragThumb(ui::ScrollBar& bar, int value) {
  // The target value travels only with the ThumbEnd call; the tracking step before it is sent
  // without one.
  ui::input::Scroll(bar, ScrollAction::ThumbTrack);
  ui::input::Scroll(bar, ScrollAction::ThumbEnd, value);
}

void Session::ClickMenu(ui::Menu& menu) { ui::input::MenuClick(menu); }

void Session::Close(ui::Form& form) { ui::input::CloseBox(form); }

void Session::OpenFolder(ui::DirListBox& list, int index) { ui::input::OpenFolder(list, index); }

}  // namespace platform::headless
