#include "game/world/purchase_lists.h"

#include <gtest/gtest.h>

#include "game/world/options_state.h"
#include "world_fixture.h"

namespace game {
namespace {

class PurchaseLists : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = testing::FreshInstallFolder();
    DataSetFolder = "default";
    HexScale = 1;
    ClassMax = 17;
    testing::WriteEquipment(dir_, {
        {"", {}},
        {"Tank 41", {{EquipmentField::Class, kClassTank}, {EquipmentField::Cost, 15}, {EquipmentField::FirstMonth, 6}, {EquipmentField::FirstYear, 1941}, {EquipmentField::LastYear, 1943}, {EquipmentField::UsedBy, 1}, {EquipmentField::OriginOf, 1}}},
        {"Allied Tank", {{EquipmentField::Class, kClassTank}, {EquipmentField::Cost, 20}, {EquipmentField::FirstMonth, 1}, {EquipmentField::FirstYear, 1940}, {EquipmentField::LastYear, 1945}, {EquipmentField::UsedBy, 2}, {EquipmentField::OriginOf, 2}}},
        {"Allied Rifles", {{EquipmentField::Class, kClassInfantry}, {EquipmentField::Cost, 5}, {EquipmentField::FirstMonth, 1}, {EquipmentField::FirstYear, 1940}, {EquipmentField::LastYear, 1945}, {EquipmentField::UsedBy, 2}, {EquipmentField::OriginOf, 2}}},
        {"Allied Gun", {{EquipmentField::Class, kClassArtillery}, {EquipmentField::SoftAttack, 4}, {EquipmentField::Cost, 10}, {EquipmentField::FirstMonth, 1}, {EquipmentField::FirstYear, 1940}, {EquipmentField::LastYear, 1945}, {EquipmentField::UsedBy, 2}, {EquipmentField::OriginOf, 2}}},
        {"Supply column", {{EquipmentField::Class, kClassSupply}, {EquipmentField::Cost, 8}, {EquipmentField::FirstMonth, 1}, {EquipmentField::FirstYear, 1939}, {EquipmentField::LastYear, 1945}, {EquipmentField::UsedBy, 1}, {EquipmentField::OriginOf, 1}}},
    });
    testing::MakeMap(3, 3);
    testing::MakeNations({1, 1});
    NationName(1) = "Alpha";
    NationName(2) = "Beta";
    ResearchPurchases.Redim(basic::Dim(0, 2));
    ResearchLevel.Redim(basic::Dim(0, 2), basic::Dim(0, 17), basic::Dim(0, 30));
    TechTable.Redim(basic::Dim(0, 17), basic::Dim(0, 14));
    ClassPermission.Redim(basic::Dim(0, 2), basic::Dim(0, ClassTableMax()));
    PrestigeProduction = 1;
    AlliedEquipmentPurchase = 1;
    StartYear = 1945;
    RedimUnitTables(0);
    testing::WriteFile(dir_ / "default" / "equipment" / "Alpha.eqs", "\"Alpha\"\r\n\"* Tanks\",1,-1\r\n");
    testing::WriteFile(dir_ / "default" / "equipment" / "Beta.eqs", "\"Beta\"\r\n\"* All\",2,3,4,-1\r\n");
  }
  void Build(int year, int month) {
    GameYear = static_cast<int16_t>(year);
    GameMonth = static_cast<uint8_t>(month);
    ClearPurchaseList();
    LoadNationEquipment(0, CurNation);
    BuildPurchaseLists();
  }
  int Find(int n) {
    for (int e = 1; e <= EquipAvailCount; ++e)
      if (EquipAvail(PurchaseColumn::Equipment, e) == n) return e;
    return 0;
  }
  std::filesystem::path dir_;
};

TEST_F(PurchaseLists, DatesAndPriceAgeing) {
  Build(1941, 5);
  EXPECT_EQ(Find(1), 0);
  Build(1941, 6);
  ASSERT_NE(Find(1), 0);
  EXPECT_EQ(EquipAvail(EquipmentField::Cost, Find(1)), 28);  // released this month: 1.9 x 15 = 28.5 -> 28
  EXPECT_EQ(ClassPermission(1, kClassTank), 1);
  Build(1942, 6);
  EXPECT_EQ(EquipAvail(EquipmentField::Cost, Find(1)), 13);  // ten months on: 15 x 0.9 -> 13
  Build(1944, 1);
  EXPECT_EQ(Find(1), 0);  // after its last year
}

TEST_F(PurchaseLists, LimitedAlliedPurchaseOffersOnlyMissingClasses) {
  Build(1942, 6);
  EXPECT_EQ(Find(2), 0);   // the own list has a tank
  EXPECT_EQ(Find(3), 0);   // allied infantry is never offered
  ASSERT_NE(Find(4), 0);   // artillery the own list lacks
  EXPECT_EQ(EquipAvailName(Find(4)), "Allied Gun (Be)");
  AlliedEquipmentPurchase = 2;
  Build(1942, 6);
  EXPECT_NE(Find(2), 0);
  AlliedEquipmentPurchase = 0;
  Build(1942, 6);
  EXPECT_EQ(EquipAvailCount, 1);
}

