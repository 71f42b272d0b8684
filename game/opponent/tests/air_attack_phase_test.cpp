// The Air Attack Phase: interception of spotted enemy aircraft, fighters based at the
// airfields the enemy threatens, fighters shipped from a port.

#include <gtest/gtest.h>

#include "game/opponent/tests/air_naval_fixture.h"
#include "game/view/map_view.h"
#include "game/world/options_state.h"

namespace game {
namespace {

using testing::AirNavalTest;
using testing::StacksAreSound;

class AirAttackPhase : public AirNavalTest {};

TEST_F(AirAttackPhase, FightersFlyToTheThreatenedAirfieldAndIdleOnesAreReleased) {
  Objective(7, 5, 1);
  Airfield(7, 5, 1);
  Unit(2, kClassInfantry, 8, 7);  // within half a fighter's fuel of the airfield
  const int based = Aircraft(1, kClassFighter, 1, 5);
  const int damaged = Aircraft(1, kClassFighter, 1, 7, 9);
  const int dry = Aircraft(1, kClassFighter, 1, 3);
  F(dry, UnitField::Fuel) = 2;  // cannot reach the airfield, has no port to go to
  DebugLevel = 13;
  AIAirAttackPhase();
  EXPECT_EQ(F(based, UnitField::Moved), kMovedThisTurn);
  EXPECT_LE(HexDistance(F(based, UnitField::Col), F(based, UnitField::Row), 7, 5), 1) << At(based);
  EXPECT_EQ(F(damaged, UnitField::Col), 1) << "fighters below full strength are not based";
  EXPECT_EQ(F(damaged, UnitField::Moved), kNotMoved);
  EXPECT_EQ(F(dry, UnitField::Col), 1);
  EXPECT_EQ(F(dry, UnitField::Moved), kNotMoved) << "the hold mark of the basing step is cleared";
  EXPECT_EQ(PhaseCaption(), "-");
  EXPECT_EQ(AIPhaseCode, 0);
  EXPECT_EQ(DebugLevel, 0);
  EXPECT_TRUE(StacksAreSound());
}

TEST_F(AirAttackPhase, AFullUnitTableStillBasesItsFighters) {
  // The fighter of the basing case at the head of a table of 32,767 rows (the rest
  // destroyed units): the bound on the basing sweep, 2 x 32,768 x 32,768, must not
  // wrap around and stop the sweep before it starts.
  Objective(7, 5, 1);
  Airfield(7, 5, 1);
  Unit(2, kClassInfantry, 8, 7);
  const int based = Aircraft(1, kClassFighter, 1, 5);
  constexpr int kFullTable = 32767;
  UnitData.RedimPreserve(basic::Dim(0, kFullTable), basic::Dim(0, UnitFieldMax));
  UnitTransport.RedimPreserve(basic::Dim(0, kFullTable),
                              basic::Dim(0, FieldNumber(TransportField::Last)));
  UnitStrengthTile.RedimPreserve(basic::Dim(0, 1), basic::Dim(0, kFullTable));
  UnitCombatTally.RedimPreserve(basic::Dim(0, kFullTable));
  UnitCount = kFullTable;
  AIAirAttackPhase();
  EXPECT_EQ(F(based, UnitField::Moved), kMovedThisTurn);
  EXPECT_LE(HexDistance(F(based, UnitField::Col), F(based, UnitField::Row), 7, 5), 1) << At(based);
  EXPECT_TRUE(StacksAreSound());
}

TEST_F(AirAttackPhase, ASpottedEnemyBomberIsIntercepted) {
  Airfield(2, 5, 1);
  const int bomber = Aircraft(2, kClassLevelBomber, 5, 5, 3);
  const int fighter = Aircraft(1, kClassFighter, 2, 5);
  AIAirAttackPhase();
  EXPECT_LT(F(bomber, UnitField::Strength), 3);
  EXPECT_GT(F(fighter, UnitField::Fired), 0);
  EXPECT_TRUE(StacksAreSound());
}

TEST_F(AirAttackPhase, AFighterShippedFromAPortNeverBoardsItself) {
  // The fighter stands on an own port, the threatened airfield lies beyond its fuel,
  // and that port is also the port nearest the airfield: the fighter is shipped and
  // put ashore again at once. Under the stay-on-map rule it needs a transport there.
  for (const bool transportInPort : {false, true}) {
    RedimUnitTables(0);
    UnitCombatTally.Redim(basic::Dim(0, 0));
    ObjectiveCount = 0;
    OwnObjCount = TargetObjCount = 0;
    NavalTransport = 1;
    HexLayers(1, 5, 0) = kTerrainPort;
    Objective(1, 5, 1);
    Objective(7, 5, 1);
    Airfield(7, 5, 1);
    Unit(2, kClassInfantry, 8, 7);
    const int ship = transportInPort ? Ship(1, kClassNavalTransport, 1, 5) : 0;
    const int fighter = Aircraft(1, kClassFighter, 1, 5);
    F(fighter, UnitField::Fuel) = 3;
    AIAirAttackPhase();
    EXPECT_NE(F(fighter, UnitField::CarriedBy), fighter);
    EXPECT_NE(F(fighter, UnitField::Passenger), fighter);
    EXPECT_EQ(F(fighter, UnitField::MapPresence), kOnMap);
    EXPECT_EQ(F(fighter, UnitField::Col), 1);
    if (transportInPort) {
      EXPECT_EQ(F(ship, UnitField::Passenger), 0);
      EXPECT_EQ(F(fighter, UnitField::Moved), kMovedThisTurn) << "boarded and landed again";
    } else {
      EXPECT_EQ(F(fighter, UnitField::Moved), kNotMoved) << "no transport: the fighter stays";
    }
    EXPECT_TRUE(StacksAreSound());
  }
}

TEST_F(AirAttackPhase, WithNoThreatenedAirfieldAFighterOnAPortIsNotShipped) {
  NavalTransport = 1;
  HexLayers(1, 5, 0) = kTerrainPort;
  Objective(1, 5, 1);
  Objective(7, 5, 1);
  Airfield(7, 5, 1);  // no enemy anywhere: no airfield is threatened
  const int ship = Ship(1, kClassNavalTransport, 1, 5);
  const int fighter = Aircraft(1, kClassFighter, 1, 5);
  F(fighter, UnitField::Fuel) = 3;
  AIAirAttackPhase();
  EXPECT_EQ(F(fighter, UnitField::MapPresence), kOnMap);
  EXPECT_EQ(F(ship, UnitField::Passenger), 0);
  EXPECT_EQ(F(fighter, UnitField::Moved), kNotMoved);
  EXPECT_TRUE(StacksAreSound());
}

}  // namespace
}  // namespace game
