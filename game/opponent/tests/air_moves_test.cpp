// The air and carrier moves: rebasing out of crowded airfields, the move to the
// reachable hex nearest a target, the fallback of an aircraft that cannot reach its
// target, the bomber's forward move, and air defence brought to a hex.

#include <gtest/gtest.h>

#include "game/opponent/tests/decisions_fixture.h"

namespace game {
namespace {

using namespace testing;

class AirMoves : public DecisionsTest {};

TEST_F(AirMoves, OnlyAnAirfieldOfMoreThanFiftyAircraftIsThinnedOutAndNeverToTheSouthEast) {
  for (const int count : {50, 51}) {
    DecisionWorld(std::vector<std::string>(7, std::string(9, '.')));
    AddAirfield({4, 3}, 1);
    AddObjective({4, 3}, 1, 1);
    std::vector<int> planes;
    for (int i = 0; i < count; ++i) {
      planes.push_back(Unit(1, kClassFighter, {4, 3}, kAir, 8, kTargetAir, 1));
      Fld(planes.back(), UnitField::Fuel) = 20;
    }
    AIRebaseAirUnit();
    EXPECT_EQ(CurUnit, UnitCount + 1);
    const Hex southEast = Step({4, 3}, kSE), south = Step({4, 3}, kS);
    EXPECT_EQ(HexAirUnit(southEast.first, southEast.second), 0) << count;
    int left = 0;
    for (const int p : planes) left += HexOf(p) != Hex(4, 3);
    EXPECT_EQ(left, count - 50) << count;
    if (count == 51) {
      EXPECT_NE(HexAirUnit(south.first, south.second), 0);
    }
    EXPECT_EQ(StackProblems(), "");
  }
}

TEST_F(AirMoves, AMoveTowardATargetMustGainTwoHexes) {
  for (const int rate : {1, 3}) {
    DecisionWorld({"............", "............", "............"});
    const int u = Unit(1, kClassInfantry, {2, 1}, kLeg, rate);
    CurUnit = static_cast<int16_t>(u);
    AIAirTargetHex(10, 1);
    const int gained = HexDistance(2, 1, 10, 1) -
                       HexDistance(Fld(u, UnitField::Col), Fld(u, UnitField::Row), 10, 1);
    if (rate == 1) {
      EXPECT_EQ(gained, 0);
    } else {
      EXPECT_GE(gained, 2);
    }
  }
  // In the transport phase the executor is not used.
  DecisionWorld({"............", "............", "............"});
  const int u = Unit(1, kClassInfantry, {2, 1}, kLeg, 3);
  CurUnit = static_cast<int16_t>(u);
  AIPhaseCode = 7;
  AIAirTargetHex(10, 1);
  EXPECT_EQ(HexOf(u), Hex(2, 1));
}

TEST_F(AirMoves, AnAirfieldSiteIsNeverInTheAircraftsOwnRowOrColumn) {
  // On a map of one row every site shares the aircraft's row: no engineer is sent.
  // On a wider map the site off its row and column gets one.
  for (const bool oneRow : {true, false}) {
    DecisionWorld(std::vector<std::string>(oneRow ? 1 : 9, std::string(16, '.')));
    const int plane = Unit(1, kClassFighter, {2, 0}, kAir, 8, kTargetAir);
    Fld(plane, UnitField::MaxFuel) = 6;
    const Hex start{0, 0};
    const int engineer = Unit(1, kClassInfantry, start, kLeg, 3);
    Fld(engineer, UnitField::EngineerValue) = 4;
    CurUnit = static_cast<int16_t>(plane);
    AIMoveCarrierOrAir(10, oneRow ? 0 : 5);
    EXPECT_EQ(CurUnit, plane);
    if (oneRow) {
      EXPECT_EQ(HexOf(engineer), start);
    } else {
      EXPECT_NE(HexOf(engineer), start) << "the engineer heads for the site";
    }
    EXPECT_EQ(StackProblems(), "");
  }
}

TEST_F(AirMoves, AnAircraftBoundForAnAirfieldOverTheSeaGathersAtAPortWithASeaRoute) {
  // A fighter at (1, 1) with maximum fuel 6 is sent toward (18, 1). The own airfield (15, 1)
  // lies 3 hexes from there (at most 6 \ 2, and nearer than the 17 to the fighter):
  // it becomes the target. The own port nearest the fighter is (6, 1), the one
  // nearest the airfield (12, 1), and the sea joins them: the fighter flies to (6, 1).
  struct Case {
    const char* what;
    bool eastPort;  // the port beside the airfield
    Hex start;
    Hex expected;
  };
  const Case cases[] = {
      {"a sea route between the two ports", true, {1, 1}, {6, 1}},
      {"no port on the airfield's side", false, {1, 1}, {1, 1}},
      {"already beside the port", true, {5, 1}, {5, 1}},
  };
  for (const Case& k : cases) {
    DecisionWorld({"......~~~~~~........", "......p~~~~~p..a....", "......~~~~~~........"});
    AddAirfield({15, 1}, 1);
    AddObjective({6, 1}, 1, 1);
    if (k.eastPort) AddObjective({12, 1}, 1, 1);
    const int plane = Unit(1, kClassFighter, k.start, kAir, 8, kTargetAir);
    Fld(plane, UnitField::Fuel) = 20;  // enough to fly on from the port
    Fld(plane, UnitField::MaxFuel) = 6;
    CurUnit = static_cast<int16_t>(plane);
    AIMoveCarrierOrAir(18, 1);
    EXPECT_EQ(CurUnit, plane) << k.what;
    EXPECT_EQ(HexOf(plane), k.expected) << k.what;
    EXPECT_EQ(StackProblems(), "") << k.what;
  }
}

TEST_F(AirMoves, AirDefenceIsBroughtToAHexOrBought) {
  DecisionWorld({"............", "............", "............"});
  const int ad = Unit(1, kClassAirDefense, {1, 1}, kLeg, 3);
  int16_t cls = kClassAirDefense;
  CurUnit = 0;
  AILandAirUnit(6, 1, cls);
  EXPECT_EQ(CurUnit, ad);
  EXPECT_GT(Fld(ad, UnitField::Col), 1);
  // None free: one is bought at the nearest own objective, in the cheapest mode.
  DecisionWorld({"............", "............", "............"});
  SetTerrain({3, 1}, kTerrainCity);
  AddObjective({3, 1}, 1, 1);
  PurchaseMode = 2;
  AIBuyClass = -1;
  CurUnit = 0;
  AILandAirUnit(6, 1, cls);
  EXPECT_EQ(AIBuyClass, kClassAirDefense);
  EXPECT_EQ(PurchaseMode, 2);
}

TEST_F(AirMoves, ABomberWithoutATargetShiftsToAForwardAirfield) {
  DecisionWorld({"....................", "....................", "...................."});
  AddObjective({18, 1}, 2, 3);
  AddAirfield({1, 1}, 1);
  AddAirfield({8, 1}, 1);
  const int forward = AddObjective({8, 1}, 1, 1);
  const int bomber = Unit(1, kClassLevelBomber, {1, 1}, kAir, 10, kTargetAir);
  Fld(bomber, UnitField::Fuel) = 20;
  Fld(bomber, UnitField::MaxFuel) = 20;
  FuelReserve(1) = 100;
  CurUnit = static_cast<int16_t>(bomber);
  AIBomberMove();
  EXPECT_EQ(HexOf(bomber), Hex(8, 1));
  EXPECT_EQ(ObjectiveAtHex(8, 1), forward);
  // Short of fuel the nation keeps its bombers back.
  DecisionWorld({"....................", "....................", "...................."});
  AddObjective({18, 1}, 2, 3);
  AddAirfield({8, 1}, 1);
  AddObjective({8, 1}, 1, 1);
  const int held = Unit(1, kClassLevelBomber, {1, 1}, kAir, 10, kTargetAir);
  Fld(held, UnitField::Fuel) = 20;
  FuelReserve(1) = 10;
  FuelShortfall = 10;
  CurUnit = static_cast<int16_t>(held);
  AIBomberMove();
  EXPECT_EQ(HexOf(held), Hex(1, 1));
}

}  // namespace
}  // namespace game
