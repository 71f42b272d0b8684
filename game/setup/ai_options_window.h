#pragma once
// Form2, the AI Options window ("A I Options"): which sides and nations the computer
// plays, and on which of the three levels (political, strategic, tactical). At turn 0
// it also offers play by e-mail and the history log.

#include <vector>

#include "platform/ui/ui.h"

namespace game {

class Form2 : public platform::ui::Form {
 public:
  Form2();

  platform::ui::ControlArray<platform::ui::Label> Label1{this, 0, 1};  // list headings
  platform::ui::ListBox List1{this};  // sides
  platform::ui::ListBox List2{this};  // nations of the selected side
  platform::ui::ControlArray<platform::ui::Label> Label2{this, 0, 1};  // side Human / AI
  platform::ui::ControlArray<platform::ui::Label> Label3{this, 0, 2};  // nation Human / AI / All AI
  platform::ui::Frame Frame1{this};
  platform::ui::ControlArray<platform::ui::Frame> Frame3{this, 0, 2, &Frame1};
  platform::ui::ControlArray<platform::ui::OptionButton> Option1{this, 0, 1, &Frame3(0)};
  platform::ui::ControlArray<platform::ui::OptionButton> Option2{this, 0, 1, &Frame3(1)};
  platform::ui::ControlArray<platform::ui::OptionButton> Option3{this, 0, 2, &Frame3(2)};
  // Notes under the level titles, one in each frame.
  platform::ui::ControlArray<platform::ui::Label> Label12{this, 0, 2};
  platform::ui::Label Label4{this};  // "Done"
  platform::ui::Label Label5{this};  // " Play by Email "
  platform::ui::Label Label6{this};  // " History File "
  platform::ui::Label Label7{this};  // "Click me for Help"

  void Form_Load() override;
  void Form_Unload() override;
  void Form_MouseMove(int Button, int Shift, float X, float Y) override;
  void List1_Click();
  void List2_Click();
  void Label2_Click(int Index);
  void Label3_Click(int Index);
  void Label4_Click();
  void Label5_Click();
  void Label6_Click();
  void Option1_Click(int Index);
  void Option2_Click(int Index);
  void Option3_Click(int Index);

  void LoadLists();
  void LoadSideList();
  void LoadNationList(int side);
  void uFrame1();

  int SelectedSide() const { return selectedSide_; }
  int SelectedNation() const { return selectedNation_; }

 protected:
  void InitializeComponent() override;

 private:
  std::string SideRowText(int side);
  std::string NationRowText(int nation);
  void AfterLevelChange();

  int selectedSide_ = 0;
  int selectedNation_ = 0;
  // Row k - 1 of the country list shows nation countryMap_[k]; element 0 the rows.
  std::vector<int> countryMap_;
};

// The one AI Options window of the program.
Form2& AIOptionsWindow();

}  // namespace game
