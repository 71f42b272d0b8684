// The Bridges phase: an engineer is brought to the near bank of a road crossing on the
// way to the enemy; an ally's crossing asks for a purchase instead; frozen ground in a
// converted scenario stops the crossings.

#include <gtest/gtest.h>

#include "game/opponent/tests/ground_phases_fixture.h"
#include "game/view/map_view.h"

namespace game::testing {
namespace {

class BridgesPhaseTest : public GroundPhasesTest {
 protected:
  // A river down column 4 with a road crossing at the centre; the enemy holds the
  // columns 6 to 8; the near bank of the crossing is its south-west neighbour.
  Hex RiverWorld(int crossingOwner) {
    World({"....r....", "....r....", "....r....", "....r....", "....r....", "....r....",
           "....r....", "....r....", "....r...."});
    for (int c = 6; c <= 8; ++c)
      for (int r = 0; r <= 8; ++r) SetOwner({c, r}, 3);
    SetOwner(kCentre, crossingOwner);
    HexLayers(kCentre.first, kCentre.second, kNE) = 1;
    const Hex bank = Step(kCentre, kSW);
    HexLayers(bank.first, bank.second, kNE) = 1;
    return bank;
  }
};

TEST_F(BridgesPhaseTest, EngineerGoesToTheNearBank) {
  const Hex bank = RiverWorld(1);
  const int engineer = PutUnit(1, kClassInfantry, {1, 4});
  Fld(engineer, UnitField::EngineerValue) = 2;
  game::BridgesPhase();
  EXPECT_EQ(At(engineer), bank);
  EXPECT_EQ(BuyEngineer, 0) << "an engineer was at hand: nothing bought";
  EXPECT_EQ(PhaseCaption(), "Bridges");
  EXPECT_EQ(StackProblems(), "");
}

TEST_F(BridgesPhaseTest, AnAlliesCrossingAsksForAnEngineerOnce) {
  RiverWorld(2);
  const int engineer = PutUnit(1, kClassInfantry, {1, 4});
  Fld(engineer, UnitField::EngineerValue) = 2;
  PurchaseMode = 2;
  game::BridgesPhase();
  EXPECT_EQ(At(engineer), Hex(1, 4)) << "the nation's own engineers stay";
  EXPECT_EQ(BuyEngineer, 1);
  EXPECT_EQ(AIBuyClass, kClassInfantry);
  EXPECT_EQ(PurchaseMode, 0);
}

TEST_F(BridgesPhaseTest, FrozenGroundOfAConvertedScenarioStopsTheCrossings) {
  RiverWorld(1);
  const int engineer = PutUnit(1, kClassInfantry, {1, 4});
  Fld(engineer, UnitField::EngineerValue) = 2;
  ScenarioType = 0;
  GroundCondition = 2;
  game::BridgesPhase();
  EXPECT_EQ(At(engineer), Hex(1, 4));
}

}  // namespace
}  // namespace game::testing
