// The unit commands of the command bar. Disbanding asks the question window, which
// does the disband itself; the others have only the behaviour the command bar needs of
// them so far (they change nothing) until the replacement, upgrade, casualty and
// purchase windows are built.

#include "game/commands/unit_commands.h"

#include "game/commands/name_unit_window.h"
#include "game/commands/question_window.h"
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
void EReplacements() {}
void Replacements() {}
void UpgradeUnit() {}
void ShowCasualties() {}
void PurchaseNewUnit() {}
void uLabel2() {}

}  // namespace game
