// The sample world on the screens people play on. At 1920 x 1080 and 2560 x 1440 the
// world's window is wider and taller than the main view by at least four columns and
// four rows, so the main bars run over many places; from the first phase of a world game
// the person pages the world each way by those bars, the thumb dragged to an end or the
// bar's arrow clicked until it pages, north before south and back. Where a sector is at
// least as wide and as tall as the view (1920 x 1080), a paging keeps the view where it
// was, the new window going on from the world column or row the view showed, and never
// leaves a bar at an end: each next act of the person pages at once.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "game/opponent/whole_game_tests/drawn_view.h"
#include "game/opponent/whole_game_tests/whole_game_fixture.h"
#include "game/view/main_window.h"
#include "game/view/strategic_view.h"
#include "game/world/game_state.h"
#include "game/world/map_state.h"
#include "game/world/side_to_move.h"
#include "game/world/world_sectors.h"
#include "platform/ui/input.h"

namespace game {
namespace {

namespace ui = platform::ui;

class WorldOnAScreen : public testing::WholeGameFixture {
 protected:
  WorldOnAScreen() : WholeGameFixture(20261222u) {}
};

// One act of the person's hands on a main bar: across (the horizontal bar) or not, to
// the bar's end (east, south) or its start (west, north), by the thumb or the arrow.
struct BarAct {
  const char* name;
  bool across;
  bool toEnd;
  bool arrow;
};

TEST_F(WorldOnAScreen, TheWindowIsLargerThanTheViewAndPagesEachWayFromTheFirstPhase) {
  struct Screen {
    int width, height;
    bool sectorCoversTheView;
  };
  const Screen screens[] = {{1920, 1080, true}, {2560, 1440, false}};
  const BarAct acts[] = {
      {"east, the thumb dragged to the end", true, true, false},
      {"west, the thumb dragged to the start", true, false, false},
      {"west, the arrow clicked", true, false, true},
      {"east, the arrow clicked", true, true, true},
      {"north, the thumb dragged to the start", false, false, false},
      {"south, the thumb dragged to the end", false, true, false},
      {"north, the arrow clicked", false, false, true},
      {"south, the arrow clicked", false, true, true},
      {"north, the thumb dragged to the start", false, false, false},
  };
  for (const Screen& s : screens) {
    const std::string screen = std::to_string(s.width) + " x " + std::to_string(s.height);
    SCOPED_TRACE(screen);
    session_.Backend().screen.screenWidth = s.width;
    session_.Backend().screen.screenHeight = s.height;
    ASSERT_TRUE(OpenFromTitle("world.scn", Players::FirstSideAPerson));
    Form1& f = MainWindow();
    f.Picture1_MouseMove(0, 0, 10, 10);  // the first move over the map starts it
    ASSERT_TRUE(PersonsPhase());
    ASSERT_EQ(f.WindowState(), ui::vbMaximized);
    std::printf("[ game     ] world on a %s screen: view %d x %d hexes, window %d x %d, sector %d x %d\n",
                screen.c_str(), ViewCols, ViewRows, MapMaxCol + 1, MapMaxRow + 1, SectorWidth, SectorHeight);
    EXPECT_GE(MapMaxCol - ViewCols, 4);
    EXPECT_GE(MapMaxRow - ViewRows, 4);
    EXPECT_GE(f.HScroll1.Max() - f.HScroll1.Min(), 4);
    EXPECT_GE(f.VScroll1.Max() - f.VScroll1.Min(), 4);
    if (s.sectorCoversTheView) {
      EXPECT_GE(SectorWidth, ViewCols);
      EXPECT_GE(SectorHeight, ViewRows);
    }
    ASSERT_EQ(ScrollState, -1);
    // The first phase leaves neither bar at an end: the first step towards either pages.
    for (ui::ScrollBar* bar : {static_cast<ui::ScrollBar*>(&f.HScroll1), static_cast<ui::ScrollBar*>(&f.VScroll1)})
      EXPECT_TRUE(bar->Value() > bar->Min() && bar->Value() < bar->Max())
          << bar->Min() << " <= " << bar->Value() << " <= " << bar->Max();

    int pagedEast = 0, pagedWest = 0, pagedNorth = 0, pagedSouth = 0;
    const ui::ScrollBar* pagedBy = nullptr;  // the bar of the last act that paged
    for (const BarAct& a : acts) {
      SCOPED_TRACE(a.name);
      ui::ScrollBar& bar = a.across ? static_cast<ui::ScrollBar&>(f.HScroll1) : static_cast<ui::ScrollBar&>(f.VScroll1);
      const int end = a.toEnd ? bar.Max() : bar.Min();
      if (bar.Value() == end) {
        // A bar left at the end the act goes to pages nothing until the person steps it
        // back. A paging leaves its bar there only where a sector is narrower or lower
        // than the view.
        if (pagedBy == &bar) EXPECT_FALSE(s.sectorCoversTheView) << "a paging left the bar at its end";
        session_.Scroll(bar, a.toEnd ? ui::input::ScrollAction::LineUp : ui::input::ScrollAction::LineDown);
      }
      const int col = SectorCol, row = SectorRow;
      const int edgeCol = WindowToWorldColumn(end);
      const int edgeRow = WindowToWorldRow(end);
      const int columns = SectorsAcross + 1;
      const int wantCol = a.across ? (col + (a.toEnd ? 2 : columns - 2)) % columns : col;
      const int wantRow = a.across ? row : a.toEnd ? std::min(row + 2, SectorsDown - 2) : std::max(row - 2, 0);
      if (a.arrow) {
        const int presses = bar.Max() - bar.Min() + 2;
        for (int i = 0; i < presses && SectorCol == col && SectorRow == row; ++i)
          session_.Scroll(bar, a.toEnd ? ui::input::ScrollAction::LineDown : ui::input::ScrollAction::LineUp);
      } else {
        session_.DragThumb(bar, end);
      }
      ASSERT_TRUE(PersonsPhase());
      EXPECT_EQ(SectorCol, wantCol);
      EXPECT_EQ(SectorRow, wantRow);
      EXPECT_EQ(ScrollState, -1);
      if (SectorCol == col && SectorRow == row) continue;
      (a.across ? (a.toEnd ? pagedEast : pagedWest) : (a.toEnd ? pagedSouth : pagedNorth))++;
      pagedBy = &bar;
      if (a.across && s.sectorCoversTheView) {
        // The view goes on from the world column it showed at the bar's end: at most one
        // column on, the way the person paged.
        const int step = a.toEnd ? 1 : -1;
        const int shown = WindowToWorldColumn(ScrollCol);
        EXPECT_TRUE(shown == edgeCol || shown == FoldWorldColumn(edgeCol + step))
            << "the view showed world column " << edgeCol << " and shows " << shown;
      }
      if (!a.across && s.sectorCoversTheView) {
        // Rows too, also where the window moves by one sector only (next to the world's
        // first or last window row).
        const int shown = WindowToWorldRow(ScrollRow);
        EXPECT_TRUE(shown == edgeRow || shown == edgeRow + (a.toEnd ? 1 : -1))
            << "the view showed world row " << edgeRow << " and shows " << shown;
      }
    }
    EXPECT_GE(pagedEast, 2);
    EXPECT_GE(pagedWest, 2);
    EXPECT_GE(pagedSouth, 2);
    EXPECT_GE(pagedNorth, 2);
    MainWindow().Unload();
  }
}

// Clicks on the Strategic View in the person's phase of a world game, in a small main
// window and in the window as the game opens: over the corners, edges and middle of the
// window's picture, so that a click near the east, west, north or south edge brings a
// bar of the main view to an end and pages the world's window. After each click the view
// is drawn where the bars stand and shows the clicked world hex; the next arrow presses
// move it one column east and one row south.
TEST_F(WorldOnAScreen, EveryStrategicViewClickShowsTheClickedHexWhereTheBarsStand) {
  struct Size {
    int width, height;  // 0 x 0: the window as the game opens it
  };
  for (const Size size : {Size{600, 500}, Size{0, 0}}) {
    SCOPED_TRACE("main window " + std::to_string(size.width) + " x " + std::to_string(size.height));
    ASSERT_TRUE(OpenFromTitle("world.scn", Players::FirstSideAPerson));
    Form1& f = MainWindow();
    if (size.width > 0) {
      f.SetWindowState(ui::vbNormal);
      f.SetInnerPixelSize(size.width, size.height);
    }
    f.Picture1_MouseMove(0, 0, 10, 10);  // the first move over the map starts the phase
    ASSERT_TRUE(PersonsPhase());
    const bool sectorCoversTheView = SectorWidth >= ViewCols && SectorHeight >= ViewRows;
    int paged = 0, clicks = 0;
    const int cols = MapMaxCol + 1, rows = MapMaxRow + 1;
    for (const int pc : {0, 2, cols / 4, cols / 2, 3 * cols / 4, cols - 3, cols - 1})
      for (const int pr : {0, 2, rows / 2, rows - 3, rows - 1}) {
        SCOPED_TRACE("picture hex " + std::to_string(pc) + "," + std::to_string(pr) +
                     " of window " + std::to_string(SectorCol) + "," + std::to_string(SectorRow));
        if (!StrategicView().IsLoaded()) Press('Z');  // Z opens the Strategic View
        Form18& v = StrategicView();
        ASSERT_TRUE(v.IsLoaded());
        // The picture's hex under a client point: the whole picture enlarged from the
        // corner where it fits twice over, else one pixel a hex from the bars' place.
        const int k = std::max(1, std::min(v.ScaleWidth() / cols, v.ScaleHeight() / rows));
        const int x = k > 1 ? pc * k + k / 2 : pc - v.HScroll1.Value();
        const int y = k > 1 ? pr * k + k / 2 : pr - v.VScroll1.Value();
        if (x < 0 || y < 0 || x >= v.ScaleWidth() || y >= v.ScaleHeight()) continue;
        const int worldCol = WindowToWorldColumn(pc), worldRow = WindowToWorldRow(pr);
        const std::pair<int, int> window{SectorCol, SectorRow};
        session_.MouseDownAt(v, x, y);
        ++clicks;
        paged += std::pair<int, int>{SectorCol, SectorRow} != window;
        ASSERT_TRUE(PersonsPhase());
        EXPECT_TRUE(testing::DrawnWhereTheBarsStand());
        const int col = testing::WorldToWindowColumn(worldCol),
                  row = worldRow - SectorRow * SectorHeight;
        EXPECT_TRUE(col >= f.HScroll1.Value() && col < f.HScroll1.Value() + ViewCols &&
                    row >= f.VScroll1.Value() && row < f.VScroll1.Value() + ViewRows)
            << "the clicked hex " << col << "," << row << " lies outside the view at "
            << f.HScroll1.Value() << "," << f.VScroll1.Value();
        // The next arrow presses move the view one step, paging or not.
        const int shownCol = WindowToWorldColumn(f.HScroll1.Value());
        Press(ui::vbKeyRight);
        EXPECT_TRUE(testing::DrawnWhereTheBarsStand()) << "after the right arrow";
        if (sectorCoversTheView)
          EXPECT_EQ(WindowToWorldColumn(f.HScroll1.Value()), FoldWorldColumn(shownCol + 1))
              << "the right arrow";
        const int shownRow = WindowToWorldRow(f.VScroll1.Value());
        const bool rowsLeft = f.VScroll1.Value() < f.VScroll1.Max();
        Press(ui::vbKeyDown);
        EXPECT_TRUE(testing::DrawnWhereTheBarsStand()) << "after the down arrow";
        if (sectorCoversTheView)
          EXPECT_EQ(WindowToWorldRow(f.VScroll1.Value()), shownRow + (rowsLeft ? 1 : 0))
              << "the down arrow";
      }
    std::printf("[ game     ] Strategic View clicks: %d, %d of them paged the window\n", clicks,
                paged);
    EXPECT_GE(paged, 3);
    if (StrategicView().IsLoaded()) StrategicView().Unload();
    MainWindow().Unload();
  }
}

// The Strategic View of each game that one program opens fits that game's own picture,
// whatever game came before it: a duel, the world, a duel again. In each, Z opens it at
// the size a program's first opening gives it (designed for a single map; the picture's
// block at a whole scale for a world), and a size the person gives it holds when Z closes
// and opens it again in the same game. In the world, a click that pages the window leaves
// the enlarged picture reaching the window's right and bottom edges.
TEST_F(WorldOnAScreen, EachGamesStrategicViewFitsItsOwnPicture) {
  int paged = 0;
  for (const char* scenario : {"duel.scn", "world.scn", "duel.scn"}) {
    SCOPED_TRACE(scenario);
    ASSERT_TRUE(OpenFromTitle(scenario, Players::FirstSideAPerson));
    MainWindow().Picture1_MouseMove(0, 0, 10, 10);  // the first move over the map starts the phase
    ASSERT_TRUE(PersonsPhase());
    Press('Z');
    Form18& v = StrategicView();
    ASSERT_TRUE(v.IsLoaded());
    const int cols = MapMaxCol + 1, rows = MapMaxRow + 1;
    if (ScenarioType == 2) {
      const int k = v.ScaleWidth() / cols;
      ASSERT_GE(k, 2);
      EXPECT_EQ(v.ScaleWidth(), k * cols);
      EXPECT_EQ(v.ScaleHeight(), k * rows);
      // What the window shows in its last column and row of pixels, before and after a
      // click on the picture's east edge that pages the window east.
      const auto edges = [&v] {
        const platform::gdi::Surface& image = v.Image();
        std::vector<uint32_t> pixels;
        for (int y = 0; y < image.Height(); ++y)
          pixels.push_back(image.Row(y)[image.Width() - 1] & 0xFFFFFFu);
        for (int x = 0; x < image.Width(); ++x)
          pixels.push_back(image.Row(image.Height() - 1)[x] & 0xFFFFFFu);
        return pixels;
      };
      const auto black = [](const std::vector<uint32_t>& pixels) {
        return std::count(pixels.begin(), pixels.end(), 0u);
      };
      const auto before = edges();
      const int col = SectorCol;
      session_.MouseDownAt(v, (cols - 1) * k + k / 2, rows / 2 * k + k / 2);
      ASSERT_NE(SectorCol, col) << "the click paged nothing";
      ++paged;
      ASSERT_TRUE(v.IsLoaded());
      EXPECT_EQ(v.ScaleWidth(), k * cols);
      EXPECT_EQ(v.ScaleHeight(), k * rows);
      EXPECT_LE(black(edges()), black(before)) << "the window's edges turned black";
    } else {
      EXPECT_EQ(v.ScaleWidth(), 312);
      EXPECT_EQ(v.ScaleHeight(), 206);
    }
    // The person's own size, kept from one opening to the next in the game.
    v.SetInnerPixelSize(250, 180);
    Press('Z');
    ASSERT_FALSE(StrategicView().IsLoaded());
    Press('Z');
    ASSERT_TRUE(StrategicView().IsLoaded());
    EXPECT_EQ(StrategicView().ScaleWidth(), 250);
    EXPECT_EQ(StrategicView().ScaleHeight(), 180);
    MainWindow().Unload();
  }
  EXPECT_EQ(paged, 1);
}

}  // namespace
}  // namespace game
