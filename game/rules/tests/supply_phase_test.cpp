// The supply phase: the preparation pass, rules 0 and 1, the city-hexes trace on a
// fixture map compared hex by hex, its range, the dump file and the captions.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "game/rules/tests/supply_fixture.h"
#include "game/view/main_window.h"
#include "game/view/map_view.h"

namespace game {
namespace {

using namespace testing;

std::string DumpBytes(const fs::path& install) {
  std::ifstream in(install / "ai" / "supply.map", std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string MapBytes() {
  const auto bytes = SupplyMap.Bytes();
  return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

// A city of nation 1 in the north-west, a sea pocket in the middle, an enemy unit and
// enemy land in the east.
struct CityHexes {
  int a, b, c, d, fighter, ship, enemy, city;
};

CityHexes MakeCityHexes() {
  SupplyMapFixture({"..........",
                    ".c........",
                    "..........",
                    "....~~~...",
                    "....~.~...",
                    ".....~....",
                    ".........."},
                   {"1111111113",
                    "1111111113",
                    "1111111113",
                    "1111111113",
                    "1111111113",
                    "1111111113",
                    "1111111113"});
  SideName(1) = "Axis";
  CityHexes m{};
  m.city = AddObjective(1, 1, 1, 2);
  m.a = AddGround(1, 3, 2);
  m.b = AddGround(2, 7, 2);   // allied, in the enemy's zone of control
  m.c = AddGround(1, 5, 4);   // on an island
  m.d = AddGround(1, 9, 5);   // on enemy land
  m.fighter = AddMover(1, 2, 5, kMoveModeAir, 8, kTargetAir, kLayerAir);
  m.ship = AddMover(1, 5, 3, kMoveModeNaval, 6, kTargetNaval);
  m.enemy = AddGround(3, 8, 1);
  for (int u = 1; u <= UnitCount; ++u) UnitData(u, UnitField::SupplyState) = 5;
  BuildEnemyZOC();
  return m;
}

TEST(SupplyPhase, CityHexesTraceFromTheNearestCityAroundBlocksAndIntoPockets) {
  platform::headless::Session s;
  const fs::path install = FreshInstallFolder();
  const CityHexes m = MakeCityHexes();
  SupplyPhase();

  // Sea and the hexes of the enemy unit and its zone block; the allied unit opens its
  // hex in that zone; enemy land blocks except where a unit of the side stands.
  EXPECT_EQ(SupplyText(), Lines({"   .   .   .   .   .   .   .   .   #   #",
                                 "   .   1   2   3   4   5   6   #   #   #",
                                 "   .   2   3   3   4   5   6   7   #   #",
                                 "   .   3   4   4   #   #   #   7   8   #",
                                 "   .   4   5   5   #   .   #   8   9   #",
                                 "   .   5   6   6   7   #   9   9  10  10",
                                 "   .   6   7   7   8   8   9  10  11   #"}));
  EXPECT_EQ(Supply(m.a), 3);
  EXPECT_EQ(Supply(m.b), 7);
  EXPECT_EQ(Supply(m.c), -1) << "the island is cut off";
  EXPECT_EQ(Supply(m.d), 10);
  EXPECT_EQ(Supply(m.fighter), 1);
  EXPECT_EQ(Supply(m.ship), 1);
  EXPECT_EQ(Supply(m.enemy), 5) << "the other side is not traced";

  EXPECT_EQ(DumpBytes(install), MapBytes());
  EXPECT_EQ(DumpBytes(install).size(), 10u * 7u * 2u);
  EXPECT_EQ(PhaseCaption(), "Supply Phase: Axis");
  EXPECT_EQ(AITurnRunning, 0);

  // Out of supply phase after phase, the count goes down.
  SupplyPhase();
  SupplyPhase();
  EXPECT_EQ(Supply(m.c), -3);
  EXPECT_EQ(Supply(m.a), 3);
}

TEST(SupplyPhase, CityHexesReachTwentyFourSteps) {
  platform::headless::Session s;
  FreshInstallFolder();
  SupplyMapFixture({std::string(30, '.'), "." + std::string(1, 'c') + std::string(28, '.')});
  AddObjective(1, 1, 1, 2);
  const int near = AddGround(1, 24, 1);
  const int far = AddGround(1, 25, 1);
  SupplyPhase();
  EXPECT_EQ(Supply(near), 24);
  EXPECT_EQ(Supply(far), -1);
  EXPECT_EQ(SupplyMap(25, 1), 25) << "the flood itself goes one ring further";
}

TEST(SupplyPhase, RulesNoneAndStandardSupplyEveryUnitOfEverySideAndKeepTheMap) {
  platform::headless::Session s;
  const fs::path install = FreshInstallFolder();
  for (int rule : {0, 1}) {
    const CityHexes m = MakeCityHexes();
    SupplyRule = 2;
    SupplyPhase();
    const std::string traced = SupplyText();
    UnitData(m.enemy, UnitField::SupplyState) = -4;
    SupplyRule = static_cast<int16_t>(rule);
    SupplyPhase();
    for (int u = 1; u <= UnitCount; ++u) EXPECT_EQ(Supply(u), 1) << "rule " << rule << " unit " << u;
    EXPECT_EQ(SupplyText(), traced) << "the X key shows the last traced map";
    EXPECT_EQ(DumpBytes(install), MapBytes());
  }
}

TEST(SupplyPhase, ASideWithoutUnitsIsNotTracedAndWritesNoDump) {
  platform::headless::Session s;
  const fs::path install = FreshInstallFolder();
  MakeCityHexes();
  CurSide = 3;
  CurNation = 4;
  SupplyPhase();
  EXPECT_FALSE(fs::exists(install / "ai" / "supply.map"));
  EXPECT_EQ(AITurnRunning, 0);
}

TEST(SupplyPhase, SpecialEquipmentAndAircraftNeverNeedSupply) {
  platform::headless::Session s;
  FreshInstallFolder();
  SupplyMapFixture({"......", "......", "......"});
  SupplyRule = 2;  // no objective: nothing is traced
  UprisingEqp = 7;
  BuildEqp3 = 8;
  BuildEqp4 = 9;
  const int plain = AddGround(1, 2, 1);
  int special[3];
  for (int k = 0; k < 3; ++k) {
    special[k] = AddGround(1, 3, 1);
    UnitData(special[k], UnitField::Equipment) = static_cast<int16_t>(7 + k);
  }
  const int dead = AddGround(1, 4, 1);
  UnitData(dead, UnitField::Strength) = 0;
  UnitData(dead, UnitField::SupplyState) = -2;
  SupplyPhase();
  EXPECT_EQ(Supply(plain), -1);
  for (int u : special) EXPECT_EQ(Supply(u), 1);
  EXPECT_EQ(Supply(dead), -3) << "a destroyed row still counts down";
}

// The phase frees the side's supply units to act as depots. Run by the X key in the
// middle of a turn, it leaves a supply unit that has moved this turn marked moved: the
// key gives it no second move; one that has not moved is freed.
TEST(SupplyPhase, TheXKeyLeavesASupplyUnitThatMovedMarkedMoved) {
  platform::headless::Session s;
  FreshInstallFolder();
  for (int rule : {0, 2, 3}) {
    SCOPED_TRACE(rule);
    SupplyMapFixture({"......", "......", "......"});
    SupplyRule = static_cast<int16_t>(rule);
    const int moved = AddSupplyUnit(1, 2, 1);
    UnitData(moved, UnitField::Moved) = kMovedThisTurn;
    UnitData(moved, UnitField::MovesUsed) = 2;
    const int idle = AddSupplyUnit(1, 4, 1);
    UnitData(idle, UnitField::Moved) = kMovedThisTurn;
    SupplyPhase();
    EXPECT_EQ(UnitData(moved, UnitField::Moved), kMovedThisTurn);
    EXPECT_EQ(UnitData(moved, UnitField::MovesUsed), 2);
    // (Under the advanced rule a supply unit far from any chain serves as a source of
    // its own and is marked moved by that.)
    if (rule != 3) EXPECT_EQ(UnitData(idle, UnitField::Moved), kNotMoved);
  }
}

}  // namespace
}  // namespace game
