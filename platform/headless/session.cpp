// The test session: installation, scripts and records.

#include "platform/headless/session.h"

#include "platform/basic/clock.h"
#include "platform/basic/random.h"

namespace platform::headless {

// The earlier back end is kept for the destructor to put back. Both the seed source and the
// generator get the same seed, so random sequences repeat from run to run. The lambda holds its
// own copy of the seed and can outlive the session.
Session::Session(uint32_t seed) : backend_(new HeadlessBackend()), previous_(nullptr) {
  previous_ = ui::SetBackend(backend_);
  basic::UseVirtualClock();
  basic::SetSeedSource([seed] { return seed; });
  basic::Randomize(seed);
  ui::App.SetTitle("Test");
}

// The earlier back end returns before the deletion, so the installed pointer never refers to a
// deleted object. Nested sessions must therefore end in reverse order. The virtual clock, seed
// source and title are not restored.
Session::~Session() {
  ui::SetBackend(previous_);
  delete backend_;
}

void Session::AnswerMsgBox(int answer) { backend_->QueueMsgBoxAnswer(answer); }
void Session::AnswerMsgBox(std::function<int(std::string_view prompt)> answer) {
  backend_->QueueMsgBoxAnswer(std::move(answer));
}
void Session::OnMsgBox(std::string prompt, std::function<int(std::string_view prompt)> answer) {
  backend_->OnMsgBox(std::move(prompt), std::move(answer));
}
void Session::AnswerInputBox(std::optional<std::string> text) { backend_->QueueInputBoxAnswer(std::move(text)); }
void Session::ChoosePopup(ui::Menu* entry) { backend_->QueuePopupChoice(entry); }
void Session::OnModal(std::string formName, std::function<void(ui::Form&)> script) {
  backend_->OnModal(std::move(formName), std::move(script));
}
void Session::Post(std::function<void()> action) { backend_->Post(std::move(action)); }

// Unlike the back end's Wait, this does not add to waitedMs.
void Session::AdvanceTime(int ms) { basic::AdvanceVirtualClock(ms); }

std::vector<std::string> Session::MessageTexts() const {
  std::vector<std::string> texts;
  for (const auto& r : backend_->messageBoxes) texts.push_back(r.prompt);
  return texts;
}

// Refreshes of single controls on the form are not counted.
int Session::RefreshCount(const ui::Form& form) const {
  int n = 0;
  for (const auto& r : backend_->refreshes) {
    if (r.form == &form && !r.control) ++n;
  }
  return n;
}

int Session::RefreshCount(const ui::Control& control) const {
  int n = 0;
  for (const auto& r : backend_->refreshes) {
    if (r.control == &control) ++n;
  }
  return n;
}

}  // namespace platform::headless
