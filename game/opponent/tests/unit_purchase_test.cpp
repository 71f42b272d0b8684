// AIBuyUnitAt: every result code, the refund, placement by move mode and the stacking
// and side checks of every placement.

#include <gtest/gtest.h>

#include "game/opponent/tests/purchase_fixture.h"
#include "game/world/airfield_fields.h"

namespace game {
namespace {

using namespace testing;
using EF = EquipmentField;

class UnitPurchase : public PurchaseTest {
 protected:
  void SetUp() override {
    PurchaseTest::SetUp();
    infantry_ = AddOffer({0, 10, 1, kLeg, {{EF::SoftAttack, 3}}});
  }
  int infantry_ = 0;
};

TEST_F(UnitPurchase, ResultCodesAndFunds) {
  // A forced class missing from the list: -3 before anything else, even for a human.
  StrategicAI(1) = 0;
  AIBuyClass = kClassTank;
  EXPECT_EQ(BuyAt(kCentre), kBuyClassUnlisted);
  EXPECT_EQ(AIBuyClass, kClassTank);
  // The human strategic level buys nothing.
  AIBuyClass = 0;
  EXPECT_EQ(BuyAt(kCentre), kBuyRefused);
  StrategicAI(1) = 1;
  // A bombed-out hex: 200 refuses, 199 accepts.
  WriteBombDamage(4, 4, 200);
  EXPECT_EQ(BuyAt(kCentre), kBuyRefused);
  WriteBombDamage(4, 4, 199);
  AIBuyClass = 0;
  EXPECT_EQ(BuyAt(kCentre), kBuyPlaced);
  EXPECT_EQ(UnitHex(CurUnit), kCentre);
  EXPECT_EQ(Prestige(1), 990);
  EXPECT_EQ(AIBuyClass, -1);  // the forced class is consumed
  EXPECT_EQ(NewUnitPending, 0);
  // Funds of 1 refuse (0), funds of 2 with nothing affordable give -1.
  Prestige(1) = 1;
  EXPECT_EQ(BuyAt({1, 1}), kBuyRefused);
  Prestige(1) = 2;
  EXPECT_EQ(BuyAt({1, 1}), kBuyNothing);
  EXPECT_EQ(Prestige(1), 2);
}

TEST_F(UnitPurchase, NoHexRefundsThePrice) {
  // The hex and all six neighbours are taken by units of the side: -2, funds restored.
  PutUnit(1, 0, kCentre);
  for (int d = 1; d <= 6; ++d) PutUnit(1, 0, Step(kCentre, d));
  const int units = UnitCount;
  AIBuyClass = 0;
  EXPECT_EQ(BuyAt(kCentre), kBuyNoHex);
  EXPECT_EQ(Prestige(1), 1000);
  EXPECT_EQ(UnitCount, units);
  EXPECT_EQ(CurUnit, 0);
}

TEST_F(UnitPurchase, GroundUnitsGoBesideAnOccupiedHexAvoidingWater) {
  PutUnit(1, 0, kCentre);
  SetTerrain(Step(kCentre, 1), 2);  // the first free neighbour is a river
  AIBuyClass = 0;
  ASSERT_EQ(BuyAt(kCentre), kBuyPlaced);
  EXPECT_EQ(UnitHex(CurUnit), Step(kCentre, 2));
}

TEST_F(UnitPurchase, FortificationsNeverStandOnTheGivenHexOrInCities) {
  AddOffer({kClassFortification, 10, 0, kLeg});
  SetTerrain(Step(kCentre, 1), kTerrainCity);
  AIBuyClass = kClassFortification;
  ASSERT_EQ(BuyAt(kCentre), kBuyPlaced);
  EXPECT_EQ(UnitHex(CurUnit), Step(kCentre, 2));
}

TEST_F(UnitPurchase, AFortificationStandsOnlyWhereItsOwnMoveTableTakesIt) {
  // The fortification's tracked table refuses mountains: the first three neighbours
  // are passed by for the fourth; with mountains all round it is not bought at all.
  AddOffer({kClassFortification, 10, 0, kTracked});
  for (int d = 1; d <= 3; ++d) SetTerrain(Step(kCentre, d), 4);
  AIBuyClass = kClassFortification;
  ASSERT_EQ(BuyAt(kCentre), kBuyPlaced);
  EXPECT_EQ(UnitHex(CurUnit), Step(kCentre, 4));
  EXPECT_EQ(Prestige(1), 999);  // a tenth of the price after the first turn
  const Hex walled{2, 2};
  for (int d = 1; d <= 6; ++d) SetTerrain(Step(walled, d), 4);
  const int units = UnitCount;
  AIBuyClass = kClassFortification;
  EXPECT_EQ(BuyAt(walled), kBuyNoHex);
  EXPECT_EQ(Prestige(1), 999);
  EXPECT_EQ(UnitCount, units);
}

TEST_F(UnitPurchase, TwoEnemyGunsForceAFortification) {
  AddOffer({kClassFortification, 10, 0, kLeg});
  AddOffer({kClassTank, 10, 3, kLeg});
  for (int k = 0; k < 2; ++k) {
    const int gun = PutUnit(3, kClassArtillery, {8, 4 + k});
    UnitData(gun, UnitField::WeaponRange) = 5;
  }
  AIBuyClass = 0;
  ASSERT_EQ(BuyAt(kCentre), kBuyPlaced);
  EXPECT_EQ(UnitData(CurUnit, UnitField::Class), kClassFortification);
  // A forced tank stays a tank.
  AIBuyClass = kClassTank;
  ASSERT_EQ(BuyAt({2, 2}), kBuyPlaced);
  EXPECT_EQ(UnitData(CurUnit, UnitField::Class), kClassTank);
}

TEST_F(UnitPurchase, AircraftGoToAnOwnAirfieldOrAreNotBought) {
  AddOffer({kClassFighter, 30, 8, kAir, {{EF::AirAttack, 5}}});
  AIBuyClass = kClassFighter;
  ASSERT_EQ(BuyAt(kCentre), kBuyPlaced);  // no airfield on the map: Infantry is bought
  EXPECT_EQ(UnitData(CurUnit, UnitField::Class), 0);
  // An airfield of another nation is no base.
  AddAirfield({1, 1}, 2);
  SetOwner({1, 1}, 2);
  AIBuyClass = kClassFighter;
  EXPECT_EQ(BuyAt(kCentre), kBuyNothing);
  EXPECT_EQ(Prestige(1), 990);
  const int a = AddAirfield({7, 7}, 1);
  AirfieldTable(a, AirfieldField::Kind) = 3;
  SetOwner({7, 7}, 1);
  AIBuyClass = kClassFighter;
  ASSERT_EQ(BuyAt({6, 6}), kBuyPlaced);
  EXPECT_EQ(bought_, Hex(7, 7));  // the airfield's hex comes back
  EXPECT_EQ(UnitHex(CurUnit), Hex(7, 7));
  // The airfield's air stack is now taken: the next fighter goes beside it.
  AIBuyClass = kClassFighter;
  ASSERT_EQ(BuyAt({7, 7}), kBuyPlaced);
  EXPECT_EQ(HexDistance(7, 7, UnitData(CurUnit, UnitField::Col), UnitData(CurUnit, UnitField::Row)),
            1);
  EXPECT_EQ(Prestige(1), 930);
}

TEST_F(UnitPurchase, ShipsTakeAFreeSeaNeighbourAndNeverAnotherSidesStack) {
  Redraw({".........", ".........", ".........", "~~~......", "~~p......", "~~~......", ".........",
          ".........", "........."});
  AddAirfield({8, 8}, 1);
  AddOffer({kClassSubmarine, 40, 5, kNaval});
  AIBuyClass = kClassSubmarine;
  ASSERT_EQ(BuyAt({2, 4}), kBuyPlaced);
  EXPECT_EQ(HexLayers(UnitData(CurUnit, UnitField::Col), UnitData(CurUnit, UnitField::Row), 0),
            kTerrainSea);

  // A one-point ship goes on the port itself, but not into an enemy's stack there.
  NavalAirRules = 1;
  PutUnit(3, 0, {2, 4});
  AIBuyClass = kClassSubmarine;
  EXPECT_EQ(BuyAt({2, 4}), kBuyNoHex);
  EXPECT_EQ(Prestige(1), 960);
  // Nor does a ship ever stand on land.
  NavalAirRules = 0;
  AIBuyClass = kClassSubmarine;
  EXPECT_EQ(BuyAt({6, 6}), kBuyNoHex);
  EXPECT_EQ(Prestige(1), 960);
}

TEST_F(UnitPurchase, ArtilleryInAnEnemyZoneStaysOnlyWhereTheStackTakesIt) {
  AddOffer({kClassArtillery, 20, 1, kLeg, {{EF::SoftAttack, 6}, {EF::WeaponRange, 2}}});
  ZOCMap(0, 4, 4) = 1;
  const int own = PutUnit(1, 0, kCentre, kLeg, 4);
  AIBuyClass = kClassArtillery;
  ASSERT_EQ(BuyAt(kCentre), kBuyPlaced);
  EXPECT_EQ(UnitHex(CurUnit), kCentre);  // 4 + 10 within the limit of 15
  UnitData(own, UnitField::Strength) = 6;
  AIBuyClass = kClassArtillery;
  ASSERT_EQ(BuyAt(kCentre), kBuyPlaced);
  EXPECT_NE(UnitHex(CurUnit), kCentre);  // over the limit: beside it
}

TEST_F(UnitPurchase, ArtilleryStaysOnlyWhereEveryUnitOfTheStackIsAllied) {
  // Nation 1 is allied to 2, 2 to 4, and 1 is at war with 4 (4 stands on side 3).
  // Artillery bought in an enemy zone stays on its hex when the world test admits the
  // buying nation into the whole stack there and the stack has room, else goes beside.
  struct Case {
    const char* what;
    int buyer;
    std::vector<std::pair<int, int>> held;  // nation and strength on the hex, the last on top
    bool stays;
    bool partnersAllied = true;  // nations 1 and 2, both of side 1, allied
  };
  const Case cases[] = {
      {"an ally", 1, {{2, 2}}, true},
      {"an ally over the buyer's enemy", 1, {{4, 2}, {2, 2}}, false},
      {"an enemy", 1, {{3, 2}}, false},
      {"the ally's ally, for the ally", 2, {{4, 2}}, true},
      {"the ally's ally over its ally, for the ally", 2, {{1, 2}, {4, 2}}, true},
      {"a partner of the side not allied with the buyer", 1, {{2, 2}}, false, false},
      {"an ally with no room", 1, {{2, 6}}, false},
      {"an ally with room just enough", 1, {{2, 5}}, true},
  };
  for (const Case& k : cases) {
    Redraw(std::vector<std::string>(9, std::string(9, '.')));
    AddOffer({kClassArtillery, 20, 1, kLeg, {{EF::SoftAttack, 6}, {EF::WeaponRange, 2}}}, 2);
    AddOffer({kClassArtillery, 20, 1, kLeg, {{EF::SoftAttack, 6}, {EF::WeaponRange, 2}}});
    Allied(2, 4) = Allied(4, 2) = 1;
    AtWar(1, 4) = AtWar(4, 1) = 1;
    if (!k.partnersAllied) Allied(1, 2) = Allied(2, 1) = 0;
    ZOCMap(0, 4, 4) = 1;
    for (const auto& [nation, strength] : k.held) PutUnit(nation, 0, kCentre, kLeg, strength);
    CurNation = static_cast<int16_t>(k.buyer);
    CurSide = 1;
    Prestige(k.buyer) = 1000;
    AIBuyClass = kClassArtillery;
    ASSERT_EQ(BuyAt(kCentre), kBuyPlaced) << k.what;
    EXPECT_EQ(UnitData(CurUnit, UnitField::Nation), k.buyer) << k.what;
    EXPECT_EQ(UnitData(CurUnit, UnitField::Class), kClassArtillery) << k.what;
    if (k.stays) {
      EXPECT_EQ(UnitHex(CurUnit), kCentre) << k.what;
    } else {
      const Hex at = UnitHex(CurUnit);
      EXPECT_EQ(HexDistance(kCentre.first, kCentre.second, at.first, at.second), 1) << k.what;
      EXPECT_EQ(UnitData(CurUnit, UnitField::NextInStack), 0)
          << k.what << ": beside, on a hex of its own";
    }
  }
}

TEST_F(UnitPurchase, RolledClassesComeFromTheList) {
  // Whatever the roll, a class that is not listed becomes Infantry.
  for (int k = 0; k < 30; ++k) {
    Hex h{k % 9, (k / 9) * 2};
    if (BuyAt(h) == kBuyPlaced) {
      EXPECT_EQ(UnitData(CurUnit, UnitField::Class), 0);
    }
  }
}

TEST_F(UnitPurchase, RandomPurchasesKeepMoneyAndStacksSound) {
  AddOffer({kClassTank, 25, 3, kLeg});
  AddOffer({kClassArtillery, 20, 1, kLeg, {{EF::WeaponRange, 2}}});
  AddOffer({kClassFortification, 15, 0, kLeg});
  AddOffer({kClassSubmarine, 40, 5, kNaval});
  for (int seed = 1; seed <= 6; ++seed) {
    platform::basic::Randomize(static_cast<uint32_t>(seed));
    Redraw({"~~~......", "~~~......", "~~p......", ".........", ".........", ".........",
            ".........", ".........", "........."});
    AddAirfield({8, 8}, 1);
    for (int k = 0; k < 8; ++k) {
      Hex h{platform::basic::Roll(9) - 1, platform::basic::Roll(9) - 1};
      PutUnit(platform::basic::Roll(2) == 1 ? 1 : 3, 0, h, kLeg, platform::basic::Roll(8));
      ZOCMap(0, h.first, h.second) = 1;
    }
    Prestige(1) = 500;
    for (int k = 0; k < 25; ++k) {
      const int32_t before = Prestige(1);
      PurchaseMode = static_cast<int16_t>(platform::basic::Roll(3) - 1);
      AIBuyClass =
          static_cast<int16_t>(std::vector<int>{-1, 0, 1, 4, 7, 11}[platform::basic::Roll(6) - 1]);
      NavalAirRules = static_cast<int16_t>(platform::basic::Roll(2) - 1);
      const int result = BuyAt({platform::basic::Roll(9) - 1, platform::basic::Roll(9) - 1});
      if (result != kBuyPlaced) {
        EXPECT_EQ(Prestige(1), before);
        continue;
      }
      EXPECT_EQ(before - Prestige(1), PurchasePricePaid);
      // The new unit's stack: one side, within the limit.
      const int u = CurUnit;
      if (UnitData(u, UnitField::MoveMode) == kNaval) {
        const int t = HexLayers(UnitData(u, UnitField::Col), UnitData(u, UnitField::Row), 0);
        EXPECT_TRUE(t == kTerrainSea || t == kTerrainPort) << Name(UnitHex(u));
      }
      if (UnitData(u, UnitField::StackLayer) != kLayerSurface) continue;
      int total = 0;
      WalkStack(HexGroundUnit(UnitData(u, UnitField::Col), UnitData(u, UnitField::Row)),
                [&](int w) {
                  total += UnitData(w, UnitField::Strength);
                  EXPECT_EQ(UnitData(w, UnitField::Side), 1) << Name(UnitHex(u));
                  return true;
                });
      EXPECT_LE(total, 15) << Name(UnitHex(u));
    }
  }
}

}  // namespace
}  // namespace game

