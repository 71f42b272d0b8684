// A game saved and opened again shows the command bar the unsaved game shows and answers
// its presses as the unsaved game does. In a duel against the computer, every third unit
// worn to 5-8 strength points, the person presses F5 at the start of side 1's phases
// from turn 3 with a unit in hand. The unsaved game is played on first: its bar with
// nothing in hand (what a load gives), then each unit of the side that may act picked by a row of
// the divisions window and its rail button pressed, then each picked by
// a click and its rail and resupply buttons pressed, with the whole game taken after each press; a
// rail move and a unit taken in hand end the stretch, and the bar it leaves drawn is the one the
// program shows when the save is opened. The save opened from the title must show the same bar, and
// the same acts must give the same game, act by act.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "game/commands/divisions_window.h"
#include "game/commands/main_window_services.h"
#include "game/commands/turn_sequence.h"
#include "game/commands/waiting_command.h"
#include "game/opponent/whole_game_tests/game_snapshot.h"
#include "game/opponent/whole_game_tests/whole_game_fixture.h"
#include "game/view/main_window.h"
#include "game/view/map_view.h"
#include "game/world/game_state.h"
#include "game/world/hex_stacks.h"
#include "game/world/map_state.h"
#include "game/world/side_to_move.h"
#include "game/world/unit_state.h"
#include "platform/basic/random.h"
#include "platform/ui/constants.h"

namespace game {
namespace {

namespace ui = platform::ui;

constexpr int kResupplyButton = 10;
constexpr int kRailButton = 31;

// What a load does not give back and a person's acts after it set afresh: the title
// window's selection through which the save is opened, the stopwatch and the count of
// hexes the sight walked; what the person looks at (the selected hex and its readouts,
// the stack panel, the hex of the last action shown, the view and overlay modes, the
// layer shown, the scroll, the range drawn in the move-cost map, the question window's
// text and last answer); the undo of the last move (never saved); the depot search made for the unit in hand; and the scratch tables
// their users fill before they read them (the path lengths of the movement solvers, the
// computer's purchase lists and counts of its last phase). The bar (ButtonEnabled), the
// unit in hand and everything a pick and a press decide are compared.
const std::set<std::string> kLoadLeaves = {"ListMode",
                                           "SelectedFile",
                                           "StopwatchStart",
                                           "RingHexesWalked",
                                           "SelectedCol",
                                           "SelectedRow",
                                           "EqpRec",
                                           "EquipmentName",
                                           "StackPanelCol",
                                           "StackPanelRow",
                                           "StackPanelUnits",
                                           "ActionHexCol",
                                           "ActionHexRow",
                                           "ViewMode",
                                           "OverlayKind",
                                           "ScrollCol",
                                           "ScrollRow",
                                           "MoveCostMap",
                                           "DialogText",
                                           "LastAnswer",
                                           "MoveCostMapMode",
                                           "UnitDone",
                                           "HexMoveData",
                                           "AIClassTotals",
                                           "AIClassTotals2",
                                           "AIClassTotals3",
                                           "PurchasePricePaid",
                                           "OwnClassEntries",
                                           "NewUnitName",
                                           "NewUnit",
                                           "EquipAvail",
                                           "EquipAvailName",
                                           "EquipAvailCount",
                                           "PurchaseClass",
                                           "OfferedLists",
                                           "ChosenPurchase",
                                           "Figures",
                                           "FacingFlag",
                                           "SectorAssets",
                                           "AirLayerOn",
                                           "ChosenTransport",
                                           "NewTransport",
                                           "ChosenTransportEntry",
                                           "LastDepotSearch"};

std::set<std::string> LoadLeaves(const testing::GameSnapshot& s) {
  std::set<std::string> leave = kLoadLeaves;
  for (const auto& [name, value] : s.values)
    if (name.starts_with("Undo")) leave.insert(name);
  return leave;
}

// The bar as it stands, button by button ("1" lit).
std::string Bar() {
  std::string s;
  for (int i = 0; i <= 32; ++i) s += ButtonEnabled[i] == -1 ? '1' : '0';
  return s;
}

class CommandBarAfterLoad : public testing::WholeGameFixture {
 protected:
  CommandBarAfterLoad() : WholeGameFixture(20261222u) {}

  // A press of a bar button as a person makes it: down and up on its hot spot, with
  // nothing decided for the bar beforehand.
  void RawPress(int index) {
    session_.MouseDown(MainWindow().Label5(index), ui::vbLeftButton, 0, 5, 5);
    session_.MouseUp(MainWindow().Label5(index), ui::vbLeftButton, 0, 5, 5);
  }

  // The side's units that may act now, in play on the map.
  static std::vector<int> ActiveUnits() {
    std::vector<int> units;
    for (int u = 1; u <= UnitCount; ++u)
      if (UnitData(u, UnitField::Side) == CurSide && UnitInPlay(u) && UnitHexInPlay(u) &&
          UnitData(u, UnitField::Strength) > 0)
        units.push_back(u);
    return units;
  }

  // One act and the game after it.
  struct Step {
    std::string act;
    testing::GameSnapshot game;
  };

  void Record(std::vector<Step>& steps, const std::string& act) {
    steps.push_back(
        {act + " (bar " + Bar() + ", pending " + std::to_string(PendingUnitAction) + ")",
         testing::TakeGameSnapshot()});
  }

