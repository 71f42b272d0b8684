// A load gives back the game as saved, whatever led up to the save: the game opened from
// the title stands as it stood at the save, a save made at once is the file it came from
// byte for byte, and the same acts after it give the same game, act by act. Each case
// plays the acts that once parted a loaded game from the game saved: a world hot seat whose
// person picks units of other windows in the force review after the computer's decision
// chain ran on one of them, a world game whose computer buys units with their transports
// and is opened twice, and games whose nations out of play enter it by the politics
// window's reset of the alliances.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "game/commands/turn_sequence.h"
#include "game/opponent/whole_game_tests/file_bytes.h"
#include "game/opponent/whole_game_tests/game_snapshot.h"
#include "game/opponent/whole_game_tests/load_leaves.h"
#include "game/opponent/whole_game_tests/whole_game_fixture.h"
#include "game/rules/diplomacy.h"
#include "game/screens/force_review_window.h"
#include "game/screens/force_windows.h"
#include "game/setup/saved_game_loading.h"
#include "game/view/main_window.h"
#include "game/world/game_state.h"
#include "game/world/nation_state.h"
#include "game/world/options_state.h"
#include "game/world/unit_state.h"
#include "platform/basic/random.h"
#include "platform/ui/constants.h"

namespace game {
namespace {

namespace ui = platform::ui;

using testing::FileBytes;

class LoadsAsSaved : public testing::WholeGameFixture {
 protected:
  LoadsAsSaved() : WholeGameFixture(20261225u) {}
  void SetUp() override {
    WholeGameFixture::SetUp();
    if (IsSkipped()) return;
    AnswerEveryQuestionYes();
    CampaignFile.clear();
  }

  // A press on the force review's row of the k-th unit it lists that stands outside the
  // loaded window (the first listed when none does).
  void PickInReview(int k) {
    ShowReviewWindow();
    review& w = ReviewWindow();
    int row = 1, outside = 0;
    for (int i = 1; i <= w.ReviewRowCount; ++i)
      if (UnitData(w.ReviewRowUnits(i), UnitField::MapPresence) == kOffMapAboard && outside++ == k)
        row = i;
    w.ReviewFirstRow = static_cast<int16_t>(row);
    w.Label5_MouseDown(ui::vbLeftButton, 0, 5, 2);
  }

  // F5 by the side to move, then `acts` played on, the whole game taken after each. The
  // save is then opened from the title `loads` times, each time checked against the game
  // saved: the game stands as it stood at the save, a save at once is the same file, and
  // the same acts give the same game after each of them.
  void SaveThenLoad(const std::string& at, const std::vector<std::function<void()>>& acts,
                    int loads, const std::set<std::string>& alsoLeave = {}) {
    const int side = CurSide;
    Press(ui::vbKeyF5);
    const std::filesystem::path saved = root_ / "sav" / ("autosav" + std::to_string(side) + ".sav");
    ASSERT_TRUE(std::filesystem::exists(saved)) << at;
    const std::filesystem::path probe = root_ / "sav" / "probe.sav";
    std::filesystem::copy_file(saved, probe, std::filesystem::copy_options::overwrite_existing);
    const std::string file = FileBytes(probe);
    const auto random = platform::basic::GetRandomState();
    const testing::GameSnapshot atSave = testing::TakeGameSnapshot();
    std::set<std::string> leave = testing::LoadLeaves(atSave);
    leave.insert(alsoLeave.begin(), alsoLeave.end());
    std::vector<testing::GameSnapshot> played;
    for (const auto& act : acts) {
      if (GameOver != 0) break;
      act();
      played.push_back(testing::TakeGameSnapshot());
    }
    for (int load = 1; load <= loads; ++load) {
      const std::string opened = at + ", load " + std::to_string(load);
      ASSERT_TRUE(OpenSaveFromTitle("probe.sav")) << opened;
      // The generator's place is no part of a game: every side's turn seeds it afresh.
      platform::basic::SetRandomState(random);
      for (const auto& f : testing::SnapshotDifferences(atSave, testing::TakeGameSnapshot(), leave))
        ADD_FAILURE() << opened << ", opened: " << f;
      ASSERT_TRUE(Save_Game("\\sav\\again.sav")) << opened;
      EXPECT_TRUE(FileBytes(root_ / "sav" / "again.sav") == file)
          << opened << ": the game saved again at once is another file";
      for (std::size_t k = 0; k < played.size(); ++k) {
        acts[k]();
        const auto found =
            testing::SnapshotDifferences(played[k], testing::TakeGameSnapshot(), leave);
        for (const auto& f : found) ADD_FAILURE() << opened << ", act " << k << " after it: " << f;
        if (!found.empty()) break;
      }
    }
  }

