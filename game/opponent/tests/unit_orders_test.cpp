// The order dispatcher's three chains: the upkeep of ground units (resupply, holding
// artillery, units cut off from supply), ships heading for or repairing in port, and
// aircraft returning to their airfield or carrier.

#include <gtest/gtest.h>

#include "game/opponent/tests/decisions_fixture.h"
#include "game/world/carriers.h"

namespace game {
namespace {

using namespace testing;

class UnitOrders : public DecisionsTest {};

void Orders(int u, int phase = 5) {
  CurUnit = static_cast<int16_t>(u);
  AIPhaseCode = static_cast<int16_t>(phase);
  AIUnitOrders();
  EXPECT_EQ(AIPhaseCode, phase) << "the calling phase comes back";
  EXPECT_EQ(CurUnit, u);
}

TEST_F(UnitOrders, TheScratchRowHasNoOrders) {
  DecisionWorld({"........", "........", "........"});
  Unit(1, kClassInfantry, {2, 1});
  Fld(0, UnitField::Moved) = 0;
  Fld(0, UnitField::Strength) = 0;
  CurUnit = 0;
  AIUnitOrders();
  EXPECT_EQ(Fld(0, UnitField::Moved), 0);
  EXPECT_EQ(Fld(0, UnitField::Strength), 0);
}

TEST_F(UnitOrders, AGroundUnitShortOfAmmunitionIsResupplied) {
  DecisionWorld({"........", "........", "........"});
  const int u = Unit(1, kClassInfantry, {2, 1});
  Fld(u, UnitField::Ammo) = 1;
  AmmoReserve(1) = 100;
  FuelReserve(1) = 100;
  Prestige(1) = 100;
  Orders(u);
  // The supply order takes the unit's turn.
  EXPECT_EQ(Fld(u, UnitField::Moved), kMovedThisTurn);
  EXPECT_EQ(Fld(u, UnitField::Fired), kReplacedThisTurn);
  EXPECT_EQ(HexOf(u), Hex(2, 1));
  // With full ammunition nothing is done.
  const int full = Unit(1, kClassInfantry, {5, 1});
  Orders(full);
  EXPECT_EQ(Fld(full, UnitField::Moved), kNotMoved);
  EXPECT_EQ(Fld(full, UnitField::Fired), kNotFired);
}

TEST_F(UnitOrders, UnitsCutOffFromSupply) {
  struct Case {
    const char* what;
    int cls;
    int scenarioType;
    int strength;
    int maxStrength;
    bool objective;
    Hex expected;
    int moved;
  };
  const Case cases[] = {
      {"a damaged unit heads for the nearest own city",
       kClassInfantry,
       1,
       6,
       10,
       true,
       {6, 1},
       kMovedThisTurn},
      {"without an objective it is done where it stands",
       kClassInfantry,
       1,
       6,
       10,
       false,
       {2, 1},
       kMovedNoGoal},
      {"a unit at full strength is not cut off in this sense",
       kClassInfantry,
       1,
       10,
       10,
       true,
       {2, 1},
       kNotMoved},
      // Converted scenarios: strength 10 of 25 is below half.
      {"artillery with ammunition and fuel holds in converted scenarios",
       kClassArtillery,
       0,
       10,
       25,
       true,
       {2, 1},
       kNotMoved},
      {"infantry does not hold in converted scenarios",
       kClassInfantry,
       0,
       10,
       25,
       true,
       {6, 1},
       kMovedThisTurn},
  };
  for (const Case& c : cases) {
    DecisionWorld({"..........", "..........", ".........."});
    ScenarioType = static_cast<int16_t>(c.scenarioType);
    const int u = Unit(1, c.cls, {2, 1}, kLeg, 5, kTargetSoft, c.strength);
    Fld(u, UnitField::MaxStrength) = static_cast<int16_t>(c.maxStrength);
    Fld(u, UnitField::SupplyState) = -1;
    if (c.objective) {
      SetTerrain({6, 1}, kTerrainCity);
      AddObjective({6, 1}, 2, 1);
    }
    Orders(u);
    EXPECT_EQ(HexOf(u), c.expected) << c.what;
    EXPECT_EQ(Fld(u, UnitField::Moved), c.moved) << c.what;
  }
}

TEST_F(UnitOrders, AUnitDestroyedByItsPartingShotIsNotDisbandedAfterwards) {
  // A weak tank (2 of 10, no funds for replacements) on a river in the threat phase must
  // withdraw. Before it goes it fires at the infantry beside it: the estimate (the tank
  // fires first, 0.8 x 2 hits and 0.5 x 2 suppressions leave the defender nothing to
  // fire back) promises no loss, but the defender's entrenchment of 100 makes the real
  // attack a surprise: the defender fires first, and with a difference of 24 (hard
  // attack 20, +4 for the tank on water, +4 for the surprise, against defence 4) every
  // one of its 2 shots hits. The tank is gone; it is eliminated once, not disbanded too.
  DecisionWorld({"..........", "...r......", ".........."});
  ScenarioType = 0;
  CombatSystem = 0;
  CriticalHitNumber = 0;
  TerrainInitiativeCap.Redim(basic::Dim(0, 20));
  TerrainInitiativeCap.Fill(20);
  FireTypeTable.Redim(basic::Dim(0, ClassMax), basic::Dim(0, ClassMax));
  ClassAttackTable(kClassTank, kClassInfantry) = 1;
  AuxUsed.Redim(basic::Dim(0, SideCount));
  AuxUsed(1) = 5;
  const int tank = Unit(1, kClassTank, {3, 1}, kTracked, 3, kTargetHard, 2);
  Fld(tank, UnitField::MaxStrength) = 10;
  Fld(tank, UnitField::SoftAttack) = 28;
  Fld(tank, UnitField::GroundDefence) = 4;
  Fld(tank, UnitField::Initiative) = 10;
  Fld(tank, UnitField::WeaponRange) = 1;
  Fld(tank, UnitField::PassengerType) = 0;
  const int dug = Unit(3, kClassInfantry, {4, 1}, kLeg, 3, kTargetSoft, 2);
  Fld(dug, UnitField::MaxStrength) = 10;
  Fld(dug, UnitField::HardAttack) = 20;
  Fld(dug, UnitField::GroundDefence) = 0;
  Fld(dug, UnitField::Entrenchment) = 100;
  Fld(dug, UnitField::WeaponRange) = 1;
  Fld(dug, UnitField::Initiative) = 0;
  ZOCMap(0, 3, 1) = 1;   // the tank stands in the infantry's zone of control
  SpotMap(1, 4, 1) = 1;  // and sees it
  Orders(tank, 99);
  EXPECT_EQ(Fld(tank, UnitField::Strength), 0) << "the parting shot cost the tank its last points";
  EXPECT_EQ(AuxUsed(1), 4) << "one loss of an auxiliary unit";
  EXPECT_EQ(StackProblems(), "");
}

TEST_F(UnitOrders, ADamagedShipInAnAlliedPortStaysThere) {
  // Under the supply-unit rule the ship in port is not taken for a ship bound for the
  // first objective of the table.
  DecisionWorld({"~~~~~~~~~~", "~~~~p~~~~p", "~~~~~~~~~~"});
  SupplyRule = 4;
  Prestige(1) = 100;
  AddObjective({9, 1}, 1, 1);
  const int ship = Unit(1, kClassLtCapitalShip, {4, 1}, kNaval, 6, kTargetNaval, 5);
  Orders(ship);
  EXPECT_EQ(HexOf(ship), Hex(4, 1));
  EXPECT_NE(Fld(ship, UnitField::TargetObjective), 1);
  EXPECT_NE(Fld(ship, UnitField::Orders), kOrdersTransport);
}

TEST_F(UnitOrders, UnderTheNavalSupplyRuleAShipWithoutAPortStays) {
  DecisionWorld({"~~~~~~~~~~", "~~~~~~~~~~", "~~~~~~~~~~"});
  SupplyRule = 3;
  const int ship = Unit(1, kClassLtCapitalShip, {6, 1}, kNaval, 6, kTargetNaval, 5);
  Orders(ship);
  EXPECT_EQ(HexOf(ship), Hex(6, 1));
}

TEST_F(UnitOrders, ADamagedShipSailsForItsRepairPort) {
  DecisionWorld({"~~~~~~~~~~", "p~~~~~~~~~", "~~~~~~~~~~"});
  Prestige(1) = 100;
  const int port = AddObjective({0, 1}, 1, 1);
  const int ship = Unit(1, kClassLtCapitalShip, {7, 1}, kNaval, 6, kTargetNaval, 5);
  Orders(ship);
  EXPECT_EQ(Fld(ship, UnitField::TargetObjective), port);
  EXPECT_EQ(Fld(ship, UnitField::Orders), kOrdersTransport);
  EXPECT_LT(Fld(ship, UnitField::Col), 7);
  EXPECT_EQ(StackProblems(), "");
}

TEST_F(UnitOrders, AircraftReturnToTheirAirfieldOrCarrier) {
  // Short of fuel, away from the airfield but within reach: it flies back and is done.
  DecisionWorld({"..........", "..........", ".........."});
  AddAirfield({2, 1}, 1);
  const int plane = Unit(1, kClassFighter, {7, 1}, kAir, 8, kTargetAir);
  Fld(plane, UnitField::MaxFuel) = 30;
  Fld(plane, UnitField::Fuel) = 10;
  Orders(plane);
  EXPECT_LT(HexDistance(Fld(plane, UnitField::Col), Fld(plane, UnitField::Row), 2, 1), 2);
  EXPECT_EQ(Fld(plane, UnitField::Moved), kMovedThisTurn);
  EXPECT_EQ(AirLayerOn, -1);
  // A class other than fighters with no airfield in reach and no base stays.
  DecisionWorld({"..........", "..........", ".........."});
  const int bomber = Unit(1, kClassLevelBomber, {7, 1}, kAir, 8, kTargetAir);
  Fld(bomber, UnitField::MaxFuel) = 30;
  Fld(bomber, UnitField::Fuel) = 10;
  Orders(bomber);
  EXPECT_EQ(HexOf(bomber), Hex(7, 1));
}

TEST_F(UnitOrders, AnAircraftOnItsCarrierLandsWhenThereIsRoom) {
  DecisionWorld({"~~~~~~~~~~", "~~~~~~~~~~", "~~~~~~~~~~"});
  const int carrier = Unit(1, kClassCarrier, {4, 1}, kNaval, 6, kTargetNaval);
  Fld(carrier, UnitField::BombLoad) = 20;
  BuildHangarTable();
  const int plane = Unit(1, kClassFighter, {4, 1}, kAir, 8, kTargetAir, 10);
  Fld(plane, UnitField::Fuel) = 10;
  Fld(plane, UnitField::MaxFuel) = 30;
  Fld(plane, UnitField::DivisionLeader) = static_cast<int16_t>(carrier);
  Orders(plane);
  EXPECT_EQ(Fld(plane, UnitField::Moved), kMovedThisTurn);
}

}  // namespace
}  // namespace game
