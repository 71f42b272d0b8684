// The Qt back end: input delivery, the event loops, keys, pointers, cursor and sound.

#include "platform/qt/qt_backend.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QThread>
#include <QWindow>
#include <algorithm>

#include "platform/qt/form_window.h"
#include "platform/qt/key_codes.h"
#include "platform/qt/layer_painter.h"
#include "platform/qt/native_controls.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/sound_player.h"
#include "platform/qt/surface_widgets.h"
#include "platform/ui/input.h"
#include "platform/ui/menu.h"
#include "platform/ui/program.h"

namespace platform::qt {
namespace {

// Drawing made by a program between events is looked for at most this often while it
// pumps events itself (DoEvents in a long loop).
constexpr int kPollIntervalMs = 30;

}  // namespace

// A QApplication must exist before this runs, because widgets are created here to take
// measurements.
QtBackend::QtBackend()
    : filter_(std::make_unique<InputFilter>(*this)), sound_(std::make_unique<SoundPlayer>()) {
  RegisterFonts();
  // Without a primary screen the metrics keep the size they were declared with.
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    metrics_.screenWidth = screen->geometry().width();
    metrics_.screenHeight = screen->geometry().height();
  }
  // A menu bar that is never shown gives the height the current style and font need. It is kept
  // non-native so that it is laid out as a widget, and it gets one entry because an empty bar has
  // no text to measure. The result is never below 18.
  QMenuBar probe;
  probe.setNativeMenuBar(false);
  probe.setFont(ToQFont(ui::FontInfo{}));
  probe.addAction(QStringLiteral("File"));
  metrics_.menuHeight = std::max(18, probe.sizeHint().height());
  sincePoll_.start();
}

QtBackend::~QtBackend() {
  // The override cursor belongs to the application, so it would outlast this object.
  if (overrideCursor_) QGuiApplication::restoreOverrideCursor();
  // From here on ControlOfWidget answers null, so events that arrive during the teardown find no
  // control.
  controlOfWidget_.clear();
  // Every window stops reacting before any is deleted: closing one may activate another.
  for (auto& [form, view] : views_) {
    view->window->Detach();
    view->canvas->Detach();
    // The forms may be gone already (tests): only the widgets are looked at.
    for (auto& [control, widget] : view->widgets) {
      if (auto* container = dynamic_cast<ContainerWidget*>(widget)) container->Detach();
    }
  }
  for (auto& [form, view] : views_) delete view->window;
  views_.clear();
  // A retired widget that was still a child of a window went with that window; its QPointer is
  // null by now and the delete does nothing.
  for (QPointer<QWidget>& w : retired_) delete w.data();
  retired_.clear();
  // Unregisters only if this back end is still the installed one. OffscreenSession puts the
  // previous one back first, and that one must stay.
  if (ui::HasBackend() && &ui::GetBackend() == this) ui::SetBackend(nullptr);
}

// ---- lookups ----

FormView* QtBackend::ViewOf(const ui::Form& form) const {
  auto it = views_.find(&form);
  return it == views_.end() ? nullptr : it->second.get();
}

QWidget* QtBackend::WindowOf(const ui::Form& form) const {
  FormView* v = ViewOf(form);
  return v ? v->window : nullptr;
}

QWidget* QtBackend::CanvasOf(const ui::Form& form) const {
  FormView* v = ViewOf(form);
  return v ? v->canvas : nullptr;
}

// Asks the control for its owner, so the control must still be alive. ControlOfWidget below uses
// its pointer only as a key.
QWidget* QtBackend::WidgetOf(const ui::Control& control) const {
  FormView* v = ViewOf(control.Owner());
  if (!v) return nullptr;
  auto it = v->widgets.find(&control);
  return it == v->widgets.end() ? nullptr : it->second;
}

ui::Control* QtBackend::ControlOfWidget(const QObject* widget) const {
  auto it = controlOfWidget_.find(widget);
  return it == controlOfWidget_.end() ? nullptr : it->second;
}

void QtBackend::RegisterWidget(QWidget* widget, ui::Control* control) {
  controlOfWidget_[widget] = control;
  widget->installEventFilter(filter_.get());
}

// ---- delivery and loops ----

void QtBackend::KeepException(std::exception_ptr e) {
  // The first exception wins; later ones are dropped until RethrowKept has cleared the slot. The
  // wake-up makes a Pump that is blocked waiting for events return and throw it outside Qt's own
  // frames.
  if (!kept_) kept_ = e;
  if (auto* d = QAbstractEventDispatcher::instance()) d->wakeUp();
}

// Reporting may itself throw, and that must not pass through Qt's event code, so it is kept for
// the next Pump.
void QtBackend::ReportInputError(const char* what) {
  try {
    ui::ReportHandlerError(nullptr, "Input", what);
  } catch (...) {
    KeepException(std::current_exception());
  }
}

void QtBackend::AfterDelivery() {
  // Only marks the need: however many deliveries one round of events makes, the next Pump polls
  // once for them.
  pollPending_ = true;
}

