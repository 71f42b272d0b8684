/*
 * Checks how unit rows are built from equipment records, refitted to other equipment, kept within
 * fuel and ammunition limits, counted, and moved to world coordinates. The code under test works
 * on global tables and options, so the fixture writes a small equipment file, makes a map and two
 * nations, and sets the options before each test. Tests then place units, either through
 * CreateNewUnit or through the plainer testing::AddUnit, change fields directly, call one routine
 * and read the fields back.
 */
#include "game/world/unit_records.h"

#include <gtest/gtest.h>

#include <string>

#include "game/world/engine.h"
#include "game/world/options_state.h"
#include "game/world/work_files.h"
#include "world_fixture.h"

namespace game {
namespace {

class UnitRecords : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = testing::FreshInstallFolder();
    DataSetFolder = "default";
    HexScale = 1;
    // A record's position in this list is the equipment number the tests pass as a literal: 1 is
    // Rifles, 2 Lorry, 3 Supply column, up to 7 for Freighter. Inserting a row in the middle would
    // shift those literals, so add new ones at the end.
    testing::WriteEquipment(dir_, {
        {"", {}},
        {"Rifles", {{EquipmentField::Class, kClassInfantry}, {EquipmentField::MaxFuel, 0}, {EquipmentField::MaxAmmo, 8}, {EquipmentField::EngineerValue, 2}, {EquipmentField::StrengthTileRow, 4}}},
        {"Lorry", {{EquipmentField::Class, kClassGroundTransport}, {EquipmentField::MaxFuel, 40}, {EquipmentField::MaxAmmo, 0}, {EquipmentField::Cost, 6}}},
        {"Supply column", {{EquipmentField::Class, kClassSupply}, {EquipmentField::MaxFuel, 50}, {EquipmentField::MaxAmmo, 50}}},
        {"Bunker", {{EquipmentField::Class, kClassFortification}, {EquipmentField::MaxAmmo, 20}}},
        {"Transport plane", {{EquipmentField::Class, kClassAirTransport}, {EquipmentField::StackLayer, 1}, {EquipmentField::MaxFuel, 20}, {EquipmentField::PassengerType, 9}}},
        {"Small tank", {{EquipmentField::Class, kClassTank}, {EquipmentField::MaxFuel, 12}, {EquipmentField::MaxAmmo, 10}}},
        {"Freighter", {{EquipmentField::Class, kClassNavalTransport}, {EquipmentField::MoveMode, kMoveModeNaval}, {EquipmentField::MoveRate, 6}, {EquipmentField::MaxFuel, 50}}},
    });
    testing::MakeMap(5, 5);
    testing::MakeNations({1, 2});
    // Differs from the Rifles' StrengthTileRow of 4, so a test can tell the nation's tile row from
    // the equipment's.
    NationTileRow(1) = 3;
    RedimUnitTables(0);
    NewUnit.Redim(basic::Dim(0, UnitFieldMax));
    ScenarioType = 1;
    // Globals outlive a test, and some tests leave SupplyRule at 2, so it has to be set back here.
    SupplyRule = 0;
    NavalTransport = 0;
  }
  void TearDown() override { platform::files::CloseAll(); }
  std::filesystem::path dir_;
};

