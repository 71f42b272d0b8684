#include "game/world/transports.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "game/commands/orders.h"
#include "game/commands/question_window.h"
#include "game/opponent/opponent.h"
#include "game/world/buying.h"
#include "game/world/engine.h"
#include "game/world/hex_geometry.h"
#include "game/world/hex_stacks.h"
#include "game/world/movement_globals.h"
#include "game/world/options_state.h"
#include "game/world/platform_services.h"
#include "game/world/unit_records.h"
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

// A transport made for its passenger carries the passenger's strength up to what the
// transport itself may hold: a veteran's points above the cap of 10 are the veteran's
// own experience, not the transport's. The passenger keeps them.
TEST_F(Transports, ANewTransportHoldsNoMoreThanItsMaximumStrength) {
  struct Case {
    const char* what;
    int strength, maxStrength, experience;
    int expectedTransport;
  };
  const Case cases[] = {
      {"a veteran of 11 before its maximum followed", 11, 10, 150, 10},
      {"a veteran of 11 of 11", 11, 11, 150, 11},
      {"a unit of 7", 7, 10, 0, 7},
  };
  for (const Case& c : cases)
    for (const bool air : {false, true}) {
      SCOPED_TRACE(std::string(c.what) + (air ? ", an air transport" : ", a naval transport"));
      SetUp();
      HexLayers(1, 1, 0) = kTerrainAirfield;
      const int inf = testing::AddUnit(1, kClassInfantry, air ? 1 : 2, air ? 1 : 2, c.strength);
      UnitData(inf, UnitField::Equipment) = 1;
      UnitData(inf, UnitField::PassengerType) = 2;
      UnitData(inf, UnitField::MaxStrength) = static_cast<int16_t>(c.maxStrength);
      UnitData(inf, UnitField::Experience) = static_cast<int16_t>(c.experience);
      CurNation = 1;
      CurUnit = static_cast<int16_t>(inf);
      AITurnRunning = -1;
      ASSERT_TRUE(air ? MountAirTransport(inf, 0) : AirTransportUnit(inf, 2, 2));
      AITurnRunning = 0;
      const int t = UnitData(inf, UnitField::CarriedBy);
      ASSERT_GT(t, 0);
      EXPECT_EQ(UnitData(t, UnitField::Strength), c.expectedTransport);
      EXPECT_EQ(SuppliesAboveMaxima(t), "");
      EXPECT_EQ(UnitData(inf, UnitField::Strength), c.strength) << "the passenger keeps its strength";
      platform::files::CloseAll();
    }
}

