// Top-level windows and their menus.

#include "platform/qt/form_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QWindowStateChangeEvent>

#include "platform/qt/qt_backend.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/surface_widgets.h"
#include "platform/ui/input.h"

namespace platform::qt {

// Passes window-manager and keyboard events of a top-level widget on to platform::ui, and turns
// ui::Menu trees into Qt menus. Close, geometry and activation events go to ui::input through
// QtBackend::Deliver, while key events go to the back end's key handlers. Once detached_ is set,
// these events are no longer reported. The menu builders connect actions that call
// ui::input::MenuClick and record them in view.menus, where UpdateMenuAction can refresh them in
// place. Pop-up menus are built without connections: their actions carry an index, and the caller
// acts on the pick.
FormWindow::FormWindow(QtBackend& backend, ui::Form& form)
    : QWidget(nullptr, Qt::Window), backend_(backend), form_(form) {
  setAttribute(Qt::WA_DeleteOnClose, false);
  setFocusPolicy(Qt::NoFocus);
}

void FormWindow::LayoutChildren() {
  FormView* view = backend_.ViewOf(form_);
  if (!view) return;
  int menu = 0;
  // isVisibleTo tells whether the bar would show once the window does, so its height is reserved
  // even while the window itself is still hidden; isVisible would be false then.
  if (view->menuBar && view->menuBar->isVisibleTo(this)) {
    menu = backend_.Metrics().menuHeight;
    view->menuBar->setGeometry(0, 0, width(), menu);
  }
  // With a height of 300 and a menu of 20 the canvas starts at y 20 and is 280 high. The max keeps
  // the height at 0 when the window is shorter than the bar.
  if (view->canvas) view->canvas->setGeometry(0, menu, width(), std::max(0, height() - menu));
}

void FormWindow::closeEvent(QCloseEvent* event) {
  // The window goes away only when platform::ui unloads it.
  event->ignore();
  // The event is already refused here, so a detached window stays open too, without a report.
  if (detached_) return;
  ui::Form& form = form_;
  // The lambda refers to a local of this function, so Deliver has to run it before closeEvent
  // returns. The same holds for the other Deliver calls here.
  backend_.Deliver([&] { ui::input::CloseBox(form); });
}

// Compares the widget's rectangle and state with what the form holds and delivers Resized when
// either differs. Resize, move and state-change events all end up here.
void FormWindow::ReportGeometry() {
  if (detached_ || !isVisible()) return;
  FormView* view = backend_.ViewOf(form_);
  if (!view || view->applying) return;
  ui::PixelRect outer = backend_.OuterFromWidget(*view);
  int state = ui::vbNormal;
  // Qt can set the minimized and maximized flags together; testing minimized first makes such a
  // window count as minimized.
  if (windowState() & Qt::WindowMinimized) {
    state = ui::vbMinimized;
  } else if (windowState() & Qt::WindowMaximized) {
    state = ui::vbMaximized;
  }
  // A minimized window keeps the form's stored rectangle, so the report changes the state alone
  // and the size to restore is not lost.
  if (state == ui::vbMinimized) outer = form_.OuterPixels();
  // One action can cause several events, such as a state change and a resize when maximizing. Once
  // the form holds the new values, the later events stop here.
  if (outer == form_.OuterPixels() && state == form_.WindowStateValue()) return;
  ui::Form& form = form_;
  backend_.Deliver([&] { ui::input::Resized(form, outer, state); });
}

void FormWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The children are placed first, so a handler run by the report finds the canvas already fitted
  // to the new size.
  LayoutChildren();
  ReportGeometry();
}

void FormWindow::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  ReportGeometry();
}

void FormWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // Qt also sends change events for fonts, palettes and the like, which have no bearing on
  // geometry.
  if (event->type() == QEvent::WindowStateChange) ReportGeometry();
}

void FormWindow::keyPressEvent(QKeyEvent* event) {
  if (detached_) return;
  backend_.HandleKey(form_, this, event, false);
}

void FormWindow::keyReleaseEvent(QKeyEvent* event) {
  if (detached_) return;
  backend_.HandleKeyRelease(form_, event);
}

bool FormWindow::event(QEvent* event) {
  if (!detached_) {
    ui::Form& form = form_;
    // Only a change between the program's own windows activates one; the toolkit keeps
    // the active window while a message box is up or another program has the focus, so
    // Deactivate comes from the next window's activation, never from Qt.
    if (event->type() == QEvent::WindowActivate)
      backend_.Deliver([&] { ui::input::Activated(form); });
  }
  // Runs for detached windows as well, because QWidget::event is what dispatches to closeEvent,
  // resizeEvent and the other handlers above.
  return QWidget::event(event);
}

