#pragma once
// What every game of the sample installation played as a person plays it starts from: a
// scratch installation of the sample (the test is skipped when the sample has not been
// generated), the globals a game reads at its opening set afresh, a fixed seed for the
// game's random numbers, the AI options window answered at the opening as the test
// chooses who plays each side, and a person's hands on the main window: clicks on hexes,
// keys, the command bar's buttons and the stack panel's counters.
//
//   class MyGame : public testing::WholeGameFixture {
//    protected:
//     MyGame() : WholeGameFixture(20261216u) {}  // the seed of this file's games
//   };
//   TEST_F(MyGame, ...) {
//     ASSERT_TRUE(OpenFromTitle("duel.scn", Players::FirstSideAPerson));
//     PickByClick(u);
//     Press('N');
//   }
//
// A fixture that needs more sets it up in its own SetUp after the fixture's (returning
// when IsSkipped()) and undoes it in its TearDown before the fixture's.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <utility>

#include "game/commands/main_window_services.h"
#include "game/commands/orders.h"
#include "game/commands/question_window.h"
#include "game/commands/unit_panels.h"
#include "game/commands/waiting_command.h"
#include "game/setup/ai_options_window.h"
#include "game/setup/game_end.h"
#include "game/setup/options_file.h"
#include "game/setup/title_window.h"
#include "game/view/main_window.h"
#include "game/view/map_view.h"
#include "game/world/game_state.h"
#include "game/world/hex_geometry.h"
#include "game/world/map_state.h"
#include "game/world/move_cost_rules.h"
#include "game/world/platform_services.h"
#include "game/world/tests/world_fixture.h"
#include "game/world/unit_fields.h"
#include "game/world/unit_state.h"
#include "platform/basic/random.h"
#include "platform/files/file_numbers.h"
#include "platform/headless/session.h"

namespace game::testing {

// Who plays the sides, as chosen in the AI options window when a game opens.
enum class Players {
  People,            // every side a person's, at the same screen (hot seat)
  FirstSideAPerson,  // the first side left as the scenario gives it, every other the computer's
  Computer,          // every side the computer's
};

// Puts a value into the options file of the installation, on the value line that follows
// the description starting with the given text; false when there is no such line. A game
// opened afterwards plays by it, as by the options of a program started with that file.
inline bool SetOptionInFile(const std::filesystem::path& root, const std::string& description,
                            const std::string& value) {
  std::ifstream in(root / "opt_set.txt", std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), {});
  in.close();
  const std::size_t at = text.find("\"" + description);
  if (at == std::string::npos) return false;
  const std::size_t from = text.find("\r\n", at);
  if (from == std::string::npos) return false;
  const std::size_t to = text.find("\r\n", from + 2);
  text.replace(from + 2, (to == std::string::npos ? text.size() : to) - from - 2, value);
  std::ofstream(root / "opt_set.txt", std::ios::binary) << text;
  ForgetPlayerOptions();
  return true;
}

// The hex of the rail move's marks farthest along the rails (the highest mark the
// overlay shows), read row by row; false when the marks show none.
inline bool FarthestRailHex(int& col, int& row) {
  int best = 0;
  col = row = -1;
  const auto& map = std::as_const(MoveCostMap);
  for (int r = 0; r <= MapMaxRow; ++r)
    for (int c = 0; c <= MapMaxCol; ++c)
      if (map(c, r) > best && map(c, r) <= OverlayKind) best = map(c, r), col = c, row = r;
  return col >= 0;
}

class WholeGameFixture : public ::testing::Test {
 protected:
  using Players = testing::Players;

  explicit WholeGameFixture(uint32_t seed) : seed_(seed) {}

