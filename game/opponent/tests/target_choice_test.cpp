// The target search of a computer unit: the odds of attacking from a hex, the best
// target within its move and the hex to attack it from, and the attack from where it
// stands.

#include <gtest/gtest.h>

#include <vector>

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

TEST_F(TargetChoice, OddsAgainstHandWorkedExchanges) {
  // The attacker: infantry of strength 10, every attack and defence 5, initiative 5,
  // weapon range 1, weighed on (4, 4). Enemy infantry beside it fire back with equal
  // initiative (both fire at once). A shot difference of d gives the firer n / 20 x
  // (d + 8) hits and n / 20 x (d + 2) suppressions; the attacker's loss is its hits
  // rounded (halves to even), the defender's the whole part of what it loses. The
  // exchange value of infantry rates each point at (soft + hard attack + 3 x range) /
  // strength = 13 / strength: 13 / 10 for the attacker.
  struct Enemy {
    int col, row, strength, defence, feature;
  };
  struct Case {
    const char* name;
    std::vector<Enemy> enemies;
    int newsKind;
    int expected;  // index of the chosen enemy, -1 none
    double value;
    int ownLoss, enemyLoss;
  };
  const Case cases[] = {
      // 10 shots at difference 0: 4 hits; 2 shots back: 0.8 hits, so 1 point.
      // 1 x 1.3 - 2 x 13 / 2.
      {"a weak enemy", {{5, 4, 2, 5, 0}}, 0, 0, 1.3 - 13.0, 1, 2},
      // 5 shots back: 2 hits. 2 x 1.3 - 4 x 13 / 5.
      {"a half-strength enemy", {{5, 4, 5, 5, 0}}, 0, 0, 2.6 - 10.4, 2, 4},
      // 8 shots back: 3.2 hits, 3 points. 3 x 1.3 - 4 x 13 / 8.
      {"an enemy of strength 8", {{5, 4, 8, 5, 0}}, 0, 0, 3.9 - 6.5, 3, 4},
      // Defence 9: difference -4, 2 hits; 10 shots back, 4 hits. 4 x 1.3 - 2 x 1.3 =
      // 2.6: above 0, and above the executor's bound 2 as well.
      {"a well-defended enemy", {{5, 4, 10, 9, 0}}, 0, -1, 0.0, 0, 0},
      {"a well-defended enemy, weighed by the executor", {{5, 4, 10, 9, 0}}, 5, -1, 2.0, 0, 0},
      // Defence 7: difference -2, 3 hits against 4: 4 x 1.3 - 3 x 1.3 = 1.3, taken
      // only under the executor's bound of 2.
      {"a fair fight", {{5, 4, 10, 7, 0}}, 0, -1, 0.0, 0, 0},
      {"a fair fight, weighed by the executor", {{5, 4, 10, 7, 0}}, 5, 0, 1.3, 4, 3},
      // Two equal weak enemies: the ring walk ends with the hex north of the centre,
      // which wins the tie unless the earlier one stands on a higher feature.
      {"a tie goes to the later hex", {{4, 5, 2, 5, 0}, {4, 3, 2, 5, 0}}, 0, 1, 1.3 - 13.0, 1, 2},
      {"a tie keeps the higher feature",
       {{4, 5, 2, 5, 1}, {4, 3, 2, 5, 0}},
       0,
       0,
       1.3 - 13.0,
       1,
       2},
  };
  for (const Case& k : cases) {
    SetUp();
    const int u = Ground(1, kClassInfantry, 2, 2);
    std::vector<int> enemies;
    for (const Enemy& e : k.enemies) {
      const int v = Ground(2, kClassInfantry, e.col, e.row, e.strength);
      F(v, UnitField::GroundDefence) = static_cast<int16_t>(e.defence);
      HexOwner(e.col, e.row, 1) = static_cast<uint8_t>(e.feature);
      enemies.push_back(v);
    }
    NewsKind = static_cast<int16_t>(k.newsKind);
    CurUnit = static_cast<int16_t>(u);
    int16_t target = 77, own = 55, enemy = 66, col = 4, row = 4;
    double value = 99;
    AIAttackOdds(target, value, own, enemy, col, row);
    EXPECT_EQ(target, k.expected < 0 ? 0 : enemies[k.expected]) << k.name;
    EXPECT_NEAR(value, k.value, 1e-5) << k.name;
    if (k.expected >= 0) {
      EXPECT_EQ(own, k.ownLoss) << k.name;
      EXPECT_EQ(enemy, k.enemyLoss) << k.name;
    }
    EXPECT_TRUE(At(u, 2, 2)) << k.name;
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

TEST_F(TargetChoice, AfterItsAttackALevelBomberBombsTheEnemyHexBelowIt) {
  // A level bomber that has moved and not fired, with nothing to attack, over a hex of
  // nation 2 (at war with it) and no air defence or fighters about: its expected loss
  // is 0, so it bombs, whether or not the hex holds an objective.
  struct Case {
    const char* name;
    int owner, feature;
    int unitNation;  // a unit on the hex, 0 none
    bool bombs;
  };
  const Case cases[] = {
      {"an enemy hex without objective (interdiction)", 2, 0, 0, true},
      {"an enemy objective", 2, 1, 0, true},
      {"an own hex", 1, 0, 0, false},
      {"an enemy hex held by a neutral unit", 2, 0, 3, false},
  };
  for (const Case& k : cases) {
    SetUp();
    OpenFreshBombFile();
    const int bomber = Air(1, kClassLevelBomber, 4, 4);
    F(bomber, UnitField::BombLoad) = 4;
    F(bomber, UnitField::Moved) = kMovedThisTurn;
    HexOwner(4, 4, 0) = static_cast<uint8_t>(k.owner);
    HexOwner(4, 4, 1) = static_cast<uint8_t>(k.feature);
    if (k.unitNation != 0) Ground(k.unitNation, kClassInfantry, 4, 4);
    CurUnit = static_cast<int16_t>(bomber);
    AITargetUnit = 0;
    AIAttackTarget();
    EXPECT_EQ(AITargetUnit, 0) << k.name;
    EXPECT_EQ(F(bomber, UnitField::Fired), k.bombs ? 1 : 0) << k.name;
    EXPECT_EQ(F(bomber, UnitField::Ammo), k.bombs ? 9 : 10) << k.name;
    EXPECT_EQ(F(bomber, UnitField::Strength), 10) << k.name;
  }
}

}  // namespace
}  // namespace game
