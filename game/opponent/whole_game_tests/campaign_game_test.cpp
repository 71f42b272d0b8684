// A short campaign played as a person plays it: the duel opened from the title screen
// with the first side a person's and the other sides the computer's, its units made core
// units and the game switched to a campaign that goes on to the northern front. A few
// turns of the duel, the step to the next scenario, then a few turns of it, saved and
// opened again from the title screen in between. Watched from outside: who controls
// each nation before and after the step and the open, the units of the computer's sides
// counted as they change hex in each of their turns, every unit's strength against its
// maximum, the stacks, the unit check and the message boxes.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "game/commands/turn_sequence.h"
#include "game/opponent/whole_game_tests/whole_game_fixture.h"
#include "game/screens/deployment_list.h"
#include "game/screens/unit_position_check.h"
#include "game/setup/ai_options_window.h"
#include "game/setup/game_end.h"
#include "game/setup/saved_game_loading.h"
#include "game/setup/scenario_state.h"
#include "game/setup/title_window.h"
#include "game/view/main_window.h"
#include "game/world/game_state.h"
#include "game/world/map_state.h"
#include "game/world/nation_state.h"
#include "game/world/platform_services.h"
#include "game/world/stack_check.h"
#include "game/world/tests/world_fixture.h"
#include "game/world/unit_state.h"
#include "platform/basic/random.h"
#include "platform/files/file_numbers.h"
#include "platform/headless/session.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// Who controls a nation: whether the computer runs it (the computer's own posture, which
// its turns change, aside) and its three levels, by the nation's name.
struct Control {
  bool computer = false;
  int political = 0, strategic = 0, tactical = 0;
  bool operator==(const Control&) const = default;
};

void PrintTo(const Control& c, std::ostream* os) {
  *os << (c.computer ? "computer" : "person") << ", levels " << c.political << c.strategic
      << c.tactical;
}

std::map<std::string, Control> ControlOfNationsInPlay() {
  std::map<std::string, Control> control;
  for (int n = 1; n <= NationCount; ++n)
    if (NationSide(n) > 0)
      control[NationName(n)] = {NationAI(n) > 0, PoliticalAI(n), StrategicAI(n), TacticalAI(n)};
  return control;
}

// Each nation's exact flag, posture included.
std::vector<int16_t> NationFlags() {
  std::vector<int16_t> flags;
  for (int n = 1; n <= NationCount; ++n) flags.push_back(NationAI(n));
  return flags;
}

// Where each unit of the side stands, by unit row.
std::map<int, std::pair<int, int>> UnitHexes(int side) {
  std::map<int, std::pair<int, int>> hexes;
  for (int u = 1; u <= UnitCount; ++u) {
    if (UnitData(u, UnitField::Strength) <= 0 || UnitData(u, UnitField::Side) != side) continue;
    const int col = UnitData(u, UnitField::Col), row = UnitData(u, UnitField::Row);
    if (OnMap(col, row)) hexes[u] = {col, row};
  }
  return hexes;
}

int UnitsThatChangedHex(const std::map<int, std::pair<int, int>>& before) {
  int moved = 0;
  for (const auto& [u, hex] : before)
    if (u <= UnitCount && UnitData(u, UnitField::Strength) > 0 &&
        std::pair<int, int>(UnitData(u, UnitField::Col), UnitData(u, UnitField::Row)) != hex)
      ++moved;
  return moved;
}

std::vector<std::string> UnitsAboveTheirMaximum() {
  std::vector<std::string> found;
  for (int u = 1; u <= UnitCount && found.size() < 5; ++u)
    if (UnitData(u, UnitField::Strength) > UnitData(u, UnitField::MaxStrength))
      found.push_back("unit " + std::to_string(u) + ": strength " +
                      std::to_string(UnitData(u, UnitField::Strength)) + " of its maximum " +
                      std::to_string(UnitData(u, UnitField::MaxStrength)));
  return found;
}

class CampaignGame : public testing::WholeGameFixture {
 protected:
  CampaignGame() : WholeGameFixture(20261214u) {}
  void SetUp() override {
    WholeGameFixture::SetUp();
    if (IsSkipped()) return;
    // A campaign file of this test's own beside the sample's scenarios: whatever the
    // duel's result, the campaign goes on to the northern front.
    fs::remove(root_ / "scenario");
    fs::copy(fs::path(TRZ_INSTALL_DIR) / "scenario", root_ / "scenario",
             fs::copy_options::recursive);
    std::ofstream(root_ / "scenario" / "camp.cam", std::ios::binary)
        << "1\r\nduel,northern,northern,northern,5,100,50,10\r\n";
  }
};

