#pragma once
// The Qt 6 Widgets back end. Every shown window of platform::ui is a top-level widget
// that mirrors the form: its surface and its windowless controls (labels, images,
// lines) are painted by one widget, picture boxes and frames by widgets of their own,
// and buttons, check boxes, option buttons, text boxes, lists, combo boxes, scroll bars
// and folder lists are real Qt widgets. Menus are a QMenuBar. The user's input goes
// back through platform::ui's input functions, which run the handlers.
//
// Loops are plain event pumps: the main loop and each modal loop process Qt events
// until their condition ends, so they nest as deeply as the programs' modal windows
// do. An exception raised by a handler (End's EndProgram) is caught where Qt called
// us, kept, and thrown again by the loop that pumped the event, so it travels up
// through the program's own frames and never through Qt's.
//
// A QApplication must exist while the back end is in use.

#include <QtCore/qnamespace.h>

#include <QElapsedTimer>
#include <QPointer>
#include <exception>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/ui/backend.h"
#include "platform/ui/control.h"
#include "platform/ui/dispatch.h"
#include "platform/ui/form.h"

class QAction;
class QEvent;
class QKeyEvent;
class QMenu;
class QMenuBar;
class QObject;
class QWidget;

namespace platform::qt {

class ContainerWidget;
class FormWindow;
class InputFilter;
class SoundPlayer;

// What the back end keeps of one mirrored window.
struct FormView {
  ui::Form* form = nullptr;
  FormWindow* window = nullptr;       // the top-level widget; owns every widget below
  ContainerWidget* canvas = nullptr;  // the window's inner area
  QMenuBar* menuBar = nullptr;
  std::unordered_map<const ui::Control*, QWidget*> widgets;  // windowed controls
  std::unordered_map<const ui::Menu*, QAction*> menus;
  bool shownOnce = false;  // the first display after Show has been waited for
  bool applying = false;   // geometry is being set from the form
  bool besideMain = false;  // shown beside the main window, which it was given as owner
};

class QtBackend : public ui::Backend {
 public:
  QtBackend();
  ~QtBackend() override;
  QtBackend(const QtBackend&) = delete;
  QtBackend& operator=(const QtBackend&) = delete;

  // The top-level widget of a mirrored window, the widget of its inner area, and the
  // widget of a windowed control (null when there is none): for tests and tools.
  QWidget* WindowOf(const ui::Form& form) const;
  QWidget* CanvasOf(const ui::Form& form) const;
  QWidget* WidgetOf(const ui::Control& control) const;

  // Runs input delivery `f` (a call of platform::ui's input functions) from inside a
  // Qt event handler: exceptions are kept for the loop that pumped the event.
  // Once the program is ending (End, or an error on its way out) no further input is
  // delivered.
  template <class F>
  void Deliver(F&& f) {
    if (quit_ || kept_) return;
    ++deliveryDepth_;
    try {
      f();
    } catch (const ui::EndProgram&) {
      KeepException(std::current_exception());
    } catch (const std::exception& e) {
      // The input itself was refused (handlers report their own errors): say so and
      // go on, as after a failed handler.
      ReportInputError(e.what());
    } catch (...) {
      KeepException(std::current_exception());
    }
    --deliveryDepth_;
    AfterDelivery();
  }
  bool Quitting() const { return quit_; }

  // Key events of any widget of the window. native: the widget is a real Qt control
  // that may act on a key the handlers left (returns false to let it); otherwise the
  // key is always taken.
  bool HandleKey(ui::Form& form, QObject* target, QKeyEvent* event, bool native);
  bool HandleKeyRelease(ui::Form& form, QKeyEvent* event);
  // Lets the native widget `target` act on a key the handlers have had; the key then
  // goes no further (returns true: the original event is taken).
  bool PassKeyToWidget(QObject* target, const QKeyEvent& event);
  bool ResendingKey() const { return resendingKey_; }
  // The form's view, or null when it is not mirrored.
  FormView* ViewOf(const ui::Form& form) const;
  // The control a native widget (or its viewport) stands for, or null.
  ui::Control* ControlOfWidget(const QObject* widget) const;
  // Makes a widget (or a part of one) stand for the control and takes its keys, mouse
  // and focus through the input filter.
  void RegisterWidget(QWidget* widget, ui::Control* control);
  // The cursor shape for a pointer value (vbDefault: none).
  static bool CursorFor(int pointer, Qt::CursorShape& shape);
  // True while the back end sets a widget from the form's state (signals are ignored).
  bool Syncing() const { return syncing_ > 0; }
  struct SyncGuard {
    explicit SyncGuard(QtBackend& b) : backend(b) { ++backend.syncing_; }
    ~SyncGuard() { --backend.syncing_; }
    QtBackend& backend;
  };
  // Marks every visible surface for a check against what was last painted.
  void SurfacesMayHaveChanged() { pollPending_ = true; }
  // Compares every visible surface with what was painted and schedules the paints.
  void PollNow() { PollSurfaces(); }
  // The window's outer rectangle from the widget's current place and size.
  ui::PixelRect OuterFromWidget(const FormView& view) const;

