// The move points of a turn count once, whoever moves the unit: the executor grants a
// unit moved before in the turn only the points it has left, as a person's click does.

#include <gtest/gtest.h>

#include "game/combat/attack.h"
#include "game/combat/tests/combat_fixture.h"
#include "game/opponent/move_executor.h"
#include "game/opponent/opponent.h"
#include "game/world/tests/movement_fixture.h"
#include "game/world/zones_of_control.h"
#include "platform/headless/session.h"

namespace game {
namespace {

using testing::CombatTest;

class MovePoints : public CombatTest {
 protected:
  void SetUp() override {
    CombatTest::SetUp();
    testing::MakeMoveTables();
    SideIsAI.Redim(basic::Dim(0, SideCount));
    CurNation = 1;
    CurSide = 1;
    AIPhaseCode = 0;
    MoveCostMapMode = 0;
    for (int c = 0; c <= MapMaxCol; ++c)
      for (int r = 0; r <= MapMaxRow; ++r) HexOwner(c, r, 0) = 1;
  }
  void TearDown() override {
    NavalAirRules = 0;
    CombatTest::TearDown();
  }
  // A tank of nation 1 with move rate 6 on open ground.
  static int Tank(int col, int row) {
    const int u = Unit(1, kClassTank, col, row);
    F(u, UnitField::MoveRate) = 6;
    F(u, UnitField::TargetType) = kTargetHard;
    return u;
  }
  // How far the unit stands from the hex.
  static int HexesFrom(int u, int col, int row) {
    return HexDistance(col, row, F(u, UnitField::Col), F(u, UnitField::Row));
  }
  platform::headless::Session session_;
};

// The computer's tank moves 4 of its 6 points, destroys the enemy beside it without loss
// and is freed to move on: the executor takes it 2 hexes farther, not another 6.
TEST_F(MovePoints, ATankFreedByAnOverrunMovesOnOnlyWithThePointsItHasLeft) {
  const int tank = Tank(0, 4);
  CurUnit = static_cast<int16_t>(tank);
  AIMoveUnitTo(tank, 4, 4);
  ASSERT_EQ(F(tank, UnitField::Col), 4);
  ASSERT_EQ(F(tank, UnitField::MovesUsed), 4);
  ASSERT_EQ(F(tank, UnitField::Moved), kMovedThisTurn);

  const int enemy = Unit(2, kClassInfantry, 5, 4, 1);
  F(enemy, UnitField::SoftAttack) = 0;
  F(enemy, UnitField::HardAttack) = 0;
  F(tank, UnitField::SoftAttack) = 40;
  AttackState = static_cast<int16_t>(tank);
  int a = tank, d = enemy, kind = kAttackNormal;
  DoAttack(a, d, kind);
  ASSERT_EQ(F(enemy, UnitField::Strength), 0);
  ASSERT_EQ(F(tank, UnitField::Moved), kNotMoved) << "the overrun frees it to move on";
  RemoveUnitFromHex(enemy);
  BuildEnemyZOC();

  CurUnit = static_cast<int16_t>(tank);
  MoveCostMapMode = 0;
  AIMoveUnitTo(tank, 9, 4);
  EXPECT_EQ(HexesFrom(tank, 4, 4), 2);
  EXPECT_EQ(F(tank, UnitField::MovesUsed), 6);
  EXPECT_EQ(F(tank, UnitField::Moved), kMovedThisTurn);
  EXPECT_TRUE(testing::StacksAreSound());
}

// Whatever its moved field says, a surface unit goes no farther than its rate less the
// points used and its fuel, under either naval and air rule; with nothing left it stays.
TEST_F(MovePoints, TheExecutorGrantsTheRateLessThePointsUsedAndNoMoreThanTheFuel) {
  struct Case {
    int navalAir, used, fuel, hexes;
  };
  for (const Case k : {Case{0, 4, 10, 2}, Case{1, 4, 10, 2}, Case{0, 6, 10, 0}, Case{1, 6, 10, 0}, Case{0, 0, 10, 6},
                       Case{0, 2, 3, 3}, Case{1, 2, 3, 3}}) {
    SCOPED_TRACE("naval and air rules " + std::to_string(k.navalAir) + ", used " + std::to_string(k.used) +
                 ", fuel " + std::to_string(k.fuel));
    RedimUnitTables(0);
    for (int c = 0; c <= MapMaxCol; ++c)
      for (int r = 0; r <= MapMaxRow; ++r) HexGroundUnit(c, r) = HexAirUnit(c, r) = 0;
    NavalAirRules = static_cast<int16_t>(k.navalAir);
    const int tank = Tank(0, 4);
    F(tank, UnitField::MoveMode) = testing::kFuelled;
    F(tank, UnitField::MovesUsed) = static_cast<int16_t>(k.used);
    F(tank, UnitField::Fuel) = static_cast<int16_t>(k.fuel);
    CurUnit = static_cast<int16_t>(tank);
    MoveCostMapMode = 0;
    AIMoveUnitTo(tank, 9, 4);
    EXPECT_EQ(HexesFrom(tank, 0, 4), k.hexes);
    EXPECT_EQ(F(tank, UnitField::MovesUsed), k.used + k.hexes);
    EXPECT_TRUE(testing::StacksAreSound());
  }
}

}  // namespace
}  // namespace game
