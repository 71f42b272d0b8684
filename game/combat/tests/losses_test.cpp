// Elimination, the loss log and the loss tables.

#include "game/world/hangar_fields.h"
#include "game/combat/losses.h"
#include "game/combat/tests/combat_fixture.h"

namespace game::testing {
namespace {

class LossesTest : public CombatTest {};

// CurSide is 1 after SetUp, so the loss of nation 1's unit writes no log, while the two of nation
// 2 do.
TEST_F(LossesTest, LossRecordsGoToTheSideNotMoving) {
  const int own = Unit(1, kClassInfantry, 1, 1);
  const int enemy1 = Unit(2, kClassTank, 4, 5);
  const int enemy2 = Unit(2, kClassInfantry, 6, 7);
  EliminateUnit(own);
  EXPECT_FALSE(FileExists("1 .log"));
  EliminateUnit(enemy1);
  EliminateUnit(enemy2);
  // Two records of 26 bytes each.
  EXPECT_EQ(ReadFileBytes("2 .log").size(), 52u);
  const auto records = ReadCasualtyLog(2);
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].nation, 2);
  // Names are padded with spaces to 20 characters: 5 for "Unit2" and 15 blanks.
  EXPECT_EQ(records[0].name, "Unit2" + std::string(15, ' '));
  EXPECT_EQ(records[0].col, 4);
  EXPECT_EQ(records[0].row, 5);
  EXPECT_EQ(records[1].name.substr(0, 5), "Unit3");
  EXPECT_EQ(records[1].col, 6);
  // Eliminated units keep their last position but leave their stacks.
  EXPECT_EQ(F(enemy1, UnitField::Strength), 0);
  EXPECT_EQ(F(enemy1, UnitField::Col), 4);
  EXPECT_EQ(FirstUnitInStack(kLayerSurface, 4, 5), 0);
  EXPECT_TRUE(StacksAreSound());
}

TEST_F(LossesTest, PartialRecordsAreIgnored) {
  // One whole record and 7 bytes of a second, which must be dropped. The first two bytes hold the
  // nation, low byte first, so 3 and 0 read as 3.
  std::string bytes(26 + 7, 'x');
  bytes[0] = 3;
  bytes[1] = 0;
  EXPECT_EQ(ParseCasualtyLog(bytes).size(), 1u);
  EXPECT_EQ(ParseCasualtyLog(bytes)[0].nation, 3);
  EXPECT_TRUE(ParseCasualtyLog("").empty());
  // A nation without a log file gives an empty list, not an error.
  EXPECT_TRUE(ReadCasualtyLog(9).empty());
}

TEST_F(LossesTest, DependentsGoWithTheUnit) {
  // A carrier's aircraft, a transport's passenger, the selected unit's view.
  const int carrier = Unit(2, kClassCarrier, 3, 3);
  const int plane1 = Unit(2, kClassFighter, 3, 3, 4, kLayerAir);
  const int plane2 = Unit(2, kClassFighter, 3, 3, 3, kLayerAir);
  // Aircraft in a hangar stand in no stack, so they leave the map before they are linked to the
  // carrier.
  for (int p : {plane1, plane2}) RemoveUnitFromHex(p);
  // SetUp makes only column 0, which holds the slot count; slot 1 needs a column of its own.
  HangarTable.Redim(basic::Dim(0, 2), basic::Dim(0, 1));
  HangarTable(HangarField::SlotCount, 0) = 1;
  HangarTable(HangarField::Carrier, 1) = static_cast<int16_t>(carrier);
  HangarTable(HangarField::FirstAircraft, 1) = static_cast<int16_t>(plane1);
  HangarTable(HangarField::Capacity, 1) = 20;
  // The slot names only the first aircraft and the second hangs on it. Both must die, which shows
  // that the whole chain is followed.
  F(plane1, UnitField::NextInHangar) = static_cast<int16_t>(plane2);
  EliminateUnit(carrier);
  EXPECT_EQ(F(plane1, UnitField::Strength), 0);
  EXPECT_EQ(F(plane2, UnitField::Strength), 0);
  EXPECT_EQ(HangarTable(HangarField::Carrier, 1), 0);  // the slot is free again

  const int transport = Unit(2, kClassNavalTransport, 4, 4);
  const int passenger = Unit(2, kClassInfantry, 4, 4);
  RemoveUnitFromHex(passenger);
  // The link is set from both ends, and the passenger is off the map, as it would be when really
  // aboard.
  F(transport, UnitField::Passenger) = static_cast<int16_t>(passenger);
  F(passenger, UnitField::CarriedBy) = static_cast<int16_t>(transport);
  F(passenger, UnitField::MapPresence) = kCarried;
  NavalTransportAvailable(2) = 1;
  NavalTransportInUse(2) = 1;
  EliminateUnit(transport);
  EXPECT_EQ(F(passenger, UnitField::Strength), 0);
  EXPECT_EQ(NavalTransportInUse(2), 0);
  // Five units died, but the two aircraft and the passenger leave no records of their own.
  EXPECT_EQ(ReadCasualtyLog(2).size(), 2u);  // the carrier and the transport only

  const int chosen = Unit(1, kClassTank, 5, 5);
  CurUnit = static_cast<int16_t>(chosen);
  // With the doomed unit selected and the view mode on, its loss must switch the mode off.
  ViewMode = -1;
  EliminateUnit(chosen);
  EXPECT_EQ(ViewMode, 0);
}

