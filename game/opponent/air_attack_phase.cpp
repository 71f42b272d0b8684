// The Air Attack Phase: the side's anti-aircraft fire, the interception of every
// spotted enemy air unit, the basing of the side's fighters where the enemy threatens
// its airfields, and the fighters shipped to a port near the threat.

#include <cstdint>

#include "game/commands/orders.h"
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
#include "game/world/airfields.h"
#include "game/world/engine.h"
#include "game/world/hex_stacks.h"
#include "game/world/naval_route.h"
#include "game/world/options_state.h"
#include "game/world/threat_tests.h"
#include "game/world/transports.h"
#include "platform/basic/array.h"
#include "platform/basic/numbers.h"

namespace game {

using namespace phases;

namespace {

constexpr int kAirAttackPhase = 8;
// The level of an aircraft that stands more than a hex from every own airfield.
constexpr int kNoAirfieldLevel = 999;

using Levels = platform::basic::Array<int16_t>;

int ObjCol(int o) {
  return Objectives(o, ObjectiveField::Col);
}
int ObjRow(int o) {
  return Objectives(o, ObjectiveField::Row);
}
bool OwnObjective(int o) {
  return Objectives(o, ObjectiveField::OwnerSide) == CurSide;
}
bool OwnAirfieldObjective(int o) {
  return OwnObjective(o) && Terrain(ObjCol(o), ObjRow(o)) == kTerrainAirfield;
}
int LevelAt(const Levels& levels, int col, int row) {
  return levels.InBounds(col, row) ? levels(col, row) : 0;
}

// Threat levels of the side's airfields for aircraft with CurUnit's maximum fuel: 1
// with an enemy within half that fuel, n + 1 within that fuel of a level-n airfield.
void BuildAirfieldThreatLevels(Levels& levels) {
  levels.Redim(platform::basic::Dim(0, MapMaxCol), platform::basic::Dim(0, MapMaxRow));
  const int maxFuel = U(CurUnit, UnitField::MaxFuel);
  const int reach = static_cast<int>(platform::basic::RoundHalfEven(maxFuel / 2.0));
  for (int o = 1; o <= ObjectiveCount; ++o) {
    if (!OwnAirfieldObjective(o)) continue;
    int dist = 0, enemy = 0;
    FindNearestEnemyUnit(ObjCol(o), ObjRow(o), dist, reach, enemy);
    if (enemy > 0) levels(ObjCol(o), ObjRow(o)) = 1;
  }
  // Each round gives a level to at least one more airfield, so there are at most as
  // many rounds as objectives.
  for (int level = 1; level <= ObjectiveCount; ++level) {
    bool spread = false;
    for (int i = 1; i <= ObjectiveCount; ++i) {
      if (LevelAt(levels, ObjCol(i), ObjRow(i)) != level) continue;
      for (int j = 1; j <= ObjectiveCount; ++j) {
        if (!OwnAirfieldObjective(j) || levels(ObjCol(j), ObjRow(j)) != 0) continue;
        if (HexDistance(ObjCol(i), ObjRow(i), ObjCol(j), ObjRow(j)) > maxFuel) continue;
        levels(ObjCol(j), ObjRow(j)) = Narrow(level + 1);
        spread = true;
      }
    }
    if (!spread) break;
  }
}

// The own objective with a level of 1 or more nearest to the unit, 0 when none.
int NearestLeveledObjective(const Levels& levels, int unit) {
  int best = MapMaxCol, found = 0;
  for (int o = 1; o <= ObjectiveCount; ++o) {
    if (!OwnObjective(o) || LevelAt(levels, ObjCol(o), ObjRow(o)) < 1) continue;
    const int d = DistanceTo(unit, ObjCol(o), ObjRow(o));
    if (d < best) {
      best = d;
      found = o;
    }
  }
  return found;
}

// Anti-aircraft and air-defence units of the side fire; anti-aircraft guns move only
// toward an air target.
void AntiAircraftFire() {
  const int last = UnitCount;
  for (int u = 1; u <= last; ++u) {
    CurUnit = Narrow(u);
    const int cls = ClassOf(u);
    if ((cls != kClassAntiAircraft && cls != kClassAirDefense) || !OfSide(u) || !Alive(u) ||
        !OnTheMap(u) || !Unfired(u))
      continue;
    if (cls == kClassAntiAircraft) {
      int16_t col = -1, row = -1, ownLoss = 0, enemyLoss = 0, code = 0;
      double value = 0;
      AIFindTarget(AITargetUnit, col, row, ownLoss, enemyLoss, value, code);
      CurUnit = Narrow(u);
      if (IsUnit(AITargetUnit) && U(AITargetUnit, UnitField::StackLayer) == kLayerAir &&
          OnMap(col, row) && !StandsOn(u, col, row))
        AIMoveUnitTo(u, col, row);
      if (!Unfired(u)) continue;
    }
    CurUnit = Narrow(u);
    AIAttackTarget();
  }
}

// Every spotted enemy unit of the kind, alive and on the map, is intercepted.
template <typename Kind>
void InterceptEnemies(Kind kind) {
  const int last = UnitCount;
  for (int k = 1; k <= last; ++k)
    if (kind(k) && Spotted(k) && IsEnemy(k) && Alive(k) && OnTheMap(k)) AIAirUnitStrike(k);
}

// The basing of the side's fighters, group by group.
class FighterBasing {
 public:
  void Run() {
    const int last = UnitCount;
    for (int k = 1; k <= last; ++k) {
      if (!Basable(k)) continue;
      CurUnit = Narrow(k);
      BuildAirfieldThreatLevels(levels_);
      maxFuel_ = U(k, UnitField::MaxFuel);
      Sweep();
    }
  }

