#pragma once
// Fire without return fire: one unit at one target (artillery at range, air defence
// at aircraft), and the support fire that joins an attack for the defender.

namespace game {

// One-sided fire of firer at target. A real fire (kind below 10) adds its hits and
// suppressions to the accumulators and keeps the firer's books; kind 0 also turns the
// two units towards each other; an estimate (kind 10 and up) overwrites them with the
// expected values. Both end at 0 or more, hits at most the target's strength. Under
// Stack Combat a real fire is a logged volley instead, and adds nothing.
void CalcAttackLosses(int firer, int target, float& hits, float& suppressions, int kind);

// Support fire at target (the attacker) on behalf of covered (the unit attacked, 0
// for none): each qualifying unit fires once through CalcAttackLosses.
// Adjacent artillery of the covered unit's side; hits and suppressions := the totals.
void ArtillerySupportFire(int target, int covered, float& hits, float& suppressions, int kind);
// Allied fighters within their range; the totals are added.
void FighterCoverFire(int target, int covered, float& hits, float& suppressions, int kind);
// Air defence of nations at war with the target's nation; hits and suppressions :=
// the totals.
void AirDefenceSupportFire(int target, int covered, float& hits, float& suppressions, int kind);

}  // namespace game
