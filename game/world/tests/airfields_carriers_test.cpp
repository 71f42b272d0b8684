#include <gtest/gtest.h>

#include "game/commands/orders.h"
#include "game/world/airfields.h"
#include "game/world/carriers.h"
#include "game/world/hex_stacks.h"
#include "game/world/movement_globals.h"
#include "game/world/options_state.h"
#include "world_fixture.h"

namespace game {
namespace {

class AirBases : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = testing::FreshInstallFolder();
    DataSetFolder = "default";
    testing::WriteEquipment(dir_, {{"", {}}, {"Carrier", {{EquipmentField::Class, kClassCarrier}, {EquipmentField::CarrierCapacity, 20}}}});
    testing::MakeMap(20, 20);
    testing::MakeNations({1, 2});
    RedimUnitTables(0);
    // No carriers: the hangars and the carrier list of an earlier game are gone.
    BuildHangarTable();
    BuildAlliedCarrierList();
    // Room over a carrier for all its aircraft, except where a case tests the limit.
    NavalAirRules = 0;
    StackLimit = 30;
  }
  std::filesystem::path dir_;
};

TEST_F(AirBases, AirfieldTableIsBuiltColumnByColumn) {
  BuildAirfieldTable();
  EXPECT_EQ(AirfieldCount, 0);
  int entry = -1;
  BuildOwnAirfieldList();
  EXPECT_EQ(NearestOwnAirfield(0, 0, entry), 1000);
  EXPECT_EQ(entry, 0);
  HexLayers(3, 5, 0) = kTerrainAirfield;
  HexLayers(2, 9, 0) = kTerrainAirfield;
  HexOwner(3, 5, 0) = 1;
  BuildAirfieldTable();
  ASSERT_EQ(AirfieldCount, 2);
  EXPECT_EQ(AirfieldTable(1, AirfieldField::Col), 2);
  EXPECT_EQ(AirfieldTable(2, AirfieldField::Col), 3);
  EXPECT_EQ(AirfieldTable(2, AirfieldField::Side), 1);
  CurSide = 2;
  BuildOwnAirfieldList();
  EXPECT_EQ(OwnAirfieldList(0), 0);
  SetAirfieldOwner(2, 9, 2);
  EXPECT_EQ(OwnAirfieldList(0), 1);
  EXPECT_EQ(NearestOwnAirfield(2, 12, entry), 3);
  EXPECT_EQ(entry, 1);
}

TEST_F(AirBases, AirRangeOfAFighter) {
  struct Case { int airfield_row; int result; };
  for (const Case& k : {Case{13, 1}, Case{16, 0}, Case{20, -1}}) {
    RedimUnitTables(0);
    testing::MakeMap(20, 25);
    HexLayers(10, k.airfield_row, 0) = kTerrainAirfield;
    HexOwner(10, k.airfield_row, 0) = 1;
    CurSide = 1;
    BuildAirfieldTable();
    BuildOwnAirfieldList();
    const int f = testing::AddUnit(1, kClassFighter, 10, 5, 10, 1);
    UnitData(f, UnitField::Fuel) = 10;
    UnitData(f, UnitField::MoveRate) = 8;
    CurUnit = static_cast<int16_t>(f);
    // It flies 3 hexes to (10, 8); the airfield lies airfield_row - 8 hexes from there.
    EXPECT_EQ(AirRangeCheck(10, 8, f), k.result) << "airfield at row " << k.airfield_row;
  }
}

TEST_F(AirBases, CarrierRoomLandingAndRelease) {
  const int carrier = testing::AddUnit(1, kClassCarrier, 5, 5);
  UnitData(carrier, UnitField::Equipment) = 1;
  BuildHangarTable();
  ASSERT_EQ(HangarTable(HangarField::SlotCount, 0), 1);
  EXPECT_EQ(HangarTable(HangarField::Capacity, 1), 20);
  const int a = testing::AddUnit(1, kClassFighter, 5, 5, 10, 1);
  const int b = testing::AddUnit(1, kClassFighter, 5, 5, 6, 1);
  UndoBlocked = 0;
  LandAircraftOnCarrier(a, carrier);
  LandAircraftOnCarrier(b, carrier);
  EXPECT_EQ(UndoBlocked, 1);
  int capacity = 0, used = 0, free = 0;
  CarrierCapacity(carrier, capacity, used, free);
  EXPECT_EQ(used, 16);
  EXPECT_EQ(free, 4);
  EXPECT_EQ(HexAirUnit(5, 5), 0);
  EXPECT_EQ(UnitData(a, UnitField::MapPresence), kCarried);

  const int big = testing::AddUnit(1, kClassFighter, 5, 5, 5, 1);
  UnitData(big, UnitField::Fuel) = 0;
  LandAircraftOnCarrier(big, carrier);
  EXPECT_EQ(HexAirUnit(5, 5), big);  // no room: it stays, with fuel for one hex
  EXPECT_EQ(UnitData(big, UnitField::Fuel), 1);

  CurUnit = static_cast<int16_t>(big);
  BuildAlliedCarrierList();
  int found = -1;
  EXPECT_EQ(NearestCarrierWithRoom(1, 0, 0, found), 1000);
  EXPECT_EQ(found, 0);

  CurSide = 1;
  ReleaseCarrierAircraft();
  EXPECT_EQ(UnitData(a, UnitField::MapPresence), kOnMap);
  EXPECT_EQ(UnitData(b, UnitField::Col), 5);
  EXPECT_EQ(HangarTable(HangarField::FirstAircraft, 1), 0);
  int in_air = 0;
  WalkStack(HexAirUnit(5, 5), [&](int) { ++in_air; });
  EXPECT_EQ(in_air, 3);
}

