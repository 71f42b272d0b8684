#pragma once
// Stack Combat (the CombatSystem 2 option): an attack is a battle of every eligible
// unit of the attacker's hex against every unit of the defender's hex, one strength
// point against another, written to the turn's battle log.

#include <string>
#include <vector>

namespace game {

// One strength point of one unit in a battle list.
struct BattleEntry {
  int initiative = 0;
  int unit = 0;
  int status = 0;  // 0 ready, 1 fired or cannot fire, 2 suppressed, 3 hit
};
constexpr int kEntryReady = 0;
constexpr int kEntryDone = 1;
constexpr int kEntrySuppressed = 2;
constexpr int kEntryHit = 3;
using BattleList = std::vector<BattleEntry>;

// The battle of the attacker's hex against the defender's hex. The kind is accepted
// and has no effect.
void FightBattle(int attacker, int defender, int kind);
// The battle list of the unit's side on the unit's hex and layer (mode 1: only units
// that have not fired), shuffled and with artillery last when several units qualify.
void CollectHexUnits(int unit, BattleList& list, int mode);
// Marks each unit of a list once as having fired (field 6 + 1, ammunition - 1).
void ApplyShotsFired(const BattleList& list);
// Each unit of the hex's surface stack whose suppressed entries in the list reach its
// strength retreats or surrenders (UnitAfterCombat), once.
void RetreatSuppressedUnits(const BattleList& defenders, int col, int row, int attacker);
// A volley of the shooter at the units of the target's side on the target's hex;
// col and row name the hex in the log and where the explosion is shown.
void LogSupportFire(int shooter, int target, int col, int row);
// One shot of the shooter at a strength point of the target, with return fire and
// side effects; status is the target entry's status in and the result out (3 hit,
// 2 suppressed, 0 no effect). Writes the exchange line to the open battle log.
void ResolveCombat(int shooter, int target, int& status);

// The battle log of the current turn: "bttl" + turn (at least four digits) + ".log"
// in the installation folder. Lines are appended with CR LF; a log that cannot be
// written is skipped.
std::string BattleLogPath();
void OpenBattleLog();
void CloseBattleLog();
void WriteBattleLogLine(const std::string& line);
// One status line per distinct unit of the list, in order of first entry.
void LogUnitResults(const BattleList& list);

}  // namespace game
