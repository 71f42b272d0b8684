// The unit panel's windows on the Qt back end (offscreen) over the sample scenario:
// the main window with a unit selected, its stack panel and the hover readout filled,
// the Unit Info window, the hangar deck of a carrier and the divisions window.

#include <gtest/gtest.h>

#include <QDir>

#include "game/commands/divisions_window.h"
#include "game/commands/hangar_window.h"
#include "game/commands/main_window_services.h"
#include "game/commands/orders.h"
#include "game/commands/unit_info_window.h"
#include "game/commands/unit_panels.h"
#include "game/tests/smoke_session.h"
#include "game/view/main_window.h"
#include "game/view/map_view.h"
#include "game/view/tests/sample_game.h"
#include "game/world/carriers.h"
#include "game/world/hex_geometry.h"
#include "game/world/hex_stacks.h"
#include "game/world/map_state.h"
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

TEST(UnitPanelsSmoke, SelectedUnitHoverReadoutAndThePanelWindows) {
  testing::SmokeSession session;
  testing::OpenSampleScenario("northern.scn");
  Form1& f = MainWindow();
  f.Show();
  session.ProcessEvents(100);
  TurnNumber = 1;
  // The unit of the side to move with most company on its hex, and an enemy.
  int unit = 0, enemy = 0;
  for (int u = 1; u <= UnitCount; ++u) {
    if (UnitData(u, UnitField::MapPresence) < 0 || UnitData(u, UnitField::Strength) <= 0) continue;
    if (UnitData(u, UnitField::Side) == CurSide && UnitData(u, UnitField::StackLayer) == 0 &&
        unit == 0)
      unit = u;
    if (UnitData(u, UnitField::Side) != CurSide && enemy == 0) enemy = u;
  }
  ASSERT_GT(unit, 0);
  const int col = UnitData(unit, UnitField::Col), row = UnitData(unit, UnitField::Row);
  Center_Hex(col, row);
  RedrawBuffers();
  QPoint p = HexCentre(col, row);
  f.Picture1_MouseDown(platform::ui::vbLeftButton, 0, static_cast<float>(p.x()),
                       static_cast<float>(p.y()));
  EXPECT_EQ(CurUnit, unit);
  // Hover a neighbouring hex, then the unit's own.
  int nc = col, nr = row;
  HexStep(nc, nr, 2);
  p = HexCentre(nc, nr);
  f.Picture1_MouseMove(0, 0, static_cast<float>(p.x()), static_cast<float>(p.y()));
  p = HexCentre(col, row);
  f.Picture1_MouseMove(0, 0, static_cast<float>(p.x()), static_cast<float>(p.y()));
  EXPECT_FALSE(f.Label3.Caption().empty());
  EXPECT_FALSE(f.Label4.Caption().empty());
  Show_Stack(col, row);
  session.ProcessEvents(100);
  QDir().mkpath(TRZ_TEST_TMP);
  QImage main = session.Grab(f);
  main.save(QStringLiteral(TRZ_TEST_TMP "/game_hover_readout.png"));
  EXPECT_GE(platform::qt::DistinctColours(main), 200);

  // The stack panel over the fullest hex of the map.
  int bestCol = col, bestRow = row, best = 0;
  for (int c = 0; c <= MapMaxCol; ++c)
    for (int r = 0; r <= MapMaxRow; ++r) {
      int n = 0;
      for (int u = HexGroundUnit(c, r); u > 0 && n < 20; u = UnitData(u, UnitField::NextInStack)) ++n;
      for (int u = HexAirUnit(c, r); u > 0 && n < 20; u = UnitData(u, UnitField::NextInStack)) ++n;
      if (n > best) {
        best = n;
        bestCol = c;
        bestRow = r;
      }
    }
  Show_Stack(bestCol, bestRow);
  session.ProcessEvents(100);
  QImage strip = session.Grab(f).copy(f.Picture3.Left() - 20, f.Picture3.Top() - 10, 700, 100);
  strip.save(QStringLiteral(TRZ_TEST_TMP "/game_stack_panel.png"));
  Show_Stack(col, row);

  Show_UnitInfo(unit);
  session.ProcessEvents(100);
  QImage info = session.Grab(UnitInfoWindow());
  info.save(QStringLiteral(TRZ_TEST_TMP "/game_unit_info.png"));
  EXPECT_GE(platform::qt::DistinctColours(info), 3);
  CloseUnitInfoWindow();

  // A carrier with three aircraft aboard: the sample's own units, moved aboard.
  const int carrier = unit;
  UnitData(carrier, UnitField::Class) = kClassCarrier;
  HangarTable.Redim(basic::Dim(0, 2), basic::Dim(0, 1));
  HangarTable(HangarField::SlotCount, 0) = 1;
  HangarTable(HangarField::Carrier, 1) = static_cast<int16_t>(carrier);
  HangarTable(HangarField::Capacity, 1) = 12;
  int aboard = 0;
  for (int u = 1; u <= UnitCount && aboard < 3; ++u) {
    if (u == carrier || UnitData(u, UnitField::Strength) <= 0 ||
        UnitData(u, UnitField::MapPresence) < 0)
      continue;
    RemoveUnitFromHex(u);
    UnitData(u, UnitField::MapPresence) = kCarried;
    UnitData(u, UnitField::NextInHangar) = HangarTable(HangarField::FirstAircraft, 1);
    HangarTable(HangarField::FirstAircraft, 1) = static_cast<int16_t>(u);
    UnitData(u, UnitField::Strength) = 3;
    ++aboard;
  }
  CurUnit = static_cast<int16_t>(carrier);
  Show_Stack(col, row);
  ShowHangarDeckWindow();
  Form22& hangar = HangarDeckWindow();
  hangar.Picture1_MouseDown(platform::ui::vbLeftButton, 0, static_cast<float>(UnitIconWidth + 4),
                            10);
  int index = 1, state = 1;
  hangar.PaintHangarButton(index, state);
  session.ProcessEvents(100);
  QImage deck = session.Grab(hangar);
  deck.save(QStringLiteral(TRZ_TEST_TMP "/game_hangar_deck.png"));
  EXPECT_GE(platform::qt::DistinctColours(deck), 20);
  QImage withDeck = session.Grab(f);
  withDeck.save(QStringLiteral(TRZ_TEST_TMP "/game_flight_deck.png"));
  CloseHangarDeck();

  CurUnit = 0;
  ShowDivisionsWindow();
  session.ProcessEvents(100);
  QImage divisions = session.Grab(DivisionsWindow());
  divisions.save(QStringLiteral(TRZ_TEST_TMP "/game_divisions.png"));
  EXPECT_GE(platform::qt::DistinctColours(divisions), 20);
  CloseDivisionsWindow();
  (void)enemy;
  f.Unload();
}

