#pragma once
// The back end for tests: no display, a 1920 x 1080 screen (a test may give it another
// size before the windows it measures are loaded) with fixed window
// decorations (frame 4 px sizable / 3 px fixed, title 23 px, menu bar 20 px, scroll
// bars 17 px), virtual time, scripted answers for message boxes, input boxes, pop-up
// menus and modal windows, and a record of what the program showed (message boxes,
// sounds, refreshes, pop-ups) for tests to assert on.
//
// It becomes the default back end when a program or test installs none, so a test that
// links platform_headless can use forms at once. Session (session.h) is the test API.
//
// Script rules:
// - MessageBox takes the next queued answer; with none queued it answers the box's
//   default button and records the box as unanswered.
// - RunModalLoop first runs the script registered for that window (by class or name),
//   then posted actions; if the window is still open after that, it is closed with its
//   close box and recorded as unanswered, so a test never hangs.
// - DoEvents and the main loop run posted actions.
// - Wait advances the virtual clock and returns at once.

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/backend.h"

namespace platform::headless {

struct MessageBoxRecord {
  std::string prompt;
  std::string title;
  int buttons = 0;
  int answer = 0;
  bool scripted = false;  // false: no scripted answer, the default button answered
};

struct InputBoxRecord {
  std::string prompt;
  std::string title;
  std::string defaultText;
  std::optional<std::string> answer;
  bool scripted = false;
};

struct RefreshRecord {
  const ui::Form* form = nullptr;
  const ui::Control* control = nullptr;  // null: the whole window
};

struct ModalRecord {
  std::string form;   // window name
  bool scripted = false;
  bool closedByBackend = false;  // still open after its script: closed by the back end
};

class HeadlessBackend : public ui::Backend {
 public:
  HeadlessBackend();
  ~HeadlessBackend() override;

  // Scripts.
  void QueueMsgBoxAnswer(int answer);
  // A scripted answer given by a function run while the box shows (with its prompt), so
  // that a test can look at what the program shows behind the box at that moment.
  void QueueMsgBoxAnswer(std::function<int(std::string_view prompt)> answer);
  // Answers every message box whose prompt is `prompt`, by running the function while
  // the box shows; such boxes leave the queued answers for the others.
  void OnMsgBox(std::string prompt, std::function<int(std::string_view prompt)> answer);
  void QueueInputBoxAnswer(std::optional<std::string> answer);
  // Next pop-up menu: the entry to pick (null: dismiss).
  void QueuePopupChoice(ui::Menu* entry);
  // Runs every time a window whose name is `formName` goes modal.
  void OnModal(std::string formName, std::function<void(ui::Form&)> script);
  // Runs every time a window for which `matches` is true goes modal (typed scripts).
  void OnModalMatching(std::function<bool(ui::Form&)> matches, std::function<void(ui::Form&)> script);
  // Runs at every refresh of a window or control, once it is recorded: a test looks at
  // what the window shows at that moment.
  void OnRefresh(std::function<void(const RefreshRecord&)> observer);
  // Runs at the next event pump (DoEvents, a modal loop, the main loop).
  void Post(std::function<void()> action);
  // Runs posted actions until none is left.
  void RunPosted();

  // Cursor position in screen pixels (scripted mouse moves set it).
  void SetCursorPos(int x, int y);

  // Records.
  std::vector<MessageBoxRecord> messageBoxes;
  std::vector<InputBoxRecord> inputBoxes;
  std::vector<std::string> sounds;        // paths as the program gave them ("" = stop)
  std::vector<RefreshRecord> refreshes;
  std::vector<ModalRecord> modals;
  std::vector<const ui::Menu*> popups;
  int beeps = 0;
  int waitedMs = 0;
  int doEventsCalls = 0;
  bool quit = false;
  int exitCode = 0;
  void ClearRecords();

  // True: the windows shown count as seen by a person, as those of the Qt back end do,
  // for tests of what a person watching the program sees (the program then draws and
  // pauses for them).
  bool showsWindowsToAPerson = false;

  // The screen and the window decorations, as Metrics gives them.
  ui::ScreenMetrics screen;

  // ui::Backend.
  ui::ScreenMetrics Metrics() override;
  bool ShowsWindowsToAPerson() const override { return showsWindowsToAPerson; }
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

  // The windows shown, front first.
  const std::vector<ui::Form*>& ZOrder() const { return zorder_; }
  // The pointer that applies now (Screen.MousePointer, else the window's).
  int currentPointer = ui::vbDefault;

 private:
  struct ModalScript {
    std::string name;
    std::function<bool(ui::Form&)> matches;
    std::function<void(ui::Form&)> script;
  };
  std::deque<std::function<int(std::string_view)>> msgAnswers_;
  std::vector<std::pair<std::string, std::function<int(std::string_view)>>> msgAnswersByPrompt_;
  std::deque<std::optional<std::string>> inputAnswers_;
  std::deque<ui::Menu*> popupChoices_;
  std::vector<ModalScript> modalScripts_;
  std::deque<std::function<void()>> posted_;
  std::vector<std::function<void(const RefreshRecord&)>> refreshObservers_;
  std::vector<ui::Form*> zorder_;
  ui::CursorPoint cursor_{960, 540};
};

// The headless back end in use, installing one (with virtual time) when no back end is
// installed yet. Throws std::logic_error when another kind of back end is installed.
HeadlessBackend& Install();
// The installed headless back end, or null.
HeadlessBackend* Current();

}  // namespace platform::headless
