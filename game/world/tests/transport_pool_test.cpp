#include "game/world/transport_pool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/combat/losses.h"
#include "game/commands/waiting_command.h"
#include "game/opponent/opponent.h"
#include "game/world/buying.h"
#include "game/world/engine.h"
#include "game/world/nation_state.h"
#include "game/world/options_state.h"
#include "game/world/purchase_lists.h"
#include "game/world/transports.h"
#include "game/world/unit_state.h"
#include "game/world/work_files.h"
#include "world_fixture.h"

namespace game {
namespace {

// Equipment numbers of the fixture's types.
constexpr int kRifles = 1, kShip = 2, kPlane = 3;

class TransportPool : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = testing::FreshInstallFolder();
    DataSetFolder = "default";
    HexScale = 1;
    // The equipment file prices a ship at 25 and a plane at 30: what the refund rule
    // gives for a whole transport drawn from the pool, whatever its slot cost.
    testing::WriteEquipment(dir_, {
        {"", {}},
        {"Rifles", {{EquipmentField::Class, kClassInfantry}, {EquipmentField::MaxFuel, 0}, {EquipmentField::Cost, 20}}},
        {"Freighter", {{EquipmentField::Class, kClassNavalTransport}, {EquipmentField::MoveMode, kMoveModeNaval}, {EquipmentField::MoveRate, 6}, {EquipmentField::MaxFuel, 50}, {EquipmentField::Cost, 25}}},
        {"Transport plane", {{EquipmentField::Class, kClassAirTransport}, {EquipmentField::StackLayer, 1}, {EquipmentField::MoveRate, 10}, {EquipmentField::MaxFuel, 20}, {EquipmentField::Cost, 30}}},
    });
    testing::MakeMap(6, 6);
    // An airfield and a port on every row, one voyage each.
    for (int r = 0; r <= MapMaxRow; ++r) {
      HexLayers(1, r, 0) = kTerrainAirfield;
      HexLayers(2, r, 0) = kTerrainPort;
    }
    testing::MakeNations({1, 2});
    SideNavalTransport(1, TransportField::Equipment) = kShip;
    SideAirTransport(1, TransportField::Equipment) = kPlane;
    StartWithNoUnits();
    NewUnit.Redim(basic::Dim(0, UnitFieldMax));
    NavalTransport = 0;
    TurnNumber = 3;
    AITurnRunning = 0;
    CurSide = 1;
    CurNation = 1;
    DisbandOption = 1;
    Prestige(1) = 1000;
    ForgetWaitingCommands();
    ASSERT_TRUE(OpenUnitNameFile());
    ASSERT_TRUE(OpenFreshBombFile());
    // The sides own no transports and nothing is paid into their pools.
    BoundPoolPaidByRefundRule();
    EquipAvail.Redim(basic::Dim(0, FieldNumber(PurchaseColumn::Last)), basic::Dim(0, 3));
    EquipAvailName.Redim(basic::Dim(0, 3));
    EquipAvailCount = 3;
    ChosenTransport.Redim(basic::Dim(0, FieldNumber(PurchaseColumn::Last)));
  }
  // No unit at all: the hex stacks a case before filled go with the unit table.
  static void StartWithNoUnits() {
    RedimUnitTables(0);
    HexGroundUnit.Redim(basic::Dim(0, MapMaxCol), basic::Dim(0, MapMaxRow));
    HexAirUnit.Redim(basic::Dim(0, MapMaxCol), basic::Dim(0, MapMaxRow));
  }
  void TearDown() override {
    ForgetWaitingCommands();
    platform::files::CloseAll();
  }

  // Buys one transport of the type into side 1's pool from a purchase list that asks
  // `price` for it.
  void BuyIntoPool(int cls, int equipment, int price) {
    EquipAvail(EquipmentField::Class, 1) = static_cast<int16_t>(cls);
    EquipAvail(EquipmentField::Cost, 1) = static_cast<int16_t>(price);
    EquipAvail(EquipmentField::MoveMode, 1) = static_cast<int16_t>(cls == kClassAirTransport ? kMoveModeAir : kMoveModeNaval);
    EquipAvail(PurchaseColumn::Equipment, 1) = static_cast<int16_t>(equipment);
    EquipAvailName(1) = "Transport";
    SelectPurchaseType(1);
    ASSERT_TRUE(BuyChosenUnit());
  }

