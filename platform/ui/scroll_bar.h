#pragma once
// HScrollBar and VScrollBar. Values are 16-bit. Max may lie below Min (and be
// negative): the bar then runs from Min at its start (left or top) to Max at its end,
// and Value stays between the two. Change is raised only when Value changes: by an
// assignment, an arrow, a click in the trough, or at the end of a thumb drag (moving
// the thumb raises nothing until it is released). SetValueSilently raises nothing.
// ChangedByUser tells a handler of Change which of the two raised it.

#include "platform/ui/control.h"
#include "platform/ui/event.h"

namespace platform::ui {

class ScrollBar : public Control {
 public:
  int Min();
  int Max();
  int Value();
  int SmallChange();
  int LargeChange();
  void SetMin(int v);
  void SetMax(int v);
  void SetValue(int v);
  void SetValueSilently(int v);
  void SetSmallChange(int v);
  void SetLargeChange(int v);

  Event<> Change{this};
  Event<> Scroll{this};  // raised while the thumb is dragged
  Event<int&, int> KeyDown{this};
  Event<> GotFocus{this};
  Event<> LostFocus{this};

  bool CanTakeFocus() const override { return true; }
  bool Horizontal() const { return Kind() == ControlKind::HScrollBar; }
  int MinValue() const { return min_; }
  int MaxValue() const { return max_; }
  int ValueValue() const { return value_; }
  int SmallChangeValue() const { return small_; }
  int LargeChangeValue() const { return large_; }
  // Value moved by `amount` towards Max (negative: towards Min), clamped to the
  // range (no load).
  int Stepped(int amount) const;
  // True while the Change being raised comes from the user's hands on this bar (an
  // arrow, the trough, the thumb, a key on the focused bar); false for one raised by an
  // assignment from code, also by one made inside the user's Change.
  bool ChangedByUser() const { return changedByUser_; }

 protected:
  ScrollBar(Form* owner, ControlKind kind, Control* container);
  void ResetToDefaults() override;
  void RaiseKeyDown(int& k, int s) override { KeyDown.Raise(k, s); }
  void RaiseGotFocus() override { GotFocus.Raise(); }
  void RaiseLostFocus() override { LostFocus.Raise(); }

 private:
  friend struct ControlAccess;
  bool Assign(int v);  // clamps; true when the value changed
  void SetValueByUser(int v);  // as SetValue, the Change marked as the user's
  bool Clamp();        // after a range change; true when the value changed

  int min_ = 0;
  int max_ = 32767;
  int value_ = 0;
  int small_ = 1;
  int large_ = 1;
  bool changedByUser_ = false;
};

class HScrollBar : public ScrollBar {
 public:
  explicit HScrollBar(Form* owner, Control* container = nullptr);
};

class VScrollBar : public ScrollBar {
 public:
  explicit VScrollBar(Form* owner, Control* container = nullptr);
};

}  // namespace platform::ui
