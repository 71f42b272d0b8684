// What a selection settles besides the move range: funds, supply under rule 4, the
// combine hint, the weapon choice and the submarine's mine menu; and the flight rules
// of aircraft under the naval and air rules.

#include <gtest/gtest.h>

#include "game/commands/tests/orders_fixture.h"
#include "game/world/engine.h"
#include "game/world/hex_geometry.h"
#include "game/world/purchase_lists.h"

namespace game {
namespace {

using namespace testing;

void Select(int unit) {
  CurUnit = static_cast<int16_t>(unit);
  PickUpStuff();
}

TEST(SelectionRules, FundsFollowTheNationInConvertedScenarios) {
  OrdersMap({"....."});
  ScenarioType = 0;
  const int second = AddMover(2, 1, 0, kLeg, 3);
  CurNation = 1;
  CurSide = 1;
  Prestige(1) = 300;
  Prestige(2) = 0;
  Select(second);
  EXPECT_EQ(CurNation, 2);
  EXPECT_EQ(SidePrestige(1), 300);
  EXPECT_EQ(Prestige(2), 300);
}

TEST(SelectionRules, RuleFourMarksFiredUnitsOutOfSupplyAndContentOnesSupplied) {
  OrdersMap({"....."});
  SupplyRule = 4;
  const int fired = AddMover(1, 1, 0, kLeg, 3);
  UnitData(fired, UnitField::Fired) = 1;
  const int content = AddMover(1, 3, 0, kLeg, 3);
  UnitData(content, UnitField::SupplyState) = 1;
  UnitData(content, UnitField::Fuel) = 0;
  Select(content);
  EXPECT_EQ(UnitData(content, UnitField::SupplyState), 1);
  Select(fired);
  EXPECT_EQ(UnitData(fired, UnitField::SupplyState), -1);
}

TEST(SelectionRules, TheLastMatchingBattalionIsTheCombinePartner) {
  OrdersMap({"....."});
  const int a = AddMover(1, 2, 0, kLeg, 3);
  const int b = AddMover(1, 2, 0, kLeg, 3);
  const int c = AddMover(1, 2, 0, kLeg, 3);
  for (int u : {a, b, c}) UnitData(u, UnitField::MaxStrength) = 5;
  UnitData(c, UnitField::Strength) = 4;
  Select(c);
  // The stack is c, b, a: the walk ends at a.
  EXPECT_EQ(EquipAvailCount, a);
  EXPECT_EQ(NewsKind, 12);
  EXPECT_EQ(OrdersLineCaption(), "Enter 'C' to Combine Bn.s");
}

TEST(SelectionRules, WeaponChoiceNearAnAirfieldOnly) {
  OrdersMap({"a....", "....."});
  const int near = AddMover(1, 1, 0, kAir, 8, 2, 1);
  UnitData(near, UnitField::NavalAttack) = 12;
  UnitData(near, UnitField::Mission) = kMissionTorpedoes;
  Select(near);
  EXPECT_EQ(WeaponChoiceShown(), 2);
  const int far = AddMover(1, 4, 1, kAir, 8, 2, 1);
  UnitData(far, UnitField::NavalAttack) = 12;
  Select(far);
  EXPECT_EQ(WeaponChoiceShown(), 0);
  UnitData(near, UnitField::NavalAttack) = 9;
  Select(near);
  EXPECT_EQ(WeaponChoiceShown(), 0);
}

TEST(SelectionRules, ASubmarineWithoutMovesIsGivenMaximumStrengthOne) {
  OrdersMap({"~~~"});
  const int sub = AddMover(1, 1, 0, kNaval, 0);
  UnitData(sub, UnitField::Class) = kClassSubmarine;
  UnitData(sub, UnitField::Ammo) = UnitData(sub, UnitField::MaxAmmo) = 4;
  Select(sub);
  EXPECT_EQ(UnitData(sub, UnitField::MaxStrength), 1);
  EXPECT_EQ(DialogMode, kMenuEngineer);
}

TEST(AirRules, UnderTheNavalAndAirRulesAircraftFlyStraightOverEnemiesAndStayFree) {
  OrdersMap({".......", ".......", "......."});
  NavalAirRules = 1;
  const int plane = AddMover(1, 0, 1, kAir, 10, 2, 1);
  UnitData(plane, UnitField::Fuel) = 30;
  const int enemyAir = AddMover(3, 2, 1, kAir, 10, 2, 1);
  CurUnit = static_cast<int16_t>(plane);
  PickUpStuff();
  MoveCostMap(4, 1) = 4;
  ActionHexCol = 4;
  ActionHexRow = 1;
  Putting_Unit_Down();
  EXPECT_EQ(UnitData(plane, UnitField::Col), 4);
  EXPECT_EQ(UnitData(plane, UnitField::Moved), 0);  // free to act on
  EXPECT_EQ(UnitData(plane, UnitField::Fuel), 25);  // at least half the move rate

  // It never ends a move in a hex of another nation's aircraft.
  MoveCostMap(2, 1) = 2;
  ActionHexCol = 2;
  Putting_Unit_Down();
  EXPECT_EQ(UnitData(plane, UnitField::Col), 3);  // one step short of the target
  EXPECT_EQ(HexAirUnit(2, 1), enemyAir);
  EXPECT_EQ(UnitData(enemyAir, UnitField::NextInStack), 0);
}

// An aircraft that enters an enemy zone of control on its way flies on only under the
// optional naval and air rules (1); under the standard rule, and under any value the rule
// has no meaning for, the zone ends its move on the hex it entered: the move ends,
// whatever value the rule holds.
TEST(AirRules, AnEnemyZoneEndsAFlightUnderEveryRuleValueButTheOptionalOne) {
  struct Case {
    int rule;
    bool fliesOn;
  } const cases[] = {{0, false}, {1, true}, {2, false}, {-1, false}, {32767, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE("naval and air rules " + std::to_string(c.rule));
    OrdersMap({".......", ".......", "......."});
    NavalAirRules = static_cast<int16_t>(c.rule);
    const int plane = AddMover(1, 0, 1, kAir, 10, 2, 1);
    UnitData(plane, UnitField::Fuel) = 30;
    CurUnit = static_cast<int16_t>(plane);
    PickUpStuff();
    // Every hex but the start lies in an enemy's zone.
    for (int col = 0; col <= MapMaxCol; ++col)
      for (int row = 0; row <= MapMaxRow; ++row)
        ZOCMap(kLayerAir, col, row) = col == 0 && row == 1 ? 0 : 1;
    MoveCostMap(4, 1) = 4;
    ActionHexCol = 4;
    ActionHexRow = 1;
    Putting_Unit_Down();
    const int col = UnitData(plane, UnitField::Col), row = UnitData(plane, UnitField::Row);
    if (c.fliesOn) {
      EXPECT_EQ(col, 4);
      EXPECT_EQ(row, 1);
    } else {
      EXPECT_EQ(HexDistance(0, 1, col, row), 1) << col << "," << row;
    }
    EXPECT_LE(UnitData(plane, UnitField::MovesUsed), UnitData(plane, UnitField::MoveRate));
    EXPECT_EQ(HexAirUnit(col, row), plane);
  }
}

TEST(AirRules, AShortFlightStillCostsHalfTheMoveRateInFuel) {
  OrdersMap({".......", "......."});
  const int plane = AddMover(1, 0, 1, kAir, 10, 2, 1);
  UnitData(plane, UnitField::Fuel) = 30;
  CurUnit = static_cast<int16_t>(plane);
  PickUpStuff();
  ActionHexCol = 1;
  ActionHexRow = 1;
  Putting_Unit_Down();
  EXPECT_EQ(UnitData(plane, UnitField::Col), 1);
  EXPECT_EQ(UnitData(plane, UnitField::Fuel), 25);
}

TEST(AirRules, ACarrierTakesItsAlliedAircraftAlong) {
  OrdersMap({"~~~~~", "~~~~~"});
  const int carrier = AddMover(1, 0, 0, kNaval, 5);
  UnitData(carrier, UnitField::Class) = kClassCarrier;
  const int own = AddMover(2, 0, 0, kAir, 10, 2, 1);
  const int foreign = AddMover(4, 0, 0, kAir, 10, 2, 1);
  CurUnit = static_cast<int16_t>(carrier);
  PickUpStuff();
  ActionHexCol = 2;
  ActionHexRow = 0;
  Putting_Unit_Down();
  EXPECT_EQ(UnitData(carrier, UnitField::Col), 2);
  EXPECT_EQ(UnitData(own, UnitField::Col), 2);
  EXPECT_EQ(HexAirUnit(2, 0), own);
  EXPECT_EQ(UnitData(foreign, UnitField::Col), 0);
}

}  // namespace
}  // namespace game
