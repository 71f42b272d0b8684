// Qt keys to the toolkit's virtual-key codes and characters.

#include "platform/qt/key_codes.h"

#include <gtest/gtest.h>

#include <QKeyEvent>

#include "platform/ui/constants.h"

namespace platform::qt {
namespace {

// Checks how Qt key events, modifiers and mouse buttons turn into the toolkit's codes, masks and
// characters. Events are built by hand and passed straight to the conversion functions, so no
// window or application object is needed. The three tests are independent and share no state.
TEST(KeyCodes, KeysMapToVirtualKeyCodes) {
  struct Case {
    int key;
    Qt::KeyboardModifiers modifiers;
    int vk;
  } cases[] = {
      {Qt::Key_A, Qt::NoModifier, ui::vbKeyA},
      {Qt::Key_Z, Qt::ShiftModifier, ui::vbKeyZ},
      {Qt::Key_5, Qt::NoModifier, ui::vbKey5},
      {Qt::Key_5, Qt::KeypadModifier, 101},
      {Qt::Key_F1, Qt::NoModifier, ui::vbKeyF1},
      {Qt::Key_F12, Qt::NoModifier, ui::vbKeyF12},
      {Qt::Key_Left, Qt::NoModifier, ui::vbKeyLeft},
      {Qt::Key_Down, Qt::NoModifier, ui::vbKeyDown},
      {Qt::Key_Return, Qt::NoModifier, ui::vbKeyReturn},
      {Qt::Key_Enter, Qt::KeypadModifier, ui::vbKeyReturn},
      {Qt::Key_Escape, Qt::NoModifier, ui::vbKeyEscape},
      {Qt::Key_Space, Qt::NoModifier, ui::vbKeySpace},
      {Qt::Key_Slash, Qt::NoModifier, ui::vbKeySlash},
      {Qt::Key_Question, Qt::ShiftModifier, ui::vbKeySlash},
      {Qt::Key_Exclam, Qt::ShiftModifier, ui::vbKey1},
      {Qt::Key_Shift, Qt::ShiftModifier, ui::vbKeyShift},
      {Qt::Key_Plus, Qt::KeypadModifier, ui::vbKeyAdd},
      {Qt::Key_unknown, Qt::NoModifier, 0},
  };
  // The shifted symbols matter most here: Qt reports Shift+1 as Key_Exclam, yet the code must be
  // that of the 1 key. The keypad modifier also counts, as 5 gives 101 there and vbKey5 on the
  // main row. An unknown key gives 0.
  for (const Case& c : cases) {
    QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers);
    EXPECT_EQ(VirtualKey(event), c.vk) << "Qt key " << c.key;
  }
}

TEST(KeyCodes, ModifiersAndButtonsUseTheToolkitMasks) {
  EXPECT_EQ(ShiftMask(Qt::ShiftModifier), ui::vbShiftMask);
  // Masks of several modifiers are combined in one number, here Ctrl plus Alt.
  EXPECT_EQ(ShiftMask(Qt::ControlModifier | Qt::AltModifier), ui::vbCtrlMask + ui::vbAltMask);
  // The keypad modifier tells keys apart but is not a shift state, so it adds nothing.
  EXPECT_EQ(ShiftMask(Qt::KeypadModifier), 0);
  EXPECT_EQ(MouseButton(Qt::LeftButton), ui::vbLeftButton);
  EXPECT_EQ(MouseButton(Qt::RightButton), ui::vbRightButton);
  // Held buttons combine as bits: left 1 and right 2 make 3.
  EXPECT_EQ(MouseButtons(Qt::LeftButton | Qt::RightButton), 3);
}

TEST(KeyCodes, CharactersAreLatin1OrNothing) {
  EXPECT_EQ(KeyCharacter(QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a")), 'a');
  EXPECT_EQ(KeyCharacter(QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r")), 13);
  // Escape and Backspace yield their control characters, 27 and 8, even when the event carries no
  // text.
  EXPECT_EQ(KeyCharacter(QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier)), 27);
  EXPECT_EQ(KeyCharacter(QKeyEvent(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier)), 8);
  EXPECT_EQ(KeyCharacter(
                QKeyEvent(QEvent::KeyPress, Qt::Key_Eacute, Qt::NoModifier, QString(QChar(0xE9)))),
            0xE9);
  // U+20AC lies above 0xFF, so it has no Latin-1 byte and gives 0 rather than a cut-off value.
  EXPECT_EQ(KeyCharacter(QKeyEvent(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier,
                                   QString(QChar(0x20AC)))),
            0);
  EXPECT_EQ(KeyCharacter(QKeyEvent(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier)), 0);
  // Delete gives no character although its event carries the text 0x7F, so the text cannot simply
  // be passed on.
  EXPECT_EQ(KeyCharacter(QKeyEvent(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier, "\x7f")), 0);
}

}  // namespace
}  // namespace platform::qt
