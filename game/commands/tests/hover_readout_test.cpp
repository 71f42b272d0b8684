// The map hover readout: the hex description for each kind of hex, and what a mouse
// movement over the map does to the unit panel, the preview and the pointer.

#include "game/commands/hover_readout.h"

#include <gtest/gtest.h>

#include "game/commands/tests/panels_fixture.h"
#include "game/world/hex_geometry.h"
#include "game/world/nation_state.h"
#include "game/world/objective_fields.h"

namespace game {
namespace {

using namespace testing;
namespace ui = platform::ui;

void HoverHex(int col, int row) {
  int x = 0, y = 0;
  HexToPixel(col, row, x, y);
  x += HexColStep / 2 - ScrollCol * HexColStep;
  y += HexRowStep / 2 - ScrollRow * HexRowStep;
  MainWindow().Picture1_MouseMove(0, 0, static_cast<float>(x), static_cast<float>(y));
}

void AddObjective(int col, int row, int owner, int home) {
  ObjectiveCount = static_cast<int16_t>(ObjectiveCount + 1);
  Objectives.RedimPreserve(basic::Dim(0, ObjectiveCount),
                           basic::Dim(0, FieldNumber(ObjectiveField::Last)));
  Objectives(ObjectiveCount, ObjectiveField::Col) = static_cast<int16_t>(col);
  Objectives(ObjectiveCount, ObjectiveField::Row) = static_cast<int16_t>(row);
  Objectives(ObjectiveCount, ObjectiveField::OwnerNation) = static_cast<int16_t>(owner);
  Objectives(ObjectiveCount, ObjectiveField::HomeNation) = static_cast<int16_t>(home);
  HexOwner(col, row, 1) = 2;
}

TEST(HoverReadout, DescriptionOfEachKindOfHex) {
  platform::headless::Session s;
  CloseFilesAtEnd closer;
  PanelsMap({"..............", "..............", "..............", "..............",
             "..............", "..............", "..............", "...c.pa......."});
  NationName(3) = "JAPAN";
  HexOwner(12, 7, 0) = 3;
  WriteBombDamage(12, 7, 230);
  RailPoints.Redim(basic::Dim(0, NationCount));
  RailPoints(1) = 5;
  RailPointsUsed(1) = 1;
  NavalTransportAvailable(1) = 1;
  NavalTransportInUse(1) = 3;
  AirTransportAvailable(1) = 2;
  FuelReserve(1) = 50;
  for (int c : {3, 5, 6}) HexOwner(c, 7, 0) = 1;
  HexOwner(1, 1, 0) = 2;
  HexOwner(2, 1, 0) = 4;
  HexOwner(4, 4, 0) = 1;
  AddObjective(5, 5, 1, 1);
  HexOwner(5, 5, 0) = 1;
  AddObjective(6, 5, 1, 3);
  HexOwner(6, 5, 0) = 1;
  NewUnitPlacement = 1;
  PrestigeProduction = 1;
  ObjectiveSupplied.Redim(basic::Dim(0, 2));

  struct Case {
    int col, row;
    const char* place;
    std::string text;
  };
  const Case cases[] = {
      {0, 0, "", "( 0, 0 ) Clear\r\r"},
      {12, 7, "Hill 112", "( 12, 7 ) Hill 112\r\rJAPAN Enemy Damage 230"},
      {3, 7, "", "( 3, 7 ) City\rRR:  4\rNation1"},
      // More naval transports in use than available: none left.
      {5, 7, "", "( 5, 7 ) Port\rNvTr:  0 RR:  4\rNation1"},
      {6, 7, "", "( 6, 7 ) Airfield\rAirTr:  2 Fuel: 50\rNation1"},
      {1, 1, "", "( 1, 1 ) Clear\r\rNation2 Allied"},
      {2, 1, "", "( 2, 1 ) Clear\r\rNation4 Neutral"},
      // A hex without a feature has no objective to call home or conquered.
      {4, 4, "", "( 4, 4 ) Clear\r\rNation1"},
      {5, 5, "", "( 5, 5 ) Clear\r\rNation1 (H)"},
      {6, 5, "", "( 6, 5 ) Clear\r\rNation1 [ JAPAN ] (Conq)"},
  };
  for (const Case& c : cases) {
    int obj = -1;
    EXPECT_EQ(HexDescription(c.col, c.row, c.place, obj), c.text) << c.col << "," << c.row;
  }
  // The readout changes no transport count.
  EXPECT_EQ(NavalTransportAvailable(1), 1);
  EXPECT_EQ(NavalTransportInUse(1), 3);

  // A world of sectors adds the world position, wrapping past the world's width.
  SectorCount = 9;
  SectorsAcross = 2;
  SectorWidth = 10;
  SectorHeight = 8;
  SectorCol = 2;
  SectorRow = 1;
  int obj = 0;
  EXPECT_EQ(HexDescription(12, 7, "", obj),
            "( 12, 7) [ 2, 15 ] JAPAN Clear\r\rJAPAN Enemy Damage 230");
  SectorCount = 0;
}

TEST(HoverReadout, PreviewRangeAndPointer) {
  platform::headless::Session s;
  CloseFilesAtEnd closer;
  PanelsMap({".......", ".......", "......."});
  Form1& f = MainWindow();
  const int own = Fighter(1, 1, 1, "Own");
  const int enemy = Fighter(3, 2, 1, "Enemy");
  const int far = Fighter(3, 5, 1, "Far");
  UnitData(enemy, UnitField::Orders) = kOrdersGoTo;
  UnitData(enemy, UnitField::DestCol) = 4;
  UnitData(enemy, UnitField::DestRow) = 0;
  Prestige(1) = 77;

  // No unit selected: the range is measured from the scratch row, nothing previewed.
  HoverHex(2, 1);
  EXPECT_EQ(f.Picture1.MousePointer(), ui::vbArrow);
  EXPECT_EQ(f.Label3.Caption(), "( 2, 1 ) Clear\r\r");
  EXPECT_EQ(LastHoverUnit, enemy);
  EXPECT_EQ(f.Label8.Caption(), "Attacking ( 4 , 0 )");
  EXPECT_EQ(f.Label2.Caption().substr(0, 17), "Production:  77\r");

  CurUnit = static_cast<int16_t>(own);
  HoverHex(2, 1);
  EXPECT_EQ(f.Picture1.MousePointer(), ui::vbCrosshair);
  EXPECT_EQ(f.Label2.Caption().substr(0, 22), "Expected Losses:\rAttk:");
  EXPECT_EQ(UnitData(enemy, UnitField::Strength), 10);  // an estimate changes no unit

  // Out of reach and unseen hexes: arrow, and the economy line comes back.
  MoveCostMap(5, 1) = 3;
  HoverHex(5, 1);
  EXPECT_EQ(f.Label10.Caption(), "Range: 4 hexes. Maze: 3");
  EXPECT_EQ(f.Picture1.MousePointer(), ui::vbArrow);
  EXPECT_EQ(f.Label2.Caption().substr(0, 11), "Production:");
  SpotMap(1, 2, 1) = 0;
  LastHoverUnit = 0;
  HoverHex(2, 1);
  EXPECT_EQ(f.Picture1.MousePointer(), ui::vbArrow);
  EXPECT_EQ(LastHoverUnit, 0);
  (void)far;

  // An aircraft's range turns yellow beyond half its fuel.
  const int plane = AddMover(1, 0, 0, kAir, 8, 2, 1);
  UnitData(plane, UnitField::Fuel) = 5;
  CurUnit = static_cast<int16_t>(plane);
  HoverHex(3, 0);
  EXPECT_EQ(f.Label10.ForeColor(), 0x00FFFFu);
  HoverHex(2, 0);
  EXPECT_EQ(f.Label10.ForeColor(), f.Label2.ForeColor());

  // While the computer plays the readout does nothing.
  const std::string before = f.Label3.Caption();
  AITurnRunning = -1;
  HoverHex(6, 2);
  EXPECT_EQ(f.Label3.Caption(), before);
  AITurnRunning = 0;
}

}  // namespace
}  // namespace game
