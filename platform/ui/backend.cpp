// The installed back end, the default back end's factory and state shared by the
// files of platform::ui.

#include "platform/ui/backend.h"

#include <cmath>
#include <stdexcept>

#include "platform/ui/internal.h"

namespace platform::ui {
namespace {
Backend* g_backend = nullptr;
Backend* (*g_defaultFactory)() = nullptr;
}  // namespace

Backend& GetBackend() {
  if (!g_backend && g_defaultFactory) g_backend = g_defaultFactory();
  if (!g_backend) throw std::logic_error("no window back end is installed");
  return *g_backend;
}

Backend* SetBackend(Backend* backend) {
  Backend* previous = g_backend;
  g_backend = backend;
  return previous;
}

bool HasBackend() { return g_backend != nullptr; }

bool WindowShownToAPerson(const Form& form) {
  return g_backend && g_backend->ShowsWindowsToAPerson() && form.IsLoaded() && form.VisibleValue();
}

void SetDefaultBackendFactory(Backend* (*factory)()) { g_defaultFactory = factory; }

namespace detail {

std::vector<Form*>& ModalStack() {
  // Never destroyed: windows with static storage reach it from their destructors.
  static auto* stack = new std::vector<Form*>();
  return *stack;
}

std::vector<Form*>& ActivationHistory() {
  static auto* history = new std::vector<Form*>();
  return *history;
}

MouseCapture& Capture() {
  static MouseCapture capture;
  return capture;
}

Form*& ActiveForm() {
  static Form* active = nullptr;
  return active;
}

Backend* InstalledBackend() { return g_backend; }

ScreenMetrics Metrics() {
  if (!g_backend && !g_defaultFactory) return ScreenMetrics{};
  return GetBackend().Metrics();
}

int RoundEven(double v) { return static_cast<int>(std::nearbyint(v)); }

}  // namespace detail
}  // namespace platform::ui
