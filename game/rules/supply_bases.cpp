// The supply bases of an aircraft: the nearest own airfield, or an allied carrier that
// lies nearer than it.

#include "game/rules/strategic_rules.h"
#include "game/world/airfields.h"
#include "game/world/carriers.h"
#include "game/world/game_state.h"
#include "game/world/unit_state.h"

namespace game {

void NearestSupplyHexDistance(int col, int row, int& airfield, int& carrier) {
  const int toAirfield = NearestOwnAirfield(col, row, airfield);
  if (CurUnit < 1 || CurUnit > UnitCount) return;
  const int cls = UnitData(CurUnit, UnitField::Class);
  if (cls != kClassFighter && cls != kClassTacticalBomber) return;
  int found = 0;
  const int toCarrier = NearestCarrierWithRoom(CurSide, col, row, found);
  if (found > 0 && toCarrier < toAirfield) carrier = found;
}

}  // namespace game
