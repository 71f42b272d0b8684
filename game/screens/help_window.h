#pragma once
// Form19, the help window ("Help"): the list of keyboard controls (DialogMode 13, or
// 0) or a form for the specifications of a new weapon (DialogMode 14), which collects
// nothing. Loading sets DialogMode back to 0.

#include "platform/ui/ui.h"

namespace game {

class Form19 : public platform::ui::Form {
 public:
  Form19();

  platform::ui::Frame Frame1{this};  // keyboard controls
  platform::ui::ControlArray<platform::ui::Label> Label1{this, 0, 29, &Frame1};
  platform::ui::Frame Frame2{this};  // "AFV Specifications"
  platform::ui::ControlArray<platform::ui::TextBox> Text1{this, 0, 12, &Frame2};
  platform::ui::ControlArray<platform::ui::Label> Label2{this, 0, 12, &Frame2};
  platform::ui::ListBox List1{this, &Frame2};
  platform::ui::ControlArray<platform::ui::Label> Label4{this, 0, 5, &Frame2};
  platform::ui::Label Label3{this, &Frame2};
  platform::ui::CommandButton Command1{this, &Frame2};

  void Form_Load() override;
  // "Submit Specs" and the editing of a box change nothing: no weapon is designed yet.
  void Command1_Click() {}
  void Text1_Change(int) {}

 protected:
  void InitializeComponent() override;
};

// The one help window of the program.
Form19& HelpWindow();

}  // namespace game
