// The executor's fight in a zone of control: a unit that starts beside an enemy it
// spotted during this move, on an unowned hex, attacks it instead of stepping there;
// on an owned hex it is only held.

#include <gtest/gtest.h>

#include "game/combat/tests/combat_fixture.h"
#include "game/opponent/move_executor.h"
#include "game/opponent/opponent.h"
#include "game/world/tests/movement_fixture.h"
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

}  // namespace
}  // namespace game