// A destroyed train loses the unit riding it, as a sunk ship loses its passenger; a
// unit that only seems to ride it, and the unit a lorry column names, live on.
TEST_F(LossesTest, ADestroyedTrainLosesItsRider) {
  struct Case {
    const char* what;
    int moveMode;       // of the transport
    bool namedBack;     // the transport names the unit as its passenger
    int presence;       // of the unit
    bool lost;
  };
  // The rider is lost only when three things hold: the transport moves by rail, it names the unit
  // as passenger, and the unit is off the map aboard. Each of the other cases breaks exactly one
  // of them.
  const Case cases[] = {
      {"a train's rider", kMoveModeRail, true, kOffMapAboard, true},
      {"a unit off the map whose field names a train that carries another", kMoveModeRail, false, kOffMapAboard,
       false},
      {"a unit on the map that a train's field names", kMoveModeRail, true, kOnMap, false},
      {"a unit a lorry column names", kMoveModeTowed, true, kOffMapAboard, false},
  };
  int col = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // There is no new SetUp between cases, so each uses its own column to stay clear of units left
    // from earlier ones.
    ++col;
    const int train = Unit(2, kClassGroundTransport, col, 2);
    F(train, UnitField::MoveMode) = static_cast<int16_t>(c.moveMode);
    // This tank is what the train names when it does not name the unit. It stands on the map, so
    // it must survive in every case.
    const int other = Unit(2, kClassTank, col, 6);
    const int unit = Unit(2, kClassInfantry, col, 2);
    if (c.presence != kOnMap) RemoveUnitFromHex(unit);
    F(unit, UnitField::MapPresence) = static_cast<int16_t>(c.presence);
    F(unit, UnitField::CarriedBy) = static_cast<int16_t>(train);
    F(train, UnitField::Passenger) = static_cast<int16_t>(c.namedBack ? unit : other);
    EliminateUnit(train);
    EXPECT_EQ(F(train, UnitField::Strength), 0);
    EXPECT_EQ(F(unit, UnitField::Strength) == 0, c.lost);
    EXPECT_GT(F(other, UnitField::Strength), 0);
  }
}

TEST_F(LossesTest, CoreAndAuxiliaryCountsOfOlderScenarios) {
  ScenarioType = 0;
  // The counts are kept by side, and nation 2 is on side 2. Starting from 1 core and 0 auxiliary,
  // a loss of each kind must leave them as they are.
  CoreUsed(2) = 1;
  AuxUsed(2) = 0;
  const int core = Unit(2, kClassTank, 1, 1);
  F(core, UnitField::Core) = kCoreUnit;
  EliminateUnit(core);
  EXPECT_EQ(CoreUsed(2), 1);
  EliminateUnit(Unit(2, kClassTank, 1, 2));
  EXPECT_EQ(AuxUsed(2), 0);
  // From 3 and 2, the same two losses take one off each count, giving 2 and 1. A unit whose Core
  // field is not set counts as auxiliary.
  CoreUsed(2) = 3;
  AuxUsed(2) = 2;
  const int core2 = Unit(2, kClassTank, 1, 3);
  F(core2, UnitField::Core) = kCoreUnit;
  EliminateUnit(core2);
  EliminateUnit(Unit(2, kClassTank, 1, 4));
  EXPECT_EQ(CoreUsed(2), 2);
  EXPECT_EQ(AuxUsed(2), 1);
  ScenarioType = 1;
  EliminateUnit(Unit(2, kClassTank, 1, 5));
  EXPECT_EQ(AuxUsed(2), 1);
}

TEST_F(LossesTest, LossTableChargesTransportsAndPassengers) {
  const int depot = Unit(1, kClassSupply, 1, 1);
  RecordLosses(depot, 3);
  // The unit is already at strength 0 and loses no further points. The loss table, which adds up
  // strength points, stays at 0, while the table of destroyed units goes up by one.
  const int wreck = Unit(1, kClassInfantry, 1, 2, 0);
  RecordLosses(wreck, 0);
  EXPECT_EQ(LossTable(1, kClassInfantry), 0);
  EXPECT_EQ(DestroyedUnitsTable(1, kClassInfantry), 1);

  const int tank = Unit(1, kClassTank, 1, 3);
  // A unit with its own transport is charged twice: losing 2 points adds 2 to its own class and 2
  // to the class of the transport.
  F(tank, UnitField::OrganicTransport) = 77;
  UnitTransport(tank, 1) = kClassGroundTransport;
  RecordLosses(tank, 2);
  EXPECT_EQ(LossTable(1, kClassTank), 2);
  EXPECT_EQ(LossTable(1, kClassGroundTransport), 2);

  // A naval transport charges its passenger's class under both transport rules.
  for (int rule : {0, 1}) {
    NavalTransport = static_cast<uint8_t>(rule);
    // Cleared on each pass, so the second rule's charges are not added to the first's.
    LossTable.Fill(0);
    const int ship = Unit(1, kClassNavalTransport, 2, 2);
    F(ship, UnitField::Equipment) = 9999;
    // The rider belongs to nation 3 and the ship to nation 1, which shows that the passenger's
    // loss is charged to its own nation and not to the carrier's.
    const int rider = Unit(3, kClassArtillery, 2, 2);
    F(ship, UnitField::Passenger) = static_cast<int16_t>(rider);
    RecordLosses(ship, 1);
    EXPECT_EQ(LossTable(1, kClassNavalTransport), 1) << rule;
    EXPECT_EQ(LossTable(3, kClassArtillery), 1) << rule;
  }
}

}  // namespace
}  // namespace game::testing
