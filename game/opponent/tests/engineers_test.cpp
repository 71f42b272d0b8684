// The computer's engineers, the engineer sent to a hex, and the free road hex beside a
// hex.

#include <gtest/gtest.h>

#include "game/opponent/tests/decisions_fixture.h"

namespace game {
namespace {

using namespace testing;

// Each test draws a fresh map with DecisionWorld, places its units on it, calls one engineer or
// road routine and reads the result from the unit, hex and purchase tables. DecisionWorld has to
// come first, since it resets the tables that the placing helpers fill. The routines take their
// unit from CurUnit or run through the units with it, so several tests also check what they leave
// there.
class Engineers : public DecisionsTest {};

// The value 4 keeps the engineer itself out of the count in BridgesOn, which looks for units with
// the value 1.
int Engineer(Hex h) {
  const int e = Unit(1, kClassInfantry, h, kLeg, 3);
  Fld(e, UnitField::EngineerValue) = 4;
  return e;
}

// A bridge is a unit in the hex's ground stack, recognised by an engineer value and a maximum
// strength of 1 each.
int BridgesOn(Hex h) {
  int n = 0;
  WalkStack(HexGroundUnit(h.first, h.second), [&](int k) {
    if (Fld(k, UnitField::EngineerValue) == 1 && Fld(k, UnitField::MaxStrength) == 1) ++n;
  });
  return n;
}

TEST_F(Engineers, AnEngineerOnWaterBridgesItOnce) {
  DecisionWorld({".......", "...r...", "......."});
  const int e = Engineer({3, 1});
  AIEngineerActions();
  EXPECT_EQ(BridgesOn({3, 1}), 1);
  EXPECT_EQ(CurUnit, UnitCount + 1) << "the loop leaves CurUnit past the last unit";
  // Without clearing these marks the second call could pass the engineer over as already used, and
  // the count would not show that the existing bridge stops a new one.
  Fld(e, UnitField::Moved) = kNotMoved;
  Fld(e, UnitField::Fired) = kNotFired;
  AIEngineerActions();
  EXPECT_EQ(BridgesOn({3, 1}), 1);
  EXPECT_EQ(StackProblems(), "");
}

TEST_F(Engineers, AnEngineerWithinReachOfEnemyAircraftDoesNothing) {
  DecisionWorld({".......", "...r...", "......."});
  const int e = Engineer({3, 1});
  // The map and engineer are those of the bridging test, so the fighter alone makes the
  // difference. It is two columns away, well within its rate of 10 and fuel of 30.
  const int plane = Unit(3, kClassFighter, {5, 1}, kAir, 10, kTargetAir);
  Fld(plane, UnitField::Fuel) = 30;
  AIEngineerActions();
  EXPECT_EQ(BridgesOn({3, 1}), 0);
  EXPECT_EQ(Fld(e, UnitField::Moved), kNotMoved);
}

TEST_F(Engineers, AirfieldsAreBuiltWhereTheSidesAircraftLackOne) {
  struct Case {
    const char* what;
    int aircraftClass;  // -1 none
    bool ownAirfieldNear;
    int terrain;
    bool built;
  };
  const Case cases[] = {
      {"clear ground, a fighter, no airfield near", kClassFighter, false, kTerrainClear, true},
      {"an air transport counts too", kClassAirTransport, false, kTerrainClear, true},
      {"no aircraft", -1, false, kTerrainClear, false},
      {"an own airfield within 25 hexes", kClassFighter, true, kTerrainClear, false},
      {"forest", kClassFighter, false, kTerrainMountains, false},
  };
  for (const Case& c : cases) {
    DecisionWorld({".......", ".......", "......."});
    SetTerrain({3, 1}, c.terrain);
    // No aircraft is placed: the class count alone tells the decision that the side has one.
    // DecisionWorld clears the counts, so a case does not see the previous one's aircraft.
    if (c.aircraftClass >= 0) AIClassTotals3(c.aircraftClass) = 1;
    if (c.ownAirfieldNear) AddAirfield({6, 2}, 1);
    Engineer({3, 1});
    AIEngineerActions();
    EXPECT_EQ(HexLayers(3, 1, 0) == kTerrainAirfield, c.built) << c.what;
  }
}

TEST_F(Engineers, AnEngineerRidingACarrierMovesTheCarrier) {
  DecisionWorld({"..........", "..........", ".........."});
  const int carrier = Unit(1, kClassGroundTransport, {1, 1}, kTracked, 4, kTargetHard);
  const int e = Engineer({1, 1});
  // A carried unit stands in no stack, so it leaves the hex before its presence and carrier are
  // set.
  RemoveUnitFromHex(e);
  Fld(e, UnitField::MapPresence) = kCarried;
  Fld(e, UnitField::CarriedBy) = static_cast<int16_t>(carrier);
  const int16_t caller = CurUnit = 0;
  int16_t c = 6, r = 1, x = 6;
  SendEngineerToHex(c, r, x);
  // Only progress is asked for: the goal is five columns away and the carrier's rate is 4.
  EXPECT_GT(Fld(carrier, UnitField::Col), 1);
  EXPECT_EQ(Fld(e, UnitField::MapPresence), kCarried);
  EXPECT_EQ(CurUnit, caller);
  EXPECT_EQ(StackProblems(), "");
}

TEST_F(Engineers, WithoutAnEngineerOneIsBoughtAtTheNearestOwnObjective) {
  DecisionWorld({"..........", "..........", ".........."});
  SetTerrain({2, 1}, kTerrainCity);
  AddObjective({2, 1}, 1, 1);
  // Made with Unit and not Engineer, so the nation has nobody to send and the call must turn to a
  // purchase.
  CurUnit = static_cast<int16_t>(Unit(1, kClassInfantry, {7, 1}, kLeg, 3));
  PurchaseMode = 2;
  // The nation's list offers nothing here, so the engineer purchase stays requested.
  ClassPermission.Redim(platform::basic::Dim(0, NationCount), platform::basic::Dim(0, ClassMax));
  int16_t c = 6, r = 1, x = 0;
  SendEngineerToHex(c, r, x);
  // The request is carried by the BuyEngineer flag, with the class left at 0.
  EXPECT_EQ(AIBuyClass, 0);
  EXPECT_EQ(BuyEngineer, 1);
  EXPECT_EQ(PurchaseMode, 2) << "the purchase mode comes back";
}

TEST_F(Engineers, TheFreeRoadHexBesideAHex) {
  DecisionWorld({".........", ".........", ".........", ".........", "........."});
  const int u = Unit(1, kClassInfantry, {4, 2}, kLeg, 3, kTargetSoft, 8);
  CurUnit = static_cast<int16_t>(u);
  // Hex (0, 0) is a real hex, so the (-1, -1) expected below can only have been written by the
  // call.
  int16_t fc = 0, fr = 0, ring = 0;
  // No road anywhere: nothing.
  FindFreeRoadNeighbour(fc, fr, 4, 2, ring);
  EXPECT_EQ(Hex(fc, fr), Hex(-1, -1));
  EXPECT_EQ(ring, 0);
  // A road through the hex itself: the hex, ring 1, even when full.
  Link(4, 2, 2);
  // Brings the stack to 8 + 9 = 17 strength points, the full hex that the next calls must deal
  // with.
  Unit(1, kClassInfantry, {4, 2}, kLeg, 3, kTargetSoft, 9);
  FindFreeRoadNeighbour(fc, fr, 4, 2, ring);
  EXPECT_EQ(Hex(fc, fr), Hex(4, 2));
  EXPECT_EQ(ring, 1);
  // From a hex off the road: the road hexes two rings out. A full one whose top is an
  // own unmoved unit is taken when no hex of its ring has room; a neutral one never.
  FindFreeRoadNeighbour(fc, fr, 4, 0, ring);
  EXPECT_EQ(Hex(fc, fr), Hex(4, 2));
  EXPECT_EQ(ring, 2);
  // Nation 4 is neutral here. The road and the stack stay as they were, so the change of owner
  // alone turns the answer from (4, 2) to none.
  SetOwner({4, 2}, 4);
  SetOwner({4, 3}, 4);
  FindFreeRoadNeighbour(fc, fr, 4, 0, ring);
  EXPECT_EQ(Hex(fc, fr), Hex(-1, -1));
}

}  // namespace
}  // namespace game
