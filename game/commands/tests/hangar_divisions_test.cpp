// The hangar deck window's picks and launches, and the divisions window's groups and
// commands.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "game/commands/divisions_window.h"
#include "game/commands/hangar_window.h"
#include "game/commands/tests/panels_fixture.h"
#include "game/commands/waiting_command.h"
#include "game/world/carriers.h"
#include "game/world/engine.h"
#include "game/world/side_to_move.h"

namespace game {
namespace {

using namespace testing;
namespace ui = platform::ui;

// A carrier at (2, 0) with aircraft a, b, c aboard in that chain order.
struct Hangar {
  int carrier = 0;
  std::vector<int> aircraft;
};

Hangar CarrierWithThree() {
  PanelsMap({"~~~~~"});
  Hangar h;
  h.carrier = AddMover(1, 2, 0, kNaval, 4, 3);
  UnitData(h.carrier, UnitField::Class) = kClassCarrier;
  HangarTable.Redim(basic::Dim(0, 2), basic::Dim(0, 1));
  HangarTable(HangarField::SlotCount, 0) = 1;
  HangarTable(HangarField::Carrier, 1) = static_cast<int16_t>(h.carrier);
  HangarTable(HangarField::Capacity, 1) = 20;
  for (int k = 0; k < 3; ++k) {
    const int a = AddMover(1, 2, 0, kAir, 8, 2, 1);
    RemoveUnitFromHex(a);
    UnitData(a, UnitField::MapPresence) = kCarried;
    UnitData(a, UnitField::AboardCarrier) = static_cast<int16_t>(h.carrier);
    UnitData(a, UnitField::Strength) = 4;
    h.aircraft.push_back(a);
  }
  HangarTable(HangarField::FirstAircraft, 1) = static_cast<int16_t>(h.aircraft[0]);
  UnitData(h.aircraft[0], UnitField::NextInHangar) = static_cast<int16_t>(h.aircraft[1]);
  UnitData(h.aircraft[1], UnitField::NextInHangar) = static_cast<int16_t>(h.aircraft[2]);
  UnitData(h.aircraft[2], UnitField::NextInHangar) = 0;
  CurUnit = static_cast<int16_t>(h.carrier);
  return h;
}

// A press and release anywhere on the flight deck drawn beside the strip opens the
// hangar window, as the deck is the way in; beside the deck the press opens nothing.
TEST(HangarDeck, AClickOnTheDrawnDeckOpensTheHangarWindow) {
  platform::headless::Session s;
  CloseFilesAtEnd closer;
  const Hangar h = CarrierWithThree();
  Form1& f = MainWindow();
  f.Show();
  Show_Stack(2, 0);
  ASSERT_EQ(f.Label6.ToolTipText(), "Click for Hanger Deck Details");
  const int x0 = f.Label6.Left() + kFlightDeckLeft, y0 = f.Label6.Top() + kFlightDeckTop;
  const struct {
    const char* where;
    int x, y;
    bool opens;
  } cases[] = {{"deck's top left", x0, y0, true},
               {"deck's middle", x0 + kFlightDeckWidth / 2, y0 + kFlightDeckHeight / 2, true},
               {"deck's bottom right", x0 + kFlightDeckWidth - 1, y0 + kFlightDeckHeight - 1, true},
               {"below the deck", x0, y0 + kFlightDeckHeight + 40, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.where);
    CloseHangarDeck();
    s.MouseDownAt(f, c.x, c.y);
    s.MouseUpAt(f, c.x, c.y);
    EXPECT_EQ(HangarDeckWindow().IsLoaded(), c.opens);
    if (c.opens) EXPECT_EQ(HangarDeckWindow().Carrier(), h.carrier);
  }
  CloseHangarDeck();
  f.Hide();
}

TEST(HangarDeck, PickAndLaunch) {
  platform::headless::Session s;
  CloseFilesAtEnd closer;
  const Hangar h = CarrierWithThree();
  const int A = h.aircraft[0], B = h.aircraft[1], C = h.aircraft[2];
  WriteUnitName(h.carrier, "Akagi");
  ShowHangarDeckWindow();
  Form22& w = HangarDeckWindow();
  EXPECT_EQ(w.Caption(), "Hanger Deck Details CV # " + std::to_string(h.carrier) + ": Akagi" +
                             std::string(15, ' '));
  EXPECT_FALSE(w.HScroll1.Visible());
  w.Picture1_MouseDown(ui::vbLeftButton, 0, static_cast<float>(UnitIconWidth + 5), 10);
  EXPECT_EQ(w.SelectedAircraft, B);
  w.Label1_Click(1);
  // B leads the carrier hex's air stack; the two left aboard are in reverse order.
  EXPECT_EQ(HexAirUnit(2, 0), B);
  EXPECT_EQ(UnitData(B, UnitField::MapPresence), kOnMap);
  EXPECT_EQ(UnitData(B, UnitField::AboardCarrier), 0);
  EXPECT_EQ(w.Aircraft(), (std::vector<int>{C, A}));

  // Launching the same aircraft again changes nothing: it is no longer aboard.
  w.Label1_Click(1);
  EXPECT_EQ(w.Aircraft(), (std::vector<int>{C, A}));
  EXPECT_EQ(HexAirUnit(2, 0), B);
  EXPECT_EQ(UnitData(B, UnitField::NextInStack), 0);

  // A click past the last aircraft picks none, and the launch then does nothing.
  w.Picture1_MouseDown(ui::vbLeftButton, 0, static_cast<float>(4 * UnitIconWidth + 5), 10);
  EXPECT_EQ(w.SelectedAircraft, 0);
  w.Label1_Click(1);
  EXPECT_EQ(w.Aircraft(), (std::vector<int>{C, A}));
  EXPECT_EQ(UnitData(0, UnitField::NextInStack), 0);
  EXPECT_EQ(HexAirUnit(2, 0), B);

  w.Label1_Click(0);
  EXPECT_FALSE(w.IsLoaded());
}

// The hangar is a command of its carrier: it opens only for a carrier in play of the side
// to move, and launches only while that carrier is the current unit, in play, of the side
// to move, in the turn it opened.
TEST(HangarDeck, OpensAndLaunchesOnlyForItsCarrierWhileItMayAct) {
  platform::headless::Session s;
  CloseFilesAtEnd closer;
  struct Case {
    const char* name;
    std::function<void(const Hangar&)> before;   // before the window opens
    std::function<void(const Hangar&)> between;  // between its opening and the launch
    bool opens;
  };
  const auto offMap = [](const Hangar& h) {
    RemoveUnitFromHex(h.carrier);
    UnitData(h.carrier, UnitField::Col) = 0;
    UnitData(h.carrier, UnitField::Row) = 0;
  };
  const Case cases[] = {
      {"a carrier waiting for its deployment", [&](const Hangar& h) {
         offMap(h);
         UnitData(h.carrier, UnitField::EntryTurn) = -1;
       }, {}, false},
      {"a reinforcement not yet due", [&](const Hangar& h) {
         offMap(h);
         UnitData(h.carrier, UnitField::EntryTurn) = 5;
       }, {}, false},
      {"a carrier of the other side", [](const Hangar&) { CurSide = 2; }, {}, false},
      {"another unit made current", {}, [](const Hangar& h) { CurUnit = static_cast<int16_t>(h.aircraft[0]); }, true},
      {"the other side to move", {}, [](const Hangar&) { CurSide = 2; }, true},
      {"a new turn", {}, [](const Hangar&) { ++TurnNumber; }, true},
      {"the carrier leaves play", {}, [&](const Hangar& h) { offMap(h); }, true},
      {"a save", {}, [](const Hangar&) { EndWaitingCommand(WaitingEnd::Save); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CloseHangarDeck();
    const Hangar h = CarrierWithThree();
    CurSide = 1;
    TurnNumber = 1;
    AITurnRunning = 0;
    if (c.before) c.before(h);
    ShowHangarDeckWindow();
    Form22& w = HangarDeckWindow();
    EXPECT_EQ(w.IsLoaded(), c.opens);
    if (!c.opens) {
      CurSide = 1;
      continue;
    }
    w.Picture1_MouseDown(ui::vbLeftButton, 0, 5, 10);
    ASSERT_EQ(w.SelectedAircraft, h.aircraft[0]);
    c.between(h);
    const std::vector<int16_t> units(UnitData.begin(), UnitData.end());
    const std::vector<int16_t> hangars(HangarTable.begin(), HangarTable.end());
    w.Label1_Click(1);
    EXPECT_TRUE(std::vector<int16_t>(UnitData.begin(), UnitData.end()) == units);
    EXPECT_TRUE(std::vector<int16_t>(HangarTable.begin(), HangarTable.end()) == hangars);
    EXPECT_FALSE(w.IsLoaded());
    CloseHangarDeck();
    CurSide = 1;
  }
}

TEST(HangarDeck, LaunchOnlyIntoAnAirStackThatAdmitsTheAircraft) {
  // Nation 1 is allied to 2, 2 to 4, and 1 is at war with 4. The carrier's middle
  // aircraft (nation 1, strength 4, or of another nation where given) is launched
  // under the aircraft over the carrier; refused, it stays aboard in its place.
  struct Case {
    const char* what;
    std::vector<std::pair<int, int>> over;  // nation and strength over the carrier, the last on top
    int navalAirRules;
    bool launches;
    int launchedNation = 1;
  };
  const Case cases[] = {
      {"an empty sky", {}, 0, true},
      {"an allied aircraft", {{2, 4}}, 0, true},
      {"an enemy aircraft", {{3, 4}}, 0, false},
      {"a neutral aircraft", {{4, 4}}, 0, false},
      {"an ally over its enemy", {{4, 4}, {2, 4}}, 0, false},
      {"the ally's own ally under it, for the ally", {{4, 4}, {2, 4}}, 0, true, 2},
      {"a full stack", {{2, 6}, {1, 6}}, 0, false},
      {"a stack just full", {{2, 6}, {1, 5}}, 0, true},
      {"a full stack under the naval and air rules", {{2, 6}, {1, 6}}, 1, true},
      {"a stranger under the naval and air rules", {{4, 4}, {2, 4}}, 1, false},
  };
  platform::headless::Session s;
  CloseFilesAtEnd closer;
  for (const Case& k : cases) {
    const Hangar h = CarrierWithThree();
    Allied(2, 4) = Allied(4, 2) = 1;
    AtWar(1, 4) = AtWar(4, 1) = 1;
    NavalAirRules = static_cast<int16_t>(k.navalAirRules);
    const int A = h.aircraft[0], B = h.aircraft[1], C = h.aircraft[2];
    UnitData(B, UnitField::Nation) = static_cast<int16_t>(k.launchedNation);
    for (int a : h.aircraft) UnitData(a, UnitField::CarriedBy) = static_cast<int16_t>(h.carrier);
    std::vector<int> over;
    for (const auto& [nation, strength] : k.over)
      over.push_back(AddMover(nation, 2, 0, kAir, 8, 2, 1, strength));
    const int top = over.empty() ? 0 : over.back();
    ShowHangarDeckWindow();
    Form22& w = HangarDeckWindow();
    w.Picture1_MouseDown(ui::vbLeftButton, 0, static_cast<float>(UnitIconWidth + 5), 10);
    ASSERT_EQ(w.SelectedAircraft, B) << k.what;
    const size_t told = s.MessageTexts().size();
    w.Label1_Click(1);
    if (k.launches) {
      EXPECT_EQ(HexAirUnit(2, 0), B) << k.what;
      EXPECT_EQ(UnitData(B, UnitField::NextInStack), top) << k.what;
      EXPECT_EQ(UnitData(B, UnitField::MapPresence), kOnMap) << k.what;
      EXPECT_EQ(UnitData(B, UnitField::CarriedBy), 0) << k.what;
      EXPECT_EQ(w.Aircraft(), (std::vector<int>{C, A})) << k.what;
      EXPECT_EQ(s.MessageTexts().size(), told) << k.what;
    } else {
      EXPECT_EQ(HexAirUnit(2, 0), top) << k.what;
      EXPECT_EQ(UnitData(B, UnitField::MapPresence), kCarried) << k.what;
      EXPECT_EQ(UnitData(B, UnitField::AboardCarrier), h.carrier) << k.what;
      EXPECT_EQ(UnitData(B, UnitField::CarriedBy), h.carrier) << k.what;
      EXPECT_EQ(w.Aircraft(), (std::vector<int>{A, B, C})) << k.what;
      ASSERT_EQ(s.MessageTexts().size(), told + 1) << k.what;
      EXPECT_EQ(s.MessageTexts().back(), "Unit can not launch into that hex") << k.what;
    }
    w.Unload();
  }
}

// Nation 1 with: an artillery leader L, members m1 and m2, an unattached tank t, and
// a one-strength mine field that is never listed.
struct Org {
  int leader, m1, m2, tank, mine;
};

Org Organization() {
  PanelsMap({"......."});
  Org o{};
  o.leader = Fighter(1, 0, 0, "Rifle Bn", kClassArtillery);
  o.m1 = Fighter(1, 1, 0, "M1");
  o.m2 = Fighter(1, 2, 0, "M2");
  o.tank = Fighter(1, 3, 0, "Tank", kClassTank);
  o.mine = Fighter(1, 4, 0, "Mines");
  UnitData(o.mine, UnitField::MaxStrength) = 1;
  UnitData(o.mine, UnitField::Strength) = 1;
  UnitData(o.m1, UnitField::DivisionLeader) = static_cast<int16_t>(o.leader);
  UnitData(o.m2, UnitField::DivisionLeader) = static_cast<int16_t>(o.leader);
  for (int u : {o.leader, o.m1, o.m2, o.tank}) UnitData(u, UnitField::Equipment) = 0;
  Fighter(3, 6, 0, "Enemy");
  return o;
}

// Picks the unit as a person does: a press on its counter in the unattached grid, else in
// the group grid.
void PickInWindow(Form25& w, int u) {
  for (int e = 1; e <= w.TroopCount; ++e)
    if (w.mTroops(e) == u) {
      const int row = e - std::max<int>(w.TroopTop, 1);
      w.Label1_MouseDown(ui::vbLeftButton, 0, 5, static_cast<float>(row * UnitIconHeight + 1));
      return;
    }
  for (int row = w.GroupCells.LBound(1); row <= w.GroupCells.UBound(1); ++row)
    for (int slot = w.GroupCells.LBound(2); slot <= w.GroupCells.UBound(2); ++slot)
      if (w.GroupCells(row, slot) == u) {
        w.Label2_MouseDown(ui::vbLeftButton, 0, static_cast<float>(slot * UnitIconWidth + 5),
                           static_cast<float>(row * UnitIconHeight + 5));
        return;
      }
  ADD_FAILURE() << "unit " << u << " is not listed";
}

TEST(Divisions, ListsAndCommands) {
  platform::headless::Session s;
  CloseFilesAtEnd closer;
  const Org o = Organization();
  ShowDivisionsWindow();
  Form25& w = DivisionsWindow();
  // The artillery leader is both unattached and a group; the tank is unattached.
  ASSERT_EQ(w.TroopCount, 2);
  EXPECT_EQ(w.mTroops(1), o.tank);
  EXPECT_EQ(w.mTroops(2), o.leader);
  ASSERT_EQ(w.DivCount, 1);
  EXPECT_EQ(w.mDiv(1), o.leader);
  EXPECT_EQ(w.GroupCells(0, 0), o.leader);
  EXPECT_EQ(w.GroupCells(0, 1), o.m1);
  EXPECT_EQ(w.GroupCells(0, 2), o.m2);
  EXPECT_FALSE(w.VScroll1.Visible());

  // Choosing the group in the grid, then renaming it renames its leader and members.
  w.Label2_MouseDown(ui::vbLeftButton, 0, 5, 5);
  EXPECT_EQ(w.SelectedGroup, o.leader);
  EXPECT_EQ(CurUnit, o.leader);
  w.Text1.SetText("1st Armoured");
  w.Command1_Click();
  EXPECT_EQ(TrimRecordString(ReadUnitName(o.m2)), "1st Armoured");
  EXPECT_EQ(TrimRecordString(ReadUnitName(o.leader)), "1st Armoured");

  // Attach the tank: it takes the group's name; detach m1: it takes its type's name.
  PickInWindow(w, o.tank);
  EXPECT_EQ(CurUnit, o.tank);
  w.Command4_Click();
  EXPECT_EQ(UnitData(o.tank, UnitField::DivisionLeader), o.leader);
  EXPECT_EQ(TrimRecordString(ReadUnitName(o.tank)), "1st Armoured");
  EXPECT_EQ(CurUnit, 0);
  PickInWindow(w, o.m1);
  w.Command2_Click();
  EXPECT_EQ(UnitData(o.m1, UnitField::DivisionLeader), 0);
  EXPECT_EQ(TrimRecordString(ReadUnitName(o.m1)), "Rifle Bn");
  EXPECT_EQ(w.TroopCount, 2);  // m1 and the leader

  // Create: the leader becomes a group of its own and leaves the unattached list.
  PickInWindow(w, o.leader);
  w.Command3_Click();
  EXPECT_EQ(UnitData(o.leader, UnitField::DivisionLeader), o.leader);
  EXPECT_EQ(w.TroopCount, 1);
  w.Unload();
}

TEST(Divisions, SetExperienceActsOnTheGroupAndFitsSixteenBits) {
  platform::headless::Session s;
  CloseFilesAtEnd closer;
  const Org o = Organization();
  const int loner = Fighter(1, 5, 0, "Loner");
  Form25& w = DivisionsWindow();
  w.Load();
  // A member: every unit of its group gets the value (the unattached leader does not).
  PickInWindow(w, o.m1);
  w.Text2.SetText("250");
  w.Command5_Click();
  EXPECT_EQ(UnitData(o.m1, UnitField::Experience), 250);
  EXPECT_EQ(UnitData(o.m2, UnitField::Experience), 250);
  EXPECT_EQ(UnitData(o.leader, UnitField::Experience), 0);
  // An unattached unit: only that unit, not every unattached unit of the side.
  PickInWindow(w, o.tank);
  w.Text2.SetText("99999");
  w.Command5_Click();
  EXPECT_EQ(UnitData(o.tank, UnitField::Experience), 32767);
  EXPECT_EQ(UnitData(loner, UnitField::Experience), 0);
  w.Unload();
}

// The window's commands act for the unit picked in it, while it is the current unit in
// play of the side to move: a unit the window lists but that is not in play is shown and
// not made current, and a pick dropped by another act leaves the commands acting for
// nobody.
TEST(Divisions, CommandsActOnlyForTheWindowsPickWhileItMayAct) {
  platform::headless::Session s;
  CloseFilesAtEnd closer;
  struct Case {
    const char* name;
    std::function<void(const Org&)> between;  // after the tank's pick
    bool outOfPlay;                           // the tank waits off the map before its pick
  };
  const Case cases[] = {
      {"the tank waits for its deployment", {}, true},
      {"another unit made current", [](const Org& o) { CurUnit = static_cast<int16_t>(o.m1); }, false},
      {"a pick elsewhere ends the pick",
       [](const Org& o) {
         EndWaitingCommand(WaitingEnd::UnitChange);
         CurUnit = static_cast<int16_t>(o.tank);
       },
       false},
      {"the other side to move", [](const Org&) { CurSide = 2; }, false},
      {"the tank leaves play", [](const Org& o) { RemoveUnitFromHex(o.tank); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Org o = Organization();
    CurSide = 1;
    TurnNumber = 1;
    AITurnRunning = 0;
    if (c.outOfPlay) {
      RemoveUnitFromHex(o.tank);
      UnitData(o.tank, UnitField::EntryTurn) = -1;
    }
    Form25& w = DivisionsWindow();
    w.Unload();
    w.Load();
    w.Label2_MouseDown(ui::vbLeftButton, 0, 5, 5);  // the group chosen to join
    ASSERT_EQ(w.SelectedGroup, o.leader);
    PickInWindow(w, o.tank);
    EXPECT_EQ(CurUnit, c.outOfPlay ? 0 : o.tank);
    if (c.between) c.between(o);
    const std::vector<int16_t> units(UnitData.begin(), UnitData.end());
    w.Text2.SetText("77");
    w.Command2_Click();
    w.Command3_Click();
    w.Command4_Click();
    w.Command5_Click();
    EXPECT_TRUE(std::vector<int16_t>(UnitData.begin(), UnitData.end()) == units);
    w.Unload();
    CurSide = 1;
  }
}

// The window lists the units and groups of the nation acting when it opened, and every
// command acts on what it shows, whichever nation of the side acts now: another nation
// made acting by the nations list or by a pick of its unit on the map changes neither the
// lists nor what the commands do. A group that has gone over to another side is renamed
// and joined by no one.
TEST(Divisions, CommandsActOnTheGroupsShownWhicheverNationOfTheSideActs) {
  platform::headless::Session s;
  CloseFilesAtEnd closer;
  struct Case {
    const char* name;
    std::function<void(int other)> otherActs;  // nation 2 of the same side comes to act
    bool groupOfOtherSide;                     // the group's units went over to side 2
  };
  const Case cases[] = {
      {"the nations list", [](int) { ASSERT_TRUE(ChooseActingNation(2)); }, false},
      {"a pick of the other nation's unit on the map",
       [](int other) {
         CurUnit = static_cast<int16_t>(other);
         PickUpStuff();
       },
       false},
      {"the group went over to the other side", [](int) { ASSERT_TRUE(ChooseActingNation(2)); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Org o = Organization();
    const int other = Fighter(2, 5, 0, "Ally");
    TurnNumber = 1;
    SetSideToMove(1);
    ASSERT_EQ(CurNation, 1);
    Form25& w = DivisionsWindow();
    if (w.IsLoaded()) w.Unload();
    w.Load();
    w.Label2_MouseDown(ui::vbLeftButton, 0, 5, 5);
    ASSERT_EQ(w.SelectedGroup, o.leader);
    c.otherActs(other);
    ASSERT_EQ(CurNation, 2);
    if (c.groupOfOtherSide)
      for (int u : {o.leader, o.m1, o.m2}) UnitData(u, UnitField::Side) = 2;
    const bool acts = !c.groupOfOtherSide;

    w.Text1.SetText("Kampfgruppe");
    w.Command1_Click();
    EXPECT_EQ(TrimRecordString(ReadUnitName(o.m1)) == "Kampfgruppe", acts) << "rename";
    EXPECT_EQ(TrimRecordString(ReadUnitName(o.leader)) == "Kampfgruppe", acts) << "rename";

    PickInWindow(w, o.tank);
    ASSERT_EQ(CurUnit, o.tank);
    w.Command4_Click();
    EXPECT_EQ(UnitData(o.tank, UnitField::DivisionLeader) == o.leader, acts) << "attach";
    // The lists and the group grid are still those of the nation the window opened for.
    ASSERT_EQ(w.DivCount, 1);
    EXPECT_EQ(w.mDiv(1), o.leader);
    EXPECT_EQ(w.GroupCells(0, 0), o.leader);
    for (int e = 1; e <= w.TroopCount; ++e) EXPECT_NE(w.mTroops(e), other);

    PickInWindow(w, o.m2);
    w.Command2_Click();
    EXPECT_EQ(UnitData(o.m2, UnitField::DivisionLeader), c.groupOfOtherSide ? o.leader : 0) << "detach";
    if (acts) {
      PickInWindow(w, o.m2);
      w.Command3_Click();
      EXPECT_EQ(UnitData(o.m2, UnitField::DivisionLeader), o.m2) << "create";
      PickInWindow(w, o.m1);
      w.Text2.SetText("180");
      w.Command5_Click();
      EXPECT_EQ(UnitData(o.m1, UnitField::Experience), 180) << "set experience";
      EXPECT_EQ(UnitData(o.tank, UnitField::Experience), 180) << "set experience";
    }
    w.Unload();
  }
}

// Each of the five commands acts only on what the window shows: the unit it acts for is
// one of the window's rows or cells and belongs to no group the window does not list,
// and the group it changes is one the window lists, led by a unit of the side to move.
// Each command is tried alone on a fresh organization, the window open on it, after the
// situation came about.
TEST(Divisions, EveryCommandActsOnlyOnWhatTheWindowShows) {
  platform::headless::Session s;
  CloseFilesAtEnd closer;
  struct Situation {
    const char* name;
    std::function<void(const Org&, int picked, int foreignLeader)> after;
    bool renameActs, unitCommandsAct;
  };
  const Situation situations[] = {
      {"as the window shows them", [](const Org&, int, int) {}, true, true},
      {"the group's leader alone went over to the other side",
       [](const Org& o, int, int) { UnitData(o.leader, UnitField::Side) = 2; }, false, false},
      {"the picked unit joined a group of a nation the window does not list",
       [](const Org&, int picked, int foreign) {
         if (picked != 0)
           UnitData(picked, UnitField::DivisionLeader) = static_cast<int16_t>(foreign);
       },
       true, false},
  };
  struct Command {
    const char* name;
    int Org::*picked;  // the unit picked in the window before the command; none for the rename
    void (Form25::*click)();
  };
  const Command commands[] = {
      {"Rename Div", nullptr, &Form25::Command1_Click},
      {"Detach", &Org::m2, &Form25::Command2_Click},
      {"Create", &Org::m2, &Form25::Command3_Click},
      {"Attach", &Org::tank, &Form25::Command4_Click},
      {"Set Exp", &Org::m1, &Form25::Command5_Click},
  };
  for (const Situation& situation : situations)
    for (const Command& command : commands) {
      SCOPED_TRACE(std::string(situation.name) + ", " + command.name);
      const Org o = Organization();
      const int foreign = Fighter(2, 5, 0, "Ally Arty", kClassArtillery);
      TurnNumber = 1;
      SetSideToMove(1);
      ASSERT_EQ(CurNation, 1);
      Form25& w = DivisionsWindow();
      if (w.IsLoaded()) w.Unload();
      w.Load();
      w.Label2_MouseDown(ui::vbLeftButton, 0, 5, 5);  // the group chosen
      ASSERT_EQ(w.SelectedGroup, o.leader);
      int picked = 0;
      if (command.picked) {
        picked = o.*command.picked;
        PickInWindow(w, picked);
        ASSERT_EQ(CurUnit, picked);
      }
      situation.after(o, picked, foreign);
      w.Text1.SetText("Kampfgruppe");
      w.Text2.SetText("180");
      const std::vector<int16_t> units(UnitData.begin(), UnitData.end());
      std::vector<std::string> names;
      for (int u = 1; u <= UnitCount; ++u) names.push_back(ReadUnitName(u));
      (w.*command.click)();
      std::vector<std::string> namesAfter;
      for (int u = 1; u <= UnitCount; ++u) namesAfter.push_back(ReadUnitName(u));
      const bool acted =
          std::vector<int16_t>(UnitData.begin(), UnitData.end()) != units || namesAfter != names;
      EXPECT_EQ(acted, command.picked ? situation.unitCommandsAct : situation.renameActs);
      w.Unload();
    }
}

}  // namespace
}  // namespace game
