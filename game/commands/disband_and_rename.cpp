// The disband and rename commands of the command bar: disbanding asks the question
// window, which does the disband itself; renaming opens the Name Unit window.

#include "game/commands/name_unit_window.h"
#include "game/commands/question_window.h"
#include "game/commands/unit_commands.h"
#include "game/world/game_state.h"
#include "game/world/hex_stacks.h"
#include "game/world/unit_state.h"

namespace game {

void ConfirmDisband() {
  // Only a unit in play is disbanded: one aboard a transport is named by its transport,
  // one waiting for its deployment is placed by the list.
  if (!UnitInPlay(CurUnit)) return;
  DialogMode = kQuestionDisband;
  ShowQuestionWindow();
  DialogMode = 0;
}

void RenameUnit() {
  // A selected unit not in play (aboard a transport, or waiting for its deployment) is
  // not renamed either.
  if (IsUnit(CurUnit) && !UnitInPlay(CurUnit)) return;
  ShowNameUnitWindow();
}

}  // namespace game
