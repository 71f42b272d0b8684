#include "game/world/buying.h"

#include <gtest/gtest.h>

#include "game/commands/waiting_command.h"
#include "game/opponent/opponent.h"
#include "game/world/engine.h"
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
    CurSide = 1;
    CurNation = 1;
    ForgetWaitingCommands();
    EquipAvail.Redim(basic::Dim(0, FieldNumber(PurchaseColumn::Last)), basic::Dim(0, 3));
    EquipAvailName.Redim(basic::Dim(0, 3));
    EquipAvailCount = 3;
  }
  // A bought unit left waiting is no later test's.
  void TearDown() override { ForgetWaitingCommands(); }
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
  FinishWaitingCommand(WaitingKind::Purchase);  // the first one is placed
  TurnNumber = 2;
  BuyChosenUnit();
  EXPECT_EQ(Prestige(1), 967);
  EXPECT_EQ(NewUnit(UnitField::Strength), 1);
}

TEST_F(Buying, TransportsUnderTheStandardRuleEnlargeThePool) {
  Entry(1, kClassAirTransport, 50, 14, 0);
  ChosenTransport.Redim(basic::Dim(0, FieldNumber(PurchaseColumn::Last)));
  SelectPurchaseType(1);
  BuyChosenUnit();
  EXPECT_EQ(AirTransportAvailable(1), 1);
  EXPECT_EQ(SideAirTransport(1, TransportField::Equipment), 14);
  EXPECT_EQ(SideAirTransport(1, TransportField::MaxFuel), 200);
  EXPECT_EQ(NewUnitPending, 0);
}

// A person's unit still waiting for its placement when the next is bought is given
// back first: its price returns, and only the new one is charged and waits.
TEST_F(Buying, ABoughtUnitStillWaitingIsGivenBackByTheNextPurchase) {
  Entry(1, kClassTank, 40, 11);
  Entry(2, kClassInfantry, 12, 12);
  ChosenTransport.Redim(basic::Dim(0, FieldNumber(PurchaseColumn::Last)));
  SelectPurchaseType(1);
  ASSERT_TRUE(BuyChosenUnit());
  EXPECT_EQ(Prestige(1), 960);
  EXPECT_EQ(CurrentWaitingCommand().kind, WaitingKind::Purchase);
  SelectPurchaseType(2);
  ASSERT_TRUE(BuyChosenUnit());
  EXPECT_EQ(Prestige(1), 988);
  EXPECT_EQ(NewUnit(UnitField::Equipment), 12);
  EXPECT_EQ(NewUnitPending, -1);
  EXPECT_EQ(CurrentWaitingCommand().charged, 12);
  // The computer's purchase never leaves one waiting, and gives a person's back too.
  AITurnRunning = -1;
  SelectPurchaseType(1);
  ASSERT_TRUE(BuyChosenUnit());
  EXPECT_EQ(Prestige(1), 960);
  EXPECT_EQ(NewUnitPending, 0);
  AITurnRunning = 0;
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

// Every purchase is tested against the price it charges, whoever buys and whatever size
// its rules give it: funds below that price buy nothing and charge nothing, and the
// price asked beforehand is the price charged.
TEST_F(Buying, FundsBelowThePriceChargedBuyNothing) {
  struct Case {
    const char* name;
    bool computer;
    int halfSize, newsKind, cls, price;
    int32_t funds;
    bool bought;
    int charged;
  };
  const Case cases[] = {
      {"a person's tank at its price", false, 0, 0, kClassTank, 40, 40, true, 40},
      {"a person's tank one short", false, 0, 0, kClassTank, 40, 39, false, 0},
      // A fighter bought against an air threat is sized as an engineer is: half size and
      // half price only under the half-size rule.
      {"the computer's fighter, full size", true, 0, 2, kClassFighter, 30, 20, false, 0},
      {"the computer's fighter, full size, at its price", true, 0, 2, kClassFighter, 30, 30, true, 30},
      {"the computer's fighter, half size", true, 1, 2, kClassFighter, 30, 20, true, 15},
      {"the computer's supply unit, a tenth", true, 0, 0, kClassSupply, 50, 5, true, 5},
      {"the computer's fortification after turn 1", true, 0, 0, kClassFortification, 30, 3, true, 3},
      {"funds in debt buy nothing", true, 0, 0, kClassSupply, 50, -1, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TurnNumber = 2;
    AITurnRunning = c.computer ? -1 : 0;
    HalfSizeUnits = static_cast<int16_t>(c.halfSize);
    Entry(1, c.cls, c.price, 21);
    ChosenTransport.Redim(basic::Dim(0, FieldNumber(PurchaseColumn::Last)));
    SelectPurchaseType(1);
    NewsKind = static_cast<int16_t>(c.newsKind);
    const int32_t asked = ChosenUnitPrice();
    FinishWaitingCommand(WaitingKind::Purchase);  // the last case's unit is placed
    Prestige(1) = c.funds;
    EXPECT_EQ(BuyChosenUnit(), c.bought);
    EXPECT_EQ(Prestige(1), c.funds - c.charged);
    EXPECT_EQ(NewUnit(UnitField::Equipment), c.bought ? 21 : 0);
    EXPECT_EQ(NewUnitPending, c.bought && !c.computer ? -1 : 0);
    EXPECT_EQ(asked <= c.funds, c.bought);
    if (c.bought) {
      EXPECT_EQ(asked, c.charged);
    }
  }
  AITurnRunning = 0;
  HalfSizeUnits = 0;
  NewsKind = 0;
}

TEST_F(Buying, ATransportForThePoolIsNotAddedWithoutTheFundsForIt) {
  Entry(1, kClassAirTransport, 50, 14, 0);
  ChosenTransport.Redim(basic::Dim(0, FieldNumber(PurchaseColumn::Last)));
  SelectPurchaseType(1);
  Prestige(1) = 49;
  EXPECT_FALSE(BuyChosenUnit());
  EXPECT_EQ(AirTransportAvailable(1), 0);
  EXPECT_EQ(Prestige(1), 49);
}

}  // namespace
}  // namespace game
