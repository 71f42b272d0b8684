// Re-equipping units on the map: the free cheapest transport and the half-price upgrade,
// mounted and not.

#include <gtest/gtest.h>

#include "game/opponent/tests/purchase_fixture.h"
#include "game/world/buying.h"

namespace game {
namespace {

using namespace testing;
using EF = EquipmentField;

class Upgrades : public PurchaseTest {
 protected:
  // A unit of the entry's type on the map (fields 31..60 from the entry).
  int UnitOf(int entry, Hex h) {
    const int u = PutUnit(1, EquipAvail(EF::Class, entry), h, EquipAvail(EF::MoveMode, entry));
    for (int k = 1; k <= 30; ++k) UnitData(u, k + 30) = EquipAvail(k, entry);
    UnitData(u, UnitField::Equipment) = EquipAvail(PurchaseColumn::Equipment, entry);
    return u;
  }
  void GiveTransport(int u, int entry) {
    UnitData(u, UnitField::OrganicTransport) = EquipAvail(PurchaseColumn::Equipment, entry);
    for (int k = 1; k <= 30; ++k) UnitTransport(u, k) = EquipAvail(k, entry);
  }
  void Mount(int u) {
    for (int k = 1; k <= 30; ++k) std::swap(UnitData(u, k + 30), UnitTransport(u, k));
    UnitData(u, UnitField::Mounted) = 1;
  }
};

TEST_F(Upgrades, CheapestTransportIsFreeAndEarlierWinsTies) {
  const int inf = AddOffer({0, 10, 1, kLeg});
  const int truck = AddOffer({kClassGroundTransport, 6, 5, kLeg, {{EF::HardAttack, 7}}});
  AddOffer({kClassGroundTransport, 6, 8, kLeg});
  const int u = UnitOf(inf, kCentre);
  CurUnit = static_cast<int16_t>(u);
  GiveCheapestTransport(0);
  EXPECT_EQ(UnitData(u, UnitField::OrganicTransport), 100 + truck);
  for (int k = 1; k <= 30; ++k) EXPECT_EQ(UnitTransport(u, k), EquipAvail(k, truck)) << k;
  EXPECT_EQ(Prestige(1), 1000);
  EXPECT_EQ(UnitData(u, UnitField::Mounted), 0);
}

TEST_F(Upgrades, ATankTakesTheBestEquipmentAtHalfPriceAndLosesAnUnchosenTransport) {
  const int old = AddOffer({kClassTank, 40, 4, kTracked, {{EF::SoftAttack, 2}}});
  const int best = AddOffer({kClassTank, 60, 5, kTracked, {{EF::SoftAttack, 30}}});
  const int truck = AddOffer({kClassGroundTransport, 6, 5, kLeg});
  MoveModeUsesFuel(kTracked) = 1;  // no ground transport for tracked types
  const int u = UnitOf(old, kCentre);
  GiveTransport(u, truck);
  UnitData(u, UnitField::Experience) = 150;
  PurchaseMode = 1;
  AIUpgradeUnit(u);
  EXPECT_EQ(UnitData(u, UnitField::Equipment), 100 + best);
  for (int k = 1; k <= 30; ++k) EXPECT_EQ(UnitData(u, k + 30), EquipAvail(k, best)) << k;
  EXPECT_EQ(UnitData(u, UnitField::OrganicTransport), 0);
  EXPECT_EQ(UnitTransport(u, 1), 0);
  EXPECT_EQ(UnitData(u, UnitField::Experience), 150);
  EXPECT_EQ(Prestige(1), 970);
  EXPECT_EQ(PurchaseMode, 1);
  EXPECT_EQ(UpgradePricing, 0);
  // Already the best: nothing happens and nothing is charged.
  AIUpgradeUnit(u);
  EXPECT_EQ(Prestige(1), 970);
}

TEST_F(Upgrades, InfantryKeepsItsTransportAndPaysOnlyForItsEquipment) {
  const int old = AddOffer({0, 10, 1, kLeg, {{EF::SoftAttack, 1}}});
  const int best = AddOffer({0, 20, 1, kLeg, {{EF::SoftAttack, 40}}});
  const int truck = AddOffer({kClassGroundTransport, 30, 5, kLeg, {{EF::SoftAttack, 9}}});
  const int u = UnitOf(old, kCentre);
  GiveTransport(u, truck);
  AIUpgradeUnit(u);
  EXPECT_EQ(UnitData(u, UnitField::Equipment), 100 + best);
  EXPECT_EQ(UnitData(u, UnitField::OrganicTransport), 100 + truck);
  EXPECT_EQ(Prestige(1), 990);  // half of 20, no transport charged
}

TEST_F(Upgrades, MountedArtilleryStaysArtillery) {
  const int old =
      AddOffer({kClassArtillery, 20, 0, kLeg, {{EF::SoftAttack, 2}, {EF::WeaponRange, 1}}});
  const int best =
      AddOffer({kClassArtillery, 30, 1, kLeg, {{EF::SoftAttack, 30}, {EF::WeaponRange, 2}}});
  const int truck = AddOffer({kClassGroundTransport, 200, 5, kLeg});
  const int u = UnitOf(old, kCentre);
  GiveTransport(u, truck);
  Mount(u);
  ASSERT_EQ(UnitData(u, UnitField::Class), kClassGroundTransport);
  Prestige(1) = 30;  // too little for a transport: the new guns come without one
  AIUpgradeUnit(u);
  EXPECT_EQ(UnitData(u, UnitField::Equipment), 100 + best);
  EXPECT_EQ(UnitData(u, UnitField::Class), kClassArtillery);
  EXPECT_EQ(UnitData(u, UnitField::Mounted), 0);
  EXPECT_EQ(UnitData(u, UnitField::OrganicTransport), 0);
  EXPECT_EQ(Prestige(1), 15);

  // Mounted with a transport chosen again: the unit rides the new transport.
  const int v = UnitOf(old, {2, 2});
  GiveTransport(v, truck);
  Mount(v);
  Prestige(1) = 1000;
  AIUpgradeUnit(v);
  EXPECT_EQ(UnitData(v, UnitField::Mounted), 1);
  EXPECT_EQ(UnitData(v, UnitField::Class), kClassGroundTransport);
  EXPECT_EQ(UnitTransport(v, 1), kClassArtillery);
  EXPECT_EQ(UnitData(v, UnitField::Equipment), 100 + best);
  // A mounted unit is given no free transport over the one it rides.
  CurUnit = static_cast<int16_t>(v);
  UnitData(v, UnitField::OrganicTransport) = 0;
  GiveCheapestTransport(0);
  EXPECT_EQ(UnitData(v, UnitField::OrganicTransport), 0);
}

TEST_F(Upgrades, FuelAndAmmunitionStayButNeverAboveTheNewEquipment) {
  const int old = AddOffer({kClassTank, 40, 4, kTracked, {{EF::SoftAttack, 2}, {EF::MaxAmmo, 6}}});
  const int best = AddOffer(
      {kClassTank, 60, 5, kTracked, {{EF::SoftAttack, 30}, {EF::MaxAmmo, 5}, {EF::MaxFuel, 40}}});
  MoveModeUsesFuel(kTracked) = 1;
  struct Case {
    int fuel, ammo, fuelAfter, ammoAfter;
  };
  for (const Case& c : {Case{50, 6, 40, 5}, Case{20, 3, 20, 3}, Case{41, 5, 40, 5}}) {
    const int u = UnitOf(old, kCentre);
    UnitData(u, UnitField::Fuel) = static_cast<int16_t>(c.fuel);
    UnitData(u, UnitField::Ammo) = static_cast<int16_t>(c.ammo);
    AIUpgradeUnit(u);
    ASSERT_EQ(UnitData(u, UnitField::Equipment), 100 + best);
    EXPECT_EQ(UnitData(u, UnitField::Fuel), c.fuelAfter) << c.fuel;
    EXPECT_EQ(UnitData(u, UnitField::Ammo), c.ammoAfter) << c.ammo;
  }
  // A unit riding its transport keeps the transport's fuel and its new guns' ammunition.
  const int truck = AddOffer({kClassGroundTransport, 6, 5, kLeg, {{EF::MaxFuel, 70}}});
  const int foot =
      AddOffer({0, 10, 1, kLeg, {{EF::SoftAttack, 1}, {EF::MaxAmmo, 9}, {EF::MaxFuel, 0}}});
  const int rifles =
      AddOffer({0, 20, 1, kLeg, {{EF::SoftAttack, 40}, {EF::MaxAmmo, 4}, {EF::MaxFuel, 0}}});
  const int v = UnitOf(foot, {2, 2});
  GiveTransport(v, truck);
  Mount(v);
  UnitData(v, UnitField::Fuel) = 65;
  UnitData(v, UnitField::Ammo) = 9;
  AIUpgradeUnit(v);
  ASSERT_EQ(UnitData(v, UnitField::Equipment), 100 + rifles);
  EXPECT_EQ(UnitData(v, UnitField::Mounted), 1);
  EXPECT_EQ(UnitData(v, UnitField::Fuel), 65);
  EXPECT_EQ(UnitData(v, UnitField::Ammo), 4);
}

TEST_F(Upgrades, FundsBelowHalfThePriceChangeNothing) {
  const int old = AddOffer({kClassTank, 40, 4, kTracked, {{EF::SoftAttack, 2}}});
  AddOffer({kClassTank, 60, 5, kTracked, {{EF::SoftAttack, 30}}});
  const int u = UnitOf(old, kCentre);
  Prestige(1) = 29;
  AIUpgradeUnit(u);
  EXPECT_EQ(UnitData(u, UnitField::Equipment), 100 + old);
  EXPECT_EQ(Prestige(1), 29);
  // Exactly half: the builder falls back to the cheapest entry, the present one, and
  // the funds come back.
  Prestige(1) = 30;
  AIUpgradeUnit(u);
  EXPECT_EQ(UnitData(u, UnitField::Equipment), 100 + old);
  EXPECT_EQ(Prestige(1), 30);
}

// An error that escapes an upgrade (here thrown right after its purchase, as a bad
// index would) still ends the half-price terms and gives the purchase mode back: the
// purchases after it are priced in full.
TEST_F(Upgrades, AnErrorDuringAnUpgradeEndsTheHalfPriceTerms) {
  const int old = AddOffer({kClassTank, 40, 4, kTracked, {{EF::SoftAttack, 2}}});
  AddOffer({kClassTank, 60, 5, kTracked, {{EF::SoftAttack, 30}}});
  MoveModeUsesFuel(kTracked) = 1;
  const int u = UnitOf(old, kCentre);
  PurchaseMode = 1;
  bool charged = false;
  PurchaseWatcher.bought = [&] {
    charged = true;
    throw basic::SubscriptOutOfRange();
  };
  EXPECT_THROW(AIUpgradeUnit(u), basic::SubscriptOutOfRange);
  PurchaseWatcher = {};
  ASSERT_TRUE(charged) << "the upgrade reached no purchase";
  EXPECT_EQ(UpgradePricing, 0);
  EXPECT_EQ(PurchaseMode, 1);
}

}  // namespace
}  // namespace game
