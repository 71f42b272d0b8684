#pragma once
// Form6, the deployment list ("Deployment"): the units of the side to move that wait
// for their player to place them (entry turn -1), three rows at a time with counters,
// strength figures and medals. The player chooses a row and clicks a marked hex of the
// map; " Upgrade Unit " re-equips the chosen unit. Closing the list marks the side
// deployed and, at turn 0, hands the deployment to the next side.

#include <cstdint>

#include "platform/basic/array.h"
#include "platform/ui/ui.h"

namespace game {

class Form6 : public platform::ui::Form {
 public:
  Form6();

  platform::ui::Label Label2{this};  // the list area
  platform::ui::VScrollBar VScroll1{this};
  platform::ui::ControlArray<platform::ui::Label> Label3{this, 0, 2};  // the rows' names
  platform::ui::Label Label1{this};  // " Upgrade Unit "

  // Element 0 the count n, elements 1 to n the listed units in unit order.
  platform::basic::Array<int16_t> MyTroops;

  void Form_Load() override;
  void Form_Unload() override;
  void Form_MouseMove(int Button, int Shift, float X, float Y) override;
  void BuildMyTroops();
  void Blit2();
  void SetVbar(int unit);
  void Label1_Click();
  void Label1_MouseMove(int Button, int Shift, float X, float Y);
  void VScroll1_Change();
  void Label2_MouseDown(int Button, int Shift, float X, float Y);

  // The listed units (MyTroops(0)) and the list position of the first row drawn.
  int ListedCount();
  int FirstShown();

 protected:
  void InitializeComponent() override;
};

// The one deployment list of the program.
Form6& DeploymentList();

}  // namespace game
