/*
 * Edits the spacing of the map grid: loading copies GridWidth and GridHeight into the boxes, and
 * Done writes them back after both entries pass GridSpacingOf. Cancel does more than close, as it
 * also switches the grid off.
 */
#include "mapeditor/windows/grid_window.h"

#include <cmath>

#include "mapeditor/document/editor_state.h"
#include "mapeditor/windows/main_window.h"
#include "platform/basic/format.h"
#include "platform/basic/numbers.h"
#include "platform/ui/message_box.h"

namespace mapeditor {

namespace {

// The largest int16_t, the type both spacings are cast to.
constexpr int kLargestSpacing = 32767;

}  // namespace

Form10& GridWindow() {
  static Form10 window;
  return window;
}

bool GridSpacingOf(const std::string& text, int& spacing) {
  // Text without a leading number gives 0 and is refused; "2.5" gives 2 and "3.5" gives 4.
  const double v = std::nearbyint(platform::basic::Val(text));
  // Tested before the cast, since a double outside the range of int must not be converted.
  if (!(v >= 1 && v <= kLargestSpacing)) return false;
  spacing = static_cast<int>(v);
  return true;
}

Form10::Form10() : ui::Form("Form10") {
  UI_HANDLE(Command1, Click, Command1_Click);
  UI_HANDLE(Command2, Click, Command2_Click);
}

void Form10::InitializeComponent() {
  SetCaption("Grid Dimensions");
  SetBorderStyle(ui::vbFixedDialog);
  SetInnerPixelSize(200, 104);
  Label1.SetCaption("Width");
  Label1.Move(240, 300, 720, 255);
  Text1.SetText("15");
  Text1.Move(1080, 240, 735, 315);
  Label2.SetCaption("Height");
  Label2.Move(240, 780, 720, 255);
  Text2.SetText("15");
  Text2.Move(1080, 720, 735, 315);
  Command1.SetCaption("Done");
  Command1.Move(240, 1200, 1215, 375);
  Command2.SetCaption("Cancel");
  Command2.Move(1560, 1200, 1215, 375);
}

void Form10::Form_Load() {
  Text1.SetText(platform::basic::CStr(GridWidth));
  Text2.SetText(platform::basic::CStr(GridHeight));
}

void Form10::Command1_Click() {
  // Both entries go into locals first, so one bad entry changes neither spacing and the window
  // stays open.
  int w = 0, h = 0;
  // A spacing below one column or row would mark no grid at all, or divide by zero.
  if (!GridSpacingOf(Text1.Text(), w) || !GridSpacingOf(Text2.Text(), h)) {
    ui::MsgBox("Width and height are whole numbers of columns and rows from 1 to 32767.",
               ui::vbExclamation);
    return;
  }
  GridWidth = static_cast<int16_t>(w);
  GridHeight = static_cast<int16_t>(h);
  Unload();
}

void Form10::Command2_Click() {
  GridLinesOn = kOff;
  // Keeps the menu's tick in step with GridLinesOn.
  MainWindow().mGrid.SetChecked(false);
  Unload();
}

void Form1::mGridSet_Click() {
  GridWindow().Show(ui::vbModal);
}

}  // namespace mapeditor
