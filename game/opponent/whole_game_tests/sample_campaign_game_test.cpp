// The sample's campaign played from the title window as a person plays it: " Saved",
// the campaign's saved game, " Open"; the Border Duel played to its end by pressing E,
// the computer playing the other side; the step into the Northern Front, with the
// person's core units waiting for their deployment. From there, each way a side's turn 0
// ends: the person places two units and presses E, or closes the list by its window's
// close, or hands the side to the computer in the AI options. Watched from outside:
// every core unit of every side is in play once the side's turn 0 is over (none waits,
// none stands where its terrain does not take it), the first turn is the first side's
// right after the list goes, the stacks hold, and the window names the new scenario.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "game/commands/orders.h"
#include "game/commands/question_window.h"
#include "game/commands/unit_commands.h"
#include "game/opponent/whole_game_tests/placed_by_player.h"
#include "game/opponent/whole_game_tests/whole_game_fixture.h"
#include "game/screens/deployment_list.h"
#include "game/setup/saved_game_loading.h"
#include "game/setup/scenario_state.h"
#include "game/setup/title_window.h"
#include "game/view/main_window.h"
#include "game/view/map_view.h"
#include "game/world/game_state.h"
#include "game/world/hex_stacks.h"
#include "game/world/map_state.h"
#include "game/world/nation_state.h"
#include "game/world/stack_check.h"
#include "game/world/unit_state.h"
#include "game/world/work_files.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// The core units alive that wait for their deployment, or stand on a hex whose terrain
// does not take them, each named; empty when every core unit is in play where it may be.
std::vector<std::string> CoreUnitsOutOfPlay() {
  std::vector<std::string> found;
  for (int u = 1; u <= UnitCount; ++u) {
    if (UnitData(u, UnitField::Strength) <= 0 || UnitData(u, UnitField::Core) != kCoreUnit) continue;
    const std::string name = "unit " + std::to_string(u) + " (" + ReadUnitName(u) + ") of side " +
                             std::to_string(UnitData(u, UnitField::Side));
    const int col = UnitData(u, UnitField::Col), row = UnitData(u, UnitField::Row);
    if (UnitData(u, UnitField::EntryTurn) == -1 || UnitWaitsForDeployment(u))
      found.push_back(name + " waits for its deployment");
    else if (UnitInPlay(u) && !UnitMayBePlacedOn(u, col, row))
      found.push_back(name + " stands at (" + std::to_string(col) + "," + std::to_string(row) +
                      ") on terrain that does not take it");
    else if (!UnitInPlay(u) && !UnitAboard(u))
      found.push_back(name + " is neither in play nor aboard");
  }
  return found;
}

int CoreUnitsOfSide(int side) {
  int n = 0;
  for (int u = 1; u <= UnitCount; ++u)
    n += UnitData(u, UnitField::Strength) > 0 && UnitData(u, UnitField::Core) == kCoreUnit &&
         UnitData(u, UnitField::Side) == side;
  return n;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& l : lines) text += l + "\n";
  return text;
}

enum class TurnZeroEnd { PlaceTwoThenEnd, PlaceTwoThenCloseTheList, HandTheSideToTheComputer };

class SampleCampaign : public testing::WholeGameFixture {
 protected:
  SampleCampaign() : WholeGameFixture(20261217u) {}
  void SetUp() override {
    WholeGameFixture::SetUp();
    if (IsSkipped()) return;
    AnswerEveryQuestionYes();
    // The installation's saved games, as the sample ships them.
    CopyShippedCampaignSave();
    // Every banner counted, and whether the deployment list stood on the screen under it.
    session_.OnModal<Form12>([this](Form12&) {
      ++banners_;
      listUnderBanner_ = listUnderBanner_ || (DeploymentList().IsLoaded() && DeploymentList().Visible());
    });
  }

  // " Saved" on the title window, the campaign's save chosen in its list, " Open ".
  void OpenTheCampaignFromTheTitle() {
    OpenFromTheTitlesList(TitleScreen().Label7, "campaign.sav", Players::FirstSideAPerson, false);
  }

