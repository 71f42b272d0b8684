#include <gtest/gtest.h>

#include "game/opponent/opponent.h"
#include "game/view/map_view.h"
#include "game/view/solver_labels.h"
#include "game/world/ai_cost_maps.h"
#include "game/world/ai_move_cost_map.h"
#include "game/world/amphibious_route.h"
#include "game/world/map_predicates.h"
#include "game/world/move_range.h"
#include "game/world/naval_route.h"
#include "game/world/range_solver.h"
#include "game/world/road_net_distances.h"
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

// Breadth-first hex counts around a sea: the ground unit walks around it.
TEST(RangeSolver, CountsHexesAroundBlockedOnes) {
  MakeDrawnMap({"......", ".~~...", "......", "......"});
  BuildLandMassIds();
  Mover(0, 0, kLeg, 3);
  int16_t tc = 5, tr = 3, result = 0;
  SolveRange(tc, tr, result);
  EXPECT_EQ(result, 7);
  EXPECT_EQ(MoveCostMapMode, 5);
  EXPECT_EQ(CostMapTargetCol, 5);
  EXPECT_EQ(CostMapTargetRow, 3);
  ExpectMap({"   7   6   5   5   4   4",
             "   6   #   #   4   3   3",
             "   6   5   4   3   2   2",
             "   6   5   4   3   2   1"});
  WalkDownhill(MoveCostMap, 0, 0, 5, 3, 1);
}

TEST(RangeSolver, RefusalsLeaveTheMapAlone) {
  MakeDrawnMap({"..~..", "..~..", "..~.."});
  BuildLandMassIds();
  MoveCostMap.Fill(9);
  Mover(0, 1, kLeg, 3);
  int16_t tc = 4, tr = 1, result = 0;
  SolveRange(tc, tr, result);  // the target is on another land mass
  EXPECT_EQ(result, -1);
  EXPECT_EQ(MoveCostMap(3, 1), 9);
  Mover(3, 1, kNaval, 3, 3);  // a ship on land
  tc = 2;
  SolveRange(tc, tr, result);
  EXPECT_EQ(result, -1);
}

TEST(RangeSolver, AircraftGetAPlainHexCount) {
  MakeDrawnMap({"..~~~...", "..~~~...", "..~~~..."});
  BuildLandMassIds();
  Mover(0, 1, kAir, 9, 2, 1);
  int16_t tc = 7, tr = 1, result = 0;
  SolveRange(tc, tr, result);
  EXPECT_EQ(result, HexDistance(0, 1, 7, 1) + 1);
}

// A neutral nation's land blocks unless a truce with the owner of the target hex runs.
TEST(RangeSolver, NeutralLandAndTruces) {
  MakeDrawnMap({".....", ".....", "....."});
  BuildLandMassIds();
  for (int r = 0; r <= 2; ++r) HexOwner(2, r, 0) = 4;
  HexOwner(4, 1, 0) = 4;
  Mover(0, 1, kLeg, 3);
  int16_t tc = 4, tr = 1, result = 0;
  SolveRange(tc, tr, result);
  EXPECT_EQ(result, 0);
  TruceTurn.Redim(basic::Dim(0, 4), basic::Dim(0, 4));
  TruceTurn(1, 4) = 5;
  TurnNumber = 5;
  SolveRange(tc, tr, result);
  EXPECT_EQ(result, 5);
  TurnNumber = 6;
  SolveRange(tc, tr, result);
  EXPECT_EQ(result, 0);
}

// Sea distances by sweeps in which a hex takes its first positive neighbour (direction
// order), not the smallest: (2,3) takes 4 + 1 from the north although (3,3) holds 3.
TEST(NavalRoute, FullSearch) {
  MakeDrawnMap({"~~~~~~", "~..~~~", "~.~~.~", "~~~~~~"});
  BuildLandMassIds();
  Mover(0, 0, kNaval, 3, 3);
  int16_t tc = 5, tr = 3, result = 0;
  Solve_Naval(tc, tr, result);
  EXPECT_EQ(result, 7);
  EXPECT_EQ(TraceLabelCaption(), "Solve_Naval: 1 -> ( 5, 3)  5");
  ExpectMap({"   7   6   5   5   4   4",
             "   8   #   #   4   3   3",
             "   7   #   4   5   #   2",
             "   8   6   5   3   2   1"});
  WalkDownhill(MoveCostMap, 0, 0, 5, 3, 1);
}

