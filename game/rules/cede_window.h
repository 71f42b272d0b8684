#pragma once
// Form21, the Cede Territory window: the victor of a peace picks up to three areas of
// the loser (an area is every objective of one home nation that the loser holds); the
// picked areas change hands when the window closes.

#include <cstdint>

#include "platform/ui/ui.h"

namespace game {

class Form21 : public platform::ui::Form {
 public:
  Form21();

  platform::ui::ListBox List1{this};  // the loser's areas
  platform::ui::ListBox List2{this};  // the picked areas, three rows
  platform::ui::Label Label2{this};   // "Victors"
  platform::ui::Label Label1{this};   // the pick instruction

  // Fills the window for the loser (and sets HexChoosingMode when there is an area).
  void LoadList1(int16_t loser);

  void Form_Load() override;
  void Form_Unload() override;
  void List1_Click();
  void List2_Click();

 protected:
  void InitializeComponent() override;
};

// The one Cede Territory window of the program.
Form21& CedeWindow();

}  // namespace game
