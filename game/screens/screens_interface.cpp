// The screens' procedures with only the behaviour that the world model needs of them
// so far; replaced when the purchase screen, the debug window and the deployment list
// are built. Until then the purchase screen offers only 10-point units, and the
// deployment list closes at once without placing a unit.

#include "game/screens/screens.h"

#include "game/commands/turn_sequence.h"
#include "game/world/game_state.h"
#include "game/world/nation_state.h"

namespace game {

int16_t FreeSetupMode = 0;

bool PurchaseSizeLabelBold(int index) { return index == 0; }
void ValidateUnits() {}

void deploy(int side, int) {
  if (SideDeployed.InBounds(side)) SideDeployed(side) = 1;
  if (TurnNumber != 0) return;
  CurSide = static_cast<int16_t>(CurSide + 1);
  if (CurSide > SideCount) {
    CurSide = 0;
    EndTurn();
  }
}

}  // namespace game
