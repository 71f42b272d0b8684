// T on the person's units in a small main window (600 x 500), where a move of a few
// hexes leaves the view: N picks each unit of the person's side, which the view then
// shows, and T runs the computer's decisions on it. Watched from outside: every unit that
// ends its move on the loaded map is in the view when T is done, the view drawn where
// the bars stand, and the window the game loaded is the one it had before T.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>

#include "game/opponent/whole_game_tests/drawn_view.h"
#include "game/opponent/whole_game_tests/whole_game_fixture.h"
#include "game/view/main_window.h"
#include "game/world/game_state.h"
#include "game/world/hex_geometry.h"
#include "game/world/map_state.h"
#include "game/world/nation_state.h"
#include "game/world/side_to_move.h"
#include "game/world/unit_state.h"
#include "game/world/world_sectors.h"

namespace game {
namespace {

namespace ui = platform::ui;

class MoveWatch : public testing::WholeGameFixture {
 protected:
  MoveWatch() : WholeGameFixture(20261223u) {}
};

bool InView(int col, int row) {
  Form1& f = MainWindow();
  return col >= f.HScroll1.Value() && col < f.HScroll1.Value() + ViewCols &&
         row >= f.VScroll1.Value() && row < f.VScroll1.Value() + ViewRows;
}

TEST_F(MoveWatch, TShowsTheUnitWhereItsMoveEnds) {
  for (const char* scenario : {"world.scn", "northern.scn"}) {
    SCOPED_TRACE(scenario);
    ASSERT_TRUE(OpenFromTitle(scenario, Players::FirstSideAPerson));
    Form1& f = MainWindow();
    f.SetWindowState(ui::vbNormal);
    f.SetInnerPixelSize(600, 500);
    f.Picture1_MouseMove(0, 0, 10, 10);  // the first move over the map starts the phase
    ASSERT_TRUE(PersonsPhase());
    int watched = 0, leftTheView = 0;
    const int side = CurSide;
    for (int n = 1; n <= NationCount && MainWindowLoaded(); ++n) {
      if (NationSide(n) != side) continue;
      CurNation = static_cast<int16_t>(n);  // as the nations list makes a nation act
      int units = 0;
      for (int u = 1; u <= UnitCount; ++u) units += UnitData(u, UnitField::Nation) == n;
      for (int i = 0; i <= units && MainWindowLoaded() && PersonsPhase(); ++i) {
        Press('N');
        const int u = CurUnit;
        if (u < 1 || u > UnitCount || UnitData(u, UnitField::Moved) != 0) continue;
        const int col = UnitData(u, UnitField::Col), row = UnitData(u, UnitField::Row);
        if (!InView(col, row)) continue;  // the person has not seen it: not this watch's case
        const std::pair<int, int> window{SectorCol, SectorRow};
        Press('T');
        if (!MainWindowLoaded() || !PersonsPhase()) break;
        const int endCol = UnitData(u, UnitField::Col), endRow = UnitData(u, UnitField::Row);
        if (UnitData(u, UnitField::Strength) <= 0 || UnitData(u, UnitField::MapPresence) < 0 ||
            (endCol == col && endRow == row))
          continue;
        SCOPED_TRACE("unit " + std::to_string(u) + " from " + std::to_string(col) + "," +
                     std::to_string(row) + " to " + std::to_string(endCol) + "," +
                     std::to_string(endRow));
        ++watched;
        leftTheView += HexDistance(col, row, endCol, endRow) > ViewRows / 2;
        EXPECT_TRUE(InView(endCol, endRow))
            << "the view stands at " << f.HScroll1.Value() << "," << f.VScroll1.Value();
        EXPECT_TRUE(testing::DrawnWhereTheBarsStand());
        EXPECT_EQ((std::pair<int, int>{SectorCol, SectorRow}), window);
      }
    }
    std::printf("[ game     ] %s: %d moves by T watched, %d of them longer than half the view\n",
                scenario, watched, leftTheView);
    EXPECT_GE(watched, 3);
    EXPECT_GT(leftTheView, 0) << "no watched move went far enough to leave the view";
    MainWindow().Unload();
  }
}

}  // namespace
}  // namespace game
