#pragma once
// Replace Colour: Form15 ("Form15") takes the new colour as three values 0 to 255 with a
// preview; then a click on the Bitmap Utility's picture gives every pixel of exactly
// the clicked colour the new colour. The picture's click handler lives here too: it
// replaces, converts (Convert Bitmap to Map) or only saves the picture, by mode.

#include <cstdint>

#include "platform/basic/array.h"
#include "platform/ui/buttons.h"
#include "platform/ui/control_array.h"
#include "platform/ui/form.h"
#include "platform/ui/frame.h"
#include "platform/ui/label.h"
#include "platform/ui/text_box.h"

namespace mapeditor {

namespace ui = platform::ui;

// -1 while clicks on the picture replace colours; set by Replace Colour, cleared by
// Convert Bitmap to Map and by the utility's File, Exit.
extern int16_t ReplaceColourMode;
// The new colour: element 0 red, 1 green, 2 blue. Not allocated until a value box of
// Form15 has been changed.
extern platform::basic::Array<uint8_t> NewColour;

class Form15 : public ui::Form {
 public:
  Form15();
  void Text1_Change(int Index);
  void Command1_Click();  // Done

  ui::ControlArray<ui::Label> Label1{this, 0, 3};
  ui::ControlArray<ui::TextBox> Text1{this, 0, 2};
  ui::Frame Frame1{this};
  ui::Label Label2{this};
  ui::CommandButton Command1{this};

 protected:
  void InitializeComponent() override;
};

Form15& ReplaceColourWindow();

// A value typed into a box of Form15: the leading number rounded half to even, held
// within 0 to 255 (0 for a text that is no number).
uint8_t ColourValueFromText(std::string_view text);

// The end of every click on the Bitmap Utility's picture that is not a replace click:
// the pixels go back into the picture, which is saved as "\picture2.bmp", and the main
// view is redrawn.
void FinishPictureClick();

}  // namespace mapeditor
