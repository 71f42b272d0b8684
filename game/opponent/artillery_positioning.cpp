// The positioning moves of artillery: one hex beside a partner toward the enemy
// without more danger, one hex along a road toward the enemy, or onto a road hex
// beside the partner (making room there first).

#include "game/commands/orders.h"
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
#include "game/world/cost_map_steps.h"
#include "game/world/map_predicates.h"
#include "game/world/movement_globals.h"

namespace game {

using namespace phases;

namespace {

// Search limits of the nearest enemy ground unit for the two placements.
constexpr int kBesidePartnerLimit = 6;
constexpr int kRoadAdvanceLimit = 12;

// A unit of CurSide that the computer runs and that may still be moved aside.
bool MovableOwnUnit(int unit) {
  return IsUnit(unit) && F(unit, UnitField::Side) == CurSide &&
         F(unit, UnitField::Moved) == kNotMoved && ComputerRun(F(unit, UnitField::Nation));
}

// The enemy ground distance from a hex counts only when an enemy was found there: a
// hex with no enemy within the search limit brings the unit no nearer to one.
bool NearerEnemy(int col, int row, int limit, int bound) {
  const int d = EnemyGroundDistance(col, row, limit);
  return d >= 0 && d < bound;
}

void PlaceBesidePartner(int a, int partner, int threatLimit, int distLimit) {
  for (int dir = 1; dir <= 6; ++dir) {
    int hc = 0, hr = 0;
    if (!Neighbour(Col(a), Row(a), dir, hc, hr)) continue;
    if (Distance(hc, hr, Col(partner), Row(partner)) != 1) continue;
    if (Threat(a, hc, hr) > threatLimit) continue;
    if (!NearerEnemy(hc, hr, kBesidePartnerLimit, distLimit)) continue;
    const int t = TopGroundUnit(hc, hr);
    if (t == 0) {
      MoveAs(a, hc, hr);
      continue;
    }
    if (!MovableOwnUnit(t) || F(t, UnitField::Class) == kClassArtillery) continue;
    // The own unit on the hex makes room, to a hex no more threatened for it.
    const int t0 = Threat(t, Col(t), Row(t));
    for (int d2 = 1; d2 <= 6; ++d2) {
      int gc = 0, gr = 0;
      if (!Neighbour(hc, hr, d2, gc, gr) || TopGroundUnit(gc, gr) != 0) continue;
      if (Threat(t, gc, gr) > t0) continue;
      MoveAs(t, gc, gr);
      break;
    }
    if (TopGroundUnit(hc, hr) == 0) {
      MoveAs(a, hc, hr);
      return;
    }
  }
}

void RoadAdvance(int a, int threatLimit) {
  const int d0 = EnemyGroundDistance(Col(a), Row(a), kRoadAdvanceLimit);
  if (d0 == -1) return;
  int chosenCol = -1, chosenRow = -1;
  for (int pass = 1; pass <= 2 && chosenCol < 0; ++pass) {
    for (int dir = 1; dir <= 6; ++dir) {
      int hc = 0, hr = 0;
      if (!Neighbour(Col(a), Row(a), dir, hc, hr)) continue;
      if (Threat(a, hc, hr) > threatLimit || !NearerEnemy(hc, hr, kRoadAdvanceLimit, d0)) continue;
      if (HexRoadAccess(hc, hr) != 1) continue;
      const int top = TopGroundUnit(hc, hr);
      if (pass == 1 && top != 0) continue;
      if (pass == 2) {
        if (top == 0) continue;
        bool allMovable = true;
        WalkStack(top, [&](int u) {
          if (!MovableOwnUnit(u) || F(u, UnitField::Class) == kClassArtillery) allMovable = false;
        });
        if (!allMovable) continue;
      }
      chosenCol = hc;
      chosenRow = hr;
    }
  }
  if (chosenCol > 0) MoveAs(a, chosenCol, chosenRow);
}

}  // namespace

void AIArtilleryPosition(int16_t& a, int16_t& partner, int16_t& threatLimit, int16_t& distLimit) {
  if (!IsUnit(a) || !Alive(a) || !OnTheMap(a)) return;
  if (partner > 0 && IsUnit(partner))
    PlaceBesidePartner(a, partner, threatLimit, distLimit);
  else if (partner <= 0)
    RoadAdvance(a, threatLimit);
}

void AIArtilleryAdvance(int16_t& a, int16_t& partner, int16_t& threatLimit) {
  if (!IsUnit(a) || !IsUnit(partner) || !Alive(a) || !OnTheMap(a)) return;
  const int16_t saved = CurUnit;
  const int pc = Col(partner), pr = Row(partner);
  for (int dir = 1; dir <= 6 && F(a, UnitField::Moved) == kNotMoved; ++dir) {
    int hc = 0, hr = 0;
    if (!Neighbour(Col(a), Row(a), dir, hc, hr)) continue;
    if (Distance(hc, hr, pc, pr) != 1 || HexRoadAccess(hc, hr) != 1 ||
        Threat(a, hc, hr) > threatLimit)
      continue;
    int stack = 0;
    HexStackStrength(hc, hr, stack);
    const int top = TopGroundUnit(hc, hr);
    if (F(a, UnitField::Strength) + stack > StackLimit && MovableOwnUnit(top) &&
        F(top, UnitField::Class) != kClassArtillery) {
      int remaining = 0;
      MoveTowardHex(hc, hr, Col(a), Row(a), remaining);
    }
    CurUnit = a;
    if (CanEnterHex(hc, hr, threatLimit) == 1) {
      MoveAs(a, hc, hr);
      break;
    }
  }
  if (F(a, UnitField::Moved) <= 0) {
    CurUnit = a;
    int16_t fc = -1, fr = -1, ring = 0;
    FindFreeRoadNeighbour(fc, fr, Col(a), Row(a), ring);
    if (ring > 0 && OnMap(fc, fr)) {
      MoveAs(a, fc, fr);
      if (F(a, UnitField::Moved) > 0) {
        CurUnit = saved;
        return;
      }
    }
    if (F(partner, UnitField::Moved) == kNotMoved && F(a, UnitField::Moved) == kNotMoved &&
        F(partner, UnitField::MoveRate) > 0) {
      // The two change places: the partner steps onto a free road hex, the unit takes
      // the partner's hex.
      for (int dir = 1; dir <= 6; ++dir) {
        int gc = 0, gr = 0;
        if (!Neighbour(pc, pr, dir, gc, gr) || HexRoadAccess(gc, gr) != 1 ||
            TopGroundUnit(gc, gr) != 0)
          continue;
        MoveAs(partner, gc, gr);
        if (F(partner, UnitField::Moved) == kMovedThisTurn) {
          MoveAs(a, pc, pr);
          break;
        }
      }
      DebugLevel = 0;
    }
  }
  CurUnit = saved;
}

}  // namespace game
