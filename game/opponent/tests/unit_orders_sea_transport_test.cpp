// The order dispatcher's sea transport for a ground unit cut off from supply, under
// the rule that keeps transports on the map: the unit boards a free transport beside
// it and is never its own transport.

#include <gtest/gtest.h>

#include "game/opponent/tests/decisions_fixture.h"
#include "game/world/options_state.h"

namespace game {
namespace {

using namespace testing;

class SeaTransportOrder : public DecisionsTest {};

TEST_F(SeaTransportOrder, ACutOffUnitBoardsAWaitingTransportNeverItself) {
  for (const bool transportBeside : {true, false}) {
    DecisionWorld({"....~~~...", "....~~~...", "....~~~..."});
    NavalTransport = 1;
    NavalTransportAvailable(1) = 1;
    const int u = Unit(1, kClassInfantry, {3, 1}, kLeg, 4, kTargetSoft, 6);
    Fld(u, UnitField::SupplyState) = -1;
    Fld(u, UnitField::PassengerType) = 1;
    int t = 0;
    if (transportBeside) t = Unit(1, kClassNavalTransport, {4, 1}, kNaval, 6, kTargetNaval);
    CurUnit = static_cast<int16_t>(u);
    AIPhaseCode = 5;
    AIUnitOrders();
    EXPECT_EQ(CurUnit, u);
    EXPECT_NE(Fld(u, UnitField::CarriedBy), u) << "a unit never carries itself";
    EXPECT_NE(Fld(u, UnitField::Passenger), u);
    if (transportBeside) {
      EXPECT_EQ(Fld(u, UnitField::MapPresence), kCarried);
      EXPECT_EQ(Fld(u, UnitField::CarriedBy), t);
      EXPECT_EQ(Fld(t, UnitField::Passenger), u);
      EXPECT_EQ(HexOf(u), HexOf(t));
    } else {
      EXPECT_EQ(Fld(u, UnitField::MapPresence), kOnMap);
      EXPECT_EQ(Fld(u, UnitField::CarriedBy), 0);
      EXPECT_EQ(Fld(u, UnitField::Passenger), 0);
      EXPECT_EQ(HexOf(u), Hex(3, 1));
    }
    EXPECT_EQ(StackProblems(), "") << (transportBeside ? "with" : "without") << " a transport";
  }
}

TEST_F(SeaTransportOrder, ADamagedTransportInPortLandsItsPassengerOnlyWithRoom) {
  // A damaged transport (strength 6) in an own port puts its passenger (strength 10)
  // ashore there for its refit, beside an own unit; under the standard rule the
  // transport leaves play as it lands it. Stack limit 15.
  struct Case {
    const char* what;
    int held;
    bool lands;
  };
  for (const Case& k : {Case{"room, just", 5, true}, Case{"no room", 6, false}}) {
    SCOPED_TRACE(k.what);
    DecisionWorld({"...p~~~...", "....~~~...", "....~~~..."});
    NavalTransport = 0;
    StackLimit = 15;
    const Hex port(3, 0);
    const int held = Unit(1, kClassInfantry, port, kLeg, 4, kTargetSoft, k.held);
    Fld(held, UnitField::Moved) = kMovedThisTurn;
    const int t = Unit(1, kClassNavalTransport, port, kNaval, 6, kTargetNaval, 6);
    const int p = Unit(1, kClassInfantry, port, kLeg, 4, kTargetSoft, 10);
    RemoveUnitFromHex(p);
    Fld(p, UnitField::MapPresence) = kCarried;
    Fld(p, UnitField::CarriedBy) = static_cast<int16_t>(t);
    Fld(t, UnitField::Passenger) = static_cast<int16_t>(p);
    CurUnit = static_cast<int16_t>(t);
    AIUnitOrders();
    if (k.lands) {
      EXPECT_EQ(Fld(p, UnitField::MapPresence), kOnMap);
      EXPECT_EQ(HexOf(p), port);
    } else {
      EXPECT_EQ(Fld(p, UnitField::MapPresence), kCarried);
      EXPECT_EQ(Fld(t, UnitField::Passenger), p);
    }
    EXPECT_EQ(StackProblems(), "");
  }
}

}  // namespace
}  // namespace game
