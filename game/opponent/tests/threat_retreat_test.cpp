// Threats and retreat: the hex proposed to a threatened unit, the withdrawal itself,
// the partisans' check, and the fallback order of attack or advance.

#include <gtest/gtest.h>

#include "game/opponent/tests/decision_fixture.h"
#include "game/view/map_view.h"
#include "game/world/purchase_lists.h"
#include "game/world/threat_tests.h"

namespace game {
namespace {

using testing::DecisionTest;

class Threats : public DecisionTest {};

TEST_F(Threats, GroundRetreatTakesTheReachableHexFarthestFromEnemySoftTargets) {
  const int u = Ground(1, kClassInfantry, 4, 4);
  const int e = Ground(2, kClassInfantry, 2, 4);
  CurUnit = static_cast<int16_t>(u);
  int16_t col = 0, row = 0, code = 0;
  AIThreatResponse(col, row, code);
  const int before = HexDistance(4, 4, 2, 4);
  EXPECT_GT(code, before);
  EXPECT_EQ(code, HexDistance(col, row, 2, 4))
      << "the code is the retreat hex's distance from the enemy";
  EXPECT_LE(HexDistance(col, row, 4, 4), 3);
  (void)e;
}

TEST_F(Threats, ProposalsByKindOfUnit) {
  // An air unit gets nothing.
  const int plane = Air(1, kClassFighter, 4, 4);
  Ground(2, kClassInfantry, 2, 4);
  CurUnit = static_cast<int16_t>(plane);
  int16_t col = 7, row = 7, code = 0;
  AIThreatResponse(col, row, code);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(col, 0);
  EXPECT_EQ(row, 0);

  // A unit beside own artillery moves to a safe free hex beside it.
  SetUp();
  const int u = Ground(1, kClassInfantry, 4, 4);
  Ground(1, kClassArtillery, 5, 4);
  Ground(2, kClassInfantry, 1, 1);
  CurUnit = static_cast<int16_t>(u);
  col = row = 7;
  code = 0;
  AIThreatResponse(col, row, code);
  EXPECT_EQ(code, 2) << "a free neighbour beside the artillery, no enemy aircraft about";
  EXPECT_EQ(HexDistance(col, row, 5, 4), 1);

  // With enemy aircraft over every hex, it stays on guard beside the lone artillery.
  Air(2, kClassFighter, 9, 9);
  col = row = 7;
  code = 0;
  AIThreatResponse(col, row, code);
  EXPECT_EQ(code, -1);
  EXPECT_EQ(col, 0);
  EXPECT_EQ(row, 0);
}

TEST_F(Threats, AShipLooksForLessThreatenedWaterElseOnlyDistance) {
  for (const int fuel : {5, 40}) {
    SetUp();
    for (int c = 0; c <= MapMaxCol; ++c)
      for (int r = 0; r <= MapMaxRow; ++r) HexLayers(c, r, 0) = 0;
    const int ship = Ground(1, kClassLtCapitalShip, 4, 4);
    F(ship, UnitField::MoveMode) = testing::kNaval;
    F(ship, UnitField::TargetType) = kTargetNaval;
    F(ship, UnitField::MoveRate) = 3;
    const int plane = Air(2, kClassFighter, 0, 4);
    F(plane, UnitField::Fuel) = static_cast<int16_t>(fuel);
    CurUnit = static_cast<int16_t>(ship);
    int16_t col = 0, row = 0, code = 0;
    AIThreatResponse(col, row, code);
    if (fuel == 5) {
      EXPECT_EQ(code, 255) << "a reachable hex out of the aircraft's reach";
      EXPECT_GE(HexDistance(col, row, 0, 4), 5);
      EXPECT_LE(HexDistance(col, row, 4, 4), 3);
    } else {
      EXPECT_EQ(code, 0) << "only a hex farther from the enemy: the callers stay";
      EXPECT_GT(HexDistance(col, row, 0, 4), 4);
    }
  }
}

TEST_F(Threats, AUnitWithNowhereBetterIsMarkedAndStays) {
  // Boxed in by closed terrain: no hex farther from the enemy is reachable.
  for (int c = 0; c <= MapMaxCol; ++c)
    for (int r = 0; r <= MapMaxRow; ++r) HexLayers(c, r, 0) = 15;
  HexLayers(4, 4, 0) = 1;
  HexLayers(5, 4, 0) = 1;
  const int u = Ground(1, kClassInfantry, 4, 4);
  Ground(2, kClassInfantry, 5, 4);
  CurUnit = static_cast<int16_t>(u);
  SetPhaseCaption("Attack Phase");
  RunAway();
  EXPECT_EQ(F(u, UnitField::Moved), kMovedCannotMove);
  EXPECT_TRUE(At(u, 4, 4));
  EXPECT_EQ(PhaseCaption(), "Attack Phase") << "the phase caption comes back";
  EXPECT_EQ(DialogText, "");
}

TEST_F(Threats, RunAwayMovesAGroundUnitAwayFromTheEnemy) {
  const int u = Ground(1, kClassInfantry, 4, 4);
  const int e = Ground(2, kClassInfantry, 2, 4);
  F(u, UnitField::Ammo) = 0;  // no parting shot
  CurUnit = static_cast<int16_t>(u);
  RunAway();
  EXPECT_GT(Dist(u, e), 2);
  EXPECT_EQ(F(u, UnitField::Moved), kMovedThisTurn);
  EXPECT_TRUE(testing::StacksAreSound());
}

TEST_F(Threats, PartisansRunOrCloseUpOnlyWhenOutnumbered) {
  struct Case {
    const char* name;
    int friends;  // own units beside the partisan
    bool zone;
    bool moves;
  };
  const Case cases[] = {{"outnumbered, no zone: closes up", 0, false, true},
                        {"three to one: stays", 2, true, false},
                        {"outnumbered in a zone: runs", 0, true, true}};
  for (const Case& k : cases) {
    SetUp();
    UprisingEqp = 50;
    const int p = Ground(1, kClassInfantry, 2, 2);
    F(p, UnitField::Equipment) = 50;
    F(p, UnitField::Ammo) = 0;
    for (int i = 0; i < k.friends; ++i) Ground(1, kClassInfantry, 1, 2 + i);
    const int far = Ground(1, kClassInfantry, 7, 2);  // the own unit it may join, 5 hexes off
    Ground(2, kClassInfantry, 2, 5);
    if (k.zone) ZOCMap(0, 2, 2) = 1;
    AIThreatCheck();
    EXPECT_EQ(!At(p, 2, 2), k.moves) << k.name;
    if (k.moves && !k.zone) {
      EXPECT_LT(Dist(p, far), 5) << k.name;
    }
    EXPECT_TRUE(testing::StacksAreSound()) << k.name;
  }
}

class AttackOrAdvance : public DecisionTest {};

TEST_F(AttackOrAdvance, AttacksTheBestTargetInReach) {
  const int u = Ground(1, kClassInfantry, 2, 4);
  const int e = Ground(2, kClassInfantry, 5, 4, 2);
  int16_t unit = static_cast<int16_t>(u);
  CurUnit = 0;
  AIUnitAttackOrAdvance(unit);
  EXPECT_EQ(CurUnit, 0) << "CurUnit is the caller's again";
  EXPECT_EQ(AITargetUnit, e);
  EXPECT_EQ(Dist(u, e), 1);
  EXPECT_EQ(F(u, UnitField::Fired), 1) << "the move executor attacked at the end of the move";
  EXPECT_TRUE(testing::StacksAreSound());
}

TEST_F(AttackOrAdvance, TheRoadStepPrefersRoadAccessElseTheLastFreeNeighbour) {
  for (const bool road : {true, false}) {
    SetUp();
    const int u = Ground(1, kClassInfantry, 4, 4);
    F(u, UnitField::Fired) = 1;  // no attack
    int rc = 4, rr = 4;
    HexStep(rc, rr, 2);
    if (road) testing::Link(rc, rr, 2);  // the south neighbour lies on a road
    int16_t unit = static_cast<int16_t>(u);
    AIUnitAttackOrAdvance(unit);
    int lc = 4, lr = 4;
    HexStep(lc, lr, 6);
    EXPECT_TRUE(road ? At(u, rc, rr) : At(u, lc, lr)) << (road ? "road" : "no road");
  }
}

TEST_F(AttackOrAdvance, AUnitOfAnotherSideStopsAfterTheRoadStep) {
  // Every neighbour is taken, so the road step finds nothing.
  const int u = Ground(2, kClassInfantry, 4, 4);
  F(u, UnitField::Fired) = 1;
  for (int d = 1; d <= 6; ++d) {
    int c = 4, r = 4;
    HexStep(c, r, d);
    Ground(2, kClassInfantry, c, r, 1);
  }
  int16_t unit = static_cast<int16_t>(u);
  AIUnitAttackOrAdvance(unit);
  EXPECT_TRUE(At(u, 4, 4));
  EXPECT_EQ(F(u, UnitField::Moved), 0);
}

TEST_F(Threats, AThreatenedTransportLandsItsPassengerOnlyOnOrBesideTheHexItReached) {
  // Under NewUnitPlacement 1 a loaded transport that an enemy bomber can reach lands its
  // passenger on a captured port. The transport (no moves left) lies on open sea; the
  // threat response proposes no hex, and the hex its scan ended on, (col + 1, 5), is a
  // captured port: the passenger lands there only when it lies beside the transport.
  bool sawBeside = false, sawFar = false;
  for (const int col : {3, 4}) {
    SetUp();
    for (int c = 0; c <= MapMaxCol; ++c)
      for (int r = 0; r <= MapMaxRow; ++r) HexLayers(c, r, 0) = kTerrainSea;
    const int pc = col + 1, pr = 5;
    HexLayers(pc, pr, 0) = kTerrainPort;
    ObjectiveCount = 1;
    Objectives.Redim(basic::Dim(0, 1), basic::Dim(0, FieldNumber(ObjectiveField::Last)));
    Objectives(1, ObjectiveField::Col) = static_cast<int16_t>(pc);
    Objectives(1, ObjectiveField::Row) = static_cast<int16_t>(pr);
    Objectives(1, ObjectiveField::OwnerNation) = 1;
    Objectives(1, ObjectiveField::HomeNation) = 2;
    NewUnitPlacement = 1;
    const bool beside = HexDistance(col, 4, pc, pr) == 1;
    (beside ? sawBeside : sawFar) = true;
    const int t = Unit(1, kClassNavalTransport, col, 4);
    F(t, UnitField::MoveMode) = testing::kNaval;
    F(t, UnitField::TargetType) = kTargetNaval;
    F(t, UnitField::MoveRate) = 0;
    const int p = Ground(1, kClassInfantry, col, 4);
    RemoveUnitFromHex(p);
    F(p, UnitField::MapPresence) = kCarried;
    F(p, UnitField::CarriedBy) = static_cast<int16_t>(t);
    F(t, UnitField::Passenger) = static_cast<int16_t>(p);
    Air(2, kClassTacticalBomber, col, 1);
    CurUnit = static_cast<int16_t>(t);
    AITurnRunning = -1;
    ASSERT_GT(TestUnitAtHex(col, 4, t, -1), 0) << "the bomber threatens the transport";
    AIGroundAttack();
    AITurnRunning = 0;
    if (beside) {
      EXPECT_EQ(F(p, UnitField::MapPresence), kOnMap) << "column " << col;
      EXPECT_TRUE(At(p, pc, pr)) << "column " << col;
    } else {
      EXPECT_EQ(F(p, UnitField::MapPresence), kCarried) << "column " << col;
      EXPECT_EQ(F(t, UnitField::Passenger), p) << "column " << col;
      EXPECT_EQ(HexGroundUnit(pc, pr), 0) << "column " << col;
    }
  }
  EXPECT_TRUE(sawBeside && sawFar);
}

TEST_F(Threats, AWeakThreatenedTransportInPortLandsItsPassengerOnlyWithRoom) {
  // A transport of strength 9 in a port that an enemy bomber can reach puts its
  // passenger (strength 10) ashore there, beside an own unit; under the standard rule it
  // leaves play as it lands it. Stack limit 15.
  struct Case {
    const char* what;
    int held;
    bool lands;
  };
  for (const Case& k : {Case{"room, just", 5, true}, Case{"no room", 6, false}}) {
    SCOPED_TRACE(k.what);
    SetUp();
    for (int c = 0; c <= MapMaxCol; ++c)
      for (int r = 0; r <= MapMaxRow; ++r) HexLayers(c, r, 0) = kTerrainSea;
    HexLayers(4, 4, 0) = kTerrainPort;
    NavalTransport = 0;
    StackLimit = 15;
    const int held = Ground(1, kClassInfantry, 4, 4, k.held);
    F(held, UnitField::Moved) = kMovedThisTurn;
    const int t = Unit(1, kClassNavalTransport, 4, 4, 9);
    F(t, UnitField::MoveMode) = testing::kNaval;
    F(t, UnitField::TargetType) = kTargetNaval;
    F(t, UnitField::MoveRate) = 0;
    const int p = Ground(1, kClassInfantry, 4, 4);
    RemoveUnitFromHex(p);
    F(p, UnitField::MapPresence) = kCarried;
    F(p, UnitField::CarriedBy) = static_cast<int16_t>(t);
    F(t, UnitField::Passenger) = static_cast<int16_t>(p);
    Air(2, kClassTacticalBomber, 4, 1);
    CurUnit = static_cast<int16_t>(t);
    AITurnRunning = -1;
    ASSERT_GT(TestUnitAtHex(4, 4, t, -1), 0) << "the bomber threatens the transport";
    AIGroundAttack();
    AITurnRunning = 0;
    EXPECT_EQ(F(p, UnitField::MapPresence), k.lands ? kOnMap : kCarried);
    EXPECT_EQ(F(t, UnitField::Strength) > 0, !k.lands) << "the transport leaves play as it lands";
    int total = 0;
    WalkStack(HexGroundUnit(4, 4), [&](int u) { total += F(u, UnitField::Strength); });
    EXPECT_LE(total, StackLimit);
  }
}

// A weak transport on open sea that no hex in reach makes safer from an enemy bomber
// lands its passenger on a free land hex beside it, but only on one the passenger's own
// move mode may enter: tracked vehicles are not put on ground that only men on foot cross.
TEST_F(Threats, AThreatenedTransportLandsItsPassengerOnlyWhereItsOwnMoveTableTakesIt) {
  struct Case {
    const char* what;
    int passengerMode;
    bool clearBeside;  // a clear hex beside the transport besides the mountain
    bool landsOnFootGround, landsOnClear;  // neither: it stays aboard
  };
  const Case cases[] = {
      {"men on foot take the ground only they cross", testing::kLeg, false, true, false},
      {"tracked vehicles do not", testing::kTracked, false, false, false},
      {"tracked vehicles take the clear hex instead", testing::kTracked, true, false, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    SetUp();
    // A land terrain of the test's move tables that men on foot cross and tracked
    // vehicles may not enter.
    int footGround = -1;
    for (int t = kTerrainClear; t <= kTerrainJungle && footGround < 0; ++t)
      if (MoveCostTable(t, testing::kLeg, 0) < 254 && MoveCostTable(t, testing::kTracked, 0) == 255) footGround = t;
    ASSERT_GT(footGround, 0);
    for (int c = 0; c <= MapMaxCol; ++c)
      for (int r = 0; r <= MapMaxRow; ++r) HexLayers(c, r, 0) = kTerrainSea;
    int mc = 4, mr = 4, cc = 4, cr = 4;
    HexStep(mc, mr, 1);
    HexStep(cc, cr, 4);
    HexLayers(mc, mr, 0) = static_cast<int16_t>(footGround);
    if (k.clearBeside) HexLayers(cc, cr, 0) = kTerrainClear;
    const int t = Unit(1, kClassNavalTransport, 4, 4, 1);
    F(t, UnitField::MoveMode) = testing::kNaval;
    F(t, UnitField::TargetType) = kTargetNaval;
    F(t, UnitField::MoveRate) = 2;
    const int p = Ground(1, kClassTank, 4, 4);
    F(p, UnitField::MoveMode) = static_cast<int16_t>(k.passengerMode);
    RemoveUnitFromHex(p);
    F(p, UnitField::MapPresence) = kCarried;
    F(p, UnitField::CarriedBy) = static_cast<int16_t>(t);
    F(t, UnitField::Passenger) = static_cast<int16_t>(p);
    Air(2, kClassTacticalBomber, 4, 1);
    CurUnit = static_cast<int16_t>(t);
    AITurnRunning = -1;
    ASSERT_GE(TestUnitAtHex(4, 4, t, -1), F(t, UnitField::Strength)) << "the bomber threatens the transport";
    RunAway();
    AITurnRunning = 0;
    EXPECT_EQ(HexGroundUnit(mc, mr) == p, k.landsOnFootGround);
    EXPECT_EQ(HexGroundUnit(cc, cr) == p, k.landsOnClear);
    if (!k.landsOnFootGround && !k.landsOnClear) {
      EXPECT_EQ(F(p, UnitField::MapPresence), kCarried);
      EXPECT_EQ(F(t, UnitField::Passenger), p);
    }
  }
}

}  // namespace
}  // namespace game
