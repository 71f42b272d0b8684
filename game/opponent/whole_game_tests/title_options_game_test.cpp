// The options at the title screen are the person's: the options file's, with what the
// person changed in the title's Optional Rules since. The person changes the supply rule
// to "Advanced" there and closes the window without " Save to Options File "; whatever
// happens at the title next (a refused Open of a saved game, a scenario that cannot
// start, a game left by Exit and " NO ", the sample campaign's save played and left), the
// options at the title stay the person's and the game opened then plays under them. The
// options file is written only by " Save to Options File ".

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "game/commands/turn_sequence.h"
#include "game/opponent/whole_game_tests/own_scenario_folder.h"
#include "game/opponent/whole_game_tests/whole_game_fixture.h"
#include "game/setup/game_options_window.h"
#include "game/setup/options_file.h"
#include "game/setup/save_window.h"
#include "game/setup/scenario_state.h"
#include "game/setup/title_window.h"
#include "game/view/main_window.h"
#include "game/world/game_state.h"
#include "game/world/options_state.h"

namespace game {
namespace {

namespace fs = std::filesystem;

constexpr int kAdvanced = 3;  // the supply rule " Advanced " of the options window

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Every option the person holds: the file's 25, the half-size units, the bonus.
struct PersonsOptions {
  std::vector<double> options = TakeEveryOption();
  int16_t halfSize = HalfSizeUnits;
  int32_t bonus = AiExperienceBonus;
  bool operator==(const PersonsOptions&) const = default;
};

class TitleOptions : public testing::WholeGameFixture {
 protected:
  TitleOptions() : WholeGameFixture(20261222u) {}
  void SetUp() override {
    WholeGameFixture::SetUp();
    if (IsSkipped()) return;
    AnswerEveryQuestionYes();
    // Exit asks whether to save the game: " NO " leaves it unsaved.
    session_.OnModal<Form8>([this](Form8& f) { session_.Click(f.Label2); });
    file_ = ReadBytes(root_ / "opt_set.txt");
    // The title opens with the installation's options, as in a fresh program.
    RestorePlayerOptions();
  }

  // At the title: Optional Rules, a row's choice clicked, the window closed by its close
  // box without saving.
  void ChooseAtTheTitle(Form14::LabelArray& (*row)(Form14&), int choice) {
    TitleScreen().Show();
    session_.Click(TitleScreen().Label1);
    ASSERT_TRUE(GameOptionsWindow().IsLoaded());
    session_.Click(row(GameOptionsWindow())(choice));
    GameOptionsWindow().Unload();
  }
  void ChooseAdvancedSupply() {
    ChooseAtTheTitle([](Form14& f) -> Form14::LabelArray& { return f.Label5; }, kAdvanced);
  }

  // The first turn started (the first move of the mouse over the map) if it has not,
  // then Exit on the command bar and " NO " to the save: the game is left for the title.
  void ExitWithoutSaving() {
    if (TurnNumber == 0) EndTurn();
    Button(26);
    ASSERT_FALSE(MainWindowLoaded()) << "Exit and NO did not leave the game";
  }

  // " Open " on a scenario of the title's list that does not open; the title stays.
  void OpenScenarioThatFails(const std::string& file) {
    Form4& title = TitleScreen();
    title.Show();
    session_.Click(title.Label5);
    int entry = -1;
    for (int i = 0; i < title.List1.ListCount(); ++i)
      if (title.List1.List(i) == file) entry = i;
    ASSERT_GE(entry, 0) << "the title's list does not hold " << file;
    session_.Select(title.List1, entry);
    ClearMessageBoxHistory();
    session_.Click(title.Label8);
    ASSERT_FALSE(MainWindowLoaded()) << file << " opened";
    ASSERT_FALSE(MessageBoxHistory().empty()) << file << " was refused without a word";
  }

