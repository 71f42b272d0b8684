// The computer opponent's move machinery that the standing orders use, with the least
// behaviour they need until the computer opponent is built: the move toward a hex goes
// to the reachable hex nearest the destination in one step, without reaction fire;
// the attack with support does nothing; a division counts as formed within a fixed
// distance of its leader.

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

void AIAttackWithSupport() {}

void AIMoveUnitTo(int unit, int col, int row) {
  if (!IsUnit(unit) || !OnMap(col, row)) return;
  const int16_t saved = CurUnit;
  CurUnit = static_cast<int16_t>(unit);
  const int uc = UnitData(unit, UnitField::Col), ur = UnitData(unit, UnitField::Row);
  BuildMoveRange(0);
  const int allowance = OverlayKind;
  int bestCol = uc, bestRow = ur, bestDist = HexDistance(uc, ur, col, row), bestCost = 0;
  for (int c = 0; c <= MapMaxCol; ++c)
    for (int r = 0; r <= MapMaxRow; ++r) {
      const int v = MoveCostMap(c, r);
      if (v < 1 || v > allowance) continue;
      const int d = HexDistance(c, r, col, row);
      if (d < bestDist || (d == bestDist && v < bestCost)) {
        bestCol = c;
        bestRow = r;
        bestDist = d;
        bestCost = v;
      }
    }
  if (bestCol != uc || bestRow != ur) {
    const int dir = HexDirection(uc, ur, bestCol, bestRow);
    if (dir == 6 || dir == 1) UnitData(unit, UnitField::Facing) = 1;
    if (dir == 3 || dir == 4) UnitData(unit, UnitField::Facing) = 0;
    RemoveUnitFromHex(unit);
    PutUnitInHex(bestCol, bestRow, unit);
    PlayMoveSound(unit);
    UnitData(unit, UnitField::MovesUsed) = static_cast<int16_t>(UnitData(unit, UnitField::MovesUsed) + bestCost);
    const int mode = UnitData(unit, UnitField::MoveMode);
    if (MoveModeUsesFuel.InBounds(mode) && MoveModeUsesFuel(mode) == 1)
      UnitData(unit, UnitField::Fuel) = static_cast<int16_t>(std::max(0, UnitData(unit, UnitField::Fuel) - bestCost));
    UnitData(unit, UnitField::Moved) = 1;
    UnitRecon(1, unit);
    RedrawBuffers();
  }
  CurUnit = saved;
}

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