  const Levels& levels() const { return levels_; }

 private:
  static bool Basable(int u) {
    return ClassOf(u) == kClassFighter && OfSide(u) && Unmoved(u) && UnitRunByComputer(u) &&
           AtFullStrength(u) && Alive(u) && OnTheMap(u);
  }

  // One group's sweep over the fighters with the leader's maximum fuel.
  void Sweep() {
    const int last = UnitCount;
    // Every fighter dealt with leaves field 5 above 0, so restarts end. The bound is
    // counted in 64 bits: for a full unit table it passes the range of an int.
    int64_t guard = int64_t{2} * (last + 1) * (last + 1);
    for (int u = 1; u <= last && guard-- > 0; ++u) {
      if (!Basable(u) || U(u, UnitField::MaxFuel) != maxFuel_) continue;
      CurUnit = Narrow(u);
      const Outcome o = DealWith(u);
      if (o.unit > 0) HoldUnmovedUnit(o.unit, kMovedCannotMove);
      if (o.endSweep) return;
      if (o.resumeAfter >= 0) u = o.resumeAfter;
    }
  }

  struct Outcome {
    int unit = 0;          // the unit the final mark applies to (0 none)
    int resumeAfter = -1;  // the sweep goes on after this row (-1 the next row)
    bool endSweep = false;
  };

  int AirfieldLevel(int u) const {
    int entry = 0;
    if (NearestOwnAirfield(ColOf(u), RowOf(u), entry) >= 2 ||
        !AirfieldTable.InBounds(entry, AirfieldField::Row))
      return kNoAirfieldLevel;
    return LevelAt(levels_, AirfieldTable(entry, AirfieldField::Col),
                   AirfieldTable(entry, AirfieldField::Row));
  }

