// The computer opponent's procedures with only the behaviour that the world model
// needs of them so far; replaced when the computer opponent is built. The nearest
// target objective is the nearest of TargetObjList whatever the kind.

#include "game/opponent/opponent.h"

#include "game/world/game_state.h"
#include "game/world/hex_geometry.h"
#include "game/world/hex_stacks.h"
#include "game/world/map_predicates.h"
#include "game/world/map_state.h"
#include "game/world/movement_globals.h"
#include "game/world/nation_state.h"
#include "game/world/unit_fields.h"
#include "game/world/unit_state.h"

namespace game {

int16_t AITurnRunning = 0;
int16_t AIPhaseCode = 0;
int16_t PurchaseMode = 0;
int16_t BuyEngineer = 0;
int16_t UpgradePricing = 0;
platform::basic::Array<int32_t> AIClassTotals3;

void AIAttackTarget() {}

void FindEnemyNearHex(int& col, int& row, int& dist, int radius, int& unit) {
  dist = -1;
  const int head = FirstUnitInStack(0, col, row);
  if (head > 0 && IsAtWar(UnitData(head, UnitField::Nation), CurNation) && UnitData(head, UnitField::MoveMode) != kMoveModeNaval) {
    dist = 0;
    unit = head;
    return;
  }
  int owned_col = -1, owned_row = -1, owned_ring = -1;
  for (int d = 1; d <= radius; ++d) {
    bool found = false;
    WalkRing(col, row, d, [&](int c, int r) {
      if (!OnMap(c, r)) return true;
      const int u = HexGroundUnit(c, r);
      if (u > 0 && IsAtWar(UnitData(u, UnitField::Nation), CurNation) && UnitData(u, UnitField::StackLayer) == kLayerSurface && UnitData(u, UnitField::MaxStrength) > 1 &&
          (UnitData(u, UnitField::TargetType) == kTargetSoft || UnitData(u, UnitField::TargetType) == kTargetHard)) {
        dist = d;
        unit = u;
        col = c;
        row = r;
        found = true;
        return false;
      }
      if (owned_ring < 0 && IsAtWar(HexOwner(c, r, 0), CurNation) && HexRoadAccess(c, r) == 1) {
        owned_col = c;
        owned_row = r;
        owned_ring = d;
      }
      return true;
    });
    if (found) return;
  }
  if (owned_ring >= 0) {
    dist = owned_ring;
    unit = -1;
    col = owned_col;
    row = owned_row;
  }
}

// Until the route-following move is built, the unit is put straight onto the hex and
// marked moved.
void MoveUnitTo(int unit, int col, int row) {
  if (unit < 1 || unit > UnitCount || !OnMap(col, row)) return;
  RemoveUnitFromHex(unit);
  PutUnitInHex(col, row, unit);
  UnitData(unit, UnitField::Moved) = 1;
}

void FindNearestTargetObjective(int col, int row, int, int& obj) {
  obj = 0;
  int best = 0;
  for (int k = 1; k <= TargetObjCount && TargetObjList.InBounds(k); ++k) {
    const int o = TargetObjList(k);
    if (!Objectives.InBounds(o, ObjectiveField::Row)) continue;
    const int d = HexDistance(col, row, Objectives(o, ObjectiveField::Col), Objectives(o, ObjectiveField::Row));
    if (obj == 0 || d < best) {
      best = d;
      obj = o;
    }
  }
}

}  // namespace game
