// Diplomacy with only the behaviour that the rest of the game needs of it so far: a war
// declaration sets war both ways and ends the alliance; the diplomacy phase, free
// states and reparations change nothing yet.

#include "game/rules/strategic_rules.h"

#include <string>

#include "game/setup/scenario_state.h"
#include "game/view/map_view.h"
#include "game/world/engine.h"
#include "game/world/game_state.h"
#include "game/world/hex_geometry.h"
#include "game/world/hex_stacks.h"
#include "game/world/map_state.h"
#include "game/world/nation_state.h"
#include "game/world/platform_services.h"
#include "game/world/unit_state.h"
#include "platform/files/paths.h"
#include "platform/files/text_output.h"

namespace game {

int16_t PeaceNation1 = 0;
int16_t PeaceNation2 = 0;

void DeclareWar(int& a, int& b) {
  if (!AtWar.InBounds(a, b) || a == b) return;
  AtWar(a, b) = AtWar(b, a) = 1;
  Allied(a, b) = Allied(b, a) = 0;
}

void DiplomacyPhase() {}
void DeclareFreeState() {}
void PayReparations() {}

}  // namespace game
