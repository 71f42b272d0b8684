// Air transport over small situations: a nation that may not buy air transports only
// releases its held units, a unit of an air-landing type walks to the nearest free own
// airfield to take off later, takes off near home, flies to an enemy airfield and lands
// there the next turn, an airborne unit is dropped beside its target and attacks, and a
// sweep goes on after the air transport that a take-off made.

#include <gtest/gtest.h>

#include "game/opponent/tests/ground_phases_fixture.h"
#include "game/view/map_view.h"
#include "game/world/buying.h"
#include "game/world/transports.h"
#include "game/world/unit_records.h"
#include "game/world/work_files.h"

namespace game::testing {
namespace {

class AirTransportPhase : public GroundPhasesTest {
 protected:
  // The side's air-transport type as record 1 of the equipment set: 8 hexes a turn and
  // fuel for 20. Boarding makes an air transport unit of it.
  static void TransportPlanes() {
    const auto dir = FreshInstallFolder();
    DataSetFolder = "default";
    HexScale = 1;
    WriteEquipment(dir, {{"", {}},
                         {"Transport plane",
                          {{EquipmentField::Class, kClassAirTransport},
                           {EquipmentField::MoveMode, kMoveModeAir},
                           {EquipmentField::StackLayer, kLayerAir},
                           {EquipmentField::TargetType, kTargetAir},
                           {EquipmentField::MoveRate, 8},
                           {EquipmentField::MaxFuel, 40}}}});
    ASSERT_TRUE(OpenUnitNameFile());
    ASSERT_TRUE(OpenFreshBombFile());
    SideAirTransport(1, TransportField::Equipment) = 1;
    SideAirTransport(1, TransportField::MaxFuel) = 40;
    AirTransportInUse.Redim(basic::Dim(0, SideCount));
    AirTransportAvailable.Redim(basic::Dim(0, SideCount));
    ClassPermission(1, kClassAirTransport) = 1;
  }
  // An own airfield with an own city beside it: the home a unit takes off from.
  static Hex HomeAirfield(Hex field) {
    AddAirfield(field, 1);
    const Hex city = Step(field, kS);
    SetTerrain(city, kTerrainCity);
    AddObjective(city, 1, 1);
    return field;
  }
  // A unit of the passenger type that has been on the map since an earlier turn.
  int Passenger(Hex h, int type) {
    const int u = PutUnit(1, kClassInfantry, h);
    Fld(u, UnitField::PassengerType) = static_cast<int16_t>(type);
    Fld(u, UnitField::EntryTurn) = 1;
    return u;
  }
  static int AirTransportsFlying() { return AirTransportInUse(1); }
  // Land in the west and in the east with a strait between: no way there on foot.
  static void Strait() { World(std::vector<std::string>(9, "....~~......")); }
};

TEST_F(AirTransportPhase, WithoutAirTransportsOnlyTheHeldUnitsAreReleased) {
  const int held = PutUnit(1, kClassInfantry, kCentre);
  Fld(held, UnitField::Moved) = kMovedAirTransport;
  const int airborne = PutUnit(1, kClassInfantry, Step(kCentre, kN, 2));
  Fld(airborne, UnitField::PassengerType) = 3;
  Fld(airborne, UnitField::EntryTurn) = 1;
  Prestige(1) = 500;
  ClassPermission(1, kClassAirTransport) = 0;

  AIAirTransportPhase();

  EXPECT_EQ(PhaseCaption(), "Air Transport");
  EXPECT_EQ(Fld(held, UnitField::Moved), kNotMoved);
  EXPECT_EQ(At(airborne), Step(kCentre, kN, 2));
  EXPECT_EQ(Fld(airborne, UnitField::Moved), kNotMoved);
}

TEST_F(AirTransportPhase, AirLandingUnitHeadsForTheFreeOwnAirfield) {
  const Hex field = Step(kCentre, kN, 3);
  SetTerrain(field, kTerrainAirfield);
  const int obj = AddObjective(field, 1, 1);
  const int u = PutUnit(1, kClassInfantry, Step(kCentre, kS, 1));
  Fld(u, UnitField::PassengerType) = 2;
  CurUnit = 0;

  AIAirTransportMove(u);

  EXPECT_EQ(Fld(u, UnitField::TargetObjective), obj);
  EXPECT_EQ(Fld(u, UnitField::Orders), kOrdersTransport);
  EXPECT_EQ(At(u), field) << "four hexes within its move";
  EXPECT_EQ(CurUnit, 0);
  EXPECT_EQ(StackProblems(), "");
}

// An air-landing unit on an own airfield at the coast, beside its home city, takes off
// toward the free enemy airfield 6 hexes east across a strait (a walk toward the enemy
// found no way over the water first): its transport flies there in one turn, and the
// next turn lands it on the airfield and is gone.
TEST_F(AirTransportPhase, AnAirLandingUnitFliesToAnEnemyAirfieldAndLandsThere) {
  Strait();
  TransportPlanes();
  const Hex home = HomeAirfield({3, 4});
  const Hex enemyField{9, 4};
  SetTerrain(enemyField, kTerrainAirfield);
  AddObjective(enemyField, 1, 3);
  AirTransportAvailable(1) = 1;
  Prestige(1) = 500;
  const int u = Passenger(home, 2);
  ASSERT_EQ(HexDistance(home.first, home.second, enemyField.first, enemyField.second), 6);

  AIAirTransportPhase();

  ASSERT_EQ(Fld(u, UnitField::MapPresence), kCarried);
  const int t = Fld(u, UnitField::CarriedBy);
  ASSERT_TRUE(IsUnit(t));
  EXPECT_EQ(Fld(t, UnitField::Class), kClassAirTransport);
  EXPECT_EQ(At(t), enemyField) << "flown there in one turn";
  EXPECT_EQ(AirTransportsFlying(), 1);
  EXPECT_EQ(StackProblems(), "");

  // The next turn.
  TurnNumber = 4;
  Fld(t, UnitField::Moved) = kNotMoved;
  AIAirTransportPhase();

  EXPECT_EQ(Fld(u, UnitField::MapPresence), kOnMap);
  EXPECT_EQ(At(u), enemyField);
  EXPECT_EQ(HexGroundUnit(enemyField.first, enemyField.second), u);
  EXPECT_EQ(Fld(t, UnitField::Strength), 0) << "the transport is done";
  EXPECT_EQ(AirTransportsFlying(), 0);
  EXPECT_EQ(StackProblems(), "");
}

// An airborne unit aboard a transport beside an enemy-held city with a defender on it:
// the unit jumps onto the transport's own hex, has moved, and attacks the defender.
TEST_F(AirTransportPhase, AnAirborneUnitIsDroppedBesideItsTargetAndAttacks) {
  TransportPlanes();
  const Hex city{6, 4};
  SetTerrain(city, kTerrainCity);
  AddObjective(city, 2, 3);
  const int defender = PutUnit(3, kClassInfantry, city);
  Fld(defender, UnitField::Spotted) = 1;
  SpotMap(1, city.first, city.second) = 1;
  const Hex over = Step(city, kSW);
  const int u = Passenger(over, 3);
  Fld(u, UnitField::SoftAttack) = 8;
  ClassAttackTable(kClassInfantry, kClassInfantry) = 1;  // infantry fights infantry next to it
  AirTransportAvailable(1) = 1;
  CurUnit = static_cast<int16_t>(u);
  // Aboard a transport already flying over the hex, as a saved game holds it.
  RestoreAirPassenger(u);
  const int t = Fld(u, UnitField::CarriedBy);
  ASSERT_TRUE(IsUnit(t));
  ASSERT_EQ(AirTransportsFlying(), 1);

  CurUnit = 0;
  AIAirTransportMove(t);

  EXPECT_EQ(Fld(u, UnitField::MapPresence), kOnMap);
  EXPECT_EQ(At(u), over) << "dropped on the transport's hex, beside the city";
  EXPECT_EQ(Fld(u, UnitField::Moved), kMovedThisTurn);
  EXPECT_NE(Fld(u, UnitField::Fired), 0) << "it attacked";
  EXPECT_LT(Fld(defender, UnitField::Strength), 10);
  EXPECT_EQ(Fld(t, UnitField::Strength), 0);
  EXPECT_EQ(AirTransportsFlying(), 0);
  EXPECT_EQ(CurUnit, 0);
  EXPECT_EQ(StackProblems(), "");
}

// The transport flies over a lake beside the target city; the lake and every
// neighbour of it but the last one in direction order are water that the passenger's
// leg mode may not enter, though the foot mode's own table would cross a lake. The
// passenger jumps onto that last neighbour, the only hex it may stand on.
TEST_F(AirTransportPhase, AnAirborneUnitIsDroppedOnlyWhereItsMoveTableAdmitsIt) {
  TransportPlanes();
  const Hex city{6, 4};
  SetTerrain(city, kTerrainCity);
  AddObjective(city, 2, 3);
  const int defender = PutUnit(3, kClassInfantry, city);
  Fld(defender, UnitField::Spotted) = 1;
  SpotMap(1, city.first, city.second) = 1;
  const Hex over = Step(city, kSW);
  SetTerrain(over, kTerrainLake);
  Hex dry{-1, -1};
  for (int d = 6; d >= 1; --d) {
    const Hex n = Step(over, d);
    if (n == city) continue;
    if (dry.first < 0) {
      dry = n;
    } else {
      SetTerrain(n, kTerrainLake);
    }
  }
  const int u = Passenger(over, 3);
  for (int g = 0; g <= 2; ++g) MoveCostTable(kTerrainLake, Fld(u, UnitField::MoveMode), g) = 255;
  ASSERT_NE(Fld(u, UnitField::MoveMode), 3);
  AirTransportAvailable(1) = 1;
  CurUnit = static_cast<int16_t>(u);
  // Aboard a transport already flying over the hex, as a saved game holds it.
  RestoreAirPassenger(u);
  const int t = Fld(u, UnitField::CarriedBy);
  ASSERT_TRUE(IsUnit(t));

  CurUnit = 0;
  AIAirTransportMove(t);

  EXPECT_EQ(Fld(u, UnitField::MapPresence), kOnMap);
  EXPECT_EQ(At(u), dry);
  EXPECT_EQ(StackProblems(), "");
}

// Two air-landing units on two home airfields, an enemy airfield across the strait for
// each, and transports free for both. A take-off
// makes a new air transport unit and the sweep goes on after it: made in the empty row
// of a destroyed unit before the first, the sweep comes round to the second unit, which
// takes off too; added at the end of the table, past the units counted at the start,
// the sweep ends and the second unit waits.
TEST_F(AirTransportPhase, TheSweepGoesOnAfterTheNewAirTransport) {
  for (const bool emptyRowFirst : {true, false}) {
    SCOPED_TRACE(emptyRowFirst ? "an empty row first" : "no empty row");
    Strait();
    TransportPlanes();
    if (emptyRowFirst) {
      const int dead = PutUnit(1, kClassInfantry, {7, 7});
      RemoveUnitFromHex(dead);
      Fld(dead, UnitField::Strength) = 0;
      Fld(dead, UnitField::MapPresence) = -2;
    }
    for (const Hex enemyField : {Hex{9, 1}, Hex{9, 7}}) {
      SetTerrain(enemyField, kTerrainAirfield);
      AddObjective(enemyField, 1, 3);
    }
    const int first = Passenger(HomeAirfield({3, 1}), 2);
    const int second = Passenger(HomeAirfield({3, 6}), 2);
    AirTransportAvailable(1) = 2;
    Prestige(1) = 500;

    AIAirTransportPhase();

    EXPECT_EQ(Fld(first, UnitField::MapPresence), kCarried);
    EXPECT_EQ(Fld(second, UnitField::MapPresence), emptyRowFirst ? kCarried : kOnMap);
    EXPECT_EQ(AirTransportsFlying(), emptyRowFirst ? 2 : 1);
    if (!emptyRowFirst) EXPECT_EQ(Fld(second, UnitField::Moved), kNotMoved);
    EXPECT_EQ(StackProblems(), "");
  }
}

// An air-landing unit with a vehicle on its home airfield takes off across the strait
// only where the air stack over it takes its new transport: under an aircraft of a
// nation it is not allied with, or over a full air stack (limit 15), it stays on its
// airfield and keeps its vehicle. Under the stay-on-map rule no transport is made for
// it: it stays, and keeps its vehicle too.
TEST_F(AirTransportPhase, AUnitTakesOffOnlyIntoAnAirStackThatTakesItsTransport) {
  struct Case {
    const char* what;
    int overNation, overStrength;
    bool flies;
    uint8_t rule = 0;
  };
  const Case cases[] = {
      {"an empty sky", 0, 0, true},
      {"an ally leaving room", 2, 5, true},
      {"an ally leaving no room", 2, 6, false},
      {"an enemy", 3, 2, false},
      {"a neutral", 4, 2, false},
      {"an empty sky under the stay-on-map rule", 0, 0, false, 1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Strait();
    TransportPlanes();
    NavalTransport = k.rule;
    const Hex home = HomeAirfield({3, 4});
    const Hex enemyField{9, 4};
    SetTerrain(enemyField, kTerrainAirfield);
    AddObjective(enemyField, 1, 3);
    AirTransportAvailable(1) = 1;
    Prestige(1) = 500;
    const int u = Passenger(home, 2);
    Fld(u, UnitField::OrganicTransport) = 7;
    const int over = k.overNation > 0 ? PutAircraft(k.overNation, kClassFighter, home, k.overStrength) : 0;

    AIAirTransportPhase();

    if (k.flies) {
      EXPECT_EQ(Fld(u, UnitField::MapPresence), kCarried);
      EXPECT_EQ(AirTransportsFlying(), 1);
    } else {
      EXPECT_EQ(Fld(u, UnitField::MapPresence), kOnMap);
      EXPECT_EQ(At(u), home);
      EXPECT_EQ(Fld(u, UnitField::OrganicTransport), 7);
      EXPECT_EQ(AirTransportsFlying(), 0);
      EXPECT_EQ(HexAirUnit(home.first, home.second), over);
      if (over > 0) EXPECT_EQ(Fld(over, UnitField::NextInStack), 0);
    }
    EXPECT_EQ(StackProblems(), "");
  }
  NavalTransport = 0;
}

// A unit that takes off leaves its truck behind as every boarding unit does, and keeps
// no more fuel than its own record holds: in supply the truck's price and fuel go back
// to its nation, out of supply they are lost.
TEST_F(AirTransportPhase, AUnitTakingOffLeavesItsTruckAndTheTrucksFuel) {
  for (const bool supplied : {true, false}) {
    SCOPED_TRACE(supplied ? "in supply" : "out of supply");
    Strait();
    TransportPlanes();
    const Hex home = HomeAirfield({3, 4});
    const Hex enemyField{9, 4};
    SetTerrain(enemyField, kTerrainAirfield);
    AddObjective(enemyField, 1, 3);
    AirTransportAvailable(1) = 1;
    Prestige(1) = 500;
    FuelReserve(1) = 0;
    const int u = Passenger(home, 2);
    Fld(u, UnitField::MaxFuel) = 0;
    Fld(u, UnitField::MaxAmmo) = 10;
    Fld(u, UnitField::OrganicTransport) = 7;
    UnitTransport(u, TransportField::Class) = kClassGroundTransport;
    UnitTransport(u, TransportField::MoveMode) = kMoveModeLeg;
    UnitTransport(u, TransportField::Cost) = 30;
    UnitTransport(u, TransportField::MaxFuel) = 60;
    Fld(u, UnitField::Fuel) = 60;
    Fld(u, UnitField::SupplyState) = static_cast<int16_t>(supplied ? 1 : -1);
    // A unit of the scenario: it holds what the refund rule gives for it.
    BoundPaidByRefundRule(u);
    ASSERT_EQ(SuppliesAboveMaxima(u), "") << "the truck's fuel while the unit has its truck";

    AIAirTransportPhase();

    ASSERT_EQ(Fld(u, UnitField::MapPresence), kCarried);
    EXPECT_EQ(Fld(u, UnitField::Class), kClassInfantry);
    EXPECT_EQ(Fld(u, UnitField::OrganicTransport), 0);
    EXPECT_EQ(UnitTransport(u, TransportField::MaxFuel), 0);
    EXPECT_EQ(Fld(u, UnitField::Fuel), 0);
    EXPECT_EQ(SuppliesAboveMaxima(u), "");
    EXPECT_EQ(FuelReserve(1), supplied ? 60 : 0);
    EXPECT_EQ(Prestige(1), supplied ? 530 : 500);
    EXPECT_EQ(StackProblems(), "");
  }
}

// A damaged air transport over an airfield of an ally lands its passenger (strength 10)
// there only where the stack takes it: every unit of it allied with the passenger's
// nation and room left (limit 15); else the passenger stays aboard.
TEST_F(AirTransportPhase, ADamagedTransportLandsItsPassengerOnlyInAStackThatTakesIt) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, int>> held;  // nation and strength on the airfield, the last on top
    bool lands;
  };
  const Case cases[] = {
      {"an empty airfield", {}, true},
      {"an ally leaving room", {{2, 5}}, true},
      {"an ally leaving no room", {{2, 6}}, false},
      {"an ally over the passenger's stranger", {{4, 1}, {2, 1}}, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    World(std::vector<std::string>(9, std::string(9, '.')));
    TransportPlanes();
    Allied(2, 4) = Allied(4, 2) = 1;
    SetTerrain(kCentre, kTerrainAirfield);
    SetOwner(kCentre, 2);
    AirTransportAvailable(1) = 1;
    const int u = Passenger(kCentre, 2);
    MountAirTransport(u, 0);
    const int t = Fld(u, UnitField::CarriedBy);
    ASSERT_TRUE(IsUnit(t));
    Fld(t, UnitField::Strength) = 5;  // damaged
    for (const auto& [nation, strength] : k.held) {
      const int h = PutUnit(nation, kClassInfantry, kCentre, kLeg, strength);
      Fld(h, UnitField::Moved) = kMovedThisTurn;  // it stays where it is
    }
    CurUnit = 0;
    AITurnRunning = -1;
    AIAirTransportMove(t);
    AITurnRunning = 0;
    if (k.lands) {
      EXPECT_EQ(Fld(u, UnitField::MapPresence), kOnMap);
      EXPECT_EQ(HexGroundUnit(kCentre.first, kCentre.second), u);
    } else {
      EXPECT_EQ(Fld(u, UnitField::MapPresence), kCarried);
      EXPECT_EQ(Fld(t, UnitField::Passenger), u);
      EXPECT_GT(Fld(t, UnitField::Strength), 0);
    }
    EXPECT_EQ(StackProblems(), "");
  }
}

TEST_F(AirTransportPhase, TheFuelCheckNeverRewritesTheReserve) {
  const int u = PutUnit(1, kClassInfantry, kCentre);
  SideAirTransport(1, FieldNumber(TransportField::MaxFuel)) = 6;
  struct Case {
    int rule, supply, reserve;
    bool passes;
  };
  for (const Case k : {Case{0, 0, 500, true}, Case{1, 0, 0, true}, Case{4, 1, 2, true},
                       Case{4, -1, 6, false}, Case{2, 0, 7, true}, Case{3, 0, 6, false}}) {
    SupplyRule = static_cast<int16_t>(k.rule);
    Fld(u, UnitField::SupplyState) = static_cast<int16_t>(k.supply);
    FuelReserve(1) = k.reserve;
    EXPECT_EQ(AirTransportFuelAvailable(u), k.passes)
        << "rule " << k.rule << " reserve " << k.reserve;
    EXPECT_EQ(FuelReserve(1), k.reserve) << "rule " << k.rule;
  }
}

}  // namespace
}  // namespace game::testing
