// The computer opponent's turn driver with only the behaviour that the turn sequence
// needs of it so far: the computer's nations of the side do nothing, the units are
// checked after each, and a side that the computer plays whole is ended at once.
// Replaced when the computer opponent is built.

#include "game/commands/turn_sequence.h"
#include "game/opponent/opponent.h"
#include "game/rules/turn_rules.h"
#include "game/screens/screens.h"
#include "game/view/map_view.h"
#include "game/world/game_state.h"
#include "game/world/nation_state.h"
#include "game/world/options_state.h"

namespace game {

void RunComputerNations() {
  SetMapPointer(11);
  // Allies exchange fuel before the computer's nations move.
  if (PrestigeProduction == 1 && LendLease == 1) LendLeaseFuel();
  for (int n = 1; n <= NationCount; ++n) {
    if (NationSide(n) != CurSide) continue;
    if (NationAI.InBounds(n) && NationAI(n) > 0) {
      CurNation = static_cast<int16_t>(n);
      AITurnRunning = -1;
    }
    AITurnRunning = 0;
    ValidateUnits();
  }
  SetMapPointer(1);
  if (SideIsComputer(CurSide)) EndTurn();
}

}  // namespace game
