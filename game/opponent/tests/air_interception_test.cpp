// Interception of an enemy air unit by the computer's fighters, and the hex an air
// unit strikes from.

#include <gtest/gtest.h>

#include "game/opponent/tests/air_naval_fixture.h"

namespace game {
namespace {

using testing::AirNavalTest;
using testing::StacksAreSound;

// Small air battles on the fixture's clear map check two steps of the computer's air play. The
// strike is handed an enemy aircraft and picks the fighters to send by itself; the hex search
// works for the unit in CurUnit and answers through three reference arguments, a column, a row and
// a value. Both steps read shared globals, so the cases set CurUnit or AIPhaseCode before the call
// and check afterwards that the phase code is what it was.
class Interception : public AirNavalTest {};

TEST_F(Interception, FightersFlyAndFireWhenTheyCanExpectToDestroyTheTarget) {
  Airfield(2, 5, 1);
  const int bomber = Aircraft(2, kClassLevelBomber, 5, 5, 3);
  const int f1 = Aircraft(1, kClassFighter, 2, 5);
  const int f2 = Aircraft(1, kClassFighter, 2, 5);
  // A code other than 0 is needed here: with 0, putting the code back could not be told from
  // clearing it.
  AIPhaseCode = 8;
  DebugLevel = 13;
  AIAirUnitStrike(bomber);
  EXPECT_EQ(AIPhaseCode, 8) << "the phase code is put back";
  EXPECT_EQ(DebugLevel, 0);
  EXPECT_LT(F(bomber, UnitField::Strength), 3)
      << "the interception went through the attack procedure";
  EXPECT_TRUE(F(f1, UnitField::Fired) > 0 || F(f2, UnitField::Fired) > 0);
  // The fighters start 3 hexes from the bomber, so a distance of at most 1 proves that f1 flew at
  // least two.
  EXPECT_LE(HexDistance(F(f1, UnitField::Col), F(f1, UnitField::Row), 5, 5), 1) << At(f1);
  EXPECT_TRUE(StacksAreSound());
}

TEST_F(Interception, NothingFliesAgainstATargetTheInterceptorsCannotDestroy) {
  Airfield(2, 5, 1);
  const int bomber = Aircraft(2, kClassLevelBomber, 5, 5, 10);
  F(bomber, UnitField::AirDefence) = 15;
  const int weak = Aircraft(1, kClassFighter, 2, 5, 2);
  F(weak, UnitField::AirAttack) = 1;
  AIAirUnitStrike(bomber);
  EXPECT_EQ(F(bomber, UnitField::Strength), 10);
  EXPECT_EQ(F(bomber, UnitField::Ammo), 10) << "the estimate's changes to the target are put back";
  EXPECT_EQ(F(weak, UnitField::Moved), 0);
  EXPECT_EQ(F(weak, UnitField::Col), 2);
}

TEST_F(Interception, UnitsThatMayNotInterceptStayOnTheGround) {
  Airfield(2, 5, 1);
  // Strength 2 keeps the target easy, so the three aircraft stay because of their own state: bombs
  // loaded, no ammunition, already moved.
  const int bomber = Aircraft(2, kClassLevelBomber, 5, 5, 2);
  const int armed = Aircraft(1, kClassTacticalBomber, 2, 5);
  F(armed, UnitField::BombLoad) = 4;
  const int empty = Aircraft(1, kClassFighter, 2, 5);
  F(empty, UnitField::Ammo) = 0;
  const int moved = Aircraft(1, kClassFighter, 2, 5);
  F(moved, UnitField::Moved) = 1;
  AIAirUnitStrike(bomber);
  EXPECT_EQ(F(bomber, UnitField::Strength), 2);
  for (const int u : {armed, empty, moved}) EXPECT_EQ(F(u, UnitField::Col), 2) << At(u);
}

class SortieHex : public AirNavalTest {};

TEST_F(SortieHex, AUnitBesideTheTargetNearItsBaseAndUnengagedStays) {
  Airfield(3, 5, 1);
  const int f = Aircraft(1, kClassFighter, 4, 5);
  CurUnit = static_cast<int16_t>(f);
  // The start values differ from the expected 4, 5 and 0, so the search must write all three.
  int16_t c = 0, r = 0, v = 9;
  AIAirSortieHex(5, 5, c, r, v);
  EXPECT_EQ(c, 4);
  EXPECT_EQ(r, 5);
  EXPECT_EQ(v, 0);
  EXPECT_EQ(AirLayerOn, -1);
}

TEST_F(SortieHex, WithNoBaseNearAndNothingEngagedTheTargetHexItselfIsChosen) {
  Airfield(0, 0, 1);
  const int f = Aircraft(1, kClassFighter, 7, 7);
  F(f, UnitField::Fuel) = 40;
  CurUnit = static_cast<int16_t>(f);
  int16_t c = 0, r = 0, v = 9;
  AIAirSortieHex(5, 5, c, r, v);
  EXPECT_EQ(c, 5);
  EXPECT_EQ(r, 5);
  EXPECT_EQ(v, 0);
}

TEST_F(SortieHex, AnEngagedNeighbourIsAvoidedForOneOutOfEnemyReach) {
  // An enemy fighter with little fuel threatens the hexes near it only.
  Airfield(8, 8, 1);
  const int enemy = Aircraft(2, kClassFighter, 5, 2);
  F(enemy, UnitField::Fuel) = 3;
  const int f = Aircraft(1, kClassFighter, 5, 8);
  CurUnit = static_cast<int16_t>(f);
  int16_t c = 0, r = 0, v = 9;
  AIAirSortieHex(5, 4, c, r, v);
  // The search answers -1 when it finds no hex; stopping here keeps that value out of the distance
  // and map lookups below.
  ASSERT_GE(c, 0);
  EXPECT_EQ(HexDistance(c, r, 5, 4), 1);
  EXPECT_EQ(TestUnitAtHex(c, r, f, 6), 0) << "(" << c << "," << r << ")";
  EXPECT_EQ(AIPhaseCode, 0);
}

TEST_F(SortieHex, DuringAnInterceptionANeighbourIsFoundWhateverTheRange) {
  // No airfield at all: no hex passes the range test, so only the retry under the
  // interception code finds a hex; an ordinary search finds none. The enemy reaches
  // the target and its neighbours but not the fighter's hex.
  const int enemy = Aircraft(2, kClassFighter, 6, 5);
  // The enemy stands on the target hex, 4 hexes from the fighter, so fuel for 3 falls just short
  // of it; the helper's default of 10 would not.
  F(enemy, UnitField::Fuel) = 3;
  const int f = Aircraft(1, kClassFighter, 2, 5);
  CurUnit = static_cast<int16_t>(f);
  for (const int code : {0, 13}) {
    AIPhaseCode = static_cast<int16_t>(code);
    // Hex (0, 0) is neither beside the target nor the -1 answer, so an unwritten result fails
    // under both codes.
    int16_t c = 0, r = 0, v = 0;
    AIAirSortieHex(6, 5, c, r, v);
    EXPECT_EQ(AIPhaseCode, code);
    if (code == 13) {
      EXPECT_EQ(HexDistance(c, r, 6, 5), 1) << "(" << c << "," << r << ")";
    } else {
      EXPECT_EQ(c, -1);
      EXPECT_EQ(r, -1);
    }
  }
}

}  // namespace
}  // namespace game
