// The blockade phase: submarine hunts limited to three hunters a ship, submarines sent
// to enemy ports, mine fields laid by submarines, warships taking a firing position.

#include <gtest/gtest.h>

#include "game/opponent/tests/air_naval_fixture.h"
#include "game/view/map_view.h"
#include "game/world/purchase_lists.h"

namespace game {
namespace {

using testing::AirNavalTest;
using testing::StacksAreSound;

class Blockade : public AirNavalTest {
 protected:
  // Land in columns 0 to 2, sea from column 3 on.
  void SetUp() override {
    AirNavalTest::SetUp();
    SeaColumns(3, 9);
    Landmasses();
  }
  int Submarine(int col, int row) {
    const int s = Ship(1, kClassSubmarine, col, row);
    F(s, UnitField::MaxAmmo) = 20;
    F(s, UnitField::Ammo) = 20;
    F(s, UnitField::Fuel) = 40;
    return s;
  }
};

TEST_F(Blockade, SubmarinesHuntTheNearestShipWithRoomForHunters) {
  const int crowded = Ship(2, kClassLtCapitalShip, 6, 4);
  F(crowded, UnitField::OpponentMark) = 3;
  const int prey = Ship(2, kClassLtCapitalShip, 9, 8);
  const int mines = Unit(1, kClassFortification, 4, 0);
  F(mines, UnitField::Equipment) = BuildEqp4;
  F(mines, UnitField::MaxStrength) = 1;
  const int sub = Submarine(6, 6);
  const int before = HexDistance(6, 6, 9, 8);
  BlockadePhase();
  EXPECT_EQ(F(crowded, UnitField::OpponentMark), 3);
  EXPECT_EQ(F(prey, UnitField::OpponentMark), 1);
  EXPECT_LT(HexDistance(F(sub, UnitField::Col), F(sub, UnitField::Row), 9, 8), before) << At(sub);
  EXPECT_EQ(F(mines, UnitField::Moved), kMovedThisTurn) << "mine fields never move";
  EXPECT_EQ(PhaseCaption(), "-");
  EXPECT_EQ(AIPhaseCode, 0);
  EXPECT_TRUE(StacksAreSound());
}

TEST_F(Blockade, AnIdleSubmarineIsSentToTheEnemyPort) {
  HexLayers(2, 5, 0) = kTerrainPort;
  Objective(2, 5, 2, 1);
  const int sub = Submarine(8, 5);
  F(sub, UnitField::OpponentMark) = 0;
  // Nothing to hunt: the submarine is idle after its own decisions.
  BlockadePhase();
  EXPECT_LT(HexDistance(F(sub, UnitField::Col), F(sub, UnitField::Row), 2, 5), 6) << At(sub);
  EXPECT_TRUE(StacksAreSound());
}

TEST_F(Blockade, AFullyArmedSubmarineLaysOneMineFieldNearAnEnemyObjective) {
  SideAIPhasesDone = 1;  // only the nation's coastal actions
  Objective(2, 5, 2, 1);
  const int sub = Submarine(3, 5);
  BlockadePhase();
  int mineFields = 0;
  WalkStack(HexGroundUnit(3, 5), [&](int u) {
    if (F(u, UnitField::Equipment) == BuildEqp4 && F(u, UnitField::MaxStrength) == 1) ++mineFields;
  });
  EXPECT_EQ(mineFields, 1);
  EXPECT_EQ(F(sub, UnitField::Ammo), 15);
  // No longer fully armed, and a mine field lies there already: none is added.
  F(sub, UnitField::Ammo) = 20;
  BlockadePhase();
  mineFields = 0;
  WalkStack(HexGroundUnit(3, 5), [&](int u) {
    if (F(u, UnitField::MaxStrength) == 1) ++mineFields;
  });
  EXPECT_EQ(mineFields, 1);
  EXPECT_TRUE(StacksAreSound());
}

TEST_F(Blockade, AWarshipTakesAPositionAtExactlyItsRangeFromItsOccupiedObjective) {
  SideAIPhasesDone = 1;
  const int obj = Objective(2, 5, 2, 1);
  Unit(2, kClassInfantry, 2, 5);
  const int ship = Ship(1, kClassLtCapitalShip, 4, 5);
  F(ship, UnitField::WeaponRange) = 3;
  F(ship, UnitField::TargetObjective) = static_cast<int16_t>(obj);
  BlockadePhase();
  EXPECT_EQ(HexDistance(F(ship, UnitField::Col), F(ship, UnitField::Row), 2, 5), 3) << At(ship);
  EXPECT_TRUE(StacksAreSound());
}

}  // namespace
}  // namespace game
