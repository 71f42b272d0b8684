// What a person sees of the windows the computer plays in a world of sectors: the map
// shows a window the computer loads only where the person's side sees some of it.

#include <gtest/gtest.h>

#include <filesystem>

#include "game/opponent/opponent.h"
#include "game/opponent/tests/peoples_view_fixture.h"
#include "game/view/main_window.h"
#include "game/view/map_view.h"
#include "game/world/hex_stacks.h"
#include "game/world/map_state.h"
#include "game/world/spotting.h"
#include "game/world/unit_state.h"
#include "game/world/world_sectors.h"

namespace game {
namespace {

class WorldWindowsView : public testing::HiddenMovesView {
 protected:
  // The sample world with a person on the Allies (side 2) and the Axis to move, played
  // by the computer: every Allied unit waits off the map at world hex (180, 45), which
  // window (4, 0) shows and window (0, 0) does not, but the one the case keeps at its
  // own hex in window (0, 0).
  void World(bool keepOneInWindowZero) {
    Open("world.scn");
    ASSERT_EQ(ScenarioType, 2);
    Sides(1u << 2);
    CurSide = 1;
    CurNation = static_cast<int16_t>(NationNamed("Germany"));
    ASSERT_GT(CurNation, 0);
    AITurnRunning = -1;
    SectorCol = SectorRow = 0;
    ASSERT_TRUE(LoadMapSector());
    bool kept = !keepOneInWindowZero;
    for (int u = 1; u <= UnitCount; ++u) {
      if (UnitData(u, UnitField::Side) != 2 || UnitData(u, UnitField::Strength) <= 0) continue;
      if (!kept && UnitData(u, UnitField::MapPresence) == kOnMap) {
        kept = true;
        continue;
      }
      if (UnitData(u, UnitField::MapPresence) == kOnMap) RemoveUnitFromHex(u);
      UnitData(u, UnitField::MapPresence) = kOffMapAboard;
      // Ashcombe, in sector column 4: window (4, 0) shows it, window (0, 0) does not.
      UnitData(u, UnitField::Col) = 180;
      UnitData(u, UnitField::Row) = 45;
    }
    ASSERT_TRUE(kept);
  }
  // Loads the window as the computer's turn does.
  static void Load(int col, int row) {
    SectorCol = static_cast<int16_t>(col);
    SectorRow = static_cast<int16_t>(row);
    ASSERT_TRUE(LoadMapSector());
  }
  static bool PeopleSeeSomeOfTheWindow() {
    for (int c = 0; c <= MapMaxCol; ++c)
      for (int r = 0; r <= MapMaxRow; ++r)
        if (SpotMap(0, c, r) != 0) return true;
    return false;
  }
  static const platform::gdi::Surface& Screen() { return MainWindow().Picture1.hDC(); }
  // The hex of the first Axis unit on the map.
  static void AxisHex(int& col, int& row) {
    for (int u = 1; u <= UnitCount; ++u)
      if (UnitData(u, UnitField::Side) == 1 && UnitData(u, UnitField::MapPresence) == kOnMap) {
        col = UnitData(u, UnitField::Col);
        row = UnitData(u, UnitField::Row);
        return;
      }
  }
};

// Window (4, 0), where the Allies' units stand, is on the screen; the computer then
// loads window (0, 0) and acts there. With no Allied unit in it the screen keeps window
// (4, 0) through the redraws, blits and shown actions, and shows window (4, 0) whole
// again once it is back; with one it shows window (0, 0).
TEST_F(WorldWindowsView, TheScreenShowsAWindowTheComputerLoadsOnlyWhereThePersonsSideSeesSomeOfIt) {
  if (!std::filesystem::exists(std::filesystem::path(TRZ_INSTALL_DIR) / "world" / "world.dat"))
    GTEST_SKIP() << "no sample world";
  for (const bool seen : {false, true}) {
    World(seen);
    Load(4, 0);
    ASSERT_TRUE(PeopleSeeSomeOfTheWindow());
    RedrawBuffers();
    const platform::gdi::Surface before = Screen();

    Load(0, 0);
    ASSERT_EQ(PeopleSeeSomeOfTheWindow(), seen);
    int col = 0, row = 0;
    AxisHex(col, row);
    RedrawBuffers();
    BlitPic1();
    ShowActionHex(col, row);
    EXPECT_EQ(Screen() == before, !seen)
        << (seen ? "an Allied unit in the window" : "no Allied unit in the window");

    if (!seen) {
      // The buffers were left with window (0, 0): the first blit paints window (4, 0)
      // whole.
      Load(4, 0);
      BlitPic1();
      EXPECT_TRUE(Screen() == before);
    }
    MainWindow().Unload();
  }
}

}  // namespace
}  // namespace game
