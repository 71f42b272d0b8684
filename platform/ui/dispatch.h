#pragma once
// The one event dispatcher. Every handler the toolkit runs (raised by the user's input
// through a back end, by an assignment from code, or a window's own Form_Load,
// Form_Unload, ...) goes through Dispatch. An exception escaping a handler is reported
// in a message box naming the procedure, "Form1.Command1_Click: Subscript out of range",
// and the program goes on after the handler; a program may take such reports itself
// (SetHandlerErrorReporter). EndProgram is never caught here: it carries End() up to
// the program's top level.

#include <exception>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace platform::ui {

class Form;

// Thrown by End() after the back end has been told to quit. Programs run inside
// RunProgram, which catches it; a test may catch it to observe that the program ended.
struct EndProgram {
  int exitCode = 0;
};

// The error of a property or method called with a value it does not accept
// (an index outside a list, a negative size).
struct InvalidArgument : std::invalid_argument {
  InvalidArgument() : std::invalid_argument("Invalid procedure call or argument") {}
  explicit InvalidArgument(const std::string& what) : std::invalid_argument(what) {}
};

// Shows the message box for a handler that failed; "Form1.Command1_Click: <error>".
// When the program set a reporter that takes the text (returns true), no box is shown.
void ReportHandlerError(const Form* form, std::string_view procedure, std::string_view error);

// The program's own report of a failed handler: given the text of the box, it returns
// true when it dealt with the error (the box is then not shown), false to leave it to
// the box. An empty function (the default) leaves every error to the box.
using HandlerErrorReporter = std::function<bool(std::string_view text)>;
void SetHandlerErrorReporter(HandlerErrorReporter reporter);

// How many handlers are running now (0 when none: the program waits for input).
int DispatchDepth();

// Where an event that the dispatcher runs comes from.
enum class EventSource {
  Program,  // the program itself: an assignment that raises an event, a window's load
  Person,   // a person's input: a press, a click, a key, a pick in a list, a scroll
  Pointer,  // a person's pointer moving over a window: a look, which only shows
};

// A handler as the program's runner of events gets it: called once, at most.
class HandlerCall {
 public:
  template <class F>
  explicit HandlerCall(F& f)
      : f_(const_cast<void*>(static_cast<const void*>(&f))),
        call_([](void* p) { (*static_cast<F*>(p))(); }) {}
  void operator()() const { call_(f_); }

 private:
  void* f_;
  void (*call_)(void*);
};

// The program's own way of running the handlers: given where the event comes from and
// the handler, it runs the handler (once) inside whatever it keeps around it, such as
// a keeper of the program's state through a look. An empty function (the default) runs
// every handler as it is. The events that a handler raises itself come from the program;
// a person's input taken while a handler runs (a wait that lets pending events run, a
// modal window) comes from the person.
using EventRunner = std::function<void(EventSource source, const HandlerCall& handler)>;
void SetEventRunner(EventRunner runner);

namespace detail {
struct DepthGuard {
  DepthGuard();
  ~DepthGuard();
};
// Marks the events that a person's input raises while it lives (those dispatched at the
// depth where it was made); the input layer makes one for every input it takes.
class InputScope {
 public:
  explicit InputScope(EventSource source);
  ~InputScope();
  InputScope(const InputScope&) = delete;
  InputScope& operator=(const InputScope&) = delete;

 private:
  int depth_;
  EventSource source_;
};
// Where the event about to be dispatched at the present depth comes from.
EventSource SourceOfNextEvent();
// Runs the handler through the program's runner; false when the program set none.
bool RunThroughRunner(EventSource source, const HandlerCall& handler);
}  // namespace detail

// Runs handler() as the procedure `procedure` of `form` (form may be null for
// program-level procedures). Returns false when the handler failed and was reported.
template <class F>
bool Dispatch(const Form* form, std::string_view procedure, F&& handler) {
  const EventSource source = detail::SourceOfNextEvent();
  detail::DepthGuard depth;
  try {
    if (!detail::RunThroughRunner(source, HandlerCall(handler))) std::forward<F>(handler)();
    return true;
  } catch (const EndProgram&) {
    throw;
  } catch (const std::exception& e) {
    ReportHandlerError(form, procedure, e.what());
  } catch (...) {
    ReportHandlerError(form, procedure, "Unknown error");
  }
  return false;
}

}  // namespace platform::ui
