// The undo of a person's moves over whole games of the sample, played in hot seat from
// the title window by clicks, keys and buttons: before each move the whole game is
// taken (every variable and table the game's headers declare, the random generator and
// the work files), and after the undo it must stand exactly so, but for what the undo
// leaves as looking left it: the selection and what is drawn. Between the move and the
// undo the person looks about (the next unit, the weather view, the roads, a right
// click, a save, another unit picked), moves by rail now and then (to the next hex
// too), ends the turns, and saves and loads the game between them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/commands/main_window_services.h"
#include "game/commands/map_clicks.h"
#include "game/commands/move_state.h"
#include "game/commands/orders.h"
#include "game/commands/turn_sequence.h"
#include "game/opponent/whole_game_tests/game_snapshot.h"
#include "game/opponent/whole_game_tests/whole_game_fixture.h"
#include "game/setup/scenario_state.h"
#include "game/setup/title_window.h"
#include "game/world/game_state.h"
#include "game/world/hex_geometry.h"
#include "game/world/hex_stacks.h"
#include "game/world/map_state.h"
#include "game/world/nation_state.h"
#include "game/world/options_state.h"
#include "game/world/unit_state.h"
#include "platform/basic/random.h"
#include "platform/ui/constants.h"

namespace game {
namespace {

// What the undo leaves as looking left it: which unit is selected, where, and which
// unit the command bar's undo is for; the equipment record read for the selection's
// readouts; the scroll of the map; the move-cost map's mode and the hex it was built
// toward, which describe the range drawn again for the selection; and two counters of
// the program's own, the stopwatch's start and the hexes the searches walked.
const std::set<std::string> kUndoLeaves = {
    "UndoState",        "SelectedCol",      "SelectedRow",    "EqpRec",         "EquipmentName", "ScrollCol",
    "ScrollRow",        "MoveCostMapMode",  "CostMapTargetCol", "CostMapTargetRow", "StopwatchStart",
    "RingHexesWalked"};

struct UndoCase {
  const char* scenario;
  int supplyRule;  // -1: as the installation has it
  int turns;
  bool rails;  // the side has rail points to move by
};

class WholeGamesUndo : public testing::WholeGameFixture, public ::testing::WithParamInterface<UndoCase> {
 protected:
  WholeGamesUndo() : WholeGameFixture(20261218u) {}
  void SetUp() override {
    WholeGameFixture::SetUp();
    if (IsSkipped()) return;
    AnswerEveryQuestionYes();
  }

  static bool OnTheMap(int u) {
    return UnitData(u, UnitField::Strength) > 0 && UnitData(u, UnitField::MapPresence) >= kOnMap &&
           OnMap(UnitData(u, UnitField::Col), UnitData(u, UnitField::Row));
  }

  // The hex of the selected unit's range that a click moves it to, nearest an enemy of the
  // side; false when there is none.
  static bool HexTowardTheEnemy(int u, int& bestCol, int& bestRow) {
    const int col = UnitData(u, UnitField::Col), row = UnitData(u, UnitField::Row);
    const int reach = std::min<int>(UnitData(u, UnitField::MoveRate), 10);
    int best = 1 << 20;
    bestCol = bestRow = -1;
    for (int c = std::max(0, col - reach); c <= std::min<int>(MapMaxCol, col + reach); ++c)
      for (int r = std::max(0, row - reach); r <= std::min<int>(MapMaxRow, row + reach); ++r) {
        if (std::as_const(MoveCostMap)(c, r) < 1 || (c == col && r == row)) continue;
        int g = 0, a = 0;
        const int code = DeriveClickAction(c, r, g, a);
        if (code != kClickMoveSurface && code != kClickMoveAir) continue;
        for (int e = 1; e <= UnitCount; ++e) {
          if (!OnTheMap(e) || UnitData(e, UnitField::Side) == UnitData(u, UnitField::Side)) continue;
          const int d = HexDistance(c, r, UnitData(e, UnitField::Col), UnitData(e, UnitField::Row));
          if (d < best) best = d, bestCol = c, bestRow = r;
        }
      }
    return bestCol >= 0;
  }