namespace game {
namespace {

using namespace testing;
using EF = EquipmentField;

class EngineerPurchase : public PurchaseTest {
 protected:
  // Equipment records 1..n of the set, the engineers with an engineer value.
  void WriteRecords() {
    DataSetFolder.clear();
    WriteEquipment(platform::files::InstallFolder(),
                   {{"Unused", {}},  // record 0
                    {"Rifles", {{EF::Class, 0}}},
                    {"Sappers", {{EF::Class, 0}, {EF::EngineerValue, 3}}},
                    {"Pioneer Guns", {{EF::Class, 3}, {EF::EngineerValue, 2}}}});
  }
  int Offer(int cls, int cost, int record) {
    const int e = AddOffer({cls, cost, 1, kLeg});
    EquipAvail(PurchaseColumn::Equipment, e) = static_cast<int16_t>(record);
    return e;
  }
};

TEST_F(EngineerPurchase, AnEngineerDearerThanTheFundsCostsNothing) {
  WriteRecords();
  Offer(0, 10, 1);
  Offer(kClassAntiTank, 30, 3);  // an engineer that the purchase step prices in full
  Prestige(1) = 20;
  PurchaseMode = 4;
  const int units = UnitCount;
  EXPECT_EQ(BuyAt(kCentre), kBuyNothing);
  EXPECT_EQ(Prestige(1), 20);
  EXPECT_EQ(UnitCount, units);
  EXPECT_EQ(NewUnit(UnitField::Equipment), 0);
}

TEST_F(EngineerPurchase, AnInfantryEngineerIsBoughtOnlyWithFundsForThePriceItIsCharged) {
  // Outside the half-size rule the purchase step charges an engineer in full: funds
  // above half its price but below the whole buy nothing, and leave no debt.
  WriteRecords();
  Offer(0, 10, 1);
  Offer(0, 30, 2);
  PurchaseMode = 4;
  Prestige(1) = 20;
  const int units = UnitCount;
  EXPECT_EQ(BuyAt(kCentre), kBuyNothing);
  EXPECT_EQ(Prestige(1), 20);
  EXPECT_EQ(UnitCount, units);
  PurchaseMode = 4;
  Prestige(1) = 31;
  ASSERT_EQ(BuyAt(kCentre), kBuyPlaced);
  EXPECT_EQ(UnitData(CurUnit, UnitField::Equipment), 2);
  EXPECT_EQ(UnitData(CurUnit, UnitField::MaxStrength), 10);
  EXPECT_EQ(Prestige(1), 1);
}

TEST_F(EngineerPurchase, AHalfSizeEngineerIsBoughtAtHalfPrice) {
  WriteRecords();
  Offer(0, 10, 1);
  const int sappers = Offer(0, 30, 2);
  HalfSizeUnits = 1;
  Prestige(1) = 20;
  PurchaseMode = 4;
  ASSERT_EQ(BuyAt(kCentre), kBuyPlaced);
  EXPECT_EQ(UnitData(CurUnit, UnitField::Equipment), 2);
  EXPECT_EQ(UnitData(CurUnit, UnitField::MaxStrength), 5);
  EXPECT_EQ(Prestige(1), 5);
  (void)sappers;
}

TEST_F(UnitPurchase, EnemyFireIsAvoidedAfterTheFirstTurnOnly) {
  const int gun = PutUnit(3, kClassArtillery, {4, 0});
  UnitData(gun, UnitField::WeaponRange) = 4;  // reaches the centre, not the south
  AIBuyClass = 0;
  ASSERT_EQ(BuyAt(kCentre), kBuyPlaced);
  EXPECT_NE(UnitHex(CurUnit), kCentre);
  EXPECT_GT(HexDistance(4, 0, UnitData(CurUnit, UnitField::Col), UnitData(CurUnit, UnitField::Row)),
            4);
  TurnNumber = 1;
  AIBuyClass = 0;
  ASSERT_EQ(BuyAt({3, 3}), kBuyPlaced);
  EXPECT_EQ(UnitHex(CurUnit), Hex(3, 3));
}

TEST_F(UnitPurchase, PlannedArtilleryAfterTheFirstTurnIsBoughtByBestValue) {
  AddOffer({kClassArtillery, 20, 1, kLeg, {{EF::SoftAttack, 1}, {EF::WeaponRange, 1}}});
  const int best =
      AddOffer({kClassArtillery, 20, 1, kLeg, {{EF::SoftAttack, 9}, {EF::WeaponRange, 2}}});
  PurchaseMode = 3;
  PlannedBuyEntry = static_cast<int16_t>(best - 1);  // the weaker gun
  AIBuyClass = kClassArtillery;
  ASSERT_EQ(BuyAt(kCentre), kBuyPlaced);
  EXPECT_EQ(PurchaseMode, 2);
  EXPECT_EQ(UnitData(CurUnit, UnitField::Equipment), 100 + best);
  EXPECT_EQ(AIBuyClass, kClassArtillery);
}

}  // namespace
}  // namespace game
