// The executor's fight in a zone of control: a unit that starts beside an enemy it
// spotted during this move, on an unowned hex, attacks it instead of stepping there;
// on an owned hex it is only held.

#include <gtest/gtest.h>

#include "game/combat/tests/combat_fixture.h"
#include "game/opponent/move_executor.h"
#include "game/opponent/opponent.h"
#include "game/world/tests/movement_fixture.h"
#include "game/world/airfields.h"
#include "game/world/zones_of_control.h"
#include "platform/headless/session.h"

namespace game {
namespace {

using testing::CombatTest;

class ZoneFight : public CombatTest {
 protected:
  void SetUp() override {
    CombatTest::SetUp();
    testing::MakeMoveTables();
    SideIsAI.Redim(basic::Dim(0, SideCount));
    CurNation = 1;
    CurSide = 1;
    AIPhaseCode = 0;
    MoveCostMapMode = 0;
  }
  platform::headless::Session session_;
};

TEST_F(ZoneFight, AnEnemySpottedDuringTheMoveIsAttackedOnAnUnownedHex) {
  for (const int owner : {0, 1}) {
    RedimUnitTables(0);
    for (int c = 0; c <= MapMaxCol; ++c)
      for (int r = 0; r <= MapMaxRow; ++r) {
        HexGroundUnit(c, r) = HexAirUnit(c, r) = 0;
        HexOwner(c, r, 0) = static_cast<uint8_t>(owner);
      }
    const int u = Unit(1, kClassInfantry, 3, 3);
    const int enemy = Unit(2, kClassInfantry, 4, 3);
    BuildEnemyZOC();
    ASSERT_EQ(ZOCMap(0, 3, 3), 1);
    F(enemy, UnitField::Spotted) = static_cast<int16_t>(u + 10);
    CurUnit = static_cast<int16_t>(u);
    AIMoveUnitTo(u, 4, 3);
    EXPECT_EQ(F(u, UnitField::Col), 3) << "owner " << owner;
    EXPECT_EQ(MoveBlockingUnit, -98);
    if (owner == 0)
      EXPECT_LT(F(u, UnitField::Ammo), 10) << "the attack was made";
    else
      EXPECT_EQ(F(u, UnitField::Ammo), 10) << "no attack from an owned hex";
    EXPECT_TRUE(testing::StacksAreSound());
  }
}

// Under the naval and air rules an aircraft may fly over an enemy's air stack; a fight
// there that damages it ends its move, and it goes back to the last hex where it may
// stand instead of staying with the enemy.
TEST_F(ZoneFight, ADamagedAircraftDoesNotStayOverTheEnemyItFlewOver) {
  RedimUnitTables(0);
  NavalAirRules = 1;
  AIPhaseCode = 8;
  HexLayers(1, 3, 0) = kTerrainAirfield;
  for (int c = 0; c <= MapMaxCol; ++c)
    for (int r = 0; r <= MapMaxRow; ++r) {
      HexGroundUnit(c, r) = HexAirUnit(c, r) = 0;
      HexOwner(c, r, 0) = 1;
      ZOCMap(0, c, r) = ZOCMap(1, c, r) = 0;
    }
  BuildAirfieldTable();
  UpdateAirfieldSides();
  BuildOwnAirfieldList();
  const int u = Unit(1, kClassFighter, 2, 3, 10, kLayerAir);
  F(u, UnitField::Fuel) = F(u, UnitField::MaxFuel) = 20;
  F(u, UnitField::AirDefence) = 1;
  const int over = Unit(2, kClassFighter, 3, 3, 10, kLayerAir);
  const int beyond = Unit(2, kClassFighter, 4, 3, 10, kLayerAir);
  F(beyond, UnitField::AirAttack) = 12;
  F(beyond, UnitField::Spotted) = static_cast<int16_t>(u + 10);
  ZOCMap(1, 3, 3) = 1;  // the hex flown over lies in the enemy's zone
  CurUnit = static_cast<int16_t>(u);
  AIMoveUnitTo(u, 7, 3);
  ASSERT_GT(F(u, UnitField::Strength), 0);
  ASSERT_LT(F(u, UnitField::Strength), 10) << "the fight damaged the aircraft";
  EXPECT_EQ(F(u, UnitField::Col), 2);
  EXPECT_EQ(F(u, UnitField::Row), 3);
  EXPECT_EQ(HexAirUnit(3, 3), over);
  EXPECT_EQ(F(over, UnitField::NextInStack), 0);
  EXPECT_TRUE(testing::StacksAreSound());
}

}  // namespace
}  // namespace game
