// The mirror of the windows: a top-level widget per loaded form, a widget per windowed
// control, geometry, window flags, focus and repaints.

#include <QApplication>
#include <QGuiApplication>
#include <QMenuBar>
#include <QThread>
#include <QWindow>
#include <algorithm>

#include "platform/qt/form_window.h"
#include "platform/qt/layer_painter.h"
#include "platform/qt/native_controls.h"
#include "platform/qt/qt_backend.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/surface_widgets.h"
#include "platform/qt/window_manager_hints.h"
#include "platform/ui/menu.h"

namespace platform::qt {
namespace {

// Raises and activates a top-level window (the offscreen platform has no stacking).
void RaiseWindow(QWidget* window) {
  // Worked out on the first call and kept, since the platform plugin does not change while the
  // application runs.
  static const bool stacking = QGuiApplication::platformName() != QLatin1String("offscreen");
  if (stacking) window->raise();
  window->activateWindow();
}

// Names the kinds whose widget is a ContainerWidget. CreateControlWidget chooses the class by this
// test, and the static_casts elsewhere rely on the same answer, so the two must stay in step.
bool IsContainer(const ui::Control& c) {
  return c.Kind() == ui::ControlKind::PictureBox || c.Kind() == ui::ControlKind::Frame;
}

}  // namespace

ui::ScreenMetrics QtBackend::Metrics() {
  return metrics_;
}

void QtBackend::FormLoaded(ui::Form& form) {
  auto owned = std::make_unique<FormView>();
  FormView& view = *owned;
  view.form = &form;
  view.window = new FormWindow(*this, form);
  view.window->setFont(ToQFont(ui::FontInfo{}));
  view.canvas = new ContainerWidget(*this, form, nullptr, view.window);
  // Moving the unique_ptr leaves the FormView where it is, so the reference taken above stays
  // valid. The view is registered before the menu bar and widgets are built, so a lookup of the
  // form during those steps finds it.
  views_[&form] = std::move(owned);
  BuildMenuBar(*this, view);
  CreateControlWidgets(view);
  view.window->setWindowTitle(ToQString(form.CaptionValue()));
  // Flags come before geometry because they decide what frame the window has. The window stays
  // hidden here; FormShown applies both again and then shows it.
  ApplyWindowFlags(view);
  ApplyGeometry(view);
  ApplyCursors(view);
}

void QtBackend::FormUnloaded(ui::Form& form) {
  auto it = views_.find(&form);
  if (it == views_.end()) return;
  std::unique_ptr<FormView> view = std::move(it->second);
  // The view leaves the map first, so anything called back during the teardown finds no view for
  // this form. The local unique_ptr keeps it alive until the end of the method.
  views_.erase(it);
  for (auto w = controlOfWidget_.begin(); w != controlOfWidget_.end();) {
    // Entries of this form would otherwise be left pointing at controls that go away with it.
    // erase() returns the next valid iterator, so the loop advances only when it keeps an entry.
    if (&w->second->Owner() == &form) {
      w = controlOfWidget_.erase(w);
    } else {
      ++w;
    }
  }
  // The window, canvas and containers were built with the form, so they are detached before
  // hide(), which delivers events to them at once.
  view->window->Detach();
  view->canvas->Detach();
  for (auto& [control, widget] : view->widgets) {
    if (IsContainer(*control)) static_cast<ContainerWidget*>(widget)->Detach();
  }
  view->window->hide();
  Retire(view->window);
  AdoptOrphans();
}

void QtBackend::FormShown(ui::Form& form, bool modal) {
  FormView* view = ViewOf(form);
  if (!view) return;
  // Qt applies a change of modality only when a window is next shown, so it must be set before the
  // show calls below.
  view->window->setWindowModality(modal ? Qt::ApplicationModal : Qt::NonModal);
  ApplyWindowFlags(*view);
  ApplyGeometry(*view);
  QWidget* owner = OwnerFor(*view, modal);
  view->besideMain = owner && owner == MainWindowBeside(*view);
  LinkOwner(*view, owner);
  // Set only now because ApplyGeometry above ends by clearing the same flag. It covers the show
  // call and the layout, during which Qt can deliver move and resize events.
  view->applying = true;
  switch (form.WindowStateValue()) {
    case ui::vbMaximized:
      view->window->showMaximized();
      break;
    case ui::vbMinimized:
      view->window->showMinimized();
      break;
    default:
      view->window->show();
      break;
  }
  view->window->LayoutChildren();
  view->applying = false;
  // Qt maps a plain window without an owner hint: the window manager hears of the
  // owner only now.
  TellWindowManagerTheOwner(view->window, owner);
  AdoptOrphans();
  RaiseWindow(view->window);
  // Makes the next Refresh wait again for the window to appear on the screen, since each show has
  // to be mapped anew.
  view->shownOnce = false;
  view->canvas->Invalidate();
  FocusWidget(*view, form.FocusValue());
  pollPending_ = true;
}

void QtBackend::FormHidden(ui::Form& form) {
  FormView* view = ViewOf(form);
  if (!view) return;
  view->window->hide();
  AdoptOrphans();
}

void QtBackend::BringToFront(ui::Form& form) {
  FormView* view = ViewOf(form);
  // A hidden window is left alone, so raising never activates one that is not on screen.
  if (!view || !view->window->isVisible()) return;
  RaiseWindow(view->window);
}

void QtBackend::FormChanged(ui::Form& form, ui::FormProperty what) {
  FormView* view = ViewOf(form);
  if (!view) return;
  pollPending_ = true;
  switch (what) {
    case ui::FormProperty::Caption:
      view->window->setWindowTitle(ToQString(form.CaptionValue()));
      break;
    case ui::FormProperty::Geometry:
      ApplyGeometry(*view);
      break;
    case ui::FormProperty::WindowState:
      ApplyGeometry(*view);
      AdoptOrphans();
      break;
    case ui::FormProperty::BorderStyle:
      ApplyWindowFlags(*view);
      // New flags can make Qt hide and show the window again, so its size and place are set
      // afterwards.
      ApplyGeometry(*view);
      break;
    case ui::FormProperty::MousePointer:
      ApplyCursors(*view);
      break;
    case ui::FormProperty::Menus:
      for (auto& [menu, action] : view->menus) UpdateMenuAction(action, *menu);
      if (view->menuBar) view->menuBar->setVisible(form.HasMenuBar());
      // The bar takes height from the client area, so showing or hiding it changes the window's
      // size.
      ApplyGeometry(*view);
      break;
    case ui::FormProperty::Colours:
    case ui::FormProperty::Font:
    case ui::FormProperty::Picture:
    default:
      view->canvas->Invalidate();
      break;
  }
}

// Gives each control that needs one a widget; windowless controls have none and show through a
// repaint of their container. A container may be created early, on behalf of a child listed before
// it, so creation order is no guide to stacking, and the final restack sets it.
void QtBackend::CreateControlWidgets(FormView& view) {
  for (ui::Control* c : view.form->Controls()) {
    if (!IsWindowless(*c)) CreateControlWidget(view, *c);
  }
  RestackChildren(view);
}

// Finds the widget a control belongs in, creating the container's widget first if necessary.
// Together with CreateControlWidget this recurses outwards through nested containers. It ends at
// the canvas when there is no container, or when the container is windowless or got no widget.
QWidget* QtBackend::ParentWidgetFor(FormView& view, const ui::Control& control) {
  ui::Control* container = control.Container();
  if (!container || IsWindowless(*container)) return view.canvas;
  QWidget* parent = CreateControlWidget(view, *container);
  return parent ? parent : view.canvas;
}

QWidget* QtBackend::CreateControlWidget(FormView& view, ui::Control& control) {
  auto it = view.widgets.find(&control);
  // Repeated calls return the existing widget, so callers can use this both to look one up and to
  // create it.
  if (it != view.widgets.end()) return it->second;
  QWidget* parent = ParentWidgetFor(view, control);
  QWidget* widget = nullptr;
  if (IsContainer(control)) {
    widget = new ContainerWidget(*this, *view.form, &control, parent);
    controlOfWidget_[widget] = &control;
    widget->setEnabled(control.IsEnabledFlag());
  } else {
    widget = CreateNativeWidget(*this, control, parent);
    // Nothing is recorded on failure, so a later change to the control tries again.
    if (!widget) return nullptr;
    SyncNativeWidgetFully(*this, widget, control);
  }
  // PlaceControl looks the widget up in this map, so it must be entered first.
  view.widgets[&control] = widget;
  PlaceControl(view, control);
  return widget;
}

void QtBackend::PlaceControl(FormView& view, ui::Control& control) {
  auto it = view.widgets.find(&control);
  if (it == view.widgets.end()) return;
  QWidget* widget = it->second;
  QWidget* parent = ParentWidgetFor(view, control);
  // Qt hides a widget when it gets a new parent; the setVisible call at the end brings it back if
  // the control is visible.
  if (widget->parentWidget() != parent) widget->setParent(parent);
  ui::PixelRect inner{0, 0, 0, 0};
  // Control positions count from the container's inner area, while Qt counts from the widget's
  // corner. With an inner left of 2, a control at 10 is placed at 12.
  if (ui::Control* container = control.Container()) inner = container->InnerPixels();
  const ui::PixelRect& r = control.Pixels();
  widget->setGeometry(inner.left + r.left, inner.top + r.top, std::max(0, r.width),
                      std::max(0, r.height));
  widget->setVisible(control.IsVisibleFlag());
}

void QtBackend::RestackChildren(FormView& view) {
  for (ui::Control* c : view.form->Controls()) {
    // Raising each widget in list order leaves the last one on top: A, B, C ends with C in front.
    // raise() acts only among siblings, so one pass serves all containers.
    auto it = view.widgets.find(c);
    if (it != view.widgets.end()) it->second->raise();
  }
}

void QtBackend::InvalidateContainerOf(FormView& view, const ui::Control& control) {
  ui::Control* container = control.Container();
  if (container) {
    auto it = view.widgets.find(container);
    if (it != view.widgets.end() && IsContainer(*container)) {
      static_cast<ContainerWidget*>(it->second)->Invalidate();
      return;
    }
  }
  view.canvas->Invalidate();
}

void QtBackend::InvalidateAll(FormView& view) {
  view.canvas->Invalidate();
  for (auto& [control, widget] : view.widgets) {
    if (IsContainer(*control)) static_cast<ContainerWidget*>(widget)->Invalidate();
  }
}

// Carries one property change over to Qt by one of three routes: menus update their action and
// perhaps the bar, windowless controls cause a repaint of what they are drawn on, and the rest
// update their own widget. A form without a view is ignored.
void QtBackend::ControlChanged(ui::Control& control, ui::ControlProperty what) {
  FormView* view = ViewOf(control.Owner());
  if (!view) return;
  pollPending_ = true;
  using P = ui::ControlProperty;
  if (control.Kind() == ui::ControlKind::Menu) {
    auto it = view->menus.find(static_cast<ui::Menu*>(&control));
    if (it != view->menus.end()) UpdateMenuAction(it->second, static_cast<ui::Menu&>(control));
    bool bar = view->form->HasMenuBar();
    // isVisibleTo tells whether the bar would show along with its window, so the comparison also
    // holds while the window is hidden. The layout is redone only when the answer changes.
    if (view->menuBar && view->menuBar->isVisibleTo(view->window) != bar) {
      view->menuBar->setVisible(bar);
      ApplyGeometry(*view);
    }
    return;
  }
  if (IsWindowless(control)) {
    if (what == P::Container) {
      // By now the control names only its new container, and the old one must lose its picture
      // too, so all of them are repainted.
      InvalidateAll(*view);
    } else if (what != P::MousePointer && what != P::ToolTip) {
      // The pointer shape and the tool tip change no pixels, so they need no repaint.
      InvalidateContainerOf(*view, control);
    }
    return;
  }
  // Also covers a control that has no widget yet, which gets one at its first change.
  QWidget* widget = CreateControlWidget(*view, control);
  if (!widget) return;
  if (IsContainer(control)) {
    auto* container = static_cast<ContainerWidget*>(widget);
    switch (what) {
      case P::Geometry:
      case P::Border:
      case P::Visible:
        PlaceControl(*view, control);
        // Contained controls sit inside the inner area, which may have moved.
        for (auto& [child, w] : view->widgets) {
          // Only direct children are placed again; deeper ones keep their position relative to
          // their own parent. The map's keys are const pointers, hence the cast.
          if (child->Container() == &control) PlaceControl(*view, *const_cast<ui::Control*>(child));
        }
        break;
      case P::Container:
        PlaceControl(*view, control);
        RestackChildren(*view);
        break;
      case P::ZOrder:
        RestackChildren(*view);
        break;
      case P::Enabled:
        widget->setEnabled(control.IsEnabledFlag());
        break;
      case P::MousePointer:
        ApplyCursors(*view);
        break;
      default:
        break;
    }
    container->Invalidate();
    return;
  }
  switch (what) {
    case P::Geometry:
    case P::Visible:
      PlaceControl(*view, control);
      break;
    case P::Container:
      PlaceControl(*view, control);
      // Stacking is kept per parent, so a control that moves to another container has to be put in
      // order among its new siblings.
      RestackChildren(*view);
      break;
    case P::ZOrder:
      RestackChildren(*view);
      break;
    case P::MousePointer:
      ApplyCursors(*view);
      break;
    default:
      SyncNativeWidget(*this, widget, control, what);
      break;
  }
}

// The reverse of ApplyGeometry: turns the window's real place and size into the form's outer
// rectangle. It adds the form's own border sizes, not the window manager's, so a size set by the
// form comes back unchanged. With a client of 300 by 220, a menu of 20 and borders of 8 and 31,
// the result is 308 by 231.
ui::PixelRect QtBackend::OuterFromWidget(const FormView& view) const {
  const ui::Form& form = *view.form;
  ui::PixelRect outer = form.OuterPixels();
  ui::PixelRect inner = form.InnerPixels();
  int menu = form.HasMenuBar() ? metrics_.menuHeight : 0;
  QRect client = view.window->geometry();
  QPoint frame = view.window->pos();  // the outer frame's corner
  ui::PixelRect r;
  r.left = frame.x();
  r.top = frame.y();
  r.width = client.width() + (outer.width - inner.width);
  r.height = client.height() - menu + (outer.height - inner.height);
  return r;
}

void QtBackend::ApplyWindowFlags(FormView& view) {
  Qt::WindowFlags flags;
  switch (view.form->BorderStyleValue()) {
    case ui::vbBSNone:
      flags = Qt::Window | Qt::FramelessWindowHint;
      break;
    case ui::vbFixedSingle:
      // CustomizeWindowHint switches off Qt's default decorations, so just the listed ones are
      // requested: here a minimise button but no maximise button.
      flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
      break;
    case ui::vbFixedDialog:
      flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
              Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
      break;
    case ui::vbFixedToolWindow:
    case ui::vbSizableToolWindow:
      flags = Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
      break;
    default:
      flags = Qt::Window;
      break;
  }
  if (view.window->windowFlags() == flags) return;
  // setWindowFlags hides a visible window, so its visibility is read beforehand and restored
  // afterwards. The owner is then told again for the newly shown window.
  bool visible = view.window->isVisible();
  view.window->setWindowFlags(flags);
  if (!visible) return;
  view.window->show();
  RetellOwner(view);
}

void QtBackend::ApplyGeometry(FormView& view) {
  const ui::Form& form = *view.form;
  view.applying = true;
  ui::PixelRect outer = form.OuterPixels();
  ui::PixelRect inner = form.InnerPixels();
  // The form's inner height leaves out the menu bar, but Qt's client area includes it: an inner
  // height of 200 with a bar of 20 needs a client of 220.
  int menu = form.HasMenuBar() ? metrics_.menuHeight : 0;
  if (view.menuBar) view.menuBar->setVisible(menu > 0);
  // Left and Top place the outer frame, as the toolkit's do: Qt's move() takes the
  // frame's corner, whatever the size of the window manager's title bar.
  QRect client(outer.left, outer.top, std::max(1, inner.width), std::max(1, inner.height + menu));
  int style = form.BorderStyleValue();
  bool fixed = style == ui::vbFixedSingle || style == ui::vbFixedDialog ||
               style == ui::vbFixedToolWindow || style == ui::vbBSNone;
  QWidget* w = view.window;
  int state = form.WindowStateValue();
  bool visible = w->isVisible();
  if (state == ui::vbNormal) {
    // A maximised or minimised window has to return to normal before the size and position below
    // can take effect on it.
    if (visible && (w->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized)))
      w->showNormal();
    if (fixed) {
      w->setFixedSize(client.size());
    } else {
      // An earlier fixed style may have pinned the size, and that limit stays until it is lifted
      // here.
      w->setMinimumSize(0, 0);
      w->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    if (w->size() != client.size()) w->resize(client.size());
    if (w->pos() != client.topLeft()) w->move(client.topLeft());
  } else if (state == ui::vbMaximized) {
    // A window with a pinned size could not grow to fill the screen.
    w->setMinimumSize(0, 0);
    w->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (!(w->windowState() & Qt::WindowMaximized)) {
      // The normal size and place are set before maximising, so Qt has them to return to. A hidden
      // window is not maximised here, as that would show it; FormShown does it later.
      w->resize(client.size());
      w->move(client.topLeft());
      if (visible) w->showMaximized();
    }
  } else if (visible && !(w->windowState() & Qt::WindowMinimized)) {
    w->showMinimized();
  }
  // Runs even when the window kept its size, since the menu bar may have come or gone.
  view.window->LayoutChildren();
  view.applying = false;
}

void QtBackend::WaitForFirstDisplay(FormView& view) {
  if (view.shownOnce) return;
  // Set before the wait, because the events processed below can lead back to Refresh, which must
  // not start a second wait.
  view.shownOnce = true;
  QWindow* handle = view.window->windowHandle();
  // A window that is hidden, minimised or without a native handle would not become exposed, so
  // waiting would only use up the time limit.
  if (!handle || !view.window->isVisible() || view.window->isMinimized()) return;
  // A window just shown is painted by the window system only after it has been mapped;
  // a program that shows it and then works without pumping events would show nothing.
  QElapsedTimer timer;
  timer.start();
  // The limit of about 300 ms keeps a window that is never exposed from blocking the program. User
  // input stays queued meanwhile, so no click handler runs in the middle of a Refresh, and the
  // short sleep avoids a busy loop.
  while (!handle->isExposed() && timer.elapsed() < 300) {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
    if (!handle->isExposed()) QThread::msleep(2);
  }
}

void QtBackend::Refresh(ui::Form& form, ui::Control* control) {
  FormView* view = ViewOf(form);
  if (!view || !view->window->isVisible()) return;
  WaitForFirstDisplay(*view);
  // Events handled during the wait may have unloaded the form, so the old pointer cannot be used
  // any further.
  view = ViewOf(form);
  if (!view) return;
  if (!control) {
    PollSurfaces();
    // repaint() draws at once, whereas update() would wait for the event loop, which a busy
    // program may not reach for a while.
    view->window->repaint();
    return;
  }
  if (IsWindowless(*control)) {
    InvalidateContainerOf(*view, *control);
    QWidget* container = view->canvas;
    // A windowless control is drawn by its container, so that widget is repainted, or the canvas
    // if the container has no widget.
    if (ui::Control* c = control->Container()) {
      if (QWidget* w = WidgetOf(*c)) container = w;
    }
    container->repaint();
    return;
  }
  QWidget* widget = WidgetOf(*control);
  if (!widget) return;
  if (control->Kind() == ui::ControlKind::PictureBox) static_cast<ContainerWidget*>(widget)->Poll();
  widget->repaint();
}

void QtBackend::FocusWidget(FormView& view, ui::Control* control) {
  // Held across setFocus because Qt delivers the focus events during that call.
  SyncGuard guard(*this);
  // The canvas takes the focus when no control has it or the control has no widget, so the
  // keyboard focus stays inside this window.
  QWidget* target = view.canvas;
  if (control) {
    auto it = view.widgets.find(control);
    if (it != view.widgets.end()) target = it->second;
  }
  target->setFocus(Qt::OtherFocusReason);
}

void QtBackend::FocusChanged(ui::Form& form, ui::Control* control) {
  if (FormView* view = ViewOf(form)) FocusWidget(*view, control);
}

}  // namespace platform::qt
