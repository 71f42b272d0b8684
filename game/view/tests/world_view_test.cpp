// The map view of the sample world of sectors: the strategic picture of the loaded
// window, and the scroll bars paging the window at their ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>

#include "game/setup/saved_game_loading.h"
#include "game/opponent/opponent.h"
#include "game/world/engine.h"
#include "game/world/nation_state.h"
#include "game/world/side_to_move.h"
#include "game/view/strategic_picture.h"
#include "game/view/strategic_view.h"
#include "game/view/world_view.h"
#include "game/view/tests/sample_game.h"
#include "game/view/view_internal.h"
#include "game/world/world_sectors.h"
#include "platform/gdi/picture_io.h"

namespace game {
namespace {

class WorldView : public testing::SampleView {
 protected:
  void SetUp() override {
    Open("world.scn");
    ASSERT_EQ(ScenarioType, 2);
    // A small window, so that the bars run over many places of the sector window.
    Form1& f = MainWindow();
    f.SetWindowState(platform::ui::vbNormal);
    f.SetInnerPixelSize(600, 500);
    ASSERT_GT(f.HScroll1.Max(), 1);
  }
  // The side to move becomes a person's, in the phase in which the person acts.
  static void StartThePersonsPhase() {
    SideIsAI(CurSide) = 0;
    AITurnRunning = 0;
    GameOver = 0;
    ASSERT_TRUE(PersonsPhase());
  }
};

TEST_F(WorldView, PagingIsArmedAndTheStrategicPictureIsTheWindows) {
  EXPECT_EQ(ScrollState, -1);
  LoadStrategicMap();
  const auto& p = MainWindow().Picture2.Image();
  EXPECT_EQ(p.Row(3)[5] & 0xFFFFFF, StrategicMapDC->Row(3)[5] & 0xFFFFFF);
}

TEST_F(WorldView, RightEndOfTheBarPagesTwoSectorsEastAndWraps) {
  Form1& f = MainWindow();
  const int before = SectorCol;
  const int end = f.HScroll1.Max();
  const int shown = WindowToWorldColumn(end);
  f.HScroll1.SetValue(end);
  EXPECT_EQ(SectorCol, (before + 2) % (SectorsAcross + 1));
  EXPECT_EQ(ScrollCol, f.HScroll1.Value());
  // The view goes on from the world columns it showed, and never stands at an end that
  // pages: the person's next step towards it pages.
  EXPECT_EQ(f.HScroll1.Value(), std::clamp(end - 2 * SectorWidth, f.HScroll1.Min() + 1, f.HScroll1.Max() - 1));
  if (SectorWidth > ViewCols) EXPECT_EQ(WindowToWorldColumn(ScrollCol), shown);
  EXPECT_EQ(ScrollState, -1);
  // Twice more east: past the last sector column the window wraps to the first.
  f.HScroll1.SetValue(f.HScroll1.Max());
  f.HScroll1.SetValue(f.HScroll1.Max());
  EXPECT_EQ(SectorCol, (before + 6) % (SectorsAcross + 1));
}

TEST_F(WorldView, CentringOnTheWindowsFirstColumnsDoesNotPage) {
  Form1& f = MainWindow();
  const int col = SectorCol, row = SectorRow;
  SettingScrollBars = -1;
  f.HScroll1.SetValue(f.HScroll1.Max() / 2);
  f.VScroll1.SetValue(f.VScroll1.Max() / 2);
  SettingScrollBars = 0;
  ScrollCol = static_cast<int16_t>(f.HScroll1.Value());
  ScrollRow = static_cast<int16_t>(f.VScroll1.Value());
  ASSERT_EQ(SectorCol, col);
  Center_Hex(0, 0);
  EXPECT_EQ(SectorCol, col);
  EXPECT_EQ(SectorRow, row);
  EXPECT_EQ(ScrollCol, f.HScroll1.Min() + 1);
  // The window's first rows are the world's own when no window lies north: the view may
  // stand at the bar's start, which pages nothing.
  EXPECT_EQ(ScrollRow, f.VScroll1.Min() + (SectorRow > 0 ? 1 : 0));
  EXPECT_EQ(ScrollState, -1);
}

// Which window is loaded is the game's: centring the view on a hex (T, N, a pick) pages
// none, wherever the view stood before. Each hex of the window's corners and middle,
// centred from the view at each end of the bars and in their middle, leaves the same
// window loaded; the bars stop one short of their ends, so that the person's next step
// towards an end pages (the test's own assignment stands for it).
TEST_F(WorldView, CentringPagesNoWindowWhereverTheViewStood) {
  Form1& f = MainWindow();
  const int col = SectorCol, row = SectorRow;
  const int hMin = f.HScroll1.Min(), hMax = f.HScroll1.Max();
  const int vMin = f.VScroll1.Min(), vMax = f.VScroll1.Max();
  ASSERT_GT(hMax - hMin, 2);
  ASSERT_GT(vMax - vMin, 2);
  const std::pair<int, int> hexes[] = {{0, 0},
                                       {MapMaxCol, 0},
                                       {0, MapMaxRow},
                                       {MapMaxCol, MapMaxRow},
                                       {MapMaxCol / 2, MapMaxRow / 2}};
  const std::pair<int, int> views[] = {
      {hMin, vMin}, {hMax, vMax}, {(hMin + hMax) / 2, (vMin + vMax) / 2}, {hMin, vMax}};
  for (const auto& [hc, hr] : hexes)
    for (const auto& [vc, vr] : views) {
      SCOPED_TRACE("hex " + std::to_string(hc) + "," + std::to_string(hr) + " from view " +
                   std::to_string(vc) + "," + std::to_string(vr));
      // The view placed without paging, as a window's load leaves it.
      SettingScrollBars = -1;
      ScrollState = 0;
      f.HScroll1.SetValue(vc);
      f.VScroll1.SetValue(vr);
      ScrollState = -1;
      SettingScrollBars = 0;
      ScrollCol = static_cast<int16_t>(vc);
      ScrollRow = static_cast<int16_t>(vr);
      Center_Hex(hc, hr);
      EXPECT_EQ(SectorCol, col);
      EXPECT_EQ(SectorRow, row);
      EXPECT_EQ(ScrollState, -1);
      EXPECT_EQ(ScrollCol, f.HScroll1.Value());
      EXPECT_EQ(ScrollRow, f.VScroll1.Value());
      // Where the view moved, it stops short of the bars' ends that page (no window lies
      // north of the world's first window row).
      if (ScrollCol != vc) EXPECT_TRUE(ScrollCol > hMin && ScrollCol < hMax) << ScrollCol;
      if (ScrollRow != vr) EXPECT_TRUE(ScrollRow > vMin - (SectorRow == 0) && ScrollRow < vMax) << ScrollRow;
    }
  // The person's next step of the bar from there pages.
  Center_Hex(MapMaxCol, MapMaxRow);
  ASSERT_EQ(f.HScroll1.Value(), hMax - 1);
  f.HScroll1.SetValue(hMax);
  EXPECT_NE(SectorCol, col);
}

TEST_F(WorldView, OpeningASavedWorldGameKeepsTheWindowItWasSavedIn) {
  SectorCol = 3;
  SectorRow = 1;
  LoadMapSector();
  ASSERT_TRUE(Save_Game("\\sav\\window.sav"));
  MainWindow().Unload();
  ASSERT_TRUE(LoadSavedGame("\\sav\\window.sav"));
  ASSERT_EQ(SectorCol, 3);
  ASSERT_EQ(SectorRow, 1);
  MainWindow().Show();  // at the full screen size the bars are short
  EXPECT_EQ(SectorCol, 3);
  EXPECT_EQ(SectorRow, 1);
  EXPECT_EQ(ScrollState, -1);
}

TEST_F(WorldView, TheSectorLabelStandsInTheReadoutRowNamedAsASector) {
  Form1& f = MainWindow();
  SetSectorLabel("0300");
  EXPECT_EQ(SectorLabelCaption(), "0300");
  EXPECT_EQ(f.Label15.Caption(), "Sector 0300");
  EXPECT_EQ(f.Label15.Top(), f.Label3.Top());
  EXPECT_GT(f.Label15.Left(), f.Label2.Left());
  EXPECT_LE(f.Label15.Left() + 90, f.Label3.Left() + 1);
}

// A person's drag of a bar to an end that pages, refused outside the person's phase (a
// step of the game's own work lets window events run), pages nothing and leaves the bar,
// and the view with it, one short of that end; back in the phase, the person's next step
// towards the end pages. Each end of each bar, the bottom first so that a window lies
// north for the top.
TEST_F(WorldView, ARefusedDragLeavesTheBarOneShortOfTheEndTheNextStepPagesFrom) {
  Form1& f = MainWindow();
  // Side 1, to move, is a person's.
  SideIsAI(CurSide) = 0;
  AITurnRunning = 0;
  GameOver = 0;
  struct Case {
    const char* name;
    platform::ui::ScrollBar* bar;
    bool toMax;
    int key;
  };
  const Case cases[] = {{"right", &f.HScroll1, true, platform::ui::vbKeyRight},
                        {"left", &f.HScroll1, false, platform::ui::vbKeyLeft},
                        {"bottom", &f.VScroll1, true, platform::ui::vbKeyDown},
                        {"top", &f.VScroll1, false, platform::ui::vbKeyUp}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform::ui::ScrollBar& bar = *c.bar;
    int16_t& scroll = &bar == &f.HScroll1 ? ScrollCol : ScrollRow;
    // The world does not wrap north-south: at its first or last window row no window
    // lies further that way, and that end pages nothing.
    if (&bar == &f.VScroll1 && !(c.toMax ? SectorRow < SectorsDown - 2 : SectorRow > 0)) continue;
    ASSERT_GT(bar.Max() - bar.Min(), 2);
    session.DragThumb(bar, (bar.Min() + bar.Max()) / 2);
    ASSERT_TRUE(PersonsPhase());
    const std::pair<int, int> window{SectorCol, SectorRow};
    const int end = c.toMax ? bar.Max() : bar.Min();
    session.Post([&] { session.DragThumb(bar, end); });
    LetEventsRun();
    EXPECT_EQ((std::pair<int, int>{SectorCol, SectorRow}), window);
    EXPECT_EQ(bar.Value(), c.toMax ? end - 1 : end + 1);
    EXPECT_EQ(scroll, bar.Value());
    int key = c.key;
    f.Form_KeyDown(key, 0);
    EXPECT_NE((std::pair<int, int>{SectorCol, SectorRow}), window) << "the next step towards the end paged nothing";
    EXPECT_EQ(scroll, bar.Value());
  }
}

// A pick in the person's phase shows its hex: where the view cannot show it inside the
// loaded window (the band a view one short of each paging end leaves out), the window
// chosen from the hex alone is loaded. The hexes of the window's corners, edges and
// middle, picked in the world's first and last window rows from the view at each end of
// its span and in its middle: the hex ends inside the view, and each view leaves the
// same window.
TEST_F(WorldView, APickShowsItsHexAndTheWindowItLoadsDoesNotDependOnTheView) {
  Form1& f = MainWindow();
  StartThePersonsPhase();
  if (HasFatalFailure()) return;
  const int maxCol = MapMaxCol, maxRow = MapMaxRow;
  const std::pair<int, int> hexes[] = {{0, 0},           {maxCol, 0},          {0, maxRow},
                                       {maxCol, maxRow}, {maxCol / 2, maxRow}, {maxCol, maxRow / 2},
                                       {1, 1},           {maxCol / 2, maxRow / 2}};
  for (const int windowRow : {0, SectorsDown - 2})
    for (const auto& [hc, hr] : hexes) {
      std::pair<int, int> loaded{-1, -1};
      for (const int place : {0, 1, 2}) {
        SCOPED_TRACE("window row " + std::to_string(windowRow) + ", hex " + std::to_string(hc) + "," +
                     std::to_string(hr) + ", view " + std::to_string(place));
        SectorCol = 1;
        SectorRow = static_cast<int16_t>(windowRow);
        ASSERT_TRUE(LoadMapSector());
        // The view placed without paging, anywhere it may stand.
        {
          const view::FlagForAStretch paging(ScrollState, 0, -1);
          const view::FlagForAStretch setting(SettingScrollBars, -1, 0);
          for (platform::ui::ScrollBar* bar : {static_cast<platform::ui::ScrollBar*>(&f.HScroll1),
                                               static_cast<platform::ui::ScrollBar*>(&f.VScroll1)})
            bar->SetValue(place == 0 ? bar->Min() + 1 : place == 1 ? (bar->Min() + bar->Max()) / 2 : bar->Max() - 1);
        }
        ScrollCol = static_cast<int16_t>(f.HScroll1.Value());
        ScrollRow = static_cast<int16_t>(f.VScroll1.Value());
        const int worldCol = WindowToWorldColumn(hc), worldRow = WindowToWorldRow(hr);
        CentreOnPick(hc, hr);
        int col = worldCol - SectorCol * SectorWidth;
        if (col < 0) col += WorldMaxCol;
        const int row = worldRow - SectorRow * SectorHeight;
        EXPECT_TRUE(col >= ScrollCol && col < ScrollCol + ViewCols) << col << " from " << ScrollCol;
        EXPECT_TRUE(row >= ScrollRow && row < ScrollRow + ViewRows) << row << " from " << ScrollRow;
        EXPECT_EQ(ScrollCol, f.HScroll1.Value());
        EXPECT_EQ(ScrollRow, f.VScroll1.Value());
        EXPECT_EQ(ScrollState, -1);
        const std::pair<int, int> window{SectorCol, SectorRow};
        if (place == 0) loaded = window;
        EXPECT_EQ(window, loaded);
      }
    }
}

// A larger main window shortens the bars: a view that stood next to their ends is
// brought off the ends that page, so that the person's next step towards them pages.
TEST_F(WorldView, AResizeLeavesTheViewOffTheEndsThatPage) {
  Form1& f = MainWindow();
  const bool rowsPage = SectorRow < SectorsDown - 2;
  {
    const view::FlagForAStretch paging(ScrollState, 0, -1);
    f.HScroll1.SetValue(f.HScroll1.Max() - 1);
    f.VScroll1.SetValue(f.VScroll1.Max() - 1);
  }
  const std::pair<int, int> window{SectorCol, SectorRow};
  f.SetInnerPixelSize(600 + 2 * HexColStep, 500 + 2 * HexRowStep);
  EXPECT_EQ((std::pair<int, int>{SectorCol, SectorRow}), window);
  EXPECT_EQ(f.HScroll1.Value(), f.HScroll1.Max() - 1);
  EXPECT_EQ(f.VScroll1.Value(), f.VScroll1.Max() - (rowsPage ? 1 : 0));
  EXPECT_EQ(ScrollCol, f.HScroll1.Value());
  EXPECT_EQ(ScrollRow, f.VScroll1.Value());
}

TEST_F(WorldView, BottomEndPagesDownOnlyWhileRowsAreLeft) {
  Form1& f = MainWindow();
  ASSERT_EQ(SectorRow, 0);
  f.VScroll1.SetValue(f.VScroll1.Max());
  EXPECT_EQ(SectorRow, std::min(2, SectorsDown - 2));
  const int row = SectorRow;
  f.VScroll1.SetValue(f.VScroll1.Max());
  EXPECT_EQ(SectorRow, row);  // the last window rows: nothing more to load
  EXPECT_EQ(ScrollRow, f.VScroll1.Value());
}

// A pick of a unit carried by a unit outside the loaded window: in the person's phase the
// window that holds the carrier is loaded and the carrier's hex shown; outside it (the
// computer moves) nothing is loaded and nothing shown. A unit waiting for its deployment
// shows nothing and loads nothing.
TEST_F(WorldView, APickLoadsTheWindowOfItsCarrierOnlyInThePersonsPhase) {
  TurnNumber = 1;
  CurSide = 1;
  SideIsAI(1) = 0;
  GameOver = 0;
  int carrier = 0, passenger = 0;
  for (int u = 1; u <= UnitCount && passenger == 0; ++u) {
    if (UnitData(u, UnitField::MapPresence) != kOffMapAboard || UnitData(u, UnitField::Strength) <= 0 ||
        UnitData(u, UnitField::EntryTurn) > TurnNumber || WindowHoldsWorldHex(UnitData(u, UnitField::Col),
                                                                               UnitData(u, UnitField::Row)))
      continue;
    if (carrier == 0) carrier = u;
    else passenger = u;
  }
  ASSERT_GT(passenger, 0) << "no two units outside the loaded window";
  UnitData(passenger, UnitField::MapPresence) = kCarried;
  UnitData(passenger, UnitField::CarriedBy) = static_cast<int16_t>(carrier);
  const int worldCol = UnitData(carrier, UnitField::Col), worldRow = UnitData(carrier, UnitField::Row);
  const int sectorCol = SectorCol, sectorRow = SectorRow;
  int col = -1, row = -1;
  AITurnRunning = -1;
  EXPECT_FALSE(ShowPickedUnit(passenger, col, row));
  EXPECT_EQ(SectorCol, sectorCol);
  EXPECT_EQ(SectorRow, sectorRow);
  EXPECT_EQ(col, -1);
  AITurnRunning = 0;
  ASSERT_TRUE(PersonsPhase());
  UnitData(passenger, UnitField::MapPresence) = kWaitingForDeployment;
  EXPECT_FALSE(ShowPickedUnit(passenger, col, row));
  EXPECT_EQ(SectorCol, sectorCol);
  UnitData(passenger, UnitField::MapPresence) = kCarried;
  ASSERT_TRUE(ShowPickedUnit(passenger, col, row));
  EXPECT_TRUE(WindowHoldsWorldHex(worldCol, worldRow));
  EXPECT_EQ(UnitData(carrier, UnitField::MapPresence), kOnMap);
  EXPECT_EQ(col, UnitData(carrier, UnitField::Col));
  EXPECT_EQ(row, UnitData(carrier, UnitField::Row));
  EXPECT_TRUE(col >= ScrollCol && col < ScrollCol + ViewCols) << col << " from " << ScrollCol;
  EXPECT_TRUE(row >= ScrollRow && row < ScrollRow + ViewRows) << row << " from " << ScrollRow;
}

// The Strategic View of a world shows the window's picture whole with nothing beside
// it: on screens large and small, its client area is the picture's block at a whole
// scale of at least two (the frame of the main view drawn on it), and the window lies
// on the screen.
TEST_F(WorldView, TheStrategicViewFitsTheWindowsPicture) {
  const int cols = MapMaxCol + 1, rows = MapMaxRow + 1;
  struct Screen {
    int width, height;
  };
  for (const Screen screen : {Screen{1920, 1080}, Screen{1366, 768}, Screen{800, 600}}) {
    SCOPED_TRACE(std::to_string(screen.width) + " x " + std::to_string(screen.height));
    session.Backend().screen.screenWidth = screen.width;
    session.Backend().screen.screenHeight = screen.height;
    StrategicViewOn = -1;
    Form18& v = StrategicView();
    v.Show();
    ZoomMap();
    v.Blit18();
    const int k = v.ScaleWidth() / cols;
    EXPECT_GE(k, 2);
    EXPECT_EQ(v.ScaleWidth(), k * cols);
    EXPECT_EQ(v.ScaleHeight(), k * rows);
    EXPECT_FALSE(v.HScroll1.Visible());
    EXPECT_FALSE(v.VScroll1.Visible());
    const int tpp = platform::ui::Screen.TwipsPerPixelX();
    EXPECT_LE((v.Left() + v.Width()) / tpp, screen.width);
    EXPECT_LE((v.Top() + v.Height()) / tpp, screen.height);
    // The picture's last hex fills the window's far corner: the enlarged picture, not
    // the black of the window.
    const platform::gdi::Surface& image = v.Image();
    const auto& picture = MainWindow().Picture2.Image();
    EXPECT_EQ(image.Row(rows * k - 1)[cols * k - 1] & 0xFFFFFFu, picture.Row(rows - 1)[cols - 1] & 0xFFFFFFu);
    if (const char* dump = std::getenv("TRZ_DUMP_PICTURES"))
      platform::gdi::SaveBmp(image, std::string(dump) + "/strategic_view_" + std::to_string(screen.width) + ".bmp");
    v.Unload();
  }
}

// A Strategic View made smaller than the window's picture scrolls it with its bars. A
// click near its east edge that pages the world's window, in the person's phase, leaves
// the view where the main bars stand with the clicked hex in it, and the frame of the
// main view inside this window.
TEST_F(WorldView, AStrategicViewClickThatPagesKeepsTheFrameInTheSmallWindow) {
  Form1& f = MainWindow();
  StartThePersonsPhase();
  if (HasFatalFailure()) return;
  StrategicViewOn = -1;
  Form18& v = StrategicView();
  v.Show();
  ZoomMap();
  v.SetInnerPixelSize(80, 40);
  ASSERT_TRUE(v.HScroll1.Visible());
  v.HScroll1.SetValue(v.HScroll1.Max());
  // A point of the picture clear of the bars, near its east edge.
  const int pc = MapMaxCol - 2, pr = v.VScroll1.Value() + 5;
  ASSERT_GE(pc - ViewCols / 2, f.HScroll1.Max()) << "the click brings the main bar to its end";
  const int worldCol = WindowToWorldColumn(pc);
  const int col = SectorCol;
  ASSERT_LT(pc - v.HScroll1.Value(), v.ScaleWidth() - v.VScroll1.Width());
  session.MouseDownAt(v, pc - v.HScroll1.Value(), pr - v.VScroll1.Value());
  ASSERT_NE(SectorCol, col) << "the click paged nothing";
  EXPECT_EQ(ScrollCol, f.HScroll1.Value());
  EXPECT_EQ(ScrollRow, f.VScroll1.Value());
  int shown = worldCol - SectorCol * SectorWidth;
  if (shown < 0) shown += WorldMaxCol;
  EXPECT_TRUE(shown >= ScrollCol && shown < ScrollCol + ViewCols) << shown << " from " << ScrollCol;
  const int x1 = ScrollCol - v.HScroll1.Value(), y1 = ScrollRow - v.VScroll1.Value();
  EXPECT_TRUE(x1 + ViewCols > 0 && x1 < v.ScaleWidth()) << x1;
  EXPECT_TRUE(y1 + ViewRows > 0 && y1 < v.ScaleHeight()) << y1;
  v.Unload();
}

}  // namespace
}  // namespace game
