// A new game opened from the title window after another game starts from nothing of the
// game before: every variable the game's headers declare holds, once the new game is
// open, what a fresh program holds when it opens the same scenario with the same seed.
// The fresh program is this test program started anew, which opens the scenario as its
// first game and hands its snapshot back in a file. The games before are the sample
// campaign (its saved game opened from " Saved" and left by Exit and " NO "), the world
// game (left showing its air units in the Strategic View), and a hot-seat duel left with
// its windows open and every unit of every side shown; after the campaign the person
// also opens the title's Optional Rules and saves them, and the duel then opened is a
// single scenario played to its end.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include <unistd.h>

#include "game/commands/turn_sequence.h"
#include "game/opponent/whole_game_tests/game_snapshot.h"
#include "game/opponent/whole_game_tests/whole_game_fixture.h"
#include "game/screens/purchase_window.h"
#include "game/setup/game_options_window.h"
#include "game/setup/save_window.h"
#include "game/setup/scenario_state.h"
#include "game/setup/title_window.h"
#include "game/view/display_options.h"
#include "game/view/main_window.h"
#include "game/world/game_state.h"
#include "game/world/hex_stacks.h"
#include "game/world/map_state.h"
#include "game/world/nation_state.h"
#include "game/world/options_state.h"
#include "game/world/unit_state.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// The environment variable that makes the test the fresh program: it opens the scenario
// of its case as its first game and writes its snapshot to the file named.
constexpr const char* kFreshProgramSnapshot = "TRZ_FRESH_PROGRAM_SNAPSHOT";

// What a new game opened after another game legitimately holds otherwise than a fresh
// program that opens it first, each for its reason.
const std::set<std::string> kMayDiffer = {
    // The Game Options window's own record of the naval transport and weather rules at
    // its opening, which it compares with the rules chosen when it saves or closes: set
    // at each opening of the window before it is read. The person opened it from the
    // title after the game before; the fresh program never opened it.
    "NavalTransportAtOpen",
    "WeatherRulesAtOpen",
    // The hexes passed by every ring walk since the program started: a count of the
    // program's work, which the tests read, not a value of any game.
    "RingHexesWalked",
    // The clock's tick count at the last start of the stopwatch: the program's clock runs
    // on from one game to the next.
    "StopwatchStart",
};

enum class GameBefore { SampleCampaign, WorldGame, HotSeatWithWindowsOpen };

struct NewGameCase {
  const char* name;
  GameBefore before;
  const char* scenario;  // the new game, opened from the title
  testing::Players players;
};

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class NewGameFromTheTitle : public testing::WholeGameFixture, public ::testing::WithParamInterface<NewGameCase> {
 protected:
  NewGameFromTheTitle() : WholeGameFixture(20261219u) {}
  void SetUp() override {
    WholeGameFixture::SetUp();
    if (IsSkipped()) return;
    AnswerEveryQuestionYes();
    // Exit asks whether to save the game: " NO " leaves it unsaved.
    session_.OnModal<Form8>([this](Form8& f) { session_.Click(f.Label2); });
    // The purchase window: the second class of the list and its first type chosen, then
    // CANCEL.
    session_.OnModal<Form5>([this](Form5& w) {
      if (w.List1.ListCount() > 1) session_.Select(w.List1, 1);
      if (w.Label18(0).Visible()) session_.Click(w.Label18(0));
      if (w.IsLoaded()) session_.Click(w.Label11);
    });
  }

  void OpenScenario(const std::string& file, Players players) {
    OpenFromTheTitlesList(TitleScreen().Label5, file, players, true);
  }

  // The first hover over the map starts the first turn.
  void Hover() { MainWindow().Picture1_MouseMove(0, 0, 10, 10); }

  // Exit on the command bar, " NO " to the save: the game is left for the title window.
  void ExitWithoutSaving() {
    Button(26);
    ASSERT_FALSE(MainWindowLoaded()) << "Exit and NO did not leave the game";
    ASSERT_TRUE(TitleScreen().IsLoaded() && TitleScreen().Visible()) << "the title window is not shown";
  }

  // This test program started anew (by its running image, which a rebuild cannot
  // replace), as the fresh program that opens the case's scenario first; its snapshot,
  // read back.
  testing::GameSnapshot FreshProgramSnapshot() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string test = std::string(info->test_suite_name()) + "." + info->name();
    const fs::path out = root_.string() + ".fresh";
    fs::remove(out);
    const std::string command = "env -u GTEST_TOTAL_SHARDS -u GTEST_SHARD_INDEX -u GTEST_OUTPUT " +
                                std::string(kFreshProgramSnapshot) + "='" + out.string() + "' '" +
                                "/proc/" + std::to_string(getpid()) + "/exe" + "' --gtest_filter='" + test +
                                "' >'" + out.string() + ".log' 2>&1";
    const int status = std::system(command.c_str());
    testing::GameSnapshot fresh;
    EXPECT_EQ(status, 0) << "the fresh program failed; its output:\n" << ReadBytes(out.string() + ".log");
    EXPECT_TRUE(testing::ReadGameSnapshot(out.string(), fresh)) << "the fresh program wrote no snapshot";
    // The fresh program used this test's installation folder: it is made afresh.
    root_ = testing::SampleInstallFolder();
    return fresh;
  }

  void PlayTheSampleCampaignAndLeaveIt() {
    CopyShippedCampaignSave();
    if (HasFatalFailure()) return;
    OpenFromTheTitlesList(TitleScreen().Label7, "campaign.sav", Players::People, false);
    if (HasFatalFailure()) return;
    ASSERT_EQ(CampaignMode, -1);
    ASSERT_EQ(CampaignFile, "campaign.cam");
    Hover();
    ASSERT_EQ(TurnNumber, 1);
    Press('E');
    ExitWithoutSaving();
  }

  void PlayTheWorldAndLeaveIt() {
    OpenScenario("world.scn", Players::FirstSideAPerson);
    if (HasFatalFailure()) return;
    ASSERT_EQ(ScenarioType, 2);
    Hover();
    ASSERT_EQ(TurnNumber, 1);
    // The Strategic View, fitted to the world's picture, is opened and closed.
    Press('Z');
    Press('Z');
    // The display options show the air units, and are left so.
    Press(platform::ui::vbKeyF1);
    session_.Click(DisplayOptions().Label4(0));
    ExitWithoutSaving();
  }

  // Hot seat: side 1 picks a unit, opens the force review, the casualty viewer and the
  // unit information, looks at the purchase window's types, ends its turn by the key;
  // side 2 does the same, opens the Strategic View and leaves.
  void PlayAHotSeatDuelAndLeaveItsWindowsOpen() {
    OpenScenario("duel.scn", Players::People);
    if (HasFatalFailure()) return;
    Hover();
    ASSERT_EQ(TurnNumber, 1);
    for (int turn = 0; turn < 2; ++turn) {
      for (int u = 1; u <= UnitCount; ++u)
        if (UnitData(u, UnitField::Side) == CurSide && UnitInPlay(u)) {
          PickByClick(u);
          break;
        }
      Button(15);
      Button(17);
      Button(18);
      Button(20);
      AirLayerOn = -1;
      if (turn == 0) Press('E');
    }
    // The Strategic View is open, and the display options show every unit of every side;
    // both are left so.
    Press('Z');
    Press(platform::ui::vbKeyF1);
    session_.Click(DisplayOptions().Label7);
    ExitWithoutSaving();
  }
};

