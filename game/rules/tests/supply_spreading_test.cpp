// The supply flood: distances from one source, rough unowned ground, blocked hexes,
// combined floods, the first-reach answer and the map's outer column and row.

#include <gtest/gtest.h>

#include "game/rules/tests/supply_fixture.h"

namespace game {
namespace {

using namespace testing;

// Every hex of the map unreached, then the blocked ones.
void Prepare(const std::vector<std::pair<int, int>>& blocked = {}) {
  SupplyMap.Redim(basic::Dim(0, MapMaxCol), basic::Dim(0, MapMaxRow));
  SupplyMap.Fill(-1);
  for (auto [c, r] : blocked) SupplyMap(c, r) = -2;
}

void Flood(int col, int row, int range) {
  int16_t c = static_cast<int16_t>(col), r = static_cast<int16_t>(row);
  SpreadSupply(c, r, static_cast<int16_t>(range));
  EXPECT_EQ(c, col);
  EXPECT_EQ(r, row);
}

TEST(SupplySpreading, DistancesOnOpenGroundAroundABlockAndThroughRoughLand) {
  platform::headless::Session s;
  SupplyMapFixture({".......",
                    ".......",
                    ".......",
                    ".......",
                    ".......",
                    "......."});
  Prepare({{3, 2}, {3, 3}, {4, 3}});
  Flood(2, 3, 30);
  // Column 0 and row 0 never take a value; the block is skirted.
  EXPECT_EQ(SupplyText(), Lines({"   .   .   .   .   .   .   .",
                                 "   .   4   3   4   5   6   7",
                                 "   .   3   2   #   6   6   6",
                                 "   .   2   1   #   #   5   5",
                                 "   .   2   2   2   3   4   5",
                                 "   .   3   3   3   4   4   5"}));

  // The same map with the hex east of the source unowned forest: entering it costs 5.
  SupplyMapFixture({".......",
                    ".......",
                    ".......",
                    "...f...",
                    ".......",
                    "......."});
  Prepare();
  Flood(2, 3, 30);
  EXPECT_EQ(SupplyMap(3, 3), 2) << "owned rough ground costs the ordinary step\n" << SupplyText();
  HexOwner(3, 3, 0) = 0;
  Prepare();
  Flood(2, 3, 30);
  EXPECT_EQ(SupplyMap(3, 3), 6) << SupplyText();
}

TEST(SupplySpreading, FloodsCombineTheRangeLimitsAndTheOuterEdgeTakesNothing) {
  platform::headless::Session s;
  SupplyMapFixture({"..........",
                    "..........",
                    "..........",
                    ".........."});
  Prepare();
  Flood(1, 2, 3);
  // Ring range + 1 is the last one written.
  EXPECT_EQ(SupplyText(), Lines({"   .   .   .   .   .   .   .   .   .   .",
                                 "   .   2   2   3   4   5   .   .   .   .",
                                 "   .   1   2   3   4   5   .   .   .   .",
                                 "   .   2   3   3   4   5   .   .   .   ."}));
  Flood(8, 2, 3);  // a second source lowers what it reaches sooner
  EXPECT_EQ(SupplyText(), Lines({"   .   .   .   .   .   .   .   .   .   .",
                                 "   .   2   2   3   4   4   3   3   2   3",
                                 "   .   1   2   3   4   4   3   2   1   2",
                                 "   .   2   3   3   4   4   3   2   2   2"}));

  Prepare();
  Flood(0, 2, 10);  // a source in column 0 reaches nothing
  int16_t sourceValue = SupplyMap(0, 2);
  SupplyMap(0, 2) = -1;
  for (int16_t v : SupplyMap) EXPECT_EQ(v, -1);
  EXPECT_EQ(sourceValue, 1);
}

TEST(SupplySpreading, LastAnswerTellsWhetherAnOwnCentreOrASupplyUnitWasFirstReached) {
  platform::headless::Session s;
  SupplyMapFixture({"......", "......", "......", "......"});
  struct Case {
    const char* what;
    int feature, owner, supplyAt;  // supplyAt: 1 a supply unit two hexes off, 2 on the source
    int expected;
  };
  const Case cases[] = {
      {"nothing of note", 0, 1, 0, 0},
      {"an own primary objective", 2, 1, 0, 1},
      {"an own oil hex", 3, 2, 0, 1},
      {"an enemy primary objective", 2, 3, 0, 0},
      {"a secondary objective", 1, 1, 0, 0},
      {"an enemy supply unit", 0, 1, 1, 1},
      {"a supply unit on the source only", 0, 1, 2, 0},
  };
  for (const Case& c : cases) {
    SupplyMapFixture({"......", "......", "......", "......"});
    HexOwner(4, 2, 0) = static_cast<uint8_t>(c.owner);
    HexOwner(4, 2, 1) = static_cast<uint8_t>(c.feature);
    if (c.supplyAt == 1) AddSupplyUnit(3, 4, 2);
    if (c.supplyAt == 2) AddSupplyUnit(1, 2, 2);
    Prepare();
    Flood(2, 2, 5);
    EXPECT_EQ(LastAnswer, c.expected) << c.what;
  }
}

}  // namespace
}  // namespace game
