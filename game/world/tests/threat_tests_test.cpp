/*
 * Checks the arithmetic behind judging threats: what one unit can do to another, what a stack is
 * worth, how an exchange comes out, and what enemy forces bear on a hex. The functions under test
 * read global tables, so the fixture sizes those first and each test then adds units and writes
 * their fields directly. Nation 1 is the side to move and nation 2 its enemy. Expected values are
 * exact, so a changed weight or sign in the rules shows up here.
 */
#include "game/world/threat_tests.h"

#include <gtest/gtest.h>

#include "game/opponent/opponent.h"
#include "game/world/hex_geometry.h"
#include "game/world/map_state.h"
#include "game/world/objective_fields.h"
#include "game/world/terrain_codes.h"
#include "world_fixture.h"

namespace game {
namespace {

class Threats : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::MakeMap(20, 20);
    testing::MakeNations({1, 2});
    RedimUnitTables(0);
    // The table is sized from ClassMax, 0 to 17 in both directions, and filled with 1 so that no
    // pair of classes is barred until a test bars it.
    ClassMax = 17;
    ClassAttackTable.Redim(basic::Dim(0, 17), basic::Dim(0, 17));
    ClassAttackTable.Fill(1);
    CurNation = 1;
    CurSide = 1;
  }
};

TEST_F(Threats, AttackValueFollowsTheClassTableAndTargetType) {
  const int art = testing::AddUnit(1, kClassArtillery, 1, 1);
  UnitData(art, UnitField::SoftAttack) = 5;
  UnitData(art, UnitField::AirAttack) = 9;
  const int plane = testing::AddUnit(2, kClassFighter, 2, 2, 10, 1);
  // An air target selects AirAttack, so the answer is 9 and not the SoftAttack of 5.
  UnitData(plane, UnitField::TargetType) = kTargetAir;
  EXPECT_EQ(UnitAttackValue(art, plane), 9);
  // An entry of 255 bars the attack altogether: the result is 0 although AirAttack is still 9.
  ClassAttackTable(kClassArtillery, kClassFighter) = 255;
  EXPECT_EQ(UnitAttackValue(art, plane), 0);
  const int supply = testing::AddUnit(2, kClassSupply, 3, 3);
  EXPECT_EQ(UnitAttackValue(art, supply), 0);  // classes beyond the table cannot be attacked
  EXPECT_EQ(UnitAttackValue(supply, art), 0);
}

TEST_F(Threats, StackValueCountsOnlyStacksOfTheCurrentSide) {
  const int own = testing::AddUnit(1, kClassTank, 5, 5);
  UnitData(own, UnitField::Cost) = 30;
  UnitTransport(own, TransportField::Cost) = 5;
  const int below = testing::AddUnit(1, kClassTank, 5, 6);
  UnitData(below, UnitField::Cost) = 100;
  testing::AddUnit(2, kClassTank, 5, 6);  // an enemy on top hides it
  const int bomber = testing::AddUnit(1, kClassTacticalBomber, 5, 4, 10, 1);
  UnitData(bomber, UnitField::Cost) = 10;
  // The bomber, on the air layer of a neighbouring hex, accounts for 30 of the total, three times
  // its cost of 10.
  UnitData(bomber, UnitField::Moved) = kMovedThisTurn;
  // The tank gives 30 for itself and 5 for its transport. The unit costing 100 adds nothing,
  // because the stack it stands in has an enemy on top.
  EXPECT_EQ(StackValueAround(5, 5), 35 + 30);
}

TEST_F(Threats, ExchangeValue) {
  const int a = testing::AddUnit(1, kClassTank, 1, 1, 2);
  const int b = testing::AddUnit(2, kClassTank, 2, 1, 10);
  UnitData(a, UnitField::SoftAttack) = 4;
  UnitData(b, UnitField::SoftAttack) = 4;
  // The number after each unit is the strength it loses. A has 2 points and loses 1, which gives
  // the full 1.0 instead of a value weighed by attack.
  EXPECT_DOUBLE_EQ(UnitExchangeValue(a, 1, b, 0), 1.0);  // A all but destroyed
  UnitData(a, UnitField::Strength) = 10;
  // Negative means the exchange favours A: it loses nothing, while B loses 2 points at attack 4,
  // and 2 * 4 / 10 = 0.8.
  EXPECT_DOUBLE_EQ(UnitExchangeValue(a, 0, b, 2), -0.8);
  UnitData(a, UnitField::SoftAttack) = 40;
  UnitData(a, UnitField::TargetType) = kTargetHard;
  UnitData(a, UnitField::Strength) = 10;
  // A loses 1 point at attack 40, B 2 points at attack 4, so by value A loses 40 against 8. Losing
  // fewer points still keeps the result just below zero.
  EXPECT_DOUBLE_EQ(UnitExchangeValue(a, 1, b, 2), -0.01);  // fewer points but more value
}

