// The carrier phase: group limits and recruiting, carrier moves by the state of the
// group, the hunt with aircraft in the air, and the recovery of the aircraft aboard.

#include <gtest/gtest.h>

#include <cstdint>
#include <tuple>

#include "game/commands/question_window.h"
#include "game/opponent/tests/air_naval_fixture.h"
#include "game/view/map_view.h"
#include "game/world/hex_geometry.h"

namespace game {
namespace {

using testing::AirNavalTest;
using testing::StacksAreSound;

class CarrierPhase : public AirNavalTest {
 protected:
  // A sea of columns 3 to 9 with land to the west, and a carrier of nation 1 at (6, 5)
  // with a hangar for 20 strength points and an air-group limit of 10.
  void SetUp() override {
    AirNavalTest::SetUp();
    SeaColumns(3, 9);
    Landmasses();
    carrier_ = Ship(1, kClassCarrier, 6, 5);
    F(carrier_, UnitField::BombLoad) = 0;
    F(carrier_, UnitField::DivisionLeader) = static_cast<int16_t>(carrier_);
    HangarTable.Redim(basic::Dim(0, FieldNumber(HangarField::Last)), basic::Dim(0, 1));
    HangarTable(HangarField::SlotCount, 0) = 1;
    HangarTable(HangarField::Carrier, 1) = static_cast<int16_t>(carrier_);
    HangarTable(HangarField::Capacity, 1) = 20;
  }
  int CarrierAircraft(int cls, int col, int row) {
    const int a = Aircraft(1, cls, col, row);
    F(a, UnitField::DivisionLeader) = static_cast<int16_t>(carrier_);
    return a;
  }
  int carrier_ = 0;
};

TEST_F(CarrierPhase, TheReturnTestChargesAtLeastHalfTheMoveRateOutbound) {
  const int a = CarrierAircraft(kClassFighter, 6, 5);
  F(a, UnitField::MoveRate) = 8;
  struct Case {
    int fuel, answer;
  };
  for (const Case k : {Case{10, 1}, Case{5, 1}, Case{4, 0}}) {
    F(a, UnitField::Fuel) = static_cast<int16_t>(k.fuel);
    CanReturnToCarrier(a, 7, 5);  // one hex out, one hex back; half the move rate is 4
    EXPECT_EQ(LastAnswer, k.answer) << "fuel " << k.fuel;
  }
}

TEST_F(CarrierPhase, AircraftFlyHomeAndLandAndTheCaptionsEnd) {
  F(carrier_, UnitField::BombLoad) = 10;  // room in the group for both
  const int fighter = CarrierAircraft(kClassFighter, 6, 2);
  const int bomber = CarrierAircraft(kClassTacticalBomber, 7, 7);
  AICarrierPhase();
  for (const int a : {fighter, bomber}) {
    EXPECT_EQ(F(a, UnitField::MapPresence), kCarried) << At(a);
    EXPECT_EQ(F(a, UnitField::CarriedBy), carrier_);
  }
  EXPECT_EQ(PhaseCaption(), "-");
  EXPECT_EQ(AIPhaseCode, 0);
  EXPECT_TRUE(StacksAreSound());
}

TEST_F(CarrierPhase, AnOversizedGroupIsDissolvedAndTheLastAircraftTakenBack) {
  // Two full fighters (20 points) exceed the limit of 10; the recruiting takes back the
  // last one in unit order, which fills the group.
  const int first = CarrierAircraft(kClassFighter, 2, 2);
  const int last = CarrierAircraft(kClassFighter, 2, 8);
  F(first, UnitField::Moved) = F(last, UnitField::Moved) = kMovedThisTurn;  // stay where they are
  AICarrierPhase();
  EXPECT_EQ(F(first, UnitField::DivisionLeader), 0);
  EXPECT_EQ(F(last, UnitField::DivisionLeader), carrier_);
  EXPECT_EQ(F(carrier_, UnitField::OpponentMark), 10) << "the group strength";
}

TEST_F(CarrierPhase, ACarrierWithoutAircraftWithdrawsToAPortWithRoom) {
  HexLayers(2, 5, 0) = kTerrainPort;
  Objective(2, 5, 1);
  HexLayers(8, 5, 0) = kTerrainSea;
  RemoveUnitFromHex(carrier_);
  PutUnitInHex(9, 5, carrier_);
  AICarrierPhase();
  EXPECT_LT(HexDistance(F(carrier_, UnitField::Col), F(carrier_, UnitField::Row), 2, 5), 7)
      << At(carrier_);
  EXPECT_TRUE(StacksAreSound());
}

TEST_F(CarrierPhase, WithAircraftAloftTheCarrierKeepsThemInReachAwayFromTheEnemy) {
  // A moved fighter two hexes west with fuel 2, an enemy warship in the north-east.
  const int fighter = CarrierAircraft(kClassFighter, 4, 5);
  F(fighter, UnitField::Fuel) = 2;
  F(fighter, UnitField::Moved) = kMovedThisTurn;
  Ship(2, kClassLtCapitalShip, 9, 0);
  const int before = HexDistance(6, 5, 9, 0);
  CarrierHuntEnemy(carrier_);
  const int c = F(carrier_, UnitField::Col), r = F(carrier_, UnitField::Row);
  const int d = HexDistance(c, r, 4, 5);
  EXPECT_GE(d, 1) << At(carrier_);
  EXPECT_LE(d, 2) << At(carrier_);
  EXPECT_GT(HexDistance(c, r, 9, 0), before) << At(carrier_);
  EXPECT_EQ(MoveCostMapMode, 0);
  EXPECT_TRUE(StacksAreSound());
}

// The hunt walks the rings of each aircraft's fuel: a fuel far beyond the map walks the
// rings of the map's reach only, and the carrier goes where the reach itself sends it.
TEST_F(CarrierPhase, AnAircraftsFuelBeyondTheMapWalksTheRingsOfTheMapsReachOnly) {
  const auto hunt = [this](int fuel) {
    TearDown();
    SetUp();
    const int fighter = CarrierAircraft(kClassFighter, 4, 5);
    F(fighter, UnitField::Fuel) = static_cast<int16_t>(fuel);
    F(fighter, UnitField::Moved) = kMovedThisTurn;
    Ship(2, kClassLtCapitalShip, 9, 0);
    const uint64_t before = RingHexesWalked;
    CarrierHuntEnemy(carrier_);
    return std::make_tuple(RingHexesWalked - before, F(carrier_, UnitField::Col),
                           F(carrier_, UnitField::Row));
  };
  const auto reach = hunt(MapReach());
  ASSERT_GT(std::get<0>(reach), 0u);
  for (const int fuel : {MapReach() + 1, 3000, 30000}) {
    SCOPED_TRACE(fuel);
    EXPECT_EQ(hunt(fuel), reach);
  }
}

TEST_F(CarrierPhase, ACarrierBomberFliesAtTheEnemyShipItCanHurtAndStillReturn) {
  F(carrier_, UnitField::BombLoad) = 10;
  const int bomber = CarrierAircraft(kClassTacticalBomber, 6, 5);
  F(bomber, UnitField::WeaponRange) = 1;
  F(bomber, UnitField::NavalAttack) = 12;
  const int far = Ship(2, kClassHvCapitalShip, 9, 0, 10);
  F(far, UnitField::Spotted) = 1;
  const int near = Ship(2, kClassSubmarine, 7, 8, 10);
  F(bomber, UnitField::Fuel) = 7;  // the heavy ship lies beyond the return leg
  AIAirStrikes();
  EXPECT_EQ(PhaseCaption(), "Air Strikes");
  EXPECT_NE(F(bomber, UnitField::Moved), 0);
  EXPECT_LE(HexDistance(F(bomber, UnitField::Col), F(bomber, UnitField::Row), 7, 8), 1)
      << At(bomber);
  EXPECT_EQ(F(near, UnitField::Col), 7);
  EXPECT_TRUE(StacksAreSound());
}

}  // namespace
}  // namespace game
