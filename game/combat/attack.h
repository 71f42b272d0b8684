#pragma once
// What the rest of the game uses of combat.

namespace game {

// The single attack procedure: attacker and defender are unit rows, kind a code.
// Kinds from 10 up evaluate without bookkeeping; the threat tests read the defender
// argument after the call.
void DoAttack(int& attacker, int& defender, int& kind);
// Support fire against target on behalf of covered (0 none): fighters of allied nations
// within range, and air defence of nations at war with the target. hits and
// suppressions: FighterCoverFire adds to them, AirDefenceSupportFire overwrites them.
void FighterCoverFire(int& target, int& covered, float& hits, float& suppressions, int& kind);
void AirDefenceSupportFire(int& target, int& covered, float& hits, float& suppressions, int& kind);
// Takes a destroyed unit out of play.
void EliminateUnit(int unit);
// 1 when the unit's engineer value (field 61) is 4 to 7 (a bridging engineer), else 0.
int IsBridgingEng(int unit);

}  // namespace game
