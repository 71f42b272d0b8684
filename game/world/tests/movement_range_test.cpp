#include "game/world/move_range.h"

#include <gtest/gtest.h>

#include "game/opponent/opponent.h"
#include "game/world/cost_map_steps.h"
#include "movement_fixture.h"

namespace game {
namespace {

using namespace testing;

int Mover(int col, int row, int mode, int rate, int targetType = 0, int stack = 0) {
  CurNation = 1;
  CurSide = 1;
  CurUnit = static_cast<int16_t>(AddMover(1, col, row, mode, rate, targetType, stack));
  return CurUnit;
}

void ExpectMap(const std::vector<std::string>& expected) { EXPECT_EQ(CostMapText(), Lines(expected)); }

// Every reached hex must trace back to the unit through reached neighbours that cost
// less: a chain of neighbouring hexes that the rules allow.
void ExpectEveryReachedHexTracesBack(int unitCol, int unitRow) {
  for (int c = 0; c <= MapMaxCol; ++c)
    for (int r = 0; r <= MapMaxRow; ++r)
      if (MoveCostMap(c, r) > 0 && MoveCostMap(c, r) <= OverlayKind) WalkDownhill(MoveCostMap, c, r, unitCol, unitRow, 0);
}

// Terrain is charged for the hex entered, by the mode's column of the table: forest 2,
// mountain 3 on foot (closed to tracks), the "h" terrain the whole move rate (4).
TEST(MoveRange, TerrainCostsByMoveMode) {
  MakeDrawnMap({"..f.m..", ".ff.m.r", "...h..."});
  Mover(0, 1, kLeg, 4);
  BuildMoveRange(0);
  // Box of half-width 4 around (0,1), a blocked frame one hex wider (column 5), 0 beyond.
  ExpectMap({"   1   2   4   5   7   #   0",
             "   0   2   3   4   7   #   0",
             "   1   1   2   6   7   #   0"});
  ExpectEveryReachedHexTracesBack(0, 1);
  EXPECT_EQ(OverlayKind, 4);
  EXPECT_EQ(AirLayerOn, 0);
  EXPECT_EQ(HexMoveData(0, 1, 0), 1);
  EXPECT_EQ(HexMoveData(2, 1, 0), 3);  // three hexes on the path (0,1) (1,2) (2,1)

  MakeDrawnMap({"..f.m..", ".ff.m.r", "...h..."});
  Mover(0, 1, kTracked, 4);
  BuildMoveRange(0);
  ExpectMap({"   1   2   5   6   #   #   0",
             "   0   3   4   5   #   #   0",
             "   1   1   2   6   7   #   0"});
}

// A step along a road costs the city row (1) in forest (2); a link on one side only
// does not count.
TEST(MoveRange, RoadsNeedALinkOnBothSides) {
  MakeDrawnMap({"fffffff", "fffffff", "fffffff"});
  Road({{0, 1}, {1, 1}, {2, 1}, {3, 1}});
  Link(3, 1, HexDirection(3, 1, 4, 1), 1, false);
  Mover(0, 1, kLeg, 5);
  BuildMoveRange(0);
  ExpectMap({"   2   3   3   5   5   7   #",
             "   0   1   2   3   5   7   #",
             "   2   2   4   4   6   7   #"});
}

// River hexes (3) with an allied bridging engineer at the head of the stack cost the
// clear row (1); an engineer behind an enemy unit does not bridge.
TEST(MoveRange, BridgingEngineers) {
  MakeDrawnMap({"..r..", "..r..", "..r.."});
  int e = AddUnit(1, 0, 2, 0, 5);
  UnitData(e, UnitField::EngineerValue) = 4;
  e = AddUnit(1, 0, 2, 2, 5);
  UnitData(e, UnitField::EngineerValue) = 7;
  AddUnit(3, 0, 2, 2, 5);
  Mover(0, 1, kLeg, 4);
  BuildMoveRange(0);
  ExpectMap({"   1   2   2   3   4",
             "   0   1   4   3   4",
             "   1   1   4   4   5"});
}

// A step into an enemy zone of control costs at least what is left of the rate; a unit
// starting inside a zone may step to another zone hex only as its whole move.
TEST(MoveRange, ZonesOfControl) {
  MakeDrawnMap({".....", ".....", "....."});
  for (int r = 0; r <= 2; ++r) ZOCMap(0, 2, r) = 1;
  Mover(0, 1, kLeg, 3);
  BuildMoveRange(0);
  ExpectMap({"   1   2   3   4   #",
             "   0   1   3   4   #",
             "   1   1   3   4   #"});

  MakeDrawnMap({".....", ".....", "....."});
  for (int r = 0; r <= 2; ++r) ZOCMap(0, 2, r) = 1;
  ZOCMap(0, 1, 1) = 1;
  Mover(1, 1, kLeg, 3);
  BuildMoveRange(0);
  ExpectMap({"   1   1   3   4   5",
             "   1   0   3   4   5",
             "   2   1   3   4   5"});
}

TEST(MoveRange, FuelLimitsTheAllowance) {
  MakeDrawnMap({".....", ".....", "....."});
  const int u = Mover(0, 1, kFuelled, 6);
  UnitData(u, UnitField::Fuel) = 2;
  BuildMoveRange(0);
  EXPECT_EQ(OverlayKind, 2);
  ExpectMap({"   1   2   2   #   0",
             "   0   1   2   #   0",
             "   1   1   2   #   0"});
}

TEST(MoveRange, AUnitThatHasUsedItsMovesReachesNothing) {
  MakeDrawnMap({".....", ".....", "....."});
  const int u = Mover(2, 1, kLeg, 3);
  UnitData(u, UnitField::MovesUsed) = 3;
  BuildMoveRange(0);
  EXPECT_EQ(OverlayKind, 0);
  ExpectMap({"   0   #   #   #   0",
             "   0   #   0   #   0",
             "   0   #   #   #   0"});
}

// Allied stacks of 8 at (1,1) (head not moved) and (1,2) (head moved), an own unit of
// 3 at (2,1); the mover has 10 and the limit is 15. The filter drops destinations only.
TEST(MoveRange, StackingFilterByMode) {
  const std::vector<std::vector<std::string>> expected = {
      {"   1   2   2   3   #", "   0   .   2   3   #", "   1   .   2   3   #"},
      {"   1   2   2   3   #", "   0   1   2   3   #", "   1   .   2   3   #"},
      {"   1   2   2   3   #", "   0   1   2   3   #", "   1   1   2   3   #"},
  };
  for (int mode = 0; mode <= 2; ++mode) {
    SCOPED_TRACE(mode);
    MakeDrawnMap({".....", ".....", "....."});
    UnitData(AddUnit(2, 0, 1, 1, 8), UnitField::Moved) = kNotMoved;
    UnitData(AddUnit(2, 0, 1, 2, 8), UnitField::Moved) = kMovedThisTurn;
    AddUnit(1, 0, 2, 1, 3);
    Mover(0, 1, kLeg, 3);
    BuildMoveRange(static_cast<int16_t>(mode));
    ExpectMap(expected[mode]);
  }
}

// A spotted enemy blocks; during the computer's turn hidden enemies and neutral
// territory block too.
TEST(MoveRange, BlockedHexesInHumanAndComputerTurns) {
  MakeDrawnMap({".....", ".....", "....."});
  AddUnit(3, 0, 2, 1);
  SpotMap(1, 2, 1) = 1;
  AddUnit(3, 0, 2, 2);
  HexOwner(1, 0, 0) = 4;
  Mover(0, 1, kLeg, 3);
  BuildMoveRange(0);
  ExpectMap({"   1   2   2   3   #",
             "   0   1   #   3   #",
             "   1   1   2   3   #"});
  AITurnRunning = -1;
  BuildMoveRange(0);
  ExpectMap({"   1   #   2   3   #",
             "   0   1   #   3   #",
             "   1   1   #   4   #"});
}

// A damaged ship (strength 6 of 10) moves as if its rate were 8 + 6 - 10 = 4, and gets
// its rate back afterwards; land is closed to it.
TEST(MoveRange, DamagedShipsAreSlower) {
  MakeDrawnMap({"~~~~~~", "~~~~~~", "~..~~~"});
  const int u = Mover(0, 1, kNaval, 8, 3);
  UnitData(u, UnitField::Strength) = 6;
  UnitData(u, UnitField::MaxStrength) = 10;
  BuildMoveRange(0);
  EXPECT_EQ(UnitData(u, UnitField::MoveRate), 8);
  EXPECT_EQ(OverlayKind, 4);
  ExpectMap({"   1   2   2   3   4   #",
             "   0   1   2   3   4   #",
             "   1   #   #   3   4   #"});
  UnitData(u, UnitField::MaxStrength) = 6;
  BuildMoveRange(0);
  EXPECT_EQ(OverlayKind, 8);
}

TEST(MoveRange, AircraftUnderTheOptionalRulesReachEverythingWithinTheirFuel) {
  MakeDrawnMap({"~~~~~~", "~~~~~~", "~..~~~"});
  NavalAirRules = 1;
  const int u = Mover(1, 1, kAir, 8, 2, 1);
  UnitData(u, UnitField::Fuel) = 2;
  BuildMoveRange(0);
  EXPECT_EQ(OverlayKind, 2);
  EXPECT_EQ(AirLayerOn, -1);
  ExpectMap({"   1   1   1   2   0   0",
             "   1   1   1   2   0   0",
             "   2   1   2   2   0   0"});
}

// Under per-hex weather each hex is charged by its own ground: muddy clear costs 2, and
// a mountain closed by mud is not blocked but costs 255.
TEST(MoveRange, PerHexGroundCondition) {
  MakeDrawnMap({".....", ".m...", "....."});
  WeatherRules = 1;
  WeatherMap(1, 1) = 1 << 3;
  WeatherMap(2, 1) = 1 << 3;
  HexLayers(1, 1, 0) = 1;
  HexLayers(2, 1, 0) = 4;
  Mover(0, 1, kLeg, 6);
  BuildMoveRange(0);
  ExpectMap({"   1   2   3   4   5",
             "   0   2 256   4   4",
             "   1   1   2   3   4"});
}

TEST(MoveRange, ModeNineNeedsALinkAndOwnTerritory) {
  MakeDrawnMap({".....", ".....", "....."});
  OwnAll(1);
  HexOwner(2, 0, 0) = 3;
  Mover(1, 1, 9, 3);
  BuildMoveRange(0);
  ExpectMap({"   #   #   #   #   #",
             "   #   #   #   #   #",
             "   #   #   #   #   #"});
  Road({{1, 1}, {2, 1}});
  BuildMoveRange(0);
  EXPECT_EQ(MoveCostMap(1, 1), 0);
  EXPECT_EQ(MoveCostMap(2, 0), -2);
  EXPECT_GT(MoveCostMap(3, 1), 0);
}

TEST(MoveRange, UnitOnTheMapCornerReachesItsNeighbours) {
  MakeDrawnMap({"....", "....", "...."});
  Mover(0, 0, kLeg, 2);
  BuildMoveRange(0);
  ExpectMap({"   0   1   2   #",
             "   1   1   2   #",
             "   2   2   3   #"});
}

}  // namespace
}  // namespace game
