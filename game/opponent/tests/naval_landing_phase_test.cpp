// Naval landings: the chance by distance to the target objective, the sure landing
// beside an enemy-held feature, artillery kept out of enemy zones of control, captured
// ports; division members following their leader ashore.

#include <gtest/gtest.h>

#include "game/opponent/tests/air_naval_fixture.h"
#include "game/view/map_view.h"

namespace game {
namespace {

using testing::AirNavalTest;
using testing::StacksAreSound;

class NavalLanding : public AirNavalTest {
 protected:
  // Land in columns 0 to 4 and 22 to 24, sea between; an enemy objective on the far
  // island (18 hexes from the transport), and a naval transport of nation 1 at (5, 5).
  void SetUp() override {
    AirNavalTest::SetUp();
    MakeMap(24, 9, kTerrainClear);
    SeaColumns(5, 21);
    Landmasses();
    NavalTransportInUse(1) = 1;
    target_ = Objective(23, 5, 2, 2);
  }
  // A transport at the hex carrying a fresh unit of the class.
  int Loaded(int cls, int col, int row) {
    const int t = Ship(1, kClassNavalTransport, col, row);
    const int p = Unit(1, cls, col, row);
    RemoveUnitFromHex(p);
    F(p, UnitField::MapPresence) = kCarried;
    F(p, UnitField::CarriedBy) = static_cast<int16_t>(t);
    F(t, UnitField::Passenger) = static_cast<int16_t>(p);
    F(t, UnitField::TargetObjective) = static_cast<int16_t>(target_);
    return t;
  }
  int target_ = 0;
};

TEST_F(NavalLanding, FarFromItsObjectiveATransportLandsOnlyBesideAnEnemyHeldFeature) {
  for (const bool enemyFeature : {false, true}) {
    SCOPED_TRACE(enemyFeature ? "beside an enemy feature" : "beside plain land");
    SetUp();
    const int t = Loaded(kClassInfantry, 5, 5);
    const int p = F(t, UnitField::Passenger);
    if (enemyFeature) Objective(4, 5, 2, 1);
    AINavalLandingPhase();
    EXPECT_EQ(PhaseCaption(), "Naval Landing Phase");
    if (enemyFeature) {
      EXPECT_EQ(F(p, UnitField::MapPresence), kOnMap);
      EXPECT_EQ(F(p, UnitField::Col), 4);
      EXPECT_EQ(F(p, UnitField::Row), 5);
      EXPECT_EQ(F(t, UnitField::Strength), 0) << "the transport leaves the map with its voyage";
    } else {
      EXPECT_EQ(F(p, UnitField::MapPresence), kCarried);
      EXPECT_EQ(F(t, UnitField::Passenger), p);
    }
    EXPECT_TRUE(StacksAreSound());
  }
}

TEST_F(NavalLanding, ArtilleryIsNotPutAshoreIntoAnEnemyZoneOfControl) {
  const int t = Loaded(kClassArtillery, 5, 5);
  const int p = F(t, UnitField::Passenger);
  Objective(4, 5, 2, 1);
  for (int c = 0; c <= 4; ++c)
    for (int r = 0; r <= MapMaxRow; ++r) ZOCMap(0, c, r) = 1;
  AINavalLandingPhase();
  EXPECT_EQ(F(p, UnitField::MapPresence), kCarried);
  EXPECT_EQ(F(t, UnitField::Passenger), p);
}

TEST_F(NavalLanding, ATransportInACapturedPortUnloadsThereUnderHomePlacement) {
  NewUnitPlacement = 1;
  HexLayers(5, 5, 0) = kTerrainPort;
  const int port = Objective(5, 5, 1);
  Objectives(port, ObjectiveField::HomeNation) = 2;
  const int t = Loaded(kClassInfantry, 5, 5);
  const int p = F(t, UnitField::Passenger);
  AINavalLandingPhase();
  EXPECT_EQ(F(p, UnitField::MapPresence), kOnMap);
  EXPECT_EQ(F(p, UnitField::Col), 5);
  EXPECT_EQ(F(p, UnitField::Row), 5);
  EXPECT_TRUE(StacksAreSound());
}

TEST_F(NavalLanding, ATransportInACapturedPortUnloadsThereOnlyWithRoom) {
  // The passenger (strength 10) lands in a captured port out at sea beside an own unit;
  // the transport leaves play as it lands it. Stack limit 15.
  struct Case {
    const char* what;
    int held;
    bool lands;
  };
  for (const Case& k : {Case{"room, just", 5, true}, Case{"no room", 6, false}}) {
    SCOPED_TRACE(k.what);
    TearDown();
    SetUp();
    StackLimit = 15;
    NewUnitPlacement = 1;
    HexLayers(10, 5, 0) = kTerrainPort;
    const int port = Objective(10, 5, 1);
    Objectives(port, ObjectiveField::HomeNation) = 2;
    const int held = Unit(1, kClassInfantry, 10, 5, k.held);
    F(held, UnitField::Moved) = kMovedThisTurn;
    const int t = Loaded(kClassInfantry, 10, 5);
    const int p = F(t, UnitField::Passenger);
    AINavalLandingPhase();
    if (k.lands) {
      EXPECT_EQ(F(p, UnitField::MapPresence), kOnMap);
      EXPECT_EQ(HexGroundUnit(10, 5), p);
    } else {
      EXPECT_EQ(F(p, UnitField::MapPresence), kCarried);
      EXPECT_EQ(F(t, UnitField::Passenger), p);
    }
    EXPECT_TRUE(StacksAreSound());
  }
}

TEST_F(NavalLanding, DivisionMembersAtSeaSailForTheirLeader) {
  const int leader = Unit(1, kClassArtillery, 3, 5);
  F(leader, UnitField::DivisionLeader) = static_cast<int16_t>(leader);
  const int t = Loaded(kClassInfantry, 8, 5);
  const int p = F(t, UnitField::Passenger);
  F(p, UnitField::DivisionLeader) = static_cast<int16_t>(leader);
  AIAmphibiousAssault();
  EXPECT_EQ(PhaseCaption(), "Amphibious Assault Div.s");
  EXPECT_EQ(AIPhaseCode, 0);
  const int c =
      F(p, UnitField::MapPresence) == kOnMap ? F(p, UnitField::Col) : F(t, UnitField::Col);
  const int r =
      F(p, UnitField::MapPresence) == kOnMap ? F(p, UnitField::Row) : F(t, UnitField::Row);
  EXPECT_LT(HexDistance(c, r, 3, 5), HexDistance(8, 5, 3, 5)) << "(" << c << "," << r << ")";
  EXPECT_TRUE(StacksAreSound());
}

}  // namespace
}  // namespace game
