// A command that waits for its map click (a boarding, an unloading, a rail move or
// boarding, a bought unit's placement, a Go To) belongs to the unit, side and game that
// gave it. Over the sample's Border Duel played in hot seat, each command is given as a
// person gives it, then a person's act comes between the command and its click: another
// unit picked, a key (N, Space, B, M, Shift+C, T), the stack panel, End, a save or a
// load. The command must be ended by the act, whatever it had charged given back, and
// the click that follows must do nothing for it.

#include "game/commands/waiting_command.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "game/commands/divisions_window.h"
#include "game/commands/main_window_services.h"
#include "game/commands/map_clicks.h"
#include "game/commands/question_window.h"
#include "game/commands/standing_orders.h"
#include "game/commands/tests/orders_fixture.h"
#include "game/commands/tests/units_out_of_play.h"
#include "game/commands/order_display.h"
#include "game/commands/turn_sequence.h"
#include "game/commands/unit_commands.h"
#include "game/commands/unit_menu.h"
#include "game/commands/unit_panels.h"
#include "game/opponent/whole_game_tests/whole_game_fixture.h"
#include "game/rules/strategic_rules.h"
#include "game/screens/deployment_list.h"
#include "game/screens/force_review_window.h"
#include "game/screens/force_tables.h"
#include "game/screens/force_windows.h"
#include "game/screens/purchase_window.h"
#include "game/screens/screens.h"
#include "game/screens/upgrade_window.h"
#include "game/setup/game_end.h"
#include "game/setup/rule_tables_file.h"
#include "game/setup/saved_game_loading.h"
#include "game/setup/scenario_start.h"
#include "game/setup/scenario_state.h"
#include "game/setup/title_window.h"
#include "game/view/main_window.h"
#include "game/view/map_view.h"
#include "game/world/buying.h"
#include "game/world/engine.h"
#include "game/world/hex_geometry.h"
#include "game/world/objective_fields.h"
#include "game/world/stack_check.h"
#include "game/world/tests/world_fixture.h"
#include "game/world/hex_stacks.h"
#include "platform/files/file_numbers.h"
#include "platform/files/install_folder.h"
#include "platform/headless/session.h"

namespace game {
namespace {

namespace fs = std::filesystem;
namespace ui = platform::ui;
using namespace testing;

bool Land(int c, int r) {
  const int t = HexLayers(c, r, 0);
  return t != kTerrainSea && t != kTerrainPort && t != kTerrainLake && t != kTerrainRiver &&
         t != kTerrainCanal;
}

// What a click may not change for a command that no longer waits: which units there
// are, where each stands and whether it is on the map, and the funds.
struct GameLook {
  int units = 0;
  std::vector<int> col, row, presence, strength;
  std::vector<int32_t> funds;

  static GameLook Take() {
    GameLook g;
    g.units = UnitCount;
    for (int u = 0; u <= UnitCount; ++u) {
      g.col.push_back(UnitData(u, UnitField::Col));
      g.row.push_back(UnitData(u, UnitField::Row));
      g.presence.push_back(UnitData(u, UnitField::MapPresence));
      g.strength.push_back(UnitData(u, UnitField::Strength));
    }
    for (int n = 0; n <= NationCount; ++n) g.funds.push_back(Prestige(n));
    return g;
  }
};

// The flags the game reads all say that nothing waits.
void ExpectNothingWaits(const std::string& when) {
  EXPECT_EQ(CurrentWaitingCommand().kind, WaitingKind::None) << when;
  EXPECT_EQ(EmbarkPending, 0) << when;
  EXPECT_EQ(DisembarkPending, 0) << when;
  EXPECT_EQ(PendingUnitAction, 0) << when;
  EXPECT_EQ(NewUnitPending, 0) << when;
  EXPECT_EQ(TargetHexMode, 0) << when;
  EXPECT_EQ(DepotPlacementMode, 0) << when;
}

class WaitingCommands : public WholeGameFixture {
 protected:
  WaitingCommands() : WholeGameFixture(20261216u) {}

  // A fresh Border Duel in hot seat at turn 1, the first side to move, every hex seen.
  void NewDuel(int navalTransport, int railRule, const char* scenario = "duel.scn") {
    ClearMessageBoxHistory();
    ResetOrders();
    GameOver = 0;
    EmailGame = 0;
    ASSERT_TRUE(BasicArrays());
    ASSERT_TRUE(Start_Scenario(scenario)) << MessageBoxHistory().back();
    AutoSave = 0;
    NavalTransport = static_cast<int16_t>(navalTransport);
    RailMovementRule = static_cast<int16_t>(railRule);
    for (int s = 1; s <= SideCount; ++s) SideIsAI(s) = 0;
    for (int n = 1; n <= NationCount; ++n) NationAI(n) = 0;
    for (int u = 1; u <= UnitCount; ++u)
      if (UnitData(u, UnitField::EntryTurn) <= TurnNumber &&
          UnitData(u, UnitField::MapPresence) >= 0)
        PutUnitInHex(UnitData(u, UnitField::Col), UnitData(u, UnitField::Row), u);
    CurUnit = 0;
    CurSide = 0;
    MainWindow().Show();
    EndTurn();
    ASSERT_EQ(TurnNumber, 1);
    ASSERT_EQ(CurSide, 1);
    SeeAll();
  }
  static void SeeAll() {
    for (int c = 0; c <= MapMaxCol; ++c)
      for (int r = 0; r <= MapMaxRow; ++r) SpotMap(1, c, r) = 1;
  }

