#pragma once
// Form4, the game's start-up window ("Start"), in the small form the program starts
// with until the title window with its scenario list and buttons takes its place: the
// window with its caption and the program's name.

#include "platform/ui/form.h"
#include "platform/ui/label.h"

namespace game {

class Form4 : public platform::ui::Form {
 public:
  Form4() = default;

  platform::ui::Label Label1{this};

 protected:
  void InitializeComponent() override;
};

// The one start-up window of the program.
Form4& StartWindow();

}  // namespace game
