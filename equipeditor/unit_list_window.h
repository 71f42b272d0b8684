#pragma once
// Form4 "Unit List" (not modal): every record by name; a click shows the record, Enter
// in the search box finds the next name that starts with or holds the text.

#include <string>
#include <vector>

#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/list_box.h"
#include "platform/ui/text_box.h"

namespace equipeditor {

namespace ui = platform::ui;

class Form4 : public ui::Form {
 public:
  Form4();
  void Form_Load() override;
  void Form_Resize() override;
  void List1_Click();
  void Text1_KeyDown(int& KeyCode, int Shift);

  ui::Label Label1{this};
  ui::TextBox Text1{this};
  ui::ListBox List1{this};

 protected:
  void InitializeComponent() override;
};

Form4& UnitListWindow();

// Fills a list with every record's name, repairing records on the way (Load_list1 for
// the unit list while it loads).
void FillUnitList(ui::ListBox& list);

// The entry the search finds from the selected one on, or -1 (the four passes of the
// search: prefix, then contained text, from the entry after the selection to the end,
// then from entry 1 up to the selection).
int FindUnitEntry(const std::vector<std::string>& entries, int selected, const std::string& text);

}  // namespace equipeditor
