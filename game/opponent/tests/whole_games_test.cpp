// Whole games of the sample installation played by the computer alone, opened from the
// title screen as a person opens them: every side handed to the computer in the AI
// options window, then left to run. The AI options window that a game without people
// shows at each new turn is where these tests look in: each turn's end is checked there
// (the unit check found nothing to mend), and saves are made, loaded back and compared.
// Each game reports what happened in it: units bought, losses in battle, hexes
// captured and the result of each side.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "game/combat/combat_records.h"
#include "game/commands/question_window.h"
#include "game/commands/turn_sequence.h"
#include "game/screens/unit_position_check.h"
#include "game/setup/ai_options_window.h"
#include "game/setup/game_end.h"
#include "game/setup/saved_game_loading.h"
#include "game/setup/scenario_state.h"
#include "game/setup/title_window.h"
#include "game/view/main_window.h"
#include "game/world/game_state.h"
#include "game/world/nation_state.h"
#include "game/world/objective_fields.h"
#include "game/world/platform_services.h"
#include "game/world/tests/world_fixture.h"
#include "game/world/unit_state.h"
#include "platform/basic/random.h"
#include "platform/files/file_numbers.h"
#include "platform/files/install_folder.h"
#include "platform/files/paths.h"
#include "platform/headless/session.h"

namespace game {
namespace {

namespace fs = std::filesystem;

struct GameReport {
  int turns = 0;
  int unitsAtStart = 0, unitsAtEnd = 0;
  long strengthLost = 0, unitsDestroyed = 0;
  int captures = 0;
  int unitCheckFindings = 0;
  std::vector<std::string> results;  // "<side>: <result>" of each side in play
  std::vector<std::string> errors;   // message boxes the game showed

  int UnitsBought() const { return unitsAtEnd - unitsAtStart; }
};

std::ostream& operator<<(std::ostream& os, const GameReport& r) {
  os << r.turns << " turns, units " << r.unitsAtStart << " -> " << r.unitsAtEnd << ", strength lost in battle "
     << r.strengthLost << ", units destroyed " << r.unitsDestroyed << ", hexes captured " << r.captures
     << ", unit-check findings " << r.unitCheckFindings << "; results:";
  for (const auto& s : r.results) os << " [" << s << "]";
  for (const auto& e : r.errors) os << "\n  message: " << e;
  if (r.unitCheckFindings > 0)
    for (const auto& f : FirstUnitCheckFindingsInRun()) os << "\n  unit check (first of the run): " << f;
  return os;
}

int CountLinesWith(const fs::path& path, const std::string& text) {
  std::ifstream in(path, std::ios::binary);
  std::string line;
  int n = 0;
  while (std::getline(in, line)) n += line.find(text) != std::string::npos;
  return n;
}

// The sample's scenarios in a scratch installation of this test.
class WholeGames : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = testing::SampleInstallFolder();
    if (root_.empty()) GTEST_SKIP() << "the sample installation has not been generated";
    ClearMessageBoxHistory();
    GameOver = 0;
    EmailGame = 0;
    platform::basic::SetSeedSource([] { return 20261214u; });
    // The AI options window: at the opening every side goes to the computer; at each
    // new turn the test looks in, and ends the game after the turns it wants.
    session_.OnModal<Form2>([this](Form2& f) {
      if (opening_) {
        for (int i = firstSidePlayedByAPerson_ ? 1 : 0; i < f.List1.ListCount(); ++i) {
          session_.Select(f.List1, i);
          session_.Click(f.Label2(1));
        }
        opening_ = false;
      } else {
        if (atNewTurn_) atNewTurn_();
        if (TurnNumber >= maxTurns_) ScenarioTurns = TurnNumber;
      }
      session_.Click(f.Label4);
    });
  }
  void TearDown() override {
    platform::basic::SetSeedSource({});
    if (MainWindowLoaded()) MainWindow().Unload();
    platform::files::CloseAll();
  }

  // Opens the scenario from the title screen with every side given to the computer,
  // then starts it as the first move over the map does and lets it run. atNewTurn runs
  // at each new turn, where the game shows the AI options; maxTurns ends the game early.
  GameReport Play(const std::string& scenario, int maxTurns, const std::function<void()>& atNewTurn = {}) {
    GameReport report;
    opening_ = true;
    maxTurns_ = maxTurns;
    atNewTurn_ = atNewTurn;
    const int findingsBefore = UnitCheckFindingsInRun();
    const std::size_t shownBefore = MessageWindowHistory().size();
    ListMode = "scn";
    SelectedFile = scenario + ".scn";
    TitleScreen().Label8_Click();
    EXPECT_TRUE(MainWindowLoaded()) << scenario;
    if (!MainWindowLoaded()) return report;
    HistoryLogPath = "whole";
    report.unitsAtStart = UnitCount;
    EndTurn();
    report.turns = TurnNumber - 1;
    report.unitsAtEnd = UnitCount;
    for (int n = LossTable.LBound(1); n <= LossTable.UBound(1); ++n)
      for (int c = LossTable.LBound(2); c <= LossTable.UBound(2); ++c) {
        report.strengthLost += LossTable(n, c);
        report.unitsDestroyed += DestroyedUnitsTable(n, c);
      }
    report.captures = CountLinesWith(root_ / "history" / "whole.log", " captures hex (");
    report.unitCheckFindings = UnitCheckFindingsInRun() - findingsBefore;
    const auto& shown = MessageWindowHistory();
    for (std::size_t i = shownBefore; i < shown.size(); ++i)
      if (const std::string& m = shown[i];
          m.find(": Major victory") != std::string::npos || m.find(": Minor Victory") != std::string::npos ||
          m.find(": Loss") != std::string::npos)
        report.results.push_back(m);
    report.errors = MessageBoxHistory();
    return report;
  }

