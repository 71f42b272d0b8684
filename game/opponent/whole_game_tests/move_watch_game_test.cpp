// T on the person's units in a small main window (600 x 500), where a move of a few
// hexes leaves the view: N picks each unit of the person's side, which the view then
// shows, and T runs the computer's decisions on it. Watched from outside: every unit that
// ends its move on the loaded map is in the view when T is done, the view drawn where
// the bars stand, and the window the game loaded is the one it had before T.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>

#include "game/opponent/unit_decisions.h"
#include "game/opponent/whole_game_tests/drawn_view.h"
#include "game/opponent/whole_game_tests/whole_game_fixture.h"
#include "game/view/main_window.h"
#include "game/world/game_state.h"
#include "game/world/hex_geometry.h"
#include "game/world/map_state.h"
#include "game/world/nation_state.h"
#include "game/world/options_state.h"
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

// The far move T makes for a unit whose goal lies far along the rails rides them in the
// person's phase, by the map's own move rather than the computer's walk. Each unit of the
// person's side that the rails take out of the small view, to the farthest hex its rail
// marks reach: the view shows the unit where the ride ended, drawn where the bars stand,
// in the window the game had loaded.
TEST_F(MoveWatch, AFarMoveByRailShowsTheUnitWhereTheRideEnds) {
  constexpr int kRailButton = 31;
  ASSERT_TRUE(OpenFromTitle("northern.scn", Players::FirstSideAPerson));
  Form1& f = MainWindow();
  f.SetWindowState(ui::vbNormal);
  f.SetInnerPixelSize(600, 500);
  f.Picture1_MouseMove(0, 0, 10, 10);  // the first move over the map starts the phase
  ASSERT_TRUE(PersonsPhase());
  ASSERT_EQ(RailMovementRule, 0);
  int rides = 0;
  for (int u = 1; u <= UnitCount && rides < 3 && PersonsPhase(); ++u) {
    if (UnitData(u, UnitField::Side) != CurSide || !UnitInPlay(u) ||
        UnitData(u, UnitField::Moved) != 0)
      continue;
    CurNation = UnitData(u, UnitField::Nation);  // as the nations list makes a nation act
    PickByClick(u);
    if (CurUnit != u) continue;
    ButtonStatus();
    if (ButtonEnabled[kRailButton] != -1) continue;
    Button(kRailButton);
    int col = -1, row = -1;
    const bool marked = testing::FarthestRailHex(col, row);
    ClickRight();  // the rail command ends unused: the far move decides for itself
    const int startCol = UnitData(u, UnitField::Col), startRow = UnitData(u, UnitField::Row);
    if (!marked || InView(col, row) ||
        HexDistance(startCol, startRow, col, row) <= 3 * UnitData(u, UnitField::MoveRate))
      continue;
    const std::pair<int, int> window{SectorCol, SectorRow};
    int16_t mover = static_cast<int16_t>(u);
    CurUnit = mover;
    MoveUnitToTarget(mover, static_cast<int16_t>(col), static_cast<int16_t>(row));
    const int endCol = UnitData(u, UnitField::Col), endRow = UnitData(u, UnitField::Row);
    if (!UnitInPlay(u) || (endCol == startCol && endRow == startRow)) continue;
    SCOPED_TRACE("unit " + std::to_string(u) + " from " + std::to_string(startCol) + "," +
                 std::to_string(startRow) + " to " + std::to_string(endCol) + "," +
                 std::to_string(endRow));
    ++rides;
    EXPECT_TRUE(InView(endCol, endRow))
        << "the view stands at " << f.HScroll1.Value() << "," << f.VScroll1.Value();
    EXPECT_TRUE(testing::DrawnWhereTheBarsStand());
    EXPECT_EQ((std::pair<int, int>{SectorCol, SectorRow}), window);
  }
  std::printf("[ game     ] northern.scn: %d rail rides out of the view watched\n", rides);
  EXPECT_GT(rides, 0) << "no far move rode the rails out of the view";
}

}  // namespace
}  // namespace game
