/*
 * Shows the records as a list whose index is the record number, so selecting an entry and choosing
 * a record amount to the same thing. Loading fills the list and selects RecNum. A click goes the
 * other way, setting RecNum and the main window's number box before the record is read. Enter in
 * the search box only moves the selection, to the entry FindUnitEntry returns.
 */
#include "equipeditor/unit_list_window.h"

#include "equipeditor/editor_commands.h"
#include "equipeditor/equipment_file.h"
#include "equipeditor/main_window.h"
#include "platform/basic/strings.h"

namespace equipeditor {

namespace basic = platform::basic;

Form4& UnitListWindow() {
  static Form4 window;
  return window;
}

int FindUnitEntry(const std::vector<std::string>& entries, int selected, const std::string& text) {
  const std::string find = basic::UCase(text);
  const int last = static_cast<int>(entries.size()) - 1;
  // With nothing selected (-1) the search starts at entry 0. Empty text matches as a prefix, so it
  // simply steps to the next entry.
  const int start = selected + 1;
  auto prefix = [&](int i) { return basic::UCase(basic::Left(entries[i], basic::Len(find))) == find; };
  auto holds = [&](int i) { return basic::UCase(entries[i]).find(find) != std::string::npos; };
  for (int i = start; i <= last; ++i)
    if (prefix(i)) return i;
  for (int i = start; i <= last; ++i)
    if (holds(i)) return i;
  // The wrapped passes run one past the selection, held to the last entry: with 10 entries and 4
  // selected they cover 1 to 5.
  const int wrapEnd = std::min(start, last);
  for (int i = 1; i <= wrapEnd; ++i)
    if (prefix(i)) return i;
  for (int i = 1; i <= wrapEnd; ++i)
    if (holds(i)) return i;
  return -1;
}

Form4::Form4() : ui::Form("Form4") {
  UI_HANDLE(List1, Click, List1_Click);
  UI_HANDLE(Text1, KeyDown, Text1_KeyDown);
}

void Form4::InitializeComponent() {
  constexpr int T = ui::kTwipsPerPixel;
  SetCaption("Unit List");
  SetInnerPixelSize(240, 520);
  Label1.SetCaption("Find...(enter key)");
  Label1.Move(8 * T, 6 * T, 224 * T, 16 * T);
  Text1.Move(8 * T, 22 * T, 224 * T, 22 * T);
  List1.Move(8 * T, 60 * T, 224 * T, 440 * T);
}

void Form4::Form_Load() {
  List1.SetTop(Text1.Top() + Text1.Height() + 10);
  if (!EqpFile.empty() && EquipmentFilesOpen()) {
    FillUnitList(List1);
    if (RecNum >= 0 && RecNum < List1.ListCount()) List1.SetListIndex(RecNum);
  }
}

void Form4::Form_Resize() {
  if (WindowState() != ui::vbNormal) return;
  const int h = ScaleHeight() - List1.Top() - 200;
  if (h > 0) List1.SetHeight(h);
  List1.SetWidth(std::max(ScaleWidth() - List1.Left() * 2, 15));
}

void Form4::List1_Click() {
  // While SyncingUnitList is set, a selection change must not load a record.
  if (SyncingUnitList) return;
  const int i = List1.ListIndex();
  if (i < 0 || !EquipmentFilesOpen()) return;
  RecNum = static_cast<int16_t>(i);
  MainWindow().Text33.SetText(NumText(i));
  read_unit(RecNum);
}

void Form4::Text1_KeyDown(int& KeyCode, int) {
  if (KeyCode != ui::vbKeyReturn) return;
  // Searching from the current selection makes a repeated Enter step on to the next match.
  const int hit = FindUnitEntry(List1.Items(), List1.ListIndex(), Text1.Text());
  if (hit >= 0) List1.SetListIndex(hit);
}

}  // namespace equipeditor
