// Qt keys to Windows virtual-key codes. Letters and digits keep their character codes;
// symbols map to the key that carries them on a US keyboard, shifted or not.

#include "platform/qt/key_codes.h"

#include <QKeyEvent>

#include "platform/ui/constants.h"

namespace platform::qt {
namespace {

// Translates Qt key and mouse events into the numbers platform::ui works with. VirtualKey asks
// KeypadKey first when the event carries the keypad modifier, and goes on to its general table
// when that yields 0. Throughout, 0 means that there is no matching code, which callers have to
// test for. KeyCharacter is separate from the key codes: it describes the text a press produces,
// so one key can have a code but no character. The functions keep no state.
int KeypadKey(int key) {
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return ui::vbKeyNumpad0 + (key - Qt::Key_0);
  switch (key) {
    case Qt::Key_Asterisk:
      return ui::vbKeyMultiply;
    case Qt::Key_Plus:
      return ui::vbKeyAdd;
    case Qt::Key_Minus:
      return ui::vbKeySubtract;
    case Qt::Key_Period:
    case Qt::Key_Comma:
      return ui::vbKeyDecimal;
    case Qt::Key_Slash:
      return ui::vbKeyDivide;
    case Qt::Key_Enter:
      return ui::vbKeyReturn;
    case Qt::Key_Home:
      return ui::vbKeyHome;
    case Qt::Key_End:
      return ui::vbKeyEnd;
    case Qt::Key_Left:
      return ui::vbKeyLeft;
    case Qt::Key_Right:
      return ui::vbKeyRight;
    case Qt::Key_Up:
      return ui::vbKeyUp;
    case Qt::Key_Down:
      return ui::vbKeyDown;
    case Qt::Key_PageUp:
      return ui::vbKeyPageUp;
    case Qt::Key_PageDown:
      return ui::vbKeyPageDown;
    case Qt::Key_Insert:
      return ui::vbKeyInsert;
    case Qt::Key_Delete:
      return ui::vbKeyDelete;
    case Qt::Key_Clear:
      return 12;
    default:
      return 0;
  }
}

}  // namespace

int VirtualKey(const QKeyEvent& event) {
  // For letters Qt reports the same key whether Shift is held or not, but for symbols it reports
  // the shifted one, which is why the table below lists both symbols of a key.
  int key = event.key();
  if (event.modifiers() & Qt::KeypadModifier) {
    // Keypad 5 gives vbKeyNumpad0 + 5 here, while the 5 of the main row goes on and gives 53. A
    // key unknown to KeypadKey also goes on to the general table.
    if (int k = KeypadKey(key)) return k;
  }
  // Qt's values for A to Z (65 to 90) and 0 to 9 (48 to 57) equal the character codes, so they are
  // returned unchanged.
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return key;
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return key;
  // Counts on the function keys being consecutive on both sides: F5 gives vbKeyF1 + 4.
  if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return ui::vbKeyF1 + (key - Qt::Key_F1);
  switch (key) {
    case Qt::Key_Backspace:
      return ui::vbKeyBack;
    case Qt::Key_Tab:
    // Qt turns Shift+Tab into Key_Backtab. It gets the code of Tab, and the direction can be told
    // from the shift mask.
    case Qt::Key_Backtab:
      return ui::vbKeyTab;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return ui::vbKeyReturn;
    case Qt::Key_Shift:
      return ui::vbKeyShift;
    case Qt::Key_Control:
      return ui::vbKeyControl;
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
      return ui::vbKeyMenu;
    case Qt::Key_Pause:
      return ui::vbKeyPause;
    case Qt::Key_CapsLock:
      return 20;
    case Qt::Key_Escape:
      return ui::vbKeyEscape;
    case Qt::Key_Space:
      return ui::vbKeySpace;
    case Qt::Key_PageUp:
      return ui::vbKeyPageUp;
    case Qt::Key_PageDown:
      return ui::vbKeyPageDown;
    case Qt::Key_End:
      return ui::vbKeyEnd;
    case Qt::Key_Home:
      return ui::vbKeyHome;
    case Qt::Key_Left:
      return ui::vbKeyLeft;
    case Qt::Key_Up:
      return ui::vbKeyUp;
    case Qt::Key_Right:
      return ui::vbKeyRight;
    case Qt::Key_Down:
      return ui::vbKeyDown;
    case Qt::Key_Print:
      return 44;
    case Qt::Key_Insert:
      return ui::vbKeyInsert;
    case Qt::Key_Delete:
      return ui::vbKeyDelete;
    case Qt::Key_Help:
      return 47;
    case Qt::Key_NumLock:
      return 144;
    case Qt::Key_ScrollLock:
      return 145;
    case Qt::Key_Menu:
      return 93;
    // Shifted digits of a US keyboard.
    case Qt::Key_Exclam:
      // Shift+1 arrives as Key_Exclam, not Key_1, yet the code has to name the physical key, so it
      // becomes that of the digit.
      return ui::vbKey1;
    case Qt::Key_At:
      return ui::vbKey2;
    case Qt::Key_NumberSign:
      return ui::vbKey3;
    case Qt::Key_Dollar:
      return ui::vbKey4;
    case Qt::Key_Percent:
      return ui::vbKey5;
    case Qt::Key_AsciiCircum:
      return ui::vbKey6;
    case Qt::Key_Ampersand:
      return ui::vbKey7;
    case Qt::Key_ParenLeft:
      return ui::vbKey9;
    case Qt::Key_ParenRight:
      return ui::vbKey0;
    // Punctuation keys (the OEM codes).
    case Qt::Key_Semicolon:
    case Qt::Key_Colon:
      return 186;
    case Qt::Key_Equal:
    // A plus from the keypad was already answered with vbKeyAdd, so this one shares its key with
    // the equals sign. Minus, period and slash are told apart the same way.
    case Qt::Key_Plus:
      return 187;
    case Qt::Key_Comma:
    case Qt::Key_Less:
      return 188;
    case Qt::Key_Minus:
    case Qt::Key_Underscore:
      return 189;
    case Qt::Key_Period:
    case Qt::Key_Greater:
      return 190;
    case Qt::Key_Slash:
    case Qt::Key_Question:
      return ui::vbKeySlash;
    case Qt::Key_QuoteLeft:
    case Qt::Key_AsciiTilde:
      return 192;
    case Qt::Key_BracketLeft:
    case Qt::Key_BraceLeft:
      return 219;
    case Qt::Key_Backslash:
    case Qt::Key_Bar:
      return 220;
    case Qt::Key_BracketRight:
    case Qt::Key_BraceRight:
      return 221;
    case Qt::Key_Apostrophe:
    case Qt::Key_QuoteDbl:
      return 222;
    // Completes the shifted digits: the asterisk of the main keys is Shift+8, whereas the keypad's
    // became vbKeyMultiply above.
    case Qt::Key_Asterisk:
      return ui::vbKey8;
    default:
      return 0;
  }
}

// Ctrl+Shift gives 2 + 1 = 3. Other modifiers, such as the keypad flag or Meta, leave the mask
// unchanged.
int ShiftMask(Qt::KeyboardModifiers modifiers) {
  int mask = 0;
  if (modifiers & Qt::ShiftModifier) mask |= ui::vbShiftMask;
  if (modifiers & Qt::ControlModifier) mask |= ui::vbCtrlMask;
  if (modifiers & Qt::AltModifier) mask |= ui::vbAltMask;
  return mask;
}

// Extra buttons, such as the side buttons of a mouse, give 0, and InputFilter reports no press or
// release for them.
int MouseButton(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton:
      return ui::vbLeftButton;
    case Qt::RightButton:
      return ui::vbRightButton;
    case Qt::MiddleButton:
      return ui::vbMiddleButton;
    default:
      return 0;
  }
}