TEST_P(NewGameFromTheTitle, HoldsWhatAFreshProgramHoldsOpeningTheSameScenario) {
  const NewGameCase& c = GetParam();
  if (const char* out = std::getenv(kFreshProgramSnapshot)) {
    OpenScenario(c.scenario, c.players);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(testing::WriteGameSnapshot(testing::TakeGameSnapshot(), out));
    return;
  }
  const testing::GameSnapshot fresh = FreshProgramSnapshot();
  ASSERT_FALSE(fresh.values.empty());
  const std::string options = ReadBytes(root_ / "opt_set.txt");
  ASSERT_FALSE(options.empty());

  switch (c.before) {
    case GameBefore::SampleCampaign: PlayTheSampleCampaignAndLeaveIt(); break;
    case GameBefore::WorldGame: PlayTheWorldAndLeaveIt(); break;
    case GameBefore::HotSeatWithWindowsOpen: PlayAHotSeatDuelAndLeaveItsWindowsOpen(); break;
  }
  if (HasFatalFailure()) return;
  // The person's options, opened from the title and saved, are the person's: nothing of
  // the game left (a campaign's overrides, a saved game's options) is written into them.
  session_.Click(TitleScreen().Label1);
  ASSERT_TRUE(GameOptionsWindow().IsLoaded());
  session_.Click(GameOptionsWindow().Label27);
  GameOptionsWindow().Unload();
  EXPECT_TRUE(ReadBytes(root_ / "opt_set.txt") == options) << "the options file changed";

  OpenScenario(c.scenario, c.players);
  if (HasFatalFailure()) return;
  const auto found = testing::SnapshotDifferences(fresh, testing::TakeGameSnapshot(), kMayDiffer);
  std::string text;
  for (const auto& f : found) text += "\n    " + f;
  EXPECT_TRUE(found.empty()) << c.name << ": the new game differs from a fresh program's in:" << text;
  // The title opens every scenario as a single scenario.
  EXPECT_EQ(CampaignMode, 0);
  EXPECT_EQ(CampaignFile, "");

  if (c.before == GameBefore::SampleCampaign) {
    // Played to its end by the computer, the duel ends: no campaign step opens another
    // scenario.
    EndTurn();
    EXPECT_EQ(ScenarioFile, c.scenario);
    EXPECT_EQ(CampaignMode, 0);
    EXPECT_NE(GameOver, 0) << "the duel did not end";
  }
}

INSTANTIATE_TEST_SUITE_P(
    GamesBefore, NewGameFromTheTitle,
    ::testing::Values(NewGameCase{"the duel after the sample campaign", GameBefore::SampleCampaign, "duel.scn",
                                  testing::Players::Computer},
                      NewGameCase{"the Northern Front after the world game", GameBefore::WorldGame, "northern.scn",
                                  testing::Players::FirstSideAPerson},
                      NewGameCase{"a hot-seat duel after a hot-seat duel left with its windows open",
                                  GameBefore::HotSeatWithWindowsOpen, "duel.scn", testing::Players::People}),
    [](const ::testing::TestParamInfo<NewGameCase>& info) {
      switch (info.param.before) {
        case GameBefore::SampleCampaign: return std::string("AfterTheSampleCampaign");
        case GameBefore::WorldGame: return std::string("AfterTheWorldGame");
        default: return std::string("AfterAHotSeatDuelLeftWithItsWindowsOpen");
      }
    });

}  // namespace
}  // namespace game
