// The advance of the free ground units toward the enemy, and the grabbing of empty
// enemy road hexes near the units, objectives first.

#include <algorithm>

#include "game/opponent/ground_phase_support.h"
#include "game/opponent/ground_phases.h"
#include "game/opponent/move_executor.h"
#include "game/opponent/air_naval_phases.h"
#include "game/opponent/attack_decisions.h"
#include "game/opponent/computer_state.h"
#include "game/opponent/computer_turn.h"
#include "game/opponent/move_decisions.h"
#include "game/opponent/purchases.h"
#include "game/opponent/unit_decisions.h"
#include "game/view/map_view.h"
#include "game/world/ai_move_cost_map.h"
#include "game/world/map_state.h"

namespace game {

using namespace phases;

namespace {

constexpr int kArtilleryTargetLimit = 12;  // enemy artillery to close on
constexpr int kGroundTargetLimit = 4;      // failing that, enemy ground units
constexpr int kGrabWindow = 6;             // force count around a grabbing unit

bool AdvanceCandidate(int u) {
  if (F(u, UnitField::Nation) != CurNation || !OnTheMap(u) || !Alive(u)) return false;
  if (F(u, UnitField::Moved) != kNotMoved || !GroundUnit(u) ||
      F(u, UnitField::Class) == kClassArtillery)
    return false;
  return F(u, UnitField::MoveRate) > 1 && Feature(Col(u), Row(u)) == 0;
}

// The unit closes on the target: to the first empty hex just beyond the target's range
// in one of the six directions, walking over other sides' units.
void CloseOn(int u, int target) {
  const int reach = F(target, UnitField::WeaponRange) + 1;
  for (int dir = 1; dir <= 6; ++dir) {
    int c = Col(target), r = Row(target);
    for (int i = 0; i < reach; ++i) HexStep(c, r, dir);
    // Every step goes one hex farther, so the walk leaves the map in time.
    while (OnMap(c, r)) {
      const int top = HexGroundUnit(c, r);
      if (top == 0 || F(top, UnitField::Side) == CurSide) break;
      HexStep(c, r, dir);
    }
    if (!OnMap(c, r) || HexGroundUnit(c, r) != 0) continue;
    MoveCostMapMode = 0;
    int16_t result = 0;
    AIMoveCostMap(static_cast<int16_t>(c), static_cast<int16_t>(r), result);
    if (result < 0) MoveCostMapMode = 0;
    AIMoveUnitTo(u, c, r);
    if (F(u, UnitField::Moved) == kMovedThisTurn) break;
  }
}

bool GrabCandidate(int u) {
  return F(u, UnitField::Nation) == CurNation && F(u, UnitField::Moved) == kNotMoved &&
         GroundUnit(u) && OnTheMap(u) && Alive(u) && F(u, UnitField::MoveRate) > 0 &&
         F(u, UnitField::Class) != kClassArtillery;
}

int EnemiesAround(int u) {
  platform::basic::Array<int32_t> enemyByClass, ownByClass;
  int c = Col(u), r = Row(u), enemy = 0, enemyPower = 0, own = 0, ownPower = 0;
  CountForcesNear(c, r, enemyByClass, ownByClass, enemy, enemyPower, own, ownPower, kGrabWindow, 0);
  return enemy;
}

}  // namespace

void AIAdvanceUnits() {
  if (OwnObjCount == 0) return;
  MoveCostMap.Redim(basic::Dim(0, MapMaxCol), basic::Dim(0, MapMaxRow));
  for (int u = 1; u <= UnitCount; ++u) {
    if (!AdvanceCandidate(u)) continue;
    CurUnit = static_cast<int16_t>(u);
    if (F(u, UnitField::Strength) < F(u, UnitField::MaxStrength) / 2.0) AIUnitOrders();
    CurUnit = static_cast<int16_t>(u);
    const int cls = F(u, UnitField::Class);
    if (cls == kClassAntiAircraft || cls == kClassAirDefense) AIDecideUnitMove();
    CurUnit = static_cast<int16_t>(u);
    MoveToDestination();
    if (F(u, UnitField::Moved) != kNotMoved || !Alive(u) || !OnTheMap(u)) continue;
    int dist = -1, target = 0;
    FindNearestUnitOfClass(Col(u), Row(u), dist, kArtilleryTargetLimit, kClassArtillery, target);
    if (target <= 0) {
      int c = Col(u), r = Row(u), d = -1;
      FindNearestEnemySoftTarget(c, r, d, kGroundTargetLimit);
      target = d >= 0 ? TopGroundUnit(c, r) : 0;
    }
    if (IsUnit(target)) CloseOn(u, target);
  }
}

void GrabObjectives() {
  SetPhaseCaption("Grabbing Objectives");
  int reduction = 0;
  // Each repeat of a pass moves a unit, and each new pass shortens the reach; the
  // guard only keeps a malformed table from running on.
  for (int guard = 0; guard <= UnitCount + 300; ++guard) {
    bool anyMoved = false, anyCandidate = false;
    for (int u = 1; u <= UnitCount; ++u) {
      if (!GrabCandidate(u)) continue;
      CurUnit = static_cast<int16_t>(u);
      const int enemy = EnemiesAround(u);
      const int reach = F(u, UnitField::MoveRate) - reduction;
      int gc = Col(u), gr = Row(u), ring = -1;
      if (reach >= 1) {
        anyCandidate = true;
        FindGrabHex(gc, gr, ring, reach);
      }
      if (ring < 1 || !OnMap(gc, gr)) {
        HoldUnmovedUnit(u, kMovedCannotMove);
        continue;
      }
      if (ring != reach) continue;
      const int cost = MoveCostMap(gc, gr);
      if (cost < 1 || cost > OverlayKind) continue;
      if (Feature(gc, gr) > Feature(Col(u), Row(u)) || enemy == 0) {
        MoveCostMapMode = 0;
        AIMoveUnitTo(u, gc, gr);
        if (F(u, UnitField::Moved) == kMovedThisTurn) anyMoved = true;
      }
    }
    if (anyMoved) continue;
    if (!anyCandidate) break;
    ++reduction;
  }

  for (int u = 1; u <= UnitCount; ++u) FreeHeldUnit(u, kMovedCannotMove);

  AIPhaseCode = 22;
  for (int u = 1; u <= UnitCount; ++u) {
    if (F(u, UnitField::Nation) != CurNation || !Alive(u) ||
        F(u, UnitField::EntryTurn) > TurnNumber)
      continue;
    if (!OnTheMap(u) || F(u, UnitField::Moved) != kNotMoved || !GroundUnit(u)) continue;
    if (F(u, UnitField::Class) == kClassArtillery || F(u, UnitField::MoveRate) <= 0) continue;
    const int layer = F(u, UnitField::StackLayer);
    if (ZOCMap.InBounds(layer, Col(u), Row(u)) && ZOCMap(layer, Col(u), Row(u)) != 0) continue;
    CurUnit = static_cast<int16_t>(u);
    MoveToDestination();
  }
  SetPhaseCaption("-");
  AIPhaseCode = 0;
}

}  // namespace game
