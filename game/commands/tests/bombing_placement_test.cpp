// Strategic bombing and the placement of new units.

#include <gtest/gtest.h>

#include "game/commands/tests/orders_fixture.h"
#include "game/rules/calendar.h"
#include "game/setup/scenario_state.h"
#include "game/combat/combat_records.h"
#include "game/world/purchase_lists.h"
#include "game/world/work_files.h"
#include "platform/basic/random.h"
#include "platform/files/file_numbers.h"

namespace game {
namespace {

using namespace testing;

// Checks strategic bombing and the putting down of bought units against small letter maps, with
// the game's global tables as the shared state. The bombing tests drop bombs from one bomber, or
// run a raid as preview and then for real, and read the hex's damage back through ReadBombDamage
// into BombDamage. The placement tests fill the NewUnit row, call PutNewUnitDown or
// NewUnitPlacementHexes, and look at the unit row CurUnit names or at the marks in MoveCostMap, 1
// for an offered hex and -1 for a refused one. Both fixtures close their files after a test.
class Bombing : public ::testing::Test {
 protected:
  void SetUp() override {
    FreshInstallFolder();
    OrdersMap({"~....", ".....", "....."});
    ASSERT_TRUE(OpenFreshBombFile());
    platform::basic::Randomize(7);
    bomber_ = AddMover(1, 2, 1, kAir, 10, 2, 1);
    UnitData(bomber_, UnitField::Class) = kClassLevelBomber;
    UnitData(bomber_, UnitField::BombLoad) = 1;
    UnitData(bomber_, UnitField::Ammo) = 5;
    CurUnit = static_cast<int16_t>(bomber_);
  }
  void TearDown() override { platform::files::CloseAll(); }
  int bomber_ = 0;
};

TEST_F(Bombing, SuppressedStrengthDropsNoBombsAndDamageSaturates) {
  // With a modifier of 20 every bomb hits: the damage is twice the bombs dropped.
  float suppressions = 2;
  DropBombs(suppressions, 20);
  ReadBombDamage(2, 1);
  EXPECT_EQ(BombDamage, 16);  // 10 strength, 2 suppressed: 8 bombs
  EXPECT_GE(UnitData(bomber_, UnitField::Experience), 1);
  // One drop gives 16, so the 21 drops together would come to 336; the stored value stops at 255
  // instead of wrapping round.
  for (int k = 0; k < 20; ++k) DropBombs(suppressions, 20);
  ReadBombDamage(2, 1);
  EXPECT_EQ(BombDamage, 255);
  for (int d = 1; d <= 6; ++d) EXPECT_EQ(HexLayers(2, 1, d), 0);
}

TEST_F(Bombing, NeutralOwnersGoToWarAndTheSeaOnlyCostsTheBomber) {
  HexOwner(2, 1, 0) = 4;
  NationSide(4) = 0;  // a nation of no side
  float none = 0;
  DropBombs(none, 20);
  EXPECT_EQ(AtWar(1, 4), 1);

  UnitData(bomber_, UnitField::Col) = 0;
  UnitData(bomber_, UnitField::Row) = 0;
  // Taken after the first drop, since bombing land may already have raised it; the drop on the sea
  // at (0, 0) must then add nothing.
  const int experience = UnitData(bomber_, UnitField::Experience);
  DropBombs(none, 20);
  ReadBombDamage(0, 0);
  EXPECT_EQ(BombDamage, 0);
  EXPECT_EQ(UnitData(bomber_, UnitField::Experience), experience);
}

TEST_F(Bombing, ThePreviewChangesNothingAndTheRaidFiresOnce) {
  HexOwner(2, 1, 1) = 2;
  UnitData(bomber_, UnitField::BombLoad) = 5;
  // Mode 10 is the preview. The whole unit table is kept for comparison, so a change to any field
  // of any unit shows, not only to the bomber's ammunition or fired flag.
  const auto units = UnitData;
  int16_t mode = 10, unit = 0, estimate = 0;
  StrategicBombing(mode, unit, estimate);
  for (int u = 1; u <= UnitCount; ++u)
    for (int f = 0; f <= UnitFieldMax; ++f) EXPECT_EQ(UnitData(u, f), units(u, f));
  EXPECT_EQ(unit, 0);
  EXPECT_EQ(estimate, 3);  // 50 bombs: (2 x 5 + 20) \ 10
  EXPECT_EQ(ExpectedLossesCaption(), "Expected Losses:\rAttk: 0 Dfnd: " + std::to_string(estimate) + " pr");
  ReadBombDamage(2, 1);
  EXPECT_EQ(BombDamage, 0);

  // Mode 0 carries the raid out. One round goes for the whole raid, 5 to 4, though 50 bombs fall.
  mode = 0;
  StrategicBombing(mode, unit, estimate);
  EXPECT_EQ(UnitData(bomber_, UnitField::Fired), 1);
  EXPECT_EQ(UnitData(bomber_, UnitField::Ammo), 4);
}

TEST_F(Bombing, ABomberWithoutAmmunitionDropsNoBombs) {
  // With rounds left the raid hits the objective and spends one; without, its
  // estimate is of no damage and the raid neither bombs nor spends anything.
  for (const int ammo : {1, 0}) {
    SCOPED_TRACE("ammunition " + std::to_string(ammo));
    // Each pass needs a new bomb file, or damage from the raid with one round would still be read
    // in the pass with none. The files are closed first because SetUp makes the folder and opens
    // the file again.
    TearDown();
    SetUp();
    HexOwner(2, 1, 1) = 2;
    UnitData(bomber_, UnitField::BombLoad) = 5;
    UnitData(bomber_, UnitField::Ammo) = static_cast<int16_t>(ammo);
    int16_t mode = 10, unit = 0, estimate = 0;
    StrategicBombing(mode, unit, estimate);
    // One round gives the same 3 as the five rounds of the test above: ammunition decides whether
    // bombs fall, not how many.
    EXPECT_EQ(estimate, ammo > 0 ? 3 : 0);
    mode = 0;
    StrategicBombing(mode, unit, estimate);
    EXPECT_EQ(UnitData(bomber_, UnitField::Ammo), 0);
    EXPECT_EQ(UnitData(bomber_, UnitField::Fired), ammo > 0 ? 1 : 0);
    ReadBombDamage(2, 1);
    EXPECT_EQ(BombDamage > 0, ammo > 0);
  }
}

class Placement : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = FreshInstallFolder();
    // NewUnit's equipment number picks an entry here counted from 0: the blank one is 0, Rifles 1
    // and Sub 2. Changing the order changes which unit the tests buy.
    WriteEquipment(root_, {{"", {}},
                           {"Rifles",
                            {{EquipmentField::Class, kClassInfantry},
                             {EquipmentField::EngineerValue, 1},
                             {EquipmentField::StrengthTileRow, 2}}},
                           {"Sub", {{EquipmentField::Class, kClassSubmarine}}}});
    DataSetFolder = "default";
    OrdersMap({".....", ".c...", "....."});
    ASSERT_TRUE(OpenUnitNameFile());
    NewUnit.Redim(basic::Dim(0, UnitFieldMax));
    NewTransport.Redim(basic::Dim(0, UnitFieldMax));
    NewUnit(FieldNumber(UnitField::Strength)) = 10;
    NewUnit(FieldNumber(UnitField::MaxStrength)) = 10;
    NewUnit(FieldNumber(UnitField::Nation)) = 1;
    NewUnit(FieldNumber(UnitField::Side)) = 1;
    NewUnit(FieldNumber(UnitField::Equipment)) = 1;
    NewUnit(FieldNumber(UnitField::MoveRate)) = 4;
    NewUnitName = "New Rifles";
    ReplacementPool.Redim(basic::Dim(0, NationCount));
    ReplacementExp.Redim(basic::Dim(0, NationCount));
    UnitCombatTally.Redim(basic::Dim(0, 0));
    UnitOrd.Redim(basic::Dim(0, 0));
  }
  void TearDown() override { platform::files::CloseAll(); }
  std::filesystem::path root_;
};

