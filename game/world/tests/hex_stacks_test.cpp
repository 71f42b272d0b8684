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

TEST_F(HexStacks, AStackAdmitsANationOnlyWhenEveryUnitOfItIsAllied) {
  // Nations 1, 2 and 3 of one side: 1 is allied to 2, 2 to 3, and 1 is at war with 3.
  // The relation table leaves nation 1 out of its own alliances.
  struct Case {
    const char* what;
    std::vector<int> surface;  // nations of the surface stack, the last on top
    std::vector<int> air;      // nations of the air stack
    int layer, nation;
    bool asideFirst;  // the first unit of the tested layer is not counted
    bool admits;
  };
  const std::vector<Case> cases = {
      {"an empty hex", {}, {}, kLayerSurface, 1, false, true},
      {"an ally", {2}, {}, kLayerSurface, 1, false, true},
      {"its own nation, though the table leaves it out", {1}, {}, kLayerSurface, 1, false, true},
      {"a nation at war with it", {3}, {}, kLayerSurface, 1, false, false},
      {"a nation at war with it under an ally", {3, 2}, {}, kLayerSurface, 1, false, false},
      {"the same stack to the ally of both", {3, 2}, {}, kLayerSurface, 2, false, true},
      {"the same stack to the nation below", {3, 2}, {}, kLayerSurface, 3, false, true},
      {"a nation at war with it in the other layer", {3}, {2}, kLayerAir, 1, false, true},
      {"a nation at war with it in the air", {}, {3}, kLayerAir, 1, false, false},
      {"a nation at war with it, set aside (the unit that leaves)", {3}, {}, kLayerSurface, 1, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    testing::MakeNations({1, 1, 1});
    Allied(1, 3) = Allied(3, 1) = 0;
    AtWar(1, 3) = AtWar(3, 1) = 1;
    Allied(1, 1) = 0;
    for (const int n : c.surface) testing::AddUnit(n, kClassInfantry, 2, 3);
    for (const int n : c.air) testing::AddUnit(n, kClassFighter, 2, 3, 10, kLayerAir);
    const int aside = c.asideFirst ? FirstUnitInStack(c.layer, 2, 3) : 0;
    EXPECT_EQ(StackAdmitsNation(c.layer, 2, 3, c.nation, aside), c.admits);
    // A unit of the nation and layer, standing elsewhere, asks the same.
    const int asking = testing::AddUnit(c.nation, kClassInfantry, 0, 0, 10, c.layer);
    if (!c.asideFirst) {
      EXPECT_EQ(StackAdmitsUnit(asking, 2, 3), c.admits);
    }
  }
  // A hex off the map has no stack to refuse a unit.
  EXPECT_TRUE(StackAdmitsNation(kLayerSurface, -1, 3, 1));
}

}  // namespace
}  // namespace game
