// The Unit Info window: a small dark window without controls that the data sheet of
// the hovered unit is printed onto.

#include "game/commands/unit_info_window.h"

#include "game/commands/unit_panels.h"
#include "game/view/main_window.h"

namespace game {

namespace ui = platform::ui;

Form7::Form7() : ui::Form("Form7") {}

void Form7::InitializeComponent() {
  SetCaption("Unit Info");
  SetScaleMode(ui::vbPixels);
  SetInnerPixelSize(190, 345);
  SetBackColor(ui::RGB(24, 28, 22));
  SetForeColor(ui::RGB(232, 228, 210));
  SetFontName("DejaVu Sans Mono");
  SetFontSize(8);
}

void Form7::Form_Load() {
  SetKeyPreview(true);
  if (!MainWindowLoaded()) return;
  // Over the top-left corner of the map picture.
  Form1& f = MainWindow();
  const auto pic = f.Picture1.FormPixels();
  SetLeft(f.Left() + pic.left * 15);
  SetTop(f.Top() + pic.top * 15);
}

void Form7::Form_KeyDown(int& KeyCode, int Shift) {
  if (MainWindowLoaded()) MainWindow().Form_KeyDown(KeyCode, Shift);
}

Form7& UnitInfoWindow() {
  static Form7 window;
  return window;
}

void CloseUnitInfoWindow() {
  if (UnitInfoWindow().IsLoaded()) UnitInfoWindow().Unload();
}

}  // namespace game
