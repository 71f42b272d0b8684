// The unit-name window with only the behaviour that the rename command needs until
// the window is built: an input box with the unit's name, written back when the player
// confirms a new one.

#include <string>

#include "game/commands/unit_commands.h"
#include "game/world/engine.h"
#include "game/world/game_state.h"
#include "game/world/unit_state.h"
#include "game/world/work_files.h"
#include "platform/ui/message_box.h"

namespace game {

void ShowNameUnitWindow() {
  if (CurUnit < 1 || CurUnit > UnitCount) return;
  const std::string current = TrimRecordString(ReadUnitName(CurUnit));
  const std::string name = platform::ui::InputBox("Unit name:", "Name Unit", current);
  if (name.empty() || name == current) return;
  WriteUnitName(CurUnit, name);
}

}  // namespace game
