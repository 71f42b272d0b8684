// The unit panel's readouts (status lines, brief line, data sheet, economy line), the
// stack panel's strip and passenger readout, and the strip's presses and hovering.

#include <gtest/gtest.h>

#include "game/commands/question_codes.h"
#include "game/commands/question_window.h"
#include "game/commands/tests/panels_fixture.h"
#include "game/commands/unit_commands.h"
#include "game/commands/unit_info_window.h"
#include "game/view/bitmap_resources.h"
#include "game/view/main_window.h"
#include "platform/gdi/blit.h"
#include "game/opponent/opponent.h"
#include "game/world/carriers.h"
#include "game/world/engine.h"
#include "game/world/buying.h"
#include "game/world/hex_stacks.h"
#include "game/world/nation_state.h"

namespace game {
namespace {

using namespace testing;
namespace ui = platform::ui;

std::string Pad(const std::string& name) {
  return name + std::string(20 - name.size(), ' ');
}

TEST(UnitPanels, StatusLinesOfEachKindOfUnit) {
  platform::headless::Session s;
  CloseFilesAtEnd closer;
  PanelsMap({"....."});
  struct Case {
    const char* what;
    int cls, layer, mission, entrench, equipment;
    std::string line2;
  };
  const Case cases[] = {
      {"ground unit", 1, 0, 0, 25, 1, "Ammo: 3 Fuel: 20 Ent: 2"},
      {"entrenchment truncates toward zero", 0, 0, 0, -5, 0, "Ammo: 3 Fuel: 20 Ent: 0"},
      {"factory shows its stock", kClassFactory, 0, 0, 0, 0, "Ammo: 3 Fuel: 20 Prod: 40"},
      {"air unit flying high", 8, 1, 3, 0, 2, "Ammo: 3 Fuel: 20 Alt: Hi"},
      {"air unit without a mission text", 8, 1, 2, 0, 2, "Ammo: 3 Fuel: 20"},
      {"torpedo bomber", 9, 1, 5, 0, 2, "Ammo: 3 Fuel: 20 Torp"},
  };
  const char* equipment[] = {"Rifle Bn", "Panzer IV", "Hurricane"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int u = Fighter(1, 1, 0, "Tiger", c.cls);
    UnitData(u, UnitField::Strength) = 7;
    UnitData(u, UnitField::Ammo) = 3;
    UnitData(u, UnitField::Fuel) = 20;
    UnitData(u, UnitField::StackLayer) = static_cast<int16_t>(c.layer);
    UnitData(u, UnitField::Mission) = static_cast<int16_t>(c.mission);
    UnitData(u, UnitField::Entrenchment) = static_cast<int16_t>(c.entrench);
    UnitData(u, UnitField::Equipment) = static_cast<int16_t>(c.equipment);
    UnitData(u, UnitField::Cost) = 40;
    uLabel4(u);
    EXPECT_EQ(MainWindow().Label4.Caption(), "[ " + std::to_string(u) + "] " + Pad("Tiger") +
                                                 "( 7/ 10)\r" + c.line2 + "\r" +
                                                 Pad(equipment[c.equipment]));
  }
}

TEST(UnitPanels, StatusLineTurnsRedForAnOwnUnitOutOfSupply) {
  platform::headless::Session s;
  CloseFilesAtEnd closer;
  PanelsMap({"....."});
  const int own = Fighter(1, 1, 0, "Own");
  const int enemy = Fighter(3, 3, 0, "Enemy");
  const int depot = Fighter(1, 2, 0, "Depot", kClassSupply);
  UnitData(own, UnitField::SupplyState) = -2;
  UnitData(enemy, UnitField::SupplyState) = -2;
  Form1& f = MainWindow();
  uLabel4(own);
  EXPECT_EQ(f.Label4.ForeColor(), 0x0000FFu);
  uLabel4(enemy);
  EXPECT_EQ(f.Label4.ForeColor(), f.Label1.ForeColor());
  // Under supply rule 4 a supply unit is in supply exactly while it has fuel.
  SupplyRule = 4;
  UnitData(depot, UnitField::Fuel) = 0;
  UnitData(depot, UnitField::SupplyState) = 1;
  uLabel4(depot);
  EXPECT_EQ(UnitData(depot, UnitField::SupplyState), -1);
  EXPECT_EQ(f.Label4.ForeColor(), 0x0000FFu);
  // Negative experience shows its value beside the medals.
  UnitData(own, UnitField::Experience) = -40;
  uLabel4(own);
  EXPECT_TRUE(f.Label15.Visible());
  EXPECT_EQ(f.Label15.Caption(), "-40");
}

TEST(UnitPanels, TheRibbonOfTheUnitShownBeforeGoesWhenALongerNameFollows) {
  platform::headless::Session s;
  CloseFilesAtEnd closer;
  PanelsMap({"....."});
  MedalsDC = std::make_shared<platform::gdi::Surface>(8, 12 * 4);
  platform::gdi::FillRect(*MedalsDC, 0, 0, 8, 48, 0x00FF00);
  const int shortName = Fighter(1, 1, 0, "A");
  const int longName = Fighter(1, 2, 0, "A much longer name of a unit");
  for (const int u : {shortName, longName}) UnitData(u, UnitField::Experience) = 300;
  Form1& f = MainWindow();
  uLabel4(shortName);
  const int oldX = f.Label4.Left() + f.Label4.Width() + 6, y = f.Label4.Top() + 2;
  ASSERT_EQ(f.hDC().Row(y + 1)[oldX + 1] & 0xFFFFFF, 0x00FF00u);
  uLabel4(longName);
  ASSERT_GT(f.Label4.Left() + f.Label4.Width() + 6, oldX + 40);
  // Under the longer text the form shows its own colour again, not the old ribbon.
  EXPECT_NE(f.hDC().Row(y + 1)[oldX + 1] & 0xFFFFFF, 0x00FF00u);
  MedalsDC.reset();
}

TEST(UnitPanels, BriefLineAndEconomyLine) {
  platform::headless::Session s;
  CloseFilesAtEnd closer;
  PanelsMap({"....."});
  const int u = Fighter(1, 1, 0, "Tiger");
  UnitData(u, UnitField::Strength) = 8;
  UnitData(u, UnitField::Experience) = 350;
  UnitData(u, UnitField::Entrenchment) = 12;
  UnitData(u, UnitField::Fuel) = 9;
  CurUnit = static_cast<int16_t>(u);
  uLabelBrief(u);
  EXPECT_EQ(MainWindow().Label1.Caption(), "[ " + std::to_string(u) + "] " + Pad("Tiger") +
                                               "( 8)\rAmmo: 5 Fuel: 9 Ent: 1\r" + Pad("Tiger") +
                                               " Exp: 3");

  Prestige(1) = 120;
  SupplyRule = 0;
  uLabel2();
  EXPECT_EQ(MainWindow().Label2.Caption(), "Production:  120\r");
  // Under supply rules 2 and 3 the reserves follow: per side in scenario type 0.
  SupplyRule = 2;
  ScenarioType = 0;
  FuelReserve(1) = 70;
  AmmoReserve(1) = -3;
  uLabel2();
  EXPECT_EQ(MainWindow().Label2.Caption(), "Production:  120\rFuel Res:  70\rAmmo Res: -3");
  // A selection past the last unit is cleared.
  CurUnit = 99;
  uLabel2();
  EXPECT_EQ(CurUnit, 0);
}

TEST(UnitPanels, DataSheetLines) {
  platform::headless::Session s;
  CloseFilesAtEnd closer;
  PanelsMap({"~~~~~"});
  MoveModeNames(6) = "Naval";
  const int ship = AddMover(1, 1, 0, kNaval, 3, 3);
  UnitData(ship, UnitField::Class) = 12;
  UnitData(ship, UnitField::Core) = 1;
  UnitData(ship, UnitField::DivisionLeader) = 4;
  WriteUnitName(ship, "Hood");
  const std::string sheet = [&](int strength) {
    UnitData(ship, UnitField::Strength) = static_cast<int16_t>(strength);
    return UnitInfoText(ship);
  }(5);
  EXPECT_NE(sheet.find("Nation1: Side1\rUnit # " + std::string(" ") + std::to_string(ship) +
                       "/ 4\r" + Pad("Hood") + "\rLt Capital Ship\rCore\r"),
            std::string::npos)
      << sheet;
  EXPECT_NE(sheet.find("\rNaval\rMovement:  1/ 3 (Damaged)\rSpotting: 0\r"), std::string::npos)
      << sheet;
  EXPECT_EQ(sheet.find("Target type"), std::string::npos);  // a naval target has no line
  UnitData(ship, UnitField::Strength) = 9;
  EXPECT_NE(UnitInfoText(ship).find("Movement:  2/ 3 (Damaged)\r"), std::string::npos);
  UnitData(ship, UnitField::Strength) = 10;
  EXPECT_NE(UnitInfoText(ship).find("Movement:  3\r"), std::string::npos);

  // A mounted ground unit shows its own class, a level bomber its bombs.
  const int mounted = AddMover(1, 2, 0, kLeg, 3);
  UnitData(mounted, UnitField::Class) = kClassGroundTransport;
  UnitTransport(mounted, TransportField::Class) = kClassAntiTank;
  EXPECT_NE(UnitInfoText(mounted).find("\rAnti-Tank\r"), std::string::npos);
  const int bomber = AddMover(1, 3, 0, kAir, 8, 2, 1);
  UnitData(bomber, UnitField::Class) = kClassLevelBomber;
  UnitData(bomber, UnitField::BombLoad) = 7;
  const std::string b = UnitInfoText(bomber);
  EXPECT_NE(b.find("\rBombing:  7\r"), std::string::npos);
  EXPECT_EQ(b.find("Target type"), std::string::npos);

  // Shown: the window opens without blocking and Label9 carries the same text.
  Show_UnitInfo(ship);
  EXPECT_TRUE(UnitInfoWindow().Visible());
  EXPECT_EQ(MainWindow().Label9.Caption(), UnitInfoText(ship));
  CloseUnitInfoWindow();
}

TEST(StackPanel, ShowsSurfaceUnitsThenAirUnitsInChainOrder) {
  platform::headless::Session s;
  CloseFilesAtEnd closer;
  PanelsMap({"....."});
  const int g1 = Fighter(1, 2, 0, "G1");
  const int g2 = Fighter(1, 2, 0, "G2");
  const int g3 = Fighter(1, 2, 0, "G3");
  const int a1 = AddMover(1, 2, 0, kAir, 8, 2, 1);
  const int a2 = AddMover(1, 2, 0, kAir, 8, 2, 1);
  Show_Stack(2, 0);
  ASSERT_EQ(StackPanelUnits.UBound(1), 5);
  // Each new unit goes to the head of its stack.
  const std::vector<int> expected{g3, g2, g1, a2, a1};
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(StackPanelUnits(k), expected[k - 1]) << k;
  EXPECT_EQ(StackPanelCol, 2);
  EXPECT_EQ(MainWindow().Picture4.Width(), 5 * TileWidth);

  Show_Stack(4, 0);
  EXPECT_EQ(StackPanelUnits.UBound(1), 0);
  EXPECT_EQ(MainWindow().Label8.Caption(), "");
}

// A disband by the person's question window leaves nothing of the unit in the panel: the
// stack strip and the status lines no longer show it (a depot as any unit), and the
// economy line shows the funds the refund gave. Under the full-value refund the question
// names no later turn: the funds come back with the disband.
TEST(StackPanel, ADisbandLeavesNoTraceOfTheUnitAndShowsTheRefund) {
  platform::headless::Session s;
  CloseFilesAtEnd closer;
  PanelsMap({"....."});
  std::string asked;
  s.OnModal<Form13>([&](Form13& f) {
    asked = f.Label1.Caption();
    s.MouseDown(f.Label3, ui::vbLeftButton, 0, 1, 1);
    s.MouseUp(f.Label3, ui::vbLeftButton, 0, 1, 1);
  });
  for (const int cls : {kClassInfantry, kClassSupply}) {
    SCOPED_TRACE(cls == kClassSupply ? "a depot" : "an infantry unit");
    const int other = Fighter(1, 2, 0, "Other");
    const int u = Fighter(1, 2, 0, "Going", cls);
    UnitData(u, UnitField::Cost) = 24;
    UnitData(u, UnitField::SupplyState) = 1;
    BoundPaidByRefundRule(u);
    DisbandOption = 1;
    PrestigeProduction = 0;
    SupplyRule = 0;
    TurnNumber = 5;
    Prestige(1) = 100;
    CurSide = 1;
    CurNation = 1;
    CurUnit = static_cast<int16_t>(u);
    uLabel2();
    uLabel4(u);
    Show_Stack(2, 0);
    ASSERT_EQ(StackPanelUnits(1), u);
    DialogMode = kQuestionDisband;
    ShowQuestionWindow();
    DialogMode = 0;
    EXPECT_EQ(asked.find("On turn"), std::string::npos) << asked;
    EXPECT_NE(asked.find(" and regain  24 prestige points."), std::string::npos) << asked;
    EXPECT_EQ(Prestige(1), 124);
    EXPECT_EQ(MainWindow().Label2.Caption(), "Production:  124\r");
    EXPECT_EQ(MainWindow().Label4.Caption(), "");
    ASSERT_EQ(StackPanelUnits.UBound(1), 1);
    EXPECT_EQ(StackPanelUnits(1), other);
    RemoveUnitFromHex(other);
    UnitData(other, UnitField::Strength) = 0;
  }
}

// The panel is laid out whole whatever ran before: in a fresh program with no game
// open, and after a test that left its window loaded with a long strip scrolled along.
TEST(StackPanel, StripAndMapViewStandWholeWhateverRanBefore) {
  platform::headless::Session s;
  CloseFilesAtEnd closer;
  for (const bool fresh : {true, false}) {
    SCOPED_TRACE(fresh ? "no game open before" : "a window left loaded with its strip scrolled");
    if (fresh) {
      if (MainWindow().IsLoaded()) MainWindow().Unload();
      FreeGameArrays();
      MapMaxCol = MapMaxRow = -1;
    } else {
      PanelsMap({"...", "..."});
      for (int k = 0; k < 8; ++k) Fighter(1, 1, 1, "F" + std::to_string(k));
      Show_Stack(1, 1);
      MainWindow().HScroll2.SetValue(2 * TileWidth);
      ASSERT_EQ(MainWindow().Picture4.Left(), -2 * TileWidth);
    }
    PanelsMap({"......."});
    Form1& f = MainWindow();
    EXPECT_EQ(f.Picture3.Height(), HexRowStep);
    EXPECT_EQ(f.HScroll2.Top(), f.Picture3.Top() + f.Picture3.Height());
    EXPECT_EQ(f.Label6.Top(), f.Picture3.Top());
    EXPECT_GT(f.Label6.Left(), f.Picture3.Left() + f.Picture3.Width());
    // The map view is the window's: its hexes fill the picture.
    EXPECT_EQ(ViewCols, PictureWidth / HexColStep - 1);
    EXPECT_EQ(ViewRows, PictureHeight / HexRowStep - 1);
    const int g1 = Fighter(1, 2, 0, "G1");
    Fighter(1, 2, 0, "G2");
    Show_Stack(2, 0);
    ASSERT_EQ(StackPanelUnits.UBound(1), 2);
    EXPECT_EQ(StackPanelUnits(2), g1);
    // The strip starts at its first slot, inside its frame.
    EXPECT_EQ(f.Picture4.Width(), 2 * TileWidth);
    EXPECT_EQ(f.Picture4.Height(), TileHeight);
    EXPECT_EQ(f.Picture4.Left(), 0);
    EXPECT_EQ(f.HScroll2.Value(), 0);
  }
}

TEST(StackPanel, PassengerReadout) {
  platform::headless::Session s;
  CloseFilesAtEnd closer;
  PanelsMap({"~~~~~"});
  Form1& f = MainWindow();
  const int ship = AddMover(1, 1, 0, kNaval, 3, 3);
  UnitData(ship, UnitField::Class) = kClassNavalTransport;
  const int depot = Fighter(1, 1, 0, "Depot", kClassSupply);
  UnitData(depot, UnitField::Ammo) = 4;
  UnitData(depot, UnitField::Fuel) = 12;
  UnitData(ship, UnitField::Passenger) = static_cast<int16_t>(depot);
  Show_Passengers(ship);
  EXPECT_EQ(f.Label6.Caption(), "Passengers");
  EXPECT_EQ(f.Label8.Caption(),
            "(" + std::to_string(depot) + ") " + Pad("Depot") + "\rAmmo:  4\r Fuel:  12");
  UnitData(ship, UnitField::Passenger) = 0;
  Show_Passengers(ship);
  EXPECT_EQ(f.Label6.Caption(), "Empty");
  EXPECT_EQ(f.Label8.Caption(), "");
  // A ground unit with an organic transport: "Transport" while on foot.
  const int inf = Fighter(1, 2, 0, "Inf");
  UnitData(inf, UnitField::OrganicTransport) = 3;
  Show_Passengers(inf);
  EXPECT_EQ(f.Label6.Caption(), "Transport");
  UnitData(inf, UnitField::Mounted) = 1;
  Show_Passengers(inf);
  EXPECT_EQ(f.Label6.Caption(), "Passengers");

  // A carrier shows its flight deck: the load line, and a carrier without a hangar
  // slot leaves it as it was.
  const int cv = AddMover(1, 3, 0, kNaval, 3, 3);
  UnitData(cv, UnitField::Class) = kClassCarrier;
  HangarTable.Redim(basic::Dim(0, 2), basic::Dim(0, 1));
  HangarTable(HangarField::SlotCount, 0) = 1;
  HangarTable(HangarField::Carrier, 1) = static_cast<int16_t>(cv);
  HangarTable(HangarField::Capacity, 1) = 12;
  const int plane = AddMover(1, 3, 0, kAir, 8, 2, 1);
  RemoveUnitFromHex(plane);
  UnitData(plane, UnitField::Strength) = 7;
  UnitData(plane, UnitField::NextInHangar) = 0;
  HangarTable(HangarField::FirstAircraft, 1) = static_cast<int16_t>(plane);
  Show_Passengers(cv);
  EXPECT_EQ(f.Label6.Caption(), "");
  EXPECT_EQ(f.Label6.ToolTipText(), "Click for Hanger Deck Details");
  EXPECT_EQ(f.Label8.Caption(), " 7/ 12");
  HangarTable(HangarField::Carrier, 1) = 0;
  f.Label8.SetCaption("kept");
  Show_Passengers(cv);
  EXPECT_EQ(f.Label8.Caption(), "kept");
}

TEST(StackPanel, WhatAPressDoes) {
  platform::headless::Session s;
  CloseFilesAtEnd closer;
  PanelsMap({"......."});
  const int attacker = Fighter(1, 1, 0, "Attacker");
  const int near = Fighter(3, 2, 0, "Near");
  const int far = Fighter(3, 5, 0, "Far");
  struct Case {
    const char* what;
    int target;
    std::function<void()> setUp;
    bool attacks;
  };
  const Case cases[] = {
      {"an enemy next door", near, [] {}, true},
      {"an enemy beyond the class table's reach", far, [] {}, false},
      {"an enemy within the weapon's range beyond the class table's",
       far, [&] { UnitData(attacker, UnitField::WeaponRange) = 4; }, true},
      {"no unit selected", near, [] { CurUnit = 0; }, false},
      {"during the computer's turn", near, [] { AITurnRunning = -1; }, false},
      {"an attacker that has fired", near, [&] { UnitData(attacker, UnitField::Fired) = 1; },
       false},
      {"an attacker without ammunition", near, [&] { UnitData(attacker, UnitField::Ammo) = 0; },
       false},
      {"a class the attacker cannot attack", near, [] { ClassAttackTable(0, 0) = 255; }, false},
      {"an own unit", attacker, [] {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CurUnit = static_cast<int16_t>(attacker);
    AITurnRunning = 0;
    UnitData(attacker, UnitField::Fired) = 0;
    UnitData(attacker, UnitField::Ammo) = 5;
    UnitData(attacker, UnitField::WeaponRange) = 0;
    ClassAttackTable(0, 0) = 1;
    c.setUp();
    EXPECT_EQ(StackPressAttacks(c.target), c.attacks);
  }
  AITurnRunning = 0;
  ClassAttackTable(0, 0) = 1;
  UnitData(attacker, UnitField::Ammo) = 5;
  UnitData(attacker, UnitField::Fired) = 0;
  UnitData(attacker, UnitField::WeaponRange) = 0;

  // A press on the far enemy neither attacks nor changes the selection.
  CurUnit = static_cast<int16_t>(attacker);
  Show_Stack(5, 0);
  MainWindow().Picture4_MouseDown(ui::vbRightButton, 0, 5, 5);
  EXPECT_EQ(UnitData(far, UnitField::Strength), 10);
  EXPECT_EQ(UnitData(attacker, UnitField::Fired), 0);
  EXPECT_EQ(CurUnit, attacker);

  // A press on an own unit that has moved selects it and writes its brief line.
  const int moved = Fighter(1, 3, 0, "Moved");
  const int fresh = Fighter(1, 3, 0, "Fresh");
  UnitData(moved, UnitField::Moved) = 1;
  Show_Stack(3, 0);
  ASSERT_EQ(StackPanelUnits(2), moved);
  MainWindow().Picture4_MouseDown(ui::vbLeftButton, 0, static_cast<float>(TileWidth + 3), 5);
  EXPECT_EQ(CurUnit, moved);
  EXPECT_EQ(MainWindow().Label1.Caption().substr(0, 4), "[ " + std::to_string(moved) + "]");
  // One that has not moved is picked up: its move range is computed.
  MainWindow().Picture4_MouseDown(ui::vbLeftButton, 0, 2, 5);
  EXPECT_EQ(CurUnit, fresh);
  EXPECT_EQ(UndoSnapshotUnit, fresh);
}

TEST(StackPanel, HoverCountsTheStacksLiveAndPreviewsInReach) {
  platform::headless::Session s;
  CloseFilesAtEnd closer;
  PanelsMap({"......."});
  Form1& f = MainWindow();
  AITurnRunning = 0;
  const int attacker = Fighter(1, 1, 0, "Attacker");
  const int g1 = Fighter(3, 2, 0, "G1");
  const int g2 = Fighter(3, 2, 0, "G2");
  const int a1 = AddMover(3, 2, 0, kAir, 8, 2, 1);
  AddMover(3, 2, 0, kAir, 8, 2, 1);
  AddMover(3, 2, 0, kAir, 8, 2, 1);
  (void)g1;
  CurUnit = static_cast<int16_t>(attacker);
  StackPanelCol = 2;
  StackPanelRow = 0;
  // Slot 3 is the first air unit (the last one added heads the air stack).
  const int topAir = HexAirUnit(2, 0);
  f.Picture4_MouseMove(0, 0, static_cast<float>(2 * TileWidth + 1), 2);
  EXPECT_EQ(LastHoverUnit, topAir);
  (void)a1;
  // Past the fifth counter: nothing.
  f.Picture4_MouseMove(0, 0, static_cast<float>(5 * TileWidth + 1), 2);
  EXPECT_EQ(LastHoverUnit, topAir);
  // Over an enemy ground unit next door: crosshair and the expected losses.
  f.Picture4_MouseMove(0, 0, 1, 2);
  EXPECT_EQ(LastHoverUnit, g2);
  EXPECT_EQ(f.Picture4.MousePointer(), ui::vbCrosshair);
  EXPECT_EQ(f.Label2.Caption().substr(0, 22), "Expected Losses:\rAttk:");
  // Out of reach: arrow, the last preview stays.
  const std::string preview = f.Label2.Caption();
  RemoveUnitFromHex(attacker);
  PutUnitInHex(5, 0, attacker);
  f.Picture4_MouseMove(0, 0, 1, 2);
  EXPECT_EQ(f.Picture4.MousePointer(), ui::vbArrow);
  EXPECT_EQ(f.Label2.Caption(), preview);
  // A weapon range beyond the class table's reach previews as the map does.
  UnitData(attacker, UnitField::WeaponRange) = 3;
  f.Picture4_MouseMove(0, 0, 1, 2);
  EXPECT_EQ(f.Picture4.MousePointer(), ui::vbCrosshair);
  UnitData(attacker, UnitField::WeaponRange) = 0;
}

}  // namespace
}  // namespace game
