// The purchase steps at objectives: the standard step, the reserve, the defend-stance
// and peacetime purchases, the answer to air attacks, and the artillery purchase.

#include <gtest/gtest.h>

#include "game/combat/combat_records.h"
#include "game/opponent/tests/purchase_fixture.h"
#include "game/world/airfields.h"
#include "game/world/carriers.h"

namespace game {
namespace {

using namespace testing;
using EF = EquipmentField;

class ObjectiveBuys : public PurchaseTest {
 protected:
  void SetUp() override {
    PurchaseTest::SetUp();
    Redraw(std::vector<std::string>(12, std::string(12, '.')));
    infantry_ = AddOffer({0, 10, 1, kLeg, {{EF::SoftAttack, 3}}});
    artillery_ =
        AddOffer({kClassArtillery, 30, 1, kLeg, {{EF::SoftAttack, 6}, {EF::WeaponRange, 2}}});
    NationProduction.Redim(basic::Dim(0, NationCount));
    AIClassTotals2.Redim(basic::Dim(0, 19));
    AIClassTotals3.Redim(basic::Dim(0, 19));
    TurnNumber = 3;
  }
  // Units of the given class of CurNation standing within the distance of the hex.
  int OwnNear(Hex h, int cls, int distance = 1) {
    int n = 0;
    for (int u = 1; u <= UnitCount; ++u)
      if (UnitData(u, UnitField::Nation) == 1 && UnitData(u, UnitField::Class) == cls &&
          HexDistance(h.first, h.second, UnitData(u, UnitField::Col),
                      UnitData(u, UnitField::Row)) <= distance)
        ++n;
    return n;
  }
  int infantry_ = 0, artillery_ = 0;
};

TEST_F(ObjectiveBuys, GarrisonGoesToTheObjectiveNearestTheEnemyNeverMeasuredToTheCorner) {
  // (1,1) lies beside the corner hex (0,0) but far from the enemy; (8,6) has an enemy
  // 5 hexes away. With no target objective on the map the corner measures nothing.
  const int corner = AddObjective({1, 1}, 1, 1);
  const int front = AddObjective({8, 6}, 1, 1);
  PutUnit(3, 0, {8, 11});
  Prestige(1) = 15;
  BuyAndPlaceUnits(0);
  EXPECT_EQ(OwnNear({1, 1}, 0), 0);
  ASSERT_EQ(OwnNear({8, 6}, 0, 0), 1);
  const int u = HexGroundUnit(8, 6);
  EXPECT_EQ(UnitData(u, UnitField::TargetObjective), front);
  EXPECT_EQ(UnitData(u, UnitField::Orders), kOrdersGuard);
  EXPECT_EQ(Prestige(1), 5);
  EXPECT_EQ(PurchaseMode, 0);
  (void)corner;
}

TEST_F(ObjectiveBuys, FirstTurnOnlyConsidersObjectivesWithinEight) {
  AddObjective({2, 2}, 1, 1);
  PutUnit(3, 0, {2, 11});  // 9 hexes away
  TurnNumber = 1;
  BuyAndPlaceUnits(0);
  EXPECT_EQ(Prestige(1), 1000);
  TurnNumber = 2;  // bound 16
  BuyAndPlaceUnits(0);
  EXPECT_EQ(Prestige(1), 990);
}

TEST_F(ObjectiveBuys, ReserveFundsThePurchaseAndKeepsWhatIsLeft) {
  AddObjective({8, 6}, 1, 1);
  PutUnit(3, 0, {8, 11});
  Prestige(1) = 50;
  Reserves(1) = 80;
  AIPurchaseWithReserve();  // one garrison of 10
  EXPECT_EQ(Prestige(1), 50);
  EXPECT_EQ(Reserves(1), 70);
  // A dearer garrison eats into the funds: the reserve is spent.
  EquipAvail(EF::Cost, infantry_) = 100;
  AddObjective({2, 9}, 1, 1);
  Prestige(1) = 50;
  Reserves(1) = 80;
  AIPurchaseWithReserve();
  EXPECT_EQ(Prestige(1), 30);
  EXPECT_EQ(Reserves(1), 0);
}

TEST_F(ObjectiveBuys, PeaceBuyNeedsMoreThanElevenAndPicksACityOrPort) {
  const int town = AddObjective({5, 5}, 2, 1);
  SetTerrain({5, 5}, kTerrainCity);
  Prestige(1) = 11;
  AIPeaceBuy(0);
  EXPECT_EQ(Prestige(1), 11);
  Prestige(1) = 100;
  AIPeaceBuy(0);
  // The artillery (30) leads a division of its own, which is filled at once: posture 5
  // asks for an infantry (10) and a tank, and no tank is on the list.
  EXPECT_EQ(Prestige(1), 60);
  ASSERT_EQ(OwnNear({5, 5}, kClassArtillery), 1);
  EXPECT_EQ(PurchaseMode, 2);
  int gun = 0, rifles = 0;
  for (int u = 1; u <= UnitCount; ++u) {
    if (UnitData(u, UnitField::Class) == kClassArtillery) gun = u;
    if (UnitData(u, UnitField::Class) == kClassInfantry) rifles = u;
  }
  ASSERT_GT(rifles, 0);
  EXPECT_EQ(UnitData(gun, UnitField::DivisionLeader), gun);
  EXPECT_EQ(UnitData(rifles, UnitField::DivisionLeader), gun);
  (void)town;
}

TEST_F(ObjectiveBuys, DefendStanceNeedsAnEnemySurplus) {
  AddObjective({5, 5}, 2, 1);
  PutUnit(1, 0, {5, 6});
  PutUnit(3, 0, {5, 9});
  int16_t objective = 99;
  AIStrategicPurchase(objective);
  EXPECT_EQ(objective, 0);  // one against one: no surplus
  EXPECT_EQ(Prestige(1), 1000);
  PutUnit(3, 0, {6, 9});
  CurUnit = 7;
  AIStrategicPurchase(objective);
  EXPECT_EQ(objective, 1);
  EXPECT_EQ(CurUnit, 7);
  EXPECT_EQ(OwnNear({5, 5}, kClassArtillery), 1);
  // A human strategic level leaves even the objective untouched.
  StrategicAI(1) = 0;
  objective = 99;
  AIStrategicPurchase(objective);
  EXPECT_EQ(objective, 99);
}

TEST_F(ObjectiveBuys, AirAttacksAreAnsweredOnce) {
  AddOffer({kClassAirDefense, 20, 1, kLeg, {{EF::AirAttack, 5}}});
  AddObjective({5, 5}, 2, 1);
  SetTerrain({5, 5}, kTerrainCity);
  OwnAirfieldList.Redim(basic::Dim(0, 0));
  AlliedCarrierList.Redim(basic::Dim(0, 0));
  LastAirAttackerOf(1) = static_cast<int16_t>(UnitCount + 5);  // past the table: dropped
  AIAirDefenseBuy();
  EXPECT_EQ(LastAirAttackerOf(1), 0);
  EXPECT_EQ(Prestige(1), 1000);
  const int raider = PutAircraft(3, kClassTacticalBomber, {6, 6});
  LastAirAttackerOf(1) = static_cast<int16_t>(raider);
  AIAirDefenseBuy();
  EXPECT_EQ(LastAirAttackerOf(1), 0);
  EXPECT_EQ(OwnNear({5, 5}, kClassAirDefense), 1);
  EXPECT_EQ(Prestige(1), 980);
}

TEST_F(ObjectiveBuys, ReserveUpgradesOnlyThreatenedArtilleryInCities) {
  const int better =
      AddOffer({kClassArtillery, 60, 2, kLeg, {{EF::SoftAttack, 40}, {EF::WeaponRange, 3}}});
  AddObjective({5, 5}, 2, 1);
  SetTerrain({5, 5}, kTerrainCity);
  const int gun = PutUnit(1, kClassArtillery, {5, 5});
  UnitData(gun, UnitField::Equipment) = static_cast<int16_t>(100 + artillery_);
  const int far = PutUnit(1, kClassArtillery, {0, 0});
  UnitData(far, UnitField::Equipment) = static_cast<int16_t>(100 + artillery_);
  PutUnit(3, 0, {5, 9});
  Prestige(1) = 40;
  Reserves(1) = 100;
  AIStrategicReserveBuy();
  EXPECT_EQ(UnitData(gun, UnitField::Equipment), 100 + better);
  EXPECT_EQ(UnitData(far, UnitField::Equipment), 100 + artillery_);
  EXPECT_EQ(Prestige(1) + Reserves(1), 110);  // half of 60 paid
  EXPECT_EQ(Prestige(1), 40);
}

TEST_F(ObjectiveBuys, ArtilleryGoesNearestTheEnemyAndOnlyAbovePrice) {
  AddObjective({2, 2}, 2, 1);
  AddObjective({8, 5}, 2, 1);
  Link(2, 2, 1);
  Link(8, 5, 1);  // artillery needs the road net
  PutUnit(3, 0, {8, 10});
  // The guard price is one artillery unit (no air defence listed): funds equal to it
  // buy nothing, even with the reserve added.
  Prestige(1) = 10;
  Reserves(1) = 20;
  BuyArtillery();
  EXPECT_EQ(Prestige(1), 30);
  EXPECT_EQ(Reserves(1), 0);
  EXPECT_EQ(OwnNear({8, 5}, kClassArtillery), 0);
  Prestige(1) = 100;
  const int before = UnitCount;
  BuyArtillery();
  // Nearest the enemy first, then the next objective while the money lasts.
  ASSERT_EQ(UnitCount, before + 2);
  EXPECT_LE(
      HexDistance(8, 5, UnitData(before + 1, UnitField::Col), UnitData(before + 1, UnitField::Row)),
      1);
  EXPECT_LE(
      HexDistance(2, 2, UnitData(before + 2, UnitField::Col), UnitData(before + 2, UnitField::Row)),
      1);
  EXPECT_EQ(UnitData(before + 1, UnitField::DivisionLeader), before + 1);
  EXPECT_EQ(Prestige(1), 40);
  EXPECT_EQ(GuardUnitsPrice, 30);
}

TEST_F(ObjectiveBuys, GuardsGoToThreatenedObjectivesWhileMoneyLasts) {
  ProductionRate(1) = 1.0f;
  AddObjective({5, 5}, 2, 1);
  PutUnit(3, 0, {5, 8});
  Prestige(1) = 29;  // below the guard price
  GuardCities();
  EXPECT_EQ(Prestige(1), 29);
  EXPECT_EQ(PhaseCaption(), "-");
  Prestige(1) = 70;
  AIPhaseCode = 3;
  GuardCities();
  EXPECT_EQ(OwnNear({5, 5}, kClassArtillery), 1);
  EXPECT_EQ(Prestige(1), 40);
  EXPECT_EQ(AIPhaseCode, 3);
  EXPECT_EQ(TransportChoice, -1);
}

TEST_F(ObjectiveBuys, GarrisonsOnlyUnderThePartisanRule) {
  AddObjective({5, 5}, 2, 1, 3);  // conquered from nation 3
  AddObjective({1, 1}, 2, 1);
  SetTerrain({1, 1}, kTerrainCity);
  Partisans = 0;
  GarrisonConquered();
  EXPECT_EQ(Prestige(1), 1000);
  EXPECT_EQ(PhaseCaption(), "-");
}

}  // namespace
}  // namespace game

