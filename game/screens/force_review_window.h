#pragma once
// The force review window ("Review Forces", review): the units of the side to move, or
// of one of its nations, nine rows of counters to a page with the unit counts of the 18
// classes; listings by class and sorted by class or name; a row press centres the map
// on the unit and marks its group, "Jump to Unit" selects it for orders. The pointer
// over a row shows the unit's statistics.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/basic/array.h"
#include "platform/ui/ui.h"

namespace game {

class review : public platform::ui::Form {
 public:
  review();

  platform::ui::ListBox List1{this};  // the side's nations, " AI" or " H"
  platform::ui::VScrollBar VScroll1{this};
  platform::ui::ControlArray<platform::ui::Label> Label1{this, 0, 19};  // class headings, sorts
  platform::ui::ControlArray<platform::ui::Label> Label2{this, 0, 19};  // counts
  platform::ui::Label Label10{this};  // "Click Me for All Nations": visible = one-nation mode
  platform::ui::Label Label8{this};   // "Objective Info"
  platform::ui::Label Label4{this};   // "Jump to Unit"
  platform::ui::Label Label5{this};   // the rows area
  platform::ui::ControlArray<platform::ui::Label> Label3{this, 0, 17};   // unit statistics
  platform::ui::ControlArray<platform::ui::Label> Label20{this, 0, 17};  // transport statistics
  platform::ui::Label Label9{this};   // "Unit Name"
  platform::ui::Label Label17{this};  // "nation name"
  platform::ui::Label Label6{this};   // "CORE"
  platform::ui::Label Label7{this};   // "AUXILIARY"
  platform::ui::Label Label11{this};  // "EXIT"

  platform::basic::Array<int16_t> ReviewRowUnits;
  int16_t ReviewRowCount = 0;
  int16_t ReviewFirstRow = 0;
  int16_t ReviewChosenUnit = 0;
  platform::basic::Array<int16_t> ReviewNationList;

  void Form_Load() override;
  void Form_MouseMove(int Button, int Shift, float X, float Y) override;
  void Label1_Click(int Index);
  void Label10_Click();
  void List1_Click();
  void VScroll1_Change();
  void Label5_MouseDown(int Button, int Shift, float X, float Y);
  void Label5_MouseMove(int Button, int Shift, float X, float Y);
  void Label4_Click();
  void Label8_Click();
  void Label11_Click();
  void ListReviewAllNations();
  void CountReviewClasses();
  void ListReviewClass(int cls);
  void SortReviewByClass();
  void SortReviewByName();
  void LayoutReviewRows();
  void DrawReviewPage();
  void FillReviewNationList();

  // The units of the listing, in order.
  std::vector<int> RowUnits();

 protected:
  void InitializeComponent() override;

 private:
  void SetRows(const std::vector<int>& units);
  void WriteCounts(const std::vector<int>& units);
  void AppendClass(std::vector<int>& rows, int cls);
  int RowUnderPointer(float y);
};

// The one force review window of the program.
review& ReviewWindow();

// The statistics panel's texts for a unit (the review's Label17, Label9, Label3 and
// Label20 lines; the transport lines empty when the panel hides them).
struct UnitStatistics {
  std::string nation;
  std::string title;
  std::vector<std::string> unitLines;       // 18 lines
  std::vector<std::string> transportLines;  // 18 lines, or none
};
UnitStatistics StatisticsOf(int unit);

}  // namespace game
