// The Strategic Bombing Phase: each level bomber of CurNation picks the nearest enemy
// objective that no enemy reaches and that is not bombed out, flies there and bombs it
// through the main window's strategic bombing, as a person's bomber does.

#include <vector>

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
#include "game/world/threat_tests.h"
#include "game/world/work_files.h"
#include "platform/basic/random.h"

namespace game {

using namespace phases;

namespace {

constexpr int kBombingPhase = 8;
// Bomb damage from which a hex counts as bombed out.
constexpr int kBombedOut = 200;

bool Bomber(int u) {
  return U(u, UnitField::Nation) == CurNation && ClassOf(u) == kClassLevelBomber && OnTheMap(u) &&
         Alive(u);
}

class BomberTargets {
 public:
  // The reach flags: whether an enemy unit can reach or fire on each target objective.
  // They describe the enemy alone, so they are taken with no current unit.
  BomberTargets() : reached_(TargetObjCount + 1, 0) {
    const int16_t kept = CurUnit;
    CurUnit = 0;
    for (int i = 1; i <= TargetObjCount; ++i) {
      const int o = Objective(i);
      if (o == 0) continue;
      int flag = 0;
      FindEnemyReachingHex(Col(o), Row(o), flag);
      reached_[i] = flag;
    }
    CurUnit = kept;
  }

  // The target objective of the bomber, 0 when none.
  int Choose(int bomber) const {
    int best = U(bomber, UnitField::Fuel), target = 0;
    const bool enemyFighters =
        AIClassTotals2.InBounds(kClassFighter) && AIClassTotals2(kClassFighter) > 0;
    if (enemyFighters)
      Pass(bomber, best, target, true,
           [](int o) { return Terrain(Col(o), Row(o)) == kTerrainAirfield; });
    if (target == 0)
      Pass(bomber, best, target, true,
           [](int o) { return Terrain(Col(o), Row(o)) == kTerrainPort && Feature(o) >= 2; });
    if (target == 0) Pass(bomber, best, target, false, [](int o) { return Feature(o) >= 2; });
    return target;
  }

  static int Col(int o) { return Objectives(o, ObjectiveField::Col); }
  static int Row(int o) { return Objectives(o, ObjectiveField::Row); }

 private:
  static int Objective(int i) {
    if (!TargetObjList.InBounds(i)) return 0;
    const int o = TargetObjList(i);
    return o >= 1 && o <= ObjectiveCount ? o : 0;
  }
  static int Feature(int o) { return OnMap(Col(o), Row(o)) ? HexOwner(Col(o), Row(o), 1) : 0; }

  // A candidate: no enemy reaches it, strictly nearer than the best so far, the bomber
  // gets back from it, and it is not bombed out; returns its distance or -1.
  int Candidate(int bomber, int i, int best) const {
    const int o = Objective(i);
    if (o == 0 || reached_[i] != 0) return -1;
    const int d = DistanceTo(bomber, Col(o), Row(o));
    if (d >= best || AirRangeCheck(Col(o), Row(o), bomber) != 1) return -1;
    ReadBombDamage(Col(o), Row(o));
    return BombDamage < kBombedOut ? d : -1;
  }

  // One pass over the target objectives of a kind. With the air test an objective that
  // enemy air could reach is still taken when a roll of 1 to 10 beats the threat.
  template <typename Kind>
  void Pass(int bomber, int& best, int& target, bool airTest, Kind kind) const {
    for (int i = 1; i <= TargetObjCount; ++i) {
      const int o = Objective(i);
      if (o == 0 || !kind(o)) continue;
      const int d = Candidate(bomber, i, best);
      if (d < 0) continue;
      if (airTest) {
        int t = TestUnitAtHex(Col(o), Row(o), bomber, 8);
        const int r = static_cast<int>(platform::basic::Rnd() * 10 + 1);
        if (r > t) t = 0;
        if (t != 0) continue;
      }
      best = d;
      target = o;
    }
  }

  std::vector<int> reached_;
};

}  // namespace

void StrategicBombingPhase() {
  SetPhaseCaption("Strategic Bombing Phase");
  const BomberTargets targets;
  AIPhaseCode = kBombingPhase;
  const int last = UnitCount;
  for (int u = 1; u <= last; ++u) {
    CurUnit = Narrow(u);
    if (!Bomber(u) || U(u, UnitField::EntryTurn) >= TurnNumber || U(u, UnitField::Ammo) <= 0 ||
        !Unfired(u) || !Unmoved(u))
      continue;
    const bool damaged = U(u, UnitField::Strength) < U(u, UnitField::MaxStrength);
    if (damaged && NationProduction.InBounds(CurNation) && NationProduction(CurNation) != 0) {
      AIUnitOrders();
      continue;
    }
    const int target = targets.Choose(u);
    if (target == 0) continue;
    const int tc = BomberTargets::Col(target), tr = BomberTargets::Row(target);
    CurUnit = Narrow(u);
    if (StandsOn(u, tc, tr)) {
      AIAttackTarget();
      continue;
    }
    AIMoveUnitTo(u, tc, tr);
    if (StandsOn(u, tc, tr) && Alive(u) && Unfired(u)) {
      CurUnit = Narrow(u);
      int16_t kind = 0, unit = 0, value = 0;
      StrategicBombing(kind, unit, value);
    }
  }
  AIPhaseCode = 0;
}

}  // namespace game
