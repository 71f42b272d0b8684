// Intermediate destinations of far moves, the landing-hex ring search and the warship
// pickets around a port.

#include <gtest/gtest.h>

#include "game/opponent/tests/decisions_fixture.h"

namespace game {
namespace {

using namespace testing;

class TransportDestinations : public DecisionsTest {};

int Destination(int u, Hex target) {
  int16_t c = static_cast<int16_t>(target.first), r = static_cast<int16_t>(target.second), o = 77;
  TransportDestination(c, r, o, u);
  return o;
}

TEST_F(TransportDestinations, AnAircraftGetsTheOwnAirfieldNearestTheTargetWithinItsFuel) {
  DecisionWorld({std::string(40, '.'), std::string(40, '.'), std::string(40, '.')});
  const int plane = Unit(1, kClassFighter, {1, 1}, kAir, 10, kTargetAir);
  Fld(plane, UnitField::Fuel) = 20;
  AddAirfield({10, 1}, 1);
  EXPECT_EQ(Destination(plane, {35, 1}), 0) << "an airfield that is no objective gives 0";
  const int o = AddObjective({18, 1}, 1, 1);
  AddAirfield({18, 1}, 1);
  EXPECT_EQ(Destination(plane, {35, 1}), o);
  AddAirfield({25, 1}, 1);  // beyond the fuel
  EXPECT_EQ(Destination(plane, {35, 1}), o);
}

TEST_F(TransportDestinations, AWarshipGetsAForwardPortOnlyForTargetsMoreThanFiftyHexesAway) {
  const std::string sea(70, '~');
  DecisionWorld({sea, sea, sea});
  SetTerrain({55, 0}, kTerrainPort);
  const int port = AddObjective({55, 0}, 1, 1);
  const int ship = Unit(1, kClassLtCapitalShip, {1, 1}, kNaval, 6, kTargetNaval);
  EXPECT_EQ(Destination(ship, {60, 1}), port);
  EXPECT_EQ(Destination(ship, {51, 1}), 0) << "50 hexes: the limit is strict";
  EXPECT_TRUE(session_.MessageBoxes().empty());
}

TEST_F(TransportDestinations, AWarshipOnLandIsReportedOnlyToAPersonInDebugMode) {
  const std::string sea(70, '~');
  DecisionWorld({sea, std::string(70, '.'), sea});
  const int ship = Unit(1, kClassLtCapitalShip, {1, 1}, kNaval, 6, kTargetNaval);
  Destination(ship, {60, 0});
  DebugLevel = 13;
  Destination(ship, {60, 0});  // the computer plays side 1
  EXPECT_TRUE(session_.MessageBoxes().empty());
  SideIsAI(1) = 0;
  Destination(ship, {60, 0});
  ASSERT_EQ(session_.MessageBoxes().size(), 1u);
  EXPECT_EQ(session_.MessageBoxes()[0].prompt, "tell the developers you found a bug.");
}

TEST_F(TransportDestinations, ATransportOrGroundUnitGetsAnOwnObjectiveWellForward) {
  DecisionWorld({std::string(40, '~'), std::string(40, '.'), std::string(40, '~')});
  const int t = Unit(1, kClassNavalTransport, {1, 0}, kNaval, 6, kTargetNaval);
  // 30 hexes from the target: an objective within 5 of the target qualifies.
  const int near = AddObjective({27, 1}, 1, 1);
  EXPECT_EQ(Destination(t, {31, 0}), near);
  DecisionWorld({std::string(40, '~'), std::string(40, '.'), std::string(40, '~')});
  const int t2 = Unit(1, kClassNavalTransport, {1, 0}, kNaval, 6, kTargetNaval);
  AddObjective({25, 1}, 1, 1);  // 6 hexes from the target
  EXPECT_EQ(Destination(t2, {31, 0}), 0);
  // A ground unit: the objective must lie more than 25 hexes nearer the target.
  const int inf = Unit(1, kClassInfantry, {0, 1}, kLeg, 4);
  EXPECT_EQ(Destination(inf, {31, 1}), 0);
  const int forward = AddObjective({30, 1}, 1, 1);
  EXPECT_EQ(Destination(inf, {35, 1}), forward);
}

TEST_F(TransportDestinations, LandingHexesByKind) {
  DecisionWorld({".........", ".........", ".........", ".........", "........."});
  CurUnit = static_cast<int16_t>(Unit(1, kClassInfantry, {4, 2}, kLeg, 4));
  int c = 4, r = 2, ring = 0;
  FindLandingHex(c, r, ring, 0, 0);
  EXPECT_EQ(ring, -1);
  EXPECT_EQ(Hex(c, r), Hex(4, 2));
  // Kind 0: the first own empty land hex of the walk (north of the centre).
  FindLandingHex(c, r, ring, 2, 0);
  EXPECT_EQ(ring, 1);
  EXPECT_EQ(HexDistance(c, r, 4, 2), 1);
  // Kind 2: an enemy two rings out; none on another land mass.
  Unit(3, kClassInfantry, {4, 4}, kLeg, 4);
  c = 4, r = 2;
  FindLandingHex(c, r, ring, 5, 2);
  EXPECT_EQ(ring, 2);
  EXPECT_EQ(Hex(c, r), Hex(4, 4));
  HexLandmass(4, 4) = 9;
  c = 4, r = 2;
  FindLandingHex(c, r, ring, 5, 2);
  EXPECT_EQ(ring, -1);
}

TEST_F(TransportDestinations, PicketsTakeEverySecondHexOfEachRingSide) {
  DecisionWorld(std::vector<std::string>(9, std::string(9, '.')));
  std::vector<int> units;
  WalkRing(4, 4, 2, [&](int c, int r) {
    units.push_back(Unit(1, kClassInfantry, {c, r}, kLeg, 4));
  });
  AIMoveRefitCandidates(4, 4, 2);
  // The walk visits each hex before stepping on: the 1st and 2nd hexes of a side are
  // the side's start and the hex after it.
  int c = 4, r = 2, moved = 0;
  for (int d = 1; d <= 6; ++d)
    for (int i = 1; i <= 2; ++i) {
      const int top = HexGroundUnit(c, r);
      EXPECT_EQ(Fld(top, UnitField::Moved), i == 2 ? kMovedThisTurn : kNotMoved)
          << "side " << d << " hex " << i;
      moved += Fld(top, UnitField::Moved);
      HexStep(c, r, d);
    }
  EXPECT_EQ(moved, 6);
}

TEST_F(TransportDestinations, AnEmptySeaPicketHexGetsAFreeSubmarine) {
  DecisionWorld(std::vector<std::string>(9, std::string(9, '~')));
  const int sub = Unit(1, kClassSubmarine, {4, 8}, kNaval, 6, kTargetNaval);
  Fld(sub, UnitField::MaxStrength) = 10;
  AIMoveRefitCandidates(4, 4, 1);  // a ring of one hex per side has no second hex
  EXPECT_EQ(HexOf(sub), Hex(4, 8));
  AIMoveRefitCandidates(4, 4, 2);
  EXPECT_EQ(HexDistance(Fld(sub, UnitField::Col), Fld(sub, UnitField::Row), 4, 4), 2);
  EXPECT_EQ(StackProblems(), "");
}

}  // namespace
}  // namespace game
