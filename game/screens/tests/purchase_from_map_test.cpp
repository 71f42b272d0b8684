// The purchase and upgrade windows opened the way a player opens them, from the main
// window's command procedures over the sample scenario: a bought unit waits for its
// placement on marked hexes.

#include <gtest/gtest.h>

#include "game/commands/unit_commands.h"
#include "game/screens/purchase_state.h"
#include "game/screens/purchase_window.h"
#include "game/screens/upgrade_window.h"
#include "game/view/tests/sample_game.h"
#include "game/world/buying.h"
#include "game/world/nation_state.h"
#include "game/world/purchase_lists.h"

namespace game {
namespace {

class PurchaseFromMap : public testing::SampleView {};

TEST_F(PurchaseFromMap, ABoughtUnitWaitsOnMarkedHexesAndAnUpgradeCharges) {
  Open("northern.scn");
  const int nation = CurNation;
  Prestige(nation) = 2000;
  session.OnModal<Form5>([&](Form5& w) {
    session.Select(w.List1, kClassInfantry);
    session.Click(w.Label18(0));
    session.Click(w.Label10);
  });
  CurUnit = 0;
  PurchaseNewUnit();
  ASSERT_EQ(NewUnitPending, -1);
  EXPECT_EQ(NewUnit(UnitField::Nation), nation);
  EXPECT_EQ(NewUnit(UnitField::Class), kClassInfantry);
  EXPECT_EQ(Prestige(nation), 2000 - PurchasePricePaid);
  EXPECT_GT(PurchasePricePaid, 0);
  int marked = 0;
  for (int c = 0; c <= MapMaxCol; ++c)
    for (int r = 0; r <= MapMaxRow; ++r) marked += MoveCostMap(c, r) == 1;
  EXPECT_GT(marked, 0);

  // An infantry unit of the side re-equipped with the first type of its list.
  int unit = 0;
  for (int u = 1; u <= UnitCount && unit == 0; ++u)
    if (UnitData(u, UnitField::Nation) == nation && UnitData(u, UnitField::Strength) > 0 &&
        UnitData(u, UnitField::Class) == kClassInfantry)
      unit = u;
  ASSERT_GT(unit, 0);
  // The upgrade changes a unit: the bought unit still waiting is given back first.
  const int32_t before = Prestige(nation) + PurchasePricePaid;
  session.OnModal<Upgrade>([&](Upgrade& w) {
    session.Click(w.Label18(0));
    session.Click(w.Label10);
  });
  CurUnit = static_cast<int16_t>(unit);
  UpgradeUnit();
  EXPECT_EQ(UnitData(unit, UnitField::Equipment), EquipAvail(PurchaseColumn::Equipment, ClassEntries(PurchaseColumn::Equipment, 1)));
  EXPECT_EQ(NewUnitPending, 0);
  EXPECT_LE(Prestige(nation), before);
}

}  // namespace
}  // namespace game