  // Picks the unit as a click on its hex with nothing selected does, with no right click
  // before it that would end the command waiting.
  void PickByClick(int u) {
    CurUnit = 0;
    ClickUnit(u);
  }

  // A living unit of the nation and class on the map, 0 when none.
  static int UnitOf(int nation, int cls, int skip = 0) {
    for (int u = 1; u <= UnitCount; ++u)
      if (u != skip && UnitData(u, UnitField::Nation) == nation &&
          UnitData(u, UnitField::Class) == cls && UnitData(u, UnitField::Strength) > 0 &&
          UnitData(u, UnitField::MapPresence) >= 0 &&
          OnMap(UnitData(u, UnitField::Col), UnitData(u, UnitField::Row)) &&
          HexGroundUnit(UnitData(u, UnitField::Col), UnitData(u, UnitField::Row)) == u)
        return u;
    return 0;
  }
  static void Place(int u, int col, int row) {
    RemoveUnitFromHex(u);
    PutUnitInHex(col, row, u);
  }
  // An empty land hex of the nation with a neighbour that passes `beside`.
  static bool FindCoast(int nation, const std::function<bool(int, int)>& beside, int& col,
                        int& row) {
    for (int c = 0; c <= MapMaxCol; ++c)
      for (int r = 0; r <= MapMaxRow; ++r) {
        if (!Land(c, r) || HexGroundUnit(c, r) != 0 || HexOwner(c, r, 0) != nation) continue;
        bool found = false;
        WalkRing(c, r, 1,
                 [&](int nc, int nr) { found = found || (OnMap(nc, nr) && beside(nc, nr)); });
        if (found) {
          col = c;
          row = r;
          return true;
        }
      }
    return false;
  }
  // The first hex the cost map marks with 1, other than (notCol, notRow).
  static bool FirstMark(int& col, int& row, int notCol = -1, int notRow = -1) {
    for (int c = 0; c <= MapMaxCol; ++c)
      for (int r = 0; r <= MapMaxRow; ++r)
        if (MoveCostMap(c, r) == 1 && !(c == notCol && r == notRow)) {
          col = c;
          row = r;
          return true;
        }
    return false;
  }
};

// A command as a person gives it: the unit it is for (0 none), the hex its click takes.
struct Given {
  int unit = 0;
  int col = -1, row = -1;
  int orders = 0;  // the unit's orders before the command
};

TEST_F(WaitingCommands, AnActBetweenACommandAndItsClickEndsItAndGivesBackItsCharge) {
  // A German unit on an empty coast hex beside the sea or a port.
  const auto toCoast = [this](int u, const std::function<bool(int, int)>& beside) {
    int c = -1, r = -1;
    if (!FindCoast(1, beside, c, r)) return false;
    Place(u, c, r);
    return true;
  };
  struct CommandCase {
    const char* name;
    int navalTransport, railRule;
    WaitingKind kind;
    std::function<Given()> give;
    bool everyAct = false;  // else only the acts marked for every command
  };
  const CommandCase commands[] = {
      {"a boarding of a transport made for the voyage", 0, 0, WaitingKind::Embark,
       [&] {
         Given g;
         const int u = UnitOf(1, kClassInfantry);
         if (!toCoast(u, [](int c, int r) {
               return HexLayers(c, r, 0) == kTerrainSea && HexGroundUnit(c, r) == 0;
             }))
           return g;
         PickByClick(u);
         Button(3);
         g.unit = u;
         FirstMark(g.col, g.row);
         return g;
       },
       true},
      {"a boarding of a convoy in port", 1, 0, WaitingKind::Embark,
       [&] {
         Given g;
         const int u = UnitOf(1, kClassInfantry);
         const int convoy = UnitOf(1, kClassNavalTransport);
         if (convoy == 0) return g;
         const int cc = UnitData(convoy, UnitField::Col), cr = UnitData(convoy, UnitField::Row);
         if (!toCoast(u, [&](int c, int r) { return c == cc && r == cr; })) return g;
         PickByClick(u);
         Button(3);
         g.unit = u;
         g.col = cc;
         g.row = cr;
         return g;
       }},
      {"an unloading of a voyage transport", 0, 0, WaitingKind::Disembark,
       [&] {
         // The unit boards at the port, where its transport is made fresh to sail on;
         // the port's convoy puts to sea first.
         Given g;
         const int u = UnitOf(1, kClassInfantry);
         const int convoy = UnitOf(1, kClassNavalTransport);
         if (convoy == 0) return g;
         const int pc = UnitData(convoy, UnitField::Col), pr = UnitData(convoy, UnitField::Row);
         Place(convoy, pc, pr + 3);
         if (!toCoast(u, [&](int c, int r) { return c == pc && r == pr; })) return g;
         PickByClick(u);
         Button(3);
         if (MoveCostMap(pc, pr) != 1) return g;
         ClickHex(pc, pr);
         const int ship = UnitData(u, UnitField::CarriedBy);
         if (!IsUnit(ship) || UnitData(u, UnitField::MapPresence) >= 0) return g;
         PickByClick(ship);
         Button(3);
         g.unit = ship;
         FirstMark(g.col, g.row, pc, pr);
         return g;
       }},
      {"a rail move", 0, 0, WaitingKind::RailMove,
       [&] {
         // The first German unit whose rail move reaches an empty hex of land.
         Given g;
         for (int u = 1; u <= UnitCount && g.col < 0; ++u) {
           if (UnitData(u, UnitField::Nation) != 1 || UnitData(u, UnitField::Class) != kClassTank ||
               HexGroundUnit(UnitData(u, UnitField::Col), UnitData(u, UnitField::Row)) != u)
             continue;
           PickByClick(u);
           Button(31);
           if (PendingUnitAction != -1) {
             // Without rail points left the button is off: its command is given all the same.
             CurUnit = static_cast<int16_t>(u);
             AutoMoveSelected();
           }
           g.unit = u;
           for (int c = 0; c <= MapMaxCol && g.col < 0; ++c)
             for (int r = 0; r <= MapMaxRow; ++r)
               if (MoveCostMap(c, r) >= 2 && MoveCostMap(c, r) <= OverlayKind &&
                   HexGroundUnit(c, r) == 0 && Land(c, r)) {
                 g.col = c;
                 g.row = r;
                 break;
               }
         }
         return g;
       }},
      {"a rail boarding", 0, 1, WaitingKind::RailMove,
       [&] {
         Given g;
         const int train = UnitOf(1, kClassGroundTransport);
         const int u = UnitOf(1, kClassInfantry);
         if (train == 0) return g;
         UnitData(train, UnitField::MoveMode) = kMoveModeRail;
         UnitData(train, UnitField::Passenger) = 0;
         const int tc = UnitData(train, UnitField::Col), tr = UnitData(train, UnitField::Row);
         if (!toCoast(u, [&](int c, int r) { return c == tc && r == tr; })) return g;
         PickByClick(u);
         Button(31);
         g.unit = u;
         g.col = tc;
         g.row = tr;
         return g;
       },
       true},
      {"a bought unit's placement", 0, 0, WaitingKind::Purchase,
       [&] {
         Given g;
         session_.OnModal<Form5>([&](Form5& w) {
           session_.Select(w.List1, kClassInfantry);
           session_.Click(w.Label18(0));
           session_.Click(w.Label10);
         });
         CurUnit = 0;
         Press('P');
         for (int c = 0; c <= MapMaxCol && g.col < 0; ++c)
           for (int r = 0; r <= MapMaxRow; ++r)
             if (MoveCostMap(c, r) == 1 && HexGroundUnit(c, r) == 0) {
               g.col = c;
               g.row = r;
               break;
             }
         return g;
       },
       true},
      {"a Go To", 0, 0, WaitingKind::TargetHex,
       [&] {
         Given g;
         const int u = UnitOf(1, kClassInfantry);
         PickByClick(u);
         g.unit = u;
         g.orders = UnitData(u, UnitField::Orders);
         Button(29);
         g.col = UnitData(u, UnitField::Col) - 2;
         g.row = UnitData(u, UnitField::Row);
         return g;
       },
       true},
  };

  struct ActCase {
    const char* name;
    std::function<void(const Given&)> act;
    bool forEveryCommand = false;  // else only for the commands played with every act
    bool needsUnit = false;        // without a current unit the act does nothing at all
    // A command whose clicks are not all its own: another unit is picked on the map.
    WaitingKind onlyFor = WaitingKind::None;
    // The act leaves no unit selected on the side's map: the command's marks are gone
    // from it, and the funds line shows the funds as they are.
    bool mapCleared = false;
  };
  // Another German unit on the map, away from the command's unit.
  const auto other = [](const Given& g) {
    for (int cls : {kClassArtillery, kClassTank, kClassAntiTank})
      if (const int k = UnitOf(1, cls, g.unit); k > 0) return k;
    return 0;
  };
  const ActCase acts[] = {
      {"N", [&](const Given&) { Press('N'); }, true},
      {"Space", [&](const Given&) { Press(ui::vbKeySpace); }},
      {"B", [&](const Given&) { Press('B'); }},
      {"M", [&](const Given&) { Press('M'); }, false, true},
      {"Shift+C",
       [&](const Given&) {
         NewsKind = 12;
         Press('C', 1);
       }},
      {"T", [&](const Given&) { Press('T'); }},
      {"the stack panel",
       [&](const Given& g) {
         const int k = other(g);
         Show_Stack(UnitData(k, UnitField::Col), UnitData(k, UnitField::Row));
         session_.MouseDown(MainWindow().Picture4, ui::vbLeftButton, 0, 1, 1);
       },
       true},
      {"End",
       [&](const Given&) {
         session_.OnModal<Form13>([&](Form13& f) {
           session_.MouseDown(f.Label3, ui::vbLeftButton, 0, 1, 1);
           session_.MouseUp(f.Label3, ui::vbLeftButton, 0, 1, 1);
         });
         Press('E');
       },
       true},
      {"a save (F5)", [&](const Given&) { Press(ui::vbKeyF5); }, true, false, WaitingKind::None, true},
      {"another unit picked on the map",
       [&](const Given& g) {
         const int k = other(g);
         ClickHex(UnitData(k, UnitField::Col), UnitData(k, UnitField::Row));
         EXPECT_EQ(CurUnit, k);
       },
       false, false, WaitingKind::Disembark},
      {"the divisions window (F6)",
       [&](const Given&) {
         Press(ui::vbKeyF6);
         session_.MouseDown(DivisionsWindow().Label1, ui::vbRightButton, 0, 1, 1);
         CloseDivisionsWindow();
       },
       false, false, WaitingKind::None, true},
      {"a disband",
       [&](const Given&) {
         DisbandOption = 0;
         session_.OnModal<Form13>([&](Form13& f) {
           session_.MouseDown(f.Label3, ui::vbLeftButton, 0, 1, 1);
           session_.MouseUp(f.Label3, ui::vbLeftButton, 0, 1, 1);
         });
         // The button runs the disband; where it is off for the unit, its command.
         ButtonStatus();
         if (ButtonEnabled[7] == -1) Button(7);
         else ConfirmDisband();
       },
       false, true, WaitingKind::None, true},
      {"X",
       [&](const Given&) {
         // The rule that walks the side's units with the selection.
         SupplyRule = 2;
         Press('X');
       }},
      {"the engineers' menu",
       [&](const Given&) {
         DialogMode = kMenuEngineer;
         ShowUnitMenuFor(CurUnit);
         // Lay mines or make an obstacle: the menu's entry always offered.
         session_.Click(UnitMenuWindow().Label5);
       },
       false, true, WaitingKind::None, true},
      {"an upgrade",
       [&](const Given&) {
         session_.OnModal<Upgrade>([](Upgrade& w) { w.Unload(); });
         ButtonStatus();
         if (ButtonEnabled[4] == -1) Button(4);
         else UpgradeUnit();
       },
       false, true},
      {"a load",
       [&](const Given&) {
         // The title screen, where a person chooses the saved game and opens it.
         TitleScreen().Load();
         ListMode = "sav";
         SelectedFile = "before.sav";
         TitleScreen().Label8_Click();
         SeeAll();
       }},
  };

  int played = 0;
  for (const CommandCase& command : commands)
    for (const ActCase& act : acts) {
      if (act.onlyFor != WaitingKind::None ? act.onlyFor != command.kind
                                           : !command.everyAct && !act.forEveryCommand)
        continue;
      const std::string name = std::string(command.name) + ", then " + act.name;
      SCOPED_TRACE(name);
      NewDuel(command.navalTransport, command.railRule);
      if (HasFatalFailure()) return;
      ASSERT_TRUE(Save_Game("\\sav\\before.sav"));
      const GameLook before = GameLook::Take();
      const Given g = command.give();
      ASSERT_EQ(CurrentWaitingCommand().kind, command.kind) << "the command does not wait";
      ASSERT_TRUE(OnMap(g.col, g.row)) << "no hex for its click";
      const int side = CurSide;
      if (act.needsUnit && !IsUnit(CurUnit)) continue;
      // The funds line shows what a purchase charged.
      if (command.kind == WaitingKind::Purchase) EXPECT_EQ(MainWindow().Label2.Caption(), EconomyText());
      act.act(g);
      ExpectNothingWaits(name);
      if (act.mapCleared) {
        EXPECT_EQ(MapViewMode(), 0) << "the command's marks are left on the map";
        const std::string shown = MainWindow().Label2.Caption(), now = EconomyText();
        EXPECT_EQ(shown.substr(0, shown.find('\r')), now.substr(0, now.find('\r'))) << "the funds line is stale";
      }
      // The selection is a unit of the table, of the side, or none.
      EXPECT_TRUE(CurUnit == 0 || (IsUnit(CurUnit) && UnitData(CurUnit, UnitField::Side) == CurSide))
          << "unit " << CurUnit;
      EXPECT_TRUE(MessageBoxHistory().empty()) << MessageBoxHistory().back();
      ClearMessageBoxHistory();
      // What the command charged is given back: the funds are as before it (the End
      // and the computer's move leave the side's own funds untouched in the duel's first
      // turn).
      if (act.name != std::string("T"))
        for (int n = 1; n <= NationCount; ++n)
          if (NationSide(n) == side)
            EXPECT_EQ(Prestige(n), before.funds[static_cast<size_t>(n)]) << "nation " << n;
      if (IsUnit(g.unit))
        EXPECT_NE(UnitData(g.unit, UnitField::Orders), kOrdersGoTo) << "the Go To's orders stay";
      if (command.kind == WaitingKind::TargetHex && IsUnit(g.unit) &&
          act.name != std::string("Space") && act.name != std::string("End") &&
          act.name != std::string("T"))
        EXPECT_EQ(UnitData(g.unit, UnitField::Orders), g.orders);

      // The click the command waited for does nothing for it now: no unit made, none
      // boarding or landing, none but the one now current moved, no funds spent.
      SeeAll();
      const GameLook at = GameLook::Take();
      const int current = CurUnit;
      ClickHex(g.col, g.row);
      const GameLook after = GameLook::Take();
      ASSERT_EQ(after.units, at.units);
      for (int u = 1; u <= UnitCount; ++u) {
        const auto k = static_cast<size_t>(u);
        EXPECT_EQ(after.presence[k], at.presence[k]) << "unit " << u;
        EXPECT_EQ(after.strength[k] > 0, at.strength[k] > 0) << "unit " << u;
        if (u != current) {
          EXPECT_EQ(after.col[k], at.col[k]) << "unit " << u;
          EXPECT_EQ(after.row[k], at.row[k]) << "unit " << u;
        }
      }
      EXPECT_EQ(after.funds, at.funds);
      ExpectNothingWaits(name + ", after the click");
      EXPECT_TRUE(FindStackFaults().empty()) << DescribeStackFaults(FindStackFaults());
      // A click of the unit now current may tell why it cannot go there.
      ClearMessageBoxHistory();
      ++played;
    }
  EXPECT_GE(played, 65);
}

// In a game of type 0 a side's nations share one purse, held by the nation that acts.
// A purchase given back when the person chooses another nation in the nation list goes
// into that purse, not into the stale copy of the nation that bought it.
TEST_F(WaitingCommands, APurchaseGivenBackThroughTheNationListGoesIntoTheSidesFunds) {
  NewDuel(0, 0, "northern.scn");
  if (HasFatalFailure()) return;
  ScenarioType = 0;
  ui::ListBox& list = MainWindow().List1;
  int other = -1;
  for (int k = 0; k < list.ListCount() && other < 0; ++k)
    if (static_cast<int>(list.ItemData(k)) != CurNation) other = k;
  ASSERT_GE(other, 0) << "the side has one nation";
  const int32_t funds = Prestige(CurNation);
  session_.OnModal<Form5>([&](Form5& w) {
    session_.Select(w.List1, kClassInfantry);
    session_.Click(w.Label18(0));
    session_.Click(w.Label10);
  });
  CurUnit = 0;
  Press('P');
  ASSERT_EQ(CurrentWaitingCommand().kind, WaitingKind::Purchase);
  ASSERT_LT(Prestige(CurNation), funds);
  session_.Select(list, other);
  ExpectNothingWaits("after the nation list");
  EXPECT_EQ(CurNation, static_cast<int>(list.ItemData(other)));
  EXPECT_EQ(Prestige(CurNation), funds);
}

// Item by item, a person's deployment: the list opened on a map that holds another
// unit's range, the N key picking a unit on the map, clicks on hexes the deployment
// marks refuse, and the End with a unit chosen but not placed.
TEST_F(WaitingCommands, TheDeploymentPlacesOnlyAWaitingUnitOfItsSideOnItsOwnMarks) {
  NewDuel(0, 0);
  ASSERT_FALSE(HasFatalFailure());
  // Two German units are taken off the map to be placed again, as a campaign's next
  // scenario leaves them.
  const int waiting = UnitOf(1, kClassInfantry);
  const int second = UnitOf(1, kClassInfantry, waiting);
  ASSERT_GT(second, 0);
  for (int u : {waiting, second}) {
    SendUnitToWaitForDeployment(u);
  }
  // A tank's range, reaching across the river, is on the map when the list opens.
  const int tank = UnitOf(1, kClassTank);
  PickByClick(tank);
  ASSERT_EQ(CurUnit, tank);
  deploy(CurSide, -1);
  ASSERT_EQ(UnitListMode, -1);
  ASSERT_TRUE(DeploymentWaitsForSide());
  for (int c = 0; c <= MapMaxCol; ++c)
    for (int r = 0; r <= MapMaxRow; ++r)
      if (MoveCostMap(c, r) > 0) {
        EXPECT_EQ(MoveCostMap(c, r), 1) << c << "," << r;
        EXPECT_EQ(SideOfNation(HexOwner(c, r, 0)), 1) << c << "," << r << " is no deployment hex";
        EXPECT_EQ(HexGroundUnit(c, r), 0) << c << "," << r;
      }
  SeeAll();
  // Every click from here on moves no unit that stands on the map.
  const auto onMapUnitsStay = [](const GameLook& was, const std::string& when, int placed = 0) {
    for (int u = 1; u <= UnitCount; ++u) {
      const auto k = static_cast<size_t>(u);
      if (u == placed || UnitData(u, UnitField::EntryTurn) == -1 || was.presence[k] < 0) continue;
      EXPECT_EQ(UnitData(u, UnitField::Col), was.col[k]) << when << ", unit " << u;
      EXPECT_EQ(UnitData(u, UnitField::Row), was.row[k]) << when << ", unit " << u;
    }
    EXPECT_TRUE(FindStackFaults().empty())
        << when << ": " << DescribeStackFaults(FindStackFaults());
  };

  // N picks a unit on the map: its range is written over the marks, and no click of
  // the deployment moves it.
  for (int k = 0; k < 4 && (!IsUnit(CurUnit) || UnitData(CurUnit, UnitField::EntryTurn) == -1); ++k)
    Press('N');
  const int picked = CurUnit;
  ASSERT_TRUE(IsUnit(picked));
  ASSERT_NE(UnitData(picked, UnitField::EntryTurn), -1);
  EXPECT_EQ(UnitListMode, -1) << "the list stays open";
  int markCol = -1, markRow = -1;
  const GameLook start = GameLook::Take();
  ClickHex(UnitData(picked, UnitField::Col) - 1, UnitData(picked, UnitField::Row));
  onMapUnitsStay(start, "the first click after N");
  // The marks are built again by the deployment's rule; a click on one of them does not
  // move the picked unit either.
  ASSERT_TRUE(FirstMark(markCol, markRow));
  ClickHex(markCol, markRow);
  onMapUnitsStay(start, "a click on a mark with a unit of the map picked");
  EXPECT_EQ(HexGroundUnit(markCol, markRow), 0);

  // The waiting unit chosen in the list goes neither onto an enemy's hex nor onto a
  // lake, which the deployment marks but its move table refuses.
  Form6& list = DeploymentList();
  int row = -1;
  for (int i = 1; i <= list.ListedCount(); ++i)
    if (list.MyTroops(i) == waiting) row = i - list.FirstShown();
  ASSERT_GE(row, 0);
  session_.MouseDown(list.Label2, ui::vbLeftButton, 0, 1, static_cast<float>(row * UnitIconHeight + 1));
  ASSERT_EQ(CurUnit, waiting);
  ClickHex(20, 10);  // Britain's
  EXPECT_EQ(UnitData(waiting, UnitField::EntryTurn), -1);
  ASSERT_EQ(HexLayers(9, 5, 0), kTerrainLake);
  ASSERT_EQ(MoveCostMap(9, 5), 1);
  ClickHex(9, 5);
  EXPECT_EQ(UnitData(waiting, UnitField::EntryTurn), -1);
  EXPECT_EQ(HexGroundUnit(9, 5), 0);
  onMapUnitsStay(start, "clicks refused to the waiting unit");
  // On a marked hex of clear ground it is placed, in one stack.
  ClickHex(markCol, markRow);
  EXPECT_EQ(HexGroundUnit(markCol, markRow), waiting);
  EXPECT_EQ(UnitData(waiting, UnitField::EntryTurn), 0);
  EXPECT_EQ(CurUnit, 0);
  onMapUnitsStay(start, "the placement", waiting);

  // The second unit is chosen and the side ends: the list closes, and the other side's
  // click on the first side's marks places nothing.
  for (int i = 1; i <= list.ListedCount(); ++i)
    if (list.MyTroops(i) == second) row = i - list.FirstShown();
  session_.MouseDown(list.Label2, ui::vbLeftButton, 0, 1, static_cast<float>(row * UnitIconHeight + 1));
  ASSERT_EQ(CurUnit, second);
  session_.OnModal<Form13>([&](Form13& f) {
    session_.MouseDown(f.Label3, ui::vbLeftButton, 0, 1, 1);
    session_.MouseUp(f.Label3, ui::vbLeftButton, 0, 1, 1);
  });
  Press('E');
  ASSERT_EQ(CurSide, 2);
  EXPECT_EQ(UnitListMode, 0);
  EXPECT_FALSE(list.IsLoaded());
  SeeAll();
  int otherCol = -1, otherRow = -1;
  for (int c = 0; c <= 13 && otherCol < 0; ++c)
    for (int r = 0; r <= MapMaxRow; ++r)
      if (HexOwner(c, r, 0) == 1 && HexGroundUnit(c, r) == 0 && HexAirUnit(c, r) == 0 &&
          Land(c, r)) {
        otherCol = c;
        otherRow = r;
        break;
      }
  CurUnit = static_cast<int16_t>(second);  // even with the other side's unit in hand
  const GameLook atEnd = GameLook::Take();
  ClickHex(otherCol, otherRow);
  EXPECT_EQ(UnitData(second, UnitField::EntryTurn), -1);
  EXPECT_EQ(HexGroundUnit(otherCol, otherRow), 0);
  onMapUnitsStay(atEnd, "the other side's click");
}

// The list's " Upgrade Unit " is a command of the waiting unit chosen in the list: it
// opens the upgrade window for that unit only while it is the current unit. A unit in
// play taken up since by N, the stack panel or the force review's Jump is no choice of
// the list, and the button does nothing for it.
TEST_F(WaitingCommands, TheListsUpgradeActsOnlyForItsChosenWaitingUnitWhileItIsCurrent) {
  NewDuel(0, 0);
  ASSERT_FALSE(HasFatalFailure());
  const int waiting = UnitOf(1, kClassInfantry);
  const int tank = UnitOf(1, kClassTank);
  ASSERT_GT(waiting, 0);
  ASSERT_GT(tank, 0);
  SendUnitToWaitForDeployment(waiting);
  deploy(CurSide, -1);
  ASSERT_TRUE(DeploymentWaitsForSide());
  SeeAll();
  Form6& list = DeploymentList();
  const auto upgradesShown = [&] {
    int n = 0;
    for (const auto& m : session_.Modals()) n += m.form == "Upgrade" ? 1 : 0;
    return n;
  };
  const auto choose = [&](int u) {
    ChooseInDeploymentList(session_, u);
    return CurUnit == u;
  };

  struct TakeUp {
    const char* name;
    std::function<void()> act;
    bool picksAnother = true;  // a unit in play becomes the current one
  };
  const TakeUp takeUps[] = {
      {"N", [&] { Press('N'); }},
      {"the stack panel",
       [&] {
         Show_Stack(UnitData(tank, UnitField::Col), UnitData(tank, UnitField::Row));
         session_.MouseDown(MainWindow().Picture4, ui::vbLeftButton, 0, 1, 1);
       }},
      {"the force review's Jump",
       [&] {
         review& r = ReviewWindow();
         r.Show();
         r.ReviewChosenUnit = static_cast<int16_t>(tank);
         session_.Click(r.Label4);
       }},
      {"another side's turn", [&] { CurSide = 2; }, false},
      {"a computer turn", [&] { AITurnRunning = -1; }, false},
  };
  for (const TakeUp& t : takeUps) {
    SCOPED_TRACE(t.name);
    ASSERT_TRUE(choose(waiting));
    // Chosen in the list, the unit's upgrade window opens (and is closed unused), again
    // after that, and after a save: the choice lasts while its unit is current.
    int shown = upgradesShown();
    session_.Click(list.Label1);
    session_.Click(list.Label1);
    Press(ui::vbKeyF5);
    ASSERT_EQ(CurUnit, waiting);
    session_.Click(list.Label1);
    EXPECT_EQ(upgradesShown(), shown + 3);
    EXPECT_TRUE(list.IsLoaded());

    t.act();
    if (t.picksAnother) EXPECT_TRUE(UnitInPlay(CurUnit)) << "unit " << CurUnit;
    const std::vector<int16_t> units(UnitData.begin(), UnitData.end());
    const std::vector<int32_t> funds(Prestige.begin(), Prestige.end());
    shown = upgradesShown();
    list.Label1_Click();
    EXPECT_EQ(upgradesShown(), shown) << "the upgrade window opened for unit " << CurUnit;
    EXPECT_TRUE(std::vector<int16_t>(UnitData.begin(), UnitData.end()) == units);
    EXPECT_TRUE(std::vector<int32_t>(Prestige.begin(), Prestige.end()) == funds);
    CurSide = 1;
    AITurnRunning = 0;
  }

  // A unit placed and taken back from the map is the list's choice again.
  ASSERT_TRUE(choose(waiting));
  int col = -1, row = -1;
  for (int c = 0; c <= MapMaxCol && col < 0; ++c)
    for (int r = 0; r <= MapMaxRow; ++r)
      if (MoveCostMap(c, r) == 1 && Land(c, r) && HexLayers(c, r, 0) == kTerrainClear) {
        col = c;
        row = r;
        break;
      }
  ASSERT_GE(col, 0);
  // A click on marks written over by the picks builds them again and places nothing;
  // the next places the unit.
  for (int k = 0; k < 2 && HexGroundUnit(col, row) != waiting; ++k) ClickHex(col, row);
  ASSERT_EQ(HexGroundUnit(col, row), waiting);
  const int shown = upgradesShown();
  list.Label1_Click();
  EXPECT_EQ(upgradesShown(), shown) << "nothing is chosen once the unit is placed";
  UnitData(waiting, UnitField::Core) = 1;
  ClickHex(col, row);
  ASSERT_EQ(CurUnit, waiting);
  ASSERT_TRUE(UnitWaitsForDeployment(waiting));
  session_.Click(list.Label1);
  EXPECT_EQ(upgradesShown(), shown + 1);
}

// The rail boarding under the rail-unit rule boards the unit it was given for, only
// onto an empty train of its side beside it, on the marks built for it.
TEST_F(WaitingCommands, ARailBoardingTakesOnlyAnEmptyTrainOnItsMarks) {
  struct Case {
    const char* name;
    std::function<void(int unit, int train, int rider)> between;  // what happens before the click
    bool boards;
  };
  const Case cases[] = {
      {"nothing between", [](int, int, int) {}, true},
      {"another unit boards the train first",
       [](int, int train, int rider) {
         // The other unit stands on the train's hex, as the boarding rule asks.
         PutUnitInHex(UnitData(train, UnitField::Col), UnitData(train, UnitField::Row), rider);
         ASSERT_TRUE(BoardTransport(train, rider));
       },
       false},
      {"another map is written over the marks", [](int, int, int) { MoveCostMap.Fill(1); }, false},
      {"the unit moves away",
       [](int unit, int, int) {
         const int c = UnitData(unit, UnitField::Col), r = UnitData(unit, UnitField::Row);
         RemoveUnitFromHex(unit);
         PutUnitInHex(c - 1, r, unit);
       },
       false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    NewDuel(0, 1);
    ASSERT_FALSE(HasFatalFailure());
    const int train = UnitOf(1, kClassGroundTransport);
    const int unit = UnitOf(1, kClassInfantry);
    const int rider = UnitOf(1, kClassInfantry, unit);
    ASSERT_GT(train, 0);
    ASSERT_GT(rider, 0);
    UnitData(train, UnitField::MoveMode) = kMoveModeRail;
    UnitData(train, UnitField::Passenger) = 0;
    const int tc = UnitData(train, UnitField::Col), tr = UnitData(train, UnitField::Row);
    int c = -1, r = -1;
    ASSERT_TRUE(FindCoast(
        1, [&](int nc, int nr) { return nc == tc && nr == tr; }, c, r));
    Place(unit, c, r);
    PickByClick(unit);
    Button(31);
    ASSERT_EQ(PendingUnitAction, -1);
    ASSERT_EQ(MoveCostMap(tc, tr), 1);
    k.between(unit, train, rider);
    SeeAll();
    ClickHex(tc, tr);
    ExpectNothingWaits(k.name);
    if (k.boards) {
      EXPECT_EQ(UnitData(train, UnitField::Passenger), unit);
      EXPECT_EQ(UnitData(unit, UnitField::CarriedBy), train);
    } else {
      EXPECT_NE(UnitData(unit, UnitField::CarriedBy), train);
      EXPECT_GE(UnitData(unit, UnitField::MapPresence), 0);
      EXPECT_NE(UnitData(train, UnitField::Passenger), unit);
    }
    EXPECT_TRUE(FindStackFaults().empty()) << DescribeStackFaults(FindStackFaults());
  }
}

// The choice of ceded hexes takes a hex only on marks built for it; the map under it,
// built for anything else, chooses nothing.
TEST_F(WaitingCommands, AHexChoiceTakesOnlyMarksBuiltForIt) {
  NewDuel(0, 0);
  ASSERT_FALSE(HasFatalFailure());
  int o = 0;
  for (int k = 1; k <= ObjectiveCount && o == 0; ++k)
    if (Objectives(k, ObjectiveField::OwnerNation) == 5) o = k;
  ASSERT_GT(o, 0);
  const int oc = Objectives(o, ObjectiveField::Col), orow = Objectives(o, ObjectiveField::Row);
  PeaceNation1 = 5;
  HexesToChoose = 1;
  StartWaitingCommand(WaitingKind::HexChoice, 0);
  ASSERT_EQ(HexChoosingMode, -1);
  // A map of ones that nothing built for the choice.
  MoveCostMap.Fill(1);
  ClickHex(oc, orow);
  EXPECT_EQ(Objectives(o, ObjectiveField::OwnerNation), 5);
  EXPECT_EQ(HexOwner(oc, orow, 0), 5);
  EXPECT_EQ(HexChoosingMode, -1) << "the choice still waits";
  // Marks noted for the choice take the hex, and the last hex ends the choice.
  NoteClickMarks(ClickMap::HexChoice);
  ClickHex(oc, orow);
  EXPECT_EQ(Objectives(o, ObjectiveField::OwnerNation), CurNation);
  EXPECT_EQ(HexChoosingMode, 0);
  ExpectNothingWaits("after the last hex");
  HexesToChoose = 0;
  PeaceNation1 = 0;
}

}  // namespace
}  // namespace game
