#pragma once
// Form5, the unit purchase window: a nation of the side to move spends its funds on a
// new unit (with a ground transport for the types that take one), on fuel and
// ammunition reserves and on weapons research.

#include <cstdint>
#include <string>

#include "platform/basic/array.h"
#include "platform/ui/ui.h"

namespace game {

class Form5 : public platform::ui::Form {
 public:
  Form5();

  platform::ui::Label Label17{this};  // frame of the flag
  platform::ui::Label Label26{this};  // nation name
  platform::ui::ListBox List2{this};  // nations
  platform::ui::Label Label1{this};
  platform::ui::ListBox List1{this};  // classes
  platform::ui::ControlArray<platform::ui::Label> Label2{this, 1, 2};
  platform::ui::Label Label12{this};  // NEXT unit page
  platform::ui::ControlArray<platform::ui::Label> Label18{this, 0, 5};  // unit cells
  platform::ui::ControlArray<platform::ui::Label> Label14{this, 0, 5};  // their names
  platform::ui::Label Label13{this};  // NEXT transport page
  platform::ui::ControlArray<platform::ui::Label> Label19{this, 0, 3};  // transport cells
  platform::ui::ControlArray<platform::ui::Label> Label15{this, 0, 3};  // their names
  platform::ui::ControlArray<platform::ui::Label> Label3{this, 0, 17};   // type statistics
  platform::ui::ControlArray<platform::ui::Label> Label20{this, 0, 17};  // transport statistics
  platform::ui::ControlArray<platform::ui::Label> Label16{this, 0, 2};
  platform::ui::Label Label27{this};  // research date
  platform::ui::Label Label29{this};  // research line
  platform::ui::ControlArray<platform::ui::Label> Label5{this, 0, 1};
  platform::ui::Label Label6{this};   // core slots
  platform::ui::Label Label7{this};   // auxiliary slots
  platform::ui::Label Label4{this};   // verdict
  platform::ui::Label Label8{this};
  platform::ui::Label Label22{this};  // funds
  platform::ui::Label Label9{this};
  platform::ui::Label Label21{this};  // total
  platform::ui::ControlArray<platform::ui::Label> Label28{this, 0, 2};  // unit sizes
  platform::ui::Label Label23{this};  // fuel
  platform::ui::Label Label24{this};  // ammunition
  platform::ui::Label Label25{this};  // research
  platform::ui::Label Label10{this};  // PURCHASE
  platform::ui::Label Label11{this};  // CANCEL
  platform::ui::CommandButton Command1{this};

  // Window variables; they keep their values from one opening to the next.
  platform::basic::Array<int16_t> TransportEntries;
  platform::basic::Array<std::string> TransportEntryNames;
  int16_t TransportPageLoaded = 0;
  int16_t ChosenTransportRow = 0;
  int16_t PurchaseTotal = 0;

  void Form_Load() override;
  void Form_MouseMove(int Button, int Shift, float X, float Y) override;
  void LoadList1();
  void LoadPurchasePage();
  void LoadTransportPage();
  void ClearPurchaseRows();
  void DrawPurchaseFlag();
  void RefreshPurchaseFunds(int32_t funds);
  void SetStatHeadings();
  void List1_Click();
  void List2_Click();
  void Label12_Click();
  void Label13_Click();
  void Label11_Click();
  void Command1_Click();
  void Label18_Click(int Index);
  void Label19_Click(int Index);
  void Label28_Click(int Index);
  void Label10_Click();
  void Label23_Click();
  void Label24_Click();
  void Label25_Click();
  void HoverLabel(platform::ui::Label& label);
  void HoverSupplyLabel(platform::ui::Label& label);

 protected:
  void InitializeComponent() override;

 private:
  // The unit-size choice for a class: "1 Point Unit" for the naval classes after the
  // first turn, else "10 Point Unit".
  int DefaultSizeFor() const;
  // Forgets the type and transport chosen: after a change of class or nation the type
  // shown no longer lies in the lists, and PURCHASE must not buy it at a total not shown.
  void DropChoice();
};

// The one purchase window of the program.
Form5& PurchaseWindow();

}  // namespace game
