// The move executor keeps every stack one side's: a unit boards, ends its move or
// carries its aircraft only where no unit of a nation it is not allied with stands,
// every unit of the stack tested (alliances are pairwise).

#include <gtest/gtest.h>

#include "game/opponent/opponent.h"
#include "game/opponent/tests/executor_fixture.h"
#include "game/world/airfields.h"
#include "game/world/platform_services.h"
#include "game/world/stack_check.h"
#include "game/world/work_files.h"
#include "platform/files/file_numbers.h"
#include "platform/headless/session.h"

namespace game {
namespace {

using namespace testing;

int16_t& F(int u, UnitField f) { return UnitData(u, f); }

// Nations 2 and 4 allied with each other: a stack of the two is led by an ally of
// nation 1 but holds a nation it is not allied with.
void AllyTwoAndFour() { Allied(2, 4) = Allied(4, 2) = 1; }

// Units of the nations, the last one on top, of the given layer and mode at the hex.
void StackAt(const std::vector<int>& nations, int col, int row, int mode, int layer) {
  for (const int n : nations) {
    const int k = AddMover(n, col, row, mode, 3, layer == kLayerAir ? kTargetAir : kTargetNaval, layer, 3);
    if (mode == kNaval) F(k, UnitField::Class) = kClassLtCapitalShip;
    if (mode == kAir) F(k, UnitField::Class) = kClassFighter;
  }
}

class ExecutorStacks : public ::testing::Test {
 protected:
  platform::headless::Session session_;
};

TEST_F(ExecutorStacks, ALandUnitBoardsOnlyBesideAllies) {
  struct Case {
    const char* what;
    std::vector<int> ships;  // nations of the ships on the sea hex, the last on top
    bool boards;
  };
  const Case cases[] = {
      {"an empty sea hex", {}, true},
      {"an allied ship", {2}, true},
      {"an enemy ship", {3}, false},
      {"a neutral ship", {4}, false},
      {"a neutral ship under an allied one", {4, 2}, false},
  };
  InstallFreighterEquipment();
  for (const Case& k : cases) {
    ExecutorMap({"...~~~...", "...~~~...", "...~~~..."});
    AllyTwoAndFour();
    NewUnit.Redim(basic::Dim(0, UnitFieldMax));
    SideNavalTransport(1, TransportField::Equipment) = 1;
    NavalTransport = 0;
    NavalTransportAvailable(1) = 1;
    TurnNumber = 3;
    ASSERT_TRUE(OpenUnitNameFile());
    ASSERT_TRUE(OpenFreshBombFile());
    StackAt(k.ships, 3, 1, kNaval, kLayerSurface);
    const int u = AddMover(1, 2, 1, kLeg, 3, kTargetSoft);
    CurUnit = static_cast<int16_t>(u);
    AIMoveUnitTo(u, 3, 1);
    if (k.boards) {
      EXPECT_EQ(F(u, UnitField::MapPresence), kCarried) << k.what;
      EXPECT_EQ(NavalTransportInUse(1), 1) << k.what;
    } else {
      EXPECT_EQ(F(u, UnitField::MapPresence), kOnMap) << k.what;
      EXPECT_EQ(HexGroundUnit(2, 1), u) << k.what;
      EXPECT_EQ(NavalTransportInUse(1), 0) << k.what;
    }
    EXPECT_EQ(CurUnit, u) << k.what;
    EXPECT_EQ(StackProblems(), "") << k.what;
    platform::files::CloseAll();
  }
}

TEST_F(ExecutorStacks, ATransportLandsItsPassengerOnlyBesideAllies) {
  // Nation 1 is allied to 2, 2 to 4, and 1 is at war with 4. A fresh transport of
  // nation 1 sails for the coast at (4, 1) or the port at (3, 0); a passenger that may
  // not join the stack there stays aboard, whether the transport leaves play when its
  // passenger lands (NavalTransport 0) or stays (1): a land unit never stands on the sea.
  struct Case {
    const char* what;
    bool port;
    std::vector<int> held;  // nations of the units on the landing hex, the last on top
    int landCol, landRow;   // where the passenger stands after the move, -1 aboard
  };
  const Case cases[] = {
      {"an empty coast", false, {}, 4, 1},
      {"a coast held by an ally", false, {2}, 4, 1},
      {"a coast held by an ally over its enemy", false, {4, 2}, -1, -1},
      {"a port held by an ally", true, {2}, 3, 0},
      {"a port held by an ally over its enemy", true, {4, 2}, -1, -1},
  };
  for (const int rule : {0, 1}) {
    for (const Case& k : cases) {
      const std::string what = std::string(k.what) + ", NavalTransport " + std::to_string(rule);
      ExecutorMap({"~~~p....", "~~~~....", "~~~~...."});
      NavalTransport = static_cast<uint8_t>(rule);
      AllyTwoAndFour();
      AtWar(1, 4) = AtWar(4, 1) = 1;
      NavalTransportInUse(1) = NavalTransportAvailable(1) = 1;
      const int tc = k.port ? 3 : 4, tr = k.port ? 0 : 1;
      for (const int n : k.held) AddMover(n, tc, tr, kLeg, 3, kTargetSoft, 0, 2);
      const int t = AddMover(1, 3, 1, kNaval, 6, kTargetNaval, 0, 6);
      F(t, UnitField::Class) = kClassNavalTransport;
      const int p = AddMover(1, 3, 1, kLeg, 3, kTargetSoft, 0, 6);
      RemoveUnitFromHex(p);
      F(p, UnitField::MapPresence) = kCarried;
      F(p, UnitField::CarriedBy) = static_cast<int16_t>(t);
      F(t, UnitField::Passenger) = static_cast<int16_t>(p);
      CurUnit = static_cast<int16_t>(t);
      AIMoveUnitTo(t, tc, tr);
      if (k.landCol < 0) {
        EXPECT_EQ(F(p, UnitField::MapPresence), kCarried) << what;
        EXPECT_EQ(F(p, UnitField::CarriedBy), t) << what;
        EXPECT_EQ(F(t, UnitField::Passenger), p) << what;
        EXPECT_GT(F(t, UnitField::Strength), 0) << what << ": the transport stays in play";
      } else {
        EXPECT_EQ(F(p, UnitField::MapPresence), kOnMap) << what;
        EXPECT_EQ(F(p, UnitField::Col), k.landCol) << what;
        EXPECT_EQ(F(p, UnitField::Row), k.landRow) << what;
      }
      for (int u = 1; u <= UnitCount; ++u) {
        if (F(u, UnitField::Strength) < 1 || F(u, UnitField::MapPresence) != kOnMap) continue;
        if (HexLayers(F(u, UnitField::Col), F(u, UnitField::Row), 0) == kTerrainSea) {
          EXPECT_EQ(F(u, UnitField::MoveMode), kNaval) << what << ": unit " << u << " on the sea";
        }
      }
      EXPECT_EQ(DescribeStackFaults(FindStackFaults()), "") << what;
      EXPECT_EQ(StackProblems(), "") << what;
    }
  }
}

TEST_F(ExecutorStacks, ACarrierTakesItsAircraftOnlyWhereTheyMayStay) {
  struct Case {
    const char* what;
    std::vector<int> aircraft;  // nations of the aircraft on the target hex, the last on top
    int endCol;
  };
  const Case cases[] = {
      {"an empty sky", {}, 4},
      {"allied aircraft", {2}, 4},
      {"enemy aircraft", {3}, 3},
      {"a neutral under an allied aircraft", {4, 2}, 3},
  };
  for (const Case& k : cases) {
    ExecutorMap({"~~~~~~~~", "~~~~~~~~", "~~~~~~~~"});
    AllyTwoAndFour();
    StackAt(k.aircraft, 4, 1, kAir, kLayerAir);
    const int carrier = AddMover(1, 1, 1, kNaval, 6, kTargetNaval);
    F(carrier, UnitField::Class) = kClassCarrier;
    const int plane = AddMover(1, 1, 1, kAir, 8, kTargetAir, kLayerAir);
    F(plane, UnitField::Class) = kClassFighter;
    CurUnit = static_cast<int16_t>(carrier);
    AIMoveUnitTo(carrier, 4, 1);
    EXPECT_EQ(F(carrier, UnitField::Col), k.endCol) << k.what;
    EXPECT_EQ(F(carrier, UnitField::Row), 1) << k.what;
    EXPECT_EQ(F(plane, UnitField::Col), k.endCol) << k.what << ": the aircraft go with the carrier";
    EXPECT_EQ(F(plane, UnitField::Row), 1) << k.what;
    EXPECT_EQ(StackProblems(), "") << k.what;
  }
}

TEST_F(ExecutorStacks, ACarrierTakesItsAircraftOnlyWhereTheyFit) {
  // The carrier's aircraft (strength 10) goes with it to (4, 1), under an allied
  // aircraft there; stack limit 15. Without room the carrier ends on the hex before.
  struct Case {
    const char* what;
    int over, navalAirRules, endCol;
  };
  const Case cases[] = {
      {"an ally leaving room, just", 5, 0, 4},
      {"an ally leaving no room", 6, 0, 3},
      {"an ally leaving no room, under the naval and air rules", 6, 1, 4},
  };
  for (const Case& k : cases) {
    ExecutorMap({"~~~~~~~~", "~~~~~~~~", "~~~~~~~~"});
    StackLimit = 15;
    NavalAirRules = static_cast<int16_t>(k.navalAirRules);
    const int ally = AddMover(2, 4, 1, kAir, 3, kTargetAir, kLayerAir, k.over);
    F(ally, UnitField::Class) = kClassFighter;
    const int carrier = AddMover(1, 1, 1, kNaval, 6, kTargetNaval);
    F(carrier, UnitField::Class) = kClassCarrier;
    const int plane = AddMover(1, 1, 1, kAir, 8, kTargetAir, kLayerAir);
    F(plane, UnitField::Class) = kClassFighter;
    CurUnit = static_cast<int16_t>(carrier);
    AIMoveUnitTo(carrier, 4, 1);
    EXPECT_EQ(F(carrier, UnitField::Col), k.endCol) << k.what;
    EXPECT_EQ(F(plane, UnitField::Col), k.endCol) << k.what << ": the aircraft go with the carrier";
    EXPECT_EQ(F(plane, UnitField::Row), 1) << k.what;
    EXPECT_EQ(StackProblems(), "") << k.what;
  }
  NavalAirRules = 0;
}

TEST_F(ExecutorStacks, AUnitNeverEndsInAStackLedByAnAllyThatHoldsAStranger) {
  struct Case {
    const char* what;
    int mode, layer, rate, targetCol;
    int navalAirRules;
    int endCol;
  };
  // A corridor: the mixed stack (an allied unit on a neutral one) on column 3, a full
  // allied stack on column 4.
  const Case cases[] = {
      {"a land unit stepping onto it", kLeg, kLayerSurface, 4, 3, 0, 2},
      {"a land unit passing it toward a full stack", kLeg, kLayerSurface, 2, 4, 0, 2},
      {"an aircraft ending over it", kAir, kLayerAir, 10, 3, 1, 2},
      {"an aircraft ending over it under the standard rules", kAir, kLayerAir, 10, 3, 0, 2},
  };
  for (const Case& k : cases) {
    ExecutorMap({"zzzzzzzz", "a.......", "zzzzzzzz"});
    BuildAirfieldTable();
    UpdateAirfieldSides();
    BuildOwnAirfieldList();
    NavalAirRules = static_cast<uint8_t>(k.navalAirRules);
    AllyTwoAndFour();
    const int mixedMode = k.mode == kAir ? kAir : kLeg;
    StackAt({4, 2}, 3, 1, mixedMode, k.layer);
    if (k.layer == kLayerSurface) {
      AddMover(1, 4, 1, kLeg, 3, kTargetSoft, 0, 8);
      AddMover(2, 4, 1, kLeg, 3, kTargetSoft, 0, 7);
    }
    const int u = AddMover(1, 2, 1, k.mode, k.rate, k.layer == kLayerAir ? kTargetAir : kTargetSoft, k.layer, 3);
    if (k.mode == kAir) F(u, UnitField::Class) = kClassFighter;
    CurUnit = static_cast<int16_t>(u);
    AIMoveUnitTo(u, k.targetCol, 1);
    EXPECT_EQ(F(u, UnitField::Col), k.endCol) << k.what;
    EXPECT_EQ(F(u, UnitField::Row), 1) << k.what;
    EXPECT_EQ(StackProblems(), "") << k.what;
  }
  // The same aircraft flies on to a free hex beyond the mixed stack.
  ExecutorMap({"zzzzzzzz", "a.......", "zzzzzzzz"});
  BuildAirfieldTable();
  UpdateAirfieldSides();
  BuildOwnAirfieldList();
  NavalAirRules = 1;
  AllyTwoAndFour();
  StackAt({4, 2}, 3, 1, kAir, kLayerAir);
  const int u = AddMover(1, 2, 1, kAir, 10, kTargetAir, kLayerAir, 3);
  F(u, UnitField::Class) = kClassFighter;
  CurUnit = static_cast<int16_t>(u);
  AIMoveUnitTo(u, 5, 1);
  EXPECT_EQ(F(u, UnitField::Col), 5);
  EXPECT_EQ(StackProblems(), "");
}

}  // namespace
}  // namespace game
