// The headless back end: fixed metrics, virtual time, scripted answers and records.

#include "platform/headless/headless_backend.h"

#include <algorithm>
#include <stdexcept>

#include "platform/basic/clock.h"
#include "platform/ui/input.h"
#include "platform/ui/menu.h"
#include "platform/ui/message_box.h"

namespace platform::headless {
namespace {

// The back end Install last returned. It does not own it; the destructor resets it.
HeadlessBackend* g_installed = nullptr;

ui::Backend* CreateDefault() {
  return &Install();
}

}  // namespace

HeadlessBackend::HeadlessBackend() = default;

// Withdraws from both places that may still point here, so that neither keeps a pointer to a
// destroyed object.
HeadlessBackend::~HeadlessBackend() {
  if (g_installed == this) g_installed = nullptr;
  if (ui::HasBackend() && &ui::GetBackend() == this) ui::SetBackend(nullptr);
}

// Returns the current headless back end if there is one, also one set by a Session, and leaves the
// clock alone in that case. A back end of another kind is not replaced but reported by the
// exception.
HeadlessBackend& Install() {
  if (g_installed && ui::HasBackend() && &ui::GetBackend() == g_installed) return *g_installed;
  if (ui::HasBackend()) {
    auto* existing = dynamic_cast<HeadlessBackend*>(&ui::GetBackend());
    if (!existing) throw std::logic_error("another window back end is installed");
    g_installed = existing;
    return *existing;
  }
  // The back end installed by default lives for the whole run.
  static HeadlessBackend* fallback = nullptr;
  // Created once and reused: if it was taken out in the meantime, the same object comes back with
  // its earlier scripts and records.
  if (!fallback) fallback = new HeadlessBackend();
  g_installed = fallback;
  basic::UseVirtualClock();
  ui::SetBackend(fallback);
  return *fallback;
}

// Null also when the installed back end is of another kind.
HeadlessBackend* Current() {
  if (!ui::HasBackend()) return nullptr;
  return dynamic_cast<HeadlessBackend*>(&ui::GetBackend());
}

// Wrapped as a function that ignores the prompt, so fixed and computed answers share one queue and
// keep their order.
void HeadlessBackend::QueueMsgBoxAnswer(int answer) {
  msgAnswers_.push_back([answer](std::string_view) { return answer; });
}
void HeadlessBackend::QueueMsgBoxAnswer(std::function<int(std::string_view prompt)> answer) {
  msgAnswers_.push_back(std::move(answer));
}
// Stays registered after use. With two entries for the same prompt, MessageBox takes the earlier
// one.
void HeadlessBackend::OnMsgBox(std::string prompt,
                               std::function<int(std::string_view prompt)> answer) {
  msgAnswersByPrompt_.emplace_back(std::move(prompt), std::move(answer));
}
void HeadlessBackend::QueueInputBoxAnswer(std::optional<std::string> answer) {
  inputAnswers_.push_back(std::move(answer));
}
void HeadlessBackend::QueuePopupChoice(ui::Menu* entry) { popupChoices_.push_back(entry); }

// The null matcher tells RunModalLoop to compare names instead.
void HeadlessBackend::OnModal(std::string formName, std::function<void(ui::Form&)> script) {
  modalScripts_.push_back({std::move(formName), nullptr, std::move(script)});
}

void HeadlessBackend::OnModalMatching(std::function<bool(ui::Form&)> matches,
                                      std::function<void(ui::Form&)> script) {
  modalScripts_.push_back({std::string(), std::move(matches), std::move(script)});
}

void HeadlessBackend::Post(std::function<void()> action) { posted_.push_back(std::move(action)); }

// Each action leaves the queue before it runs, so it can pump events itself without being run
// twice. Actions it posts run in this same loop, so one that keeps posting itself never lets the
// loop end.
void HeadlessBackend::RunPosted() {
  while (!posted_.empty()) {
    std::function<void()> action = std::move(posted_.front());
    posted_.pop_front();
    ui::Dispatch(nullptr, "DoEvents", action);
  }
}

void HeadlessBackend::SetCursorPos(int x, int y) { cursor_ = {x, y}; }

// Scripts, posted actions, quit, exitCode and the z-order are kept.
void HeadlessBackend::ClearRecords() {
  messageBoxes.clear();
  inputBoxes.clear();
  sounds.clear();
  refreshes.clear();
  modals.clear();
  popups.clear();
  beeps = 0;
  waitedMs = 0;
  doEventsCalls = 0;
}

ui::ScreenMetrics HeadlessBackend::Metrics() { return screen; }

void HeadlessBackend::FormLoaded(ui::Form&) {}

void HeadlessBackend::FormUnloaded(ui::Form& form) {
  zorder_.erase(std::remove(zorder_.begin(), zorder_.end(), &form), zorder_.end());
}

void HeadlessBackend::FormShown(ui::Form& form, bool) { BringToFront(form); }

void HeadlessBackend::FormHidden(ui::Form& form) {
  zorder_.erase(std::remove(zorder_.begin(), zorder_.end(), &form), zorder_.end());
}

void HeadlessBackend::FormChanged(ui::Form&, ui::FormProperty) {}
void HeadlessBackend::ControlChanged(ui::Control&, ui::ControlProperty) {}

// Erasing first keeps a window in the list only once: bringing C forward in A, B, C gives C, A, B.
void HeadlessBackend::BringToFront(ui::Form& form) {
  zorder_.erase(std::remove(zorder_.begin(), zorder_.end(), &form), zorder_.end());
  zorder_.insert(zorder_.begin(), &form);
}

void HeadlessBackend::FocusChanged(ui::Form&, ui::Control*) {}

void HeadlessBackend::Refresh(ui::Form& form, ui::Control* control) {
  refreshes.push_back({&form, control});
  // Observers get a copy, since one that causes another refresh may make the vector move its
  // elements.
  const RefreshRecord record = refreshes.back();
  for (const auto& observer : refreshObservers_) observer(record);
}

void HeadlessBackend::OnRefresh(std::function<void(const RefreshRecord&)> observer) {
  refreshObservers_.push_back(std::move(observer));
}

// Does not wait for anything: it runs at most one script, then the posted actions, then closes the
// window. Whether it is still open is checked before each step, because any of them may have
// closed it.
void HeadlessBackend::RunModalLoop(ui::Form& form) {
  auto open = [&] { return form.IsLoaded() && form.VisibleValue(); };
  ModalRecord record{form.Name(), false, false};
  // An index, not a reference: a script may open another modal window, which appends to modals and
  // may move its elements.
  size_t slot = modals.size();
  modals.push_back(record);
  for (const ModalScript& s : modalScripts_) {
    if (!open()) break;
    bool match = s.matches ? s.matches(form) : s.name == form.Name();
    if (!match) continue;
    modals[slot].scripted = true;
    // A copy: the script may register more scripts.
    std::function<void(ui::Form&)> script = s.script;
    ui::Dispatch(nullptr, "modal script " + form.Name(), [&] { script(form); });
    // Only the first match runs. Leaving the loop here also matters because a script that
    // registered another may have reallocated the vector being walked.
    break;
  }
  if (open()) RunPosted();
  if (open()) {
    // Nobody answers this window: close it as the close box does, so the test goes on.
    modals[slot].closedByBackend = true;
    form.Unload();
  }
}

// Returns as soon as the queue is empty, without waiting for Quit.
void HeadlessBackend::RunMainLoop() {
  RunPosted();
}

void HeadlessBackend::DoEvents() {
  ++doEventsCalls;
  RunPosted();
}

// Only time moves on; posted actions do not run here.
void HeadlessBackend::Wait(int ms) {
  waitedMs += ms;
  basic::AdvanceVirtualClock(ms);
}

// An answer registered for the prompt comes first, then the queue, then the default button. The
// record is added after the answer, so an answer function does not see its own box in
// messageBoxes, and a box it raises is recorded earlier.
int HeadlessBackend::MessageBox(std::string_view prompt, int buttons, std::string_view title) {
  MessageBoxRecord r{std::string(prompt), std::string(title), buttons, 0, false};
  const auto byPrompt = std::find_if(msgAnswersByPrompt_.begin(), msgAnswersByPrompt_.end(),
                                     [prompt](const auto& a) { return a.first == prompt; });
  if (byPrompt != msgAnswersByPrompt_.end()) {
    // A copy: the answer may add scripts of its own while the box shows.
    const auto answer = byPrompt->second;
    r.answer = answer(prompt);
    r.scripted = true;
  } else if (!msgAnswers_.empty()) {
    // Taken off the queue before it runs, so a box raised by the answer gets the next one.
    const auto answer = std::move(msgAnswers_.front());
    msgAnswers_.pop_front();
    r.answer = answer(prompt);
    r.scripted = true;
  } else {
    r.answer = ui::MsgBoxDefaultAnswer(buttons);
  }
  messageBoxes.push_back(r);
  return r.answer;
}

// A queued nullopt is returned as such and counts as scripted. With an empty queue the default
// text comes back.
std::optional<std::string> HeadlessBackend::InputBox(std::string_view prompt, std::string_view title,
                                                     std::string_view defaultText) {
  InputBoxRecord r{std::string(prompt), std::string(title), std::string(defaultText), std::nullopt, false};
  if (!inputAnswers_.empty()) {
    r.answer = inputAnswers_.front();
    inputAnswers_.pop_front();
    r.scripted = true;
  } else {
    r.answer = std::string(defaultText);
  }
  inputBoxes.push_back(r);
  return r.answer;
}

// The choice is removed before the click, which may itself open a menu. A null entry uses up its
// place in the queue and clicks nothing.
void HeadlessBackend::PopupMenu(ui::Form&, ui::Menu& menu, int, int) {
  popups.push_back(&menu);
  if (popupChoices_.empty()) return;
  ui::Menu* choice = popupChoices_.front();
  popupChoices_.pop_front();
  if (choice) ui::input::MenuClick(*choice);
}

// An empty path is recorded as a stop. A path that comes with an empty file is left out of the
// record.
void HeadlessBackend::PlaySound(std::string_view path, const std::filesystem::path& file) {
  if (path.empty() || !file.empty()) sounds.emplace_back(path);
}

void HeadlessBackend::Beep() { ++beeps; }

ui::CursorPoint HeadlessBackend::CursorPos() { return cursor_; }

// The screen's pointer wins unless it is the default; then the active window's applies. The local
// screen hides the member of that name.
void HeadlessBackend::MousePointerChanged() {
  int screen = ui::Screen.MousePointer();
  if (screen != ui::vbDefault) {
    currentPointer = screen;
  } else if (ui::Form* f = ui::Screen.ActiveForm()) {
    currentPointer = f->MousePointerValue();
  } else {
    currentPointer = ui::vbDefault;
  }
}

// Dropping the posted actions lets a running RunPosted end after its current action. Nothing exits
// here; the code is only recorded.
void HeadlessBackend::Quit(int code) {
  quit = true;
  exitCode = code;
  posted_.clear();
}

}  // namespace platform::headless

// Referenced by the link options of platform_headless so that this object, and the
// registration below, is always part of a program or test that links the back end.
extern "C" {
int trz_headless_default_backend = 0;
}

namespace {
// The constructor runs during static initialization and only registers the factory; the back end
// is made when the factory is called.
struct RegisterDefault {
  RegisterDefault() { platform::ui::SetDefaultBackendFactory(&platform::headless::CreateDefault); }
} registerDefault;
}  // namespace