  void Hover() { MainWindow().Picture1_MouseMove(0, 0, 10, 10); }

  // The person chooses the list's row and clicks a marked hex that takes its unit.
  void PlaceFromRow(int row) {
    session_.MouseDown(DeploymentList().Label2, platform::ui::vbLeftButton, 0, 5,
                       static_cast<float>(row * 50 + 5));
    const int u = CurUnit;
    ASSERT_GT(u, 0) << "row " << row << " chose no unit";
    for (int c = 0; c <= MapMaxCol; ++c)
      for (int r = 0; r <= MapMaxRow; ++r)
        if (std::as_const(MoveCostMap)(c, r) == 1 && FirstUnitInStack(UnitData(u, UnitField::StackLayer), c, r) == 0 &&
            UnitMayBePlacedOn(u, c, r)) {
          ClickHex(c, r);
          ASSERT_TRUE(UnitInPlay(u)) << "the click on (" << c << "," << r << ") placed nothing";
          placedByHand_.push_back(u);
          return;
        }
    FAIL() << "no marked hex takes unit " << u;
  }

  std::vector<int> placedByHand_;
  int banners_ = 0;
  bool listUnderBanner_ = false;
};

TEST_F(SampleCampaign, EveryCoreUnitEntersPlayAtItsSidesTurnZeroHoweverTheTurnEnds) {
  OpenTheCampaignFromTheTitle();
  if (HasFatalFailure()) return;
  ASSERT_EQ(CampaignMode, -1);
  ASSERT_EQ(ScenarioFile, "duel.scn");
  ASSERT_EQ(TurnNumber, 0);
  ASSERT_FALSE(SideIsComputer(1));
  ASSERT_TRUE(SideIsComputer(2));
  EXPECT_GT(CoreUnitsOfSide(1), 0);
  EXPECT_GT(CoreUnitsOfSide(2), 0);
  const std::string duel = ScenarioDescription;
  // The duel's units left to their player to place stand on their hexes from the opening
  // the campaign's save was made at (the opening's placement of the person's side).
  const std::vector<testing::OobUnitLine> duelPlaced = testing::ScenarioUnitsPlacedByPlayer(root_, "duel.scn");
  ASSERT_FALSE(duelPlaced.empty());
  EXPECT_TRUE(testing::PlacedByPlayerOutOfPlay(duelPlaced).empty())
      << "at the duel's turn 0:\n" << Joined(testing::PlacedByPlayerOutOfPlay(duelPlaced));

  // The duel, to its end: the person presses E each turn.
  Hover();
  ASSERT_EQ(TurnNumber, 1);
  EXPECT_TRUE(testing::PlacedByPlayerOutOfPlay(duelPlaced).empty())
      << "at the duel's first turn:\n" << Joined(testing::PlacedByPlayerOutOfPlay(duelPlaced));
  for (int ends = 0; ends < 4 * 11 && ScenarioFile == "duel.scn"; ++ends) {
    ASSERT_FALSE(SideIsComputer(CurSide));
    Press('E');
  }
  ASSERT_EQ(ScenarioFile, "northern.scn");
  ASSERT_EQ(TurnNumber, 0);
  ASSERT_EQ(CampaignMode, -1);
  ASSERT_EQ(GameOver, 0);
  // The window names the new scenario.
  EXPECT_NE(ScenarioDescription, duel);
  EXPECT_NE(MainWindow().Caption().find(ScenarioDescription), std::string::npos) << MainWindow().Caption();
  EXPECT_NE(MainWindow().Label7.Caption().find(ScenarioDescription), std::string::npos)
      << MainWindow().Label7.Caption();
  int waiting = 0;
  for (int u = 1; u <= UnitCount; ++u) waiting += UnitData(u, UnitField::Side) == 1 && UnitWaitsForDeployment(u);
  ASSERT_GE(waiting, 3) << "the person's core units do not wait for their deployment";
  // The Northern Front's own units left to their player: those on the deployment hexes
  // (the map's layer, which the step reads) made room for the carried core units, as
  // every unit there did; any other waits in the person's list beside the core units.
  std::vector<testing::OobUnitLine> northernPlaced;
  int cleared = 0;
  for (const testing::OobUnitLine& line : testing::ScenarioUnitsPlacedByPlayer(root_, "northern.scn")) {
    const auto& marks = std::as_const(MoveCostMap);
    if (marks.InBounds(line.Col(), line.Row()) && marks(line.Col(), line.Row()) > 0) {
      EXPECT_TRUE(testing::RowsOf(line).empty()) << line.StoredName() << " stands on a deployment hex";
      ++cleared;
      continue;
    }
    ASSERT_EQ(testing::RowsOf(line).size(), 1u) << line.StoredName();
    EXPECT_FALSE(SideIsComputer(line.Side())) << line.StoredName();
    EXPECT_TRUE(UnitWaitsForDeployment(testing::RowsOf(line).front())) << line.StoredName() << " does not wait";
    northernPlaced.push_back(line);
  }
  EXPECT_GT(cleared + static_cast<int>(northernPlaced.size()), 0);
  ASSERT_TRUE(Save_Game("\\sav\\step.sav"));

  const struct {
    const char* name;
    TurnZeroEnd end;
  } cases[] = {{"two placed, then E", TurnZeroEnd::PlaceTwoThenEnd},
               {"two placed, then the list's close", TurnZeroEnd::PlaceTwoThenCloseTheList},
               {"the side handed to the computer", TurnZeroEnd::HandTheSideToTheComputer}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MainWindow().Unload();
    ASSERT_TRUE(OpenSaveFromTitle("step.sav"));
    ASSERT_EQ(ScenarioFile, "northern.scn");
    ASSERT_EQ(TurnNumber, 0);
    Hover();
    ASSERT_TRUE(DeploymentList().IsLoaded() && DeploymentList().Visible()) << "the list did not open";
    ASSERT_EQ(CurSide, 1);
    placedByHand_.clear();
    std::vector<std::pair<int, int>> handHexes;
    std::vector<std::string> atFirstTurn, atSecondTurn, placedAtFirstTurn;
    // How each of the scenario's units left to the person entered play.
    std::string paths;
    const auto pathsOf = [&] {
      std::string text;
      for (const testing::OobUnitLine& line : northernPlaced)
        for (int u : testing::RowsOf(line)) {
          const bool byHand = std::find(placedByHand_.begin(), placedByHand_.end(), u) != placedByHand_.end();
          const bool ownHex = UnitData(u, UnitField::Col) == line.Col() && UnitData(u, UnitField::Row) == line.Row();
          text += " \"" + line.StoredName() + "\" " +
                  (byHand ? "from the list" : ownHex ? "on its own hex" : "on a deployment hex") + ";";
        }
      return text;
    };
    std::string stacksAtSecondTurn;
    bool firstTurnSeen = false, secondTurnSeen = false;
    std::pair<int, int> coresInPlay{0, 0};
    if (c.end != TurnZeroEnd::HandTheSideToTheComputer) {
      PlaceFromRow(0);
      if (HasFatalFailure()) return;
      if (c.end == TurnZeroEnd::PlaceTwoThenCloseTheList) {
        // Saved with the list open and opened again: the list opens again, and what the
        // person placed before the save and places after it is drawn on the map at once.
        ASSERT_TRUE(Save_Game("\\sav\\deploying.sav"));
        MainWindow().Unload();
        ASSERT_TRUE(OpenSaveFromTitle("deploying.sav"));
        ASSERT_EQ(TurnNumber, 0);
        ASSERT_TRUE(DeploymentList().IsLoaded() && DeploymentList().Visible()) << "the list did not open again";
        EXPECT_TRUE(UnitShownOnMap(placedByHand_[0])) << "the unit placed before the save is not drawn";
        PlaceFromRow(0);
        if (HasFatalFailure()) return;
        EXPECT_TRUE(UnitShownOnMap(placedByHand_[1])) << "the unit placed after the load is not drawn";
      } else {
        PlaceFromRow(1);
        if (HasFatalFailure()) return;
      }
      for (int u : placedByHand_) handHexes.emplace_back(UnitData(u, UnitField::Col), UnitData(u, UnitField::Row));
      // The list has left the screen when the first turn's banner shows.
      banners_ = 0;
      listUnderBanner_ = false;
      if (c.end == TurnZeroEnd::PlaceTwoThenEnd)
        Press('E');
      else
        session_.Close(DeploymentList());
      EXPECT_GE(banners_, 1) << "no banner showed the first turn";
      EXPECT_FALSE(listUnderBanner_) << "the closed list stood on the screen behind the banner";
      // The first turn is the person's at once: no key meets another side at turn 0.
      EXPECT_EQ(TurnNumber, 1);
      EXPECT_EQ(CurSide, 1);
      atFirstTurn = CoreUnitsOutOfPlay();
      placedAtFirstTurn = testing::PlacedByPlayerOutOfPlay(northernPlaced);
      paths = pathsOf();
      firstTurnSeen = true;
      coresInPlay = {CoreUnitsOfSide(1), CoreUnitsOfSide(2)};
      for (size_t k = 0; k < placedByHand_.size(); ++k)
        EXPECT_EQ(std::make_pair(int{UnitData(placedByHand_[k], UnitField::Col)},
                                 int{UnitData(placedByHand_[k], UnitField::Row)}),
                  handHexes[k])
            << "a unit the person placed was moved";
      // The computer plays its side's first turn after the person's.
      Press('E');
      EXPECT_EQ(CurSide, 1);
      EXPECT_EQ(TurnNumber, 2);
    } else {
      // The AI options, with the list open: every side to the computer, which plays two
      // turns of the scenario.
      atNewTurn_ = [&] {
        if (TurnNumber == 1 && !firstTurnSeen) {
          atFirstTurn = CoreUnitsOutOfPlay();
          placedAtFirstTurn = testing::PlacedByPlayerOutOfPlay(northernPlaced);
          paths = pathsOf();
          firstTurnSeen = true;
        }
        if (TurnNumber == 2) {
          atSecondTurn = CoreUnitsOutOfPlay();
          stacksAtSecondTurn = DescribeStackFaults(FindStackFaults());
          coresInPlay = {CoreUnitsOfSide(1), CoreUnitsOfSide(2)};
          secondTurnSeen = true;
        }
      };
      maxTurns_ = 2;
      players_ = Players::Computer;
      opening_ = true;
      Button(28);
      atNewTurn_ = nullptr;
      maxTurns_ = 0;
      // The computer played the scenario's two turns to its end (the game is over).
      EXPECT_TRUE(secondTurnSeen) << "the computer did not play on";
      EXPECT_TRUE(atSecondTurn.empty()) << Joined(atSecondTurn);
      EXPECT_EQ(stacksAtSecondTurn, "");
    }
    ASSERT_TRUE(firstTurnSeen) << "the first turn never began";
    EXPECT_TRUE(atFirstTurn.empty()) << Joined(atFirstTurn);
    // The scenario's units left to the person are in play too: placed from the list, or
    // on their own hexes by the list's close or the End, or by the computer's side.
    EXPECT_TRUE(placedAtFirstTurn.empty()) << Joined(placedAtFirstTurn);
    if (GameOver == 0) {
      EXPECT_TRUE(CoreUnitsOutOfPlay().empty()) << Joined(CoreUnitsOutOfPlay());
      EXPECT_EQ(DescribeStackFaults(FindStackFaults()), "");
    }
    EXPECT_FALSE(DeploymentList().IsLoaded() && DeploymentList().Visible());
    std::printf("[ game     ] sample campaign, %s: %d core units of the first side and %d of the second in play;"
                " the scenario's units left to the person: %d cleared from the deployment hexes;%s\n",
                c.name, coresInPlay.first, coresInPlay.second, cleared, paths.c_str());
  }
}

}  // namespace
}  // namespace game