  std::string file_;  // the options file as the installation has it
};

TEST_F(TitleOptions, AChoiceWithoutSavingHoldsForEveryLaterGame) {
  ASSERT_NE(SupplyRule, kAdvanced) << "the installation's options already choose the rule";
  ChooseAdvancedSupply();
  if (HasFatalFailure()) return;
  ASSERT_EQ(SupplyRule, kAdvanced) << "the choice does not hold at once";
  const PersonsOptions person;

  testing::AddScenarioLike(root_, "duel.scn", "broken.scn", [](std::string& text) {
    const std::size_t at = text.find("Scenario Type,1");
    ASSERT_NE(at, std::string::npos);
    text.replace(at, 15, "Scenario Type,2");  // a world of sectors that is not the world
  });
  testing::WriteFile(root_ / "sav" / "damaged.sav", "TRZ3 not a saved game at all\r\n");

  // What happens at the title between the person's choice and the game then opened.
  const struct {
    const char* what;
    std::function<void()> act;
  } cases[] = {
      {"nothing", [] {}},
      {"a game left by Exit and NO",
       [this] {
         OpenFromTheTitlesList(TitleScreen().Label5, "northern.scn", Players::FirstSideAPerson, true);
         if (HasFatalFailure()) return;
         EndTurn();
         Press('E');
         ExitWithoutSaving();
       }},
      {"a refused Open of a saved game",
       [this] {
         ClearMessageBoxHistory();
         EXPECT_FALSE(OpenSaveFromTitle("damaged.sav"));
         EXPECT_FALSE(MessageBoxHistory().empty());
       }},
      {"a scenario that cannot start", [this] { OpenScenarioThatFails("broken.scn"); }},
      {"a scenario whose file is gone",
       [this] {
         ClearMessageBoxHistory();
         EXPECT_FALSE(OpenFromTitle("gone.scn", Players::FirstSideAPerson));
         EXPECT_FALSE(MessageBoxHistory().empty());
       }},
      {"the sample campaign's save played and left",
       [this, &person] {
         CopyShippedCampaignSave();
         if (HasFatalFailure()) return;
         OpenFromTheTitlesList(TitleScreen().Label7, "campaign.sav", Players::People, false);
         if (HasFatalFailure()) return;
         ASSERT_EQ(CampaignMode, -1);
         // The campaign plays by its own options, not the person's.
         EXPECT_NE(TakeEveryOption(), person.options);
         ExitWithoutSaving();
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.act();
    if (HasFatalFailure()) return;
    ASSERT_FALSE(MainWindowLoaded());
    EXPECT_TRUE(PersonsOptions() == person) << "the options at the title are not the person's";
    // The game opened next plays under the person's options.
    OpenFromTheTitlesList(TitleScreen().Label5, "duel.scn", Players::FirstSideAPerson, true);
    if (HasFatalFailure()) return;
    EXPECT_EQ(SupplyRule, kAdvanced);
    EXPECT_TRUE(PersonsOptions() == person) << "the new game plays under other options";
    EndTurn();  // the first turn starts
    EXPECT_EQ(SupplyRule, kAdvanced);
    ExitWithoutSaving();
    if (HasFatalFailure()) return;
    EXPECT_EQ(ReadBytes(root_ / "opt_set.txt"), file_) << "the options file was written";
  }
}

// The title's choice is the person's for the rest of the run and for the options window:
// " Save to Options File " writes what it shows, the choice with the file's other values.
// A program started afresh then reads the choice from the file.
TEST_F(TitleOptions, OnlySaveToOptionsFileWritesTheFile) {
  ChooseAdvancedSupply();
  if (HasFatalFailure()) return;
  OpenFromTheTitlesList(TitleScreen().Label5, "duel.scn", Players::FirstSideAPerson, true);
  if (HasFatalFailure()) return;
  ExitWithoutSaving();
  if (HasFatalFailure()) return;
  ASSERT_EQ(ReadBytes(root_ / "opt_set.txt"), file_);
  const PersonsOptions person;

  session_.Click(TitleScreen().Label1);
  ASSERT_TRUE(GameOptionsWindow().IsLoaded());
  session_.Click(GameOptionsWindow().Label27);
  GameOptionsWindow().Unload();
  const std::string written = ReadBytes(root_ / "opt_set.txt");
  EXPECT_NE(written, file_);
  EXPECT_NE(written.find("\"Supply_Rules 0=none 1= standard, 2=advanced\"\r\n3\r\n"), std::string::npos) << written;

  // Read by a program started with the file: the same options.
  ForgetPlayerOptions();
  RestorePlayerOptions();
  EXPECT_TRUE(PersonsOptions().options == person.options);
}

// The half-size units and the computer's experience bonus are no options of the file; a
// choice of them at the title holds for the games of the run as the file's options do.
TEST_F(TitleOptions, TheValuesOutsideTheFileChosenAtTheTitleHoldToo) {
  ChooseAtTheTitle([](Form14& f) -> Form14::LabelArray& { return f.Label35; }, 2);  // " Yes "
  if (HasFatalFailure()) return;
  ASSERT_EQ(HalfSizeUnits, 1);
  for (const char* scenario : {"duel.scn", "northern.scn"}) {
    SCOPED_TRACE(scenario);
    OpenFromTheTitlesList(TitleScreen().Label5, scenario, Players::FirstSideAPerson, true);
    if (HasFatalFailure()) return;
    EXPECT_EQ(HalfSizeUnits, 1);
    ExitWithoutSaving();
    if (HasFatalFailure()) return;
    EXPECT_EQ(HalfSizeUnits, 1);
  }
}

}  // namespace
}  // namespace game
