#pragma once
// Form11, the debug window ("Debug Testing Etc"), a tool window over the running
// game: a nation's funds and reserves, the date and turn, a nation's computer-
// opponent value, the free set-up switch, the objective finder, the reset of the
// movement and combat marks, the map reload, the new supply city, the unit editor,
// the unit-position check and the scenario writer. While it is open the main
// window's hex readout writes into its Label3 and Label12.

#include <cstdint>
#include <string>

#include "platform/ui/ui.h"

namespace game {

class Form11 : public platform::ui::Form {
 public:
  Form11();

  platform::ui::Label Label10{this};  // "Country": the acting nation's name
  platform::ui::TextBox Text7{this};  // the selected nation's name
  platform::ui::ListBox List1{this};  // the nations in play
  platform::ui::Label Label1{this};   // "Production now"
  platform::ui::TextBox Text1{this};
  platform::ui::Label Label19{this};  // "Production per Turn"
  platform::ui::TextBox Text10{this};
  platform::ui::Label Label16{this};  // "Current Fuel Res"
  platform::ui::TextBox Text8{this};
  platform::ui::Label Label17{this};  // "Current Ammo Res"
  platform::ui::TextBox Text9{this};
  platform::ui::Label Label22{this};  // "AI "
  platform::ui::TextBox Text12{this};
  platform::ui::CommandButton Command3{this};  // "Save"
  platform::ui::Label Label4{this};            // "Month (1-12)"
  platform::ui::TextBox Text2{this};
  platform::ui::Label Label5{this};  // "Day"
  platform::ui::TextBox Text3{this};
  platform::ui::Label Label6{this};  // "Year"
  platform::ui::TextBox Text4{this};
  platform::ui::Label Label7{this};  // "Turn"
  platform::ui::TextBox Text5{this};
  platform::ui::Label Label8{this};  // "Free Setup Mode"
  platform::ui::CommandButton Command1{this};
  platform::ui::Label Label20{this};  // " Save as New Scenario "
  platform::ui::Label Label11{this};  // "New Scenario Name"
  platform::ui::TextBox Text6{this};
  platform::ui::ControlArray<platform::ui::Label> Label21{this, 0, 1};  // " save ", " cancel "
  platform::ui::CommandButton Command4{this};                           // "Reset Movement/Combat"
  platform::ui::CommandButton Command5{this};  // "Load Map Data from Map File"
  platform::ui::Label Label14{this};           // "objective number"
  platform::ui::TextBox Text11{this};
  platform::ui::CommandButton Command2{this};  // "Find"
  platform::ui::Label Label3{this};            // the hex readout
  platform::ui::Label Label12{this};           // the objective readout
  platform::ui::Label Label18{this};           // " Save Changes "
  platform::ui::Label Label9{this};            // " Unit Editor ! "
  platform::ui::Label Label13{this};           // " Ceate New Supply City ! "
  platform::ui::Label Label15{this};           // " Verify Unit Data "
  platform::ui::Label Label2{this};            // " Save and Close "

  // The nation whose values the nation boxes show and edit.
  int16_t SelectedNation = 0;

  void Form_Load() override;
  void Form_Unload() override;
  void Form_MouseMove(int Button, int Shift, float X, float Y) override;
  void List1_Click();
  void Text5_Change();
  void Command1_Click();
  void Command2_Click();
  void Command3_Click();
  void Command4_Click();
  void Command5_Click();
  void Label2_Click();
  void Label9_Click();
  void Label13_Click();
  void Label15_Click();
  void Label18_Click();
  void Label20_Click();
  void Label21_Click(int Index);
  void ActionLabel_MouseMove(platform::ui::Label& label);

  // Fills the nation boxes for SelectedNation.
  void nxData();
  // Writes the nation boxes and the date back.
  void SaveStuff();
  // Rebuilds the main window's date and turn caption.
  void ChangeDate();

 protected:
  void InitializeComponent() override;

 private:
  void ShowNameControls(bool show);
};

// The one debug window of the program.
Form11& DebugWindow();

// The text of the computer-opponent values shown when a value outside 1 to 9 is saved.
std::string OpponentValuesText();

}  // namespace game
