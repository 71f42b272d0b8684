#pragma once
// The two help windows: Form8, the keyboard help of the main window ("/" and the Help
// menu), and Form12, the tile palette's help (F1 there), whose lines come from
// "\trz_info\s2_help.txt" when the installation has it.

#include <string>

#include "platform/ui/control_array.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"

namespace mapeditor {

namespace ui = platform::ui;

class Form8 : public ui::Form {
 public:
  Form8();
  void Form_Load() override;
  ui::Label Label1{this};

 protected:
  void InitializeComponent() override;
};

class Form12 : public ui::Form {
 public:
  Form12();
  void Form_Load() override;
  ui::ControlArray<ui::Label> Label1{this, 0, 8};

 protected:
  void InitializeComponent() override;
};

Form8& KeyboardHelp();
Form12& TileHelp();

// The keyboard help's text: fourteen lines, each ending in a carriage return.
std::string KeyboardHelpText();
// The keyboard help, shown without waiting.
void ShowKeyboardHelp();
// The tile help, shown without waiting.
void ShowTileHelp();

}  // namespace mapeditor
