#pragma once
// ListBox and ComboBox: single-selection, unsorted lists (the programs order their
// entries themselves). ListIndex -1 means no entry is selected. Assigning ListIndex
// raises Click, also when that entry was selected already; SetListIndexSilently
// raises nothing. AddItem inserts at a position when given one; List(i) is read and
// written in place (reading outside the list gives "").

#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/control.h"
#include "platform/ui/event.h"

namespace platform::ui {

class ListControl : public Control {
 public:
  // Appends the text, or inserts it at index (0..ListCount). The selection stays on
  // its entry.
  void AddItem(std::string_view text, int index = -1);
  // Removes entry index; a removed selected entry leaves no selection.
  void RemoveItem(int index);
  // Removes every entry; ListIndex becomes -1.
  void Clear();
  std::string List(int index);
  void SetList(int index, std::string_view text);
  int ListCount();
  int ListIndex();
  void SetListIndex(int index);
  void SetListIndexSilently(int index);
  int TopIndex();
  void SetTopIndex(int index);
  // A number kept with each entry (ItemData).
  int ItemData(int index);
  void SetItemData(int index, int value);

  // For back ends (no load).
  const std::vector<std::string>& Items() const { return items_; }
  int ListIndexValue() const { return listIndex_; }
  int TopIndexValue() const { return topIndex_; }
  // Whole entries the list shows at once at its height (at least 1).
  int VisibleRows() const;

 protected:
  ListControl(Form* owner, ControlKind kind, Control* container);
  void ResetToDefaults() override;
  // Called when the selection changed (combo boxes show the entry as their text).
  virtual void SelectionChanged() {}
  void CheckIndex(int index, int upper) const;

  std::vector<std::string> items_;
  std::vector<int> itemData_;
  int listIndex_ = -1;
  int topIndex_ = 0;
};

class ListBox : public ListControl {
 public:
  explicit ListBox(Form* owner, Control* container = nullptr);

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

 protected:
  void RaiseClick() override { Click.Raise(); }
  void RaiseMouse(int action, int button, int shift, float x, float y) override;
  void RaiseKeyDown(int& k, int s) override { KeyDown.Raise(k, s); }
  void RaiseKeyUp(int& k, int s) override { KeyUp.Raise(k, s); }
  void RaiseKeyPress(int& k) override { KeyPress.Raise(k); }
  void RaiseGotFocus() override { GotFocus.Raise(); }
  void RaiseLostFocus() override { LostFocus.Raise(); }
};

// A drop-down list (Style 2, the default here) or a drop-down box with an editable
// text (Style 0). Text is the selected entry or the edited text; assigning Text raises
// Change (Style 0), picking an entry raises Click.
class ComboBox : public ListControl {
 public:
  explicit ComboBox(Form* owner, Control* container = nullptr);

  int Style();
  void SetStyle(int style);
  std::string Text();
  void SetText(std::string_view text);
  void SetTextSilently(std::string_view text);

  Event<> Click{this};
  Event<> Change{this};
  Event<int&, int> KeyDown{this};
  Event<int&> KeyPress{this};
  Event<> GotFocus{this};
  Event<> LostFocus{this};

  bool CanTakeFocus() const override { return true; }
  const std::string& TextValue() const { return text_; }
  int StyleValue() const { return style_; }

 protected:
  void ResetToDefaults() override;
  void RaiseClick() override { Click.Raise(); }
  void RaiseKeyDown(int& k, int s) override { KeyDown.Raise(k, s); }
  void RaiseKeyPress(int& k) override { KeyPress.Raise(k); }
  void RaiseGotFocus() override { GotFocus.Raise(); }
  void RaiseLostFocus() override { LostFocus.Raise(); }
  void SelectionChanged() override;

 private:
  friend struct ControlAccess;
  std::string text_;
  int style_ = 2;
};

}  // namespace platform::ui
