// The disband and rename commands of the command bar: disbanding asks the question
// window, which does the disband itself; renaming opens the Name Unit window.

#include "game/commands/name_unit_window.h"
#include "game/commands/question_window.h"
#include "game/commands/unit_commands.h"
#include "game/commands/waiting_command.h"
#include "game/world/game_state.h"
#include "game/world/hex_stacks.h"
#include "game/world/unit_state.h"

namespace game {

void ConfirmDisband() {
  // Only a unit that may act is disbanded: one of the side to move, in play (one aboard a
  // transport is named by its transport, one waiting for its deployment is placed by the
  // list), in a person's phase.
  if (!CurrentUnitMayAct()) return;
  DialogMode = kQuestionDisband;
  ShowQuestionWindow();
  DialogMode = 0;
}

void RenameUnit() {
  // A selected unit that may not act (not in play, or not of the side to move) is not
  // renamed either.
  if (IsUnit(CurUnit) && !CurrentUnitMayAct()) return;
  ShowNameUnitWindow();
}

}  // namespace game
