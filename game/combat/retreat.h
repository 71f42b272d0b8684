#pragma once
// What becomes of a unit that lost an attack.

namespace game {

// The unit retreats to a safe neighbouring hex away from the enemy; when it finds
// none it surrenders and is eliminated, except that a naval unit, a fortification or
// a supply unit may be captured by the enemy's nation instead.
void UnitAfterCombat(int unit, int enemy);

}  // namespace game