  void SetUp() override {
    root_ = SampleInstallFolder();
    if (root_.empty()) GTEST_SKIP() << "the sample installation has not been generated";
    ClearMessageBoxHistory();
    // The options a person chose at the title in an earlier case are not this case's: its
    // games play by the installation's options file until it chooses otherwise.
    ForgetPlayerOptions();
    GameOver = 0;
    EmailGame = 0;
    CampaignMode = 0;
    platform::basic::SetSeedSource([seed = seed_] { return seed; });
    // At the opening each side goes to whom the test chose; at every later showing (a
    // game without people shows the window at each new turn) the test looks in and ends
    // the game after the turns it wants, and the window is closed as it is.
    session_.OnModal<Form2>([this](Form2& f) {
      if (opening_) {
        for (int i = players_ == Players::FirstSideAPerson ? 1 : 0; i < f.List1.ListCount(); ++i) {
          session_.Select(f.List1, i);
          session_.Click(f.Label2(players_ == Players::People ? 0 : 1));
        }
        opening_ = false;
      } else {
        if (atNewTurn_) atNewTurn_();
        if (maxTurns_ > 0 && TurnNumber >= maxTurns_) ScenarioTurns = TurnNumber;
      }
      session_.Click(f.Label4);
    });
  }
  void TearDown() override {
    ForgetWaitingCommands();
    platform::basic::SetSeedSource({});
    if (MainWindowLoaded()) MainWindow().Unload();
    CampaignMode = 0;
    platform::files::CloseAll();
  }

  // A unit that stands on the map now: alive, placed, entered and on a hex of the map.
  static bool OnTheMap(int u) {
    return UnitData(u, UnitField::Strength) > 0 && UnitData(u, UnitField::MapPresence) >= kOnMap &&
           UnitData(u, UnitField::EntryTurn) <= TurnNumber &&
           OnMap(UnitData(u, UnitField::Col), UnitData(u, UnitField::Row));
  }

  // Opens a scenario of the installation ("duel.scn") from the title screen as a person
  // does, the sides given to `players` in the AI options window; true when the main
  // window is up.
  bool OpenFromTitle(const std::string& scenario, Players players) {
    players_ = players;
    opening_ = true;
    ListMode = "scn";
    SelectedFile = scenario;
    TitleScreen().Label8_Click();
    return MainWindowLoaded();
  }
  // Opens a save of the installation's save folder ("x.sav") from the title screen; the
  // AI options window, if it shows, is closed as it is.
  bool OpenSaveFromTitle(const std::string& save) {
    opening_ = false;
    ListMode = "sav";
    SelectedFile = save;
    TitleScreen().Label8_Click();
    return MainWindowLoaded();
  }

  // The sample's campaign save as the installation ships it, put into the test's save
  // folder; a fatal failure when the sample ships none.
  void CopyShippedCampaignSave() {
    const std::filesystem::path shipped = std::filesystem::path(TRZ_INSTALL_DIR) / "sav" / "campaign.sav";
    ASSERT_TRUE(std::filesystem::exists(shipped)) << "the sample ships no campaign save";
    std::filesystem::copy_file(shipped, root_ / "sav" / "campaign.sav",
                               std::filesystem::copy_options::overwrite_existing);
  }
  // The list button chosen on the title window (" Saved" is Label7, the scenarios'
  // Label5), the file chosen in its list, " Open ". The AI options window, if it shows,
  // gives the sides to `players` when `opening` is set and is closed as it is otherwise.
  // A fatal failure when the list lacks the file or no game opens.
  void OpenFromTheTitlesList(platform::ui::Label& listButton, const std::string& file, Players players,
                             bool opening) {
    Form4& title = TitleScreen();
    title.Show();
    session_.Click(listButton);
    int entry = -1;
    for (int i = 0; i < title.List1.ListCount(); ++i)
      if (title.List1.List(i) == file) entry = i;
    ASSERT_GE(entry, 0) << "the title's list does not hold " << file;
    session_.Select(title.List1, entry);
    players_ = players;
    opening_ = opening;
    session_.Click(title.Label8);
    ASSERT_TRUE(MainWindowLoaded()) << file << " did not open"
                                    << (MessageBoxHistory().empty() ? "" : ": " + MessageBoxHistory().back());
  }

