// Debug mode's order labels on the computer's units, and the sector counts of a world
// scenario.

#include <gtest/gtest.h>

#include "game/commands/orders.h"
#include "game/opponent/tests/decisions_fixture.h"
#include "game/world/engine.h"
#include "game/world/world_objectives.h"

namespace game {
namespace {

using namespace testing;

// Builds small maps, gives units and objectives known values, runs LabelAIOrders or
// CountSectorAssets once the globals are set, and reads the result back. Labels come back through
// the unit name file, so the label tests open it before writing or reading a name. Sector counts
// come back in the SectorAssets table, indexed by sector column, sector row and kind.
class OrderLabels : public DecisionsTest {};

// Takes a unit number; inside this namespace it hides the fixture's Name for a Hex.
std::string Name(int u) {
  std::string n = ReadUnitName(u);
  return TrimRecordString(n);
}

TEST_F(OrderLabels, EachComputerUnitIsNamedAfterItsOrders) {
  DecisionWorld(std::vector<std::string>(20, std::string(45, '.')));
  ASSERT_TRUE(OpenUnitNameFile());
  // Objectives are numbered in the order added, so the cases below name this one as 1 and the next
  // as 2.
  AddObjective({3, 3}, 1, 1);
  AddObjective({40, 17}, 2, 3);
  struct Case {
    const char* what;
    int orders, objective, leader;
    Hex hex;
    const char* name;
  };
  const Case cases[] = {
      {"attack with a target and a division", kOrdersAttack, 2, 5, {1, 1}, "Att:40,17 /5"},
      {"standing on its target", kOrdersDefend, 1, 0, {3, 3}, "Def: this hex."},
      {"no orders", kOrdersNone, 0, 0, {1, 2}, "No Orders"},
      {"an order without a text", 4, 0, 0, {1, 3}, ""},
      {"transport", kOrdersTransport, 1, 0, {2, 2}, "Tr:3,3"},
  };
  std::vector<int> units;
  for (const Case& c : cases) {
    const int u = Unit(1, kClassInfantry, c.hex);
    Fld(u, UnitField::Orders) = static_cast<int16_t>(c.orders);
    Fld(u, UnitField::TargetObjective) = static_cast<int16_t>(c.objective);
    Fld(u, UnitField::DivisionLeader) = static_cast<int16_t>(c.leader);
    // A known old name shows that an order without a text clears the name rather than leaving it.
    WriteUnitName(u, "Old");
    units.push_back(u);
  }
  // Belongs to the computer's nation too, but is carried and off its hex, so its name must
  // survive.
  const int carried = Unit(1, kClassInfantry, {5, 5});
  RemoveUnitFromHex(carried);
  Fld(carried, UnitField::MapPresence) = kCarried;
  WriteUnitName(carried, "Aboard");
  const int human = Unit(2, kClassInfantry, {6, 6});
  NationAI(2) = 0;
  WriteUnitName(human, "Person");
  // This pass has to come first: once labels are written, "Old" is gone and an unchanged name
  // could not be shown.
  DebugLevel = 0;
  LabelAIOrders();
  EXPECT_EQ(Name(units[0]), "Old") << "outside debug mode nothing changes";
  DebugLevel = 13;
  LabelAIOrders();
  for (size_t i = 0; i < units.size(); ++i)
    EXPECT_EQ(Name(units[i]), cases[i].name) << cases[i].what;
  EXPECT_EQ(Name(carried), "Aboard");
  EXPECT_EQ(Name(human), "Person");
}

TEST_F(OrderLabels, WorldScenariosLabelWorldCoordinates) {
  DecisionWorld(std::vector<std::string>(10, std::string(10, '.')));
  ASSERT_TRUE(OpenUnitNameFile());
  ScenarioType = 2;
  SectorCol = 2;
  SectorRow = 1;
  SectorWidth = 30;
  SectorHeight = 20;
  AddObjective({4, 5}, 1, 1);
  const int u = Unit(1, kClassInfantry, {1, 1});
  Fld(u, UnitField::Orders) = kOrdersGuard;
  Fld(u, UnitField::TargetObjective) = 1;
  DebugLevel = 13;
  LabelAIOrders();
  // World position is sector times sector size plus local hex: 2 * 30 + 4 = 64 and 1 * 20 + 5 =
  // 25.
  EXPECT_EQ(Name(u), "Gd:64,25");
}

TEST_F(OrderLabels, SectorCounts) {
  DecisionWorld(std::vector<std::string>(10, std::string(10, '.')));
  // Holds the highest sector column, not the count: columns run 0 to 3, and rows 0 to 2.
  SectorsAcross = 3;
  SectorsDown = 2;
  SectorWidth = 10;
  SectorHeight = 10;
  SectorCol = 1;
  SectorRow = 1;
  WorldObjectiveCount = 3;
  WorldObjectives.Redim(platform::basic::Dim(0, 6), platform::basic::Dim(0, 3));
  auto objective = [](int i, int sc, int sr, int owner) {
    WorldObjectives(kWorldObjSectorCol, i) = static_cast<uint8_t>(sc);
    WorldObjectives(kWorldObjSectorRow, i) = static_cast<uint8_t>(sr);
    WorldObjectives(kWorldObjOwner, i) = static_cast<uint8_t>(owner);
  };
  objective(1, 0, 0, 1);
  objective(2, 3, 2, 3);
  objective(3, 3, 2, 4);  // neutral: counted nowhere
  // A unit in the loaded window (local hex 5, 5 of window (1, 1)), one outside it in
  // world coordinates, one beyond the last sector column (wrapping to column 0), a
  // destroyed one.
  Unit(1, kClassInfantry, {5, 5});
  Unit(2, kClassInfantry, {5, 5});
  const int enemyOut = Unit(3, kClassInfantry, {1, 1});
  // Taken off its hex while the coordinates are still local, since (35,15) lies outside the 10 x
  // 10 map.
  RemoveUnitFromHex(enemyOut);
  Fld(enemyOut, UnitField::MapPresence) = kOffMapAboard;
  Fld(enemyOut, UnitField::Col) = 35;
  Fld(enemyOut, UnitField::Row) = 15;
  const int wrapped = Unit(3, kClassInfantry, {1, 1});
  RemoveUnitFromHex(wrapped);
  Fld(wrapped, UnitField::MapPresence) = kOffMapAboard;
  // 41 / 10 gives column 4, one past the last, so it counts in column 0.
  Fld(wrapped, UnitField::Col) = 41;
  Fld(wrapped, UnitField::Row) = 3;
  const int dead = Unit(3, kClassInfantry, {6, 6});
  Fld(dead, UnitField::Strength) = 0;
  CountSectorAssets();
  // The last index is the kind: 0 and 1 are objectives of side 1 and of the enemy, 2 and 3 their
  // units.
  EXPECT_EQ(SectorAssets(0, 0, 0), 1);
  EXPECT_EQ(SectorAssets(3, 2, 1), 1);
  EXPECT_EQ(SectorAssets(1, 1, 2), 2);
  EXPECT_EQ(SectorAssets(3, 1, 3), 1);
  EXPECT_EQ(SectorAssets(0, 0, 3), 1);
  int total = 0;
  for (int c = 0; c <= 3; ++c)
    for (int r = 0; r <= 2; ++r)
      for (int k = 0; k <= 3; ++k) total += SectorAssets(c, r, k);
  // 1 + 1 + 2 + 1 + 1: the sum proves that the neutral objective and the destroyed unit were added
  // to no sector.
  EXPECT_EQ(total, 6);
}

}  // namespace
}  // namespace game
