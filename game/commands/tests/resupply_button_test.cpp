// The resupply button and the resupply order under every supply rule: the button is lit
// exactly when the order gives the unit fuel or ammunition, and an order that gives
// nothing takes nothing either (the unit is not marked moved and fired for it).

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "game/commands/main_window_services.h"
#include "game/commands/orders.h"
#include "game/commands/tests/orders_fixture.h"
#include "game/commands/unit_commands.h"
#include "game/rules/calendar.h"
#include "game/world/nation_state.h"
#include "game/world/unit_records.h"
#include "game/world/platform_services.h"
#include "game/world/side_to_move.h"
#include "platform/headless/session.h"

namespace game {
namespace {

using namespace testing;

// Takes a table of supply situations through one cycle: build a fresh one-row map with full
// reserves, place a unit, let the case alter it, read the button and the refusal text, then give
// the order and compare what changed. The game state is global, so each pass resets what an
// earlier case may have altered. The button has to be read before the order, because the order
// changes the very needs and reserves that decide the light.
constexpr int kMarch = 3;  // a move mode that divides no fuel cost

TEST(ResupplyButton, IsLitExactlyWhenTheOrderGivesSomethingUnderEveryRule) {
  platform::headless::Session s;
  struct Case {
    const char* what;
    int rule;
    // Receives the unit's index and runs after the defaults are in place, so a case states only
    // its differences from a unit with 20 of 40 fuel and full ammunition.
    std::function<void(int)> setUp;
    bool gives;
  };
  const Case cases[] = {
      {"rule 0: a unit short of fuel receives nothing", 0, [](int) {}, false},
      {"rule 0: a supply unit refills itself", 0, [](int u) { UnitData(u, UnitField::Class) = kClassSupply; }, true},
      {"rule 1: a unit short of fuel is filled", 1, [](int) {}, true},
      {"rule 1 in mud: a need of one point of each halves to nothing", 1,
       [](int u) {
         GroundCondition = 1;
         UnitData(u, UnitField::Fuel) = 39;
         UnitData(u, UnitField::Ammo) = 9;
       },
       false},
      {"rule 1 in mud: a need of three points halves to one", 1,
       [](int u) {
         // The need is 40 - 37 = 3 and 3 / 2 rounds down to 1, so the order still gives something;
         // a need of 1 would round down to 0.
         GroundCondition = 1;
         UnitData(u, UnitField::Fuel) = 37;
       },
       true},
      {"rule 2: a unit short of fuel buys it from the reserve", 2, [](int) {}, true},
      {"rule 3: the same", 3, [](int) {}, true},
      {"rule 2: a full unit has nothing to receive", 2, [](int u) { UnitData(u, UnitField::Fuel) = 40; }, false},
      {"rule 4: a supply unit beside it holds fuel", 4,
       [](int) {
         // Column 2 is next to the tested unit, which stands at column 1 of the same row.
         const int k = AddMover(1, 2, 0, kMarch, 4);
         UnitData(k, UnitField::Class) = kClassSupply;
         UnitData(k, UnitField::Fuel) = 100;
       },
       true},
      {"rule 4: no supply unit in reach", 4, [](int) {}, false},
      // The reserves the order pays from decide as much as the needs do.
      {"rule 1: the fuel reserve spent, only fuel lacking", 1, [](int) { FuelReserve(1) = 0; }, false},
      {"rule 2: the fuel reserve spent, only fuel lacking", 2, [](int) { FuelReserve(1) = 0; }, false},
      {"rule 2: the fuel reserve spent, ammunition lacking too", 2,
       [](int u) {
         // Ammunition 4 of 10 leaves a need of 6, which the untouched ammunition reserve of 100
         // can still meet.
         FuelReserve(1) = 0;
         UnitData(u, UnitField::Ammo) = 4;
       },
       true},
      {"rule 2: both reserves empty, both lacking", 2,
       [](int u) {
         FuelReserve(1) = AmmoReserve(1) = 0;
         UnitData(u, UnitField::Ammo) = 4;
       },
       false},
      {"rule 3: the ammunition reserve empty, only ammunition lacking", 3,
       [](int u) {
         AmmoReserve(1) = 0;
         UnitData(u, UnitField::Fuel) = 40;
         UnitData(u, UnitField::Ammo) = 4;
       },
       false},
      {"rule 3: the ammunition reserve empty, fuel lacking too", 3,
       [](int u) {
         AmmoReserve(1) = 0;
         UnitData(u, UnitField::Ammo) = 4;
       },
       true},
      {"rule 2: a fuel reserve of one point gives one", 2, [](int) { FuelReserve(1) = 1; }, true},
      {"rule 2, production rule: the nation's reserves empty and no funds", 2,
       [](int u) {
         PrestigeProduction = 1;
         const int n = UnitData(u, UnitField::Nation);
         FuelReserve(n) = AmmoReserve(n) = 0;
         // The funds must be emptied too, since under the production rule they could stand in for
         // the empty reserves.
         Prestige(n) = 0;
         UnitData(u, UnitField::Ammo) = 4;
       },
       false},
      {"rule 2, production rule: the nation's reserves full", 2, [](int) { PrestigeProduction = 1; }, true},
      {"rule 2: one fuel point short in an enemy zone halves to nothing", 2,
       [](int u) {
         UnitData(u, UnitField::Fuel) = 39;
         // Marks the zone directly on the unit's own hex, so the case needs no enemy unit on the
         // map.
         ZOCMap(0, UnitData(u, UnitField::Col), UnitData(u, UnitField::Row)) = 1;
       },
       false},
      {"rule 3: one ammunition point short in an enemy zone is given", 3,
       [](int u) {
         // Filling the fuel leaves one missing ammunition point as the only thing the order can
         // give.
         UnitData(u, UnitField::Fuel) = 40;
         UnitData(u, UnitField::Ammo) = 9;
         ZOCMap(0, UnitData(u, UnitField::Col), UnitData(u, UnitField::Row)) = 1;
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    OrdersMap({"....."});
    for (int k = 0; k <= NationCount; ++k) FuelReserve(k) = AmmoReserve(k) = 100;
    Prestige.Redim(basic::Dim(0, NationCount));
    for (int k = 0; k <= NationCount; ++k) Prestige(k) = 500;
    PrestigeProduction = 0;
    GroundCondition = 0;
    SupplyRule = static_cast<int16_t>(c.rule);
    TurnNumber = 3;
    SetSideToMove(1);
    // A failure here leaves the whole test, not just this case, as the later checks assume a
    // person is moving.
    ASSERT_TRUE(PersonsPhase());
    const int u = AddMover(1, 1, 0, kMarch, 4);
    UnitData(u, UnitField::MaxFuel) = 40;
    UnitData(u, UnitField::Fuel) = 20;
    UnitData(u, UnitField::MaxAmmo) = 10;
    UnitData(u, UnitField::Ammo) = 10;
    UnitData(u, UnitField::SupplyState) = 1;
    c.setUp(u);
    // Sized only after the case's setup, which may have added a supply unit and raised UnitCount.
    UnitSupplyTurns.Redim(basic::Dim(0, UnitCount));
    CurUnit = static_cast<int16_t>(u);
    PickUpStuff();
    ButtonStatus();
    // The button array holds -1 for an enabled button.
    const bool lit = ButtonEnabled[10] == -1;
    EXPECT_EQ(SupplyOrderRefusal(u).empty(), c.gives);

    const int fuel = UnitData(u, UnitField::Fuel), ammo = UnitData(u, UnitField::Ammo);
    // Copied after the pick, so that anything the pick itself changes is not counted as payment.
    // Whole arrays are kept, so a charge to the wrong nation shows up as well.
    const std::vector<int32_t> reserves = {FuelReserve.begin(), FuelReserve.end()},
                               ammunition = {AmmoReserve.begin(), AmmoReserve.end()},
                               funds = {Prestige.begin(), Prestige.end()};
    // Emptied so that the count checked below covers only messages from this order.
    ClearMessageBoxHistory();
    CurUnit = static_cast<int16_t>(u);
    SupplyUnit(1);
    const bool received = UnitData(u, UnitField::Fuel) != fuel || UnitData(u, UnitField::Ammo) != ammo;
    const bool paid = std::vector<int32_t>(FuelReserve.begin(), FuelReserve.end()) != reserves ||
                      std::vector<int32_t>(AmmoReserve.begin(), AmmoReserve.end()) != ammunition ||
                      std::vector<int32_t>(Prestige.begin(), Prestige.end()) != funds;
    const bool marked = UnitData(u, UnitField::Moved) != 0 || UnitData(u, UnitField::Fired) != 0;
    EXPECT_EQ(received, c.gives);
    EXPECT_EQ(lit, received) << "the button's light and what the order gives differ";
    if (!received) {
      EXPECT_FALSE(marked) << "the order took the unit's turn for nothing";
      EXPECT_FALSE(paid) << "the order took from the reserves for nothing";
      // A unit that lacked something is told why it received nothing.
      const bool lacked = fuel < FuelLimit(u) || ammo < AmmoLimit(u);
      // Exactly one message for a unit that was short, none for a full one; the shortage is judged
      // by the amounts held before the order.
      EXPECT_EQ(MessageBoxHistory().size(), lacked ? 1u : 0u);
    }
  }
  // These globals outlive the test, so the rules are put back to 0 for whichever test runs next.
  SupplyRule = 0;
  GroundCondition = 0;
  PrestigeProduction = 0;
}

}  // namespace
}  // namespace game
