// The computer's peacetime turn on the sample's world of sectors: a nation at war with
// nobody plays one window for every world objective of its own that no earlier window
// covered, and its units outside all those windows are left where they stand.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "game/opponent/computer_turn.h"
#include "game/opponent/opponent.h"
#include "game/setup/rule_tables_file.h"
#include "game/setup/scenario_start.h"
#include "game/view/world_view.h"
#include "game/world/game_state.h"
#include "game/world/map_state.h"
#include "game/world/nation_state.h"
#include "game/world/options_state.h"
#include "game/world/platform_services.h"
#include "game/world/unit_fields.h"
#include "game/world/unit_state.h"
#include "game/world/work_files.h"
#include "game/world/world_objectives.h"
#include "game/world/world_sectors.h"
#include "platform/basic/random.h"
#include "platform/files/file_numbers.h"
#include "platform/files/install_folder.h"
#include "sample/game_tests/world_first_turn_fixture.h"
#include "sample/world_scenario.h"

namespace {

using namespace game;
using Hex = std::pair<int, int>;

class SampleWorldPeaceTurn : public sample::testing::WorldFirstTurnTest {
 protected:
  SampleWorldPeaceTurn() : WorldFirstTurnTest("world_peace_") {}
  // A unit's world hex: a unit outside the loaded window keeps world coordinates.
  static Hex WorldHex(int u) {
    const int c = UnitData(u, UnitField::Col), r = UnitData(u, UnitField::Row);
    if (UnitData(u, UnitField::MapPresence) == kOnMap) return {WindowToWorldColumn(c), WindowToWorldRow(r)};
    return {c, r};
  }
  // Puts a unit that lies outside the loaded window on a world hex.
  static void PutOutside(int u, Hex world) {
    ASSERT_EQ(UnitData(u, UnitField::MapPresence), kOffMapAboard);
    UnitData(u, UnitField::Col) = static_cast<int16_t>(world.first);
    UnitData(u, UnitField::Row) = static_cast<int16_t>(world.second);
    UnitData(u, UnitField::EntryTurn) = 0;
  }

};

// Germany's world objectives lie in sectors (0..2, 0..1) and, across the seam, (4, 0):
// the first picks window (0, 0), sectors 0 to 2 by 0 to 2; the one at (4, 0) is outside
// it and picks window (4, 0), sectors 4, 0 and 1. Sector column 3 lies in neither.
// At peace with everybody, French ground is neutral ground to Germany: a German unit on
// it in window (4, 0) is sent toward its own objective at world (200, 12) (behind French
// ground, closed to it, so it stays where it is but has had its move); one on it in sector
// column 3 is never on a window played and is not touched.
TEST_F(SampleWorldPeaceTurn, ANationAtPeacePlaysEachWindowOfItsObjectives) {
  const int rifles = 1;     // world (100, 18): window (0, 0) only
  const int garrison = 17;  // the garrison of world (40, 4), outside window (0, 0)
  const int tanks = 21;     // a reinforcement, brought in early
  ASSERT_EQ(UnitData(rifles, UnitField::Nation), 1);
  ASSERT_EQ(UnitData(garrison, UnitField::Nation), 1);
  ASSERT_EQ(UnitData(tanks, UnitField::Nation), 1);
  ASSERT_EQ(WorldHex(rifles), Hex(100, 18));
  PutOutside(garrison, {190, 18});  // French ground in sector 4
  PutOutside(tanks, {140, 15});     // French ground in sector 3
  ASSERT_EQ(WorldOwner(190, 18), 4);
  ASSERT_EQ(WorldOwner(140, 15), 4);
  for (int n = 0; n <= AtWar.UBound(1); ++n) {
    if (AtWar.InBounds(1, n)) AtWar(1, n) = 0;
    if (AtWar.InBounds(n, 1)) AtWar(n, 1) = 0;
  }
  std::vector<Hex> before;
  for (int u = 1; u <= UnitCount; ++u) before.push_back(WorldHex(u));
  CurNation = 1;
  CurSide = 1;
  AITurnRunning = -1;
  platform::basic::Randomize(7);

  AIPeaceTurn();

  EXPECT_EQ(SectorCol, 4) << "the turn ends on the second window";
  EXPECT_EQ(SectorRow, 0);
  EXPECT_EQ(CurNation, 1);
  EXPECT_EQ(UnitData(rifles, UnitField::Moved), kMovedThisTurn) << "moved to an objective in window (0, 0)";
  EXPECT_NE(WorldHex(rifles), Hex(100, 18));
  // The garrison, played in window (4, 0), has had its move.
  EXPECT_EQ(UnitData(garrison, UnitField::MapPresence), kOnMap) << "on the last window played";
  EXPECT_EQ(UnitData(garrison, UnitField::Moved), kMovedThisTurn);
  EXPECT_EQ(WorldHex(garrison), Hex(190, 18));
  // Outside every window played: untouched.
  EXPECT_EQ(WorldHex(tanks), Hex(140, 15));
  EXPECT_EQ(UnitData(tanks, UnitField::MapPresence), kOffMapAboard);
  EXPECT_EQ(UnitData(tanks, UnitField::Moved), kNotMoved);
  // Other nations' units do not move in Germany's turn.
  for (int u = 1; u <= UnitCount; ++u) {
    if (UnitData(u, UnitField::Nation) == 1) continue;
    EXPECT_EQ(WorldHex(u), before[u - 1]) << "unit " << u;
    EXPECT_EQ(UnitData(u, UnitField::Moved), kNotMoved) << "unit " << u;
  }
  EXPECT_EQ(MessageBoxHistory().size(), messages_);
}

}  // namespace
