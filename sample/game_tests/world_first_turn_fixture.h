#pragma once
// A fresh copy of the sample installation with the world of sectors started: the first
// turn, on the first window, with the world tables made. Tests of the computer's turns
// on the world derive from it.
#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <string>
#include <utility>

#include "game/opponent/opponent.h"
#include "game/setup/rule_tables_file.h"
#include "game/setup/scenario_start.h"
#include "game/view/world_view.h"
#include "game/world/game_state.h"
#include "game/world/nation_state.h"
#include "game/world/options_state.h"
#include "game/world/platform_services.h"
#include "game/world/unit_state.h"
#include "game/world/world_objectives.h"
#include "game/world/world_sectors.h"
#include "platform/files/file_numbers.h"
#include "platform/files/install_folder.h"
#include "sample/game_tests/fresh_installation.h"
#include "platform/files/tests/process_scratch.h"

namespace sample::testing {

class WorldFirstTurnTest : public ::testing::Test {
 protected:
  // `prefix` names the case's installation folder, so that cases never share one.
  explicit WorldFirstTurnTest(std::string prefix) : prefix_(std::move(prefix)) {}

  void SetUp() override {
    using namespace game;
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    folder_ = trz_testing::ProcessScratchRoot() / (prefix_ + info->name());
    FreshInstallation(folder_);
    platform::files::SetInstallFolder(folder_);
    messages_ = MessageBoxHistory().size();
    TurnNumber = 0;
    CurSide = 1;
    CurNation = 1;
    CurUnit = 0;
    ASSERT_TRUE(BasicArrays());
    PrestigeProduction = 0;
    ASSERT_TRUE(Start_Scenario("world.scn"));
    std::string error;
    ASSERT_TRUE(PrepareWorldMapTables(0, error)) << error;
    TurnNumber = 1;
    SectorCol = 0;
    SectorRow = 0;
    LoadMapSector();
  }
  void TearDown() override {
    game::AITurnRunning = 0;
    platform::files::CloseAll();
  }

  std::filesystem::path folder_;
  std::size_t messages_ = 0;

 private:
  std::string prefix_;
};

}  // namespace sample::testing
