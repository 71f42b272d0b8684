// The Strategic Bombing Phase: the level bombers' choice of target and the raid made
// through the same strategic bombing as a person's bomber.

#include <gtest/gtest.h>

#include "game/opponent/tests/air_naval_fixture.h"
#include "game/view/map_view.h"
#include "game/world/work_files.h"

namespace game {
namespace {

using testing::AirNavalTest;
using testing::StacksAreSound;

class StrategicBombingRaid : public AirNavalTest {
 protected:
  void SetUp() override {
    AirNavalTest::SetUp();
    OpenFreshBombFile();
    Airfield(1, 5, 1);
    // An enemy airfield (feature 1) farther than an enemy primary port.
    Objective(6, 5, 2, 1);
    HexLayers(6, 5, 0) = kTerrainAirfield;
    Objective(4, 5, 2, 2);
    HexLayers(4, 5, 0) = kTerrainPort;
    bomber_ = Aircraft(1, kClassLevelBomber, 1, 5);
    F(bomber_, UnitField::BombLoad) = 4;
  }
  int Damage(int c, int r) {
    ReadBombDamage(c, r);
    return BombDamage;
  }
  int bomber_ = 0;

  // Runs the phase with the enemy's fighter count and the port's bomb damage; the
  // bomber should raid the hex in column expectedCol of row 5 (-1: no raid).
  void Raid(int enemyFighters, int portDamage, int expectedCol) {
    AIClassTotals2(kClassFighter) = enemyFighters;
    WriteBombDamage(4, 5, portDamage);
    StrategicBombingPhase();
    EXPECT_EQ(PhaseCaption(), "Strategic Bombing Phase");
    EXPECT_EQ(AIPhaseCode, 0);
    if (expectedCol < 0) {
      EXPECT_EQ(F(bomber_, UnitField::Col), 1);
      EXPECT_EQ(F(bomber_, UnitField::Fired), 0);
      return;
    }
    EXPECT_EQ(F(bomber_, UnitField::Col), expectedCol) << At(bomber_);
    EXPECT_EQ(F(bomber_, UnitField::Fired), 1) << "the bombs fell";
    EXPECT_GT(Damage(expectedCol, 5), expectedCol == 4 ? portDamage : 0);
    EXPECT_TRUE(StacksAreSound());
  }
};

TEST_F(StrategicBombingRaid, AirfieldsComeFirstWhenTheEnemyHasFighters) {
  Raid(1, 0, 6);
}
TEST_F(StrategicBombingRaid, WithoutEnemyFightersThePrimaryPortIsBombed) {
  Raid(0, 0, 4);
}
TEST_F(StrategicBombingRaid, ABombedOutPortIsNotChosen) {
  Raid(0, 200, -1);
}

TEST_F(StrategicBombingRaid, TheChoiceDoesNotDependOnTheUnitTheCallerLeftCurrent) {
  const int bystander = Unit(1, kClassInfantry, 9, 9);
  CurUnit = static_cast<int16_t>(bystander);
  StrategicBombingPhase();
  EXPECT_EQ(F(bomber_, UnitField::Col), 4) << At(bomber_);
  EXPECT_EQ(F(bomber_, UnitField::Fired), 1);
}

TEST_F(StrategicBombingRaid, ObjectivesTheEnemyReachesAndNewBombersAreLeftAlone) {
  // An enemy gun on the port covers it; the airfield gets a primary feature.
  const int gun = Unit(2, kClassArtillery, 4, 5);
  F(gun, UnitField::WeaponRange) = 1;
  F(gun, UnitField::Fuel) = 0;
  HexOwner(6, 5, 1) = 2;
  const int fresh = Aircraft(1, kClassLevelBomber, 1, 5);
  F(fresh, UnitField::EntryTurn) = TurnNumber;
  StrategicBombingPhase();
  EXPECT_EQ(F(bomber_, UnitField::Col), 6) << At(bomber_);
  EXPECT_EQ(F(fresh, UnitField::Col), 1) << "a bomber that entered this turn does not fly";
  EXPECT_EQ(F(fresh, UnitField::Moved), 0);
}

}  // namespace
}  // namespace game