TEST_F(Transports, EmbarkingOnABeachLeavesOneMove) {
  const int inf = testing::AddUnit(1, kClassInfantry, 1, 1);
  HexLayers(1, 1, 0) = 1;
  for (int r = 0; r <= MapMaxRow; ++r) HexLayers(0, r, 0) = kTerrainSea;  // the beach lies by the sea
  EXPECT_TRUE(AirTransportUnit(inf, 0, 1));
  const int t = UnitData(inf, UnitField::CarriedBy);
  ASSERT_GT(t, 0);
  EXPECT_EQ(HexGroundUnit(0, 1), t);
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

// A boarding refused because the side has no transport type of the kind (none, or a
// record of another class) changes nothing: the unit keeps its vehicle, its mount, its
// record and its place, the funds stay, and no row is made. The computer, which gives
// a vehicle up without a question, boards that way too.
TEST_F(Transports, ABoardingWithoutATransportTypeKeepsTheUnitsVehicleAndMount) {
  struct Case {
    const char* name;
    bool air;
    int type;  // the side's transport type: 0 none, 1 a record of another class
  };
  for (const Case c : {Case{"air, no type", true, 0}, Case{"air, a rifles record", true, 1},
                       Case{"naval, no type", false, 0}, Case{"naval, a rifles record", false, 1}})
    for (const bool mounted : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (mounted ? ", mounted" : ", on foot"));
      testing::MakeMap(6, 6);
      HexLayers(1, 1, 0) = kTerrainAirfield;
      HexLayers(2, 2, 0) = kTerrainPort;
      RedimUnitTables(0);
      const int inf = testing::AddUnit(1, kClassInfantry, c.air ? 1 : 2, c.air ? 1 : 2);
      UnitData(inf, UnitField::PassengerType) = 2;
      UnitData(inf, UnitField::OrganicTransport) = 9;
      UnitData(inf, UnitField::Fuel) = 5;
      UnitTransport(inf, TransportField::Class) = kClassGroundTransport;
      UnitTransport(inf, TransportField::Cost) = 12;
      if (mounted) {
        int16_t m = static_cast<int16_t>(inf);
        MountDismount(m);
      }
      SideAirTransport(1, TransportField::Equipment) = static_cast<int16_t>(c.air ? c.type : 3);
      SideNavalTransport(1, TransportField::Equipment) = static_cast<int16_t>(c.air ? 2 : c.type);
      Prestige(1) = 0;
      FuelReserve(1) = 0;
      const basic::Array<int16_t> units = UnitData, transports = UnitTransport, ground = HexGroundUnit;
      AITurnRunning = -1;
      CurNation = 1;
      CurUnit = static_cast<int16_t>(inf);
      const bool aboard = c.air ? MountAirTransport(inf, 0) : AirTransportUnit(inf, 2, 2);
      AITurnRunning = 0;
      EXPECT_FALSE(aboard);
      EXPECT_TRUE(UnitData == units);
      EXPECT_TRUE(UnitTransport == transports);
      EXPECT_TRUE(HexGroundUnit == ground);
      EXPECT_EQ(Prestige(1), 0);
      EXPECT_EQ(FuelReserve(1), 0);
      EXPECT_FALSE(c.air ? AirTransportMayBeMadeFor(inf) : NavalTransportMayBeMadeAt(inf, 2, 2));
    }
}

