#pragma once
// What the X window manager is told of a window's owner. Qt's X11 platform writes the
// owner (WM_TRANSIENT_FOR) only for dialog-like window types, and drops it whenever it
// maps a plain window; a plain window the program owns would then fall behind its owner
// at the first click there. Elsewhere (offscreen, Wayland) these do nothing.

class QWidget;

namespace platform::qt {

// Writes `owner` as the owner of the shown top-level `window` (nothing without an
// owner: Qt's own show has written what it gives an unowned window).
void TellWindowManagerTheOwner(QWidget* window, QWidget* owner);
// Removes the owner the window manager was told of.
void ForgetWindowManagerOwner(QWidget* window);

}  // namespace platform::qt
