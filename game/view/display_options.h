#pragma once
// ZoomOpt, the display options window ("Strategic Map Display Options"): it chooses
// which units the strategic picture marks (a class, air, naval or ground units, the
// side to move's units in a state, the selected unit's division, or every unit of
// every side) and draws that display at once. Its drawing procedures work whether the
// window is shown or not; ZoomMap and the keys call them directly.

#include <cstdint>
#include <vector>

#include "platform/basic/array.h"
#include "platform/ui/ui.h"

namespace game {

class ZoomOpt : public platform::ui::Form {
 public:
  ZoomOpt();

  platform::ui::Label Label1{this};  // "Reset Default"
  platform::ui::Label Label2{this};  // heading "Class"
  platform::ui::ControlArray<platform::ui::Label> Label3{this, 0, 17};  // classes
  platform::ui::ControlArray<platform::ui::Label> Label4{this, 0, 2};   // air, naval, ground
  platform::ui::ControlArray<platform::ui::Label> Label5{this, 0, 8};   // unit states
  platform::ui::Label Label6{this};  // "Division"
  platform::ui::Label Label7{this};  // "View ALL Units"
  platform::ui::ControlArray<platform::ui::Label> Label8{this, 0, 1};   // headings

  void Label1_Click();
  void Label3_Click(int Index);
  void Label4_Click(int Index);
  void Label5_Click(int Index);
  void Label6_Click();
  void Label7_Click();
  void Form_MouseMove(int Button, int Shift, float X, float Y) override;

 protected:
  void InitializeComponent() override;

 private:
  void Highlight(platform::ui::Label* label);
};

// The one display options window of the program.
ZoomOpt& DisplayOptions();

// The drawing procedures: each starts again from the base picture (ShowDiv only when
// it draws) and marks its units on Picture2 of the main window.
void ShowClass(int16_t& cls);
void ShowAirNav(int16_t& mode);
void ShowGround();
void Show500();
void ShowDiv();
void ShowAll();
// The units' spotted fields as "View ALL Units" found them (indexed by unit, 1 to
// UnitCount; not allocated while the display is off), so that leaving the display
// gives every unit back its own state.
extern platform::basic::Array<int16_t> SpottedBeforeViewAll;
// Gives back the spotting that "View ALL Units" lifted (nothing when that display is
// not on); called before StrategicDisplay leaves 700 by any way.
void LeaveViewAllUnits();
// Forgets the spotting that "View ALL Units" lifted, of a game that is being replaced:
// the next game's display starts from its own sight, never the last game's.
void ForgetViewAllUnits();
// While "View ALL Units" is on, the side's own sight that the display lifted: the
// spotting map and each unit's spotted field (indexed by unit, 1 to UnitCount). False
// when the display is not on, or its record cannot be read; the game then holds its own
// sight.
bool ViewAllUnitsOwnSight(platform::basic::Array<uint8_t>& spots, std::vector<int16_t>& spotted);
void ShowRoads();
// The main view's rectangle on the strategic picture.
void ViewBox();

}  // namespace game
