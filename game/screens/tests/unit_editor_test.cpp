// The unit editor: showing, stepping and picking units, writing every kind of field
// back, the refused writes, and the hex marked on the map.

#include <gtest/gtest.h>

#include "game/screens/tests/screens_fixture.h"
#include "game/screens/unit_editor_window.h"
#include "game/setup/scenario_state.h"
#include "game/view/main_window.h"
#include "game/view/map_view.h"
#include "game/view/tests/sample_game.h"
#include "game/world/equipment_records.h"
#include "game/world/hex_stacks.h"
#include "platform/headless/session.h"
#include "game/world/map_state.h"

namespace game {
namespace {

using namespace game::testing;

class UnitEditor : public ScreensWorld {
 protected:
  void SetUp() override {
    ScreensWorld::SetUp();
    // The editor writes for a person, in their phase: side 1 is a person's.
    SideIsAI(1) = 0;
    for (int k = 0; k < 3; ++k) AddEquippedUnit(kRifles, kTruck);
    WriteUnitName(2, "Second Rifles");
    UnitData(3, UnitField::Col) = 0;
    UnitData(3, UnitField::Row) = 4;
    UnitData(2, UnitField::Experience) = -5;
  }
  void TearDown() override {
    UnitEditorWindow().Unload();
    if (MainWindowLoaded()) MainWindow().Unload();
    ScreensWorld::TearDown();
  }
  Form16& Open(int cur) {
    CurUnit = static_cast<int16_t>(cur);
    Form16& w = UnitEditorWindow();
    w.Show();
    return w;
  }
  // The editor opened over the main window of a single map, in a person's phase.
  Form16& OpenOverTheMap(int cur) {
    SectorCount = 1;
    ScrollState = 0;
    MainWindow().Load();
    AITurnRunning = 0;
    GameOver = 0;
    return Open(cur);
  }
};

TEST_F(UnitEditor, ShowsEveryFieldOfTheUnitWithItsCaption) {
  Form16& w = Open(2);
  EXPECT_EQ(w.Caption(), "Unit Editor");
  EXPECT_EQ(w.Text2.Text(), "2");
  EXPECT_EQ(w.Label3.Caption(), ReadUnitName(2));
  for (int k = 0; k <= Form16::kLastField; ++k) {
    const int v = UnitData(2, k);
    EXPECT_EQ(w.Text1(k).Text(), (v < 0 ? "" : " ") + std::to_string(v)) << k;
  }
  EXPECT_EQ(w.Text1(FieldNumber(UnitField::Experience)).Text(), "-5");
  EXPECT_EQ(w.Label1(0).Caption(), "0: Under me");
  EXPECT_EQ(w.Label1(66).Caption(), "66: Group/Div");
  EXPECT_EQ(w.Label1(22).ToolTipText(), " How many factores suppressed for Turn !");
  EXPECT_EQ(w.Label2(1).Caption(), " Next ");
  // Three columns: 0 to 21, 22 to 43, 44 to 66.
  EXPECT_EQ(w.Text1(0).Left(), w.Text1(21).Left());
  EXPECT_LT(w.Text1(21).Left(), w.Text1(22).Left());
  EXPECT_EQ(w.Text1(22).Top(), w.Text1(0).Top());
  EXPECT_EQ(w.Text1(44).Top(), w.Text1(0).Top());
}

TEST_F(UnitEditor, StepsAndPicksUnits) {
  Form16& w = Open(0);  // no unit selected: unit 1
  EXPECT_EQ(w.ShownUnit, 1);
  struct Step {
    int button;
    const char* typed;
    int shown;
  };
  for (Step s : {Step{0, nullptr, 3}, Step{1, nullptr, 1}, Step{1, nullptr, 2}, Step{2, "abc", 1},
                 Step{2, "99", 3}, Step{2, "1.5", 2}, Step{2, "-4", 1}}) {
    if (s.typed) w.Text2.SetText(s.typed);
    w.Label2_Click(s.button);
    EXPECT_EQ(w.ShownUnit, s.shown) << s.button << " " << (s.typed ? s.typed : "");
    EXPECT_EQ(w.Text2.Text(), std::to_string(s.shown));
  }
  EXPECT_EQ(CurUnit, 0);
}

TEST_F(UnitEditor, WritesEachKindOfFieldIntoTheUnitShown) {
  Form16& w = Open(2);
  w.Text2.SetText("1");  // typed but not fetched: the write goes to unit 2
  w.Text1(FieldNumber(UnitField::Strength)).SetText(" 7");
  w.Text1(FieldNumber(UnitField::Experience)).SetText("-12");
  w.Text1(FieldNumber(UnitField::Fuel)).SetText("");
  w.Text1(FieldNumber(UnitField::Entrenchment)).SetText("2.5");
  w.Text1(FieldNumber(UnitField::Ammo)).SetText("3.5 rounds");
  w.Text1(FieldNumber(UnitField::Col)).SetText("4");
  const auto unit1 = UnitData(1, UnitField::Strength);
  w.Label2_Click(3);
  EXPECT_EQ(UnitData(2, UnitField::Strength), 7);
  EXPECT_EQ(UnitData(2, UnitField::Experience), -12);
  EXPECT_EQ(UnitData(2, UnitField::Fuel), 0);
  EXPECT_EQ(UnitData(2, UnitField::Entrenchment), 2);
  EXPECT_EQ(UnitData(2, UnitField::Ammo), 4);
  EXPECT_EQ(UnitData(2, UnitField::Col), 4);
  EXPECT_EQ(UnitData(1, UnitField::Strength), unit1);
  EXPECT_EQ(UnitData(2, UnitField::OwnNation),
            UnitData(1, UnitField::OwnNation));  // field 67 untouched
  EXPECT_TRUE(session_.MessageBoxes().empty());
}

TEST_F(UnitEditor, RefusesWritesThatBreakTheStacksOrTheFields) {
  Form16& w = Open(2);
  // Unit 1 lies under unit 2: making unit 2 lie under unit 1 again loops.
  UnitData(1, UnitField::NextInStack) = 2;
  UnitData(2, UnitField::NextInStack) = 0;
  UnitData(3, UnitField::NextInStack) = 0;
  struct Case {
    int field;
    const char* text;
  };
  for (Case c : {Case{0, "1"}, Case{0, "2"}, Case{0, "9"}, Case{0, "-1"}, Case{3, "40000"},
                 Case{10, "-32769"}}) {
    SCOPED_TRACE(std::string(UnitEditorCaption(c.field)) + " = " + c.text);
    w.LoadText();
    w.Text1(FieldNumber(UnitField::Strength)).SetText("4");
    w.Text1(c.field).SetText(c.text);
    session_.ClearRecords();
    w.Label2_Click(3);
    EXPECT_EQ(session_.MessageBoxes().size(), 1u);
    EXPECT_EQ(UnitData(2, UnitField::NextInStack), 0);
    EXPECT_NE(UnitData(2, UnitField::Strength), 4);
  }
  // The unit's type is a record of the equipment file: one past its last, or a negative
  // number, is refused; its last record is taken.
  const int types = EquipmentRecordCount();
  ASSERT_GT(types, kRifles);
  for (const int type : {types, -1, 405}) {
    SCOPED_TRACE("type " + std::to_string(type));
    w.LoadText();
    w.Text1(FieldNumber(UnitField::Equipment)).SetText(std::to_string(type));
    session_.ClearRecords();
    w.Label2_Click(3);
    EXPECT_EQ(session_.MessageBoxes().size(), 1u);
    EXPECT_EQ(UnitData(2, UnitField::Equipment), kRifles);
  }
  w.LoadText();
  w.Text1(FieldNumber(UnitField::Equipment)).SetText(std::to_string(types - 1));
  session_.ClearRecords();
  w.Label2_Click(3);
  EXPECT_TRUE(session_.MessageBoxes().empty());
  EXPECT_EQ(UnitData(2, UnitField::Equipment), types - 1);
  // A link to a unit whose chain ends is a sound one.
  w.LoadText();
  w.Text1(0).SetText("3");
  session_.ClearRecords();
  w.Label2_Click(3);
  EXPECT_TRUE(session_.MessageBoxes().empty());
  EXPECT_EQ(UnitData(2, UnitField::NextInStack), 3);
}

TEST_F(UnitEditor, MarksTheUnitsHexColumnZeroIncluded) {
  SectorCount = 1;
  ScrollState = 0;
  MainWindow().Load();
  ViewMode = 0;
  OverlayKind = 0;
  Form16& w = Open(3);  // at column 0
  EXPECT_EQ(ViewMode, -1);
  EXPECT_EQ(OverlayKind, 1);
  EXPECT_EQ(MoveCostMap(0, 4), 1);
  int marked = 0;
  for (int c = 0; c <= MapMaxCol; ++c)
    for (int r = 0; r <= MapMaxRow; ++r) marked += MoveCostMap(c, r);
  EXPECT_EQ(marked, 1);
  // A unit off the map leaves the view alone.
  UnitData(1, UnitField::Col) = static_cast<int16_t>(MapMaxCol + 1);
  ViewMode = 0;
  w.Label2_Click(1);
  EXPECT_EQ(w.ShownUnit, 1);
  EXPECT_EQ(ViewMode, 0);
  EXPECT_EQ(MoveCostMap(0, 4), 1);
}

// The editor shows its unit as a pick does: a unit carried by another at the carrier's
// hex, whatever its own record says; a unit waiting for its deployment stands on no hex
// and marks nothing.
TEST_F(UnitEditor, ShowsACarriedUnitAtItsCarriersHexAndAWaitingUnitNowhere) {
  Form16& w = OpenOverTheMap(1);
  struct Case {
    const char* name;
    int16_t presence;
    bool marksTheCarriersHex;
  };
  for (const Case& c : {Case{"carried by unit 3", kCarried, true},
                        Case{"waiting for its deployment", kWaitingForDeployment, false}}) {
    SCOPED_TRACE(c.name);
    UnitData(2, UnitField::MapPresence) = c.presence;
    UnitData(2, UnitField::CarriedBy) = static_cast<int16_t>(c.presence == kCarried ? 3 : 0);
    MoveCostMap.Redim(basic::Dim(0, MapMaxCol), basic::Dim(0, MapMaxRow));
    ViewMode = 0;
    OverlayKind = 0;
    w.Text2.SetText("2");
    w.Label2_Click(2);
    ASSERT_EQ(w.ShownUnit, 2);
    EXPECT_EQ(MoveCostMap(0, 4), c.marksTheCarriersHex ? 1 : 0);  // unit 3's hex
    EXPECT_EQ(MoveCostMap(1, 1), 0);                               // unit 2's own record
    EXPECT_EQ(ViewMode, c.marksTheCarriersHex ? -1 : 0);
  }
}

// Outside the person's phase the editor steps and shows units, and its centring moves
// the view, but the marking of the hex, which rewrites the move-cost map, the overlay
// and the view's mode that the game's steps read, is left out.
TEST_F(UnitEditor, OutsideThePersonsPhaseMarksNothing) {
  Form16& w = OpenOverTheMap(1);
  struct Case {
    const char* when;
    int16_t computerTurn, gameOver;
  };
  const Case cases[] = {{"while the computer moves", -1, 0}, {"after the game's end", 0, -1}};
  for (const Case& c : cases) {
    for (const int button : {0, 1, 2}) {
      SCOPED_TRACE(std::string(c.when) + ", button " + std::to_string(button));
      MoveCostMap.Redim(basic::Dim(0, MapMaxCol), basic::Dim(0, MapMaxRow));
      ViewMode = 0;
      OverlayKind = 0;
      AITurnRunning = c.computerTurn;
      GameOver = c.gameOver;
      w.ShownUnit = button == 0 ? 4 : 2;  // Prev and Next step onto unit 3, at column 0
      w.Text2.SetText("3");
      w.Label2_Click(button);
      AITurnRunning = 0;
      GameOver = 0;
      EXPECT_EQ(w.ShownUnit, 3);
      EXPECT_EQ(w.Text1(1).Text(), " 0");
      EXPECT_EQ(ViewMode, 0);
      EXPECT_EQ(OverlayKind, 0);
      EXPECT_EQ(MoveCostMap(0, 4), 0);
    }
  }
}

TEST_F(UnitEditor, ButtonsTurnBoldUnderThePointer) {
  Form16& w = Open(1);
  session_.MoveMouse(w.Label2(2));
  EXPECT_TRUE(w.Label2(2).FontBold());
  session_.MoveMouse(w.Label2(3));
  EXPECT_TRUE(w.Label2(2).FontBold());
  session_.MoveMouse(w, 300, 5);
  for (int i = 0; i <= 4; ++i) EXPECT_FALSE(w.Label2(i).FontBold());
  w.Label2_Click(4);
  EXPECT_FALSE(w.IsLoaded());
}

// On the sample map: a write repaints the hex the unit stands on, so that its counter
// shows the new strength as a redraw of the whole map would.
TEST(UnitEditorOnTheMap, WriteRepaintsTheUnitsHex) {
  platform::headless::Session session;
  testing::OpenSampleScenario("duel.scn");
  MainWindow().Show();
  int unit = 0;
  for (int u = 1; u <= UnitCount && unit == 0; ++u)
    if (UnitData(u, UnitField::Side) == CurSide && UnitData(u, UnitField::MapPresence) >= 0 &&
        UnitData(u, UnitField::Strength) == 10 && UnitData(u, UnitField::StackLayer) == kLayerSurface &&
        HexGroundUnit(UnitData(u, UnitField::Col), UnitData(u, UnitField::Row)) == u &&
        UnitData(u, UnitField::NextInStack) == 0)
      unit = u;
  ASSERT_GT(unit, 0);
  CurUnit = static_cast<int16_t>(unit);
  Form16& w = UnitEditorWindow();
  w.Show();
  const platform::gdi::Surface before = *OverlayBufferDC;
  w.Text1(FieldNumber(UnitField::Strength)).SetText("3");
  w.Label2_Click(3);
  ASSERT_EQ(UnitData(unit, UnitField::Strength), 3);
  const platform::gdi::Surface written = *OverlayBufferDC;
  // The strength figure of the hex's counter, in the buffer.
  const int x0 = HexBufferX(UnitData(unit, UnitField::Col)) + 22;
  const int y0 = HexBufferY(UnitData(unit, UnitField::Col), UnitData(unit, UnitField::Row)) + 36;
  // The picture shows the buffer from (HexColStep, HexRowStep) on.
  const auto figure = [x0, y0](const platform::gdi::Surface& s, int dx = 0, int dy = 0) {
    std::vector<uint32_t> px;
    for (int y = y0 - dy; y < y0 - dy + 12; ++y)
      for (int x = x0 - dx; x < x0 - dx + 16; ++x) px.push_back(s.Contains(x, y) ? s.Row(y)[x] & 0xFFFFFFu : 0u);
    return px;
  };
  EXPECT_NE(figure(written), figure(before));
  EXPECT_EQ(figure(MainWindow().Picture1.Image(), HexColStep, HexRowStep), figure(written));
  RedrawBuffers();
  EXPECT_EQ(figure(written), figure(*OverlayBufferDC));
  w.Unload();
  MainWindow().Unload();
  platform::files::CloseAll();
}

}  // namespace
}  // namespace game
