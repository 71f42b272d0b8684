// Air transport over small situations: a nation that may not buy air transports only
// releases its held units, and a unit of an air-landing type walks to the nearest free
// own airfield to take off later.

#include <gtest/gtest.h>

#include "game/opponent/tests/ground_phases_fixture.h"
#include "game/view/map_view.h"

namespace game::testing {
namespace {

class AirTransportPhase : public GroundPhasesTest {};

TEST_F(AirTransportPhase, WithoutAirTransportsOnlyTheHeldUnitsAreReleased) {
  const int held = PutUnit(1, kClassInfantry, kCentre);
  Fld(held, UnitField::Moved) = kMovedAirTransport;
  const int airborne = PutUnit(1, kClassInfantry, Step(kCentre, kN, 2));
  Fld(airborne, UnitField::PassengerType) = 3;
  Fld(airborne, UnitField::EntryTurn) = 1;
  Prestige(1) = 500;
  ClassPermission(1, kClassAirTransport) = 0;

  AIAirTransportPhase();

  EXPECT_EQ(PhaseCaption(), "Air Transport");
  EXPECT_EQ(Fld(held, UnitField::Moved), kNotMoved);
  EXPECT_EQ(At(airborne), Step(kCentre, kN, 2));
  EXPECT_EQ(Fld(airborne, UnitField::Moved), kNotMoved);
}

TEST_F(AirTransportPhase, AirLandingUnitHeadsForTheFreeOwnAirfield) {
  const Hex field = Step(kCentre, kN, 3);
  SetTerrain(field, kTerrainAirfield);
  const int obj = AddObjective(field, 1, 1);
  const int u = PutUnit(1, kClassInfantry, Step(kCentre, kS, 1));
  Fld(u, UnitField::PassengerType) = 2;
  CurUnit = 0;

  AIAirTransportMove(u);

  EXPECT_EQ(Fld(u, UnitField::TargetObjective), obj);
  EXPECT_EQ(Fld(u, UnitField::Orders), kOrdersTransport);
  EXPECT_EQ(At(u), field) << "four hexes within its move";
  EXPECT_EQ(CurUnit, 0);
  EXPECT_EQ(StackProblems(), "");
}

TEST_F(AirTransportPhase, TheFuelCheckNeverRewritesTheReserve) {
  const int u = PutUnit(1, kClassInfantry, kCentre);
  SideAirTransport(1, FieldNumber(TransportField::MaxFuel)) = 6;
  struct Case {
    int rule, supply, reserve;
    bool passes;
  };
  for (const Case k : {Case{0, 0, 500, true}, Case{1, 0, 0, true}, Case{4, 1, 2, true},
                       Case{4, -1, 6, false}, Case{2, 0, 7, true}, Case{3, 0, 6, false}}) {
    SupplyRule = static_cast<int16_t>(k.rule);
    Fld(u, UnitField::SupplyState) = static_cast<int16_t>(k.supply);
    FuelReserve(1) = k.reserve;
    EXPECT_EQ(AirTransportFuelAvailable(u), k.passes)
        << "rule " << k.rule << " reserve " << k.reserve;
    EXPECT_EQ(FuelReserve(1), k.reserve) << "rule " << k.rule;
  }
}

}  // namespace
}  // namespace game::testing
