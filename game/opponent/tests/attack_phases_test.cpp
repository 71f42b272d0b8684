// The attack phases over small situations: who is dismounted, which marks and options
// the Attack Phase leaves behind, the enemy battery covering a target attacked first,
// that destroyed units take no part in the second attack phase, and the attack with
// support: the better attacker strikes first, and CurUnit is always handed back.

#include <gtest/gtest.h>

#include "game/opponent/tests/ground_phases_fixture.h"
#include "game/view/map_view.h"

namespace game::testing {
namespace {

class AttackPhases : public GroundPhasesTest {
 protected:
  void SetUp() override {
    GroundPhasesTest::SetUp();
    // Infantry and artillery may attack each other from the next hex (artillery from
    // its weapon range).
    for (int a : {kClassInfantry, kClassArtillery})
      for (int b : {kClassInfantry, kClassArtillery}) ClassAttackTable(a, b) = 1;
    Prestige(1) = 100;
    StrategicAI(1) = 1;
    AITurnRunning = -1;
    // The whole map is in sight.
    for (int c = 0; c <= MapMaxCol; ++c)
      for (int r = 0; r <= MapMaxRow; ++r) SpotMap(1, c, r) = SpotMap(0, c, r) = 1;
  }
  void TearDown() override {
    AITurnRunning = 0;
    GroundPhasesTest::TearDown();
  }
  // A unit with its attack and defence values.
  static int Fighting(int nation, int cls, Hex h, int attack, int defence, int range = 0) {
    const int u = PutUnit(nation, cls, h);
    Fld(u, UnitField::SoftAttack) = static_cast<int16_t>(attack);
    Fld(u, UnitField::HardAttack) = static_cast<int16_t>(attack);
    Fld(u, UnitField::GroundDefence) = static_cast<int16_t>(defence);
    Fld(u, UnitField::CloseDefence) = static_cast<int16_t>(defence);
    Fld(u, UnitField::WeaponRange) = static_cast<int16_t>(range);
    Fld(u, UnitField::MaxAmmo) = 10;
    Fld(u, UnitField::Spotted) = 1;
    SpotMap(0, h.first, h.second) = 1;
    SpotMap(1, h.first, h.second) = 1;
    return u;
  }
};

TEST_F(AttackPhases, DismountsTheNationsArrivedUnitsAndCleansUp) {
  const int own = PutUnit(1, kClassInfantry, kCentre);
  const int ally = PutUnit(2, kClassInfantry, Step(kCentre, kN));
  const int moved = PutUnit(1, kClassInfantry, Step(kCentre, kS));
  const int arriving = PutUnit(1, kClassTank, Step(kCentre, kSE));
  for (int u : {own, ally, moved, arriving}) Fld(u, UnitField::Mounted) = 1;
  Fld(moved, UnitField::Moved) = kMovedThisTurn;
  Fld(arriving, UnitField::EntryTurn) =
      static_cast<int16_t>(TurnNumber);  // arrives now: still dismounted
  Fld(own, UnitField::OpponentMark) = 1;
  Fld(ally, UnitField::OpponentMark) = 99;
  Fld(moved, UnitField::OpponentMark) = 5;
  CombatSystem = 2;
  AirLayerOn = 0;

  AttackPhase();

  EXPECT_EQ(Fld(own, UnitField::Mounted), 0);
  EXPECT_EQ(Fld(arriving, UnitField::Mounted), 0);
  EXPECT_EQ(Fld(ally, UnitField::Mounted), 1) << "another nation's unit";
  EXPECT_EQ(Fld(moved, UnitField::Mounted), 1) << "a unit that has moved";
  EXPECT_EQ(Fld(own, UnitField::OpponentMark), 0);
  EXPECT_EQ(Fld(ally, UnitField::OpponentMark), 0);
  EXPECT_EQ(Fld(moved, UnitField::OpponentMark), 5) << "only the marks 1 and 99 are cleared";
  EXPECT_EQ(CombatSystem, 2);
  EXPECT_EQ(AIPhaseCode, 0);
  EXPECT_EQ(AirLayerOn, 0);
  EXPECT_EQ(PhaseCaption(), "-");
  EXPECT_EQ(StackProblems(), "");
}

// An infantry unit sets out against an enemy infantry unit that a weak enemy battery
// next to it covers with support fire (the battery's fire on the attack hex would also
// keep the infantry from moving there). Before the infantry attacks, the battery is
// attacked by the side's best attacker against it: a gun that arrived this turn (so that
// it takes no turn of its own in the phase) with the battery within its range. With the
// battery hit, the infantry closes in and attacks its target.
TEST_F(AttackPhases, TheBatteryCoveringTheTargetIsAttackedFirst) {
  const Hex target = Step(kCentre, kN, 2);
  const int u = Fighting(1, kClassInfantry, kCentre, 12, 8);
  const int t = Fighting(3, kClassInfantry, target, 4, 4);
  const int battery = Fighting(3, kClassArtillery, Step(target, kN), 6, 2, 2);
  Fld(battery, UnitField::Strength) = 3;
  const int gun = Fighting(1, kClassArtillery, Step(kCentre, kNE), 40, 2, 4);
  Fld(gun, UnitField::EntryTurn) = static_cast<int16_t>(TurnNumber);
  ClassAttackTable(kClassInfantry, kClassArtillery) = 255;  // the infantry cannot reach the battery
  ASSERT_LE(HexDistance(At(gun).first, At(gun).second, At(battery).first, At(battery).second), 4);

  AttackPhase();

  EXPECT_NE(Fld(gun, UnitField::Fired), kNotFired) << "the gun fired on the battery";
  EXPECT_LT(Fld(battery, UnitField::Strength), 3) << "the battery was hit";
  EXPECT_NE(Fld(u, UnitField::Fired), kNotFired) << "the infantry attacked";
  EXPECT_EQ(HexDistance(At(u).first, At(u).second, target.first, target.second), 1);
  EXPECT_LT(Fld(t, UnitField::Strength), 10);
  EXPECT_EQ(StackProblems(), "");
}

// An infantry unit is to attack an enemy unit that a gun of the side can strike from
// where it stands at less cost: the gun fires first, then the infantry closes in and
// attacks what is left.
TEST_F(AttackPhases, AttackWithSupportLetsTheBetterAttackerStrikeFirst) {
  const Hex target = Step(kCentre, kN, 2);
  const int u = Fighting(1, kClassInfantry, kCentre, 8, 6);
  const int t = Fighting(3, kClassInfantry, target, 4, 4);
  const int gun = Fighting(1, kClassArtillery, Step(kCentre, kSE), 30, 2, 4);
  CurUnit = static_cast<int16_t>(u);

  AIAttackWithSupport();

  EXPECT_EQ(CurUnit, u);
  EXPECT_NE(Fld(gun, UnitField::Fired), kNotFired) << "the gun struck first";
  EXPECT_EQ(At(gun), Step(kCentre, kSE)) << "from where it stands";
  EXPECT_LT(Fld(t, UnitField::Strength), 10);
  EXPECT_NE(Fld(u, UnitField::Fired), kNotFired) << "then the infantry attacked";
  EXPECT_EQ(StackProblems(), "");
}

TEST_F(AttackPhases, SecondPhaseLeavesDestroyedAndIneligibleUnitsAlone) {
  const int dead = PutUnit(1, kClassInfantry, kCentre);
  Fld(dead, UnitField::Strength) = 0;
  const int fired = PutUnit(1, kClassInfantry, Step(kCentre, kN));
  Fld(fired, UnitField::Fired) = kFiredThisTurn;
  const int fresh = PutUnit(1, kClassInfantry, Step(kCentre, kS));
  Fld(fresh, UnitField::EntryTurn) = static_cast<int16_t>(TurnNumber);
  const int foreign = PutUnit(3, kClassInfantry, Step(kCentre, kSE, 2));
  (void)foreign;
  CurUnit = 0;

  AttackPhase2();

  EXPECT_EQ(CurUnit, 0) << "no unit was handed to its path";
  EXPECT_EQ(AIPhaseCode, 2) << "the second attack phase leaves its code";
  EXPECT_EQ(PhaseCaption(), "-");

  const int fit = PutUnit(1, kClassInfantry, Step(kCentre, kNW));
  AttackPhase2();
  EXPECT_EQ(CurUnit, fit);
}

TEST_F(AttackPhases, AttackWithSupportHandsCurUnitBackWithoutATarget) {
  const int u = PutUnit(1, kClassInfantry, kCentre);
  const Hex start = At(u);
  CurUnit = static_cast<int16_t>(u);
  AIAttackWithSupport();
  EXPECT_EQ(CurUnit, u);
  EXPECT_EQ(At(u), start);
  EXPECT_EQ(Fld(u, UnitField::Fired), kNotFired);

  CurUnit = 0;  // the scratch row is never taken for a unit
  AIAttackWithSupport();
  EXPECT_EQ(CurUnit, 0);
}

}  // namespace
}  // namespace game::testing
