// The results of an attack once its fire is over: a defender leaves play once, and a
// ship driven from its harbour puts out only to a hex whose whole stack admits it.

#include <string>
#include <vector>

#include "game/combat/losses.h"
#include "game/combat/tests/combat_fixture.h"
#include "game/world/hex_geometry.h"
#include "game/world/stack_check.h"

namespace game::testing {
namespace {

constexpr int kCol = 4, kRow = 4;

class AttackResults : public CombatTest {};

TEST_F(AttackResults, AnOverrunDepotBesideItsSideLeavesPlayOnceAndIsRecordedOnce) {
  // A unit of its side shares the depot's hex, so the overrun may not take it and
  // eliminates it; whether the fire left it strength or not, its side's loss log gets
  // one record of it and the guard stays.
  for (const float left : {3.0f, 0.0f}) {
    SCOPED_TRACE("strength left by the fire: " + std::to_string(left));
    TearDown();
    SetUp();
    const int a = Unit(1, kClassTank, kCol, kRow - 1);
    const int guard = Unit(2, kClassInfantry, kCol, kRow, 2);
    const int depot = Unit(2, kClassSupply, kCol, kRow, 3);
    Results(a, depot, left);
    EXPECT_EQ(F(depot, UnitField::Strength), 0);
    EXPECT_EQ(F(depot, UnitField::Nation), 2);
    const std::vector<CasualtyRecord> records = ReadCasualtyLog(2);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].name, "Unit" + std::to_string(depot) + std::string(15, ' '));
    EXPECT_EQ(F(guard, UnitField::Strength), 2);
    EXPECT_EQ(HexGroundUnit(kCol, kRow), guard);
    EXPECT_TRUE(StacksAreSound());
  }
}

TEST_F(AttackResults, AShipLeavesItsHarbourOnlyForAStackThatAdmitsIt) {
  // Nations 2, 3 and 4 share side 2: 2 is allied to 3, 3 to 4, and 2 is at war with
  // 4. The ship of nation 2 lies in a port with two sea hexes beside it: the weaker
  // stack holds a unit of nation 4 under one of nation 3.
  struct Case {
    const char* what;
    std::vector<int> weak;    // nations of the weaker stack (2 strength each), the last on top
    std::vector<int> strong;  // nations of the stronger stack (5 strength each)
    bool selfAllied;          // the relation table allies nation 2 with itself
    int to;                   // direction of the hex it puts out to, 0 lost
  };
  const std::vector<Case> cases = {
      {"an ally's stack holding its enemy, and an ally's", {4, 3}, {3}, true, 4},
      {"only an ally's stack holding its enemy", {4, 3}, {}, true, 0},
      {"its own nation's stack, the table not listing the nation with itself", {2}, {}, false, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    MakeNations({1, 2, 2, 2});
    Allied(2, 4) = Allied(4, 2) = 0;
    AtWar(2, 4) = AtWar(4, 2) = 1;
    if (!c.selfAllied) Allied(2, 2) = 0;
    HexLayers(kCol, kRow, 0) = kTerrainPort;
    // The other hexes around the port are land.
    const auto seaHex = [&](int d, const std::vector<int>& nations, int strength) {
      if (nations.empty()) return;
      int col = kCol, row = kRow;
      HexStep(col, row, d);
      HexLayers(col, row, 0) = kTerrainSea;
      for (const int n : nations) {
        const int k = Unit(n, kClassLtCapitalShip, col, row, strength);
        F(k, UnitField::MoveMode) = kMoveModeNaval;
        F(k, UnitField::TargetType) = kTargetNaval;
      }
    };
    seaHex(2, c.weak, 2);
    seaHex(4, c.strong, 5);
    const int ship = Unit(2, kClassLtCapitalShip, kCol, kRow);
    F(ship, UnitField::MoveMode) = kMoveModeNaval;
    F(ship, UnitField::TargetType) = kTargetNaval;
    const int a = Unit(1, kClassTank, kCol, kRow - 1);
    Results(a, ship, 5);
    if (c.to == 0) {
      EXPECT_EQ(F(ship, UnitField::Strength), 0);
    } else {
      int col = kCol, row = kRow;
      HexStep(col, row, c.to);
      EXPECT_EQ(F(ship, UnitField::Strength), 5);
      EXPECT_EQ(F(ship, UnitField::Col), col);
      EXPECT_EQ(F(ship, UnitField::Row), row);
    }
    EXPECT_EQ(HexGroundUnit(kCol, kRow), 0);
    EXPECT_TRUE(StacksAreSound());
    EXPECT_EQ(DescribeStackFaults(FindStackFaults()), "");
  }
}

TEST_F(AttackResults, AShipLeavesItsHarbourOnlyForAStackWithRoom) {
  // The ship of nation 2, strength 5 after the fire, lies in a port whose only sea hex
  // beside it holds an allied ship; stack limit 15. Without room there it is lost.
  struct Case {
    const char* what;
    int allyStrength;
    bool putsOut;
  };
  const Case cases[] = {
      {"an ally leaving room, just", 10, true},
      {"an ally leaving no room", 11, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    MakeNations({1, 2, 2});
    StackLimit = 15;
    HexLayers(kCol, kRow, 0) = kTerrainPort;
    int sc = kCol, sr = kRow;
    HexStep(sc, sr, 2);
    HexLayers(sc, sr, 0) = kTerrainSea;
    const int ally = Unit(3, kClassLtCapitalShip, sc, sr, c.allyStrength);
    F(ally, UnitField::MoveMode) = kMoveModeNaval;
    F(ally, UnitField::TargetType) = kTargetNaval;
    const int ship = Unit(2, kClassLtCapitalShip, kCol, kRow);
    F(ship, UnitField::MoveMode) = kMoveModeNaval;
    F(ship, UnitField::TargetType) = kTargetNaval;
    const int a = Unit(1, kClassTank, kCol, kRow - 1);
    Results(a, ship, 5);
    if (c.putsOut) {
      EXPECT_EQ(F(ship, UnitField::Strength), 5);
      EXPECT_EQ(HexGroundUnit(sc, sr), ship);
    } else {
      EXPECT_EQ(F(ship, UnitField::Strength), 0);
      EXPECT_EQ(HexGroundUnit(sc, sr), ally);
      EXPECT_EQ(F(ally, UnitField::NextInStack), 0);
    }
    EXPECT_EQ(HexGroundUnit(kCol, kRow), 0);
    EXPECT_TRUE(StacksAreSound());
  }
}

}  // namespace
}  // namespace game::testing
