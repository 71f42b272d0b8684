#pragma once
// Form7, the Unit Info window: the data sheet of a unit printed onto the window, shown
// modeless over the top-left corner of the map. Its keys go to the main window.

#include "platform/ui/ui.h"

namespace game {

class Form7 : public platform::ui::Form {
 public:
  Form7();

  void Form_Load() override;
  void Form_KeyDown(int& KeyCode, int Shift) override;

 protected:
  void InitializeComponent() override;
};

// The one Unit Info window of the program.
Form7& UnitInfoWindow();

}  // namespace game