  // The acts of the stretch, each followed by the whole game.
  // The unsaved game has a unit in hand: the person drops it first (a load gives none).
  std::vector<Step> PlayStretch(bool dropFirst) {
    std::vector<Step> steps;
    if (dropFirst) {
      ClickRight();
      ClickRight();
    }
    Record(steps, "nothing in hand");
    // Picks by the divisions window's rows of unattached units, each followed by a press of
    // the rail button on the bar the pick decided.
    Form25& d = DivisionsWindow();
    d.Show();
    for (int k = 1; k <= d.TroopCount && MainWindowLoaded(); ++k) {
      if (d.VScroll1.Visible()) d.VScroll1.SetValue(std::min<int>(k, d.VScroll1.Max()));
      const int top = std::max<int>(d.TroopTop, 1);
      d.Label1_MouseDown(ui::vbLeftButton, 0, 5,
                         static_cast<float>((k - top) * UnitIconHeight + 10));
      const int u = CurUnit;
      if (!IsUnit(u)) continue;
      RawPress(kRailButton);
      Record(steps, "row " + std::to_string(k) + ": unit " + std::to_string(u) + "'s rail button");
      ClickRight();
      ClickRight();
    }
    if (d.IsLoaded()) d.Unload();
    // Picks by a click, the rail and resupply buttons pressed.
    for (int u : ActiveUnits()) {
      PickByClick(u);
      if (CurUnit != u) continue;
      Record(steps, "unit " + std::to_string(u) + " picked");
      RawPress(kRailButton);
      Record(steps, "unit " + std::to_string(u) + "'s rail button");
      ClickRight();
      if (CurUnit != u) PickByClick(u);
      RawPress(kResupplyButton);
      Record(steps, "unit " + std::to_string(u) + "'s resupply button");
      ClickRight();
      ClickRight();
    }
    // A rail move of the first unit whose press starts one, to the farthest hex it reaches.
    for (int u : ActiveUnits()) {
      PickByClick(u);
      if (CurUnit != u) continue;
      RawPress(kRailButton);
      if (CurrentWaitingCommand().kind != WaitingKind::RailMove) continue;
      int col = -1, row = -1;
      if (!testing::FarthestRailHex(col, row)) continue;
      ClickHex(col, row);
      ++railMoves_;
      Record(steps, "unit " + std::to_string(u) + " moves by rail to " + std::to_string(col) + "," +
                        std::to_string(row));
      break;
    }
    // The stretch ends with a unit in hand, its bar drawn.
    ClickRight();
    ClickRight();
    const std::vector<int> units = ActiveUnits();
    if (!units.empty()) PickByClick(units.front());
    Record(steps, "unit " + std::to_string(CurUnit) + " in hand");
    return steps;
  }

  int railMoves_ = 0;
};

TEST_F(CommandBarAfterLoad, TheOpenedGameShowsAndAnswersTheBarAsTheUnsavedGame) {
  AnswerEveryQuestionYes();
  ASSERT_TRUE(OpenFromTitle("duel.scn", testing::Players::FirstSideAPerson));
  for (int u = 3; u <= UnitCount; u += 3)
    UnitData(u, UnitField::Strength) = static_cast<int16_t>(5 + (u / 3) % 4);
  EndTurn();  // the first move of the mouse over the map starts the game
  const std::filesystem::path probe = root_ / "sav" / "probe.sav";
  int compared = 0, lit = 0, stretches = 0;
  for (int k = 0; k < 40 && GameOver == 0 && TurnNumber <= 4; ++k) {
    if (!(TurnNumber >= 3 && CurSide == 1 && PersonsPhase())) {
      Press('E');
      continue;
    }
    const std::string at = "turn " + std::to_string(TurnNumber);
    // F5 with a unit in hand, its bar drawn.
    const std::vector<int> units = ActiveUnits();
    if (!units.empty()) PickByClick(units.back());
    Press(ui::vbKeyF5);
    std::filesystem::copy_file(root_ / "sav" / "autosav1.sav", probe,
                               std::filesystem::copy_options::overwrite_existing);
    const auto random = platform::basic::GetRandomState();
    const std::vector<Step> unsaved = PlayStretch(true);
    ASSERT_TRUE(OpenSaveFromTitle("probe.sav")) << at;
    platform::basic::SetRandomState(random);
    // The bar as the load leaves it is the unsaved game's with nothing in hand.
    ASSERT_FALSE(unsaved.empty());
    EXPECT_EQ(CurUnit, 0) << at;
    EXPECT_EQ(
        "nothing in hand (bar " + Bar() + ", pending " + std::to_string(PendingUnitAction) + ")",
        unsaved.front().act)
        << at << ": the bar after the load is not the unsaved game's";
    const std::vector<Step> loaded = PlayStretch(false);
    ASSERT_EQ(loaded.size(), unsaved.size()) << at;
    for (std::size_t i = 0; i < unsaved.size(); ++i) {
      ++compared;
      lit += unsaved[i].act.find("rail button (bar") != std::string::npos &&
             unsaved[i].act.find("pending -1") != std::string::npos;
      ASSERT_EQ(loaded[i].act, unsaved[i].act) << at << ", act " << i;
      const auto found = testing::SnapshotDifferences(unsaved[i].game, loaded[i].game,
                                                      LoadLeaves(unsaved[i].game));
      for (const auto& f : found) ADD_FAILURE() << at << ", after " << unsaved[i].act << ": " << f;
      if (!found.empty()) return;
    }
    ++stretches;
    Press('E');
  }
  EXPECT_GE(stretches, 2);
  EXPECT_GT(lit, 0) << "no rail press started a rail move";
  EXPECT_GT(railMoves_, 0) << "no rail move was made";
  std::printf("[ game     ] %d stretches, %d acts compared, %d rail presses started a move\n",
              stretches, compared, lit);
}

}  // namespace
}  // namespace game