TEST(NavalRoute, EarlyAnswers) {
  MakeDrawnMap({"~~~~", "~~.~", "~~~~"});
  BuildLandMassIds();
  MoveCostMap.Fill(9);
  Mover(1, 1, kNaval, 3, 3);
  int16_t tc = 0, tr = 0, result = 42;
  Solve_Naval(tc, tr, result);  // (0, 0) means no target
  EXPECT_EQ(result, 42);
  tc = 1;
  tr = 1;
  Solve_Naval(tc, tr, result);
  EXPECT_EQ(result, 1);
  tc = 2;  // a land target
  Solve_Naval(tc, tr, result);
  EXPECT_EQ(result, -1);
  EXPECT_EQ(MoveCostMap(1, 1), -1);
  EXPECT_EQ(MoveCostMap(3, 2), 9);
}

// Beyond 200 hexes a straight corridor replaces the search: the length of the straight
// walk plus one.
TEST(NavalRoute, LongVoyagesUseACorridor) {
  MakeDrawnMap({std::string(260, '~'), std::string(260, '~'), std::string(260, '~')});
  BuildLandMassIds();
  Mover(2, 1, kNaval, 6, 3);
  int16_t tc = 252, tr = 1, result = 0;
  Solve_Naval(tc, tr, result);
  EXPECT_EQ(result, 251);
  EXPECT_EQ(MoveCostMap(2, 1), 251);
  EXPECT_EQ(MoveCostMap(100, 0) + MoveCostMap(100, 1) + MoveCostMap(100, 2) > 0, true);
  WalkDownhill(MoveCostMap, 2, 1, 252, 1, 1);
}

// Sea, clear ground and owned hexes first; unowned forest only in a second pass at +4.
TEST(AmphibiousRoute, TwoPasses) {
  MakeDrawnMap({"~~~~~~", "~..~~~", "~.ffff", "~~~~~~"});
  HexOwner(2, 1, 0) = 1;
  // The standard transport rule: the route needs no count of naval transports.
  NavalTransport = 0;
  Mover(4, 2, kLeg, 3);
  int16_t tc = 0, tr = 0, result = 0;
  Solve_Amphib(tc, tr, result);
  EXPECT_EQ(TraceLabelCaption(), "Solve_Amphib: 1 -> ( 0, 0)  4");
  // Each ring hex is examined once per pass, in walk order: (3,3) comes before (2,3)
  // in ring 4, so it waits for the second pass (5 + 4); the unit's forest hex takes the
  // sea to its north (5 + 4).
  EXPECT_EQ(result, 9);
  ExpectMap({"   1   2   3   4   5   6",
             "   2   2   3   4   5   6",
             "   3   3   7   7   9   9",
             "   4   4   5   9  13  13"});
}

TEST(AmphibiousRoute, NoMapWithoutNavalTransports) {
  MakeDrawnMap({"~~~", "~.~", "~~~"});
  Mover(1, 1, kLeg, 3);
  NavalTransport = 1;
  AIClassTotals3.Redim(basic::Dim(0, 19));
  int16_t tc = 0, tr = 0, result = 5;
  Solve_Amphib(tc, tr, result);
  EXPECT_EQ(result, 0);
  ExpectMap({"   0   0   0", "   0   0   0", "   0   0   0"});
  AIClassTotals3(kClassNavalTransport) = 1;
  Solve_Amphib(tc, tr, result);
  EXPECT_EQ(result, 2);
}

// The road net from the map corner: a zone of control cuts it for the player's version
// only; linked hexes that no linked path joins stay 0; an allied city without links is
// a dead end (-1) for the player's version and closed for the computer's.
TEST(RoadNetDistances, BothVariants) {
  MakeDrawnMap({"......", "......", "......", "......"});
  OwnAll(1);
  Road({{0, 0}, {1, 0}, {2, 0}, {3, 1}, {4, 1}});
  Road({{2, 0}, {2, 1}, {2, 2}});
  Road({{0, 3}, {1, 3}});
  HexLayers(5, 3, 0) = 5;
  ZOCMap(0, 4, 1) = 1;
  CurUnit = 0;
  SetTraceLabelCaption("");
  BuildRoadNetDistances(0, 0, 5);
  EXPECT_EQ(MoveCostMapMode, 5);
  EXPECT_EQ(CostMapTargetCol, 0);
  // The stopwatch shows the elapsed milliseconds after a blank.
  const std::string shown = TraceLabelCaption();
  ASSERT_GE(shown.size(), 2u);
  EXPECT_EQ(shown[0], ' ');
  EXPECT_NE(shown.find_first_of("0123456789"), std::string::npos);
  ExpectMap({"   1   2   3   #   #   #",
             "   #   #   4   4   #   #",
             "   #   #   5   #   #   #",
             "   0   0   #   #   #   ."});
  BuildRoadNetDistancesSameLand(0, 0, 5);
  ExpectMap({"   1   2   3   #   #   #",
             "   #   #   4   4   5   #",
             "   #   #   5   #   #   #",
             "   0   0   #   #   #   #"});
}

