// The purchase watch of the whole-game tests sees what it is there to see: a purchase
// and its placement as the game makes them pass it, and each fault it watches for, made
// by hand between the purchase step's or the placement's beginning and end, is found.

#include "game/world/tests/purchase_watch.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/commands/orders.h"
#include "game/opponent/opponent.h"
#include "game/screens/screens.h"
#include "game/world/buying.h"
#include "game/world/engine.h"
#include "game/world/purchase_lists.h"
#include "game/world/tests/movement_fixture.h"
#include "game/world/tests/world_fixture.h"
#include "game/world/unit_records.h"
#include "platform/headless/session.h"

namespace game {
namespace {

constexpr int kTankType = 11;
constexpr int kTankPrice = 40;

// A small map with sea in its corner, nations 1 and 2 of side 1, 3 of side 2; nation 1
// buys a tank of its price list in the computer's turn.
void PurchaseMap() {
  testing::FreshInstallFolder();
  testing::MakeDrawnMap({"~....", ".....", "....."});
  for (int n = 1; n <= NationCount; ++n) Prestige(n) = 100;
  EquipAvail.Redim(basic::Dim(0, FieldNumber(PurchaseColumn::Last)), basic::Dim(0, 1));
  EquipAvailName.Redim(basic::Dim(0, 1));
  EquipAvailCount = 1;
  EquipAvail(EquipmentField::Class, 1) = kClassTank;
  EquipAvail(EquipmentField::Cost, 1) = kTankPrice;
  EquipAvail(EquipmentField::MoveMode, 1) = testing::kTracked;
  EquipAvail(EquipmentField::MoveRate, 1) = 4;
  EquipAvail(PurchaseColumn::Equipment, 1) = kTankType;
  EquipAvailName(1) = "Tank";
  ChosenTransport.Redim(basic::Dim(0, FieldNumber(PurchaseColumn::Last)));
  SelectPurchaseType(1);
  NavalTransport = 0;
  UpgradePricing = 0;
  HalfSizeUnits = 0;
  NewsKind = 0;
  FreeSetupMode = 0;
  ScenarioType = 1;
  AITurnRunning = -1;
  TurnNumber = 2;
  CurSide = 1;
  CurNation = 1;
  NewUnitPending = 0;
}

void Buy() {
  ASSERT_TRUE(BuyChosenUnit());
}

// Places the unit NewUnit describes on (col, row) as a placement would, without its test
// of the hex.
void PutDownUnchecked(int col, int row) {
  PurchaseWatcher.placing();
  PutNewUnitDown(col, row);
  PurchaseWatcher.placed();
}

TEST(PurchaseWatch, PassesTheGamesOwnPurchasesAndFindsEachFault) {
  struct Case {
    const char* name;
    std::function<void()> act;
    const char* found;  // a piece of the fault's description; null: no fault
  };
  const Case cases[] = {
      {"a purchase and its placement as the game makes them",
       [] {
         Buy();
         EXPECT_TRUE(PlaceBoughtUnit(1, 1));
       },
       nullptr},
      {"a placement the hex refuses, as the game makes it",
       [] {
         Buy();
         EXPECT_FALSE(PlaceBoughtUnit(0, 0));
       },
       nullptr},
      {"a step that charges more than the list price",
       [] {
         PurchaseWatcher.buying();
         Prestige(1) -= kTankPrice + 1;
         PurchaseWatcher.bought();
       },
       "no size's share of the list price 40"},
      {"a step that leaves the funds below nothing",
       [] {
         Prestige(1) = kTankPrice - 1;
         PurchaseWatcher.buying();
         Prestige(1) -= kTankPrice;
         PurchaseWatcher.bought();
       },
       "charged 40 against funds of 39"},
      {"a step that charges another nation too",
       [] {
         PurchaseWatcher.buying();
         Prestige(1) -= kTankPrice;
         Prestige(2) -= 1;
         PurchaseWatcher.bought();
       },
       "another nation's funds"},
      {"a step that raises the funds",
       [] {
         PurchaseWatcher.buying();
         Prestige(1) += kTankPrice;
         PurchaseWatcher.bought();
       },
       "the funds rose"},
      {"a unit placed with no purchase",
       [] {
         BuildPurchasedUnitRecords();
         PutDownUnchecked(1, 1);
       },
       "with no purchase of its own (none seen)"},
      {"one purchase placed twice",
       [] {
         Buy();
         EXPECT_TRUE(PlaceBoughtUnit(1, 1));
         EXPECT_TRUE(PlaceBoughtUnit(2, 1));
       },
       "the last one was placed already"},
      {"a unit placed on a hex its move table refuses",
       [] {
         Buy();
         PutDownUnchecked(0, 0);
       },
       "which its move table refuses"},
      {"a five-point unit paid the full price",
       [] {
         Buy();
         NewUnit(UnitField::Strength) = NewUnit(UnitField::MaxStrength) = 5;
         EXPECT_TRUE(PlaceBoughtUnit(1, 1));
       },
       "paid 40 against a list price of 40 (a share of 2)"},
      {"a unit placed in the other side's turn",
       [] {
         Buy();
         CurSide = 2;
         EXPECT_TRUE(PlaceBoughtUnit(1, 1));
         CurSide = 1;
       },
       "bought in turn 2 by side 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform::headless::Session session;
    PurchaseMap();
    testing::PurchaseWatch watch;
    c.act();
    if (c.found == nullptr) {
      EXPECT_EQ(watch.faultCount(), 0) << watch.Describe();
      EXPECT_EQ(watch.purchases(), 1);
    } else {
      EXPECT_GT(watch.faultCount(), 0);
      EXPECT_NE(watch.Describe().find(c.found), std::string::npos) << watch.Describe();
    }
    platform::files::CloseAll();
  }
  AITurnRunning = 0;
}

}  // namespace
}  // namespace game
