#pragma once
// The test-facing API of the headless back end: one Session per test installs a fresh
// back end with virtual time and a fixed random seed, scripts the user's answers and
// actions, and reads back what the program showed.
//
//   headless::Session s;
//   s.AnswerMsgBox(vbYes);
//   s.OnModal<Form13>([&](Form13& f) { s.Click(f.Label3); });
//   form.Show();
//   s.Click(form.Command1);
//   EXPECT_EQ(s.MessageBoxes().at(0).prompt, "Saved.");
//
// User actions go through platform/ui/input.h, the same path as real input: modal
// windows block the others, disabled controls take nothing, handlers run through the
// dispatcher. They run at once; Post() defers an action to the next event pump.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/headless/headless_backend.h"
#include "platform/ui/input.h"
#include "platform/ui/ui.h"

namespace platform::headless {

class Session {
 public:
  // Installs a new headless back end (replacing any), the virtual clock, the random seed
  // and App's title "Test".
  explicit Session(uint32_t seed = 1);
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  HeadlessBackend& Backend() { return *backend_; }

  // Scripted answers.
  void AnswerMsgBox(int answer);
  // Answers the next message box by running the function while the box shows.
  void AnswerMsgBox(std::function<int(std::string_view prompt)> answer);
  // Answers every box with this prompt by running the function while it shows; other
  // boxes take the queued answers.
  void OnMsgBox(std::string prompt, std::function<int(std::string_view prompt)> answer);
  void AnswerInputBox(std::optional<std::string> text);
  void ChoosePopup(ui::Menu* entry);
  void OnModal(std::string formName, std::function<void(ui::Form&)> script);
  template <class F>
  void OnModal(std::function<void(F&)> script) {
    backend_->OnModalMatching([](ui::Form& f) { return dynamic_cast<F*>(&f) != nullptr; },
                              [script](ui::Form& f) { script(dynamic_cast<F&>(f)); });
  }
  template <class F, class Fn>
  void OnModal(Fn script) {
    OnModal<F>(std::function<void(F&)>(std::move(script)));
  }
  void Post(std::function<void()> action);

  // User actions.
  // Clicks a control the way a person does: press and release at its centre for
  // labels, images, pictures and frames; a button click for buttons, check boxes and
  // option buttons (focus first).
  void Click(ui::Control& control, int button = ui::vbLeftButton);
  void MouseDown(ui::Control& control, int button, int shift, float x, float y);
  void MouseMove(ui::Control& control, int button, int shift, float x, float y);
  void MouseUp(ui::Control& control, int button, int shift, float x, float y);
  // Moves the mouse over the centre of a control, or to a point of a window's inner
  // area (hit-tested: over the bare surface the window's MouseMove runs).
  void MoveMouse(ui::Control& control);
  void MoveMouse(ui::Form& form, int x, int y);
  void MouseDownAt(ui::Form& form, int x, int y, int button = ui::vbLeftButton, int shift = 0);
  void MouseUpAt(ui::Form& form, int x, int y, int button = ui::vbLeftButton, int shift = 0);
  // Focuses the box and types the text keystroke by keystroke (key down, key press,
  // the edit with its Change, key up). "\b" is Backspace, "\r" Enter.
  void Type(ui::TextBox& box, std::string_view text);
  // A key on the window with the focus: KeyDown, KeyPress for keys that make a
  // character, the focused control's default action when nothing consumed the key
  // (Enter or Space click a focused button, arrows move a list or scroll bar, text
  // boxes edit), KeyUp.
  void PressKey(ui::Form& form, int keyCode, int shift = 0);
  void Select(ui::ListControl& list, int index);
  void Scroll(ui::ScrollBar& bar, ui::input::ScrollAction action, int thumbValue = 0);
  // Drags the thumb to a value and releases it (one Change at the end).
  void DragThumb(ui::ScrollBar& bar, int value);
  void ClickMenu(ui::Menu& menu);
  void Close(ui::Form& form);
  void OpenFolder(ui::DirListBox& list, int index);
  void Focus(ui::Control& control);
  // Advances virtual time.
  void AdvanceTime(int ms);

  // Records.
  const std::vector<MessageBoxRecord>& MessageBoxes() const { return backend_->messageBoxes; }
  std::vector<std::string> MessageTexts() const;
  const std::vector<InputBoxRecord>& InputBoxes() const { return backend_->inputBoxes; }
  const std::vector<std::string>& Sounds() const { return backend_->sounds; }
  const std::vector<ModalRecord>& Modals() const { return backend_->modals; }
  int RefreshCount(const ui::Form& form) const;    // whole-window refreshes
  int RefreshCount(const ui::Control& control) const;
  bool Ended() const { return backend_->quit; }
  void ClearRecords() { backend_->ClearRecords(); }

 private:
  HeadlessBackend* backend_;
  ui::Backend* previous_;
};

// Character a key makes with a shift mask (0 for keys that make none).
int KeyAscii(int keyCode, int shift);
// Key code of a character ('a' -> vbKeyA).
int KeyCodeOf(char c);

}  // namespace platform::headless
