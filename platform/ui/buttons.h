#pragma once
// CommandButton, CheckBox and OptionButton. Captions may hold "&" before an access
// key. A check box's Value is 0, 1 (or 2 greyed); assigning a different value raises
// Click. An option button's SetValue(true) raises Click and clears the other option
// buttons of the same container; an option that is switched off raises nothing.
// Each has a silent setter.

#include <string>
#include <string_view>

#include "platform/ui/control.h"
#include "platform/ui/event.h"

namespace platform::ui {

class CommandButton : public Control {
 public:
  explicit CommandButton(Form* owner, Control* container = nullptr);

  const std::string& Caption();
  void SetCaption(std::string_view caption);
  // Value = True clicks the button from code.
  void SetValue(bool v);

  Event<> Click{this};
  Event<int&, int> KeyDown{this};
  Event<int&, int> KeyUp{this};
  Event<int&> KeyPress{this};
  Event<> GotFocus{this};
  Event<> LostFocus{this};
  Event<int, int, float, float> MouseDown{this};
  Event<int, int, float, float> MouseMove{this};
  Event<int, int, float, float> MouseUp{this};

  bool CanTakeFocus() const override { return true; }
  const std::string& CaptionValue() const { return caption_; }

 protected:
  void ResetToDefaults() override;
  void RaiseClick() override { Click.Raise(); }
  void RaiseKeyDown(int& k, int s) override { KeyDown.Raise(k, s); }
  void RaiseKeyUp(int& k, int s) override { KeyUp.Raise(k, s); }
  void RaiseKeyPress(int& k) override { KeyPress.Raise(k); }
  void RaiseGotFocus() override { GotFocus.Raise(); }
  void RaiseLostFocus() override { LostFocus.Raise(); }
  void RaiseMouse(int action, int button, int shift, float x, float y) override;

 private:
  std::string caption_;
};

class CheckBox : public Control {
 public:
  explicit CheckBox(Form* owner, Control* container = nullptr);

  const std::string& Caption();
  void SetCaption(std::string_view caption);
  int Value();
  void SetValue(int v);
  void SetValueSilently(int v);
  int Alignment();
  void SetAlignment(int v);

  Event<> Click{this};
  Event<int&, int> KeyDown{this};
  Event<> GotFocus{this};
  Event<> LostFocus{this};
  Event<int, int, float, float> MouseMove{this};

  bool CanTakeFocus() const override { return true; }
  const std::string& CaptionValue() const { return caption_; }
  int ValueValue() const { return value_; }

 protected:
  void ResetToDefaults() override;
  void RaiseClick() override { Click.Raise(); }
  void RaiseKeyDown(int& k, int s) override { KeyDown.Raise(k, s); }
  void RaiseGotFocus() override { GotFocus.Raise(); }
  void RaiseLostFocus() override { LostFocus.Raise(); }
  void RaiseMouse(int action, int button, int shift, float x, float y) override;

 private:
  friend struct ControlAccess;
  std::string caption_;
  int value_ = vbUnchecked;
  int alignment_ = vbLeftJustify;
};

class OptionButton : public Control {
 public:
  explicit OptionButton(Form* owner, Control* container = nullptr);

  const std::string& Caption();
  void SetCaption(std::string_view caption);
  bool Value();
  // True selects this option (and clears the others of its container) and raises
  // Click when it was not selected; false clears it silently.
  void SetValue(bool v);
  void SetValueSilently(bool v);
  int Alignment();
  void SetAlignment(int v);

  Event<> Click{this};
  Event<int&, int> KeyDown{this};
  Event<> GotFocus{this};
  Event<> LostFocus{this};
  Event<int, int, float, float> MouseMove{this};

  bool CanTakeFocus() const override { return true; }
  const std::string& CaptionValue() const { return caption_; }
  bool ValueValue() const { return value_; }

 protected:
  void ResetToDefaults() override;
  void RaiseClick() override { Click.Raise(); }
  void RaiseKeyDown(int& k, int s) override { KeyDown.Raise(k, s); }
  void RaiseGotFocus() override { GotFocus.Raise(); }
  void RaiseLostFocus() override { LostFocus.Raise(); }
  void RaiseMouse(int action, int button, int shift, float x, float y) override;

 private:
  friend struct ControlAccess;
  bool Select(bool v);  // true when it changed
  std::string caption_;
  bool value_ = false;
  int alignment_ = vbLeftJustify;
};

}  // namespace platform::ui