TEST_F(UnitRecords, NewUnitsFromTheirRecords) {
  CreateNewUnit(1, 0, 2, 2);
  // Kept because each further CreateNewUnit moves CurUnit to the unit it has just made.
  const int inf = CurUnit;
  EXPECT_EQ(UnitData(inf, UnitField::Strength), 10);
  EXPECT_EQ(UnitData(inf, UnitField::MaxStrength), 10);
  EXPECT_EQ(UnitData(inf, UnitField::Ammo), 8);
  EXPECT_EQ(UnitData(inf, UnitField::OrganicTransport), 0);
  EXPECT_EQ(UnitData(inf, UnitField::Nation), 1);
  EXPECT_EQ(UnitData(inf, UnitField::EngineerValue), 2);
  // Tile 0 takes the nation's row, 3, and tile 1 the row from the equipment record, 4.
  EXPECT_EQ(UnitStrengthTile(0, inf), 3);
  EXPECT_EQ(UnitStrengthTile(1, inf), 4);
  EXPECT_EQ(HexGroundUnit(2, 2), inf);
  EXPECT_EQ(TrimRecordString(std::string_view(ReadUnitName(inf))), "Rifles");
  EXPECT_EQ(NewUnitPending, 0);

  // The second argument is the organic transport's equipment number, 0 for none. Rifles have a
  // fuel maximum of 0, so the 40 can only come from the Lorry, whose cost of 6 also lands in the
  // unit's own transport fields.
  CreateNewUnit(1, 2, 2, 2);  // with a lorry: the lorry's fuel
  EXPECT_EQ(UnitData(CurUnit, UnitField::Fuel), 40);
  EXPECT_EQ(UnitTransport(CurUnit, TransportField::Cost), 6);

  // A supply unit starts at strength 1 of 1 and empty, although its record allows 50 fuel and 50
  // ammunition.
  CreateNewUnit(3, 0, 1, 1);
  EXPECT_EQ(UnitData(CurUnit, UnitField::Strength), 1);
  EXPECT_EQ(UnitData(CurUnit, UnitField::MaxStrength), 1);
  EXPECT_EQ(UnitData(CurUnit, UnitField::Fuel), 0);
  EXPECT_EQ(UnitData(CurUnit, UnitField::Ammo), 0);

  // A fortification also starts at strength 1, but its maximum stays 10, which leaves it room to
  // grow.
  CreateNewUnit(4, 0, 1, 1);
  EXPECT_EQ(UnitData(CurUnit, UnitField::Strength), 1);
  EXPECT_EQ(UnitData(CurUnit, UnitField::MaxStrength), 10);

  // A destroyed row is reused before the table grows.
  UnitData(inf, UnitField::Strength) = 0;
  // Strength 0 marks the row as free, and taking the unit off its hex keeps the map from pointing
  // at a row that is about to hold another unit.
  RemoveUnitFromHex(inf);
  const int count = UnitCount;
  CreateNewUnit(6, 0, 3, 3);
  EXPECT_EQ(CurUnit, inf);
  EXPECT_EQ(UnitCount, count);
}

TEST_F(UnitRecords, RefitKeepsPassengerTypeOfTransportsAndCutsFuel) {
  const int u = testing::AddUnit(1, kClassInfantry, 2, 2);
  // 77 differs from the Transport plane's own value of 9, so the check below shows that the refit
  // left the field alone and did not copy the record.
  UnitData(u, UnitField::PassengerType) = 77;
  ApplyEquipmentToUnit(u, 5);
  EXPECT_EQ(UnitData(u, UnitField::Class), kClassAirTransport);
  EXPECT_EQ(UnitData(u, UnitField::PassengerType), 77);
  UnitData(u, UnitField::Fuel) = 30;
  ApplyEquipmentToUnit(u, 6);  // maximum fuel 12
  EXPECT_EQ(UnitData(u, UnitField::Fuel), 12);
}

TEST_F(UnitRecords, RefitCutsAmmunitionToTheNewMaximum) {
  const int u = testing::AddUnit(1, kClassInfantry, 2, 2);
  struct Case {
    int ammo, after;
  };
  // The cases lie above, at and below the maximum of 10. The 3 stays 3: under supply rule 0 a
  // refit cuts ammunition but does not top it up.
  for (const Case& c : {Case{15, 10}, Case{10, 10}, Case{3, 3}}) {
    UnitData(u, UnitField::Ammo) = static_cast<int16_t>(c.ammo);
    ApplyEquipmentToUnit(u, 6);  // maximum ammunition 10
    EXPECT_EQ(UnitData(u, UnitField::Ammo), c.after) << c.ammo;
  }
}