void UpdateMenuAction(QAction* action, const ui::Menu& menu) {
  if (!action) return;
  // Some styles draw a separator that has text as a section title, so its caption is not passed
  // on.
  if (!menu.IsSeparator()) action->setText(ToQString(menu.CaptionValue()));
  action->setVisible(menu.IsVisibleFlag());
  action->setEnabled(menu.IsEnabledFlag());
  // An action is checkable just while its entry is checked, so Qt cannot put a mark on an
  // unchecked entry when it is clicked. setCheckable goes first because a mark shows on checkable
  // actions alone.
  action->setCheckable(menu.CheckedValue());
  action->setChecked(menu.CheckedValue());
}

namespace {

// Walks the tree depth first and records an action for hidden entries too, so that they can be
// shown later without rebuilding the menu.
void AddEntries(QtBackend& backend, FormView& view, QMenu* qmenu, const ui::Menu& menu) {
  for (ui::Menu* entry : menu.Items()) {
    QAction* action = nullptr;
    if (entry->IsSeparator()) {
      action = qmenu->addSeparator();
    } else if (!entry->Items().empty()) {
      QMenu* sub = qmenu->addMenu(ToQString(entry->CaptionValue()));
      AddEntries(backend, view, sub, *entry);
      // A sub-menu is represented in its parent by its menuAction; recording that one lets caption
      // and visibility changes reach it.
      action = sub->menuAction();
    } else {
      action = qmenu->addAction(ToQString(entry->CaptionValue()));
      QObject::connect(action, &QAction::triggered, action, [&backend, entry](bool) {
        backend.Deliver([&] { ui::input::MenuClick(*entry); });
        // Qt has already toggled the mark of a checked entry when triggered arrives, so the action
        // is set from the entry again. The view and action are looked up afresh because the
        // handler may have changed them.
        if (FormView* v = backend.ViewOf(entry->Owner())) {
          auto it = v->menus.find(entry);
          if (it != v->menus.end()) UpdateMenuAction(it->second, *entry);
        }
      });
    }
    view.menus[entry] = action;
    UpdateMenuAction(action, *entry);
  }
}

}  // namespace

void BuildMenuBar(QtBackend& backend, FormView& view) {
  std::vector<ui::Menu*> tops = view.form->TopMenus();
  if (tops.empty()) return;
  view.menuBar = new QMenuBar(view.window);
  // A native bar would leave the window on platforms such as macOS, and LayoutChildren would
  // reserve an empty strip.
  view.menuBar->setNativeMenuBar(false);
  view.menuBar->setFont(ToQFont(ui::FontInfo{}));
  for (ui::Menu* top : tops) {
    QAction* action = nullptr;
    if (top->Items().empty()) {
      // A top-level menu without entries acts when clicked.
      action = view.menuBar->addAction(ToQString(top->CaptionValue()));
      QObject::connect(action, &QAction::triggered, action, [&backend, top](bool) {
        backend.Deliver([&] { ui::input::MenuClick(*top); });
      });
    } else {
      QMenu* menu = view.menuBar->addMenu(ToQString(top->CaptionValue()));
      AddEntries(backend, view, menu, *top);
      action = menu->menuAction();
    }
    view.menus[top] = action;
    UpdateMenuAction(action, *top);
  }
  // A bar that should not show is still built, but hidden; LayoutChildren then gives the canvas
  // the full height.
  view.menuBar->setVisible(view.form->HasMenuBar());
}

namespace {

// Numbers the clickable entries across all levels in the order they are met. For Cut, a separator,
// a sub-menu holding A and B, and Paste, the indexes are Cut 0, A 1, B 2 and Paste 3.
void AddPopupEntries(QMenu* qmenu, const ui::Menu& menu, std::vector<ui::Menu*>& entries) {
  for (ui::Menu* entry : menu.Items()) {
    // Hidden entries can be left out, unlike in AddEntries, because PopupMenu builds a new menu
    // for each showing.
    if (!entry->IsVisibleFlag()) continue;
    if (entry->IsSeparator()) {
      qmenu->addSeparator();
    } else if (!entry->Items().empty()) {
      QMenu* sub = qmenu->addMenu(ToQString(entry->CaptionValue()));
      sub->setEnabled(entry->IsEnabledFlag());
      AddPopupEntries(sub, *entry, entries);
    } else {
      QAction* action = qmenu->addAction(ToQString(entry->CaptionValue()));
      action->setEnabled(entry->IsEnabledFlag());
      action->setCheckable(entry->CheckedValue());
      action->setChecked(entry->CheckedValue());
      // The index is taken before the push_back, so it equals the position the entry is about to
      // get.
      action->setData(static_cast<int>(entries.size()));
      entries.push_back(entry);
    }
  }
}

}  // namespace

QMenu* BuildPopupMenu(const ui::Menu& menu, std::vector<ui::Menu*>& entries, QWidget* parent) {
  auto* qmenu = new QMenu(parent);
  qmenu->setFont(ToQFont(ui::FontInfo{}));
  AddPopupEntries(qmenu, menu, entries);
  return qmenu;
}

}  // namespace platform::qt
