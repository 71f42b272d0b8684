// A scenario is shown by its own name: the first item of its description file, or, for
// a scenario without one (a map painted in the editor and saved as a new scenario has
// none), its file's name. After the world game ("World at War") was played and left, a
// scenario without a description, or with an empty one, shows its own name in the main
// window's caption, the turn banner and the turn line, and its saved game holds that name
// and opens with it; nothing of the world game's name is left.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "game/commands/turn_sequence.h"
#include "game/opponent/whole_game_tests/own_scenario_folder.h"
#include "game/opponent/whole_game_tests/whole_game_fixture.h"
#include "game/setup/save_window.h"
#include "game/setup/scenario_state.h"
#include "game/setup/title_window.h"
#include "game/view/battle_effects.h"
#include "game/view/main_window.h"
#include "game/world/game_state.h"
#include "platform/ui/constants.h"

namespace game {
namespace {

namespace fs = std::filesystem;

constexpr const char* kWorldName = "World at War";

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class ScenarioName : public testing::WholeGameFixture {
 protected:
  ScenarioName() : WholeGameFixture(20261223u) {}
  void SetUp() override {
    WholeGameFixture::SetUp();
    if (IsSkipped()) return;
    AnswerEveryQuestionYes();
    // Exit asks whether to save the game: " NO " leaves it unsaved.
    session_.OnModal<Form8>([this](Form8& f) { session_.Click(f.Label2); });
  }
};

TEST_F(ScenarioName, AScenarioWithoutADescriptionShowsItsOwnName) {
  const struct {
    const char* file;
    const char* description;  // the description file's text; none when null
    const char* name;
  } cases[] = {
      {"painted.scn", nullptr, "painted"},
      {"blank.scn", "", "blank"},
      {"named.scn", "\"Named Front\"\r\n\"A line.\"\r\n", "Named Front"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    testing::AddScenarioLike(root_, "duel.scn", c.file, [](std::string&) {});
    if (c.description != nullptr) {
      const std::string txt = std::string(c.file).substr(0, std::string(c.file).size() - 3) + "txt";
      testing::WriteFile(root_ / "scenario" / txt, c.description);
    }
    // The world game first, left by Exit and " NO ".
    OpenFromTheTitlesList(TitleScreen().Label5, "world.scn", Players::FirstSideAPerson, true);
    if (HasFatalFailure()) return;
    ASSERT_EQ(ScenarioDescription, kWorldName);
    EndTurn();
    Button(26);
    ASSERT_FALSE(MainWindowLoaded());

    OpenFromTheTitlesList(TitleScreen().Label5, c.file, Players::FirstSideAPerson, true);
    if (HasFatalFailure()) return;
    EXPECT_EQ(ScenarioDescription, c.name);
    EXPECT_EQ(MainWindow().Caption(), std::string("Trz3 - ") + c.name);
    EndTurn();  // the first turn starts: the banner and the turn line
    EXPECT_EQ(TurnBannerText().substr(0, TurnBannerText().find('\r')), c.name);
    const std::string line = MainWindow().Label7.Caption();
    EXPECT_EQ(line.substr(0, line.find('\r')), c.name) << line;

    Press(platform::ui::vbKeyF5);
    const fs::path saved = root_ / "sav" / ("autosav" + std::to_string(CurSide) + ".sav");
    const std::string bytes = ReadBytes(saved);
    ASSERT_FALSE(bytes.empty());
    EXPECT_NE(bytes.find(c.name), std::string::npos) << "the save does not hold the scenario's name";
    EXPECT_EQ(bytes.find(kWorldName), std::string::npos) << "the save holds the world game's name";
    fs::copy_file(saved, root_ / "sav" / "named.sav", fs::copy_options::overwrite_existing);
    Button(26);
    ASSERT_FALSE(MainWindowLoaded());

    // The world's name again in memory, then the save opened: it shows its own name.
    OpenFromTheTitlesList(TitleScreen().Label5, "world.scn", Players::FirstSideAPerson, true);
    if (HasFatalFailure()) return;
    EndTurn();
    Button(26);
    ASSERT_FALSE(MainWindowLoaded());
    ASSERT_TRUE(OpenSaveFromTitle("named.sav"));
    EXPECT_EQ(ScenarioDescription, c.name);
    EXPECT_EQ(MainWindow().Caption(), std::string("Trz3 - ") + c.name);
    Button(26);
    ASSERT_FALSE(MainWindowLoaded());
  }
}

}  // namespace
}  // namespace game
