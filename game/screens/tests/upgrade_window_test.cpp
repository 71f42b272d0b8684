// The upgrade window: its opening with the unit's panel, the prices of a new primary
// type and transport, and what UPGRADE changes on the unit and in the funds.

#include "game/screens/upgrade_window.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "game/commands/orders.h"
#include "game/screens/screens.h"
#include "game/screens/tests/screens_fixture.h"
#include "platform/basic/format.h"

namespace game {
namespace {

class UpgradeWindowTest : public testing::ScreensWorld {
 protected:
  void TearDown() override {
    if (UpgradeWindow().IsLoaded()) UpgradeWindow().Unload();
    ScreensWorld::TearDown();
  }
  // The window as a person opens it: for a unit of the side to move, a person's.
  Upgrade& Open(int unit) {
    SideIsAI(1) = 0;
    CurUnit = static_cast<int16_t>(unit);
    Upgrade& w = UpgradeWindow();
    if (w.IsLoaded()) w.Unload();
    w.Show();  // modeless, so that the test can click in it
    return w;
  }
  // Clicks the primary slot that shows a type (paging as a player would).
  void ChoosePrimary(Upgrade& w, int type) {
    for (int page = 0; page < 4; ++page) {
      for (int s = 0; s <= 5; ++s) {
        const int row = PurchaseFirstRow + s;
        if (row <= ClassEntryNames.UBound() && EquipAvail(PurchaseColumn::Equipment, ClassEntries(PurchaseColumn::Equipment, row)) == type) {
          session_.Click(w.Label18(s));
          return;
        }
      }
      session_.Click(w.Label12);
    }
    FAIL() << "type " << type << " not listed";
  }
  void ChooseTransport(Upgrade& w, int type) {
    for (int page = 0; page < 3; ++page) {
      for (int s = 0; s <= 3; ++s) {
        const int row = TransportFirstRow + s;
        if (row <= w.TransportEntryNames.UBound() &&
            EquipAvail(PurchaseColumn::Equipment, w.TransportEntries(PurchaseColumn::Equipment, row)) == type) {
          session_.Click(w.Label19(s));
          return;
        }
      }
      session_.Click(w.Label13);
    }
    FAIL() << "transport " << type << " not listed";
  }
};

TEST_F(UpgradeWindowTest, OpeningShowsTheUnitAndItsCandidates) {
  const int u = AddEquippedUnit(testing::kRifles, testing::kTruck);
  Prestige(1) = 1234;
  Upgrade& w = Open(u);
  EXPECT_EQ(PurchaseClass, kClassInfantry);
  EXPECT_EQ(w.Label22.Caption(), " 1234");
  EXPECT_EQ(w.Label17(2).Caption(), "cost:  48");
  EXPECT_EQ(w.Label17(4).Caption(), "cost:  30");
  EXPECT_EQ(w.Label23(1).Caption(), "6");
  EXPECT_EQ(w.Label23(13).Caption(), "Mode3");
  EXPECT_EQ(w.Label21.Caption(), " 0");  // nothing chosen yet
  EXPECT_TRUE(w.TransportListBuilt());  // a leg unit may take a transport
  EXPECT_TRUE(w.Label1(1).Visible());
  EXPECT_FALSE(w.Label12.Visible());  // two infantry types: one page
  EXPECT_TRUE(w.Label14(1).Visible());
  EXPECT_FALSE(w.Label14(2).Visible());

  // No unit selected: the window is not opened for the scratch row.
  CurUnit = 0;
  ShowUpgradeWindow();
  EXPECT_TRUE(session_.Modals().empty() || session_.Modals().back().form != "Upgrade");
}

TEST_F(UpgradeWindowTest, UpgradeInstallsTheChoiceAndCharges) {
  struct Case {
    const char* what;
    int primary, transport;  // 0: not chosen
    int total;
    int equipment, organic, fuel;
  };
  const Case cases[] = {
      {"a new primary type: half its price", testing::kRifles43, 0, 30, testing::kRifles43, testing::kTruck, 5},
      {"a new transport: its price, its fuel", 0, testing::kLorry, 100, testing::kRifles, testing::kLorry, 40},
      {"both", testing::kRifles43, testing::kLorry, 130, testing::kRifles43, testing::kLorry, 40},
      {"the same type and transport: nothing to pay", testing::kRifles, testing::kTruck, 0, testing::kRifles, testing::kTruck, 40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int u = AddEquippedUnit(testing::kRifles, testing::kTruck);
    UnitData(u, UnitField::Fuel) = 5;
    UnitData(u, UnitField::Strength) = 7;
    TurnNumber = 2;
    Prestige(1) = 1000;
    Upgrade& w = Open(u);
    // The transport first, so that a later primary choice keeps it.
    if (c.transport) ChooseTransport(w, c.transport);
    if (c.primary) ChoosePrimary(w, c.primary);
    EXPECT_EQ(w.Label21.Caption(), platform::basic::Str(c.total));
    EXPECT_EQ(w.Label4.Caption(), "APPROVED");
    session_.Click(w.Label10);
    EXPECT_FALSE(w.IsLoaded());
    EXPECT_EQ(Prestige(1), 1000 - c.total);
    EXPECT_EQ(UnitData(u, UnitField::Equipment), c.equipment);
    EXPECT_EQ(UnitData(u, UnitField::OrganicTransport), c.organic);
    EXPECT_EQ(UnitData(u, UnitField::Fuel), c.fuel);
    EXPECT_EQ(UnitData(u, UnitField::Strength), 7);
    EXPECT_EQ(UnitData(u, UnitField::Moved), c.total > 0 ? 1 : 0);
    EXPECT_EQ(UnitTransport(u, TransportField::Class), kClassGroundTransport);
    // The unit bore its type's name, so it takes the new one.
    EXPECT_EQ(ReadUnitName(u), RecordName(c.equipment));
  }
}

TEST_F(UpgradeWindowTest, AmmunitionStaysWithinTheNewType) {
  // Rifles 43 hold 12 rounds, Rifles 10: a full unit keeps 10, a short one what it has.
  for (const int ammo : {12, 7}) {
    SCOPED_TRACE(ammo);
    const int u = AddEquippedUnit(testing::kRifles43);
    UnitData(u, UnitField::Ammo) = static_cast<int16_t>(ammo);
    Prestige(1) = 1000;
    Upgrade& w = Open(u);
    ChoosePrimary(w, testing::kRifles);
    session_.Click(w.Label10);
    ASSERT_EQ(UnitData(u, UnitField::Equipment), testing::kRifles);
    EXPECT_EQ(UnitData(u, UnitField::Ammo), std::min(ammo, 10));
  }
}

TEST_F(UpgradeWindowTest, RefusalsAndPricesOfSmallUnits) {
  // Above the funds: nothing changes.
  const int u = AddEquippedUnit(testing::kRifles);
  WriteUnitName(u, "Guards");
  Prestige(1) = 20;
  Upgrade& w = Open(u);
  ChoosePrimary(w, testing::kRifles43);
  EXPECT_EQ(w.Label4.Caption(), "DENIED");
  EXPECT_EQ(w.Label10.ForeColor(), kScreenDarkGrey);
  session_.Click(w.Label10);
  EXPECT_EQ(UnitData(u, UnitField::Equipment), testing::kRifles);
  EXPECT_EQ(Prestige(1), 20);

  // Negative funds refuse even a total of 0; nothing chosen costs nothing.
  Prestige(1) = -5;
  session_.Click(Open(u).Label10);
  EXPECT_EQ(Prestige(1), -5);

  // Five strength points pay a quarter for the primary and half for the transport; a
  // player's own name stays.
  UnitData(u, UnitField::MaxStrength) = 5;
  Prestige(1) = 100;
  Upgrade& small = Open(u);
  ChoosePrimary(small, testing::kRifles43);
  EXPECT_EQ(small.Label21.Caption(), " 15");
  ChooseTransport(small, testing::kTruck);
  EXPECT_EQ(small.Label21.Caption(), " 30");
  session_.Click(small.Label10);
  EXPECT_EQ(Prestige(1), 70);
  EXPECT_EQ(ReadUnitName(u), "Guards              ");
  EXPECT_EQ(UnitData(u, UnitField::OrganicTransport), testing::kTruck);
}

TEST_F(UpgradeWindowTest, TransportToggleFollowsTheRowAcrossPages) {
  const int u = AddEquippedUnit(testing::kRifles);
  Upgrade& w = Open(u);
  session_.Click(w.Label19(0));
  EXPECT_EQ(w.ChosenTransportEntry, 0);
  const int first = ChosenPurchase(PurchaseColumn::TransportEquipment);
  session_.Click(w.Label13);
  ASSERT_EQ(TransportFirstRow, 5);
  session_.Click(w.Label19(0));
  // Slot 0 of the next page is another transport: it is chosen, not a drop of the first.
  EXPECT_EQ(w.ChosenTransportEntry, 0);
  EXPECT_NE(ChosenPurchase(PurchaseColumn::TransportEquipment), first);
  EXPECT_TRUE(w.Label20(0).Visible());
  session_.Click(w.Label19(0));
  EXPECT_EQ(w.ChosenTransportEntry, -1);
  EXPECT_EQ(w.TransportCost, 0);
  EXPECT_FALSE(w.Label20(0).Visible());
}

TEST_F(UpgradeWindowTest, PressingAPictureDropsTheChoice) {
  const int u = AddEquippedUnit(testing::kRifles);
  Prestige(1) = 500;
  Upgrade& w = Open(u);
  ChoosePrimary(w, testing::kRifles43);
  session_.MouseDown(w.Label1(0), platform::ui::vbLeftButton, 0, 5, 5);
  EXPECT_EQ(PurchaseClass, kClassInfantry);
  EXPECT_EQ(w.ChosenEntry, -1);
  session_.Click(w.Label10);
  EXPECT_EQ(UnitData(u, UnitField::Equipment), testing::kRifles);
  EXPECT_EQ(Prestige(1), 500);
}

TEST_F(UpgradeWindowTest, ATransportOfUnitsKeepsItsPassenger) {
  const int passenger = AddEquippedUnit(testing::kRifles);
  const int truck = AddEquippedUnit(testing::kTruck);
  UnitData(truck, UnitField::MoveMode) = kMoveModeRail;
  UnitData(truck, UnitField::Passenger) = static_cast<int16_t>(passenger);
  Prestige(1) = 500;
  Upgrade& w = Open(truck);
  EXPECT_FALSE(w.TransportListBuilt());
  session_.Click(w.Label13);
  EXPECT_FALSE(w.TransportListBuilt());
  session_.Click(w.Label19(0));
  EXPECT_EQ(w.ChosenTransportEntry, -1);
  ChoosePrimary(w, testing::kLorry);
  session_.Click(w.Label10);
  EXPECT_EQ(UnitData(truck, UnitField::Equipment), testing::kLorry);
  EXPECT_EQ(UnitData(truck, UnitField::Passenger), passenger);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST_F(UpgradeWindowTest, AMountedUnitIsDismountedAndHoverMarksTheActions) {
  const int u = AddEquippedUnit(testing::kRifles, testing::kTruck);
  int16_t unit = static_cast<int16_t>(u);
  MountDismount(unit);
  ASSERT_EQ(UnitData(u, UnitField::Mounted), 1);
  ASSERT_EQ(UnitData(u, UnitField::Class), kClassGroundTransport);
  Upgrade& w = Open(u);
  EXPECT_EQ(UnitData(u, UnitField::Mounted), 0);
  EXPECT_EQ(PurchaseClass, kClassInfantry);
  EXPECT_EQ(ChosenPurchase(EquipmentField::Class), kClassInfantry);
  EXPECT_EQ(ChosenTransport(EquipmentField::Class), kClassGroundTransport);

  session_.MoveMouse(w.Label11);
  EXPECT_TRUE(w.Label11.FontBold());
  session_.MoveMouse(w, 700, 300);
  EXPECT_FALSE(w.Label11.FontBold());
  session_.Click(w.Label11);
  EXPECT_FALSE(w.IsLoaded());
  EXPECT_EQ(UnitData(u, UnitField::Mounted), 0);
}

}  // namespace
}  // namespace game
