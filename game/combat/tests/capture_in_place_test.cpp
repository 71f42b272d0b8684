// Captures in place: a unit that changes hands keeps its hex, so it is taken only when
// no unit of a nation not allied to the captor's stays in its stack or aboard it.
// Each way a unit is captured, alone (taken as ever) and with a unit of its own side
// beside it (not taken: what happens when the capture fails happens instead).

#include <functional>

#include "game/combat/retreat.h"
#include "game/combat/tests/combat_fixture.h"
#include "game/world/stack_check.h"

namespace game::testing {
namespace {

constexpr int kCol = 4, kRow = 4;

class CaptureInPlace : public CombatTest {
 public:
  // A naval unit of nation 2 in the port at the hex.
  static int ShipInPort(int cls) {
    HexLayers(kCol, kRow, 0) = kTerrainPort;
    const int s = Unit(2, cls, kCol, kRow);
    F(s, UnitField::MoveMode) = kMoveModeNaval;
    F(s, UnitField::TargetType) = kTargetNaval;
    return s;
  }
};

TEST_F(CaptureInPlace, AUnitIsTakenOnlyWhereNoStrangerToTheCaptorStays) {
  struct Case {
    const char* what;
    // Places the defender of nation 2 at (kCol, kRow) and fights it with the attacker
    // of nation 1 next to it; returns the defender.
    std::function<int(int attacker)> fight;
    // What becomes of the defender when it may not be taken: eliminated (else kept
    // by its own side in place).
    bool lostWhenNotTaken;
  };
  const std::vector<Case> cases = {
      {"a fortification destroyed by the attacker's roll",
       [](int a) {
         const int d = Unit(2, kClassFortification, kCol, kRow, 4);
         Results(a, d, 0);
         return d;
       },
       true},
      {"a ship in port destroyed by the attacker's roll",
       [](int a) {
         const int d = ShipInPort(kClassLtCapitalShip);
         F(d, UnitField::MoveRate) = 0;  // a taken ship that could move would put out to sea
         Results(a, d, 0);
         return d;
       },
       true},
      {"the wrecks of a works, taken together",
       [](int a) {
         const int other = Unit(2, kClassFortification, kCol, kRow, 3);
         F(other, UnitField::Equipment) = kBuiltEqp;
         const int d = Unit(2, kClassFortification, kCol, kRow, 4);
         F(d, UnitField::Equipment) = kBuiltEqp;
         Results(a, d, 0);
         EXPECT_EQ(F(other, UnitField::Nation), F(d, UnitField::Strength) > 0 ? 1 : 2);
         EXPECT_EQ(F(other, UnitField::Strength), F(d, UnitField::Strength) > 0 ? 1 : 3);
         return d;
       },
       true},
      {"a destroyed unit of the generic equipment",
       [](int a) {
         const int d = Unit(2, kClassInfantry, kCol, kRow, 4);
         F(d, UnitField::Equipment) = kGenericEqp9;
         Results(a, d, 0);
         return d;
       },
       true},
      {"a ship in harbour that cannot move",
       [](int a) {
         const int d = ShipInPort(kClassLtCapitalShip);
         F(d, UnitField::MoveRate) = 0;
         Results(a, d, 5);
         return d;
       },
       true},
      {"a supply unit overrun",
       [](int a) {
         const int d = Unit(2, kClassSupply, kCol, kRow, 3);
         Results(a, d, 3);
         return d;
       },
       true},
  };
  for (const Case& c : cases)
    for (const bool crowded : {false, true}) {
      SCOPED_TRACE(std::string(c.what) + (crowded ? ", with a unit of its side" : ", alone"));
      TearDown();
      SetUp();
      const int a = Unit(1, kClassTank, kCol, kRow - 1);
      // A supply unit of its side does not make a depot less alone, but it is a
      // stranger to the captor all the same.
      const int friend_ = crowded ? Unit(2, std::string(c.what).find("supply") != std::string::npos ? kClassSupply
                                                                                                  : kClassInfantry,
                                         kCol, kRow, 2)
                                  : 0;
      const int d = c.fight(a);
      if (!crowded) {
        EXPECT_EQ(F(d, UnitField::Nation), 1);
        EXPECT_EQ(F(d, UnitField::Side), 1);
        EXPECT_GE(F(d, UnitField::Strength), 1);
        EXPECT_EQ(F(d, UnitField::Col), kCol);
      } else {
        EXPECT_EQ(F(d, UnitField::Nation), 2);
        if (c.lostWhenNotTaken) {
          EXPECT_EQ(F(d, UnitField::Strength), 0);
        }
        EXPECT_EQ(F(friend_, UnitField::Nation), 2);
        EXPECT_EQ(F(friend_, UnitField::Strength), 2);
      }
      EXPECT_TRUE(StacksAreSound());
      EXPECT_EQ(DescribeStackFaults(FindStackFaults()), "");
    }
}

TEST_F(CaptureInPlace, AUnitThatCannotRetreatIsTakenOnlyWhereNoStrangerStays) {
  // The same roll takes the depot alone, and makes it surrender beside a unit of its side.
  int seeds_taken = 0;
  for (uint32_t seed = 1; seed <= 30; ++seed)
    for (const bool crowded : {false, true}) {
      SCOPED_TRACE("seed " + std::to_string(seed) + (crowded ? ", with a unit of its side" : ", alone"));
      TearDown();
      SetUp();
      platform::basic::Randomize(seed);
      const int enemy = Unit(1, kClassTank, kCol, kRow - 1);
      F(enemy, UnitField::PassengerType) = 3;
      const int friend_ = crowded ? Unit(2, kClassInfantry, kCol, kRow, 2) : 0;
      const int depot = Unit(2, kClassSupply, kCol, kRow, 3);
      F(depot, UnitField::MoveRate) = 0;
      UnitAfterCombat(depot, enemy);
      if (!crowded) {
        if (F(depot, UnitField::Strength) == 0) break;  // surrendered: the roll fails for both
        ++seeds_taken;
        EXPECT_EQ(F(depot, UnitField::Nation), 1);
      } else {
        EXPECT_EQ(F(depot, UnitField::Strength), 0);
        EXPECT_EQ(F(friend_, UnitField::Strength), 2);
      }
      EXPECT_TRUE(StacksAreSound());
      EXPECT_EQ(DescribeStackFaults(FindStackFaults()), "");
    }
  EXPECT_GT(seeds_taken, 3);
}

TEST_F(CaptureInPlace, AShipIsNotTakenWithAStrangerAboard) {
  // Under the stay-on-map rule a naval transport that cannot move lies in harbour with
  // a unit of its side aboard: taking it would make the captor carry an enemy.
  NavalTransport = 1;
  for (const bool loaded : {false, true}) {
    SCOPED_TRACE(loaded ? "loaded" : "empty");
    TearDown();
    SetUp();
    NavalTransport = 1;
    const int a = Unit(1, kClassTank, kCol, kRow - 1);
    const int ship = ShipInPort(kClassNavalTransport);
    F(ship, UnitField::MoveRate) = 0;
    int p = 0;
    if (loaded) {
      p = Unit(2, kClassInfantry, kCol, kRow, 4);
      RemoveUnitFromHex(p);
      F(p, UnitField::MapPresence) = kCarried;
      F(p, UnitField::CarriedBy) = static_cast<int16_t>(ship);
      F(ship, UnitField::Passenger) = static_cast<int16_t>(p);
    }
    Results(a, ship, 5);
    EXPECT_EQ(F(ship, UnitField::Nation), loaded ? 2 : 1);
    EXPECT_EQ(F(ship, UnitField::Strength) > 0, !loaded);
    EXPECT_TRUE(StacksAreSound());
    EXPECT_EQ(DescribeStackFaults(FindStackFaults()), "");
  }
}

}  // namespace
}  // namespace game::testing
