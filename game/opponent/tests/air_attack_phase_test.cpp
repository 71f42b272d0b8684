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

// A fighter on its airfield at (7, 5), which an enemy within half its fuel threatens,
// attacks the nearest enemy: the defence of a threatened airfield.
TEST_F(AirAttackPhase, AnAirfieldsDefenderLeavesAUnitOutsideTheWorldWindowAlone) {
  // A world game: an enemy tank outside the loaded window keeps its world hex (7, 7),
  // which as a window hex would lie two hexes from the fighter; an enemy infantry
  // in the window stands four hexes away, within the fighter's reach once it has flown.
  ScenarioType = 2;
  Objective(7, 5, 1);
  Airfield(7, 5, 1);
  const int fighter = Aircraft(1, kClassFighter, 7, 5);
  const int outside = Unit(2, kClassTank, 7, 7);
  RemoveUnitFromHex(outside);
  F(outside, UnitField::MapPresence) = kOffMapAboard;
  const int inWindow = Unit(2, kClassInfantry, 7, 1, 2);
  AIAirAttackPhase();
  EXPECT_EQ(F(outside, UnitField::Strength), 10);
  EXPECT_EQ(F(outside, UnitField::MapPresence), kOffMapAboard);
  EXPECT_EQ(F(outside, UnitField::Spotted), 0);
  EXPECT_EQ(HexGroundUnit(7, 7), 0);
  EXPECT_LT(F(inWindow, UnitField::Strength), 2) << At(fighter);
  EXPECT_TRUE(StacksAreSound());
}

TEST_F(AirAttackPhase, AnAirfieldsDefenderAttacksOnlyWhatItReachesAfterItsFlight) {
  // The enemy infantry four hexes from the fighter's airfield: a fighter that flies
  // three hexes reaches it (the class table gives a reach of 1) and attacks; one that
  // flies a single hex stops three hexes short and does not attack from there.
  struct Case {
    int moveRate;
    bool attacks;
  };
  for (const Case c : {Case{1, false}, Case{6, true}}) {
    SCOPED_TRACE("move rate " + std::to_string(c.moveRate));
    TearDown();
    SetUp();
    Objective(7, 5, 1);
    Airfield(7, 5, 1);
    const int fighter = Aircraft(1, kClassFighter, 7, 5);
    F(fighter, UnitField::MoveRate) = static_cast<int16_t>(c.moveRate);
    const int target = Unit(2, kClassInfantry, 7, 1, 2);
    AIAirAttackPhase();
    EXPECT_EQ(F(target, UnitField::Strength) < 2, c.attacks) << At(fighter);
    EXPECT_EQ(F(fighter, UnitField::Fired) > 0, c.attacks) << At(fighter);
    EXPECT_TRUE(StacksAreSound());
  }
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

TEST_F(AirAttackPhase, AShippedFighterLandsOnlyInAnAirStackThatTakesIt) {
  // A fighter of nation 1 (strength 10) aboard a naval transport at sea beside the own
  // port (1, 5), the port nearest the threatened airfield, lands there when the port's
  // air stack takes it; nation 3 is made an ally of nation 1, nation 2 is the enemy.
  // Stack limit 15.
  struct Case {
    const char* what;
    int overNation, overStrength;
    bool lands;
  };
  const Case cases[] = {
      {"an empty sky", 0, 0, true},
      {"an ally leaving room", 3, 5, true},
      {"an ally leaving no room", 3, 6, false},
      {"an enemy", 2, 1, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    MakeMap(9, 9, kTerrainClear);
    RedimUnitTables(0);
    UnitCombatTally.Redim(basic::Dim(0, 0));
    ObjectiveCount = 0;
    OwnObjCount = TargetObjCount = 0;
    AirfieldCount = 0;
    OwnAirfieldList(0) = 0;
    NavalTransport = 0;
    NavalAirRules = 0;
    Allied(1, 3) = Allied(3, 1) = 1;
    AtWar(1, 3) = AtWar(3, 1) = 0;
    HexLayers(0, 5, 0) = kTerrainSea;
    HexLayers(1, 5, 0) = kTerrainPort;
    Objective(1, 5, 1);
    Objective(7, 5, 1);
    Airfield(7, 5, 1);
    Unit(2, kClassInfantry, 8, 7);
    const int over = k.overNation > 0 ? Aircraft(k.overNation, kClassFighter, 1, 5, k.overStrength) : 0;
    const int ship = Ship(1, kClassNavalTransport, 0, 5);
    const int fighter = Aircraft(1, kClassFighter, 0, 5);
    RemoveUnitFromHex(fighter);
    F(fighter, UnitField::MapPresence) = kCarried;
    F(fighter, UnitField::CarriedBy) = static_cast<int16_t>(ship);
    F(ship, UnitField::Passenger) = static_cast<int16_t>(fighter);
    AIAirAttackPhase();
    if (k.lands) {
      EXPECT_EQ(F(fighter, UnitField::MapPresence), kOnMap);
      EXPECT_EQ(HexAirUnit(1, 5), fighter);
    } else {
      EXPECT_EQ(F(fighter, UnitField::MapPresence), kCarried);
      EXPECT_EQ(F(ship, UnitField::Passenger), fighter);
      EXPECT_GT(F(ship, UnitField::Strength), 0);
      EXPECT_EQ(HexAirUnit(1, 5), over);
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
