// A world game saved and opened again is the game as saved, under the supply rules with
// and without a supply map: the objective lists of the side to move (its own objectives
// and its targets) and the supply map are those the game held when it was saved, at each
// side's phase of several turns, in hot seat.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "game/commands/turn_sequence.h"
#include "game/opponent/whole_game_tests/whole_game_fixture.h"
#include "game/view/main_window.h"
#include "game/world/game_state.h"
#include "game/world/map_state.h"
#include "game/world/nation_state.h"
#include "game/world/options_state.h"
#include "game/world/world_sectors.h"
#include "platform/ui/constants.h"

namespace game {
namespace {

namespace fs = std::filesystem;

std::string FileBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The objective lists of the side to move and the supply map they are traced over.
struct Lists {
  int side = 0, nation = 0, own = 0, target = 0;
  basic::Array<int16_t> ownList, targetList, supplyMap;

  static Lists Take() {
    Lists l;
    l.side = CurSide;
    l.nation = CurNation;
    l.own = OwnObjCount;
    l.target = TargetObjCount;
    l.ownList = OwnObjList;
    l.targetList = TargetObjList;
    l.supplyMap = SupplyMap;
    return l;
  }
  void ExpectSame(const Lists& o, const std::string& when) const {
    EXPECT_EQ(o.side, side) << when;
    EXPECT_EQ(o.nation, nation) << when;
    EXPECT_EQ(o.own, own) << when << ": own objectives";
    EXPECT_EQ(o.target, target) << when << ": target objectives";
    EXPECT_TRUE(o.ownList == ownList) << when << ": the own objectives list differs";
    EXPECT_TRUE(o.targetList == targetList) << when << ": the target objectives list differs";
    EXPECT_TRUE(o.supplyMap == supplyMap) << when << ": the supply map differs";
  }
};

class WorldLoadLists : public testing::WholeGameFixture, public ::testing::WithParamInterface<int> {
 protected:
  WorldLoadLists() : WholeGameFixture(20261224u) {}
  void SetUp() override {
    WholeGameFixture::SetUp();
    if (IsSkipped()) return;
    AnswerEveryQuestionYes();
    CampaignFile.clear();
  }
};

TEST_P(WorldLoadLists, TheObjectiveListsAfterALoadAreThoseOfTheUnsavedGame) {
  const int rule = GetParam();
  ASSERT_TRUE(OpenFromTitle("world.scn", Players::People));
  SupplyRule = static_cast<int16_t>(rule);
  EndTurn();  // the first move of the mouse over the map starts the game
  constexpr int kPhases = 4;
  for (int phase = 0; phase < kPhases && GameOver == 0 && MainWindowLoaded(); ++phase) {
    const std::string when = "supply rule " + std::to_string(rule) + ", turn " + std::to_string(TurnNumber) +
                             ", side " + std::to_string(CurSide);
    const Lists unsaved = Lists::Take();
    ASSERT_EQ(unsaved.side, CurSide);
    Press(platform::ui::vbKeyF5);
    const std::string save = FileBytes(root_ / "sav" / ("autosav" + std::to_string(CurSide) + ".sav"));
    ASSERT_FALSE(save.empty()) << when;
    std::ofstream(root_ / "sav" / "lists.sav", std::ios::binary) << save;
    MainWindow().Unload();
    ASSERT_TRUE(OpenSaveFromTitle("lists.sav")) << when;
    EXPECT_EQ(SupplyRule, rule) << when;
    unsaved.ExpectSame(Lists::Take(), when + ", opened again");
    // The game goes on from its save.
    Press('E');
  }
}

INSTANTIATE_TEST_SUITE_P(SupplyRules, WorldLoadLists, ::testing::Values(0, 1, 3),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return "SupplyRule" + std::to_string(info.param);
                         });

}  // namespace
}  // namespace game
