// The Bridges phase: engineers fortify the coastal objectives they stand on, and
// engineers (or, failing those, infantry) are brought to the near bank of water
// crossings on the way to the enemy; an engineer is bought once when none is at hand.
// The bridges themselves are built later by the engineers' own actions.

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
#include "game/world/amphibious_route.h"
#include "game/world/map_predicates.h"
#include "game/world/movement_globals.h"
#include "game/world/options_state.h"
#include "game/world/purchase_lists.h"
#include "game/world/unit_records.h"

namespace game {

using namespace phases;

namespace {

constexpr int kPasses = 4;
constexpr int kPassReach = 24;  // enemy ground within 24, 48, 72, 96 hexes
constexpr int kBridgeHeadReach = 96;
constexpr int kInfantryReach = 25;
constexpr int kOwnCityOnLand = 6;  // own city or port held long, on the land mass
constexpr int kEngineerPurchaseMode = 4;
constexpr int kFrozen = 2;

bool Engineer(int u) {
  return F(u, UnitField::EngineerValue) > 0;
}
bool WaterTerrain(int t) {
  return t == kTerrainRiver || t == kTerrainLake || t == kTerrainCanal;
}
bool HasLink(int col, int row) {
  for (int d = 1; d <= 6; ++d)
    if (HexLayers(col, row, d) != 0) return true;
  return false;
}
// The ring of the nearest free hex not allied with CurNation, -1 when none.
int EnemyGroundRing(int col, int row, int radius) {
  // A hex found beyond the radius counts as none: asked for 24, a result of 30 gives -1, so
  // callers need only compare rings.
  int d = -1;
  NearestFreeNonAlliedHex(col, row, d, radius);
  return d >= 0 && d <= radius ? d : -1;
}

// Works on unmoved engineers of CurNation standing on a coastal hex with a feature, and builds at
// most one fortification for each.
void CoastalFortifications() {
  int16_t cls = kClassFortification, index = 0, cost = 0;
  CheapestAllowedEquipment(cls, index, cost);
  const int column = FieldNumber(PurchaseColumn::Equipment);
  // Index 0 or one outside the list leaves the equipment at 0, which stops all building below.
  const int fortEquipment =
      index > 0 && EquipAvail.InBounds(column, index) ? EquipAvail(column, index) : 0;
  for (int u = 1; u <= UnitCount; ++u) {
    if (!Engineer(u) || F(u, UnitField::Nation) != CurNation || !OnTheMap(u) || !Alive(u)) continue;
    if (F(u, UnitField::Moved) != kNotMoved) continue;
    const int col = Col(u), row = Row(u);
    // OnMap comes first because the other tests look the hex up in the map.
    if (!OnMap(col, row) || HexIsCoastal(col, row) != 1 || Feature(col, row) == 0) continue;
    const int t = Terrain(col, row);
    if (t == kTerrainPort || WaterTerrain(t)) continue;
    bool fortified = false;
    WalkStack(TopGroundUnit(col, row), [&](int s) {
      if (F(s, UnitField::Class) == kClassFortification) fortified = true;
    });
    // The cost only has to be affordable; nothing is deducted here. A cost of 125 needs prestige
    // above 12.5, so 12 is refused and 13 is enough.
    if (fortified || fortEquipment == 0 || !(cost / 10.0 < Prestige(CurNation))) continue;
    // Engineers build the works of their own hex without charge.
    CreateNewUnit(fortEquipment, 0, col, row);
    // Spends the engineer's turn, so NearestEngineer will not send it away from the new works.
    F(u, UnitField::Moved) = kMovedThisTurn;
  }
}

// Takes the first neighbour, in direction order, that is owned, has road access and is free of
// ground units. On failure bc and br are left unchanged.
bool BridgeHead(int col, int row, int crossingRing, int& bc, int& br) {
  for (int dir = 1; dir <= 6; ++dir) {
    int nc = 0, nr = 0;
    if (!Neighbour(col, row, dir, nc, nr)) continue;
    if (HexOwner(nc, nr, 0) == 0 || HexRoadAccess(nc, nr) != 1 || TopGroundUnit(nc, nr) != 0)
      continue;
    const int ring = EnemyGroundRing(nc, nr, kBridgeHeadReach);
    // The near bank must lie farther from the enemy than the crossing: with the crossing at 10, a
    // neighbour at 11 passes and one at 10 fails. A result of -1 fails too.
    if (ring <= crossingRing) continue;
    bc = nc;
    br = nr;
    return true;
  }
  return false;
}

int NearestEngineer(int col, int row) {
  int best = 0, bestDist = 0;
  for (int u = 1; u <= UnitCount; ++u) {
    if (!Engineer(u) || F(u, UnitField::Nation) != CurNation ||
        F(u, UnitField::EntryTurn) > TurnNumber)
      continue;
    if (!OnTheMap(u) || F(u, UnitField::Moved) != kNotMoved || !Alive(u) ||
        F(u, UnitField::MoveRate) <= 0)
      continue;
    const int d = Distance(Col(u), Row(u), col, row);
    // The strict comparison keeps the lowest unit number when distances are equal.
    if (best == 0 || d < bestDist) {
      best = u;
      bestDist = d;
    }
  }
  return best;
}

// Tries up to three ways of moving, each only if the unit's moved field still permits it: a direct
// move from an owned hex, a move after the amphibious solver, then one with MoveCostMapMode reset.
void SendToBridgeHead(int u, int bc, int br) {
  if (Distance(Col(u), Row(u), bc, br) <= 0) return;
  CurUnit = static_cast<int16_t>(u);
  if (HexOwner(Col(u), Row(u), 0) != 0) {
    int16_t unit = static_cast<int16_t>(u);
    MoveUnitToTarget(unit, static_cast<int16_t>(bc), static_cast<int16_t>(br));
    CurUnit = static_cast<int16_t>(u);
  }
  if (F(u, UnitField::Moved) == kNotMoved) {
    int16_t tc = static_cast<int16_t>(bc), tr = static_cast<int16_t>(br), result = 0;
    // The solver gets copies of the hex and its result is not read; the move follows whatever it
    // reports.
    Solve_Amphib(tc, tr, result);
    AIMoveUnitTo(u, bc, br);
  }
  // This test is wider than the one above: a unit whose moved field holds some other mark is tried
  // again too.
  if (F(u, UnitField::Moved) != kMovedThisTurn) {
    MoveCostMapMode = 0;
    AIMoveUnitTo(u, bc, br);
  }
}

}  // namespace

void BridgesPhase() {
  SetPhaseCaption("Bridges");
  const int16_t saved = CurUnit;
  CoastalFortifications();
  CurUnit = saved;
  // Fortifications are done whatever the ground; in scenario type 0 the crossings are skipped once
  // the ground condition reaches 2.
  if (!(ScenarioType > 0 || (ScenarioType == 0 && GroundCondition < kFrozen))) return;

  bool purchaseTried = false;
  // The search radius widens with each pass, so crossings near the enemy claim engineers first.
  // One with the enemy at 10 qualifies in all four passes, one at 80 only in the last.
  for (int pass = 1; pass <= kPasses; ++pass)
    for (int c = 0; c <= MapMaxCol; ++c)
      for (int r = 0; r <= MapMaxRow; ++r) {
        if (!WaterTerrain(Terrain(c, r))) continue;
        const int owner = HexOwner(c, r, 0);
        if (owner == 0 || !IsAllied(owner, CurNation) || !HasLink(c, r)) continue;
        const int ring = EnemyGroundRing(c, r, kPassReach * pass);
        if (ring < 0) continue;
        int bc = 0, br = 0;
        if (!BridgeHead(c, r, ring, bc, br)) continue;
        // A crossing owned by an ally gets no existing engineer and goes straight on to the
        // purchase and infantry steps.
        int candidate = owner == CurNation ? NearestEngineer(bc, br) : 0;
        if (candidate == 0) {
          if (!purchaseTried) {
            // These globals are set before AIBuyUnitAt runs; PurchaseMode is put back to 0
            // afterwards.
            PurchaseMode = kEngineerPurchaseMode;
            AIBuyClass = kClassInfantry;
            BuyEngineer = 1;
            int city = 0;
            FindNearestOwnObjective(bc, br, kOwnCityOnLand, city);
            if (city > 0) {
              int16_t oc = Objectives(city, ObjectiveField::Col),
                      orow = Objectives(city, ObjectiveField::Row), result = 0;
              AIBuyUnitAt(oc, orow, result);
            }
            // Set even when no city was found or nothing was bought, so the phase makes one
            // attempt at most.
            purchaseTried = true;
            PurchaseMode = 0;
          }
          int reach = kInfantryReach, unit = 0;
          // The purchase result is not used for this crossing; an infantry unit is sought instead.
          FindRefitCandidate(bc, br, reach, kClassInfantry, unit);
          candidate = IsUnit(unit) ? unit : 0;
        }
        if (candidate == 0) continue;
        if (!Engineer(candidate)) {
          CurUnit = static_cast<int16_t>(candidate);
          // Infantry may first follow its own destination; only if it stays unmoved is it sent to
          // the bridge head.
          MoveToDestination();
          if (F(candidate, UnitField::Moved) != kNotMoved) continue;
        }
        SendToBridgeHead(candidate, bc, br);
      }
}

}  // namespace game