TEST_F(Threats, CountingForcesAndTheirCentre) {
  const int e1 = testing::AddUnit(2, kClassTank, 6, 6);
  const int e2 = testing::AddUnit(2, kClassInfantry, 8, 8);
  (void)e1;
  (void)e2;
  const int mounted = testing::AddUnit(1, kClassInfantry, 7, 7);
  UnitData(mounted, UnitField::Mounted) = 1;
  // A mounted unit is counted under its vehicle's class, so the infantry appears in
  // own(kClassGroundTransport).
  UnitTransport(mounted, TransportField::Class) = kClassGroundTransport;
  const int supply = testing::AddUnit(1, kClassSupply, 7, 6);
  UnitData(supply, UnitField::MaxStrength) = 1;
  testing::AddUnit(2, kClassFighter, 7, 8, 10, 1);
  // Both arrays go in unsized; the reads up to ClassMax below rely on CountForcesNear to size
  // them.
  basic::Array<int32_t> enemy, own;
  // The hex is passed in and out: it comes back as the centre of the enemy surface units. Those at
  // (6, 6) and (8, 8) average to (7, 7), the starting hex.
  int col = 7, row = 7, ec = 0, es = 0, oc = 0, os = 0;
  CountForcesNear(col, row, enemy, own, ec, es, oc, os, 2, 1);
  EXPECT_EQ(ec, 1);  // kind 1 counts fighters only
  EXPECT_EQ(oc, 0);
  EXPECT_EQ(own(kClassGroundTransport), 1);
  int own_total = 0;
  for (int c = 0; c <= ClassMax; ++c) own_total += own(c);
  EXPECT_EQ(own_total, 1);  // the supply unit (maximum strength 1) is not counted
  EXPECT_EQ(col, 7);
  EXPECT_EQ(row, 7);
  col = 10, row = 10;
  CountForcesNear(col, row, enemy, own, ec, es, oc, os, 0, 0);
  EXPECT_EQ(ec, 0);
  EXPECT_EQ(col, 10);  // no enemy surface unit: the hex stays
}

TEST_F(Threats, ThreatAtAHexIgnoresUnseenAndUnarmedUnits) {
  const int art = testing::AddUnit(2, kClassArtillery, 10, 8);
  // The gun stands two hexes from (10, 10), so a range of 2 just reaches it.
  UnitData(art, UnitField::WeaponRange) = 2;
  UnitData(art, UnitField::Ammo) = 5;
  UnitData(art, UnitField::Spotted) = kSpotted;
  // Each attack field gets a different value, so a mix-up between the four results would show.
  for (UnitField f : {UnitField::SoftAttack, UnitField::HardAttack, UnitField::AirAttack, UnitField::NavalAttack})
    UnitData(art, f) = static_cast<int16_t>(FieldNumber(f) - FieldNumber(UnitField::Class));
  int soft = 0, hard = 0, air = 0, naval = 0;
  EnemyThreatAtHex(10, 10, soft, hard, air, naval, 3);
  EXPECT_EQ(soft, 10);
  EXPECT_EQ(hard, 20);
  EXPECT_EQ(air, 30);
  EXPECT_EQ(naval, 40);
  UnitData(art, UnitField::Spotted) = kNotSpotted;
  // The results still hold the last answer; soft must fall from 10 to 0, so the call has to reset
  // them and not add to them.
  EnemyThreatAtHex(10, 10, soft, hard, air, naval, 3);
  EXPECT_EQ(soft, 0);
  // Spotted again, so that the empty ammunition alone explains the next 0.
  UnitData(art, UnitField::Spotted) = kSpotted;
  UnitData(art, UnitField::Ammo) = 0;
  EnemyThreatAtHex(10, 10, soft, hard, air, naval, 3);
  EXPECT_EQ(soft, 0);
}

