/*
 * Settles each nation's control level from its three AI levels, then zeroes truce entries for
 * pairs at war.
 */
#include "game/opponent/nation_control.h"

#include "game/world/nation_state.h"

namespace game {

void RecomputeNationAI() {
  for (int n = 1; n <= NationCount; ++n) {
    if (!NationAI.InBounds(n)) break;
    const int p = PoliticalAI.InBounds(n) ? PoliticalAI(n) : 0;
    const int s = StrategicAI.InBounds(n) ? StrategicAI(n) : 0;
    const int t = TacticalAI.InBounds(n) ? TacticalAI(n) : 0;
    // Political or tactical levels alone change nothing: with 1, 0, 1 NationAI keeps its value.
    if (NationAI(n) == 0 && s != 0) NationAI(n) = 1;
    if (p == 0 && s == 0 && t == 0) NationAI(n) = 0;
  }
  for (int a = 1; a <= NationCount; ++a)
    for (int b = 1; b <= NationCount; ++b)
      if (AtWar.InBounds(a, b) && AtWar(a, b) != 0 && TruceTurn.InBounds(a, b)) {
        TruceTurn(a, b) = 0;
        // Clearing the mirrored entry covers an AtWar set in one direction only.
        if (TruceTurn.InBounds(b, a)) TruceTurn(b, a) = 0;
      }
}

}  // namespace game
