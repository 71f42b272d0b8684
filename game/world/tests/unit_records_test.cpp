#include "game/world/unit_records.h"

#include <gtest/gtest.h>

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
    testing::WriteEquipment(dir_, {
        {"", {}},
        {"Rifles", {{1, kClassInfantry}, {18, 0}, {19, 8}, {35, 2}, {38, 4}}},
        {"Lorry", {{1, kClassGroundTransport}, {18, 40}, {19, 0}, {22, 6}}},
        {"Supply column", {{1, kClassSupply}, {18, 50}, {19, 50}}},
        {"Bunker", {{1, kClassFortification}, {19, 20}}},
        {"Transport plane", {{1, kClassAirTransport}, {15, 1}, {18, 20}, {30, 9}}},
        {"Small tank", {{1, kClassTank}, {18, 12}, {19, 10}}},
        {"Freighter", {{1, kClassNavalTransport}, {16, kMoveModeNaval}, {17, 6}, {18, 50}}},
    });
    testing::MakeMap(5, 5);
    testing::MakeNations({1, 2});
    NationTileRow(1) = 3;
    RedimUnitTables(0);
    NewUnit.Redim(basic::Dim(0, UnitFieldMax));
    ScenarioType = 1;
    SupplyRule = 0;
    NavalTransport = 0;
  }
  void TearDown() override { platform::files::CloseAll(); }
  std::filesystem::path dir_;
};

TEST_F(UnitRecords, NewUnitsFromTheirRecords) {
  CreateNewUnit(1, 0, 2, 2);
  const int inf = CurUnit;
  EXPECT_EQ(UnitData(inf, 3), 10);
  EXPECT_EQ(UnitData(inf, 15), 10);
  EXPECT_EQ(UnitData(inf, 25), 8);
  EXPECT_EQ(UnitData(inf, 30), 0);
  EXPECT_EQ(UnitData(inf, 7), 1);
  EXPECT_EQ(UnitData(inf, 61), 2);
  EXPECT_EQ(UnitStrengthTile(0, inf), 3);
  EXPECT_EQ(UnitStrengthTile(1, inf), 4);
  EXPECT_EQ(HexGroundUnit(2, 2), inf);
  EXPECT_EQ(TrimRecordString(std::string_view(ReadUnitName(inf))), "Rifles");
  EXPECT_EQ(NewUnitPending, 0);

  CreateNewUnit(1, 2, 2, 2);  // with a lorry: the lorry's fuel
  EXPECT_EQ(UnitData(CurUnit, 24), 40);
  EXPECT_EQ(UnitTransport(CurUnit, 22), 6);

  CreateNewUnit(3, 0, 1, 1);
  EXPECT_EQ(UnitData(CurUnit, 3), 1);
  EXPECT_EQ(UnitData(CurUnit, 15), 1);
  EXPECT_EQ(UnitData(CurUnit, 24), 0);
  EXPECT_EQ(UnitData(CurUnit, 25), 0);

  CreateNewUnit(4, 0, 1, 1);
  EXPECT_EQ(UnitData(CurUnit, 3), 1);
  EXPECT_EQ(UnitData(CurUnit, 15), 10);

  // A destroyed row is reused before the table grows.
  UnitData(inf, 3) = 0;
  RemoveUnitFromHex(inf);
  const int count = UnitCount;
  CreateNewUnit(6, 0, 3, 3);
  EXPECT_EQ(CurUnit, inf);
  EXPECT_EQ(UnitCount, count);
}

TEST_F(UnitRecords, RefitKeepsPassengerTypeOfTransportsAndCutsFuel) {
  const int u = testing::AddUnit(1, kClassInfantry, 2, 2);
  UnitData(u, 60) = 77;
  ApplyEquipmentToUnit(u, 5);
  EXPECT_EQ(UnitData(u, 31), kClassAirTransport);
  EXPECT_EQ(UnitData(u, 60), 77);
  UnitData(u, 24) = 30;
  ApplyEquipmentToUnit(u, 6);  // maximum fuel 12
  EXPECT_EQ(UnitData(u, 24), 12);
}

