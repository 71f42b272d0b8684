// A game opened from the title screen after another game, or after anything else
// the program did in the same run, plays as the same game opened first.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/combat/combat_records.h"
#include "game/commands/turn_sequence.h"
#include "game/opponent/computer_state.h"
#include "game/opponent/move_executor.h"
#include "game/opponent/whole_game_tests/whole_game_fixture.h"
#include "game/setup/ai_options_window.h"
#include "game/setup/saved_game_loading.h"
#include "game/setup/game_end.h"
#include "game/setup/scenario_state.h"
#include "game/setup/title_window.h"
#include "game/view/main_window.h"
#include "game/world/game_state.h"
#include "game/world/map_state.h"
#include "game/world/movement_globals.h"
#include "game/world/nation_state.h"
#include "game/world/platform_services.h"
#include "game/world/rule_tables.h"
#include "game/world/spotting.h"
#include "game/world/tests/world_fixture.h"
#include "game/world/unit_state.h"
#include "platform/basic/random.h"
#include "platform/files/file_numbers.h"
#include "platform/headless/session.h"

namespace game {
namespace {

// What a game is at a moment: the unit table, the map's owners and every nation's money.
std::string Fingerprint() {
  std::string f;
  auto add = [&f](const auto& array) {
    const auto bytes = array.Bytes();
    f.append(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  };
  add(UnitData);
  add(HexOwner);
  add(Prestige);
  f += std::to_string(TurnNumber) + "/" + std::to_string(UnitCount);
  return f;
}

// What an earlier game leaves behind: the computer's transport rule of its last division
// build-up, its last purchase rule, its stance and the unit that last blocked its move,
// which carry over from one computer turn to the next; the records of its fights (per
// nation the last air attacker and the last unit to give support fire, the human
// stacked air strike, the outcome of the last attack) and the spotting stamp of its
// last move, which name units and moves of that game. The computer buys, moves and
// attacks by them, so a game opened after it would play otherwise than the same game
// opened first.
void LeaveKeptValues() {
  for (int n = 0; n <= NationCount; ++n) {
    LastAirAttackerOf(n) = static_cast<int16_t>(1 + n);
    LastSupportUnitOf(n) = static_cast<int16_t>(2 + n);
  }
  StackedAirStrikeSeen = 1;
  TransportChoice = -1;
  MoveBlockingUnit = 5;
  PurchaseMode = kPurchaseBestValue;
  AIStance = kStanceAttack;
  AIDelay = 200;
  SpotStamp = 17;
  // The computer's last cost map: its mode (a map prepared for the executor to follow)
  // and the target it was laid toward, whose distances the next map would reuse.
  MoveCostMapMode = 4;
  CostMapTargetCol = 7;
  CostMapTargetRow = 3;
}

// Every value above as a fresh program starts it.
void ExpectKeptValuesFresh() {
  for (int n = 0; n <= NationCount; ++n) {
    EXPECT_EQ(LastAirAttackerOf(n), 0) << "nation " << n;
    EXPECT_EQ(LastSupportUnitOf(n), 0) << "nation " << n;
  }
  EXPECT_EQ(StackedAirStrikeSeen, 0);
  EXPECT_EQ(TransportChoice, 0);
  EXPECT_EQ(MoveBlockingUnit, 0);
  EXPECT_EQ(PurchaseMode, kPurchaseCheapest);
  EXPECT_EQ(AIStance, kStanceNormal);
  EXPECT_EQ(AIDelay, 0);
  EXPECT_EQ(SpotStamp, 0);
  EXPECT_EQ(MoveCostMapMode, 0);
  EXPECT_EQ(CostMapTargetCol, -1);
  EXPECT_EQ(CostMapTargetRow, -1);
}

class SecondGame : public testing::WholeGameFixture {
 protected:
  SecondGame() : WholeGameFixture(20261214u) {}

  // Opens the scenario from the title screen with every side given to the computer
  // and plays it for maxTurns turns; gives the fingerprint at the start of each turn.
  std::vector<std::string> Play(const std::string& scenario, int maxTurns) {
    std::vector<std::string> prints;
    maxTurns_ = maxTurns;
    atNewTurn_ = [&] { prints.push_back(Fingerprint()); };
    GameOver = 0;
    if (!OpenFromTitle(scenario + ".scn", Players::Computer)) {
      std::string shown;
      for (const auto& m : MessageBoxHistory()) shown += "\n  " + m;
      ADD_FAILURE() << scenario << " did not open:" << shown;
      return prints;
    }
    prints.push_back(Fingerprint());
    EndTurn();
    prints.push_back(Fingerprint());
    MainWindow().Unload();
    return prints;
  }
};

TEST_F(SecondGame, OpensAfterTheRuleTablesWereChangedAndPlaysAsTheFirstGame) {
  // Three turns of the duel, every side the computer's, fingerprinted at each turn.
  const std::vector<std::string> first = Play("duel", 3);
  ASSERT_GE(first.size(), 3u);
  // Whatever changed the installation's tables in between (here: every move mode
  // without fuel, no terrain combat modifiers), the next game opened from the title
  // screen reads them anew.
  MoveModeUsesFuel.Redim(basic::Dim(0, 9));
  CombatModTable.Redim(basic::Dim(0, 0), basic::Dim(0, 0));
  const std::vector<std::string> second = Play("duel", 3);
  ASSERT_EQ(second.size(), first.size());
  for (std::size_t i = 0; i < first.size(); ++i) EXPECT_TRUE(second[i] == first[i]) << "fingerprint " << i << " differs";
}

TEST_F(SecondGame, OpensWithoutWhatTheComputerAndCombatKeptFromTheGameBefore) {
  const std::vector<std::string> first = Play("duel", 1);
  ASSERT_FALSE(first.empty());
  LeaveKeptValues();
  opening_ = true;
  GameOver = 0;
  ListMode = "scn";
  SelectedFile = "duel.scn";
  TitleScreen().Label8_Click();
  ASSERT_TRUE(MainWindowLoaded());
  ExpectKeptValuesFresh();
}

TEST_F(SecondGame, ASavedGameOpensWithoutWhatTheComputerAndCombatKeptFromTheGameBefore) {
  // A save of the duel's opening, then another game that leaves its values behind.
  opening_ = true;
  GameOver = 0;
  ListMode = "scn";
  SelectedFile = "duel.scn";
  TitleScreen().Label8_Click();
  ASSERT_TRUE(MainWindowLoaded());
  ASSERT_TRUE(Save_Game("\\sav\\kept.sav"));
  MainWindow().Unload();
  ASSERT_FALSE(Play("duel", 1).empty());
  LeaveKeptValues();
  // The save holds none of them: it opens with them as a fresh program has them.
  GameOver = 0;
  ListMode = "sav";
  SelectedFile = "kept.sav";
  TitleScreen().Label8_Click();
  ASSERT_TRUE(MainWindowLoaded());
  ExpectKeptValuesFresh();
}

}  // namespace
}  // namespace game
