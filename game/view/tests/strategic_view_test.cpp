// The Strategic View window on the large sample scenario: clicks recentre the main
// map on the clicked hex, the frame follows, the readout names the hex, and keys are
// handled or passed on.
#include <gtest/gtest.h>

#include "game/view/strategic_picture.h"
#include "game/view/strategic_view.h"
#include "game/view/tests/sample_game.h"
#include "game/world/options_state.h"
#include "game/world/rule_tables.h"
#include "game/world/work_files.h"
#include "platform/basic/strings.h"
#include "platform/gdi/blit.h"

namespace game {
namespace {

namespace ui = platform::ui;

class StrategicViewTest : public testing::SampleView {
 protected:
  void SetUp() override {
    Open("northern.scn");
    StrategicDisplay = 0;
    StrategicViewOn = -1;
    StrategicView().Show();
    ZoomMap();
  }
  void TearDown() override {
    StrategicView().Unload();
    SampleView::TearDown();
  }
};

// The 80 x 50 map of the scenario is drawn three times over in the 312 x 206 window.
constexpr int kNorthernScale = 3;

// A click on the middle of the hex (col, row) as the window draws it.
struct Click {
  int col, row;
  int scrollCol, scrollRow;
};

class StrategicViewClick : public StrategicViewTest, public ::testing::WithParamInterface<Click> {};

// A main view of 12 x 10 hexes whose bars run 0..60 and 0..30.
TEST_P(StrategicViewClick, PutsTheClickedHexInTheMiddleOfTheMainView) {
  const Click c = GetParam();
  Form1& f = MainWindow();
  ViewCols = 12;
  ViewRows = 10;
  SettingScrollBars = -1;
  f.HScroll1.SetMax(60);
  f.VScroll1.SetMax(30);
  SettingScrollBars = 0;
  Form18& v = StrategicView();
  ASSERT_EQ(v.ScaleWidth(), 312);
  ASSERT_EQ(v.ScaleHeight(), 206);
  EXPECT_FALSE(v.HScroll1.Visible());  // the 80 x 50 map fits the window
  const int k = kNorthernScale;
  session.MouseDownAt(v, c.col * k + k / 2, c.row * k + k / 2);
  EXPECT_EQ(ScrollCol, c.scrollCol);
  EXPECT_EQ(ScrollRow, c.scrollRow);
  EXPECT_EQ(f.HScroll1.Value(), ScrollCol);
  EXPECT_EQ(f.VScroll1.Value(), ScrollRow);
  EXPECT_EQ(SettingScrollBars, 0);
  // The white frame of the main view lies at the new place.
  EXPECT_EQ(platform::gdi::Surface::ToColour(v.Image().Row(ScrollRow * k)[ScrollCol * k]), 0xFFFFFFu);
  EXPECT_EQ(platform::gdi::Surface::ToColour(v.Image().Row((ScrollRow + ViewRows) * k)[(ScrollCol + ViewCols) * k]),
            0xFFFFFFu);
}

INSTANTIATE_TEST_SUITE_P(StrategicView, StrategicViewClick,
                         ::testing::Values(Click{50, 40, 44, 30},  // rows stop at the bar's end
                                           Click{30, 20, 24, 15},  // the middle of the map
                                           Click{3, 2, 0, 0},      // near the top-left corner
                                           Click{79, 49, 60, 30},  // the far corner: both bars' ends
                                           Click{100, 68, 60, 30}));  // beyond the map

// A map that fits the window at least twice over fills it at the largest whole scale,
// the same across and down: every hex of the picture is a square block of the window,
// the last one at the far corner of the map's block, and nothing beyond it.
TEST_F(StrategicViewTest, ASmallMapFillsTheWindowAtAWholeScale) {
  struct Case {
    const char* scenario;
    int scale;  // in the window's 312 x 206 client area
  };
  // The fixture opened the first.
  for (const Case& c : {Case{"northern.scn", kNorthernScale}, Case{"duel.scn", 10}}) {
    SCOPED_TRACE(c.scenario);
    if (std::string(c.scenario) != "northern.scn") {
      StrategicView().Unload();
      Open(c.scenario);
      StrategicViewOn = -1;
      StrategicView().Show();
    }
    ScrollCol = ScrollRow = 0;  // the view frame at the top-left corner
    ZoomMap();
    Form18& v = StrategicView();
    ASSERT_EQ(v.ScaleWidth(), 312);
    ASSERT_EQ(v.ScaleHeight(), 206);
    // The far corner hex painted red on the picture.
    const int k = c.scale, cols = MapMaxCol + 1, rows = MapMaxRow + 1;
    platform::gdi::FillRect(MainWindow().Picture2.hDC(), MapMaxCol, MapMaxRow, 1, 1, 0x0000FF);
    v.Blit18();
    const auto at = [&v](int x, int y) { return platform::gdi::Surface::ToColour(v.Image().Row(y)[x]); };
    for (const int dx : {0, k - 1})
      for (const int dy : {0, k - 1}) EXPECT_EQ(at(MapMaxCol * k + dx, MapMaxRow * k + dy), 0x0000FFu);
    EXPECT_NE(at(MapMaxCol * k - 1, MapMaxRow * k - 1), 0x0000FFu);
    // The map's block fills the window across or down, within one more hex.
    EXPECT_TRUE(cols * (k + 1) > 312 || rows * (k + 1) > 206);
    // Moving the mouse over the corner's block names the corner hex.
    session.MoveMouse(v, MapMaxCol * k + k / 2, MapMaxRow * k + k / 2);
    std::string name = platform::basic::TrimRecordString(HexPlaceName(MapMaxCol, MapMaxRow));
    if (name.empty()) name = TerrainNames(HexLayers(MapMaxCol, MapMaxRow, 0));
    EXPECT_EQ(MainWindow().Label3.Caption(), name);
  }
}

TEST_F(StrategicViewTest, MouseOverAHexNamesItInTheMainReadout) {
  Form18& v = StrategicView();
  session.MoveMouse(v, 10 * kNorthernScale + 1, 12 * kNorthernScale + 1);
  std::string name = platform::basic::TrimRecordString(HexPlaceName(10, 12));
  if (name.empty()) name = TerrainNames(HexLayers(10, 12, 0));
  EXPECT_EQ(MainWindow().Label3.Caption(), name);
  // Beyond the map's edge (the window's corner past the map's block): the edge hex.
  session.MoveMouse(v, 300, 200);
  name = platform::basic::TrimRecordString(HexPlaceName(MapMaxCol, MapMaxRow));
  if (name.empty()) name = TerrainNames(HexLayers(MapMaxCol, MapMaxRow, 0));
  EXPECT_EQ(MainWindow().Label3.Caption(), name);
}

TEST_F(StrategicViewTest, KeysArePassedToTheMainWindowAndZCloses) {
  Form18& v = StrategicView();
  const int before = ScrollCol;
  session.PressKey(v, ui::vbKeyRight);
  EXPECT_EQ(ScrollCol, before + 1);
  session.PressKey(v, ui::vbKeyZ);
  EXPECT_FALSE(v.IsLoaded());
  EXPECT_EQ(StrategicViewOn, 0);
  // The size of the closed window is kept for its next opening.
  EXPECT_GT(StrategicViewWidth, 0);
}

TEST_F(StrategicViewTest, DepotsOnlyUnderSupplyRuleFourAndDisplayCodeRestored) {
  Form18& v = StrategicView();
  EXPECT_EQ(v.ShowDepots.Enabled(), SupplyRule == 4);
  v.ShowDepots_Click();
  EXPECT_EQ(StrategicDisplay, 0);
}

}  // namespace
}  // namespace game
