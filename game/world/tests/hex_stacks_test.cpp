#include "game/world/hex_stacks.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/view/map_view.h"
#include "world_fixture.h"

namespace game {
namespace {

std::vector<int> Chain(int layer, int col, int row) {
  std::vector<int> units;
  WalkStack(FirstUnitInStack(layer, col, row), [&](int u) { units.push_back(u); });
  return units;
}

class HexStacks : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::MakeMap(5, 5);
    testing::MakeNations({1});
    RedimUnitTables(0);
    AirLayerOn = 0;  // the map shows the surface layer
  }
};

TEST_F(HexStacks, NewestFirstAndRemovalFromAnyPlace) {
  const int a = testing::AddUnit(1, 0, 2, 2);
  const int b = testing::AddUnit(1, 0, 2, 2);
  const int c = testing::AddUnit(1, 0, 2, 2);
  EXPECT_EQ(Chain(0, 2, 2), (std::vector<int>{c, b, a}));
  RemoveUnitFromHex(b);
  EXPECT_EQ(Chain(0, 2, 2), (std::vector<int>{c, a}));
  EXPECT_EQ(UnitData(b, UnitField::NextInStack), 0);
  EXPECT_EQ(UnitData(b, UnitField::Col), 2);  // keeps its last hex
  RemoveUnitFromHex(c);
  EXPECT_EQ(Chain(0, 2, 2), (std::vector<int>{a}));
  RemoveUnitFromHex(a);
  EXPECT_EQ(HexGroundUnit(2, 2), 0);
}

TEST_F(HexStacks, AirAndSurfaceStacksAreSeparate) {
  const int g = testing::AddUnit(1, 0, 1, 1);
  const int air = testing::AddUnit(1, kClassFighter, 1, 1, 10, 1);
  EXPECT_EQ(Chain(0, 1, 1), (std::vector<int>{g}));
  EXPECT_EQ(Chain(1, 1, 1), (std::vector<int>{air}));
  RemoveUnitFromHex(air);
  EXPECT_EQ(Chain(0, 1, 1), (std::vector<int>{g}));
  EXPECT_EQ(HexAirUnit(1, 1), 0);
}

TEST_F(HexStacks, RemovingAUnitNotInItsHexChainLeavesTheChain) {
  const int a = testing::AddUnit(1, 0, 3, 3);
  const int stray = AppendUnitRow();
  UnitData(stray, UnitField::Col) = 3;
  UnitData(stray, UnitField::Row) = 3;
  UnitData(stray, UnitField::NextInStack) = 77;
  RemoveUnitFromHex(stray);
  EXPECT_EQ(Chain(0, 3, 3), (std::vector<int>{a}));
  EXPECT_EQ(UnitData(stray, UnitField::NextInStack), 0);
}

TEST_F(HexStacks, StrengthOfTheStackTheMapShows) {
  int total = -1;
  HexStackStrength(4, 4, total);
  EXPECT_EQ(total, 0);
  testing::AddUnit(1, 0, 4, 4, 10);
  testing::AddUnit(1, 0, 4, 4, 7);
  testing::AddUnit(1, 0, 4, 4, 3);
  testing::AddUnit(1, kClassFighter, 4, 4, 6, 1);
  HexStackStrength(4, 4, total);
  EXPECT_EQ(total, 20);
  AirLayerOn = -1;
  HexStackStrength(4, 4, total);
  EXPECT_EQ(total, 6);
  AirLayerOn = 0;
}

}  // namespace
}  // namespace game
