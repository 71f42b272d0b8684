// A unit is in play only while it stands on the map in its stack. A unit waiting for its
// deployment (as a campaign's next scenario leaves a core unit) is reached only through
// the deployment list, and a unit aboard a ship or an aircraft only through its
// transport: every key, button and menu meant for a unit on the map refuses them and
// leaves their record, their mount, their hex and every stack as they were. Played on
// the sample's Border Duel in hot seat, each unit state made as the game makes it.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "game/commands/engineering.h"
#include "game/commands/main_window_services.h"
#include "game/commands/map_clicks.h"
#include "game/commands/name_unit_window.h"
#include "game/commands/order_display.h"
#include "game/commands/question_window.h"
#include "game/commands/standing_orders.h"
#include "game/commands/tests/orders_fixture.h"
#include "game/commands/tests/units_out_of_play.h"
#include "game/commands/turn_sequence.h"
#include "game/commands/unit_commands.h"
#include "game/commands/unit_cycling.h"
#include "game/commands/unit_menu.h"
#include "game/opponent/opponent.h"
#include "game/screens/deployment_list.h"
#include "game/screens/force_tables.h"
#include "game/screens/force_windows.h"
#include "game/screens/upgrade_window.h"
#include "game/setup/game_end.h"
#include "game/setup/rule_tables_file.h"
#include "game/setup/scenario_start.h"
#include "game/setup/scenario_state.h"
#include "game/view/main_window.h"
#include "game/view/map_view.h"
#include "game/view/strategic_picture.h"
#include "game/world/engine.h"
#include "game/world/hex_geometry.h"
#include "game/world/hex_stacks.h"
#include "game/world/stack_check.h"
#include "game/world/tests/world_fixture.h"
#include "game/world/transports.h"
#include "platform/files/file_numbers.h"
#include "platform/headless/session.h"

namespace game {
namespace {

namespace fs = std::filesystem;
namespace ui = platform::ui;
using namespace testing;

// Everything an act on a unit could change: every unit's record and organic transport,
// and both stacks of every hex.
struct Record {
  basic::Array<int16_t> units, transports, ground, air;
  static Record Take() { return Record{UnitData, UnitTransport, HexGroundUnit, HexAirUnit}; }
  bool operator==(const Record& o) const {
    return units == o.units && transports == o.transports && ground == o.ground && air == o.air;
  }
};

// The fields of a unit that differ between two records, for the failure's text.
std::string Differences(const Record& a, const Record& b) {
  std::string out;
  if (a.units.UBound(1) != b.units.UBound(1)) return "the unit table changed its size";
  for (int u = 1; u <= a.units.UBound(1); ++u)
    for (int f = 0; f <= FieldNumber(UnitField::Last); ++f)
      if (a.units(u, f) != b.units(u, f))
        out += " unit " + std::to_string(u) + " field " + std::to_string(f) + ": " +
               std::to_string(a.units(u, f)) + " -> " + std::to_string(b.units(u, f)) + ";";
  if (!(a.transports == b.transports)) out += " an organic transport record changed;";
  if (!(a.ground == b.ground) || !(a.air == b.air)) out += " a stack changed;";
  return out;
}

using testing::LandHex;

enum class State { Waiting, AboardShip, AboardAircraft };
const char* Name(State s) {
  switch (s) {
    case State::Waiting: return "waiting for its deployment";
    case State::AboardShip: return "aboard a ship";
    default: return "aboard an aircraft";
  }
}

class UnitsNotInPlay : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = SampleInstallFolder();
    if (root_.empty()) GTEST_SKIP() << "the sample installation has not been generated";
    // A window a refused act would open is closed again, and counted.
    s_.OnModal<Upgrade>([this](Upgrade& w) {
      ++windows_;
      w.Unload();
    });
    s_.OnModal<Form13>([this](Form13& w) {
      if (making_) {
        // While the state is made, the boarding's question is answered yes.
        s_.MouseDown(w.Label3, ui::vbLeftButton, 0, 1, 1);
        s_.MouseUp(w.Label3, ui::vbLeftButton, 0, 1, 1);
        return;
      }
      ++windows_;
      w.Unload();
    });
    s_.OnModal<Form10>([this](Form10& w) {
      ++windows_;
      w.Unload();
    });
    s_.OnModal<Form20>([this](Form20& w) {
      ++windows_;
      w.Unload();
    });
  }
  void TearDown() override {
    ForgetWaitingCommands();
    if (DeploymentList().IsLoaded()) CloseDeploymentListQuietly();
    if (MainWindowLoaded()) MainWindow().Unload();
    platform::files::CloseAll();
  }

