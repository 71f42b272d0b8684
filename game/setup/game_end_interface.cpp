// The end of a game for a single scenario, and the title screen's windows with only the
// behaviour that the turn sequence needs of them so far (they change nothing); the
// campaign step and the windows are replaced when the title screen is built.

#include <string>

#include "game/commands/question_window.h"
#include "game/setup/game_end.h"
#include "game/world/game_state.h"
#include "game/world/map_state.h"
#include "game/world/nation_state.h"

namespace game {

int16_t EmailGame = 0;

void VictoryStep() {
  const int16_t side = CurSide;
  for (int s = 1; s <= SideCount; ++s) {
    int counted = 0, held = 0;
    bool lostKey = false;
    for (int i = 1; i <= ObjectiveCount; ++i) {
      const int owner = Objectives(i, ObjectiveField::OwnerSide);
      if (owner <= 0) continue;
      ++counted;
      if (owner == s) {
        ++held;
      } else if (HexOwner.InBounds(Objectives(i, ObjectiveField::Col), Objectives(i, ObjectiveField::Row), 1) &&
                 HexOwner(Objectives(i, ObjectiveField::Col), Objectives(i, ObjectiveField::Row), 1) >= 2) {
        lostKey = true;
      }
    }
    const char* result = lostKey ? ": Loss" : (held == counted ? ": Major victory" : ": Minor Victory");
    CurSide = static_cast<int16_t>(s);
    ShowMessageWindow(SideName(s) + result, true);
  }
  CurSide = side;
}

void ShowAIOptionsWindow() {}
void ShowSaveWindow() {}

void ShowTitleWindow() {}

}  // namespace game
