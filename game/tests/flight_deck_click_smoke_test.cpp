// A person opens a carrier's hangar deck on the Qt back end (offscreen) as in a real
// window: the carrier chosen by a click on its hex of the northern front, then a click
// anywhere on the flight deck drawn beside the stack strip opens the hangar window.
// Pictures of the main window with the deck and of the hangar window are kept.

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTest>
#include <string>

#include "game/commands/hangar_window.h"
#include "game/commands/unit_panels.h"
#include "game/tests/smoke_session.h"
#include "game/view/main_window.h"
#include "game/view/map_view.h"
#include "game/view/tests/sample_game.h"
#include "game/world/hex_geometry.h"
#include "game/world/map_state.h"
#include "game/world/hex_stacks.h"
#include "game/world/nation_state.h"
#include "game/world/spotting.h"
#include "game/world/unit_fields.h"
#include "game/world/unit_state.h"
#include "game/world/work_files.h"
#include "platform/qt/offscreen_session.h"

namespace game {
namespace {

QPoint HexCentre(int col, int row) {
  int x = 0, y = 0;
  HexToPixel(col, row, x, y);
  return {x + HexColStep / 2 - ScrollCol * HexColStep, y + HexRowStep / 2 - ScrollRow * HexRowStep};
}

int Named(const std::string& name) {
  for (int u = 1; u <= UnitCount; ++u)
    if (ReadUnitName(u).rfind(name, 0) == 0) return u;
  return 0;
}

TEST(FlightDeckSmoke, AClickAnywhereOnTheDeckOpensTheHangarWindow) {
  testing::SmokeSession session;
  testing::OpenSampleScenario("northern.scn");
  const int carrier = Named("1st Carrier Group");
  ASSERT_GT(carrier, 0);
  ASSERT_EQ(UnitData(carrier, UnitField::Class), kClassCarrier);
  CurSide = static_cast<int16_t>(UnitData(carrier, UnitField::Side));
  CurNation = static_cast<int16_t>(UnitData(carrier, UnitField::Nation));
  TurnNumber = 1;
  // A person plays the carrier's side.
  for (int s = SideIsAI.LBound(1); s <= SideIsAI.UBound(1); ++s)
    if (s == CurSide) SideIsAI(s) = 0;
  UpdateSpotting(1);
  Form1& f = MainWindow();
  f.Show();
  session.ProcessEvents(100);
  const int col = UnitData(carrier, UnitField::Col), row = UnitData(carrier, UnitField::Row);
  Center_Hex(col, row);
  RedrawBuffers();
  session.ProcessEvents(50);
  QTest::mouseClick(session.Backend().WidgetOf(f.Picture1), Qt::LeftButton, {}, HexCentre(col, row));
  session.ProcessEvents(100);
  ASSERT_EQ(CurUnit, carrier) << "the click on the carrier's hex chose it";
  EXPECT_EQ(f.Label6.ToolTipText(), "Click for Hanger Deck Details");

  QDir().mkpath(TRZ_TEST_TMP);
  session.Grab(f).save(QStringLiteral(TRZ_TEST_TMP "/flight_deck_main_window.png"));
  // Points over the deck: its corners, its middle and the last cell of the grid.
  const int x0 = f.Label6.Left() + kFlightDeckLeft, y0 = f.Label6.Top() + kFlightDeckTop;
  const struct {
    const char* where;
    int x, y;
  } points[] = {{"top left", x0 + 1, y0 + 1},
                {"middle", x0 + kFlightDeckWidth / 2, y0 + kFlightDeckHeight / 2},
                {"top right", x0 + kFlightDeckWidth - 2, y0 + 1},
                {"bottom left", x0 + 1, y0 + kFlightDeckHeight - 2},
                {"bottom right", x0 + kFlightDeckWidth - 2, y0 + kFlightDeckHeight - 2}};
  QWidget* canvas = session.Backend().CanvasOf(f);
  ASSERT_NE(canvas, nullptr);
  for (const auto& p : points) {
    SCOPED_TRACE(p.where);
    CloseHangarDeck();
    session.ProcessEvents(20);
    QTest::mouseClick(canvas, Qt::LeftButton, {}, QPoint(p.x, p.y));
    session.ProcessEvents(50);
    Form22& hangar = HangarDeckWindow();
    ASSERT_TRUE(hangar.IsLoaded());
    EXPECT_TRUE(hangar.Visible());
    EXPECT_EQ(hangar.Carrier(), carrier);
  }
  session.ProcessEvents(100);
  const QImage deck = session.Grab(HangarDeckWindow());
  deck.save(QStringLiteral(TRZ_TEST_TMP "/flight_deck_hangar_window.png"));
  EXPECT_GE(platform::qt::DistinctColours(deck), 20);
  CloseHangarDeck();
  f.Unload();
}

}  // namespace
}  // namespace game
