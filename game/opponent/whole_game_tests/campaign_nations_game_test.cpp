// A campaign whose next scenario does not field every nation of the last one: from the
// northern front, with every unit of every side a core unit, to the duel, which fields
// Germany and Britain alone, or to a duel of this test's own where Italy fights for the
// Allies. Watched from outside at the next scenario's turn 0, again after F5 and the save
// opened from the title window, and after the turn 0 ends: every unit stands on its
// nation's side and no unit in play is nobody's; each core unit alive at the last end is
// carried once, for the side it was carried for (a nation the duel does not field joins
// that side, allied with it and at war with its enemies), or is named in the step's
// message as one the scenario cannot take; and no carried unit waits past the turn 0.
// The campaign goes on by the options its saved game holds, not the installation's.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "game/commands/turn_sequence.h"
#include "game/opponent/whole_game_tests/whole_game_fixture.h"
#include "game/screens/deployment_list.h"
#include "game/setup/saved_game_loading.h"
#include "game/setup/scenario_state.h"
#include "game/view/main_window.h"
#include "game/world/game_state.h"
#include "game/world/hex_stacks.h"
#include "game/world/nation_state.h"
#include "game/world/options_state.h"
#include "game/world/platform_services.h"
#include "game/world/unit_state.h"
#include "game/world/work_files.h"
#include "platform/ui/constants.h"

