// The end-of-turn upkeep: one unit per class in and out of supply, losses out of
// supply, experience, maximum strength, digging in, aircraft fuel and capture.

#include <gtest/gtest.h>

#include "game/commands/question_window.h"
#include "game/rules/tests/supply_fixture.h"
#include "game/view/map_view.h"
#include "game/world/tests/world_windows_fixture.h"
#include "game/world/unit_records.h"
#include "game/world/world_sectors.h"
#include "game/world/work_files.h"
#include "platform/basic/random.h"
#include "platform/files/file_numbers.h"

namespace game {
namespace {

using namespace testing;

// Common ground for the upkeep tests. SetUp builds the map, the bomb file and the reserves, a test
// then places a unit and sets its fields, and Run performs the upkeep for it. Tests with a table
// of cases call SetUp themselves for each row, so it has to work repeatedly within one test.
class Upkeep : public ::testing::Test {
 protected:
  void SetUp() override {
    SupplyMapFixture({"..........",
                      "..........",
                      "..........",
                      "..........",
                      "..........",
                      ".........."});
    OpenFreshBombFile();
    for (int n = 0; n <= NationCount; ++n) {
      // Far more than the 30 fuel and 8 rounds a unit from Short lacks, so the reserves do not
      // limit a refill and the results depend on supply alone.
      FuelReserve(n) = 10000;
      AmmoReserve(n) = 10000;
    }
    // A constant seed keeps the loss rolls independent of the clock.
    platform::basic::Randomize(7);
  }
  void TearDown() override { platform::files::CloseAll(); }