  // ---- A person's hands on the main window.
  // A click on the middle of a hex of the map.
  void ClickHex(int col, int row, int button = platform::ui::vbLeftButton) {
    int x = 0, y = 0;
    HexToPixel(col, row, x, y);
    session_.MouseDown(MainWindow().Picture1, button, 0,
                       static_cast<float>(x + HexColStep / 2 - ScrollCol * HexColStep),
                       static_cast<float>(y + HexRowStep / 2 - ScrollRow * HexRowStep));
    ExpectCostMapZeroOutsideItsExtent();
  }
  // A right click on the map: ends a command that waits for its click, else drops the
  // current unit.
  void ClickRight() {
    session_.MouseDown(MainWindow().Picture1, platform::ui::vbRightButton, 0, 1, 1);
  }
  void Press(int key, int shift = 0) {
    session_.PressKey(MainWindow(), key, shift);
    ExpectCostMapZeroOutsideItsExtent();
  }
  // A pick clears and hashes the move-cost map over the box its solvers wrote alone:
  // after every click and key of a person the map holds 0 outside the box it is known
  // to be written within (read without widening it).
  static void ExpectCostMapZeroOutsideItsExtent() {
    movement::Box box;
    const auto& map = std::as_const(MoveCostMap);
    if (!movement::CostMapExtentKnown(box) || map.Dims() != 2 || map.LBound(1) != 0 || map.LBound(2) != 0) return;
    for (int c = 0; c <= map.UBound(1); ++c)
      for (int r = 0; r <= map.UBound(2); ++r)
        if (map(c, r) != 0 && !box.Holds(c, r)) {
          ADD_FAILURE() << "the move-cost map holds " << map(c, r) << " at (" << c << "," << r
                        << "), outside the box it is known to be written within (" << box.c0 << ".." << box.c1
                        << ", " << box.r0 << ".." << box.r1 << ")";
          return;
        }
  }
  // Every question of the question window is answered yes, by a click on its yes label.
  void AnswerEveryQuestionYes() {
    session_.OnModal<Form13>([this](Form13& f) {
      session_.MouseDown(f.Label3, platform::ui::vbLeftButton, 0, 1, 1);
      session_.MouseUp(f.Label3, platform::ui::vbLeftButton, 0, 1, 1);
    });
  }
  // A button of the command bar, lit or not as the bar shows it now.
  void Button(int index) {
    ButtonStatus();
    session_.MouseDown(MainWindow().Label5(index), platform::ui::vbLeftButton, 0, 5, 5);
    session_.MouseUp(MainWindow().Label5(index), platform::ui::vbLeftButton, 0, 5, 5);
  }
  // A click on the unit's hex, its layer of the map shown.
  void ClickUnit(int u) {
    AirLayerOn = UnitData(u, UnitField::StackLayer) == kLayerAir ? -1 : 0;
    ClickHex(UnitData(u, UnitField::Col), UnitData(u, UnitField::Row));
  }
  // A press on the unit's counter in the stack panel, shown for its hex; false when the
  // panel does not show it.
  bool PressInStackPanel(int u) {
    Show_Stack(UnitData(u, UnitField::Col), UnitData(u, UnitField::Row));
    for (int slot = StackPanelUnits.LBound(); slot <= StackPanelUnits.UBound(); ++slot)
      if (StackPanelUnits(slot) == u && slot >= 1) {
        session_.MouseDown(MainWindow().Picture4, platform::ui::vbLeftButton, 0,
                           static_cast<float>((slot - 1) * TileWidth + 1), 1);
        return true;
      }
    return false;
  }
  // Picks the unit as a person does: a right click drops the unit in hand (a second one
  // when the first only ended a command that waited for its click), a click on the unit's
  // hex picks the top unit there, and a press on its counter in the stack panel picks it
  // when it is not the top one.
  void PickByClick(int u) {
    if (CurUnit != 0) ClickRight();
    if (CurUnit != 0) ClickRight();
    ClickUnit(u);
    if (CurUnit != u) PressInStackPanel(u);
  }

  platform::headless::Session session_;
  std::filesystem::path root_;
  Players players_ = Players::People;
  bool opening_ = true;
  // Run at each showing of the AI options window after the opening.
  std::function<void()> atNewTurn_;
  // The last turn of a game without people, ended where the window shows (0: the
  // scenario's own).
  int maxTurns_ = 0;

 private:
  uint32_t seed_;
};

}  // namespace game::testing
