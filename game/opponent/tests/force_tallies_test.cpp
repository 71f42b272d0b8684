// Force tallies and unit marks on small fixture forces.

#include <functional>

#include "opponent_fixture.h"

namespace game::testing {
namespace {

using ForceTallies = OpponentTest;

// The attack values go straight into the unit's record after PutUnit, so the sums the tests expect
// come from the numbers in the call. The fields are 16 bits wide, hence the casts. Returns the
// unit's index for further changes.
int Soldier(int nation, int cls, Hex h, int soft, int hard) {
  const int u = PutUnit(nation, cls, h);
  UnitData(u, UnitField::SoftAttack) = static_cast<int16_t>(soft);
  UnitData(u, UnitField::HardAttack) = static_cast<int16_t>(hard);
  return u;
}

// The strength is built in two steps, each rounding halves to even: attack plus a hundredth of the
// experience, then initiative and the transport's attack added and the sum scaled by strength over
// 10. At full strength that gives 8 + 3 + 2 = 13.
TEST_F(ForceTallies, AttackStrengthAddsExperienceInitiativeAndTransport) {
  const int u = Soldier(1, kClassInfantry, kCentre, 7, 0);
  UnitData(u, UnitField::Experience) = 150;  // 7 + 1.5 rounds to 8
  UnitData(u, UnitField::Initiative) = 3;
  UnitTransport(u, TransportField::SoftAttack) = 2;
  UnitTransport(u, TransportField::Initiative) = 5;
  EXPECT_EQ(UnitAttackStrength(u, UnitField::SoftAttack), 13);
  // Mounting swaps the unit's initiative of 3 for the transport's 5 and leaves the rest alone: 8 +
  // 5 + 2 = 15.
  UnitData(u, UnitField::Mounted) = 1;  // the transport's initiative
  EXPECT_EQ(UnitAttackStrength(u, UnitField::SoftAttack), 15);
  UnitData(u, UnitField::Mounted) = 0;
  // Half strength scales the whole sum, not only the attack value: 13 / 10 x 5 = 6.5.
  UnitData(u, UnitField::Strength) = 5;  // 6.5 rounds to 6
  EXPECT_EQ(UnitAttackStrength(u, UnitField::SoftAttack), 6);
  // The leading 2 in the sum is experience alone: 0 + 1.5 rounds to the even 2, so a unit with no
  // attack of this kind still gets a strength.
  EXPECT_EQ(UnitAttackStrength(u, UnitField::NavalAttack), 2);  // (2 + 3 + 0) / 10 x 5 = 2.5
}

// Nations 1 and 2 stand together against nation 3. The stance compares soft plus hard attack of
// both sides: the two enemies on the map give 4 x 30 = 120, the infantry and the allied tank 4 x
// 10 = 40.
TEST_F(ForceTallies, TallyCountsClassesBoxAndStance) {
  TurnNumber = 2;
  Soldier(1, kClassInfantry, {1, 1}, 10, 10);
  const int riding = Soldier(1, kClassGroundTransport, {1, 2}, 0, 0);
  UnitData(riding, UnitField::Mounted) = 1;
  // A mounted transport is tallied under the class in its transport record, so
  // kClassGroundTransport itself stays at 0.
  UnitTransport(riding, TransportField::Class) = kClassArtillery;  // counted as artillery
  Soldier(2, kClassTank, {2, 1}, 10, 10);
  Soldier(3, kClassTank, {6, 2}, 30, 30);
  Soldier(3, kClassInfantry, {7, 7}, 30, 30);
  // Each of the next three enemies is left out for a different field. Were one counted, its hex
  // (0, 8) would pull the box's least column to 0 and its greatest row to 8, and the enemy count
  // would pass 2.
  UnitData(Soldier(3, kClassInfantry, {0, 8}, 50, 50), UnitField::EntryTurn) = 5;  // not arrived
  UnitData(Soldier(3, kClassInfantry, {0, 8}, 50, 50), UnitField::MaxStrength) = 1;
  UnitData(Soldier(3, kClassInfantry, {0, 8}, 50, 50), UnitField::MapPresence) = kOffMapAboard;
  Soldier(4, kClassInfantry, {8, 8}, 50, 50);  // neutral
  // The results start at values the checks below would reject, so a result that the tally failed
  // to write shows up.
  int enemies = -1, zero = 9, minCol = 0, minRow = 0, maxCol = 0, maxRow = 0;
  int32_t meanCol = 0, meanRow = 0;
  TallyForcesByClass(enemies, zero, meanCol, meanRow, minCol, minRow, maxCol, maxRow);
  EXPECT_EQ(enemies, 2);
  EXPECT_EQ(zero, 0);
  // The mean runs over the two counted enemies only: (6 + 7) / 2 for the column and (2 + 7) / 2
  // for the row.
  EXPECT_EQ(meanCol, 6);  // 6.5 rounds to even
  EXPECT_EQ(meanRow, 4);  // 4.5 rounds to even
  EXPECT_EQ(Hex(minCol, minRow), Hex(6, 2));
  EXPECT_EQ(Hex(maxCol, maxRow), Hex(7, 7));
  EXPECT_EQ(AIClassTotals(kClassInfantry), 1);
  EXPECT_EQ(AIClassTotals(kClassArtillery), 1);
  EXPECT_EQ(AIClassTotals(kClassGroundTransport), 0);
  EXPECT_EQ(AIClassTotals(kClassTank), 0);
  EXPECT_EQ(AIClassTotals3(kClassTank), 1);
  EXPECT_EQ(AIClassTotals3(kClassInfantry), 1);
  EXPECT_EQ(AIClassTotals2(kClassTank), 1);
  EXPECT_EQ(AIClassTotals2(kClassInfantry), 1);
  EXPECT_EQ(AIClassTotals2.UBound(1), ClassMax);
  EXPECT_EQ(AIStance, 2);  // 120 against 40: defend

  TurnNumber = 1;  // never on the first turn
  // The call above left 2 here. The forces are unchanged, so a stance that stays 0 can only come
  // from the turn number.
  AIStance = 0;
  TallyForcesByClass(enemies, zero, meanCol, meanRow, minCol, minRow, maxCol, maxRow);
  EXPECT_EQ(AIStance, 0);
}

// The least column and row start at the map's far corner and the greatest at 0, and no enemy
// narrows them. The box therefore means something only when the enemy count is above 0; the means
// come back as 0.
TEST_F(ForceTallies, TallyWithoutEnemiesLeavesTheBoxInverted) {
  TurnNumber = 4;
  // Starts at the opposite stance, so the 1 expected below must have been written by the call.
  AIStance = 2;
  Soldier(1, kClassInfantry, {1, 1}, 10, 10);
  int enemies = -1, zero = 9, minCol = 0, minRow = 0, maxCol = 5, maxRow = 5;
  int32_t meanCol = 3, meanRow = 3;
  TallyForcesByClass(enemies, zero, meanCol, meanRow, minCol, minRow, maxCol, maxRow);
  EXPECT_EQ(enemies, 0);
  EXPECT_EQ(meanCol, 0);
  EXPECT_EQ(meanRow, 0);
  EXPECT_EQ(Hex(minCol, minRow), Hex(MapMaxCol, MapMaxRow));
  EXPECT_EQ(Hex(maxCol, maxRow), Hex(0, 0));
  EXPECT_EQ(AIStance, 1);  // nothing against something: attack
}

// Each row changes one infantry unit or its hex, and MarkImmobileUnits must then write 7 into
// Moved for a unit that is to stay put, or leave it 0. Rows next to each other often differ in one
// condition, which shows the limit of a rule.
TEST_F(ForceTallies, ImmobileUnitsByRule) {
  struct Case {
    const char* name;
    // Runs once the map and both units are in place and before the marking, so it may change the
    // unit, its hex or global rules.
    std::function<void(int u, Hex h)> make;
    int moved;
  };
  const Case cases[] = {
      {"Free", [](int, Hex) {}, 0},
      {"NoMoveRate", [](int u, Hex) { UnitData(u, UnitField::MoveRate) = 0; }, 7},
      {"OutOfFuel",
       [](int u, Hex) {
         UnitData(u, UnitField::MoveMode) = kFuelled;
         UnitData(u, UnitField::Fuel) = 0;
       },
       7},
      {"FuelledWithFuel", [](int u, Hex) { UnitData(u, UnitField::MoveMode) = kFuelled; }, 0},
      {"Aircraft", [](int u, Hex) { UnitData(u, UnitField::MoveMode) = kAir; }, 7},
      {"Warship", [](int u, Hex) { UnitData(u, UnitField::MoveMode) = kNaval; }, 7},
      {"LoadedTransport",
       [](int u, Hex) {
         UnitData(u, UnitField::MoveMode) = kNaval;
         // The passenger and the transport class together lift the mark that the plain warship
         // above gets for the same move mode.
         UnitData(u, UnitField::Class) = kClassNavalTransport;
         UnitData(u, UnitField::Passenger) = 1;
       },
       0},
      {"EnemyZone", [](int, Hex h) { ZOCMap(0, h.first, h.second) = 1; }, 7},
      {"DivisionMember", [](int u, Hex) { UnitData(u, UnitField::DivisionLeader) = 1; }, 7},
      {"Damaged", [](int u, Hex) { UnitData(u, UnitField::Strength) = 9; }, 7},
      {"DamagedInOlderScenario",
       [](int u, Hex) {
         UnitData(u, UnitField::Strength) = 9;
         // The same damage as in the row above leaves the unit free once the scenario type is 0.
         ScenarioType = 0;
       },
       0},
      {"SmallOnAirfield",
       [](int u, Hex h) {
         SetTerrain(h, kTerrainAirfield);
         UnitData(u, UnitField::MaxStrength) = 5;
         // Strength drops along with its maximum, so the unit counts as undamaged and the mark
         // comes from the airfield.
         UnitData(u, UnitField::Strength) = 5;
       },
       7},
      {"PartisanHoldsConquered",
       [](int, Hex h) {
         Partisans = 1;
         AddObjective(h, 1, 1, 3);
       },
       7},
      {"GuardOnAirfieldObjective",
       [](int, Hex h) {
         SetTerrain(h, kTerrainAirfield);
         AddObjective(h, 1, 1);
       },
       7},
      {"TankOnAirfieldObjective",
       [](int u, Hex h) {
         // The class is the only difference from the row above: infantry is kept as the guard, a
         // tank is not.
         UnitData(u, UnitField::Class) = kClassTank;
         SetTerrain(h, kTerrainAirfield);
         AddObjective(h, 1, 1);
       },
       0},
      {"EnemyNearObjective",
       [](int, Hex h) {
         AddObjective(h, 2, 1);
         PutUnit(3, kClassInfantry, Step(h, kS, 3));
       },
       7},
      {"ObjectiveFeatureWithoutRow", [](int, Hex h) { HexOwner(h.first, h.second, 1) = 1; }, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    // The callbacks write to shared map and unit arrays, so each row begins with a new map and new
    // units.
    DrawWorld(std::vector<std::string>(9, std::string(9, '.')));
    const int u = PutUnit(1, kClassInfantry, kCentre);
    const int other = PutUnit(4, kClassInfantry, {0, 0});  // neutral
    // This alone would earn a 7 for a unit of nation 1, so the 0 checked below shows that other
    // nations are passed over.
    UnitData(other, UnitField::MoveRate) = 0;
    k.make(u, kCentre);
    MarkImmobileUnits();
    EXPECT_EQ(UnitData(u, UnitField::Moved), k.moved);
    EXPECT_EQ(UnitData(other, UnitField::Moved), 0);  // another nation's
  }
}

// Only an unmoved aircraft of the current nation, on or next to its airfield, is marked. The other
// four each miss one condition: distance, not having moved, nation, or being an aircraft.
TEST_F(ForceTallies, FuelledAircraftBesideAnOwnAirfieldAreDone) {
  AddAirfield({2, 2}, 1);
  const int beside = PutAircraft(1, kClassFighter, {2, 3});
  const int far = PutAircraft(1, kClassFighter, {6, 6});
  const int moved = PutAircraft(1, kClassFighter, {2, 2});
  UnitData(moved, UnitField::Moved) = 1;
  const int ally = PutAircraft(2, kClassFighter, {2, 2});
  const int truck = PutUnit(1, kClassInfantry, {2, 2}, kFuelled);
  AIMarkFuelUnitsDone();
  EXPECT_EQ(UnitData(beside, UnitField::Moved), kMovedNoGoal);
  EXPECT_EQ(UnitData(far, UnitField::Moved), 0);
  EXPECT_EQ(UnitData(moved, UnitField::Moved), 1);
  EXPECT_EQ(UnitData(ally, UnitField::Moved), 0);
  EXPECT_EQ(UnitData(truck, UnitField::Moved), 0);
  // CurUnit is left one past the last unit, so code that runs afterwards must set it again before
  // using it as a unit.
  EXPECT_EQ(CurUnit, UnitCount + 1);
}

TEST_F(ForceTallies, AttackReachByClass) {
  const int gun = PutUnit(1, kClassArtillery, kCentre);
  UnitData(gun, UnitField::WeaponRange) = 2;
  const Hex enemyHex = Step(kCentre, kS, 3);
  PutUnit(3, kClassInfantry, enemyHex);
  int found = -1;
  AttackRangeByClass(gun, found);
  EXPECT_EQ(found, 0);  // unspotted and out of range
  SpotMap(1, enemyHex.first, enemyHex.second) = 1;
  UnitData(gun, UnitField::WeaponRange) = 3;
  AttackRangeByClass(gun, found);
  EXPECT_EQ(found, 1);
  // An enemy-owned hex counts spotted or not.
  const int tank = PutUnit(1, kClassTank, {0, 0});
  UnitData(tank, UnitField::MoveRate) = 1;
  AttackRangeByClass(tank, found);
  EXPECT_EQ(found, 0);
  // No unit stands here; ownership is enough. The hex lies two away from a tank that moves one, so
  // the reach extends past the move rate.
  SetOwner({2, 1}, 3);
  AttackRangeByClass(tank, found);
  EXPECT_EQ(found, 1);
  // Aircraft reach by the naval-air rule.
  const int plane = PutAircraft(1, kClassTacticalBomber, {8, 8});
  UnitData(plane, UnitField::MoveRate) = 1;
  UnitData(plane, UnitField::Fuel) = 7;
  AttackRangeByClass(plane, found);
  EXPECT_EQ(found, 0);
  // Neither the plane nor the enemy changes between the three calls, so the answers 0, 1 and 0
  // come from NavalAirRules.
  NavalAirRules = 1;
  AttackRangeByClass(plane, found);
  EXPECT_EQ(found, 1);
  NavalAirRules = 2;
  AttackRangeByClass(plane, found);
  EXPECT_EQ(found, 0);
}

// The roll is made for the unit in CurUnit, and the result comes back through the argument.
TEST_F(ForceTallies, ExposureRollWithAndWithoutEnemyWarships) {
  CurUnit = static_cast<int16_t>(PutShip(1, kClassLtCapitalShip, kCentre));
  int value = -1;
  UnitExposureRoll(value);
  EXPECT_EQ(value, 0);  // nothing near, no enemy aircraft
  // Enemy ground units far from the ship, and an enemy bomber that reaches them only.
  PutUnit(3, kClassInfantry, {8, 8});
  PutUnit(3, kClassInfantry, {8, 6});
  const int bomber = PutAircraft(3, kClassLevelBomber, {8, 8});
  UnitData(bomber, UnitField::Fuel) = 3;
  UnitExposureRoll(value);
  EXPECT_EQ(value, 1);  // the threat at the enemy's mean position (8, 7)
  PutShip(3, kClassSubmarine, {8, 0});
  int sixes = 0, zeros = 0;
  for (int i = 0; i < 600; ++i) {
    UnitExposureRoll(value);
    if (value == 6) ++sixes;
    if (value == 0 || value == 1) ++zeros;
  }
  EXPECT_EQ(sixes + zeros, 600);
  // The bounds lie 60 either side of 500, which is five rolls in six. At that chance the standard
  // deviation over 600 rolls is about 9, so a chance failure is very unlikely.
  EXPECT_GT(sixes, 440);
  EXPECT_LT(sixes, 560);
}

TEST_F(ForceTallies, SupplySearchForShips) {
  DrawWorld({".........", ".........", ".........", ".........", ".........", "~~~~~~~~~", "~~~~~~~~~", ".........",
             "........."});
  CurUnit = static_cast<int16_t>(PutShip(1, kClassCarrier, {4, 5}));
  const int near = AddObjective({2, 4}, 1, 1);
  SetTerrain({2, 4}, kTerrainPort);
  const int farPort = AddObjective({8, 7}, 1, 2);
  SetTerrain({8, 7}, kTerrainPort);
  // The closest port to the ship, but held by nation 3, so no search below may return it.
  const int enemyPort = AddObjective({4, 4}, 1, 3);
  SetTerrain({4, 4}, kTerrainPort);
  // Mode 1: the nearest own-side port whose aircraft leave room.
  UnitData(PutUnit(1, kClassFighter, {2, 4}, kAir, 15), UnitField::TargetType) = kTargetAir;  // landed in port
  int col = -1, row = -1, objective = 0;
  // Mode 1 answers through the objective alone and leaves the column and row as they were.
  AIFindSupplyUnit(col, row, objective, 1);
  EXPECT_EQ(objective, farPort);
  EXPECT_EQ(Hex(col, row), Hex(-1, -1));
  // Mode 2: no port in supply: the objective passed in gives the hex.
  objective = near;
  // In mode 2 the objective is input as well as output: it is the fallback when no supplied port
  // is found.
  AIFindSupplyUnit(col, row, objective, 2);
  EXPECT_EQ(objective, near);
  EXPECT_EQ(Hex(col, row), Hex(2, 4));
  // A supplied port, and a supplied supply ship that lies nearer.
  SupplyMap(8, 7) = 3;
  col = row = -1;
  AIFindSupplyUnit(col, row, objective, 2);
  EXPECT_EQ(objective, farPort);
  EXPECT_EQ(Hex(col, row), Hex(8, 7));
  const int supply = PutShip(1, kClassSupply, {5, 6});
  SupplyMap(5, 6) = 4;
  AIFindSupplyUnit(col, row, objective, 2);
  EXPECT_EQ(Hex(col, row), Hex(5, 6));
  // A supply ship sets only the hex. The objective still names the port, so the two results can
  // point to different places.
  EXPECT_EQ(objective, farPort);
  SupplyMap(5, 6) = -1;  // unreached
  AIFindSupplyUnit(col, row, objective, 2);
  EXPECT_EQ(Hex(col, row), Hex(8, 7));
  // Nothing passed in and nothing found: the hex is left alone.
  SupplyMap(8, 7) = 0;
  // Without this the port from the last search would serve as the fallback and its hex would be
  // returned.
  objective = 0;
  col = row = -1;
  AIFindSupplyUnit(col, row, objective, 2);
  EXPECT_EQ(Hex(col, row), Hex(-1, -1));
  AIFindSupplyUnit(col, row, objective, 3);
  EXPECT_EQ(objective, 0);
  EXPECT_GT(enemyPort + supply, 0);
}

}  // namespace
}  // namespace game::testing
