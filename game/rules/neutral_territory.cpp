// The neutral-territory question: a person's unit stands on land of a nation its own
// nation is neither allied with nor at war with.

#include <string>

#include "game/combat/losses.h"
#include "game/commands/question_codes.h"
#include "game/commands/question_window.h"
#include "game/rules/diplomacy.h"
#include "game/rules/strategic_rules.h"
#include "game/world/engine.h"
#include "game/world/map_state.h"
#include "game/world/nation_state.h"
#include "game/world/unit_state.h"

namespace game {

void NeutralTerritory(int16_t& u, int16_t& t) {
  if (u < 1 || u > UnitCount || !NationName.InBounds(t)) return;
  int v = UnitData(u, UnitField::Nation);
  const int col = UnitData(u, UnitField::Col), row = UnitData(u, UnitField::Row);
  if (SpotMap.InBounds(0, col, row)) SpotMap(0, col, row) = 1;
  ShowActionHex(col, row);
  const std::string cr(1, '\r');
  DialogText = "Unit # " + std::to_string(u) + " is in Neutral territory." + cr + "Do you want to declare war on " + NationName(t) +
               " ?" + cr + "Unit will be interned if answer is NO.";
  DialogMode = kQuestionNeutralTerritory;
  ShowQuestionWindow();
  if (LastAnswer != 0) {
    int target = t;
    PersonDeclaresWar(v, target);
  } else {
    EliminateUnit(u);
  }
  DialogMode = 0;
}

}  // namespace game