TEST_F(UnitRecords, SuppliesKeptWithinTheEquipmentAndTheTransport) {
  const int u = testing::AddUnit(1, kClassTank, 2, 2);
  ApplyEquipmentToUnit(u, 6);  // 12 fuel, 10 rounds
  struct Case {
    int transport, fuel, ammo, fuelAfter, ammoAfter;
  };
  // A transport's tank replaces the unit's own fuel limit and is not added to it: with the lorry
  // 45 is cut to 40, not to 12 or 52, and 30 stays. Ammunition is held to the equipment's 10
  // either way, so 15 becomes 10 in both cases.
  for (const Case& c : {Case{0, 30, 15, 12, 10}, Case{0, 5, 4, 5, 4}, Case{2, 45, 15, 40, 10},
                        Case{2, 30, 4, 30, 4}}) {
    UnitData(u, UnitField::OrganicTransport) = static_cast<int16_t>(c.transport);
    // Setting OrganicTransport by hand does not fill the unit's transport fields, so the tank size
    // is written separately.
    UnitTransport(u, TransportField::MaxFuel) = static_cast<int16_t>(c.transport > 0 ? 40 : 0);
    UnitData(u, UnitField::Fuel) = static_cast<int16_t>(c.fuel);
    UnitData(u, UnitField::Ammo) = static_cast<int16_t>(c.ammo);
    KeepSuppliesWithinEquipment(u);
    EXPECT_EQ(UnitData(u, UnitField::Fuel), c.fuelAfter) << c.fuel;
    EXPECT_EQ(UnitData(u, UnitField::Ammo), c.ammoAfter) << c.ammo;
  }
  // Under the supply-unit rule a supply unit's points and rounds are stocks to hand out.
  const int s = testing::AddUnit(1, kClassSupply, 1, 1);
  ApplyEquipmentToUnit(s, 3);  // 50 and 50
  UnitData(s, UnitField::Fuel) = 320;
  UnitData(s, UnitField::Ammo) = 70;
  SupplyRule = 4;
  KeepSuppliesWithinEquipment(s);
  EXPECT_EQ(UnitData(s, UnitField::Fuel), 320);
  EXPECT_EQ(UnitData(s, UnitField::Ammo), 70);
  // The same stocks count as ordinary supplies once the rule is off, and both are cut to the
  // record's 50.
  SupplyRule = 0;
  KeepSuppliesWithinEquipment(s);
  EXPECT_EQ(UnitData(s, UnitField::Fuel), 50);
  EXPECT_EQ(UnitData(s, UnitField::Ammo), 50);
}

