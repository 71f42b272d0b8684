// The artillery purchase of a turn at war: artillery divisions on the main objectives
// nearest the enemy, nearest first; under a defensive posture a fortification where the
// enemy is still far.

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
#include "game/world/hex_geometry.h"
#include "game/world/map_predicates.h"
#include "game/world/options_state.h"

namespace game {

using namespace purchase;

namespace {

// Distance to the nearest enemy soft or hard target within 25 hexes, -1 when none.
int EnemyTroopsDistance(int c, int r) {
  int x = c, y = r, dist = -1;
  FindNearestEnemySoftTarget(x, y, dist, 25);
  return dist;
}

// Looks at the six neighbours and stops at the first that is on the map, holds no ground unit and
// is neither sea, city nor port.
bool FreeLandNeighbour(int c, int r) {
  for (int d = 1; d <= 6; ++d) {
    // Each direction starts from a fresh copy of the centre, because HexStep changes the
    // coordinates it is given.
    int nc = c, nr = r;
    HexStep(nc, nr, d);
    if (!OnMap(nc, nr) || HexGroundUnit(nc, nr) != 0) continue;
    const int t = HexLayers(nc, nr, 0);
    if (t != kTerrainSea && t != kTerrainCity && t != kTerrainPort) return true;
  }
  return false;
}

}  // namespace

void BuyArtillery() {
  if (OwnObjCount <= 0) return;
  std::vector<char> marked(static_cast<size_t>(std::max<int>(ObjectiveCount, 0)) + 1, 0);
  // Numbers outside the table count as marked, so the loops below skip them before they read or
  // write marked[o].
  auto isMarked = [&](int o) {
    return o <= 0 || o >= static_cast<int>(marked.size()) || marked[o] != 0;
  };
  platform::basic::Randomize();
  const int16_t savedMode = PurchaseMode;
  int16_t adIndex = 0, airDefence = 0, index = 0, equipment = 0, highest = 0, artillery = 0;
  CheapestAllowedEquipment(kClassAirDefense, adIndex, airDefence);
  BestEquipmentForClass(index, kClassArtillery, equipment, highest, artillery);
  GuardUnitsPrice = Wrap16(airDefence + artillery);
  // When funds fall short, the whole reserve moves over: with a price of 300, funds of 200 and
  // reserves of 150, funds become 350 and reserves 0.
  if (Funds() < GuardUnitsPrice) {
    SetFunds(Funds() + Account(Reserves));
    SetAccount(Reserves, 0);
  }
  if (Funds() <= GuardUnitsPrice) {
    PurchaseMode = savedMode;
    return;
  }
  int result = 1;
  // Each pass serves one objective and marks it, so the loop ends when none is left or a purchase
  // returns 0 or less.
  for (int pass = 0; result > 0 && pass <= OwnObjCount; ++pass) {
    // The bound is strict: an objective 24 or 25 hexes away is measured but not chosen. At equal
    // distances the earlier one in the list wins.
    int bound = 24, best = 0;
    for (int i = 1; i <= OwnObjCount; ++i) {
      const int o = OwnObjective(i);
      if (isMarked(o)) continue;
      const int c = Obj(o, ObjectiveField::Col), r = Obj(o, ObjectiveField::Row);
      if (Obj(o, ObjectiveField::OwnerNation) != CurNation ||
          (NewUnitPlacement == 1 && Obj(o, ObjectiveField::HomeNation) != NationHome(CurNation)) ||
          HexRoadAccess(c, r) == 0 || Obj(o, ObjectiveField::TurnsHeld) < 3 ||
          Terrain(c, r) == kTerrainAirfield || !IsMainObjective(c, r))
        marked[o] = 1;
    }
    for (int i = 1; i <= OwnObjCount; ++i) {
      const int o = OwnObjective(i);
      if (isMarked(o)) continue;
      const int c = Obj(o, ObjectiveField::Col), r = Obj(o, ObjectiveField::Row);
      int d = EnemyTroopsDistance(c, r);
      // Without enemy troops in range, the distance to a primary objective ranks this one instead.
      if (d < 0) {
        int x = c, y = r;
        NearestPrimaryObjective(x, y, d, 25);
      }
      const bool guns = StackHas(SurfaceHead(c, r), [](int u) {
        return UnitData(u, UnitField::Class) == kClassArtillery;
      });
      if (d < 0 || guns) {
        marked[o] = 1;
        continue;
      }
      // On the first turn only objectives within 12 hexes qualify, which also rules out a
      // fortification then, since that needs more than 12.
      if (TurnNumber == 1 && d > 12) {
        marked[o] = 1;
      } else if (d < bound) {
        bound = d;
        best = o;
      }
    }
    if (best == 0) break;
    const int c = Obj(best, ObjectiveField::Col), r = Obj(best, ObjectiveField::Row);
    // Measured to troops only. An objective ranked by its distance to a primary objective gives -1
    // here and so gets artillery, not a fortification.
    const int e = EnemyTroopsDistance(c, r);
    int16_t fortIndex = 0, fortCost = 0;
    CheapestAllowedEquipment(kClassFortification, fortIndex, fortCost);
    const bool fortify = e > 12 && AIPosture >= 7 && FreeLandNeighbour(c, r) &&
                         Funds() + Account(Reserves) >= fortCost;
    if (fortify) {
      // Only the shortfall leaves the reserves: cost 120, funds 100 and reserves 50 leave funds
      // 120 and reserves 30.
      if (Funds() < fortCost) {
        const int32_t missing = fortCost - Funds();
        SetAccount(Reserves, Account(Reserves) - missing);
        SetFunds(Funds() + missing);
      }
      PurchaseMode = Roll(6) >= 3 ? 1 : 0;
      AIBuyClass = kClassFortification;
      result = BuyAtHex(c, r);
    } else {
      // Phase 4 makes AIUnitAttackOrAdvance look for a firing position next to the enemy. The unit
      // on the objective acts before the purchase, so it may have left the hex by then.
      AIPhaseCode = 4;
      const int head = SurfaceHead(c, r);
      if (head != 0 && UnitData(head, UnitField::Nation) == CurNation &&
          UnitData(head, UnitField::MoveRate) > 0 && UnitData(head, UnitField::Moved) == 0 &&
          Funds() > airDefence) {
        int16_t unit = Wrap16(head);
        CurUnit = unit;
        AIUnitAttackOrAdvance(unit);
      }
      AIPhaseCode = 0;
      PurchaseMode = 2;
      AIBuyClass = kClassArtillery;
      result = BuyAtHex(c, r);
      if (result == kBuyPlaced && IsUnit(CurUnit)) {
        // The new unit leads its own division; this is set before the division is formed and built
        // up.
        UnitData(CurUnit, UnitField::DivisionLeader) = CurUnit;
        FormDivision();
        BuildUpDivision(0);
      }
      // A lack of room here must not end the loop, so the next objective still gets its try.
      if (result == kBuyNoHex) result = 1;
    }
    marked[best] = 1;
  }
  PurchaseMode = savedMode;
}

}  // namespace game