TEST_F(Transports, AirEmbarkationAsksBeforeGivingUpTheOrganicTransport) {
  HexLayers(1, 1, 0) = kTerrainAirfield;
  const int inf = testing::AddUnit(1, kClassInfantry, 1, 1);
  UnitData(inf, UnitField::PassengerType) = 2;
  UnitData(inf, UnitField::OrganicTransport) = 9;
  UnitTransport(inf, TransportField::Cost) = 12;
  UnitData(inf, UnitField::Fuel) = 5;
  // A unit of the scenario: it holds what the refund rule gives for it.
  BoundPaidByRefundRule(inf);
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
    UnitData(inf, UnitField::PassengerType) = 2;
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

// Every boarding: the passenger with its whole move left, onto a transport or hex beside
// it, into a free passenger slot, a naval transport made only on the sea or a port, never
// a unit carrying itself, and the transport of the passenger's side. A refused boarding
// leaves the unit table and the stacks as they were; an accepted one leaves the passenger
// off the map at its transport's hex, each naming the other.
TEST_F(Transports, ABoardingTakesOnlyWhatTheRuleAllows) {
  // The map: column 0 is sea, (2, 2) a port, (3, 4) an airfield, the rest clear land.
  // The passenger is an infantry unit of nation 1 (side 1) that may fly; the nation to
  // move is 1 unless said.
  enum Kind { kNewNaval, kNewAir, kStandingNaval, kStandingAir };
  using Change = std::function<void(int unit, int transport)>;  // what is done to the setting
  struct Case {
    const char* what;
    Kind kind;
    std::pair<int, int> unit;    // the passenger's hex
    std::pair<int, int> target;  // the hex of the new transport, or where the standing one stands
    bool boards;
    Change change = {};
  };
  const Change moved = [](int u, int) { UnitData(u, UnitField::Moved) = kMovedThisTurn; };
  const Change pointsUsed = [](int u, int) { UnitData(u, UnitField::MovesUsed) = 2; };
  const Change aShip = [](int u, int) { UnitData(u, UnitField::MoveMode) = kMoveModeNaval; };
  const Change carried = [](int u, int) { UnitData(u, UnitField::MapPresence) = kCarried; };
  const Change otherSideToMove = [](int, int) { CurNation = 2; };
  const Change mayNotFly = [](int u, int) { UnitData(u, UnitField::PassengerType) = 1; };
  const Change anAircraft = [](int u, int) { UnitData(u, UnitField::StackLayer) = kLayerAir; };
  const Change transportMoved = [](int, int t) { UnitData(t, UnitField::Moved) = kMovedThisTurn; };
  const Change otherSide = [](int, int t) {
    UnitData(t, UnitField::Nation) = 2;
    UnitData(t, UnitField::Side) = 2;
  };
  // A first passenger aboard the transport.
  const Change busy = [](int, int t) {
    const int first = testing::AddUnit(1, kClassInfantry, UnitData(t, UnitField::Col),
                                       UnitData(t, UnitField::Row));
    RemoveUnitFromHex(first);
    UnitData(first, UnitField::MapPresence) = kCarried;
    UnitData(first, UnitField::CarriedBy) = static_cast<int16_t>(t);
    UnitData(t, UnitField::Passenger) = static_cast<int16_t>(first);
  };
  const Case cases[] = {
      {"standard: a port beside", kNewNaval, {1, 2}, {2, 2}, true},
      {"standard: its own port", kNewNaval, {2, 2}, {2, 2}, true},
      {"standard: the sea beside", kNewNaval, {1, 2}, {0, 2}, true},
      {"standard: a port two hexes off", kNewNaval, {4, 2}, {2, 2}, false},
      {"standard: the sea far off", kNewNaval, {4, 4}, {0, 2}, false},
      {"standard: clear land beside", kNewNaval, {1, 2}, {1, 3}, false},
      {"standard: its own clear hex", kNewNaval, {1, 2}, {1, 2}, false},
      {"standard: a unit that has moved", kNewNaval, {1, 2}, {2, 2}, false, moved},
      {"standard: a unit that used move points", kNewNaval, {1, 2}, {2, 2}, false, pointsUsed},
      {"standard: a ship", kNewNaval, {1, 2}, {0, 2}, false, aShip},
      {"standard: a unit already carried", kNewNaval, {1, 2}, {2, 2}, false, carried},
      {"standard: the other side to move", kNewNaval, {1, 2}, {2, 2}, false, otherSideToMove},
      {"standard: a plane on its airfield", kNewAir, {3, 4}, {3, 4}, true},
      {"standard: a plane off an airfield", kNewAir, {1, 2}, {1, 2}, false},
      {"standard: a plane for a unit that may not fly", kNewAir, {3, 4}, {3, 4}, false, mayNotFly},
      {"standard: a plane for a unit that has moved", kNewAir, {3, 4}, {3, 4}, false, moved},
      {"staying: a free ship beside", kStandingNaval, {1, 2}, {0, 2}, true},
      {"staying: a free ship in its own port", kStandingNaval, {2, 2}, {2, 2}, true},
      {"staying: a free ship far off", kStandingNaval, {4, 2}, {0, 2}, false},
      {"staying: a ship carrying a unit", kStandingNaval, {1, 2}, {0, 2}, false, busy},
      {"staying: a ship that has moved", kStandingNaval, {1, 2}, {0, 2}, false, transportMoved},
      {"staying: a ship of the other side", kStandingNaval, {1, 2}, {0, 2}, false, otherSide},
      {"staying: a unit that has moved", kStandingNaval, {1, 2}, {0, 2}, false, moved},
      {"staying: a free plane on its airfield", kStandingAir, {3, 4}, {3, 4}, true},
      {"staying: a plane carrying a unit", kStandingAir, {3, 4}, {3, 4}, false, busy},
      {"staying: a plane far off", kStandingAir, {3, 4}, {1, 2}, false},
      {"staying: a plane for an aircraft", kStandingAir, {3, 4}, {3, 4}, false, anAircraft},
      {"staying: a plane for a unit off an airfield", kStandingAir, {1, 2}, {1, 2}, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    testing::MakeMap(6, 6);
    for (int r = 0; r <= MapMaxRow; ++r) HexLayers(0, r, 0) = kTerrainSea;
    HexLayers(2, 2, 0) = kTerrainPort;
    HexLayers(3, 4, 0) = kTerrainAirfield;
    RedimUnitTables(0);
    testing::MakeNations({1, 2});
    SideNavalTransport(1, TransportField::Equipment) = 2;
    SideAirTransport(1, TransportField::Equipment) = 3;
    StackLimit = 30;
    const bool standing = k.kind == kStandingNaval || k.kind == kStandingAir;
    NavalTransport = standing ? 1 : 0;
    int transport = 0;
    if (k.kind == kStandingNaval) {
      transport = testing::AddUnit(1, kClassNavalTransport, k.target.first, k.target.second, 3);
      UnitData(transport, UnitField::MoveMode) = kMoveModeNaval;
    } else if (k.kind == kStandingAir) {
      transport =
          testing::AddUnit(1, kClassAirTransport, k.target.first, k.target.second, 3, kLayerAir);
      UnitData(transport, UnitField::MoveMode) = kMoveModeAir;
    }
    const int inf = testing::AddUnit(1, kClassInfantry, k.unit.first, k.unit.second);
    UnitData(inf, UnitField::PassengerType) = 2;
    if (k.change) k.change(inf, transport);
    CurUnit = static_cast<int16_t>(inf);

    bool allowed = false;
    switch (k.kind) {
      case kNewNaval:
        allowed = NavalTransportMayBeMadeAt(inf, k.target.first, k.target.second);
        break;
      case kNewAir:
        allowed = AirTransportMayBeMadeFor(inf);
        break;
      default:
        allowed = BoardingAllowed(inf, transport);
        break;
    }
    EXPECT_EQ(allowed, k.boards);

    const auto unitsBefore = UnitData;
    const auto groundBefore = HexGroundUnit, airBefore = HexAirUnit;
    const int countBefore = UnitCount;
    bool aboard = false;
    switch (k.kind) {
      case kNewNaval:
        aboard = AirTransportUnit(inf, k.target.first, k.target.second);
        break;
      case kNewAir:
        aboard = MountAirTransport(inf, 0);
        break;
      case kStandingNaval:
        aboard = AirTransportUnit(transport, k.target.first, k.target.second);
        break;
      case kStandingAir:
        aboard = MountAirTransport(inf, transport);
        break;
    }
    EXPECT_EQ(aboard, k.boards);
    if (!k.boards) {
      EXPECT_EQ(UnitCount, countBefore);
      EXPECT_TRUE(UnitData == unitsBefore);
      EXPECT_TRUE(HexGroundUnit == groundBefore);
      EXPECT_TRUE(HexAirUnit == airBefore);
      EXPECT_EQ(NavalTransportInUse(1), 0);
      EXPECT_EQ(AirTransportInUse(1), 0);
      continue;
    }
    const int t = UnitData(inf, UnitField::CarriedBy);
    ASSERT_TRUE(t >= 1 && t <= UnitCount && t != inf);
    if (standing) EXPECT_EQ(t, transport);
    EXPECT_EQ(UnitData(t, UnitField::Passenger), inf);
    EXPECT_EQ(UnitData(inf, UnitField::MapPresence), kCarried);
    const int tc = UnitData(t, UnitField::Col), tr = UnitData(t, UnitField::Row);
    EXPECT_EQ(UnitData(inf, UnitField::Col), tc);
    EXPECT_EQ(UnitData(inf, UnitField::Row), tr);
    EXPECT_EQ(std::make_pair(tc, tr), k.target);
    EXPECT_LE(HexDistance(k.unit.first, k.unit.second, tc, tr), 1);
    EXPECT_EQ(UnitData(t, UnitField::Side), UnitData(inf, UnitField::Side));
    const bool naval = k.kind == kNewNaval || k.kind == kStandingNaval;
    if (naval)
      EXPECT_TRUE(HexLayers(tc, tr, 0) == kTerrainSea || HexLayers(tc, tr, 0) == kTerrainPort);
    // The transport stands in its stack, the passenger in none.
    bool inStack = false;
    WalkStack(naval ? HexGroundUnit(tc, tr) : HexAirUnit(tc, tr),
              [&](int w) { inStack = inStack || w == t; });
    EXPECT_TRUE(inStack);
    for (int c = 0; c <= MapMaxCol; ++c)
      for (int r = 0; r <= MapMaxRow; ++r) {
        WalkStack(HexGroundUnit(c, r), [&](int w) { EXPECT_NE(w, inf) << c << "," << r; });
        WalkStack(HexAirUnit(c, r), [&](int w) { EXPECT_NE(w, inf) << c << "," << r; });
      }
  }
  // No transport carries itself.
  NavalTransport = 1;
  const int plane = testing::AddUnit(1, kClassAirTransport, 3, 4, 3, kLayerAir);
  UnitData(plane, UnitField::PassengerType) = 2;
  CurUnit = static_cast<int16_t>(plane);
  EXPECT_FALSE(BoardingAllowed(plane, plane));
  EXPECT_FALSE(MountAirTransport(plane, plane));
  EXPECT_EQ(UnitData(plane, UnitField::Passenger), 0);
  EXPECT_EQ(UnitData(plane, UnitField::MapPresence), kOnMap);
}

// A unit boards a train standing on its hex or beside it, of its side and carrying
// nobody, with its whole move left.
TEST_F(Transports, ARailBoardingTakesOnlyAFreeTrainBeside) {
  struct Case {
    const char* what;
    int trainCol;
    bool boards;
    std::function<void(int unit, int train)> change = {};
  };
  const Case cases[] = {
      {"a free train beside", 2, true},
      {"a free train on its hex", 1, true},
      {"a train two hexes off", 3, false},
      {"a train carrying a unit", 2, false,
       [](int, int t) { UnitData(t, UnitField::Passenger) = 5; }},
      {"a train of the other side", 2, false, [](int, int t) { UnitData(t, UnitField::Side) = 2; }},
      {"a unit that has moved", 2, false,
       [](int u, int) { UnitData(u, UnitField::Moved) = kMovedThisTurn; }},
      {"a unit that used move points", 2, false,
       [](int u, int) { UnitData(u, UnitField::MovesUsed) = 1; }},
      {"the train itself", 2, false, [](int, int) {}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    testing::MakeMap(6, 6);
    RedimUnitTables(0);
    testing::MakeNations({1, 2});
    const int train = testing::AddUnit(1, kClassGroundTransport, k.trainCol, 2);
    UnitData(train, UnitField::MoveMode) = kMoveModeRail;
    const int inf = testing::AddUnit(1, kClassInfantry, 1, 2);
    if (k.change) k.change(inf, train);
    const bool itself = std::string(k.what) == "the train itself";
    EXPECT_EQ(RailBoardingAllowed(train, itself ? train : inf), k.boards);
  }
}

// Restoring a unit its file holds at sea: a new transport at its own sea or port hex,
// never on land, and never a second one, naval or air, for a unit already aboard.
TEST_F(Transports, ARestoredNavalPassengerGoesAboardOnlyAtSeaAndOnlyOnce) {
  HexLayers(3, 3, 0) = kTerrainSea;
  const int atSea = testing::AddUnit(1, kClassInfantry, 3, 3);
  UnitData(atSea, UnitField::Moved) = kMovedThisTurn;  // no move test when restoring
  EXPECT_TRUE(RestoreNavalPassenger(atSea));
  const int t = UnitData(atSea, UnitField::CarriedBy);
  ASSERT_GT(t, 0);
  EXPECT_EQ(UnitData(t, UnitField::Passenger), atSea);
  EXPECT_EQ(HexGroundUnit(3, 3), t);
  const int count = UnitCount;
  EXPECT_FALSE(RestoreNavalPassenger(atSea));  // already aboard
  EXPECT_EQ(UnitCount, count);
  EXPECT_EQ(NavalTransportInUse(1), 1);

  RestoreAirPassenger(atSea);  // nor an air transport
  EXPECT_EQ(UnitCount, count);
  EXPECT_EQ(UnitData(atSea, UnitField::CarriedBy), t);
  EXPECT_EQ(AirTransportInUse(1), 0);

  const int onLand = testing::AddUnit(1, kClassInfantry, 1, 1);
  EXPECT_FALSE(RestoreNavalPassenger(onLand));
  EXPECT_EQ(HexGroundUnit(1, 1), onLand);
  EXPECT_EQ(UnitData(onLand, UnitField::MapPresence), kOnMap);
  EXPECT_EQ(NavalTransportInUse(1), 1);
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
