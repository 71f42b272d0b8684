// The end of a game in the main window, and the edge scrolling of the map.
#include <gtest/gtest.h>

#include <fstream>

#include "game/commands/move_state.h"
#include "game/opponent/opponent.h"
#include "game/setup/scenario_state.h"
#include "game/view/strategic_picture.h"
#include "game/view/tests/sample_game.h"
#include "game/world/work_files.h"
#include "platform/files/paths.h"

namespace game {
namespace {

namespace fs = std::filesystem;
namespace files = platform::files;

class MainWindowClose : public testing::SampleView {
 protected:
  void SetUp() override {
    Open("northern.scn");
    AITurnRunning = 0;
  }
  static void Touch(const std::string& path) { std::ofstream(files::Resolve(path)) << "x"; }
};

TEST_F(MainWindowClose, UnloadDeletesTheGamesWorkFilesAndLogsAndClearsTheCounters) {
  ZoomFlags(-1);
  for (const char* log : {"\\bttl0001.log", "\\bttl0012.log", "\\1 .log", "\\2 .log", "\\temp.log", "\\notes.log",
                          "\\Errors.LOG", "\\history\\campaign.log"})
    Touch(log);
  ASSERT_TRUE(files::Exists("\\map1.bmp"));
  ASSERT_TRUE(files::Exists("\\bomb.dat"));
  ASSERT_TRUE(files::Exists("\\unitnames.dat"));
  AttackState = 3;
  MainWindow().Unload();
  // Every log of the folder goes, temp.log (the diplomacy log of a game without a
  // history log) among them; the history logs and the error log stay.
  for (const char* gone : {"\\map1.bmp", "\\bomb.dat", "\\unitnames.dat", "\\bttl0001.log", "\\bttl0012.log",
                           "\\1 .log", "\\2 .log", "\\temp.log", "\\notes.log"})
    EXPECT_FALSE(files::Exists(gone)) << gone;
  for (const char* kept : {"\\Errors.LOG", "\\history\\campaign.log"}) EXPECT_TRUE(files::Exists(kept)) << kept;
  EXPECT_EQ(UnitCount, 0);
  EXPECT_EQ(CurUnit, 0);
  EXPECT_EQ(CurSide, 0);
  EXPECT_EQ(TurnNumber, 0);
  EXPECT_EQ(AttackState, 0);
  EXPECT_EQ(SectorCount, 0);
  EXPECT_EQ(ScrollState, 0);
  EXPECT_FALSE(UnitData.IsAllocated());
  EXPECT_FALSE(files::IsOpen(kBombFile));
}

TEST_F(MainWindowClose, ASecondGameOfTheRunReusesTheBuffers) {
  const DC buffer = MapBufferDC;
  MainWindow().Unload();
  testing::OpenSampleScenario("duel.scn");
  MainWindow().Show();
  EXPECT_EQ(MapBufferDC, buffer);
  EXPECT_EQ(MapBufferDC->Width(), BufferWidth);
  EXPECT_EQ(ScrollCol, MainWindow().HScroll1.Value());
  // The duel map is narrower than the view: the bars run 0..1.
  EXPECT_EQ(MainWindow().HScroll1.Max(), 1);
}

struct Edge {
  const char* name;
  int x, y;  // in the window's inner area; -1 a point beside the map picture
  int dcol, drow;
};

class EdgeScroll : public MainWindowClose, public ::testing::WithParamInterface<Edge> {};

TEST_P(EdgeScroll, ScrollsOneStepPerPassWhileTheCursorRestsInTheBand) {
  const Edge e = GetParam();
  Form1& f = MainWindow();
  SettingScrollBars = -1;
  f.HScroll1.SetValue(10);
  f.VScroll1.SetValue(10);
  ScrollCol = 10, ScrollRow = 10;
  SettingScrollBars = 0;
  const auto& p = f.Picture1.Pixels();
  const int x = e.x >= 0 ? e.x : p.left + p.width / 2;
  const int y = e.y >= 0 ? e.y : p.top + p.height / 2;
  // Window events run between steps: the cursor leaves the band after the first one.
  session.Post([&] { session.MoveMouse(f, p.left + p.width / 2, p.top + p.height / 2); });
  session.MoveMouse(f, x, y);
  EXPECT_EQ(ScrollCol, 10 + e.dcol);
  EXPECT_EQ(ScrollRow, 10 + e.drow);
  EXPECT_EQ(EdgeScrolling, 0);
}

INSTANTIATE_TEST_SUITE_P(MainWindowClose, EdgeScroll,
                         ::testing::Values(Edge{"Left", 3, -1, -1, 0}, Edge{"Right", 1915, -1, 1, 0},
                                           Edge{"Corner", 3, 3, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
