// Message boxes and input boxes through the back end.

#include "platform/ui/message_box.h"

#include "platform/ui/backend.h"
#include "platform/ui/internal.h"
#include "platform/ui/program.h"

namespace platform::ui {

std::vector<int> MsgBoxAnswers(int buttons) {
  // Only the low three bits choose the button set, so other flags in the same number do not
  // disturb it.
  switch (buttons & 7) {
    case vbOKCancel: return {vbOK, vbCancel};
    case vbAbortRetryIgnore: return {vbAbort, vbRetry, vbIgnore};
    case vbYesNoCancel: return {vbYes, vbNo, vbCancel};
    case vbYesNo: return {vbYes, vbNo};
    case vbRetryCancel: return {vbRetry, vbCancel};
    default: return {vbOK};
  }
}

int MsgBoxDefaultAnswer(int buttons) {
  std::vector<int> answers = MsgBoxAnswers(buttons);
  size_t which = 0;
  if ((buttons & 0xF00) == vbDefaultButton2) which = 1;
  if ((buttons & 0xF00) == vbDefaultButton3) which = 2;
  // A default beyond the last button falls back to the first: vbYesNo with vbDefaultButton3 gives
  // index 2 of two answers, so vbYes.
  if (which >= answers.size()) which = 0;
  return answers[which];
}

int MsgBoxCloseAnswer(int buttons) {
  std::vector<int> answers = MsgBoxAnswers(buttons);
  for (int a : answers) {
    if (a == vbCancel) return vbCancel;
  }
  if (answers.size() == 1) return answers[0];
  // Boxes without Cancel cannot be closed on the original; Abort/Retry/Ignore and
  // Yes/No give their last button, the safe "no".
  return answers.back();
}

int MsgBox(std::string_view prompt, int buttons, std::string_view title) {
  std::string t(title.empty() ? std::string_view(App.Title()) : title);
  // Drops any mouse capture before the box opens; otherwise, if the release went to the box, later
  // moves would still go to the control that was pressed.
  detail::Capture() = {};
  int answer = GetBackend().MessageBox(prompt, buttons, t);
  std::vector<int> answers = MsgBoxAnswers(buttons);
  // Only an answer belonging to this box is passed on. Anything else counts as closing it:
  // vbCancel from a vbYesNo box becomes vbNo.
  for (int a : answers) {
    if (a == answer) return answer;
  }
  return MsgBoxCloseAnswer(buttons);
}

std::optional<std::string> InputBoxOrCancel(std::string_view prompt, std::string_view title,
                                            std::string_view defaultText) {
  std::string t(title.empty() ? std::string_view(App.Title()) : title);
  detail::Capture() = {};
  return GetBackend().InputBox(prompt, t, defaultText);
}

std::string InputBox(std::string_view prompt, std::string_view title, std::string_view defaultText) {
  // Cancelling gives the same result as confirming an empty text; callers that must tell them
  // apart need InputBoxOrCancel.
  return InputBoxOrCancel(prompt, title, defaultText).value_or(std::string());
}

}  // namespace platform::ui
