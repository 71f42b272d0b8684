#pragma once
// Form2 "Unit Class Filter" (modal): restricts Next, Prev, the CSV export and the text
// report to one unit class.

#include "platform/ui/buttons.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/list_box.h"
#include "platform/ui/text_box.h"

namespace equipeditor {

namespace ui = platform::ui;

class Form2 : public ui::Form {
 public:
  Form2();
  void Form_Load() override;
  void List1_Click();
  void Command1_Click();  // Show all Classes
  void Command2_Click();  // Done

  ui::Label Label1{this};
  ui::TextBox Text1{this};
  ui::ListBox List1{this};
  ui::CommandButton Command1{this};
  ui::CommandButton Command2{this};

 protected:
  void InitializeComponent() override;
};

Form2& ClassFilterWindow();

}  // namespace equipeditor
