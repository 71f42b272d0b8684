/*
 * Checks spotting, zones of control and road distances on a small map with two opposing nations.
 * Each test places units and terrain, runs a pass, then reads the shared tables it wrote: SpotMap
 * and the units' marks, ZOCMap or MoveCostMap. These tables are globals, so the fixture resets the
 * world before each test, and a test that runs several passes clears by hand what a pass would add
 * to. CurNation and CurSide decide whose view is built, and SideIsAI decides whether own territory
 * is shown.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "game/world/hex_geometry.h"
#include "game/world/options_state.h"
#include "game/world/spotting.h"
#include "game/world/zones_of_control.h"
#include "platform/basic/random.h"
#include "world_fixture.h"

namespace game {
namespace {

class Spotting : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::MakeMap(20, 20);
    testing::MakeNations({1, 2});
    SideIsAI.Fill(0);
    RedimUnitTables(0);
    // Scenario type 1 on turn 2 avoids the opening-turn reveal of type 0 and the extra layer work
    // of type 2.
    ScenarioType = 1;
    TurnNumber = 2;
    ShowUnspotted = 0;
    // Move mode 0 walks on land (terrain 1), mode 6 sails on sea (0) and into ports (14).
    MoveCostTable.Redim(basic::Dim(0, 14), basic::Dim(0, 6), basic::Dim(0, 2));
    // Terrain not given a cost of 1 below keeps 255, which bars entry; the zone test relies on
    // this for a tank beside the sea.
    MoveCostTable.Fill(255);
    MoveCostTable(1, 0, 0) = 1;
    MoveCostTable(0, 6, 0) = 1;
    MoveCostTable(14, 6, 0) = 1;
    CurNation = 1;
    CurSide = 1;
  }
};

TEST_F(Spotting, ShowUnspottedRevealsEverything) {
  ShowUnspotted = 1;
  const int e = testing::AddUnit(2, kClassTank, 18, 18);
  UpdateSpotting(1);
  EXPECT_EQ(UnitData(e, UnitField::Spotted), kSpotted);
  EXPECT_EQ(SpotMap(1, 18, 18), 1);
  // No unit stands at (0, 0), so this shows the whole layer is revealed and not just the units'
  // hexes.
  EXPECT_EQ(SpotMap(1, 0, 0), 1);
}

TEST_F(Spotting, LongRangeSpottersSeeFarHexesFromAfar) {
  const int s = testing::AddUnit(1, kClassRecon, 10, 10);
  UnitData(s, UnitField::SpottingRange) = 8;
  const int far = testing::AddUnit(2, kClassTank, 10, 15);
  const int near = testing::AddUnit(2, kClassTank, 10, 12);
  SideIsAI(1) = 1;  // a computer side: its own territory is not shown
  UpdateSpotting(1);
  // Range 8 sees fully out to distance 2 and from afar at distances 3 to 8, so row 18 is the last
  // one reached and row 19 stays 0.
  EXPECT_EQ(SpotMap(1, 10, 11), 1);
  EXPECT_EQ(SpotMap(1, 10, 12), 1);
  EXPECT_EQ(SpotMap(1, 10, 13), 2);
  EXPECT_EQ(SpotMap(1, 10, 18), 2);
  EXPECT_EQ(SpotMap(1, 10, 19), 0);
  EXPECT_EQ(UnitData(far, UnitField::Spotted), kSpottedFar);
  EXPECT_EQ(UnitData(near, UnitField::Spotted), kSpotted);
  // A short-range spotter beside the far hexes makes them fully seen.
  const int s2 = testing::AddUnit(1, kClassInfantry, 10, 16);
  // A range below 7 gives full sight in every ring. Row 15 is one hex away, so its 2 from the
  // recon unit is replaced by 1.
  UnitData(s2, UnitField::SpottingRange) = 3;
  UpdateSpotting(1);
  EXPECT_EQ(SpotMap(1, 10, 15), 1);
  EXPECT_EQ(UnitData(far, UnitField::Spotted), kSpotted);
}

// A recon value read from a file may reach far beyond the map: every spotting pass
// stops its rings at the map's reach and sees the map as a range that just covers it.
TEST_F(Spotting, ARangeBeyondTheMapWalksNoRingOffIt) {
  const int s = testing::AddUnit(1, kClassRecon, 0, 0);
  const int far = testing::AddUnit(2, kClassTank, 20, 20);
  SideIsAI(1) = 1;  // a computer side: its own territory is not shown
  // Runs three passes at one range and returns a copy of each map plus the far unit's mark, which
  // is cleared first so that an old one cannot pass for a new one.
  auto seen = [&](int range) {
    UnitData(s, UnitField::SpottingRange) = static_cast<int16_t>(range);
    UnitData(far, UnitField::Spotted) = 0;
    UpdateSpotting(1);
    const auto updated = SpotMap;
    const int spotted = UnitData(far, UnitField::Spotted);
    MarkSideSight(0, 1);
    const auto sight = SpotMap;
    // SpotFromUnit adds to the layer without clearing it, so the sight left by the pass before
    // must go first.
    SpotMap.Fill(0);
    SpotFromUnit(1, s);
    return std::make_tuple(updated, spotted, sight, SpotMap);
  };
  const auto covering = seen(MapReach());
  // Proves that the baseline really reaches the opposite corner; otherwise the comparisons below
  // could agree on maps that see too little.
  ASSERT_EQ(std::get<1>(covering), kSpottedFar);
  ASSERT_EQ(std::get<2>(covering)(0, 20, 20), 2);
  const auto beyond = seen(30000);
  EXPECT_TRUE(std::get<0>(beyond) == std::get<0>(covering));
  EXPECT_EQ(std::get<1>(beyond), kSpottedFar);
  EXPECT_TRUE(std::get<2>(beyond) == std::get<2>(covering));
  EXPECT_TRUE(std::get<3>(beyond) == std::get<3>(covering));
}

TEST_F(Spotting, OnlyTheFirstUnitOfAStackDecides) {
  const int s = testing::AddUnit(1, kClassRecon, 5, 5);
  UnitData(s, UnitField::SpottingRange) = 2;
  const int enemy = testing::AddUnit(2, kClassTank, 5, 6);
  // The later unit heads the chain, and its nation is allied to the current one, so the pass
  // leaves the whole stack unmarked, the enemy beneath included.
  testing::AddUnit(1, kClassTank, 5, 6);  // an own unit on top
  UpdateSpotting(1);
  EXPECT_EQ(UnitData(enemy, UnitField::Spotted), kNotSpotted);
}

TEST_F(Spotting, SubmarinesAtSeaEscapeAboutHalfTheTime) {
  for (int c = 0; c <= 20; ++c)
    for (int r = 0; r <= 20; ++r) HexLayers(c, r, 0) = kTerrainSea;
  const int s = testing::AddUnit(1, kClassLtCapitalShip, 10, 10);
  UnitData(s, UnitField::SpottingRange) = 3;
  const int adjacent = testing::AddUnit(2, kClassSubmarine, 10, 11);
  const int two_away = testing::AddUnit(2, kClassSubmarine, 10, 12);
  // A fixed seed keeps the counts repeatable.
  platform::basic::Randomize(7);
  int spotted = 0, escaped = 0;
  for (int i = 0; i < 200; ++i) {
    UpdateSpotting(1);
    // At distance 1 no die is thrown, so this holds in every one of the 200 passes.
    EXPECT_EQ(UnitData(adjacent, UnitField::Spotted), kSpotted);
    (UnitData(two_away, UnitField::Spotted) == kSpotted ? spotted : escaped) += 1;
    EXPECT_TRUE(UnitData(two_away, UnitField::Spotted) == kSpotted || UnitData(two_away, UnitField::Spotted) == kSubmarineUndetected);
  }
  // A roll of 1 to 3 on six sides lets the submarine escape, so about 100 of each are expected; 60
  // leaves a wide margin.
  EXPECT_GT(spotted, 60);
  EXPECT_GT(escaped, 60);
}

// With no units placed, every nonzero cell comes from the territory step: hexes owned by the
// current side read 2, those of the other side 0.
TEST_F(Spotting, HumanSidesSeeTheirOwnTerritory) {
  HexOwner(3, 3, 0) = 1;
  HexOwner(4, 4, 0) = 2;
  UpdateSpotting(1);
  EXPECT_EQ(SpotMap(1, 3, 3), 2);
  EXPECT_EQ(SpotMap(1, 4, 4), 0);
  SideIsAI(1) = 1;
  UpdateSpotting(1);
  EXPECT_EQ(SpotMap(1, 3, 3), 0);
}

TEST_F(Spotting, ZonesOfControlFollowTheMoveModeAndClearAtTheEdges) {
  HexLayers(6, 6, 0) = kTerrainSea;
  const int tank = testing::AddUnit(2, kClassTank, 5, 5);
  (void)tank;
  BuildEnemyZOC();
  EXPECT_EQ(ZOCMap(0, 5, 5), 1);
  EXPECT_EQ(ZOCMap(0, 5, 4), 1);
  EXPECT_EQ(ZOCMap(0, 6, 6), 0);  // armour cannot enter the sea hex
  for (int c = 0; c <= 20; ++c)
    for (int r = 0; r <= 20; ++r) HexLayers(c, r, 0) = kTerrainSea;
  // The port and the land hex both border the ship at (10, 10), so one call shows that its zone
  // enters a port but not land.
  HexLayers(11, 11, 0) = kTerrainPort;
  HexLayers(10, 11, 0) = 1;
  const int ship = testing::AddUnit(2, kClassLtCapitalShip, 10, 10);
  UnitData(ship, UnitField::MoveMode) = kMoveModeNaval;
  ZOCMap.Fill(0);
  MarkUnitZOC(0, 10, 10, ship);
  EXPECT_EQ(ZOCMap(0, 11, 11), 1);
  EXPECT_EQ(ZOCMap(0, 10, 11), 0);
  EXPECT_EQ(ZOCMap(0, 9, 10), 1);
  // Starting from a full map makes the cleared hexes visible. Row 0 is the map's edge, where part
  // of the ring around (4, 0) falls outside, and (4, 2), two hexes away, must keep its 1.
  ZOCMap.Fill(1);
  RecomputeZOCAround(0, 4, 0);
  EXPECT_EQ(ZOCMap(0, 4, 0), 0);
  EXPECT_EQ(ZOCMap(0, 3, 0), 0);
  EXPECT_EQ(ZOCMap(0, 5, 0), 0);
  EXPECT_EQ(ZOCMap(0, 3, 1), 0);
  EXPECT_EQ(ZOCMap(0, 4, 2), 1);
}

TEST_F(Spotting, SpottedZonesAndLocalRebuild) {
  const int enemy = testing::AddUnit(2, kClassTank, 8, 8);
  SpotMap.Fill(0);
  BuildSpottedZOC();
  EXPECT_EQ(ZOCMap(0, 8, 8), 0);  // not seen
  // Both the hex and the unit's own mark are set, as a spotting pass would leave them.
  SpotMap(1, 8, 8) = 1;
  UnitData(enemy, UnitField::Spotted) = kSpotted;
  BuildSpottedZOC();
  EXPECT_EQ(ZOCMap(0, 8, 9), 1);
  // The marks around the enemy are cleared although it still stands there in sight; BuildLocalZOC,
  // centred on another hex, then puts them back.
  RecomputeZOCAround(0, 8, 8);
  EXPECT_EQ(ZOCMap(0, 8, 9), 0);
  BuildLocalZOC(7, 7);
  EXPECT_EQ(ZOCMap(0, 8, 9), 1);
}

TEST_F(Spotting, RoadDistancesFromTheCurrentUnit) {
  for (int c = 0; c <= 20; ++c)
    for (int r = 0; r <= 20; ++r) HexOwner(c, r, 0) = 1;
  // A road along column 4 from row 2 to row 6.
  for (int r = 2; r <= 6; ++r) {
    // Each link is stored in both hexes it joins: layer 5 towards the row above, layer 2 towards
    // the row below. The end hexes therefore carry only one.
    if (r > 2) HexLayers(4, r, 5) = 1;
    if (r < 6) HexLayers(4, r, 2) = 1;
  }
  const int u = testing::AddUnit(1, kClassInfantry, 4, 2);
  CurUnit = static_cast<int16_t>(u);
  ZOCMap.Fill(0);
  BuildUnitDistanceMap(60);
  // The starting hex counts as 1 and each road step adds 1, so four steps down the column give 5
  // at row 6.
  EXPECT_EQ(MoveCostMap(4, 2), 1);
  EXPECT_EQ(MoveCostMap(4, 6), 5);
  EXPECT_EQ(MoveCostMap(5, 4), -1);  // no road access: blocked
  // From a hex without road access nothing is reached.
  const int lost = testing::AddUnit(1, kClassInfantry, 12, 12);
  CurUnit = static_cast<int16_t>(lost);
  BuildUnitDistanceMap(60);
  for (int c = 0; c <= 20; ++c)
    for (int r = 0; r <= 20; ++r)
      if (c != 12 || r != 12) {
        // Either value means not reached; the unit's own hex is left out because the start carries
        // its own value.
        EXPECT_TRUE(MoveCostMap(c, r) == 0 || MoveCostMap(c, r) == -1);
      }
}

}  // namespace
}  // namespace game
