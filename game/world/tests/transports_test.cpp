#include "game/world/transports.h"

#include <gtest/gtest.h>

#include "game/commands/orders.h"
#include "game/commands/question_window.h"
#include "game/opponent/opponent.h"
#include "game/world/engine.h"
#include "game/world/hex_stacks.h"
#include "game/world/movement_globals.h"
#include "game/world/platform_services.h"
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

// Out of supply the vehicle is given up with no refund, and its fuel with it: the unit
// keeps what its own record holds, mounted or not.
TEST_F(Transports, OutOfSupplyUnitGetsNoRefundAndKeepsOnlyItsOwnFuel) {
  for (const bool mounted : {false, true}) {
    SCOPED_TRACE(mounted ? "mounted" : "on foot");
    const int inf = testing::AddUnit(1, kClassInfantry, 1, 1);
    UnitData(inf, UnitField::OrganicTransport) = 9;
    UnitData(inf, UnitField::MaxFuel) = 3;
    UnitTransport(inf, TransportField::Class) = kClassGroundTransport;
    UnitTransport(inf, TransportField::Cost) = 12;
    UnitTransport(inf, TransportField::MaxFuel) = 40;
    UnitData(inf, UnitField::Fuel) = 30;
    UnitData(inf, UnitField::SupplyState) = -1;
    if (mounted) {
      int16_t u = static_cast<int16_t>(inf);
      MountDismount(u);  // the vehicle's record is now the unit's
      ASSERT_EQ(UnitData(inf, UnitField::MaxFuel), 40);
    }
    ClearPassengerSlots(inf);
    EXPECT_EQ(Prestige(1), 0);
    EXPECT_EQ(UnitData(inf, UnitField::Fuel), 3);
    EXPECT_EQ(UnitData(inf, UnitField::MaxFuel), 3);
    EXPECT_EQ(UnitData(inf, UnitField::Class), kClassInfantry);
    EXPECT_EQ(UnitData(inf, UnitField::Mounted), 0);
    EXPECT_EQ(UnitData(inf, UnitField::OrganicTransport), 0);
    EXPECT_EQ(UnitTransport(inf, TransportField::Cost), 0);
    EXPECT_EQ(UnitTransport(inf, TransportField::MaxFuel), 0);
  }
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

// Nations 1, 2 and 3 of side 1, where 1 is allied to 2, 2 to 3, and 1 is at war with 3;
// nation 4 of side 2 at war with them; nation 5 neutral. Stack limit 15.
void ThreeNations() {
  testing::MakeNations({1, 1, 1, 2, 3});
  Allied(1, 3) = Allied(3, 1) = 0;
  AtWar(1, 3) = AtWar(3, 1) = 1;
  for (int n = 1; n <= 4; ++n) AtWar(5, n) = AtWar(n, 5) = 0;
  SideNavalTransport(1, TransportField::Equipment) = 2;
  SideAirTransport(1, TransportField::Equipment) = 3;
  StackLimit = 15;
  NavalAirRules = 0;
}

TEST_F(Transports, AnAirTransportRisesOnlyIntoAnAirStackThatTakesIt) {
  // A unit of nation 1, strength 10, on its airfield at (1, 1) boards a new air
  // transport of nation 1 under the standard rule, under the aircraft given over it.
  // Refused, it stays on its hex and keeps its place; a person is told, the computer
  // is not. A unit its saved file records aboard boards whatever flies there.
  struct Case {
    const char* what;
    std::vector<std::pair<int, int>> over;  // nation and strength of aircraft over the airfield
    bool boards;
    int navalAirRules = 0;
    bool computer = false;
    bool restored = false;
  };
  const Case cases[] = {
      {"an empty sky", {}, true},
      {"an ally", {{2, 4}}, true},
      {"an enemy", {{4, 4}}, false},
      {"a nation at war with it though allied to its ally", {{3, 4}}, false},
      {"a neutral", {{5, 4}}, false},
      {"an ally over the unit's enemy", {{3, 2}, {2, 2}}, false},
      {"an ally over the unit's enemy, in the computer's turn", {{3, 2}, {2, 2}}, false, 0, true},
      {"a full air stack", {{2, 6}}, false},
      {"an air stack just full", {{2, 5}}, true},
      {"a full air stack under the naval and air rules", {{2, 6}}, true, 1},
      {"an enemy, for a unit its file records aboard", {{4, 4}}, true, 0, false, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    testing::MakeMap(6, 6);
    HexLayers(1, 1, 0) = kTerrainAirfield;
    RedimUnitTables(0);
    ThreeNations();
    NavalAirRules = static_cast<int16_t>(k.navalAirRules);
    AITurnRunning = static_cast<int16_t>(k.computer ? -1 : 0);
    std::vector<int> over;
    for (const auto& [nation, strength] : k.over)
      over.push_back(testing::AddUnit(nation, kClassFighter, 1, 1, strength, kLayerAir));
    const int top = over.empty() ? 0 : over.back();
    const int inf = testing::AddUnit(1, kClassInfantry, 1, 1);
    const int count = UnitCount;
    ClearMessageBoxHistory();
    if (k.restored) {
      RestoreAirPassenger(inf);
    } else {
      MountAirTransport(inf, 0);
    }
    AITurnRunning = 0;
    if (k.boards) {
      EXPECT_EQ(UnitData(inf, UnitField::MapPresence), kCarried);
      const int t = UnitData(inf, UnitField::CarriedBy);
      ASSERT_GT(t, count);
      EXPECT_EQ(HexAirUnit(1, 1), t);
      EXPECT_EQ(UnitData(t, UnitField::NextInStack), top);
      EXPECT_EQ(HexGroundUnit(1, 1), 0);
      EXPECT_EQ(AirTransportInUse(1), 1);
    } else {
      EXPECT_EQ(UnitData(inf, UnitField::MapPresence), kOnMap);
      EXPECT_EQ(UnitData(inf, UnitField::CarriedBy), 0);
      EXPECT_EQ(HexGroundUnit(1, 1), inf);
      EXPECT_EQ(HexAirUnit(1, 1), top);
      EXPECT_EQ(UnitCount, count);
      EXPECT_EQ(AirTransportInUse(1), 0);
      if (k.computer) {
        EXPECT_TRUE(MessageBoxHistory().empty());
      } else {
        ASSERT_EQ(MessageBoxHistory().size(), 1u);
        EXPECT_EQ(MessageBoxHistory().back(), "Unit can not take off from that hex");
      }
    }
  }
}

TEST_F(Transports, ANewNavalTransportJoinsOnlyAStackWithRoom) {
  // A unit of nation 1, strength 10, at (1, 2) boards a new naval transport in the port
  // at (2, 2) under the standard rule, beside the units given there; or at its own
  // port, where it leaves its place to the transport.
  struct Case {
    const char* what;
    std::vector<std::pair<int, int>> port;  // nation and strength of units in the port
    bool boards;
    bool fromThePort = false;
  };
  const Case cases[] = {
      {"an empty port", {}, true},
      {"an ally leaving room", {{2, 5}}, true},
      {"an ally leaving no room", {{2, 6}}, false},
      {"a nation at war with it though allied to its ally", {{3, 1}}, false},
      {"its own port with an ally, its own place freed", {{2, 5}}, true, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    testing::MakeMap(6, 6);
    HexLayers(2, 2, 0) = kTerrainPort;
    RedimUnitTables(0);
    ThreeNations();
    std::vector<int> held;
    for (const auto& [nation, strength] : k.port) held.push_back(testing::AddUnit(nation, kClassInfantry, 2, 2, strength));
    const int inf = testing::AddUnit(1, kClassInfantry, k.fromThePort ? 2 : 1, 2);
    CurUnit = static_cast<int16_t>(inf);
    const int count = UnitCount;
    EXPECT_EQ(NavalEmbarkAdmits(inf, 2, 2), k.boards);
    AirTransportUnit(inf, 2, 2);
    if (k.boards) {
      EXPECT_EQ(UnitData(inf, UnitField::MapPresence), kCarried);
      EXPECT_EQ(HexGroundUnit(2, 2), UnitData(inf, UnitField::CarriedBy));
    } else {
      EXPECT_EQ(UnitData(inf, UnitField::MapPresence), kOnMap);
      EXPECT_EQ(HexGroundUnit(1, 2), inf);
      EXPECT_EQ(HexGroundUnit(2, 2), held.back());
      EXPECT_EQ(UnitCount, count);
    }
  }
}

TEST_F(Transports, APassengerLandsOnlyInAStackWithRoomThatAdmitsIt) {
  // A transport of nation 1 at (2, 2) carries a passenger of nation 1 and strength 10;
  // the landing hex is its own or (3, 2), with the units given. Under the standard rule
  // the transport (strength 10) leaves play as it lands the passenger; under the
  // stay-on-map rule it (strength 3) stays in its stack.
  struct Case {
    const char* what;
    int rule;
    bool ownHex;
    std::vector<std::pair<int, int>> there;  // nation and strength of other units there
    bool lands;
  };
  const Case cases[] = {
      {"an empty hex beside", 0, false, {}, true},
      {"an ally beside leaving room", 0, false, {{2, 5}}, true},
      {"an ally beside leaving no room", 0, false, {{2, 6}}, false},
      {"the passenger's enemy beside, allied to its ally", 0, false, {{3, 1}}, false},
      {"a neutral beside", 0, false, {{5, 1}}, false},
      {"the own hex, the transport leaving", 0, true, {{2, 5}}, true},
      {"the own hex, the transport staying and room left", 1, true, {{2, 2}}, true},
      {"the own hex, the transport staying and no room left", 1, true, {{2, 3}}, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    testing::MakeMap(6, 6);
    RedimUnitTables(0);
    ThreeNations();
    NavalTransport = static_cast<uint8_t>(k.rule);
    const int col = k.ownHex ? 2 : 3;
    for (const auto& [nation, strength] : k.there) testing::AddUnit(nation, kClassInfantry, col, 2, strength);
    const int ship = testing::AddUnit(1, kClassNavalTransport, 2, 2, k.rule == 0 ? 10 : 3);
    const int p = testing::AddUnit(1, kClassInfantry, 2, 2);
    RemoveUnitFromHex(p);
    UnitData(p, UnitField::MapPresence) = kCarried;
    UnitData(ship, UnitField::Passenger) = static_cast<int16_t>(p);
    UnitData(p, UnitField::CarriedBy) = static_cast<int16_t>(ship);
    EXPECT_EQ(LandingAdmitsPassenger(ship, col, 2), k.lands);
  }
  // A transport that carries nobody lands nobody.
  const int empty = testing::AddUnit(1, kClassNavalTransport, 4, 4);
  EXPECT_FALSE(LandingAdmitsPassenger(empty, 4, 5));
}

}  // namespace
}  // namespace game