TEST_F(AirBases, ADestroyedAircraftJoinsNoHangar) {
  // Shot down over the carrier's hex on its way in: out of play, it keeps its fields.
  const int carrier = testing::AddUnit(1, kClassCarrier, 5, 5);
  UnitData(carrier, UnitField::Equipment) = 1;
  BuildHangarTable();
  const int a = testing::AddUnit(1, kClassFighter, 5, 5, 4, 1);
  RemoveUnitFromHex(a);
  UnitData(a, UnitField::Strength) = 0;
  LandAircraftOnCarrier(a, carrier);
  EXPECT_EQ(HangarTable(HangarField::FirstAircraft, 1), 0);
  EXPECT_EQ(UnitData(a, UnitField::MapPresence), kOnMap);
  EXPECT_EQ(UnitData(a, UnitField::CarriedBy), 0);
  EXPECT_EQ(HexAirUnit(5, 5), 0);
}

// An enemy aircraft may end its move over a carrier whose own aircraft are aboard. At
// the start of the carrier's side they stay aboard as long as it is there: an air stack
// is one side's. They take off once the sky over the carrier is clear again.
TEST_F(AirBases, CarrierAircraftStayAboardUnderAnEnemyAircraft) {
  const int carrier = testing::AddUnit(2, kClassCarrier, 5, 5);
  UnitData(carrier, UnitField::Equipment) = 1;
  BuildHangarTable();
  const int a = testing::AddUnit(2, kClassFighter, 5, 5, 10, kLayerAir);
  const int b = testing::AddUnit(2, kClassTacticalBomber, 5, 5, 6, kLayerAir);
  LandAircraftOnCarrier(a, carrier);
  LandAircraftOnCarrier(b, carrier);
  const int enemy = testing::AddUnit(1, kClassFighter, 5, 5, 10, kLayerAir);

  CurSide = 2;
  ReleaseCarrierAircraft();
  EXPECT_EQ(HexAirUnit(5, 5), enemy);
  EXPECT_EQ(UnitData(enemy, UnitField::NextInStack), 0);
  for (int u : {a, b}) {
    EXPECT_EQ(UnitData(u, UnitField::MapPresence), kCarried) << "aircraft " << u;
    EXPECT_EQ(UnitData(u, UnitField::CarriedBy), carrier) << "aircraft " << u;
  }
  int capacity = 0, used = 0, free = 0;
  CarrierCapacity(carrier, capacity, used, free);
  EXPECT_EQ(used, 16) << "both still in the hangar";

  RemoveUnitFromHex(enemy);
  ReleaseCarrierAircraft();
  for (int u : {a, b}) {
    EXPECT_EQ(UnitData(u, UnitField::MapPresence), kOnMap) << "aircraft " << u;
    EXPECT_EQ(UnitData(u, UnitField::CarriedBy), 0) << "aircraft " << u;
  }
  int in_air = 0;
  WalkStack(HexAirUnit(5, 5), [&](int) { ++in_air; });
  EXPECT_EQ(in_air, 2);
  EXPECT_EQ(HangarTable(HangarField::FirstAircraft, 1), 0);
}

