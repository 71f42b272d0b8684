// The wartime turn's own sweeps: the airfield survey, the fuel of aircraft beside their
// base, and the local attack that puts a free infantry unit on an empty objective.

#include "game/opponent/tests/turn_fixture.h"
#include "game/opponent/turn_internal.h"

namespace game::testing {
namespace {

class UnitSweepsTest : public TurnTest {
 protected:
  static Hex At(int u) { return {UnitData(u, UnitField::Col), UnitData(u, UnitField::Row)}; }
  static std::vector<int> OwnAirfields() {
    std::vector<int> rows;
    for (int i = 1; i <= OwnAirfieldList(0); ++i) rows.push_back(OwnAirfieldList(i));
    return rows;
  }
};

TEST_F(UnitSweepsTest, AirfieldSurveyLeavesOutThreatenedAirfields) {
  DrawWorld(std::vector<std::string>(9, std::string(30, '.')));
  const int quiet = AddAirfield({1, 1}, 1);
  const int inZone = AddAirfield({12, 1}, 1);
  ZOCMap(0, 12, 1) = 1;
  const int enemyNear = AddAirfield({25, 7}, 1);
  const int held = AddAirfield({28, 1}, 1);
  PutUnit(1, kClassInfantry, {28, 1});
  PutUnit(3, kClassInfantry, {25, 4});  // near both, but the last airfield is held
  AddAirfield({4, 8}, 2);               // the enemy's
  CurNation = 1;
  CurSide = 1;
  turn::AirfieldSurvey();
  EXPECT_EQ(OwnAirfields(), (std::vector<int>{quiet, held}));
  (void)inZone;
  (void)enemyNear;
}

TEST_F(UnitSweepsTest, AnAircraftBesideItsAirfieldGetsItsDistanceAsFuelWhenBelowZero) {
  AddAirfield({4, 4}, 1);
  const int dry = PutAircraft(1, kClassFighter, Step(kCentre, kN));
  UnitData(dry, UnitField::Fuel) = 0;
  const int owing = PutAircraft(1, kClassFighter, Step(kCentre, kS));
  UnitData(owing, UnitField::Fuel) = -3;
  for (int u : {dry, owing}) {
    UnitData(u, UnitField::MaxFuel) = 0;
    UnitData(u, UnitField::MaxAmmo) = 0;
    UnitData(u, UnitField::Ammo) = 0;
  }
  CurNation = 1;
  CurSide = 1;
  turn::AirUnitsHome();
  EXPECT_EQ(UnitData(dry, UnitField::Fuel), 0);
  EXPECT_EQ(UnitData(owing, UnitField::Fuel), 1);
}

TEST_F(UnitSweepsTest, LocalAttackPutsAFreeInfantryUnitOnAnEmptyOwnObjective) {
  AddObjective({4, 2}, 1, 1);
  const int infantry = PutUnit(1, kClassInfantry, {4, 5});
  PutUnit(3, kClassInfantry, {8, 2});  // an enemy land unit within 8 hexes
  CurNation = 1;
  CurSide = 1;
  turn::LocalAttacks();
  EXPECT_EQ(At(infantry), Hex(4, 2)) << Name(At(infantry));
}

}  // namespace
}  // namespace game::testing