  // A fresh Border Duel in hot seat at turn 1, Germany to move, every hex seen.
  void NewDuel() {
    ClearMessageBoxHistory();
    ResetOrders();
    GameOver = 0;
    EmailGame = 0;
    ASSERT_TRUE(BasicArrays());
    ASSERT_TRUE(Start_Scenario("duel.scn")) << MessageBoxHistory().back();
    AutoSave = 0;
    NavalTransport = 0;
    for (int s = 1; s <= SideCount; ++s) SideIsAI(s) = 0;
    for (int n = 1; n <= NationCount; ++n) NationAI(n) = 0;
    for (int u = 1; u <= UnitCount; ++u)
      if (UnitData(u, UnitField::EntryTurn) <= TurnNumber && UnitData(u, UnitField::MapPresence) >= 0)
        PutUnitInHex(UnitData(u, UnitField::Col), UnitData(u, UnitField::Row), u);
    CurUnit = 0;
    CurSide = 0;
    MainWindow().Show();
    EndTurn();
    ASSERT_EQ(TurnNumber, 1);
    ASSERT_EQ(CurSide, 1);
    for (int n = 1; n <= NationCount; ++n) Prestige(n) = 1000;
    SeeAll();
  }
  static void SeeAll() { testing::SeeEveryHex(); }
  void ClickHex(int col, int row) {
    int x = 0, y = 0;
    HexToPixel(col, row, x, y);
    s_.MouseDown(MainWindow().Picture1, ui::vbLeftButton, 0,
                 static_cast<float>(x + HexColStep / 2 - ScrollCol * HexColStep),
                 static_cast<float>(y + HexRowStep / 2 - ScrollRow * HexRowStep));
  }
  void Press(int key, int shift = 0) { s_.PressKey(MainWindow(), key, shift); }
  void Button(int index) {
    ButtonStatus();
    s_.MouseDown(MainWindow().Label5(index), ui::vbLeftButton, 0, 5, 5);
    s_.MouseUp(MainWindow().Label5(index), ui::vbLeftButton, 0, 5, 5);
  }
  // A press of the button as if it were lit: the command itself must refuse.
  void ForceButton(int index) {
    ButtonEnabled[index] = -1;
    s_.MouseDown(MainWindow().Label5(index), ui::vbLeftButton, 0, 5, 5);
    s_.MouseUp(MainWindow().Label5(index), ui::vbLeftButton, 0, 5, 5);
  }
  static int UnitOf(int nation, int cls) {
    for (int u = 1; u <= UnitCount; ++u)
      if (UnitData(u, UnitField::Nation) == nation && UnitData(u, UnitField::Class) == cls &&
          UnitInPlay(u) &&
          HexGroundUnit(UnitData(u, UnitField::Col), UnitData(u, UnitField::Row)) == u)
        return u;
    return 0;
  }

  // Puts a German infantry unit into the state and makes it the current unit as the
  // game leaves it there; the unit, 0 when the duel offers none.
  int Make(State state) {
    const int u = UnitOf(1, kClassInfantry);
    if (u == 0) return 0;
    if (state == State::Waiting) {
      // Chosen in the deployment list opened for its side.
      testing::PutWaitingForDeployment(u);
      deploy(1, -1);
      testing::ChooseInDeploymentList(s_, u);
      return CurUnit == u ? u : 0;
    }
    if (state == State::AboardShip) {
      const bool aboard = testing::BoardShipByClicks(
          u, [this](int c, int r) { ClickHex(c, r); }, [this](int b) { Button(b); });
      return aboard && CurUnit == u ? u : 0;
    }
    // Aboard an aircraft, and then chosen again (as the force review or the divisions
    // window choose it); the boarding's question is answered yes.
    making_ = true;
    const bool aboard = testing::BoardAircraft(u);
    making_ = false;
    CurUnit = static_cast<int16_t>(u);
    return aboard ? u : 0;
  }