  Outcome DealWith(int u) {
    Outcome out{u};
    const int v = AirfieldLevel(u);
    if (v == 1) {
      if (Unfired(u) && DefendAirfield(u)) out.endSweep = true;
      return out;
    }
    const int target = RelocationTarget(u, v);
    if (target > 0) return Relocate(u, target);
    if (Terrain(ColOf(u), RowOf(u)) == kTerrainPort) {
      Ship(u);
      return out;
    }
    const int a = NearestLeveledObjective(levels_, u);
    if (a == 0) return out;
    int best = MapMaxCol, port = 0;
    for (int o = 1; o <= ObjectiveCount; ++o) {
      if (!OwnObjective(o) || Terrain(ObjCol(o), ObjRow(o)) != kTerrainPort) continue;
      if (DistanceTo(u, ObjCol(o), ObjRow(o)) >= U(u, UnitField::Fuel)) continue;
      const int d = HexDistance(ObjCol(o), ObjRow(o), ObjCol(a), ObjRow(a));
      if (d < best) {
        best = d;
        port = o;
      }
    }
    if (port > 0) {
      AIMoveUnitTo(u, ObjCol(port), ObjRow(port));
      U(u, UnitField::Moved) = kMovedThisTurn;
    }
    return out;
  }

  // A fighter at a threatened airfield attacks the nearest enemy when the odds allow;
  // true when that enemy was destroyed.
  bool DefendAirfield(int u) {
    int dist = 0, enemy = 0;
    FindNearestEnemyUnit(ColOf(u), RowOf(u), dist, U(u, UnitField::Fuel) / 2, enemy);
    if (!IsUnit(enemy)) return false;
    const int engaged = TestUnitAtHex(ColOf(enemy), RowOf(enemy), u, -1);
    const Losses l = Estimate(u, enemy, kEstimateSupportOnly);
    if (l.attacker + engaged > l.defender) return false;
    CurUnit = Narrow(u);
    AIMoveUnitTo(u, ColOf(enemy), RowOf(enemy));
    if (Unfired(u)) Attack(u, enemy);
    return U(enemy, UnitField::Strength) < 1;
  }

  // The lowest-levelled own objective within the fighter's fuel below its own level.
  int RelocationTarget(int u, int v) const {
    int best = v, target = 0;
    for (int o = 1; o <= ObjectiveCount; ++o) {
      if (!OwnObjective(o)) continue;
      const int level = LevelAt(levels_, ObjCol(o), ObjRow(o));
      if (level <= 0 || level >= best ||
          DistanceTo(u, ObjCol(o), ObjRow(o)) > U(u, UnitField::Fuel))
        continue;
      target = o;
      best = level;
      if (level == 1) break;
    }
    return target;
  }

  Outcome Relocate(int u, int target) {
    const int tc = ObjCol(target), tr = ObjRow(target);
    int col = tc, row = tr;
    if (AirStackTop(col, row) > 0) {
      for (int d = 1; d <= 6; ++d) {
        int nc = 0, nr = 0;
        if (!NeighbourOnMap(tc, tr, d, nc, nr) || DistanceTo(u, nc, nr) > U(u, UnitField::Fuel) ||
            AirStackTop(nc, nr) > 0)
          continue;
        col = nc;
        row = nr;
        break;
      }
    }
    AIPhaseCode = 0;
    AIMoveUnitTo(u, col, row);
    AIPhaseCode = kAirAttackPhase;
    U(u, UnitField::Moved) = kMovedThisTurn;
    // An air-defence unit is sent to the airfield or bought there.
    int16_t defence = kClassAirDefense;
    AILandAirUnit(tc, tr, defence);
    Outcome out;
    out.unit = IsUnit(CurUnit) ? CurUnit : 0;
    out.resumeAfter = out.unit;
    return out;
  }

  // A free naval transport of the side on the hex that the boarding rule lets the
  // passenger take, for the stay-on-map transport rule.
  static int FreeTransportAt(int col, int row, int passenger) {
    int found = 0;
    WalkStack(SurfaceStackTop(col, row), [&](int t) {
      if (ClassOf(t) != kClassNavalTransport || !OfSide(t) || !BoardingAllowed(passenger, t))
        return true;
      found = t;
      return false;
    });
    return found;
  }

