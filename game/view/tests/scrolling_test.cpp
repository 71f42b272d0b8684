// Scrolling the view by one step (the buffer shifted, only the new strip painted),
// jumps, and centring on a hex, on the large sample scenario.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/opponent/opponent.h"
#include "game/view/tests/sample_game.h"
#include "platform/gdi/blit.h"

namespace game {
namespace {

namespace gdi = platform::gdi;

class Scrolling : public testing::SampleView {
 protected:
  void SetUp() override {
    Open("northern.scn");
    AITurnRunning = 0;
    SettingScrollBars = 0;
    ScrollState = 0;
  }
  // The picture as a full redraw at the current place shows it.
  static gdi::Surface FullRedrawPicture() {
    RedrawBuffers();
    return MainWindow().Picture1.Image();
  }
};

struct Step {
  const char* name;
  int dcol, drow;
};

class OneStep : public Scrolling, public ::testing::WithParamInterface<Step> {};

TEST_P(OneStep, ShowsWhatAFullRedrawShowsAndRepaintsOnlyTheStrip) {
  const Step s = GetParam();
  Form1& f = MainWindow();
  SettingScrollBars = -1;
  f.HScroll1.SetValue(10);
  f.VScroll1.SetValue(10);
  ScrollCol = 10;
  ScrollRow = 10;
  SettingScrollBars = 0;
  RedrawBuffers();
  // A mark on a hex that stays in view: a shift keeps it, a full redraw would erase it.
  const int markX = HexBufferX(20), markY = HexBufferY(20, 15);
  gdi::FillRect(*MapBufferDC, markX + 20, markY + 20, 5, 5, 0x00FF00FF);
  if (s.dcol != 0) f.HScroll1.SetValue(f.HScroll1.Value() + s.dcol);
  if (s.drow != 0) f.VScroll1.SetValue(f.VScroll1.Value() + s.drow);
  EXPECT_EQ(ScrollCol, 10 + s.dcol);
  EXPECT_EQ(ScrollRow, 10 + s.drow);
  EXPECT_EQ(gdi::Surface::ToColour(MapBufferDC->Row(markY + 22 - s.drow * HexRowStep)[markX + 22 - s.dcol * HexColStep]),
            0xFF00FFu);
  gdi::Surface scrolled = f.Picture1.Image();
  // Without the mark, the picture is the one a full redraw gives.
  gdi::FillRect(*MapBufferDC, 0, 0, 1, 1, 0);
  const gdi::Surface full = FullRedrawPicture();
  int differing = 0;
  for (int y = 0; y < PictureHeight; ++y)
    for (int x = 0; x < PictureWidth; ++x) differing += (scrolled.Row(y)[x] ^ full.Row(y)[x]) & 0xFFFFFF ? 1 : 0;
  // The 5 x 5 mark, and a few edge pixels where a strip hex and its neighbour of the
  // next column overlap: the strip is painted after its neighbours, a full redraw
  // paints column by column.
  EXPECT_LE(differing, 25 + 2 * ViewCols);
}

INSTANTIATE_TEST_SUITE_P(Scrolling, OneStep,
                         ::testing::Values(Step{"Right", 1, 0}, Step{"Left", -1, 0}, Step{"Down", 0, 1},
                                           Step{"Up", 0, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

// A step onto an end of a bar, where the view reaches the map's edge, shows what a full
// redraw there shows: nothing of the old view stays past the edge.
class StepOntoTheEnd : public Scrolling, public ::testing::WithParamInterface<Step> {};

TEST_P(StepOntoTheEnd, ShowsWhatAFullRedrawShows) {
  const Step s = GetParam();
  Form1& f = MainWindow();
  const auto start = [](platform::ui::ScrollBar& bar, int d) { return d > 0 ? bar.Max() - 1 : d < 0 ? bar.Min() + 1 : 10; };
  const int col = start(f.HScroll1, s.dcol), row = start(f.VScroll1, s.drow);
  SettingScrollBars = -1;
  f.HScroll1.SetValue(col);
  f.VScroll1.SetValue(row);
  ScrollCol = static_cast<int16_t>(col);
  ScrollRow = static_cast<int16_t>(row);
  SettingScrollBars = 0;
  RedrawBuffers();
  if (s.dcol != 0) f.HScroll1.SetValue(f.HScroll1.Value() + s.dcol);
  if (s.drow != 0) f.VScroll1.SetValue(f.VScroll1.Value() + s.drow);
  ASSERT_EQ(ScrollCol, col + s.dcol);
  ASSERT_EQ(ScrollRow, row + s.drow);
  const gdi::Surface scrolled = f.Picture1.Image();
  const gdi::Surface full = FullRedrawPicture();
  int differing = 0;
  for (int y = 0; y < PictureHeight; ++y)
    for (int x = 0; x < PictureWidth; ++x) differing += (scrolled.Row(y)[x] ^ full.Row(y)[x]) & 0xFFFFFF ? 1 : 0;
  // As above, a few edge pixels where a strip hex overlaps its neighbour.
  EXPECT_LE(differing, 2 * std::max<int>(ViewCols, ViewRows)) << "at " << ScrollCol << ", " << ScrollRow;
}

INSTANTIATE_TEST_SUITE_P(Scrolling, StepOntoTheEnd,
                         ::testing::Values(Step{"Right", 1, 0}, Step{"Left", -1, 0}, Step{"Down", 0, 1},
                                           Step{"Up", 0, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Scrolling, OverlayViewScrollsTheOverlayBufferOnly) {
  ViewMode = -1;
  OverlayKind = 0;
  MoveCostMap.Redim({0, MapMaxCol}, {0, MapMaxRow});
  RedrawBuffers();
  const gdi::Surface normal = *MapBufferDC;
  MainWindow().HScroll1.SetValue(MainWindow().HScroll1.Value() + 1);
  EXPECT_TRUE(normal == *MapBufferDC);
  const gdi::Surface scrolled = MainWindow().Picture1.Image();
  EXPECT_TRUE(scrolled == FullRedrawPicture());
  ViewMode = 0;
}

TEST_F(Scrolling, AJumpRedrawsTheWholeView) {
  MainWindow().HScroll1.SetValue(20);
  EXPECT_EQ(ScrollCol, 20);
  const gdi::Surface jumped = MainWindow().Picture1.Image();
  EXPECT_TRUE(jumped == FullRedrawPicture());
}

TEST_F(Scrolling, HeldRedrawsShowNothingUntilReleasedThenTheWholeView) {
  const gdi::Surface before = FullRedrawPicture();
  HoldMapRedraws();
  EXPECT_TRUE(MapRedrawsHeld());
  ScrollCol = static_cast<int16_t>(ScrollCol + 10);
  RedrawBuffers();
  BlitPic1();
  EXPECT_TRUE(MainWindow().Picture1.Image() == before) << "a held redraw showed something";
  ReleaseMapRedraws();
  EXPECT_FALSE(MapRedrawsHeld());
  const gdi::Surface released = MainWindow().Picture1.Image();
  EXPECT_FALSE(released == before);
  EXPECT_TRUE(released == FullRedrawPicture());
  // A hold that nothing asked to redraw during redraws nothing at its release.
  HoldMapRedraws();
  ScrollCol = static_cast<int16_t>(ScrollCol - 10);
  ReleaseMapRedraws();
  EXPECT_TRUE(MainWindow().Picture1.Image() == released);
}

struct Centring {
  int col, row;
  int scrollCol, scrollRow;
};

class CentreOn : public Scrolling, public ::testing::WithParamInterface<Centring> {};

// A view of 12 x 10 hexes starting at column 10, row 10; the bars run 0..60 and 0..30.
TEST_P(CentreOn, MovesAnAxisOnlyWhenTheHexIsAQuarterViewFromTheMiddle) {
  const Centring c = GetParam();
  Form1& f = MainWindow();
  ViewCols = 12;
  ViewRows = 10;
  SettingScrollBars = -1;
  f.HScroll1.SetMax(60);
  f.VScroll1.SetMax(30);
  f.HScroll1.SetValue(10);
  f.VScroll1.SetValue(10);
  ScrollCol = 10;
  ScrollRow = 10;
  SettingScrollBars = 0;
  Center_Hex(c.col, c.row);
  EXPECT_EQ(ScrollCol, c.scrollCol);
  EXPECT_EQ(ScrollRow, c.scrollRow);
  EXPECT_EQ(f.HScroll1.Value(), ScrollCol);
  EXPECT_EQ(f.VScroll1.Value(), ScrollRow);
  EXPECT_EQ(SettingScrollBars, 0);
}

INSTANTIATE_TEST_SUITE_P(Scrolling, CentreOn,
                         ::testing::Values(Centring{18, 15, 10, 10},  // near the middle: nothing moves
                                           Centring{19, 17, 10, 10},  // a quarter off on both axes
                                           Centring{20, 15, 14, 10},  // columns only
                                           Centring{16, 18, 10, 13},  // rows only
                                           Centring{2, 3, 0, 0},      // first columns and rows: the edge shows
                                           Centring{0, 0, 0, 0},
                                           Centring{79, 49, 60, 30},  // last columns and rows: the bars' ends
                                           Centring{66, 35, 60, 30}));

TEST_F(Scrolling, CentringDuringTheComputersTurnKeepsPagingDisarmedOnlyWhileItRuns) {
  AITurnRunning = -1;
  ScrollState = -1;
  Center_Hex(60, 40);
  EXPECT_EQ(ScrollState, -1);
  AITurnRunning = 0;
  ScrollState = 0;
}

}  // namespace
}  // namespace game