void QtBackend::RethrowKept() {
  if (!kept_) return;
  std::exception_ptr e = kept_;
  // Cleared before the throw, so that a caller who catches it and pumps again doesn't get it
  // twice.
  kept_ = nullptr;
  std::rethrow_exception(e);
}

void QtBackend::Retire(QWidget* widget) {
  if (widget) retired_.emplace_back(widget);
}

void QtBackend::FlushRetired() {
  // Widgets are deleted only when no Qt event handler of ours is on the stack.
  if (deliveryDepth_ != 0 || retired_.empty()) return;
  // Works on a local list because deleting a widget can retire others; those land in the emptied
  // member and wait for the next flush.
  std::vector<QPointer<QWidget>> list;
  list.swap(retired_);
  for (QPointer<QWidget>& w : list) delete w.data();
}

void QtBackend::PollSurfaces() {
  // Cleared first, so that a request made while polling survives for the next round.
  pollPending_ = false;
  sincePoll_.restart();
  for (auto& [form, view] : views_) {
    if (!view->window->isVisible()) continue;
    view->canvas->Poll();
    for (auto& [control, widget] : view->widgets) {
      // The cast relies on every PictureBox having a ContainerWidget as its widget.
      if (control->Kind() == ui::ControlKind::PictureBox)
        static_cast<ContainerWidget*>(widget)->Poll();
    }
  }
}

void QtBackend::Pump(bool wait, bool userInput) {
  FlushRetired();
  // Before a blocking wait the poll is done whatever the time, since nothing may wake the loop
  // soon. Otherwise it is rationed: with the last poll at 0 ms, DoEvents calls at 10 and 20 ms
  // skip it and leave it pending, and the one at 30 ms does it.
  if (pollPending_ && (wait || sincePoll_.elapsed() >= kPollIntervalMs)) PollSurfaces();
  QEventLoop::ProcessEventsFlags flags = QEventLoop::AllEvents;
  // Qt holds excluded input back and delivers it in a later call that allows it.
  if (!userInput) flags |= QEventLoop::ExcludeUserInputEvents;
  if (wait) flags |= QEventLoop::WaitForMoreEvents;
  QCoreApplication::processEvents(flags);
  RethrowKept();
}

bool QtBackend::AnyWindowShown() const {
  for (auto& [form, view] : views_) {
    if (form->IsLoaded() && form->VisibleValue()) return true;
  }
  return false;
}

void QtBackend::RunModalLoop(ui::Form& form) {
  // Makes the first Pump show what was drawn before the loop, ahead of its blocking wait.
  pollPending_ = true;
  while (!quit_ && form.IsLoaded() && form.VisibleValue()) Pump(true, true);
  RethrowKept();
}

void QtBackend::RunMainLoop() {
  pollPending_ = true;
  while (!quit_ && AnyWindowShown()) Pump(true, true);
  // Pump flushes only at its start, so widgets retired during the last round are still waiting
  // here.
  FlushRetired();
  RethrowKept();
}

void QtBackend::DoEvents() {
  RethrowKept();
  if (quit_) return;
  pollPending_ = true;
  Pump(false, true);
}

void QtBackend::Wait(int ms) {
  RethrowKept();
  // Polls directly, past the interval, so that drawing done just before the pause is visible
  // during it.
  PollSurfaces();
  QElapsedTimer timer;
  timer.start();
  while (!quit_) {
    // User input stays queued while waiting, but timers and paints run. At least one round runs
    // even for 0 ms.
    Pump(false, false);
    qint64 left = ms - timer.elapsed();
    if (left <= 0) break;
    // Sleeps in slices of at most 5 ms so that events and Quit are noticed; with 12 ms left that
    // is roughly 5, 5 and 2.
    QThread::msleep(static_cast<unsigned long>(std::min<qint64>(left, 5)));
  }
}

void QtBackend::Quit(int exitCode) {
  (void)exitCode;
  quit_ = true;
  // A loop blocked in Pump would otherwise not test the flag until some other event came.
  if (auto* d = QAbstractEventDispatcher::instance()) d->wakeUp();
}

// ---- keys ----

bool QtBackend::HandleKey(ui::Form& form, QObject* target, QKeyEvent* event, bool native) {
  // The copy sent by PassKeyToWidget comes through the event filter again; false lets it reach the
  // widget without a second round of handlers.
  if (resendingKey_) return false;
  int vk = VirtualKey(*event);
  int shift = ShiftMask(event->modifiers());
  int code = vk;
  if (vk) Deliver([&] { code = ui::input::KeyDown(form, vk, shift); });
  // A handler that sets the key code to 0 swallows the key. A key without a virtual code has 0
  // from the start, so vk is tested too.
  if (vk && code == 0) return true;
  int ch = KeyCharacter(*event);
  bool tab = event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab;
  // True means the key is taken. For a native widget Tab is left to Qt, and KeyPress is not raised
  // for it.
  if (tab) return !native;
  // Keys without a character, such as the arrows, skip KeyPress.
  if (ch == 0) return native ? PassKeyToWidget(target, *event) : true;
  int ascii = ch;
  Deliver([&] { ascii = ui::input::KeyPress(form, ch); });
  if (ascii == 0 || !native) return true;
  if (ascii == ui::vbKeyReturn) {
    // Enter presses the focused command button, as on the original toolkit.
    if (auto* button = qobject_cast<QPushButton*>(target)) {
      button->click();
      return true;
    }
  }
  if (ascii != ch) {
    // A handler changed the character: the widget gets the new one.
    QKeyEvent changed(QEvent::KeyPress, event->key(), event->modifiers(),
                      QString(QChar(static_cast<char16_t>(ascii & 0xFF))));
    return PassKeyToWidget(target, changed);
  }
  return PassKeyToWidget(target, *event);
}