  std::function<void()> Key(int key) {
    return [this, key] { Press(key); };
  }
};

// A world hot seat without supply, units disbanded for half their price: F5, E, N, T, E,
// N, N, N, a force review pick, F5. T leaves its unit's supply state at a value of its
// own (a distance), which the unit keeps through the next picks; the saves after each of
// four picks open and save again as the same files, and play on as the games saved.
TEST_F(LoadsAsSaved, AWorldHotSeatAfterTheDecisionChainAndReviewPicks) {
  ASSERT_TRUE(testing::SetOptionInFile(root_, "Supply_Rules", "0"));
  ASSERT_TRUE(testing::SetOptionInFile(root_, "disband options", "2"));
  ASSERT_TRUE(OpenFromTitle("world.scn", Players::People));
  ASSERT_EQ(SupplyRule, 0);
  ASSERT_EQ(DisbandOption, 2);
  EndTurn();  // the first move of the mouse over the map starts the game
  Press(ui::vbKeyF5);
  for (int key : {'E', 'N', 'T', 'E', 'N', 'N', 'N'}) Press(key);
  for (int pick = 0; pick < 4 && GameOver == 0; ++pick) {
    const std::string at = "turn " + std::to_string(TurnNumber) + ", side " +
                           std::to_string(CurSide) + ", pick " + std::to_string(pick);
    PickInReview(pick);
    SaveThenLoad(at, {Key('N'), Key('N'), Key('E'), Key('N'), Key('E')}, 1);
    if (HasFatalFailure()) return;
  }
}

// A world game against the computer, saved at the person's sides after the computer's turns
// (its purchases among them) and opened twice: each load plays on as the game saved.
TEST_F(LoadsAsSaved, AWorldGameAgainstTheComputerOpenedTwice) {
  ASSERT_TRUE(OpenFromTitle("world.scn", Players::FirstSideAPerson));
  EndTurn();  // the first move of the mouse over the map starts the game
  for (int turn = 0; turn < 3 && GameOver == 0; ++turn) {
    Press('E');
    if (GameOver != 0 || SideIsComputer(CurSide)) break;
    const std::string at =
        "turn " + std::to_string(TurnNumber) + ", side " + std::to_string(CurSide);
    SaveThenLoad(at, {Key('N'), Key('E'), Key('N'), Key('E')}, 2);
    if (HasFatalFailure()) return;
  }
}

// Nations out of play enter it, each on a side of its own, as the politics window's reset
// of the alliances moves every nation, in a single scenario and in the world: the save
// opens with every nation's side and strength figures' row as they were at the save (the
// nations that entered play show their figures on the generic row they had), and plays on
// as saved.
class NationsEnterPlay : public LoadsAsSaved, public ::testing::WithParamInterface<const char*> {};

TEST_P(NationsEnterPlay, AndTheSaveOpensAsSaved) {
  ASSERT_TRUE(OpenFromTitle(GetParam(), Players::People));
  EndTurn();  // the first move of the mouse over the map starts the game
  std::vector<int> entering;
  for (int n = 1; n <= NationCount; ++n)
    if (NationSide(n) == 0) entering.push_back(n);
  ASSERT_FALSE(entering.empty()) << "the scenario leaves no nation out of play";
  for (const int n : entering) {
    NationToSide(n);
    ASSERT_NE(NationSide(n), 0) << "nation " << n << " stayed out of play";
  }
  SaveThenLoad(GetParam(), {Key('N'), Key('E'), Key('N'), Key('E')}, 2);
}

INSTANTIATE_TEST_SUITE_P(
    Sample, NationsEnterPlay, ::testing::Values("duel.scn", "world.scn"),
    [](const ::testing::TestParamInfo<const char*>& info) {
      return std::string(info.param).substr(0, std::string(info.param).find('.'));
    });

}  // namespace
}  // namespace game
