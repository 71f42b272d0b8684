#include "game/world/hex_stacks.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <vector>

#include "game/view/map_view.h"
#include "game/world/carriers.h"
#include "game/world/stack_check.h"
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

// A unit is in play only while it stands on the map in a stack of its own hex: a unit
// waiting for its deployment or its arrival, one aboard a transport, a carrier or a
// train, one destroyed, and in a world game one outside the loaded window are not.
TEST_F(HexStacks, AUnitIsInPlayOnlyWhileItStandsInAStackOfItsHex) {
  struct Case {
    const char* name;
    std::function<void(int)> make;
    bool inPlay, aboard, waits;
  };
  const Case cases[] = {
      {"standing in its stack", [](int) {}, true, false, false},
      {"standing in its hex's other stack (its layer changed with its mount)",
       [](int u) { UnitData(u, UnitField::StackLayer) = kLayerAir; }, true, false, false},
      {"waiting for its deployment",
       [](int u) {
         SendUnitToWaitForDeployment(u);
         UnitData(u, UnitField::Col) = UnitData(u, UnitField::Row) = 0;
       },
       false, false, true},
      {"waiting, its last hex kept", [](int u) { SendUnitToWaitForDeployment(u); }, false, false, true},
      {"out of its stack with entry turn -1 but marked on the map (as older games left it)",
       [](int u) {
         RemoveUnitFromHex(u);
         UnitData(u, UnitField::EntryTurn) = -1;
       },
       false, false, false},
      {"not yet arrived", [](int u) {
         RemoveUnitFromHex(u);
         UnitData(u, UnitField::EntryTurn) = 5;
       },
       false, false, false},
      {"aboard a transport",
       [](int u) {
         RemoveUnitFromHex(u);
         UnitData(u, UnitField::MapPresence) = kCarried;
       },
       false, true, false},
      {"aboard a train",
       [](int u) {
         RemoveUnitFromHex(u);
         UnitData(u, UnitField::MapPresence) = kOffMapAboard;
       },
       false, true, false},
      {"outside a world game's window",
       [](int u) {
         RemoveUnitFromHex(u);
         UnitData(u, UnitField::MapPresence) = kOffMapAboard;
         ScenarioType = 2;
       },
       false, false, false},
      {"destroyed", [](int u) { UnitData(u, UnitField::Strength) = 0; }, false, false, false},
      {"listed in its stack but marked carried",
       [](int u) { UnitData(u, UnitField::MapPresence) = kCarried; }, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RedimUnitTables(0);
    testing::MakeMap(5, 5);
    ScenarioType = 1;
    const int other = testing::AddUnit(1, 0, 2, 2);
    const int u = testing::AddUnit(1, 0, 2, 2);
    c.make(u);
    EXPECT_EQ(UnitInPlay(u), c.inPlay);
    EXPECT_EQ(UnitAboard(u), c.aboard);
    EXPECT_EQ(UnitWaitsForDeployment(u), c.waits);
    EXPECT_TRUE(UnitInPlay(other));
    EXPECT_FALSE(UnitInPlay(0));
    EXPECT_FALSE(UnitInPlay(UnitCount + 1));
    ScenarioType = 1;
  }
}

// A waiting unit holds a map presence of its own, which every test for a unit on the
// map, aboard or outside the window passes over; a unit left waiting as older games left
// it gets it when settled, and a waiting unit put in a stack is on the map again.
TEST_F(HexStacks, AWaitingUnitHoldsAStateNoOtherTestTakesForOnTheMap) {
  ScenarioType = 1;
  const int standing = testing::AddUnit(1, 0, 2, 2);
  const int waiting = testing::AddUnit(1, 0, 3, 3);
  SendUnitToWaitForDeployment(waiting);
  EXPECT_EQ(HexGroundUnit(3, 3), 0);
  EXPECT_EQ(UnitData(waiting, UnitField::EntryTurn), -1);
  EXPECT_EQ(UnitData(waiting, UnitField::MapPresence), kWaitingForDeployment);
  EXPECT_EQ(UnitData(waiting, UnitField::Col), 3);  // keeps its last hex
  for (int presence : {kOnMap, kCarried, kOffMapAboard}) EXPECT_LT(kWaitingForDeployment, presence);

  // Settling: the older form waits; a unit in its stack, a carried one and a destroyed
  // one keep their state.
  const int older = testing::AddUnit(1, 0, 4, 4);
  RemoveUnitFromHex(older);
  const int listed = testing::AddUnit(1, 0, 1, 1);
  const int carried = testing::AddUnit(1, 0, 1, 2);
  RemoveUnitFromHex(carried);
  UnitData(carried, UnitField::MapPresence) = kCarried;
  const int dead = testing::AddUnit(1, 0, 1, 3);
  RemoveUnitFromHex(dead);
  UnitData(dead, UnitField::Strength) = 0;
  for (int u : {older, listed, carried, dead}) UnitData(u, UnitField::EntryTurn) = -1;
  SettleWaitingUnits();
  EXPECT_TRUE(UnitWaitsForDeployment(older));
  EXPECT_EQ(UnitData(listed, UnitField::MapPresence), kOnMap);
  EXPECT_EQ(UnitData(carried, UnitField::MapPresence), kCarried);
  EXPECT_EQ(UnitData(dead, UnitField::MapPresence), kOnMap);
  EXPECT_TRUE(UnitWaitsForDeployment(waiting));
  EXPECT_TRUE(UnitInPlay(standing));

  PutUnitInHex(2, 3, waiting);
  EXPECT_EQ(UnitData(waiting, UnitField::MapPresence), kOnMap);
  EXPECT_TRUE(UnitInPlay(waiting));
  EXPECT_FALSE(UnitWaitsForDeployment(waiting));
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

// Every unit of the test, in each stack that lists it: a unit stands in one stack.
int TimesListed(int unit) {
  int times = 0;
  for (int layer = kLayerSurface; layer <= kLayerAir; ++layer)
    for (int c = 0; c <= MapMaxCol; ++c)
      for (int r = 0; r <= MapMaxRow; ++r)
        WalkStack(FirstUnitInStack(layer, c, r), [&](int u) { times += u == unit ? 1 : 0; });
  return times;
}

TEST_F(HexStacks, PuttingAUnitTakesItOutOfTheStackItStandsIn) {
  // Three units a, b, c at (1, 1), c on top; one unit d at (3, 3); a fighter f over (1, 1).
  struct Case {
    const char* what;
    char mover;                                 // 'a', 'b', 'c' or 'f'
    int col, row;                               // where it is put
    std::vector<char> oldStack, newStack;       // the surface stacks at (1, 1) and (3, 3) after
    std::vector<char> airStack;                 // the air stack at (1, 1) after
    std::function<void(int)> before = nullptr;  // done to the mover before it is put
  };
  // A unit whose layer field changed while it stood goes to the stack of its new layer.
  const auto toAirLayer = [](int u) { UnitData(u, UnitField::StackLayer) = kLayerAir; };
  // A unit that left the map keeps its old hex and may keep a stale link: putting it
  // down leaves the stack of that hex as it is.
  const auto offWithLink = [](int u) {
    RemoveUnitFromHex(u);
    UnitData(u, UnitField::NextInStack) = HexGroundUnit(1, 1);
  };
  const std::vector<Case> cases = {
      {"the top unit to another hex", 'c', 3, 3, {'b', 'a'}, {'c', 'd'}, {'f'}},
      {"a middle unit to another hex", 'b', 3, 3, {'c', 'a'}, {'b', 'd'}, {'f'}},
      {"the bottom unit to another hex", 'a', 3, 3, {'c', 'b'}, {'a', 'd'}, {'f'}},
      {"the top unit to an empty hex", 'c', 4, 0, {'b', 'a'}, {'d'}, {'f'}},
      {"the top unit onto its own hex", 'c', 1, 1, {'c', 'b', 'a'}, {'d'}, {'f'}},
      {"a middle unit onto its own hex, to the front", 'b', 1, 1, {'b', 'c', 'a'}, {'d'}, {'f'}},
      {"the bottom unit onto its own hex", 'a', 1, 1, {'a', 'c', 'b'}, {'d'}, {'f'}},
      {"an aircraft to another hex", 'f', 3, 3, {'c', 'b', 'a'}, {'d'}, {}},
      {"an aircraft onto its own hex", 'f', 1, 1, {'c', 'b', 'a'}, {'d'}, {'f'}},
      {"a unit whose layer changed", 'b', 1, 1, {'c', 'a'}, {'d'}, {'b', 'f'}, toAirLayer},
      {"off its stack, a stale link", 'b', 3, 3, {'c', 'a'}, {'b', 'd'}, {'f'}, offWithLink},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    TurnNumber = 1;
    ScenarioType = 1;
    HangarTable.Redim(basic::Dim(0, FieldNumber(HangarField::Last)), basic::Dim(0, 0));
    HangarTable(HangarField::SlotCount, 0) = 0;
    std::map<char, int> unit;
    unit['a'] = testing::AddUnit(1, kClassInfantry, 1, 1);
    unit['b'] = testing::AddUnit(1, kClassInfantry, 1, 1);
    unit['c'] = testing::AddUnit(1, kClassInfantry, 1, 1);
    unit['d'] = testing::AddUnit(1, kClassInfantry, 3, 3);
    unit['f'] = testing::AddUnit(1, kClassFighter, 1, 1, 10, kLayerAir);
    auto units = [&](const std::vector<char>& names) {
      std::vector<int> v;
      for (char n : names) v.push_back(unit[n]);
      return v;
    };
    const int mover = unit[c.mover];
    if (c.before) c.before(mover);
    PutUnitInHex(c.col, c.row, mover);
    EXPECT_EQ(Chain(kLayerSurface, 1, 1), units(c.oldStack));
    EXPECT_EQ(Chain(kLayerSurface, 3, 3), units(c.newStack));
    EXPECT_EQ(Chain(kLayerAir, 1, 1), units(c.airStack));
    EXPECT_EQ(TimesListed(mover), 1);
    EXPECT_EQ(UnitData(mover, UnitField::Col), c.col);
    EXPECT_EQ(UnitData(mover, UnitField::Row), c.row);
    const std::vector<StackFault> faults = FindStackFaults();
    EXPECT_TRUE(faults.empty()) << DescribeStackFaults(faults);
  }
}

// Whatever kept a unit off the map, a unit the call lists in a stack is in play; one
// of a layer that has no stack only takes its position and keeps its state.
TEST_F(HexStacks, AUnitPutInAStackIsInPlayWhateverKeptItOffTheMap) {
  struct Case {
    const char* what;
    int presence, layer;
    bool listed;
  };
  const Case cases[] = {
      {"carried by a transport", kCarried, kLayerSurface, true},
      {"aboard, or outside the world's window", kOffMapAboard, kLayerSurface, true},
      {"an aircraft aboard", kOffMapAboard, kLayerAir, true},
      {"waiting for its deployment", kWaitingForDeployment, kLayerSurface, true},
      {"carried, of no stack's layer", kCarried, 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RedimUnitTables(0);
    testing::MakeMap(5, 5);
    const int u = testing::AddUnit(1, 0, 1, 1);
    RemoveUnitFromHex(u);
    UnitData(u, UnitField::StackLayer) = static_cast<int16_t>(c.layer);
    UnitData(u, UnitField::MapPresence) = static_cast<int16_t>(c.presence);
    PutUnitInHex(3, 3, u);
    EXPECT_EQ(UnitListedInItsStack(u), c.listed);
    EXPECT_EQ(UnitData(u, UnitField::MapPresence), c.listed ? kOnMap : c.presence);
    if (c.listed) {
      EXPECT_TRUE(UnitInPlay(u));
      EXPECT_EQ(DescribeStackFaults(FindStackFaults()), "");
    }
  }
}

TEST_F(HexStacks, PuttingAUnitOnAHexOffTheMapChangesNothing) {
  const int a = testing::AddUnit(1, kClassInfantry, 2, 2);
  const int b = testing::AddUnit(1, kClassInfantry, 2, 2);
  EXPECT_THROW(PutUnitInHex(MapMaxCol + 1, 2, a), basic::SubscriptOutOfRange);
  EXPECT_EQ(Chain(kLayerSurface, 2, 2), (std::vector<int>{b, a}));
  EXPECT_EQ(UnitData(a, UnitField::Col), 2);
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