  // A hex of the rail map shown for the unit: the next hex along it when `next`, else the
  // farthest; false when the map shows none.
  static bool RailHex(int u, bool next, int& col, int& row) {
    const int uc = UnitData(u, UnitField::Col), ur = UnitData(u, UnitField::Row);
    int best = -1;
    for (int c = 0; c <= MapMaxCol; ++c)
      for (int r = 0; r <= MapMaxRow; ++r) {
        const int cost = std::as_const(MoveCostMap)(c, r);
        if (cost < 1 || cost > OverlayKind || (c == uc && r == ur)) continue;
        const int d = HexDistance(uc, ur, c, r);
        if (next ? (d == 1 && HexGroundUnit(c, r) == 0 && best < 0) : d > best) best = d, col = c, row = r;
      }
    return best >= 0;
  }

  // The person looks about between a move and its undo, one way a move.
  void LookAbout(int k, int mover) {
    switch (k % 7) {
      case 0: Press('N'); break;
      case 1: Press('W'); break;
      case 2: ClickRight(); break;
      case 3: Press('R'); Press('R'); break;
      case 4: Press(platform::ui::vbKeyF5); break;
      case 5: Press('B'); Press('S'); Press('S'); break;
      default:
        for (int v = 1; v <= UnitCount; ++v)
          if (v != mover && OnTheMap(v) && UnitData(v, UnitField::Side) == CurSide) {
            PickByClick(v);
            break;
          }
    }
  }

  int moves_ = 0, rails_ = 0, undos_ = 0, loads_ = 0;
  std::vector<std::string> faults_;

  void PlaySide() {
    std::vector<int> own;
    for (int u = 1; u <= UnitCount; ++u)
      if (OnTheMap(u) && UnitData(u, UnitField::Side) == CurSide && UnitData(u, UnitField::MoveRate) > 0)
        own.push_back(u);
    if (own.size() > 12) own.resize(12);
    for (const int u : own) {
      if (!OnTheMap(u) || UnitData(u, UnitField::Moved) != 0) continue;
      PickByClick(u);
      if (CurUnit != u) continue;
      const int k = moves_;
      const testing::GameSnapshot before = testing::TakeGameSnapshot();
      const int col0 = UnitData(u, UnitField::Col), row0 = UnitData(u, UnitField::Row);
      int col = -1, row = -1;
      ButtonStatus();
      if (k % 4 == 3 && ButtonEnabled[31] == -1) {
        Button(31);
        if (!RailHex(u, (k / 4) % 2 == 0, col, row)) {
          ClickRight();
          continue;
        }
        ++rails_;
      } else if (!HexTowardTheEnemy(u, col, row)) {
        continue;
      }
      ClickHex(col, row);
      if (UnitData(u, UnitField::Col) == col0 && UnitData(u, UnitField::Row) == row0) continue;
      ++moves_;
      LookAbout(k, u);
      PickByClick(u);
      ButtonStatus();
      if (ButtonEnabled[1] != -1) continue;
      Button(1);
      ++undos_;
      const auto found = testing::SnapshotDifferences(before, testing::TakeGameSnapshot(), kUndoLeaves);
      if (!found.empty() && faults_.size() < 8) {
        std::string text = "turn " + std::to_string(TurnNumber) + ", side " + std::to_string(CurSide) + ": unit " +
                           std::to_string(u) + "'s move to " + std::to_string(col) + "," + std::to_string(row) +
                           " undone after look " + std::to_string(k % 7) + ":";
        for (const auto& f : found) text += "\n    " + f;
        faults_.push_back(text);
      }
    }
  }
};

TEST_P(WholeGamesUndo, EveryUndoGivesBackEveryTableAndVariableOfTheGame) {
  const UndoCase& c = GetParam();
  if (c.supplyRule >= 0) {
    ASSERT_TRUE(testing::SetOptionInFile(root_, "Supply_Rules", std::to_string(c.supplyRule)));
  }
  ASSERT_TRUE(OpenFromTitle(c.scenario, Players::People));
  ScenarioTurns = static_cast<int16_t>(c.turns);
  EndTurn();  // the first move of the mouse over the map starts the game
  for (int ends = 0; GameOver == 0 && TurnNumber <= c.turns && ends < 4 * c.turns; ++ends) {
    const int side = CurSide;
    PlaySide();
    // Every other turn the side saves and loads its game back from the title window:
    // nothing of the move before the save is given back after the load.
    if (TurnNumber % 2 == 0) {
      const int last = UndoState;
      Press(platform::ui::vbKeyF5);
      TitleScreen().Load();
      ListMode = "sav";
      SelectedFile = "autosav" + std::to_string(side) + ".sav";
      TitleScreen().Label8_Click();
      ASSERT_TRUE(MainWindowLoaded());
      ++loads_;
      if (IsUnit(last) && OnTheMap(last)) {
        PickByClick(last);
        ButtonStatus();
        EXPECT_NE(ButtonEnabled[1], -1) << "the undo of a move made before the load is lit after it";
      }
    }
    Press('E');
  }
  for (const auto& f : faults_) ADD_FAILURE() << f;
  EXPECT_GT(moves_, 0);
  EXPECT_GT(undos_, 0);
  EXPECT_GT(loads_, 0);
  if (c.rails) EXPECT_GT(rails_, 0);
  std::printf("[ game     ] %s, undo of every move: %d moves (%d by rail), %d undone, %d loads\n", c.scenario,
              moves_, rails_, undos_, loads_);
}

INSTANTIATE_TEST_SUITE_P(Sample, WholeGamesUndo,
                         ::testing::Values(UndoCase{"duel.scn", -1, 4, true}, UndoCase{"northern.scn", -1, 3, false},
                                           UndoCase{"duel.scn", 4, 3, true}));

}  // namespace
}  // namespace game

