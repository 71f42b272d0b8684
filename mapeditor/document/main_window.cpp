// The map editor's main window.

#include "mapeditor/document/main_window.h"

#include "platform/ui/constants.h"
#include "platform/ui/program.h"

namespace mapeditor {

namespace ui = platform::ui;

void Form1::InitializeComponent() {
  SetCaption("Main");
  SetScaleMode(ui::vbPixels);
  SetInnerPixelSize(640, 400);
  // Move counts in twips while the size above is in pixels, hence the factor; on a 1920 by 1080
  // screen the window starts at pixel 640, 340.
  Move((ui::ScreenPixelWidth() - 640) / 2 * ui::kTwipsPerPixel,
       (ui::ScreenPixelHeight() - 400) / 2 * ui::kTwipsPerPixel);
  SetBackColor(ui::RGB(40, 72, 104));
  Label1.SetBackStyle(ui::vbTransparent);
  Label1.SetForeColor(ui::vbWhite);
  Label1.SetFontSize(24);
  Label1.SetFontBold(true);
  Label1.SetAlignment(ui::vbCenter);
  Label1.Move(0, 170, 640, 60);
  Label1.SetCaption("trzatlas");
}

// Built on the first call; later calls return the same window.
Form1& MainWindow() {
  static Form1 window;
  return window;
}

}  // namespace mapeditor
