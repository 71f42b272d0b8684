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

struct Click {
  int x, y;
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
  EXPECT_FALSE(v.HScroll1.Visible());  // the 80 x 50 map fits the window
  session.MouseDownAt(v, c.x, c.y);
  EXPECT_EQ(ScrollCol, c.scrollCol);
  EXPECT_EQ(ScrollRow, c.scrollRow);
  EXPECT_EQ(f.HScroll1.Value(), ScrollCol);
  EXPECT_EQ(f.VScroll1.Value(), ScrollRow);
  EXPECT_EQ(SettingScrollBars, 0);
  // The white frame of the main view lies at the new place.
  EXPECT_EQ(platform::gdi::Surface::ToColour(v.Image().Row(ScrollRow)[ScrollCol]), 0xFFFFFFu);
  EXPECT_EQ(platform::gdi::Surface::ToColour(v.Image().Row(ScrollRow + ViewRows)[ScrollCol + ViewCols]), 0xFFFFFFu);
}

INSTANTIATE_TEST_SUITE_P(StrategicView, StrategicViewClick,
                         ::testing::Values(Click{50, 40, 44, 30},  // rows stop at the bar's end
                                           Click{30, 20, 24, 15},  // the middle of the map
                                           Click{3, 2, 0, 0},      // near the top-left corner
                                           Click{79, 49, 60, 30},  // the far corner: both bars' ends
                                           Click{200, 150, 60, 30}));  // beyond the map

TEST_F(StrategicViewTest, MouseOverAHexNamesItInTheMainReadout) {
  Form18& v = StrategicView();
  session.MoveMouse(v, 10, 12);
  std::string name = platform::basic::TrimRecordString(HexPlaceName(10, 12));
  if (name.empty()) name = TerrainNames(HexLayers(10, 12, 0));
  EXPECT_EQ(MainWindow().Label3.Caption(), name);
  // Beyond the map's edge: the edge hex.
  session.MoveMouse(v, 150, 100);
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
