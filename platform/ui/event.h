#pragma once
// Events of controls. An event holds at most one handler, as a window has one
// procedure per control and event; connecting again replaces it. The handler is
// connected with its procedure's name, which the dispatcher shows when it fails:
//
//   Command1.Click.Connect("Command1_Click", [this] { Command1_Click(); });
//   UI_HANDLE(Command1, Click, Command1_Click);          // the same, inside a Form
//
// Raise runs the handler through Dispatch, synchronously: an assignment that raises
// an event returns after its handler (which may assign again: events nest). Values set
// in a window's InitializeComponent raise nothing.
// Connections stay across Unload and Load of the window.

#include <functional>
#include <string>
#include <utility>

#include "platform/ui/dispatch.h"

namespace platform::ui {

class Control;
const Form* OwnerFormOf(const Control* control);
// True while the control's window sets its design values (InitializeComponent): design
// values raise no events.
bool InDesign(const Control* control);

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  explicit Event(Control* sender) : sender_(sender) {}
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  void Connect(std::string procedure, Handler handler) {
    procedure_ = std::move(procedure);
    handler_ = std::move(handler);
  }
  void Disconnect() {
    procedure_.clear();
    handler_ = nullptr;
  }
  bool Connected() const { return static_cast<bool>(handler_); }
  const std::string& Procedure() const { return procedure_; }

  // Runs the handler (if any) through the dispatcher. Returns false only when the
  // handler failed.
  bool Raise(Args... args) {
    if (!handler_ || InDesign(sender_)) return true;
    // A copy keeps the handler alive when it reconnects its own event.
    Handler h = handler_;
    return Dispatch(OwnerFormOf(sender_), procedure_, [&] { h(args...); });
  }

 private:
  Control* sender_;
  std::string procedure_;
  Handler handler_;
};

}  // namespace platform::ui
