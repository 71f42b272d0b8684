// The screens' procedures with only the behaviour that the world model needs of them
// so far; replaced when the debug window and the deployment list are built. Until then
// the deployment list closes at once without placing a unit.

#include "game/screens/screens.h"

#include "game/commands/question_window.h"
#include "game/commands/turn_sequence.h"
#include "game/screens/force_tables.h"
#include "game/world/hex_stacks.h"
#include "game/world/unit_fields.h"
#include "game/world/unit_state.h"
#include "platform/ui/message_box.h"
#include "game/world/game_state.h"
#include "game/world/nation_state.h"

namespace game {

int16_t FreeSetupMode = 0;

void ValidateUnits() {}

void deploy(int side, int mode) {
  if (mode == 0) {
    // A scenario opening: the side's units due at the start stand on their hexes.
    for (int u = 1; u <= UnitCount; ++u) {
      if (UnitData(u, UnitField::Side) != side || UnitData(u, UnitField::Strength) <= 0) continue;
      if (UnitData(u, UnitField::MapPresence) < 0 || UnitData(u, UnitField::EntryTurn) > TurnNumber) continue;
      if (UnitData(u, UnitField::EntryTurn) == -1) UnitData(u, UnitField::EntryTurn) = 0;
      PutUnitInHex(UnitData(u, UnitField::Col), UnitData(u, UnitField::Row), u);
    }
    if (SideDeployed.InBounds(side)) SideDeployed(side) = 1;
    return;
  }
  if (SideDeployed.InBounds(side)) SideDeployed(side) = 1;
  if (TurnNumber != 0) return;
  CurSide = static_cast<int16_t>(CurSide + 1);
  if (CurSide > SideCount) {
    CurSide = 0;
    EndTurn();
  }
}

void ShowDeploymentList() {
  // Until the list is built, the side's waiting units are placed as at a scenario
  // opening and the list is closed again.
  UnitListMode = 0;
  deploy(CurSide, 0);
}

void ShowInformationWindow() {
  if (DialogMode == 2)
    platform::ui::MsgBox(
        "Choose a scenario in the list and click Open. In the AI Options window choose which "
        "sides and nations you play; the computer plays the others. On the map, click a unit to "
        "select it and click a hex in its range to move or attack. End your turn with the End "
        "button or the E key.",
        platform::ui::vbOKOnly, "New Player-Help");
  else
    platform::ui::MsgBox("Trz3: a turn-based strategy game of the Second World War on a hex map.",
                         platform::ui::vbOKOnly, "Credits");
}

}  // namespace game
