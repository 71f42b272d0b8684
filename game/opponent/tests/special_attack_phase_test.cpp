// The Special Attack Phase: the level bomber's strike on the most valuable spotted
// enemy (even one it cannot weaken), the targets it never chooses, veteran enemy
// aircraft intercepted, and the hold marks released at the end.

#include <gtest/gtest.h>

#include "game/opponent/tests/air_naval_fixture.h"
#include "game/view/map_view.h"

namespace game {
namespace {

using testing::AirNavalTest;
using testing::StacksAreSound;

class SpecialAttack : public AirNavalTest {
 protected:
  void SetUp() override {
    AirNavalTest::SetUp();
    Airfield(1, 5, 1);
    // Ground units cannot attack air transports here, so only aircraft threaten a
    // bomber's target hex.
    for (int c = 0; c <= ClassMax; ++c)
      if (c != kClassFighter) ClassAttackTable(c, kClassAirTransport) = 255;
    bomber_ = Aircraft(1, kClassLevelBomber, 1, 5);
    F(bomber_, UnitField::BombLoad) = 4;
  }
  // A spotted enemy infantry unit seen by the side, with its soft attack as its worth.
  int Enemy(int col, int row, int softAttack, int maxStrength = 10) {
    const int e = Unit(2, kClassInfantry, col, row);
    F(e, UnitField::SoftAttack) = static_cast<int16_t>(softAttack);
    F(e, UnitField::MaxStrength) = static_cast<int16_t>(maxStrength);
    F(e, UnitField::Spotted) = 1;
    F(e, UnitField::Fuel) = 0;
    SpotMap(1, col, row) = 1;
    return e;
  }
  int bomber_ = 0;
};

TEST_F(SpecialAttack, TheLevelBomberStrikesTheMostValuableSpottedEnemy) {
  const int minor = Enemy(4, 3, 1);
  const int major = Enemy(4, 7, 12);
  AIPhaseCode = 5;
  SpecialAttackPhase();
  EXPECT_EQ(F(bomber_, UnitField::Col), F(major, UnitField::Col)) << At(bomber_);
  EXPECT_EQ(F(bomber_, UnitField::Row), F(major, UnitField::Row)) << At(bomber_);
  EXPECT_NE(F(bomber_, UnitField::Fired), 0);
  EXPECT_EQ(F(minor, UnitField::Strength), 10);
  EXPECT_EQ(PhaseCaption(), "-");
  EXPECT_EQ(AIPhaseCode, 5) << "the phase code is put back";
  EXPECT_TRUE(StacksAreSound());
}

// The most valuable enemy has spent its ammunition, so the level bomber is not sent
// first; the side's best attacker against it is then the same bomber, a small one (2
// points) whose estimate takes nothing off the target. Any other attacker would be
// dropped for that, but a level bomber still flies the strike.
TEST_F(SpecialAttack, ALevelBomberThatTakesNothingStillStrikes) {
  const int target = Enemy(4, 7, 12);
  F(target, UnitField::Ammo) = 0;
  F(bomber_, UnitField::Strength) = 2;
  F(bomber_, UnitField::MaxStrength) = 2;
  int16_t attacker = 0, col = -1, row = -1, ownLoss = -1, enemyLoss = -1;
  FindBestAttacker(target, attacker, col, row, ownLoss, enemyLoss);
  ASSERT_EQ(attacker, bomber_);
  ASSERT_EQ(enemyLoss, 0);
  F(target, UnitField::OpponentMark) = 0;

  SpecialAttackPhase();

  EXPECT_EQ(F(bomber_, UnitField::Col), 4) << At(bomber_);
  EXPECT_EQ(F(bomber_, UnitField::Row), 7) << At(bomber_);
  EXPECT_NE(F(bomber_, UnitField::Fired), 0);
  EXPECT_TRUE(StacksAreSound());
}

TEST_F(SpecialAttack, SmallUnitsAreNeverChosen) {
  Enemy(4, 7, 12, 9);
  SpecialAttackPhase();
  EXPECT_EQ(F(bomber_, UnitField::Col), 1);
  EXPECT_EQ(F(bomber_, UnitField::Moved), 0);
}

TEST_F(SpecialAttack, GuardsOfArtilleryAreHeldOnlyDuringThePhase) {
  const int gun = Unit(1, kClassArtillery, 6, 2);
  const int guard = Unit(1, kClassInfantry, 6, 3);
  SpecialAttackPhase();
  EXPECT_EQ(F(gun, UnitField::Moved), 0);
  EXPECT_EQ(F(guard, UnitField::Moved), 0);
}

TEST_F(SpecialAttack, VeteranEnemyAircraftThatHaveFiredAreIntercepted) {
  for (const bool fired : {false, true}) {
    SCOPED_TRACE(fired ? "ammunition spent" : "full ammunition");
    const int veteran = Aircraft(2, kClassLevelBomber, 4, 5, 2);
    F(veteran, UnitField::Experience) = 400;
    F(veteran, UnitField::Ammo) = static_cast<int16_t>(fired ? 9 : 10);
    const int fighter = Aircraft(1, kClassFighter, 1, 5);
    SpecialAttackPhase();
    if (fired)
      EXPECT_LT(F(veteran, UnitField::Strength), 2);
    else
      EXPECT_EQ(F(fighter, UnitField::Col), 1) << "not intercepted here";
    for (const int u : {veteran, fighter}) {
      if (F(u, UnitField::Strength) > 0) RemoveUnitFromHex(u);
      F(u, UnitField::Strength) = 0;
    }
  }
}

}  // namespace
}  // namespace game
