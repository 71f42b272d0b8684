// The rule tables of the data folder read back in the layouts the game reads them,
// item by item, each to its last item and no further.
#include "sample/rule_tables.h"

#include <gtest/gtest.h>

#include "sample/art/tile_catalogue.h"
#include "sample/equipment_catalogue.h"
#include "sample/tests/installation_fixture.h"

namespace sample::testing {
namespace {

TEST(RuleTables, ClassTableHasTwentyClassesAndReadsToItsEnd) {
  auto in = OpenItems(GeneratedInstallation() / "data" / "classes.txt");
  const int classMax = in.ReadByte();
  EXPECT_EQ(classMax, 19);
  in.Skip();
  for (int a = 0; a <= classMax; ++a) {
    in.Skip();
    for (int t = 0; t <= classMax; ++t) {
      const int range = in.ReadByte();
      EXPECT_TRUE(range == 255 || (range >= 0 && range <= 3)) << a << "," << t;
    }
  }
  EXPECT_TRUE(in.Eof());
  // Transports, supply and factories attack nothing; infantry attacks tanks; only
  // anti-aircraft units, fighters, ships and carriers reach aircraft.
  for (int t = 0; t <= classMax; ++t) {
    EXPECT_EQ(AttackRange(kGroundTransport, t), 255);
    EXPECT_EQ(AttackRange(kSupplyUnit, t), 255);
    EXPECT_EQ(AttackRange(kFactoryUnit, t), 255);
  }
  EXPECT_EQ(AttackRange(kInfantry, kTank), 1);
  EXPECT_EQ(AttackRange(kInfantry, kFighter), 255);
  EXPECT_EQ(AttackRange(kAirDefense, kLevelBomber), 1);
  EXPECT_EQ(AttackRange(kSubmarine, kSubmarine), 255);
}

TEST(RuleTables, TerrainMoveCostAndCombatTablesAgreeOnTheTerrainCount) {
  const fs::path data = GeneratedInstallation() / "data";
  auto terrain = OpenItems(data / "terrain.txt");
  terrain.Skip();
  const int n = terrain.ReadInt();
  ASSERT_EQ(n, art::kTerrainCount);
  terrain.Skip();
  for (int t = 0; t < n; ++t) {
    EXPECT_EQ(terrain.ReadItem(), art::TerrainName(t));
    for (int k = 0; k < 7; ++k) terrain.ReadByte();
  }
  EXPECT_TRUE(terrain.Eof());

  auto moves = OpenItems(data / "movecost.txt");
  moves.Skip();
  const int modes = moves.ReadInt();
  EXPECT_EQ(modes, kMoveModeCount);
  for (int m = 0; m < modes; ++m) {
    EXPECT_EQ(moves.ReadItem().substr(0, 1), "*") << "mode " << m;
    for (int t = 0; t < n; ++t) {
      moves.Skip();
      for (int g = 0; g < 3; ++g)
        EXPECT_EQ(moves.ReadByte(), MoveCost(t, m, g)) << m << "," << t << "," << g;
    }
  }
  EXPECT_TRUE(moves.Eof());

  auto combat = OpenItems(data / "cmbtmod.txt");
  combat.Skip(2);
  for (int t = 0; t < n; ++t) {
    combat.Skip();
    for (int c = 0; c <= kClassMax; ++c) EXPECT_GT(combat.ReadInt(), 0);
  }
  EXPECT_TRUE(combat.Eof());
}

TEST(RuleTables, MovementRulesFitTheGame) {
  // Sea only for ships and aircraft; roads (the city row) cost 1 in every weather;
  // frozen rivers carry troops; mode 9 runs only along links (city row).
  for (int m = 0; m < kMoveModeCount; ++m) {
    if (m == kNavalMode || m == kAirMode) continue;
    EXPECT_EQ(MoveCost(art::kSea, m, 0), 255) << m;
    for (int g = 0; g < 3; ++g) EXPECT_EQ(MoveCost(art::kCity, m, g), 1) << m;
  }
  EXPECT_EQ(MoveCost(art::kSea, kNavalMode, 0), 1);
  EXPECT_EQ(MoveCost(art::kClear, kNavalMode, 0), 255);
  EXPECT_EQ(MoveCost(art::kRiver, kLeg, 0), 255);
  EXPECT_LT(MoveCost(art::kRiver, kLeg, 2), 255);
  EXPECT_GT(MoveCost(art::kClear, kWheeled, 1), MoveCost(art::kClear, kWheeled, 0));
  EXPECT_EQ(MoveCost(art::kClear, kRail, 0), 255);
}

TEST(RuleTables, ModesMonthsWeatherAndResearchReadInFull) {
  const fs::path install = GeneratedInstallation();
  auto modes = OpenItems(install / "data" / "movemode.txt");
  modes.Skip();
  const int k = modes.ReadInt();
  ASSERT_EQ(k, kMoveModeCount);
  for (int m = 0; m < k; ++m) {
    EXPECT_EQ(modes.ReadInt(), m);
    EXPECT_EQ(modes.ReadItem(), MoveModes()[m].name);
    const int fuel = modes.ReadInt();
    EXPECT_EQ(fuel, (m == kAirMode || m == kNavalMode || m <= kWheeled) ? 1 : 0) << m;
  }
  EXPECT_TRUE(modes.Eof());

  EXPECT_EQ(AllItems(install / "data" / "months.txt").size(), 12u);

  auto weather = OpenItems(install / "weather.txt");
  weather.Skip();
  // Each entry is a whole next code: clear skies under no cloud (a storm clears to
  // overcast), rain, storm or snow under heavy cloud, and frozen ground in the cold.
  for (int code = 0; code < 24; ++code) {
    weather.Skip();
    EXPECT_FALSE(weather.ReadItem().empty());
    int next[6];
    for (int& e : next) {
      e = weather.ReadByte();
      EXPECT_LE(e, 23) << code;
    }
    EXPECT_EQ(next[0] % 8, code % 8 == 4 ? 1 : 0) << code;
    EXPECT_TRUE(next[4] % 8 == 2 || next[4] % 8 == 4) << code;
    EXPECT_EQ(next[5], 2 * 8 + 3) << code;
  }
  EXPECT_TRUE(weather.Eof());

  auto research = OpenItems(install / "data" / "rd.csv");
  research.Skip(15);
  for (int c = 0; c <= kClassMax; ++c) {
    research.Skip();
    for (int col = 1; col <= 14; ++col) EXPECT_GE(research.ReadInt(), 0);
  }
  EXPECT_TRUE(research.Eof());
}

TEST(RuleTables, GeometryFlagsClassNamesAndColours) {
  const fs::path install = GeneratedInstallation();
  const auto geometry = AllItems(install / "data" / "hex_info.txt");
  ASSERT_EQ(geometry.size(), 10u);
  EXPECT_EQ(geometry[1], "60");
  EXPECT_EQ(geometry[3], "50");
  EXPECT_EQ(geometry[5], "30");
  EXPECT_EQ(AllItems(install / "flags.xy"), (std::vector<std::string>{"20", "30"}));

  const auto names = AllItems(install / "data" / "classnames.txt");
  ASSERT_EQ(names.size(), 20u);
  EXPECT_EQ(names[14], "Aircraft Carrier");
  EXPECT_EQ(names[16], "Air Transport");
  EXPECT_EQ(names[17], "Naval Transport");

  const auto colours = AllItems(install / "graphics" / "colors.txt");
  auto it = std::find(colours.begin(), colours.end(), "listbox");
  ASSERT_NE(it, colours.end());
  ASSERT_GE(colours.end() - it, 9);
  for (int k : {2, 3, 4, 6, 7, 8}) {
    const int v = std::stoi(*(it + k));
    EXPECT_TRUE(v >= 0 && v <= 255);
  }
}

}  // namespace
}  // namespace sample::testing
