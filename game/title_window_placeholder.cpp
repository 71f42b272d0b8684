// The game's start-up window.

#include "game/title_window_placeholder.h"

#include "platform/ui/constants.h"
#include "platform/ui/program.h"

namespace game {

namespace ui = platform::ui;

// Builds a fixed 480 by 300 pixel window with one centred label. Move gets twips: on a screen 1024
// pixels wide, (1024 - 480) / 2 gives 272 pixels, then multiplied by kTwipsPerPixel.
void Form4::InitializeComponent() {
  SetCaption("Start");
  SetScaleMode(ui::vbPixels);
  SetBorderStyle(ui::vbFixedSingle);
  SetInnerPixelSize(480, 300);
  // Centred on the screen.
  Move((ui::ScreenPixelWidth() - 480) / 2 * ui::kTwipsPerPixel,
       (ui::ScreenPixelHeight() - 300) / 2 * ui::kTwipsPerPixel);
  SetBackColor(ui::RGB(32, 40, 24));
  Label1.SetBackStyle(ui::vbTransparent);
  Label1.SetForeColor(ui::RGB(230, 210, 120));
  Label1.SetFontSize(24);
  Label1.SetFontBold(true);
  Label1.SetAlignment(ui::vbCenter);
  Label1.Move(0, 120, 480, 60);
  Label1.SetCaption("Trz3");
}

// The window is constructed on the first call and shared by later ones.
Form4& StartWindow() {
  static Form4 window;
  return window;
}

}  // namespace game
