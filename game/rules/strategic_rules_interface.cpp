// The strategic rules with only the behaviour that the rest of the game needs of them
// so far; replaced when the strategic turn rules are built. A war declaration sets war
// both ways and ends the alliance. Diplomacy, reparations, supply and upkeep change
// nothing yet.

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

int16_t SupplySourceUnit = 0;
int16_t PeaceNation1 = 0;
int16_t PeaceNation2 = 0;

int FindSupplySource(int, int& source) {
  source = 0;
  return 0;
}

void CheckUnitSupply(int16_t& result) {
  int source = 0;
  FindSupplySource(CurUnit, source);
  result = source > 0 ? 1 : 0;
}

void DeclareWar(int& a, int& b) {
  if (!AtWar.InBounds(a, b) || a == b) return;
  AtWar(a, b) = AtWar(b, a) = 1;
  Allied(a, b) = Allied(b, a) = 0;
}

void DiplomacyPhase() {}
void DeclareFreeState() {}
void PayReparations() {}

void SupplyPhase() {}
void EndTurnUnitUpkeep() {}

}  // namespace game
