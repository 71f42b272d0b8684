// The advance and the grabbing of objectives over small situations.

#include <gtest/gtest.h>

#include "game/opponent/tests/ground_phases_fixture.h"
#include "game/view/map_view.h"

namespace game::testing {
namespace {

class AdvancePhases : public GroundPhasesTest {
 protected:
  // An empty road hex of the enemy nation 3.
  static void EnemyRoadHex(Hex h) {
    SetOwner(h, 3);
    HexLayers(h.first, h.second, 1) = 1;
  }
};

TEST_F(AdvancePhases, GrabTakesTheEmptyEnemyRoadHexWithinReach) {
  const int u = PutUnit(1, kClassInfantry, kCentre);
  const Hex grab = Step(kCentre, kN, 2);
  EnemyRoadHex(grab);
  const int artillery = PutUnit(1, kClassArtillery, Step(kCentre, kS, 3));
  BuildSpottedZOC();

  GrabObjectives();

  EXPECT_EQ(At(u), grab);
  EXPECT_EQ(Fld(u, UnitField::Moved), kMovedThisTurn);
  EXPECT_EQ(At(artillery), Step(kCentre, kS, 3)) << "artillery takes no part";
  for (int k = 1; k <= UnitCount; ++k)
    EXPECT_NE(Fld(k, UnitField::Moved), kMovedCannotMove) << "unit " << k;
  EXPECT_EQ(AIPhaseCode, 0);
  EXPECT_EQ(PhaseCaption(), "-");
  EXPECT_EQ(StackProblems(), "");
}

TEST_F(AdvancePhases, GrabClearsTheHoldMarksOfEveryNation) {
  const int other = PutUnit(2, kClassInfantry, Step(kCentre, kS, 2));
  Fld(other, UnitField::Moved) = kMovedCannotMove;
  const int lone = PutUnit(1, kClassInfantry, kCentre);  // no grab hex anywhere
  Fld(lone, UnitField::MoveRate) = 1;
  GrabObjectives();
  EXPECT_EQ(Fld(other, UnitField::Moved), kNotMoved);
  EXPECT_NE(Fld(lone, UnitField::Moved), kMovedCannotMove);
}

// A unit withdrawn by its first retreat finds nothing to propose on a second one (it
// stands at the far end of a dead-end road): it keeps its moved mark through the second
// retreat and through the grab, whose release of the held units (every mark 7 back to 0)
// would otherwise leave it free to move again this turn.
TEST_F(AdvancePhases, AUnitThatRanAwayKeepsItsMoveThroughASecondRetreatAndTheGrab) {
  World({"zzzzzzzzz", "zzzzzzzzz", "zzzzzzzzz", "zzzzzzzzz", "z........", "zzzzzzzzz", "zzzzzzzzz",
         "zzzzzzzzz", "zzzzzzzzz"});
  PutUnit(3, kClassInfantry, {1, 4});
  const int u = PutUnit(1, kClassInfantry, {4, 4});
  Fld(u, UnitField::Ammo) = 0;  // no parting shot
  BuildSpottedZOC();

  CurUnit = static_cast<int16_t>(u);
  RunAway();
  ASSERT_EQ(At(u), Hex(8, 4)) << "the first retreat takes the road's far end, 4 hexes on";
  ASSERT_EQ(Fld(u, UnitField::Moved), kMovedThisTurn);
  CurUnit = static_cast<int16_t>(u);
  RunAway();
  EXPECT_EQ(At(u), Hex(8, 4));
  EXPECT_EQ(Fld(u, UnitField::Moved), kMovedThisTurn) << "nothing farther: the moved mark stays";
  GrabObjectives();
  EXPECT_EQ(At(u), Hex(8, 4));
  EXPECT_EQ(Fld(u, UnitField::Moved), kMovedThisTurn);
  EXPECT_EQ(StackProblems(), "");
}

TEST_F(AdvancePhases, AdvanceNeedsAnOwnObjectiveAndLeavesObjectiveHexesHeld) {
  const int u = PutUnit(1, kClassInfantry, kCentre);
  PutUnit(3, kClassInfantry, Step(kCentre, kN, 4));
  MoveCostMap(0, 0) = 7;
  AIAdvanceUnits();
  EXPECT_EQ(MoveCostMap(0, 0), 7) << "no own objective: nothing happens";
  EXPECT_EQ(At(u), kCentre);

  AddObjective(kCentre, 1, 1);  // the unit now stands on an objective
  AIAdvanceUnits();
  EXPECT_EQ(At(u), kCentre);
  EXPECT_EQ(Fld(u, UnitField::Moved), kNotMoved);
  EXPECT_EQ(StackProblems(), "");
}

}  // namespace
}  // namespace game::testing
