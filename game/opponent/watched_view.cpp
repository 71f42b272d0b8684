// What a person sees of the computer's play: the whole map while nobody plays a side,
// and the view of the side a person takes over from the moment they take it.

#include "game/opponent/computer_turn.h"
#include "game/world/error_log.h"
#include "game/view/main_window.h"
#include "game/view/map_view.h"
#include "game/world/game_state.h"
#include "game/world/map_state.h"
#include "game/world/nation_state.h"
#include "game/world/spotting.h"

namespace game {

void ShowWholeMapToTheWatcher() {
  if (PersonPlaysASide() || !PersonWatches() || !SpotMap.InBounds(0, MapMaxCol, MapMaxRow)) return;
  for (int c = 0; c <= MapMaxCol; ++c)
    for (int r = 0; r <= MapMaxRow; ++r) SpotMap(0, c, r) = 1;
}

void ShowThePeoplesView() {
  if (!SpotMap.InBounds(1, MapMaxCol, MapMaxRow)) return;
  if (PersonPlaysASide()) {
    // The last side that people play, as the start of a game leaves the people's view.
    int side = 0;
    for (int s = 1; s <= SideCount; ++s)
      if (!SideIsComputer(s)) side = s;
    MarkSideSight(0, side);
    // Between two turns no side is to move, and the map is drawn on the view of the
    // side to move: the side the person took over stands in for it.
    if (CurSide < 1 || CurSide > SideCount) MarkSideSight(1, side);
  } else {
    ShowWholeMapToTheWatcher();
  }
  if (MainWindowLoaded()) RedrawBuffers();
}

}  // namespace game
