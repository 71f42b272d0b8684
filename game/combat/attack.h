#pragma once
// What the rest of the game uses of combat.

namespace game {

// The single attack procedure: attacker and defender are unit rows, kind a code.
// Kinds from 10 up evaluate without bookkeeping; the threat tests read the defender
// argument after the call.
void DoAttack(int& attacker, int& defender, int& kind);
// 1 when the unit's engineer value (field 61) is 4 to 7 (a bridging engineer), else 0.
int IsBridgingEng(int unit);

}  // namespace game