TEST(RoadNetDistances, SameLandGuardAndEarlyStop) {
  MakeDrawnMap({"...~...", "...~...", "...~..."});
  BuildLandMassIds();
  OwnAll(1);
  Road({{0, 1}, {1, 1}, {2, 1}});
  Road({{4, 1}, {5, 1}, {6, 1}});
  const int u = Mover(5, 1, kLeg, 3);
  MoveCostMap.Fill(9);
  MoveCostMapMode = 2;
  BuildRoadNetDistancesSameLand(0, 1, 6);
  EXPECT_EQ(MoveCostMapMode, 2);
  EXPECT_EQ(MoveCostMap(0, 1), 9);
  UnitData(u, UnitField::Col) = 2;
  BuildRoadNetDistancesSameLand(0, 1, 6);
  EXPECT_EQ(MoveCostMap(2, 1), 3);
}

// Hop counts toward a target, avoiding enemy artillery's fire and full allied stacks.
TEST(AIMoveCostMap, HopCountsAroundArtilleryAndStacks) {
  MakeDrawnMap({"......", "......", "......", "......"});
  Mover(0, 0, kLeg, 3);
  UnitData(AddUnit(3, kClassArtillery, 3, 0, 5), UnitField::WeaponRange) = 1;
  AddUnit(2, 0, 0, 2, 8);
  int16_t result = 0;
  AIMoveCostMap(5, 3, result);
  EXPECT_EQ(MoveCostMapMode, 4);
  EXPECT_EQ(result, 6);
  ExpectMap({"   6   6   #   #   #   4",
             "   6   5   4   #   3   3",
             "   #   5   4   3   2   2",
             "   6   5   4   3   2   1"});
  WalkDownhill(MoveCostMap, 0, 0, 5, 3, 1);
}

TEST(AIMoveCostMap, EarlyReturnsAndNeutralPorts) {
  MakeDrawnMap({"~~~", "~p~", "~~~"});
  HexOwner(1, 1, 0) = 4;
  Mover(1, 1, kNaval, 3, 3);
  int16_t result = 9;
  AIMoveCostMap(0, 0, result);
  EXPECT_EQ(result, -2);
  MakeDrawnMap({"~~~", "~~~", "~~~"});
  Mover(1, 1, kLeg, 3);  // a land unit aboard a ship
  result = 9;
  MoveCostMapMode = 1;
  AIMoveCostMap(0, 0, result);
  EXPECT_EQ(result, 9);
  EXPECT_EQ(MoveCostMapMode, 1);
}

// Cost to target: clear +2, forest or mountain +9, a hex with a road link +1, a zone of
// control +3 more; sea closed. Hexes of a ring are valued only while still 0, so the
// unit's corner takes 13 from (0,1) before (1,0) gets its 9 later in the same ring.
TEST(AITargetCostMap, TerrainRoadsAndZones) {
  MakeDrawnMap({"..f...", "..m...", ".....~", "......"});
  Mover(0, 0, kLeg, 3);
  Road({{1, 0}, {2, 0}});
  ZOCMap(0, 3, 2) = 1;
  int16_t tc = 5, tr = 3;
  AITargetCostMap(tc, tr, 0);
  EXPECT_EQ(MoveCostMapMode, 3);
  ExpectMap({"  13   9   8   9   7   9",
             "  11  11  16   7   5   7",
             "  11   9   7   8   3   #",
             "  11   9   7   5   3   1"});
  WalkDownhill(MoveCostMap, 0, 0, 5, 3, 1);
}

// The blocked layout is reused while the target stays within 3 hexes of the one it
// was laid out for (the earlier costs stay too); 4 hexes away it is laid out anew.
TEST(AITargetCostMap, ReuseWithinThreeHexes) {
  MakeDrawnMap({"........", "........", "........"});
  Mover(0, 1, kLeg, 3);
  int16_t tc = 7, tr = 1;
  AITargetCostMap(tc, tr, 0);
  const int first = MoveCostMap(0, 1);
  EXPECT_GT(first, 0);
  tc = 4;
  AITargetCostMap(tc, tr, 0);
  EXPECT_EQ(CostMapTargetCol, 7);
  EXPECT_EQ(MoveCostMap(0, 1), first);
  EXPECT_EQ(MoveCostMap(4, 1), 1);
  tc = 3;
  AITargetCostMap(tc, tr, 0);
  EXPECT_EQ(CostMapTargetCol, 3);
  EXPECT_EQ(MoveCostMap(0, 1), 7);
}

