// T runs the computer's decision chain on the person's unit. What it decides is a
// function of the game: the same units, after the game was saved and opened again,
// decide the same. Under the supply rules that run no supply phase at a person's side
// start (0 and 1) nothing of the side's own start builds the acting nation's objective
// lists, so the lists in memory are whatever the computer's turn left; the opened game
// has none of that. A duel against the computer: the computer plays its side, the person's
// next side starts and is saved (F5); T is pressed on each of the person's units in turn,
// the game's units, objectives and lists taken after each; the save is opened from the
// title and the same presses must give the same game after each.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "game/commands/turn_sequence.h"
#include "game/opponent/whole_game_tests/game_snapshot.h"
#include "game/opponent/whole_game_tests/whole_game_fixture.h"
#include "game/setup/scenario_state.h"
#include "game/world/game_state.h"
#include "game/world/map_state.h"
#include "game/world/options_state.h"
#include "game/world/unit_state.h"
#include "platform/basic/random.h"
#include "platform/ui/constants.h"

namespace game {
namespace {

// What T decides and what it reads to decide it: the units (their places, moves, orders,
// strength), who carries whom, the objectives and their owners, the acting nation's lists
// of its own objectives and targets, and the nations' funds.
const std::set<std::string> kWatched = {"UnitData",      "UnitTransport", "Objectives",     "OwnObjList",
                                        "OwnObjCount",   "TargetObjList", "TargetObjCount", "Prestige",
                                        "CurNation",     "CurSide"};

std::set<std::string> AllBut(const testing::GameSnapshot& s, const std::set<std::string>& watched) {
  std::set<std::string> leave;
  for (const auto& [name, value] : s.values)
    if (watched.count(name) == 0) leave.insert(name);
  return leave;
}

class ComputerChainAfterALoad : public testing::WholeGameFixture, public ::testing::WithParamInterface<int> {
 protected:
  ComputerChainAfterALoad() : WholeGameFixture(20261221u) {}
  void SetUp() override {
    WholeGameFixture::SetUp();
    if (IsSkipped()) return;
    AnswerEveryQuestionYes();
    CampaignFile.clear();
  }

  // T on each unit of the person's side on the map, in the order of the unit table; the
  // watched part of the game after each press.
  std::vector<testing::GameSnapshot> PressTOnEachUnit(const std::vector<int>& units) {
    std::vector<testing::GameSnapshot> after;
    for (int u : units) {
      PickByClick(u);
      if (CurUnit == u) Press('T');
      after.push_back(testing::TakeGameSnapshot());
    }
    return after;
  }
};

TEST_P(ComputerChainAfterALoad, DecidesAsInTheGameSaved) {
  const int supplyRule = GetParam();
  ASSERT_TRUE(testing::SetOptionInFile(root_, "Supply_Rules", std::to_string(supplyRule)));
  ASSERT_TRUE(OpenFromTitle("duel.scn", Players::FirstSideAPerson));
  ASSERT_EQ(SupplyRule, supplyRule);
  ScenarioTurns = 6;
  EndTurn();  // the first move of the mouse over the map starts the game
  ASSERT_EQ(TurnNumber, 1);
  const int person = CurSide;
  // The person's first side ends; the computer plays its side, and the person's next side
  // starts with the lists the computer's turn left.
  Press('E');
  ASSERT_EQ(GameOver, 0);
  ASSERT_EQ(CurSide, person);
  ASSERT_EQ(TurnNumber, 2);

  Press(platform::ui::vbKeyF5);
  const std::filesystem::path saved = root_ / "sav" / ("autosav" + std::to_string(person) + ".sav");
  ASSERT_TRUE(std::filesystem::exists(saved));
  std::filesystem::copy_file(saved, root_ / "sav" / "chain.sav", std::filesystem::copy_options::overwrite_existing);
  const auto random = platform::basic::GetRandomState();

  std::vector<int> units;
  for (int u = 1; u <= UnitCount; ++u)
    if (UnitData(u, UnitField::Side) == person && UnitInPlay(u) && UnitData(u, UnitField::Strength) > 0 &&
        UnitData(u, UnitField::EntryTurn) <= TurnNumber)
      units.push_back(u);
  ASSERT_GE(units.size(), 3u) << "the person's side has too few units for the case";
  const std::vector<testing::GameSnapshot> played = PressTOnEachUnit(units);
  // T moved units of the person's side: the case is not empty.
  const auto moved = testing::SnapshotDifferences(played.front(), played.back(), AllBut(played.back(), {"UnitData"}));
  EXPECT_FALSE(moved.empty()) << "T changed no unit";

  ASSERT_TRUE(OpenSaveFromTitle("chain.sav"));
  ASSERT_EQ(SupplyRule, supplyRule);
  ASSERT_EQ(CurSide, person);
  // The generator's place is no part of a game: every side's turn seeds it afresh.
  platform::basic::SetRandomState(random);
  const std::vector<testing::GameSnapshot> again = PressTOnEachUnit(units);
  ASSERT_EQ(again.size(), played.size());
  for (std::size_t k = 0; k < played.size(); ++k) {
    const auto found = testing::SnapshotDifferences(played[k], again[k], AllBut(played[k], kWatched));
    for (const auto& f : found)
      ADD_FAILURE() << "supply rule " << supplyRule << ", T on unit " << units[k] << " after the load: " << f;
    if (!found.empty()) return;
  }
  std::printf("[ game     ] supply rule %d: T on %zu units, the same after the load\n", supplyRule, units.size());
}

INSTANTIATE_TEST_SUITE_P(SupplyRules, ComputerChainAfterALoad, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return "SupplyRule" + std::to_string(info.param);
                         });

}  // namespace
}  // namespace game
