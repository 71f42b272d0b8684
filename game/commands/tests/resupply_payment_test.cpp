// What a resupply takes from the reserves and funds is the cost of what the unit
// receives: a person's press, the computer's order and the upkeep at a side's end, under
// every supply rule, for aircraft below, at and above their move rate (at an airfield
// that is supplied and at one too far from supply), a fighter, a ship in port and a
// ground unit. Fuel its tanks cannot take is neither given nor paid for.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <numeric>
#include <string>

#include "game/commands/main_window_services.h"
#include "game/commands/orders.h"
#include "game/commands/tests/orders_fixture.h"
#include "game/commands/unit_commands.h"
#include "game/rules/calendar.h"
#include "game/rules/strategic_rules.h"
#include "game/view/main_window.h"
#include "game/world/airfields.h"
#include "game/world/carriers.h"
#include "game/world/game_state.h"
#include "game/world/map_state.h"
#include "game/world/nation_state.h"
#include "game/world/platform_services.h"
#include "game/world/purchase_lists.h"
#include "game/world/side_to_move.h"
#include "game/world/unit_state.h"
#include "platform/headless/session.h"
#include "platform/ui/constants.h"

namespace game {
namespace {

using namespace testing;

constexpr int kMarch = 3;  // a move mode that divides no fuel cost
// The supply value of an airfield close to its source, and of one too far from it for
// aircraft to take more than a move's fuel there.
constexpr int kSuppliedField = 5;
constexpr int kFarField = 40;

enum class Route { Press, ComputerOrder, Upkeep };
const char* RouteName(Route r) {
  return r == Route::Press           ? "the person's press"
         : r == Route::ComputerOrder ? "the computer's order"
                                     : "the upkeep";
}

struct Kind {
  const char* what;
  int field;    // the supply value of the airfield at (0, 0)
  int divisor;  // a fuel point costs strength (10) / 10 / divisor reserve points
  // Puts the unit on the map (nation 1, strength 10, supplied) and returns it.
  std::function<int()> make;
};

int Aircraft(int cls, int rate, int maxFuel, int fuel) {
  const int u = AddMover(1, 0, 0, kMoveModeAir, rate, kTargetAir, kLayerAir);
  UnitData(u, UnitField::Class) = static_cast<int16_t>(cls);
  UnitData(u, UnitField::MaxFuel) = static_cast<int16_t>(maxFuel);
  UnitData(u, UnitField::Fuel) = static_cast<int16_t>(fuel);
  UnitData(u, UnitField::MaxAmmo) = 4;
  UnitData(u, UnitField::Ammo) = 4;
  return u;
}

const Kind kKinds[] = {
    {"a level bomber below its move rate at a far airfield", kFarField, 1,
     [] { return Aircraft(kClassLevelBomber, 20, 90, 10); }},
    {"a level bomber at its move rate at a far airfield", kFarField, 1,
     [] { return Aircraft(kClassLevelBomber, 20, 90, 20); }},
    {"a level bomber above its move rate at a far airfield", kFarField, 1,
     [] { return Aircraft(kClassLevelBomber, 20, 90, 75); }},
    {"a level bomber above its move rate lacking ammunition at a far airfield", kFarField, 1,
     [] {
       const int u = Aircraft(kClassLevelBomber, 20, 90, 75);
       UnitData(u, UnitField::Ammo) = 1;
       return u;
     }},
    {"a level bomber at its move rate at a supplied airfield", kSuppliedField, 1,
     [] { return Aircraft(kClassLevelBomber, 20, 90, 20); }},
    {"a fighter at its move rate at a far airfield", kFarField, 5,
     [] { return Aircraft(kClassFighter, 10, 50, 10); }},
    {"a fighter below its move rate at a supplied airfield", kSuppliedField, 5,
     [] { return Aircraft(kClassFighter, 10, 50, 5); }},
    {"a light capital ship in port", kSuppliedField, 2,
     [] {
       const int u = AddMover(1, 0, 2, kMoveModeNaval, 6, kTargetNaval);
       UnitData(u, UnitField::Class) = kClassLtCapitalShip;
       UnitData(u, UnitField::MaxFuel) = 60;
       UnitData(u, UnitField::Fuel) = 30;
       UnitData(u, UnitField::MaxAmmo) = 8;
       UnitData(u, UnitField::Ammo) = 8;
       return u;
     }},
    {"a ground unit short of fuel and ammunition", kSuppliedField, 1,
     [] {
       const int u = AddMover(1, 2, 1, kMarch, 4);
       UnitData(u, UnitField::MaxFuel) = 40;
       UnitData(u, UnitField::Fuel) = 20;
       UnitData(u, UnitField::MaxAmmo) = 10;
       UnitData(u, UnitField::Ammo) = 6;
       return u;
     }},
};

// The map: an airfield at (0, 0), a port at (0, 2) on the sea, land elsewhere, all of
// nation 1, which side 1 (a person's, or the computer's) moves at turn 3. The reserves
// and funds hold plenty, a supply unit of the side stands at (1, 1).
int SetUpGame(const Kind& kind, int rule, bool computer) {
  OrdersMap({"a....", ".....", "p~~~~"});
  OwnAll(1);
  for (int c = 1; c <= 4; ++c) HexOwner(c, 2, 0) = 0;
  for (int k = 0; k <= NationCount; ++k) {
    FuelReserve(k) = AmmoReserve(k) = 1000;
    Prestige(k) = 500;
  }
  for (int k = 0; k <= SideCount; ++k) SidePrestige(k) = 0;
  SupplyRule = static_cast<int16_t>(rule);
  // No unit is a work an engineer builds, nor a rising's.
  UprisingEqp = BuildEqp3 = BuildEqp4 = -1;
  ScenarioTurns = 10;
  TurnNumber = 3;
  SideIsAI(1) = computer ? 1 : 0;
  NationAI(1) = NationAI(2) = computer ? 1 : 0;
  SetSideToMove(1);
  BuildAirfieldTable();
  BuildOwnAirfieldList();
  BuildAlliedCarrierList();
  SupplyMap.Redim(basic::Dim(0, MapMaxCol), basic::Dim(0, MapMaxRow));
  for (int c = 0; c <= MapMaxCol; ++c)
    for (int r = 0; r <= MapMaxRow; ++r) SupplyMap(c, r) = kSuppliedField;
  SupplyMap(0, 0) = static_cast<int16_t>(kind.field);
  const int depot = AddMover(1, 1, 1, kMarch, 4);
  UnitData(depot, UnitField::Class) = kClassSupply;
  UnitData(depot, UnitField::Fuel) = 100;
  UnitData(depot, UnitField::Ammo) = 20;
  const int u = kind.make();
  UnitData(u, UnitField::SupplyState) = 1;
  UnitSupplyTurns.Redim(basic::Dim(0, UnitCount));
  return u;
}

// The person picks the unit before the press (under the depot rule the pick shows the
// nation's reserves as its supply unit holds them).
void Pick(Route route, int u) {
  CurUnit = static_cast<int16_t>(u);
  if (route != Route::Press) return;
  PickUpStuff();
  ButtonStatus();
}

void Resupply(Route route, int u) {
  CurUnit = static_cast<int16_t>(u);
  switch (route) {
    case Route::Press:
      MainWindow().Label5_MouseUp(10, platform::ui::vbLeftButton, 0, 5, 5);
      break;
    case Route::ComputerOrder:
      AITurnRunning = -1;
      SupplyUnit(0);
      AITurnRunning = 0;
      break;
    case Route::Upkeep:
      EndTurnUnitUpkeep();
      break;
  }
}

int64_t Sum(const basic::Array<int32_t>& a) {
  return std::accumulate(a.begin(), a.end(), int64_t{0});
}

// Everything a resupply may pay with: both reserves and the funds (funds buy reserve
// points one for one).
int64_t Wealth() {
  return Sum(FuelReserve) + Sum(AmmoReserve) + Sum(Prestige) + Sum(SidePrestige);
}

TEST(ResupplyPayment, EveryPaymentIsTheCostOfWhatTheUnitReceived) {
  platform::headless::Session s;
  int given[3] = {};
  for (const Route route : {Route::Press, Route::ComputerOrder, Route::Upkeep})
    for (int rule = 0; rule <= 4; ++rule)
      for (const Kind& kind : kKinds) {
        SCOPED_TRACE(std::string(RouteName(route)) + ", supply rule " + std::to_string(rule) +
                     ": " + kind.what);
        const int u = SetUpGame(kind, rule, route == Route::ComputerOrder);
        const int depot = u - 1;
        const int fuel = UnitData(u, UnitField::Fuel), ammo = UnitData(u, UnitField::Ammo);
        const int depotFuel = UnitData(depot, UnitField::Fuel),
                  depotAmmo = UnitData(depot, UnitField::Ammo);
        Pick(route, u);
        const int64_t wealth = Wealth();
        Resupply(route, u);
        const int gotFuel = UnitData(u, UnitField::Fuel) - fuel,
                  gotAmmo = UnitData(u, UnitField::Ammo) - ammo;
        const int64_t paid = wealth - Wealth();
        EXPECT_GE(gotFuel, 0);
        EXPECT_GE(gotAmmo, 0);
        given[static_cast<int>(route)] += gotFuel > 0;
        if (rule == 2 || rule == 3) {
          // A fuel point costs a tenth of the strength, divided by the kind's divisor; an
          // ammunition point one reserve point.
          EXPECT_EQ(paid, gotFuel / kind.divisor + gotAmmo)
              << "received " << gotFuel << " fuel, " << gotAmmo << " ammunition";
        } else {
          EXPECT_EQ(paid, 0) << "received " << gotFuel << " fuel, " << gotAmmo << " ammunition";
        }
        // Under the depot rule the supply unit gives what the unit receives, no more.
        const int depotGave = depotFuel - UnitData(depot, UnitField::Fuel);
        const int depotGaveAmmo = depotAmmo - UnitData(depot, UnitField::Ammo);
        EXPECT_EQ(depotGave, rule == 4 ? gotFuel : 0);
        EXPECT_EQ(depotGaveAmmo, rule == 4 ? gotAmmo : 0);
        // A person's press that gives nothing takes nothing, the unit's turn included.
        if (route == Route::Press && gotFuel == 0 && gotAmmo == 0) {
          EXPECT_EQ(UnitData(u, UnitField::Moved), 0) << "the unit's turn was taken for nothing";
        }
      }
  // Every route gave fuel somewhere: the payments above were tried.
  for (const Route route : {Route::Press, Route::ComputerOrder, Route::Upkeep})
    EXPECT_GT(given[static_cast<int>(route)], 3) << RouteName(route);
  SupplyRule = 0;
}

// The aircraft at an airfield too far from supply: each route fills it to its move rate
// at most, and an aircraft at or above its move rate receives no fuel and pays none.
TEST(ResupplyPayment, AnAircraftAtAFarAirfieldReceivesAtMostAMovesFuelAndPaysOnlyForIt) {
  platform::headless::Session s;
  struct Expect {
    int kind;
    int fuel, paid;  // fuel received, reserve points paid
  };
  const Expect cases[] = {
      {0, 10, 10},  // below its rate: filled up to the rate
      {1, 0, 0},    // at its rate: the whole need (70) was paid before, for nothing
      {2, 0, 0},    // above it: 15 were paid for nothing
      {3, 0, 3},    // above it, lacking ammunition: only the ammunition is paid
      {4, 70, 70},  // at a supplied airfield: filled and paid in full
      {5, 0, 0},    // a fighter at its rate
  };
  for (const Route route : {Route::Press, Route::ComputerOrder, Route::Upkeep})
    for (const Expect& c : cases) {
      const Kind& kind = kKinds[c.kind];
      SCOPED_TRACE(std::string(RouteName(route)) + ": " + kind.what);
      const int u = SetUpGame(kind, 3, route == Route::ComputerOrder);
      const int fuel = UnitData(u, UnitField::Fuel);
      Pick(route, u);
      const int32_t reserves = FuelReserve(1) + AmmoReserve(1);
      Resupply(route, u);
      EXPECT_EQ(UnitData(u, UnitField::Fuel) - fuel, c.fuel);
      EXPECT_EQ(reserves - FuelReserve(1) - AmmoReserve(1), c.paid);
    }
  SupplyRule = 0;
}

}  // namespace
}  // namespace game
