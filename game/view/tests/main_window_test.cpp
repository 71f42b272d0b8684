// The main window of a sample scenario: its layout, the command bar and its tooltips,
// the map drawn into the picture, and a second game of the same run.
#include <gtest/gtest.h>

#include <set>

#include "game/commands/main_window_services.h"
#include "game/view/main_window.h"
#include "game/view/tests/sample_game.h"
#include "game/world/map_state.h"
#include "game/world/unit_state.h"
#include "platform/files/text_input.h"
#include "platform/gdi/picture_io.h"
#include "platform/headless/session.h"
#include "platform/files/tests/process_scratch.h"

namespace game {
namespace {

namespace ui = platform::ui;
namespace gdi = platform::gdi;

class MainWindowTest : public ::testing::Test {
 protected:
  void TearDown() override {
    if (MainWindow().IsLoaded()) MainWindow().Unload();
    platform::files::CloseAll();
  }
  platform::headless::Session session;
};

TEST_F(MainWindowTest, ShowsTheMapOfTheLargeSampleScenario) {
  testing::OpenSampleScenario("northern.scn");
  Form1& f = MainWindow();
  f.Show();
  EXPECT_EQ(f.WindowState(), ui::vbMaximized);
  const gdi::Surface& pic = f.Picture1.Image();
  ASSERT_GT(pic.Width(), 1500);
  ASSERT_GT(pic.Height(), 800);
  std::set<uint32_t> colours;
  for (int y = 0; y < pic.Height(); y += 7)
    for (int x = 0; x < pic.Width(); x += 7) colours.insert(pic.Row(y)[x] & 0xFFFFFF);
  EXPECT_GT(colours.size(), 50u);
  gdi::SaveBmp(pic, trz_testing::ProcessScratchRoot() / "northern_picture1.bmp");
  gdi::SaveBmp(f.Image(), trz_testing::ProcessScratchRoot() / "northern_form1.bmp");
}

TEST_F(MainWindowTest, NoPlaceholderTextShowsAndThePanelFitsOnTheScreen) {
  testing::OpenSampleScenario("duel.scn");
  Form1& f = MainWindow();
  f.Show();
  for (ui::Label* l : {&f.Label6, &f.Label7, &f.Label8, &f.Label10, &f.Label11, &f.Label12})
    EXPECT_TRUE(l->Caption().empty()) << l->Name() << ": " << l->Caption();
  // Every label of the unit panel lies inside the window's inner area.
  const int bottom = f.ScaleHeight();
  for (ui::Label* l : {&f.Label1, &f.Label2, &f.Label4, &f.Label6, &f.Label7, &f.Label8, &f.Label10})
    EXPECT_LE(l->Top() + 12, bottom) << l->Name();
}

TEST_F(MainWindowTest, CommandBarStartsWithItsFirstStateAndTheTooltipsOfTheFile) {
  testing::OpenSampleScenario("duel.scn");
  Form1& f = MainWindow();
  f.Show();
  for (int k = 0; k <= 32; ++k) {
    // The load's first state, then the resize's ButtonStatus without a selected unit,
    // which also enables rename (8), save (12) and the casualty viewer (18).
    const bool active = k == 0 || k == 5 || k == 6 || k == 8 || k == 12 || (k >= 13 && k <= 18) || k == 20 ||
                        (k >= 25 && k <= 30) || k == 32;
    EXPECT_EQ(ButtonEnabled[k], active ? -1 : 0) << "button " << k;
    EXPECT_EQ(f.Label5(k).Width(), 36);
    EXPECT_EQ(f.Label5(k).Height(), 24);
  }
  platform::files::TextInput in;
  ASSERT_TRUE(in.Open("\\trzlabel.txt"));
  for (int k = 1; k <= 32; ++k) EXPECT_EQ(f.Label5(k).ToolTipText(), in.ReadItem()) << "button " << k;
  EXPECT_EQ(f.Label5(0).ToolTipText(), "");
  // Buttons 1 to 13 run down the left edge under the help button; 14 to 25 down the
  // right edge beside the vertical bar.
  for (int k = 1; k <= 13; ++k) EXPECT_EQ(f.Label5(k).Top(), f.Label5(k - 1).Top() + 24);
  EXPECT_EQ(f.Label5(14).Left(), f.VScroll1.Left() + f.VScroll1.Width());
  EXPECT_EQ(f.Label5(25).Top(), f.Label5(14).Top() + 11 * 24);
  EXPECT_EQ(f.HScroll1.Top(), f.Picture1.Top() + f.Picture1.Height());
  EXPECT_EQ(ViewCols, PictureWidth / HexColStep - 1);
  EXPECT_EQ(UnitDone.UBound(), UnitCount);
}

// The top row's labels hold three lines each (a unit's name, supplies and type; the
// production and the two reserves): the map starts below their third line after the
// load, when shown maximised and after a resize to a smaller window.
TEST_F(MainWindowTest, TheMapStartsBelowTheThirdLineOfTheTopLabels) {
  testing::OpenSampleScenario("duel.scn");
  Form1& f = MainWindow();
  const std::string threeLines =
      "[9] 2nd Panzer Bn(10)\rAmmo:7 Fuel:50 Ent:0\r2nd Panzer Bn Exp: 1";
  auto check = [&](const char* layout) {
    SCOPED_TRACE(layout);
    for (ui::Label* l : {&f.Label1, &f.Label2, &f.Label3, &f.Label4}) {
      l->SetCaption(threeLines);
      EXPECT_LE(l->Top() + l->Height(), f.Picture1.Top()) << l->Name();
    }
    // The map and its bars still end inside the window.
    EXPECT_LE(f.HScroll2.Top() + f.HScroll2.Height(), f.ScaleHeight());
  };
  f.Load();
  check("load");
  f.Show();
  check("maximised");
  f.SetWindowState(ui::vbNormal);
  f.SetInnerPixelSize(1000, 700);
  check("resized");
}

TEST(CommandBarTooltips, TakesTheFirst32ItemsOfTheFile) {
  std::string text;
  for (int k = 1; k <= 33; ++k) text += "\"Tip " + std::to_string(k) + ", with a comma\"\r\n";
  platform::files::TextInput in;
  in.OpenText(text);
  const auto items = ReadTooltipItems(in);
  ASSERT_EQ(items.size(), 32u);
  EXPECT_EQ(items[0], "Tip 1, with a comma");
  EXPECT_EQ(items[31], "Tip 32, with a comma");
  in.OpenText("Undo,Mount\r\n");
  EXPECT_EQ(ReadTooltipItems(in), (std::vector<std::string>{"Undo", "Mount"}));
}

TEST_F(MainWindowTest, ResizedWindowShowsTheMapInTheNewSize) {
  testing::OpenSampleScenario("northern.scn");
  Form1& f = MainWindow();
  f.Show();
  f.SetWindowState(ui::vbNormal);
  f.SetInnerPixelSize(1000, 700);
  EXPECT_EQ(PictureWidth, f.Picture1.ScaleWidth());
  EXPECT_EQ(PictureHeight, f.Picture1.ScaleHeight());
  EXPECT_EQ(ViewCols, PictureWidth / HexColStep - 1);
  EXPECT_EQ(MapBufferDC->Width(), BufferWidthFor(ViewCols));
  EXPECT_EQ(f.HScroll1.Max(), MapMaxCol - ViewCols + 1);
  f.SetWindowState(ui::vbMaximized);
  EXPECT_GT(PictureWidth, 1700);
  // The whole picture is the map: no black band is left at its right edge (a few
  // black pixels are rails and hex edges).
  const gdi::Surface& pic = f.Picture1.Image();
  int black = 0, samples = 0;
  for (int y = 0; y < PictureHeight; y += 5, ++samples) black += (pic.Row(y)[PictureWidth - 2] & 0xFFFFFF) == 0;
  EXPECT_LT(black, samples / 10);
}

}  // namespace
}  // namespace game
