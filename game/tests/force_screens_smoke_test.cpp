// The purchase and upgrade windows on the Qt back end (offscreen) over the sample
// scenario, each grabbed with a type and a transport chosen.

#include <gtest/gtest.h>

#include <QDir>

#include "game/screens/purchase_state.h"
#include "game/screens/purchase_window.h"
#include "game/screens/upgrade_window.h"
#include "game/tests/smoke_session.h"
#include "game/view/main_window.h"
#include "game/view/tests/sample_game.h"
#include "game/world/buying.h"
#include "game/world/equipment_fields.h"
#include "game/world/nation_state.h"
#include "game/world/purchase_lists.h"
#include "game/world/unit_fields.h"
#include "game/world/unit_state.h"
#include "platform/qt/offscreen_session.h"

namespace game {
namespace {

TEST(ForceScreensSmoke, PurchaseAndUpgradeWindows) {
  testing::SmokeSession session;
  testing::OpenSampleScenario("northern.scn");
  Form1& f = MainWindow();
  f.Show();
  session.ProcessEvents(100);
  QDir().mkpath(TRZ_TEST_TMP);

  Prestige(CurNation) = 900;
  Form5& buy = PurchaseWindow();
  buy.Show();
  buy.List1.SetListIndex(kClassInfantry);
  // The first infantry type that takes a transport, with the first transport chosen.
  for (int s = 0; s <= 5; ++s) {
    buy.Label18_Click(s);
    if (buy.TransportPageLoaded == 1) break;
  }
  buy.Label19_Click(0);
  session.ProcessEvents(100);
  const QImage purchase = session.Grab(buy);
  purchase.save(QStringLiteral(TRZ_TEST_TMP "/game_purchase.png"));
  EXPECT_GE(platform::qt::DistinctColours(purchase), 50);
  // With two transports on offer the other two cells are empty: they show no counter.
  ClassPermission(CurNation, kClassGroundTransport) = 2;
  buy.LoadTransportPage();
  session.ProcessEvents(100);
  const QImage twoTransports = session.Grab(buy);
  twoTransports.save(QStringLiteral(TRZ_TEST_TMP "/game_purchase_two_transports.png"));
  for (int k = 0; k <= 3; ++k) {
    const QImage cell = twoTransports.copy(buy.Label19(k).Left(), buy.Label19(k).Top(),
                                           UnitIconWidth, UnitIconHeight);
    if (k < 2) {
      EXPECT_GE(platform::qt::DistinctColours(cell), 5) << "transport cell " << k;
    } else {
      EXPECT_LE(platform::qt::DistinctColours(cell), 2) << "transport cell " << k;
    }
  }
  buy.List1.SetListIndex(kClassTank);
  session.ProcessEvents(100);
  session.Grab(buy).save(QStringLiteral(TRZ_TEST_TMP "/game_purchase_tanks.png"));
  buy.Unload();

  int unit = 0;
  for (int u = 1; u <= UnitCount && unit == 0; ++u)
    if (UnitData(u, UnitField::Side) == CurSide && UnitData(u, UnitField::Strength) > 0 &&
        UnitData(u, UnitField::Class) == kClassInfantry)
      unit = u;
  ASSERT_GT(unit, 0);
  CurUnit = static_cast<int16_t>(unit);
  Upgrade& up = UpgradeWindow();
  up.Show();
  up.Label18_Click(0);
  session.ProcessEvents(100);
  if (!up.TransportListBuilt()) up.Label13_Click();
  up.Label19_Click(0);
  session.ProcessEvents(100);
  const QImage upgrade = session.Grab(up);
  upgrade.save(QStringLiteral(TRZ_TEST_TMP "/game_upgrade.png"));
  EXPECT_GE(platform::qt::DistinctColours(upgrade), 50);
  up.Unload();

  // A tank at opening: the stored titles and the transport grid not yet offered.
  for (int u = 1; u <= UnitCount; ++u)
    if (UnitData(u, UnitField::Side) == CurSide && UnitData(u, UnitField::Strength) > 0 &&
        UnitData(u, UnitField::Class) == kClassTank) {
      CurUnit = static_cast<int16_t>(u);
      break;
    }
  up.Show();
  session.ProcessEvents(100);
  const QImage opening = session.Grab(up);
  opening.save(QStringLiteral(TRZ_TEST_TMP "/game_upgrade_opening.png"));
  EXPECT_GE(platform::qt::DistinctColours(opening), 50);
  up.Unload();
  f.Unload();
}

}  // namespace
}  // namespace game
