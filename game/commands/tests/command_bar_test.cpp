// Which command-bar buttons act, as a table of cases.

#include <gtest/gtest.h>

#include <functional>

#include "game/commands/main_window_services.h"
#include "game/commands/question_window.h"
#include "game/setup/title_window.h"
#include "game/view/main_window.h"
#include "platform/headless/session.h"
#include "game/commands/tests/orders_fixture.h"
#include "game/world/airfields.h"

namespace game {
namespace {

using namespace testing;

// Checks which command-bar buttons are enabled for a given game state and that only an enabled one
// acts. The table test builds a small map for each case, lets the case make and prepare a unit,
// selects it and calls ButtonStatus, which fills ButtonEnabled with -1 or 0 for comparison. The
// tests at the end load the main window in a headless session and release a button on it through
// its mouse handler. The state lies in global tables that outlive a test, so each test starts from
// a map of its own.
struct Case {
  const char* name;
  std::function<int()> setUp;  // returns the selected unit (0 none)
  // A button in neither list is not checked in that case.
  std::vector<int> enabled;
  std::vector<int> disabled;
};

int Infantry(int col, int row) {
  const int u = AddMover(1, col, row, kLeg, 3);
  UnitData(u, UnitField::Class) = kClassInfantry;
  return u;
}

// Selects the unit and moves it to (col, row), as the map clicks do.
void MoveBySelection(int u, int col, int row) {
  // The move goes through the same pick and put-down as a player's, so there is a move for the
  // undo button to give back; writing the unit's fields alone leaves that button disabled, as the
  // case with no move to give back shows.
  ActionHexCol = UnitData(u, UnitField::Col);
  ActionHexRow = UnitData(u, UnitField::Row);
  AirLayerOn = 0;
  Picking_Unit_Up();
  ActionHexCol = static_cast<int16_t>(col);
  ActionHexRow = static_cast<int16_t>(row);
  Putting_Unit_Down();
}

TEST(CommandBar, ButtonsForTheSelectedUnit) {
  const std::vector<Case> cases = {
      {"no unit", [] { return 0; }, {5, 6, 8, 12, 13, 16, 17, 18, 25}, {1, 2, 3, 4, 7, 9, 10, 11, 19, 31}},
      {"fresh infantry in the open",
       [] { return Infantry(1, 1); },
       {7, 8, 25},
       {1, 2, 3, 4, 9, 11}},
      {"moved unit: undo while not blocked",
       [] {
         const int u = Infantry(1, 1);
         // The transport would allow mounting, as a later case shows for a unit that has not
         // moved; here button 2 must be off because the unit has moved.
         UnitData(u, UnitField::OrganicTransport) = 4;
         MoveBySelection(u, 3, 1);
         return u;
       },
       {1},
       {2, 3, 4, 10}},
      {"a unit marked moved with no move to give back: no undo",
       [] {
         const int u = Infantry(1, 1);
         UnitData(u, UnitField::Moved) = 1;
         UnitData(u, UnitField::MovesUsed) = 2;
         return u;
       },
       {},
       {1}},
      {"moved unit after a sighting: no undo",
       [] {
         const int u = Infantry(1, 1);
         UnitData(u, UnitField::MovesUsed) = 2;
         UndoBlocked = 12;
         return u;
       },
       {},
       {1}},
      {"unit with a transport, not moved: mount",
       [] {
         const int u = Infantry(1, 1);
         UnitData(u, UnitField::OrganicTransport) = 4;
         return u;
       },
       {2},
       {}},
      {"ground unit in a city, short of fuel under free supply: refit and resupply",
       [] {
         SupplyRule = 1;
         const int u = Infantry(2, 0);
         UnitData(u, UnitField::MaxFuel) = 50;
         UnitData(u, UnitField::Fuel) = 10;
         // A unit short of fuel alone draws it only while its side's fuel reserve holds some.
         FuelReserve(UnitData(u, UnitField::Side)) = 100;
         return u;
       },
       {4, 10},
       {}},
      {"naval transport beside land carrying a unit: disembark",
       [] {
         const int ship = AddMover(1, 0, 2, kNaval, 5);
         UnitData(ship, UnitField::Class) = kClassNavalTransport;
         // The cargo is the passenger's unit number. The ship lies on the sea column at (0, 2)
         // with land next to it, which the landing needs.
         UnitData(ship, UnitField::Passenger) = static_cast<int16_t>(Infantry(4, 2));
         NavalTransport = 1;
         return ship;
       },
       {3},
       {2}},
      {"rail move with rail points on a linked hex",
       [] {
         const int u = Infantry(1, 1);
         HexLayers(1, 1, 2) = 1;
         HexOwner(1, 1, 0) = 1;
         RailPoints.Redim(basic::Dim(0, NationCount));
         RailPoints(1) = 5;
         return u;
       },
       {31},
       {}},
      {"rail move without rail points",
       [] {
         const int u = Infantry(1, 1);
         HexLayers(1, 1, 2) = 1;
         HexOwner(1, 1, 0) = 1;
         // Redim drops the 5 points of the case before. Nothing else differs from that case, so
         // the points alone turn button 31 off.
         RailPoints.Redim(basic::Dim(0, NationCount));
         return u;
       },
       {},
       {31}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OrdersMap({"~.c..", "~....", "~...."});
    CurNation = 1;
    CurSide = 1;
    // The case may have picked or put down units itself, so the selection is set here, after it
    // and before ButtonStatus reads it.
    CurUnit = static_cast<int16_t>(c.setUp());
    ButtonStatus();
    for (int b : c.enabled) EXPECT_EQ(ButtonEnabled[b], -1) << "button " << b;
    for (int b : c.disabled) EXPECT_EQ(ButtonEnabled[b], 0) << "button " << b;
  }
}

TEST(CommandBar, SaveAndCasualtiesStayEnabledOnceNoUnitWasSelected) {
  OrdersMap({"....."});
  CurUnit = 0;
  // This call with no unit selected turns buttons 12 and 18 on; the next one, with a unit, has to
  // leave them on.
  ButtonStatus();
  CurUnit = static_cast<int16_t>(Infantry(1, 0));
  ButtonStatus();
  EXPECT_EQ(ButtonEnabled[12], -1);
  EXPECT_EQ(ButtonEnabled[18], -1);
  // Supply rule 0 marks an eligible unit supplied.
  EXPECT_EQ(UnitData(CurUnit, UnitField::SupplyState), 1);
}

TEST(CommandBar, FactorProductionBuysOnTurnOneOnly) {
  OrdersMap({"....."});
  PrestigeProduction = 2;
  CurUnit = 0;
  TurnNumber = 1;
  ButtonStatus();
  EXPECT_EQ(ButtonEnabled[20], -1);
  TurnNumber = 2;
  ButtonStatus();
  EXPECT_EQ(ButtonEnabled[20], 0);
  PrestigeProduction = 0;
}

void Release(int button) { MainWindow().Label5_MouseUp(button, 1, 0, 5, 5); }

// The window is loaded over the test's own map, after a window left loaded from an
// earlier test is unloaded: a load over another test's tables would stop partway.
void LoadWindowOverAFreshMap() {
  if (MainWindow().IsLoaded()) MainWindow().Unload();
  OrdersMap({"....."});
  MainWindow().Load();
}

TEST(CommandBar, OnlyActiveButtonsAct) {
  platform::headless::Session s;
  LoadWindowOverAFreshMap();
  CurSide = 1;
  CurNation = 1;
  CurUnit = 0;
  GameOver = 0;
  ShowHexNames = 0;
  ButtonEnabled[14] = 0;
  Release(14);
  EXPECT_EQ(ShowHexNames, 0);
  ButtonEnabled[14] = -1;
  Release(14);
  EXPECT_EQ(ShowHexNames, -1);
  // Nothing acts during the computer's turn or before the first side moves.
  AITurnRunning = -1;
  // The button itself is enabled, so only the running computer turn can hold the release back.
  ButtonEnabled[14] = -1;
  Release(14);
  EXPECT_EQ(ShowHexNames, -1);
  AITurnRunning = 0;
  EXPECT_TRUE(MainWindow().IsLoaded());
}

TEST(CommandBar, AFinishedGameReturnsToTheTitleAtTheNextPressWithoutAsking) {
  platform::headless::Session s;
  LoadWindowOverAFreshMap();
  CurSide = 1;
  CurNation = 1;
  TurnNumber = 5;
  ScenarioTurns = 4;
  GameOver = -1;  // the last turn is over and the results were shown
  bool asked = false;
  // Closes the question if it does open, so that a wrong path fails on asked instead of waiting
  // for an answer.
  s.OnModal<Form13>([&](Form13& f) {
    asked = true;
    s.Close(f);
  });
  const auto shown = MessageWindowHistory().size();
  ButtonEnabled[25] = -1;
  Release(25);  // End
  EXPECT_FALSE(asked);
  EXPECT_EQ(MessageWindowHistory().size(), shown);
  EXPECT_FALSE(MainWindowLoaded());
  EXPECT_TRUE(TitleScreen().Visible());
  TitleScreen().Unload();
  GameOver = 0;
}

}  // namespace
}  // namespace game
