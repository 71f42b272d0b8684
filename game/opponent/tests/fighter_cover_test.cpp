// Fighter cover and escorts, and the best attacker for an enemy unit.

#include <gtest/gtest.h>

#include "game/opponent/tests/decision_fixture.h"
#include "game/world/threat_tests.h"

namespace game {
namespace {

using testing::DecisionTest;

class FighterCover : public DecisionTest {};

TEST_F(FighterCover, AnInterceptorThreatensAStrikeUntilAnEscortIsFound) {
  const int bomber = Air(1, kClassTacticalBomber, 2, 2);
  F(bomber, UnitField::BombLoad) = 5;
  F(bomber, UnitField::AirDefence) = 0;
  const int interceptor = Air(2, kClassFighter, 8, 8);
  F(interceptor, UnitField::AirAttack) = 20;
  int16_t threat = 0, escort = 0;
  // No enemy airfield on the map: the interceptor's way home counts nothing.
  AIAirStrikeFromHex(bomber, 5, 5, threat, escort);
  EXPECT_GT(threat, 0);
  EXPECT_EQ(escort, 0);

  // A fit fighter of a computer nation on the bomber's side becomes the escort.
  OwnAirfield();
  const int fighter = Air(1, kClassFighter, 1, 1);
  AIAirStrikeFromHex(bomber, 5, 5, threat, escort);
  EXPECT_EQ(threat, 0);
  EXPECT_EQ(escort, fighter);

  // An interceptor without fuel to get there and home is no threat.
  F(fighter, UnitField::Strength) = 5;  // too weak to escort
  F(interceptor, UnitField::Fuel) = 3;
  AIAirStrikeFromHex(bomber, 5, 5, threat, escort);
  EXPECT_EQ(threat, 0);
  EXPECT_EQ(escort, 0);
}

TEST_F(FighterCover, CoverIsSentOnlyAgainstAnEnemyThatFlies) {
  const int u = Ground(1, kClassInfantry, 4, 4);
  const int aa = Ground(1, kClassAirDefense, 5, 4);
  OwnAirfield();
  const int fighter = Air(1, kClassFighter, 1, 1);
  CurUnit = static_cast<int16_t>(u);
  int16_t airDefence = 0, cover = 0;
  AISendFighterCover(4, 4, airDefence, cover);
  EXPECT_EQ(airDefence, 1);
  EXPECT_EQ(cover, 1);
  EXPECT_TRUE(At(fighter, 1, 1));

  AIClassTotals2(kClassLevelBomber) = 2;
  ClassPermission(1, kClassFighter) = 1;
  airDefence = cover = 0;
  AISendFighterCover(4, 4, airDefence, cover);
  EXPECT_EQ(airDefence, aa);
  EXPECT_EQ(cover, fighter);
  EXPECT_TRUE(At(fighter, 4, 4));
  EXPECT_EQ(CurUnit, u);

  // A nation that may not have fighters reports cover and sends nothing.
  ClassPermission(1, kClassFighter) = 0;
  cover = 0;
  AISendFighterCover(4, 4, airDefence, cover);
  EXPECT_EQ(cover, 1);
}

TEST_F(FighterCover, TheEscortFliesBesideAnUncoveredBomberOfItsSide) {
  OwnAirfield();
  const int fighter = Air(1, kClassFighter, 1, 1);
  // An enemy bomber and a destroyed one of the side come first in the table; the
  // fighter escorts neither.
  const int enemyBomber = Air(2, kClassTacticalBomber, 3, 3);
  F(enemyBomber, UnitField::Moved) = kMovedThisTurn;
  const int lost = Air(1, kClassTacticalBomber, 2, 5);
  F(lost, UnitField::Moved) = kMovedThisTurn;
  RemoveUnitFromHex(lost);
  F(lost, UnitField::Strength) = 0;
  F(lost, UnitField::MapPresence) = kCarried;
  const int bomber = Air(1, kClassLevelBomber, 6, 6);
  F(bomber, UnitField::Moved) = kMovedThisTurn;
  // Not a fighter: nothing.
  CurUnit = static_cast<int16_t>(bomber);
  AIEscortMove(0, 0);
  EXPECT_TRUE(At(bomber, 6, 6));

  CurUnit = static_cast<int16_t>(fighter);
  AIEscortMove(0, 0);
  EXPECT_LE(Dist(fighter, bomber), 1) << "beside or over its own bomber";
  EXPECT_GT(F(fighter, UnitField::Moved), 0);
  EXPECT_TRUE(testing::StacksAreSound());
}

TEST_F(FighterCover, BestAttackHexAroundKeepsTheHexWithoutAnything) {
  const int u = Ground(1, kClassInfantry, 1, 1);
  CurUnit = static_cast<int16_t>(u);
  int16_t col = 5, row = 5, aux = 0;
  BestAttackHexAround(col, row, aux);
  EXPECT_EQ(col, 5);
  EXPECT_EQ(row, 5);

  const int e = Ground(2, kClassInfantry, 6, 5, 2);
  BestAttackHexAround(col, row, aux);
  EXPECT_EQ(HexDistance(col, row, 6, 5), 1) << "a neighbour of (5, 5) beside the enemy";
  EXPECT_EQ(AITargetUnit, e);
}

class BestAttacker : public DecisionTest {};

TEST_F(BestAttacker, TheSidesFitComputerUnitThatReachesTheTarget) {
  struct Case {
    const char* name;
    int strength, maxStrength;
    int nationAI;
    int phase;
    int cls;
    bool chosen;
  };
  const Case cases[] = {
      {"fit infantry", 10, 10, 1, 0, kClassInfantry, true},
      {"damaged infantry", 9, 10, 1, 0, kClassInfantry, false},
      {"a person's unit", 10, 10, 0, 0, kClassInfantry, false},
      {"artillery in range", 10, 10, 1, 0, kClassArtillery, true},
  };
  for (const Case& k : cases) {
    SetUp();
    const int target = Ground(2, kClassInfantry, 5, 4, 3);
    const int a = Ground(1, k.cls, 3, 4);
    F(a, UnitField::Strength) = static_cast<int16_t>(k.strength);
    F(a, UnitField::MaxStrength) = static_cast<int16_t>(k.maxStrength);
    F(a, UnitField::WeaponRange) = static_cast<int16_t>(k.cls == kClassArtillery ? 3 : 1);
    NationAI(1) = static_cast<int16_t>(k.nationAI);
    AIPhaseCode = static_cast<int16_t>(k.phase);
    CurUnit = 0;
    int16_t attacker = 0, col = -7, row = -7, own = 5, enemy = 5;
    FindBestAttacker(target, attacker, col, row, own, enemy);
    EXPECT_EQ(attacker, k.chosen ? a : 0) << k.name;
    EXPECT_EQ(CurUnit, 0) << k.name;
    EXPECT_EQ(F(target, UnitField::OpponentMark), k.chosen ? 0 : 1) << k.name;
    if (!k.chosen) {
      EXPECT_EQ(col, -7) << "no hex written without a choice: " << k.name;
      continue;
    }
    if (k.cls == kClassArtillery)
      EXPECT_TRUE(col == 3 && row == 4) << "indirect fire from where it stands";
    else
      EXPECT_EQ(HexDistance(col, row, 5, 4), 1) << k.name;
    EXPECT_GT(enemy, 0) << k.name;
  }
}

TEST_F(BestAttacker, NoLevelBomberWhileAircraftReturn) {
  const int target = Ground(2, kClassInfantry, 5, 4, 3);
  const int bomber = Air(1, kClassLevelBomber, 4, 4);
  F(bomber, UnitField::BombLoad) = 5;
  AIPhaseCode = 13;
  int16_t attacker = 0, col = 0, row = 0, own = 0, enemy = 0;
  FindBestAttacker(target, attacker, col, row, own, enemy);
  EXPECT_EQ(attacker, 0);
  EXPECT_EQ(F(target, UnitField::OpponentMark), 1);
}

TEST_F(BestAttacker, ABomberAsksForAnEscortOnlyWhenHalfItsStrengthIsWithinTheInterception) {
  // Enemy fighters can reach the target (interception 1): a bomber looks for an escort
  // when half its strength, a real number, is at most 1. Strength 3 gives 1.5: none.
  struct Case {
    int strength;
    bool escorted;
  };
  const Case cases[] = {{2, true}, {3, false}, {4, false}};
  for (const Case& k : cases) {
    SetUp();
    OwnAirfield();
    const int target = Ground(2, kClassInfantry, 5, 4, 1);
    const int bomber = Air(1, kClassTacticalBomber, 4, 4, k.strength);
    F(bomber, UnitField::MaxStrength) = static_cast<int16_t>(k.strength);
    F(bomber, UnitField::BombLoad) = 4;
    F(bomber, UnitField::SoftAttack) = 20;
    // A fighter of the side beside the target, without ammunition to attack itself.
    const int escort = Air(1, kClassFighter, 4, 4);
    F(escort, UnitField::Ammo) = 0;
    Air(2, kClassFighter, 9, 9, 1);
    AIClassTotals2(kClassFighter) = 2;
    ASSERT_EQ(TestUnitAtHex(5, 4, bomber, 8), 1) << "the interception";
    int16_t attacker = 0, col = 0, row = 0, own = 0, enemy = 0;
    FindBestAttacker(target, attacker, col, row, own, enemy);
    ASSERT_EQ(attacker, bomber) << "strength " << k.strength;
    EXPECT_EQ(F(escort, UnitField::Moved), k.escorted ? bomber + 1000 : kNotMoved)
        << "strength " << k.strength;
  }
}

}  // namespace
}  // namespace game