namespace game {
namespace {

using namespace testing;
using EF = EquipmentField;

// One objective at (2, 2) on the road net, one enemy infantry unit: what each step buys
// there by funds, posture and the distance of the enemy.
struct StepCase {
  const char* name;
  int step;  // 0, 1, 4: BuyAndPlaceUnits kind; 9: BuyArtillery
  int posture;
  int funds;
  Hex enemy;
  int expectClass;  // -1 nothing bought
  int expectFunds;
};

class StepTable : public ObjectiveBuys {};

TEST_F(StepTable, UnitsBoughtBySituation) {
  const StepCase cases[] = {
      {"garrison", 0, 5, 100, {2, 7}, kClassInfantry, 90},
      {"garrison unaffordable", 0, 5, 9, {2, 7}, -1, 9},
      {"tank at the front", 1, 5, 100, {2, 7}, kClassTank, 60},
      {"artillery division", 4, 5, 100, {2, 7}, kClassArtillery, 70},
      {"guns near the enemy", 9, 5, 100, {2, 7}, kClassArtillery, 70},
      {"defensive posture, enemy far",
       9,
       7,
       100,
       {10, 11},
       kClassFortification,
       99},  // a tenth after turn 1
      {"normal posture, enemy far", 9, 5, 100, {10, 11}, kClassArtillery, 70},
  };
  bool first = true;
  for (const StepCase& c : cases) {
    SCOPED_TRACE(c.name);
    if (!first) {
      TearDown();
      SetUp();
    }
    first = false;
    AddOffer({kClassTank, 40, 4, kLeg, {{EF::HardAttack, 6}}});
    AddOffer({kClassFortification, 15, 0, kLeg});
    AddObjective({2, 2}, 2, 1);
    Link(2, 2, 1);
    PutUnit(3, 0, c.enemy);
    AIPosture = static_cast<int16_t>(c.posture);
    Prestige(1) = c.funds;
    const int before = UnitCount;
    if (c.step == 9) {
      BuyArtillery();
    } else {
      BuyAndPlaceUnits(c.step);
    }
    if (c.expectClass < 0) {
      EXPECT_EQ(UnitCount, before);
    } else {
      ASSERT_EQ(UnitCount, before + 1);
      EXPECT_EQ(UnitData(UnitCount, UnitField::Class), c.expectClass);
      EXPECT_LE(HexDistance(2, 2, UnitData(UnitCount, UnitField::Col),
                            UnitData(UnitCount, UnitField::Row)),
                1);
    }
    EXPECT_EQ(Prestige(1), c.expectFunds);
  }
}

}  // namespace
}  // namespace game
