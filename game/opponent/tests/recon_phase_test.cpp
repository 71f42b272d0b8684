// The recon phase: an aircraft flies over a hidden enemy within reach of the side's
// artillery, nothing is flown for one out of reach, the display option of showing
// hidden units changes nobody's spotting, and units mount a better-scouting transport.

#include <gtest/gtest.h>

#include "game/opponent/tests/ground_phases_fixture.h"
#include "game/view/map_view.h"

namespace game::testing {
namespace {

// The helpers set up one side of the reach question each: nation 1's gun and aircraft, nation 3's
// unspotted infantry. Ranges are given by the test because the phase weighs them against the
// distance.
class ReconPhase : public GroundPhasesTest {
 protected:
  int Gun(Hex h, int range) {
    const int u = PutUnit(1, kClassArtillery, h);
    Fld(u, UnitField::WeaponRange) = static_cast<int16_t>(range);
    return u;
  }
  int HiddenEnemy(Hex h, int range) {
    const int e = PutUnit(3, kClassInfantry, h);
    Fld(e, UnitField::WeaponRange) = static_cast<int16_t>(range);
    Fld(e, UnitField::Spotted) = kNotSpotted;
    return e;
  }
  // The airfield is laid before the aircraft that stands on it. Move rate 12 and fuel 40 cover the
  // flights these tests ask about, so neither one decides the outcome.
  int Bomber(Hex h) {
    AddAirfield(h, 1);
    const int b = PutAircraft(1, kClassLevelBomber, h);
    Fld(b, UnitField::MoveRate) = 12;
    Fld(b, UnitField::Fuel) = 40;
    Fld(b, UnitField::MaxFuel) = 40;
    return b;
  }
};

TEST_F(ReconPhase, ABomberFliesOverAHiddenEnemyInReachOfTheGuns) {
  const Hex gun{0, 4};
  Gun(gun, 3);
  // The gun's range 3 and the enemy's range 3 add up to 6, exactly the distance asserted below, so
  // this is the farthest hex that still draws a flight.
  const Hex near{6, 4};
  ASSERT_EQ(HexDistance(gun.first, gun.second, near.first, near.second), 6);
  HiddenEnemy(near, 3);
  const int b = Bomber({1, 1});
  AIReconPhase();
  EXPECT_EQ(At(b), near);
  EXPECT_EQ(AIPhaseCode, 0);
  EXPECT_EQ(PhaseCaption(), "AI Recon Phase");
  EXPECT_EQ(StackProblems(), "");
}

TEST_F(ReconPhase, NoFlightForAnEnemyBeyondBothRanges) {
  Gun({0, 4}, 3);
  // One column farther than in the test above: distance 7 against 3 + 3 = 6. The bomber could
  // still fly that far, so it stays for want of a target in reach.
  HiddenEnemy({7, 4}, 3);
  const int b = Bomber({1, 1});
  AIReconPhase();
  EXPECT_EQ(At(b), Hex(1, 1));
}

TEST_F(ReconPhase, ShowingHiddenUnitsChangesNoSpotting) {
  ShowUnspotted = 1;
  // With no gun and no aircraft on the map, nothing of nation 1 scouts this hex, and a change in
  // the unit's mark or in SpotMap would come from the option.
  const int e = HiddenEnemy({7, 4}, 1);
  AIReconPhase();
  EXPECT_EQ(Fld(e, UnitField::Spotted), kNotSpotted);
  EXPECT_EQ(SpotMap(1, 7, 4), 0);
  EXPECT_EQ(AIPhaseCode, 0);
}

TEST_F(ReconPhase, UnitsMountATransportThatScoutsBetter) {
  const int u = PutUnit(1, kClassInfantry, kCentre);
  Fld(u, UnitField::OrganicTransport) = 5;
  Fld(u, UnitField::SpottingRange) = 1;
  UnitTransport(u, TransportField::SpottingRange) = 3;
  // The tie case: 3 on foot against 3 mounted gains nothing, so this unit stays on foot, while the
  // first mounts to go from 1 to 3.
  const int other = PutUnit(1, kClassInfantry, Step(kCentre, kN, 2));
  Fld(other, UnitField::OrganicTransport) = 5;
  Fld(other, UnitField::SpottingRange) = 3;
  UnitTransport(other, TransportField::SpottingRange) = 3;
  AIReconPhase();
  EXPECT_EQ(Fld(u, UnitField::Mounted), 1);
  EXPECT_EQ(Fld(other, UnitField::Mounted), 0);
}

}  // namespace
}  // namespace game::testing