TEST_F(Placement, ReusesAFreeRowOrGrowsTheTables) {
  for (int k = 0; k < 4; ++k) AddMover(1, k, 0, kLeg, 3);
  // Strength 0 marks row 2 as free. The first new unit takes it and UnitCount stays at 4; the
  // second finds rows 1 to 4 in use and becomes row 5.
  UnitData(2, UnitField::Strength) = 0;
  PutNewUnitDown(1, 1);
  EXPECT_EQ(CurUnit, 2);
  EXPECT_EQ(UnitCount, 4);
  UnitData(0, UnitField::Fuel) = 77;
  const auto before = UnitData;
  PutNewUnitDown(1, 2);
  EXPECT_EQ(CurUnit, 5);
  EXPECT_EQ(UnitCount, 5);
  for (int u = 1; u <= 4; ++u)
    for (int f = 0; f <= UnitFieldMax; ++f) EXPECT_EQ(UnitData(u, f), before(u, f));
  EXPECT_EQ(UnitData(0, UnitField::Fuel), 0);  // the scratch row comes out cleared
  EXPECT_EQ(HexGroundUnit(1, 2), 5);
  EXPECT_EQ(UnitData(5, UnitField::Moved), 1);
  EXPECT_EQ(UnitData(5, UnitField::Fired), 1);
  EXPECT_EQ(UnitData(5, UnitField::MovesUsed), 4);
  EXPECT_EQ(UnitCombatTally.UBound(), 5);
  EXPECT_EQ(NewUnitPending, 0);
}

