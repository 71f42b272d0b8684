// A world hot-seat game saved after a person's picks in the force review, opened again
// from the title and saved at once, is the same file byte for byte, units' sight marks
// included. The picks load the windows of units that stand outside the loaded one, after
// ends of sides, unit picks by N and the computer's decision chain on a unit (T).

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "game/commands/turn_sequence.h"
#include "game/opponent/whole_game_tests/file_bytes.h"
#include "game/opponent/whole_game_tests/whole_game_fixture.h"
#include "game/screens/force_review_window.h"
#include "game/screens/force_windows.h"
#include "game/setup/saved_game_loading.h"
#include "game/view/main_window.h"
#include "game/world/game_state.h"
#include "game/world/unit_state.h"
#include "platform/ui/constants.h"

namespace game {
namespace {

using testing::FileBytes;

class WorldSaveAgain : public testing::WholeGameFixture {
 protected:
  WorldSaveAgain() : WholeGameFixture(20261222u) {}

  // A press on the force review's row of the k-th unit it lists that stands outside the
  // loaded window (the first listed when none does).
  void PickInReview(int k) {
    ShowReviewWindow();
    review& w = ReviewWindow();
    int row = 1, outside = 0;
    for (int i = 1; i <= w.ReviewRowCount; ++i)
      if (UnitData(w.ReviewRowUnits(i), UnitField::MapPresence) == kOffMapAboard && outside++ == k) row = i;
    w.ReviewFirstRow = static_cast<int16_t>(row);
    w.Label5_MouseDown(platform::ui::vbLeftButton, 0, 5, 2);
  }
};

TEST_F(WorldSaveAgain, AGameSavedAfterReviewPicksOpensAndSavesAsTheSameFile) {
  AnswerEveryQuestionYes();
  ASSERT_TRUE(OpenFromTitle("world.scn", testing::Players::People));
  EndTurn();  // the first move of the mouse over the map starts the game
  Press(platform::ui::vbKeyF5);
  for (int key : {'E', 'N', 'T', 'E', 'N', 'N', 'N'}) Press(key);
  int saves = 0;
  for (int pick = 0; pick < 8 && GameOver == 0; ++pick) {
    const std::string at = "turn " + std::to_string(TurnNumber) + ", side " + std::to_string(CurSide) +
                           ", pick " + std::to_string(pick);
    PickInReview(pick / 2);
    Press(platform::ui::vbKeyF5);
    std::filesystem::copy_file(root_ / "sav" / ("autosav" + std::to_string(CurSide) + ".sav"),
                               root_ / "sav" / "picked.sav", std::filesystem::copy_options::overwrite_existing);
    ASSERT_TRUE(OpenSaveFromTitle("picked.sav")) << at;
    ASSERT_TRUE(Save_Game("\\sav\\again.sav")) << at;
    EXPECT_TRUE(FileBytes(root_ / "sav" / "again.sav") == FileBytes(root_ / "sav" / "picked.sav"))
        << at << ": the game opened and saved at once is another file";
    ++saves;
    Press('N');
    if (pick % 3 == 2) Press('E');
  }
  EXPECT_GE(saves, 6);
}

}  // namespace
}  // namespace game
