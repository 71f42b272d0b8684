// The Artillery Phase: threatened artillery answers, or withdraws beside other
// artillery; every artillery unit fires, looks for air cover and takes position, alone
// by its solo tactics or with an adjacent partner by the pair tactics.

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
#include "game/view/map_view.h"
#include "game/world/map_predicates.h"
#include "game/world/movement_globals.h"
#include "game/world/road_net_distances.h"
#include "game/world/rule_tables.h"
#include "game/world/zones_of_control.h"
#include "platform/basic/random.h"

namespace game {

using namespace phases;

namespace {

constexpr int kEnemySearch = 24;    // nearest enemy ground unit of the phase
constexpr int kPairingRadius = 60;  // distance map of the pairing under threat
// This is also how far PairUnderThreat looks for an enemy around a candidate hex, so changing it
// alters both uses.
constexpr int kFarStepLimit = 6;    // a partner nearer than this is closed on by steps
constexpr int kPairOnObjectiveStep = 3;
constexpr int kObjectiveFacingEnemy = 17;  // own primary objective facing a target one
constexpr int kTargetPrimaryOnLand = 7;    // target primary objective on the land mass
constexpr int kAdvanceAnyHex = 0;
constexpr int kAdvanceObjectives = 1;

int Moved(int u) {
  return F(u, UnitField::Moved);
}

// The product is cut to a whole number, so a draw of 0.37 gives 3 + 1 = 4.
int RollOneToTen() {
  return static_cast<int>(platform::basic::Rnd() * 10) + 1;
}

bool Passable(int unit, int col, int row) {
  return MoveCostTable(Terrain(col, row), F(unit, UnitField::MoveMode), GroundCondition) != 255;
}
// An empty hex takes a unit of whatever strength. Otherwise the strengths together may reach
// StackLimit but not pass it.
bool FitsInStack(int unit, int col, int row) {
  if (TopGroundUnit(col, row) == 0) return true;
  int total = 0;
  HexStackStrength(col, row, total);
  return F(unit, UnitField::Strength) + total <= StackLimit;
}
// The test is on side, not nation, so an allied computer nation's unit may be asked to make room
// too. IsUnit comes first because callers pass the top unit of a hex, which is 0 when the hex is
// empty.
bool FreeOwnComputerUnit(int unit) {
  return IsUnit(unit) && F(unit, UnitField::Side) == CurSide && Moved(unit) == kNotMoved &&
         ComputerRun(F(unit, UnitField::Nation));
}

void Pick(ArtilleryWork& w) {
  AIArtilleryPick(w.partner, w.partnerDistance);
}

// The unit O on the withdrawal hex makes room for the artillery unit.
void MakeRoom(int o) {
  // CurUnit stays on O when this returns, and the caller has to set it back.
  CurUnit = static_cast<int16_t>(o);
  if (F(o, UnitField::Class) == kClassArtillery) {
    const int d0 = EnemyGroundDistance(Col(o), Row(o), kEnemySearch);
    const int t0 = Threat(o, Col(o), Row(o));
    // The first pass takes a neighbour only if it lies no farther from the enemy than O does now,
    // and the second drops that condition. With the enemy at 4, a hex at 5 has to wait for pass 2.
    // Neither pass accepts a hex more threatened than O's present one.
    for (int pass = 1; pass <= 2 && Moved(o) == kNotMoved; ++pass)
      for (int dir = 1; dir <= 6 && Moved(o) == kNotMoved; ++dir) {
        int nc = 0, nr = 0;
        if (!Neighbour(Col(o), Row(o), dir, nc, nr) || TopGroundUnit(nc, nr) != 0) continue;
        if (Threat(o, nc, nr) > t0) continue;
        if (pass == 1 && EnemyGroundDistance(nc, nr, kEnemySearch) > d0) continue;
        AIMoveUnitTo(o, nc, nr);
      }
  } else {
    // Other classes take the first neighbour with room and passable terrain, whatever its threat.
    // RunAway is the last resort when no such move succeeded.
    for (int dir = 1; dir <= 6 && Moved(o) == kNotMoved; ++dir) {
      int nc = 0, nr = 0;
      if (!Neighbour(Col(o), Row(o), dir, nc, nr)) continue;
      if (!FitsInStack(o, nc, nr) || !Passable(o, nc, nr)) continue;
      AIMoveUnitTo(o, nc, nr);
    }
    if (Moved(o) == kNotMoved) RunAway();
  }
}

// The threat response of one artillery unit A (CurUnit).
void ThreatResponse(int a, ArtilleryWork& w) {
  w.workCol = w.workRow = -1;
  int t = Threat(a, Col(a), Row(a));
  // The threat is answered only if the roll does not exceed it: a threat of 3 is answered on rolls
  // 1 to 3, and one of 10 or more on every roll from 1 to 10.
  if (RollOneToTen() > t) t = 0;
  if (t > 0) {
    if (F(a, UnitField::MoveRate) > 1 || F(a, UnitField::OrganicTransport) > 0) {
      AIGroundAttack();
      AIUnitOrders();
      CurUnit = static_cast<int16_t>(a);
    }
    // A gun that the attack or the orders have already moved does not withdraw as well.
    if (Moved(a) == kNotMoved) {
      int lowest = t;
      // Each pass widens the choice: first hexes with room, then full hexes topped by a free unit
      // that is not artillery, then those topped by free artillery too. A later pass runs only if
      // the earlier ones found nothing.
      for (int pass = 1; pass <= 3 && w.workCol < 0; ++pass)
        for (int dir = 1; dir <= 6; ++dir) {
          int hc = 0, hr = 0;
          if (!Neighbour(Col(a), Row(a), dir, hc, hr) || !Passable(a, hc, hr)) continue;
          bool free = FitsInStack(a, hc, hr);
          const int top = TopGroundUnit(hc, hr);
          if (!free && pass >= 2 && FreeOwnComputerUnit(top))
            free = pass == 3 || F(top, UnitField::Class) != kClassArtillery;
          if (!free || ArtilleryBeside(hc, hr, 1) == 0) continue;
          const int th = Threat(a, hc, hr);
          // Only a hex less threatened than the gun's own qualifies, and a tie keeps the earlier
          // direction. From a threat of 5, neighbours at 4, 2 and 2 lead to the first of the two
          // at 2.
          if (th >= lowest) continue;
          lowest = th;
          w.workCol = static_cast<int16_t>(hc);
          w.workRow = static_cast<int16_t>(hr);
        }
      if (w.workCol >= 0) {
        const int o = TopGroundUnit(w.workCol, w.workRow);
        // A free unit on top is asked to move even when the stack would have had room for the gun.
        if (FreeOwnComputerUnit(o)) MakeRoom(o);
        CurUnit = static_cast<int16_t>(a);
        AIMoveUnitTo(a, w.workCol, w.workRow);
        if (Moved(a) == kNotMoved) RunAway();
      }
    }
  }
  // Artillery on a land mass without enemy primary objectives goes to the front.
  int target = 0;
  // This part runs whatever the roll decided, so a gun under no threat goes through it too.
  CurUnit = static_cast<int16_t>(a);
  FindNearestTargetObjective(Col(a), Row(a), kTargetPrimaryOnLand, target);
  if (target == 0) {
    int own = 0;
    FindNearestOwnObjective(Col(a), Row(a), kObjectiveFacingEnemy, own);
    if (own > 0) {
      int16_t unit = static_cast<int16_t>(a);
      MoveUnitToTarget(unit, Objectives(own, ObjectiveField::Col),
                       Objectives(own, ObjectiveField::Row));
    }
  }
}

// The pairing under threat: the one of A and X nearer the enemy stays, the other comes.
void PairUnderThreat(int a, ArtilleryWork& w) {
  // The map is built for CurUnit, which is A here. A candidate X with no positive cost on it is
  // passed over as unreachable.
  BuildUnitDistanceMap(kPairingRadius);
  for (int x = 1; x <= UnitCount; ++x) {
    if (x == a || F(x, UnitField::Nation) != CurNation || F(x, UnitField::Class) != kClassArtillery)
      continue;
    if (!Alive(x) || !OnTheMap(x) || MoveCostMap(Col(x), Row(x)) <= 0) continue;
    // The count of artillery beside X is taken with X as CurUnit. X qualifies only when it has
    // none beside it.
    CurUnit = static_cast<int16_t>(x);
    const int beside = ArtilleryBeside(Col(x), Row(x), 1);
    CurUnit = static_cast<int16_t>(a);
    if (beside != 0) continue;
    const int da60 = EnemyGroundDistance(Col(a), Row(a), kPairingRadius);
    const int dx60 = EnemyGroundDistance(Col(x), Row(x), kPairingRadius);
    // With the enemy 4 from A and 9 from X, A stays and X comes. At equal distances A is the one
    // that moves.
    const bool xComes = da60 < dx60;
    const int stay = xComes ? a : x, mover = xComes ? x : a;
    if (!xComes) BuildUnitDistanceMap(kPairingRadius);
    w.workCol = w.workRow = -1;
    for (int dir = 1; dir <= 6; ++dir) {
      int hc = 0, hr = 0;
      if (!Neighbour(Col(stay), Row(stay), dir, hc, hr) || MoveCostMap(hc, hr) < 1) continue;
      const int top = TopGroundUnit(hc, hr);
      if (top != 0 && !(F(top, UnitField::Nation) == CurNation && Moved(top) == kNotMoved))
        continue;
      w.workCol = static_cast<int16_t>(hc);
      w.workRow = static_cast<int16_t>(hr);
      // The hex is stored before this test, so if no neighbour passes it, the last usable one
      // remains as the goal. An arriving X prefers an empty hex, while an arriving A prefers one
      // with an enemy within X's weapon range.
      if (xComes ? top == 0 : [&] {
            const int d = EnemyGroundDistance(hc, hr, kFarStepLimit);
            return d >= 0 && d <= F(x, UnitField::WeaponRange);
          }())
        break;
    }
    if (w.workCol < 0) continue;
    if (TopGroundUnit(w.workCol, w.workRow) != 0) {
      int remaining = 0;
      MoveTowardHex(w.workCol, w.workRow, Col(mover), Row(mover), remaining);
    }
    CurUnit = static_cast<int16_t>(mover);
    // CurUnit must already be the mover when the distances for its move are built.
    BuildRoadNetDistancesSameLand(w.workCol, w.workRow, kPairingRadius);
    MoveUnitTo(mover, w.workCol, w.workRow);
    CurUnit = static_cast<int16_t>(a);
    HoldUnmovedUnit(stay, kMovedLeftToPlayer);
    // The first X with a usable neighbouring hex ends the search, so unit order decides here and
    // not nearness.
    return;
  }
}

// The blocks are not alternatives: several can apply to one gun in turn. The values in t were
// measured before the first block and are not renewed, so later blocks look at Moved to see
// whether a unit has already gone.
void SoloTactics(const ArtilleryTurn& t, ArtilleryWork& w) {
  const int a = t.a;
  const int range = F(a, UnitField::WeaponRange);
  // Off the roads: close on the nearest lone partner.
  if (t.roadA == 0) {
    Pick(w);
    if (w.partner > 0 && IsUnit(w.partner)) {
      if (w.partnerDistance < kFarStepLimit) {
        StepTowardTarget(a, Col(w.partner), Row(w.partner));
      } else {
        MoveCostMapMode = 0;
        AIMoveUnitTo(a, Col(w.partner), Row(w.partner));
      }
    }
  }
  // Waiting in range on a road: the partner comes.
  if (t.enemyA == range && t.roadA == 1 && t.threatA == 0) {
    Pick(w);
    if (w.partner > 0 && IsUnit(w.partner)) {
      CurUnit = w.partner;
      int16_t p = w.partner;
      MoveUnitToTarget(p, static_cast<int16_t>(Col(a)), static_cast<int16_t>(Row(a)));
      CurUnit = static_cast<int16_t>(a);
    }
  }
  // On an objective with the enemy near: the pair advances, or closes up.
  if (t.enemyA > -1 && t.featureA > 0 && t.roadA == 1 && t.threatA == 0) {
    Pick(w);
    if (w.partner > 0 && IsUnit(w.partner)) {
      AIArtilleryTarget(w.partner, kAdvanceObjectives, 0);
      if (Moved(a) == kNotMoved && w.partnerDistance < kPairOnObjectiveStep) {
        const int pc = Col(w.partner), pr = Row(w.partner);
        StepTowardTarget(a, pc, pr);
        CurUnit = w.partner;
        // A has had its step by now, so the partner heads for A's present hex and not the one it
        // left.
        StepTowardTarget(w.partner, Col(a), Row(a));
        CurUnit = static_cast<int16_t>(a);
      }
    }
  }
  // Pairing under threat.
  if (t.threatA > 0 && Moved(a) == kNotMoved && t.roadA == 1) PairUnderThreat(a, w);
  // Back to a partner in the rear.
  if (t.featureA == 0 && t.threatA == 0 && t.roadA == 1) {
    Pick(w);
    if (w.partner > 0 && IsUnit(w.partner)) {
      if (w.roadF == 1) AIArtilleryTarget(w.partner, kAdvanceAnyHex, w.workRow);
      if (Moved(w.partner) == kNotMoved && Moved(a) == kNotMoved) {
        // With no enemy within the search distance the gun can make a full move to the partner;
        // otherwise it only steps toward it.
        if (t.enemyA == -1) {
          int16_t unit = static_cast<int16_t>(a);
          MoveUnitToTarget(unit, static_cast<int16_t>(Col(w.partner)),
                           static_cast<int16_t>(Row(w.partner)));
        } else {
          StepTowardTarget(a, Col(w.partner), Row(w.partner));
        }
      }
    }
  }
  // No enemy near an objective: the pair advances onto objectives.
  if (t.enemyA == -1 && t.featureA > 0 && t.threatA == 0) {
    Pick(w);
    if (w.partner > 0 && IsUnit(w.partner) && Moved(w.partner) == kNotMoved)
      AIArtilleryTarget(w.partner, kAdvanceObjectives, 0);
  }
}

void FireAndPosition(int a, ArtilleryWork& w) {
  CurUnit = static_cast<int16_t>(a);
  if (F(a, UnitField::Fired) == kNotFired) AIAttackTarget();
  // CurUnit is set again after the attack, and the measurements below come after it so that they
  // reflect its outcome.
  CurUnit = static_cast<int16_t>(a);

  ArtilleryTurn t;
  t.a = a;
  t.f = ArtilleryBeside(Col(a), Row(a), 1, &t.count);
  // A partner with move rate 0 is dropped and A acts alone. One with move rate -1 is kept, because
  // the pair tactics have a case of their own for it.
  if (t.f > 0 && (!IsUnit(t.f) || F(t.f, UnitField::MoveRate) == 0)) t.f = 0;
  t.roadA = HexRoadAccess(Col(a), Row(a));
  t.threatA = Threat(a, Col(a), Row(a));
  t.enemyA = EnemyGroundDistance(Col(a), Row(a), kEnemySearch);
  t.featureA = Feature(Col(a), Row(a));
  const int f = t.f;
  // Without a partner these four keep what the last paired gun left in them, or 0 if there was
  // none yet in this phase.
  if (f > 0) {
    w.roadF = HexRoadAccess(Col(f), Row(f));
    w.threatF = Threat(f, Col(f), Row(f));
    w.enemyF = EnemyGroundDistance(Col(f), Row(f), kEnemySearch);
    w.featureF = Feature(Col(f), Row(f));
  }

  AIArtilleryTargetScan(a, w.coverA);
  if (f > 0) AIArtilleryTargetScan(f, w.coverF);
  const int enemyFighters =
      AIClassTotals2.InBounds(kClassFighter) ? AIClassTotals2(kClassFighter) : 0;
  // With no fighters counted and no air threat, cover is treated as present: BuildUpDivision is
  // skipped and the pair tactics' cover condition holds. The scans above have run by then and may
  // have moved anti-aircraft units.
  if (enemyFighters == 0 && AirThreat == 0) w.coverA = w.coverF = 1;
  CurUnit = static_cast<int16_t>(a);
  if (w.coverA == 0) {
    BuildUpDivision(0);
    CurUnit = static_cast<int16_t>(a);
  }
  if (f > 0 && F(f, UnitField::Mounted) == 1) {
    int16_t unit = static_cast<int16_t>(f);
    MountDismount(unit);
  }

  if (f > 0) {
    // A result of true skips the closing hold below. After false, an unthreatened gun still goes
    // through it.
    if (ArtilleryPairTactics(t, w)) return;
  } else {
    SoloTactics(t, w);
  }
  if (t.threatA == 0) HoldUnmovedUnit(a, kMovedCannotMove);
}

}  // namespace

// All threat responses finish before the first gun fires. Both loops share one ArtilleryWork, so
// its values pass from gun to gun and from the first loop to the second.
void AIArtilleryPhase() {
  SetPhaseCaption("Artillery Phase");
  AIPhaseCode = 4;
  ArtilleryWork w;

  for (int u = 1; u <= UnitCount; ++u) {
    if (F(u, UnitField::Class) != kClassArtillery || F(u, UnitField::MoveRate) <= 0 || !OnTheMap(u))
      continue;
    if (!Alive(u) || F(u, UnitField::Nation) != CurNation || !ComputerRun(CurNation)) continue;
    if (Moved(u) != kNotMoved) continue;
    CurUnit = static_cast<int16_t>(u);
    ThreatResponse(u, w);
  }
  for (int u = 1; u <= UnitCount; ++u) {
    if (F(u, UnitField::Nation) != CurNation || F(u, UnitField::MoveRate) <= 0) continue;
    // Moved is read when the loop reaches the unit, so a gun already moved as someone's partner or
    // to make room gets no second turn.
    if (F(u, UnitField::Class) != kClassArtillery || !OnTheMap(u) || Moved(u) != kNotMoved ||
        !Alive(u))
      continue;
    FireAndPosition(u, w);
  }

  AIPhaseCode = 0;
  SetPhaseCaption("-");
}

}  // namespace game
