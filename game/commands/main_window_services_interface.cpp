// The command interface's services to the map view with only the behaviour the map
// view needs of them so far; replaced when the command interface is built. The nation list lists the
// nations of the side to move; the next-unit command selects nothing yet.

#include "game/commands/main_window_services.h"

#include "game/view/bitmap_resources.h"
#include "game/view/main_window.h"
#include "game/world/game_state.h"
#include "game/world/nation_state.h"
#include "platform/gdi/blit.h"

namespace game {

namespace gdi = platform::gdi;

uint8_t LabelByte = 0;

void LoadList1() {
  Form1& f = MainWindow();
  f.List1.Clear();
  int count = 0;
  for (int k = 1; k <= NationCount; ++k) {
    const int n = NationSorted.InBounds(k) ? NationSorted(k) : k;
    if (n < 1 || n > NationCount || NationSide(n) != CurSide || CurSide == 0) continue;
    f.List1.AddItem(NationName(n));
    f.List1.SetItemData(count++, n);
  }
  f.List1.SetVisible(count > 1);
}

void NextUnit(int16_t&) {}

}  // namespace game
