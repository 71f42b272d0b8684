// Supply under each supply rule (what the unit receives, what the reserves pay, the
// marks and the shortage question) and the replacement allowance, price and effects.

#include <gtest/gtest.h>

#include <functional>

#include "game/combat/attack.h"
#include "game/commands/main_window_services.h"
#include "game/commands/orders.h"
#include "game/commands/tests/orders_fixture.h"
#include "game/commands/unit_commands.h"
#include "game/rules/calendar.h"
#include "game/rules/strategic_rules.h"
#include "game/setup/scenario_state.h"
#include "game/world/buying.h"
#include "game/world/hex_geometry.h"
#include "game/world/hex_stacks.h"
#include "game/world/nation_state.h"
#include "game/world/platform_services.h"
#include "platform/headless/session.h"

namespace game {
namespace {

using namespace testing;
namespace ui = platform::ui;

constexpr int kMarch = 3;  // a move mode that divides no fuel cost

// A unit of nation 1 (side 1) half full: fuel 20 of 40, ammunition 10 of 10.
int HalfFull(int col = 1, int row = 0) {
  const int u = AddMover(1, col, row, kMarch, 4);
  UnitData(u, UnitField::MaxFuel) = 40;
  UnitData(u, UnitField::Fuel) = 20;
  UnitData(u, UnitField::MaxAmmo) = 10;
  UnitData(u, UnitField::Ammo) = 10;
  UnitData(u, UnitField::SupplyState) = 1;
  CurUnit = static_cast<int16_t>(u);
  return u;
}

// Starts a case from empty reserves and funds, with side 1 and nation 1 to move. OrdersMap runs
// first because the loops and the ZOCMap bounds below read the counts and map size. The supply
// rule is not set in this body; a case that depends on one sets it afterwards.
void SupplyMap_(const std::vector<std::string>& rows) {
  OrdersMap(rows);
  for (int k = 0; k <= NationCount; ++k) {
    FuelReserve(k) = 0;
    AmmoReserve(k) = 0;
    Prestige(k) = 0;
  }
  for (int k = 0; k <= SideCount; ++k) SidePrestige(k) = 0;
  ZOCMap.Redim(basic::Dim(0, 1), basic::Dim(0, MapMaxCol), basic::Dim(0, MapMaxRow));
  ScenarioType = 0;
  GroundCondition = 0;
  CurSide = 1;
  CurNation = 1;
}

// One row of the table: setUp receives the unit's index and changes the common start, and the four
// numbers are the unit's fuel and ammunition, nation 1's fuel reserve and the Moved mark expected
// after the order.
struct SupplyCase {
  const char* what;
  std::function<void(int)> setUp;
  int fuel, ammo, reserve, moved;
};

// Each row starts with fuel 20 of 40, full ammunition and a fuel reserve of 100. At strength 10
// the plain price under rule 2 is 10 x 20 / 10 = 20, which leaves 80; the other rows under a
// paying rule vary that sum.
TEST(Supply, EachRuleFillsTheUnitAndChargesItsReserve) {
  platform::headless::Session s;
  const SupplyCase cases[] = {
      {"rule 0 marks the unit although nothing moves", [](int) { SupplyRule = 0; }, 20, 10, 100, 1},
      {"rule 1 fills the unit free of charge", [](int) { SupplyRule = 1; }, 40, 10, 100, 1},
      {"rule 1 in mud halves the needs",
       [](int u) {
         SupplyRule = 1;
         GroundCondition = 1;
         // Odd shortages show the rounding: 7 points of fuel halve to 3 and 3 points of ammunition
         // halve to 1, both rounded down, giving 36 and 8.
         UnitData(u, UnitField::Fuel) = 33;
         UnitData(u, UnitField::Ammo) = 7;
       },
       36, 8, 100, 1},
      {"rule 2 pays strength x fuel / 10", [](int) { SupplyRule = 2; }, 40, 10, 80, 1},
      {"rule 2: a fighter pays a fifth",
       [](int u) {
         SupplyRule = 2;
         // The full price of 20 falls to a fifth, 4, so the reserve keeps 96.
         UnitData(u, UnitField::Class) = kClassFighter;
         UnitData(u, UnitField::MoveMode) = kMoveModeAir;
       },
       40, 10, 96, 1},
      {"rule 2: long out of supply costs less but never credits the reserve",
       [](int u) {
         SupplyRule = 2;
         // A value this far below zero drives the price down to nothing. The reserve has to stay
         // at exactly 100, because a negative price would add to it.
         UnitData(u, UnitField::SupplyState) = -300;
       },
       40, 10, 100, 1},
      {"rule 2: a short reserve gives what it holds and no more than the tanks take",
       [](int u) {
         SupplyRule = 2;
         // At strength 20 the price is 20 x 20 / 10 = 40, more than the 30 held. Giving all 30
         // points would take the fuel to 50, so the gift is cut to the 20 that fit while the
         // reserve still ends at 0.
         FuelReserve(1) = 30;
         UnitData(u, UnitField::Strength) = 20;
         UnitData(u, UnitField::MaxStrength) = 20;
       },
       40, 10, 0, 1},
      {"rule 2 in an enemy zone of control halves the fuel",
       [](int u) {
         SupplyRule = 3;
         // The shortage of 20 is halved to 10, so the fuel stops at 30 and the reserve pays 10 x
         // 10 / 10 = 10.
         ZOCMap(0, UnitData(u, UnitField::Col), UnitData(u, UnitField::Row)) = 1;
       },
       30, 10, 90, 1},
      {"a full unit is not marked",
       [](int u) {
         SupplyRule = 2;
         UnitData(u, UnitField::Fuel) = 40;
       },
       40, 10, 100, 0},
      {"rule 4 without a supply source gives nothing", [](int) { SupplyRule = 4; }, 20, 10, 100, 0},
  };
  for (const SupplyCase& c : cases) {
    SCOPED_TRACE(c.what);
    SupplyMap_({"....."});
    const int u = HalfFull();
    FuelReserve(1) = 100;
    // Runs after the reserve is filled and the unit is built, so that a row can override either of
    // them.
    c.setUp(u);
    // The argument is 0 where no question or message is expected; the tests that look for one pass
    // 1.
    SupplyUnit(0);
    EXPECT_EQ(UnitData(u, UnitField::Fuel), c.fuel);
    EXPECT_EQ(UnitData(u, UnitField::Ammo), c.ammo);
    EXPECT_EQ(FuelReserve(1), c.reserve);
    EXPECT_EQ(UnitData(u, UnitField::Moved), c.moved);
    // The two marks go together: a unit that counts as supplied has Moved at 1 and Fired at
    // kReplacedThisTurn, and one that does not keeps 0 in both.
    EXPECT_EQ(UnitData(u, UnitField::Fired), c.moved == 1 ? kReplacedThisTurn : 0);
  }
}

// Under rule 4 a unit draws from the source its search finds. A source left named by
// an earlier search (for another unit, or in an earlier game) that is another side's or
// waiting for its deployment gives nothing and keeps what it holds.
TEST(Supply, RuleFourDrawsOnlyFromTheSourceFoundForTheUnit) {
  platform::headless::Session s;
  struct StaleCase {
    const char* what;
    int nation;
    std::function<void(int)> make;
  };
  const StaleCase cases[] = {
      {"another side's supply unit", 3, [](int) {}},
      {"a supply unit waiting for its deployment", 1, [](int k) { SendUnitToWaitForDeployment(k); }},
  };
  // Ammunition 0 does no harm here, since the unit to be served has all of its own and draws only
  // fuel.
  const auto supplyUnit = [](int nation, int col) {
    const int k = AddMover(nation, col, 0, kMarch, 4);
    UnitData(k, UnitField::Class) = kClassSupply;
    UnitData(k, UnitField::Fuel) = 100;
    UnitData(k, UnitField::Ammo) = 0;
    return k;
  };
  for (const StaleCase& c : cases) {
    SCOPED_TRACE(c.what);
    SupplyMap_({"....."});
    SupplyRule = 4;
    TurnNumber = 1;
    const int stale = supplyUnit(c.nation, 3);
    const int found = supplyUnit(1, 1);  // in the unit's own hex
    const int u = HalfFull();
    // Sized by UnitCount, so it has to come after the last unit is added.
    UnitSupplyTurns.Redim(basic::Dim(0, UnitCount));
    FuelReserve(1) = 100;
    c.make(stale);
    // Plants the leftover of an earlier search. The order must replace it with the supply unit in
    // the unit's own hex, which drops from 100 to 80 while the planted one keeps its 100.
    SupplySourceUnit = static_cast<int16_t>(stale);
    SupplyUnit(0);
    EXPECT_EQ(UnitData(u, UnitField::Fuel), 40);
    EXPECT_EQ(UnitData(found, UnitField::Fuel), 80);
    EXPECT_EQ(UnitData(stale, UnitField::Fuel), 100);
  }
}

// Under rule 4 the resupply button, lit after the unit is picked, is lit exactly when
// the order gives the unit something; an order that gives nothing tells the person why.
TEST(Supply, RuleFourLightsResupplyExactlyWhenASupplyUnitInReachHoldsWhatTheUnitLacks) {
  platform::headless::Session s;
  struct LitCase {
    const char* what;
    int turn;
    int supplyFuel, supplyAmmo;  // the supply unit beside the unit; -1: none on the map
    bool moved;                  // the unit has moved, under incremental supply
    bool gives;
  };
  const LitCase cases[] = {
      {"a supply unit beside it holding fuel", 3, 100, 0, false, true},
      {"no supply unit on the map", 3, -1, 0, false, false},
      {"no supply unit on the map in the first turn", 1, -1, 0, false, false},
      {"a supply unit holding only the ammunition the unit has", 3, 0, 5, false, false},
      {"the same in the first turn", 1, 0, 5, false, false},
      {"a moved unit beside a supply unit under incremental supply", 3, 100, 0, true, true},
  };
  for (const LitCase& c : cases) {
    SCOPED_TRACE(c.what);
    SupplyMap_({"....."});
    SupplyRule = 4;
    TurnNumber = c.turn;
    ReplacementRule = c.moved ? 1 : 0;
    const int u = HalfFull();
    int supply = 0;
    // With -1 no supply unit is added and supply stays 0, which also skips the check of its stock
    // further down.
    if (c.supplyFuel >= 0) {
      supply = AddMover(1, 2, 0, kMarch, 4);
      UnitData(supply, UnitField::Class) = kClassSupply;
      UnitData(supply, UnitField::Fuel) = static_cast<int16_t>(c.supplyFuel);
      UnitData(supply, UnitField::Ammo) = static_cast<int16_t>(c.supplyAmmo);
    }
    UnitSupplyTurns.Redim(basic::Dim(0, UnitCount));
    if (c.moved) {
      // The unit has used 2 of its 4 moves and is already marked as moved, yet under incremental
      // supply it must still be served.
      UnitData(u, UnitField::Moved) = 1;
      UnitData(u, UnitField::MovesUsed) = 2;
    }
    CurUnit = static_cast<int16_t>(u);
    // Picking the unit up comes before ButtonStatus, because the button is to show what the pick
    // found for this unit. A lit button holds -1, not 1.
    PickUpStuff();
    ButtonStatus();
    EXPECT_EQ(ButtonEnabled[10] == -1, c.gives);

    // Empties the history so that the count below covers this order alone: no message when supply
    // is given, exactly one when it is refused.
    ClearMessageBoxHistory();
    SupplyUnit(1);
    // Incremental supply gives at most the unit's move rate (4) of fuel at a time.
    const int given = c.gives ? (c.moved ? 4 : 20) : 0;
    EXPECT_EQ(UnitData(u, UnitField::Fuel), 20 + given);
    if (supply > 0) EXPECT_EQ(UnitData(supply, UnitField::Fuel), c.supplyFuel - given);
    EXPECT_EQ(MessageBoxHistory().size(), c.gives ? 0u : 1u);
    // A refused order must not mark the unit, so Moved is 1 afterwards only if supply was given or
    // the unit had moved before.
    EXPECT_EQ(UnitData(u, UnitField::Moved), c.gives || c.moved ? 1 : 0);
  }
  // The rules are globals that outlast the test, so they are put back to 0 for whatever runs next.
  ReplacementRule = 0;
  SupplyRule = 0;
}

// A depot search made in a look (for a unit under the pointer) is given back with the
// rest of the look: the resupply button of the unit in hand stays as its pick lit it.
TEST(Supply, RuleFourADepotSearchInALookLeavesTheButtonOfTheUnitInHand) {
  platform::headless::Session s;
  SupplyMap_({"....."});
  SupplyRule = 4;
  TurnNumber = 3;
  ReplacementRule = 0;
  const int u = HalfFull();
  const int supply = AddMover(1, 2, 0, kMarch, 4);
  UnitData(supply, UnitField::Class) = kClassSupply;
  UnitData(supply, UnitField::Fuel) = 100;
  // Stands two hexes from the supply unit, while the unit in hand is right beside it, so the two
  // searches start from different places.
  const int far = AddMover(1, 4, 0, kMarch, 4);
  UnitSupplyTurns.Redim(basic::Dim(0, UnitCount));
  CurUnit = static_cast<int16_t>(u);
  PickUpStuff();
  ButtonStatus();
  // The button has to be lit before the look; otherwise finding it unchanged afterwards would
  // prove nothing.
  ASSERT_EQ(ButtonEnabled[10], -1);
  {
    // The look lasts as long as this object. The inner block ends it before ButtonStatus is called
    // again, so the button is judged after everything has been given back.
    const PreviewLeavesNoTrace look;
    SearchDepotFor(far);
  }
  ButtonStatus();
  EXPECT_EQ(ButtonEnabled[10], -1) << "the look's search darkened the button";
  // An empty text means there is no reason to refuse, so the unit in hand can still be supplied as
  // well as show a lit button.
  EXPECT_TRUE(DepotSupplyRefusal(u).empty());
  SupplyRule = 0;
}

// The fuel reserve is 0 from SupplyMap_, so the missing 20 points can only come from a purchase.
// With 100 the nation pays 50 and the unit fills up; with 10 it buys no fuel.
TEST(Supply, AComputerSideBuysFuelWithTheFundsItHas) {
  platform::headless::Session s;
  for (const bool nationCanPay : {true, false}) {
    SCOPED_TRACE(nationCanPay ? "the nation has 100" : "only the side has 100");
    SupplyMap_({"....."});
    SideIsAI(1) = 1;
    SupplyRule = 2;
    const int u = HalfFull();
    UnitData(u, UnitField::Ammo) = 8;
    AmmoReserve(1) = 10;
    // The two purses are set against each other, so that testing one and debiting the other would
    // show: with only the side rich, neither may change and no fuel may arrive.
    Prestige(1) = nationCanPay ? 100 : 10;
    SidePrestige(1) = nationCanPay ? 0 : 100;
    SupplyUnit(0);
    // The funds tested are the funds debited: the nation's.
    EXPECT_EQ(Prestige(1), nationCanPay ? 50 : 10);
    EXPECT_EQ(SidePrestige(1), nationCanPay ? 0 : 100);
    EXPECT_EQ(UnitData(u, UnitField::Fuel), nationCanPay ? 40 : 20);
  }
}

// The unit lacks 10 points of fuel at a price of 10 x 10 / 10 = 10, and the reserve holds 4, so
// the order stops to ask. Cancelling must leave the fuel, the reserve and the Moved mark as they
// were.
TEST(Supply, AHumanIsAskedAboutAShortReserveAndMayCancel) {
  platform::headless::Session s;
  SupplyMap_({"....."});
  SupplyRule = 2;
  const int u = HalfFull();
  UnitData(u, UnitField::Fuel) = 30;
  FuelReserve(1) = 4;
  AmmoReserve(1) = 50;
  std::string asked;
  // The handler is registered before the order is given, because the window is modal and
  // SupplyUnit does not return until it has been answered. It keeps the question's text and then
  // presses Label2, the cancel choice.
  s.OnModal<Form13>([&](Form13& f) {
    asked = f.Label1.Caption();
    s.MouseDown(f.Label2, ui::vbLeftButton, 0, 1, 1);
    s.MouseUp(f.Label2, ui::vbLeftButton, 0, 1, 1);
  });
  SupplyUnit(1);
  EXPECT_EQ(asked.substr(0, 33), "Only 4 points of Fuel remaining !");
  EXPECT_NE(asked.find("Cancel Supply or OK to Procede ?"), std::string::npos) << asked;
  EXPECT_EQ(UnitData(u, UnitField::Fuel), 30);
  EXPECT_EQ(FuelReserve(1), 4);
  EXPECT_EQ(UnitData(u, UnitField::Moved), 0);
}

TEST(Supply, SupplyUnitsTopUpAndFullUnitsCloseUnderIncrementalReplacements) {
  platform::headless::Session s;
  SupplyMap_({"....."});
  const int depot = HalfFull();
  UnitData(depot, UnitField::Class) = kClassSupply;
  UnitData(depot, UnitField::Fuel) = 3;
  UnitData(depot, UnitField::Ammo) = 1;
  SupplyUnit(0);
  // The reserves are both 0, so the gain does not come from them. It is also only partial: fuel
  // rises from 3 to 24 of 40 and ammunition from 1 to 6 of 10.
  EXPECT_EQ(UnitData(depot, UnitField::Fuel), 24);
  EXPECT_EQ(UnitData(depot, UnitField::Ammo), 6);

  ReplacementRule = 1;
  SupplyRule = 2;
  FuelReserve(1) = 100;
  // Also makes this unit CurUnit in place of the supply unit, so the next order acts on it.
  const int full = HalfFull(2, 0);
  UnitData(full, UnitField::Fuel) = 40;
  SupplyUnit(0);
  // HalfFull left this field at 1. The order has no fuel or ammunition to give, yet it still has
  // to set the field to -1.
  EXPECT_EQ(UnitData(full, UnitField::SupplyState), -1);
}

// Enemy units on the first `count` neighbours of the unit's hex.
void EnemiesAround(int u, int count) {
  for (int dir = 1; dir <= count; ++dir) {
    // HexStep changes the column and row in place, so both are read afresh for each direction;
    // otherwise the enemies would trail away from the unit. The neighbours must lie on the map, as
    // they do around (1, 1) on the 3 by 3 maps below.
    int c = UnitData(u, UnitField::Col), r = UnitData(u, UnitField::Row);
    HexStep(c, r, dir);
    AddMover(3, c, r, kLeg, 3);
  }
}

enum class Kind { Air, Naval };

// A veteran of two stars at the replacement cap of 10: an aircraft or a submarine.
void VeteranAtCap(int u, Kind kind) {
  UnitData(u, UnitField::Strength) = 10;
  UnitData(u, UnitField::Experience) = 200;
  if (kind == Kind::Air) {
    UnitData(u, UnitField::MoveMode) = kMoveModeAir;
    // Only the aircraft changes its stack layer; the submarine keeps the one AddMover gave it.
    UnitData(u, UnitField::StackLayer) = kLayerAir;
    UnitData(u, UnitField::Class) = kClassFighter;
  } else {
    UnitData(u, UnitField::MoveMode) = kMoveModeNaval;
    UnitData(u, UnitField::Class) = kClassSubmarine;
  }
}

TEST(Replacements, AllowanceByNeighbourhoodPlaceAndKind) {
  platform::headless::Session s;
  // Mode 1 asks for ordinary replacements and mode 2 for elite ones. The last two numbers are the
  // points allowed and the price of one point.
  struct Case {
    const char* what;
    std::vector<std::string> map;
    std::function<void(int)> setUp;
    int mode, allowed, cost;
  };
  // The price of a point: (cost / 10) x mode x 0.75, rounded down: 7 ordinary, 15 elite.
  const Case cases[] = {
      {"no enemy near: up to the cap", {"...", "...", "..."}, [](int) {}, 1, 6, 7},
      {"one enemy neighbour: half of one less",
       {"...", "...", "..."},
       [](int u) { EnemiesAround(u, 1); },
       1,
       2,
       7},
      {"two enemy neighbours: a quarter of two less",
       {"...", "...", "..."},
       [](int u) { EnemiesAround(u, 2); },
       1,
       1,
       7},
      {"three enemy neighbours in the open: none",
       {"...", "...", "..."},
       [](int u) { EnemiesAround(u, 3); },
       1,
       0,
       7},
      {"three enemy neighbours in a city: one",
       {"...", ".c.", "..."},
       [](int u) { EnemiesAround(u, 3); },
       1,
       1,
       7},
      {"a fortification takes one at a time",
       {"...", "...", "..."},
       [](int u) { UnitData(u, UnitField::Class) = kClassFortification; },
       1,
       1,
       7},
      {"elite replacements above the cap for a veteran",
       {"...", "...", "..."},
       [](int u) {
         // At the cap of 10 there is no ordinary shortage left, so the one point allowed is due to
         // experience. Two stars still give a single point at a time.
         UnitData(u, UnitField::Strength) = 10;
         UnitData(u, UnitField::Experience) = 200;
       },
       2,
       1,
       15},
      {"ordinary replacements stop at the cap",
       {"...", "...", "..."},
       [](int u) {
         UnitData(u, UnitField::Strength) = 10;
         UnitData(u, UnitField::Experience) = 200;
       },
       1,
       0,
       7},
      {"a ship away from a port: none, and no price",
       {"~~~", "~~~", "~~~"},
       [](int u) {
         // The price comes back as 0 here, unlike the rows where no points are allowed but the
         // price of 7 or 15 is still reported.
         UnitData(u, UnitField::MoveMode) = kMoveModeNaval;
         UnitData(u, UnitField::Class) = kClassSubmarine;
       },
       1,
       0,
       0},
      {"a submarine in port: three",
       {"~~~", "~p~", "~~~"},
       [](int u) {
         // The port limits the points to 3, although the unit is 6 short of the cap.
         UnitData(u, UnitField::MoveMode) = kMoveModeNaval;
         UnitData(u, UnitField::Class) = kClassSubmarine;
       },
       1,
       3,
       7},
      {"funds limit the points", {"...", "...", "..."}, [](int) { Prestige(1) = 30; }, 1, 4, 7},
      // Above the cap only elite replacements give a veteran its stars, whatever it is.
      {"an aircraft at its cap: no ordinary replacements",
       {"...", "...", "..."},
       [](int u) { VeteranAtCap(u, Kind::Air); },
       1,
       0,
       7},
      {"an aircraft at its cap: one elite point above it",
       {"...", "...", "..."},
       [](int u) { VeteranAtCap(u, Kind::Air); },
       2,
       1,
       15},
      {"a ship in port at its cap: no ordinary replacements",
       {"~~~", "~p~", "~~~"},
       [](int u) { VeteranAtCap(u, Kind::Naval); },
       1,
       0,
       7},
      {"a ship in port at its cap: one elite point above it",
       {"~~~", "~p~", "~~~"},
       [](int u) { VeteranAtCap(u, Kind::Naval); },
       2,
       1,
       15},
      {"a half-size aircraft at its maximum of 5: none, even elite",
       {"...", "...", "..."},
       [](int u) {
         VeteranAtCap(u, Kind::Air);
         // Set after VeteranAtCap, which would otherwise put the strength back to 10. The
         // experience of 200 would earn an elite point at the cap, but a unit at its own maximum
         // gets none.
         UnitData(u, UnitField::MaxStrength) = 5;
         UnitData(u, UnitField::Strength) = 5;
       },
       2,
       0,
       15},
      {"a half-size ship at its maximum of 5: none, even elite",
       {"~~~", "~p~", "~~~"},
       [](int u) {
         VeteranAtCap(u, Kind::Naval);
         UnitData(u, UnitField::MaxStrength) = 5;
         UnitData(u, UnitField::Strength) = 5;
       },
       2,
       0,
       15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto install = FreshInstallFolder();
    CloseFilesAtEnd closer;
    SupplyMap_(c.map);
    // Enough that funds do not limit the points, since 6 x 7 is only 42. The row that sets 30
    // instead allows 30 / 7, rounded down to 4.
    Prestige(1) = 1000;
    const int u = HalfFull(1, 1);
    // Strength 4 leaves 6 points to the cap of 10. Enemy neighbours cut this: one gives (6 - 1) /
    // 2, rounded down to 2, and two give (6 - 2) / 4 = 1.
    UnitData(u, UnitField::Strength) = 4;
    UnitData(u, UnitField::Cost) = 100;
    c.setUp(u);
    // Both start at -1, which no row expects, so a result that is never written fails the test.
    int n = -1, cost = -1;
    MaxReplacementsAllowed(n, c.mode, cost);
    EXPECT_EQ(n, c.allowed);
    EXPECT_EQ(cost, c.cost);
  }
}

// Four points bring the strength from 6 to 10 at 7 each, so the nation pays 28. The new men dilute
// the experience from 300 to 225.
TEST(Replacements, OrdinaryDiluteExperienceAndChargeTheNation) {
  platform::headless::Session s;
  const auto install = FreshInstallFolder();
  CloseFilesAtEnd closer;
  SupplyMap_({"....."});
  Prestige(1) = 1000;
  const int u = HalfFull();
  UnitData(u, UnitField::Fuel) = 40;
  UnitData(u, UnitField::Strength) = 6;
  UnitData(u, UnitField::Experience) = 300;
  UnitData(u, UnitField::Cost) = 100;
  const int factory = AddMover(1, 3, 0, kLeg, 0);
  UnitData(factory, UnitField::Class) = kClassFactory;
  UnitData(factory, UnitField::Cost) = 55;
  // Names the factory as the paying unit from the start, so the first order shows that its cost
  // field of 55 is left alone unless factory production is on.
  PurchasedUnit = static_cast<int16_t>(factory);
  CurUnit = static_cast<int16_t>(u);
  Replacements();
  EXPECT_EQ(UnitData(u, UnitField::Strength), 10);
  EXPECT_EQ(UnitData(u, UnitField::Experience), 225);  // round(6 x 300 / 8)
  EXPECT_EQ(Prestige(1), 1000 - 4 * 7);
  EXPECT_EQ(UnitData(u, UnitField::Moved), 1);
  EXPECT_EQ(UnitData(u, UnitField::Fired), kReplacedThisTurn);
  // Outside factor production no unit's cost field holds funds.
  EXPECT_EQ(UnitData(factory, UnitField::Cost), 55);

  // In factor production the paying factory keeps the remaining funds as its stock.
  PrestigeProduction = 2;
  // Reopens a shortage of 2 points and clears Moved, so that a second order can go through in the
  // same test.
  UnitData(u, UnitField::Strength) = 8;
  UnitData(u, UnitField::Moved) = 0;
  Replacements();
  // Compared with the nation's funds as they stand after the order, not with a fixed sum, because
  // the rule tested is that the two are equal.
  EXPECT_EQ(UnitData(factory, UnitField::Cost), Prestige(1));
}

// Under incremental replacements one order adds a single point, 6 to 7, although the unit is 4
// short of the cap. The elite price is 100 / 10 x 2 x 0.75 = 15, and the experience stays at 300.
TEST(Replacements, EliteKeepExperienceAndIncrementalOnesCostMoves) {
  platform::headless::Session s;
  const auto install = FreshInstallFolder();
  CloseFilesAtEnd closer;
  SupplyMap_({"....."});
  Prestige(1) = 1000;
  ReplacementRule = 1;
  const int u = HalfFull();
  UnitData(u, UnitField::Strength) = 6;
  UnitData(u, UnitField::Experience) = 300;
  UnitData(u, UnitField::Cost) = 100;
  // Puts the unit's own hex, (1, 0), in an enemy zone of control.
  ZOCMap(0, 1, 0) = 1;
  EReplacements();
  EXPECT_EQ(UnitData(u, UnitField::Strength), 7);
  EXPECT_EQ(UnitData(u, UnitField::Experience), 300);
  EXPECT_EQ(Prestige(1), 1000 - 15);
  // Equal to the unit's whole move rate of 4, so it has no moves left this turn.
  EXPECT_EQ(UnitData(u, UnitField::MovesUsed), 4);
}

}  // namespace
}  // namespace game
