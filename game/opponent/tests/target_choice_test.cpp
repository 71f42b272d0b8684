// The target search of a computer unit: the odds of attacking from a hex, the best
// target within its move and the hex to attack it from, and the attack from where it
// stands.

#include <gtest/gtest.h>

#include "game/combat/attack.h"
#include "game/opponent/tests/decision_fixture.h"
#include "game/world/threat_tests.h"

namespace game {
namespace {

using testing::DecisionTest;

class TargetChoice : public DecisionTest {};

// The exchange value of an estimate made by hand from the combat procedure.
double HandValue(int a, int e) {
  int x = a, y = e, kind = kEstimateAtDistance;
  DoAttack(x, y, kind);
  return UnitExchangeValue(a, x, e, y);
}

TEST_F(TargetChoice, OddsPickTheEnemyInReachThatIsSeenAndHostile) {
  struct Case {
    const char* name;
    int nation, col, row;  // the candidate enemy
    bool seen;
    int range;  // attacker's weapon range
    bool expected;
  };
  const Case cases[] = {
      {"adjacent enemy", 2, 5, 4, true, 1, true},
      {"enemy two hexes off, range 1", 2, 6, 4, true, 1, false},
      {"enemy two hexes off, range 2", 2, 6, 4, true, 2, true},
      {"unseen enemy", 2, 5, 4, false, 1, false},
      {"neutral unit", 3, 5, 4, true, 1, false},
      {"enemy on the hex itself", 2, 4, 4, true, 1, true},
  };
  for (const Case& k : cases) {
    SetUp();
    const int u = Ground(1, kClassInfantry, 2, 2);
    const int e = Ground(k.nation, kClassInfantry, k.col, k.row, 3);
    F(u, UnitField::WeaponRange) = static_cast<int16_t>(k.range);
    ClassAttackTable.Fill(0);
    if (!k.seen) SpotMap(1, k.col, k.row) = 0;
    CurUnit = static_cast<int16_t>(u);
    int16_t target = 77, own = 0, enemy = 0, col = 4, row = 4;
    double value = 99;
    AIAttackOdds(target, value, own, enemy, col, row);
    EXPECT_EQ(target, k.expected ? e : 0) << k.name;
    if (k.expected) {
      // The value of the same estimate made with the attacker standing on (4, 4).
      F(u, UnitField::Col) = 4;
      F(u, UnitField::Row) = 4;
      const double expected = HandValue(u, e);
      F(u, UnitField::Col) = 2;
      F(u, UnitField::Row) = 2;
      EXPECT_DOUBLE_EQ(value, expected) << k.name;
    }
    EXPECT_TRUE(At(u, 2, 2)) << "the attacker is put back: " << k.name;
    EXPECT_TRUE(testing::StacksAreSound()) << k.name;
  }
}

TEST_F(TargetChoice, OddsLeaveEveryOutputAloneForADestroyedUnit) {
  const int u = Ground(1, kClassInfantry, 4, 4);
  Ground(2, kClassInfantry, 5, 4, 3);
  F(u, UnitField::Strength) = 0;
  CurUnit = static_cast<int16_t>(u);
  int16_t target = 77, own = 5, enemy = 6, col = 4, row = 4;
  double value = 9.5;
  AIAttackOdds(target, value, own, enemy, col, row);
  EXPECT_EQ(target, 77);
  EXPECT_EQ(own, 5);
  EXPECT_EQ(enemy, 6);
  EXPECT_DOUBLE_EQ(value, 9.5);
}

TEST_F(TargetChoice, OddsRefuseAnAttackThatWouldDestroyTheAttacker) {
  // A cheap one-point attacker that the executor's looser bound (NewsKind 5) would
  // send against a strong enemy: the estimate costs it its last point.
  const int u = Ground(1, kClassInfantry, 4, 4, 1);
  F(u, UnitField::SoftAttack) = 1;
  F(u, UnitField::HardAttack) = 0;
  F(u, UnitField::WeaponRange) = 0;
  const int e = Ground(2, kClassInfantry, 5, 4, 10);
  F(e, UnitField::SoftAttack) = 20;
  NewsKind = 5;
  CurUnit = static_cast<int16_t>(u);
  int x = u, y = e, kind = kEstimateAtDistance;
  F(u, UnitField::Col) = 4;
  DoAttack(x, y, kind);
  ASSERT_GE(x, 1) << "the estimate destroys the attacker";
  ASSERT_LE(UnitExchangeValue(u, x, e, y), 2.0);
  int16_t target = 0, ownLoss = 0, enemyLoss = 0, col = 4, row = 4;
  double value = 0;
  AIAttackOdds(target, value, ownLoss, enemyLoss, col, row);
  EXPECT_EQ(ownLoss, x);
  EXPECT_EQ(target, 0);
}

TEST_F(TargetChoice, FindTargetMovesNextToAWeakEnemyOutOfRange) {
  const int u = Ground(1, kClassInfantry, 2, 4);
  const int e = Ground(2, kClassInfantry, 5, 4, 2);
  CurUnit = static_cast<int16_t>(u);
  int16_t target = 0, col = 0, row = 0, own = 0, enemy = 0, code = 5;
  double value = 0;
  AIFindTarget(target, col, row, own, enemy, value, code);
  EXPECT_EQ(target, e);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(HexDistance(col, row, 5, 4), 1) << "attacks from beside the enemy";
  EXPECT_LE(HexDistance(col, row, 2, 4), 3) << "within its move";
  EXPECT_LT(value, 1);
  EXPECT_TRUE(At(u, 2, 4));
}

TEST_F(TargetChoice, FindTargetHoldsAnObjectiveAndSkipsMovedUnits) {
  const int u = Ground(1, kClassInfantry, 4, 4);
  Ground(2, kClassInfantry, 5, 4, 2);
  HexOwner(4, 4, 1) = 1;  // a feature under the unit
  F(u, UnitField::Moved) = kMovedThisTurn;
  CurUnit = static_cast<int16_t>(u);
  int16_t target = 0, col = 0, row = 0, own = 0, enemy = 0, code = 0;
  double value = 0;
  AIFindTarget(target, col, row, own, enemy, value, code);
  EXPECT_EQ(target, -1);
  EXPECT_EQ(code, -1);
  EXPECT_EQ(col, 4);
  EXPECT_EQ(row, 4);

  // Artillery never gets the hold code.
  F(u, UnitField::Class) = kClassArtillery;
  AIFindTarget(target, col, row, own, enemy, value, code);
  EXPECT_EQ(target, 0);
  EXPECT_EQ(col, -1);
}

TEST_F(TargetChoice, FindTargetReportsAnAlliedUnitOnTheOnlyAttackHex) {
  // A corridor: the only hex beside the enemy that the unit reaches is (3, 4).
  for (int c = 0; c <= MapMaxCol; ++c)
    for (int r = 0; r <= MapMaxRow; ++r)
      if (r != 4) HexLayers(c, r, 0) = 15;
  const int u = Ground(1, kClassInfantry, 1, 4);
  const int e = Ground(2, kClassInfantry, 4, 4, 2);
  for (const int moved : {kNotMoved, kMovedThisTurn}) {
    RemoveUnitFromHex(u);
    PutUnitInHex(1, 4, u);
    const int friendOnHex = Ground(1, kClassInfantry, 3, 4, 2);
    F(friendOnHex, UnitField::Moved) = static_cast<int16_t>(moved);
    CurUnit = static_cast<int16_t>(u);
    int16_t target = 0, col = 0, row = 0, own = 0, enemy = 0, code = 0;
    double value = 0;
    AIFindTarget(target, col, row, own, enemy, value, code);
    EXPECT_EQ(target, friendOnHex) << "moved " << moved;
    EXPECT_EQ(code, moved == kNotMoved ? -2 : -3);
    EXPECT_EQ(col, 3);
    EXPECT_NE(target, e);
    RemoveUnitFromHex(friendOnHex);
    F(friendOnHex, UnitField::Strength) = 0;
  }
}

TEST_F(TargetChoice, TheMountPassKeepsTheUnitsFormWhenNeitherFindsATarget) {
  const int u = Ground(1, kClassInfantry, 4, 4);
  F(u, UnitField::OrganicTransport) = 5;
  UnitTransport(u, FieldNumber(TransportField::Class)) = kClassGroundTransport;
  UnitTransport(u, 17) = 6;  // the transport's move rate
  CurUnit = static_cast<int16_t>(u);
  int16_t target = 9, col = 0, row = 0, own = 0, enemy = 0, code = 0;
  double value = 0;
  AIFindTarget(target, col, row, own, enemy, value, code);
  EXPECT_EQ(target, 0);
  EXPECT_EQ(F(u, UnitField::Mounted), 0);
  EXPECT_EQ(F(u, UnitField::Class), kClassInfantry);
}

TEST_F(TargetChoice, TheMountPassRidesWhenOnlyTheRidingFormReachesATarget) {
  const int u = Ground(1, kClassInfantry, 1, 4);
  F(u, UnitField::MoveRate) = 1;
  F(u, UnitField::OrganicTransport) = 5;
  UnitTransport(u, FieldNumber(TransportField::Class)) = kClassGroundTransport;
  UnitTransport(u, FieldNumber(EquipmentField::MoveMode)) = testing::kLeg;
  UnitTransport(u, FieldNumber(EquipmentField::MoveRate)) = 5;
  UnitTransport(u, FieldNumber(EquipmentField::SoftAttack)) = 5;
  UnitTransport(u, FieldNumber(EquipmentField::WeaponRange)) = 1;
  const int e = Ground(2, kClassInfantry, 5, 4, 2);
  CurUnit = static_cast<int16_t>(u);
  int16_t target = 0, col = 0, row = 0, own = 0, enemy = 0, code = 0;
  double value = 0;
  AIFindTarget(target, col, row, own, enemy, value, code);
  EXPECT_EQ(target, e);
  EXPECT_EQ(F(u, UnitField::Mounted), 1) << "it keeps the form that found the target";
  EXPECT_EQ(HexDistance(col, row, 5, 4), 1);
}

TEST_F(TargetChoice, AttackTargetFiresOnlyAtGoodOdds) {
  const int u = Ground(1, kClassInfantry, 4, 4);
  const int e = Ground(2, kClassInfantry, 5, 4, 2);
  CurUnit = static_cast<int16_t>(u);
  AITargetUnit = 0;
  AIAttackTarget();
  EXPECT_EQ(AITargetUnit, e);
  EXPECT_EQ(F(u, UnitField::Fired), 1);
  EXPECT_EQ(F(u, UnitField::Ammo), 9);

  // Without ammunition nothing happens.
  SetUp();
  const int v = Ground(1, kClassInfantry, 4, 4);
  Ground(2, kClassInfantry, 5, 4, 2);
  F(v, UnitField::Ammo) = 0;
  CurUnit = static_cast<int16_t>(v);
  AITargetUnit = 33;
  AIAttackTarget();
  EXPECT_EQ(AITargetUnit, 33);
  EXPECT_EQ(F(v, UnitField::Fired), 0);
}

}  // namespace
}  // namespace game
