// ListBox and ComboBox: entries, selection with Click on assignment, in-place edits.

#include "platform/ui/list_box.h"

#include <algorithm>

#include "platform/gdi/text.h"
#include "platform/ui/internal.h"

namespace platform::ui {

ListControl::ListControl(Form* owner, ControlKind kind, Control* container) : Control(owner, kind, container) {
  SetDefaultColours(vbBlack, vbWindowBackground);
  SetDefaultPixels({0, 0, 120, 95});
}

void ListControl::ResetToDefaults() {
  Control::ResetToDefaults();
  items_.clear();
  itemData_.clear();
  listIndex_ = -1;
  topIndex_ = 0;
}

// The upper bound is inclusive: AddItem passes the count, since inserting after the last entry is
// allowed, and the others pass count - 1. For an empty list that is -1, which rejects every index.
void ListControl::CheckIndex(int index, int upper) const {
  if (index < 0 || index > upper) throw InvalidArgument();
}

void ListControl::AddItem(std::string_view text, int index) {
  Touch();
  int count = static_cast<int>(items_.size());
  if (index < 0) index = count;
  CheckIndex(index, count);
  items_.insert(items_.begin() + index, std::string(text));
  // The two vectors run in parallel, so each insertion or removal must be made in both at the same
  // index.
  itemData_.insert(itemData_.begin() + index, 0);
  // Inserting at the selected position pushes that entry down, hence ">=": with entry 2 selected,
  // an insertion at 2 makes it 3. With no selection, -1 never passes the test.
  if (listIndex_ >= index) ++listIndex_;
  Changed(ControlProperty::ListContents);
}

void ListControl::RemoveItem(int index) {
  Touch();
  CheckIndex(index, static_cast<int>(items_.size()) - 1);
  items_.erase(items_.begin() + index);
  itemData_.erase(itemData_.begin() + index);
  bool selectionChanged = false;
  if (listIndex_ == index) {
    listIndex_ = -1;
    selectionChanged = true;
  } else if (listIndex_ > index) {
    --listIndex_;
  }
  // Keeps the top index on an existing entry: with five entries and top 4, a removal leaves top 3.
  if (topIndex_ >= static_cast<int>(items_.size())) topIndex_ = items_.empty() ? 0 : static_cast<int>(items_.size()) - 1;
  Changed(ControlProperty::ListContents);
  // Called after the vectors and indices agree again, because the combo box override reads them to
  // rebuild its text. No Click is raised.
  if (selectionChanged) SelectionChanged();
}

void ListControl::Clear() {
  Touch();
  bool hadSelection = listIndex_ != -1;
  items_.clear();
  itemData_.clear();
  listIndex_ = -1;
  topIndex_ = 0;
  Changed(ControlProperty::ListContents);
  if (hadSelection) SelectionChanged();
}

// An index out of range is tolerated here, whereas SetList throws for it.
std::string ListControl::List(int index) {
  Touch();
  if (index < 0 || index >= static_cast<int>(items_.size())) return std::string();
  return items_[static_cast<size_t>(index)];
}

void ListControl::SetList(int index, std::string_view text) {
  Touch();
  CheckIndex(index, static_cast<int>(items_.size()) - 1);
  items_[static_cast<size_t>(index)] = text;
  Changed(ControlProperty::ListContents);
  // A combo box holds its own copy of the selected entry's text, which would otherwise stay at the
  // old wording.
  if (index == listIndex_) SelectionChanged();
}

int ListControl::ListCount() {
  Touch();
  return static_cast<int>(items_.size());
}

int ListControl::ListIndex() {
  Touch();
  return listIndex_;
}

void ListControl::SetListIndex(int index) {
  // An invalid index throws here, so Click is not raised for it. An unchanged index returns
  // quietly, and Click still follows.
  SetListIndexSilently(index);
  RaiseClick();
}

void ListControl::SetListIndexSilently(int index) {
  Touch();
  // -1 is accepted and clears the selection.
  if (index < -1 || index >= static_cast<int>(items_.size())) throw InvalidArgument("Invalid property value");
  if (listIndex_ == index) return;
  listIndex_ = index;
  // Keep the selected entry in sight, scrolling as little as needed.
  if (index >= 0 && index < topIndex_) topIndex_ = index;
  const int rows = VisibleRows();
  // Puts the entry on the last visible row: with 5 rows and top 0, selecting 7 gives top 3,
  // showing entries 3 to 7.
  if (index >= 0 && index >= topIndex_ + rows) topIndex_ = index - rows + 1;
  Changed(ControlProperty::ListIndex);
  SelectionChanged();
}

int ListControl::VisibleRows() const {
  // The lower limit of 1 prevents a division by zero. A list 95 pixels high with 13-pixel lines
  // shows (95 - 4) / 13 = 7 whole entries.
  const int lineHeight = std::max(1, gdi::LineHeight(detail::GdiFont(Font())));
  // The sunken border takes two pixels on each side.
  return std::max(1, (Pixels().height - 4) / lineHeight);
}

int ListControl::TopIndex() {
  Touch();
  return topIndex_;
}

void ListControl::SetTopIndex(int index) {
  Touch();
  int count = static_cast<int>(items_.size());
  // While the list is empty, any index from 0 up is accepted but stored as 0.
  if (index < 0 || (index >= count && count > 0)) throw InvalidArgument("Invalid property value");
  topIndex_ = count == 0 ? 0 : index;
  Changed(ControlProperty::TopIndex);
}

int ListControl::ItemData(int index) {
  Touch();
  CheckIndex(index, static_cast<int>(items_.size()) - 1);
  return itemData_[static_cast<size_t>(index)];
}

void ListControl::SetItemData(int index, int value) {
  Touch();
  CheckIndex(index, static_cast<int>(items_.size()) - 1);
  // Sends no change notice, unlike SetList.
  itemData_[static_cast<size_t>(index)] = value;
}

ListBox::ListBox(Form* owner, Control* container) : ListControl(owner, ControlKind::ListBox, container) {}

void ListBox::RaiseMouse(int action, int button, int shift, float x, float y) {
  if (action == 0) MouseDown.Raise(button, shift, x, y);
  if (action == 1) MouseMove.Raise(button, shift, x, y);
  if (action == 2) MouseUp.Raise(button, shift, x, y);
}

ComboBox::ComboBox(Form* owner, Control* container) : ListControl(owner, ControlKind::ComboBox, container) {
  SetDefaultPixels({0, 0, 120, 21});
}

void ComboBox::ResetToDefaults() {
  ListControl::ResetToDefaults();
  text_.clear();
  style_ = 2;
}

void ComboBox::SelectionChanged() {
  // Runs for silent selection too, so the text follows ListIndex without raising Change; no
  // selection gives an empty text.
  text_ = listIndex_ >= 0 ? items_[static_cast<size_t>(listIndex_)] : std::string();
  Changed(ControlProperty::Text);
}

int ComboBox::Style() {
  Touch();
  return style_;
}

void ComboBox::SetStyle(int style) {
  Touch();
  // Any style other than 2 is stored as 0.
  style_ = style == 2 ? 2 : 0;
  Changed(ControlProperty::Style);
}

std::string ComboBox::Text() {
  Touch();
  return text_;
}

void ComboBox::SetText(std::string_view text) {
  Touch();
  if (text_ == text) return;
  // With Style 2 this throws for a text that is not in the list, leaving the text and selection as
  // they were and Change unraised.
  SetTextSilently(text);
  Change.Raise();
}

void ComboBox::SetTextSilently(std::string_view text) {
  Touch();
  if (style_ == 2) {
    // A drop-down list can only show one of its entries: the text selects it.
    for (size_t i = 0; i < items_.size(); ++i) {
      // The match is exact and the first of several equal entries wins. The index is set directly,
      // so no Click is raised and TopIndex stays.
      if (items_[i] == text) {
        listIndex_ = static_cast<int>(i);
        text_ = text;
        Changed(ControlProperty::ListIndex);
        Changed(ControlProperty::Text);
        return;
      }
    }
    throw InvalidArgument("Text property is read-only");
  }
  // The editable style leaves ListIndex alone, even when the new text equals an entry.
  text_ = text;
  Changed(ControlProperty::Text);
}

}  // namespace platform::ui