namespace game {
namespace {

namespace fs = std::filesystem;

std::string Trimmed(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

// A name of its own for each unit of the first scenario, so that it is known after the step.
std::string CoreName(int u) {
  return "Core " + std::to_string(u);
}

struct Kept {
  int side = 0;
  std::string nation;
};

std::string NationNameOf(int u) {
  const int n = UnitData(u, UnitField::Nation);
  return NationName.InBounds(n) ? NationName(n) : std::string();
}

// The core units alive now, by name.
std::map<std::string, Kept> CoreUnitsAlive() {
  std::map<std::string, Kept> alive;
  for (int u = 1; u <= UnitCount; ++u)
    if (UnitData(u, UnitField::Strength) > 0 && UnitData(u, UnitField::Core) == kCoreUnit)
      alive[Trimmed(ReadUnitName(u))] = {UnitData(u, UnitField::Side), NationNameOf(u)};
  return alive;
}

struct NationsCase {
  const char* next;       // the next scenario's name
  const char* italySide;  // Italy's record added to the duel's nations, or none
  testing::Players players;
  const char* name;
};

class CampaignNations : public testing::WholeGameFixture,
                        public ::testing::WithParamInterface<NationsCase> {
 protected:
  CampaignNations() : WholeGameFixture(20261220u) {}
  void SetUp() override {
    WholeGameFixture::SetUp();
    if (IsSkipped()) return;
    AnswerEveryQuestionYes();
    fs::remove_all(root_ / "scenario");
    fs::copy(fs::path(TRZ_INSTALL_DIR) / "scenario", root_ / "scenario",
             fs::copy_options::recursive);
    const NationsCase& c = GetParam();
    if (c.italySide != nullptr) {
      // The duel of this test: the same map and order of battle, Italy among the Allies.
      for (const char* ext : {"map", "ndx", "pol", "ppt", "spr", "str", "txt", "ctl", "bmp"})
        if (fs::exists(root_ / "scenario" / (std::string("duel.") + ext)))
          fs::copy_file(root_ / "scenario" / (std::string("duel.") + ext),
                        root_ / "scenario" / (std::string(c.next) + "." + ext));
      std::ifstream scn(root_ / "scenario" / "duel.scn", std::ios::binary);
      std::string settings((std::istreambuf_iterator<char>(scn)), {});
      for (std::size_t at = settings.find("duel."); at != std::string::npos;
           at = settings.find("duel.", at))
        settings.replace(at, 4, c.next);
      std::ofstream(root_ / "scenario" / (std::string(c.next) + ".scn"), std::ios::binary)
          << settings;
      std::ifstream in(root_ / "scenario" / "duel.oob", std::ios::binary);
      std::string oob((std::istreambuf_iterator<char>(in)), {});
      const std::string two = "* Total number of nations in the scenario\r\n2\r\n";
      const std::size_t at = oob.find(two);
      ASSERT_NE(at, std::string::npos) << "the duel's order of battle has another layout";
      oob.replace(at, two.size(), "* Total number of nations in the scenario\r\n3\r\n");
      const std::size_t britain = oob.find("5,\"Britain\"");
      ASSERT_NE(britain, std::string::npos);
      oob.insert(oob.find("\r\n", britain) + 2, std::string(c.italySide) + "\r\n");
      std::ofstream(root_ / "scenario" / (std::string(c.next) + ".oob"), std::ios::binary) << oob;
    }
    std::ofstream(root_ / "scenario" / "nf.cam", std::ios::binary)
        << "1\r\nnorthern," << c.next << "," << c.next << "," << c.next << ",5,100,50,10\r\n";
  }

  // Every unit alive stands on its nation's side, and none in play is nobody's.
  void ExpectEveryUnitOnItsNationsSide(const std::string& when) {
    int faults = 0;
    for (int u = 1; u <= UnitCount && faults < 5; ++u) {
      if (UnitData(u, UnitField::Strength) <= 0) continue;
      const int n = UnitData(u, UnitField::Nation), side = UnitData(u, UnitField::Side);
      const bool fits = NationSide.InBounds(n) && NationSide(n) == side && side >= 1;
      faults += !fits;
      EXPECT_TRUE(fits) << when << ": unit " << u << " (" << Trimmed(ReadUnitName(u)) << ", "
                        << NationNameOf(u) << ") on side " << side << ", its nation on side "
                        << (NationSide.InBounds(n) ? NationSide(n) : -1);
    }
  }
  // No unit waits for its deployment.
  void ExpectNoneWaiting(const std::string& when) {
    for (int u = 1; u <= UnitCount; ++u)
      EXPECT_FALSE(UnitData(u, UnitField::Strength) > 0 && UnitWaitsForDeployment(u))
          << when << ": unit " << u << " (" << Trimmed(ReadUnitName(u)) << ") of side "
          << UnitData(u, UnitField::Side) << " still waits";
  }
};

TEST_P(CampaignNations, EveryCarriedUnitStaysItsSidesOrIsToldToLeave) {
  const NationsCase& c = GetParam();
  // The installation plays transports by the standard rule; the campaign's game by the other.
  ASSERT_TRUE(testing::SetOptionInFile(root_, "Naval_Transport", "0"));
  ASSERT_TRUE(OpenFromTitle("northern.scn", c.players));
  CampaignMode = -1;
  CampaignFile = "nf.cam";
  ScenarioTurns = 1;
  NavalTransport = 1;
  const int16_t supplyRule = SupplyRule, combatOverruns = CombatOverruns;
  for (int u = 1; u <= UnitCount; ++u) {
    if (UnitData(u, UnitField::Strength) <= 0) continue;
    UnitData(u, UnitField::Core) = kCoreUnit;
    WriteUnitName(u, CoreName(u));
  }
  std::map<std::string, Kept> alive;
  for (int ends = 0; ends < 40 && ScenarioFile == "northern.scn"; ++ends) {
    alive = CoreUnitsAlive();
    EndTurn();
  }
  ASSERT_EQ(ScenarioFile, std::string(c.next) + ".scn");
  ASSERT_EQ(TurnNumber, 0);
  ASSERT_EQ(CampaignMode, -1);
  // The campaign's rules hold across the step.
  EXPECT_EQ(NavalTransport, 1);
  EXPECT_EQ(SupplyRule, supplyRule);
  EXPECT_EQ(CombatOverruns, combatOverruns);

  std::string told;
  for (const std::string& m : MessageBoxHistory())
    if (m.find("cannot take these core units") != std::string::npos) told += m;
  ExpectEveryUnitOnItsNationsSide("at the step");
  std::map<std::string, int> rows;
  for (int u = 1; u <= UnitCount; ++u)
    if (UnitData(u, UnitField::Strength) > 0) ++rows[Trimmed(ReadUnitName(u))];
  int carried = 0, leaving = 0, joined = 0;
  for (const auto& [name, kept] : alive) {
    const auto row = rows.find(name);
    const bool named = told.find(name + " (") != std::string::npos;
    if (row == rows.end()) {
      EXPECT_TRUE(named) << name << " of " << kept.nation << ", side " << kept.side
                         << ", was neither carried nor named as leaving";
      leaving += named;
      continue;
    }
    EXPECT_FALSE(named) << name << " was carried and named as leaving";
    EXPECT_EQ(row->second, 1) << name << " carried more than once";
    ++carried;
  }
  for (int u = 1; u <= UnitCount; ++u) {
    const auto k = alive.find(Trimmed(ReadUnitName(u)));
    if (UnitData(u, UnitField::Strength) <= 0 || k == alive.end()) continue;
    EXPECT_EQ(UnitData(u, UnitField::Side), k->second.side) << k->first << " changed its side";
    EXPECT_EQ(NationNameOf(u), k->second.nation) << k->first;
  }
  for (int n = 1; n <= NationCount; ++n) {
    if (NationName(n) != "Italy" && NationName(n) != "Hungary") continue;
    if (NationSide(n) != 1) continue;
    ++joined;
    // A nation that joined the Axis is allied with Germany and at war with Britain.
    for (int m = 1; m <= NationCount; ++m) {
      if (NationName(m) == "Germany") EXPECT_EQ(Allied(n, m), 1) << NationName(n);
      if (NationName(m) == "Britain") EXPECT_EQ(AtWar(n, m), 1) << NationName(n);
    }
  }
  if (c.italySide != nullptr) {
    EXPECT_GT(leaving, 0) << "no unit of Italy's was named as one the scenario cannot take";
    EXPECT_NE(told.find("Italy fights for"), std::string::npos) << told;
  } else {
    EXPECT_EQ(joined, 2) << "Italy and Hungary did not join the Axis";
  }
  // Sweden, a neutral of the northern front with a side of its own, holds no ground in the
  // duel: its units are told to leave.
  EXPECT_NE(told.find("(Sweden): its side holds no ground here"), std::string::npos) << told;

  // F5 at the turn 0, the save opened from the title, and the turn 0 ended: every carried
  // unit enters play on its side's hexes.
  Press(platform::ui::vbKeyF5);
  ASSERT_TRUE(OpenSaveFromTitle("autosav" + std::to_string(CurSide) + ".sav"));
  ExpectEveryUnitOnItsNationsSide("after the open");
  EXPECT_EQ(NavalTransport, 1) << "after the open";
  for (int moves = 0; moves < 2 * SideCount + 4 && TurnNumber == 0 && MainWindowLoaded(); ++moves) {
    MainWindow().Picture1_MouseMove(0, 0, 10, 10);
    if (DeploymentList().IsLoaded() && DeploymentList().Visible()) session_.Close(DeploymentList());
  }
  ASSERT_EQ(TurnNumber, 1);
  ExpectEveryUnitOnItsNationsSide("at turn 1");
  ExpectNoneWaiting("at turn 1");
  std::printf(
      "[ game     ] %s: %d core units alive at the last end, %d carried, %d told to leave, "
      "%d nations joined the Axis\n",
      c.name, static_cast<int>(alive.size()), carried, leaving, joined);
}

INSTANTIATE_TEST_SUITE_P(
    Sample, CampaignNations,
    ::testing::Values(NationsCase{"duel", nullptr, testing::Players::FirstSideAPerson, "ToTheDuel"},
                      NationsCase{"duel", nullptr, testing::Players::People, "ToTheDuelHotSeat"},
                      NationsCase{"duelita", "2,\"Italy\",40,2,9",
                                  testing::Players::FirstSideAPerson,
                                  "ToADuelWithItalyAmongTheAllies"}),
    [](const ::testing::TestParamInfo<NationsCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
