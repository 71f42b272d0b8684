// The computer's wartime turn on the sample's world of sectors: the turn plays the
// nation's windows one after the other, and in the window that wraps round the world's
// east edge its unit walks over the seam onto the enemy's ground.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/opponent/computer_turn.h"
#include "game/opponent/opponent.h"
#include "game/setup/rule_tables_file.h"
#include "game/setup/scenario_start.h"
#include "game/view/world_view.h"
#include "game/world/game_state.h"
#include "game/world/hex_stacks.h"
#include "game/world/map_state.h"
#include "game/world/nation_state.h"
#include "game/world/options_state.h"
#include "game/world/platform_services.h"
#include "game/world/unit_fields.h"
#include "game/world/unit_state.h"
#include "game/world/work_files.h"
#include "game/world/world_objectives.h"
#include "game/world/world_sectors.h"
#include "platform/files/file_numbers.h"
#include "platform/files/install_folder.h"
#include "sample/game_tests/world_first_turn_fixture.h"
#include "sample/world_scenario.h"

namespace {

using namespace game;

constexpr int W = sample::kWorldSectorWidth;

class SampleWorldComputerTurn : public sample::testing::WorldFirstTurnTest {
 protected:
  SampleWorldComputerTurn() : WorldFirstTurnTest("world_turn_") {}
  static int WorldColumn(int u) { return WindowToWorldColumn(UnitData(u, UnitField::Col)); }
  static int WorldRow(int u) { return WindowToWorldRow(UnitData(u, UnitField::Row)); }
  static bool InStack(int u) {
    bool found = false;
    WalkStack(FirstUnitInStack(kLayerSurface, UnitData(u, UnitField::Col), UnitData(u, UnitField::Row)), [&](int v) {
      found = found || v == u;
      return !found;
    });
    return found;
  }

};

// Nation 4's garrison at world (199, 3), in the last sector column, is played in the
// window that wraps round to the first sectors, where the enemy's ground lies just over
// the seam: the garrison walks over it, and stands on the map in the first sector
// column. The turn ends on that window.
TEST_F(SampleWorldComputerTurn, AUnitBesideTheWorldsEdgeWalksOverTheSeam) {
  const int garrison = 16;
  ASSERT_EQ(UnitData(garrison, UnitField::Nation), 4);
  ASSERT_EQ(WorldColumn(garrison), 199);
  ASSERT_EQ(WorldRow(garrison), 3);
  CurNation = 4;
  CurSide = 2;
  AITurnRunning = -1;

  AITurn();

  ASSERT_GE(UnitData(garrison, UnitField::MapPresence), 0) << "on the last window played";
  EXPECT_EQ(UnitData(garrison, UnitField::Moved), kMovedThisTurn);
  EXPECT_LT(WorldColumn(garrison), W) << "over the seam, in the first sector column";
  EXPECT_EQ(UnitData(garrison, UnitField::Strength), 10);
  EXPECT_TRUE(InStack(garrison));
  EXPECT_EQ(SectorCol, 3) << "the window of sectors 3, 4 and 0";
  EXPECT_EQ(MessageBoxHistory().size(), messages_);
}

}  // namespace
