#pragma once
// Form10, "Grid Dimensions": the spacing of the grid lines in columns and rows.

#include "platform/ui/buttons.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/text_box.h"

namespace mapeditor {

namespace ui = platform::ui;

class Form10 : public ui::Form {
 public:
  Form10();
  void Form_Load() override;
  void Command1_Click();  // Done
  void Command2_Click();  // Cancel

  ui::Label Label1{this};
  ui::TextBox Text1{this};
  ui::Label Label2{this};
  ui::TextBox Text2{this};
  ui::CommandButton Command1{this};
  ui::CommandButton Command2{this};

 protected:
  void InitializeComponent() override;
};

Form10& GridWindow();

// The spacing an entry gives: its leading number rounded to a whole number (halves to
// even); false when that is not a spacing from 1 to 32767.
bool GridSpacingOf(const std::string& text, int& spacing);

}  // namespace mapeditor
