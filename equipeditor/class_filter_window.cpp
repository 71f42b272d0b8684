/*
 * Lets the user pick one unit class and keeps the choice in the shared ClassFilter, where -1 means
 * no filter. Loading the form resets the filter and refills the list in class order, so a row's
 * index is the class number. A click stores that index at once; Done only copies the outcome to
 * the main window's label and unloads.
 */
#include "equipeditor/class_filter_window.h"

#include "equipeditor/equipment_state.h"
#include "equipeditor/main_window.h"

namespace equipeditor {

Form2& ClassFilterWindow() {
  static Form2 window;
  return window;
}

Form2::Form2() : ui::Form("Form2") {
  UI_HANDLE(List1, Click, List1_Click);
  UI_HANDLE(Command1, Click, Command1_Click);
  UI_HANDLE(Command2, Click, Command2_Click);
}

void Form2::InitializeComponent() {
  constexpr int T = ui::kTwipsPerPixel;
  SetCaption("Unit Class Filter");
  SetBorderStyle(ui::vbFixedDialog);
  SetInnerPixelSize(260, 330);
  Label1.SetCaption("Current Class Filter");
  Label1.Move(10 * T, 10 * T, 240 * T, 18 * T);
  Text1.Move(10 * T, 28 * T, 240 * T, 22 * T);
  Text1.SetLocked(true);
  List1.Move(10 * T, 58 * T, 240 * T, 220 * T);
  Command1.SetCaption("Show all Classes");
  Command1.SetToolTipText("Remove filters and display all classes normally.");
  Command1.Move(10 * T, 290 * T, 130 * T, 28 * T);
  Command2.SetCaption("Done");
  Command2.Move(170 * T, 290 * T, 80 * T, 28 * T);
}

void Form2::Form_Load() {
  Text1.SetText("All Classes");
  ClassFilter = -1;
  List1.Clear();
  for (int c = 0; c <= EqpLastClass; ++c) List1.AddItem(EqpClassNames(c));
}

void Form2::List1_Click() {
  const int c = List1.ListIndex();
  // A negative index means no row is selected; the filter then keeps its value.
  if (c < 0) return;
  ClassFilter = static_cast<int16_t>(c);
  Text1.SetText(List1.List(c));
}

void Form2::Command1_Click() {
  ClassFilter = -1;
  Text1.SetText("All Classes");
}

void Form2::Command2_Click() {
  Form1& main = MainWindow();
  // The bounds test comes before EqpClassNames is indexed below.
  if (ClassFilter == -1 || !EqpClassNames.InBounds(ClassFilter))
    main.Label2.SetCaption("All Classes");
  else
    main.Label2.SetCaption("Filter: " + EqpClassNames(ClassFilter));
  Unload();
}

}  // namespace equipeditor
