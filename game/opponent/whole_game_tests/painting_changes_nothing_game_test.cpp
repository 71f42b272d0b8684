// Painting the map shows the game and writes none of it. On the Northern Front, with
// bomb damage on hexes all over the map and the rules' damage register holding another
// value: a full redraw of the buffers, every hex painted in each mode and in the range
// display, the map scrolled by its bars to each end (each strip painted as it comes
// into view, as while the computer moves) and the Strategic View's picture drawn each
// leave every variable of the game as it was; the map's read of the damage still gives
// each hex its own.

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "game/opponent/whole_game_tests/game_snapshot.h"
#include "game/opponent/whole_game_tests/whole_game_fixture.h"
#include "game/view/main_window.h"
#include "game/view/map_view.h"
#include "game/view/strategic_picture.h"
#include "game/view/strategic_view.h"
#include "game/world/game_state.h"
#include "game/world/map_state.h"
#include "game/world/work_files.h"

namespace game {
namespace {

namespace ui = platform::ui;

// Where the map's view lies, which scrolling moves.
const std::set<std::string> kViewOnly = {"ScrollCol", "ScrollRow", "StopwatchStart",
                                         "RingHexesWalked"};

class PaintingChangesNothing : public testing::WholeGameFixture {
 protected:
  PaintingChangesNothing() : WholeGameFixture(8106u) {}
};

TEST_F(PaintingChangesNothing, RedrawsAndScrollsLeaveEveryVariable) {
  ASSERT_TRUE(OpenFromTitle("northern.scn", Players::FirstSideAPerson));
  MainWindow().Picture1_MouseMove(0, 0, 10, 10);  // the first move over the map starts it
  constexpr int kDamage = 210, kRegister = 77;
  int damaged = 0;
  for (int c = 0; c <= MapMaxCol; c += 3)
    for (int r = c % 2; r <= MapMaxRow; r += 4, ++damaged) WriteBombDamage(c, r, kDamage);
  ASSERT_GT(damaged, 0);

  Press('Z');  // the Strategic View open beside the map
  ASSERT_TRUE(StrategicView().IsLoaded());
  Form1& f = MainWindow();
  ASSERT_GT(f.HScroll1.Max(), f.HScroll1.Min());
  ASSERT_GT(f.VScroll1.Max(), f.VScroll1.Min());
  const auto drag = [this](ui::ScrollBar& bar) {
    for (const int to : {bar.Max(), bar.Min(), (bar.Min() + bar.Max()) / 2})
      session_.DragThumb(bar, to);
  };
  struct Case {
    const char* act;
    std::function<void()> run;
  };
  const Case cases[] = {
      {"a full redraw",
       [] {
         RedrawBuffers();
         BlitPic1();
       }},
      {"every hex painted in each mode and in the range display",
       [] {
         for (int c = 0; c <= MapMaxCol; ++c)
           for (int r = 0; r <= MapMaxRow; ++r) {
             Print_hex(c, r, 0);
             Print_hex(c, r, 1);
             Print_Hex2(c, r);
           }
         BlitPic1();
       }},
      {"the horizontal bar dragged to each end", [&] { drag(f.HScroll1); }},
      {"the vertical bar dragged to each end", [&] { drag(f.VScroll1); }},
      {"the Strategic View's picture drawn",
       [] {
         ZoomMap();
         RefreshStrategicView();
       }},
  };
  for (const Case& c : cases) {
    BombDamage = kRegister;
    const testing::GameSnapshot before = testing::TakeGameSnapshot();
    c.run();
    std::string text;
    for (const std::string& d :
         testing::SnapshotDifferences(before, testing::TakeGameSnapshot(), kViewOnly))
      text += "\n    " + d;
    EXPECT_TRUE(text.empty()) << c.act << " changed the game:" << text;
  }
  EXPECT_EQ(ShownBombDamage(0, 0), kDamage);
  EXPECT_EQ(ShownBombDamage(1, 0), 0);
}

}  // namespace
}  // namespace game
