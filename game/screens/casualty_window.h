#pragma once
// Form3, the casualty viewer ("Casualties"): strength points and units lost per class
// by side 1 and side 2, the strength points lost by one chosen nation, and the units
// of the side to move lost while other sides moved (its loss log). Choosing a lost
// unit shows its last hex on the map.

#include <cstdint>
#include <string>

#include "platform/basic/array.h"
#include "platform/ui/ui.h"

namespace game {

class Form3 : public platform::ui::Form {
 public:
  Form3();

  platform::ui::ControlArray<platform::ui::Label> Label1{this, 0, 18};  // class titles, "Totals"
  platform::ui::ControlArray<platform::ui::Label> Label2{this, 0, 19};  // side 1 column
  platform::ui::ControlArray<platform::ui::Label> Label3{this, 0, 19};  // side 2 column
  platform::ui::Label Label7{this};                                    // the nation's name
  platform::ui::ControlArray<platform::ui::Label> Label8{this, 0, 18};  // nation column
  platform::ui::Label Label4{this};                                    // the flag's frame
  platform::ui::ListBox List2{this};                                   // nations
  platform::ui::ListBox List1{this};                                   // lost units
  platform::ui::Label Label10{this};                                   // "Factors  (Units)"

  // The nation of the nation column, and the hex (0 column, 1 row) of each lost unit
  // of the list (entries 1 to the number of records).
  int16_t CasualtyNation = 0;
  platform::basic::Array<int16_t> CasualtyHexes;

  void Form_Load() override;
  void List1_Click();
  void List2_Click();
  void ShowSideFactors(int nation);
  void PlaceNationLabel();

 protected:
  void InitializeComponent() override;
};

// The one casualty viewer of the program.
Form3& CasualtyWindow();

// The entry of the lost-unit list for one loss record; a nation number outside the
// nation table shows as "Nation " and the number.
std::string CasualtyEntryText(int nation, const std::string& name, int col, int row);

}  // namespace game
