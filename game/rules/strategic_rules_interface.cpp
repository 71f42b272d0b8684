// The strategic rules with only the behaviour that the world model needs of them so
// far; replaced when the strategic turn rules are built. The weather phase gives
// every hex clear weather, which is what it does whenever hex weather is off. A
// declaration of war puts the two nations at war with each other, nothing more yet.

#include "game/rules/strategic_rules.h"

#include "game/world/map_state.h"
#include "game/world/nation_state.h"

namespace game {

int FindSupplySource(int, int& source) {
  source = 0;
  return 0;
}

void DeclareWar(int a, int b) {
  if (!AtWar.InBounds(a, b) || !AtWar.InBounds(b, a)) return;
  AtWar(a, b) = 1;
  AtWar(b, a) = 1;
}

void WeatherPhase() {
  if (MapMaxCol < 0 || MapMaxRow < 0) return;
  WeatherMap.Redim(basic::Dim(0, MapMaxCol), basic::Dim(0, MapMaxRow));
}

}  // namespace game