TEST_F(PurchaseLists, ResearchBonusesAndTheirMark) {
  ResearchLevel(1, kClassTank, 2) = 3;   // soft attack, research column 1
  TechTable(kClassTank, 1) = 2;
  ResearchLevel(1, kClassTank, 22) = 90;  // price, research column 13: at most half
  TechTable(kClassTank, 13) = 1;
  Build(1942, 6);
  const int e = Find(1);
  ASSERT_NE(e, 0);
  EXPECT_EQ(EquipAvail(EquipmentField::SoftAttack, e), 1);
  EXPECT_EQ(EquipAvail(EquipmentField::Cost, e), 7);  // 13 less at most 6
  EXPECT_EQ(EquipAvailName(e), "Tank 41 Mk-93");
}

TEST_F(PurchaseLists, ListsEndingInsideAGroupAndMissingListsAreTolerated) {
  testing::WriteFile(dir_ / "default" / "equipment" / "Alpha.eqs", "\"Alpha\"\r\n\"* Tanks\",1");
  Build(1942, 6);
  EXPECT_NE(Find(1), 0);
  std::filesystem::remove(dir_ / "default" / "equipment" / "Alpha.eqs");
  Build(1942, 6);
  EXPECT_EQ(Find(1), 0);  // no own list and no basic.eqs
  EXPECT_EQ(GameYear, 1942);
}

TEST_F(PurchaseLists, SupplyUnitsBeyondTheClassTableAreCounted) {
  // The class list ends at 17; supply units (18) are bought all the same.
  testing::WriteFile(dir_ / "default" / "equipment" / "Alpha.eqs", "\"Alpha\"\r\n\"* Supply\",5,-1\r\n");
  Build(1942, 6);
  ASSERT_NE(Find(5), 0);
  EXPECT_EQ(ClassPermission(1, kClassSupply), 1);
  EXPECT_EQ(OwnClassEntries(kClassSupply), 1);
}

TEST_F(PurchaseLists, CapturedHomeObjectivesOfferTheirOwnersList) {
  NationSide(2) = 2;
  Allied(1, 2) = Allied(2, 1) = 0;
  AtWar(1, 2) = AtWar(2, 1) = 1;
  ObjectiveCount = 2;
  Objectives.Redim(basic::Dim(0, 2), basic::Dim(0, FieldNumber(ObjectiveField::Last)));
  for (int k = 1; k <= 2; ++k) {
    Objectives(k, ObjectiveField::Col) = static_cast<int16_t>(k);
    Objectives(k, ObjectiveField::HomeNation) = 2;
    Objectives(k, ObjectiveField::OwnerNation) = 2;
  }
  MarkCapturedEquipmentNations();
  EXPECT_EQ(OfferedLists(2), 0);
  Objectives(1, ObjectiveField::OwnerNation) = 1;
  Objectives(2, ObjectiveField::OwnerNation) = 1;
  MarkCapturedEquipmentNations();
  EXPECT_EQ(OfferedLists(2), 1);
  AlliedEquipmentPurchase = 2;
  Build(1942, 6);
  ASSERT_NE(Find(4), 0);  // captured lists date two years back and cost half as much again
  EXPECT_EQ(EquipAvail(EquipmentField::Cost, Find(4)), 13);  // 10 x 1.5 = 15, aged 29 months: x 0.9 -> 13
}

TEST_F(PurchaseLists, SpecialNumbersFromGeneric) {
  testing::WriteFile(dir_ / "default" / "equipment" / "generic.eqs",
                     "\"a\",1,\"b\",2,\"c\",3,\"d\",4,\"e\",5,\"f\",1,\"g\",2,\"h\",3,\"i\",4\r\n");
  LoadEquipmentBasics();
  EXPECT_EQ(GenericEqp1, 1);
  EXPECT_EQ(UprisingEqp, 3);
  EXPECT_EQ(BridgeEqp, 5);
  EXPECT_EQ(GenericEqp9, 4);
}

// The game makes units of the special types: a number that is no record of the equipment
// file (six records here, 0 to 5) is no special type (0), never a type past the file.
TEST_F(PurchaseLists, SpecialNumbersOutsideTheEquipmentFileAreNone) {
  testing::WriteFile(dir_ / "default" / "equipment" / "generic.eqs",
                     "\"a\",6,\"b\",405,\"c\",-1,\"d\",32767,\"e\",-32768,\"f\",5,\"g\",0,\"h\",7,\"i\",1\r\n");
  LoadEquipmentBasics();
  EXPECT_EQ(GenericEqp1, 0);
  EXPECT_EQ(GenericEqp2, 0);
  EXPECT_EQ(UprisingEqp, 0);
  EXPECT_EQ(GenericEqp4, 0);
  EXPECT_EQ(BridgeEqp, 0);
  EXPECT_EQ(BuildEqp2, 5);
  EXPECT_EQ(BuildEqp3, 0);
  EXPECT_EQ(BuildEqp4, 0);
  EXPECT_EQ(GenericEqp9, 1);
}

// The tables grow ahead of a long list (a table resized for every entry made reading
// time grow with the square of the list) and end at its last entry once it is read.
TEST_F(PurchaseLists, LongListTablesEndAtItsLastEntry) {
  std::string list = "\"Alpha\"\r\n\"* Supply\"";
  const int entries = 2000;
  for (int k = 0; k < entries; ++k) list += ",5";
  list += ",-1\r\n";
  testing::WriteFile(dir_ / "default" / "equipment" / "Alpha.eqs", list);
  AlliedEquipmentPurchase = 0;
  Build(1942, 6);
  EXPECT_EQ(EquipAvailCount, entries);
  EXPECT_EQ(EquipAvail.UBound(2), entries);
  EXPECT_EQ(EquipAvailName.UBound(), entries);
  EXPECT_EQ(EquipAvail(PurchaseColumn::Equipment, entries), 5);
}

}  // namespace
}  // namespace game
