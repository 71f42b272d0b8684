#pragma once
// New Map: the window Form6 that asks for the map's width and height (the highest
// column and row indexes), and CreateNewMap, which replaces the document by a blank map
// of the current dimensions.

#include "platform/ui/buttons.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/text_box.h"

namespace mapeditor {

namespace ui = platform::ui;

class Form6 : public ui::Form {
 public:
  Form6();
  void Command1_Click();  // Cancel
  void Command2_Click();  // OK

  ui::Label Label1{this};
  ui::TextBox Text1{this};
  ui::Label Label2{this};
  ui::TextBox Text2{this};
  ui::CommandButton Command2{this};
  ui::CommandButton Command1{this};

 protected:
  void InitializeComponent() override;
};

Form6& NewMapWindow();

// Builds a blank map of MapMaxCol x MapMaxRow named MapFileName, with a fresh hex-name
// pair beside MapFilePath.
void CreateNewMap();

// The highest index a number typed into Form6 gives (the leading number, halves to
// even); -1 when it is not a size the editor makes (0 to 4095).
int MapSizeFromText(std::string_view text);

}  // namespace mapeditor
