// Where the view stands when a person's side starts its phase in the world game: in hot
// seat and against the computer, in a small main window and in the window as the game
// opens, over the first turns. Watched from outside at each person's phase, as its
// person first sees it: the view shows units of the side to move, and it is drawn where
// the bars stand. So does the view of each such phase saved and opened again.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "game/opponent/whole_game_tests/drawn_view.h"
#include "game/opponent/whole_game_tests/whole_game_fixture.h"
#include "game/view/main_window.h"
#include "game/world/game_state.h"
#include "game/world/map_state.h"
#include "game/world/side_to_move.h"
#include "game/world/unit_state.h"
#include "game/world/world_sectors.h"

namespace game {
namespace {

namespace ui = platform::ui;

class SideStartView : public testing::WholeGameFixture {
 protected:
  SideStartView() : WholeGameFixture(20261224u) {}
};

// The units of the side in play on the loaded map whose hexes the view shows.
int SideUnitsInView(int side) {
  Form1& f = MainWindow();
  int shown = 0;
  for (int u = 1; u <= UnitCount; ++u) {
    if (UnitData(u, UnitField::Side) != side || UnitData(u, UnitField::Strength) <= 0 ||
        UnitData(u, UnitField::MapPresence) < 0)
      continue;
    const int col = UnitData(u, UnitField::Col), row = UnitData(u, UnitField::Row);
    shown += OnMap(col, row) && col >= f.HScroll1.Value() && col < f.HScroll1.Value() + ViewCols &&
             row >= f.VScroll1.Value() && row < f.VScroll1.Value() + ViewRows;
  }
  return shown;
}

TEST_F(SideStartView, EveryPersonsPhaseOfTheWorldStartsWithTheSidesOwnUnitsInView) {
  struct Run {
    const char* name;
    Players players;
    int width, height;  // 0 x 0: the window as the game opens it
  };
  const Run runs[] = {{"hot seat", Players::People, 0, 0},
                      {"hot seat, 600 x 500", Players::People, 600, 500},
                      {"against the computer", Players::FirstSideAPerson, 0, 0}};
  for (const Run& run : runs) {
    SCOPED_TRACE(run.name);
    AnswerEveryQuestionYes();  // "End Turn ?" and the side's questions
    ASSERT_TRUE(OpenFromTitle("world.scn", run.players));
    Form1& f = MainWindow();
    if (run.width > 0) {
      f.SetWindowState(ui::vbNormal);
      f.SetInnerPixelSize(run.width, run.height);
    }
    f.Picture1_MouseMove(0, 0, 10, 10);  // the first move over the map starts the phase
    int phases = 0;
    for (int ends = 0; ends < 6 && GameOver == 0 && MainWindowLoaded(); ++ends) {
      if (PersonsPhase()) {
        SCOPED_TRACE("side " + std::to_string(CurSide) + ", turn " + std::to_string(TurnNumber));
        ++phases;
        EXPECT_GT(SideUnitsInView(CurSide), 0)
            << "the view at " << f.HScroll1.Value() << "," << f.VScroll1.Value() << " of window " << SectorCol
            << "," << SectorRow << " shows no unit of the side";
        EXPECT_TRUE(testing::DrawnWhereTheBarsStand());
      }
      Press('E');
    }
    EXPECT_GE(phases, 3);
    std::printf("[ game     ] world, %s: %d phases of people watched\n", run.name, phases);
    if (MainWindowLoaded()) MainWindow().Unload();
  }
}

// A world game saved in a person's phase and opened again from the title, in hot seat
// and against the computer: the game opens in the window it was saved in, its view
// showing units of the side to move, drawn where the bars stand.
TEST_F(SideStartView, EveryWorldSaveOpensWithTheSidesOwnUnitsInView) {
  for (const Players players : {Players::People, Players::FirstSideAPerson}) {
    SCOPED_TRACE(players == Players::People ? "hot seat" : "against the computer");
    AnswerEveryQuestionYes();  // "End Turn ?" and the side's questions
    ASSERT_TRUE(OpenFromTitle("world.scn", players));
    MainWindow().Picture1_MouseMove(0, 0, 10, 10);  // the first move over the map starts the phase
    int opened = 0;
    for (int ends = 0; ends < 4 && GameOver == 0 && MainWindowLoaded(); ++ends) {
      if (PersonsPhase()) {
        const int side = CurSide, sectorCol = SectorCol, sectorRow = SectorRow;
        SCOPED_TRACE("side " + std::to_string(side) + ", turn " + std::to_string(TurnNumber));
        Press(ui::vbKeyF5);
        std::filesystem::copy_file(root_ / "sav" / ("autosav" + std::to_string(side) + ".sav"),
                                   root_ / "sav" / "opened.sav",
                                   std::filesystem::copy_options::overwrite_existing);
        MainWindow().Unload();
        ASSERT_TRUE(OpenSaveFromTitle("opened.sav"));
        ASSERT_EQ(CurSide, side);
        ASSERT_TRUE(PersonsPhase());
        ++opened;
        EXPECT_EQ(SectorCol, sectorCol);
        EXPECT_EQ(SectorRow, sectorRow);
        Form1& f = MainWindow();
        EXPECT_GT(SideUnitsInView(side), 0) << "the view at " << f.HScroll1.Value() << ","
                                            << f.VScroll1.Value() << " shows no unit of the side";
        EXPECT_TRUE(testing::DrawnWhereTheBarsStand());
      }
      Press('E');
    }
    EXPECT_GE(opened, 2);
    if (MainWindowLoaded()) MainWindow().Unload();
  }
}

}  // namespace
}  // namespace game
