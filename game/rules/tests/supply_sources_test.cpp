// The advanced rule: primary sources found once, live and cut-off sources, the supply
// chain through secondary sources and supply units, and what units read back.

#include <gtest/gtest.h>

#include "game/rules/tests/supply_fixture.h"
#include "game/world/work_files.h"
#include "platform/files/file_numbers.h"

namespace game {
namespace {

using namespace testing;

void MoveTo(int u, int col, int row) {
  RemoveUnitFromHex(u);
  PutUnitInHex(col, row, u);
}

// Without its supply unit the west has no supply of its own.
void RemoveDepot(int u) {
  UnitData(u, UnitField::Strength) = 0;
  RemoveUnitFromHex(u);
}

void Features(const std::vector<std::pair<int, int>>& hexes, int feature = 2) {
  for (auto [c, r] : hexes) HexOwner(c, r, 1) = static_cast<uint8_t>(feature);
}

// A live centre in the west, a neutral wall (column 7), and a small centre in the
// east that the wall cuts off; an enemy unit in the south-west.
struct Pocket {
  int centre, cutOff, west, eastOpen, eastCity, onWall, stuck, depot, enemy;
};

Pocket MakePocket() {
  SupplyMapFixture({"............",
                    "............",
                    "............",
                    "............",
                    "..........c.",
                    "............"},
                   {"111111141111",
                    "111111141111",
                    "111111141111",
                    "111111141111",
                    "111111141111",
                    "111111141111"});
  SupplyRule = 3;
  Pocket p{};
  Features({{1, 1}, {2, 1}, {3, 1}, {1, 2}, {3, 2}, {1, 3}, {2, 3}, {3, 3}, {2, 4}}, 3);
  p.centre = AddObjective(2, 2, 1, 2);
  Features({{8, 1}, {9, 1}, {10, 1}, {8, 2}, {10, 2}});
  p.cutOff = AddObjective(9, 2, 1, 2);
  p.west = AddGround(1, 4, 1);
  p.eastOpen = AddGround(1, 11, 3);
  p.eastCity = AddGround(1, 10, 4);
  p.onWall = AddGround(1, 7, 2);
  p.stuck = AddGround(1, 4, 2);
  UnitData(p.stuck, UnitField::Moved) = kMovedCannotMove;
  p.depot = AddSupplyUnit(1, 2, 2, 100);
  UnitData(p.depot, UnitField::Strength) = 3;
  UnitData(p.depot, UnitField::MaxStrength) = 10;
  p.enemy = AddGround(3, 5, 4);
  return p;
}

TEST(AdvancedSupply, LiveCentresFloodAndACutOffCentreSuppliesNothing) {
  platform::headless::Session s;
  const Pocket p = MakePocket();
  SupplyPhase();

  EXPECT_EQ(ObjectiveSupplyFlag(p.centre), 16);
  EXPECT_EQ(ObjectiveSupplyFlag(p.cutOff), 16);
  EXPECT_EQ(ObjectiveSupplied(p.centre), 11) << "ten own centres and oil hexes and one supply unit";
  EXPECT_EQ(ObjectiveSupplied(p.cutOff), 0) << "its flood reaches only six";
  // The enemy's zone of control cuts off the hex south-east of it.
  EXPECT_EQ(SupplyText(), Lines({"   .   .   .   .   .   .   .   #   .   .   .   .",
                                 "   .   3   2   3   3   4   5   #   .   .   .   .",
                                 "   .   2   1   2   3   4   5   #   .   .   .   .",
                                 "   .   2   2   2   #   #   #   #   .   .   .   .",
                                 "   .   3   3   3   #   #   #   #   .   .   .   .",
                                 "   .   4   4   4   5   #   .   #   .   .   .   ."}));
  EXPECT_EQ(Supply(p.west), 3);
  EXPECT_EQ(Supply(p.eastOpen), -1);
  EXPECT_EQ(Supply(p.eastCity), 24) << "a city holds out";
  EXPECT_EQ(Supply(p.onWall), -2);
  EXPECT_EQ(UnitData(p.stuck, UnitField::Moved), kNotMoved);
  EXPECT_EQ(UnitData(p.depot, UnitField::MaxStrength), 10) << "damage to a supply unit stays replaceable";

  // Captured by the other side, the centre serves its captor and not its old owner.
  RemoveDepot(p.depot);
  HexOwner(2, 2, 0) = 3;
  Objectives(p.centre, ObjectiveField::OwnerNation) = 3;
  SupplyPhase();
  EXPECT_EQ(ObjectiveSupplied(p.centre), 255);
  EXPECT_EQ(Supply(p.west), -1);
  EXPECT_EQ(ObjectiveSupplyFlag(p.centre), 16) << "the flags are found once";
}

TEST(AdvancedSupply, ExcludedCentres) {
  platform::headless::Session s;
  struct Case {
    const char* what;
    void (*change)(const Pocket&);
  };
  const Case cases[] = {
      {"bombed to 200",
       [](const Pocket&) {
         OpenFreshBombFile();
         WriteBombDamage(2, 2, 200);
       }},
      {"in an enemy zone of control", [](const Pocket& p) { MoveTo(p.enemy, 3, 3); }},
  };
  for (const Case& c : cases) {
    const Pocket p = MakePocket();
    RemoveDepot(p.depot);
    c.change(p);
    SupplyPhase();
    EXPECT_EQ(ObjectiveSupplied(p.centre), 255) << c.what;
    EXPECT_EQ(Supply(p.west), -1) << c.what;
    platform::files::CloseAll();
  }
}

TEST(AdvancedSupply, ACentreOfMoreThan254HexesStaysLive) {
  platform::headless::Session s;
  SupplyMapFixture(std::vector<std::string>(10, std::string(30, '.')));
  SupplyRule = 3;
  for (int c = 0; c < 30; ++c)
    for (int r = 0; r < 10; ++r) HexOwner(c, r, 1) = 3;
  const int centre = AddObjective(15, 5, 1, 2);
  const int unit = AddGround(1, 3, 3);
  SupplyPhase();
  // 29 x 9 = 261 oil hexes reached (column 0 and row 0 never are): the count is kept
  // below the exclusion mark; as a byte it would wrap to 5 and cut the centre off.
  EXPECT_EQ(ObjectiveSupplyFlag(centre), 254);
  EXPECT_EQ(ObjectiveSupplied(centre), 254);
  EXPECT_GT(Supply(unit), 0);
}

// A strip of land 60 hexes long: a centre in the west, an own objective 22 hexes
// east of it, and a supply unit at the edge of that objective's supply.
TEST(AdvancedSupply, TheChainRunsThroughObjectivesAndSupplyUnits) {
  platform::headless::Session s;
  SupplyMapFixture({std::string(60, '.'), std::string(60, '.'), std::string(60, '.')});
  SupplyRule = 3;
  Features({{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {1, 2}, {2, 2}, {3, 2}, {4, 2}});
  const int centre = AddObjective(5, 2, 1, 2);
  const int secondary = AddObjective(27, 1, 1, 2);
  const int beyond = AddObjective(58, 1, 1, 2);
  const int edgeDepot = AddSupplyUnit(1, 50, 1, 50);
  const int far = AddGround(1, 57, 2);
  const int innerDepot = AddSupplyUnit(1, 10, 1, 50);
  SupplyPhase();

  EXPECT_EQ(ObjectiveSupplied(centre), 12) << "ten own centres, the secondary objective and the inner supply unit";
  EXPECT_EQ(ObjectiveSupplied(secondary), 2) << "stage 2 made it a source";
  EXPECT_EQ(ObjectiveSupplied(beyond), 3) << "the supply unit carried the chain into stage 3";
  EXPECT_EQ(UnitData(edgeDepot, UnitField::Moved), kMovedThisTurn);
  EXPECT_EQ(UnitData(innerDepot, UnitField::Moved), kNotMoved);
  EXPECT_EQ(Supply(edgeDepot), 1);
  EXPECT_EQ(Supply(far), 2);
  EXPECT_EQ(PhaseCaption(), "Supply chain 3");
}

}  // namespace
}  // namespace game
