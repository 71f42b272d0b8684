// The icon sheet window: loading and laying out the sheet, scrolling, the icon number
// under the mouse and the pick that Change Icon waits for.

#include "equipeditor/icon_sheet_window.h"

#include <algorithm>

#include "equipeditor/editor_commands.h"
#include "equipeditor/equipment_file.h"
#include "equipeditor/main_window.h"
#include "platform/basic/format.h"
#include "platform/basic/numbers.h"
#include "platform/files/paths.h"
#include "platform/ui/program.h"

namespace equipeditor {

using Field = EquipmentField;

namespace basic = platform::basic;
namespace files = platform::files;

namespace {

// The cell that a click or a copy reaches is always 60 by 50 pixels.
constexpr int kCellWidth = 60;
constexpr int kCellHeight = 50;

}  // namespace

Form3& IconSheetWindow() {
  static Form3 window;
  return window;
}

int IconAt(int x, int y, int sheetWidth) {
  // Row times icons per row, plus column, counted from 0. On a sheet 960 wide, (130, 60) is row 1,
  // column 2: 1 * 16 + 2 = 18.
  return (y / kCellHeight) * (sheetWidth / kCellWidth) + x / kCellWidth;
}

Form3::Form3() : ui::Form("Form3") {
  UI_HANDLE(HScroll1, Change, HScroll1_Change);
  UI_HANDLE(VScroll1, Change, VScroll1_Change);
  UI_HANDLE(Picture2, MouseMove, Picture2_MouseMove);
  UI_HANDLE(Picture2, MouseDown, Picture2_MouseDown);
}

void Form3::InitializeComponent() {
  SetCaption("Form3");
  SetScaleMode(ui::vbPixels);
  // The viewport shows half of a 16-icon row, 8 icons or 480 pixels plus 4 spare, and 10 rows; the
  // scroll bars' thickness comes on top.
  SetInnerPixelSize(4 + 16 * kCellWidth / 2 + ui::ScrollBarSize(), 10 * kCellHeight + ui::ScrollBarSize());
  Picture1.SetScaleMode(ui::vbPixels);
  Picture1.SetBackColor(ui::vbBlack);
  Picture2.SetScaleMode(ui::vbPixels);
  Picture2.SetAutoSize(true);
  Picture2.SetMousePointer(ui::vbCrosshair);
}

void Form3::Form_Load() {
  IconSheetFile = ProgramFile("\\default\\equipment\\icons.bmp");
  Picture2.LoadPicture(IconSheetFile);
  Picture2.Move(0, 0);
  FitToSheet();
}

// path is also an output: when no file exists there, it is changed to the default sheet's path.
void Form3::LoadNewBmp(std::string& path) {
  // Form_Load loads the default sheet, so it has to run first; if it ran later, it would replace
  // the sheet loaded here.
  EnsureLoaded();
  if (!files::Exists(path)) {
    path = ProgramFile("\\default\\equipment\\icons.bmp");
    ShowMessage("Using " + DisplayPath(path) + " icon file.");
  }
  Picture2.LoadPicture(path);
  Picture2.Move(0, 0);
  // Picture2 is already back at the origin, so the bars are reset without going through their
  // Change handlers.
  HScroll1.SetValueSilently(0);
  VScroll1.SetValueSilently(0);
  FitToSheet();
}

void Form3::FitToSheet() {
  LayOut();
  VScroll1.SetSmallChange(IconHeight);
  VScroll1.SetLargeChange(IconHeight);
  HScroll1.SetSmallChange(IconWidth);
  HScroll1.SetLargeChange(IconWidth);
  // displayicon relies on this count. Whole icons only, so a partial column at the right edge is
  // dropped; 0 means the icon width is unknown.
  IconsPerRow = static_cast<int16_t>(IconWidth > 0 ? Picture2.Picture().Width() / IconWidth : 0);
}

void Form3::LayOut() {
  const int bar = ui::ScrollBarSize();
  // The bars take a strip at the right and bottom. At least 1 pixel is kept so that a very small
  // window never gives the viewport a zero or negative size.
  const int w = std::max(ScaleWidth() - bar, 1);
  const int h = std::max(ScaleHeight() - bar, 1);
  Picture1.Move(0, 0, w, h);
  VScroll1.Move(w, 0, bar, h);
  HScroll1.Move(0, h, w, bar);
  const int sheetW = Picture2.Picture().Width();
  const int sheetH = Picture2.Picture().Height();
  VScroll1.SetMin(0);
  VScroll1.SetMax(std::max(sheetH - h, 0));
  HScroll1.SetMin(0);
  // The range is the part of the sheet that does not fit: a 960 pixel sheet in a 484 pixel view
  // scrolls from 0 to 476. A sheet that fits gets 0.
  HScroll1.SetMax(std::max(sheetW - w, 0));
}

void Form3::Form_Resize() {
  if (WindowState() == ui::vbMinimized) return;
  LayOut();
  VScroll1.SetSmallChange(kCellHeight);
  VScroll1.SetLargeChange(kCellHeight);
  HScroll1.SetSmallChange(kCellWidth);
  HScroll1.SetLargeChange(kCellWidth);
}

// Scrolling moves the sheet the opposite way inside the viewport: a value of 120 puts its left
// edge at -120.
void Form3::HScroll1_Change() { Picture2.SetLeft(-HScroll1.Value()); }
void Form3::VScroll1_Change() { Picture2.SetTop(-VScroll1.Value()); }

void Form3::Picture2_MouseMove(int, int, float X, float Y) {
  const int x = static_cast<int>(basic::RoundHalfEven(X));
  const int y = static_cast<int>(basic::RoundHalfEven(Y));
  const int n = IconAt(x, y, Picture2.Picture().Width());
  SetCaption("Icon number " + NumText(n) + "(" + basic::CStr(x) + "," + basic::CStr(y) + ")");
}

void Form3::Picture2_MouseDown(int, int, float X, float Y) {
  // Clicks count only while a pick is pending. The mode is cleared at once, so one request takes
  // one click.
  if (IconPickMode != 1) return;
  IconPickMode = 0;
  const int x = static_cast<int>(basic::RoundHalfEven(X));
  const int y = static_cast<int>(basic::RoundHalfEven(Y));
  const int n = IconAt(x, y, Picture2.Picture().Width());
  Form1& main = MainWindow();
  // The order matters: write_unit is given only the record number, so the new icon must be in the
  // box first, and displayicon then draws from the record buffer.
  main.FieldBox(Field::Icon).SetText(basic::CStr(n));
  write_unit(RecNum);
  displayicon();
  main.ZOrder(ui::vbBringToFront);
}

}  // namespace equipeditor
