// CommandButton, CheckBox and OptionButton.

#include "platform/ui/buttons.h"

#include "platform/ui/form.h"

namespace platform::ui {

// Holds the state changes and event raising of the three button controls. The public accessors
// call Touch before they use a field. Setters store the new value first and then report it through
// Changed; where a value change also raises Click, that comes last, so a handler sees the finished
// state. Option buttons route both setters through one helper that keeps a container to a single
// selected option.
CommandButton::CommandButton(Form* owner, Control* container)
    : Control(owner, ControlKind::CommandButton, container) {
  SetDefaultPixels({0, 0, 81, 25});
}

void CommandButton::ResetToDefaults() {
  Control::ResetToDefaults();
  caption_.clear();
}

const std::string& CommandButton::Caption() {
  Touch();
  return caption_;
}
void CommandButton::SetCaption(std::string_view caption) {
  Touch();
  if (caption_ == caption) return;
  caption_ = caption;
  Changed(ControlProperty::Caption);
}
void CommandButton::SetValue(bool v) {
  // Nothing is stored, so every call with true raises Click again, and false raises nothing.
  Touch();
  if (v) Click.Raise();
}
// Action 0 is a press, 1 a move and 2 a release; other values raise nothing.
void CommandButton::RaiseMouse(int action, int button, int shift, float x, float y) {
  if (action == 0) MouseDown.Raise(button, shift, x, y);
  if (action == 1) MouseMove.Raise(button, shift, x, y);
  if (action == 2) MouseUp.Raise(button, shift, x, y);
}

CheckBox::CheckBox(Form* owner, Control* container) : Control(owner, ControlKind::CheckBox, container) {
  SetDefaultPixels({0, 0, 81, 17});
}

void CheckBox::ResetToDefaults() {
  Control::ResetToDefaults();
  caption_.clear();
  value_ = vbUnchecked;
  alignment_ = vbLeftJustify;
}

const std::string& CheckBox::Caption() {
  Touch();
  return caption_;
}
void CheckBox::SetCaption(std::string_view caption) {
  Touch();
  if (caption_ == caption) return;
  caption_ = caption;
  Changed(ControlProperty::Caption);
}
int CheckBox::Value() {
  Touch();
  return value_;
}
void CheckBox::SetValue(int v) {
  Touch();
  // Checked before anything is stored: 3 throws, leaving the old value in place and raising no
  // event.
  if (v < 0 || v > 2) throw InvalidArgument("Invalid property value");
  if (value_ == v) return;
  value_ = v;
  Changed(ControlProperty::Value);
  // Because value_ is already set, a handler that assigns the same value again returns at the
  // equality test instead of recursing.
  Click.Raise();
}
void CheckBox::SetValueSilently(int v) {
  Touch();
  if (v < 0 || v > 2) throw InvalidArgument("Invalid property value");
  if (value_ == v) return;
  value_ = v;
  Changed(ControlProperty::Value);
}
int CheckBox::Alignment() {
  Touch();
  return alignment_;
}
void CheckBox::SetAlignment(int v) {
  Touch();
  alignment_ = v;
  // Reported on every assignment, even of the same value.
  Changed(ControlProperty::Style);
}
void CheckBox::RaiseMouse(int action, int button, int shift, float x, float y) {
  if (action == 1) MouseMove.Raise(button, shift, x, y);
}

OptionButton::OptionButton(Form* owner, Control* container)
    : Control(owner, ControlKind::OptionButton, container) {
  SetDefaultPixels({0, 0, 81, 17});
}

void OptionButton::ResetToDefaults() {
  Control::ResetToDefaults();
  caption_.clear();
  value_ = false;
  alignment_ = vbLeftJustify;
}

const std::string& OptionButton::Caption() {
  Touch();
  return caption_;
}
void OptionButton::SetCaption(std::string_view caption) {
  Touch();
  if (caption_ == caption) return;
  caption_ = caption;
  Changed(ControlProperty::Caption);
}
bool OptionButton::Value() {
  Touch();
  return value_;
}

// Neither touches nor raises Click; both are left to the callers. With A on, B.Select(true) turns
// B on, then clears A and returns true. Select(false) on the selected option leaves the container
// with none on.
bool OptionButton::Select(bool v) {
  if (value_ == v) return false;
  value_ = v;
  Changed(ControlProperty::Value);
  if (v) {
    // The other options of the same container switch off, without events.
    for (Control* c : Owner().Controls()) {
      // The kind test must precede the static_cast, which checks nothing at run time. Comparing
      // containers keeps groups in different frames of one form independent.
      if (c == this || c->Kind() != ControlKind::OptionButton || c->Container() != Container()) continue;
      auto* other = static_cast<OptionButton*>(c);
      if (other->value_) {
        other->value_ = false;
        other->Changed(ControlProperty::Value);
      }
    }
  }
  return true;
}

void OptionButton::SetValue(bool v) {
  Touch();
  // Select has to stand on the left of &&: with the operands swapped, false would never be stored.
  if (Select(v) && v) Click.Raise();
}
void OptionButton::SetValueSilently(bool v) {
  Touch();
  Select(v);
}
int OptionButton::Alignment() {
  Touch();
  return alignment_;
}
void OptionButton::SetAlignment(int v) {
  Touch();
  alignment_ = v;
  Changed(ControlProperty::Style);
}
void OptionButton::RaiseMouse(int action, int button, int shift, float x, float y) {
  if (action == 1) MouseMove.Raise(button, shift, x, y);
}

}  // namespace platform::ui
