// Regrouping: artillery holds beside allies, the marks of one division's closing up
// are cleared, and members close up beside the leader on the side of the enemy.

#include "game/opponent/tests/turn_fixture.h"

namespace game::testing {
namespace {

// Each test places units around kCentre, makes nation 1 of side 1 current, runs one regrouping
// routine, then reads the Moved marks or positions back from UnitData.
class RegroupingTest : public TurnTest {
 protected:
  // Returns the unit so it can wrap PutUnit; passing the same id twice makes a unit its own
  // division leader.
  static int Joined(int unit, int leader) {
    UnitData(unit, UnitField::DivisionLeader) = static_cast<int16_t>(leader);
    return unit;
  }
  static Hex At(int u) { return {UnitData(u, UnitField::Col), UnitData(u, UnitField::Row)}; }
};

TEST_F(RegroupingTest, ArtilleryBesideAnAllyHoldsAndNoUnitIsLeftDoneWithoutGoal) {
  const int gun = PutUnit(1, kClassArtillery, kCentre);
  Joined(gun, gun);
  PutUnit(2, kClassInfantry, Step(kCentre, kN));  // an allied unit beside it
  const int other = PutUnit(3, kClassInfantry, Step(kCentre, kS, 4));
  // This mark sits on a unit of nation 3 while nation 1 is current, so the expected change shows
  // the conversion is not limited to the current nation.
  UnitData(other, UnitField::Moved) = kMovedNoGoal;
  CurNation = 1;
  CurSide = 1;
  AIPosture = 3;
  AIRegroupArtilleryDivs();
  EXPECT_EQ(UnitData(gun, UnitField::Moved), kMovedLeftToPlayer);
  EXPECT_EQ(UnitData(other, UnitField::Moved), kMovedLeftToPlayer);
}

TEST_F(RegroupingTest, OneDivisionsClosingUpClearsEveryHoldMark) {
  const int leader = PutUnit(1, kClassArtillery, kCentre);
  Joined(leader, leader);
  const int outsider = PutUnit(1, kClassInfantry, Step(kCentre, kS, 3));
  const int heldBefore = PutUnit(2, kClassInfantry, Step(kCentre, kSW, 3));
  // Set before the call on another nation's unit, so the clearing must also reach marks the phase
  // did not set itself.
  UnitData(heldBefore, UnitField::Moved) = kMovedCannotMove;
  CurNation = 1;
  CurSide = 1;
  AIPosture = 3;
  CurUnit = static_cast<int16_t>(leader);
  ReGroupDivPhase(static_cast<int16_t>(leader));
  EXPECT_EQ(UnitData(leader, UnitField::Moved), kNotMoved);
  EXPECT_EQ(UnitData(outsider, UnitField::Moved), kNotMoved);
  EXPECT_EQ(UnitData(heldBefore, UnitField::Moved), kNotMoved);
  EXPECT_EQ(At(outsider), Step(kCentre, kS, 3));
  EXPECT_EQ(CurUnit, leader);
  EXPECT_EQ(PhaseCaption(), "Re-Group Div Phase");
}

TEST_F(RegroupingTest, AFarMemberClosesUpOnTheSideOfTheEnemyANearOneStays) {
  const int leader = PutUnit(1, kClassArtillery, kCentre);
  Joined(leader, leader);
  // Air-defence members go straight to their leader (no destination of their own).
  const int far = Joined(PutUnit(1, kClassAirDefense, Step(kCentre, kS, 4), kLeg), leader);
  // The target hex is five hexes away, four to the leader and one beyond, so a rate of 8 leaves
  // some slack.
  UnitData(far, UnitField::MoveRate) = 8;
  const int near = Joined(PutUnit(1, kClassAirDefense, Step(kCentre, kSW, 2), kLeg), leader);
  // Same rate as the far member, so staying two hexes from the leader is not for want of movement.
  UnitData(near, UnitField::MoveRate) = 8;
  // This unit's direction from the leader decides the expected side: north, opposite to where the
  // far member starts.
  PutUnit(3, kClassInfantry, Step(kCentre, kN, 3));
  CurNation = 1;
  CurSide = 1;
  ReGroupPhase();
  EXPECT_EQ(At(far), Step(kCentre, kN)) << Name(At(far));
  EXPECT_EQ(At(near), Step(kCentre, kSW, 2));
  EXPECT_EQ(PhaseCaption(), "Re-Group Phase");
}

}  // namespace
}  // namespace game::testing
