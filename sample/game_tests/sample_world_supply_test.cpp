// Supply in the sample's world of sectors: the supply phase traces the side window by
// window, the window of a unit in the world's last sector column wraps to the first,
// and the X key under the rules that trace nothing works on an unsized supply map.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "game/rules/strategic_rules.h"
#include "game/setup/rule_tables_file.h"
#include "game/setup/scenario_start.h"
#include "game/world/game_state.h"
#include "game/world/map_state.h"
#include "game/world/options_state.h"
#include "game/world/platform_services.h"
#include "game/world/unit_state.h"
#include "game/world/work_files.h"
#include "game/world/world_sectors.h"
#include "platform/files/file_numbers.h"
#include "platform/files/install_folder.h"
#include "platform/headless/session.h"
#include "sample/game_tests/fresh_installation.h"
#include "platform/files/tests/process_scratch.h"

namespace {

namespace fs = std::filesystem;
using namespace game;

class SampleWorldSupply : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    folder_ = trz_testing::ProcessScratchRoot() / (std::string("world_supply_") + info->name());
    sample::testing::FreshInstallation(folder_);
    platform::files::SetInstallFolder(folder_);
    TurnNumber = 0;
    CurSide = 1;
    CurNation = 1;
    CurUnit = 0;
    ASSERT_TRUE(BasicArrays());
    ASSERT_TRUE(Start_Scenario("world.scn"));
    TurnNumber = 1;
    CurSide = 1;
    CurNation = 1;
  }
  void TearDown() override { platform::files::CloseAll(); }

  static int UnitNamed(const std::string& name) {
    for (int u = 1; u <= UnitCount; ++u)
      if (ReadUnitName(u).rfind(name, 0) == 0) return u;
    return 0;
  }

  platform::headless::Session session_;
  fs::path folder_;
};

// Each side's units start within reach of their own cities: the Axis (Germany acting)
// and the Allies (France acting).
TEST_F(SampleWorldSupply, EveryUnitOfTheSideIsTracedInItsOwnWindow) {
  SupplyRule = 2;
  for (const auto [side, nation] : {std::pair{1, 1}, std::pair{2, 4}}) {
    SCOPED_TRACE("side " + std::to_string(side));
    CurSide = static_cast<int16_t>(side);
    CurNation = static_cast<int16_t>(nation);
    std::vector<int16_t> before;
    for (int u = 1; u <= UnitCount; ++u) before.push_back(UnitData(u, UnitField::SupplyState));
    SupplyPhase();
    int traced = 0, supplied = 0;
    for (int u = 1; u <= UnitCount; ++u) {
      if (UnitData(u, UnitField::Side) != side || UnitData(u, UnitField::Strength) <= 0) continue;
      if (UnitData(u, UnitField::EntryTurn) > TurnNumber) {
        EXPECT_EQ(UnitData(u, UnitField::SupplyState), before[static_cast<std::size_t>(u - 1)])
            << "a reinforcement not yet entered takes no step of the supply phase";
        continue;
      }
      ++traced;
      if (UnitData(u, UnitField::SupplyState) > 0) ++supplied;
      else
        ADD_FAILURE() << ReadUnitName(u) << " state " << UnitData(u, UnitField::SupplyState);
    }
    EXPECT_GT(traced, 0);
    EXPECT_EQ(supplied, traced) << "the sample's sides stand within reach of their cities";
    EXPECT_FALSE(fs::exists(folder_ / "ai" / "supply.map")) << "no dump in a world game";
    EXPECT_TRUE(SupplyMap.InBounds(MapMaxCol, MapMaxRow));
  }
}

TEST_F(SampleWorldSupply, AUnitInTheLastColumnGetsTheWindowAcrossTheSeam) {
  // Every other unit of the side needs no trace: only the garrison at world column
  // 5 x 40 = 200, which is the first sector's column 0 again, is traced.
  const int garrison = UnitNamed("Wrapton Garrison");
  ASSERT_GT(garrison, 0);
  ASSERT_EQ(UnitData(garrison, UnitField::Col), 200);
  ASSERT_EQ(UnitData(garrison, UnitField::MapPresence), kOffMapAboard);
  for (int u = 1; u <= UnitCount; ++u)
    if (u != garrison) UnitData(u, UnitField::MaxStrength) = 1;
  SupplyRule = 2;
  SupplyPhase();
  EXPECT_EQ(SectorCol, SectorsAcross) << "the window centred on sector 0 starts in the last column";
  EXPECT_EQ(SectorRow, 0);
  EXPECT_EQ(UnitData(garrison, UnitField::MapPresence), 0);
  EXPECT_GT(UnitData(garrison, UnitField::SupplyState), 0);
}

TEST_F(SampleWorldSupply, TheXKeyUnderRuleNoneSizesTheMapForTheWorldPass) {
  SupplyRule = 0;
  SupplyMap.Erase();
  SupplyPhase();
  EXPECT_TRUE(SupplyMap.InBounds(MapMaxCol, MapMaxRow));
  EXPECT_EQ(SupplyMap.UBound(1), MapMaxCol);
  EXPECT_FALSE(fs::exists(folder_ / "ai" / "supply.map"));
}

}  // namespace
