#pragma once
// Form20, the unit command menu: five text labels offering the special actions of the
// selected unit. DialogMode chooses the menu when the window loads: the engineer menu
// (0), the embarkation choice (1, modal, answer in LastAnswer: 1 air, 2 naval), the
// bomber mission menu (10) and the mine menu (11). A click on a label acts and closes
// the window; a key is passed on to the main window and closes it; a map click closes it.

#include <cstdint>

#include "platform/ui/ui.h"

namespace game {

class Form20 : public platform::ui::Form {
 public:
  Form20();

  platform::ui::Label Label1{this};
  platform::ui::Label Label2{this};
  platform::ui::Label Label3{this};
  platform::ui::Label Label4{this};
  platform::ui::Label Label5{this};

  // The menu the window was loaded for.
  int Mode() const { return mode_; }

  void Form_Load() override;
  void Form_KeyDown(int& KeyCode, int Shift) override;
  void Label1_Click();
  void Label2_Click();
  void Label3_Click();
  void Label4_Click();
  void Label5_Click();
  void Label1_MouseMove(int Button, int Shift, float X, float Y);
  void Label2_MouseMove(int Button, int Shift, float X, float Y);
  void Label3_MouseMove(int Button, int Shift, float X, float Y);
  void Label4_MouseMove(int Button, int Shift, float X, float Y);
  void Label5_MouseMove(int Button, int Shift, float X, float Y);
  // Label k (1 to 5) bold and yellow, the others plain green; other values only reset.
  void HighlightLabel(int16_t& k);

 protected:
  void InitializeComponent() override;

 private:
  platform::ui::Label& LabelAt(int k);
  void SetUpEngineer();
  void SetUpEmbark();
  void SetUpMission();
  void SetUpMines();
  void SetMission(int mission);
  int mode_ = 0;
};

Form20& UnitMenuWindow();
// Shows Form20 for DialogMode, modal or not.
void ShowForm20(bool modal);
// Shows the menu of DialogMode (engineers, mission or mines) for the unit as a command of
// it: only for a unit in play of the side to move, noted for it, so that its labels act
// for that unit alone and any change of the current unit, side or game closes it.
void ShowUnitMenuFor(int unit);
// Closes Form20 when it is open.
void UnloadForm20();

}  // namespace game
