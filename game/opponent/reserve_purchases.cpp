// Purchases outside the standard step: re-equipping threatened artillery from the
// reserve, answering air attacks, the defend-stance purchase and the peacetime one.

#include <vector>

#include "game/combat/combat_records.h"
#include "game/opponent/ai_searches.h"
#include "game/opponent/opponent.h"
#include "game/opponent/air_naval_phases.h"
#include "game/opponent/attack_decisions.h"
#include "game/opponent/computer_state.h"
#include "game/opponent/computer_turn.h"
#include "game/opponent/ground_phases.h"
#include "game/opponent/move_decisions.h"
#include "game/opponent/unit_decisions.h"
#include "game/opponent/purchase_support.h"
#include "game/opponent/purchases.h"
#include "game/world/airfields.h"
#include "game/world/carriers.h"
#include "game/world/hex_geometry.h"
#include "game/world/options_state.h"
#include "game/world/threat_tests.h"

namespace game {

using namespace purchase;

namespace {

// Gives -1 off the map, so such a hex can still be compared without reading outside the table.
int Landmass(int c, int r) {
  return HexLandmass.InBounds(c, r) ? HexLandmass(c, r) : -1;
}

bool ArtilleryUnit(int u) {
  return UnitData(u, UnitField::Class) == kClassArtillery ||
         UnitTransport(u, FieldNumber(TransportField::Class)) == kClassArtillery;
}

// Buys a unit of the class at the objective's hex.
int BuyClassAtObjective(int cls, int o) {
  AIBuyClass = Wrap16(cls);
  return BuyAtHex(Obj(o, ObjectiveField::Col), Obj(o, ObjectiveField::Row));
}

}  // namespace

// Pools the reserve with the funds, re-equips artillery in threatened cities and ports, then
// splits the money again. With funds 80 and reserve 70, spending 50 leaves 100: 80 stay as funds
// and 20 return to the reserve. Spending 90 leaves 60 and an empty reserve.
void AIStrategicReserveBuy() {
  const int32_t funds = Funds();
  SetFunds(funds + Account(Reserves));
  SetAccount(Reserves, 0);
  if (Funds() >= 100 && Permission(kClassArtillery) != 1) {
    int16_t index = 0, equipment = 0, highest = 0, cost = 0;
    BestEquipmentForClass(index, kClassArtillery, equipment, highest, cost);
    // Half the price of the best equipment is enough to start the loop.
    if (index > 0 && Funds() >= cost / 2) {
      for (int u = 1; u <= UnitCount; ++u) {
        CurUnit = Wrap16(u);
        if (!ArtilleryUnit(u) || UnitData(u, UnitField::Nation) != CurNation) continue;
        if (UnitData(u, UnitField::Strength) <= 0 || UnitData(u, UnitField::MapPresence) < kOnMap)
          continue;
        if (UnitData(u, UnitField::Fired) != 0) continue;
        const int c = UnitData(u, UnitField::Col), r = UnitData(u, UnitField::Row);
        const int t = Terrain(c, r);
        if (Feature(c, r) == 0 || (t != kTerrainCity && t != kTerrainPort)) continue;
        if (EnemyNearDistance(c, r, 8) < 0) continue;
        if (UnitData(u, UnitField::Equipment) == equipment) continue;
        AIUpgradeUnit(u);
      }
    }
  }
  if (Funds() > funds) {
    SetAccount(Reserves, Funds() - funds);
    SetFunds(funds);
  }
}

// Answers the last recorded air attacker with one purchase at most: a fighter if there is an
// airfield or carrier to base it on, otherwise air defence. A record outside the unit table is
// reset to 0, which means no attacker.
void AIAirDefenseBuy() {
  int16_t& record = LastAirAttackerOf(CurNation);
  if (record > UnitCount || record < 0) record = 0;
  const bool airfields = OwnAirfieldList.InBounds(0) && OwnAirfieldList(0) > 0;
  const bool carriers = AlliedCarrierList.InBounds(0) && AlliedCarrierList(0) > 0;
  if (airfields || carriers) {
    if (ScenarioType == 2 && record > 0 && UnitData(record, UnitField::MapPresence) == -2) return;
    if (Listed(kClassFighter) && record > 0) {
      int obj = 0;
      FindNearestOwnObjective(UnitData(record, UnitField::Col), UnitData(record, UnitField::Row),
                              22, obj);
      // Cleared before buying, because the purchase may move the table under this reference. It
      // also stops the air-defence branch below, even when no objective was found.
      record = 0;
      if (obj >= 1 && obj <= ObjectiveCount) BuyClassAtObjective(kClassFighter, obj);
    }
  }
  // The purchase may have grown the table that holds the record: read it afresh.
  int16_t& again = LastAirAttackerOf(CurNation);
  if (again > 0 && again <= UnitCount && Listed(kClassAirDefense)) {
    int obj = 0;
    // The number is copied first, since the record is cleared before the attacker's position is
    // read.
    const int attacker = again;
    again = 0;
    FindNearestOwnObjective(UnitData(attacker, UnitField::Col), UnitData(attacker, UnitField::Row),
                            6, obj);
    if (obj >= 1 && obj <= ObjectiveCount) BuyClassAtObjective(kClassAirDefense, obj);
  }
}

// Chooses one main objective and strengthens it, by a purchase or by building up a division
// already there. The objective is returned even if nothing is bought, and 0 means none qualified.
// CurUnit and PurchaseMode are changed on the way and restored at the end, so no return may come
// in between.
void AIStrategicPurchase(int16_t& objective) {
  if (!StrategicComputer()) return;
  const int16_t savedUnit = CurUnit;
  const int16_t savedMode = PurchaseMode;
  objective = 0;
  int best = 0;
  for (int i = 1; i <= OwnObjCount; ++i) {
    const int o = OwnObjective(i);
    if (o == 0) continue;
    if (NewUnitPlacement == 1 && Obj(o, ObjectiveField::HomeNation) != NationHome(CurNation))
      continue;
    const int c = Obj(o, ObjectiveField::Col), r = Obj(o, ObjectiveField::Row);
    if (EnemyFireOn(c, r) >= 2) continue;
    if (HexNation(c, r) != CurNation || !IsMainObjective(c, r)) continue;
    int friendly = 0;
    const int surplus = EnemyCountNear(c, r, 12, 0, friendly) - friendly;
    // On a tie the earlier objective in the list stays chosen.
    if (surplus > best) {
      best = surplus;
      objective = Wrap16(o);
    }
  }
  if (objective > 0) {
    const int c = Obj(objective, ObjectiveField::Col), r = Obj(objective, ObjectiveField::Row);
    CurUnit = 0;
    // The probe row asks whether enemy aircraft could reach a soft unit there.
    UnitData(0, UnitField::TargetType) = kTargetSoft;
    // Row 0 serves as a scratch unit for the test below; a result other than 0 rules out buying
    // here.
    UnitData(0, UnitField::GroundDefence) = 10;
    if (TestUnitAtHex(c, r, 0, 4) == 0) {
      int last = 0;
      const bool enemyAir = StackHas(
          AirHead(c, r), [](int u) { return IsAtWar(UnitData(u, UnitField::Nation), CurNation); });
      // This purchase comes in addition to the ground one that follows, and is made only when no
      // own air defence is near.
      if (AirHead(c, r) != 0 && FriendlyNear(c, r, 1, kClassAirDefense, last) == 0 && enemyAir) {
        PurchaseMode = 0;
        BuyClassAtObjective(kClassAirDefense, objective);
      }
      int x = c, y = r, dist = -1, unit = 0;
      FindEnemyNearHex(x, y, dist, 1, unit);
      const bool onHex = dist == 0 && (unit < 1 || unit > UnitCount ||
                                       UnitData(unit, UnitField::TargetType) != kTargetNaval);
      // An enemy next to or on the hex calls for a front-line unit; a naval unit on the hex does
      // not count and leads to the artillery branches.
      if (dist == 1 || onHex) {
        const int cls =
            EnemyFireOn(c, r) >= 2 ? kClassTank : (Roll(2) == 1 ? kClassInfantry : kClassAntiTank);
        BuyClassAtObjective(cls, objective);
      } else if (FriendlyNear(c, r, 1, kClassArtillery, last) > 0 && IsUnit(last)) {
        CurUnit = Wrap16(last);
        BuildUpDivision(0);
      } else {
        PurchaseMode = 2;
        if (BuyClassAtObjective(kClassArtillery, objective) == kBuyPlaced && IsUnit(CurUnit))
          BuildUpDivision(0);
      }
    }
  }
  CurUnit = savedUnit;
  PurchaseMode = savedMode;
}

// Buys one artillery unit for the qualifying objective with the lowest score and builds a division
// around it. Funds of 11 or less end it at once.
void AIPeaceBuy(int) {
  if (Funds() <= 11) return;
  // Must lie above 999, the score without a target, or such objectives could not be chosen.
  int bestScore = 1000, best = 0;
  for (int i = 1; i <= OwnObjCount; ++i) {
    const int o = OwnObjective(i);
    if (o == 0) continue;
    const int c = Obj(o, ObjectiveField::Col), r = Obj(o, ObjectiveField::Row);
    const int t = Terrain(c, r);
    if (Obj(o, ObjectiveField::OwnerNation) != CurNation) continue;
    if (TurnNumber > 1 && Obj(o, ObjectiveField::HomeNation) != CurNation) continue;
    if (t != kTerrainCity && t != kTerrainPort) continue;
    if (!IsMainObjective(c, r) || Obj(o, ObjectiveField::TurnsHeld) < 3) continue;
    if (CurSide > 0 && InEnemyZone(c, r)) continue;
    CurUnit = 0;
    int last = 0;
    if (FriendlyNear(c, r, 1, kClassArtillery, last) > 0) continue;
    if (StackHas(SurfaceHead(c, r),
                 [](int u) { return UnitData(u, UnitField::Moved) == kMovedThisTurn; }))
      continue;
    // Without a target objective every candidate scores alike and the first wins.
    int d = 999;
    const int target = NearestFeaturedTarget(c, r);
    if (target > 0) {
      const int tc = Obj(target, ObjectiveField::Col), tr = Obj(target, ObjectiveField::Row);
      // Another landmass costs 25 extra, so a target 8 hexes away overseas scores 33 and loses to
      // one at 30 on the same land. An enemy 4 hexes from the target would lower that 33 to 4.
      d = HexDistance(c, r, tc, tr) + (Landmass(tc, tr) != Landmass(c, r) ? 25 : 0);
      const int e = EnemyNearDistance(tc, tr, 10);
      if (e > 0 && e < d) d = e;
    }
    if (d < bestScore) {
      bestScore = d;
      best = o;
    }
  }
  if (best == 0) return;
  PurchaseMode = 2;
  if (BuyClassAtObjective(kClassArtillery, best) == kBuyPlaced && IsUnit(CurUnit)) {
    // The new unit leads its own division, which is set before the build-up starts.
    UnitData(CurUnit, UnitField::DivisionLeader) = CurUnit;
    BuildUpDivision(0);
  }
}

}  // namespace game
