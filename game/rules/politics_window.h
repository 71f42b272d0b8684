#pragma once
// Form15, the Politics and Diplomacy window: the relations of any nation in play, an
// action sentence (primary nation, action, secondary nation) carried out by "Initiate
// Action", the nations the primary nation may set free, and the political report.

#include <cstdint>
#include <string>

#include "platform/ui/ui.h"

namespace game {

class Form15 : public platform::ui::Form {
 public:
  Form15();

  platform::ui::Label Label1{this};   // "Primary"
  platform::ui::Label Label2{this};   // "Secondary"
  platform::ui::ListBox List1{this};  // nations in play: the primary nation
  platform::ui::ListBox List2{this};  // nations in play: the secondary nation
  platform::ui::ControlArray<platform::ui::Label> Label3{this, 0, 1};  // "Allies"
  platform::ui::ControlArray<platform::ui::Label> Label4{this, 0, 2};  // "Enemies", "Controlled"
  platform::ui::ListBox List3{this};  // allies of the primary nation
  platform::ui::ListBox List4{this};  // enemies of the primary nation
  platform::ui::ListBox List5{this};  // allies of the secondary nation
  platform::ui::ListBox List6{this};  // enemies of the secondary nation
  platform::ui::ListBox List7{this};  // nations the primary nation may set free
  platform::ui::Label Label6{this};   // the primary nation of the sentence
  platform::ui::Label Label8{this};   // the action of the sentence
  platform::ui::Label Label7{this};   // the secondary nation of the sentence
  platform::ui::ControlArray<platform::ui::Label> Label5{this, 0, 9};  // action entries
  platform::ui::Label Label9{this};                                    // result of the last action
  platform::ui::Label Label10{this};                                   // political status
  platform::ui::Label Label13{this};  // attitude of primary towards secondary
  platform::ui::Label Label11{this};  // running truce
  platform::ui::Label Label14{this};  // "Declare Free State"
  platform::ui::Label Label12{this};  // "Political Report"

  int16_t PrimaryNation = 0;
  int16_t SecondaryNation = 0;
  int16_t ChosenAction = 0;

  void Form_Load() override;
  void Form_Unload() override;
  void Form_MouseMove(int Button, int Shift, float X, float Y) override;
  void List1_Click();
  void List2_Click();
  void Label5_Click(int Index);
  void Label12_Click();
  void Label12_MouseMove(int Button, int Shift, float X, float Y);
  void Label14_Click();

  void TruceRestrictions();
  void DoDiplomaticAction();
  void ListAlliesPrimary();
  void ListAlliesSecondary();
  void ListWarPrimary();
  void ListWarSecondary();
  void LoadFreeStateList(int16_t& nation);
  void ArrangeActionLabels();

 protected:
  void InitializeComponent() override;

 private:
  void FillNationLists();
};

// The one Politics and Diplomacy window of the program.
Form15& PoliticsWindow();

// The political report of every nation in play, lines ending in CR LF.
std::string PoliticalReport();

}  // namespace game