bool QtBackend::PassKeyToWidget(QObject* target, const QKeyEvent& event) {
  // The handlers have seen the key: only the native widget may still act on it. A key
  // the widget leaves would travel on to the window's own widgets and reach the
  // handlers a second time, so the widget gets a copy, and the original is taken.
  // A control that went away with the key (its window unloaded) takes nothing more.
  if (!ControlOfWidget(target)) return true;
  std::unique_ptr<QKeyEvent> copy(event.clone());
  resendingKey_ = true;
  QCoreApplication::sendEvent(target, copy.get());
  resendingKey_ = false;
  return true;
}

bool QtBackend::HandleKeyRelease(ui::Form& form, QKeyEvent* event) {
  // Holding a key down makes Qt send repeated releases; skipping them gives one KeyUp, when the
  // key really goes up. The result is false throughout, so the widget sees the release as well.
  if (resendingKey_ || event->isAutoRepeat()) return false;
  int vk = VirtualKey(*event);
  if (!vk) return false;
  int shift = ShiftMask(event->modifiers());
  Deliver([&] { ui::input::KeyUp(form, vk, shift); });
  return false;
}

// ---- pointer, cursor, sound ----

bool QtBackend::CursorFor(int pointer, Qt::CursorShape& shape) {
  // False means the pointer value asks for no particular shape; shape is then left unset and must
  // not be read.
  switch (pointer) {
    case ui::vbArrow:
      shape = Qt::ArrowCursor;
      return true;
    case ui::vbCrosshair:
      shape = Qt::CrossCursor;
      return true;
    case ui::vbIbeam:
      shape = Qt::IBeamCursor;
      return true;
    case ui::vbSizePointer:
      shape = Qt::SizeAllCursor;
      return true;
    case ui::vbSizeNESW:
      // Qt names diagonals after the slashes: BDiag runs like /, from bottom left to top right,
      // and FDiag like \.
      shape = Qt::SizeBDiagCursor;
      return true;
    case ui::vbSizeNS:
      shape = Qt::SizeVerCursor;
      return true;
    case ui::vbSizeNWSE:
      shape = Qt::SizeFDiagCursor;
      return true;
    case ui::vbSizeWE:
      shape = Qt::SizeHorCursor;
      return true;
    case ui::vbUpArrow:
      shape = Qt::UpArrowCursor;
      return true;
    case ui::vbHourglass:
      shape = Qt::WaitCursor;
      return true;
    case ui::vbNoDrop:
      shape = Qt::ForbiddenCursor;
      return true;
    default:
      return false;
  }
}

void QtBackend::ApplyCursors(FormView& view) {
  Qt::CursorShape shape;
  if (CursorFor(view.form->MousePointerValue(), shape)) {
    view.canvas->setCursor(shape);
  } else {
    // Without a cursor of its own a widget shows its parent's.
    view.canvas->unsetCursor();
  }
  for (auto& [control, widget] : view.widgets) {
    if (CursorFor(control->MousePointerValue(), shape)) {
      widget->setCursor(shape);
    } else {
      widget->unsetCursor();
    }
  }
}

void QtBackend::MousePointerChanged() {
  Qt::CursorShape shape;
  if (CursorFor(ui::Screen.MousePointer(), shape)) {
    // Qt stacks override cursors. overrideCursor_ keeps at most one entry of ours there, so a
    // change replaces it and a single restore removes it.
    if (!overrideCursor_) {
      QGuiApplication::setOverrideCursor(QCursor(shape));
      overrideCursor_ = true;
    } else if (shape != overrideShape_) {
      QGuiApplication::changeOverrideCursor(QCursor(shape));
    }
    overrideShape_ = shape;
  } else if (overrideCursor_) {
    QGuiApplication::restoreOverrideCursor();
    overrideCursor_ = false;
  }
  for (auto& [form, view] : views_) ApplyCursors(*view);
}

ui::CursorPoint QtBackend::CursorPos() {
  QPoint p = QCursor::pos();
  return {p.x(), p.y()};
}

void QtBackend::PlaySound(std::string_view path, const std::filesystem::path& file) {
  (void)path;
  sound_->Play(file);
}

void QtBackend::Beep() {
  QApplication::beep();
}

}  // namespace platform::qt