  // A fighter on a port without a reachable airfield is shipped toward the threat. With
  // no threatened airfield there is nowhere to ship it: it stays ashore.
  void Ship(int u) {
    const int c = ColOf(u), r = RowOf(u);
    const int a = NearestLeveledObjective(levels_, u);
    if (a == 0) return;
    if (NavalTransport == 1) {
      // Under the stay-on-map rule the fighter boards a transport waiting in the port;
      // it never boards itself.
      const int transport = FreeTransportAt(c, r, u);
      if (transport == 0) return;
      CurUnit = Narrow(u);
      AirTransportUnit(transport, c, r);
    } else {
      CurUnit = Narrow(u);
      AirTransportUnit(u, c, r);
    }
    CurUnit = Narrow(u);
    const int transport = U(u, UnitField::CarriedBy);
    if (!IsUnit(transport) || transport == u || U(transport, UnitField::Passenger) != u) return;
    int port = 0;
    FindNearestOwnObjective(ObjCol(a), ObjRow(a), 5, port);
    if (port <= 0 || port > ObjectiveCount) return;
    const int pc = ObjCol(port), pr = ObjRow(port);
    if (StandsOn(u, pc, pr)) {
      DisembarkPassenger(transport, pc, pr);
      CurUnit = Narrow(u);
      return;
    }
    CurUnit = Narrow(transport);
    int16_t cost = 0;
    const int memo = MoveCostMap.InBounds(ColOf(transport), RowOf(transport))
                         ? MoveCostMap(ColOf(transport), RowOf(transport))
                         : 0;
    if (memo > 0 && shipped_) {
      cost = Narrow(memo);
    } else {
      int16_t tc = Narrow(pc), tr = Narrow(pr);
      Solve_Naval(tc, tr, cost);
    }
    shipped_ = true;
    if (cost > 0) AIMoveUnitTo(transport, pc, pr);
    CurUnit = Narrow(u);
  }

  Levels levels_;
  int maxFuel_ = 0;
  bool shipped_ = false;
};

// Fighters carried by naval transports sail to the port nearest the threat and land.
void FightersAtSea() {
  Levels levels;
  const int last = UnitCount;
  for (int k = 1; k <= last; ++k) {
    if (ClassOf(k) != kClassFighter || !OfSide(k) || !UnitRunByComputer(k) ||
        U(k, UnitField::MapPresence) != kCarried)
      continue;
    const int transport = U(k, UnitField::CarriedBy);
    if (!IsUnit(transport) || transport == k || ClassOf(transport) != kClassNavalTransport)
      continue;
    CurUnit = Narrow(k);
    BuildAirfieldThreatLevels(levels);
    const int a = NearestLeveledObjective(levels, k);
    if (a == 0) continue;
    int port = 0;
    FindNearestOwnObjective(ObjCol(a), ObjRow(a), 5, port);
    if (port <= 0 || port > ObjectiveCount) continue;
    const int pc = ObjCol(port), pr = ObjRow(port);
    CurUnit = Narrow(transport);
    if (DistanceTo(k, pc, pr) <= 1) {
      // The fighter joins the port's air stack only where that stack takes it; else it
      // stays aboard.
      if (LandingAdmitsPassenger(transport, pc, pr)) {
        DisembarkPassenger(transport, pc, pr);
        ShowActionHex(ColOf(transport), RowOf(transport));
      }
    } else {
      AIAirTargetHex(pc, pr);
      CurUnit = Narrow(transport);
      if (Unmoved(transport)) {
        int16_t tc = Narrow(pc), tr = Narrow(pr), cost = 0;
        Solve_Naval(tc, tr, cost);
        if (cost > 0) AIMoveUnitTo(transport, pc, pr);
      }
    }
    CurUnit = Narrow(k);
  }
}

}  // namespace

void AIAirAttackPhase() {
  AIPhaseCode = kAirAttackPhase;
  SetPhaseCaption("Air Attack Phase");
  AntiAircraftFire();
  InterceptEnemies([](int k) { return ClassOf(k) == kClassFighter; });
  InterceptEnemies([](int k) { return U(k, UnitField::StackLayer) == kLayerAir; });
  FighterBasing().Run();
  for (int u = 1; u <= UnitCount; ++u)
    if (OfSide(u)) FreeHeldUnit(u, kMovedCannotMove);
  FightersAtSea();
  DebugLevel = 0;
  SetPhaseCaption("-");
  AIPhaseCode = 0;
}

}  // namespace game
