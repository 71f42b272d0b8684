#include "game/world/transports.h"

#include <gtest/gtest.h>

#include "game/commands/question_window.h"
#include "game/opponent/opponent.h"
#include "game/world/engine.h"
#include "game/world/options_state.h"
#include "game/world/work_files.h"
#include "world_fixture.h"

namespace game {
namespace {

class Transports : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = testing::FreshInstallFolder();
    DataSetFolder = "default";
    HexScale = 1;
    testing::WriteEquipment(dir_, {
        {"", {}},
        {"Rifles", {{EquipmentField::Class, kClassInfantry}, {EquipmentField::MaxFuel, 0}}},
        {"Freighter", {{EquipmentField::Class, kClassNavalTransport}, {EquipmentField::MoveMode, kMoveModeNaval}, {EquipmentField::MoveRate, 6}, {EquipmentField::MaxFuel, 50}}},
        {"Transport plane", {{EquipmentField::Class, kClassAirTransport}, {EquipmentField::StackLayer, 1}, {EquipmentField::MoveRate, 10}, {EquipmentField::MaxFuel, 20}}},
    });
    testing::MakeMap(6, 6);
    HexLayers(2, 2, 0) = kTerrainPort;
    HexLayers(4, 4, 0) = kTerrainSea;
    testing::MakeNations({1, 2});
    RedimUnitTables(0);
    NewUnit.Redim(basic::Dim(0, UnitFieldMax));
    SideNavalTransport(1, TransportField::Equipment) = 2;
    SideAirTransport(1, TransportField::Equipment) = 3;
    NavalTransport = 0;
    TurnNumber = 3;
    AITurnRunning = 0;
    ASSERT_TRUE(OpenUnitNameFile());
    ASSERT_TRUE(OpenFreshBombFile());
  }
  void TearDown() override { platform::files::CloseAll(); }
  std::filesystem::path dir_;
};

TEST_F(Transports, NavalEmbarkationAtAPortAndLandingUnderTheStandardRule) {
  const int inf = testing::AddUnit(1, kClassInfantry, 2, 2, 7);
  UnitData(inf, UnitField::Equipment) = 1;
  WriteUnitName(inf, "1st Rifles");
  CurUnit = static_cast<int16_t>(inf);
  AirTransportUnit(inf, 2, 2);
  const int t = UnitData(inf, UnitField::CarriedBy);
  ASSERT_GT(t, 0);
  EXPECT_EQ(UnitData(t, UnitField::Class), kClassNavalTransport);
  EXPECT_EQ(UnitData(t, UnitField::Strength), 7);
  EXPECT_EQ(UnitData(t, UnitField::Passenger), inf);
  EXPECT_EQ(UnitData(t, UnitField::Moved), kNotMoved);  // at a port it can move at once
  EXPECT_EQ(TrimRecordString(std::string_view(ReadUnitName(t))), "1st Rifles");
  EXPECT_EQ(NavalTransportInUse(1), 1);
  EXPECT_EQ(UnitData(inf, UnitField::MapPresence), kCarried);
  EXPECT_EQ(HexGroundUnit(2, 2), t);
  EXPECT_EQ(CurUnit, inf);

  DisembarkPassenger(t, 3, 3);
  EXPECT_EQ(UnitData(t, UnitField::Strength), 0);
  EXPECT_EQ(NavalTransportInUse(1), 0);
  EXPECT_EQ(HexGroundUnit(3, 3), inf);
  EXPECT_EQ(HexGroundUnit(2, 2), 0);
  EXPECT_EQ(UnitData(inf, UnitField::Moved), kMovedThisTurn);
  EXPECT_EQ(UnitData(inf, UnitField::SupplyState), kSupplied);
  EXPECT_EQ(UnitData(inf, UnitField::MapPresence), kOnMap);
}

TEST_F(Transports, EmbarkingOnABeachLeavesOneMove) {
  const int inf = testing::AddUnit(1, kClassInfantry, 1, 1);
  HexLayers(1, 1, 0) = 1;
  for (int r = 0; r <= MapMaxRow; ++r) HexLayers(0, r, 0) = kTerrainSea;  // the beach lies by the sea
  AirTransportUnit(inf, 1, 1);
  const int t = UnitData(inf, UnitField::CarriedBy);
  ASSERT_GT(t, 0);
  EXPECT_EQ(UnitData(t, UnitField::MovesUsed), UnitData(t, UnitField::MoveRate) - 1);
}

TEST_F(Transports, ShipsNeverEmbarkAndMissingTransportTypesKeepTheUnit) {
  const int ship = testing::AddUnit(1, kClassLtCapitalShip, 4, 4);
  UnitData(ship, UnitField::MoveMode) = kMoveModeNaval;
  AirTransportUnit(ship, 4, 4);
  EXPECT_EQ(UnitData(ship, UnitField::MapPresence), kOnMap);
  const int inf = testing::AddUnit(1, kClassInfantry, 1, 1);
  SideAirTransport(1, TransportField::Equipment) = 0;
  const int count = UnitCount;
  MountAirTransport(inf, 0);
  EXPECT_EQ(UnitData(inf, UnitField::MapPresence), kOnMap);  // no transport type: the unit stays on the map
  EXPECT_EQ(HexGroundUnit(1, 1), inf);
  EXPECT_EQ(UnitCount, count);
}