// The Border Duel's unit panel with a unit that has a transport, one without and an
// empty air transport: the top row's three lines stand clear of the map, and where no
// transport shows the slot beside the "Transport" or "Empty" caption holds no counter.
TEST(UnitPanelsSmoke, TopLinesAndTransportSlotOfTheBorderDuel) {
  testing::SmokeSession session;
  testing::OpenSampleScenario("duel.scn");
  Form1& f = MainWindow();
  f.Show();
  session.ProcessEvents(100);
  TurnNumber = 1;
  auto named = [](const std::string& name) {
    for (int u = 1; u <= UnitCount; ++u)
      if (ReadUnitName(u).rfind(name, 0) == 0) return u;
    return 0;
  };
  struct Case {
    const char* unit;
    const char* slot;
    bool counter;  // the slot shows a transport's counter
    const char* picture;
  } cases[] = {
      {"1st Pioneer Bn", "Transport", true, "duel_panel_transport.png"},
      {"2nd Panzer Bn", "Transport", false, "duel_panel_no_transport.png"},
      {"Westhafen Convoy", "Empty", false, "duel_panel_empty_transport.png"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.unit);
    const int unit = named(c.unit);
    ASSERT_GT(unit, 0);
    const int col = UnitData(unit, UnitField::Col), row = UnitData(unit, UnitField::Row);
    Center_Hex(col, row);
    RedrawBuffers();
    const QPoint p = HexCentre(col, row);
    f.Picture1_MouseDown(platform::ui::vbLeftButton, 0, static_cast<float>(p.x()),
                         static_cast<float>(p.y()));
    ASSERT_EQ(CurUnit, unit);
    EXPECT_EQ(f.Label6.Caption(), c.slot);
    session.ProcessEvents(100);
    QDir().mkpath(TRZ_TEST_TMP);
    const QImage shot = session.Grab(f);
    shot.save(QString(TRZ_TEST_TMP "/") + c.picture);
    // The slot below the caption: a counter's many colours, or the empty slot's two.
    // The slot keeps its size; its caption takes the top line only.
    const int below = f.Label6.Top() + static_cast<int>(f.TextHeight(f.Label6.Caption())) + 1;
    const int colours = platform::qt::DistinctColours(
        shot.copy(f.Label6.Left(), below, UnitIconWidth, f.Label6.Top() + UnitIconHeight - below));
    if (c.counter) {
      EXPECT_GE(colours, 5);
    } else {
      EXPECT_LE(colours, 2);
    }
    for (platform::ui::Label* l : {&f.Label1, &f.Label2, &f.Label4})
      EXPECT_LE(l->Top() + l->Height(), f.Picture1.Top()) << l->Name() << ": " << l->Caption();
  }
  f.Unload();
}

}  // namespace
}  // namespace game
