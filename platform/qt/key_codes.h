#pragma once
// Keyboard and mouse values of Qt events in the toolkit's terms: Windows virtual-key
// codes, the shift mask (1 Shift, 2 Ctrl, 4 Alt), mouse buttons (1 left, 2 right,
// 4 middle) and the character a key press produces.

#include <QtCore/qnamespace.h>

class QKeyEvent;

namespace platform::qt {

// The virtual-key code of a key event, 0 for keys without one.
int VirtualKey(const QKeyEvent& event);
int ShiftMask(Qt::KeyboardModifiers modifiers);
// The button that changed (press and release events).
int MouseButton(Qt::MouseButton button);
// The buttons held (move events), summed.
int MouseButtons(Qt::MouseButtons buttons);
// The single-byte character the key produces (Enter 13, Esc 27, Backspace 8, Tab 9),
// 0 when it produces none or one outside Latin-1.
int KeyCharacter(const QKeyEvent& event);

}  // namespace platform::qt