  // A unit short of fuel and ammunition: fuel 10 of 40, ammunition 2 of 10.
  static int Short(int u) {
    UnitData(u, UnitField::MaxFuel) = 40;
    UnitData(u, UnitField::Fuel) = 10;
    UnitData(u, UnitField::MaxAmmo) = 10;
    UnitData(u, UnitField::Ammo) = 2;
    UnitData(u, UnitField::Strength) = 1;  // a last factor outside enemy zones is never lost
    return u;
  }
  // The upkeep takes its unit from CurUnit, not from an argument. The check afterwards matters to
  // callers that go through the units by CurUnit: a changed value would lead them to another unit.
  static void Run(int u) {
    CurUnit = static_cast<int16_t>(u);
    EndTurnUnitUpkeep();
    EXPECT_EQ(CurUnit, u) << "the upkeep keeps CurUnit";
  }
  platform::headless::Session session_;
};

// Makes (col, row) the only airfield, replacing whatever the table and the list held. Element 0 of
// the list is the count and element 1 the index of the field in the table.
void OwnAirfieldAt(int col, int row) {
  HexLayers(col, row, 0) = kTerrainAirfield;
  AirfieldCount = 1;
  AirfieldTable.Redim(basic::Dim(0, 1), basic::Dim(0, 3));
  AirfieldTable(1, AirfieldField::Col) = static_cast<int16_t>(col);
  AirfieldTable(1, AirfieldField::Row) = static_cast<int16_t>(row);
  AirfieldTable(1, AirfieldField::Side) = 1;
  OwnAirfieldList.Redim(basic::Dim(0, 1));
  OwnAirfieldList(0) = 1;
  OwnAirfieldList(1) = 1;
}

TEST_F(Upkeep, OneUnitPerClassInAndOutOfSupply) {
  enum Kind { kGround, kShip, kAircraftNear, kAircraftFar };
  struct Case {
    const char* what;
    int unitClass;
    Kind kind;
    // The supply value is written to SupplyState just before the upkeep. It decides for the ground
    // units under rules 2 and 3, but not for the ships and aircraft, whose rows often carry the
    // opposite sign.
    int rule, supply;
    bool port;
    int fuel, ammo;
  };
  // Each unit starts with fuel 10 and ammunition 2, so 40 and 10 mean a full refill and 10 and 2
  // mean nothing came in. The cut-off fighter is raised to its move rate of 12, not given 12 on
  // top of 10. The bomber burns half its move rate of 8, which leaves 6.
  const Case cases[] = {
      {"infantry in supply", kClassInfantry, kGround, 2, 3, false, 40, 10},
      {"infantry out of supply", kClassInfantry, kGround, 2, -2, false, 10, 2},
      {"tank in supply", kClassTank, kGround, 3, 1, false, 40, 10},
      {"tank out of supply", kClassTank, kGround, 3, -1, false, 10, 2},
      {"artillery under the standard rule", kClassArtillery, kGround, 1, -5, false, 40, 10},
      {"anti-tank under the supply-unit rule", kClassAntiTank, kGround, 4, 3, false, 10, 2},
      {"a ship while an allied port stands", kClassLtCapitalShip, kShip, 2, -4, true, 40, 10},
      {"a ship without a port", kClassLtCapitalShip, kShip, 2, 3, false, 10, 2},
      {"a fighter next to its airfield", kClassFighter, kAircraftNear, 2, -1, false, 40, 10},
      {"a fighter next to a cut-off airfield: enough to fly one turn", kClassFighter, kAircraftNear, 3, 1, false, 12, 2},
      {"a bomber away from its airfields", kClassLevelBomber, kAircraftFar, 2, 1, false, 10 - 4, 2},
  };
  for (const Case& c : cases) {
    // The framework has already called this once for the test; calling it for each row keeps the
    // ports and units of one row out of the next.
    SetUp();
    SupplyRule = static_cast<int16_t>(c.rule);
    OwnAirfieldAt(1, 1);
    if (c.rule == 3) {
      SupplyMap.Redim(basic::Dim(0, MapMaxCol), basic::Dim(0, MapMaxRow));
      // With -1 in the whole supply map, the airfield counts as cut off under rule 3. The tank
      // rows of that rule still follow their own SupplyState.
      SupplyMap.Fill(-1);
    }
    if (c.port) {
      HexLayers(9, 5, 0) = kTerrainPort;
      AddObjective(9, 5, 2, 2);
    }
    int u = 0;
    switch (c.kind) {
      case kGround: u = AddGround(1, 5, 3, c.unitClass); break;
      case kShip: u = AddMover(1, 5, 3, kMoveModeNaval, 6, kTargetNaval); break;
      // One hex from the field at (1, 1), while the far aircraft at (6, 4) is out of its reach and
      // burns fuel instead.
      case kAircraftNear: u = AddMover(1, 2, 1, kMoveModeAir, 12, kTargetAir, kLayerAir); break;
      case kAircraftFar: u = AddMover(1, 6, 4, kMoveModeAir, 8, kTargetAir, kLayerAir); break;
    }
    // AddMover takes no class, so it is set here for ships and aircraft. It has to happen before
    // the upkeep, which treats the classes differently.
    UnitData(u, UnitField::Class) = static_cast<int16_t>(c.unitClass);
    Short(u);
    UnitData(u, UnitField::SupplyState) = static_cast<int16_t>(c.supply);
    Run(u);
    EXPECT_EQ(UnitData(u, UnitField::Fuel), c.fuel) << c.what;
    EXPECT_EQ(UnitData(u, UnitField::Ammo), c.ammo) << c.what;
    EXPECT_EQ(UnitData(u, UnitField::Strength), 1) << c.what;
    EXPECT_EQ(UnitData(u, UnitField::Moved), 0) << c.what;
    EXPECT_EQ(UnitData(u, UnitField::Fired), 0) << c.what;
    platform::files::CloseAll();
  }
}

// A cut-off airfield gives its aircraft the fuel of one turn's flight and one round of
// ammunition, but never more than the aircraft holds.
TEST_F(Upkeep, ACutOffAirfieldGivesNoMoreThanTheAircraftHolds) {
  struct Case {
    const char* what;
    int unitClass, maxFuel, fuel, maxAmmo, ammo;
    int expectedFuel, expectedAmmo;
  };
  // The move rate is 12 in all three rows. Fuel 3 becomes 12 where the tanks hold 40, but only 8
  // where they hold 8. Ammunition 0 becomes 1, unless the maximum is 0.
  const Case cases[] = {
      {"a fighter: its move rate of fuel, one round", kClassFighter, 40, 3, 10, 0, 12, 1},
      {"an air transport carries no ammunition", kClassAirTransport, 40, 3, 0, 0, 12, 0},
      {"a fighter whose tanks hold less than its move rate", kClassFighter, 8, 3, 10, 0, 8, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    SupplyRule = 3;
    OwnAirfieldAt(1, 1);
    SupplyMap.Redim(basic::Dim(0, MapMaxCol), basic::Dim(0, MapMaxRow));
    // Rule 3 together with this map cuts the field off; otherwise the aircraft would be filled up
    // and the limits would not show.
    SupplyMap.Fill(-1);
    const int u = AddMover(1, 2, 1, kMoveModeAir, 12, kTargetAir, kLayerAir);
    UnitData(u, UnitField::Class) = static_cast<int16_t>(c.unitClass);
    UnitData(u, UnitField::Strength) = 1;
    UnitData(u, UnitField::MaxFuel) = static_cast<int16_t>(c.maxFuel);
    UnitData(u, UnitField::Fuel) = static_cast<int16_t>(c.fuel);
    UnitData(u, UnitField::MaxAmmo) = static_cast<int16_t>(c.maxAmmo);
    UnitData(u, UnitField::Ammo) = static_cast<int16_t>(c.ammo);
    UnitData(u, UnitField::SupplyState) = 1;
    Run(u);
    EXPECT_EQ(UnitData(u, UnitField::Fuel), c.expectedFuel);
    EXPECT_EQ(UnitData(u, UnitField::Ammo), c.expectedAmmo);
    EXPECT_EQ(SuppliesAboveMaxima(u), "");
    platform::files::CloseAll();
  }
}

// The upkeep makes a unit's maximum strength from its experience: a strength above the
// new maximum comes down to it, so that no unit holds more than it may (a transport made
// for a veteran's 11 holds no experience of its own), and a veteran's points above the
// cap stay.
TEST_F(Upkeep, AMaximumMadeFromExperienceTakesTheStrengthAboveItDown) {
  struct Case {
    const char* what;
    int strength, maxStrength, experience;
    int expectedStrength, expectedMax;
  };
  // A maximum of 10 or more is made anew as 10 plus one for each full 100 experience: 150 gives
  // 11, 250 gives 12 and 60 gives 10. A strength of 11 is therefore kept in the second row and cut
  // to 10 in the fourth.
  const Case cases[] = {
      {"a transport of a veteran's 11, no experience of its own", 11, 11, 0, 10, 10},
      {"a veteran given 11 by elite replacements", 11, 10, 150, 11, 11},
      {"a veteran of two stars at 12", 12, 12, 250, 12, 12},
      {"a unit of 11 whose experience fell below a star", 11, 11, 60, 10, 10},
      {"a half-size unit keeps its own maximum", 5, 5, 0, 5, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    const int u = AddMover(1, 2, 1, kMoveModeLeg, 3);
    UnitData(u, UnitField::Strength) = static_cast<int16_t>(c.strength);
    UnitData(u, UnitField::MaxStrength) = static_cast<int16_t>(c.maxStrength);
    UnitData(u, UnitField::Experience) = static_cast<int16_t>(c.experience);
    // The maximum is set to the fuel the unit already has, so the final check against the maxima
    // is not disturbed by fuel and speaks for the strength.
    UnitData(u, UnitField::MaxFuel) = UnitData(u, UnitField::Fuel);
    UnitData(u, UnitField::SupplyState) = 1;
    Run(u);
    EXPECT_EQ(UnitData(u, UnitField::MaxStrength), c.expectedMax);
    EXPECT_EQ(UnitData(u, UnitField::Strength), c.expectedStrength);
    EXPECT_EQ(SuppliesAboveMaxima(u), "");
    platform::files::CloseAll();
  }
}

// A work under construction gets its round of ammunition each turn only where its
// equipment holds ammunition at all.
TEST_F(Upkeep, AWorkGetsItsRoundOnlyWhereItHoldsAmmunition) {
  // BuildEqp3 is a global, so its value is kept here and put back at the end for the tests that
  // follow.
  const int16_t keptBuild = BuildEqp3;
  BuildEqp3 = 9;
  for (const int maxAmmo : {0, 4}) {
    SCOPED_TRACE(maxAmmo);
    SetUp();
    const int u = AddGround(1, 5, 3, kClassFortification);
    // The unit is taken for a work under construction because its equipment equals BuildEqp3; the
    // 9 has no other role in this test.
    UnitData(u, UnitField::Equipment) = BuildEqp3;
    UnitData(u, UnitField::MaxAmmo) = static_cast<int16_t>(maxAmmo);
    UnitData(u, UnitField::Ammo) = 0;
    UnitData(u, UnitField::SupplyState) = 1;
    Run(u);
    // Compares two truth values, so one line covers both rows: a maximum of 4 must bring some
    // ammunition, a maximum of 0 must bring none.
    EXPECT_EQ(UnitData(u, UnitField::Ammo) > 0, maxAmmo > 0);
    EXPECT_LE(UnitData(u, UnitField::Ammo), maxAmmo);
    platform::files::CloseAll();
  }
  BuildEqp3 = keptBuild;
}

TEST_F(Upkeep, OutOfSupplyLossesOneChanceInSix) {
  struct Case {
    const char* what;
    int rule, supply, strength, target;
    bool inZone;
    // A random result has no exact value, so -1 asks for the range checked below instead of a
    // fixed number.
    int expectedLosses;  // -1: some
  };
  const Case cases[] = {
      {"out of supply", 2, -1, 10, kTargetSoft, false, -1},
      {"in supply", 2, 2, 10, kTargetSoft, false, 0},
      {"rule 1 knows no losses", 1, -1, 10, kTargetSoft, false, 0},
      {"a last factor outside enemy zones", 2, -1, 1, kTargetSoft, false, 0},
      {"a ship", 3, -1, 10, kTargetNaval, false, 0},
  };
  for (const Case& c : cases) {
    SetUp();
    SupplyRule = static_cast<int16_t>(c.rule);
    int losses = 0;
    for (int turn = 0; turn < 120; ++turn) {
      // A new unit each turn starts at full strength again, so the 120 rolls are alike and earlier
      // losses do not build up towards destruction.
      const int u = AddGround(1, 5, 3);
      UnitData(u, UnitField::Strength) = static_cast<int16_t>(c.strength);
      UnitData(u, UnitField::TargetType) = static_cast<int16_t>(c.target);
      UnitData(u, UnitField::SupplyState) = static_cast<int16_t>(c.supply);
      Run(u);
      losses += c.strength - UnitData(u, UnitField::Strength);
      // Clears the hex for the unit of the next turn, which is placed on the same one.
      RemoveUnitFromHex(u);
    }
    if (c.expectedLosses < 0) {
      // One chance in six over 120 turns gives about 20 losses of one point. The range from 9 to
      // 34 leaves room for chance but would expose a rate of one in two or one in twenty.
      EXPECT_GT(losses, 8) << c.what;
      EXPECT_LT(losses, 35) << c.what;
    } else {
      EXPECT_EQ(losses, c.expectedLosses) << c.what;
    }
  }

  // A last factor inside an enemy zone is lost in the end, and the caption says so.
  SetUp();
  AddGround(3, 6, 3);
  // The zones are computed from the units on the map, so this has to follow the placing of the
  // enemy at (6, 3), next to the hex under test.
  BuildEnemyZOC();
  int lost = 0;
  // The loop ends at the first loss. At one chance in six, 200 turns without one are practically
  // impossible, so reaching the limit means that the rule does not work.
  for (int turn = 0; turn < 200 && lost == 0; ++turn) {
    const int u = AddGround(1, 5, 3);
    UnitData(u, UnitField::Strength) = 1;
    UnitData(u, UnitField::SupplyState) = -3;
    Run(u);
    if (UnitData(u, UnitField::Strength) <= 0) lost = u;
  }
  // Stops the test here when nothing was lost, because the checks below need the number of a real
  // unit.
  ASSERT_GT(lost, 0);
  EXPECT_EQ(PhaseCaption(), "Unit #" + std::to_string(lost) + " Out of Supply. Lost");
  // The lost unit must also be gone from its hex, not just down to strength 0.
  EXPECT_NE(HexGroundUnit(5, 3), lost);
}

TEST_F(Upkeep, ExperienceMaximumStrengthAndDiggingIn) {
  SupplyRule = 0;
  TerrainEntrenchment(kTerrainClear, 0) = 1;
  TerrainEntrenchment(kTerrainClear, 1) = 3;
  const int u = AddGround(1, 5, 3);
  UnitData(u, UnitField::Experience) = -120;
  // Negative experience recovers by 50 a turn and stops at zero: the last step goes from -20 to 0
  // and not to 30.
  for (int expected : {-70, -20, 0}) {
    Run(u);
    EXPECT_EQ(UnitData(u, UnitField::Experience), expected);
  }
  const int ace = AddGround(1, 6, 3);
  UnitData(ace, UnitField::Experience) = 500;
  // Thirty turns give even a small or occasional gain the chance to show.
  for (int k = 0; k < 30; ++k) Run(ace);
  EXPECT_EQ(UnitData(ace, UnitField::Experience), 500) << "five stars gain no more";

  struct Strength {
    int max, experience, expected;
  };
  // The maximum is 10 plus one per full 100 experience, with at most five added: 350 gives 13 and
  // 700 gives 15, not 17. A maximum below 10 is left alone, so 9 stays 9 even with 300.
  for (const Strength& s : {Strength{9, 300, 9}, Strength{12, 350, 13}, Strength{12, 700, 15}, Strength{10, 0, 10}}) {
    const int k = AddGround(1, 7, 3);
    UnitData(k, UnitField::MaxStrength) = static_cast<int16_t>(s.max);
    UnitData(k, UnitField::Experience) = static_cast<int16_t>(s.experience);
    Run(k);
    EXPECT_EQ(UnitData(k, UnitField::MaxStrength), s.expected) << s.max << " at " << s.experience;
  }

  // Infantry digs in on terrain of gain 1 and limit 3: 3 + 1, raised by 10, then capped.
  const int digger = AddGround(1, 3, 3);
  Run(digger);
  EXPECT_EQ(UnitData(digger, UnitField::Entrenchment), 14);
  for (int k = 0; k < 5; ++k) Run(digger);
  // The value counts ten to a level, so the terrain's limit of 3 stops it at 30 however many turns
  // follow.
  EXPECT_EQ(UnitData(digger, UnitField::Entrenchment), 30);
  UnitData(digger, UnitField::Fired) = kFiredThisTurn;
  Run(digger);
  EXPECT_EQ(UnitData(digger, UnitField::Entrenchment), 30) << "firing keeps it";
  // Fired is zero again after the last run, so this run shows the effect of moving by itself.
  UnitData(digger, UnitField::Moved) = kMovedThisTurn;
  UnitData(digger, UnitField::MovesUsed) = 2;
  Run(digger);
  EXPECT_EQ(UnitData(digger, UnitField::Entrenchment), 0) << "moving loses it";
  EXPECT_EQ(UnitData(digger, UnitField::MovesUsed), 0);
  // More than the unit can move in a turn. Such a count is not cleared by the upkeep, unlike the 2
  // above.
  UnitData(digger, UnitField::MovesUsed) = 9;
  Run(digger);
  EXPECT_EQ(UnitData(digger, UnitField::MovesUsed), 9) << "moves beyond the rate stay";

  // Under the other combat systems the gain shrinks with depth.
  CombatSystem = 1;
  const int other = AddGround(1, 3, 4);
  Run(other);
  EXPECT_EQ(UnitData(other, UnitField::Entrenchment), 11) << "10 at level 0, then the terrain's 1";
  Run(other);
  // From 11 the unit is at level 1, so it gains 5 and the terrain's 1: 11 + 5 + 1 = 17. The first
  // turn gave 10 + 1.
  EXPECT_EQ(UnitData(other, UnitField::Entrenchment), 17) << "5 at level 1, then 1";
}

// A unit of a world game outside the loaded window is brought into a window that shows
// its hex and gets its upkeep, also on a sector's edge. The small world's sectors are 4
// columns by 2 rows; window (sc, sr) shows world hex (c, r) at (c - 4 sc, r - 2 sr).
TEST_F(Upkeep, AWorldUnitOutsideTheWindowIsBroughtInAndDigsIn) {
  SupplyRule = 0;
  struct Case {
    const char* what;
    int col, row;              // the unit's world hex
    int sectorCol, sectorRow;  // the window that shows it
  };
  // Hex (8, 3) appears in window (1, 0) at (8 - 4, 3 - 0) = (4, 3), and (8, 4) appears in window
  // (1, 1) at (4, 2). A hex on an edge belongs to more than one sector, so these rows fix which
  // window is chosen.
  const Case cases[] = {
      {"a column of a sector's edge", 8, 3, 1, 0},
      {"a row of a sector's edge", 6, 2, 0, 0},
      {"a column and a row of a sector's edge", 8, 4, 1, 1},
      {"inside a sector", 9, 3, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    WriteSmallWorld();
    ScenarioType = 2;
    // The starting window differs from the one expected in each row, so the checks on the sector
    // pass only if the upkeep really loads another.
    SectorCol = SectorColSaved = 3;
    SectorRow = SectorRowSaved = 1;
    TerrainEntrenchment(kTerrainClear, 0) = 1;
    TerrainEntrenchment(kTerrainClear, 1) = 3;
    const int u = AddGround(1, 1, 1);
    // AddGround puts the unit into the loaded window, so it is first taken off its hex and then
    // given world coordinates. A unit off the map holds world columns and rows, one on the map
    // those of the window.
    RemoveUnitFromHex(u);
    UnitData(u, UnitField::MapPresence) = kOffMapAboard;
    UnitData(u, UnitField::Col) = static_cast<int16_t>(c.col);
    UnitData(u, UnitField::Row) = static_cast<int16_t>(c.row);
    Run(u);
    EXPECT_EQ(SectorCol, c.sectorCol);
    EXPECT_EQ(SectorRow, c.sectorRow);
    // The coordinates checked next are window coordinates only once the unit is on the map, hence
    // the stop here.
    ASSERT_EQ(UnitData(u, UnitField::MapPresence), kOnMap);
    EXPECT_EQ(UnitData(u, UnitField::Col), c.col - 4 * c.sectorCol);
    EXPECT_EQ(UnitData(u, UnitField::Row), c.row - 2 * c.sectorRow);
    EXPECT_EQ(UnitData(u, UnitField::Entrenchment), 14) << "dug in: 3 + 1, raised by 10";
    platform::files::CloseAll();
  }
  // These globals outlive the test; left as they are, the next one would run as a world game with
  // a shifted window.
  ScenarioType = 1;
  SectorCol = SectorRow = SectorColSaved = SectorRowSaved = 0;
}

// A train's rider outside the window stays aboard whatever window is loaded, so its
// upkeep loads none; a unit off the map that names the train without being named back
// is brought into the window that shows it, as any other.
TEST_F(Upkeep, AWorldTrainsRiderLoadsNoWindow) {
  SupplyRule = 0;
  struct Case {
    const char* what;
    // Whether the train's Passenger names this unit. CarriedBy points to the train in both rows,
    // so only the link back tells a rider from a unit that merely names the train.
    bool namedBack;
    int sectorCol, sectorRow;  // the window loaded afterwards
    int presence;
  };
  const Case cases[] = {
      {"the train's rider", true, 3, 1, kOffMapAboard},
      {"a unit naming the train, which carries another", false, 1, 0, kOnMap},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    WriteSmallWorld();
    ScenarioType = 2;
    SectorCol = SectorColSaved = 3;
    SectorRow = SectorRowSaved = 1;
    const int train = AddGround(1, 1, 1, kClassGroundTransport);
    UnitData(train, UnitField::MoveMode) = kMoveModeRail;
    // A real unit for the train to carry in the second row, so that its Passenger is filled but
    // names someone else.
    const int other = AddGround(1, 2, 1);
    const int u = AddGround(1, 1, 1);
    // Train and unit share the world hex (9, 3), outside the starting window (3, 1). In the second
    // row the unit must arrive in window (1, 0), as in the test before.
    for (int k : {train, u}) {
      RemoveUnitFromHex(k);
      UnitData(k, UnitField::MapPresence) = kOffMapAboard;
      UnitData(k, UnitField::Col) = 9;
      UnitData(k, UnitField::Row) = 3;
    }
    UnitData(u, UnitField::CarriedBy) = static_cast<int16_t>(train);
    UnitData(train, UnitField::Passenger) = static_cast<int16_t>(c.namedBack ? u : other);
    Run(u);
    EXPECT_EQ(SectorCol, c.sectorCol);
    EXPECT_EQ(SectorRow, c.sectorRow);
    EXPECT_EQ(UnitData(u, UnitField::MapPresence), c.presence);
    platform::files::CloseAll();
  }
  ScenarioType = 1;
  SectorCol = SectorRow = SectorColSaved = SectorRowSaved = 0;
}

TEST_F(Upkeep, AircraftBurnFuelAndFallWhenItRunsOut) {
  SupplyRule = 2;
  OwnAirfieldAt(1, 1);
  const int idle = AddMover(1, 6, 4, kMoveModeAir, 8, kTargetAir, kLayerAir);
  const int fired = AddMover(1, 7, 4, kMoveModeAir, 8, kTargetAir, kLayerAir);
  UnitData(fired, UnitField::Fired) = kFiredThisTurn;
  // Its 3 fuel does not cover the 4 an idle aircraft of move rate 8 burns, so this one falls.
  const int dry = AddMover(1, 8, 4, kMoveModeAir, 8, kTargetAir, kLayerAir);
  UnitData(idle, UnitField::Fuel) = 20;
  UnitData(fired, UnitField::Fuel) = 20;
  UnitData(dry, UnitField::Fuel) = 3;
  for (int u : {idle, fired, dry}) {
    UnitData(u, UnitField::Class) = kClassLevelBomber;
    Run(u);
  }
  // An idle aircraft burns half its move rate, 20 - 4 = 16; one that fired burns all of it, 20 - 8
  // = 12.
  EXPECT_EQ(UnitData(idle, UnitField::Fuel), 16);
  EXPECT_EQ(UnitData(fired, UnitField::Fuel), 12);
  EXPECT_LE(UnitData(dry, UnitField::Strength), 0) << "out of fuel";
  // A fallen aircraft must also leave the air layer of its hex.
  EXPECT_EQ(HexAirUnit(8, 4), 0);

  // Next to a bombed airfield nothing is delivered, but the aircraft does not fall.
  WriteBombDamage(1, 1, 200);
  const int near = AddMover(1, 2, 1, kMoveModeAir, 8, kTargetAir, kLayerAir);
  UnitData(near, UnitField::MaxFuel) = 40;
  // The tanks are empty but could hold 40, so the 1 expected below is a bare minimum that keeps
  // the aircraft up and not a refill cut short.
  UnitData(near, UnitField::Fuel) = 0;
  Run(near);
  EXPECT_EQ(UnitData(near, UnitField::Fuel), 1);
  EXPECT_GT(UnitData(near, UnitField::Strength), 0);
}

TEST_F(Upkeep, AGroundUnitCapturesTheHexItEndsOn) {
  SupplyRule = 0;
  struct Case {
    const char* what;
    // The truce is the turn up to which it holds: on turn 5 a truce of 6 still protects the
    // neutral hex and stays, one of 4 has run out and is cleared to 0 by the capture. Against an
    // enemy even a truce of 9 does not count and is cleared.
    int owner, truce, turn;
    bool captured;
    int truceAfter;
  };
  const Case cases[] = {
      {"an enemy hex", 3, 0, 5, true, 0},
      {"an allied hex", 2, 0, 5, false, 0},
      {"a neutral hex under a running truce", 4, 6, 5, false, 6},
      {"a neutral hex after the truce", 4, 4, 5, true, 0},
      {"a neutral hex", 4, 0, 5, true, 0},
      {"an enemy hex under a truce: war voids it", 3, 9, 5, true, 0},
  };
  for (const Case& c : cases) {
    SetUp();
    TurnNumber = static_cast<int16_t>(c.turn);
    HexOwner(5, 3, 0) = static_cast<uint8_t>(c.owner);
    // A truce is stored once for each direction between two nations, so both entries are set to
    // the same turn.
    TruceTurn(1, c.owner) = TruceTurn(c.owner, 1) = static_cast<int16_t>(c.truce);
    const int u = AddGround(1, 5, 3);
    // A person's unit on neutral land is asked whether to declare war: Yes.
    session_.OnModal<Form13>([&](Form13& f) {
      // The question opens inside the upkeep and waits for an answer, so the handler is in place
      // before Run. The click is made of a press and a release on the same label.
      session_.MouseDown(f.Label3, platform::ui::vbLeftButton, 0, 1, 1);
      session_.MouseUp(f.Label3, platform::ui::vbLeftButton, 0, 1, 1);
    });
    Run(u);
    EXPECT_EQ(HexOwner(5, 3, 0), c.captured ? 1 : c.owner) << c.what;
    EXPECT_EQ(TruceTurn(1, c.owner), c.truceAfter) << c.what;
    platform::files::CloseAll();
  }
  // Aircraft never capture.
  SetUp();
  HexOwner(5, 3, 0) = 3;
  // The field next to the aircraft supplies it, so it is still flying over the enemy hex when the
  // owner is checked.
  OwnAirfieldAt(5, 2);
  const int plane = AddMover(1, 5, 3, kMoveModeAir, 8, kTargetAir, kLayerAir);
  Run(plane);
  EXPECT_EQ(HexOwner(5, 3, 0), 3);
}

TEST_F(Upkeep, MarksOrdersAndAnIdleComputerSupplyUnit) {
  SupplyRule = 0;
  // Makes nation 2 a computer player, so the same attack order can be compared between a person's
  // unit and a computer's.
  NationAI(2) = 1;
  const int human = AddGround(1, 2, 2);
  UnitData(human, UnitField::Orders) = kOrdersAttack;
  UnitData(human, UnitField::Spotted) = kSpotted;
  UnitData(human, UnitField::Moved) = kMovedLeftToPlayer;
  const int held = AddGround(1, 3, 2);
  UnitData(held, UnitField::Orders) = kOrdersHold;
  const int computer = AddGround(2, 4, 2);
  UnitData(computer, UnitField::Orders) = kOrdersAttack;
  const int depot = AddSupplyUnit(2, 5, 2);
  UnitData(depot, UnitField::Spotted) = kSpotted;
  const int enemy = AddGround(3, 6, 2);
  UnitData(enemy, UnitField::Spotted) = kSpotted;
  // An upkeep of its own would raise this to -50, as experience below zero recovers by 50; an
  // unchanged -100 shows that the unit was passed over.
  UnitData(enemy, UnitField::Experience) = -100;
  for (int u : {human, held, computer, depot, enemy}) Run(u);
  // A person's attack order lasts one turn, while a hold order and the orders of a computer's unit
  // survive the upkeep.
  EXPECT_EQ(UnitData(human, UnitField::Orders), kOrdersNone);
  EXPECT_EQ(UnitData(human, UnitField::Spotted), kNotSpotted);
  EXPECT_EQ(UnitData(human, UnitField::Moved), kNotMoved);
  EXPECT_EQ(UnitData(held, UnitField::Orders), kOrdersHold);
  EXPECT_EQ(UnitData(computer, UnitField::Orders), kOrdersAttack);
  EXPECT_EQ(UnitData(depot, UnitField::Spotted), kSpotted) << "an idle computer depot is left alone";
  // The enemy still loses its spotted mark, so this step reaches units of the other side although
  // the rest of the upkeep does not.
  EXPECT_EQ(UnitData(enemy, UnitField::Spotted), kNotSpotted);
  EXPECT_EQ(UnitData(enemy, UnitField::Experience), -100) << "only the side to move is kept up";
}

}  // namespace
}  // namespace game