namespace game {
namespace {

// The snapshot reads the variables of the headers by the generated list, and sees a
// change of a single variable, of one element of a table, of the generator and of a
// work file; what it passes over holds no state of the game.
TEST(GameSnapshot, SeesAChangeOfAnyVariableTableGeneratorOrWorkFile) {
  const testing::GameSnapshot before = testing::TakeGameSnapshot();
  for (const char* name : {"AttackState", "CurWeather", "UnitData", "HexLayers", "Figures", "ButtonEnabled",
                           "(random generator)", "(unit names file)"})
    EXPECT_EQ(before.values.count(name), 1u) << name;
  for (const auto& name : before.passedOver)
    EXPECT_TRUE(name.ends_with("DC") || name.ends_with("Sheets") || name.ends_with("Watcher")) << name;
  EXPECT_TRUE(testing::SnapshotDifferences(before, testing::TakeGameSnapshot()).empty());

  const int16_t attack = AttackState;
  AttackState = static_cast<int16_t>(attack + 1);
  const uint8_t weather = CurWeather;
  CurWeather = static_cast<uint8_t>(weather + 1);
  platform::basic::Rnd();
  const auto found = testing::SnapshotDifferences(before, testing::TakeGameSnapshot());
  AttackState = attack;
  CurWeather = weather;
  ASSERT_EQ(found.size(), 3u);
  EXPECT_EQ(found[0], "(random generator): differs");
  EXPECT_EQ(found[1], "AttackState: " + std::to_string(attack) + " -> " + std::to_string(attack + 1));
  EXPECT_EQ(found[2], "CurWeather: " + std::to_string(weather) + " -> " + std::to_string(weather + 1));
  EXPECT_TRUE(testing::SnapshotDifferences(before, testing::TakeGameSnapshot(), {"(random generator)"}).empty());
}

}  // namespace
}  // namespace game
