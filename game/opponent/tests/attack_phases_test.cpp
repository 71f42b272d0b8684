// The attack phases over small situations: who is dismounted, which marks and options
// the Attack Phase leaves behind, that destroyed units take no part in the second attack
// phase, and that the attack with support always hands CurUnit back.

#include <gtest/gtest.h>

#include "game/opponent/tests/ground_phases_fixture.h"
#include "game/view/map_view.h"

namespace game::testing {
namespace {

class AttackPhases : public GroundPhasesTest {};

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