// Left and right held together give 1 + 2 = 3; 0 is an ordinary result here, meaning a move with
// none of the three buttons down.
int MouseButtons(Qt::MouseButtons buttons) {
  int mask = 0;
  if (buttons & Qt::LeftButton) mask |= ui::vbLeftButton;
  if (buttons & Qt::RightButton) mask |= ui::vbRightButton;
  if (buttons & Qt::MiddleButton) mask |= ui::vbMiddleButton;
  return mask;
}

int KeyCharacter(const QKeyEvent& event) {
  // These keys get fixed codes whatever text the event carries, so the result does not hang on
  // what the platform supplies for them.
  switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return 13;
    case Qt::Key_Escape:
      return 27;
    case Qt::Key_Backspace:
      return 8;
    case Qt::Key_Tab:
      return 9;
    default:
      break;
  }
  QString text = event.text();
  // Rejects keys without text, such as arrows, as well as text of several UTF-16 units, such as a
  // character outside the basic plane.
  if (text.size() != 1) return 0;
  char16_t c = text.at(0).unicode();
  // An e with an acute accent (0xE9) is returned as 233, while the euro sign (0x20AC) gives 0.
  // 0x7F is excluded because it is a control code, not a character to insert.
  if (c == 0 || c == 0x7F || c > 0xFF) return 0;
  return c;
}

}  // namespace platform::qt
