#pragma once
// Form3, the control window ("Control (F3)"): the nation that control painting and
// deployment painting write, the original owner, the kind of objective and the hex or
// area mode.

#include "platform/ui/buttons.h"
#include "platform/ui/control_array.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/list_box.h"

namespace mapeditor {

namespace ui = platform::ui;

class Form3 : public ui::Form {
 public:
  Form3();
  void Form_Load() override;
  void Form_KeyDown(int& KeyCode, int Shift) override;
  void Command1_Click();  // Primary
  void Command2_Click();  // Secondary
  void Command3_Click();  // Oil Resource
  void Command4_Click();  // Road/None
  void Label2_Click(int Index);
  void List1_Click();
  void List2_Click();

  ui::Label Label3{this};
  ui::ListBox List1{this};
  ui::Label Label1{this};
  ui::CommandButton Command1{this};
  ui::CommandButton Command2{this};
  ui::CommandButton Command3{this};
  ui::CommandButton Command4{this};
  ui::Label Label4{this};
  ui::ListBox List2{this};
  ui::ControlArray<ui::Label> Label2{this, 0, 1};

 protected:
  void InitializeComponent() override;

 private:
  void ChooseFeature(int feature);
};

Form3& ControlWindow();

// Clears a list and fills it with "-None-" and the nations in alphabetical order.
void FillControlLists(ui::ListBox& list);

// Control over the default area (the view, or the whole map with an undo copy first):
// cities, airfields and ports get the current nation with their feature, road hexes
// the nation, every other hex no control. With roadsOnly, only road hexes get the
// nation and nothing else changes.
void SetAreaControl(bool roadsOnly);

}  // namespace mapeditor