  // ui::Backend.
  ui::ScreenMetrics Metrics() override;
  bool ShowsWindowsToAPerson() const override { return true; }
  void FormLoaded(ui::Form& form) override;
  void FormUnloaded(ui::Form& form) override;
  void FormShown(ui::Form& form, bool modal) override;
  void FormHidden(ui::Form& form) override;
  void FormChanged(ui::Form& form, ui::FormProperty what) override;
  void ControlChanged(ui::Control& control, ui::ControlProperty what) override;
  void BringToFront(ui::Form& form) override;
  void FocusChanged(ui::Form& form, ui::Control* control) override;
  void Refresh(ui::Form& form, ui::Control* control) override;
  void RunModalLoop(ui::Form& form) override;
  void RunMainLoop() override;
  void DoEvents() override;
  void Wait(int ms) override;
  int MessageBox(std::string_view prompt, int buttons, std::string_view title) override;
  std::optional<std::string> InputBox(std::string_view prompt, std::string_view title,
                                      std::string_view defaultText) override;
  void PopupMenu(ui::Form& form, ui::Menu& menu, int x, int y) override;
  void PlaySound(std::string_view path, const std::filesystem::path& file) override;
  void Beep() override;
  ui::CursorPoint CursorPos() override;
  void MousePointerChanged() override;
  void Quit(int exitCode) override;

 private:
  friend class InputFilter;

  // Owners of windows (window_owners.cpp), kept above them by the window manager.
  // The program's main window (a maximized one shown) beside `view`, or null.
  QWidget* MainWindowBeside(const FormView& view) const;
  // The owner of a window about to show: the window the person was using for a modal
  // one (when it is not owned by the modal window), else the main window beside it.
  QWidget* OwnerFor(const FormView& view, bool modal) const;
  // Makes `owner` (null: none) the window's owner for Qt.
  void LinkOwner(FormView& view, QWidget* owner);
  // Tells the window manager the window's owner again after Qt mapped it anew.
  void RetellOwner(FormView& view);
  // Gives every shown window whose owner has gone, or that came before the main
  // window, the main window beside it as its owner (or none).
  void AdoptOrphans();
  void KeepException(std::exception_ptr e);
  void ReportInputError(const char* what);
  void AfterDelivery();
  void RethrowKept();
  // One round of the event pump; wait: block until an event arrives.
  void Pump(bool wait, bool userInput);
  void PollSurfaces();
  void FlushRetired();
  void Retire(QWidget* widget);
  bool AnyWindowShown() const;

  void CreateControlWidgets(FormView& view);
  QWidget* CreateControlWidget(FormView& view, ui::Control& control);
  QWidget* ParentWidgetFor(FormView& view, const ui::Control& control);
  void PlaceControl(FormView& view, ui::Control& control);
  void RestackChildren(FormView& view);
  void InvalidateContainerOf(FormView& view, const ui::Control& control);
  void InvalidateAll(FormView& view);
  void ApplyGeometry(FormView& view);
  void ApplyWindowFlags(FormView& view);
  void ApplyCursors(FormView& view);
  void WaitForFirstDisplay(FormView& view);
  void FocusWidget(FormView& view, ui::Control* control);

  std::unordered_map<const ui::Form*, std::unique_ptr<FormView>> views_;
  std::unordered_map<const QObject*, ui::Control*> controlOfWidget_;
  std::vector<QPointer<QWidget>> retired_;
  std::unique_ptr<InputFilter> filter_;
  std::unique_ptr<SoundPlayer> sound_;
  ui::ScreenMetrics metrics_;
  std::exception_ptr kept_;
  QElapsedTimer sincePoll_;
  int deliveryDepth_ = 0;
  bool resendingKey_ = false;
  int syncing_ = 0;
  bool quit_ = false;
  bool pollPending_ = true;
  bool overrideCursor_ = false;
  Qt::CursorShape overrideShape_ = Qt::ArrowCursor;
};

}  // namespace platform::qt