  platform::headless::Session s_;
  fs::path root_;
  int windows_ = 0;
  bool making_ = false;
};

TEST_F(UnitsNotInPlay, EveryActMeantForAUnitOnTheMapLeavesItAsItWas) {
  // An empty land hex of the other side, far from anything the unit may be placed on.
  const auto enemyHex = [](int& col, int& row) {
    for (int c = MapMaxCol; c >= 0; --c)
      for (int r = 0; r <= MapMaxRow; ++r)
        if (LandHex(c, r) && HexGroundUnit(c, r) == 0 && HexOwner(c, r, 0) == 2) {
          col = c;
          row = r;
          return true;
        }
    return false;
  };
  struct Act {
    const char* name;
    std::function<void(int)> run;
  };
  const Act acts[] = {
      {"M", [&](int) { Press('M'); }},
      {"T (the computer's chain)", [&](int) { Press('T'); }},
      {"F", [&](int) { Press('F'); }},
      {"Shift+C",
       [&](int) {
         NewsKind = 12;
         Press('C', 1);
       }},
      {"X (the supply phase)", [&](int) { Press('X'); }},
      {"the mount button", [&](int) { ForceButton(2); }},
      {"the embark button", [&](int) { ForceButton(3); }},
      {"the upgrade button", [&](int) { ForceButton(4); }},
      {"the disband button", [&](int) { ForceButton(7); }},
      {"the rename button", [&](int) { ForceButton(8); }},
      {"the elite replacements button", [&](int) { ForceButton(9); }},
      {"the supply button", [&](int) { ForceButton(10); }},
      {"the replacements button", [&](int) { ForceButton(11); }},
      {"the hold button", [&](int) { ForceButton(30); }},
      {"the rail button", [&](int) { ForceButton(31); }},
      {"Go To and its click",
       [&](int) {
         ForceButton(29);
         int c = -1, r = -1;
         if (enemyHex(c, r)) ClickHex(c, r);
       }},
      {"a move click on an empty hex",
       [&](int) {
         int c = -1, r = -1;
         if (enemyHex(c, r)) ClickHex(c, r);
       }},
      {"the upgrade command",
       [&](int u) {
         // A waiting unit is re-equipped from the deployment list open for its side (the
         // window opens, and is cancelled here); a unit aboard is not.
         const int opened = windows_;
         UpgradeUnit();
         if (UnitWaitsForDeployment(u)) EXPECT_EQ(windows_, opened + 1);
         windows_ = opened;
       }},
      {"replacements, disband and the rest as commands", [&](int) {
         Replacements();
         EReplacements();
         ConfirmDisband();
         RenameUnit();
         AutoMoveSelected();
         EmbarkDisembark();
       }},
      {"the engineers' works",
       [&](int) {
         Build(kBuildBridge);
         Build(kBuildMines);
         Build(kBuildObstacle);
         BuildAirfield();
         RepairDamage();
         BlowUpBridges();
       }},
      {"the engineers' menu",
       [&](int) {
         for (int k = 1; k <= 5; ++k) {
           DialogMode = kMenuEngineer;
           ShowForm20(false);
           Form20& m = UnitMenuWindow();
           ui::Label* labels[] = {&m.Label1, &m.Label2, &m.Label3, &m.Label4, &m.Label5};
           s_.Click(*labels[k - 1]);
           int c = -1, r = -1;
           if (k == 4 && enemyHex(c, r)) ClickHex(c, r);  // the rail link's direction
         }
       }},
      {"the selection's preparation", [&](int) { PickUpStuff(); }},
      {"a move click with the unit chosen outside the list",
       [&](int u) {
         // The deployment list closed as a change of side closes it, and the unit chosen
         // again (as the force review or the divisions window choose a unit).
         CloseDeploymentListQuietly();
         CurUnit = static_cast<int16_t>(u);
         int c = -1, r = -1;
         if (enemyHex(c, r)) ClickHex(c, r);
         CurUnit = static_cast<int16_t>(u);
         const int near = UnitData(u, UnitField::Col) + 1;
         if (OnMap(near, UnitData(u, UnitField::Row)) && LandHex(near, UnitData(u, UnitField::Row)))
           ClickHex(near, UnitData(u, UnitField::Row));
       }},
  };
  int played = 0;
  for (State state : {State::Waiting, State::AboardShip, State::AboardAircraft})
    for (const Act& act : acts) {
      SCOPED_TRACE(std::string(Name(state)) + ", " + act.name);
      NewDuel();
      if (HasFatalFailure()) return;
      const int u = Make(state);
      ASSERT_GT(u, 0) << "the duel made no unit " << Name(state);
      ClearMessageBoxHistory();
      windows_ = 0;
      SeeAll();
      ButtonStatus();
      for (int b : {2, 3, 4, 7, 8, 9, 10, 11, 31})
        EXPECT_EQ(ButtonEnabled[b], 0) << "button " << b << " is lit for the unit";
      const Record before = Record::Take();
      const int carrier = UnitData(u, UnitField::CarriedBy);
      act.run(u);
      const Record after = Record::Take();
      if (std::string(act.name).rfind("X", 0) == 0) {
        // The side's supply phase sets every unit's supply state, this one's with them:
        // nothing else of it may change.
        for (int f = 0; f <= FieldNumber(UnitField::Last); ++f) {
          if (f == FieldNumber(UnitField::SupplyState)) continue;
          EXPECT_EQ(after.units(u, f), before.units(u, f)) << "field " << f;
        }
        EXPECT_TRUE(after.ground == before.ground && after.air == before.air);
      } else {
        EXPECT_TRUE(after == before) << Differences(before, after);
      }
      EXPECT_EQ(windows_, 0) << "a window opened for the unit";
      EXPECT_FALSE(UnitInPlay(u));
      if (state == State::Waiting) {
        EXPECT_TRUE(UnitWaitsForDeployment(u));
      } else {
        EXPECT_TRUE(UnitAboard(u));
        EXPECT_EQ(UnitData(u, UnitField::CarriedBy), carrier);
        EXPECT_EQ(UnitData(carrier, UnitField::Passenger), u);
      }
      EXPECT_TRUE(FindStackFaults().empty()) << DescribeStackFaults(FindStackFaults());
      ++played;
    }
  EXPECT_EQ(played, 3 * static_cast<int>(std::size(acts)));
}

