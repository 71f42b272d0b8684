#pragma once
// Form17: the credits (DialogMode 0), the objectives and production report of one
// nation beside the map (1), or the short help for new players (2).

#include <cstdint>

#include "platform/ui/ui.h"

namespace game {

class Form17 : public platform::ui::Form {
 public:
  Form17();

  platform::ui::Label Label1{this};  // credits, help, or "Objective Reports"
  platform::ui::Label Label7{this};  // the nation's name
  platform::ui::TextBox Text1{this};
  platform::ui::Label Label4{this};  // where the flag goes
  platform::ui::ControlArray<platform::ui::Label> Label9{this, 0, 1};  // "Detail", "Summary"
  platform::ui::ListBox List2{this};                                  // nations in play
  platform::ui::ListBox List1{this};                                  // the report lines
  platform::ui::ControlArray<platform::ui::Label> Label5{this, 0, 9};  // figure headings
  platform::ui::ControlArray<platform::ui::Label> Label6{this, 0, 8};  // figures
  platform::ui::ControlArray<platform::ui::Label> Label2{this, 0, 4};  // budget lines

  // The reported nation and the view in List1 (0 detail, 1 summary).
  int16_t ReportNation = 0;
  int16_t ReportView = 0;

  void Form_Load() override;
  void Label9_Click(int Index);
  void List1_Click();
  void List2_Click();
  void ListNationObjectives();
  void ListObjectiveSummary();
  void ShowNationProduction();
  void DrawReportFlag();

 protected:
  void InitializeComponent() override;
};

// The one report window of the program.
Form17& ReportWindow();

}  // namespace game
