// The tactics of an artillery unit with an adjacent artillery partner: fire together,
// hold while both have a target at their range, advance together when the enemy is out
// of range, take firing positions beside each other, or head for an objective together.

#include "game/commands/orders.h"
#include "game/opponent/artillery_phase_work.h"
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
#include "game/world/map_state.h"

namespace game::phases {

namespace {

// The pair advances that the tactics start when the enemy is out of reach take any hex
// that suits both units.
constexpr int kAdvanceAnyHex = 0;
// The firing positions are taken when the enemy is this near.
constexpr int kCloseEnemy = 7;
constexpr int kCloseBoth = 6;

int Range(int u) {
  return F(u, UnitField::WeaponRange);
}
int Moved(int u) {
  return F(u, UnitField::Moved);
}
int Fired(int u) {
  return F(u, UnitField::Fired);
}

void PositionBeside(int a, int partner, int threat, int dist) {
  int16_t ua = static_cast<int16_t>(a), up = static_cast<int16_t>(partner);
  int16_t t = static_cast<int16_t>(threat), d = static_cast<int16_t>(dist);
  AIArtilleryPosition(ua, up, t, d);
}
void AdvanceBeside(int a, int partner, int threat) {
  int16_t ua = static_cast<int16_t>(a), up = static_cast<int16_t>(partner),
          t = static_cast<int16_t>(threat);
  AIArtilleryAdvance(ua, up, t);
}
void SendToTarget(int unit, int col, int row) {
  const int16_t saved = CurUnit;
  CurUnit = static_cast<int16_t>(unit);
  int16_t u = static_cast<int16_t>(unit);
  MoveUnitToTarget(u, static_cast<int16_t>(col), static_cast<int16_t>(row));
  CurUnit = saved;
}

}  // namespace

bool ArtilleryPairTactics(ArtilleryTurn& t, ArtilleryWork& w) {
  const int a = t.a, f = t.f;
  const int ra = t.roadA, ta = t.threatA, da = t.enemyA, fa = t.featureA;
  const int rf = w.roadF, tf = w.threatF, df = w.enemyF, ff = w.featureF;
  const int rangeA = Range(a), rangeF = Range(f);
  CurUnit = static_cast<int16_t>(a);

  // A partner that never moves: A takes its place beside it.
  if (F(f, UnitField::MoveRate) == -1) {
    PositionBeside(a, f, ta, da);
    return true;
  }
  // Joint advance while both are out of range on the roads.
  if (ra == 1 && rf == 1 && (da > -1 || df > -1) && fa + ff < 2 && df > rangeF && da > rangeA) {
    AIArtilleryTarget(f, kAdvanceAnyHex, 0);
    if (Moved(a) > 0) return true;
  }
  // Several guns together and out of range, none threatened: the pair advances.
  // (The pair in hand advances, not a partner left over from an earlier unit.)
  if (t.count > 2 && da > rangeA && ta == 0 && tf == 0) AIArtilleryTarget(f, kAdvanceAnyHex, 0);
  // A gun on a road among two or more others leaves the crowd: with the nearest lone
  // gun of the nation it advances as a new pair.
  if (t.count > 1 && ra == 1 && Moved(a) == kNotMoved) {
    CurUnit = static_cast<int16_t>(a);
    AIArtilleryPick(w.partner, w.partnerDistance);
    CurUnit = static_cast<int16_t>(a);
    if (w.partner > 0 && IsUnit(w.partner)) AIArtilleryTarget(w.partner, kAdvanceAnyHex, 0);
  }
  // Holding an objective with both guns firing at their range.
  if (fa > 0 && ff > 0 && ta == 0 && tf == 0 && df == rangeF && da == rangeA && Fired(a) == 1 &&
      Fired(f) == 1 && Moved(a) == 0 && Moved(f) == 0) {
    HoldUnmovedUnit(a, kMovedNoGoal);
    return true;
  }
  // Shifting along the line: A takes a neighbour from which the enemy lies at F's
  // range, and F takes A's hex.
  if (fa == 0 && ff == 0 && ta == 0 && tf == 0 && df == rangeF && da == rangeA && Fired(a) == 1 &&
      Fired(f) == 1 && Moved(a) == 0 && Moved(f) == 0) {
    for (int dir = 1; dir <= 6 && Moved(a) == 0; ++dir) {
      int hc = 0, hr = 0;
      if (!Neighbour(Col(a), Row(a), dir, hc, hr) || TopGroundUnit(hc, hr) != 0) continue;
      if (EnemyGroundDistance(hc, hr, rangeA) != rangeF || Threat(a, hc, hr, -4) > ta) continue;
      const int fromCol = Col(a), fromRow = Row(a);
      MoveAs(a, hc, hr);
      if (Moved(a) > 0 && Moved(f) == 0) MoveAs(f, fromCol, fromRow);
    }
  }
  // Out of range, away from objectives, or no enemy near either.
  if (Moved(a) == kMovedThisTurn) return true;
  const bool advance =
      ((df > rangeF || da > rangeA) && fa == 0 && ff == 0) || (da == -1 && df == -1);
  if (advance && ra == 1 && rf == 1) {
    AIArtilleryTarget(f, kAdvanceAnyHex, 0);
    if (Moved(a) == 0 && Moved(f) == 0) {
      if (da < df) {
        w.workCol = static_cast<int16_t>(Col(a));
        w.workRow = static_cast<int16_t>(Row(a));
        PositionBeside(a, 0, ta, da);
        if (Moved(a) > 0) MoveAs(f, w.workCol, w.workRow);
      } else {
        w.workCol = static_cast<int16_t>(Col(f));
        w.workRow = static_cast<int16_t>(Row(f));
        PositionBeside(f, 0, tf, df);
        if (Moved(f) > 0) MoveAs(a, w.workCol, w.workRow);
      }
    }
  }
  if (Moved(a) == 0 && da < kCloseEnemy && da > rangeA) PositionBeside(a, f, ta, da);
  // Holding fire positions under threat.
  if (da > -1 && df > -1 && da == rangeA && df == rangeF && (ta > 0 || tf > 0)) {
    if (Fired(a) > 0) HoldUnmovedUnit(a, kMovedLeftToPlayer);
    if (Fired(f) > 0) HoldUnmovedUnit(f, kMovedLeftToPlayer);
  }
  // Pushing forward from an objective with money to spare for guards.
  if (da > -1 && df > -1 && (fa > 0 || ff > 0) && da > rangeA && da > rangeF && ra == 1 &&
      rf == 1 && ta == 0 && tf == 0 && w.coverA > 0 && w.coverF > 0 &&
      Prestige(CurNation) + Reserves(CurNation) > 2 * static_cast<int32_t>(GuardUnitsPrice) &&
      (!IsUnit(w.coverA) || Moved(w.coverA) == 0) && (!IsUnit(w.coverF) || Moved(w.coverF) == 0) &&
      Moved(a) == 0 && Moved(f) == 0)
    AIArtilleryTarget(f, kAdvanceAnyHex, 0);
  // No enemy within 24 hexes of either, not both on the roads: onto the roads.
  if (da == -1 && df == -1 && !(ra == 1 && rf == 1)) {
    if (ra == 0) AdvanceBeside(a, f, ta);
    if (rf == 0) AdvanceBeside(f, a, tf);
    if (Moved(a) > 0 || Moved(f) > 0) {
      F(a, UnitField::Moved) = kMovedThisTurn;
      F(f, UnitField::Moved) = kMovedThisTurn;
    }
    if (Moved(a) == 0) {
      int16_t ring = 0;
      CurUnit = static_cast<int16_t>(a);
      FindFreeRoadNeighbour(w.workCol, w.workRow, Col(a), Row(a), ring);
      if (ring > 0 && OnMap(w.workCol, w.workRow)) MoveAs(a, w.workCol, w.workRow);
      FindFreeRoadNeighbour(w.workCol, w.workRow, Col(f), Row(f), ring);
      // F's move is asked while A is the current unit: it is refused once A has moved.
      if (ring > 0 && OnMap(w.workCol, w.workRow)) AIMoveUnitTo(f, w.workCol, w.workRow);
    }
  }
  // Closing in out of range off the roads.
  if (da > -1 && df > -1 && fa == 0 && ff == 0 && (ra == 0 || rf == 0) && da > rangeA &&
      df > rangeF && ta == 0 && tf == 0) {
    if (da < kCloseBoth && df < kCloseBoth) {
      PositionBeside(a, f, ta, da);
    } else {
      if (ra == 0) AdvanceBeside(a, f, ta);
      if (rf == 0) AdvanceBeside(f, a, tf);
      if (Moved(a) == 0 && Moved(f) == 0) {
        int16_t hc = -1, hr = -1, ring = 0;
        CurUnit = static_cast<int16_t>(a);
        FindFreeRoadNeighbour(hc, hr, Col(a), Row(a), ring);
        if (ring > 0 && OnMap(hc, hr)) {
          MoveCostMapMode = 0;
          MoveAs(a, hc, hr);
          MoveCostMapMode = 0;
          MoveAs(f, hc, hr);
        }
      }
    }
  }
  // One in range, the other out of range.
  if (da > -1 && df > -1 && fa == 0 && ff == 0 && ta == 0 && tf == 0 &&
      ((df > rangeF && da == rangeA) || (df == rangeF && da > rangeA))) {
    if (da > rangeA)
      PositionBeside(a, f, ta, da);
    else if (Moved(f) == 0)
      PositionBeside(f, a, tf, df);
    if (da == rangeA && Fired(a) > 0) HoldUnmovedUnit(a, kMovedLeftToPlayer);
    if (df == rangeF && Fired(f) > 0) HoldUnmovedUnit(f, kMovedLeftToPlayer);
  }
  // No enemy near, both on the roads: advance, or head for the own objective
  // nearest the nearest target objective (only when there is one of each).
  if (da == -1 && df == -1 && ra == 1 && rf == 1) {
    AIArtilleryTarget(f, kAdvanceAnyHex, 0);
    if (Moved(a) == 0 && Moved(f) == 0) {
      int target = 0, own = 0;
      FindNearestTargetObjective(Col(a), Row(a), 1, target);
      if (target > 0) {
        const int oc = Objectives(target, ObjectiveField::Col),
                  orow = Objectives(target, ObjectiveField::Row);
        const int16_t savedCur = CurUnit;
        CurUnit = static_cast<int16_t>(a);
        FindNearestOwnObjective(oc, orow, 1, own);
        CurUnit = savedCur;
      }
      if (own > 0) {
        const int oc = Objectives(own, ObjectiveField::Col),
                  orow = Objectives(own, ObjectiveField::Row);
        SendToTarget(a, oc, orow);
        SendToTarget(f, oc, orow);
      }
    }
  }
  CurUnit = static_cast<int16_t>(a);
  return false;
}

}  // namespace game::phases
