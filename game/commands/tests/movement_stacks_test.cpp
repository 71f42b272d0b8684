// A person's move keeps every stack one side's: it never ends in a stack that holds a
// unit of a nation the mover is not allied with (every unit of the stack tested), and
// a carrier ends only where the aircraft it takes along may join the air stack.

#include <gtest/gtest.h>

#include "game/commands/tests/orders_fixture.h"
#include "game/world/carriers.h"
#include "game/world/hex_geometry.h"
#include "game/world/stack_check.h"
#include "platform/headless/session.h"

namespace game {
namespace {

using namespace testing;

int16_t& F(int u, UnitField f) { return UnitData(u, f); }

void Pick(int unit) {
  ActionHexCol = F(unit, UnitField::Col);
  ActionHexRow = F(unit, UnitField::Row);
  AirLayerOn = F(unit, UnitField::StackLayer) == kLayerAir ? -1 : 0;
  Picking_Unit_Up();
}

// Moves the picked unit to the hex, which the range is taken to reach.
void MoveTo(int col, int row) {
  MoveCostMap(col, row) = 1;
  ActionHexCol = static_cast<int16_t>(col);
  ActionHexRow = static_cast<int16_t>(row);
  Putting_Unit_Down();
}

// Units of the nations at the hex, the last on top.
void StackAt(const std::vector<int>& nations, int col, int row, int layer) {
  for (const int n : nations) {
    const int k = AddMover(n, col, row, layer == kLayerAir ? kAir : kLeg, 3,
                           layer == kLayerAir ? kTargetAir : kTargetSoft, layer, 3);
    F(k, UnitField::Class) = layer == kLayerAir ? kClassFighter : kClassInfantry;
  }
}

TEST(MovementStacks, AMoveNeverEndsBesideAStranger) {
  platform::headless::Session session;
  struct Case {
    const char* what;
    bool sea;
    int layer, navalAirRules, fuel;
    std::vector<std::vector<int>> stacks;  // nations on columns 1, 2, 3 of row 1
    int targetCol, endCol;
  };
  const Case cases[] = {
      {"a land unit onto a neutral under an ally", false, kLayerSurface, 0, 99, {{}, {4, 2}, {}}, 2, 1},
      {"an aircraft onto a neutral under an ally", false, kLayerAir, 1, 20, {{}, {4, 2}, {}}, 2, 1},
      {"an aircraft stopped after flying over an enemy", false, kLayerAir, 1, 2, {{3}, {3}, {}}, 3, 0},
      {"an aircraft flying over an enemy to a free hex", false, kLayerAir, 1, 20, {{3}, {}, {}}, 2, 2},
  };
  for (const Case& k : cases) {
    OrdersMap({".......", ".......", "......."});
    BuildHangarTable();  // no hangar of an earlier case names this map's units
    Allied(2, 4) = Allied(4, 2) = 1;
    NavalAirRules = static_cast<uint8_t>(k.navalAirRules);
    for (int c = 1; c <= 3; ++c) StackAt(k.stacks[c - 1], c, 1, k.layer);
    const bool air = k.layer == kLayerAir;
    const int u = AddMover(1, 0, 1, air ? kAir : kLeg, 6, air ? kTargetAir : kTargetSoft, k.layer);
    F(u, UnitField::Class) = air ? kClassFighter : kClassInfantry;
    F(u, UnitField::Fuel) = static_cast<int16_t>(k.fuel);
    Pick(u);
    MoveTo(k.targetCol, 1);
    EXPECT_EQ(F(u, UnitField::Col), k.endCol) << k.what;
    EXPECT_EQ(F(u, UnitField::Row), 1) << k.what;
    EXPECT_EQ(DescribeStackFaults(FindStackFaults()), "") << k.what;
  }
}

TEST(MovementStacks, ACarrierTakesItsAircraftOnlyWhereTheyMayStay) {
  platform::headless::Session session;
  for (const int nation : {2, 3}) {  // allied, at war
    OrdersMap({"~~~~~~~", "~~~~~~~", "~~~~~~~"});
    BuildHangarTable();  // no hangar of an earlier case names this map's units
    StackAt({nation}, 3, 1, kLayerAir);
    const int carrier = AddMover(1, 1, 1, kNaval, 6, kTargetNaval);
    F(carrier, UnitField::Class) = kClassCarrier;
    const int plane = AddMover(1, 1, 1, kAir, 8, kTargetAir, kLayerAir);
    F(plane, UnitField::Class) = kClassFighter;
    Pick(carrier);
    MoveTo(3, 1);
    const int cc = F(carrier, UnitField::Col), cr = F(carrier, UnitField::Row);
    if (nation == 2)
      EXPECT_TRUE(cc == 3 && cr == 1) << "(" << cc << "," << cr << ")";
    else
      EXPECT_EQ(HexDistance(1, 1, cc, cr), 1) << "the carrier stops on the hex before";
    EXPECT_TRUE(F(plane, UnitField::Col) == cc && F(plane, UnitField::Row) == cr)
        << "nation " << nation << ": the aircraft go with the carrier";
    EXPECT_EQ(DescribeStackFaults(FindStackFaults()), "") << "nation " << nation;
  }
}

TEST(MovementStacks, ACarrierTakesItsAircraftOnlyWhereTheyFit) {
  // The carrier's aircraft (strength 10) goes with it to (3, 1), under an allied
  // aircraft there; stack limit 15. Without room the carrier stops on the hex before.
  struct Case {
    const char* what;
    int over, navalAirRules;
    bool reaches;
  };
  const Case cases[] = {
      {"an ally leaving room, just", 5, 0, true},
      {"an ally leaving no room", 6, 0, false},
      {"an ally leaving no room, under the naval and air rules", 6, 1, true},
  };
  platform::headless::Session session;
  for (const Case& k : cases) {
    OrdersMap({"~~~~~~~", "~~~~~~~", "~~~~~~~"});
    BuildHangarTable();
    NavalAirRules = static_cast<int16_t>(k.navalAirRules);
    const int ally = AddMover(2, 3, 1, kAir, 3, kTargetAir, kLayerAir, k.over);
    F(ally, UnitField::Class) = kClassFighter;
    const int carrier = AddMover(1, 1, 1, kNaval, 6, kTargetNaval);
    F(carrier, UnitField::Class) = kClassCarrier;
    const int plane = AddMover(1, 1, 1, kAir, 8, kTargetAir, kLayerAir);
    F(plane, UnitField::Class) = kClassFighter;
    Pick(carrier);
    MoveTo(3, 1);
    const int cc = F(carrier, UnitField::Col), cr = F(carrier, UnitField::Row);
    if (k.reaches)
      EXPECT_TRUE(cc == 3 && cr == 1) << k.what << ": (" << cc << "," << cr << ")";
    else
      EXPECT_EQ(HexDistance(1, 1, cc, cr), 1) << k.what << ": the carrier stops on the hex before";
    EXPECT_TRUE(F(plane, UnitField::Col) == cc && F(plane, UnitField::Row) == cr) << k.what;
    EXPECT_EQ(DescribeStackFaults(FindStackFaults()), "") << k.what;
  }
  NavalAirRules = 0;
}

}  // namespace
}  // namespace game
