#pragma once
// Form1, the map editor's main window ("Main"), in the small form the program starts
// with until the map view with its menus and scroll bars takes its place: the window
// with its caption and the program's name.

#include "platform/ui/form.h"
#include "platform/ui/label.h"

namespace mapeditor {

class Form1 : public platform::ui::Form {
 public:
  Form1() = default;

  platform::ui::Label Label1{this};

 protected:
  void InitializeComponent() override;
};

// The one main window of the program.
Form1& MainWindow();

}  // namespace mapeditor
