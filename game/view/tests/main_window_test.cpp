// The main window of a sample scenario: its layout, the command bar and its tooltips,
// the map drawn into the picture, and a second game of the same run.
#include <gtest/gtest.h>

#include <set>

#include "game/view/main_window.h"
#include "game/view/tests/sample_game.h"
#include "game/world/map_state.h"
#include "game/world/unit_state.h"
#include "platform/gdi/picture_io.h"
#include "platform/headless/session.h"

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
  gdi::SaveBmp(pic, std::filesystem::path(TRZ_TEST_TMP) / "northern_picture1.bmp");
  gdi::SaveBmp(f.Image(), std::filesystem::path(TRZ_TEST_TMP) / "northern_form1.bmp");
}

}  // namespace
}  // namespace game
