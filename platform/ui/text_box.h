#pragma once
// TextBox: one line of editable text. Change is raised by the user's keystrokes and by
// assignments that change the text; SetTextSilently raises nothing. The box shows its
// text only up to a NUL character (the text itself keeps everything).

#include <string>
#include <string_view>

#include "platform/ui/control.h"
#include "platform/ui/event.h"

namespace platform::ui {

class TextBox : public Control {
 public:
  explicit TextBox(Form* owner, Control* container = nullptr);

  const std::string& Text();
  void SetText(std::string_view text);
  void SetTextSilently(std::string_view text);
  int MaxLength();                 // 0 = no limit
  void SetMaxLength(int n);
  bool Locked();                   // the user cannot edit
  void SetLocked(bool v);
  int Alignment();
  void SetAlignment(int v);
  int BorderStyle();               // 1 single (default), 0 none
  void SetBorderStyle(int v);
  // Caret position and selection (0-based, in characters).
  int SelStart();
  void SetSelStart(int v);
  int SelLength();
  void SetSelLength(int v);

  Event<> Change{this};
  Event<int&, int> KeyDown{this};  // KeyCode (0 consumes the key), Shift
  Event<int&, int> KeyUp{this};
  Event<int&> KeyPress{this};      // KeyAscii (0 consumes the character)
  Event<> GotFocus{this};
  Event<> LostFocus{this};
  Event<> Click{this};

  bool CanTakeFocus() const override { return true; }
  // For back ends (no load).
  const std::string& TextValue() const { return text_; }
  // The text up to the first NUL, as the box shows it.
  std::string DisplayText() const;
  bool LockedValue() const { return locked_; }
  int MaxLengthValue() const { return maxLength_; }
  int AlignmentValue() const { return alignment_; }
  int BorderStyleValue() const { return borderStyle_; }

 protected:
  void ResetToDefaults() override;
  void RaiseClick() override { Click.Raise(); }
  void RaiseKeyDown(int& k, int s) override { KeyDown.Raise(k, s); }
  void RaiseKeyUp(int& k, int s) override { KeyUp.Raise(k, s); }
  void RaiseKeyPress(int& k) override { KeyPress.Raise(k); }
  void RaiseGotFocus() override { GotFocus.Raise(); }
  void RaiseLostFocus() override { LostFocus.Raise(); }

 private:
  friend struct ControlAccess;
  bool Assign(std::string_view text);  // true when the text changed

  std::string text_;
  int maxLength_ = 0;
  bool locked_ = false;
  int alignment_ = vbLeftJustify;
  int borderStyle_ = 1;
  int selStart_ = 0;
  int selLength_ = 0;
};

}  // namespace platform::ui
