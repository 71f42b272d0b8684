// The weather phase by rule, month and climate, and the calendar's year and turn length.

#include <cstddef>
#include <cstdint>
#include <utility>

#include "game/rules/tests/rules_fixture.h"
#include "game/world/terrain_codes.h"

namespace game {
namespace {

using namespace testing;

// A table whose next code tells the phase's inputs: cloud level as the sky and cold as
// frozen ground, whatever the old code.
void RevealingTable() {
  WeatherTable.Redim(basic::Dim(0, 23), basic::Dim(0, 2), basic::Dim(0, 1));
  for (int code = 0; code <= 23; ++code)
    for (int cloud = 0; cloud <= 2; ++cloud)
      for (int cold = 0; cold <= 1; ++cold) WeatherTable(code, cloud, cold) = static_cast<uint8_t>((cold ? 16 : 0) + cloud);
}

std::vector<std::string> Rows(int cols, int rows, char terrain = '.') {
  return std::vector<std::string>(static_cast<std::size_t>(rows), std::string(static_cast<std::size_t>(cols), terrain));
}

void HexWeatherGame(int month) {
  RulesMap(Rows(30, 25));
  RevealingTable();
  WeatherRules = 1;
  ScenarioType = 1;
  GameMonth = static_cast<uint8_t>(month);
  WeatherMap.Redim(basic::Dim(0, MapMaxCol), basic::Dim(0, MapMaxRow));
}

bool Cold(int c, int r) { return WeatherMap(c, r) >= 16; }

TEST(WeatherPhase, RulesAndScenarioTypesThatClearTheMap) {
  const struct {
    int rules, type;
    bool cleared;
  } cases[] = {{0, 1, true}, {2, 1, true}, {1, 0, true}, {1, 2, true}, {1, 3, false}, {3, 1, false}};
  for (const auto& c : cases) {
    HexWeatherGame(7);
    WeatherMap(2, 2) = 9;
    WeatherRules = static_cast<uint8_t>(c.rules);
    ScenarioType = static_cast<int16_t>(c.type);
    WeatherPhase();
    EXPECT_EQ(WeatherMap(2, 2), c.cleared ? 0 : 9) << "rules " << c.rules << " type " << c.type;
  }
}

TEST(WeatherPhase, WinterFreezesTheTopSixthAndSummerOnlyColdGround) {
  const struct {
    int month;
    bool topAlwaysCold;
  } cases[] = {{1, true}, {2, true}, {12, true}, {7, false}, {4, false}};
  for (const auto& c : cases) {
    HexWeatherGame(c.month);
    HexLayers(5, MapMaxRow, 0) = kTerrainColdGround;
    platform::basic::Randomize(11);
    WeatherPhase();
    int topCold = 0, bottomCold = 0;
    for (int col = 0; col <= MapMaxCol; ++col) {
      topCold += Cold(col, 0) ? 1 : 0;
      if (col != 5) bottomCold += Cold(col, MapMaxRow) ? 1 : 0;
    }
    EXPECT_EQ(topCold == MapMaxCol + 1, c.topAlwaysCold) << "month " << c.month << ": " << topCold;
    EXPECT_EQ(bottomCold, 0) << "month " << c.month;
    EXPECT_TRUE(Cold(5, MapMaxRow)) << "cold ground is cold in month " << c.month;
    if (c.month == 7) {
      EXPECT_LT(topCold, MapMaxCol + 1) << "a summer top row is cold only on a roll of 1";
    }
  }
}

TEST(WeatherPhase, StormsGrowInsideAndSpareTheBorder) {
  HexWeatherGame(1);
  int borderHeavy = 0, innerHeavy = 0;
  for (uint32_t seed = 1; seed <= 20; ++seed) {
    platform::basic::Randomize(seed);
    WeatherPhase();
    for (int c = 0; c <= MapMaxCol; ++c) {
      for (int r = 0; r <= MapMaxRow; ++r) {
        const bool border = c == 0 || r == 0 || c == MapMaxCol || r == MapMaxRow;
        const bool heavy = WeatherMap(c, r) % 8 == 2;
        (border ? borderHeavy : innerHeavy) += heavy ? 1 : 0;
      }
    }
  }
  EXPECT_GT(innerHeavy, 0);
  // Only a storm centre itself (2 chances in 10000 per hex) can be heavy on the border.
  EXPECT_LE(borderHeavy, 2);
}

TEST(WeatherPhase, SameSeedSameWeatherAndOldCodesLeadThroughTheTable) {
  HexWeatherGame(3);
  // An identity table: no clouds and no cold keep a hex's code.
  for (int code = 0; code <= 23; ++code) WeatherTable(code, 0, 0) = static_cast<uint8_t>(code);
  for (int c = 0; c <= MapMaxCol; ++c)
    for (int r = 0; r <= MapMaxRow; ++r) WeatherMap(c, r) = 10;
  platform::basic::Randomize(5);
  WeatherPhase();
  const auto first = WeatherMap;
  int kept = 0;
  for (int c = 0; c <= MapMaxCol; ++c)
    for (int r = 0; r <= MapMaxRow; ++r) kept += WeatherMap(c, r) == 10 ? 1 : 0;
  EXPECT_GT(kept, 0);
  for (int c = 0; c <= MapMaxCol; ++c)
    for (int r = 0; r <= MapMaxRow; ++r) WeatherMap(c, r) = 10;
  platform::basic::Randomize(5);
  WeatherPhase();
  EXPECT_TRUE(WeatherMap == first);
}

TEST(WeatherPhase, OneRowMapAndBadCodesStayInRange) {
  RulesMap(Rows(12, 1));
  RevealingTable();
  WeatherTable(0, 0, 1) = 200;  // a weather file with a code beyond the last
  WeatherRules = 1;
  GameMonth = 1;
  WeatherMap.Redim(basic::Dim(0, MapMaxCol), basic::Dim(0, MapMaxRow));
  WeatherMap(3, 0) = 99;
  platform::basic::Randomize(3);
  WeatherPhase();
  for (int c = 0; c <= MapMaxCol; ++c) EXPECT_LE(WeatherMap(c, 0), 23);
}

TEST(Calendar, ScenarioYearAndTheTurnLengthOfOldSavedGames) {
  StartYearBase = 1941;
  ScenarioTurns = 100;
  DaysPerTurn = 7;
  CalcGameYear();
  EXPECT_EQ(StartYear, 1942);  // 700 days are 23 months

  StartDay = 25;
  StartMonth = 12;
  int16_t turn = 3, month = 0, day = 0, year = 0;
  TurnToDate(turn, month, day, year);
  EXPECT_EQ(day, 9);
  EXPECT_EQ(month, 1);
  EXPECT_EQ(year, 1942);
  EXPECT_EQ(DaysPerTurn, 7);

  DaysPerTurn = 0;
  TurnToDate(turn, month, day, year);
  EXPECT_EQ(DaysPerTurn, 1);
  EXPECT_EQ(day, 27);
}

// The weather a fixed seed gives is the game's: storms seeded on a map large enough for
// many, grown over each other (a storm that covers a later centre keeps it from
// growing), over a winter and a summer phase. The fingerprint was recorded from the
// phase as it first walked the whole cloud grid column by column for centres.
TEST(WeatherPhase, AFixedSeedRollsTheRecordedWeather) {
  RulesMap(Rows(160, 120));
  RevealingTable();
  WeatherRules = 1;
  ScenarioType = 1;
  WeatherMap.Redim(basic::Dim(0, MapMaxCol), basic::Dim(0, MapMaxRow));
  uint64_t h = 14695981039346656037ull;
  int heavy = 0;
  for (uint32_t seed = 1; seed <= 6; ++seed) {
    GameMonth = static_cast<uint8_t>(seed % 2 == 0 ? 1 : 7);
    platform::basic::Randomize(seed);
    WeatherPhase();
    for (const std::byte b : std::as_const(WeatherMap).Bytes()) h = (h ^ static_cast<uint64_t>(b)) * 1099511628211ull;
    for (const uint8_t code : std::as_const(WeatherMap)) heavy += code % 8 == 2 ? 1 : 0;
  }
  EXPECT_GT(heavy, 1000) << "storms grew";
  EXPECT_EQ(h, 0xf2a5834f9e19687eull) << std::hex << h;
}

}  // namespace
}  // namespace game
