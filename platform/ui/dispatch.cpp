// The dispatcher's error report and nesting depth.

#include "platform/ui/dispatch.h"

#include <cstdio>
#include <string>
#include <utility>

#include "platform/ui/form.h"
#include "platform/ui/message_box.h"

namespace platform::ui {
namespace {
int g_depth = 0;
int g_reporting = 0;
HandlerErrorReporter g_reporter;
EventRunner g_runner;
// The depth at which a person's input dispatches its events, and where it comes from;
// depth -1 while no input is being taken.
int g_inputDepth = -1;
EventSource g_inputSource = EventSource::Program;
}  // namespace

void SetHandlerErrorReporter(HandlerErrorReporter reporter) { g_reporter = std::move(reporter); }

void SetEventRunner(EventRunner runner) {
  g_runner = std::move(runner);
}

detail::DepthGuard::DepthGuard() { ++g_depth; }
detail::DepthGuard::~DepthGuard() { --g_depth; }

detail::InputScope::InputScope(EventSource source) : depth_(g_inputDepth), source_(g_inputSource) {
  g_inputDepth = g_depth;
  g_inputSource = source;
}

detail::InputScope::~InputScope() {
  g_inputDepth = depth_;
  g_inputSource = source_;
}

EventSource detail::SourceOfNextEvent() {
  return g_inputDepth == g_depth ? g_inputSource : EventSource::Program;
}

bool detail::RunThroughRunner(EventSource source, const HandlerCall& handler) {
  if (!g_runner) return false;
  // A copy keeps the runner alive when a handler sets another one.
  const EventRunner runner = g_runner;
  runner(source, handler);
  return true;
}

int DispatchDepth() { return g_depth; }

void ReportHandlerError(const Form* form, std::string_view procedure, std::string_view error) {
  std::string text;
  if (form) {
    text += form->Name();
    text += '.';
  }
  text += procedure;
  text += ": ";
  text += error;
  std::fprintf(stderr, "%s\n", text.c_str());
  // A failing report must not hide the original error behind another one.
  if (g_reporting > 2) return;
  ++g_reporting;
  try {
    if (!g_reporter || !g_reporter(text)) MsgBox(text, vbOKOnly | vbCritical);
  } catch (const EndProgram&) {
    --g_reporting;
    throw;
  } catch (...) {
  }
  --g_reporting;
}

}  // namespace platform::ui
