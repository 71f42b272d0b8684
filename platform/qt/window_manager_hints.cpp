// The owner hint of top-level windows on an X display.

#include "platform/qt/window_manager_hints.h"

#include <QGuiApplication>
#include <QWidget>

#if defined(TRZ_WITH_XCB) && QT_CONFIG(xcb)
#include <xcb/xcb.h>
#include <xcb/xproto.h>
#endif

namespace platform::qt {

#if defined(TRZ_WITH_XCB) && QT_CONFIG(xcb)

namespace {

// Null when there is no application object or Qt runs on another platform than X11, which turns
// both functions below into no-ops.
xcb_connection_t* X11Connection() {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 ? x11->connection() : nullptr;
}

}  // namespace

void TellWindowManagerTheOwner(QWidget* window, QWidget* owner) {
  xcb_connection_t* connection = X11Connection();
  if (!connection || !window || !owner || !window->isWindow()) return;
  const auto id = static_cast<xcb_window_t>(window->winId());
  // An owner passed as a child widget counts as its top-level window, so a child of `window`
  // itself gives equal ids and is turned away below.
  const auto ownerId = static_cast<xcb_window_t>(owner->window()->winId());
  if (id == 0 || ownerId == 0 || id == ownerId) return;
  // Replace mode leaves one 32-bit id, the latest owner, however often this is called.
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_TRANSIENT_FOR,
                      XCB_ATOM_WINDOW, 32, 1, &ownerId);
  // xcb only buffers requests; unflushed, the change could reach the server late.
  xcb_flush(connection);
}

void ForgetWindowManagerOwner(QWidget* window) {
  xcb_connection_t* connection = X11Connection();
  if (!connection || !window || !window->isWindow()) return;
  // X accepts deleting a property that was never set.
  xcb_delete_property(connection, static_cast<xcb_window_t>(window->winId()),
                      XCB_ATOM_WM_TRANSIENT_FOR);
  xcb_flush(connection);
}

#else

void TellWindowManagerTheOwner(QWidget*, QWidget*) {}
void ForgetWindowManagerOwner(QWidget*) {}

#endif

}  // namespace platform::qt
