#pragma once
// Form10, the Name Unit window: edits the name of CurUnit and the number of its
// headquarters unit (unit field DivisionLeader), with Cancel (Label1(0)) and OK
// (Label1(1)) picture buttons. Both buttons check the headquarters number; only OK
// writes.

#include <cstdint>

#include "platform/ui/ui.h"

namespace game {

class Form10 : public platform::ui::Form {
 public:
  Form10();

  platform::ui::TextBox Text1{this};  // the name
  platform::ui::TextBox Text2{this};  // the headquarters unit
  platform::ui::ControlArray<platform::ui::Label> Label1{this, 0, 1};  // 0 Cancel, 1 OK

  void Form_Load() override;
  void Label1_MouseDown(int Index, int Button, int Shift, float X, float Y);
  void Label1_MouseUp(int Index, int Button, int Shift, float X, float Y);

 protected:
  void InitializeComponent() override;

 private:
  void DrawButton(int index, bool pressed);
};

Form10& NameUnitWindow();
// Shows the Name Unit window for CurUnit, modally.
void ShowNameUnitWindow();

}  // namespace game
