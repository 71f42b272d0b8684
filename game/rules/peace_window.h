#pragma once
// Form9, the Peace Negotiations window: a human-led victor PeaceNation2 answers the loser
// PeaceNation1 that sues for peace with a kind of peace and its terms; closing the
// window decides acceptance, makes the peace and records the terms in PeaceTerms.

#include "platform/ui/ui.h"

namespace game {

class Form9 : public platform::ui::Form {
 public:
  Form9();

  platform::ui::Label Label1{this};  // the headline
  platform::ui::Label Label2{this};  // "What terms do you offer ?"
  platform::ui::Frame Frame1{this};  // "What Terms do you offer ?"
  platform::ui::ControlArray<platform::ui::OptionButton> Option1{this, 0, 3, &Frame1};
  platform::ui::ControlArray<platform::ui::Frame> Frame2{this, 0, 3};
  platform::ui::Label Label4{this, &Frame2(0)};  // informal peace
  platform::ui::ControlArray<platform::ui::CheckBox> Check1{this, 0, 6, &Frame2(1)};
  platform::ui::ControlArray<platform::ui::CheckBox> Check2{this, 0, 9, &Frame2(2)};
  platform::ui::Label Label3{this, &Frame2(3)};  // total war
  platform::ui::Label Label8{this};              // selection messages
  platform::ui::Label Label7{this};              // the verdict

  void Form_Load() override;
  void Form_Unload() override;
  void Option1_Click(int Index);
  void Check1_Click(int Index);
  void Check2_Click(int Index);

  // The kind of peace: 0 Informal, 1 Conditional, 2 Un-Conditional, 3 Total War.
  int Kind() const { return kind_; }

 protected:
  void InitializeComponent() override;

 private:
  void LimitTicks(platform::ui::ControlArray<platform::ui::CheckBox>& boxes, int last, int limit);
  bool Accepted();
  int kind_ = 0;
};

// The one Peace Negotiations window of the program.
Form9& PeaceWindow();

}  // namespace game