  // A rifle unit of side 1 goes aboard a transport of the kind drawn from the pool; the
  // transport, or 0.
  int Voyage(int cls, int strength = 10) {
    const int col = cls == kClassAirTransport ? 1 : 2, row = next_++ % (MapMaxRow + 1);
    const int inf = testing::AddUnit(1, kClassInfantry, col, row, strength);
    UnitData(inf, UnitField::Equipment) = kRifles;
    UnitData(inf, UnitField::PassengerType) = 3;
    CurUnit = static_cast<int16_t>(inf);
    if (cls == kClassAirTransport) {
      MountAirTransport(inf, 0);
    } else {
      AirTransportUnit(inf, col, row);
    }
    const int t = UnitData(inf, UnitField::CarriedBy);
    return t >= 1 && t <= UnitCount && UnitData(t, UnitField::Class) == cls ? t : 0;
  }

  static int Available(int cls) { return cls == kClassAirTransport ? AirTransportAvailable(1) : NavalTransportAvailable(1); }
  static int InUse(int cls) { return cls == kClassAirTransport ? AirTransportInUse(1) : NavalTransportInUse(1); }

  std::filesystem::path dir_;
  int next_ = 0;
};

enum class End { Lands, Lost, LostTwice, LandsThenLost };

// However a transport of the pool ends, and however often its end is repeated, it leaves
// its side's counters once: a landing gives its transport back to the pool, a loss takes
// one from the pool. A passenger never outlives the transport it is aboard.
TEST_F(TransportPool, ATransportLeavesItsCountersOnceAndItsPassengerWithIt) {
  struct Case {
    const char* what;
    int cls;
    End end;
    int available, inUse;  // after the end, from two available and none in use
    bool passengerLives;
  };
  const std::vector<Case> cases = {
      {"an air transport lands", kClassAirTransport, End::Lands, 2, 0, true},
      {"an air transport is lost", kClassAirTransport, End::Lost, 1, 0, false},
      {"an air transport is eliminated twice", kClassAirTransport, End::LostTwice, 1, 0, false},
      {"an air transport lands, then its row is eliminated", kClassAirTransport, End::LandsThenLost, 2, 0, true},
      {"a ship lands", kClassNavalTransport, End::Lands, 2, 0, true},
      {"a ship is lost", kClassNavalTransport, End::Lost, 1, 0, false},
      {"a ship is eliminated twice", kClassNavalTransport, End::LostTwice, 1, 0, false},
      {"a ship lands, then its row is eliminated", kClassNavalTransport, End::LandsThenLost, 2, 0, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    StartWithNoUnits();
    AirTransportAvailable(1) = NavalTransportAvailable(1) = 2;
    AirTransportInUse(1) = NavalTransportInUse(1) = 0;
    BoundPoolPaidByRefundRule();
    const int t = Voyage(k.cls);
    ASSERT_GT(t, 0);
    const int p = UnitData(t, UnitField::Passenger);
    EXPECT_EQ(InUse(k.cls), 1);
    if (k.end == End::Lands || k.end == End::LandsThenLost) DisembarkPassenger(t, 3, 3);
    if (k.end != End::Lands) EliminateUnit(t);
    if (k.end == End::LostTwice) EliminateUnit(t);
    EXPECT_EQ(Available(k.cls), k.available);
    EXPECT_EQ(InUse(k.cls), k.inUse);
    EXPECT_EQ(UnitData(p, UnitField::Strength) > 0, k.passengerLives);
    if (k.passengerLives) EXPECT_EQ(HexGroundUnit(3, 3), p);
  }
}

// A transport drawn from the pool holds no more than the pool was paid for a free
// transport, whatever the equipment file prices its type at: a slot bought at 22 of a
// type the file prices at 25 gives back at most 22, a slot of a type the list gives for
// nothing gives back nothing, and slots bought at different prices give back together no
// more than they cost together. Landing gives the transport's share back to the pool.
TEST_F(TransportPool, APoolTransportHoldsNoMoreThanWasPaidIntoThePool) {
  struct Case {
    const char* what;
    int cls, equipment;
    std::vector<int> prices;  // the slots bought, in order
  };
  const std::vector<Case> cases = {
      {"a ship's slot bought at 22", kClassNavalTransport, kShip, {22}},
      {"a plane's slot bought at 27", kClassAirTransport, kPlane, {27}},
      {"ships' slots bought for nothing", kClassNavalTransport, kShip, {0, 0, 0}},
      {"ships' slots bought at 22 and for nothing", kClassNavalTransport, kShip, {22, 0}},
      {"planes' slots bought at 27 and 13", kClassAirTransport, kPlane, {27, 13}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    StartWithNoUnits();
    AirTransportAvailable(1) = NavalTransportAvailable(1) = 0;
    AirTransportInUse(1) = NavalTransportInUse(1) = 0;
    BoundPoolPaidByRefundRule();
    Prestige(1) = 1000;
    int paid = 0;
    for (const int price : k.prices) {
      BuyIntoPool(k.cls, k.equipment, price);
      paid += price;
    }
    EXPECT_EQ(Prestige(1), 1000 - paid);
    ASSERT_EQ(Available(k.cls), static_cast<int>(k.prices.size()));
    // Every slot drawn at once: together they hold no more than was paid, each no more
    // than the refund rule gives for it.
    int held = 0;
    std::vector<int> drawn;
    for (size_t i = 0; i < k.prices.size(); ++i) {
      const int t = Voyage(k.cls);
      ASSERT_GT(t, 0);
      EXPECT_LE(PaidIntoUnit(t), UnitRefundValue(t));
      held += PaidIntoUnit(t);
      drawn.push_back(t);
    }
    EXPECT_LE(held, paid);
    EXPECT_GE(held + PoolPaid(1, k.cls), paid) << "what was paid is kept, in the pool or its transports";
    // They land and are drawn again: the pool still holds what it was paid, no more.
    for (const int t : drawn) DisembarkPassenger(t, 3, 3);
    EXPECT_EQ(InUse(k.cls), 0);
    EXPECT_EQ(PoolPaid(1, k.cls), paid);
    const int again = Voyage(k.cls);
    ASSERT_GT(again, 0);
    EXPECT_LE(PaidIntoUnit(again), paid);
  }
}

// A transport of the scenario that stands on the map as a unit of its own holds what it
// was paid itself: the pool holds nothing for it, though it is one of the side's
// available transports and its loss takes one from them. Lost, it leaves the pool with
// what was paid into the pool alone: slots bought at 22 after it give back 22 each, not
// the 25 the refund rule gives for a whole ship.
TEST_F(TransportPool, AScenariosTransportStandingOnTheMapIsNoneOfThePoolsPaidFunds) {
  for (const int cls : {kClassNavalTransport, kClassAirTransport}) {
    SCOPED_TRACE(cls == kClassNavalTransport ? "a ship" : "an air transport");
    StartWithNoUnits();
    const int equipment = cls == kClassNavalTransport ? kShip : kPlane;
    const int standing =
        testing::AddUnit(1, cls, cls == kClassNavalTransport ? 2 : 1, 5, 10, cls == kClassAirTransport ? 1 : 0);
    UnitData(standing, UnitField::Equipment) = static_cast<int16_t>(equipment);
    AirTransportAvailable(1) = NavalTransportAvailable(1) = 1;
    AirTransportInUse(1) = NavalTransportInUse(1) = 0;
    BoundPoolPaidByRefundRule();
    EXPECT_EQ(PoolPaid(1, cls), 0);
    EliminateUnit(standing);
    ASSERT_EQ(Available(cls), 0);
    Prestige(1) = 1000;
    for (int k = 0; k < 4; ++k) BuyIntoPool(cls, equipment, 22);
    ASSERT_EQ(Available(cls), 4);
    int held = 0;
    for (int k = 0; k < 4; ++k) {
      const int t = Voyage(cls);
      ASSERT_GT(t, 0);
      EXPECT_LE(PaidIntoUnit(t), 22);
      held += PaidIntoUnit(t);
    }
    EXPECT_EQ(held, 4 * 22);
  }
}

// A transport drawn beyond the free ones of its pool, or from a pool whose payments
// are known to be none, holds nothing to give back.
TEST_F(TransportPool, ATransportDrawnWithNoFreeSlotHoldsNothing) {
  NavalTransportAvailable(1) = 0;
  BoundPoolPaidByRefundRule();
  AddPaidIntoPool(1, kClassNavalTransport, 500);
  const int t = Voyage(kClassNavalTransport);
  ASSERT_GT(t, 0);
  EXPECT_EQ(PaidIntoUnit(t), 0);
  EXPECT_EQ(PoolPaid(1, kClassNavalTransport), 500);
}

}  // namespace
}  // namespace game