TEST_F(UnitRecords, RefitUnderSupplyRuleTwoDrawsFromTheReserves) {
  SupplyRule = 2;
  const int u = testing::AddUnit(1, kClassTank, 2, 2);
  UnitData(u, 24) = 5;
  UnitData(u, 25) = 4;
  FuelReserve(1) = 0;
  AmmoReserve(1) = 0;
  ApplyEquipmentToUnit(u, 6);
  EXPECT_EQ(UnitData(u, 24), 5);  // it gets back at most what it carried
  EXPECT_EQ(UnitData(u, 25), 4);
  EXPECT_EQ(FuelReserve(1), 0);
  FuelReserve(1) = 100;
  ApplyEquipmentToUnit(u, 6);
  EXPECT_EQ(UnitData(u, 24), 12);
  EXPECT_EQ(FuelReserve(1), 93);
}

TEST_F(UnitRecords, RefitWithOrganicTransportKeepsTheTransportsFuel) {
  SupplyRule = 2;
  const int u = testing::AddUnit(1, kClassInfantry, 2, 2);
  UnitData(u, 30) = 2;
  UnitTransport(u, 18) = 40;
  FuelReserve(1) = 100;
  ApplyEquipmentToUnit(u, 1);
  EXPECT_EQ(UnitData(u, 24), 40);
  EXPECT_EQ(FuelReserve(1), 60);  // nothing drawn is lost
}

TEST_F(UnitRecords, OlderNavalEmbarkationsBecomeSeparateTransports) {
  HexLayers(2, 2, 0) = 0;
  SideNavalTransport(1, 0) = 7;
  const int u = testing::AddUnit(1, kClassNavalTransport, 2, 2);
  UnitData(u, 9) = 1;  // its own record is infantry
  CurNation = 2;
  ReequipMismatchedUnits();
  EXPECT_EQ(UnitData(u, 31), kClassInfantry);
  EXPECT_EQ(UnitData(u, 27), -1);
  const int t = UnitData(u, 56);
  ASSERT_GT(t, 0);
  EXPECT_EQ(UnitData(t, 31), kClassNavalTransport);
  EXPECT_EQ(UnitData(t, 30), u);
  EXPECT_EQ(HexGroundUnit(2, 2), t);
  EXPECT_EQ(CurNation, 2);  // restored
}

TEST_F(UnitRecords, ScaleByExperience) {
  const int u = testing::AddUnit(1, kClassInfantry, 0, 0);
  struct Case { int experience, value, result; };
  for (const Case& k : {Case{250, 7, 4}, Case{0, 7, 7}, Case{0, 15, 10}, Case{900, 3, 1}, Case{150, 5, 5}}) {
    UnitData(u, 10) = static_cast<int16_t>(k.experience);
    EXPECT_EQ(ScaleByExperience(k.value, u), k.result) << k.experience << " " << k.value;
  }
}

TEST_F(UnitRecords, CoreAndAuxiliaryCountsLeaveOutTransportsAndSmallUnits) {
  const int core = testing::AddUnit(1, kClassTank, 0, 0);
  UnitData(core, 26) = 1;
  testing::AddUnit(1, kClassInfantry, 0, 0);
  testing::AddUnit(2, kClassInfantry, 1, 0);
  testing::AddUnit(1, kClassGroundTransport, 0, 0);
  testing::AddUnit(1, kClassSupply, 0, 0);
  const int small = testing::AddUnit(1, kClassInfantry, 0, 0);
  UnitData(small, 15) = 4;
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
  UnitData(u, 1) = 15;
  UnitsArriving();
  EXPECT_EQ(UnitData(u, 1), 5);  // 15 + 20 = 35 lies past the world's 30 columns
  EXPECT_EQ(UnitData(u, 2), 11);
  EXPECT_EQ(UnitData(u, 27), -2);
}

}  // namespace
}  // namespace game
