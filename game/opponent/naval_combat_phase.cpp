// The surface fleet of a computer nation: its warships attack enemy ships (their own
// choice first, then the side's best attacker against every spotted enemy ship), and
// the ships of a naval group follow their leader.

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
#include "platform/basic/random.h"

namespace game {

using namespace phases;

namespace {

constexpr int kNavalCombatPhase = 22;

bool IsShip(int u) {
  return U(u, UnitField::TargetType) == kTargetNaval;
}
bool IsNaval(int u) {
  return U(u, UnitField::MoveMode) == kMoveModeNaval;
}
int WeaponRange(int u) {
  return U(u, UnitField::WeaponRange);
}

// Each warship of the nation attacks the enemy ship it chooses itself.
void OwnTargets() {
  const int last = UnitCount;
  for (int u = 1; u <= last; ++u) {
    CurUnit = Narrow(u);
    if (!IsShip(u) || ClassOf(u) == kClassNavalTransport || U(u, UnitField::Nation) != CurNation ||
        !Alive(u) || !OnTheMap(u) || !Unmoved(u) || !Unfired(u))
      continue;
    int16_t col = -1, row = -1, ownLoss = 0, enemyLoss = 0, status = 0;
    double value = 0;
    AIFindTarget(AITargetUnit, col, row, ownLoss, enemyLoss, value, status);
    const int t = AITargetUnit;
    if (!IsUnit(t) || status < 0 || !IsShip(t) || !OnMap(col, row)) continue;
    MoveCostMapMode = 0;
    CurUnit = Narrow(u);
    AIMoveUnitTo(u, col, row);
    // A ship that already fired on its way does not fire twice.
    if (!Alive(u) || !Alive(t) || !Unfired(u)) continue;
    const int d = DistanceBetween(u, t);
    if (d < WeaponRange(u) || d == 1) Attack(u, t);
  }
}

// The side's best attacker is brought up against every spotted enemy ship.
void BestAttackers() {
  const int last = UnitCount;
  for (int t = 1; t <= last; ++t) {
    if (!IsShip(t) || !IsEnemy(t) || !OnTheMap(t) || !Alive(t) || !Spotted(t)) continue;
    int16_t a = 0, col = -1, row = -1, ownLoss = 0, enemyLoss = 0;
    FindBestAttacker(t, a, col, row, ownLoss, enemyLoss);
    if (!IsUnit(a) || !OnMap(col, row)) continue;
    MoveCostMapMode = 0;
    CurUnit = a;
    AIMoveUnitTo(a, col, row);
    if (!Alive(a) || !Alive(t) || !Unfired(a)) continue;
    const int d = DistanceBetween(a, t);
    if (d <= WeaponRange(a) || d == 1) Attack(a, t);
  }
}

// The hex a follower of the leader steers for.
void FollowerGoal(int f, int leader, int& col, int& row) {
  const int lc = ColOf(leader), lr = RowOf(leader);
  col = lc;
  row = lr;
  if (ClassOf(f) == kClassHvCapitalShip) {
    for (int d = 1; d <= 6; ++d) {
      int nc = 0, nr = 0;
      if (!NeighbourOnMap(lc, lr, d, nc, nr) || SurfaceStackTop(nc, nr) != 0) continue;
      col = nc;
      row = nr;
      break;
    }
  } else {
    // Scattered around the leader: offsets -2 to +3 in each coordinate.
    col = lc - 3 + static_cast<int>(platform::basic::Rnd() * 6) + 1;
    row = lr - 3 + static_cast<int>(platform::basic::Rnd() * 6) + 1;
    if (col < 0 || col > MapMaxCol) col = lc;
    if (row < 0 || row > MapMaxRow) row = lr;
  }
  if (Terrain(col, row) != kTerrainSea) {
    col = lc;
    row = lr;
  }
}

}  // namespace

void AINavalCombatPhase() {
  SetPhaseCaption("Naval Combat Phase");
  AIPhaseCode = kNavalCombatPhase;
  OwnTargets();
  BestAttackers();
  SetPhaseCaption("-");
}

void AIMovingFleets() {
  SetPhaseCaption("Moving Fleets");
  const int last = UnitCount;
  for (int f = 1; f <= last; ++f) {
    CurUnit = Narrow(f);
    const int leader = U(f, UnitField::DivisionLeader);
    if (U(f, UnitField::Nation) != CurNation || leader <= 0 || leader == f || !OnTheMap(f) ||
        !Alive(f) || U(f, UnitField::Fuel) <= 0)
      continue;
    // A follower whose leader is lost or went over to another nation leaves the group.
    if (!IsUnit(leader) || U(leader, UnitField::Nation) != CurNation ||
        U(leader, UnitField::Strength) < 1) {
      U(f, UnitField::DivisionLeader) = 0;
      continue;
    }
    if (!IsNaval(leader) || !Unmoved(f)) continue;
    if (IsNaval(f)) {
      int col = 0, row = 0;
      FollowerGoal(f, leader, col, row);
      if (StandsOn(f, col, row)) continue;
      MoveCostMapMode = 0;
      CurUnit = Narrow(f);
      AIMoveUnitTo(f, col, row);
    } else if (TurnNumber > 1) {
      const int d = DistanceBetween(f, leader);
      if (d > 0 && d <= U(f, UnitField::Fuel)) {
        CurUnit = Narrow(f);
        AIMoveUnitTo(f, ColOf(leader), RowOf(leader));
      }
    }
  }
}

}  // namespace game
