// The order windows of the command bar: what the purchase and the upgrade prepare
// before their windows and write back after them in factor production.

#include <gtest/gtest.h>

#include "game/commands/tests/orders_fixture.h"
#include "game/commands/unit_commands.h"
#include "game/world/buying.h"
#include "game/world/nation_state.h"
#include "platform/headless/session.h"

namespace game {
namespace {

using namespace testing;

TEST(OrderWindows, PurchaseLoadsTheFactorysStockAndClearsTheSelection) {
  platform::headless::Session s;
  OrdersMap({"....."});
  const int factory = AddMover(2, 1, 0, kLeg, 0);
  UnitData(factory, UnitField::Class) = kClassFactory;
  UnitData(factory, UnitField::Cost) = 345;
  PrestigeProduction = 2;
  Prestige(2) = 10;

  struct Case {
    const char* what;
    int turn, ai, curNation;
    int32_t funds;
    int purchased, nationAfter;
  };
  const Case cases[] = {
      {"a later turn: the stock becomes the funds", 2, 0, 1, 345, factory, 1},
      {"turn 1: funds and paying unit stay", 1, 0, 1, 10, 0, 1},
      {"during the computer's move the funds are not loaded", 2, -1, 1, 10, factory, 1},
      {"a nation of another side gives way to the unit's", 2, 0, 3, 345, factory, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TurnNumber = static_cast<int16_t>(c.turn);
    AITurnRunning = static_cast<int16_t>(c.ai);
    CurNation = static_cast<int16_t>(c.curNation);
    CurSide = 1;
    Prestige(2) = 10;
    PurchasedUnit = 0;
    CurUnit = static_cast<int16_t>(factory);
    PurchaseNewUnit();
    EXPECT_EQ(Prestige(2), c.funds);
    EXPECT_EQ(PurchasedUnit, c.purchased);
    EXPECT_EQ(CurNation, c.nationAfter);
    EXPECT_EQ(CurUnit, 0);
    EXPECT_EQ(UndoState, factory);
  }

  // Without a selected unit nothing is read from the scratch row.
  AITurnRunning = 0;
  TurnNumber = 2;
  UnitData(0, UnitField::Cost) = 999;
  UnitData(0, UnitField::Nation) = 1;
  Prestige(1) = 50;
  CurNation = 1;
  CurUnit = 0;
  PurchaseNewUnit();
  EXPECT_EQ(Prestige(1), 50);
}

TEST(OrderWindows, UpgradeWritesTheRemainingFundsBackOnlyIntoAFactory) {
  platform::headless::Session s;
  OrdersMap({"....."});
  const int factory = AddMover(1, 1, 0, kLeg, 0);
  UnitData(factory, UnitField::Class) = kClassFactory;
  const int unit = AddMover(1, 2, 0, kLeg, 3);
  CurUnit = static_cast<int16_t>(unit);
  CurNation = 1;
  PrestigeProduction = 2;

  PurchasedUnit = static_cast<int16_t>(factory);
  Prestige(1) = 70000;  // the stock field holds the low 16 bits
  UpgradeUnit();
  EXPECT_EQ(UnitData(factory, UnitField::Cost), static_cast<int16_t>(70000 & 0xFFFF));

  // No paying factory found: the scratch row is no unit and takes no funds.
  PurchasedUnit = 0;
  UnitData(0, UnitField::Cost) = 7;
  UpgradeUnit();
  EXPECT_EQ(UnitData(0, UnitField::Cost), 7);

  // Outside factor production nothing is written back.
  PrestigeProduction = 0;
  PurchasedUnit = static_cast<int16_t>(factory);
  UnitData(factory, UnitField::Cost) = 12;
  UpgradeUnit();
  EXPECT_EQ(UnitData(factory, UnitField::Cost), 12);
}

}  // namespace
}  // namespace game
