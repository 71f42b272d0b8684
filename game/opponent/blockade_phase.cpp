// The blockade phase: the side's submarines look after themselves and hunt the nearest
// enemy ships (at most three hunters a ship), the nearest idle submarine is sent to
// every enemy port, submarines lay mine fields near enemy objectives through the same
// engineering work as a person's, and warships take a firing position at their target
// objective.

#include <algorithm>

#include "game/commands/engineering.h"
#include "game/opponent/ai_searches.h"
#include "game/opponent/air_naval_helpers.h"
#include "game/opponent/air_naval_phases.h"
#include "game/opponent/opponent.h"
#include "game/opponent/attack_decisions.h"
#include "game/opponent/computer_state.h"
#include "game/opponent/computer_turn.h"
#include "game/opponent/ground_phases.h"
#include "game/opponent/move_decisions.h"
#include "game/opponent/purchases.h"
#include "game/opponent/unit_decisions.h"
#include "game/view/map_view.h"
#include "game/world/hex_stacks.h"
#include "game/world/map_predicates.h"
#include "game/world/move_range.h"
#include "game/world/naval_route.h"
#include "game/world/purchase_lists.h"
#include "game/world/threat_tests.h"
#include "platform/basic/random.h"

namespace game {

using namespace phases;

namespace {

// A ship with this many hunters is not chosen again this turn.
constexpr int kMostHunters = 3;
// Beyond this distance a blockader may head for an objective on the way.
constexpr int kFarVoyage = 50;
// The distance a hunted ship is sought from.
constexpr int kFarAway = 1000;

bool IsSubmarine(int u) {
  return ClassOf(u) == kClassSubmarine;
}
bool IsShip(int u) {
  return U(u, UnitField::TargetType) == kTargetNaval;
}
bool IsMineField(int u) {
  return BuildEqp4 != 0 && U(u, UnitField::Equipment) == BuildEqp4;
}
// Alive and at full strength.
bool Healthy(int u) {
  return Alive(u) && U(u, UnitField::Strength) >= U(u, UnitField::MaxStrength);
}
bool OpenSeaAndEmpty(int col, int row) {
  return Terrain(col, row) == kTerrainSea && SurfaceStackTop(col, row) == 0;
}
int16_t& Hunters(int u) {
  return U(u, UnitField::OpponentMark);
}

// Sends the unit toward the hex when a sea route leads there.
void SailTo(int u, int col, int row) {
  CurUnit = Narrow(u);
  int16_t tc = Narrow(col), tr = Narrow(row), route = 0;
  Solve_Naval(tc, tr, route);
  CurUnit = Narrow(u);
  if (route > 0) AIMoveUnitTo(u, col, row);
}

// The submarine hunts the nearest enemy ship on its sea that has fewer than three
// hunters: from a free sea hex beside it (the one facing the submarine when the ship
// is unspotted and within one move).
void Hunt(int sub) {
  int best = kFarAway, target = 0;
  const int sea = HexLandmass(ColOf(sub), RowOf(sub));
  for (int t = 1; t <= UnitCount; ++t) {
    if (!IsShip(t) || !IsEnemy(t) || !OnTheMap(t) || !Alive(t) || Hunters(t) >= kMostHunters)
      continue;
    if (!OnMap(ColOf(t), RowOf(t)) || HexLandmass(ColOf(t), RowOf(t)) != sea) continue;
    const int d = DistanceBetween(t, sub);
    if (d < best) {
      best = d;
      target = t;
    }
  }
  if (target == 0) return;
  ++Hunters(target);
  const int tc = ColOf(target), tr = RowOf(target);
  int goalCol = tc, goalRow = tr;
  if (best > U(sub, UnitField::MoveRate) || U(target, UnitField::Spotted) != 0) {
    for (int d = 1; d <= 6; ++d) {
      int nc = 0, nr = 0;
      if (!NeighbourOnMap(tc, tr, d, nc, nr) || !OpenSeaAndEmpty(nc, nr)) continue;
      goalCol = nc;
      goalRow = nr;
      break;
    }
  } else {
    int nc = 0, nr = 0;
    if (NeighbourOnMap(tc, tr, HexDirection(tc, tr, ColOf(sub), RowOf(sub)), nc, nr) &&
        OpenSeaAndEmpty(nc, nr)) {
      goalCol = nc;
      goalRow = nr;
    }
  }
  SailTo(sub, goalCol, goalRow);
}

void SubmarineHunt() {
  const int last = UnitCount;
  for (int u = 1; u <= last; ++u) {
    CurUnit = Narrow(u);
    if (IsMineField(u)) U(u, UnitField::Moved) = kMovedThisTurn;
    if (!IsSubmarine(u) || !OfSide(u) || !OnTheMap(u) || !UnitRunByComputer(u) || !Healthy(u) ||
        !Unmoved(u))
      continue;
    if (TestUnitAtHex(ColOf(u), RowOf(u), u, 9) > 0) RunAway();
    CurUnit = Narrow(u);
    if (Unmoved(u) && Healthy(u)) AIDecideUnitMove();
    CurUnit = Narrow(u);
    if (U(u, UnitField::Strength) < U(u, UnitField::MaxStrength)) AIUnitOrders();
    CurUnit = Narrow(u);
    if (Unmoved(u) && U(u, UnitField::Strength) > 9) Hunt(u);
  }
}

// The nearest idle submarine of the side that can reach the enemy port by sea sails
// for it (or for an objective on the way when the port is far off).
void BlockadePort(int obj) {
  const int pc = Objectives(obj, ObjectiveField::Col), pr = Objectives(obj, ObjectiveField::Row);
  int best = MapMaxCol + MapMaxRow, blockader = 0;
  const int last = UnitCount;
  for (int s = 1; s <= last; ++s) {
    CurUnit = Narrow(s);
    if (!IsSubmarine(s) || U(s, UnitField::MoveRate) >= U(s, UnitField::Fuel) || !OfSide(s) ||
        !OnTheMap(s) || !Healthy(s) || !Unmoved(s) || IsMineField(s))
      continue;
    const int nation = U(s, UnitField::Nation);
    if (!TacticalAI.InBounds(nation) || TacticalAI(nation) == 0) continue;
    if (U(s, UnitField::Ammo) < U(s, UnitField::MaxAmmo) / 2.0) AIUnitOrders();
    CurUnit = Narrow(s);
    if (Unmoved(s)) AIDecideUnitMove();
    CurUnit = Narrow(s);
    if (!Unmoved(s) || HexesLinkedBySea(pc, pr, ColOf(s), RowOf(s)) != 1) continue;
    const int d = DistanceTo(s, pc, pr);
    if (d < best) {
      best = d;
      blockader = s;
    }
  }
  if (blockader == 0 || best <= 1) return;
  int goalCol = pc, goalRow = pr;
  if (best > kFarVoyage) {
    int16_t c = Narrow(pc), r = Narrow(pr), on = 0;
    CurUnit = Narrow(blockader);
    TransportDestination(c, r, on, blockader);
    if (on > 0 && on <= ObjectiveCount) {
      goalCol = Objectives(on, ObjectiveField::Col);
      goalRow = Objectives(on, ObjectiveField::Row);
    }
  }
  SailTo(blockader, goalCol, goalRow);
  HoldUnmovedUnit(blockader, kMovedNoGoal);
}

void PortBlockade() {
  for (int i = 1; i <= TargetObjCount; ++i) {
    if (!TargetObjList.InBounds(i)) break;
    const int obj = TargetObjList(i);
    if (obj < 1 || obj > ObjectiveCount) continue;
    if (Terrain(Objectives(obj, ObjectiveField::Col), Objectives(obj, ObjectiveField::Row)) !=
        kTerrainPort)
      continue;
    BlockadePort(obj);
  }
}

// The surface stack's strength at the hex, whichever layer the map shows.
int SurfaceStackStrength(int col, int row) {
  const int16_t keptLayer = AirLayerOn;
  AirLayerOn = 0;
  int total = 0;
  HexStackStrength(col, row, total);
  AirLayerOn = keptLayer;
  return total;
}

// A fully armed submarine in a thin stack lays a mine field within two hexes of an
// enemy objective with a feature, where none lies yet.
void LayMines(int n) {
  const int c = ColOf(n), r = RowOf(n);
  const int roll = static_cast<int>(platform::basic::Rnd() * 4) + 1;
  if (SurfaceStackStrength(c, r) >= roll + 10) return;
  int obj = 0;
  FindNearestTargetObjective(c, r, 1, obj);
  if (obj <= 0 || obj > ObjectiveCount) return;
  if (DistanceTo(n, Objectives(obj, ObjectiveField::Col), Objectives(obj, ObjectiveField::Row)) >=
      3)
    return;
  bool mined = false;
  WalkStack(SurfaceStackTop(c, r), [&](int u) {
    if (U(u, UnitField::MaxStrength) == 1) mined = true;
    return !mined;
  });
  if (mined || U(n, UnitField::Ammo) <= 10) return;
  CurUnit = Narrow(n);
  Build(kBuildSeaMines);
  CurUnit = Narrow(n);
}

// A warship whose occupied target objective lies within its reach moves to a hex it
// reaches this turn at exactly that reach (the last such hex, columns outer).
void TakeFiringPosition(int n) {
  const int obj = U(n, UnitField::TargetObjective);
  if (obj < 1 || obj > ObjectiveCount) return;
  const int oc = Objectives(obj, ObjectiveField::Col), orow = Objectives(obj, ObjectiveField::Row);
  const int rate = U(n, UnitField::MoveRate);
  const int reach = U(n, UnitField::WeaponRange) < 2 ? rate : U(n, UnitField::WeaponRange);
  const int d = DistanceTo(n, oc, orow);
  if (SurfaceStackTop(oc, orow) == 0 || d <= 0 || d > reach) return;
  CurUnit = Narrow(n);
  BuildMoveRange(0);
  const int allowance = OverlayKind;
  int bestCol = -1, bestRow = -1;
  const int c0 = std::max(0, ColOf(n) - rate), c1 = std::min<int>(MapMaxCol, ColOf(n) + rate);
  const int r0 = std::max(0, RowOf(n) - rate), r1 = std::min<int>(MapMaxRow, RowOf(n) + rate);
  for (int c = c0; c <= c1; ++c)
    for (int r = r0; r <= r1; ++r) {
      const int cost = MoveCostMap(c, r);
      if (cost < 1 || cost > allowance || HexDistance(c, r, oc, orow) != reach) continue;
      bestCol = c;
      bestRow = r;
    }
  if (bestCol < 0) return;
  MoveCostMapMode = 0;
  CurUnit = Narrow(n);
  AIMoveUnitTo(n, bestCol, bestRow);
}

void CoastalActions() {
  const int last = UnitCount;
  for (int n = 1; n <= last; ++n) {
    CurUnit = Narrow(n);
    const int cls = ClassOf(n);
    if (U(n, UnitField::MoveMode) != kMoveModeNaval || cls == kClassNavalTransport ||
        cls == kClassCarrier || U(n, UnitField::MaxStrength) <= 1 ||
        U(n, UnitField::Nation) != CurNation || !Alive(n) || !Due(n) || !OnTheMap(n))
      continue;
    if (IsSubmarine(n) && U(n, UnitField::Ammo) == U(n, UnitField::MaxAmmo)) LayMines(n);
    if (Unmoved(n) && Alive(n) && OnTheMap(n)) TakeFiringPosition(n);
  }
}

}  // namespace

void BlockadePhase() {
  AIPhaseCode = 0;
  SetPhaseCaption("Blockades");
  if (SideAIPhasesDone == 0) {
    SubmarineHunt();
    PortBlockade();
  }
  CoastalActions();
  SetPhaseCaption("-");
}

}  // namespace game
