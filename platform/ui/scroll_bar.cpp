// Scroll bars: 16-bit range that may run backwards, Change only on a new value.

#include "platform/ui/scroll_bar.h"

#include <algorithm>
#include <utility>

namespace platform::ui {
namespace {
// Keeps a bar's range and value within 16 bits and decides when Change goes out. The value setters
// narrow their argument and pass it to Assign, which fits it between the two ends and reports
// whether it differs; only then is Change raised. A ChangeSource marks it meanwhile as the user's
// or the code's, which ChangedByUser reads. SetValueSilently stops after Assign.
int To16(int v) { return std::clamp(v, -32768, 32767); }

// Marks a bar's Change as the user's or the code's for the time it is raised.
class ChangeSource {
 public:
  // The earlier mark is kept rather than reset to false because changes nest: when a user's Change
  // at 10 assigns 5 from code, the inner handler reads false and the outer one reads true again
  // afterwards.
  ChangeSource(bool& flag, bool byUser) : flag_(flag), kept_(std::exchange(flag, byUser)) {}
  ~ChangeSource() { flag_ = kept_; }
  ChangeSource(const ChangeSource&) = delete;
  ChangeSource& operator=(const ChangeSource&) = delete;

 private:
  bool& flag_;
  bool kept_;
};
}  // namespace

ScrollBar::ScrollBar(Form* owner, ControlKind kind, Control* container) : Control(owner, kind, container) {
  if (kind == ControlKind::HScrollBar) {
    SetDefaultPixels({0, 0, 120, 17});
  } else {
    SetDefaultPixels({0, 0, 17, 120});
  }
}

HScrollBar::HScrollBar(Form* owner, Control* container) : ScrollBar(owner, ControlKind::HScrollBar, container) {}
VScrollBar::VScrollBar(Form* owner, Control* container) : ScrollBar(owner, ControlKind::VScrollBar, container) {}

void ScrollBar::ResetToDefaults() {
  Control::ResetToDefaults();
  min_ = 0;
  max_ = 32767;
  value_ = 0;
  small_ = 1;
  large_ = 1;
}

bool ScrollBar::Assign(int v) {
  int lo = std::min(min_, max_);
  int hi = std::max(min_, max_);
  v = std::clamp(v, lo, hi);
  if (v == value_) return false;
  // Stored before the notice, so a reader called from Changed already sees the new value.
  value_ = v;
  Changed(ControlProperty::Value);
  return true;
}

bool ScrollBar::Clamp() { return Assign(value_); }

int ScrollBar::Stepped(int amount) const {
  // With Min 10, Max 0 and Value 5, an amount of 1 gives 4.
  int direction = max_ >= min_ ? 1 : -1;
  long v = static_cast<long>(value_) + static_cast<long>(amount) * direction;
  long lo = std::min(min_, max_);
  long hi = std::max(min_, max_);
  return static_cast<int>(std::clamp(v, lo, hi));
}

int ScrollBar::Min() {
  Touch();
  return min_;
}
int ScrollBar::Max() {
  Touch();
  return max_;
}
int ScrollBar::Value() {
  Touch();
  return value_;
}
int ScrollBar::SmallChange() {
  Touch();
  return small_;
}
int ScrollBar::LargeChange() {
  Touch();
  return large_;
}

void ScrollBar::SetMin(int v) {
  Touch();
  min_ = To16(v);
  Changed(ControlProperty::Range);
  // The value is fitted to the range as it stands between two calls: from 0..10 at 5, SetMin(20)
  // gives 10 and SetMax(30) then gives 20, with a Change for each.
  if (!Clamp()) return;
  const ChangeSource source(changedByUser_, false);
  Change.Raise();
}

void ScrollBar::SetMax(int v) {
  Touch();
  max_ = To16(v);
  Changed(ControlProperty::Range);
  if (!Clamp()) return;
  const ChangeSource source(changedByUser_, false);
  Change.Raise();
}

void ScrollBar::SetValue(int v) {
  Touch();
  if (!Assign(To16(v))) return;
  const ChangeSource source(changedByUser_, false);
  Change.Raise();
}

void ScrollBar::SetValueByUser(int v) {
  Touch();
  if (!Assign(To16(v))) return;
  const ChangeSource source(changedByUser_, true);
  Change.Raise();
}

void ScrollBar::SetValueSilently(int v) {
  Touch();
  Assign(To16(v));
}

void ScrollBar::SetSmallChange(int v) {
  Touch();
  small_ = std::clamp(v, 1, 32767);
  Changed(ControlProperty::Range);
}

void ScrollBar::SetLargeChange(int v) {
  Touch();
  large_ = std::clamp(v, 1, 32767);
  Changed(ControlProperty::Range);
}

}  // namespace platform::ui
