// DoAttack with only the behaviour that the world model needs of it so far (an
// evaluation that reports no effect: the defender argument becomes 0); replaced
// when combat is built. IsBridgingEng is complete.

#include "game/combat/attack.h"

#include "game/world/unit_state.h"

namespace game {

void DoAttack(int&, int& defender, int&) { defender = 0; }

int IsBridgingEng(int unit) {
  const int v = UnitData(unit, UnitField::EngineerValue);
  return v >= 4 && v <= 7 ? 1 : 0;
}

}  // namespace game
