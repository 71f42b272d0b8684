// The naval combat phase and the fleet moves: followers of a naval leader, a lost
// leader, aircraft flying to their leading ship.

#include <gtest/gtest.h>

#include "game/opponent/tests/air_naval_fixture.h"
#include "game/view/map_view.h"

namespace game {
namespace {

using testing::AirNavalTest;
using testing::StacksAreSound;

// Runs the fleet moves and the naval combat phase on a map whose sea fills columns 3 to 9, with a
// leading ship of nation 1 at (6, 5). A ship or aircraft belongs to a group by holding its
// leader's unit number in DivisionLeader, which must be written before AIMovingFleets runs. The
// tests then compare positions, that link and the phase's caption and code.
class Fleets : public AirNavalTest {
 protected:
  void SetUp() override {
    AirNavalTest::SetUp();
    SeaColumns(3, 9);
    Landmasses();
    leader_ = Ship(1, kClassLtCapitalShip, 6, 5);
  }
  int Follower(int cls, int col, int row) {
    const int f = Ship(1, cls, col, row);
    F(f, UnitField::DivisionLeader) = static_cast<int16_t>(leader_);
    return f;
  }
  int leader_ = 0;
};

TEST_F(Fleets, ShipsCloseUpOnTheirLeaderAtSea) {
  const int heavy = Follower(kClassHvCapitalShip, 6, 9);
  const int light = Follower(kClassSubmarine, 9, 9);
  AIMovingFleets();
  EXPECT_EQ(PhaseCaption(), "Moving Fleets");
  EXPECT_EQ(HexDistance(F(heavy, UnitField::Col), F(heavy, UnitField::Row), 6, 5), 1) << At(heavy);
  // This ship need not arrive: it only has to end closer than it began, and still at sea.
  const int c = F(light, UnitField::Col), r = F(light, UnitField::Row);
  EXPECT_EQ(HexLayers(c, r, 0), kTerrainSea);
  EXPECT_LT(HexDistance(c, r, 6, 5), HexDistance(9, 9, 6, 5)) << At(light);
  EXPECT_TRUE(StacksAreSound());
}

TEST_F(Fleets, AFollowerOfALostLeaderLeavesTheGroupAndStays) {
  const int f = Follower(kClassLtCapitalShip, 8, 8);
  // The follower's field still names the leader after this, so AIMovingFleets has to notice the
  // loss itself and clear the link.
  RemoveUnitFromHex(leader_);
  F(leader_, UnitField::Strength) = 0;
  AIMovingFleets();
  EXPECT_EQ(F(f, UnitField::DivisionLeader), 0);
  EXPECT_EQ(F(f, UnitField::Col), 8);
  EXPECT_EQ(F(f, UnitField::Row), 8);
}

TEST_F(Fleets, AircraftFlyToTheirLeadingShipAfterTheFirstTurn) {
  const int carrier = Ship(1, kClassCarrier, 5, 5);
  for (const int turn : {1, 2}) {
    TurnNumber = static_cast<int16_t>(turn);
    const int plane = Aircraft(1, kClassFighter, 1, 5);
    F(plane, UnitField::DivisionLeader) = static_cast<int16_t>(carrier);
    AIMovingFleets();
    if (turn == 1)
      EXPECT_EQ(F(plane, UnitField::Col), 1) << "no flight on the first turn";
    else
      EXPECT_EQ(F(plane, UnitField::Col), 5) << At(plane);
    // Takes the first pass's aircraft out of play, so that the second pass moves only its own.
    RemoveUnitFromHex(plane);
    F(plane, UnitField::Strength) = 0;
  }
}

TEST_F(Fleets, TheNavalCombatPhaseLeavesItsCodeAndClosesItsCaption) {
  Ship(2, kClassLtCapitalShip, 8, 5);
  AINavalCombatPhase();
  // The code 22 stays set after the phase has ended, while the caption is closed and reads "-".
  EXPECT_EQ(AIPhaseCode, 22);
  EXPECT_EQ(PhaseCaption(), "-");
  EXPECT_TRUE(StacksAreSound());
}

}  // namespace
}  // namespace game
