// Whole games of the sample installation played by the computer alone, opened from the
// title screen as a person opens them: every side handed to the computer in the AI
// options window, then left to run. The AI options window that a game without people
// shows at each new turn is where these tests look in: each turn's end is checked there
// (the unit check found nothing to mend), and saves are made, loaded back and compared.
// Every attack of every game is checked as it begins (AttackWatch): both units on the
// map in play, at war, the attacker of the side to move, the defender within reach.
// Every purchase is watched from outside (PurchaseWatch): the buyer's funds before and
// after against the price list, and the unit each placement puts on the map, paid as its
// size says, on a hex its own move table takes. Every move of the move executor is
// watched (MovePointsWatch): no unit's moves of a turn, the computer's or a person's
// standing orders, take more than its move points. Every unit's strength is watched
// (StrengthWatch) after every step of the computer's turns, every move, at every attack
// and at every new turn: no unit holds more strength than its maximum allows.
// Each game reports what happened in it: units bought, losses in battle, hexes
// captured and the result of each side.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "game/combat/attack.h"
#include "game/combat/combat_records.h"
#include "game/combat/tests/attack_watch.h"
#include "game/commands/command_services.h"
#include "game/commands/main_window_services.h"
#include "game/commands/map_clicks.h"
#include "game/commands/orders.h"
#include "game/commands/question_window.h"
#include "game/commands/turn_sequence.h"
#include "game/opponent/opponent.h"
#include "game/opponent/tests/move_points_watch.h"
#include "game/opponent/tests/strength_watch.h"
#include "game/opponent/whole_game_tests/whole_game_fixture.h"
#include "game/screens/unit_position_check.h"
#include "game/setup/ai_options_window.h"
#include "game/setup/game_end.h"
#include "game/setup/saved_game_loading.h"
#include "game/setup/scenario_state.h"
#include "game/setup/title_window.h"
#include "game/view/main_window.h"
#include "game/view/map_view.h"
#include "game/view/world_view.h"
#include "game/world/airfields.h"
#include "game/world/error_log.h"
#include "game/world/equipment_fields.h"
#include "game/world/game_state.h"
#include "game/world/hex_geometry.h"
#include "game/world/map_state.h"
#include "game/world/nation_state.h"
#include "game/world/objective_fields.h"
#include "game/world/options_state.h"
#include "game/world/platform_services.h"
#include "game/world/stack_check.h"
#include "game/world/tests/purchase_watch.h"
#include "game/world/tests/world_fixture.h"
#include "game/world/unit_state.h"
#include "game/world/world_sectors.h"
#include "platform/basic/random.h"
#include "platform/files/file_numbers.h"
#include "platform/files/install_folder.h"
#include "platform/files/paths.h"
#include "platform/headless/session.h"
#include "platform/ui/dispatch.h"

namespace game {
namespace {

namespace fs = std::filesystem;

struct GameReport {
  int turns = 0;
  int unitsAtStart = 0, unitsAtEnd = 0;
  long strengthLost = 0, unitsDestroyed = 0;
  int captures = 0;
  int unitCheckFindings = 0;
  int attacks = 0;
  std::vector<std::string> results;  // "<side>: <result>" of each side in play
  std::vector<std::string> errors;   // message boxes the game showed

