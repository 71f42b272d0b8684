// The disband and rename commands of the command bar: disbanding asks the question
// window, which does the disband itself; renaming opens the Name Unit window.

#include "game/commands/name_unit_window.h"
#include "game/commands/question_window.h"
#include "game/commands/unit_commands.h"
#include "game/world/game_state.h"
#include "game/world/unit_state.h"

namespace game {

void ConfirmDisband() {
  if (CurUnit < 1 || CurUnit > UnitCount) return;
  DialogMode = kQuestionDisband;
  ShowQuestionWindow();
  DialogMode = 0;
}

void RenameUnit() { ShowNameUnitWindow(); }

}  // namespace game