// What each hex costs the unit this turn: enemy hexes closed, zones of control by enemy
// adjacency, a full allied stack -1 but passable, terrain h the whole rate.
TEST(AIRouteCostMap, ReachOfAUnit) {
  MakeDrawnMap({".....", ".f...", "..h..", "....."});
  const int u = Mover(2, 1, kLeg, 3);
  AddUnit(3, 0, 4, 1, 5);
  AddUnit(2, 0, 1, 2, 8);
  MoveCostMap.Fill(9);
  // The full stack is the surface stack of the unit's layer, whichever layer the map
  // shows; the map's switch is left as it was.
  AirLayerOn = -1;
  basic::Array<int16_t> reach;
  AIRouteCostMap(u, reach);
  EXPECT_EQ(AirLayerOn, -1);
  AirLayerOn = 0;
  EXPECT_EQ(MoveCostMap(0, 0), 9);  // the shared map is left alone
  EXPECT_EQ(OverlayKind, 3);
  EXPECT_EQ(MapText(reach), Lines({"   3   2   1   2   3",
                                   "   2   2   0   3   #",
                                   "   2   .   3   3   5",
                                   "   3   2   3   4   5"}));
  EXPECT_EQ(HexMoveData(2, 1, 0), 1);
  EXPECT_EQ(HexMoveData(2, 0, 0), 2);
}

// A rail link (value 2) counts for the move range but not for the computer's reach
// step, which takes only links of value 1 on both sides.
TEST(AIRouteCostMap, OnlyRoadLinksOfValueOneCount) {
  MakeDrawnMap({"fffff", "fffff", "fffff"});
  Road({{0, 1}, {1, 1}, {2, 1}}, 2);
  Road({{2, 1}, {3, 1}, {4, 1}}, 1);
  const int u = Mover(0, 1, kLeg, 6);
  basic::Array<int16_t> reach;
  AIRouteCostMap(u, reach);
  EXPECT_EQ(MapText(reach), Lines({"   2   4   4   6   7",
                                   "   0   2   4   5   6",
                                   "   2   2   4   6   8"}));
  BuildMoveRange(0);
  EXPECT_EQ(MoveCostMap(2, 1), 2);
  EXPECT_EQ(MoveCostMap(4, 1), 4);
}

TEST(AIRouteCostMap, ModeNineOpensOnlyOwnSideLand) {
  MakeDrawnMap({".....", ".....", "....."});
  OwnAll(1);
  for (int r = 0; r <= 2; ++r) HexOwner(4, r, 0) = 3;
  const int u = Mover(2, 1, 9, 3);
  basic::Array<int16_t> reach;
  AIRouteCostMap(u, reach);
  for (int r = 0; r <= 2; ++r) EXPECT_EQ(reach(4, r), -2);
  EXPECT_GT(reach(0, 1), 0);
}

// Units on the map's edges (column 0, row 0, the last column and row) are reached and
// routed by every solver.
TEST(MapEdges, EverySolverValuesTheEdges) {
  MakeDrawnMap({".....", ".....", ".....", "....."});
  BuildLandMassIds();
  OwnAll(1);
  for (int c = 0; c <= 4; ++c)
    for (int r = 0; r <= 3; ++r)
      for (int d = 1; d <= 6; ++d) {
        int nc = c, nr = r;
        HexStep(nc, nr, d);
        if (OnMap(nc, nr)) HexLayers(c, r, d) = 1;
      }
  const std::vector<std::pair<int, int>> edges{{0, 0}, {4, 0}, {0, 3}, {4, 3}, {2, 0}, {0, 2}};
  for (const auto& [ec, er] : edges) {
    SCOPED_TRACE(std::to_string(ec) + "," + std::to_string(er));
    MakeDrawnMap({".....", ".....", ".....", "....."});
    const int u = Mover(ec, er, kLeg, 3);
    UnitData(u, UnitField::Strength) = 1;  // small enough to share a hex with the reach test's unit
    int16_t tc = 2, tr = 2, result = 0;
    AIMoveCostMap(tc, tr, result);
    EXPECT_EQ(result, HexDistance(ec, er, 2, 2) + 1);
    AITargetCostMap(tc, tr, 0);
    EXPECT_GT(MoveCostMap(ec, er), 0);
    AITargetCostMap(tc, tr, 1);
    EXPECT_GT(MoveCostMap(ec, er), 0);
    basic::Array<int16_t> reach;
    CurUnit = static_cast<int16_t>(AddMover(1, 2, 2, kLeg, 3));
    AIRouteCostMap(CurUnit, reach);
    EXPECT_GT(reach(ec, er), 0);
    CurUnit = static_cast<int16_t>(u);
    ZoneMap();
    EXPECT_GT(MoveCostMap(ec, er), 0);
  }
}

}  // namespace
}  // namespace game