// What a unit holds above its maxima: fuel and ammunition above what its equipment and
// organic transport hold (a supply unit's stocks under the supply-unit rule aside), and
// strength above its maximum, or above the cap of 10 by more than its stars.
TEST_F(UnitRecords, SuppliesAboveMaximaNameWhatIsAbove) {
  struct Case {
    const char* what;
    int fuel, ammo, strength, maxStrength, experience, transport;
    const char* found;
  };
  // Stars lift the strength limit only for a full-size unit: with experience 250 the limit is 10 +
  // 2 = 12, so 12 passes and 13 is reported as "13 of 12". A unit with a maximum of 5 stays at 5
  // even with experience 300, and one with a maximum of 15 may hold all 15.
  const Case cases[] = {
      {"all within", 12, 10, 10, 10, 0, 0, ""},
      {"fuel above its tanks", 13, 10, 10, 10, 0, 0, "fuel 13 of 12"},
      {"fuel within its truck's tanks", 40, 10, 10, 10, 0, 2, ""},
      {"ammunition above its racks", 12, 11, 10, 10, 0, 0, "ammunition 11 of 10"},
      {"a veteran of two stars at 12", 12, 10, 12, 10, 250, 0, ""},
      {"a veteran of two stars at 13", 12, 10, 13, 10, 250, 0, "strength 13 of 12"},
      {"a half-size unit above its 5", 12, 10, 6, 5, 300, 0, "strength 6 of 5"},
      {"a brigade of 15", 12, 10, 15, 15, 0, 0, ""},
      {"all above", 20, 20, 11, 10, 0, 0, "fuel 20 of 12, ammunition 20 of 10, strength 11 of 10"},
  };
  const int u = testing::AddUnit(1, kClassTank, 2, 2);
  ApplyEquipmentToUnit(u, 6);  // 12 fuel, 10 rounds
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    UnitData(u, UnitField::OrganicTransport) = static_cast<int16_t>(c.transport);
    UnitTransport(u, TransportField::MaxFuel) = static_cast<int16_t>(c.transport > 0 ? 40 : 0);
    UnitData(u, UnitField::Fuel) = static_cast<int16_t>(c.fuel);
    UnitData(u, UnitField::Ammo) = static_cast<int16_t>(c.ammo);
    UnitData(u, UnitField::Strength) = static_cast<int16_t>(c.strength);
    UnitData(u, UnitField::MaxStrength) = static_cast<int16_t>(c.maxStrength);
    UnitData(u, UnitField::Experience) = static_cast<int16_t>(c.experience);
    const std::string found = c.found;
    // With nothing above its limit the result is wholly empty, without the "Unit #" prefix.
    // Several excesses share one prefix, in the order fuel, ammunition, strength.
    EXPECT_EQ(SuppliesAboveMaxima(u), found.empty() ? "" : "Unit # " + std::to_string(u) + " holds " + found);
  }
  // The last case left 20 fuel and 20 ammunition in place, so only the zero strength can silence
  // the report.
  UnitData(u, UnitField::Strength) = 0;
  EXPECT_EQ(SuppliesAboveMaxima(u), "") << "a unit out of play holds nothing";

  const int s = testing::AddUnit(1, kClassSupply, 1, 1);
  ApplyEquipmentToUnit(s, 3);  // 50 and 50
  UnitData(s, UnitField::Fuel) = 320;
  SupplyRule = 4;
  EXPECT_EQ(SuppliesAboveMaxima(s), "") << "a supply unit's stocks";
  SupplyRule = 0;
  EXPECT_EQ(SuppliesAboveMaxima(s), "Unit # " + std::to_string(s) + " holds fuel 320 of 50");
}

TEST_F(UnitRecords, RefitUnderSupplyRuleTwoDrawsFromTheReserves) {
  SupplyRule = 2;
  const int u = testing::AddUnit(1, kClassTank, 2, 2);
  UnitData(u, UnitField::Fuel) = 5;
  UnitData(u, UnitField::Ammo) = 4;
  // With both reserves empty the refit has nothing to add, so the unit keeps 5 and 4 instead of
  // filling up to 12 and 10.
  FuelReserve(1) = 0;
  AmmoReserve(1) = 0;
  ApplyEquipmentToUnit(u, 6);
  EXPECT_EQ(UnitData(u, UnitField::Fuel), 5);  // it gets back at most what it carried
  EXPECT_EQ(UnitData(u, UnitField::Ammo), 4);
  EXPECT_EQ(FuelReserve(1), 0);
  // Now the tank fills from 5 to 12, and the reserve pays only the difference: 100 - 7 = 93.
  FuelReserve(1) = 100;
  ApplyEquipmentToUnit(u, 6);
  EXPECT_EQ(UnitData(u, UnitField::Fuel), 12);
  EXPECT_EQ(FuelReserve(1), 93);
}

TEST_F(UnitRecords, RefitWithOrganicTransportKeepsTheTransportsFuel) {
  SupplyRule = 2;
  const int u = testing::AddUnit(1, kClassInfantry, 2, 2);
  UnitData(u, UnitField::OrganicTransport) = 2;
  UnitTransport(u, TransportField::MaxFuel) = 40;
  FuelReserve(1) = 100;
  // Rifles hold no fuel themselves, so the refit must use the transport's limit of 40. The 40 in
  // the unit and the 60 left in reserve account for the whole 100.
  ApplyEquipmentToUnit(u, 1);
  EXPECT_EQ(UnitData(u, UnitField::Fuel), 40);
  EXPECT_EQ(FuelReserve(1), 60);  // nothing drawn is lost
}

