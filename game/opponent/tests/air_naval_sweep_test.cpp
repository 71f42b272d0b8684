// Every air and naval phase, one after another, over a crowded coast with units of
// both sides of every kind: each ends, and the hex stacks stay whole.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/opponent/tests/air_naval_fixture.h"
#include "platform/basic/random.h"

namespace game {
namespace {

using testing::AirNavalTest;
using testing::StacksAreSound;

class AirNavalSweep : public AirNavalTest {
 protected:
  // Land in columns 0 to 3 (side 1 in the north, side 2 in the south), sea beyond,
  // airfields, ports and objectives of both sides, and units of every kind.
  void Build() {
    SeaColumns(4, 9);
    HexLayers(3, 2, 0) = kTerrainPort;
    HexLayers(3, 7, 0) = kTerrainPort;
    Landmasses();
    Airfield(1, 1, 1);
    Airfield(1, 8, 2);
    Objective(1, 1, 1, 2);
    Objective(3, 2, 1, 1);
    Objective(1, 8, 2, 2);
    Objective(3, 7, 2, 2);
    Objective(2, 6, 2, 3);
    for (const int nation : {1, 2}) {
      const int north = nation == 1 ? 1 : 7;
      const int fighter = Aircraft(nation, kClassFighter, 1, north);
      if (nation == 2) F(fighter, UnitField::Fuel) = 1;
      Aircraft(nation, kClassTacticalBomber, 2, north);
      const int level = Aircraft(nation, kClassLevelBomber, 1, north + 1);
      F(level, UnitField::BombLoad) = 3;
      Unit(nation, kClassArtillery, 2, north + 1);
      Unit(nation, kClassAntiAircraft, 3, north);
      const int carrier = Ship(nation, kClassCarrier, 6, north + 1);
      F(carrier, UnitField::DivisionLeader) = static_cast<int16_t>(carrier);
      const int plane = Aircraft(nation, kClassFighter, 7, north);
      F(plane, UnitField::DivisionLeader) = static_cast<int16_t>(carrier);
      if (nation == 2) F(plane, UnitField::Fuel) = 1;
      const int sub = Ship(nation, kClassSubmarine, 8, north + 1);
      F(sub, UnitField::MaxAmmo) = 20;
      F(sub, UnitField::Ammo) = 20;
      F(sub, UnitField::Fuel) = 30;
      const int heavy = Ship(nation, kClassHvCapitalShip, 5, north);
      F(heavy, UnitField::DivisionLeader) = static_cast<int16_t>(carrier);
      const int transport = Ship(nation, kClassNavalTransport, 4, north);
      const int passenger = Unit(nation, kClassInfantry, 4, north);
      RemoveUnitFromHex(passenger);
      F(passenger, UnitField::MapPresence) = kCarried;
      F(passenger, UnitField::CarriedBy) = static_cast<int16_t>(transport);
      F(transport, UnitField::Passenger) = static_cast<int16_t>(passenger);
    }
    HangarTable.Redim(basic::Dim(0, FieldNumber(HangarField::Last)), basic::Dim(0, 0));
    for (int u = 1; u <= UnitCount; ++u) {
      SpotMap(1, F(u, UnitField::Col), F(u, UnitField::Row)) = 1;
      if (F(u, UnitField::Class) == kClassCarrier) AllocHangarSlot(u);
    }
    AIClassTotals2(kClassFighter) = 2;
    // Only aircraft threaten the hexes bombers fly to.
    for (int c = 0; c <= ClassMax; ++c)
      if (c != kClassFighter) ClassAttackTable(c, kClassAirTransport) = 255;
    NavalTransportInUse(1) = NavalTransportInUse(2) = 1;
  }
};

TEST_F(AirNavalSweep, EveryPhaseEndsAndLeavesTheStacksWhole) {
  const std::vector<std::pair<std::string, std::function<void()>>> phases{
      {"carriers", AICarrierPhase},
      {"strategic bombing", StrategicBombingPhase},
      {"special attacks", SpecialAttackPhase},
      {"air attack", AIAirAttackPhase},
      {"naval combat", AINavalCombatPhase},
      {"naval landings", AINavalLandingPhase},
      {"blockades", BlockadePhase},
      {"fleets", AIMovingFleets},
      {"amphibious assault", AIAmphibiousAssault},
  };
  for (const unsigned seed : {1u, 2u, 3u}) {
    for (const int transportRule : {0, 1}) {
      SCOPED_TRACE(::testing::Message() << "seed " << seed << " transport rule " << transportRule);
      TearDown();
      SetUp();
      NavalTransport = static_cast<uint8_t>(transportRule);
      platform::basic::Randomize(seed);
      Build();
      for (const auto& [name, phase] : phases) {
        phase();
        ASSERT_TRUE(StacksAreSound()) << "after " << name;
      }
      // The situation gives the computer something to do: its bomber raids, its
      // carrier group sails, its transport lands and its submarine hunts.
      int acted = 0;
      for (int u = 1; u <= UnitCount; ++u)
        if (F(u, UnitField::Nation) == 1 &&
            (F(u, UnitField::Moved) != 0 || F(u, UnitField::Fired) != 0))
          ++acted;
      EXPECT_GE(acted, 5);
    }
  }
}

}  // namespace
}  // namespace game