TEST_F(Threats, AirThreatTestLeavesTheUnitWhereItWas) {
  const int u = testing::AddUnit(1, kClassInfantry, 3, 3);
  const int plane = testing::AddUnit(2, kClassFighter, 10, 10, 10, 1);
  UnitData(plane, UnitField::TargetType) = kTargetAir;
  UnitData(plane, UnitField::Fuel) = 12;
  // With no target airfield the distance to beat is 0, so any fuel left over on reaching the hex
  // is a threat.
  TargetObjCount = 0;
  EXPECT_EQ(TestUnitAtHex(5, 5, u, -1), 1);
  EXPECT_EQ(UnitData(u, UnitField::Col), 3);
  EXPECT_EQ(UnitData(u, UnitField::Row), 3);
  // The plane is at least five columns away, so fuel 2 cannot cover the distance.
  UnitData(plane, UnitField::Fuel) = 2;
  EXPECT_EQ(TestUnitAtHex(5, 5, u, 4), 0);
}

// The air threat answers 1 when an enemy aircraft's fuel, less its distance to the hex,
// passes the hex's distance to the nearest target airfield (0 without one).
TEST_F(Threats, AirThreatWeighsEnemyAircraftFuelAgainstTheNearestTargetAirfield) {
  const int u = testing::AddUnit(1, kClassInfantry, 3, 3);
  testing::AddUnit(2, kClassTank, 6, 6);  // enemies that are not aircraft do not count
  const int plane = testing::AddUnit(2, kClassFighter, 10, 10, 10, 1);
  // Fuel is set relative to this distance, so each case states exactly what the plane has left at
  // the hex.
  const int dist = HexDistance(10, 10, 5, 5);
  struct Case {
    const char* what;
    bool airfield;
    int fuelOverDistance, strength, nation, targetType, threat;
  };
  // The airfield at (5, 7) is two hexes from (5, 5): 3 left passes 2 and is a threat, 2 left does
  // not. Without an airfield the limit is 0, so 1 left is enough and 0 is not.
  const Case cases[] = {
      {"no airfield, fuel to spare", false, 1, 10, 2, kTargetAir, 1},
      {"no airfield, fuel just to the hex", false, 0, 10, 2, kTargetAir, 0},
      {"airfield two hexes off, fuel to spare", true, 3, 10, 2, kTargetAir, 1},
      {"airfield two hexes off, fuel for two", true, 2, 10, 2, kTargetAir, 0},
      {"destroyed aircraft", false, 5, 0, 2, kTargetAir, 0},
      {"own side's aircraft", false, 5, 10, 1, kTargetAir, 0},
      {"not an aircraft", false, 5, 10, 2, kTargetSoft, 0},
  };
  // One plane and one objective serve all cases, so each pass rewrites every field that a case
  // varies.
  for (const Case& c : cases) {
    ObjectiveCount = c.airfield ? 1 : 0;
    Objectives.Redim(platform::basic::Dim(0, 1), platform::basic::Dim(0, FieldNumber(ObjectiveField::Last)));
    Objectives(1, ObjectiveField::Col) = 5;
    Objectives(1, ObjectiveField::Row) = 7;
    // The terrain is put back to 1 when a case has no airfield, or the hex would keep the one from
    // an earlier pass.
    HexLayers(5, 7, 0) = static_cast<uint8_t>(c.airfield ? kTerrainAirfield : 1);
    TargetObjList.Redim(platform::basic::Dim(0, 1));
    // The list holds objective numbers counted from 1; entry 1 names objective 1, set up above.
    TargetObjList(1) = 1;
    TargetObjCount = static_cast<int16_t>(c.airfield ? 1 : 0);
    UnitData(plane, UnitField::Fuel) = static_cast<int16_t>(dist + c.fuelOverDistance);
    UnitData(plane, UnitField::Strength) = static_cast<int16_t>(c.strength);
    UnitData(plane, UnitField::Nation) = static_cast<int16_t>(c.nation);
    UnitData(plane, UnitField::TargetType) = static_cast<int16_t>(c.targetType);
    EXPECT_EQ(TestUnitAtHex(5, 5, u, -1), c.threat) << c.what;
  }
}

}  // namespace
}  // namespace game
