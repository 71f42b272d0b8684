// The computer opponent's machinery that the standing orders use, with the least
// behaviour they need until the computer opponent is built: a division counts as
// formed within a fixed distance of its leader.

#include <algorithm>

#include "game/commands/order_display.h"
#include "game/commands/orders.h"
#include "game/opponent/opponent.h"
#include "game/view/map_view.h"
#include "game/commands/question_window.h"
#include "game/world/game_state.h"
#include "game/world/hex_geometry.h"
#include "game/world/hex_stacks.h"
#include "game/world/map_state.h"
#include "game/world/move_range.h"
#include "game/world/movement_globals.h"
#include "game/world/nation_state.h"
#include "game/world/rule_tables.h"
#include "game/world/unit_fields.h"
#include "game/world/unit_state.h"

namespace game {

void AIGroupMembers(int16_t leader, int16_t& inFormation, int16_t& meanCol, int16_t& meanRow) {
  // Formation distance until the computer opponent's postures decide it.
  constexpr int kFormationDistance = 3;
  inFormation = 0;
  meanCol = meanRow = 0;
  if (!IsUnit(leader)) return;
  const int lc = UnitData(leader, UnitField::Col), lr = UnitData(leader, UnitField::Row);
  int sumCol = lc, sumRow = lr, counted = 1, unmoved = 0;
  for (int k = 1; k <= UnitCount; ++k) {
    if (k == leader || UnitData(k, UnitField::DivisionLeader) != leader ||
        UnitData(k, UnitField::Nation) != UnitData(leader, UnitField::Nation) || UnitData(k, UnitField::MapPresence) < 0 ||
        UnitData(k, UnitField::Strength) < 2 || UnitData(k, UnitField::StackLayer) != kLayerSurface ||
        UnitData(k, UnitField::Class) == kClassFortification)
      continue;
    const int c = UnitData(k, UnitField::Col), r = UnitData(k, UnitField::Row);
    if (HexDistance(lc, lr, c, r) > kFormationDistance) continue;
    ++inFormation;
    sumCol += c;
    sumRow += r;
    ++counted;
    if (UnitData(k, UnitField::Moved) == 0) ++unmoved;
  }
  meanCol = static_cast<int16_t>(sumCol / counted);
  meanRow = static_cast<int16_t>(sumRow / counted);
  LastAnswer = static_cast<int16_t>(unmoved);
}

}  // namespace game