TEST_F(UnitRecords, OlderNavalEmbarkationsBecomeSeparateTransports) {
  HexLayers(2, 2, 0) = 0;
  SideNavalTransport(1, TransportField::Equipment) = 7;
  const int u = testing::AddUnit(1, kClassNavalTransport, 2, 2);
  // The class says naval transport while the equipment number says Rifles; this mismatch is what
  // ReequipMismatchedUnits looks for.
  UnitData(u, UnitField::Equipment) = 1;  // its own record is infantry
  // Set to a nation other than the unit's own, so that a CurNation left changed by the call would
  // show at the end.
  CurNation = 2;
  ReequipMismatchedUnits();
  EXPECT_EQ(UnitData(u, UnitField::Class), kClassInfantry);
  EXPECT_EQ(UnitData(u, UnitField::MapPresence), kCarried);
  const int t = UnitData(u, UnitField::CarriedBy);
  // Stops the test here if no carrier was made, since t is used as a row number below.
  ASSERT_GT(t, 0);
  EXPECT_EQ(UnitData(t, UnitField::Class), kClassNavalTransport);
  // The link runs both ways, CarriedBy on the passenger and Passenger on the transport, and the
  // hex holds the transport rather than the unit aboard.
  EXPECT_EQ(UnitData(t, UnitField::Passenger), u);
  EXPECT_EQ(HexGroundUnit(2, 2), t);
  EXPECT_EQ(CurNation, 2);  // restored
}

TEST_F(UnitRecords, ScaleByExperience) {
  const int u = testing::AddUnit(1, kClassInfantry, 0, 0);
  struct Case { int experience, value, result; };
  // Without experience 7 stays 7, but 15 is capped at 10. Experience lowers the value, as 250
  // turns 7 into 4, yet 900 still leaves 1 of 3, and 150 leaves 5 unchanged.
  for (const Case& k : {Case{250, 7, 4}, Case{0, 7, 7}, Case{0, 15, 10}, Case{900, 3, 1}, Case{150, 5, 5}}) {
    UnitData(u, UnitField::Experience) = static_cast<int16_t>(k.experience);
    EXPECT_EQ(ScaleByExperience(k.value, u), k.result) << k.experience << " " << k.value;
  }
}

TEST_F(UnitRecords, CoreAndAuxiliaryCountsLeaveOutTransportsAndSmallUnits) {
  const int core = testing::AddUnit(1, kClassTank, 0, 0);
  UnitData(core, UnitField::Core) = kCoreUnit;
  testing::AddUnit(1, kClassInfantry, 0, 0);
  testing::AddUnit(2, kClassInfantry, 1, 0);
  testing::AddUnit(1, kClassGroundTransport, 0, 0);
  testing::AddUnit(1, kClassSupply, 0, 0);
  const int small = testing::AddUnit(1, kClassInfantry, 0, 0);
  // Infantry would otherwise count as auxiliary; the maximum strength of 4 alone keeps this one
  // out. The supply unit above is left out as well, so three of the six units are counted.
  UnitData(small, UnitField::MaxStrength) = 4;
  CountCoreAuxUnits();
  EXPECT_EQ(CoreUsed(1), 1);
  EXPECT_EQ(AuxUsed(1), 1);
  EXPECT_EQ(AuxUsed(2), 1);
}

TEST_F(UnitRecords, WorldWindowUnitsWrapEastToWest) {
  SectorWidth = 10;
  SectorHeight = 8;
  SectorsAcross = 2;
  SectorColSaved = 2;
  SectorRowSaved = 1;
  TurnNumber = 1;
  const int u = testing::AddUnit(1, kClassInfantry, 5, 3);
  // The saved sector position shifts the unit by 2 * 10 columns and 1 * 8 rows. Column 35 wraps to
  // 35 - 30 = 5, while row 3 becomes 11.
  UnitData(u, UnitField::Col) = 15;
  UnitsArriving();
  EXPECT_EQ(UnitData(u, UnitField::Col), 5);  // 15 + 20 = 35 lies past the world's 30 columns
  EXPECT_EQ(UnitData(u, UnitField::Row), 11);
  EXPECT_EQ(UnitData(u, UnitField::MapPresence), kOffMapAboard);
}

}  // namespace
}  // namespace game