  int UnitsBought() const { return unitsAtEnd - unitsAtStart; }
};

std::ostream& operator<<(std::ostream& os, const GameReport& r) {
  os << r.turns << " turns, units " << r.unitsAtStart << " -> " << r.unitsAtEnd << ", strength lost in battle "
     << r.strengthLost << ", units destroyed " << r.unitsDestroyed << ", hexes captured " << r.captures
     << ", attacks " << r.attacks << ", unit-check findings " << r.unitCheckFindings << "; results:";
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
class WholeGames : public testing::WholeGameFixture {
 protected:
  WholeGames() : WholeGameFixture(20261214u) { players_ = Players::Computer; }
  void TearDown() override {
    EXPECT_EQ(attackWatch_.faultCount(), 0) << attackWatch_.Describe();
    EXPECT_EQ(purchaseWatch_.faultCount(), 0) << purchaseWatch_.Describe();
    EXPECT_EQ(movePointsWatch_.faultCount(), 0) << movePointsWatch_.Describe();
    EXPECT_EQ(strengthWatch_.faultCount(), 0) << strengthWatch_.Describe();
    WholeGameFixture::TearDown();
  }

  // Opens the scenario from the title screen with every side given to the computer,
  // then starts it as the first move over the map does and lets it run. atNewTurn runs
  // at each new turn, where the game shows the AI options; maxTurns ends the game early.
  // combatSystem, when not negative, is the combat option the game is played under.
  GameReport Play(const std::string& scenario, int maxTurns, const std::function<void()>& atNewTurn = {},
                  int combatSystem = -1) {
    GameReport report;
    opening_ = true;
    maxTurns_ = maxTurns;
    atNewTurn_ = [this, atNewTurn] {
      strengthWatch_.Look("at the new turn");
      if (atNewTurn) atNewTurn();
    };
    const int findingsBefore = UnitCheckFindingsInRun();
    const int attacksBefore = attackWatch_.attacks();
    const std::size_t shownBefore = MessageWindowHistory().size();
    ListMode = "scn";
    SelectedFile = scenario + ".scn";
    TitleScreen().Label8_Click();
    EXPECT_TRUE(MainWindowLoaded()) << scenario;
    if (!MainWindowLoaded()) return report;
    if (combatSystem >= 0) CombatSystem = static_cast<int16_t>(combatSystem);
    HistoryLogPath = "whole";
    report.unitsAtStart = UnitCount;
    EndTurn();
    strengthWatch_.Look("at the game's end");
    report.turns = TurnNumber - 1;
    report.unitsAtEnd = UnitCount;
    for (int n = LossTable.LBound(1); n <= LossTable.UBound(1); ++n)
      for (int c = LossTable.LBound(2); c <= LossTable.UBound(2); ++c) {
        report.strengthLost += LossTable(n, c);
        report.unitsDestroyed += DestroyedUnitsTable(n, c);
      }
    report.captures = CountLinesWith(root_ / "history" / "whole.log", " captures hex (");
    report.unitCheckFindings = UnitCheckFindingsInRun() - findingsBefore;
    report.attacks = attackWatch_.attacks() - attacksBefore;
    const auto& shown = MessageWindowHistory();
    for (std::size_t i = shownBefore; i < shown.size(); ++i)
      if (const std::string& m = shown[i];
          m.find(": Major victory") != std::string::npos || m.find(": Minor Victory") != std::string::npos ||
          m.find(": Loss") != std::string::npos)
        report.results.push_back(m);
    report.errors = MessageBoxHistory();
    return report;
  }

  testing::AttackWatch attackWatch_;
  testing::PurchaseWatch purchaseWatch_;
  testing::MovePointsWatch movePointsWatch_;
  // Set up after the watches above: it chains itself after their hooks.
  testing::StrengthWatch strengthWatch_;
};

// Prints the game's report after the title the caller printed, and checks what every game must end with:
// over, at least one turn played, no message box and nothing for the unit check to mend.
void ExpectAWholeGame(const GameReport& r) {
  std::ostringstream text;
  text << r;
  std::printf("%s\n", text.str().c_str());
  EXPECT_EQ(GameOver, -1) << r;
  EXPECT_GE(r.turns, 1) << r;
  EXPECT_TRUE(r.errors.empty()) << r;
  EXPECT_EQ(r.unitCheckFindings, 0) << r;
}

struct Case {
  const char* scenario;
  int maxTurns;
  // Whether the sides can reach an enemy hex within the scenario's turns: the duel's and
  // the northern front's armies face each other over a river and a line of forts held
  // by divisions that close up on their guns, so their games are fought but not moved.
  bool frontMoves;
};

// A game of a scenario on another seed, kept short, under the standard combat or under
// Stack Combat (combat option 2).
struct SeedCase {
  const char* scenario;
  int maxTurns;
  uint32_t seed;
  int combatSystem;
};

class AllComputerGame : public WholeGames, public ::testing::WithParamInterface<Case> {};

TEST_P(AllComputerGame, RunsToItsEndWithPurchasesBattlesCapturesAndAWinner) {
  const Case c = GetParam();
  const GameReport r = Play(c.scenario, c.maxTurns);
  std::printf("[ game     ] %s: ", c.scenario);
  ExpectAWholeGame(r);
  EXPECT_GT(r.UnitsBought(), 0) << r;
  // The watches met what they watch: purchases and placements, attacks and moves.
  EXPECT_GT(purchaseWatch_.purchases(), 0) << purchaseWatch_.Describe();
  EXPECT_GT(purchaseWatch_.placements(), 0) << purchaseWatch_.Describe();
  EXPECT_GT(r.attacks, 0) << r;
  EXPECT_GT(movePointsWatch_.moves(), 0) << movePointsWatch_.Describe();
  EXPECT_GT(r.strengthLost, 0) << r;
  if (c.frontMoves) {
    EXPECT_GT(r.captures, 0) << r;
  }
  EXPECT_FALSE(r.results.empty()) << r;
}

INSTANTIATE_TEST_SUITE_P(Sample, AllComputerGame,
                         ::testing::Values(Case{"duel", 50, false}, Case{"northern", 50, false}, Case{"world", 50, true}),
                         [](const auto& info) { return std::string(info.param.scenario); });

class ComputerGameOnAnotherSeed : public WholeGames, public ::testing::WithParamInterface<SeedCase> {};

TEST_P(ComputerGameOnAnotherSeed, FightsWithoutAFaultInTheStacks) {
  const SeedCase c = GetParam();
  platform::basic::SetSeedSource([seed = c.seed] { return seed; });
  const int16_t keptCombatSystem = CombatSystem;
  const GameReport r = Play(c.scenario, c.maxTurns, {}, c.combatSystem);
  EXPECT_EQ(CombatSystem, c.combatSystem) << "the game kept its combat option";
  CombatSystem = keptCombatSystem;
  std::printf("[ game     ] %s, seed %u, combat option %d: ", c.scenario, c.seed, c.combatSystem);
  ExpectAWholeGame(r);
  EXPECT_GT(r.strengthLost, 0) << r;
  EXPECT_GT(r.attacks, 0) << r;
}

INSTANTIATE_TEST_SUITE_P(Sample, ComputerGameOnAnotherSeed,
                         ::testing::Values(SeedCase{"duel", 10, 7u, 0}, SeedCase{"duel", 10, 11u, 2},
                                           SeedCase{"northern", 8, 7u, 0}, SeedCase{"northern", 8, 11u, 2},
                                           SeedCase{"world", 10, 7u, 0}, SeedCase{"world", 10, 11u, 2}),
                         [](const auto& info) {
                           return std::string(info.param.scenario) + "_seed" + std::to_string(info.param.seed) +
                                  (info.param.combatSystem == 2 ? "_StackCombat" : "");
                         });

// A short game of a scenario under rule options that the sample's options file leaves
// at their defaults: rail units that stay on the map instead of rail points, the
// optional naval and air rules, and the computer's production multiplied.
struct OptionsCase {
  const char* scenario;
  int maxTurns;
  uint32_t seed;
  int16_t railMovementRule;
  int16_t navalAirRules;
  float aiSetting;
  uint8_t navalTransport = 1;  // the sample's rule: transports stay on the map
  int16_t supplyRule = 2;      // the sample's rule: the advanced supply rule
};

// The first few units alive with ammunition below nothing, described.
std::vector<std::string> UnitsWithNegativeAmmunition() {
  std::vector<std::string> found;
  for (int u = 1; u <= UnitCount && found.size() < 5; ++u)
    if (UnitData(u, UnitField::Strength) > 0 && UnitData(u, UnitField::Ammo) < 0)
      found.push_back("turn " + std::to_string(TurnNumber) + ": unit " + std::to_string(u) + " of class " +
                      std::to_string(UnitData(u, UnitField::Class)) + " has ammunition " +
                      std::to_string(UnitData(u, UnitField::Ammo)));
  return found;
}

class ComputerGameUnderOtherOptions : public WholeGames, public ::testing::WithParamInterface<OptionsCase> {};

TEST_P(ComputerGameUnderOtherOptions, RunsToItsEndWithStacksAndAmmunitionWhole) {
  const OptionsCase c = GetParam();
  platform::basic::SetSeedSource([seed = c.seed] { return seed; });
  const int16_t keptRail = RailMovementRule, keptNavalAir = NavalAirRules;
  const uint8_t keptTransport = NavalTransport;
  const int16_t keptSupply = SupplyRule;
  const float keptAiSetting = AiSetting;
  std::ostringstream aiSetting;
  aiSetting << c.aiSetting;
  ASSERT_TRUE(testing::SetOptionInFile(root_, "Rail Movement Rule", std::to_string(c.railMovementRule)));
  ASSERT_TRUE(testing::SetOptionInFile(root_, "naval and air rules", std::to_string(c.navalAirRules)));
  ASSERT_TRUE(testing::SetOptionInFile(root_, "AI Setting", aiSetting.str()));
  ASSERT_TRUE(testing::SetOptionInFile(root_, "Naval_Transport", std::to_string(int{c.navalTransport})));
  ASSERT_TRUE(testing::SetOptionInFile(root_, "Supply_Rules", std::to_string(c.supplyRule)));
  std::vector<std::string> ammunition;
  const GameReport r = Play(c.scenario, c.maxTurns, [&] {
    if (ammunition.empty()) ammunition = UnitsWithNegativeAmmunition();
  });
  if (ammunition.empty()) ammunition = UnitsWithNegativeAmmunition();
  EXPECT_EQ(RailMovementRule, c.railMovementRule) << "the game was played under its rail rule";
  EXPECT_EQ(NavalAirRules, c.navalAirRules) << "the game was played under its naval and air rules";
  EXPECT_EQ(AiSetting, c.aiSetting) << "the game was played under its production factor";
  EXPECT_EQ(NavalTransport, c.navalTransport) << "the game was played under its transport rule";
  EXPECT_EQ(SupplyRule, c.supplyRule) << "the game was played under its supply rule";
  NavalTransport = keptTransport;
  SupplyRule = keptSupply;
  RailMovementRule = keptRail;
  NavalAirRules = keptNavalAir;
  AiSetting = keptAiSetting;
  std::printf("[ game     ] %s, seed %u, rail rule %d, naval and air rules %d, transport rule %d, supply rule %d, computer production x%s: ",
              c.scenario, c.seed, c.railMovementRule, c.navalAirRules, int{c.navalTransport}, int{c.supplyRule},
              aiSetting.str().c_str());
  ExpectAWholeGame(r);
  EXPECT_TRUE(ammunition.empty()) << ammunition.front();
}

// The duel on seed 2 sends aircraft over a carrier whose own aircraft are aboard. The
// world on seed 238 under the optional naval and air rules has fighters defend their
// airfields near units outside the loaded window; on seed 5 it is played under the
// standard transport rule.
INSTANTIATE_TEST_SUITE_P(Sample, ComputerGameUnderOtherOptions,
                         ::testing::Values(OptionsCase{"duel", 8, 2u, 1, 1, 2.0f},
                                           OptionsCase{"northern", 6, 7u, 1, 1, 2.0f},
                                           OptionsCase{"world", 8, 7u, 1, 1, 2.0f},
                                           OptionsCase{"world", 18, 238u, 0, 1, 1.0f},
                                           OptionsCase{"world", 8, 5u, 0, 0, 1.0f, 0},
                                           OptionsCase{"duel", 10, 3u, 0, 0, 1.0f, 1, 4},
                                           OptionsCase{"northern", 8, 3u, 0, 1, 1.0f, 1, 4},
                                           OptionsCase{"world", 10, 3u, 0, 0, 1.0f, 1, 3},
                                           OptionsCase{"northern", 8, 5u, 0, 0, 1.0f, 1, 3}),
                         [](const auto& info) {
                           return std::string(info.param.scenario) + "_seed" + std::to_string(info.param.seed) +
                                  (info.param.supplyRule != 2 ? "_supply" + std::to_string(info.param.supplyRule) : "");
                         });

// The Northern Front played by the computer alone under mixes of the options file's
// rules (supply, combat system, weather, replacements, the training penalty, the
// computer's production and experience bonus, the transport rule, production): whatever
// changes a unit's strength, maximum strength or experience, no unit holds more strength
// than it may, after any step of the game (the strength watch of every whole game).
struct MixedRulesCase {
  uint32_t seed;
  int supplyRule, combatSystem, weatherRules, replacementRule, trainingPenalty, prestigeProduction,
      navalTransport;
  const char* aiSetting;
};

class ComputerGameUnderMixedRules : public WholeGames, public ::testing::WithParamInterface<MixedRulesCase> {};

TEST_P(ComputerGameUnderMixedRules, NoUnitEverHoldsMoreStrengthThanItsMaximum) {
  const MixedRulesCase c = GetParam();
  platform::basic::SetSeedSource([seed = c.seed] { return seed; });
  const struct {
    const char* description;
    std::string value;
  } options[] = {
      {"Supply_Rules", std::to_string(c.supplyRule)},
      {"Combat system", std::to_string(c.combatSystem)},
      {"Weather Rules", std::to_string(c.weatherRules)},
      {"Replacement Rule", std::to_string(c.replacementRule)},
      {"New Unit Training", std::to_string(c.trainingPenalty)},
      {"Prestige_Production", std::to_string(c.prestigeProduction)},
      {"Naval_Transport", std::to_string(c.navalTransport)},
      {"AI Setting", c.aiSetting},
  };
  for (const auto& o : options) ASSERT_TRUE(testing::SetOptionInFile(root_, o.description, o.value)) << o.description;
  // The rules the game reads from the file are given back for the tests after this one.
  const auto kept = std::make_tuple(SupplyRule, CombatSystem, WeatherRules, ReplacementRule, TrainingPenalty,
                                    PrestigeProduction, NavalTransport, AiSetting, AiExperienceBonus);
  const GameReport r = Play("northern", 8);
  const int16_t playedSupply = SupplyRule, playedReplacements = ReplacementRule;
  const uint8_t playedTransport = NavalTransport;
  std::tie(SupplyRule, CombatSystem, WeatherRules, ReplacementRule, TrainingPenalty, PrestigeProduction,
           NavalTransport, AiSetting, AiExperienceBonus) = kept;
  std::printf("[ game     ] northern, seed %u, supply %d, combat %d, weather %d, replacements %d, training %d, "
              "production %d, transport %d, computer x%s: ",
              c.seed, c.supplyRule, c.combatSystem, c.weatherRules, c.replacementRule, c.trainingPenalty,
              c.prestigeProduction, c.navalTransport, c.aiSetting);
  ExpectAWholeGame(r);
  EXPECT_EQ(playedSupply, c.supplyRule) << "the game was played under the options file's rules";
  EXPECT_EQ(playedReplacements, c.replacementRule);
  EXPECT_EQ(playedTransport, c.navalTransport);
  // The watch looked at every step: the computer's steps, moves and attacks.
  EXPECT_GT(strengthWatch_.looks(), 100) << strengthWatch_.Describe();
  EXPECT_GT(r.attacks, 0) << r;
}

INSTANTIATE_TEST_SUITE_P(Sample, ComputerGameUnderMixedRules,
                         ::testing::Values(MixedRulesCase{302, 0, 2, 2, 0, 0, 1, 0, "2"},
                                           MixedRulesCase{303, 4, 1, 2, 1, 0, 0, 0, "2"},
                                           MixedRulesCase{106, 4, 2, 1, 1, 1, 0, 1, "2"},
                                           MixedRulesCase{103, 3, 1, 2, 1, 1, 2, 0, "1"}),
                         [](const auto& info) { return "seed" + std::to_string(info.param.seed); });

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

TEST_F(WholeGames, UnderTheStandardTransportRuleASaveLoadsBackWholeAndTheGamePlaysOn) {
  // The northern front under the standard transport rule, set once the scenario is
  // open: its convoys, sailing and fighting with nobody aboard, are ships of the
  // scenario. The game saved at turn 5 loads back and saves to the same bytes, and the
  // game played on from the load keeps its stacks whole and its ammunition in range.
  opening_ = true;
  maxTurns_ = 10;
  std::vector<std::string> problems;
  int shipsAtSave = -1, shipsAfterLoad = -1;
  const auto liveShips = [] {
    int n = 0;
    for (int u = 1; u <= UnitCount; ++u)
      n += UnitData(u, UnitField::Class) == kClassNavalTransport &&
           UnitData(u, UnitField::Strength) > 0;
    return n;
  };
  atNewTurn_ = [&] {
    const std::string turn = "turn " + std::to_string(TurnNumber);
    if (TurnNumber == 5) {
      const std::string first = "\\sav\\transports5.sav", again = "\\sav\\transports5again.sav";
      shipsAtSave = liveShips();
      if (!Save_Game(first)) problems.push_back("save at " + turn);
      if (!LoadSavedGame(first)) problems.push_back("load at " + turn);
      if (NavalTransport != 0)
        problems.push_back("the load did not keep the standard transport rule");
      shipsAfterLoad = liveShips();
      if (!Save_Game(again)) problems.push_back("second save at " + turn);
      if (FileBytes(first) != FileBytes(again))
        problems.push_back("the save of " + turn + " differs when loaded and saved");
    }
    if (TurnNumber < 5) return;
    const std::string faults = DescribeStackFaults(FindStackFaults());
    if (!faults.empty()) problems.push_back(turn + ":\n" + faults);
    for (int u = 1; u <= UnitCount; ++u)
      if (UnitData(u, UnitField::Ammo) < 0)
        problems.push_back(turn + ": unit " + std::to_string(u) + " has ammunition " +
                           std::to_string(UnitData(u, UnitField::Ammo)));
  };
  const int findingsBefore = UnitCheckFindingsInRun();
  ListMode = "scn";
  SelectedFile = "northern.scn";
  TitleScreen().Label8_Click();
  ASSERT_TRUE(MainWindowLoaded());
  NavalTransport = 0;
  ASSERT_GT(liveShips(), 0) << "the scenario fields no naval transports";
  EndTurn();
  EXPECT_EQ(GameOver, -1);
  EXPECT_GE(TurnNumber, 10);
  EXPECT_GT(shipsAtSave, 0);
  EXPECT_EQ(shipsAfterLoad, shipsAtSave);
  EXPECT_TRUE(problems.empty()) << problems.front();
  EXPECT_TRUE(MessageBoxHistory().empty()) << MessageBoxHistory().front();
  EXPECT_EQ(UnitCheckFindingsInRun() - findingsBefore, 0) << [] {
    std::string text;
    for (const auto& f : FirstUnitCheckFindingsInRun()) text += f + "\n";
    return text;
  }();
}

// An error thrown once inside a computer nation's turn of a duel nobody plays, as a bad
// index would throw it, in a game started as the first mouse move over the map starts
// it (inside the map's handler): the error goes to the error log with its turn and side,
// that nation's turn ends there, the turn's state is given back, and the game plays on
// to its end.
TEST_F(WholeGames, AnErrorInAComputerTurnIsLoggedAndTheGamePlaysOnToItsEnd) {
  opening_ = true;
  maxTurns_ = 6;
  int thrownTurn = 0, thrownSide = 0;
  const auto watch = AttackWatcher;
  AttackWatcher = [&](int a, int d, int kind) {
    watch(a, d, kind);
    if (thrownTurn > 0 || TurnNumber < 3 || AITurnRunning != -1) return;
    thrownTurn = TurnNumber;
    thrownSide = CurSide;
    throw platform::basic::SubscriptOutOfRange();
  };
  ListMode = "scn";
  SelectedFile = "duel.scn";
  TitleScreen().Label8_Click();
  ASSERT_TRUE(MainWindowLoaded());
  RouteHandlerErrorsWhileNobodyPlays();
  platform::ui::Dispatch(&MainWindow(), "Picture1_MouseMove", [] { EndTurn(); });
  platform::ui::SetHandlerErrorReporter({});
  AttackWatcher = watch;

  ASSERT_GT(thrownTurn, 0) << "no attack in a computer turn from turn 3 on";
  std::ifstream log(root_ / "errors.log");
  std::vector<std::string> lines;
  for (std::string line; std::getline(log, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  const std::string expected = "Turn " + std::to_string(thrownTurn) + ", side " +
                               std::to_string(thrownSide) +
                               ": AITurn: " + platform::basic::SubscriptOutOfRange().what();
  EXPECT_EQ(lines, std::vector<std::string>{expected});
  EXPECT_EQ(GameOver, -1) << "the game stopped at turn " << TurnNumber;
  EXPECT_GE(TurnNumber, maxTurns_);
  EXPECT_EQ(AITurnRunning, 0);
  EXPECT_FALSE(MapRedrawsHeld());
  EXPECT_TRUE(MessageBoxHistory().empty()) << MessageBoxHistory().front();
  EXPECT_EQ(DescribeStackFaults(FindStackFaults()), "");
}

// An error thrown inside a pass of the side loop that is no computer nation's turn (the
// end of a side, the supply phase and the turn banner of a side's start, the weather of
// a new turn), in a duel nobody plays: the error goes to the error log named by its
// pass, with its turn and side, the pass ends there, the rules it had set aside are
// given back, and the game plays on to its end, also when the error comes back at every
// side's start.
TEST_F(WholeGames, AnErrorInAnEndOfTurnPassIsLoggedAndTheGamePlaysOnToItsEnd) {
  struct Case {
    const char* caption;  // what the phase caption of the pass shows as it starts, or
                          // null for the turn banner of a side's start
    const char* pass;     // the pass the log names
    bool everyTime = false;  // thrown each time from turn 3 on, not once
  };
  const Case cases[] = {
      {"Final Phase", "FinalPhase"},
      {"Supply Phase: ", "SupplyPhase"},
      {"Weather Phase", "NewTurn"},
      // Anything else of a computer side's start (here the turn banner) ends that side's
      // turn there.
      {nullptr, "EndTurn"},
      {nullptr, "EndTurn", true},
  };
  const Case* armed = nullptr;
  int thrownTurn = 0, thrownSide = 0, thrown = 0;
  session_.Backend().OnRefresh([&](const platform::headless::RefreshRecord& r) {
    if (armed == nullptr || (thrownTurn > 0 && !armed->everyTime) || TurnNumber < 3 || !MainWindowLoaded())
      return;
    // The banner of a side's start follows its supply phase (the supply phase's own
    // status shows the banner before its caption).
    const bool starts = armed->caption == nullptr
                            ? r.control == &MainWindow().Label7 && PhaseCaption().rfind("Supply Phase: ", 0) == 0
                            : r.control == &MainWindow().Label3 && PhaseCaption().rfind(armed->caption, 0) == 0;
    if (!starts) return;
    if (thrownTurn == 0) {
      thrownTurn = TurnNumber;
      thrownSide = CurSide;
    }
    ++thrown;
    throw platform::basic::SubscriptOutOfRange();
  });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption == nullptr ? (c.everyTime ? "the turn banner, every time" : "the turn banner") : c.caption);
    std::error_code ignored;
    fs::remove(root_ / "errors.log", ignored);
    ClearMessageBoxHistory();
    GameOver = 0;
    opening_ = true;
    maxTurns_ = 5;
    thrownTurn = thrownSide = thrown = 0;
    armed = &c;
    ListMode = "scn";
    SelectedFile = "duel.scn";
    TitleScreen().Label8_Click();
    ASSERT_TRUE(MainWindowLoaded());
    const int16_t replacementRule = ReplacementRule;
    RouteHandlerErrorsWhileNobodyPlays();
    platform::ui::Dispatch(&MainWindow(), "Picture1_MouseMove", [] { EndTurn(); });
    platform::ui::SetHandlerErrorReporter({});
    armed = nullptr;

    ASSERT_GT(thrownTurn, 0) << "the pass never ran from turn 3 on";
    std::ifstream log(root_ / "errors.log");
    std::vector<std::string> lines;
    for (std::string line; std::getline(log, line);) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines.push_back(line);
    }
    const std::string error = std::string(c.pass) + ": " + platform::basic::SubscriptOutOfRange().what();
    const std::string expected =
        "Turn " + std::to_string(thrownTurn) + ", side " + std::to_string(thrownSide) + ": " + error;
    if (c.everyTime) {
      EXPECT_GE(thrown, 4) << "an error at each side's start of two turns at least";
      EXPECT_EQ(static_cast<int>(lines.size()), thrown);
      for (const std::string& line : lines) EXPECT_NE(line.find(": " + error), std::string::npos) << line;
    } else {
      EXPECT_EQ(lines, std::vector<std::string>{expected});
    }
    EXPECT_EQ(GameOver, -1) << "the game stopped at turn " << TurnNumber;
    EXPECT_GE(TurnNumber, maxTurns_);
    EXPECT_EQ(AITurnRunning, 0);
    EXPECT_EQ(ReplacementRule, replacementRule);
    EXPECT_FALSE(MapRedrawsHeld());
    EXPECT_TRUE(MessageBoxHistory().empty()) << MessageBoxHistory().front();
    EXPECT_EQ(DescribeStackFaults(FindStackFaults()), "");
    MainWindow().Unload();
  }
}

TEST_F(WholeGames, TheComputerTakesObjectivesFromASideThatOnlyEndsItsTurn) {
  // The first side stays with a person who only ends the turn; the others are the
  // computer's.
  players_ = Players::FirstSideAPerson;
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

// Clicks the middle of a hex of the main map, as a person does.
void ClickHex(int col, int row) {
  int x = 0, y = 0;
  HexToPixel(col, row, x, y);
  MainWindow().Picture1_MouseDown(platform::ui::vbLeftButton, 0,
                                  static_cast<float>(x + HexColStep / 2 - ScrollCol * HexColStep),
                                  static_cast<float>(y + HexRowStep / 2 - ScrollRow * HexRowStep));
}

// Makes the unit the current one, as a press on its counter in the stack panel does.
void Pick(int u) {
  CurNation = UnitData(u, UnitField::Nation);
  AirLayerOn = UnitData(u, UnitField::StackLayer) == kLayerAir ? -1 : 0;
  CurUnit = static_cast<int16_t>(u);
  PickUpStuff();
}

bool OnTheMap(int u) {
  return UnitData(u, UnitField::Strength) > 0 && UnitData(u, UnitField::MapPresence) >= kOnMap &&
         OnMap(UnitData(u, UnitField::Col), UnitData(u, UnitField::Row));
}

// What a person's side did in its turns.
struct PersonPlay {
  int moves = 0, attacks = 0, goTos = 0;
};

// The current unit attacks the first enemy within its reach that a click on its hex
// would attack; true when it attacked.
bool AttackFromWhereItStands(int u, PersonPlay& play) {
  const int col = UnitData(u, UnitField::Col), row = UnitData(u, UnitField::Row);
  const int reach = std::max<int>(1, UnitData(u, UnitField::WeaponRange));
  for (int c = std::max(0, col - reach); c <= std::min<int>(MapMaxCol, col + reach); ++c)
    for (int r = std::max(0, row - reach); r <= std::min<int>(MapMaxRow, row + reach); ++r) {
      int g = 0, a = 0;
      const int code = DeriveClickAction(c, r, g, a);
      if (code != kClickAttackGround && code != kClickAttackAir) continue;
      ClickHex(c, r);
      ++play.attacks;
      return true;
    }
  return false;
}

// The distance from a hex to the nearest enemy of the nation standing on the map, and
// that enemy.
int DistanceToEnemy(int nation, const std::vector<int>& enemies, int col, int row, int* nearest = nullptr) {
  int best = 1 << 20;
  for (int e : enemies)
    if (const int d = HexDistance(col, row, UnitData(e, UnitField::Col), UnitData(e, UnitField::Row));
        IsAtWar(nation, UnitData(e, UnitField::Nation)) && d < best) {
      best = d;
      if (nearest) *nearest = e;
    }
  return best;
}

// The turn of a person's side: its units nearest to the enemy (twenty at most, to
// keep the game short) each attack what they reach, else move by a click to the reachable hex
// nearest to an enemy and attack from there.
// The hex of the selected unit's range, other than its own, that a click there moves it
// to and that lies nearest an enemy, nearer than `within`; false when there is none.
bool HexTowardTheEnemy(int u, const std::vector<int>& enemies, int within, int& bestCol, int& bestRow) {
  const int nation = UnitData(u, UnitField::Nation);
  const int col = UnitData(u, UnitField::Col), row = UnitData(u, UnitField::Row);
  const int reach = std::min<int>(UnitData(u, UnitField::MoveRate), 10);
  int best = within;
  bestCol = bestRow = -1;
  for (int c = std::max(0, col - reach); c <= std::min<int>(MapMaxCol, col + reach); ++c)
    for (int r = std::max(0, row - reach); r <= std::min<int>(MapMaxRow, row + reach); ++r) {
      if (std::as_const(MoveCostMap)(c, r) < 1 || (c == col && r == row)) continue;
      int g = 0, a = 0;
      const int code = DeriveClickAction(c, r, g, a);
      if (code != kClickMoveSurface && code != kClickMoveAir) continue;
      const int d = DistanceToEnemy(nation, enemies, c, r);
      if (d < best) {
        best = d;
        bestCol = c;
        bestRow = r;
      }
    }
  return bestCol >= 0;
}

void PlayPersonTurn(int side, PersonPlay& play) {
  std::vector<int> enemies;
  for (int u = 1; u <= UnitCount; ++u)
    if (OnTheMap(u) && UnitData(u, UnitField::Side) != side) enemies.push_back(u);
  std::vector<std::pair<int, int>> movers;  // (distance to the enemy, unit)
  for (int u = 1; u <= UnitCount; ++u) {
    const int cls = UnitData(u, UnitField::Class);
    if (OnTheMap(u) && UnitData(u, UnitField::Side) == side && UnitData(u, UnitField::MoveRate) > 0 &&
        cls != kClassSupply && cls != kClassFactory && cls != kClassFortification)
      movers.emplace_back(DistanceToEnemy(UnitData(u, UnitField::Nation), enemies, UnitData(u, UnitField::Col),
                                          UnitData(u, UnitField::Row)),
                          u);
  }
  std::sort(movers.begin(), movers.end());
  if (movers.size() > 20) movers.resize(20);
  for (const auto& [distance, u] : movers) {
    if (!OnTheMap(u) || UnitData(u, UnitField::Moved) != 0) continue;
    const int nation = UnitData(u, UnitField::Nation);
    Pick(u);
    if (CurUnit != u) continue;
    if (AttackFromWhereItStands(u, play)) continue;
    int bestCol = -1, bestRow = -1;
    const int here = DistanceToEnemy(nation, enemies, UnitData(u, UnitField::Col), UnitData(u, UnitField::Row));
    if (!HexTowardTheEnemy(u, enemies, here, bestCol, bestRow)) continue;
    Pick(u);
    ClickHex(bestCol, bestRow);
    ++play.moves;
    if (OnTheMap(u) && UnitData(u, UnitField::Fired) == 0) {
      Pick(u);
      if (CurUnit == u) AttackFromWhereItStands(u, play);
    }
    // With points left (a recon unit), a Go To toward the nearest enemy, which the End
    // carries out.
    int target = 0;
    DistanceToEnemy(nation, enemies, UnitData(u, UnitField::Col), UnitData(u, UnitField::Row), &target);
    if (OnTheMap(u) && UnitData(u, UnitField::Moved) == 0 && target > 0) {
      UnitData(u, UnitField::Orders) = kOrdersGoTo;
      UnitData(u, UnitField::DestCol) = UnitData(target, UnitField::Col);
      UnitData(u, UnitField::DestRow) = UnitData(target, UnitField::Row);
      ++play.goTos;
    }
  }
  CurUnit = 0;
}

TEST_F(WholeGames, APersonWhoAdvancesAndAttacksAgainstTheComputerLeavesEveryStackWhole) {
  // The duel's first side is a person's, whose units (armour, infantry, ships and
  // aircraft) move toward the enemy and attack through the map clicks, and those with
  // points left go on by a Go To at the End; the computer plays the other side. The
  // stacks are checked at the end of each side's turn.
  players_ = Players::FirstSideAPerson;
  opening_ = true;
  maxTurns_ = 1000;
  const int findingsBefore = UnitCheckFindingsInRun();
  ListMode = "scn";
  SelectedFile = "duel.scn";
  TitleScreen().Label8_Click();
  ASSERT_TRUE(MainWindowLoaded());
  ASSERT_FALSE(SideIsComputer(1));
  std::vector<std::string> faults;
  auto check = [&](const char* when) {
    const std::string found = DescribeStackFaults(FindStackFaults());
    if (!found.empty() && faults.size() < 10)
      faults.push_back("turn " + std::to_string(TurnNumber) + ", " + when + ":\n" + found);
  };
  PersonPlay play;
  int ends = 0;
  for (; GameOver == 0 && ends < 2 * (ScenarioTurns + 1); ++ends) {
    PlayPersonTurn(CurSide, play);
    StandingOrdersMove();
    check("after the person's side");
    EndTurn();
    check("after the computer's sides");
  }
  EXPECT_EQ(GameOver, -1);
  EXPECT_GT(play.moves, 0);
  EXPECT_GT(play.attacks, 0);
  EXPECT_GT(play.goTos, 0);
  EXPECT_TRUE(faults.empty()) << faults.front();
  EXPECT_EQ(UnitCheckFindingsInRun() - findingsBefore, 0) << [] {
    std::string text;
    for (const auto& f : FirstUnitCheckFindingsInRun()) text += f + "\n";
    return text;
  }();
  std::printf("[ game     ] duel, a person advancing and attacking: %d moves, %d attacks, %d Go To orders in "
              "%d turns\n",
              play.moves, play.attacks, play.goTos, TurnNumber - 1);
}

// The game as a save holds it, with the side's sight and the zones it marks.
std::string WholeGameBytes() {
  if (!Save_Game("\\sav\\undo.sav")) return "no save";
  std::string bytes = FileBytes("\\sav\\undo.sav");
  for (const auto* table : {&SpotMap, &ZOCMap}) {
    const auto b = table->Bytes();
    bytes.append(reinterpret_cast<const char*>(b.data()), b.size());
  }
  return bytes;
}

TEST_F(WholeGames, AnUndoLitAfterAnyMoveGivesBackTheWholeGameExactly) {
  // A person on the duel's first side moves each unit toward the enemy and presses
  // Undo whenever it is lit: the game must be as it was before the move, byte for byte
  // of a save and of the side's sight; the move is then made again. After each move
  // another unit takes supply or replacements where its buttons are lit: the first
  // unit's undo is then no longer lit, and pressing it (the button, and the order
  // itself) leaves the game as it is, byte for byte.
  players_ = Players::FirstSideAPerson;
  opening_ = true;
  maxTurns_ = 8;
  ListMode = "scn";
  SelectedFile = "duel.scn";
  TitleScreen().Label8_Click();
  ASSERT_TRUE(MainWindowLoaded());
  std::vector<std::string> faults;
  int moves = 0, undos = 0, othersActed = 0;
  const auto pressButton = [](int b) { MainWindow().Label5_MouseUp(b, 1, 0, 5, 5); };
  for (int ends = 0; GameOver == 0 && ends < 2 * (ScenarioTurns + 1); ++ends) {
    const int side = CurSide;
    std::vector<int> enemies, own;
    for (int u = 1; u <= UnitCount; ++u) {
      if (!OnTheMap(u)) continue;
      if (UnitData(u, UnitField::Side) != side) enemies.push_back(u);
      else if (UnitData(u, UnitField::MoveRate) > 0) own.push_back(u);
    }
    for (const int u : own) {
      if (!OnTheMap(u) || UnitData(u, UnitField::Moved) != 0) continue;
      Pick(u);
      if (CurUnit != u) continue;
      ButtonStatus();
      int bestCol = -1, bestRow = -1;
      if (!HexTowardTheEnemy(u, enemies, 1 << 20, bestCol, bestRow)) continue;
      const std::string before = WholeGameBytes();
      ClickHex(bestCol, bestRow);
      ++moves;
      if (ButtonEnabled[1] == -1) {
        ++undos;
        pressButton(1);
        if (WholeGameBytes() != before && faults.size() < 5)
          faults.push_back("turn " + std::to_string(TurnNumber) + ": the undo of unit " + std::to_string(u) +
                           "'s move to " + std::to_string(bestCol) + "," + std::to_string(bestRow) +
                           " left the game changed");
        Pick(u);
        ClickHex(bestCol, bestRow);
      }
      if (ButtonEnabled[1] != -1) continue;
      // Another unit of the side, unmoved, takes supply or replacements.
      for (const int v : own) {
        if (v == u || !OnTheMap(v) || UnitData(v, UnitField::Moved) != 0) continue;
        Pick(v);
        ButtonStatus();
        const int button = ButtonEnabled[10] == -1 ? 10 : ButtonEnabled[11] == -1 ? 11 : 0;
        if (button == 0) continue;
        const int fuel = UnitData(v, UnitField::Fuel), ammo = UnitData(v, UnitField::Ammo),
                  strength = UnitData(v, UnitField::Strength);
        pressButton(button);
        if (UnitData(v, UnitField::Fuel) == fuel && UnitData(v, UnitField::Ammo) == ammo &&
            UnitData(v, UnitField::Strength) == strength)
          continue;
        ++othersActed;
        Pick(u);
        ButtonStatus();
        const std::string acted = "turn " + std::to_string(TurnNumber) + ": unit " +
                                  std::to_string(u) + "'s undo after unit " + std::to_string(v) +
                                  " took button " + std::to_string(button);
        if (ButtonEnabled[1] == -1 && faults.size() < 5) faults.push_back(acted + " is lit");
        const std::string standing = WholeGameBytes();
        pressButton(1);
        UndoMove();
        if (WholeGameBytes() != standing && faults.size() < 5)
          faults.push_back(acted + " changed the game");
        break;
      }
    }
    CurUnit = 0;
    EndTurn();
  }
  EXPECT_TRUE(faults.empty()) << faults.front();
  EXPECT_GT(moves, 0);
  EXPECT_GT(undos, 0) << "no undo was lit after a move";
  EXPECT_GT(othersActed, 0) << "no other unit took supply or replacements after a move";
  std::printf("[ game     ] duel, a person undoing every move it may: %d moves, %d undone, %d with another "
              "unit's supply after them\n",
              moves, undos, othersActed);
}

// What a world window's load changes that a save does not hold: the airfields, the side's
// airfield and objective lists, the move-cost map, the window's corner and label.
std::string WindowTablesBytes() {
  std::string bytes;
  for (const auto* table :
       {&AirfieldTable, &OwnAirfieldList, &OwnObjList, &TargetObjList, &MoveCostMap}) {
    const auto b = table->Bytes();
    bytes.append(reinterpret_cast<const char*>(b.data()), b.size());
  }
  return bytes + "/" + std::to_string(SectorCol) + "," + std::to_string(SectorRow) + "/" +
         std::to_string(SectorColSaved) + "," + std::to_string(SectorRowSaved) + "/" +
         std::to_string(MapMaxCol) + "," + std::to_string(MapMaxRow) + "/" + SectorLabelCaption();
}

TEST_F(WholeGames, AWorldWindowLoadThatFailsLateGivesTheWindowBeforeBackWhole) {
  // The world's first side is a person's. At its first turn, with a unit selected that
  // stands in the columns the window two sectors west shares with this one, the person
  // pages west by the end of the scroll bar. The load of that window lifts the units,
  // takes the new window's hexes, objectives and airfields, places the units and picks
  // the selected unit up again in the new window; an error escaping that last step (its
  // range drawn, here) is reported, and the window loaded before is given back whole:
  // the game saves to the same bytes, with the same sight, zones, airfields and lists.
  // The person then pages west again, which loads the window, and the game plays on to
  // its end.
  players_ = Players::FirstSideAPerson;
  opening_ = true;
  maxTurns_ = 1000;
  const int findingsBefore = UnitCheckFindingsInRun();
  ListMode = "scn";
  SelectedFile = "world.scn";
  TitleScreen().Label8_Click();
  ASSERT_TRUE(MainWindowLoaded());
  EndTurn();
  ASSERT_EQ(ScenarioType, 2);
  ASSERT_FALSE(SideIsComputer(CurSide));
  ASSERT_EQ(ScrollState, -1) << "the bars page the world's windows";
  ScenarioTurns = static_cast<int16_t>(TurnNumber + 2);
  Form1& f = MainWindow();
  // The window whose first sector holds a land unit of the person's side, as the game
  // loads a window to show a unit.
  for (int u = 1; u <= UnitCount; ++u) {
    if (UnitData(u, UnitField::Side) != CurSide || UnitData(u, UnitField::Strength) <= 0 ||
        UnitData(u, UnitField::MoveRate) <= 0 || UnitData(u, UnitField::EntryTurn) > TurnNumber ||
        UnitData(u, UnitField::MoveMode) == kMoveModeAir ||
        (UnitData(u, UnitField::MapPresence) != kOnMap && UnitData(u, UnitField::MapPresence) != kOffMapAboard))
      continue;
    const bool shown = UnitData(u, UnitField::MapPresence) == kOnMap;
    const int wc = shown ? WindowToWorldColumn(UnitData(u, UnitField::Col)) : UnitData(u, UnitField::Col);
    const int wr = shown ? WindowToWorldRow(UnitData(u, UnitField::Row)) : UnitData(u, UnitField::Row);
    if (wc < 1 || wr < 1) continue;
    SectorCol = static_cast<int16_t>((wc - 1) / SectorWidth);
    SectorRow = static_cast<int16_t>(std::min((wr - 1) / SectorHeight, SectorsDown - 2));
    ASSERT_TRUE(LoadMapSector());
    break;
  }
  if (f.HScroll1.Value() == f.HScroll1.Min()) f.HScroll1.SetValue(f.HScroll1.Min() + 1);
  ASSERT_NE(f.HScroll1.Value(), f.HScroll1.Min()) << "the bar's minimum end pages west";
  // A unit of the person's side in the window's first two sectors stands two sectors
  // further east in the window two sectors west.
  int picked = 0;
  for (int u = 1; u <= UnitCount && picked == 0; ++u) {
    const int col = UnitData(u, UnitField::Col), row = UnitData(u, UnitField::Row);
    if (OnTheMap(u) && UnitData(u, UnitField::Side) == CurSide &&
        UnitData(u, UnitField::MoveRate) > 0 && col >= 1 && col <= SectorWidth &&
        MapHexInPlay(col + 2 * SectorWidth, row))
      picked = u;
  }
  ASSERT_GT(picked, 0) << "no unit of side " << CurSide << " in the first sectors of window "
                       << SectorColSaved;
  Pick(picked);
  ASSERT_EQ(CurUnit, picked);
  const int pickedCol = UnitData(picked, UnitField::Col),
            pickedRow = UnitData(picked, UnitField::Row);
  const int16_t windowCol = SectorColSaved;
  const std::string game = WholeGameBytes(), window = WindowTablesBytes();
  const std::size_t boxes = MessageBoxHistory().size(), reports = session_.MessageBoxes().size();
  ASSERT_TRUE(FindStackFaults().empty()) << DescribeStackFaults(FindStackFaults());

  // The fault: the first redraw of the map after the load has set the window's label.
  bool loading = false, thrown = false;
  int16_t thrownInWindow = -1;
  session_.Backend().OnRefresh([&](const platform::headless::RefreshRecord& r) {
    if (thrown || !MainWindowLoaded()) return;
    if (r.control == &MainWindow().Label15) loading = true;
    if (!loading || r.control != &MainWindow().Picture1) return;
    thrown = true;
    thrownInWindow = SectorColSaved;
    throw platform::basic::SubscriptOutOfRange();
  });
  f.HScroll1.SetValue(f.HScroll1.Min());
  ASSERT_TRUE(thrown) << "the load drew no map";
  EXPECT_NE(thrownInWindow, windowCol)
      << "the error came after the units were placed in the new window";
  EXPECT_EQ(SectorColSaved, windowCol);
  EXPECT_TRUE(WholeGameBytes() == game) << "the game differs from the one before the load";
  EXPECT_TRUE(WindowTablesBytes() == window)
      << "the window's tables differ from those before the load";
  EXPECT_EQ(CurUnit, picked);
  EXPECT_TRUE(FindStackFaults().empty()) << DescribeStackFaults(FindStackFaults());
  ASSERT_EQ(session_.MessageBoxes().size(), reports + 1) << "the error is reported once";
  EXPECT_EQ(session_.MessageBoxes().back().prompt,
            std::string("Form1.HScroll1_Change: ") + platform::basic::SubscriptOutOfRange().what());
  EXPECT_EQ(MessageBoxHistory().size(), boxes);

  // The bars still page: the bar, left at its minimum end, pages east at its other end.
  EXPECT_EQ(ScrollState, -1) << "the bars page no more";
  f.HScroll1.SetValue(f.HScroll1.Max());
  EXPECT_NE(SectorColSaved, windowCol) << "the window was not paged";
  EXPECT_EQ(ScrollState, -1);
  EXPECT_TRUE(FindStackFaults().empty()) << DescribeStackFaults(FindStackFaults());
  // The window the failed load was loading loads whole, with the picked unit in it.
  SectorCol = thrownInWindow;
  ASSERT_TRUE(LoadMapSector());
  EXPECT_EQ(UnitData(picked, UnitField::Col), pickedCol + 2 * SectorWidth);
  EXPECT_EQ(UnitData(picked, UnitField::Row), pickedRow);
  EXPECT_TRUE(OnTheMap(picked));
  EXPECT_TRUE(FindStackFaults().empty()) << DescribeStackFaults(FindStackFaults());

  CurUnit = 0;
  for (int ends = 0; GameOver == 0 && ends < 2 * (ScenarioTurns + 1); ++ends) EndTurn();
  EXPECT_EQ(GameOver, -1);
  EXPECT_EQ(session_.MessageBoxes().size(), reports + 1) << session_.MessageBoxes().back().prompt;
  EXPECT_EQ(MessageBoxHistory().size(), boxes) << MessageBoxHistory().back();
  EXPECT_EQ(UnitCheckFindingsInRun() - findingsBefore, 0) << [] {
    std::string text;
    for (const auto& f : FirstUnitCheckFindingsInRun()) text += f + "\n";
    return text;
  }();
}

// What a person's clicks did to units they should leave where they stand.
struct ClickFaults {
  int strayClicks = 0, arrivalsPicked = 0;
  std::vector<std::string> found;
  std::vector<bool> offTheMap;  // at the side's last start, by unit
  void Add(const std::string& what) {
    if (found.size() < 10) found.push_back("turn " + std::to_string(TurnNumber) + ": " + what);
  }
};

// At the person's side start: no unit of the side on the map is still marked left to
// the player, and each unit that has just arrived is free to move when picked.
void CheckSideStart(int side, ClickFaults& faults) {
  const std::vector<bool> wasOff = faults.offTheMap;
  faults.offTheMap.assign(static_cast<size_t>(UnitCount) + 1, false);
  for (int u = 1; u <= UnitCount; ++u) {
    if (UnitData(u, UnitField::Side) != side) continue;
    faults.offTheMap[static_cast<size_t>(u)] = !OnTheMap(u);
    if (!OnTheMap(u)) continue;
    if (UnitData(u, UnitField::Moved) == kMovedLeftToPlayer ||
        UnitData(u, UnitField::Fired) == kFiredLeftToPlayer)
      faults.Add("unit " + std::to_string(u) + " starts its side's turn marked left to the player");
    const bool arrived = static_cast<size_t>(u) < wasOff.size() && wasOff[static_cast<size_t>(u)];
    if (!arrived || UnitData(u, UnitField::MoveRate) < 1) continue;
    Pick(u);
    ++faults.arrivalsPicked;
    if (CurUnit == u && UnitData(u, UnitField::Moved) != kNotMoved)
      faults.Add("unit " + std::to_string(u) + " arrives marked moved (" +
                 std::to_string(UnitData(u, UnitField::Moved)) + ")");
  }
  CurUnit = 0;
}

// Clicks on (c, r) with u current and checks that u, marked moved, stays where it is.
void StrayClick(int u, int c, int r, const std::string& after, ClickFaults& faults) {
  const int col = UnitData(u, UnitField::Col), row = UnitData(u, UnitField::Row);
  ClickHex(c, r);
  ++faults.strayClicks;
  if (UnitData(u, UnitField::Col) != col || UnitData(u, UnitField::Row) != row)
    faults.Add("unit " + std::to_string(u) + ", marked moved, went from (" + std::to_string(col) +
               "," + std::to_string(row) + ") to (" + std::to_string(UnitData(u, UnitField::Col)) +
               "," + std::to_string(UnitData(u, UnitField::Row)) + ") by a click on (" +
               std::to_string(c) + "," + std::to_string(r) + ") " + after);
}

// Stray clicks of a person after the side's moves, on each unit of the side marked
// moved (eight at most): picked right after an unmoved unit of the side was, a click
// on a hex of that unit's range, and no hex near it that a click would take for a
// move; picked alone, a click on each hex near it that holds a unit. The unit marked
// moved never leaves its hex.
void StrayClicksOnMovedUnits(int side, ClickFaults& faults) {
  int other = 0;
  for (int u = 1; u <= UnitCount && other == 0; ++u)
    if (OnTheMap(u) && UnitData(u, UnitField::Side) == side && UnitData(u, UnitField::Moved) == 0 &&
        UnitData(u, UnitField::MoveRate) > 0)
      other = u;
  std::vector<std::pair<int, int>> inRange;
  if (other > 0) {
    Pick(other);
    for (int c = 0; c <= MapMaxCol; ++c)
      for (int r = 0; r <= MapMaxRow; ++r) {
        const int cost = std::as_const(MoveCostMap)(c, r);
        if (cost >= 1 && cost <= OverlayKind && inRange.size() < 12) inRange.emplace_back(c, r);
      }
  }
  int picked = 0;
  for (int u = 1; u <= UnitCount && picked < 8; ++u) {
    if (!OnTheMap(u) || UnitData(u, UnitField::Side) != side || UnitData(u, UnitField::Moved) == 0)
      continue;
    ++picked;
    for (const auto& [c, r] : inRange) {
      Pick(other);
      Pick(u);
      if (CurUnit != u || UnitData(u, UnitField::Moved) == 0) break;
      StrayClick(u, c, r, "in unit " + std::to_string(other) + "'s range", faults);
    }
    const int uc = UnitData(u, UnitField::Col), ur = UnitData(u, UnitField::Row);
    // No hex near it means a move for it, whatever the map holds.
    if (other > 0) Pick(other);
    Pick(u);
    std::vector<std::pair<int, int>> moves;
    const int16_t layer = AirLayerOn;
    for (int c = std::max(0, uc - 8); c <= std::min<int>(MapMaxCol, uc + 8) && CurUnit == u; ++c)
      for (int r = std::max(0, ur - 8); r <= std::min<int>(MapMaxRow, ur + 8); ++r) {
        AirLayerOn = layer;
        int g = 0, a = 0;
        const int code = DeriveClickAction(c, r, g, a);
        if (code == kClickMoveSurface || code == kClickMoveAir) moves.emplace_back(c, r);
      }
    AirLayerOn = layer;
    for (const auto& [c, r] : moves) {
      faults.Add("unit " + std::to_string(u) + ", marked moved, gets a move code for (" +
                 std::to_string(c) + "," + std::to_string(r) + ")");
      if (CurUnit == u) StrayClick(u, c, r, "that means a move", faults);
      break;
    }
    int near = 0;
    for (int c = std::max(0, uc - 8); c <= std::min<int>(MapMaxCol, uc + 8) && near < 12; ++c)
      for (int r = std::max(0, ur - 8); r <= std::min<int>(MapMaxRow, ur + 8) && near < 12; ++r) {
        if ((c == uc && r == ur) || (HexGroundUnit(c, r) == 0 && HexAirUnit(c, r) == 0)) continue;
        ++near;
        Pick(u);
        if (CurUnit != u || UnitData(u, UnitField::Moved) == 0 || !OnTheMap(u)) break;
        StrayClick(u, c, r, "holding a unit", faults);
      }
  }
  CurUnit = 0;
}

class PersonsClicks : public WholeGames, public ::testing::WithParamInterface<int> {};

TEST_P(PersonsClicks, ArrivalsMoveAndNoClickMovesAUnitMarkedMoved) {
  // The northern front's first side is a person's: its reinforcements arrive over the
  // turns, and after its moves it clicks again on units that have moved. The computer
  // plays the other side. The parameter is the naval and air rule, under which an
  // aircraft keeps moving until it attacks.
  players_ = Players::FirstSideAPerson;
  opening_ = true;
  maxTurns_ = 1000;
  ListMode = "scn";
  SelectedFile = "northern.scn";
  TitleScreen().Label8_Click();
  ASSERT_TRUE(MainWindowLoaded());
  ASSERT_FALSE(SideIsComputer(1));
  ScenarioTurns = 8;
  NavalAirRules = static_cast<int16_t>(GetParam());
  int due = 0;
  for (int u = 1; u <= UnitCount; ++u)
    if (UnitData(u, UnitField::Side) == 1 && UnitData(u, UnitField::EntryTurn) > 1 &&
        UnitData(u, UnitField::EntryTurn) <= ScenarioTurns)
      ++due;
  PersonPlay play;
  ClickFaults faults;
  for (int ends = 0; GameOver == 0 && ends < 2 * (ScenarioTurns + 1); ++ends) {
    CheckSideStart(CurSide, faults);
    PlayPersonTurn(CurSide, play);
    StrayClicksOnMovedUnits(CurSide, faults);
    EndTurn();
  }
  EXPECT_EQ(GameOver, -1);
  EXPECT_GT(play.moves, 0);
  EXPECT_GT(faults.strayClicks, 0);
  EXPECT_GT(faults.arrivalsPicked, 0) << due << " units of the person's side due";
  EXPECT_TRUE(faults.found.empty()) << faults.found.front();
  std::printf(
      "[ game     ] northern front, a person's side, naval and air rule %d: %d moves, %d arrivals "
      "picked, "
      "%d stray clicks in %d turns\n",
      GetParam(), play.moves, faults.arrivalsPicked, faults.strayClicks, TurnNumber - 1);
  NavalAirRules = 0;
}

INSTANTIATE_TEST_SUITE_P(Sample, PersonsClicks, ::testing::Values(0, 1), [](const auto& info) {
  return "NavalAirRules" + std::to_string(info.param);
});

// A truce in a game the computer plays alone holds to its end: the northern front after
// a peace between Poland and Germany and one between Italy and France, with Sweden alone
// at war with Britain and Poland and well disposed towards Germany, whose join step
// would take her in and bring her war with Poland to Germany. Nobody in the game is a
// person, so nothing may end a truce early: at every new turn no pair at truce (either
// way) is at war, and the two truces set run on as they were set.
TEST_F(WholeGames, NoPairAtTruceIsEverAtWarWhenNoPersonDeclares) {
  const auto nationNamed = [](const std::string& name) {
    for (int n = 1; n <= NationCount; ++n)
      if (NationName(n) == name) return n;
    return 0;
  };
  struct Noted {
    int a, b, end;
  };
  std::vector<Noted> noted;
  std::vector<std::string> faults;
  int checks = 0;
  const auto runs = [](int x, int y) { return TruceTurn(x, y) != 0 && TurnNumber <= TruceTurn(x, y); };
  const auto atNewTurn = [&] {
    if (noted.empty()) {
      const int sweden = nationNamed("Sweden"), germany = nationNamed("Germany"), poland = nationNamed("Poland"),
                britain = nationNamed("Britain"), italy = nationNamed("Italy"), france = nationNamed("France");
      ASSERT_GT(sweden * germany * poland * britain * italy * france, 0);
      ASSERT_EQ(AtWar(germany, poland), 1);
      ASSERT_EQ(AtWar(italy, france), 1);
      AiWar = 1;
      const int end = TurnNumber + 30;
      for (const auto& [a, b] : {std::pair{germany, poland}, std::pair{italy, france}}) {
        AtWar(a, b) = AtWar(b, a) = 0;
        TruceTurn(a, b) = TruceTurn(b, a) = static_cast<int16_t>(end);
        noted.push_back({a, b, end});
      }
      for (const int enemy : {britain, poland}) AtWar(sweden, enemy) = AtWar(enemy, sweden) = 1;
      for (int n = 1; n <= NationCount; ++n) NationalMod(sweden, n) = n == germany ? 50 : -50;
    }
    ++checks;
    for (int x = 1; x <= NationCount; ++x)
      for (int y = 1; y <= NationCount; ++y)
        if (AtWar(x, y) != 0 && (runs(x, y) || runs(y, x)))
          faults.push_back("turn " + std::to_string(TurnNumber) + ": " + NationName(x) + " and " + NationName(y) +
                           " at war beside a truce to turn " + std::to_string(std::max(TruceTurn(x, y), TruceTurn(y, x))));
    for (const Noted& t : noted)
      if (TurnNumber <= t.end && (AtWar(t.a, t.b) != 0 || TruceTurn(t.a, t.b) < t.end || TruceTurn(t.b, t.a) < t.end))
        faults.push_back("turn " + std::to_string(TurnNumber) + ": the truce of " + NationName(t.a) + " and " +
                         NationName(t.b) + " ended early (war " + std::to_string(AtWar(t.a, t.b)) + ", truce to " +
                         std::to_string(TruceTurn(t.a, t.b)) + ")");
  };
  const GameReport r = Play("northern", 4, atNewTurn);
  std::printf("[ game     ] northern front with two truces: ");
  ExpectAWholeGame(r);
  EXPECT_GE(checks, 4);
  EXPECT_EQ(noted.size(), 2u);
  EXPECT_TRUE(faults.empty()) << faults.size() << " faults, the first: " << (faults.empty() ? "" : faults.front());
}

}  // namespace
}  // namespace game
