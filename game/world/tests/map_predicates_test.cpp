#include "game/world/map_predicates.h"

#include <gtest/gtest.h>

#include "game/commands/question_window.h"
#include "game/world/platform_services.h"
#include "world_fixture.h"

namespace game {
namespace {

TEST(MapPredicates, AirfieldOnTheEdgeRowsIsFoundDiagonally) {
  testing::MakeMap(5, 5);
  HexLayers(3, 0, 0) = kTerrainAirfield;  // odd column, row 0
  EXPECT_EQ(NextToAirfield(2, 0), 1);
  EXPECT_EQ(NextToAirfield(4, 0), 1);
  EXPECT_EQ(NextToAirfield(3, 1), 1);
  EXPECT_EQ(NextToAirfield(3, 0), 1);
  EXPECT_EQ(NextToAirfield(0, 0), 0);
  HexLayers(2, 5, 0) = kTerrainAirfield;  // even column, last row
  EXPECT_EQ(NextToAirfield(1, 5), 1);
  EXPECT_EQ(NextToAirfield(3, 5), 1);
}

TEST(MapPredicates, WaterAndCoast) {
  testing::MakeMap(5, 5);
  HexLayers(2, 2, 0) = 11;
  EXPECT_EQ(HexIsWater(2, 2), 1);
  EXPECT_EQ(HexIsCoastal(2, 2), 0);
  EXPECT_EQ(HexIsCoastal(2, 3), 1);
  HexLayers(4, 4, 0) = kTerrainSea;
  EXPECT_EQ(HexIsCoastal(4, 3), 0);  // sea alone does not make a coast
}

TEST(MapPredicates, RoadAccessOfBuiltUpHexesNeedsOwnedNeighbours) {
  testing::MakeMap(5, 5);
  EXPECT_EQ(HexRoadAccess(2, 2), 0);
  HexLayers(2, 2, 2) = 1;
  EXPECT_EQ(HexRoadAccess(2, 2), 1);
  HexLayers(2, 2, 0) = kTerrainCity;
  EXPECT_EQ(HexRoadAccess(2, 2), 0);
  HexOwner(2, 1, 0) = 3;
  EXPECT_EQ(HexRoadAccess(2, 2), 1);
}

TEST(MapPredicates, LandMassNumbering) {
  // No land: the one sea is numbered 3 (n taken as 1, n + 1 unused).
  testing::MakeMap(4, 4, kTerrainSea);
  BuildLandMassIds();
  EXPECT_EQ(HexLandmass(0, 0), 3);
  EXPECT_EQ(HexLandmass(4, 4), 3);
  // Two islands in one sea: the one met first in the column scan is 1.
  HexLayers(3, 3, 0) = 1;
  HexLayers(1, 1, 0) = 1;
  HexLayers(1, 2, 0) = 1;
  BuildLandMassIds();
  EXPECT_EQ(HexLandmass(1, 1), 1);
  EXPECT_EQ(HexLandmass(1, 2), 1);
  EXPECT_EQ(HexLandmass(3, 3), 2);
  EXPECT_EQ(HexLandmass(0, 0), 4);
  EXPECT_EQ(HexLandmass(4, 4), 4);
}

TEST(MapPredicates, LinkedBySea) {
  // Land on the left, a sea channel in column 3, land on the right; a lake far away.
  testing::MakeMap(6, 6, 1);
  for (int r = 0; r <= 6; ++r) HexLayers(3, r, 0) = kTerrainSea;
  HexLayers(0, 6, 0) = kTerrainSea;
  BuildLandMassIds();
  EXPECT_EQ(HexesLinkedBySea(2, 3, 4, 3), 1);  // coasts of two land masses on one sea
  EXPECT_EQ(HexesLinkedBySea(0, 0, 2, 5), 1);  // one land mass
  EXPECT_EQ(HexesLinkedBySea(1, 6, 4, 3), 0);  // the lake does not reach the channel
}

TEST(MapPredicates, ObjectivesAndTheListsOfTheCurrentNation) {
  testing::MakeMap(5, 5);
  testing::MakeNations({1, 2, 3});
  AtWar.Fill(0);
  ObjectiveCount = 3;
  Objectives.Redim(basic::Dim(0, 3), basic::Dim(0, FieldNumber(ObjectiveField::Last)));
  const int owners[] = {0, 1, 2, 3};
  for (int k = 1; k <= 3; ++k) {
    Objectives(k, ObjectiveField::Col) = 2;
    Objectives(k, ObjectiveField::Row) = static_cast<int16_t>(k == 3 ? 2 : 4);
    Objectives(k, ObjectiveField::OwnerNation) = static_cast<int16_t>(owners[k]);
  }
  EXPECT_EQ(ObjectiveAtHex(2, 2), 3);
  Objectives(2, ObjectiveField::Row) = 2;
  EXPECT_EQ(ObjectiveAtHex(2, 2), 2);
  EXPECT_EQ(ObjectiveAtHex(0, 0), 0);

  // At peace: nation 2 with attitude 1 both ways is no target, nation 3 with 0 is.
  NationalMod(1, 2) = 1;
  NationalMod(2, 1) = 1;
  BuildObjectiveLists();
  EXPECT_EQ(Objectives(2, ObjectiveField::OwnerSide), 2);
  ASSERT_EQ(OwnObjCount, 1);
  EXPECT_EQ(OwnObjList(1), 1);
  ASSERT_EQ(TargetObjCount, 1);
  EXPECT_EQ(TargetObjList(1), 3);

  // A nation number above NationCount refreshes the owner sides only.
  CurNation = 9;
  Objectives(3, ObjectiveField::OwnerNation) = 1;
  BuildObjectiveLists();
  EXPECT_EQ(Objectives(3, ObjectiveField::OwnerSide), 1);
  EXPECT_EQ(TargetObjCount, 1);
}

TEST(MapPredicates, TileOfATerrainFromHexdata) {
  const auto dir = testing::FreshInstallFolder();
  struct Case { const char* text; int asked; int answer; };
  const Case cases[] = {
      {"5\r\n1,1,6,0,6\r\n", 6, 2},   // well-formed: the lowest tile of terrain 6
      {"5\r\n1,1,0\r\n", 6, 6},        // short: no such tile, the answer stays
      {"5\r\n1,1,99999,6\r\n", 6, 6},  // malformed: reported, the answer stays
  };
  for (const Case& k : cases) {
    testing::WriteFile(dir / "data" / "hexdata.txt", k.text);
    LastAnswer = static_cast<int16_t>(k.asked);
    FindTileForTerrain();
    EXPECT_EQ(LastAnswer, k.answer) << k.text;
  }
  EXPECT_FALSE(MessageBoxHistory().empty());
}

TEST(MapPredicates, AirfieldHexesGetAnAirfieldTile) {
  const auto dir = testing::FreshInstallFolder();
  testing::MakeMap(3, 3);
  HexLayers(1, 1, 0) = kTerrainAirfield;
  HexTile(1, 1) = 0;
  HexLayers(2, 2, 0) = kTerrainAirfield;
  HexTile(2, 2) = 4;
  testing::WriteFile(dir / "mapedit" / "tiletype.dat", std::string("\x01\x02\x06\x00\x06", 5));
  LoadHexTileTypes();
  EXPECT_EQ(HexTile(1, 1), 2);
  EXPECT_EQ(HexTile(2, 2), 4);
  // A missing file is reported and changes nothing.
  std::filesystem::remove(dir / "mapedit" / "tiletype.dat");
  HexTile(1, 1) = 0;
  LoadHexTileTypes();
  EXPECT_EQ(HexTile(1, 1), 0);
  EXPECT_EQ(MessageBoxHistory().back(), "\\mapedit\\tiletype.dat not found.");
}

}  // namespace
}  // namespace game
