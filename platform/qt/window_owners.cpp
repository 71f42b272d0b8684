// Which window owns which. A window shown beside the program's main window (the
// maximized one shown) is owned by it, and a modal window by the window the person was
// using when it opened: the window manager keeps an owned window above its owner, as
// the toolkit of the original keeps an owned form above its owner whatever is clicked
// there. A tool window shown before its main window (a palette) is adopted when the
// main window shows; any other window shown before it (the title window a game is
// opened from) stays a window of its own, free to fall behind the main window.

#include <QApplication>
#include <QWidget>
#include <QWindow>

#include "platform/qt/form_window.h"
#include "platform/qt/qt_backend.h"
#include "platform/qt/window_manager_hints.h"

namespace platform::qt {
namespace {

QWindow* HandleOf(QWidget* window) {
  if (!window) return nullptr;
  window->winId();
  return window->windowHandle();
}

// True when `candidate` is `window` or is owned by it, directly or through other owners.
bool IsOrIsOwnedBy(QWindow* candidate, QWindow* window) {
  for (int depth = 0; candidate && depth < 64; ++depth) {
    if (candidate == window) return true;
    candidate = candidate->transientParent();
  }
  return false;
}

// True when the window belongs above the program's main window: a tool window, a
// modal window, or one that was shown beside the main window and given it as owner.
bool BelongsAboveMainWindow(const FormView& view) {
  const int border = view.form->BorderStyleValue();
  return border == ui::vbFixedToolWindow || border == ui::vbSizableToolWindow ||
         view.window->windowModality() != Qt::NonModal || view.besideMain;
}

}  // namespace

QWidget* QtBackend::MainWindowBeside(const FormView& view) const {
  if (view.form->WindowStateValue() == ui::vbMaximized) return nullptr;
  for (auto& [form, other] : views_) {
    if (other.get() == &view || !other->window->isVisible()) continue;
    if (form->WindowStateValue() != ui::vbMaximized) continue;
    return other->window;
  }
  return nullptr;
}

QWidget* QtBackend::OwnerFor(const FormView& view, bool modal) const {
  if (view.form->WindowStateValue() == ui::vbMaximized) return nullptr;
  if (modal) {
    // A modal window blocks every other window; owned by the one the person was
    // using, it stays above that one and so above everything that one stays above.
    QWidget* active = QApplication::activeWindow();
    for (auto& [form, other] : views_) {
      if (other.get() == &view || other->window != active || !active->isVisible()) continue;
      if (IsOrIsOwnedBy(HandleOf(active), HandleOf(view.window))) break;
      return active;
    }
  }
  return MainWindowBeside(view);
}

void QtBackend::LinkOwner(FormView& view, QWidget* owner) {
  // The owner is the window manager's transient parent, not the widget's parent: the
  // window keeps its own life, and the owner's going only ends the link.
  QWindow* handle = HandleOf(view.window);
  if (!handle) return;
  QWindow* ownerHandle = HandleOf(owner);
  if (handle->transientParent() != ownerHandle) handle->setTransientParent(ownerHandle);
}

void QtBackend::RetellOwner(FormView& view) {
  QWindow* handle = view.window->windowHandle();
  QWindow* owner = handle ? handle->transientParent() : nullptr;
  if (!owner) return;
  for (auto& [form, other] : views_) {
    if (other->window->windowHandle() == owner)
      TellWindowManagerTheOwner(view.window, other->window);
  }
}

void QtBackend::AdoptOrphans() {
  for (auto& [form, view] : views_) {
    if (!view->window->isVisible()) continue;
    QWindow* handle = HandleOf(view->window);
    if (!handle) continue;
    QWindow* current = handle->transientParent();
    if (current && current->isVisible()) continue;
    QWidget* owner = BelongsAboveMainWindow(*view) ? MainWindowBeside(*view) : nullptr;
    if (owner && IsOrIsOwnedBy(HandleOf(owner), handle)) owner = nullptr;
    if (HandleOf(owner) == current) continue;
    LinkOwner(*view, owner);
    if (owner) {
      TellWindowManagerTheOwner(view->window, owner);
    } else {
      ForgetWindowManagerOwner(view->window);
    }
  }
}

}  // namespace platform::qt
