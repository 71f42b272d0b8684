// The landing of a loaded naval transport: beside the shore, after letting an allied
// unit make room, or after moving to a hex beside a landing hex.

#include <gtest/gtest.h>

#include "game/opponent/tests/air_naval_fixture.h"

namespace game {
namespace {

using testing::AirNavalTest;
using testing::StacksAreSound;

class AdvanceGroup : public AirNavalTest {
 protected:
  // Sea in columns 0 to 4, land from column 5 on.
  void SetUp() override {
    AirNavalTest::SetUp();
    SeaColumns(0, 4);
    Landmasses();
  }
  // A naval transport of nation 1 at the hex carrying a fresh infantry unit.
  static int Loaded(int col, int row) {
    const int t = Ship(1, kClassNavalTransport, col, row);
    const int p = Unit(1, kClassInfantry, col, row);
    RemoveUnitFromHex(p);
    F(p, UnitField::MapPresence) = kCarried;
    F(p, UnitField::CarriedBy) = static_cast<int16_t>(t);
    F(t, UnitField::Passenger) = static_cast<int16_t>(p);
    return t;
  }
  static void Advance(int t) {
    CurUnit = static_cast<int16_t>(t);
    AIAdvanceGroup(t);
  }
  static bool OnHex(int u, int col, int row) {
    return F(u, UnitField::Col) == col && F(u, UnitField::Row) == row;
  }
};

TEST_F(AdvanceGroup, BesideAnEmptyShoreThePassengerLandsOnTheLastLandHexOfTheRing) {
  // Around (4, 4) the ring walk meets the land hexes (5, 4) and then (5, 5); the walk
  // goes on through ring 1, so the last of them is taken.
  const int t = Loaded(4, 4);
  const int p = F(t, UnitField::Passenger);
  Advance(t);
  EXPECT_EQ(F(p, UnitField::MapPresence), kOnMap);
  EXPECT_TRUE(OnHex(p, 5, 5)) << At(p);
  EXPECT_TRUE(StacksAreSound());
}

TEST_F(AdvanceGroup, AnUnmovedAlliedUnitOnTheShoreMakesRoomForTheLanding) {
  // Both land hexes beside the transport hold a unit of strength 10: with the
  // passenger's 10 they would pass the stack limit of 15. The first one in direction
  // order, at (5, 5), acts: no enemy, no road, so it steps to its last free
  // neighbour, (6, 4); the passenger lands where it stood.
  const int t = Loaded(4, 4);
  const int p = F(t, UnitField::Passenger);
  const int first = Unit(1, kClassInfantry, 5, 5);
  const int second = Unit(1, kClassInfantry, 5, 4);
  Advance(t);
  EXPECT_TRUE(OnHex(first, 6, 4)) << At(first);
  EXPECT_TRUE(OnHex(second, 5, 4)) << At(second);
  EXPECT_EQ(F(p, UnitField::MapPresence), kOnMap);
  EXPECT_TRUE(OnHex(p, 5, 5)) << At(p);
  EXPECT_TRUE(StacksAreSound());
}

TEST_F(AdvanceGroup, FarFromTheShoreTheTransportMovesBesideALandingHex) {
  // From (2, 4) no hex of ring 1 touches land; on ring 2 the walk from (2, 2) meets
  // (3, 3) (only sea around it) and then (4, 3), beside the land hex (5, 3): the
  // transport goes there and lands nothing.
  const int t = Loaded(2, 4);
  const int p = F(t, UnitField::Passenger);
  Advance(t);
  EXPECT_TRUE(OnHex(t, 4, 3)) << At(t);
  EXPECT_EQ(F(t, UnitField::Passenger), p);
  EXPECT_EQ(F(p, UnitField::MapPresence), kCarried);
  EXPECT_TRUE(StacksAreSound());
}

}  // namespace
}  // namespace game