  platform::headless::Session session_;
  fs::path root_;
  bool opening_ = true;
  bool firstSidePlayedByAPerson_ = false;
  int maxTurns_ = 0;
  std::function<void()> atNewTurn_;
};

struct Case {
  const char* scenario;
  int maxTurns;
  // Whether the sides can reach an enemy hex within the scenario's turns: the duel's and
  // the northern front's armies face each other over a river and a line of forts held
  // by divisions that close up on their guns, so their games are fought but not moved.
  bool frontMoves;
};

class AllComputerGame : public WholeGames, public ::testing::WithParamInterface<Case> {};

TEST_P(AllComputerGame, RunsToItsEndWithPurchasesBattlesCapturesAndAWinner) {
  const Case c = GetParam();
  const GameReport r = Play(c.scenario, c.maxTurns);
  std::printf("[ game     ] %s: ", c.scenario);
  std::ostringstream text;
  text << r;
  std::printf("%s\n", text.str().c_str());
  EXPECT_EQ(GameOver, -1) << r;
  EXPECT_GE(r.turns, 1) << r;
  EXPECT_TRUE(r.errors.empty()) << r;
  EXPECT_EQ(r.unitCheckFindings, 0) << r;
  EXPECT_GT(r.UnitsBought(), 0) << r;
  EXPECT_GT(r.strengthLost, 0) << r;
  if (c.frontMoves) EXPECT_GT(r.captures, 0) << r;
  EXPECT_FALSE(r.results.empty()) << r;
}

INSTANTIATE_TEST_SUITE_P(Sample, AllComputerGame,
                         ::testing::Values(Case{"duel", 50, false}, Case{"northern", 50, false}, Case{"world", 50, true}),
                         [](const auto& info) { return std::string(info.param.scenario); });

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
  f += std::to_string(TurnNumber) + "/" + std::to_string(CurSide);
  return f;
}

std::string FileBytes(const std::string& path) {
  std::ifstream in(platform::files::Resolve(path), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST_F(WholeGames, SavesMidGameLoadBackWholeAndTheGamePlaysOnAsIfNeverSaved) {
  // Game A saves at turns 1, 5 and 9 of the duel, loads each save
  // back, saves again and reseeds; game B only reseeds at the same moments.
  const std::vector<int> saveTurns = {1, 5, 9};
  std::string afterA, afterB;
  std::vector<std::string> problems;
  Play("duel", 10, [&] {
    if (TurnNumber == 10) afterA = Fingerprint();
    for (int t : saveTurns) {
      if (TurnNumber != t) continue;
      const std::string first = "\\sav\\mid" + std::to_string(t) + ".sav", again = "\\sav\\again.sav";
      if (!Save_Game(first)) problems.push_back("save at turn " + std::to_string(t));
      if (!LoadSavedGame(first)) problems.push_back("load at turn " + std::to_string(t));
      if (!Save_Game(again)) problems.push_back("second save at turn " + std::to_string(t));
      if (FileBytes(first) != FileBytes(again)) problems.push_back("save of turn " + std::to_string(t) + " differs");
      platform::basic::Randomize(1000u + static_cast<uint32_t>(t));
    }
  });
  ASSERT_TRUE(problems.empty()) << problems.front();
  GameOver = 0;
  Play("duel", 10, [&] {
    if (TurnNumber == 10) afterB = Fingerprint();
    for (int t : saveTurns)
      if (TurnNumber == t) platform::basic::Randomize(1000u + static_cast<uint32_t>(t));
  });
  ASSERT_FALSE(afterA.empty());
  EXPECT_TRUE(afterA == afterB) << "the game continued from a loaded save plays differently";
}

TEST_F(WholeGames, TheComputerTakesObjectivesFromASideThatOnlyEndsItsTurn) {
  // The first side stays with a person who only ends the turn; the others are the
  // computer's.
  firstSidePlayedByAPerson_ = true;
  opening_ = true;
  maxTurns_ = 1000;
  ListMode = "scn";
  SelectedFile = "duel.scn";
  TitleScreen().Label8_Click();
  ASSERT_TRUE(MainWindowLoaded());
  ASSERT_FALSE(SideIsComputer(1));
  // The duel as a longer scenario: ten turns are too few to cross the river.
  ScenarioTurns = 30;
  std::vector<int> heldAtStart;
  for (int k = 1; k <= ObjectiveCount; ++k)
    if (Objectives(k, ObjectiveField::OwnerSide) == 1) heldAtStart.push_back(k);
  ASSERT_FALSE(heldAtStart.empty());
  int ends = 0;
  for (; GameOver == 0 && ends < 4 * (ScenarioTurns + 1); ++ends) EndTurn();
  EXPECT_EQ(GameOver, -1);
  int taken = 0;
  for (int k : heldAtStart) taken += Objectives(k, ObjectiveField::OwnerSide) != 1;
  EXPECT_GT(taken, 0) << "of " << heldAtStart.size() << " objectives of the passive side";
  std::printf("[ game     ] duel against a passive side: %d of %zu objectives taken in %d turns\n", taken,
              heldAtStart.size(), TurnNumber - 1);
}

}  // namespace
}  // namespace game
