// The sample installation read by the game's own readers: the rule tables at start,
// both scenarios through the whole scenario start, the purchase lists, and a saved
// game of each written and loaded back with its sides and nations intact.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>

#include "game/setup/rule_tables_file.h"
#include "game/setup/saved_game_loading.h"
#include "game/setup/scenario_start.h"
#include "game/world/game_state.h"
#include "game/world/map_state.h"
#include "game/world/nation_state.h"
#include "game/world/objective_fields.h"
#include "game/world/platform_services.h"
#include "game/world/purchase_lists.h"
#include "game/world/rule_tables.h"
#include "game/world/unit_state.h"
#include "platform/files/file_numbers.h"
#include "platform/files/install_folder.h"
#include "sample/game_tests/fresh_installation.h"
#include "platform/files/tests/process_scratch.h"

namespace {

namespace fs = std::filesystem;

class SampleInGame : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    folder_ = trz_testing::ProcessScratchRoot() / (std::string("game_") + info->name());
    sample::testing::FreshInstallation(folder_);
    platform::files::SetInstallFolder(folder_);
    // The cases expect no message from their own game; earlier cases in the same run
    // leave theirs in the history.
    game::ClearMessageBoxHistory();
  }
  void TearDown() override { platform::files::CloseAll(); }

  // Messages the game showed so far, one per line, for failure output.
  static std::string Messages() {
    std::string all;
    for (const auto& m : game::MessageBoxHistory()) all += m + "\n";
    return all;
  }

  fs::path folder_;
};

TEST_F(SampleInGame, RuleTablesLoadWithoutComplaint) {
  ASSERT_TRUE(game::BasicArrays()) << Messages();
  EXPECT_EQ(game::ClassMax, 19);
  EXPECT_EQ(game::TerrainNames.UBound(1), 18);
  EXPECT_TRUE(game::MessageBoxHistory().empty()) << Messages();
}

struct Expect {
  const char* file;
  int maxCol, maxRow, units, nationsInPlay;
};

void PrintTo(const Expect& e, std::ostream* os) {
  *os << e.file;
}

class SampleScenarioInGame : public SampleInGame, public ::testing::WithParamInterface<Expect> {};

TEST_P(SampleScenarioInGame, StartsWithItsSidesNationsUnitsAndLists) {
  const Expect e = GetParam();
  ASSERT_TRUE(game::BasicArrays()) << Messages();
  ASSERT_TRUE(game::Start_Scenario(e.file)) << Messages();
  EXPECT_EQ(game::MapMaxCol, e.maxCol);
  EXPECT_EQ(game::MapMaxRow, e.maxRow);
  EXPECT_EQ(game::UnitCount, e.units);
  EXPECT_EQ(game::NationCount, 10);
  EXPECT_EQ(game::SideCount, 12);
  EXPECT_GT(game::ObjectiveCount, 5);
  int inPlay = 0;
  for (int n = 1; n <= game::NationCount; ++n) inPlay += game::NationSide(n) > 0;
  EXPECT_EQ(inPlay, e.nationsInPlay);
  // Germany (1) fights Britain (5) from the start, and both sides have transports.
  EXPECT_EQ(game::AtWar(1, 5), 1);
  EXPECT_EQ(game::AtWar(5, 1), 1);
  EXPECT_GT(game::SideAirTransport(1, 0), 0);
  EXPECT_GT(game::SideNavalTransport(2, 0), 0);
  // Germany may buy units of its own list at the start date.
  game::CurNation = 1;
  game::ClearPurchaseList();
  game::LoadNationEquipment(0, 1);
  EXPECT_GT(game::EquipAvailCount, 30);
  EXPECT_TRUE(game::MessageBoxHistory().empty()) << Messages();
}

TEST_P(SampleScenarioInGame, SavedGameLoadsBackWithItsSidesAndNations) {
  const Expect e = GetParam();
  ASSERT_TRUE(game::BasicArrays()) << Messages();
  ASSERT_TRUE(game::Start_Scenario(e.file)) << Messages();
  const int units = game::UnitCount;
  const int unit5Type = game::UnitData(5, game::UnitField::Equipment);
  ASSERT_TRUE(game::Save_Game("\\sav\\sample.sav")) << Messages();
  ASSERT_TRUE(game::LoadSavedGame("\\sav\\sample.sav")) << Messages();
  EXPECT_EQ(game::UnitCount, units);
  EXPECT_EQ(game::UnitData(5, game::UnitField::Equipment), unit5Type);
  EXPECT_EQ(game::SideCount, 12);
  EXPECT_EQ(game::NationCount, 10);
  EXPECT_EQ(game::AtWar(1, 5), 1);
  EXPECT_EQ(game::FuelReserve.UBound(1), game::NationCount);  // reserves kept per nation
}

TEST_P(SampleScenarioInGame, SavedGameNamingAnObjectiveHexTwiceIsRefused) {
  ASSERT_TRUE(game::BasicArrays()) << Messages();
  ASSERT_TRUE(game::Start_Scenario(GetParam().file)) << Messages();
  ASSERT_GE(game::ObjectiveCount, 2);
  const int col = game::Objectives(1, game::ObjectiveField::Col), row = game::Objectives(1, game::ObjectiveField::Row);
  game::Objectives(2, game::ObjectiveField::Col) = static_cast<int16_t>(col);
  game::Objectives(2, game::ObjectiveField::Row) = static_cast<int16_t>(row);
  ASSERT_TRUE(game::Save_Game("\\sav\\twice.sav")) << Messages();
  EXPECT_FALSE(game::LoadSavedGame("\\sav\\twice.sav"));
  ASSERT_FALSE(game::MessageBoxHistory().empty());
  EXPECT_NE(game::MessageBoxHistory().back().find("it places two objectives at " + std::to_string(col) + "," +
                                                  std::to_string(row) + "."),
            std::string::npos)
      << Messages();
}

INSTANTIATE_TEST_SUITE_P(Sample, SampleScenarioInGame,
                         ::testing::Values(Expect{"duel.scn", 29, 19, 65, 2},
                                           Expect{"northern.scn", 79, 49, 164, 7}),
                         [](const auto& info) {
                           return std::string(info.param.file).substr(0, 4);
                         });

}  // namespace
