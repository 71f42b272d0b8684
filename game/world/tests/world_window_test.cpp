// Loading a window of a world of sectors: the units it lifts and places, a train's
// rider that stays aboard, and window and objective files that name one hex twice.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "game/commands/command_services.h"
#include "game/commands/map_clicks.h"
#include "game/opponent/opponent.h"
#include "game/rules/strategic_rules.h"
#include "game/view/map_view.h"
#include "game/world/airfields.h"
#include "game/world/carriers.h"
#include "game/world/error_log.h"
#include "game/world/game_state.h"
#include "game/world/hex_stacks.h"
#include "game/world/stack_check.h"
#include "game/world/tests/movement_fixture.h"
#include "game/world/world_objectives.h"
#include "game/world/world_sectors.h"
#include "platform/files/binary_file.h"
#include "platform/files/text_output.h"
#include "platform/headless/session.h"
#include "world_windows_fixture.h"

namespace game {
namespace {

int16_t& F(int u, UnitField f) { return UnitData(u, f); }

class WorldWindow : public ::testing::Test {
 protected:
  // The small world with window (0, 0) loaded at turn 1, nations 1 and 2 at war, and
  // every side played by the computer, so that errors go to the error log.
  void SetUp() override {
    testing::WriteSmallWorld();
    ScenarioType = 2;
    TurnNumber = 1;
    AITurnRunning = 0;
    ViewMode = 0;
    CurUnit = 0;
    StrategicViewOn = 0;
    SectorCol = SectorRow = SectorColSaved = SectorRowSaved = 0;
    testing::MakeMap(3 * testing::kSmallWorld.width, 3 * testing::kSmallWorld.height);
    testing::MakeNations({1, 2});
    for (int s = 1; s <= SideCount; ++s) SideIsAI(s) = 1;
    RedimUnitTables(0);
    // No carrier holds aircraft yet: the hangars of another case's units are not these.
    HangarTable.Erase();
    WorldObjectivePos.Erase();
    // The world's own sides are read by the world's start; none here.
    WorldNationSide.Erase();
  }
  void TearDown() override {
    platform::files::CloseAll();
    ScenarioType = 1;
    SectorCol = SectorRow = SectorColSaved = SectorRowSaved = 0;
  }
  static std::string ErrorLog() {
    std::string text;
    platform::files::ReadWholeFile(std::string(kErrorLogPath), text);
    return text;
  }
  platform::headless::Session session_;
};

// A nation that has changed side since the world was built (nation 2, of side 1 in the
// world's order of battle, now of side 2): every window loaded gives its airfields and
// objectives its side of now, whichever side moves, while the window file keeps the
// world's sides; the airfield list of the side to move holds the side's own airfields.
TEST_F(WorldWindow, ALoadedWindowGivesEachAirfieldAndObjectiveItsNationsSideNow) {
  testing::MakeNations({1, 2, 2});
  WorldNationSide.Redim(basic::Dim(0, NationCount));
  const int worldSide[] = {0, 1, 1, 2};
  for (int n = 0; n <= NationCount; ++n) WorldNationSide(n) = static_cast<uint8_t>(worldSide[n]);
  // One airfield objective of each nation, of its world side in the file.
  testing::WriteWindowObjectives(1, 0, {{5, 3, 2}, {7, 3, 1}, {9, 3, 3}},
                                 {{5, 3, 2, 1}, {7, 3, 1, 1}, {9, 3, 3, 2}});
  const std::filesystem::path file = platform::files::InstallFolder() / "world" / "s0100.map";
  const auto bytes = [&file] {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  const std::string asWritten = bytes();
  const struct {
    int side;
    std::vector<std::pair<int, int>> listed;  // the side's airfields, by hex
  } cases[] = {{1, {{7, 3}}}, {2, {{5, 3}, {9, 3}}}};
  for (const auto& c : cases) {
    SCOPED_TRACE("side " + std::to_string(c.side) + " to move");
    SectorCol = 0;
    ASSERT_TRUE(LoadMapSector()) << ErrorLog();
    CurSide = static_cast<int16_t>(c.side);
    CurNation = static_cast<int16_t>(c.side == 1 ? 1 : 2);
    SectorCol = 1;
    ASSERT_TRUE(LoadMapSector()) << ErrorLog();
    ASSERT_EQ(AirfieldCount, 3);
    ASSERT_EQ(ObjectiveCount, 3);
    for (int a = 1; a <= AirfieldCount; ++a) {
      const int col = AirfieldTable(a, AirfieldField::Col), row = AirfieldTable(a, AirfieldField::Row);
      EXPECT_EQ(AirfieldTable(a, AirfieldField::Side), NationSide(HexOwner(col, row, 0))) << "airfield at " << col;
    }
    for (int k = 1; k <= ObjectiveCount; ++k)
      EXPECT_EQ(Objectives(k, ObjectiveField::OwnerSide), NationSide(Objectives(k, ObjectiveField::OwnerNation)))
          << "objective at " << Objectives(k, ObjectiveField::Col);
    std::vector<std::pair<int, int>> listed;
    for (int i = 1; i <= OwnAirfieldList(0); ++i) {
      const int a = OwnAirfieldList(i);
      listed.emplace_back(AirfieldTable(a, AirfieldField::Col), AirfieldTable(a, AirfieldField::Row));
    }
    EXPECT_EQ(listed, c.listed);
  }
  EXPECT_EQ(bytes(), asWritten) << "the load changed the window file";
}

// Window (0, 0) shows world columns 0 to 12; window (1, 0) world columns 4 to 16, so
// world hex (c, r) stands at window hex (c - 4, r) once it is loaded.
TEST_F(WorldWindow, ATrainsRiderStaysAboardAndGoesWithItsTrain) {
  const int train = testing::AddUnit(1, kClassGroundTransport, 6, 3);
  F(train, UnitField::MoveMode) = kMoveModeRail;
  const int rider = testing::AddUnit(1, kClassInfantry, 6, 3);
  BoardTransport(train, rider);
  // The train moves on with its rider after the boarding.
  RemoveUnitFromHex(train);
  PutUnitInHex(7, 3, train);
  // A unit that never rode, outside the window at world (9, 5); the field that would
  // name its transport holds an equipment value equal to the train's number.
  const int walker = testing::AddUnit(1, kClassInfantry, 1, 1);
  RemoveUnitFromHex(walker);
  F(walker, UnitField::MapPresence) = kOffMapAboard;
  F(walker, UnitField::Col) = 9;
  F(walker, UnitField::Row) = 5;
  F(walker, UnitField::CarriedBy) = static_cast<int16_t>(train);
  ASSERT_TRUE(FindStackFaults().empty()) << DescribeStackFaults(FindStackFaults());

  SectorCol = 1;
  ASSERT_TRUE(LoadMapSector()) << ErrorLog();
  EXPECT_EQ(F(train, UnitField::MapPresence), kOnMap);
  EXPECT_EQ(HexGroundUnit(3, 3), train);
  EXPECT_EQ(F(train, UnitField::NextInStack), 0);
  // Aboard, off the map, at its train's world hex; the two still name each other.
  EXPECT_EQ(F(rider, UnitField::MapPresence), kOffMapAboard);
  EXPECT_EQ(F(rider, UnitField::CarriedBy), train);
  EXPECT_EQ(F(train, UnitField::Passenger), rider);
  EXPECT_EQ(F(rider, UnitField::Col), 7);
  EXPECT_EQ(F(rider, UnitField::Row), 3);
  EXPECT_EQ(HexGroundUnit(2, 3), 0);
  // The unit that never rode is placed as any other.
  EXPECT_EQ(F(walker, UnitField::MapPresence), kOnMap);
  EXPECT_EQ(HexGroundUnit(5, 5), walker);
  EXPECT_TRUE(FindStackFaults().empty()) << DescribeStackFaults(FindStackFaults());

  // Left behind with its train by window (2, 0), which shows world columns 8 to 20,
  // the rider keeps the train's world hex.
  SectorCol = 2;
  ASSERT_TRUE(LoadMapSector()) << ErrorLog();
  EXPECT_EQ(F(train, UnitField::MapPresence), kOffMapAboard);
  EXPECT_EQ(F(rider, UnitField::MapPresence), kOffMapAboard);
  EXPECT_EQ(F(rider, UnitField::Col), 7);
  EXPECT_EQ(F(rider, UnitField::Row), 3);
  EXPECT_TRUE(FindStackFaults().empty()) << DescribeStackFaults(FindStackFaults());

  // Back in window (1, 0) the train unloads the rider onto its own hex.
  SectorCol = 1;
  ASSERT_TRUE(LoadMapSector()) << ErrorLog();
  UnloadTransport(train);
  EXPECT_EQ(F(rider, UnitField::MapPresence), kOnMap);
  EXPECT_EQ(F(rider, UnitField::Col), 3);
  EXPECT_EQ(F(rider, UnitField::Row), 3);
  EXPECT_EQ(F(train, UnitField::Passenger), 0);
  EXPECT_TRUE(FindStackFaults().empty()) << DescribeStackFaults(FindStackFaults());
}

// The units of a stack in the order it lists them, first to last.
std::vector<int> StackAt(int layer, int col, int row) {
  std::vector<int> units;
  WalkStack(FirstUnitInStack(layer, col, row), [&](int u) { units.push_back(u); });
  return units;
}

// Every stack stands after a window's load in the order it stood in when its window was
// left, whether its hex lies in both windows or in the one left only, on the ground and
// in the air, a transport with the unit it carries among them: the order the units were
// put there in, not that of their numbers. Units that never stood on the map (as at a
// scenario's opening) stand by number, the highest on top, and an arrival goes on top
// of the units that stood there. Window (0, 0) shows world columns 0 to 12, window
// (1, 0) world columns 4 to 16, so world hex (c, r) stands at window hex (c - 4, r) in
// it.
TEST_F(WorldWindow, AWindowsLoadGivesEachStackTheOrderItStoodIn) {
  testing::MakeMoveTables();
  StackLimit = 15;
  ASSERT_TRUE(LoadMapSector()) << ErrorLog();
  // On the ground at world (2, 3), in window (0, 0) only: a, c, b from the top.
  const int a = testing::AddUnit(1, kClassInfantry, 2, 3, 4);
  const int b = testing::AddUnit(1, kClassInfantry, 2, 3, 4);
  const int c = testing::AddUnit(1, kClassInfantry, 2, 3, 4);
  PutUnitInHex(2, 3, a);
  // In the air at world (9, 4), in both windows: x, y from the top.
  const int x = testing::AddUnit(1, kClassFighter, 9, 4, 10, kLayerAir);
  const int y = testing::AddUnit(1, kClassFighter, 9, 4, 10, kLayerAir);
  PutUnitInHex(9, 4, x);
  // At world (10, 2), in both windows: a transport carrying a unit, over another unit.
  const int transport = testing::AddUnit(1, kClassNavalTransport, 10, 2, 2);
  const int other = testing::AddUnit(1, kClassInfantry, 10, 2, 3);
  const int carried = testing::AddUnit(1, kClassInfantry, 10, 2, 5);
  PutUnitInHex(10, 2, transport);
  RemoveUnitFromHex(carried);
  F(carried, UnitField::MapPresence) = kCarried;
  F(carried, UnitField::CarriedBy) = static_cast<int16_t>(transport);
  F(transport, UnitField::Passenger) = static_cast<int16_t>(carried);
  // Two units that never stood on the map, at world (14, 5), seen in window (1, 0) only;
  // and a unit due in turn 2 at world (10, 2).
  auto offTheMap = [](int u, int col, int row) {
    RemoveUnitFromHex(u);
    F(u, UnitField::MapPresence) = kOffMapAboard;
    F(u, UnitField::Col) = static_cast<int16_t>(col);
    F(u, UnitField::Row) = static_cast<int16_t>(row);
  };
  const int low = testing::AddUnit(1, kClassInfantry, 1, 1, 5);
  const int high = testing::AddUnit(1, kClassInfantry, 1, 1, 5);
  offTheMap(high, 14, 5);
  offTheMap(low, 14, 5);
  const int arrival = testing::AddUnit(1, kClassInfantry, 1, 1, 5);
  offTheMap(arrival, 10, 2);
  F(arrival, UnitField::EntryTurn) = 2;
  ASSERT_TRUE(FindStackFaults().empty()) << DescribeStackFaults(FindStackFaults());

  struct Expected {
    const char* what;
    int layer, col, row;
    std::vector<int> units;
  };
  auto expectStacks = [&](const char* when, const std::vector<Expected>& stacks) {
    for (const Expected& e : stacks)
      EXPECT_EQ(StackAt(e.layer, e.col, e.row), e.units) << when << ": " << e.what;
    EXPECT_EQ(F(carried, UnitField::MapPresence), kCarried) << when;
    EXPECT_EQ(F(carried, UnitField::CarriedBy), transport) << when;
    EXPECT_TRUE(FindStackFaults().empty()) << when << DescribeStackFaults(FindStackFaults());
  };

  SectorCol = 1;
  ASSERT_TRUE(LoadMapSector()) << ErrorLog();
  EXPECT_EQ(F(a, UnitField::MapPresence), kOffMapAboard);
  const std::vector<Expected> inWindow10 = {
      {"the aircraft", kLayerAir, 5, 4, {x, y}},
      {"the transport's stack", kLayerSurface, 6, 2, {transport, other}},
      {"the units never on the map", kLayerSurface, 10, 5, {high, low}},
  };
  expectStacks("window (1, 0)", inWindow10);

  TurnNumber = 2;
  SectorCol = 0;
  ASSERT_TRUE(LoadMapSector()) << ErrorLog();
  const std::vector<Expected> inWindow00 = {
      {"the ground stack left", kLayerSurface, 2, 3, {a, c, b}},
      {"the aircraft", kLayerAir, 9, 4, {x, y}},
      {"the arrival on the transport's stack", kLayerSurface, 10, 2, {arrival, transport, other}},
  };
  expectStacks("window (0, 0) again", inWindow00);
}

// A unit due to arrive waits off the map on its world hex while a window holding that
// hex is loaded before its entry turn; a unit is bought onto the hex, seen empty, and
// stands there when the window is loaded again in the arrival's turn. Window (1, 0)
// shows world hex (6, 3) at (2, 3), off the window's border. The arrival takes the
// reinforcements' test of its hex and walks on to the nearest hex that takes it; two
// units that stood on the map before keep their stack, however strong it has grown.
TEST_F(WorldWindow, AnArrivalTakesTheReinforcementsTestOfItsHexAndWalksOnWhenItRefuses) {
  struct Case {
    const char* what;
    int heldNation, heldStrength, arrivalStrength;
    bool onItsHex;
  };
  const Case cases[] = {
      {"a stack with room for it", 1, 10, 5, true},
      {"a full stack", 1, 10, 10, false},
      {"an enemy", 2, 3, 5, false},
  };
  for (const Case& k : cases) {
    // Strengths 10 and 5 share a hex; 10 and 10 do not.
    StackLimit = 15;
    RedimUnitTables(0);
    testing::MakeMoveTables();
    TurnNumber = 1;
    SectorCol = SectorRow = SectorColSaved = SectorRowSaved = 0;
    ASSERT_TRUE(LoadMapSector()) << ErrorLog();
    const int arrival = testing::AddUnit(1, kClassInfantry, 1, 1, k.arrivalStrength);
    RemoveUnitFromHex(arrival);
    F(arrival, UnitField::MapPresence) = kOffMapAboard;
    F(arrival, UnitField::Col) = 6;
    F(arrival, UnitField::Row) = 3;
    F(arrival, UnitField::EntryTurn) = 2;
    const int held = testing::AddUnit(k.heldNation, kClassInfantry, 6, 3, k.heldStrength);
    const int old1 = testing::AddUnit(1, kClassInfantry, 8, 4, 10);
    const int old2 = testing::AddUnit(1, kClassInfantry, 8, 4, 10);

    TurnNumber = 2;
    SectorCol = 1;
    ASSERT_TRUE(LoadMapSector()) << ErrorLog();
    EXPECT_EQ(F(arrival, UnitField::MapPresence), kOnMap) << k.what;
    EXPECT_EQ(F(arrival, UnitField::EntryTurn), 0) << k.what;
    EXPECT_EQ(F(held, UnitField::Col), 2) << k.what;
    EXPECT_EQ(F(held, UnitField::Row), 3) << k.what;
    const int ac = F(arrival, UnitField::Col), ar = F(arrival, UnitField::Row);
    if (k.onItsHex) {
      EXPECT_EQ(ac, 2) << k.what;
      EXPECT_EQ(ar, 3) << k.what;
      EXPECT_EQ(HexGroundUnit(2, 3), arrival) << k.what;
      EXPECT_EQ(F(arrival, UnitField::NextInStack), held) << k.what;
    } else {
      EXPECT_EQ(HexDistance(2, 3, ac, ar), 1) << k.what << ": at " << ac << "," << ar;
      EXPECT_EQ(HexGroundUnit(ac, ar), arrival) << k.what;
      EXPECT_EQ(F(arrival, UnitField::NextInStack), 0) << k.what;
      EXPECT_EQ(HexGroundUnit(2, 3), held) << k.what;
      EXPECT_EQ(F(held, UnitField::NextInStack), 0) << k.what;
    }
    EXPECT_EQ(F(old1, UnitField::Col), 4) << k.what;
    EXPECT_EQ(F(old2, UnitField::Col), 4) << k.what;
    EXPECT_EQ(F(old1, UnitField::Row), 4) << k.what;
    EXPECT_EQ(F(old2, UnitField::Row), 4) << k.what;
    EXPECT_TRUE(FindStackFaults().empty()) << k.what << DescribeStackFaults(FindStackFaults());
  }
}

// An arrival whose window has no hex that takes it stays off the map in world
// coordinates, its entry turn kept, and arrives when a later load finds room.
TEST_F(WorldWindow, AnArrivalWithNowhereToGoWaitsOffTheMapForTheNextLoad) {
  testing::MakeMoveTables();
  // Only clear terrain: the leg mode may not stand on a hex costing 255 anywhere but
  // the arrival's own hex, which an enemy holds.
  for (int g = 0; g <= 2; ++g) MoveCostTable(kTerrainClear, testing::kLeg, g) = 255;
  ASSERT_TRUE(LoadMapSector()) << ErrorLog();
  const int arrival = testing::AddUnit(1, kClassInfantry, 1, 1, 5);
  RemoveUnitFromHex(arrival);
  F(arrival, UnitField::MapPresence) = kOffMapAboard;
  F(arrival, UnitField::Col) = 6;
  F(arrival, UnitField::Row) = 3;
  F(arrival, UnitField::EntryTurn) = 2;
  const int enemy = testing::AddUnit(2, kClassInfantry, 6, 3, 3);

  TurnNumber = 2;
  SectorCol = 1;
  ASSERT_TRUE(LoadMapSector()) << ErrorLog();
  EXPECT_EQ(F(arrival, UnitField::MapPresence), kOffMapAboard);
  EXPECT_EQ(F(arrival, UnitField::Col), 6);
  EXPECT_EQ(F(arrival, UnitField::Row), 3);
  EXPECT_EQ(F(arrival, UnitField::EntryTurn), 2);
  EXPECT_EQ(HexGroundUnit(2, 3), enemy);
  EXPECT_EQ(F(enemy, UnitField::NextInStack), 0);

  // The enemy gone, the next load puts the arrival on its own hex.
  RemoveUnitFromHex(enemy);
  F(enemy, UnitField::Strength) = 0;
  ASSERT_TRUE(LoadMapSector()) << ErrorLog();
  EXPECT_EQ(F(arrival, UnitField::MapPresence), kOnMap);
  EXPECT_EQ(HexGroundUnit(2, 3), arrival);
  EXPECT_EQ(F(arrival, UnitField::EntryTurn), 0);
}

// An arrival whose own hex is refused walks on only to hexes of the world, never to
// window column 0 or row 0, which show the sectors beside the window; and the next
// load puts it back on the hex it took. World hex (1, 1) is window (0, 0)'s hex (1, 1),
// whose ring holds five hexes of column 0 or row 0; an enemy stands on it. The arrival
// comes through the window's load or with its nation's reinforcements, as a land unit
// or as an aircraft, which may stand on any terrain.
TEST_F(WorldWindow, ARefusedArrivalWalksOnlyOntoHexesOfTheWorld) {
  struct Case {
    const char* what;
    bool aircraft, byReinforcements;
  };
  const Case cases[] = {
      {"a land unit through the window's load", false, false},
      {"an aircraft through the window's load", true, false},
      {"a land unit with the reinforcements", false, true},
      {"an aircraft with the reinforcements", true, true},
  };
  for (const Case& k : cases) {
    StackLimit = 15;
    RedimUnitTables(0);
    testing::MakeMoveTables();
    TurnNumber = 1;
    SectorCol = SectorRow = SectorColSaved = SectorRowSaved = 0;
    ASSERT_TRUE(LoadMapSector()) << ErrorLog();
    // No stack of the case before.
    HexGroundUnit.Redim(basic::Dim(0, MapMaxCol), basic::Dim(0, MapMaxRow));
    HexAirUnit.Redim(basic::Dim(0, MapMaxCol), basic::Dim(0, MapMaxRow));
    const int enemy = testing::AddUnit(2, kClassInfantry, 1, 1, 3);
    const int arrival = testing::AddUnit(1, k.aircraft ? kClassFighter : kClassInfantry, 6, 4, 5,
                                         k.aircraft ? kLayerAir : kLayerSurface);
    RemoveUnitFromHex(arrival);
    if (k.aircraft) {
      F(arrival, UnitField::MoveMode) = kMoveModeAir;
      F(arrival, UnitField::TargetType) = kTargetAir;
    }
    F(arrival, UnitField::MapPresence) = kOffMapAboard;
    F(arrival, UnitField::Col) = 1;
    F(arrival, UnitField::Row) = 1;
    F(arrival, UnitField::EntryTurn) = 2;

    TurnNumber = 2;
    if (k.byReinforcements) {
      CurSide = 1;
      CurNation = 1;
      ArriveReinforcements();
    } else {
      ASSERT_TRUE(LoadMapSector()) << ErrorLog();
    }
    ASSERT_EQ(F(arrival, UnitField::MapPresence), kOnMap) << k.what;
    const int ac = F(arrival, UnitField::Col), ar = F(arrival, UnitField::Row);
    EXPECT_TRUE(ac >= 1 && ar >= 1) << k.what << ": at " << ac << "," << ar;
    EXPECT_EQ(HexDistance(1, 1, ac, ar), 1) << k.what << ": at " << ac << "," << ar;
    EXPECT_EQ(HexGroundUnit(1, 1), enemy) << k.what;
    EXPECT_TRUE(FindStackFaults().empty()) << k.what << DescribeStackFaults(FindStackFaults());

    ASSERT_TRUE(LoadMapSector()) << ErrorLog();
    EXPECT_EQ(F(arrival, UnitField::MapPresence), kOnMap) << k.what;
    EXPECT_EQ(F(arrival, UnitField::Col), ac) << k.what;
    EXPECT_EQ(F(arrival, UnitField::Row), ar) << k.what;
    EXPECT_TRUE(FindStackFaults().empty()) << k.what << DescribeStackFaults(FindStackFaults());
  }
}

// An error that escapes a window's load after its file was read (here a unit count
// past the unit table, met while the units of the window being left are lifted) goes
// on to the caller, and the window loaded before is given back whole: its corner, its
// hexes, objectives and stacks, and every unit where it stood. A later load lifts the
// units from the window they stand in.
TEST_F(WorldWindow, AnErrorInAWindowsLoadGivesTheWindowLoadedBeforeBackWhole) {
  testing::MakeMoveTables();
  testing::WriteWindowObjectives(0, 0, {{5, 3, 1}});
  testing::WriteWindowObjectives(1, 0, {{2, 2, 2}});
  ASSERT_TRUE(LoadMapSector()) << ErrorLog();
  const int near = testing::AddUnit(1, kClassInfantry, 6, 3);
  const int enemy = testing::AddUnit(2, kClassInfantry, 9, 4);
  const int far = testing::AddUnit(1, kClassInfantry, 1, 1);
  RemoveUnitFromHex(far);
  F(far, UnitField::MapPresence) = kOffMapAboard;
  F(far, UnitField::Col) = 14;
  F(far, UnitField::Row) = 5;
  const auto units = UnitData;
  const auto ground = HexGroundUnit;
  const auto objectives = Objectives;
  const auto owners = HexOwner;
  const int16_t count = UnitCount;

  ++UnitCount;
  SectorCol = 1;
  EXPECT_THROW(LoadMapSector(), basic::SubscriptOutOfRange);
  UnitCount = count;
  EXPECT_EQ(SectorCol, 0);
  EXPECT_EQ(SectorRow, 0);
  EXPECT_EQ(SectorColSaved, 0);
  EXPECT_EQ(SectorRowSaved, 0);
  EXPECT_TRUE(UnitData == units);
  EXPECT_TRUE(HexGroundUnit == ground);
  EXPECT_TRUE(Objectives == objectives);
  EXPECT_TRUE(HexOwner == owners);
  EXPECT_EQ(ObjectiveCount, 1);
  EXPECT_TRUE(FindStackFaults().empty()) << DescribeStackFaults(FindStackFaults());

  SectorCol = 1;
  ASSERT_TRUE(LoadMapSector()) << ErrorLog();
  EXPECT_EQ(ObjectiveCount, 1);
  EXPECT_EQ(HexGroundUnit(2, 3), near);
  EXPECT_EQ(HexGroundUnit(5, 4), enemy);
  EXPECT_EQ(HexGroundUnit(10, 5), far);
  EXPECT_TRUE(FindStackFaults().empty()) << DescribeStackFaults(FindStackFaults());
}

TEST_F(WorldWindow, AWindowNamingOneHexForTwoObjectivesIsRefusedWhole) {
  testing::WriteWindowObjectives(0, 0, {{5, 3, 1}});
  testing::WriteWindowObjectives(1, 0, {{5, 3, 1}, {2, 2, 2}, {5, 3, 2}});
  ASSERT_TRUE(LoadMapSector()) << ErrorLog();
  ASSERT_EQ(ObjectiveCount, 1);

  SectorCol = 1;
  EXPECT_FALSE(LoadMapSector());
  EXPECT_NE(ErrorLog().find("s0100.map places two objectives at 5,3."), std::string::npos)
      << ErrorLog();
  // The window loaded before stays.
  EXPECT_EQ(SectorCol, 0);
  EXPECT_EQ(ObjectiveCount, 1);
  EXPECT_EQ(Objectives(1, ObjectiveField::OwnerNation), 1);
}

// World objective tables stored with two records on one world hex are made afresh from
// the windows, one record per hex.
TEST_F(WorldWindow, StoredObjectivesNamingOneHexTwiceAreMadeAfresh) {
  testing::WriteWindowObjectives(0, 0, {{5, 3, 1}});
  TurnNumber = 0;
  RedimSideTables(SideCount);
  for (int s = 1; s <= SideCount; ++s) SideIsAI(s) = 1;
  NationHome.Redim(basic::Dim(0, NationCount));
  WorldObjectiveCount = 2;
  WorldObjectives.Redim(basic::Dim(0, 6), basic::Dim(0, 2));
  WorldObjectivePos.Redim(basic::Dim(0, 1), basic::Dim(0, 2));
  HomeObjectiveValue.Redim(basic::Dim(0, NationCount));
  for (int k = 1; k <= 2; ++k) {
    WorldObjectives(kWorldObjOwner, k) = static_cast<uint8_t>(k);
    WorldObjectivePos(0, k) = 5;
    WorldObjectivePos(1, k) = 3;
  }
  {
    platform::files::BinaryFile f;
    ASSERT_TRUE(f.Open("\\world\\mobj.dat"));
    WriteWorldObjectiveFile(f);
  }
  std::string error;
  {
    platform::files::BinaryFile f;
    ASSERT_TRUE(f.OpenReadOnly("\\world\\mobj.dat"));
    EXPECT_FALSE(ReadWorldObjectiveFile(f, error));
    EXPECT_EQ(error,
              "The world objective file " + f.Name() + " places two objectives on world hex 5,3.");
  }

  ASSERT_TRUE(PrepareWorldMapTables(1, error)) << error;
  ASSERT_EQ(WorldObjectiveCount, 1);
  EXPECT_EQ(WorldObjectivePos(0, 1), 5);
  EXPECT_EQ(WorldObjectivePos(1, 1), 3);
  EXPECT_EQ(WorldObjectives(kWorldObjOwner, 1), 1);
  EXPECT_EQ(WorldObjectiveAt(5, 3), 1);
  // The tables stored anew read back with the one record.
  platform::files::BinaryFile f;
  ASSERT_TRUE(f.OpenReadOnly("\\world\\mobj.dat"));
  ASSERT_TRUE(ReadWorldObjectiveFile(f, error)) << error;
  EXPECT_EQ(WorldObjectiveCount, 1);
}

}  // namespace
}  // namespace game
