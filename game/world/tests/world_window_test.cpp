// Loading a window of a world of sectors: the units it lifts and places, a train's
// rider that stays aboard, and window and objective files that name one hex twice.

#include <gtest/gtest.h>

#include <string>

#include "game/commands/command_services.h"
#include "game/commands/map_clicks.h"
#include "game/opponent/opponent.h"
#include "game/view/map_view.h"
#include "game/world/error_log.h"
#include "game/world/game_state.h"
#include "game/world/stack_check.h"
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
    WorldObjectivePos.Erase();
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