TEST_F(Placement, ReplacementsAndTrainingPenalty) {
  ReplacementPool(1) = 4;
  ReplacementExp(1) = 250;
  PutNewUnitDown(1, 1);
  // The pool covers 4 of the 10 strength points at experience 250 and the other 6 count as 0: 4 x
  // 250 / 10 = 100. The emptied pool loses its experience as well.
  EXPECT_EQ(UnitData(CurUnit, UnitField::Experience), 100);
  EXPECT_EQ(ReplacementPool(1), 0);
  EXPECT_EQ(ReplacementExp(1), 0);

  // A large pool counts whole: 70000 points give a full 10.
  ReplacementPool(1) = 70000;
  ReplacementExp(1) = 300;
  PutNewUnitDown(1, 1);
  EXPECT_EQ(UnitData(CurUnit, UnitField::Experience), 300);
  EXPECT_EQ(ReplacementPool(1), 69990);

  ReplacementPool(1) = 0;
  TrainingPenalty = 1;
  TurnNumber = 2;
  NewUnit(FieldNumber(UnitField::EngineerValue)) = 1;
  NewUnit(FieldNumber(UnitField::Initiative)) = 2;
  PutNewUnitDown(1, 1);
  EXPECT_EQ(UnitData(CurUnit, UnitField::Experience), -(200 + 100 + 100 + 100));
  // The engineer value 1 and the initiative 2 stay in NewUnit from the placement before, yet the
  // penalty falls from 500 to 100 with the new class and equipment.
  NewUnit(FieldNumber(UnitField::Class)) = kClassSubmarine;
  NewUnit(FieldNumber(UnitField::Equipment)) = 2;
  PutNewUnitDown(1, 1);
  EXPECT_EQ(UnitData(CurUnit, UnitField::Experience), -100);
}

TEST_F(Placement, CoreLimitOfConvertedScenariosAndTheDebugSwitch) {
  ScenarioType = 0;
  CoreUsed.Redim(basic::Dim(0, SideCount));
  AuxUsed.Redim(basic::Dim(0, SideCount));
  MaxCoreUnits.Redim(basic::Dim(0, SideCount));
  // The side has used all 3 of its core places, so the tank goes in as an auxiliary unit and
  // AuxUsed rises to 1. The supply unit below is counted in neither total.
  CoreUsed(1) = MaxCoreUnits(1) = 3;
  NewUnit(FieldNumber(UnitField::Class)) = kClassTank;
  PutNewUnitDown(1, 1);
  EXPECT_EQ(UnitData(CurUnit, UnitField::Core), 0);
  EXPECT_EQ(AuxUsed(1), 1);
  NewUnit(FieldNumber(UnitField::Class)) = kClassSupply;
  PutNewUnitDown(1, 1);
  EXPECT_EQ(AuxUsed(1), 1);
  EXPECT_EQ(CoreUsed(1), 3);

  // With the debug switch on a new unit can act at once and joins the artillery's division.
  ScenarioType = 1;
  const int artillery = AddUnit(1, kClassArtillery, 3, 1);
  FreeSetupMode = -1;
  NewUnit(FieldNumber(UnitField::Class)) = kClassInfantry;
  PutNewUnitDown(3, 1);
  EXPECT_EQ(UnitData(CurUnit, UnitField::DivisionLeader), artillery);
  EXPECT_EQ(UnitData(CurUnit, UnitField::Moved), 0);
  EXPECT_EQ(UnitData(CurUnit, UnitField::Fired), 0);
  FreeSetupMode = 0;
}

TEST_F(Placement, ObjectivesHeldThreeTurnsOfferTheirHexAndNeighbours) {
  ASSERT_TRUE(OpenFreshBombFile());
  ObjectiveCount = 1;
  Objectives.Redim(basic::Dim(0, 1), basic::Dim(0, 5));
  Objectives(1, ObjectiveField::Col) = 1;
  Objectives(1, ObjectiveField::Row) = 1;
  Objectives(1, ObjectiveField::OwnerNation) = 1;
  Objectives(1, ObjectiveField::TurnsHeld) = 2;
  TurnNumber = 3;
  NewUnitPlacementHexes();
  EXPECT_EQ(MoveCostMap(1, 1), -1);  // held for two turns only
  Objectives(1, ObjectiveField::TurnsHeld) = 3;
  NewUnitPlacementHexes();
  int marked = 0;
  for (int c = 0; c <= MapMaxCol; ++c)
    for (int r = 0; r <= MapMaxRow; ++r) marked += MoveCostMap(c, r) == 1;
  // The objective's hex and its six neighbours, all of them on the 5 x 3 map. Each call builds the
  // marks anew, which is why the same hex can go from 1 back to -1 below.
  EXPECT_EQ(marked, 7);
  EXPECT_EQ(MapViewMode(), -1);
  AddUnit(2, kClassInfantry, 1, 1);
  NewUnitPlacementHexes();
  EXPECT_EQ(MoveCostMap(1, 1), -1);  // a tank cannot join another unit's hex
  // Heavy damage on the objective takes away the offer of its neighbours too: (1, 2) is empty and
  // would otherwise be marked.
  WriteBombDamage(1, 1, 201);
  NewUnitPlacementHexes();
  EXPECT_EQ(MoveCostMap(1, 2), -1);
}

