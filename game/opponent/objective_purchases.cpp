// The standard purchase step at the nation's own objectives: rank the objectives by how
// near they lie to the enemy and buy one unit at the best, pass after pass; and the
// same on the funds plus the reserve.

#include <algorithm>
#include <vector>

#include "game/opponent/ai_searches.h"
#include "game/opponent/opponent.h"
#include "game/opponent/air_naval_phases.h"
#include "game/opponent/attack_decisions.h"
#include "game/opponent/computer_state.h"
#include "game/opponent/computer_turn.h"
#include "game/opponent/ground_phases.h"
#include "game/opponent/move_decisions.h"
#include "game/opponent/purchase_support.h"
#include "game/opponent/purchases.h"
#include "game/opponent/unit_decisions.h"
#include "game/world/engine.h"
#include "game/world/hex_geometry.h"
#include "game/world/options_state.h"
#include "game/world/work_files.h"

namespace game {

using namespace purchase;

namespace {

// Selects equipment for a class, then scores the nation's objectives again in every pass and buys
// at the lowest front distance. Two exclusion tests and the scoring feed a table of marks that
// lasts for the whole call, so an objective once dropped or bought at does not return.
// PurchaseMode, AIBuyClass and PlannedBuyEntry carry the order to BuyAtHex, and CurUnit is read
// afterwards as the bought unit. PurchaseMode is restored before returning.
int Landmass(int c, int r) {
  return HexLandmass.InBounds(c, r) ? HexLandmass(c, r) : -1;
}

// The exclusions of the objective that hold for the whole call.
bool ExcludedForCall(int o) {
  const int c = Obj(o, ObjectiveField::Col), r = Obj(o, ObjectiveField::Row);
  if (Obj(o, ObjectiveField::OwnerNation) != CurNation) return true;
  // Under placement rule 1 the objective must belong to the same home nation as the current
  // nation.
  if (NewUnitPlacement == 1 && Obj(o, ObjectiveField::HomeNation) != NationHome(CurNation))
    return true;
  ReadBombDamage(c, r);
  if (BombDamage > 199) return true;
  return Terrain(c, r) == kTerrainAirfield;
}

// The tests of one pass; true when the objective drops out.
bool ExcludedInPass(int o, int kind) {
  const int c = Obj(o, ObjectiveField::Col), r = Obj(o, ObjectiveField::Row);
  if (kind == 0 && SurfaceHead(c, r) != 0) return true;
  if (Obj(o, ObjectiveField::TurnsHeld) < 3) return true;
  const bool main = IsMainObjective(c, r);
  if (kind == 4 && (NationProduction(CurNation) < 150 || TurnNumber > 1)) {
    // An objective that is not a main one survives only a roll above 5. Because the caller marks
    // what drops out, a failed roll is final for the call.
    if (Roll(6) <= 5 && !main) return true;
  }
  if (kind == 0 && TurnNumber > 1 && !InEnemyZone(c, r) && Terrain(c, r) != kTerrainPort) {
    int x = c, y = r, aux = 0, found = 0;
    SearchHexRings(x, y, 1, 7, aux, found);
    if (found > 0) return true;
  }
  if (kind == 4 && AIPosture != 7) {
    if (CurSide > 0 && Funds() < 0 && InEnemyZone(c, r)) return true;
    int last = 0;
    if (FriendlyNear(c, r, 1, kClassArtillery, last) > 0 && IsUnit(last) &&
        UnitData(last, UnitField::Orders) != kOrdersGuard)
      return true;
  }
  int friendly = 0;
  // This count must find no enemy, while kinds 0 and 1 away from a port must find some in the next
  // one: close to the front, but not under its nose.
  if (EnemyCountNear(c, r, 3, 2, friendly) > 0) return true;
  if ((kind == 0 || kind == 1) && Terrain(c, r) != kTerrainPort &&
      EnemyCountNear(c, r, 24, 0, friendly) == 0)
    return true;
  return false;
}

// How near the objective lies to the enemy: its distance to the nearest featured target
// objective, or to enemy troops nearer than that.
int FrontDistance(int o, int kind) {
  const int c = Obj(o, ObjectiveField::Col), r = Obj(o, ObjectiveField::Row);
  const int t = NearestFeaturedTarget(c, r);
  // Without a target objective only enemy troops nearby measure the front.
  int d = 1000;
  if (t > 0) d = HexDistance(c, r, Obj(t, ObjectiveField::Col), Obj(t, ObjectiveField::Row));
  // The troop search is held between 8 and 10: a target at 5 gives 8, one at 9 gives 9, and none
  // at all gives 10.
  const int e = EnemyNearDistance(c, r, std::clamp(d, 8, 10));
  if (e > 0 && e < d) d = e;
  if (kind == 4) {
    if (t > 0 &&
        Landmass(Obj(t, ObjectiveField::Col), Obj(t, ObjectiveField::Row)) != Landmass(c, r))
      d += 25;
    if (!IsMainObjective(c, r)) d += 10;
  }
  return d;
}

}  // namespace

void BuyAndPlaceUnits(int kind) {
  if (OwnObjCount <= 0) return;
  // Indexed by objective number, hence the extra slot. isMarked reports numbers outside the table
  // as marked, so they are skipped.
  std::vector<char> marked(static_cast<size_t>(std::max<int>(ObjectiveCount, 0)) + 1, 0);
  const int32_t funds = Funds();
  platform::basic::Randomize();
  const int16_t savedMode = PurchaseMode;
  int16_t entry = 0, cost = 0, equipment = 0, highest = 0;
  if (PurchaseMode == 0) {
    CheapestAllowedEquipment(kind, entry, cost);
  } else {
    BestEquipmentForClass(entry, kind, equipment, highest, cost);
  }
  if (funds < cost) {
    PurchaseMode = savedMode;
    return;
  }
  auto mark = [&](int o) {
    if (o >= 0 && o < static_cast<int>(marked.size())) marked[o] = 1;
  };
  auto isMarked = [&](int o) {
    return o < 0 || o >= static_cast<int>(marked.size()) || marked[o] != 0;
  };

  int result = 1;
  // Each pass buys at one objective and marks it, so the passes end with the list.
  for (int pass = 0; result > 0 && pass <= OwnObjCount; ++pass) {
    // The reach grows with the turn: 8 on turn 1, 16 on turn 2 and 24 from turn 3. A distance must
    // be strictly below it, and it shrinks to the best found so far.
    int bound = std::min(8 * TurnNumber, 24);
    int best = 0;
    for (int i = 1; i <= OwnObjCount; ++i) {
      const int o = OwnObjective(i);
      if (!isMarked(o) && ExcludedForCall(o)) mark(o);
    }
    for (int i = 1; i <= OwnObjCount; ++i) {
      const int o = OwnObjective(i);
      if (isMarked(o)) continue;
      if (ExcludedInPass(o, kind)) {
        mark(o);
        continue;
      }
      const int d = FrontDistance(o, kind);
      if (TurnNumber == 1 && d > 12) {
        mark(o);
      } else if (d < bound) {
        bound = d;
        best = o;
      }
    }
    if (best == 0) break;
    const int c = Obj(best, ObjectiveField::Col), r = Obj(best, ObjectiveField::Row);
    if (kind == 0) {
      PurchaseMode = 3;
      AIBuyClass = Wrap16(kind);
      PlannedBuyEntry = entry;
      result = BuyAtHex(c, r);
      if (result > 0 && IsUnit(CurUnit)) {
        UnitData(CurUnit, UnitField::TargetObjective) = Wrap16(best);
        UnitData(CurUnit, UnitField::Orders) = kOrdersGuard;
      }
    } else if (kind == 4) {
      int16_t ready = 0;
      // The search stops at the first unmoved unit of the nation, which acts before the purchase
      // at this hex.
      StackHas(SurfaceHead(c, r), [&](int u) {
        if (UnitData(u, UnitField::Nation) == CurNation && UnitData(u, UnitField::Moved) == 0)
          ready = Wrap16(u);
        return ready != 0;
      });
      if (ready != 0 && Funds() > 0) {
        CurUnit = ready;
        AIUnitAttackOrAdvance(ready);
      }
      PurchaseMode = 2;
      AIBuyClass = kClassArtillery;
      result = BuyAtHex(c, r);
      if (result == kBuyPlaced && IsUnit(CurUnit)) {
        UnitData(CurUnit, UnitField::DivisionLeader) = CurUnit;
        FormDivision();
        BuildUpDivision(0);
      }
      // Finding no free hex must not end the call, so the result is set positive and the next pass
      // tries another objective.
      if (result == kBuyNoHex) result = 1;
    } else {
      PurchaseMode = 2;
      AIBuyClass = kClassTank;
      result = BuyAtHex(c, r);
    }
    mark(best);
    if (kind == 1 && TurnNumber == 1 && Funds() < 200) break;
  }
  PurchaseMode = savedMode;
}

void AIPurchaseWithReserve() {
  const int16_t savedMode = PurchaseMode;
  const int32_t funds = Funds();
  SetFunds(funds + Account(Reserves));
  SetAccount(Reserves, 0);
  BuyAndPlaceUnits(0);
  // What is left beyond the original funds returns to the reserve, so the reserve is spent first.
  // With funds 300 and reserve 200, spending 150 leaves 350: 50 goes back and 300 stays. Spending
  // 400 leaves funds 100 and an empty reserve.
  if (Funds() > funds) {
    SetAccount(Reserves, Funds() - funds);
    SetFunds(funds);
  }
  PurchaseMode = savedMode;
}

}  // namespace game