TEST_F(Transports, AirEmbarkationAsksBeforeGivingUpTheOrganicTransport) {
  const int inf = testing::AddUnit(1, kClassInfantry, 1, 1);
  UnitData(inf, UnitField::OrganicTransport) = 9;
  UnitTransport(inf, TransportField::Cost) = 12;
  UnitData(inf, UnitField::Fuel) = 5;
  LastAnswer = 0;
  MountAirTransport(inf, 0);  // the question is not answered yes: nothing happens
  EXPECT_EQ(UnitData(inf, UnitField::MapPresence), kOnMap);
  EXPECT_EQ(UnitData(inf, UnitField::OrganicTransport), 9);
  AITurnRunning = -1;  // the computer gives the vehicle up without asking
  MountAirTransport(inf, 0);
  AITurnRunning = 0;
  EXPECT_EQ(UnitData(inf, UnitField::OrganicTransport), 0);
  EXPECT_EQ(Prestige(1), 12);
  EXPECT_EQ(FuelReserve(1), 5);
  EXPECT_EQ(UnitData(inf, UnitField::MapPresence), kCarried);
  const int t = UnitData(inf, UnitField::CarriedBy);
  EXPECT_EQ(UnitData(t, UnitField::Class), kClassAirTransport);
  EXPECT_EQ(AirTransportInUse(1), 1);
}

TEST_F(Transports, OutOfSupplyUnitGetsNoRefund) {
  const int inf = testing::AddUnit(1, kClassInfantry, 1, 1);
  UnitData(inf, UnitField::OrganicTransport) = 9;
  UnitTransport(inf, TransportField::Cost) = 12;
  UnitData(inf, UnitField::Fuel) = 5;
  UnitData(inf, UnitField::SupplyState) = -1;
  ClearPassengerSlots(inf);
  EXPECT_EQ(Prestige(1), 0);
  EXPECT_EQ(UnitData(inf, UnitField::Fuel), 5);
  EXPECT_EQ(UnitTransport(inf, TransportField::Cost), 0);
}

TEST_F(Transports, StayOnMapTransportsRemainAfterLanding) {
  NavalTransport = 1;
  const int ship = testing::AddUnit(1, kClassNavalTransport, 2, 2);
  UnitData(ship, UnitField::Equipment) = 2;
  UnitData(ship, UnitField::MoveMode) = kMoveModeNaval;
  const int inf = testing::AddUnit(1, kClassInfantry, 2, 2);
  CurUnit = static_cast<int16_t>(inf);
  AirTransportUnit(ship, 2, 2);
  EXPECT_EQ(UnitData(ship, UnitField::Passenger), inf);
  EXPECT_EQ(UnitData(inf, UnitField::MapPresence), kCarried);
  DisembarkPassenger(ship, 3, 3);
  EXPECT_EQ(UnitData(ship, UnitField::Strength), 10);
  EXPECT_EQ(UnitData(ship, UnitField::Moved), kMovedThisTurn);
  EXPECT_EQ(UnitData(ship, UnitField::Passenger), 0);
  EXPECT_EQ(TrimRecordString(std::string_view(ReadUnitName(ship))), "Freighter");
  EXPECT_EQ(HexGroundUnit(3, 3), inf);
}

// An embarkation never makes a unit its own transport, never seats a second passenger
// over the first, and never creates a transport in a stack of a nation at war with it.
TEST_F(Transports, EmbarkationKeepsStacksAndTransportsWhole) {
  NavalTransport = 1;
  const int inf = testing::AddUnit(1, kClassInfantry, 2, 2);
  UnitData(inf, UnitField::OrganicTransport) = 9;
  CurUnit = static_cast<int16_t>(inf);
  AirTransportUnit(inf, 2, 2);  // the unit given as transport is the passenger itself
  EXPECT_EQ(UnitData(inf, UnitField::MapPresence), kOnMap);
  EXPECT_EQ(UnitData(inf, UnitField::CarriedBy), 0);
  EXPECT_EQ(UnitData(inf, UnitField::OrganicTransport), 9);
  EXPECT_EQ(HexGroundUnit(2, 2), inf);

  const int ship = testing::AddUnit(1, kClassNavalTransport, 2, 2);
  UnitData(ship, UnitField::MoveMode) = kMoveModeNaval;
  AirTransportUnit(ship, 2, 2);
  ASSERT_EQ(UnitData(ship, UnitField::Passenger), inf);
  const int second = testing::AddUnit(1, kClassInfantry, 2, 2);
  CurUnit = static_cast<int16_t>(second);
  AirTransportUnit(ship, 2, 2);
  EXPECT_EQ(UnitData(ship, UnitField::Passenger), inf);
  EXPECT_EQ(UnitData(second, UnitField::MapPresence), kOnMap);
  EXPECT_EQ(UnitData(second, UnitField::CarriedBy), 0);

  NavalTransport = 0;
  const int enemy = testing::AddUnit(2, kClassLtCapitalShip, 4, 4);
  UnitData(enemy, UnitField::MoveMode) = kMoveModeNaval;
  const int third = testing::AddUnit(1, kClassInfantry, 3, 4);
  CurUnit = static_cast<int16_t>(third);
  const int count = UnitCount;
  AirTransportUnit(third, 4, 4);
  EXPECT_EQ(UnitData(third, UnitField::MapPresence), kOnMap);
  EXPECT_EQ(HexGroundUnit(3, 4), third);
  EXPECT_EQ(HexGroundUnit(4, 4), enemy);
  EXPECT_EQ(UnitData(enemy, UnitField::NextInStack), 0);
  EXPECT_EQ(NavalTransportInUse(1), 0);
  EXPECT_EQ(UnitCount, count);
}

}  // namespace
}  // namespace game