TEST_F(Placement, ABoughtUnitIsOfferedOnlyHexesItsOwnMoveTableTakes) {
  // In the first turn every own hex but the sea is offered to a ground unit: the
  // mountain only to the unit whose move table takes it, and a depot whatever the
  // last bought unit was.
  OrdersMap({".m..."});
  for (int c = 0; c <= MapMaxCol; ++c) HexOwner(c, 0, 0) = 1;
  ScenarioType = 1;
  TurnNumber = 1;
  DepotPlacementMode = 0;
  NewUnit(FieldNumber(UnitField::Class)) = kClassTank;
  NewUnit(FieldNumber(UnitField::MoveMode)) = kTracked;
  NewUnitPlacementHexes();
  EXPECT_EQ(MoveCostMap(0, 0), 1);
  EXPECT_EQ(MoveCostMap(1, 0), -1);
  // NewUnit is still the tracked tank that was refused the mountain, so a mark on (1, 0) can only
  // come from the supply column's move table.
  DepotPlacementMode = 1;
  GenericEqp1 = 1;  // the set's supply column, whose move table takes the mountain
  NewUnitPlacementHexes();
  EXPECT_EQ(MoveCostMap(1, 0), 1);
  GenericEqp1 = 0;
  DepotPlacementMode = 0;
  NewUnit(FieldNumber(UnitField::MoveMode)) = kLeg;
  NewUnitPlacementHexes();
  EXPECT_EQ(MoveCostMap(1, 0), 1);
}

TEST_F(Placement, ANewUnitIsOfferedOnlyStacksWhoseEveryUnitIsAllied) {
  // Nation 1 is allied to 2, 2 to 4, and 1 is at war with 4. Nation 1's objective at
  // (1, 1), held three turns, offers its hex and neighbours; a stack there is offered
  // only when every unit of it is of nation 1 or allied with it, whatever leads it.
  struct Case {
    const char* what;
    int cls;
    std::vector<std::pair<int, int>> held;  // nation and class on the objective, the last on top
    bool offered;
  };
  const Case cases[] = {
      {"an allied supply unit", kClassInfantry, {{2, kClassSupply}}, true},
      {"an allied supply unit over the buyer's enemy",
       kClassInfantry,
       {{4, kClassInfantry}, {2, kClassSupply}},
       false},
      {"a fortification joining an ally", kClassFortification, {{2, kClassInfantry}}, true},
      {"a fortification joining an enemy", kClassFortification, {{3, kClassInfantry}}, false},
      {"a fortification joining an ally over the buyer's enemy",
       kClassFortification,
       {{4, kClassInfantry}, {2, kClassInfantry}},
       false},
  };
  ASSERT_TRUE(OpenFreshBombFile());
  for (const Case& k : cases) {
    // A new map for each case clears away the stack of the one before; the relations and the
    // objective are set again after it.
    OrdersMap({".....", ".c...", "....."});
    Allied(2, 4) = Allied(4, 2) = 1;
    AtWar(1, 4) = AtWar(4, 1) = 1;
    ObjectiveCount = 1;
    Objectives.Redim(basic::Dim(0, 1), basic::Dim(0, 5));
    Objectives(1, ObjectiveField::Col) = 1;
    Objectives(1, ObjectiveField::Row) = 1;
    Objectives(1, ObjectiveField::OwnerNation) = 1;
    Objectives(1, ObjectiveField::TurnsHeld) = 3;
    TurnNumber = 3;
    NewUnit(FieldNumber(UnitField::Class)) = static_cast<int16_t>(k.cls);
    for (const auto& [nation, cls] : k.held) AddUnit(nation, cls, 1, 1);
    NewUnitPlacementHexes();
    EXPECT_EQ(MoveCostMap(1, 1), k.offered ? 1 : -1) << k.what;
    // The neighbour is offered in every case, so a -1 on the objective comes from its stack and
    // not from the turns it was held.
    EXPECT_EQ(MoveCostMap(2, 1), 1) << k.what << ": an empty neighbour";
  }
}

}  // namespace
}  // namespace game
