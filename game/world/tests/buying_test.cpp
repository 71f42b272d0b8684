#include "game/world/buying.h"

#include <gtest/gtest.h>

#include "game/opponent/opponent.h"
#include "game/world/options_state.h"
#include "game/world/purchase_lists.h"
#include "world_fixture.h"

namespace game {
namespace {

class Buying : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::MakeNations({1, 2});
    Prestige(1) = 1000;
    RedimUnitTables(0);
    NavalTransport = 0;
    AITurnRunning = 0;
    UpgradePricing = 0;
    TurnNumber = 1;
    EquipAvail.Redim(basic::Dim(0, FieldNumber(PurchaseColumn::Last)), basic::Dim(0, 3));
    EquipAvailName.Redim(basic::Dim(0, 3));
    EquipAvailCount = 3;
  }
  void Entry(int e, int cls, int price, int number, int fuel = 0) {
    EquipAvail(EquipmentField::Class, e) = static_cast<int16_t>(cls);
    EquipAvail(EquipmentField::Cost, e) = static_cast<int16_t>(price);
    EquipAvail(EquipmentField::MaxFuel, e) = static_cast<int16_t>(fuel);
    EquipAvail(PurchaseColumn::Equipment, e) = static_cast<int16_t>(number);
    EquipAvailName(e) = "Type " + std::to_string(number);
  }
};

TEST_F(Buying, PriceOfAUnitWithItsTransport) {
  Entry(1, kClassTank, 40, 11, 20);
  Entry(2, kClassGroundTransport, 10, 12, 50);
  SelectPurchaseType(1);
  SelectPurchaseTransport(2);
  EXPECT_EQ(NewUnitName, "Type 11             ");
  BuyChosenUnit();
  EXPECT_EQ(Prestige(1), 950);
  EXPECT_EQ(NewUnit(UnitField::OrganicTransport), 12);
  EXPECT_EQ(NewUnit(UnitField::Fuel), 50);  // the transport's larger fuel
  EXPECT_EQ(NewUnitPending, -1);
}

TEST_F(Buying, FortificationsAfterTheFirstTurnAreSmallAndCheap) {
  Entry(1, kClassFortification, 30, 13);
  ChosenTransport.Redim(basic::Dim(0, FieldNumber(PurchaseColumn::Last)));
  SelectPurchaseType(1);
  BuyChosenUnit();
  EXPECT_EQ(Prestige(1), 970);
  EXPECT_EQ(NewUnit(UnitField::Strength), 10);
  TurnNumber = 2;
  BuyChosenUnit();
  EXPECT_EQ(Prestige(1), 967);
  EXPECT_EQ(NewUnit(UnitField::Strength), 1);
}

TEST_F(Buying, TransportsUnderTheStandardRuleEnlargeThePool) {
  Entry(1, kClassAirTransport, 50, 14, 0);
  ChosenTransport.Redim(basic::Dim(0, FieldNumber(PurchaseColumn::Last)));
  SelectPurchaseType(1);
  NewUnitPending = 0;
  BuyChosenUnit();
  EXPECT_EQ(AirTransportAvailable(1), 1);
  EXPECT_EQ(SideAirTransport(1, TransportField::Equipment), 14);
  EXPECT_EQ(SideAirTransport(1, TransportField::MaxFuel), 200);
  EXPECT_EQ(NewUnitPending, 0);
}

TEST_F(Buying, ComputerUpgradesPayHalfFirst) {
  Entry(1, kClassTank, 45, 15);
  ChosenTransport.Redim(basic::Dim(0, FieldNumber(PurchaseColumn::Last)));
  SelectPurchaseType(1);
  AITurnRunning = -1;
  UpgradePricing = 1;
  BuyChosenUnit();
  EXPECT_EQ(Prestige(1), 1000 - 22);
  Entry(2, kClassSupply, 50, 16);
  UpgradePricing = 0;
  SelectPurchaseType(2);
  BuyChosenUnit();
  EXPECT_EQ(NewUnit(UnitField::Strength), 1);
  EXPECT_EQ(NewUnit(UnitField::MaxStrength), 1);
  EXPECT_EQ(Prestige(1), 1000 - 22 - 5);
  AITurnRunning = 0;
}

}  // namespace
}  // namespace game
