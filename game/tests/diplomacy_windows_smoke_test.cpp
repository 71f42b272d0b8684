// The diplomacy windows on the Qt back end (offscreen) over the sample scenario: the
// Politics and Diplomacy window with a nation's relations, the Peace Negotiations
// window with a kind of peace chosen, and the Cede Territory window with an area picked.

#include <gtest/gtest.h>

#include <QDir>

#include "game/rules/cede_window.h"
#include "game/rules/diplomacy.h"
#include "game/rules/peace_window.h"
#include "game/rules/politics_window.h"
#include "game/rules/strategic_rules.h"
#include "game/tests/smoke_session.h"
#include "game/view/main_window.h"
#include "game/view/tests/sample_game.h"
#include "game/world/game_state.h"
#include "game/world/map_state.h"
#include "game/world/nation_state.h"
#include "game/world/objective_fields.h"
#include "platform/qt/offscreen_session.h"

namespace game {
namespace {

QImage GrabWindow(platform::qt::OffscreenSession& session, platform::ui::Form& window,
                  const char* file) {
  session.ProcessEvents(80);
  QImage image = session.Grab(window);
  QDir().mkpath(TRZ_TEST_TMP);
  image.save(QString(TRZ_TEST_TMP "/") + file);
  return image;
}

TEST(DiplomacyWindowsSmoke, PoliticsPeaceAndCedeTerritory) {
  testing::SmokeSession session;
  testing::OpenSampleScenario("northern.scn");
  MainWindow().Show();
  session.ProcessEvents(50);
  CurNation = 1;

  Form15& politics = PoliticsWindow();
  politics.Show();
  politics.List2.SetListIndex(2);
  politics.Label5_Click(1);
  QImage picture = GrabWindow(session, politics, "diplomacy_politics.png");
  EXPECT_GE(platform::qt::DistinctColours(picture), 20);
  EXPECT_GT(politics.List4.ListCount(), 0) << "the first nation has enemies";
  politics.Unload();

  // Germany sues France for peace; the victor looks at unconditional terms.
  PeaceNation1 = 1;
  PeaceNation2 = 4;
  Form9& peace = PeaceWindow();
  peace.Show();
  peace.Option1(2).SetValue(true);
  peace.Check2(0).SetValue(platform::ui::vbChecked);
  peace.Check2(3).SetValue(platform::ui::vbChecked);
  QImage peaceImage = GrabWindow(session, peace, "diplomacy_peace.png");
  EXPECT_GE(platform::qt::DistinctColours(peaceImage), 20);
  peace.Hide();
  peace.Unload();
  AtWar(1, 4) = AtWar(4, 1) = 1;

  // The areas France holds of other home nations.
  int areas = 0;
  for (int r = 1; r <= ObjectiveCount && areas < 2; ++r)
    if (Objectives(r, ObjectiveField::HomeNation) != 4) {
      Objectives(r, ObjectiveField::OwnerNation) = 4;
      ++areas;
    }
  PeaceNation1 = 4;
  PeaceNation2 = 1;
  Form21& cede = CedeWindow();
  cede.LoadList1(4);
  cede.Show();
  cede.List1.SetListIndex(0);
  QImage cedeImage = GrabWindow(session, cede, "diplomacy_cede.png");
  EXPECT_GE(platform::qt::DistinctColours(cedeImage), 10);
  cede.Unload();
}

}  // namespace
}  // namespace game
