// A short campaign played as a person plays it: the duel opened from the title screen
// with the first side a person's and the other sides the computer's, its units made core
// units and the game switched to a campaign that goes on to the northern front. A few
// turns of the duel, the step to the next scenario, then a few turns of it, saved and
// opened again from the title screen in between. Watched from outside: who controls
// each nation before and after the step and the open, the core units carried into the
// next scenario (each known by a name of its own, apart from the scenario's own units:
// the person's waiting for their deployment, the computer's standing in their stacks),
// the units of the computer's sides counted as they change hex in each of their turns,
// every unit's strength against its maximum, the stacks, the unit check and the message
// boxes.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <algorithm>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/combat/attack.h"
#include "game/commands/turn_sequence.h"
#include "game/opponent/whole_game_tests/placed_by_player.h"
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
#include "game/world/hex_stacks.h"
#include "game/world/map_state.h"
#include "game/world/nation_state.h"
#include "game/world/platform_services.h"
#include "game/world/stack_check.h"
#include "game/world/tests/world_fixture.h"
#include "game/world/unit_state.h"
#include "game/world/work_files.h"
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

// A core unit of the duel as the campaign is to carry it: its side, the name of its
// nation (a nation's row may differ from one scenario to the next), its type and the most
// it may hold.
struct CoreUnit {
  int side = 0;
  std::string nation;
  int equipment = 0, cls = 0, maxStrength = 0;
};

// The name a core unit is given in the duel, which the campaign carries with it.
std::string CoreName(int u) {
  return "Core unit " + std::to_string(u);
}

// The name of the unit's nation, "" when the row names none of the game's nations.
std::string NationOf(int u) {
  const int n = UnitData(u, UnitField::Nation);
  return NationName.InBounds(n) ? NationName(n) : std::string();
}