// N, Space and B pick only units in play: never a unit waiting for its deployment or one
// aboard a transport, whichever unit is current and whichever filter holds.
TEST_F(UnitsNotInPlay, PicksByNSpaceAndBReachOnlyUnitsInPlay) {
  for (State state : {State::Waiting, State::AboardShip, State::AboardAircraft}) {
    SCOPED_TRACE(Name(state));
    NewDuel();
    if (HasFatalFailure()) return;
    const int u = Make(state);
    ASSERT_GT(u, 0);
    if (DeploymentList().IsLoaded()) DeploymentList().Unload();
    for (int filter : {kFilterDefault, kFilterCoreUnits, kFilterGroundUnits, kFilterNotFired}) {
      StrategicDisplay = static_cast<int16_t>(filter);
      for (int key : {static_cast<int>('N'), static_cast<int>(ui::vbKeySpace), static_cast<int>('B')})
        for (int k = 0; k <= UnitCount; ++k) {
          Press(key);
          EXPECT_NE(CurUnit, u) << "filter " << filter << ", key " << key;
          if (CurUnit == u) break;
          EXPECT_TRUE(CurUnit == 0 || UnitInPlay(CurUnit)) << "unit " << CurUnit;
          ClearMessageBoxHistory();
        }
    }
    StrategicDisplay = kFilterDefault;
    EXPECT_FALSE(UnitInPlay(u));
    EXPECT_EQ(UnitData(u, UnitField::Orders) == kOrdersDone, false) << "the unit took orders";
  }
}

}  // namespace
}  // namespace game
