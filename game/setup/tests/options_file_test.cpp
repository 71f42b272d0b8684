#include "game/setup/options_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <vector>

#include "game/world/options_state.h"
#include "platform/files/install_folder.h"
#include "platform/files/tests/process_scratch.h"

namespace game {
namespace {

namespace fs = std::filesystem;

class OptionsFile : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = trz_testing::ProcessScratchRoot() / (std::string(info->test_suite_name()) + "." + info->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    platform::files::SetInstallFolder(dir_);
  }
  // A file of 25 options with the given value lines.
  void WriteValues(const std::vector<std::string>& values) {
    std::ofstream out(dir_ / "opt_set.txt", std::ios::binary);
    for (size_t k = 0; k < values.size(); ++k) out << "\"option " << k + 1 << ", described\"\r\n" << values[k] << "\r\n";
  }
  std::string Read() {
    std::ifstream in(dir_ / "opt_set.txt", std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  fs::path dir_;
};

std::vector<std::string> Values() {
  return {"1", "3", "0", "1", "1", "0", "0", "1", "0", "1", "2", "40", "0",
          "1.5", "0", "2", "0", "1", "2", "1", "1", "1", "5", "0", "1"};
}

TEST_F(OptionsFile, DefaultsWithoutAFileAndNoFileWritten) {
  CombatSystem = 2;
  LoadOptions();
  EXPECT_EQ(SupplyRule, 2);
  EXPECT_EQ(PrestigeProduction, 1);
  EXPECT_EQ(WeatherRules, 1);
  EXPECT_EQ(DisbandOption, 2);
  EXPECT_EQ(FuelPercentage, 50);
  EXPECT_FLOAT_EQ(AiSetting, 1.0f);
  EXPECT_EQ(NavalEmbarkation, 1);
  EXPECT_EQ(LendLease, 1);
  EXPECT_EQ(CombatSystem, 2);  // options without a default keep their value
  EXPECT_FALSE(fs::exists(dir_ / "opt_set.txt"));
}

TEST_F(OptionsFile, WellFormedFileWithCommasInDescriptions) {
  WriteValues(Values());
  LoadOptions();
  EXPECT_EQ(ShowUnspotted, 1);
  EXPECT_EQ(SupplyRule, 3);
  EXPECT_EQ(NavalSpeedMultiplier, 2);
  EXPECT_FLOAT_EQ(AiSetting, 1.5f);
  EXPECT_EQ(CombatSystem, 2);
  EXPECT_EQ(CriticalHitNumber, 5);
  EXPECT_EQ(ResearchOption, 1);
}

TEST_F(OptionsFile, ClampsAndHalves) {
  auto v = Values();
  v[22] = "-5";   // critical hit number
  v[23] = "7";    // lend-lease
  v[1] = "3.5";   // an integer option: halves go to even
  v[2] = "2.5";
  v[13] = "1.75";
  v[11] = "-5";   // fuel percentage stays until the dialog corrects it
  WriteValues(v);
  LoadOptions();
  EXPECT_EQ(CriticalHitNumber, 0);
  EXPECT_EQ(LendLease, 1);
  EXPECT_EQ(SupplyRule, 4);
  EXPECT_EQ(PrestigeProduction, 2);
  EXPECT_FLOAT_EQ(AiSetting, 1.75f);
  EXPECT_EQ(FuelPercentage, -5);
}

// A value of an option's type that the option has no rule for becomes the nearest value
// it has one for: every rule tests only its known values, and under none of them would
// the game play by any rule (an aircraft flying on from an enemy zone under naval and
// air rules 2 never ended its move).
TEST_F(OptionsFile, ValuesWithoutARuleBecomeTheNearestValueWithOne) {
  struct Case {
    int index;  // the option's place in the file, from 0
    const char* value;
    std::function<int()> read;
    int expected;
  };
  const Case cases[] = {
      {0, "7", [] { return ShowUnspotted; }, 1},
      {1, "9", [] { return SupplyRule; }, 4},
      {1, "-3", [] { return SupplyRule; }, 0},
      {2, "3", [] { return PrestigeProduction; }, 2},
      {3, "-1", [] { return AutoSave; }, 0},
      {4, "2", [] { return NavalTransport; }, 1},
      {5, "5", [] { return CombatOverruns; }, 1},
      {6, "3", [] { return WeatherRules; }, 2},
      {7, "0", [] { return DisbandOption; }, 1},
      {7, "3", [] { return DisbandOption; }, 2},
      {8, "-1", [] { return AiWar; }, 0},
      {9, "2", [] { return NavalAirRules; }, 1},
      {9, "-1", [] { return NavalAirRules; }, 0},
      {9, "32767", [] { return NavalAirRules; }, 1},
      {10, "9", [] { return NavalSpeedMultiplier; }, 5},
      {12, "2", [] { return SoundEffects; }, 1},
      {14, "-2", [] { return NavalEmbarkation; }, 0},
      {15, "3", [] { return AlliedEquipmentPurchase; }, 2},
      {16, "4", [] { return Partisans; }, 1},
      {17, "2", [] { return ReplacementRule; }, 1},
      {18, "3", [] { return CombatSystem; }, 2},
      {19, "-4", [] { return NewUnitPlacement; }, 0},
      {20, "2", [] { return RailMovementRule; }, 1},
      {21, "2", [] { return TrainingPenalty; }, 1},
      {22, "-5", [] { return CriticalHitNumber; }, 0},
      {23, "7", [] { return LendLease; }, 1},
      {24, "2", [] { return ResearchOption; }, 1},
      // Free values stay as they are.
      {11, "-5", [] { return FuelPercentage; }, -5},
      {11, "400", [] { return FuelPercentage; }, 400},
      {22, "250", [] { return CriticalHitNumber; }, 250},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("option " + std::to_string(c.index + 1) + " read as " + c.value);
    auto v = Values();
    v[static_cast<std::size_t>(c.index)] = c.value;
    WriteValues(v);
    LoadOptions();
    EXPECT_EQ(c.read(), c.expected);
    // The options put back for a new game are read the same way.
    NavalAirRules = 5;
    RestorePlayerOptions();
    EXPECT_EQ(c.read(), c.expected);
    EXPECT_LE(NavalAirRules, 1);
  }
}

TEST_F(OptionsFile, ZeroAiSettingIsRewrittenAtOnce) {
  auto v = Values();
  v[13] = "0";
  v[10] = "0";  // naval speed multiplier
  WriteValues(v);
  LoadOptions();
  EXPECT_FLOAT_EQ(AiSetting, 1.0f);
  EXPECT_EQ(NavalSpeedMultiplier, 1);
  const std::string text = Read();
  EXPECT_EQ(text.substr(0, 29), "\"Show_unspotted 0=no 1=yes\"\r\n");
  EXPECT_NE(text.find("\"AI Setting 1=Normal 2=Twice production 100 Experience bonus, etc.\"\r\n1\r\n"), std::string::npos);
  EXPECT_NE(text.find("\"Supply_Rules 0=none 1= standard, 2=advanced\"\r\n3\r\n"), std::string::npos);
}

TEST_F(OptionsFile, ShortAndMalformedFilesTakeDefaultsForWhatIsMissing) {
  auto v = Values();
  v.resize(10);
  v[3] = "99999";  // out of range for an integer option: its default
  WriteValues(v);
  FuelPercentage = 7;
  LoadOptions();
  EXPECT_EQ(ShowUnspotted, 1);
  EXPECT_EQ(AutoSave, 0);
  EXPECT_EQ(NavalAirRules, 1);     // the last value present
  EXPECT_EQ(FuelPercentage, 50);   // past the end: the default
  EXPECT_EQ(LendLease, 1);
}

TEST_F(OptionsFile, SavingTwiceGivesTheSameFile) {
  WriteValues(Values());
  LoadOptions();
  ASSERT_TRUE(SaveSettings());
  const std::string first = Read();
  ASSERT_TRUE(SaveSettings());
  EXPECT_EQ(Read(), first);
  size_t lines = 0;
  for (size_t p = first.find("\r\n"); p != std::string::npos; p = first.find("\r\n", p + 2)) ++lines;
  EXPECT_EQ(lines, 50u);
  EXPECT_NE(first.find("\r\n1.5\r\n"), std::string::npos);
  LoadOptions();
  EXPECT_EQ(SupplyRule, 3);
}

}  // namespace
}  // namespace game
