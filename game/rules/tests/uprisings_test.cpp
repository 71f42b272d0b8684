// Occupation uprisings: partisans raised near occupied home objectives, kept in
// ammunition, and disbanded in peace; nothing at all with the option off.

#include "game/rules/tests/rules_fixture.h"
#include "game/world/terrain_codes.h"

namespace game {
namespace {

using namespace testing;

const std::vector<std::string> kLand = {"............", "............", "............", "............", "............",
                                        "............", "............", "............", "............", "............",
                                        "............", "............", "............"};

// Nation 1's homeland: three cities held by nation 3, at war with it.
void OccupiedHomeland() {
  const auto root = RulesMap(kLand);
  Record none{"", {}};
  Record partisans{"Partisans", {{EquipmentField::Class, kClassInfantry}, {EquipmentField::MaxAmmo, 5}, {EquipmentField::MoveRate, 3}, {EquipmentField::FirstYear, 1900}, {EquipmentField::LastYear, 2000}}};
  WriteEquipment(root, {none, partisans});
  DataSetFolder = "default";
  UprisingEqp = 1;
  Partisans = 1;
  OwnAll(3);
  AddObjective(3, 3, 3, 1, kTerrainCity, 1);
  AddObjective(6, 6, 3, 1, kTerrainCity, 1);
  AddObjective(9, 9, 3, 1, kTerrainCity, 1);
  NationalMod(3, 1) = -5;  // the occupier is hated: 7 chances in 100 a try
}

int Partisan(int nation, int col, int row, int ammo) {
  const int u = AddMover(nation, col, row, kLeg, 3);
  UnitData(u, UnitField::Equipment) = 1;
  UnitData(u, UnitField::Ammo) = static_cast<int16_t>(ammo);
  UnitData(u, UnitField::MaxAmmo) = 5;
  return u;
}

TEST(Uprisings, PartisansRiseNearOccupiedHomeObjectivesAndTakeEnemyHexes) {
  platform::headless::Session s;
  OccupiedHomeland();
  int raised = 0;
  for (uint32_t seed = 1; seed <= 60 && raised == 0; ++seed) {
    platform::basic::Randomize(seed);
    const int before = UnitCount;
    SpawnUprisingUnit(1, 1);
    raised = UnitCount > before ? UnitCount : 0;
  }
  ASSERT_GT(raised, 0);
  EXPECT_EQ(UnitData(raised, UnitField::Equipment), 1);
  EXPECT_EQ(UnitData(raised, UnitField::Nation), 1);
  EXPECT_GE(UnitData(raised, UnitField::Strength), 6);
  EXPECT_LE(UnitData(raised, UnitField::Strength), 10);
  EXPECT_GE(UnitData(raised, UnitField::Ammo), 1);
  EXPECT_EQ(UnitData(raised, UnitField::TargetObjective), 1);
  EXPECT_EQ(UnitData(raised, UnitField::Orders), 3);
  const int c = UnitData(raised, UnitField::Col), r = UnitData(raised, UnitField::Row);
  EXPECT_LE(HexDistance(3, 3, c, r), 6);
  EXPECT_EQ(HexOwner(c, r, 0), 1) << "the enemy hex is taken at once";
  EXPECT_EQ(CurNation, 1);
  EXPECT_EQ(CurUnit, raised);
}

// In a world game the window's column 0 and row 0 hold no hex of the world: partisans
// of an objective in the window's corner rise only on hexes of the world.
TEST(Uprisings, PartisansRiseOnlyOnHexesOfTheWorld) {
  platform::headless::Session s;
  OccupiedHomeland();
  AddObjective(1, 1, 3, 1, kTerrainCity, 1);
  ScenarioType = 2;
  const int obj = ObjectiveCount;
  int raised = 0;
  for (uint32_t seed = 1; seed <= 400; ++seed) {
    platform::basic::Randomize(seed);
    SpawnUprisingUnit(static_cast<int16_t>(obj), 1);
    for (int u = 1; u <= UnitCount; ++u) {
      if (UnitData(u, UnitField::Strength) <= 0) continue;
      ++raised;
      EXPECT_TRUE(MapHexInPlay(UnitData(u, UnitField::Col), UnitData(u, UnitField::Row)))
          << "seed " << seed << ": (" << UnitData(u, UnitField::Col) << "," << UnitData(u, UnitField::Row) << ")";
      // Gone again, so that the next partisans find the hexes as they were.
      RemoveUnitFromHex(u);
      UnitData(u, UnitField::Strength) = 0;
    }
  }
  ScenarioType = 1;
  EXPECT_GT(raised, 0);
}

TEST(Uprisings, AThirdOfTheOccupiedObjectivesLimitsThePartisans) {
  platform::headless::Session s;
  // One partisan already for three occupied objectives: none more rise.
  OccupiedHomeland();
  Partisan(1, 0, 12, 3);
  const int units = UnitCount;
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    platform::basic::Randomize(seed);
    OccupationUprisings();
  }
  EXPECT_EQ(UnitCount, units);
  // None yet: some rise over the turns.
  OccupiedHomeland();
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    platform::basic::Randomize(seed);
    OccupationUprisings();
  }
  EXPECT_GT(UnitCount, 0);
  EXPECT_EQ(AITurnRunning, 0);
}

TEST(Uprisings, PeaceDisbandsAndAmmunitionComesBackUnlessTheOptionIsOff) {
  platform::headless::Session s;
  OccupiedHomeland();
  Partisans = 0;
  const int peaceful = Partisan(4, 0, 12, 0);
  OccupationUprisings();
  EXPECT_GT(UnitData(peaceful, UnitField::Strength), 0);
  EXPECT_EQ(UnitData(peaceful, UnitField::Ammo), 0);

  Partisans = 1;
  const int fighter = Partisan(1, 2, 12, 0);
  int refilled = 0;
  for (uint32_t seed = 1; seed <= 10; ++seed) {
    platform::basic::Randomize(seed);
    UnitData(fighter, UnitField::Ammo) = 0;
    OccupationUprisings();
    refilled += UnitData(fighter, UnitField::Ammo) > 0;
    EXPECT_LE(UnitData(fighter, UnitField::Ammo), 5);
  }
  EXPECT_LE(UnitData(peaceful, UnitField::Strength), 0) << "a nation at peace with everybody disbands its partisans";
  EXPECT_GT(refilled, 0);
  EXPECT_LT(refilled, 10);
}

}  // namespace
}  // namespace game
