// The computer's engineers: they fight, bridge the water they stand on and build
// airfields where the side's aircraft lack one; an engineer is sent to (or bought near)
// a hex; and the road hex nearest a hex that a unit may enter.

#include "game/combat/attack.h"
#include "game/commands/engineering.h"
#include "game/commands/orders.h"
#include "game/opponent/ai_searches.h"
#include "game/opponent/move_decision_helpers.h"
#include "game/opponent/move_decisions.h"
#include "game/opponent/opponent.h"
#include "game/opponent/air_naval_phases.h"
#include "game/opponent/attack_decisions.h"
#include "game/opponent/computer_state.h"
#include "game/opponent/computer_turn.h"
#include "game/opponent/ground_phases.h"
#include "game/opponent/purchases.h"
#include "game/opponent/unit_decisions.h"
#include "game/world/airfields.h"
#include "game/world/game_state.h"
#include "game/world/map_predicates.h"
#include "game/world/movement_globals.h"
#include "game/world/threat_tests.h"

namespace game {

using namespace movedecide;

namespace {

// The comparison is strict: an own airfield exactly 25 away still counts as near enough, 26 does
// not.
constexpr int kAirfieldDistance = 25;
constexpr int kRoadSearchRings = 25;
constexpr int kEngineerPurchaseMode = 4;

// AIEngineerActions skips units whose MaxStrength is 1 or less, so a unit matching this test never
// takes an engineer's turn itself.
bool IsBridgeObject(int u) {
  return F(u, UnitField::EngineerValue) == 1 && F(u, UnitField::MaxStrength) == 1;
}

bool SideHasAircraft() {
  for (const int cls : {kClassFighter, kClassTacticalBomber, kClassLevelBomber, kClassAirTransport})
    if (At(AIClassTotals3, cls) > 0) return true;
  return false;
}

void Dismount(int u) {
  if (F(u, UnitField::Mounted) != 1) return;
  int16_t rider = static_cast<int16_t>(u);
  MountDismount(rider);
}

// The order is fight, bridge, airfield. The calls work on the shared CurUnit, so it is set again
// after each one that may have changed it.
void EngineerStep(int u) {
  Dismount(u);
  CurUnit = static_cast<int16_t>(u);
  if (F(u, UnitField::Fired) == kNotFired) {
    if (Moved(u) == kNotMoved) {
      // Cleared before the search so that, on this path, a target left by an earlier engineer
      // cannot block the bridge test below.
      AITargetUnit = 0;
      int16_t col = 0, row = 0, ownLoss = 0, enemyLoss = 0, code = 0;
      double value = 0;
      AIFindTarget(AITargetUnit, col, row, ownLoss, enemyLoss, value, code);
    } else {
      AIAttackTarget();
    }
  }
  CurUnit = static_cast<int16_t>(u);
  // The attack may have cost the engineer its strength or its place on the map, so both are
  // checked before its hex is read.
  if (!IsUnit(u) || F(u, UnitField::Strength) <= 0 || F(u, UnitField::MapPresence) < kOnMap) return;
  // Each engineer reads the terrain of its own hex.
  const int c = Col(u), r = Row(u);
  // Read once, before any bridge is built; the airfield test below uses this same value.
  const int t = Terrain(c, r);
  if (AITargetUnit == 0 && IsWaterTerrain(t)) {
    bool bridged = false;
    WalkStack(HexGroundUnit(c, r), [&](int k) {
      if (k != u && IsBridgeObject(k)) bridged = true;
      return !bridged;
    });
    if (!bridged) {
      Build(kBuildBridge);
      CurUnit = static_cast<int16_t>(u);
    }
  }
  // Fired and Moved are read afresh here, because the fight or the bridge may have used up the
  // engineer's turn.
  if (F(u, UnitField::Fired) == kNotFired && Moved(u) == kNotMoved &&
      (t == kTerrainClear || (t == kTerrainAirfield && OwnerOf(c, r) == 0)) && SideHasAircraft()) {
    int entry = 0;
    if (NearestOwnAirfield(c, r, entry) > kAirfieldDistance) {
      Dismount(u);
      CurUnit = static_cast<int16_t>(u);
      Build(kBuildAirfield);
    }
  }
}

}  // namespace

void AIEngineerActions() {
  for (int u = 1; u <= UnitCount; ++u) {
    CurUnit = static_cast<int16_t>(u);
    if (IsEngineer(u) != 1 || F(u, UnitField::Nation) != CurNation ||
        F(u, UnitField::MaxStrength) <= 1 || F(u, UnitField::Strength) <= 0 ||
        F(u, UnitField::EntryTurn) > TurnNumber || F(u, UnitField::MapPresence) <= kCarried ||
        TestUnitAtHex(Col(u), Row(u), u, -1) != 0)
      continue;
    EngineerStep(u);
  }
  // CurUnit is not restored: it ends one past the last unit, so a caller that needs its own unit
  // must save it.
  CurUnit = static_cast<int16_t>(UnitCount + 1);
}

// Takes the nearest engineer of the whole side, not just of the current nation. If that one has
// already moved, nothing happens: no second choice is tried, and buying is considered only when
// the side has no usable engineer.
void SendEngineerToHex(int16_t& col, int16_t& row, int16_t& x) {
  const int16_t saved = CurUnit;
  int best = 9000, engineer = 0;
  for (int u = 1; u <= UnitCount; ++u) {
    if (F(u, UnitField::Side) != CurSide || F(u, UnitField::EngineerValue) <= 0 ||
        F(u, UnitField::MapPresence) <= kOffMapAboard || F(u, UnitField::Strength) <= 0)
      continue;
    if (F(u, UnitField::MapPresence) == kCarried) {
      const int carrier = F(u, UnitField::CarriedBy);
      if (IsUnit(carrier)) {
        // A carried engineer takes its carrier's position, written into its own record, so the
        // distance below is measured from where it really is.
        F(u, UnitField::Col) = F(carrier, UnitField::Col);
        F(u, UnitField::Row) = F(carrier, UnitField::Row);
      }
    }
    const int d = DistTo(u, col, row);
    if (d < best) {
      best = d;
      engineer = u;
    }
  }
  if (engineer > 0) {
    // A carried engineer cannot travel alone, so its carrier is the one tested and moved.
    int mover = engineer;
    if (F(engineer, UnitField::MapPresence) == kCarried &&
        IsUnit(F(engineer, UnitField::CarriedBy)))
      mover = F(engineer, UnitField::CarriedBy);
    if (Moved(mover) == kNotMoved) {
      CurUnit = static_cast<int16_t>(mover);
      int16_t m = static_cast<int16_t>(mover);
      MoveUnitToTarget(m, col, row);
    }
  } else if (IsUnit(CurUnit) && F(CurUnit, UnitField::Nation) == CurNation) {
    int o = 0;
    FindNearestOwnObjective(col, row, 2, o);
    if (o > 0 && IsObjective(o)) {
      // PurchaseMode is shared state and is put back after the purchase, which is made at the
      // objective's hex, not at the requested one.
      const int16_t savedMode = PurchaseMode;
      AIBuyClass = 0;
      BuyEngineer = 1;
      PurchaseMode = kEngineerPurchaseMode;
      int16_t bc = static_cast<int16_t>(ObjCol(o)), br = static_cast<int16_t>(ObjRow(o));
      AIBuyUnitAt(bc, br, x);
      PurchaseMode = savedMode;
    }
  }
  CurUnit = saved;
}

// CurUnit must be the unit that wants the road. Failure leaves both coordinates at -1 and ring at
// 0. Ring 1 can mean the start hex itself or a neighbour, so callers should test the coordinates.
void FindFreeRoadNeighbour(int16_t& foundCol, int16_t& foundRow, int col, int row, int16_t& ring) {
  ring = 0;
  foundCol = foundRow = -1;
  if (!OnMap(col, row)) return;
  if (HexRoadAccess(col, row) == 1) {
    foundCol = static_cast<int16_t>(col);
    foundRow = static_cast<int16_t>(row);
    ring = 1;
    return;
  }
  const int u = CurUnit;
  if (!IsUnit(u)) return;
  const int nation = F(u, UnitField::Nation);
  const int land = LandOf(col, row);
  const int strength = F(u, UnitField::Strength);
  for (int k = 1; k <= kRoadSearchRings; ++k) {
    bool recorded = false, done = false;
    WalkRing(col, row, k, [&](int c, int r) -> bool {
      if (!OnMap(c, r)) return true;
      const int owner = HexOwner(c, r, 0);
      if (owner <= 0 || !(IsAtWar(owner, nation) || IsAllied(owner, nation)) ||
          HexLandmass(c, r) != land || HexLayers(c, r, 0) == kTerrainSea ||
          HexRoadAccess(c, r) != 1)
        return true;
      // With a StackLimit of 20, for example, a unit of strength 10 fits beside 10 already there
      // but not beside 11.
      const bool room = strength + GroundStrength(c, r) <= StackLimit;
      const int top = HexGroundUnit(c, r);
      // A full hex still qualifies if its top unit is on the current side and unmoved, since that
      // stack may yet make way.
      const bool ownUnmovedTop =
          IsUnit(top) && F(top, UnitField::Side) == CurSide && Moved(top) == kNotMoved;
      if (!room && !ownUnmovedTop) return true;
      foundCol = static_cast<int16_t>(c);
      foundRow = static_cast<int16_t>(r);
      ring = static_cast<int16_t>(k);
      recorded = true;
      // A full hex is only a fallback: the ring is searched on, and a later match overwrites it
      // until one with room ends the walk.
      if (room) done = true;
      return !done;
    });
    // Nearness outranks room: a fallback in ring 2 is returned even if ring 3 holds a hex with
    // space.
    if (recorded || done) return;
  }
}

}  // namespace game
