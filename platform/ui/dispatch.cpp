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
}  // namespace

void SetHandlerErrorReporter(HandlerErrorReporter reporter) { g_reporter = std::move(reporter); }

detail::DepthGuard::DepthGuard() { ++g_depth; }
detail::DepthGuard::~DepthGuard() { --g_depth; }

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
