// The supply-unit rule: zones, collection, new supply units on uncovered objectives,
// the hand-out of ammunition, pooling, splitting, and the nation to move afterwards.

#include <gtest/gtest.h>

#include "game/rules/tests/supply_fixture.h"
#include "platform/files/file_numbers.h"

namespace game {
namespace {

using namespace testing;

class SupplyUnits : public ::testing::Test {
 protected:
  void SetUp() override {
    SupplyMapFixture({"............",
                      "............",
                      "............",
                      "............",
                      "............",
                      "............"});
    WriteEquipment(platform::files::InstallFolder(),
                   {{"", {}},
                    {"Supply column",
                     {{EquipmentField::Class, kClassSupply}, {EquipmentField::MaxFuel, 500}, {EquipmentField::MaxAmmo, 100}}}});
    DataSetFolder = "default";
    HexScale = 1;
    GenericEqp1 = 1;
    SupplyRule = 4;
    for (int u = 0; u <= 0; ++u) NewUnit.Redim(basic::Dim(0, UnitFieldMax));
  }
  void TearDown() override { platform::files::CloseAll(); }
  platform::headless::Session session_;
};

TEST_F(SupplyUnits, ASupplyUnitCollectsFromItsZoneAndSuppliesTheUnitsInIt) {
  const int depot = AddSupplyUnit(1, 3, 2);
  AddObjective(4, 2, 1, 2);
  HexOwner(3, 3, 1) = 3;  // an oil hex without an objective row
  const int near = AddGround(1, 5, 2);
  const int allied = AddGround(2, 3, 4);
  const int far = AddGround(1, 11, 5);
  const int enemy = AddGround(3, 11, 1);
  for (int u : {near, allied, far, enemy}) UnitData(u, UnitField::SupplyState) = 4;
  SupplyPhase();

  EXPECT_EQ(UnitData(depot, UnitField::Fuel), 55) << "2 for the centre, 3 + 50 for the oil";
  EXPECT_EQ(UnitData(depot, UnitField::Ammo), 1) << "(2 + 3) / 4";
  EXPECT_EQ(UnitData(depot, UnitField::MoveMode), kMoveModeLeg);
  EXPECT_EQ(UnitData(depot, UnitField::MoveRate), 0);
  EXPECT_EQ(UnitData(depot, UnitField::MaxFuel), 500);
  EXPECT_EQ(SupplyMap(4, 2), 1);
  EXPECT_EQ(SupplyMap(3, 3), 1);
  EXPECT_EQ(Supply(depot), 1);
  EXPECT_EQ(Supply(near), 3);
  EXPECT_EQ(UnitSupplyTurns(near), depot);
  EXPECT_EQ(Supply(allied), 3);
  EXPECT_EQ(Supply(far), -1);
  EXPECT_EQ(UnitSupplyTurns(far), 0);
  EXPECT_EQ(Supply(enemy), 4);
  EXPECT_EQ(UnitCount, 5) << "no objective was left uncovered";
}

TEST_F(SupplyUnits, UncoveredObjectivesGetANewSupplyUnitAndTheNationToMoveStays) {
  const int own = AddObjective(2, 2, 1, 2);
  const int allied = AddObjective(10, 4, 2, 2);
  const int airfield = AddObjective(6, 1, 1, 2);
  HexLayers(6, 1, 0) = kTerrainAirfield;
  const int enemyHeld = AddObjective(10, 1, 3, 2);
  AddGround(1, 6, 5);
  CurNation = 1;
  SupplyPhase();

  EXPECT_EQ(CurNation, 1) << "the side's nation to move, not the owner of the last new unit";
  ASSERT_EQ(UnitCount, 3);
  const int first = 2, second = 3;
  EXPECT_EQ(UnitData(first, UnitField::Class), kClassSupply);
  EXPECT_EQ(UnitData(first, UnitField::Nation), 1);
  EXPECT_EQ(UnitData(first, UnitField::Col), 2);
  EXPECT_EQ(UnitData(first, UnitField::Fuel), 2) << "the new unit collects from its own hex";
  EXPECT_EQ(UnitData(second, UnitField::Nation), 2);
  EXPECT_EQ(UnitData(second, UnitField::Col), 10);
  EXPECT_EQ(Supply(second), 1);
  EXPECT_EQ(SupplyMap(6, 1), 1) << "an airfield counts as covered";
  EXPECT_EQ(SupplyMap(10, 1), 0);
  (void)own, (void)allied, (void)airfield, (void)enemyHeld;
}

TEST_F(SupplyUnits, ANewSupplyUnitJoinsOnlyAStackWhoseEveryUnitIsAllied) {
  // Nation 1's uncovered objectives: at (2, 2) a unit of its ally 2, at (10, 4) one of
  // nation 4, neutral to it. The new supply unit joins the ally only.
  AddObjective(2, 2, 1, 2);
  AddObjective(10, 4, 1, 2);
  const int ally = AddGround(2, 2, 2);
  const int neutral = AddGround(4, 10, 4);
  CurNation = 1;
  const int units = UnitCount;
  SupplyPhase();

  ASSERT_EQ(UnitCount, units + 1);
  EXPECT_EQ(UnitData(UnitCount, UnitField::Class), kClassSupply);
  EXPECT_EQ(HexGroundUnit(2, 2), UnitCount);
  EXPECT_EQ(UnitData(UnitCount, UnitField::NextInStack), ally);
  EXPECT_EQ(HexGroundUnit(10, 4), neutral);
  EXPECT_EQ(UnitData(neutral, UnitField::NextInStack), 0);
}

TEST_F(SupplyUnits, SplittingHandOutAndRemoval) {
  // A full unit splits; an empty one vanishes; one with ammunition only hands it to the
  // units it supplies.
  const int full = AddSupplyUnit(1, 1, 1, 620, 9);
  const int empty = AddSupplyUnit(1, 6, 5);
  const int ammoOnly = AddSupplyUnit(1, 10, 1, 0, 30);
  const int rearmed = AddGround(1, 11, 1);
  UnitData(rearmed, UnitField::MaxAmmo) = 10;
  UnitData(rearmed, UnitField::Ammo) = 2;
  SupplyPhase();

  EXPECT_EQ(UnitData(full, UnitField::Fuel), 500);
  EXPECT_EQ(UnitData(full, UnitField::Ammo), 5);
  const int split = empty;  // the empty unit was removed and its row used again
  EXPECT_EQ(UnitData(split, UnitField::Strength), 1);
  EXPECT_EQ(UnitData(split, UnitField::Class), kClassSupply);
  EXPECT_EQ(UnitData(split, UnitField::Fuel), 120);
  EXPECT_EQ(UnitData(split, UnitField::Ammo), 4);
  EXPECT_EQ(UnitData(split, UnitField::Col), 1);
  EXPECT_EQ(Supply(split), 1);
  EXPECT_EQ(UnitData(ammoOnly, UnitField::Ammo), 22);
  EXPECT_EQ(UnitData(rearmed, UnitField::Ammo), 10);
}

TEST_F(SupplyUnits, ANewUnitAboveItsEquipmentsFuelKeepsItsPointsUpToTheCeiling) {
  // The sample's supply column carries 60 fuel; a new one on an objective between two
  // oil hexes collects 2 + 53 + 53 = 108 points, below the 500 at which a unit splits.
  platform::files::CloseAll();
  WriteEquipment(platform::files::InstallFolder(), {{"", {}},
                                                    {"Supply column",
                                                     {{EquipmentField::Class, kClassSupply},
                                                      {EquipmentField::MaxFuel, 60},
                                                      {EquipmentField::MaxAmmo, 20}}}});
  AddObjective(2, 2, 1, 2);
  HexOwner(3, 2, 1) = 3;
  HexOwner(2, 3, 1) = 3;
  AddGround(1, 11, 5);
  CurNation = 1;
  SupplyPhase();
  ASSERT_EQ(UnitCount, 2);
  const int depot = 2;
  EXPECT_EQ(UnitData(depot, UnitField::Class), kClassSupply);
  EXPECT_EQ(UnitData(depot, UnitField::Fuel), 108);
  EXPECT_EQ(UnitData(depot, UnitField::Ammo), 2) << "(2 + 3 + 3) / 4";
  EXPECT_EQ(UnitData(depot, UnitField::MaxFuel), 500);

  // The next phase it collects again, still below the ceiling: nothing splits off.
  SupplyPhase();
  ASSERT_EQ(UnitCount, 2);
  EXPECT_EQ(UnitData(depot, UnitField::Fuel), 216);
}

TEST_F(SupplyUnits, ASupplyShipRestsAsAShipAndSplitsNoColumnOntoTheSea) {
  platform::files::CloseAll();
  WriteEquipment(platform::files::InstallFolder(), {{"", {}},
                                                    {"Supply column",
                                                     {{EquipmentField::Class, kClassSupply},
                                                      {EquipmentField::MoveMode, kMoveModeLeg},
                                                      {EquipmentField::MaxFuel, 60}}},
                                                    {"Supply ship",
                                                     {{EquipmentField::Class, kClassSupply},
                                                      {EquipmentField::MoveMode, kMoveModeNaval},
                                                      {EquipmentField::MaxFuel, 150}}}});
  for (int c = 6; c <= 11; ++c)
    for (int r = 0; r <= 5; ++r) HexLayers(c, r, 0) = kTerrainSea;
  // A full ship splits; a ship with room sweeps its zone and rests.
  const int ship = AddSupplyUnit(1, 8, 3, 620, 10);
  const int sweeper = AddSupplyUnit(1, 10, 1, 100, 0);
  const int column = AddSupplyUnit(1, 2, 3, 100, 0);
  for (int u : {ship, sweeper}) {
    UnitData(u, UnitField::Equipment) = 2;
    UnitData(u, UnitField::MoveMode) = kMoveModeNaval;
  }
  UnitData(column, UnitField::Equipment) = 1;
  SupplyPhase();

  EXPECT_EQ(UnitData(sweeper, UnitField::MoveMode), kMoveModeNaval);
  EXPECT_EQ(UnitData(sweeper, UnitField::MoveRate), 0);
  EXPECT_EQ(UnitData(sweeper, UnitField::Fuel), 100);
  EXPECT_EQ(UnitData(column, UnitField::MoveMode), kMoveModeLeg);
  EXPECT_EQ(UnitData(column, UnitField::MoveRate), 0);
  // No generic column can stand on the full ship's hex: the ship keeps its points.
  EXPECT_EQ(UnitCount, 3);
  EXPECT_EQ(UnitData(ship, UnitField::Fuel), 620);
  EXPECT_EQ(UnitData(ship, UnitField::Ammo), 10);
  EXPECT_EQ(HexGroundUnit(8, 3), ship);
  EXPECT_EQ(UnitData(ship, UnitField::NextInStack), 0);
}

TEST_F(SupplyUnits, AComputerRunSupplyUnitPoolsTheStocksAround) {
  NationAI(2) = 1;
  const int pooler = AddSupplyUnit(2, 3, 4, 100, 0);
  const int donor = AddSupplyUnit(2, 8, 4, 300, 10);
  const int big = AddSupplyUnit(2, 10, 2, 450, 0);
  SupplyPhase();
  // The first fills up to the ceiling from the donor and the big one; the big one, in
  // its turn, takes back what it lacks.
  EXPECT_LE(UnitData(donor, UnitField::Strength), 0) << "an emptied donor is removed";
  EXPECT_EQ(HexGroundUnit(8, 4), 0);
  EXPECT_EQ(UnitData(big, UnitField::Fuel), 500);
  EXPECT_EQ(UnitData(big, UnitField::Ammo), 10);
  EXPECT_EQ(UnitData(pooler, UnitField::Fuel), 100 + 300 + 100 - 150);
  EXPECT_EQ(UnitData(pooler, UnitField::Ammo), 0);
}

TEST_F(SupplyUnits, TheNearestSupplyUnitKeepsItsUnits) {
  const int first = AddSupplyUnit(1, 2, 2, 100);
  const int unit = AddGround(1, 4, 2);
  const int second = AddSupplyUnit(1, 8, 2, 100);
  SupplyPhase();
  EXPECT_EQ(Supply(unit), 3);
  EXPECT_EQ(UnitSupplyTurns(unit), first);
  (void)second;
}

}  // namespace
}  // namespace game
