// The battle log of Stack Combat: one text file per turn, one block per battle or
// volley, appended line by line with CR LF. The game never reads it back; a log that
// cannot be opened or written is skipped and the battle goes on.

#include <set>

#include "game/combat/combat_helpers.h"
#include "game/combat/stack_combat.h"
#include "game/world/engine.h"
#include "game/world/game_state.h"
#include "game/world/nation_state.h"
#include "game/world/platform_services.h"
#include "game/world/work_files.h"
#include "platform/basic/format.h"
#include "platform/files/binary_file.h"

namespace game {

namespace {

platform::files::BinaryFile battle_log;

std::string NationNameOf(int nation) { return NationName.InBounds(nation) ? NationName(nation) : std::string(); }

}  // namespace

std::string BattleLogPath() { return "\\bttl" + platform::basic::Format(TurnNumber, "0000") + ".log"; }

void OpenBattleLog() {
  battle_log.Close();
  try {
    battle_log.Open(BattleLogPath());
  } catch (const std::exception&) {
    battle_log.Close();
  }
}

void CloseBattleLog() { battle_log.Close(); }

void WriteBattleLogLine(const std::string& line) {
  if (!battle_log.IsOpen()) return;
  try {
    battle_log.PutBytes(battle_log.Lof() + 1, line + "\r\n");
  } catch (const std::exception&) {
    battle_log.Close();
  }
}

void LogUnitResults(const BattleList& list) {
  std::set<int> written;
  for (const BattleEntry& e : list) {
    if (!written.insert(e.unit).second) continue;
    const int u = e.unit;
    const int strength = UnitData(u, UnitField::Strength);
    std::string line = TrimRecordString(ReadUnitName(u)) + " # " + platform::basic::CStr(u) + " (" +
                       NationNameOf(UnitData(u, UnitField::Nation)) + ") ";
    line += strength <= 0 ? " destroyed " : " strength: (" + platform::basic::CStr(strength) + ")";
    WriteBattleLogLine(line);
  }
}

}  // namespace game