std::string Trimmed(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

// The core units named by the test alive now, by their names.
std::map<std::string, CoreUnit> CoreUnitsAlive() {
  std::map<std::string, CoreUnit> alive;
  for (int u = 1; u <= UnitCount; ++u)
    if (const std::string name = Trimmed(ReadUnitName(u));
        UnitData(u, UnitField::Strength) > 0 && UnitData(u, UnitField::Core) == kCoreUnit &&
        name.rfind("Core unit ", 0) == 0)
      alive[name] = {UnitData(u, UnitField::Side), NationOf(u), UnitData(u, UnitField::Equipment),
                     UnitData(u, UnitField::Class), UnitData(u, UnitField::MaxStrength)};
  return alive;
}

// The rows of the unit table whose units bear one of the names, by name.
std::map<std::string, std::vector<int>> RowsNamed(const std::map<std::string, CoreUnit>& names) {
  std::map<std::string, std::vector<int>> rows;
  for (int u = 1; u <= UnitCount; ++u)
    if (const std::string name = Trimmed(ReadUnitName(u)); names.count(name))
      rows[name].push_back(u);
  return rows;
}

// Whether the unit is one of the units of the stack of its hex and layer.
bool InItsStack(int u) {
  const int col = UnitData(u, UnitField::Col), row = UnitData(u, UnitField::Row);
  if (!OnMap(col, row)) return false;
  bool found = false;
  WalkStack(FirstUnitInStack(UnitData(u, UnitField::StackLayer), col, row),
            [&](int v) { found = found || v == u; });
  return found;
}

// Sets the game's attack hook to note every unit in an attack (either end), and puts
// back the hook it found when it goes.
class UnitsInAttacks {
 public:
  UnitsInAttacks() : kept_(AttackWatcher) {
    AttackWatcher = [this](int a, int d, int kind) {
      if (kept_) kept_(a, d, kind);
      units_.insert(a);
      units_.insert(d);
    };
  }
  ~UnitsInAttacks() { AttackWatcher = kept_; }
  UnitsInAttacks(const UnitsInAttacks&) = delete;
  UnitsInAttacks& operator=(const UnitsInAttacks&) = delete;
  // The names of the units in the attacks so far.
  std::set<std::string> Names() const {
    std::set<std::string> names;
    for (int u : units_)
      if (u >= 1 && u <= UnitCount) names.insert(Trimmed(ReadUnitName(u)));
    return names;
  }
  void Forget() { units_.clear(); }

 private:
  std::function<void(int, int, int)> kept_;
  std::set<int> units_;
};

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
    // One of the Northern Front's units left to their player stands off the deployment
    // hexes, on a city of its side: the step leaves it to the person's list.
    const fs::path oob = root_ / "scenario" / "northern.oob";
    std::ifstream in(oob, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    in.close();
    const std::string from = "\"1st Mountain Div\",36,24,", to = "\"1st Mountain Div\",33,31,";
    const std::size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos);
    text.replace(at, from.size(), to);
    std::ofstream(oob, std::ios::binary) << text;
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
    WriteUnitName(u, CoreName(u));
    ++cores;
    if (halfSize == 0 && UnitData(u, UnitField::Side) == 1) {
      UnitData(u, UnitField::MaxStrength) = 5;
      UnitData(u, UnitField::Strength) = 4;
      halfSize = u;
    }
  }
  ASSERT_GT(halfSize, 0);
  const std::map<std::string, Control> duelControl = ControlOfNationsInPlay();

  // The person only ends the turn; the duel ends and the campaign steps on. The core units
  // alive before the last end are noted, and those in an attack in it: only an attack
  // may destroy one before the step.
  std::map<std::string, CoreUnit> aliveAtLastEnd;
  std::set<std::string> inAttacksAtLastEnd;
  {
    UnitsInAttacks attacks;
    for (int ends = 0; ends < 8 && ScenarioFile != "northern.scn"; ++ends) {
      aliveAtLastEnd = CoreUnitsAlive();
      attacks.Forget();
      EndTurn();
      inAttacksAtLastEnd = attacks.Names();
    }
  }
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

  // Each core unit alive at the duel's last end is carried once, as it was, at its full
  // strength within its maximum, unless an attack of that end may have destroyed it; the
  // person's wait for their deployment (in no stack), the computer's stand in their
  // stacks. The scenario's own units waiting for their deployment are counted apart.
  const auto rows = RowsNamed(aliveAtLastEnd);
  int carried = 0, carriedWaiting = 0, carriedOfTheComputer = 0, ownWaiting = 0;
  for (const auto& [name, core] : aliveAtLastEnd) {
    const auto found = rows.find(name);
    if (found == rows.end()) {
      EXPECT_TRUE(inAttacksAtLastEnd.count(name))
          << name << " of side " << core.side << " was alive and in no attack, and was not carried";
      continue;
    }
    ASSERT_EQ(found->second.size(), 1u) << name << " carried more than once";
    const int u = found->second.front();
    ++carried;
    EXPECT_EQ(UnitData(u, UnitField::Side), core.side) << name;
    EXPECT_EQ(NationOf(u), core.nation) << name;
    EXPECT_EQ(UnitData(u, UnitField::Equipment), core.equipment) << name;
    EXPECT_EQ(UnitData(u, UnitField::Class), core.cls) << name;
    EXPECT_EQ(UnitData(u, UnitField::MaxStrength), core.maxStrength) << name;
    EXPECT_EQ(UnitData(u, UnitField::Strength), std::min(10, core.maxStrength)) << name;
    EXPECT_EQ(UnitData(u, UnitField::Core), kCoreUnit) << name;
    if (core.side == 1) {
      carriedWaiting += UnitData(u, UnitField::EntryTurn) == -1 &&
                        UnitData(u, UnitField::MapPresence) == kWaitingForDeployment && !InItsStack(u);
      EXPECT_EQ(UnitData(u, UnitField::EntryTurn), -1) << name << " does not wait for its deployment";
      EXPECT_EQ(UnitData(u, UnitField::MapPresence), kWaitingForDeployment) << name << " does not wait for its deployment";
      EXPECT_EQ(UnitData(u, UnitField::CarriedBy), 0) << name << " is carried by a row of the new table";
      EXPECT_FALSE(InItsStack(u)) << name << " stands in a stack while it waits";
    } else {
      ++carriedOfTheComputer;
      EXPECT_TRUE(InItsStack(u)) << name << " of the computer's side is not in its stack";
    }
  }
  for (int u = 1; u <= UnitCount; ++u)
    ownWaiting += UnitData(u, UnitField::Side) == 1 && UnitWaitsForDeployment(u) &&
                  !aliveAtLastEnd.count(Trimmed(ReadUnitName(u)));
  EXPECT_GT(carriedWaiting, 0) << "no core unit of the person's was carried to wait for its deployment";
  // The scenario's own units left to their player: those on the deployment hexes made
  // room for the carried core units, as every unit there did; the one off them waits in
  // the person's list.
  std::vector<testing::OobUnitLine> placedByPlayer;
  for (const testing::OobUnitLine& line : testing::ScenarioUnitsPlacedByPlayer(root_, "northern.scn")) {
    if (testing::RowsOf(line).empty()) continue;
    EXPECT_EQ(line.StoredName(), "1st Mountain Div");
    placedByPlayer.push_back(line);
  }
  ASSERT_EQ(placedByPlayer.size(), 1u);
  EXPECT_EQ(ownWaiting, 1);
  EXPECT_GT(carriedOfTheComputer, 0) << "no core unit of the computer's was carried";

  // The first mouse moves over the map start the scenario side by side; the person closes
  // the deployment list.
  for (int moves = 0; moves < 2 * SideCount + 4 && TurnNumber == 0 && MainWindowLoaded(); ++moves) {
    MainWindow().Picture1_MouseMove(0, 0, 10, 10);
    if (DeploymentList().IsLoaded() && DeploymentList().Visible()) session_.Close(DeploymentList());
  }
  ASSERT_EQ(TurnNumber, 1);
  ASSERT_EQ(CurSide, 1);
  // The list's close put it on its own hex.
  EXPECT_TRUE(testing::PlacedByPlayerOutOfPlay(placedByPlayer).empty())
      << ::testing::PrintToString(testing::PlacedByPlayerOutOfPlay(placedByPlayer));
  for (const testing::OobUnitLine& line : placedByPlayer)
    for (int u : testing::RowsOf(line))
      EXPECT_EQ(std::make_pair(int{UnitData(u, UnitField::Col)}, int{UnitData(u, UnitField::Row)}),
                std::make_pair(line.Col(), line.Row()))
          << line.StoredName();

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
      int carriedAfterOpen = 0;
      for (const auto& [name, found] : RowsNamed(aliveAtLastEnd)) {
        EXPECT_EQ(found.size(), 1u) << name << " after the open";
        ++carriedAfterOpen;
      }
      EXPECT_EQ(carriedAfterOpen, carried) << "the open lost a carried unit";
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
      "[ game     ] campaign duel -> northern front: %d of %d core units carried (%d alive at "
      "the last end; %d of the person's waiting beside the scenario's own %d, %d of the "
      "computer's in their stacks), units of the second side moved per turn: %d, %d, %d "
      "(saved and opened), %d\n",
      carried, cores, static_cast<int>(aliveAtLastEnd.size()), carriedWaiting, ownWaiting,
      carriedOfTheComputer, moved[0], moved[1], moved[2], moved[3]);
}

}  // namespace
}  // namespace game
