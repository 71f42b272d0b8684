#pragma once
// Upgrade, the window that re-equips the selected unit CurUnit: another type of its
// class from its nation's purchase list, and another ground transport, for a price.

#include <cstdint>
#include <string>

#include "platform/basic/array.h"
#include "platform/ui/ui.h"

namespace game {

class Upgrade : public platform::ui::Form {
 public:
  Upgrade();

  platform::ui::ControlArray<platform::ui::Label> Label2{this, 1, 2};
  platform::ui::Label Label12{this};                                     // NEXT primary page
  platform::ui::ControlArray<platform::ui::Label> Label18{this, 0, 5};   // primary slots
  platform::ui::ControlArray<platform::ui::Label> Label14{this, 0, 5};   // their names
  platform::ui::Label Label13{this};                                     // NEXT transport page
  platform::ui::ControlArray<platform::ui::Label> Label19{this, 0, 3};   // transport slots
  platform::ui::ControlArray<platform::ui::Label> Label15{this, 0, 3};   // their names
  platform::ui::ControlArray<platform::ui::Label> Label3{this, 0, 17};   // titles, then statistics
  platform::ui::ControlArray<platform::ui::Label> Label23{this, 0, 16};  // the unit's own values
  platform::ui::ControlArray<platform::ui::Label> Label20{this, 0, 17};  // transport statistics
  platform::ui::Label Label4{this};   // verdict
  platform::ui::Label Label5{this};
  platform::ui::Label Label6{this};
  platform::ui::Label Label7{this};
  platform::ui::Label Label8{this};
  platform::ui::Label Label22{this};  // funds
  platform::ui::Label Label9{this};
  platform::ui::Label Label21{this};  // total
  platform::ui::Label Label16{this};
  platform::ui::ControlArray<platform::ui::Label> Label17{this, 0, 4};  // the unit's panel
  platform::ui::ControlArray<platform::ui::Label> Label1{this, 0, 1};   // its pictures
  platform::ui::Label Label10{this};  // UPGRADE
  platform::ui::Label Label11{this};  // CANCEL

  // Window state, set afresh at every opening.
  int16_t ChosenEntry = -1;
  int16_t ChosenTransportEntry = -1;
  int16_t PrimaryCost = 0;
  int16_t TransportCost = 0;
  platform::basic::Array<int16_t> TransportEntries;
  platform::basic::Array<std::string> TransportEntryNames;

  void Form_Load() override;
  void Form_MouseMove(int Button, int Shift, float X, float Y) override;
  void BuildUpgradeList();
  void BuildTransportUpgradeList();
  void ShowOriginalUnit();
  void SetUpgradeColumnTitles();
  void Label12_Click();
  void Label13_Click();
  void Label1_MouseDown(int Index, int Button, int Shift, float X, float Y);
  void Label1_MouseMove(int Index, int Button, int Shift, float X, float Y);
  void Label18_Click(int Index);
  void Label19_Click(int Index);
  void Label10_Click();
  void Label11_Click();

  // The unit the window opened for.
  int Unit() const { return unit_; }
  // True once the transport candidates have been listed in this opening.
  bool TransportListBuilt() const { return transportListBuilt_; }

 protected:
  void InitializeComponent() override;

 private:
  void DrawUnitPictures();
  void ShowTotal(int total);
  int unit_ = 0;
  bool transportListBuilt_ = false;
  int chosenTransportRow_ = 0;        // the row of the chosen transport, 0 none
  int16_t chosenTransportEquipment_ = 0;
};

// The one upgrade window of the program.
Upgrade& UpgradeWindow();

}  // namespace game
