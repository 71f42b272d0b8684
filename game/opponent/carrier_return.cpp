// The fuel test of an aircraft based on a carrier.

#include <algorithm>

#include "game/commands/question_window.h"
#include "game/opponent/opponent.h"
#include "game/world/hex_geometry.h"
#include "game/world/unit_state.h"

namespace game {

// The result goes to LastAnswer, which stays 0 when the unit or its base is not valid; that the
// base is a carrier is not tested here.
void CanReturnToCarrier(int unit, int col, int row) {
  LastAnswer = 0;
  if (!IsUnit(unit)) return;
  const int carrier = UnitData(unit, UnitField::DivisionLeader);
  if (!IsUnit(carrier)) return;
  const int out = HexDistance(UnitData(unit, UnitField::Col), UnitData(unit, UnitField::Row), col, row);
  const int back = HexDistance(col, row, UnitData(carrier, UnitField::Col), UnitData(carrier, UnitField::Row));
  // The way out costs at least half the move rate: with fuel 20, rate 12 and out 4, 6 is charged,
  // so back may be at most 14.
  if (back <= UnitData(unit, UnitField::Fuel) - std::max(out, UnitData(unit, UnitField::MoveRate) / 2)) LastAnswer = 1;
}

}  // namespace game
