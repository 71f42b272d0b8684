// A game saved and opened again gives every unit the rail-move button and order it had.
// In a duel against the computer, at the start of several of the person's phases (the
// side's rail points spent in the first, one rail move made in the others, the
// computer's bombing left on the map), each unit of the side that may act is picked as a
// person picks it, its rail button read and, where lit, pressed; after F5 and the save
// opened from the title the same picks and presses give the same light, the same
// waiting rail move and the same hexes in its reach.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "game/commands/main_window_services.h"
#include "game/commands/waiting_command.h"
#include "game/commands/turn_sequence.h"
#include "game/opponent/whole_game_tests/whole_game_fixture.h"
#include "game/view/main_window.h"
#include "game/world/game_state.h"
#include "game/world/hex_stacks.h"
#include "game/world/map_state.h"
#include "game/world/unit_state.h"
#include "platform/ui/constants.h"

namespace game {
namespace {

constexpr int kRailButton = 31;

class RailMoveAfterLoad : public testing::WholeGameFixture {
 protected:
  RailMoveAfterLoad() : WholeGameFixture(20261221u) {}

  // What the rail button and its press give one unit.
  struct Rail {
    bool lit = false;
    bool waits = false;           // the press started a rail move waiting for its hex
    std::vector<int16_t> reach;   // the move-cost map the press built
    bool operator==(const Rail&) const = default;
  };

  // The units of the side to move that may act, as the map stands.
  static std::vector<int> UnmovedUnits() {
    std::vector<int> units;
    for (int u = 1; u <= UnitCount; ++u)
      if (UnitData(u, UnitField::Side) == CurSide && UnitInPlay(u) && UnitData(u, UnitField::Moved) == 0)
        units.push_back(u);
    return units;
  }

  Rail PickAndPress(int u) {
    Rail r;
    PickByClick(u);
    if (CurUnit != u) return r;
    ButtonStatus();
    r.lit = ButtonEnabled[kRailButton] == -1;
    if (!r.lit) return r;
    Button(kRailButton);
    r.waits = CurrentWaitingCommand().kind == WaitingKind::RailMove;
    const auto& map = std::as_const(MoveCostMap);
    for (int row = 0; row <= MapMaxRow; ++row)
      for (int col = 0; col <= MapMaxCol; ++col) r.reach.push_back(map(col, row));
    ClickRight();
    return r;
  }

  std::map<int, Rail> EveryUnit() {
    std::map<int, Rail> out;
    for (int u : UnmovedUnits()) out[u] = PickAndPress(u);
    ClickRight();
    return out;
  }

  // A rail move of the first unit whose button is lit, to the farthest hex in its reach;
  // true when one was made.
  bool RailMoveOne() {
    for (int u : UnmovedUnits()) {
      PickByClick(u);
      if (CurUnit != u) continue;
      ButtonStatus();
      if (ButtonEnabled[kRailButton] != -1) continue;
      Button(kRailButton);
      int col = -1, row = -1;
      if (!testing::FarthestRailHex(col, row)) continue;
      ClickHex(col, row);
      ClickRight();
      return UnitData(u, UnitField::Col) == col && UnitData(u, UnitField::Row) == row;
    }
    return false;
  }
};

TEST_F(RailMoveAfterLoad, EveryUnitsRailButtonAndOrderAreTheUnsavedGames) {
  AnswerEveryQuestionYes();
  ASSERT_TRUE(OpenFromTitle("duel.scn", testing::Players::FirstSideAPerson));
  EndTurn();  // the first move of the mouse over the map starts the game
  int lit = 0, moves = 0;
  for (int phase = 0; phase < 3 && GameOver == 0; ++phase) {
    const std::string at = "turn " + std::to_string(TurnNumber);
    // The first phase spends every rail point the side's units can use.
    for (int k = 0; k <= (phase == 0 ? UnitCount : 0) && RailMoveOne(); ++k) ++moves;
    const std::map<int, Rail> unsaved = EveryUnit();
    Press(platform::ui::vbKeyF5);
    std::filesystem::copy_file(root_ / "sav" / ("autosav" + std::to_string(CurSide) + ".sav"),
                               root_ / "sav" / "rail.sav", std::filesystem::copy_options::overwrite_existing);
    ASSERT_TRUE(OpenSaveFromTitle("rail.sav")) << at;
    const std::map<int, Rail> loaded = EveryUnit();
    ASSERT_EQ(unsaved.size(), loaded.size()) << at;
    for (const auto& [u, r] : unsaved) {
      lit += r.lit;
      EXPECT_TRUE(loaded.count(u) != 0 && loaded.at(u) == r)
          << at << ": unit " << u << "'s rail button or its press differ after the load (lit "
          << r.lit << ", waits " << r.waits << " in the unsaved game)";
    }
    Press('E');
  }
  EXPECT_GT(lit, 0) << "no rail button was lit";
  EXPECT_GT(moves, 0) << "no rail move was made";
}

}  // namespace
}  // namespace game