TEST_F(CampaignGame, TheComputerPlaysItsSidesOnInTheNextScenarioAndAfterASaveIsOpened) {
  const int findingsBefore = UnitCheckFindingsInRun();
  ASSERT_TRUE(OpenFromTitle("duel.scn", Players::FirstSideAPerson));
  ASSERT_FALSE(SideIsComputer(1));
  ASSERT_TRUE(SideIsComputer(2));
  // The duel as a campaign's first scenario, two turns long, with the person's units and
  // some of the computer's made core units; one of them a half-size unit.
  CampaignMode = -1;
  CampaignFile = "camp.cam";
  ScenarioTurns = 2;
  int cores = 0, halfSize = 0;
  for (int u = 1; u <= UnitCount; ++u) {
    if (UnitData(u, UnitField::Strength) <= 0 || UnitData(u, UnitField::Class) >= 15) continue;
    if (UnitData(u, UnitField::Side) == 2 && u % 4 != 0) continue;
    UnitData(u, UnitField::Core) = kCoreUnit;
    ++cores;
    if (halfSize == 0 && UnitData(u, UnitField::Side) == 1) {
      UnitData(u, UnitField::MaxStrength) = 5;
      UnitData(u, UnitField::Strength) = 4;
      halfSize = u;
    }
  }
  ASSERT_GT(halfSize, 0);
  const std::map<std::string, Control> duelControl = ControlOfNationsInPlay();

  // The person only ends the turn; the duel ends and the campaign steps on.
  for (int ends = 0; ends < 8 && ScenarioFile != "northern.scn"; ++ends) EndTurn();
  ASSERT_EQ(ScenarioFile, "northern.scn");
  ASSERT_EQ(TurnNumber, 0);
  EXPECT_EQ(GameOver, 0);
  EXPECT_EQ(CampaignMode, -1);

  // Who played on keeps their control; the nations new to the game are wholly their
  // side's.
  const std::map<std::string, Control> stepControl = ControlOfNationsInPlay();
  for (const auto& [name, control] : stepControl) {
    int side = 0;
    for (int n = 1; n <= NationCount; ++n)
      if (NationName(n) == name) side = NationSide(n);
    const auto kept = duelControl.find(name);
    if (kept != duelControl.end()) {
      EXPECT_EQ(control, kept->second) << name;
    } else {
      const int level = SideIsComputer(side) ? 1 : 0;
      EXPECT_EQ(control, (Control{level == 1, level, level, level})) << name << " of side " << side;
    }
  }
  EXPECT_FALSE(SideIsComputer(1));
  EXPECT_TRUE(SideIsComputer(2));
  EXPECT_TRUE(UnitsAboveTheirMaximum().empty()) << UnitsAboveTheirMaximum().front();
  int waiting = 0, carried = 0;
  for (int u = 1; u <= UnitCount; ++u) {
    waiting += UnitData(u, UnitField::Side) == 1 && UnitData(u, UnitField::EntryTurn) == -1;
    carried += UnitData(u, UnitField::Core) == kCoreUnit && UnitData(u, UnitField::Strength) > 0;
  }
  EXPECT_GT(waiting, 0) << "the person's core units wait to be deployed";

  // The first mouse moves over the map start the scenario side by side; the person closes
  // the deployment list.
  for (int moves = 0; moves < 2 * SideCount + 4 && TurnNumber == 0 && MainWindowLoaded(); ++moves) {
    MainWindow().Picture1_MouseMove(0, 0, 10, 10);
    if (DeploymentList().IsLoaded() && DeploymentList().Visible()) session_.Close(DeploymentList());
  }
  ASSERT_EQ(TurnNumber, 1);
  ASSERT_EQ(CurSide, 1);

  // Each turn the person ends, the computer moves units of the second side (the Allies:
  // Britain, carried on from the duel, France and Poland); after the second,
  // the game is saved and opened again from the title screen, and plays on the same.
  std::vector<int> moved;
  for (int turn = 1; turn <= 4 && GameOver == 0; ++turn) {
    if (turn == 3) {
      const std::map<std::string, Control> before = ControlOfNationsInPlay();
      const std::vector<int16_t> flags = NationFlags();
      ASSERT_TRUE(Save_Game("\\sav\\campaign.sav"));
      MainWindow().Unload();
      ASSERT_TRUE(OpenSaveFromTitle("campaign.sav"));
      ASSERT_EQ(ScenarioFile, "northern.scn");
      EXPECT_EQ(CampaignMode, -1);
      EXPECT_EQ(ControlOfNationsInPlay(), before) << "the open changed who controls a nation";
      EXPECT_EQ(NationFlags(), flags);
    }
    const auto hexes = UnitHexes(2);
    ASSERT_FALSE(hexes.empty());
    EndTurn();
    moved.push_back(UnitsThatChangedHex(hexes));
    EXPECT_TRUE(SideIsComputer(2)) << "turn " << turn;
    EXPECT_FALSE(SideIsComputer(1)) << "turn " << turn;
    EXPECT_EQ(DescribeStackFaults(FindStackFaults()), "") << "turn " << turn;
    EXPECT_TRUE(UnitsAboveTheirMaximum().empty()) << UnitsAboveTheirMaximum().front();
  }
  ASSERT_EQ(moved.size(), 4u);
  for (std::size_t k = 0; k < moved.size(); ++k)
    EXPECT_GT(moved[k], 0) << "no unit of the second side moved in turn " << k + 1;
  EXPECT_TRUE(MessageBoxHistory().empty()) << MessageBoxHistory().front();
  EXPECT_EQ(UnitCheckFindingsInRun() - findingsBefore, 0) << [] {
    std::string text;
    for (const auto& f : FirstUnitCheckFindingsInRun()) text += f + "\n";
    return text;
  }();
  std::printf(
      "[ game     ] campaign duel -> northern front: %d of %d core units carried, units of "
      "the second side moved per turn: %d, %d, %d (saved and opened), %d\n",
      carried, cores, moved[0], moved[1], moved[2], moved[3]);
}

}  // namespace
}  // namespace game
