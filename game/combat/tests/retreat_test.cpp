// Retreat, surrender and capture of a unit that lost an attack, and the captures of
// the attack results.

#include "game/combat/losses.h"
#include "game/combat/retreat.h"
#include "game/combat/tests/combat_fixture.h"
#include "game/world/hex_geometry.h"

namespace game::testing {
namespace {

// Sets up a beaten unit by hand, runs the step that follows a lost fight and reads the unit's
// record to see which of three ends it met: moved one hex, surrendered with strength 0, or taken
// over by the other side. The tests call UnitAfterCombat directly, except the last, which reaches
// the captures through DoAttack. Where the hex matters, a map of sea with a single land hex left
// forces the answer; where chance matters, seeds are tried in turn.
class RetreatTest : public CombatTest {};

TEST_F(RetreatTest, RetreatsAwayFromTheEnemy) {
  const int enemy = Unit(2, kClassTank, 5, 4);
  const int unit = Unit(1, kClassInfantry, 5, 5);
  UnitAfterCombat(unit, enemy);
  EXPECT_GT(F(unit, UnitField::Strength), 0);
  const int col = F(unit, UnitField::Col), row = F(unit, UnitField::Row);
  EXPECT_EQ(HexDistance(5, 5, col, row), 1);
  // The hex straight behind, in column 5, is not expected: the unit must leave its column and
  // still end two hexes from the enemy.
  EXPECT_NE(col, 5);
  EXPECT_NE(row, 4);
  EXPECT_EQ(HexDistance(5, 4, col, row), 2);
  EXPECT_EQ(FirstUnitInStack(kLayerSurface, col, row), unit);
  EXPECT_TRUE(StacksAreSound());
}

TEST_F(RetreatTest, UnitsAtTheMapEdgeTryTheirOtherSides) {
  const int enemy = Unit(2, kClassTank, 1, 5);
  const int unit = Unit(1, kClassInfantry, 0, 5);
  UnitAfterCombat(unit, enemy);
  EXPECT_GT(F(unit, UnitField::Strength), 0);
  // Its own hex and the enemy's both lie in row 5, so any other row proves that it left the one
  // and did not enter the other.
  EXPECT_NE(F(unit, UnitField::Row), 5);
  EXPECT_TRUE(StacksAreSound());
}

TEST_F(RetreatTest, UnitsThatCannotMoveSurrender) {
  const int enemy = Unit(2, kClassTank, 5, 4);
  const int unit = Unit(1, kClassInfantry, 5, 5);
  F(unit, UnitField::MoveRate) = 0;
  UnitAfterCombat(unit, enemy);
  EXPECT_EQ(F(unit, UnitField::Strength), 0);
  EXPECT_EQ(MessageLine(), "Unit #  " + std::to_string(unit) + " Surrenders !");
  const int mines = Unit(1, kClassFortification, 6, 6);
  F(mines, UnitField::Equipment) = kMineEqp;
  F(mines, UnitField::MoveRate) = 0;
  // The outcome depends on the random generator, so up to five seeds are tried; the loop stops
  // once the mines are at strength 0, which keeps their message the last one written.
  for (uint32_t seed = 1; seed <= 5 && F(mines, UnitField::Strength) > 0; ++seed) {
    platform::basic::Randomize(seed);
    UnitAfterCombat(mines, enemy);
  }
  EXPECT_EQ(MessageLine(), "Mines Cleared");
}

TEST_F(RetreatTest, StackLimitAndSeaRefuseCandidates) {
  // Surrounded by sea except one allied hex that is full: the unit surrenders.
  MakeMap(9, 9, kTerrainSea);
  const int enemy = Unit(2, kClassTank, 5, 4);
  HexLayers(5, 4, 0) = 1;
  HexLayers(5, 5, 0) = 1;
  const int unit = Unit(1, kClassInfantry, 5, 5, 5);
  int only_col = 5, only_row = 5;
  // HexStep changes both variables in place, so from here they name the neighbour of (5,5) in
  // direction 3, the only land besides the two hexes of the fight.
  HexStep(only_col, only_row, 3);
  HexLayers(only_col, only_row, 0) = 1;
  // 11 points here and the 5 that retreat make 16, one above the limit; with 10 the sum is 15 and
  // the hex is taken.
  const int friendly = Unit(1, kClassInfantry, only_col, only_row, 11);
  UnitAfterCombat(unit, enemy);
  EXPECT_EQ(F(unit, UnitField::Strength), 0);
  // Exactly at the limit the hex is taken.
  F(friendly, UnitField::Strength) = 10;
  const int second = Unit(1, kClassInfantry, 5, 5, 5);
  UnitAfterCombat(second, enemy);
  EXPECT_EQ(F(second, UnitField::Col), only_col);
  EXPECT_EQ(F(second, UnitField::Row), only_row);
  EXPECT_TRUE(StacksAreSound());
}

TEST_F(RetreatTest, NoRetreatIntoAStackThatHoldsAStrangerBelowAnAlly) {
  // Nation 3 is allied to nation 2 only, and neither allied to nor at war with nation
  // 1; nation 2 leads the one hex left to retreat to, with a unit of nation 3 below:
  // the unit of nation 1 may not join them.
  MakeMap(9, 9, kTerrainSea);
  const int enemy = Unit(2, kClassTank, 5, 4);
  F(enemy, UnitField::Nation) = 4;
  HexLayers(5, 4, 0) = 1;
  HexLayers(5, 5, 0) = 1;
  int only_col = 5, only_row = 5;
  HexStep(only_col, only_row, 3);
  HexLayers(only_col, only_row, 0) = 1;
  MakeNations({1, 1, 2, 2});
  Allied(2, 3) = Allied(3, 2) = 1;
  Allied(1, 3) = Allied(3, 1) = 0;
  AtWar(1, 3) = AtWar(3, 1) = 0;
  const int stranger = Unit(3, kClassInfantry, only_col, only_row, 3);
  const int ally = Unit(2, kClassInfantry, only_col, only_row, 3);
  // The case needs the ally at the head of the stack, with the stranger hidden below it. The stack
  // of 3 + 3 points and the 5 retreating make 11, so the limit of 15 cannot be what refuses the
  // unit.
  ASSERT_EQ(HexGroundUnit(only_col, only_row), ally);
  const int unit = Unit(1, kClassInfantry, 5, 5, 5);
  UnitAfterCombat(unit, enemy);
  EXPECT_EQ(F(unit, UnitField::Strength), 0);
  EXPECT_EQ(F(stranger, UnitField::Col), only_col);
  // Without the stranger the unit joins its ally.
  RemoveUnitFromHex(stranger);
  F(stranger, UnitField::Strength) = 0;
  const int second = Unit(1, kClassInfantry, 5, 5, 5);
  UnitAfterCombat(second, enemy);
  EXPECT_EQ(F(second, UnitField::Col), only_col);
  EXPECT_EQ(F(second, UnitField::Row), only_row);
  EXPECT_TRUE(StacksAreSound());
}

TEST_F(RetreatTest, ARetreatJoinsItsOwnNationWhereTheRelationTableLeavesItOut) {
  // A political table may not list a nation as allied with itself; the unit still
  // retreats into the one hex left, held by its own nation.
  MakeMap(9, 9, kTerrainSea);
  const int enemy = Unit(2, kClassTank, 5, 4);
  HexLayers(5, 4, 0) = 1;
  HexLayers(5, 5, 0) = 1;
  int only_col = 5, only_row = 5;
  HexStep(only_col, only_row, 3);
  HexLayers(only_col, only_row, 0) = 1;
  Allied(1, 1) = 0;
  Unit(1, kClassInfantry, only_col, only_row, 3);
  const int unit = Unit(1, kClassInfantry, 5, 5, 5);
  UnitAfterCombat(unit, enemy);
  // All 5 points are left, so the unit neither surrendered nor paid for the move.
  EXPECT_EQ(F(unit, UnitField::Strength), 5);
  EXPECT_EQ(F(unit, UnitField::Col), only_col);
  EXPECT_EQ(F(unit, UnitField::Row), only_row);
  EXPECT_TRUE(StacksAreSound());
}

TEST_F(RetreatTest, CapturedSupplyKeepsATenthPartOfItsStock) {
  const int enemy = Unit(2, kClassTank, 5, 4);
  bool captured = false;
  for (uint32_t seed = 1; seed <= 40 && !captured; ++seed) {
    // The framework has already run SetUp once, so each seed first tears that world down; the last
    // SetUp is matched by the framework's own TearDown.
    TearDown();
    SetUp();
    platform::basic::Randomize(seed);
    const int attacker = Unit(2, kClassTank, 5, 4);
    const int depot = Unit(1, kClassSupply, 5, 5);
    F(depot, UnitField::MoveRate) = 0;
    F(depot, UnitField::Fuel) = 45;
    F(depot, UnitField::Ammo) = 20;
    UnitAfterCombat(depot, attacker);
    // A depot that cannot move either surrenders with strength 0 or is captured where it stands,
    // so points left over mean a capture.
    if (F(depot, UnitField::Strength) > 0) {
      captured = true;
      EXPECT_EQ(F(depot, UnitField::Nation), 2);
      EXPECT_EQ(F(depot, UnitField::Side), 2);
      const int fuel = F(depot, UnitField::Fuel), ammo = F(depot, UnitField::Ammo);
      const bool kept_all = fuel == 45 && ammo == 20;
      // A tenth of 45 fuel is 4 in whole units and a tenth of 20 ammunition is 2. Either both
      // stocks are untouched or both are the same multiple of these: 8 and 4 pass, as 8 / 4 = 4 /
      // 2, while 8 and 2 fail.
      EXPECT_TRUE(kept_all || (fuel % 4 == 0 && ammo % 2 == 0 && fuel / 4 == ammo / 2)) << fuel << " " << ammo;
      EXPECT_EQ(F(depot, UnitField::Col), 5);
    }
  }
  // Without this the test would pass even if none of the 40 seeds led to a capture.
  EXPECT_TRUE(captured);
  (void)enemy;
}

TEST_F(RetreatTest, AttackCapturesALoneDepotAndHarbouredShips) {
  const int attacker = Unit(1, kClassTank, 2, 2);
  const int depot = Unit(2, kClassSupply, 2, 3, 3);
  F(depot, UnitField::GroundDefence) = 40;
  F(depot, UnitField::SoftAttack) = 0;
  UnitStrengthTile(0, attacker) = 4;
  int a = attacker, d = depot, kind = kAttackNormal;
  DoAttack(a, d, kind);
  EXPECT_EQ(F(depot, UnitField::Nation), 1);
  EXPECT_EQ(F(depot, UnitField::Strength), 1);
  // The captured depot shows the tile value 4 that was given to its captor above.
  EXPECT_EQ(UnitStrengthTile(0, depot), 4);

  // A ship in harbour that cannot move changes hands.
  HexLayers(3, 3, 0) = kTerrainPort;
  const int ship = Unit(2, kClassLtCapitalShip, 3, 3);
  F(ship, UnitField::MoveMode) = kMoveModeNaval;
  F(ship, UnitField::TargetType) = kTargetNaval;
  F(ship, UnitField::MoveRate) = 0;
  F(ship, UnitField::GroundDefence) = 40;
  F(ship, UnitField::SoftAttack) = 0;
  // The first attack marked the tank as having fired; the mark is cleared so that it can attack
  // again.
  F(attacker, UnitField::Fired) = 0;
  a = attacker, d = ship, kind = kAttackNormal;
  DoAttack(a, d, kind);
  EXPECT_EQ(F(ship, UnitField::Side), 1);
  EXPECT_TRUE(StacksAreSound());
}

}  // namespace
}  // namespace game::testing
