// The main window's input handlers with only the behaviour the map view needs of them
// so far; replaced when the command interface is built. The arrow keys scroll the map
// by one column or row, as the edge scrolling of the window expects; clicks on the
// map and on the command bar do nothing yet.

#include "game/opponent/opponent.h"
#include "game/view/main_window.h"
#include "platform/ui/constants.h"

namespace game {

namespace ui = platform::ui;

void Form1::Form_KeyDown(int& KeyCode, int) {
  if (AITurnRunning != -1) {
    auto step = [](ui::ScrollBar& bar, int by) {
      const int v = bar.Value() + by;
      if (v >= bar.Min() && v <= bar.Max()) bar.SetValue(v);
    };
    switch (KeyCode) {
      case ui::vbKeyLeft: step(HScroll1, -1); break;
      case ui::vbKeyRight: step(HScroll1, 1); break;
      case ui::vbKeyUp: step(VScroll1, -1); break;
      case ui::vbKeyDown: step(VScroll1, 1); break;
      default: break;
    }
  }
  KeyCode = 0;
}

void Form1::Picture1_MouseDown(int, int, float, float) {}
void Form1::Picture1_MouseMove(int, int, float, float) {}
void Form1::Picture1_MouseUp(int, int, float, float) {}
void Form1::Label5_MouseDown(int, int, int, float, float) {}
void Form1::Label5_MouseUp(int, int, int, float, float) {}
void Form1::List1_Click() {}

}  // namespace game
