// The force windows on the Qt back end (offscreen) over the sample scenario: the
// deployment list, the force review with a unit's statistics, the objectives report,
// the credits and help, and the casualty viewer over a loss log.

#include <gtest/gtest.h>

#include <QDir>

#include "game/combat/combat_records.h"
#include "game/combat/losses.h"
#include "game/commands/question_window.h"
#include "game/screens/casualty_window.h"
#include "game/screens/deployment_list.h"
#include "game/screens/force_review_window.h"
#include "game/screens/force_tables.h"
#include "game/screens/force_windows.h"
#include "game/screens/objectives_report_window.h"
#include "game/screens/screens.h"
#include "game/tests/smoke_session.h"
#include "game/view/tests/sample_game.h"
#include "game/world/work_files.h"
#include "game/world/hex_stacks.h"
#include "platform/files/binary_file.h"
#include "platform/qt/offscreen_session.h"

namespace game {
namespace {

// Walks the force windows in one session, with units taken off the map, put back and finally
// destroyed to give each window something to show. GrabWindow lets the event loop run before
// grabbing, so that pending painting is done, then saves the picture and returns it for a colour
// count; two calls drop the result and only keep the file. The stages build on one another through
// the chosen units of side 1 and through globals such as CurSide, TurnNumber, DialogMode and
// CurUnit, so they cannot be reordered freely.
QImage GrabWindow(platform::qt::OffscreenSession& session, platform::ui::Form& window, const char* file) {
  session.ProcessEvents(80);
  QImage image = session.Grab(window);
  QDir().mkpath(TRZ_TEST_TMP);
  image.save(QString(TRZ_TEST_TMP "/") + file);
  return image;
}

TEST(ForceWindowsSmoke, DeploymentReviewReportsAndCasualties) {
  testing::SmokeSession session;
  testing::OpenSampleScenario("northern.scn");
  MainWindow().Show();
  session.ProcessEvents(50);

  // Side 1's first units wait for their player, one with experience.
  std::vector<int> side1;
  // Collected in ascending unit number, so side1[0] is the lowest-numbered living unit of the
  // side.
  for (int u = 1; u <= UnitCount; ++u)
    if (UnitData(u, UnitField::Side) == 1 && UnitData(u, UnitField::Strength) > 0) side1.push_back(u);
  // Indexes 0 to 3 are used below without further checks.
  ASSERT_GE(side1.size(), 4u);
  for (size_t k = 0; k < 4; ++k) {
    SendUnitToWaitForDeployment(side1[k]);
  }
  UnitData(side1[0], UnitField::Experience) = 250;
  TurnNumber = 0;
  CurSide = 1;
  // Sized from the bounds of the loaded map, so this has to come after the scenario is opened.
  MoveCostMap.Redim(basic::Dim(0, MapMaxCol), basic::Dim(0, MapMaxRow));
  deploy(CurSide, -1);
  // A press near the label's top left corner should pick the first waiting unit, which is
  // side1[0].
  DeploymentList().Label2_MouseDown(platform::ui::vbLeftButton, 0, 10, 10);
  EXPECT_EQ(CurUnit, side1[0]);
  QImage list = GrabWindow(session, DeploymentList(), "force_deployment_list.png");
  EXPECT_GE(platform::qt::DistinctColours(list), 20);
  UnitListMode = 0;
  DeploymentList().Hide();
  // Returns the four units to the map before the review: the entry turn is cleared and each is
  // stacked again in the hex its Col and Row fields name.
  for (size_t k = 0; k < 4; ++k) {
    UnitData(side1[k], UnitField::EntryTurn) = 0;
    PutUnitInHex(UnitData(side1[k], UnitField::Col), UnitData(side1[k], UnitField::Row), side1[k]);
  }
  TurnNumber = 1;

  ShowReviewWindow();
  review& r = ReviewWindow();
  ASSERT_GE(r.ReviewRowCount, 1);
  r.Label5_MouseMove(0, 0, 10, 10);
  QImage reviewImage = GrabWindow(session, r, "force_review.png");
  EXPECT_GE(platform::qt::DistinctColours(reviewImage), 20);
  r.Label1_Click(19);
  GrabWindow(session, r, "force_review_by_class.png");
  r.Unload();

  ShowObjectivesReport();
  QImage report = GrabWindow(session, ReportWindow(), "force_report_summary.png");
  EXPECT_GE(platform::qt::DistinctColours(report), 20);
  ReportWindow().Label9_Click(0);
  GrabWindow(session, ReportWindow(), "force_report_detail.png");
  ReportWindow().Unload();
  // Mode 0 gives the credits picture and mode 2 the help picture, both from the same window that
  // showed the report.
  for (int mode : {0, 2}) {
    DialogMode = static_cast<int16_t>(mode);
    ReportWindow().Show();
    QImage info = GrabWindow(session, ReportWindow(), mode == 0 ? "force_credits.png" : "force_help.png");
    EXPECT_GE(platform::qt::DistinctColours(info), 5);
    ReportWindow().Unload();
  }
  // The loop leaves DialogMode at 2, so it is put back for the windows that follow.
  DialogMode = 0;

  // Two units of side 1 lost while side 2 moved.
  CurSide = 2;
  // side1[0] is spared because it serves as CurUnit for the casualty window; these two losses are
  // the two rows expected in its list.
  EliminateUnit(side1[1]);
  EliminateUnit(side1[2]);
  CurSide = 1;
  // The totals are written by hand, under the nation of the first unit lost.
  LossTable(UnitData(side1[1], UnitField::Nation), 0) = 10;
  DestroyedUnitsTable(UnitData(side1[1], UnitField::Nation), 0) = 1;
  CurUnit = static_cast<int16_t>(side1[0]);
  ShowCasualtyWindow();
  EXPECT_EQ(CasualtyWindow().List1.ListCount(), 2);
  QImage casualties = GrabWindow(session, CasualtyWindow(), "force_casualties.png");
  EXPECT_GE(platform::qt::DistinctColours(casualties), 5);
  CasualtyWindow().Unload();
  MainWindow().Unload();
}

}  // namespace
}  // namespace game