// At the start of the carrier's side each aircraft aboard takes off only where the air
// stack over the carrier has room for it, as a launch; the others stay aboard in their
// order. The carrier of nation 1 holds b (strength 6) over a (strength 4); stack limit 15.
TEST_F(AirBases, CarrierAircraftTakeOffOnlyIntoRoomOverTheCarrier) {
  struct Case {
    const char* what;
    int over;  // strength of an allied aircraft over the carrier, 0 none
    int navalAirRules;
    bool aStays, bStays;
  };
  const Case cases[] = {
      {"an empty sky", 0, 0, false, false},
      {"an ally leaving room for both, just", 5, 0, false, false},
      {"an ally leaving room for the first only", 6, 0, true, false},
      {"an ally leaving room for the smaller only", 10, 0, false, true},
      {"a full stack under the naval and air rules", 10, 1, false, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    RedimUnitTables(0);
    testing::MakeMap(20, 20);
    testing::MakeNations({1, 1});
    StackLimit = 15;
    NavalAirRules = static_cast<int16_t>(k.navalAirRules);
    const int carrier = testing::AddUnit(1, kClassCarrier, 5, 5);
    UnitData(carrier, UnitField::Equipment) = 1;
    BuildHangarTable();
    const int a = testing::AddUnit(1, kClassFighter, 5, 5, 4, kLayerAir);
    const int b = testing::AddUnit(1, kClassFighter, 5, 5, 6, kLayerAir);
    LandAircraftOnCarrier(a, carrier);
    LandAircraftOnCarrier(b, carrier);
    if (k.over > 0) testing::AddUnit(2, kClassFighter, 5, 5, k.over, kLayerAir);
    CurSide = 1;
    ReleaseCarrierAircraft();
    std::vector<int> aboard;
    for (int u = HangarTable(HangarField::FirstAircraft, 1); IsUnit(u) && aboard.size() < 3; u = UnitData(u, UnitField::NextInHangar))
      aboard.push_back(u);
    std::vector<int> expected;
    if (k.bStays) expected.push_back(b);
    if (k.aStays) expected.push_back(a);
    EXPECT_EQ(aboard, expected);
    int total = 0;
    WalkStack(HexAirUnit(5, 5), [&](int u) {
      total += UnitData(u, UnitField::Strength);
      EXPECT_NE(UnitData(u, UnitField::MapPresence), kCarried);
    });
    EXPECT_EQ(total, k.over + (k.aStays ? 0 : 4) + (k.bStays ? 0 : 6));
    for (int u : {a, b}) {
      const bool stays = u == a ? k.aStays : k.bStays;
      EXPECT_EQ(UnitData(u, UnitField::MapPresence), stays ? kCarried : kOnMap) << "aircraft " << u;
      EXPECT_EQ(UnitData(u, UnitField::CarriedBy), stays ? carrier : 0) << "aircraft " << u;
    }
  }
  NavalAirRules = 0;
}

TEST_F(AirBases, SunkCarrierLosesItsAircraftAndFreesItsSlot) {
  const int carrier = testing::AddUnit(1, kClassCarrier, 5, 5);
  UnitData(carrier, UnitField::Equipment) = 1;
  BuildHangarTable();
  const int a = testing::AddUnit(1, kClassFighter, 5, 5, 4, 1);
  LandAircraftOnCarrier(a, carrier);
  UnitData(a, UnitField::NextInHangar) = static_cast<int16_t>(a);  // a hangar link pointing at itself
  int capacity = 0, used = 0, free = 0;
  CarrierCapacity(carrier, capacity, used, free);
  EXPECT_EQ(used, 4);
  ClearHangar(carrier);
  EXPECT_EQ(UnitData(a, UnitField::Strength), 0);
  EXPECT_EQ(HangarTable(HangarField::Carrier, 1), 0);
  const int second = testing::AddUnit(1, kClassCarrier, 6, 6);
  AllocHangarSlot(second);
  EXPECT_EQ(HangarTable(HangarField::Carrier, 1), second);
  EXPECT_EQ(HangarTable(HangarField::SlotCount, 0), 1);
  // A carrier without a slot has no room.
  CarrierCapacity(999, capacity, used, free);
  EXPECT_EQ(free, 0);
}

// A table whose count says more slots than it has (a damaged saved game): a new
// carrier gets the slot after the last one the table holds.
TEST_F(AirBases, NewSlotStaysInsideATableWhoseCountIsTooHigh) {
  const int carrier = testing::AddUnit(1, kClassCarrier, 5, 5);
  UnitData(carrier, UnitField::Equipment) = 1;
  BuildHangarTable();
  ASSERT_EQ(HangarTable(HangarField::SlotCount, 0), 1);
  HangarTable(HangarField::SlotCount, 0) = 40;
  const int second = testing::AddUnit(1, kClassCarrier, 6, 6);
  ASSERT_NO_THROW(AllocHangarSlot(second));
  EXPECT_EQ(HangarTable.UBound(2), 2);
  EXPECT_EQ(HangarTable(HangarField::Carrier, 2), second);
  EXPECT_EQ(HangarTable(HangarField::SlotCount, 0), 2);
}

}  // namespace
}  // namespace game
